#pragma once

#include <jack/ringbuffer.h>
#include <semaphore.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>

#include "platform/midi/MidiSystem.h"

namespace platform {

// Carries the events that JACK's process thread takes in to a thread of its own, which hands
// them to the receiver: the process thread must never wait or allocate, and whatever the
// receiver does may do both. Between the two lie a ring of fixed size and a semaphore, so a
// flood costs no memory: what finds the ring full is dropped, but the newest event of each kind
// (note-on, program change ...) is kept aside and still arrives, in the order they came, after
// the older ones that fit.
class MidiInbox {
 public:
  // Null when the ring cannot be made. The receiving thread also calls `changed`, when told.
  static std::unique_ptr<MidiInbox> Open(MidiReceiver receiver, void* context, MidiPortsChanged changed = nullptr);
  // Closes it first.
  ~MidiInbox();
  MidiInbox(const MidiInbox&) = delete;
  MidiInbox& operator=(const MidiInbox&) = delete;

  // Process thread. Events longer than three bytes (system exclusive) are not passed on.
  void Put(const unsigned char* bytes, size_t size, int64_t time);
  // Process thread, after the cycle's events have been put: the receiving thread wakes.
  void Wake();
  // Any thread, without waiting: the receiving thread calls `changed` once for every tell it has
  // not yet answered. JACK cancels its notification threads at any point, so they may do no more.
  void TellPortsChanged();
  // Ends the receiving thread; once it returns the receiver is not called again. Put and Wake
  // stay harmless.
  void Close();

 private:
  // One event as it lies in the ring, numbered in the order it came.
  struct Event {
    uint32_t number;
    unsigned char size;
    unsigned char bytes[3];
  };
  struct TimedEvent {
    Event event;
    int64_t time;
  };
  // The kinds of event by status byte: the seven channel messages and the system ones.
  static constexpr size_t kKinds = 8;
  static size_t KindOf(const Event& event) { return (event.bytes[0] >> 4) & 7u; }
  static bool Later(uint32_t number, uint32_t other);

  MidiInbox(jack_ringbuffer_t* ring, MidiReceiver receiver, void* context, MidiPortsChanged changed);
  void Receive();
  // Passes the event on unless a later one of its kind has been.
  void Hand(const Event& event, int64_t time);

  jack_ringbuffer_t* ring_;
  MidiReceiver receiver_;
  void* context_;
  MidiPortsChanged changed_;
  std::atomic<bool> ports_changed_ = false;
  sem_t wake_;
  std::atomic<bool> closing_ = false;
  // Process thread only.
  uint32_t count_ = 0;
  // The newest event of each kind, as a 64-bit copy; 0 before the first.
  std::array<std::atomic<uint64_t>, kKinds> newest_{};
  // And its time; after a flood an event may be handed on with the time of a later one.
  std::array<std::atomic<int64_t>, kKinds> newest_time_{};
  // Set when an event found the ring full: the newest ones are then handed on from newest_.
  std::atomic<bool> dropped_ = false;
  // Receiving thread only: the number of the last event of each kind handed on.
  std::array<uint32_t, kKinds> handed_{};
  std::thread thread_;
};

}  // namespace platform
