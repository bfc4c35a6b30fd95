/*
 * Turns two tempo texts into a percentage; a target reading as 0 gives "---".
 */
#include "calc/Stretch.h"

#include "calc/NumberText.h"

namespace calc {

std::string StretchForTempos(const char* source_text, const char* target_text) {
  float ratio = ReadReal(source_text) / ReadReal(target_text);
  return RealText(ratio * 100.0f);
}

}  // namespace calc
