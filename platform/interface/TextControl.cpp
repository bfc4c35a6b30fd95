#include "platform/interface/TextControl.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>

namespace platform {

// Commits on Enter, and on focus loss only after the user typed: Qt reports both kinds of
// "editing finished" alike, also after a programmatic setText.
class LineEdit : public QLineEdit {
 public:
  explicit LineEdit(BTextControl* control) : control_(control) {
    // Qt emits textEdited for the user's changes but not for setText, which is what lets the flag
    // tell them apart.
    connect(this, &QLineEdit::textEdited, [this] { user_edited_ = true; });
  }

  void ForgetEdit() { user_edited_ = false; }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      Commit();
      // Enter ends here and is not passed to QLineEdit, so it leads to one commit.
      event->accept();
      return;
    }
    QLineEdit::keyPressEvent(event);
  }

  // The click that brings the focus selects the whole text, so that typing replaces it, unless
  // it dragged over part of it; a key (Tab) selects it as the toolkit does.
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    select_on_release_ = event->reason() == Qt::MouseFocusReason;
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    QLineEdit::mouseReleaseEvent(event);
    if (select_on_release_ && !hasSelectedText()) selectAll();
    select_on_release_ = false;
  }

  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    // A popup such as the context menu borrows the focus briefly. The flag stays set then, so the
    // edit is still committed when the user really leaves.
    if (user_edited_ && event->reason() != Qt::PopupFocusReason) Commit();
  }

 private:
  void Commit() {
    // Cleared before Invoke, so a focus loss caused by handling the message does not commit the
    // same edit again.
    user_edited_ = false;
    control_->Invoke();
  }

  BTextControl* control_;
  bool user_edited_ = false;
  bool select_on_release_ = false;
};

}  // namespace platform

namespace {
Qt::Alignment ToQtAlignment(alignment align) {
  switch (align) {
    case B_ALIGN_RIGHT:
      return Qt::AlignRight | Qt::AlignVCenter;
    case B_ALIGN_CENTER:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case B_ALIGN_LEFT:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

platform::LineEdit* NewLineEdit(BTextControl* control, const char* text) {
  auto* edit = new platform::LineEdit(control);
  // A new field is empty: setting it no text spares laying one out.
  if (text != nullptr && *text != '\0') edit->setText(QString::fromUtf8(text));
  return edit;
}
}  // namespace

// NewLineEdit runs before the base is constructed and just stores the control's pointer. edit_ is
// declared before text_view_, which needs it.
BTextControl::BTextControl(BRect frame, const char* name, const char* label, const char* text, BMessage* message,
                           uint32 resizingMode, uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags, NewLineEdit(this, text)),
      edit_(static_cast<platform::LineEdit*>(Widget())),
      text_view_(std::make_unique<BTextView>(edit_)) {
  // Without B_NAVIGABLE the field is left out of Tab order but still takes focus on a click.
  edit_->setFocusPolicy((flags & B_NAVIGABLE) ? Qt::StrongFocus : Qt::ClickFocus);
}

BTextControl::~BTextControl() = default;

const char* BTextControl::Text() const {
  // The text is copied into a member so the returned pointer outlives the call; the next call to
  // Text may invalidate it.
  text_ = edit_->text().toStdString();
  return text_.c_str();
}

void BTextControl::SetText(const char* text) {
  edit_->setText(QString::fromUtf8(text ? text : ""));
  // Drops a typed but uncommitted edit too, so leaving the field afterwards sends nothing.
  edit_->ForgetEdit();
}

void BTextControl::SetAlignment(alignment label, alignment text) {
  label_alignment_ = label;
  text_alignment_ = text;
  // The label's alignment is stored for GetAlignment; just the text's alignment reaches the
  // widget.
  edit_->setAlignment(ToQtAlignment(text));
}

void BTextControl::GetAlignment(alignment* label, alignment* text) const {
  if (label != nullptr) *label = label_alignment_;
  if (text != nullptr) *text = text_alignment_;
}

// Keeps a low frame from clipping the text: a frame 15 pixels high with a hint of 22 gives a
// widget of 22.
int BTextControl::WidgetHeight() const { return std::max(BView::WidgetHeight(), edit_->minimumSizeHint().height()); }
