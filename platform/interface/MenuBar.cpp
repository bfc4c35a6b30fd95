#include "platform/interface/MenuBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleFactory>

#include "platform/interface/Menu.h"
#include "platform/interface/MenuItem.h"

namespace {

// Underlines the menus' mnemonic letters only while Alt is held, when they can be used.
class MnemonicStyle : public QProxyStyle {
 public:
  explicit MnemonicStyle(QMenuBar* bar) : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), bar_(bar) {
    setParent(bar);
    qApp->installEventFilter(this);
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_UnderlineShortcut) return alt_held_;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        ShowMnemonics(key->key() == Qt::Key_Alt ? event->type() == QEvent::KeyPress
                                                : key->modifiers().testFlag(Qt::AltModifier));
        break;
      }
      case QEvent::ApplicationStateChange:
      case QEvent::WindowDeactivate:
        ShowMnemonics(false);
        break;
      default:
        break;
    }
    return QProxyStyle::eventFilter(object, event);
  }

 private:
  void ShowMnemonics(bool shown) {
    if (shown == alt_held_) return;
    alt_held_ = shown;
    bar_->update();
  }

  QMenuBar* bar_;
  bool alt_held_ = false;
};

QMenuBar* NewMenuBar() {
  auto* bar = new QMenuBar;
  // Keep the bar inside the window at its frame, also on desktops with a global menu.
  bar->setNativeMenuBar(false);
  bar->setStyle(new MnemonicStyle(bar));
  // F10 opens the first menu, as on the big desktops.
  auto* open_first = new QShortcut(QKeySequence(Qt::Key_F10), bar);
  QObject::connect(open_first, &QShortcut::activated, bar, [bar] {
    if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().first());
  });
  return bar;
}

// The title with an "&" before the first letter no earlier menu of the bar uses, so that Alt
// and that letter open it; the "&" shows as an underline, not in the label.
QString MnemonicTitle(const QString& name, QString* used) {
  QString title = QString(name).replace(QStringLiteral("&"), QStringLiteral("&&"));
  for (qsizetype i = 0; i < title.size(); ++i) {
    const QChar letter = title[i].toLower();
    if (title[i] == u'&') {
      ++i;
      continue;
    }
    if (!letter.isLetterOrNumber() || used->contains(letter)) continue;
    used->append(letter);
    return title.insert(i, u'&');
  }
  return title;
}

}  // namespace

BMenuBar::BMenuBar(BRect frame, const char* name, uint32 resizingMode, menu_layout, bool)
    : BView(frame, name, resizingMode, B_WILL_DRAW, NewMenuBar()) {}

BMenuBar::~BMenuBar() {
  for (BMenu* menu : menus_) delete menu;
}

bool BMenuBar::AddItem(BMenu* menu) {
  if (menu == nullptr) return false;
  QString used;
  for (BMenu* earlier : menus_) MnemonicTitle(QString::fromUtf8(earlier->Name()), &used);
  menu->QtMenu()->setTitle(MnemonicTitle(QString::fromUtf8(menu->Name()), &used));
  menus_.push_back(menu);
  menu->SetOwnerView(this);
  static_cast<QMenuBar*>(Widget())->addMenu(menu->QtMenu());
  return true;
}

BMenu* BMenuBar::SubmenuAt(int32 index) const {
  if (index < 0 || size_t(index) >= menus_.size()) return nullptr;
  return menus_[size_t(index)];
}

BMenuItem* BMenuBar::FindItem(const char* label) const {
  for (BMenu* menu : menus_)
    if (BMenuItem* found = menu->FindItem(label)) return found;
  return nullptr;
}

BMenuItem* BMenuBar::FindItem(uint32 command) const {
  for (BMenu* menu : menus_)
    if (BMenuItem* found = menu->FindItem(command)) return found;
  return nullptr;
}
