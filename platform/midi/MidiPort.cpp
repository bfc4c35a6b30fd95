/*
 * Ties a BMidi object to an input port and, if there is one, an output of the same device, both
 * through one connection. Incoming bytes reach Deliver on the MIDI system's thread, which decodes
 * them and sprays them to the consumers; the object's own hooks encode events and send them out.
 * One mutex guards delivery and another the watcher, because callbacks run beside the caller's
 * thread.
 */
#include "platform/midi/MidiPort.h"

#include <algorithm>
#include <cstring>

#include "platform/kernel/OS.h"
#include "platform/midi/MidiSystem.h"

using platform::DeviceOf;
using platform::OthersPorts;

namespace {

constexpr uchar kNoteOn = 0x90;
constexpr uchar kControlChange = 0xB0;
constexpr uchar kTimingClock = 0xF8;
constexpr uchar kProgramChange = 0xC0;

// The high bit marks a status byte, so data ends at 127.
bool IsDataByte(uchar byte) { return byte < 0x80; }

// Wraps to 0 after about 49.7 days, as 32 bits of milliseconds do.
uint32 NowInMilliseconds() { return uint32(system_time() / 1000); }

// A whole match goes first: with "Synth 10" listed before "Synth 1", the name "Synth 1" still
// finds the second. The result points into the given list and is good only as long as that list.
const std::string* FindPort(const std::vector<std::string>& ports, const std::string& name) {
  auto whole = std::find(ports.begin(), ports.end(), name);
  if (whole != ports.end()) return &*whole;
  auto start = std::find_if(ports.begin(), ports.end(), [&](const std::string& p) { return p.starts_with(name); });
  return start != ports.end() ? &*start : nullptr;
}

}  // namespace

BMidiPort::BMidiPort(const char* name) : connection_(platform::MidiConnection::Open(Deliver, PortsChanged, this)) {
  if (name != nullptr) Open(name);
}

BMidiPort::~BMidiPort() {
  {
    // The lock waits for a PortsChanged under way; later ones find no watcher and send nothing.
    std::lock_guard lock(watch_mutex_);
    watcher_ = BMessenger();
  }
  Stop();
  Close();
  connection_.reset();  // its MIDI thread ends here, before the members it calls back into
}

bool BMidiPort::Usable() const { return connection_ != nullptr && connection_->Usable(); }

std::vector<std::string> BMidiPort::Sources() {
  return Usable() ? OthersPorts(connection_->Sources()) : std::vector<std::string>{};
}

int32 BMidiPort::CountDevices() {
  // Cleared before the ports are read, so a change during the reading is announced again.
  change_announced_ = false;
  return int32(Sources().size());
}

void BMidiPort::WatchDevices(const BMessenger& target, uint32 code) {
  std::lock_guard lock(watch_mutex_);
  watcher_ = target;
  watch_code_ = code;
}

// On the MIDI system's thread.
void BMidiPort::PortsChanged(void* target) {
  auto* port = static_cast<BMidiPort*>(target);
  std::lock_guard lock(port->watch_mutex_);
  // The watcher is tested first, so a change that nobody watches does not use up the one
  // announcement.
  if (port->watcher_.IsValid() && !port->change_announced_.exchange(true))
    port->watcher_.SendMessage(port->watch_code_);
}

status_t BMidiPort::GetDeviceName(int32 index, char* name, size_t bufferSize) {
  if (name == nullptr || bufferSize == 0) return B_BAD_VALUE;
  if (index < 0) return B_BAD_INDEX;
  // Read anew, so after a change an index may name another port than it did at the count.
  std::vector<std::string> ports = Sources();
  if (size_t(index) >= ports.size()) return B_BAD_INDEX;
  const std::string& full = ports[size_t(index)];
  // One byte is kept for the NUL: a buffer of 8 takes at most 7 characters.
  size_t length = std::min(full.size(), bufferSize - 1);
  std::memcpy(name, full.data(), length);
  name[length] = '\0';
  return B_OK;
}

