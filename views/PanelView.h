#pragma once

#include <span>

#include "platform/interface/View.h"
#include "views/ClassImage.h"

// A label of a panel, with the left end of its baseline, and the width it may take before what
// stands right of it (none: any).
struct PanelText {
  const char* text;
  BPoint pen;
  float room = 0;
};

// A one-pixel line of a panel.
struct PanelLine {
  BPoint from;
  BPoint to;
};

// The view of one module; it fills the window below the menu bar. Every panel draws the same
// frame around its own labels and lines: the background tiles and the patterned title box
// first, the module's title in bold inside the box.
class PanelView : public BView {
 public:
  // The title is drawn in the title box and is the panel's accessible name. The labels name the
  // module's controls beside them, in the default font; the captions in 14 points.
  PanelView(BRect frame, const char* name, const char* title, std::span<const PanelText> labels,
            std::span<const PanelText> captions = {});

  // The default drawing settings every pass of Draw starts from.
  void AttachedToWindow() override;

  std::span<const PanelText> Labels() const { return labels_; }
  std::span<const PanelText> Captions() const { return captions_; }
  static constexpr float kLabelSize = 18;
  static constexpr float kCaptionSize = 14;

 protected:
  // The background image of the panel class Panel, read at its first drawing.
  template <class Panel>
  static const BBitmap* Background() {
    return ClassImage<Panel>("images/metalback.jpg");
  }

  // The background tiles, `columns` across and two down at fixed points (a missing image
  // leaves the view colour), then the title box.
  void DrawFrame(const BBitmap* background, int columns);
  // The labels in the default font, then the smaller captions.
  void DrawLabels();
  // In the current font and colour; a text wider than its room in a smaller size that fits.
  void DrawTexts(std::span<const PanelText> texts);
  void StrokeLines(std::span<const PanelLine> lines);
  void DrawTitle();

 private:
  const char* title_;
  std::span<const PanelText> labels_;
  std::span<const PanelText> captions_;
};
