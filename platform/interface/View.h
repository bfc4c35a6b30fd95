#pragma once

#include <memory>
#include <vector>

#include "platform/app/Handler.h"
#include "platform/interface/Font.h"
#include "platform/interface/GraphicsDefs.h"
#include "platform/interface/InterfaceDefs.h"
#include "platform/interface/Rect.h"

class BBitmap;
class BPicture;
class BWindow;
class QPainter;
class QWidget;

namespace platform {
class ViewWidget;
struct WidgetAccess;
}  // namespace platform

// A rectangle of a window that draws itself and holds child views.
class BView : public BHandler {
 public:
  BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags);
  ~BView() override;

  // Hooks.
  virtual void AttachedToWindow() {}
  virtual void Draw(BRect updateRect) { (void)updateRect; }
  virtual void MouseDown(BPoint where) { (void)where; }
  // After a MouseDown, when the button is let go, wherever the pointer then is.
  virtual void MouseUp(BPoint where) { (void)where; }
  // A key pressed while the view has the keyboard focus: its character in UTF-8, or B_ESCAPE.
  virtual void KeyDown(const char* bytes, int32 numBytes) { (void)bytes, (void)numBytes; }

  // The view tree.
  void AddChild(BView* child);
  bool RemoveChild(BView* child);
  BView* Parent() const { return parent_; }
  BWindow* Window() const { return window_; }
  BLooper* Looper() const override;
  int32 CountChildren() const { return int32(children_.size()); }
  BView* ChildAt(int32 index) const;
  // This view or the first descendant with that name.
  BView* FindView(const char* name);

  // Geometry, in the parent's coordinates.
  BRect Frame() const { return frame_; }
  BRect Bounds() const { return BRect(0, 0, frame_.Width(), frame_.Height()); }
  uint32 ResizingMode() const { return resizing_mode_; }
  void ResizeBy(float dw, float dh);
  void ResizeTo(float width, float height) { ResizeBy(width - frame_.Width(), height - frame_.Height()); }

  // Hide and Show nest: a view hidden twice needs two Show calls.
  void Hide();
  void Show();
  // True when this view or one of its parents is hidden.
  bool IsHidden() const;
  void Invalidate();
  // Takes the keyboard focus of its window, now or when the window next becomes active.
  void MakeFocus(bool focused = true);
  // What assistive technology such as a screen reader calls the view.
  void SetAccessibleName(const char* name);
  // Shown when the pointer rests on the view.
  void SetToolTip(const char* text);

  // Drawing state. What a pass of Draw changes lasts only until the pass ends; what is set
  // outside Draw, as AttachedToWindow does, is where every pass starts.
  void SetViewColor(rgb_color color);
  rgb_color ViewColor() const { return view_color_; }
  void SetHighColor(rgb_color color) { state_.high = color; }
  rgb_color HighColor() const { return state_.high; }
  void SetLowColor(rgb_color color) { state_.low = color; }
  rgb_color LowColor() const { return state_.low; }
  void SetFont(const BFont* font, uint32 properties = B_FONT_ALL);
  void GetFont(BFont* font) const { *font = state_.font; }
  void SetFontSize(float size) { state_.font.SetSize(size); }
  void SetPenSize(float size) { state_.pen_size = size; }
  float PenSize() const { return state_.pen_size; }
  void MovePenTo(BPoint where) { state_.pen = where; }
  void MovePenTo(float x, float y) { state_.pen = BPoint(x, y); }
  BPoint PenLocation() const { return state_.pen; }
  float StringWidth(const char* text) const;

  // Drawing calls; they draw only during Draw. Rectangles are inclusive: lines, outlines and
  // fills cover their corner pixels and nothing outside them.
  void DrawString(const char* text);
  // Unscaled, with its top-left corner at the pen position.
  void DrawBitmap(const BBitmap* bitmap);
  void StrokeLine(BPoint from, BPoint to, const pattern& fill = B_SOLID_HIGH);
  void StrokeRect(BRect rect, const pattern& fill = B_SOLID_HIGH);
  void FillRect(BRect rect, const pattern& fill = B_SOLID_HIGH);
  // The outline is pen size pixels thick, inside the rectangle.
  void StrokeEllipse(BRect rect, const pattern& fill = B_SOLID_HIGH);
  void FillEllipse(BRect rect, const pattern& fill = B_SOLID_HIGH);
  // Plays the picture back with its origin at `where`.
  void DrawPicture(const BPicture* picture, BPoint where);

  // Between these two the drawing calls are recorded into the picture, which they replace,
  // rather than drawn; the drawing state is back to where it was when the recording ends.
  void BeginPicture(BPicture* picture);
  BPicture* EndPicture();

 protected:
  // For views that are a Qt widget of their own (text controls, menu bars).
  BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags, QWidget* widget);
  QWidget* Widget() const { return widget_; }
  // The widget's height may exceed the frame's where its content needs it.
  virtual int WidgetHeight() const;

 private:
  friend class BWindow;
  friend class platform::ViewWidget;
  friend struct platform::WidgetAccess;

  struct Recording;
  struct DrawingState {
    BFont font = *be_plain_font;
    rgb_color high = {0, 0, 0, 255};
    rgb_color low = {255, 255, 255, 255};
    BPoint pen;
    float pen_size = 1;
  };

  void AttachTo(BWindow* window, QWidget* parent_widget);
  void Detach();
  void PlaceWidget();
  void FollowParentResize(float dw, float dh);
  void Paint(QPainter* painter, BRect update);

  QWidget* widget_;
  BRect frame_;
  uint32 resizing_mode_;
  uint32 flags_;
  BView* parent_ = nullptr;
  BWindow* window_ = nullptr;
  std::vector<BView*> children_;
  int hide_count_ = 0;
  rgb_color view_color_ = {255, 255, 255, 255};
  DrawingState state_;
  QPainter* painter_ = nullptr;
  std::unique_ptr<Recording> recording_;
};