status_t BMidiPort::Open(const char* name) {
  // The earlier port is let go first, so it stays closed even when the new name is not found.
  Close();
  if (name == nullptr || *name == '\0' || !Usable()) return B_ERROR;
  std::vector<std::string> ports = Sources();
  const std::string* port = FindPort(ports, name);
  if (port == nullptr) return B_NAME_NOT_FOUND;
  if (!connection_->ListenTo(*port)) return B_ERROR;
  port_name_ = *port;
  // A device without an output still opens; the sending hooks then do nothing.
  OpenOutputOfDevice();
  return B_OK;
}

// The same port where the system has ports both ways (ALSA), else one of the same device.
void BMidiPort::OpenOutputOfDevice() {
  std::vector<std::string> outputs = OthersPorts(connection_->Destinations());
  auto same_port = std::find(outputs.begin(), outputs.end(), port_name_);
  auto same_device = std::find_if(outputs.begin(), outputs.end(),
                                  [&](const std::string& p) { return DeviceOf(p) == DeviceOf(port_name_); });
  auto output = same_port != outputs.end() ? same_port : same_device;
  if (output != outputs.end()) connection_->TalkTo(*output);
}

void BMidiPort::Close() {
  if (Usable()) connection_->Disconnect();
  port_name_.clear();
}

// Only opens the gate for Deliver; the base class's thread is not started, as events come on the
// connection's.
status_t BMidiPort::Start() {
  std::lock_guard lock(delivery_mutex_);
  delivering_ = true;
  return B_OK;
}

void BMidiPort::Stop() {
  // Deliver holds this mutex while consumers run, so taking it waits for them; a consumer's hook
  // must not call Start or Stop on this port.
  std::lock_guard lock(delivery_mutex_);
  delivering_ = false;
}

void BMidiPort::ProgramChange(uchar channel, uchar programNumber, uint32) {
  if (channel < 1 || channel > 16 || !IsDataByte(programNumber)) return;
  if (!Usable() || !connection_->Talking()) return;
  // Channels count from 0 on the wire: channel 10 gives 0xC0 | 9 = 0xC9.
  const uchar event[] = {uchar(kProgramChange | (channel - 1)), programNumber};
  connection_->Send(event, sizeof event);
}

void BMidiPort::ControlChange(uchar channel, uchar controlNumber, uchar controlValue, uint32) {
  if (channel < 1 || channel > 16 || !IsDataByte(controlNumber) || !IsDataByte(controlValue)) return;
  if (!Usable() || !connection_->Talking()) return;
  const uchar event[] = {uchar(kControlChange | (channel - 1)), controlNumber, controlValue};
  connection_->Send(event, sizeof event);
}

void BMidiPort::SendClock(double bpm) {
  if (Usable()) connection_->SendClock(bpm);
}

// On the MIDI system's thread.
void BMidiPort::Deliver(const unsigned char* bytes, size_t size, int64_t time, void* target) {
  auto* port = static_cast<BMidiPort*>(target);
  std::lock_guard lock(port->delivery_mutex_);
  if (!port->delivering_) return;
  // A tick is a single byte, so the size test below ends its handling. It keeps its arrival time,
  // while the other events are stamped when they are delivered.
  if (size == 1 && bytes[0] == kTimingClock) port->SprayTimingClock(time);
  if (size < 2 || !IsDataByte(bytes[1])) return;
  const uchar kind = bytes[0] & 0xF0;
  // A status byte of 0x93 splits into kind 0x90 and channel 4.
  const uchar channel = uchar((bytes[0] & 0x0F) + 1);
  // A note-on with velocity 0 is passed on as it is; kinds without a branch here, such as note-off
  // (0x80), are dropped.
  if (kind == kNoteOn && size >= 3 && IsDataByte(bytes[2]))
    port->SprayNoteOn(channel, bytes[1], bytes[2], NowInMilliseconds());
  else if (kind == kProgramChange)
    port->SprayProgramChange(channel, bytes[1], NowInMilliseconds());
  else if (kind == kControlChange && size >= 3 && IsDataByte(bytes[2]))
    port->SprayControlChange(channel, bytes[1], bytes[2], NowInMilliseconds());
}
