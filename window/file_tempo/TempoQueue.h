#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/FileReading.h"
#include "platform/app/Message.h"
#include "platform/app/Messenger.h"

// The files of File Tempo's list read as tempori-tempo reads them (audio::ReadFile), one file
// per core. A copy of `started` goes to the target with "id" (int32) when a file's reading
// begins, of `progress` with "id" and "permille" (int32) now and then, of `done` when it ends;
// the reading is then taken here. Deleting the queue
// cancels the readings under way and waits for its threads.
class TempoQueue {
 public:
  TempoQueue(BMessenger target, const BMessage& started, const BMessage& progress, const BMessage& done);
  ~TempoQueue();
  TempoQueue(const TempoQueue&) = delete;
  TempoQueue& operator=(const TempoQueue&) = delete;

  void Add(int32 id, const std::string& path, float low, float high);
  // A file not yet begun is left out; one under way is read to its end and its reading dropped.
  void Forget(int32 id);
  // The reading once `done` came for it; false when there is none.
  bool Take(int32 id, audio::FileReading* reading);
  // While the file at `path` gets its tags written it is not read, as a reading holds it open: one
  // under way stops (this waits for it) and starts again once HoldBack is called with another
  // path or none.
  void HoldBack(const std::string& path);

 private:
  struct Job {
    int32 id = 0;
    std::string path;
    float low = 0;
    float high = 0;
  };
  // A reading under way, and what stops it.
  struct UnderWay {
    std::string path;
    std::atomic<bool> stop{false};
  };
  void Work();
  // The first waiting job not held back; the mutex is held.
  std::deque<Job>::iterator NextJob();
  void Send(const BMessage& message, int32 id, int32 permille = -1);

  BMessenger target_;
  BMessage started_;
  BMessage progress_;
  BMessage done_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable stopped_;
  std::deque<Job> waiting_;
  std::vector<UnderWay*> under_way_;
  std::map<int32, audio::FileReading> finished_;
  std::vector<int32> forgotten_;
  std::string held_;
  bool stop_ = false;
  // Last, so that they stop before what they use goes.
  std::vector<std::jthread> threads_;
};
