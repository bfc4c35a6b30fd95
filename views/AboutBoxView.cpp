/*
 * Paints the about box and answers its input. A click on the drawn address launches the mail
 * program, while a click elsewhere or Esc posts kHideAboutBox. The view never hides itself but
 * leaves that to the application.
 */
#include "views/AboutBoxView.h"

#include <string>

#include "platform/app/Application.h"
#include "platform/app/Roster.h"
#include "views/ClassImage.h"
#include "views/Colors.h"

namespace {

constexpr const char* kCredit = "Made by the Tempori team";
// The address with its underline, a few pixels more on each side.
constexpr BRect kLinkArea(122, 275, 253, 290);

}  // namespace

AboutBoxView::AboutBoxView(BRect frame, const char* name) : BView(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW) {}

void AboutBoxView::AttachedToWindow() {
  SetFont(be_fixed_font, B_FONT_ALL);
  SetFontSize(22);
  // Esc closes the box as soon as it shows.
  MakeFocus(true);
}

void AboutBoxView::Draw(BRect) {
  DrawBitmap(ClassImage<AboutBoxView>("images/calc.jpg"));
  MovePenTo(120, 40);
  // Still at the 22 points set in AttachedToWindow; the smaller sizes are set only after it.
  DrawString("0.79 Beta");

  SetFontSize(10);
  MovePenTo(15, 270);
  DrawString("Please send all comments, suggestions");
  MovePenTo(10, 285);
  DrawString("and Bug Reports to:");
  MovePenTo(105, 55);
  DrawString(kCredit);

  SetHighColor(kLinkBlue);
  SetFontSize(12);
  MovePenTo(125, 285);
  DrawString(kContactAddress);
  StrokeLine(BPoint(125, 287), BPoint(250, 287));
}

void AboutBoxView::MouseDown(BPoint where) {
  if (kLinkArea.Contains(where)) {
    // Launch takes writable char pointers, so the URL is built in a local string that lives until
    // the call returns.
    std::string mail_url = std::string("mailto:") + kContactAddress;
    char* argv[] = {mail_url.data()};
    be_roster->Launch("text/x-email", 1, argv, nullptr);
  } else {
    be_app->PostMessage(kHideAboutBox);
  }
}

void AboutBoxView::KeyDown(const char* bytes, int32 numBytes) {
  if (numBytes == 1 && bytes[0] == B_ESCAPE) be_app->PostMessage(kHideAboutBox);
}
