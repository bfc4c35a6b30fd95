/*
 * Puts a tree of views on top of Qt widgets, each view owning one widget. Attaching a view to a
 * window walks down its subtree, setting the window, placing the widgets and calling
 * AttachedToWindow; resizing passes down the same tree. Paint, mouse and key events travel from
 * ViewWidget into the view's own methods. Paint lends the view a painter for the length of Draw,
 * and the drawing calls combine it with the colours, font and pen in state_. BeginPicture swaps in
 * a painter on a picture until EndPicture puts the earlier one back.
 */
#include "platform/interface/View.h"

#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPicture>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/interface/Accessible.h"
#include "platform/interface/Bitmap.h"
#include "platform/interface/Picture.h"
#include "platform/interface/ViewWidget.h"
#include "platform/interface/Window.h"

namespace platform {

QColor ToQColor(rgb_color color) { return QColor(color.red, color.green, color.blue, color.alpha); }

QFont ToQFont(const BFont& font) {
  QFont qt(QString::fromUtf8(font.Family()));
  // The size is held between 1 and 1000 pixels and then rounded, since Qt wants a whole pixel size
  // above zero.
  qt.setPixelSize(std::max(1, int(std::lround(std::clamp(font.Size(), 1.0f, 1000.0f)))));
  qt.setBold(font.IsBold());
  return qt;
}

void ViewWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // QRect's right and bottom already name the last pixel, so they fit the inclusive BRect without
  // a correction.
  const QRect& r = event->rect();
  view_->Paint(&painter, BRect(float(r.left()), float(r.top()), float(r.right()), float(r.bottom())));
}

void ViewWidget::mousePressEvent(QMouseEvent* event) {
  view_->MouseDown(BPoint(float(event->position().x()), float(event->position().y())));
}

void ViewWidget::mouseReleaseEvent(QMouseEvent* event) {
  view_->MouseUp(BPoint(float(event->position().x()), float(event->position().y())));
}

void ViewWidget::keyPressEvent(QKeyEvent* event) {
  // One key press may carry several bytes, as é is two in UTF-8. Keys without text, such as the
  // arrows, go to QWidget instead, which leaves them to the parent widget.
  const QByteArray bytes = event->key() == Qt::Key_Escape ? QByteArray(1, B_ESCAPE) : event->text().toUtf8();
  if (bytes.isEmpty()) {
    QWidget::keyPressEvent(event);
    return;
  }
  view_->KeyDown(bytes.constData(), int32(bytes.size()));
}

}  // namespace platform

namespace {

QBrush PatternBrush(const pattern& fill, rgb_color high, rgb_color low) {
  if (std::memcmp(fill.data, B_SOLID_HIGH.data, 8) == 0) return QBrush(platform::ToQColor(high));
  if (std::memcmp(fill.data, B_SOLID_LOW.data, 8) == 0) return QBrush(platform::ToQColor(low));
  // Each byte is a row and its highest bit the leftmost pixel: 0xF0 gives four pixels of the high
  // colour, then four of the low.
  QImage tile(8, 8, QImage::Format_ARGB32);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) tile.setPixelColor(x, y, platform::ToQColor((fill.data[y] & (0x80 >> x)) ? high : low));
  return QBrush(tile);
}

QRectF PixelRect(BRect rect) { return QRectF(rect.left, rect.top, rect.Width() + 1, rect.Height() + 1); }

// The columns of pixel row y whose centres lie inside the ellipse that fills the inclusive
// rectangle; false when the row misses it. Sampling whole pixels keeps the shape symmetric and
// inside its rectangle, which the toolkit's own ellipses are not.
bool EllipseRow(BRect rect, double y, double* from, double* to) {
  if (!rect.IsValid()) return false;
  double a = (rect.Width() + 1) / 2.0;
  double b = (rect.Height() + 1) / 2.0;
  double dy = (y + 0.5 - (rect.top + b)) / b;
  if (dy * dy >= 1) return false;
  // In the rectangle (0, 0, 3, 3) a and b are 2. Row 0 has dy -0.75 and half about 1.32, which
  // gives columns 1 to 2; row 1 has half about 1.94 and gives 0 to 3.
  double half = a * std::sqrt(1 - dy * dy);
  *from = std::ceil(rect.left + a - half - 0.5);
  *to = std::floor(rect.left + a + half - 0.5);
  return *from <= *to;
}

