#include "app/TemporiApp.h"

// Arguments and files given at launch are ignored: every launch opens the same first window.
int main() {
  TemporiApp app;
  app.Run();
  return 0;
}
