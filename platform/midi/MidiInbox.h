#pragma once

#include <jack/ringbuffer.h>
#include <semaphore.h>

#include <atomic>
#include <cstddef>
#include <memory>
#include <thread>

#include "platform/midi/MidiSystem.h"

namespace platform {

// Carries the events that JACK's process thread takes in to a thread of its own, which hands
// them to the receiver: the process thread must never wait or allocate, and whatever the
// receiver does may do both. Between the two lie a ring of fixed size and a semaphore, so a
// flood costs no memory: what finds the ring full is dropped.
class MidiInbox {
 public:
  // Null when the ring cannot be made.
  static std::unique_ptr<MidiInbox> Open(MidiReceiver receiver, void* context);
  // Closes it first.
  ~MidiInbox();
  MidiInbox(const MidiInbox&) = delete;
  MidiInbox& operator=(const MidiInbox&) = delete;

  // Process thread. Events longer than three bytes (system exclusive) are not passed on.
  void Put(const unsigned char* bytes, size_t size);
  // Process thread, after the cycle's events have been put: the receiving thread wakes.
  void Wake();
  // Ends the receiving thread; once it returns the receiver is not called again. Put and Wake
  // stay harmless.
  void Close();

 private:
  // One event as it lies in the ring.
  struct Event {
    unsigned char size;
    unsigned char bytes[3];
  };

  MidiInbox(jack_ringbuffer_t* ring, MidiReceiver receiver, void* context);
  void Receive();

  jack_ringbuffer_t* ring_;
  MidiReceiver receiver_;
  void* context_;
  sem_t wake_;
  std::atomic<bool> closing_ = false;
  std::thread thread_;
};

}  // namespace platform
