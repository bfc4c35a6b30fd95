#pragma once

#include <string>
#include <vector>

#include "platform/app/Looper.h"
#include "platform/interface/InterfaceDefs.h"
#include "platform/interface/Rect.h"

class BMenuBar;
class BView;
class QWidget;

namespace platform {
class WindowWidget;
struct WidgetAccess;
}  // namespace platform

// A top-level window: a looper with a view tree. It is created hidden.
class BWindow : public BLooper {
 public:
  BWindow(BRect frame, const char* title, window_type type, uint32 flags, uint32 workspaces = B_CURRENT_WORKSPACE);
  ~BWindow() override;

  // Closes the window: it disappears at once and is deleted after its current handler.
  void Quit() override;
  void DispatchMessage(BMessage* message) override;

  // Hide and Show nest, as for views.
  void Show();
  void Hide();
  bool IsHidden() const { return hide_count_ > 0; }

  void SetTitle(const char* title);
  const char* Title() const { return title_.c_str(); }
  // The content area, in screen coordinates.
  BRect Frame() const { return frame_; }
  BRect Bounds() const { return BRect(0, 0, frame_.Width(), frame_.Height()); }
  // The frame with the window manager's title bar and borders around it, in screen coordinates;
  // the frame itself where there are none.
  BRect DecoratorFrame() const;
  void ResizeTo(float width, float height);
  void MoveTo(BPoint where);

  void AddChild(BView* view);
  int32 CountChildren() const { return int32(views_.size()); }
  BView* ChildAt(int32 index) const;
  // A name no view has yet makes the window build the views it leaves for later
  // (BuildEveryView), and look again.
  BView* FindView(const char* name);
  BMenuBar* KeyMenuBar() const { return key_menu_bar_; }
  // A key that posts the message to the window wherever the focus is in it, a text field
  // included; always with the command key (Ctrl), B_SHIFT_KEY adds Shift. The window keeps the
  // message.
  void AddShortcut(uint32 key, uint32 modifiers, BMessage* message);

  // Posts CODE to the window once it has first been painted (or a second after it was shown,
  // should it never be), for work that need not hold up the first sight of it.
  void PostWhenFirstPainted(uint32 code);

 protected:
  // For a window that builds some of its views when they are first needed.
  virtual void BuildEveryView() {}

 private:
  BView* FindBuiltView(const char* name) const;
  friend class platform::WindowWidget;
  friend struct platform::WidgetAccess;
  void PlaceWidget();
  void SizeWidget();
  void PostFirstPaintCode();

  platform::WindowWidget* widget_;
  BRect frame_;
  std::string title_;
  uint32 flags_;
  int hide_count_ = 1;
  uint32 first_paint_code_ = 0;  // none once posted
  std::vector<BView*> views_;
  BMenuBar* key_menu_bar_ = nullptr;
};
