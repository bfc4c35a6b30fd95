/*
 * Watches the ALSA sequencer for clients and ports that come, go or change. Open subscribes to the
 * system's announcements and starts a thread that polls the sequencer together with an eventfd.
 * Run calls the callback after a batch of events with a change in it, and the destructor writes
 * the eventfd to end the thread.
 */
#include "platform/midi/AlsaPortWatch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace platform {

namespace {

// Other announcements, such as ports being connected to each other, do not count as a change.
bool IsAnnouncement(int type) {
  switch (type) {
    case SND_SEQ_EVENT_CLIENT_START:
    case SND_SEQ_EVENT_CLIENT_EXIT:
    case SND_SEQ_EVENT_CLIENT_CHANGE:
    case SND_SEQ_EVENT_PORT_START:
    case SND_SEQ_EVENT_PORT_EXIT:
    case SND_SEQ_EVENT_PORT_CHANGE:
      return true;
    default:
      return false;
  }
}

// A port only the watch itself connects to: others neither see it to write to nor subscribe.
bool HearAnnouncements(snd_seq_t* sequencer) {
  const int port = snd_seq_create_simple_port(
      sequencer, "Announcements", SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_NO_EXPORT, SND_SEQ_PORT_TYPE_APPLICATION);
  return port >= 0 && snd_seq_connect_from(sequencer, port, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE) >= 0;
}

}  // namespace

std::unique_ptr<AlsaPortWatch> AlsaPortWatch::Open(MidiPortsChanged changed, void* context) {
  snd_seq_t* sequencer = nullptr;
  if (changed == nullptr || snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_INPUT, SND_SEQ_NONBLOCK) < 0)
    return nullptr;
  snd_seq_set_client_name(sequencer, kMidiClientName);
  const int wake = HearAnnouncements(sequencer) ? eventfd(0, EFD_CLOEXEC) : -1;
  if (wake < 0) {
    snd_seq_close(sequencer);
    return nullptr;
  }
  return std::unique_ptr<AlsaPortWatch>(new AlsaPortWatch(sequencer, wake, changed, context));
}

// The thread is the last member, so the fields Run uses are set before it starts.
AlsaPortWatch::AlsaPortWatch(snd_seq_t* sequencer, int wake, MidiPortsChanged changed, void* context)
    : sequencer_(sequencer), wake_(wake), changed_(changed), context_(context), thread_([this] { Run(); }) {}

// The descriptors are closed only after the join, as the thread polls them until then. This must
// not run inside the callback, where the thread would join itself.
AlsaPortWatch::~AlsaPortWatch() {
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);  // an eventfd takes it
  thread_.join();
  close(wake_);
  snd_seq_close(sequencer_);
}

void AlsaPortWatch::Run() {
  const int count = snd_seq_poll_descriptors_count(sequencer_, POLLIN);
  std::vector<pollfd> fds(size_t(count > 0 ? count : 0) + 1);
  fds[0] = {wake_, POLLIN, 0};
  snd_seq_poll_descriptors(sequencer_, fds.data() + 1, unsigned(fds.size() - 1), POLLIN);
  for (;;) {
    if (poll(fds.data(), nfds_t(fds.size()), -1) < 0 && errno != EINTR) return;
    // Checked before reading, so once the wake is seen no further callback is made.
    if (fds[0].revents != 0) return;
    if (ReadAnnouncements()) changed_(context_);
  }
}

bool AlsaPortWatch::ReadAnnouncements() {
  bool changed = false;
  for (;;) {
    snd_seq_event_t* event = nullptr;
    const int result = snd_seq_event_input(sequencer_, &event);
    if (result == -ENOSPC) {
      changed = true;  // announcements were lost: something may have changed
      continue;
    }
    // The sequencer is non-blocking, so an empty queue ends the loop with an error. A client start
    // and a port start waiting together thus give one callback, not two.
    if (result < 0 || event == nullptr) return changed;
    changed = changed || IsAnnouncement(event->type);
  }
}

}  // namespace platform
