#include "platform/midi/MidiInbox.h"

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// 16384 events: six of the fullest JACK cycles (about 2700 short events each), so a receiver
// that falls a few cycles behind loses nothing.
constexpr size_t kRingBytes = 65536;

}  // namespace

std::unique_ptr<MidiInbox> MidiInbox::Open(MidiReceiver receiver, void* context) {
  jack_ringbuffer_t* ring = jack_ringbuffer_create(kRingBytes);
  if (ring == nullptr) return nullptr;
  return std::unique_ptr<MidiInbox>(new MidiInbox(ring, receiver, context));
}

MidiInbox::MidiInbox(jack_ringbuffer_t* ring, MidiReceiver receiver, void* context)
    : ring_(ring), receiver_(receiver), context_(context) {
  sem_init(&wake_, 0, 0);
  thread_ = std::thread([this] { Receive(); });
}

MidiInbox::~MidiInbox() {
  Close();
  sem_destroy(&wake_);
  jack_ringbuffer_free(ring_);
}

void MidiInbox::Put(const unsigned char* bytes, size_t size) {
  Event event{};
  if (size == 0 || size > sizeof event.bytes || jack_ringbuffer_write_space(ring_) < sizeof event) return;
  event.size = static_cast<unsigned char>(size);
  std::memcpy(event.bytes, bytes, size);
  jack_ringbuffer_write(ring_, reinterpret_cast<const char*>(&event), sizeof event);
}

// sem_post neither blocks nor allocates; it may be called from a signal handler.
void MidiInbox::Wake() { sem_post(&wake_); }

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
    Event event;
    // The process thread writes whole events, so a read is whole too.
    while (jack_ringbuffer_read(ring_, reinterpret_cast<char*>(&event), sizeof event) == sizeof event)
      receiver_(event.bytes, event.size, context_);
  }
}

}  // namespace platform
