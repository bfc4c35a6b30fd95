#pragma once

namespace platform {

// From now on SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C in a terminal, a closed terminal)
// post B_QUIT_REQUESTED to the application, as its "Quit" item does, instead of killing the
// process; a signal the program was started with ignored (nohup) stays ignored. The handler
// only writes a byte into a pipe, which the Qt loop reads. Call it on the GUI thread once the
// application exists; later calls do nothing.
void QuitOnSignals();

}  // namespace platform
