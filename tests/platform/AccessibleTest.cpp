/*
 * Puts single views into a window and checks the role, name, description, text and press action
 * that Qt's accessibility layer reports for them. Each case builds a view and passes it to Shown,
 * which attaches it, shows the window and returns the view's accessible interface. Some cases then
 * change the view and read the same interface again.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QWidget>
#include <vector>

#include "platform/app/Message.h"
#include "platform/interface/MenuField.h"
#include "platform/interface/MenuItem.h"
#include "platform/interface/Picture.h"
#include "platform/interface/PictureButton.h"
#include "platform/interface/PopUpMenu.h"
#include "platform/interface/StringView.h"
#include "platform/interface/TextControl.h"
#include "platform/interface/Window.h"
#include "tests/platform/AppFixture.h"
#include "tests/platform/RecordingWindow.h"

namespace {

// What assistive technology reads of the views, through the toolkit's accessibility layer.
class AccessibleTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    window_ = new RecordingWindow;
  }
  // Shown only once its views are in place, as the calculator window is.
  QAccessibleInterface* Shown(BView* view) {
    window_->AddChild(view);
    window_->Show();
    RunUntilIdle();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(WidgetOf(view));
    EXPECT_NE(accessible, nullptr);
    return accessible;
  }
  RecordingWindow* window_ = nullptr;
};

TEST_F(AccessibleTest, AViewIsCalledByTheNameItIsGiven) {
  // The view's internal name differs from the accessible name set next, so the check can tell
  // which of them is read out.
  auto* field = new BTextControl(BRect(10, 10, 90, 30), "BpmTextControl", nullptr, "120", nullptr);
  field->SetAccessibleName("Tempo");
  QAccessibleInterface* accessible = Shown(field);
  EXPECT_EQ(accessible->role(), QAccessible::EditableText);
  EXPECT_EQ(accessible->text(QAccessible::Name), "Tempo");
  // The end offset is exclusive: 0 to 3 covers the three characters of "120".
  EXPECT_EQ(accessible->textInterface()->text(0, 3), "120");
}

TEST_F(AccessibleTest, AMenuFieldIsCalledByItsNameAndDescribedByItsChoice) {
  auto* menu = new BPopUpMenu("Select Note", true, true);
  auto* item = new BMenuItem(" 69   A4", new BMessage(FourCC("A4mg")));
  menu->AddItem(item);
  auto* field = new BMenuField(BRect(10, 10, 150, 40), "FreqMenuField", nullptr, menu);
  field->SetAccessibleName("MIDI note");
  QAccessibleInterface* accessible = Shown(field);
  EXPECT_EQ(accessible->text(QAccessible::Name), "MIDI note");
  // With nothing marked the description is the menu's title. Marking the item replaces it with the
  // item's label, leading space included.
  EXPECT_EQ(accessible->text(QAccessible::Description), "Select Note");
  item->SetMarked(true);
  EXPECT_EQ(accessible->text(QAccessible::Description), " 69   A4");
}

TEST_F(AccessibleTest, AStringViewIsStaticTextThatReadsAsItsCurrentText) {
  auto* text = new BStringView(BRect(10, 10, 150, 30), "FileNameString", " ");
  QAccessibleInterface* accessible = Shown(text);
  EXPECT_EQ(accessible->role(), QAccessible::StaticText);
  // The text changes after the interface was fetched, so the name must be read from the view each
  // time and not kept from the first query.
  text->SetText("loop.wav");
  EXPECT_EQ(accessible->text(QAccessible::Name), "loop.wav");
}

TEST_F(AccessibleTest, APictureButtonIsAButtonWhosePressSendsItsMessage) {
  BPicture face;
  auto* button = new BPictureButton(BRect(10, 10, 30, 19), "BarUp", &face, &face, new BMessage(FourCC("lbup")));
  button->SetAccessibleName("One bar more");
  QAccessibleInterface* accessible = Shown(button);
  EXPECT_EQ(accessible->role(), QAccessible::Button);
  EXPECT_EQ(accessible->text(QAccessible::Name), "One bar more");
  ASSERT_NE(accessible->actionInterface(), nullptr);
  // The press goes through the accessibility action, with no mouse event. The queued message must
  // then be run before the window can have recorded it.
  accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  RunUntilIdle();
  EXPECT_EQ(window_->received, std::vector<uint32>{FourCC("lbup")});
}

}  // namespace
