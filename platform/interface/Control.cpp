/*
 * Joins a view with an invoker whose default target is the view's window; a null label is stored
 * as an empty one.
 */
#include "platform/interface/Control.h"

#include "platform/interface/Window.h"

BControl::BControl(BRect frame, const char* name, const char* label, BMessage* message, uint32 resizingMode,
                   uint32 flags, QWidget* widget)
    : BView(frame, name, resizingMode, flags, widget), BInvoker(message), label_(label ? label : "") {}

BLooper* BControl::DefaultTarget() const { return Window(); }
