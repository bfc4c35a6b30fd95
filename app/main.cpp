#include <string>
#include <vector>

#include "app/TemporiApp.h"

// Files named at launch, as "Open with" in a file manager names them, open in File Tempo Calc.
int main(int argc, char** argv) {
  TemporiApp app(std::vector<std::string>(argv + 1, argv + argc));
  app.Run();
  return 0;
}
