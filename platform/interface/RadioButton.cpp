/*
 * Keeps the on or off state in the Qt button itself, so Value asks the widget and no second copy
 * can drift. A user's click reaches Invoke through the connection made in NewRadioButton, and code
 * may call Invoke directly for the same effect.
 */
#include "platform/interface/RadioButton.h"

#include <QRadioButton>

namespace {
QRadioButton* NewRadioButton(BControl* control, const char* label) {
  auto* button = new QRadioButton(QString::fromUtf8(label ? label : ""));
  button->setAutoExclusive(true);
  QObject::connect(button, &QRadioButton::clicked, [control] { control->Invoke(); });
  return button;
}
}  // namespace

BRadioButton::BRadioButton(BRect frame, const char* name, const char* label, BMessage* message, uint32 resizingMode,
                           uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags, NewRadioButton(this, label)),
      button_(static_cast<QRadioButton*>(Widget())) {}

void BRadioButton::SetValue(int32 value) {
  BControl::SetValue(value);
  if (value != B_CONTROL_OFF) {
    button_->setChecked(true);  // the group turns the others off
    return;
  }
  // Qt refuses to turn off the checked button of an exclusive group.
  button_->setAutoExclusive(false);
  button_->setChecked(false);
  button_->setAutoExclusive(true);
}

int32 BRadioButton::Value() const { return button_->isChecked() ? B_CONTROL_ON : B_CONTROL_OFF; }

// After a real click Qt has already checked the button, so SetValue runs here only when code
// invokes a button that is off.
status_t BRadioButton::Invoke(BMessage* message) {
  if (!button_->isChecked()) SetValue(B_CONTROL_ON);
  return BControl::Invoke(message);
}

void BRadioButton::AttachedToWindow() {
  BControl::AttachedToWindow();
  // Ends up as the last other radio button among the parent's children; without one, the tab order
  // stays as it is.
  QRadioButton* last_of_group = nullptr;
  for (QObject* sibling : button_->parentWidget()->children())
    if (auto* radio = qobject_cast<QRadioButton*>(sibling); radio != nullptr && radio != button_) last_of_group = radio;
  if (last_of_group != nullptr) QWidget::setTabOrder(last_of_group, button_);
}