// Paints the pixels of the outer ellipse that are not in the inner one. Rows beyond what any
// widget has are not visited, so an absurd rectangle costs no more than a large one.
void FillDevicePixelRing(QPainter* painter, const QBrush& brush, BRect outer, BRect inner) {
  constexpr double kRowLimit = 32768;
  double last_row = std::min(double(outer.bottom), kRowLimit);
  for (double y = std::max(std::floor(double(outer.top)), -kRowLimit); y <= last_row; ++y) {
    double from, to;
    if (!EllipseRow(outer, y, &from, &to)) continue;
    double hole_from, hole_to;
    if (EllipseRow(inner, y, &hole_from, &hole_to)) {
      // Fills the spans on either side of the hole: with the outer row at 0 to 9 and the hole at 3
      // to 6, columns 0 to 2 and 7 to 9.
      painter->fillRect(QRectF(from, y, hole_from - from, 1), brush);
      painter->fillRect(QRectF(hole_to + 1, y, to - hole_to, 1), brush);
    } else {
      painter->fillRect(QRectF(from, y, to - from + 1, 1), brush);
    }
  }
}

// The inclusive rectangle in the device's pixels.
BRect InDevicePixels(BRect rect, double ratio) {
  // Scaling could turn an invalid rectangle into a valid one: left 0 and right -0.5 would become 0
  // and 0 at ratio 2.
  if (!rect.IsValid()) return rect;
  // The far edge is scaled as the end of its pixel: 0 to 3 at ratio 2 becomes 0 to 7, four units
  // as eight pixels.
  return BRect(float(rect.left * ratio), float(rect.top * ratio), float((rect.right + 1) * ratio - 1),
               float((rect.bottom + 1) * ratio - 1));
}

// On a screen of more pixels than units, the ellipse is sampled by the screen's pixels: as
// sharp as the text beside it.
void FillEllipseRing(QPainter* painter, const QBrush& brush, BRect outer, BRect inner) {
  const double ratio = painter->device()->devicePixelRatioF();
  if (ratio == 1) {
    FillDevicePixelRing(painter, brush, outer, inner);
    return;
  }
  painter->save();
  painter->scale(1 / ratio, 1 / ratio);
  QBrush device_brush = brush;
  // The painter is shrunk by the ratio, so the brush is enlarged by it to keep a pattern's tile at
  // its usual size.
  device_brush.setTransform(QTransform::fromScale(ratio, ratio));
  FillDevicePixelRing(painter, device_brush, InDevicePixels(outer, ratio), InDevicePixels(inner, ratio));
  painter->restore();
}

}  // namespace

// The drawing calls go to a painter on the picture while it records.
struct BView::Recording {
  BPicture* picture;
  QPainter painter;
  // What painter_ was before recording, null outside Draw; EndPicture restores it together with
  // the state.
  QPainter* drawing_painter;
  DrawingState state;
};

platform::ViewWidget::ViewWidget(BView* view) : view_(view) { InstallAccessibleViews(); }

BView::BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags, nullptr) {}

BView::BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags, QWidget* widget)
    : BHandler(name), widget_(widget), frame_(frame), resizing_mode_(resizingMode), flags_(flags) {
  if (widget_ == nullptr) widget_ = new platform::ViewWidget(this);
  widget_->setObjectName(QString::fromUtf8(Name()));
  // The widget stays hidden until PlaceWidget gives it its geometry and decides whether it shows.
  widget_->hide();
}

BView::~BView() {
  if (parent_ != nullptr) parent_->RemoveChild(this);
  // Walks a copy, because each child's destructor calls RemoveChild on this view and erases itself
  // from children_. The children must go before widget_: Qt deletes child widgets with their
  // parent, and each view deletes its own widget too.
  for (BView* child : std::vector<BView*>(children_)) delete child;
  delete widget_;
}

BLooper* BView::Looper() const { return window_; }

void BView::AddChild(BView* child) {
  // A child that already has a parent is ignored, so moving one takes a RemoveChild first.
  if (child == nullptr || child->parent_ != nullptr) return;
  children_.push_back(child);
  child->parent_ = this;
  // Qt hides a widget when its parent changes; both branches below end in PlaceWidget, which shows
  // it again.
  child->widget_->setParent(widget_);
  if (window_ != nullptr)
    child->AttachTo(window_, widget_);
  else
    child->PlaceWidget();
}

// The child is not deleted: it comes back without parent or window, and the caller may add it
// elsewhere or delete it. Returns false for a view that is not a direct child.
bool BView::RemoveChild(BView* child) {
  auto found = std::find(children_.begin(), children_.end(), child);
  if (found == children_.end()) return false;
  children_.erase(found);
  child->parent_ = nullptr;
  child->Detach();
  child->widget_->hide();
  child->widget_->setParent(nullptr);
  return true;
}

