#include "platform/interface/Button.h"

#include <QKeyEvent>
#include <QPushButton>

#include "platform/interface/FixedLook.h"

namespace {

// Return and Enter press a focused button, as Space does; Qt leaves them to dialogs' buttons.
class PushButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        click();
        return;
      }
    }
    QPushButton::keyPressEvent(event);
  }
};

QPushButton* NewPushButton(BControl* control, const char* label) {
  auto* button = new PushButton(QString::fromUtf8(label ? label : ""));
  QObject::connect(button, &QPushButton::clicked, [control] { control->Invoke(); });
  return button;
}

}  // namespace

BButton::BButton(BRect frame, const char* name, const char* label, BMessage* message, uint32 resizingMode, uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags, NewPushButton(this, label)) {
  platform::FitLabel(static_cast<QPushButton*>(Widget()), QRect(0, 0, int(frame.Width()) + 1, int(frame.Height()) + 1));
}
