#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/app/Messenger.h"
#include "platform/midi/Midi.h"
#include "platform/midi/MidiSystem.h"

// A MIDI port of the machine. Started, it passes every note-on, program and control change and
// clock tick that arrives at the open port on to its consumers, on the MIDI system's own thread.
// Events given to its own hooks go out through the output of the same device.
class BMidiPort : public BMidi {
 public:
  // Opens the named port, when a name is given.
  explicit BMidiPort(const char* name = nullptr);
  ~BMidiPort() override;

  // The ports that can be opened, counted and named afresh on every call.
  int32 CountDevices();
  // The name is cut to fit the buffer, NUL included.
  status_t GetDeviceName(int32 index, char* name, size_t bufferSize);

  // Sends `code` to the target whenever ports may have come or gone, or the MIDI system has gone;
  // one message waits at a time, until CountDevices is next called.
  void WatchDevices(const BMessenger& target, uint32 code);

  // A port is found by its whole name, or else by the start of it, as a cut name gives it.
  status_t Open(const char* name);
  void Close();
  // The open port's whole name; empty when none is open.
  const char* PortName() const { return port_name_.c_str(); }

  // Incoming events reach the consumers only between Start and Stop; once Stop has returned,
  // no consumer is being called.
  status_t Start() override;
  void Stop() override;

  // Sent at once; nothing is sent while no port is open or the device has no output, and
  // nothing that is not a valid channel (1 to 16) and program (0 to 127).
  void ProgramChange(uchar channel, uchar programNumber, uint32 time = B_NOW) override;
  // MIDI clock at that tempo through the output from now on (MidiConnection::SendClock); 0
  // ends it. Nothing without a MIDI system.
  void SendClock(double bpm);
  // The same for controllers (0 to 127) and their values (0 to 127).
  void ControlChange(uchar channel, uchar controlNumber, uchar controlValue, uint32 time = B_NOW) override;

 private:
  static void Deliver(const unsigned char* bytes, size_t size, int64_t time, void* port);
  static void PortsChanged(void* port);
  bool Usable() const;
  // Other programs' and devices' ports that feed an input.
  std::vector<std::string> Sources();
  void OpenOutputOfDevice();

  std::string port_name_;
  std::mutex delivery_mutex_;
  bool delivering_ = false;
  std::mutex watch_mutex_;
  BMessenger watcher_;  // none until WatchDevices, and again once the port is being destroyed
  uint32 watch_code_ = 0;
  std::atomic<bool> change_announced_ = false;
  // Last: its threads may call back while it opens, into the members above.
  std::unique_ptr<platform::MidiConnection> connection_;  // none without a MIDI system
};
