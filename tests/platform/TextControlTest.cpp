/*
 * Checks when a BTextControl sends its message: on Enter, on Invoke, and on losing focus after the
 * user has typed. SetUp puts one control into a RecordingWindow and keeps the QLineEdit behind it,
 * so the tests type into the widget and read the outcome from the control's text and the window's
 * received list. Delivery goes through the event loop, which Commits runs before it counts.
 */
#include "platform/interface/TextControl.h"

#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <vector>

#include "platform/app/Message.h"
#include "platform/interface/Window.h"
#include "tests/platform/AppFixture.h"
#include "tests/platform/RecordingWindow.h"

namespace {

class TextControlTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    window_ = new RecordingWindow(BRect(0, 0, 199, 99));
    field_ = new BTextControl(BRect(10, 10, 90, 20), "field", nullptr, "start", new BMessage(FourCC("fld1")));
    window_->AddChild(field_);
    window_->Show();
    edit_ = static_cast<QLineEdit*>(WidgetOf(field_));
  }

  // Hands the focus-out event straight to the widget, so it is handled before the call returns and
  // no second widget has to take the focus.
  void LeaveField() {
    QFocusEvent focus_out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit_, &focus_out);
  }

  // The count is a running total since SetUp, as nothing here empties the list; a step that must
  // send nothing is checked by the total staying the same.
  size_t Commits() {
    RunUntilIdle();
    return window_->received.size();
  }

  RecordingWindow* window_ = nullptr;
  BTextControl* field_ = nullptr;
  QLineEdit* edit_ = nullptr;
};

TEST_F(TextControlTest, SetTextSendsNothingAlsoWhenFocusLeavesLater) {
  field_->SetText("120");
  EXPECT_STREQ(field_->Text(), "120");
  LeaveField();
  EXPECT_EQ(Commits(), 0u);
}

TEST_F(TextControlTest, EnterCommitsAlsoAnUnchangedText) {
  QTest::keyClick(edit_, Qt::Key_Return);
  EXPECT_EQ(Commits(), 1u);
  QTest::keyClick(edit_, Qt::Key_Enter);
  EXPECT_EQ(Commits(), 2u);
  EXPECT_EQ(window_->received.front(), FourCC("fld1"));
}

TEST_F(TextControlTest, EnterAfterTypingCommitsOnceEvenWhenFocusLeavesAfterwards) {
  QTest::keyClicks(edit_, "9");
  QTest::keyClick(edit_, Qt::Key_Return);
  LeaveField();
  EXPECT_EQ(Commits(), 1u);
  EXPECT_STREQ(field_->Text(), "start9");
}

TEST_F(TextControlTest, FocusOutCommitsOnlyAfterAUserEdit) {
  LeaveField();
  EXPECT_EQ(Commits(), 0u);
  QTest::keyClicks(edit_, "1");
  LeaveField();
  EXPECT_EQ(Commits(), 1u);
  LeaveField();
  EXPECT_EQ(Commits(), 1u);
  // A SetText after typing takes back the pending edit.
  QTest::keyClicks(edit_, "2");
  field_->SetText("x");
  LeaveField();
  EXPECT_EQ(Commits(), 1u);
}

TEST_F(TextControlTest, InvokeSendsAsACommitDoes) {
  field_->Invoke();
  EXPECT_EQ(Commits(), 1u);
}

TEST_F(TextControlTest, KeepsItsFrameButIsTallEnoughForItsFont) {
  EXPECT_EQ(edit_->x(), 10);
  EXPECT_EQ(edit_->y(), 10);
  // Both edges of the frame belong to it: 10 to 90 is 81 pixels. The height would be 11 by the
  // same count, but the font may force more.
  EXPECT_EQ(edit_->width(), 81);
  EXPECT_GE(edit_->height(), edit_->fontMetrics().height());
}

TEST_F(TextControlTest, AlignmentAndTextViewStyleReachTheWidget) {
  field_->SetAlignment(B_ALIGN_LEFT, B_ALIGN_CENTER);
  EXPECT_TRUE(edit_->alignment() & Qt::AlignHCenter);
  field_->SetAlignment(B_ALIGN_LEFT, B_ALIGN_RIGHT);
  EXPECT_TRUE(edit_->alignment() & Qt::AlignRight);
  const rgb_color amber = {255, 202, 0, 255};
  field_->TextView()->SetViewColor({0, 0, 0, 255});
  field_->TextView()->SetFontAndColor(be_bold_font, B_FONT_ALL, &amber);
  EXPECT_EQ(edit_->palette().color(QPalette::Base), QColor(0, 0, 0));
  EXPECT_EQ(edit_->palette().color(QPalette::Text), QColor(255, 202, 0));
  EXPECT_TRUE(edit_->font().bold());
}

}  // namespace
