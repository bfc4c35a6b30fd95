/*
 * Draws the parts that the module panels share. A panel's Draw calls DrawFrame first, since the
 * tiles would cover what was drawn before, then its labels, lines and title. These calls share the
 * view's font and colours: DrawTitle leaves bold type at 24 points behind, so the labels have to
 * be drawn before it.
 */
#include "views/PanelView.h"

#include "views/Colors.h"

namespace {

// The tiles are this far apart whatever the image's size.
constexpr float kTileWidth = 262;
constexpr float kTileHeight = 241;
constexpr BRect kTitleBox(5, 10, 300, 39);
constexpr pattern kTitlePattern = {{0xf0, 0x66, 0xfc, 0x99, 0x3f, 0x66, 0x0f, 0x99}};
constexpr BPoint kTitlePen(10, 33);
constexpr float kSmallestTextSize = 8;

}  // namespace

PanelView::PanelView(BRect frame, const char* name, const char* title, std::span<const PanelText> labels,
                     std::span<const PanelText> captions)
    : BView(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW), title_(title), labels_(labels), captions_(captions) {
  SetAccessibleName(title);
}

void PanelView::AttachedToWindow() {
  SetFont(be_fixed_font, B_FONT_ALL);
  SetFontSize(kLabelSize);
  SetViewColor(kPanelColor);
}

void PanelView::DrawFrame(const BBitmap* background, int columns) {
  MovePenTo(0, 0);
  for (float top : {0.0f, kTileHeight}) {
    for (int column = 0; column < columns; ++column) {
      MovePenTo(kTileWidth * float(column), top);
      DrawBitmap(background);
    }
  }

  SetHighColor(kWhite);
  SetLowColor(kAmber);
  FillRect(kTitleBox, kTitlePattern);
  // Black stays set after the outline, so what a panel draws next is black too unless it sets
  // another colour.
  SetHighColor(kBlack);
  SetLowColor(kWhite);
  StrokeRect(kTitleBox);
}

void PanelView::DrawLabels() {
  DrawTexts(labels_);
  if (captions_.empty()) return;
  SetFontSize(kCaptionSize);
  DrawTexts(captions_);
}

void PanelView::DrawTexts(std::span<const PanelText> texts) {
  BFont font;
  GetFont(&font);
  for (const PanelText& text : texts) {
    // Size 18 tries 17, 16 and so on and ends at 8 at the latest, even if the text is still too
    // wide; a room of 0 skips the shrinking.
    for (float size = font.Size(); text.room > 0 && StringWidth(text.text) > text.room && size > kSmallestTextSize;)
      SetFontSize(--size);
    MovePenTo(text.pen);
    DrawString(text.text);
    SetFontSize(font.Size());
  }
}

void PanelView::StrokeLines(std::span<const PanelLine> lines) {
  for (const PanelLine& line : lines) StrokeLine(line.from, line.to);
}

void PanelView::DrawTitle() {
  SetFont(be_bold_font, B_FONT_ALL);
  SetFontSize(24);
  MovePenTo(kTitlePen);
  DrawString(title_);
}
