/*
 * Drives radio buttons, push buttons, menus, labels and picture buttons in a shown window and
 * checks their state, the messages they send and the pixels they draw. The fixture provides a
 * RecordingWindow with one panel, to which the cases attach their controls. Input comes from
 * simulated mouse events on the Qt widgets or from the controls' own methods, and Received then
 * gives the message codes that arrived. Drawing is checked by grabbing a widget into an image and
 * reading single pixels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <vector>

#include "platform/app/Message.h"
#include "platform/interface/Button.h"
#include "platform/interface/FixedLook.h"
#include "platform/interface/MenuField.h"
#include "platform/interface/MenuItem.h"
#include "platform/interface/Picture.h"
#include "platform/interface/PictureButton.h"
#include "platform/interface/PopUpMenu.h"
#include "platform/interface/RadioButton.h"
#include "platform/interface/StringView.h"
#include "platform/interface/Window.h"
#include "tests/LabelFits.h"
#include "tests/platform/AppFixture.h"
#include "tests/platform/RecordingWindow.h"

namespace {

class ControlTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    window_ = new RecordingWindow;
    panel_ = new BView(BRect(0, 0, 299, 199), "panel", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    window_->AddChild(panel_);
    window_->Show();
  }
  // Runs the queued messages before reading the record. The record is not cleared between calls,
  // so a later check in the same test still counts the earlier codes.
  std::vector<uint32> Received() {
    RunUntilIdle();
    return window_->received;
  }
  RecordingWindow* window_ = nullptr;
  BView* panel_ = nullptr;
};

TEST_F(ControlTest, RadioButtonsOfOneParentAreOneGroupAndEveryClickSends) {
  auto* first = new BRadioButton(BRect(10, 10, 25, 30), "first", nullptr, new BMessage(FourCC("one1")));
  auto* second = new BRadioButton(BRect(10, 40, 25, 60), "second", nullptr, new BMessage(FourCC("two2")));
  auto* elsewhere = new BView(BRect(100, 0, 199, 99), "elsewhere", B_FOLLOW_NONE, B_WILL_DRAW);
  auto* other_group = new BRadioButton(BRect(0, 0, 15, 20), "other", nullptr, new BMessage(FourCC("oth3")));
  // Switched on before it has a parent: the value must survive being attached and the arrival of
  // the other buttons.
  first->SetValue(B_CONTROL_ON);
  panel_->AddChild(first);
  panel_->AddChild(second);
  panel_->AddChild(elsewhere);
  // This button's parent is the inner view, not the panel, so it forms a second group. Both it and
  // the first button can be on together.
  elsewhere->AddChild(other_group);
  other_group->SetValue(B_CONTROL_ON);
  EXPECT_EQ(first->Value(), B_CONTROL_ON);

  QTest::mouseClick(static_cast<QRadioButton*>(WidgetOf(second)), Qt::LeftButton);
  EXPECT_EQ(second->Value(), B_CONTROL_ON);
  EXPECT_EQ(first->Value(), B_CONTROL_OFF);
  EXPECT_EQ(other_group->Value(), B_CONTROL_ON);
  // A click on the button that is already on leaves its value alone but sends its message again,
  // hence the two equal codes expected below.
  QTest::mouseClick(static_cast<QRadioButton*>(WidgetOf(second)), Qt::LeftButton);
  EXPECT_EQ(second->Value(), B_CONTROL_ON);
  // Invoke acts like a click: it selects the button, switches off the other one in the group and
  // sends the message.
  first->Invoke();
  EXPECT_EQ(first->Value(), B_CONTROL_ON);
  EXPECT_EQ(second->Value(), B_CONTROL_OFF);
  EXPECT_EQ(Received(), (std::vector<uint32>{FourCC("two2"), FourCC("two2"), FourCC("one1")}));

  // This leaves the group with no button on, which Qt's own exclusive groups do not allow through
  // setChecked.
  first->SetValue(B_CONTROL_OFF);
  EXPECT_EQ(first->Value(), B_CONTROL_OFF);
  EXPECT_EQ(Received().size(), 3u);  // setting a value sends nothing
}

TEST_F(ControlTest, ButtonSendsOnEveryClick) {
  auto* button = new BButton(BRect(10, 10, 90, 40), "button", "Tap", new BMessage(FourCC("tap1")));
  panel_->AddChild(button);
  auto* widget = static_cast<QPushButton*>(WidgetOf(button));
  EXPECT_EQ(widget->text(), QString("Tap"));
  QTest::mouseClick(widget, Qt::LeftButton);
  QTest::mouseClick(widget, Qt::LeftButton);
  EXPECT_EQ(Received(), (std::vector<uint32>{FourCC("tap1"), FourCC("tap1")}));
}

TEST_F(ControlTest, ALabelWiderThanItsButtonIsSetSmallerRatherThanCut) {
  // The rectangle is inclusive, so the button is 160 - 45 + 1 = 116 wide, too narrow for this
  // label at the normal font size.
  auto* narrow = new BButton(BRect(45, 100, 160, 120), "narrow", "Write BPM Attribute", nullptr);
  auto* wide = new BButton(BRect(10, 10, 90, 40), "wide", "Tap", nullptr);
  panel_->AddChild(narrow);
  panel_->AddChild(wide);
  auto* narrow_widget = static_cast<QPushButton*>(WidgetOf(narrow));
  auto* wide_widget = static_cast<QPushButton*>(WidgetOf(wide));
  EXPECT_TRUE(LabelFits(narrow_widget));
  EXPECT_LT(narrow_widget->font().pixelSize(), platform::FixedFont().pixelSize());
  // A label with room to spare keeps the fixed font unchanged, so the shrinking applies only where
  // it is needed.
  EXPECT_EQ(wide_widget->font(), platform::FixedFont());
}

TEST_F(ControlTest, MenuFieldShowsTheTitleUntilAnItemIsMarked) {
  auto* menu = new BPopUpMenu("Select Note");
  menu->AddItem(new BMenuItem("  0   C", new BMessage(FourCC("cmsg"))));
  menu->AddItem(new BMenuItem("  1   C#", new BMessage(FourCC("c#mg"))));
  auto* field = new BMenuField(BRect(20, 70, 190, 100), "field", nullptr, menu);
  panel_->AddChild(field);
  EXPECT_STREQ(field->MenuLabel(), "Select Note");
  EXPECT_EQ(static_cast<QPushButton*>(WidgetOf(field))->text(), QString("Select Note"));

  // Invoking an item marks it and sends its message, while SetMarked below only moves the mark.
  // That is why a single code is expected at the end, although the label changed twice.
  menu->ItemAt(1)->Invoke();
  EXPECT_STREQ(field->MenuLabel(), "  1   C#");
  menu->ItemAt(0)->SetMarked(true);
  EXPECT_STREQ(field->MenuLabel(), "  0   C");
  EXPECT_FALSE(menu->ItemAt(1)->IsMarked());
  EXPECT_EQ(Received(), std::vector<uint32>{FourCC("c#mg")});
}

TEST_F(ControlTest, TallPopUpMenusScroll) {
  auto* menu = new BPopUpMenu("Long");
  // Enough items to make the menu taller than a usual screen; each message code is simply the
  // item's index.
  for (int i = 0; i < 128; ++i) menu->AddItem(new BMenuItem(std::to_string(i).c_str(), new BMessage(uint32(i))));
  auto* field = new BMenuField(BRect(0, 0, 99, 29), "long", nullptr, menu);
  panel_->AddChild(field);
  QMenu* qt_menu = static_cast<QPushButton*>(WidgetOf(field))->menu();
  ASSERT_NE(qt_menu, nullptr);
  EXPECT_EQ(qt_menu->actions().size(), 128);
  // The hint is asked of the menu's own style, since that is where Qt looks when it decides
  // between scrolling and several columns.
  EXPECT_TRUE(qt_menu->style()->styleHint(QStyle::SH_Menu_Scrollable, nullptr, qt_menu));
}

TEST_F(ControlTest, StringViewDrawsItsTextOverTheParent) {
  panel_->SetViewColor({220, 220, 220, 255});
  auto* label = new BStringView(BRect(10, 10, 109, 39), "label", "+");
  label->SetFont(be_bold_font);
  label->SetFontSize(18);
  label->SetAlignment(B_ALIGN_CENTER);
  panel_->AddChild(label);
  // The text is replaced before the image is taken, so the pixels below must come from the new
  // text.
  label->SetText("-");
  EXPECT_STREQ(label->Text(), "-");
  QImage image = WidgetOf(panel_)->grab().toImage();
  // The corners show the panel; the centre has the black minus sign.
  EXPECT_EQ(image.pixelColor(11, 11), QColor(220, 220, 220));
  bool dark = false;
  // The label spans x 10 to 109 and y 10 to 39, which puts its centre near (60, 25). Scanning x 50
  // to 69 along row 25 allows for the exact place and width of the minus sign.
  for (int x = 50; x < 70; ++x) dark = dark || image.pixelColor(x, 10 + 15).lightness() < 100;
  EXPECT_TRUE(dark);
}

constexpr rgb_color kBlack = {0, 0, 0, 255};
constexpr rgb_color kFill = {235, 235, 235, 255};
constexpr rgb_color kOutline = {148, 148, 148, 255};

// Drops the alpha value; the colours compared in these tests are opaque.
QColor ToQt(rgb_color color) { return QColor(color.red, color.green, color.blue); }

// A filled and outlined 21 x 10 box with a line across at y = 6.
void RecordBox(BView* view, BPicture* picture, rgb_color fill, rgb_color outline) {
  // Drawing calls up to EndPicture go into the picture. The fill comes before the outline, because
  // the filled rectangle covers the border pixels too and would otherwise paint over them.
  view->BeginPicture(picture);
  view->SetHighColor(fill);
  view->FillRect(BRect(0, 0, 20, 9));
  view->SetHighColor(outline);
  view->StrokeRect(BRect(0, 0, 20, 9));
  view->StrokeLine(BPoint(3, 6), BPoint(17, 6));
  EXPECT_EQ(view->EndPicture(), picture);
}

// Plays its picture at (30, 20) on every draw. The pointer is borrowed and read at draw time, so a
// test can swap pictures between two grabs; the picture must stay alive while the view may be
// drawn.
class PictureView : public BView {
 public:
  PictureView() : BView(BRect(0, 0, 59, 39), "picture view", B_FOLLOW_NONE, B_WILL_DRAW) {}
  void Draw(BRect) override { DrawPicture(picture, BPoint(30, 20)); }
  const BPicture* picture = nullptr;
};

TEST_F(ControlTest, RecordedCallsPlayBackAtAnOffsetAndTheRecordingLeavesTheStateAsItWas) {
  auto* recorder = new BView(BRect(0, 0, 9, 9), "recorder", B_FOLLOW_NONE, B_WILL_DRAW);
  panel_->AddChild(recorder);
  auto* player = new PictureView;
  panel_->AddChild(player);
  BPicture picture;
  RecordBox(recorder, &picture, kFill, kOutline);
  // Recording set the high colour twice, yet the view must be back at its black default
  // afterwards.
  EXPECT_EQ(recorder->HighColor(), kBlack);
  player->picture = &picture;

  QImage image = WidgetOf(player)->grab().toImage();
  // The offset (30, 20) moves the box to x 30 to 50 and y 20 to 29, and its line from row 6 to row
  // 26. The points read are two corners, the fill, the line, and one pixel outside each of those
  // corners.
  EXPECT_EQ(image.pixelColor(30, 20), ToQt(kOutline));
  EXPECT_EQ(image.pixelColor(50, 29), ToQt(kOutline));
  EXPECT_EQ(image.pixelColor(31, 21), ToQt(kFill));
  EXPECT_EQ(image.pixelColor(40, 26), ToQt(kOutline));
  EXPECT_EQ(image.pixelColor(40, 23), ToQt(kFill));
  EXPECT_EQ(image.pixelColor(29, 19), QColor(255, 255, 255));  // the view's own colour
  EXPECT_EQ(image.pixelColor(51, 30), QColor(255, 255, 255));

  // A copy keeps what was recorded when the original is recorded again.
  BPicture copy(picture);
  // The original now holds an all-black box, so the fill colour at (31, 21) tells whether the copy
  // or the original was played.
  RecordBox(recorder, &picture, kBlack, kBlack);
  player->picture = &copy;
  EXPECT_EQ(WidgetOf(player)->grab().toImage().pixelColor(31, 21), ToQt(kFill));
  player->picture = &picture;
  EXPECT_EQ(WidgetOf(player)->grab().toImage().pixelColor(31, 21), ToQt(kBlack));
}

TEST_F(ControlTest, PictureButtonShowsTheOnPictureWhileHeldAndSendsOnAReleaseOverIt) {
  BPicture off, on;
  // The two pictures differ in both fill and outline, so pixel (1, 1) inside and pixel (0, 0) on
  // the border each show which one is up.
  RecordBox(panel_, &off, kFill, kBlack);
  RecordBox(panel_, &on, {200, 200, 200, 255}, kOutline);
  auto* button = new BPictureButton(BRect(10, 10, 30, 19), "button", &off, &on, new BMessage(FourCC("lbup")));
  panel_->AddChild(button);
  QWidget* widget = WidgetOf(button);
  // The inclusive rectangle from (10, 10) to (30, 19) is 21 by 10, exactly the size of the
  // recorded box.
  ASSERT_EQ(widget->size(), QSize(21, 10));
  // Grabs the widget afresh on each call, so it shows the button's state at that moment.
  auto pixel = [&](int x, int y) { return widget->grab().toImage().pixelColor(x, y); };
  EXPECT_EQ(pixel(1, 1), ToQt(kFill));
  EXPECT_EQ(pixel(0, 0), ToQt(kBlack));

  QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(button->Value(), B_CONTROL_ON);
  EXPECT_EQ(pixel(1, 1), QColor(200, 200, 200));
  EXPECT_EQ(pixel(0, 0), ToQt(kOutline));
  QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(button->Value(), B_CONTROL_OFF);
  EXPECT_EQ(pixel(1, 1), ToQt(kFill));
  QTest::mouseClick(widget, Qt::LeftButton);
  // One message comes from the separate press and release, the other from the click.
  EXPECT_EQ(Received(), (std::vector<uint32>{FourCC("lbup"), FourCC("lbup")}));

  // Let go away from the button: no click.
  QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(5, 5));
  // The widget is 21 wide, so x 40 lies outside it. The button must still go back to off, but the
  // message count stays at two.
  QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(40, 5));
  EXPECT_EQ(button->Value(), B_CONTROL_OFF);
  EXPECT_EQ(Received().size(), 2u);
}

}  // namespace
