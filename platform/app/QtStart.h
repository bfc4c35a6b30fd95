#pragma once

class QApplication;

namespace platform {

// The process's Qt application. Where no display can be opened the user reads one line and the
// program ends with status 1, where Qt would write several and abort with a core dump. Numbers
// are read and written as in the C locale in the whole process afterwards, whatever the desktop's
// locale; Qt's own texts and dialogs still follow the desktop.
QApplication* NewQtApplication();

}  // namespace platform
