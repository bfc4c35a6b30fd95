#pragma once

#include <atomic>

namespace cli {

// From now on SIGINT, SIGTERM and SIGHUP (Ctrl+C, a kill, a closed terminal) are only noted: the
// files being read stop, a write under way finishes, so that no file is left half written and no
// copy of one beside it, and EndIfInterrupted then ends the program as the signal would have. A
// signal the program was started with ignored (nohup) stays ignored.
void CatchInterruptions();

// Set once such a signal came.
const std::atomic<bool>& Interrupted();

// Ends the process by the signal that came, if one did.
void EndIfInterrupted();

}  // namespace cli