BView* BView::ChildAt(int32 index) const {
  if (index < 0 || size_t(index) >= children_.size()) return nullptr;
  return children_[size_t(index)];
}

// Searches depth first, beginning with this view, so the first of several equal names wins.
BView* BView::FindView(const char* name) {
  if (name == nullptr) return nullptr;
  if (std::strcmp(Name(), name) == 0) return this;
  for (BView* child : children_)
    if (BView* found = child->FindView(name)) return found;
  return nullptr;
}

void BView::AttachTo(BWindow* window, QWidget* parent_widget) {
  window_ = window;
  SetLooper(window);
  widget_->setParent(parent_widget);
  PlaceWidget();
  // The window, looper and geometry are set by now, so an override can rely on them. The existing
  // children attach after their parent's hook.
  AttachedToWindow();
  for (BView* child : children_) child->AttachTo(window, widget_);
}

void BView::Detach() {
  window_ = nullptr;
  SetLooper(nullptr);
  for (BView* child : children_) child->Detach();
}

// The frame is inclusive, hence the extra pixel. BTextControl overrides this to keep its line edit
// from being cut off.
int BView::WidgetHeight() const { return int(frame_.Height()) + 1; }

void BView::PlaceWidget() {
  widget_->setGeometry(int(frame_.left), int(frame_.top), int(frame_.Width()) + 1, WidgetHeight());
  widget_->setVisible(hide_count_ == 0);
}

void BView::ResizeBy(float dw, float dh) {
  frame_.right += dw;
  frame_.bottom += dh;
  PlaceWidget();
  // Children follow the change passed in, each by its own resizing mode.
  for (BView* child : children_) child->FollowParentResize(dw, dh);
}

void BView::FollowParentResize(float dw, float dh) {
  // Children must hear only of a change in this view's size. A frame from 10 to 50 with dw 20
  // becomes 10 to 70 if just the right edge follows, and its children get 20; if both edges follow
  // it becomes 30 to 70, and they get nothing.
  BRect old = frame_;
  if (resizing_mode_ & kLeftEdgeFollowsRight) frame_.left += dw;
  if (resizing_mode_ & kRightEdgeFollowsRight) frame_.right += dw;
  if (resizing_mode_ & kTopEdgeFollowsBottom) frame_.top += dh;
  if (resizing_mode_ & kBottomEdgeFollowsBottom) frame_.bottom += dh;
  PlaceWidget();
  float own_dw = frame_.Width() - old.Width();
  float own_dh = frame_.Height() - old.Height();
  if (own_dw != 0 || own_dh != 0)
    for (BView* child : children_) child->FollowParentResize(own_dw, own_dh);
}

void BView::Hide() {
  // Calls nest: two Hides need two Shows, and a Show too many does nothing.
  if (++hide_count_ == 1) widget_->hide();
}

void BView::Show() {
  if (hide_count_ > 0 && --hide_count_ == 0) widget_->show();
}

bool BView::IsHidden() const { return hide_count_ > 0 || (parent_ != nullptr && parent_->IsHidden()); }

void BView::Invalidate() { widget_->update(); }

void BView::MakeFocus(bool focused) {
  if (!focused) {
    widget_->clearFocus();
    return;
  }
  // From here on the view also takes the focus by a click, though still not by Tab.
  if (widget_->focusPolicy() == Qt::NoFocus) widget_->setFocusPolicy(Qt::ClickFocus);
  widget_->setFocus(Qt::OtherFocusReason);
  // A field given the focus has its text selected, so that typing replaces it.
  if (auto* edit = qobject_cast<QLineEdit*>(widget_)) edit->selectAll();
}

void BView::SetAccessibleName(const char* name) { widget_->setAccessibleName(QString::fromUtf8(name ? name : "")); }

void BView::SetToolTip(const char* text) { widget_->setToolTip(QString::fromUtf8(text ? text : "")); }

void BView::SetViewColor(rgb_color color) {
  view_color_ = color;
  widget_->update();
}

void BView::SetFont(const BFont* font, uint32 properties) {
  // A change made during Draw lasts only until Paint restores the state.
  if (font != nullptr) state_.font.CopyFrom(*font, properties);
}

float BView::StringWidth(const char* text) const {
  if (text == nullptr) return 0;
  // Measures with the same font conversion as DrawString, so a computed width matches the drawn
  // text.
  return float(QFontMetricsF(platform::ToQFont(state_.font)).horizontalAdvance(QString::fromUtf8(text)));
}

