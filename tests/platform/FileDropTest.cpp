/*
 * Covers how dropped files and text are shared out between a window and its field, and how a
 * status bar limits its value. Drop sends the two Qt events of a drag straight to a widget; the
 * tests then run the loop until idle before they look at the messages the window has recorded. The
 * status bar is read back at once, through its own interface and from the Qt progress bar behind
 * it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QUrl>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/app/AppDefs.h"
#include "platform/app/Message.h"
#include "platform/interface/StatusBar.h"
#include "platform/interface/TextControl.h"
#include "platform/interface/Window.h"
#include "platform/storage/Entry.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/platform/AppFixture.h"

namespace {

class DropWindow : public BWindow {
 public:
  DropWindow() : BWindow(BRect(0, 0, 299, 199), "drops", B_TITLED_WINDOW, 0) {}
  void MessageReceived(BMessage* message) override { received.push_back(*message); }
  std::vector<BMessage> received;
};

// Drops the data on the widget as a file manager does, and tells whether the drop was taken.
bool Drop(QWidget* target, QMimeData* data) {
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  // Qt drops only on a widget that accepted the enter event, so a refusal ends here and no drop
  // event is sent.
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

using FileDropTest = AppFixture;

TEST_F(FileDropTest, FilesDroppedOnAFieldComeToTheWindowAsRefsAndTextStaysText) {
  TempDir dir;
  std::string first = dir.Path("take 1.wav");
  std::string second = dir.Path("take 2.wav");
  WriteFile(first, "a");
  WriteFile(second, "b");
  auto* window = new DropWindow;
  auto* field = new BTextControl(BRect(10, 10, 100, 30), "field", nullptr, "typed", new BMessage(FourCC("fild")));
  window->AddChild(field);
  window->Show();
  RunUntilIdle();

  QMimeData files;
  // Two local files and one web address. The address names no local file, so the drop is taken but
  // yields two refs, and index 2 is missing below.
  files.setUrls({QUrl::fromLocalFile(QString::fromStdString(first)),
                 QUrl::fromLocalFile(QString::fromStdString(second)), QUrl("https://example.invalid/loop.wav")});
  files.setText(QString::fromStdString(first));
  // Onto the text box itself, which would take the first path as text.
  QWidget* target = WidgetOf(field);
  if (auto* edit = target->findChild<QLineEdit*>()) target = edit;
  EXPECT_TRUE(Drop(target, &files));
  RunUntilIdle();
  ASSERT_EQ(window->received.size(), 1u);
  const BMessage& message = window->received[0];
  EXPECT_EQ(message.what, uint32(B_SIMPLE_DATA));
  entry_ref ref;
  ASSERT_EQ(message.FindRef("refs", &ref, 0), B_OK);
  EXPECT_EQ(ref.Path().substr(ref.Path().rfind('/') + 1), "take 1.wav");
  ASSERT_EQ(message.FindRef("refs", &ref, 1), B_OK);
  EXPECT_EQ(ref.Path().substr(ref.Path().rfind('/') + 1), "take 2.wav");
  EXPECT_NE(message.FindRef("refs", &ref, 2), B_OK);
  EXPECT_STREQ(field->Text(), "typed");

  // A drop of text alone is the field's, as ever.
  QMimeData words;
  words.setText("words");
  Drop(WidgetOf(window), &words);
  RunUntilIdle();
  // Still the one message from the files: the text made none.
  EXPECT_EQ(window->received.size(), 1u);
  window->PostMessage(B_QUIT_REQUESTED);
  RunUntilIdle();
}

using StatusBarTest = AppFixture;

TEST_F(StatusBarTest, ItKeepsItsValueBetweenNoneAndItsMaximum) {
  BStatusBar bar(BRect(0, 0, 99, 9), "bar");
  auto* qt = qobject_cast<QProgressBar*>(WidgetOf(&bar));
  ASSERT_NE(qt, nullptr);
  bar.SetMaxValue(200);
  // The value is held within the range, then shown in proportion: 50 of 200 is 250 of 1000, and
  // 500 is kept as 200. NaN and infinity become 0, so infinity does not mean the maximum.
  const struct {
    float value;
    float kept;
    int shown;  // of the toolkit's thousand steps
  } cases[] = {{50, 50, 250}, {200, 200, 1000},      {500, 200, 1000},
               {-3, 0, 0},    {std::nanf(""), 0, 0}, {std::numeric_limits<float>::infinity(), 0, 0}};
  for (const auto& c : cases) {
    bar.SetTo(c.value);
    EXPECT_EQ(bar.CurrentValue(), c.kept) << c.value;
    EXPECT_EQ(qt->value(), c.shown) << c.value;
  }
  bar.SetTo(100);
  // A maximum of 0 is replaced by 100, not ignored, which would leave 200. The value 100 still
  // fits.
  bar.SetMaxValue(0);
  EXPECT_EQ(bar.MaxValue(), 100);
  EXPECT_EQ(bar.CurrentValue(), 100);
  bar.Reset();
  EXPECT_EQ(bar.CurrentValue(), 0);
}

}  // namespace
