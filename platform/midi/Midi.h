#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/support/SupportDefs.h"

// A time stamp in milliseconds; an event stamped with it goes out at once.
inline constexpr uint32 B_NOW = 0;

// A MIDI object: it takes events through its hooks and passes events on to the objects
// connected to it. Channels count from 1.
class BMidi {
 public:
  BMidi() = default;
  virtual ~BMidi();
  BMidi(const BMidi&) = delete;
  BMidi& operator=(const BMidi&) = delete;

  // One hook per event; by default they do nothing.
  virtual void NoteOn(uchar channel, uchar note, uchar velocity, uint32 time = B_NOW);
  virtual void ProgramChange(uchar channel, uchar programNumber, uint32 time = B_NOW);
  virtual void ControlChange(uchar channel, uchar controlNumber, uchar controlValue, uint32 time = B_NOW);
  // A tick of MIDI clock (24 a quarter note) that arrived at that time: microseconds of the
  // clock of the port it came through, exact to the frame on JACK.
  virtual void TimingClock(bigtime_t time);

  // Runs Run() on a thread of its own until Stop(), which waits for it to return.
  virtual status_t Start();
  virtual void Stop();

  // The consumer gets every event this object passes on. It must outlive the passing: stop or
  // delete the producer first.
  void Connect(BMidi* consumer);

 protected:
  // The run hook. By default it waits until the object is stopped.
  virtual void Run();
  bool KeepRunning() const;

  // Hand an event to every connected consumer, on the calling thread.
  void SprayNoteOn(uchar channel, uchar note, uchar velocity, uint32 time) const;
  void SprayProgramChange(uchar channel, uchar programNumber, uint32 time) const;
  void SprayControlChange(uchar channel, uchar controlNumber, uchar controlValue, uint32 time) const;
  void SprayTimingClock(bigtime_t time) const;

 private:
  mutable std::mutex mutex_;
  std::vector<BMidi*> consumers_;
  std::condition_variable stop_requested_;
  bool keep_running_ = false;
  std::thread run_thread_;
};