void BView::Paint(QPainter* painter, BRect update) {
  // Colours, font and pen set inside Draw are undone afterwards, so every paint starts from the
  // same state.
  const DrawingState persistent = state_;
  if (view_color_.alpha != 0) painter->fillRect(widget_->rect(), platform::ToQColor(view_color_));
  // Draw may use the painter only while this call runs. Outside it and outside a recording
  // painter_ is null, and the drawing calls paint nothing.
  painter_ = painter;
  Draw(update);
  painter_ = nullptr;
  state_ = persistent;
}

void BView::DrawString(const char* text) {
  if (text == nullptr) return;
  QString string = QString::fromUtf8(text);
  if (painter_ != nullptr) {
    painter_->setFont(platform::ToQFont(state_.font));
    painter_->setPen(platform::ToQColor(state_.high));
    painter_->drawText(QPointF(state_.pen.x, state_.pen.y), string);
  }
  // The pen moves past the text even without a painter, so successive strings line up.
  state_.pen.x += StringWidth(text);
}

void BView::StrokeLine(BPoint from, BPoint to, const pattern& fill) {
  if (painter_ == nullptr) return;
  QPen pen(PatternBrush(fill, state_.high, state_.low), std::max(1.0f, state_.pen_size));
  painter_->setPen(pen);
  // A slanting line is smoothed where the screen has more pixels than units, as text is.
  const bool slanting = from.x != to.x && from.y != to.y;
  painter_->setRenderHint(QPainter::Antialiasing, slanting && painter_->device()->devicePixelRatioF() > 1);
  painter_->drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
  // Smoothing is switched off again so that later shapes on this painter keep hard edges.
  painter_->setRenderHint(QPainter::Antialiasing, false);
  state_.pen = to;
}

void BView::StrokeRect(BRect rect, const pattern& fill) {
  if (painter_ == nullptr || !rect.IsValid()) return;
  painter_->setPen(QPen(PatternBrush(fill, state_.high, state_.low), std::max(1.0f, state_.pen_size)));
  painter_->setBrush(Qt::NoBrush);
  // Without the extra pixel of PixelRect, because Qt's outline reaches one pixel further: with a
  // pen of 1, (0, 0, 9, 9) ends on column 9.
  painter_->drawRect(QRectF(rect.left, rect.top, rect.Width(), rect.Height()));
}

void BView::FillRect(BRect rect, const pattern& fill) {
  if (painter_ == nullptr || !rect.IsValid()) return;
  painter_->fillRect(PixelRect(rect), PatternBrush(fill, state_.high, state_.low));
}

void BView::StrokeEllipse(BRect rect, const pattern& fill) {
  if (painter_ == nullptr) return;
  float thickness = std::max(1.0f, state_.pen_size);
  // The ring grows inward: (0, 0, 9, 9) with a pen of 2 leaves the hole (2, 2, 7, 7). When the pen
  // is too thick for a hole, the rectangle turns invalid and the ellipse is filled whole.
  BRect hole(rect.left + thickness, rect.top + thickness, rect.right - thickness, rect.bottom - thickness);
  FillEllipseRing(painter_, PatternBrush(fill, state_.high, state_.low), rect, hole);
}

void BView::FillEllipse(BRect rect, const pattern& fill) {
  if (painter_ == nullptr) return;
  // The default rectangle is invalid and so means no hole.
  FillEllipseRing(painter_, PatternBrush(fill, state_.high, state_.low), rect, BRect());
}

void BView::DrawBitmap(const BBitmap* bitmap) {
  if (painter_ == nullptr || bitmap == nullptr) return;
  // Draws at the pen and leaves the pen where it is.
  painter_->drawImage(QPointF(state_.pen.x, state_.pen.y), bitmap->Image());
}

void BView::DrawPicture(const BPicture* picture, BPoint where) {
  if (painter_ == nullptr || picture == nullptr) return;
  painter_->drawPicture(QPointF(where.x, where.y), *picture->recording_);
}

void BView::BeginPicture(BPicture* picture) {
  // Recordings do not nest; a second call before EndPicture is ignored.
  if (picture == nullptr || recording_ != nullptr) return;
  *picture->recording_ = QPicture();
  // Saves the current painter and state before painter_ is redirected. The recording keeps a plain
  // pointer, so the picture must live until EndPicture.
  recording_.reset(new Recording{picture, {}, painter_, state_});
  recording_->painter.begin(picture->recording_.get());
  painter_ = &recording_->painter;
}

BPicture* BView::EndPicture() {
  if (recording_ == nullptr) return nullptr;
  // Ends the painter first, which completes the picture; the state restored next drops whatever
  // pen, font or colours were set while recording.
  recording_->painter.end();
  painter_ = recording_->drawing_painter;
  state_ = recording_->state;
  BPicture* picture = recording_->picture;
  recording_.reset();
  return picture;
}
