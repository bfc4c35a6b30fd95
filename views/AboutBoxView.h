#pragma once

#include "platform/interface/View.h"

// Where the about box says feedback goes; a click on it opens the desktop's mail program.
inline constexpr const char* kContactAddress = "tempo@example.org";
// Posted to the application by a click elsewhere in the box, or Esc: hide the about window.
inline constexpr uint32 kHideAboutBox = FourCC("cabt");

// The content of the about box: a picture, the version, a credit and the contact address as a
// link.
class AboutBoxView : public BView {
 public:
  AboutBoxView(BRect frame, const char* name);

  void AttachedToWindow() override;
  void Draw(BRect updateRect) override;
  void MouseDown(BPoint where) override;
  void KeyDown(const char* bytes, int32 numBytes) override;
};
