#include "platform/midi/MidiInbox.h"

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// 16384 events: six of the fullest JACK cycles (about 2700 short events each), so a receiver
// that falls a few cycles behind loses nothing.
constexpr size_t kRingBytes = 262144;

}  // namespace

std::unique_ptr<MidiInbox> MidiInbox::Open(MidiReceiver receiver, void* context, MidiPortsChanged changed) {
  jack_ringbuffer_t* ring = jack_ringbuffer_create(kRingBytes);
  if (ring == nullptr) return nullptr;
  return std::unique_ptr<MidiInbox>(new MidiInbox(ring, receiver, context, changed));
}

MidiInbox::MidiInbox(jack_ringbuffer_t* ring, MidiReceiver receiver, void* context, MidiPortsChanged changed)
    : ring_(ring), receiver_(receiver), context_(context), changed_(changed) {
  sem_init(&wake_, 0, 0);
  thread_ = std::thread([this] { Receive(); });
}

MidiInbox::~MidiInbox() {
  Close();
  sem_destroy(&wake_);
  jack_ringbuffer_free(ring_);
}

void MidiInbox::Put(const unsigned char* bytes, size_t size, int64_t time) {
  Event event{};
  if (size == 0 || size > sizeof event.bytes) return;
  event.number = ++count_;
  event.size = static_cast<unsigned char>(size);
  std::memcpy(event.bytes, bytes, size);
  uint64_t copy = 0;
  static_assert(sizeof copy == sizeof event);
  std::memcpy(&copy, &event, sizeof copy);
  newest_[KindOf(event)].store(copy);
  newest_time_[KindOf(event)].store(time);
  const TimedEvent timed{event, time};
  if (jack_ringbuffer_write_space(ring_) >= sizeof timed)
    jack_ringbuffer_write(ring_, reinterpret_cast<const char*>(&timed), sizeof timed);
  else
    dropped_ = true;
}

// sem_post neither blocks nor allocates; it may be called from a signal handler.
void MidiInbox::Wake() { sem_post(&wake_); }

void MidiInbox::TellPortsChanged() {
  if (changed_ == nullptr) return;
  ports_changed_ = true;
  sem_post(&wake_);
}

void MidiInbox::Close() {
  if (!thread_.joinable()) return;
  closing_ = true;
  sem_post(&wake_);
  thread_.join();
}

void MidiInbox::Receive() {
  for (;;) {
    while (sem_wait(&wake_) != 0 && errno == EINTR) {
    }
    if (closing_) return;
    if (ports_changed_.exchange(false)) changed_(context_);
    TimedEvent timed;
    // The process thread writes whole events, so a read is whole too.
    while (jack_ringbuffer_read(ring_, reinterpret_cast<char*>(&timed), sizeof timed) == sizeof timed)
      Hand(timed.event, timed.time);
    // Only after a drop, so that otherwise every event arrives.
    if (!dropped_.exchange(false)) continue;
    // In the order they came: each is put in its place among those taken before it.
    std::array<TimedEvent, kKinds> newest{};
    size_t count = 0;
    for (size_t kind = 0; kind < kKinds; ++kind) {
      const uint64_t copy = newest_[kind].load();
      if (copy == 0) continue;
      TimedEvent event{};
      std::memcpy(&event.event, &copy, sizeof event.event);
      event.time = newest_time_[kind].load();
      size_t at = count++;
      for (; at > 0 && Later(newest[at - 1].event.number, event.event.number); --at) newest[at] = newest[at - 1];
      newest[at] = event;
    }
    for (size_t i = 0; i < count; ++i) Hand(newest[i].event, newest[i].time);
  }
}

// Numbers wrap around; their difference tells which came later.
bool MidiInbox::Later(uint32_t number, uint32_t other) { return static_cast<int32_t>(number - other) > 0; }

void MidiInbox::Hand(const Event& event, int64_t time) {
  uint32_t& handed = handed_[KindOf(event)];
  if (handed != 0 && !Later(event.number, handed)) return;
  handed = event.number;
  receiver_(event.bytes, event.size, time, context_);
}

}  // namespace platform
