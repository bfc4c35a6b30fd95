#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

// Tests run headless unless told otherwise, and never in the user's own runtime directory.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (getenv("XDG_RUNTIME_DIR") == nullptr) {
    static std::string runtime = "/tmp/tempori-tests-XXXXXX";
    if (mkdtemp(runtime.data()) != nullptr) setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  }
  // Nor the user's MIDI system: no ALSA sequencer, and JACK only where a test starts its own.
  setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
  setenv("JACK_DEFAULT_SERVER", "tempori-tests-without-server", 1);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
