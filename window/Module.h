#pragma once

#include <algorithm>
#include <optional>
#include <span>

#include "platform/storage/Entry.h"
#include "platform/support/SupportDefs.h"

class BMessage;
class BMidiPort;
class BView;
class BWindow;
class MidiMonitor;

// Whether the code is one of a module's list of codes.
inline bool IsOneOf(uint32 code, std::span<const uint32> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// What the modules of one window share; the window keeps it. The port and the monitor exist
// once MIDI is set up (after the first painting) and are null before.
struct ModuleShared {
  BMidiPort* midi_port = nullptr;
  MidiMonitor* monitor = nullptr;
  uint32 shown_module = 0;               // the code of the module on show
  std::optional<entry_ref> last_import;  // the file Loop/Sample Calc imported last, to its end
};

// What a module is given when it is made: the window it sits in, its panel, and the shared part.
struct ModuleContext {
  BWindow* window;
  BView* panel;
  ModuleShared* shared;
};

// One calculator of the window: it builds its controls on its panel when made, and owns them,
// its state and the handlers of its codes. It reaches the others only by posting messages.
class Module {
 public:
  explicit Module(const ModuleContext& context)
      : window_(*context.window), panel_(*context.panel), shared_(*context.shared) {}
  virtual ~Module() = default;
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  // A code of the module's own row of the module table.
  virtual void MessageReceived(BMessage* message) = 0;
  // Its panel has just been shown.
  virtual void Shown() {}
  // The MIDI port and monitor have just been made, before the port starts.
  virtual void MidiReady() {}
  // While the module waits for something (an import its file), it may hold back every message
  // of the window, to hand them on in order later; true when it took this one.
  virtual bool Holds(BMessage* /*message*/) { return false; }

 protected:
  BWindow& window_;
  BView& panel_;
  ModuleShared& shared_;
};
