#include "platform/interface/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMoveEvent>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/app/AppDefs.h"
#include "platform/app/Application.h"
#include "platform/app/Message.h"
#include "platform/interface/FixedLook.h"
#include "platform/interface/InterfaceDefs.h"
#include "platform/interface/MenuBar.h"
#include "platform/interface/View.h"
#include "platform/interface/WindowWidget.h"
#include "platform/storage/Entry.h"

namespace platform {
namespace {

// The files of a drop, in the order given; other things dropped (text, addresses) are none.
std::vector<entry_ref> DroppedFiles(const QMimeData* data) {
  std::vector<entry_ref> refs;
  if (data == nullptr || !data->hasUrls()) return refs;
  for (const QUrl& url : data->urls()) {
    entry_ref ref;
    if (url.isLocalFile() && get_ref_for_path(url.toLocalFile().toUtf8().constData(), &ref) == B_OK)
      refs.push_back(ref);
  }
  return refs;
}

// Files dropped anywhere on a window, on a text field too, go to the window as B_SIMPLE_DATA
// rather than into the field as text.
class FileDropFilter : public QObject {
 public:
  explicit FileDropFilter(QObject* application) : QObject(application) {}

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* widget = qobject_cast<QWidget*>(receiver);
    auto* window = widget != nullptr ? dynamic_cast<WindowWidget*>(widget->window()) : nullptr;
    auto* drop = static_cast<QDropEvent*>(event);
    std::vector<entry_ref> refs = DroppedFiles(drop->mimeData());
    if (window == nullptr || refs.empty()) return false;
    drop->acceptProposedAction();
    if (type == QEvent::Drop) {
      BMessage message(B_SIMPLE_DATA);
      for (const entry_ref& ref : refs) message.AddRef("refs", &ref);
      window->Window()->PostMessage(&message);
    }
    return true;
  }
};

// Once per application object; the filter goes with it.
void FilterFileDrops() {
  static QPointer<FileDropFilter> filter;
  if (filter != nullptr || qApp == nullptr) return;
  filter = new FileDropFilter(qApp);
  qApp->installEventFilter(filter);
}

}  // namespace

}  // namespace platform

BWindow::BWindow(BRect frame, const char* title, window_type type, uint32 flags, uint32)
    : BLooper(title),
      widget_(new platform::WindowWidget(this)),
      frame_(frame),
      title_(title ? title : ""),
      flags_(flags) {
  if (type == B_BORDERED_WINDOW)
    widget_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  else if (flags & B_NOT_ZOOMABLE)
    // Tells the window manager to offer no maximise button, which could do nothing.
    widget_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  widget_->setWindowTitle(QString::fromUtf8(title_.c_str()));
  // A window with a close box closes on command + W too; a bordered one has none.
  if (type != B_BORDERED_WINDOW) {
    auto* close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), widget_);
    QObject::connect(close, &QShortcut::activated, widget_, [this] {
      if (!IsQuitting()) PostMessage(B_QUIT_REQUESTED);
    });
  }
  PlaceWidget();
  platform::FilterFileDrops();
  if (be_app != nullptr) be_app->AddWindow(this, this);
}

BWindow::~BWindow() {
  if (be_app != nullptr) be_app->RemoveWindow(this);
  key_menu_bar_ = nullptr;
  for (BView* view : std::vector<BView*>(views_)) delete view;
  delete widget_;
}

void BWindow::Quit() {
  if (IsQuitting()) return;
  widget_->hide();
  if (be_app != nullptr) be_app->RemoveWindow(this);
  BLooper::Quit();
}

void BWindow::DispatchMessage(BMessage* message) {
  if (message->what == B_QUIT_REQUESTED) {
    if (QuitRequested()) Quit();
    return;
  }
  MessageReceived(message);
}

