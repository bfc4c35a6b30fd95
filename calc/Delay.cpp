/*
 * Divides a whole note's milliseconds by the frequency: tempo 120 and frequency 4 give 2000 / 4 =
 * 500.
 */
#include "calc/Delay.h"

#include "calc/NoteLength.h"
#include "calc/NumberText.h"

namespace calc {

std::string DelayForTempo(const char* tempo_text, const char* frequency_text) {
  float tempo = ReadReal(tempo_text);
  float frequency = ReadReal(frequency_text);
  return RealText(float((kWholeNoteMsAtOneBpm / tempo) / frequency));
}

}  // namespace calc
