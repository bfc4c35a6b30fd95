#include "platform/interface/CheckBox.h"

#include <QCheckBox>

namespace {
// Qt has turned the box over when it reports the click: the message alone is left to send.
QCheckBox* NewCheckBox(BCheckBox* control, const char* label) {
  auto* box = new QCheckBox(QString::fromUtf8(label ? label : ""));
  QObject::connect(box, &QCheckBox::clicked, [control] { control->BControl::Invoke(); });
  return box;
}
}  // namespace

BCheckBox::BCheckBox(BRect frame, const char* name, const char* label, BMessage* message, uint32 resizingMode,
                     uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags, NewCheckBox(this, label)),
      box_(static_cast<QCheckBox*>(Widget())) {}

void BCheckBox::SetValue(int32 value) {
  BControl::SetValue(value);
  box_->setChecked(value != B_CONTROL_OFF);
}

int32 BCheckBox::Value() const { return box_->isChecked() ? B_CONTROL_ON : B_CONTROL_OFF; }

status_t BCheckBox::Invoke(BMessage* message) {
  SetValue(Value() == B_CONTROL_ON ? B_CONTROL_OFF : B_CONTROL_ON);
  return BControl::Invoke(message);
}
