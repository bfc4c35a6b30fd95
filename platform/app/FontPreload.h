#pragma once

#include <thread>

namespace platform {

// Loads the desktop's font configuration on a thread of its own while Qt connects to the display
// and loads its plugins; Qt's first font, which would read it, then finds it loaded. Waits for
// the thread when it goes.
class FontPreload {
 public:
  FontPreload();
  ~FontPreload();
  FontPreload(const FontPreload&) = delete;
  FontPreload& operator=(const FontPreload&) = delete;

 private:
  std::thread thread_;
};

}  // namespace platform