void BWindow::Show() {
  if (hide_count_ > 0 && --hide_count_ == 0) {
    widget_->show();
    // Showing posts an update for every widget; handled later than the window's first exposure
    // (as when a window opens from a message), they would paint the whole window a second time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    widget_->raise();
    widget_->activateWindow();
  }
}

void BWindow::PostWhenFirstPainted(uint32 code) {
  first_paint_code_ = code;
  QTimer::singleShot(1000, widget_, [this] { PostFirstPaintCode(); });
}

void BWindow::PostFirstPaintCode() {
  if (first_paint_code_ == 0) return;
  PostMessage(first_paint_code_);
  first_paint_code_ = 0;
}

void BWindow::Hide() {
  if (++hide_count_ == 1) widget_->hide();
}

void BWindow::SetTitle(const char* title) {
  title_ = title ? title : "";
  widget_->setWindowTitle(QString::fromUtf8(title_.c_str()));
}

void BWindow::PlaceWidget() {
  widget_->setGeometry(int(frame_.left), int(frame_.top), int(frame_.Width()) + 1, int(frame_.Height()) + 1);
  SizeWidget();
}

// Only the size: the window stays where it is.
void BWindow::SizeWidget() {
  int width = int(frame_.Width()) + 1;
  int height = int(frame_.Height()) + 1;
  if (flags_ & B_NOT_RESIZABLE)
    widget_->setFixedSize(width, height);
  else
    widget_->resize(width, height);
}

BRect BWindow::DecoratorFrame() const {
  const QRect outer = widget_->frameGeometry();
  const QRect inner = widget_->geometry();
  // Only the borders: the frame is where the window was put, even before the window manager has
  // moved the widget there.
  return BRect(frame_.left - float(inner.left() - outer.left()), frame_.top - float(inner.top() - outer.top()),
               frame_.right + float(outer.right() - inner.right()),
               frame_.bottom + float(outer.bottom() - inner.bottom()));
}

void BWindow::ResizeTo(float width, float height) {
  float dw = width - frame_.Width();
  float dh = height - frame_.Height();
  frame_.right = frame_.left + width;
  frame_.bottom = frame_.top + height;
  SizeWidget();
  for (BView* view : views_) view->FollowParentResize(dw, dh);
}

void BWindow::MoveTo(BPoint where) {
  frame_.OffsetTo(where.x, where.y);
  PlaceWidget();
}

void BWindow::AddChild(BView* view) {
  if (view == nullptr || view->Parent() != nullptr || view->Window() != nullptr) return;
  views_.push_back(view);
  view->AttachTo(this, widget_);
  if (key_menu_bar_ == nullptr) key_menu_bar_ = dynamic_cast<BMenuBar*>(view);
}

BView* BWindow::ChildAt(int32 index) const {
  if (index < 0 || size_t(index) >= views_.size()) return nullptr;
  return views_[size_t(index)];
}

BView* BWindow::FindView(const char* name) {
  if (BView* found = FindBuiltView(name)) return found;
  BuildEveryView();
  return FindBuiltView(name);
}

BView* BWindow::FindBuiltView(const char* name) const {
  for (BView* view : views_)
    if (BView* found = view->FindView(name)) return found;
  return nullptr;
}

void BWindow::AddShortcut(uint32 key, uint32 modifiers, BMessage* message) {
  const int qt_key = key == ' ' ? int(Qt::Key_Space) : std::toupper(int(key));
  const QKeyCombination combination =
      (modifiers & B_SHIFT_KEY) ? (Qt::CTRL | Qt::SHIFT | Qt::Key(qt_key)) : (Qt::CTRL | Qt::Key(qt_key));
  auto* shortcut = new QShortcut(QKeySequence(combination), widget_, nullptr, nullptr, Qt::WindowShortcut);
  std::shared_ptr<BMessage> kept(message);
  QObject::connect(shortcut, &QShortcut::activated, [this, kept] { PostMessage(kept.get()); });  // posts a copy
}
