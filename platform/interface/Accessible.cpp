/*
 * Tells Qt's accessibility layer what kind of control a self-drawn view is. Qt hands the installed
 * factory an object; the factory looks through the widget to the view it carries and picks an
 * interface class by that view's type.
 */
#include "platform/interface/Accessible.h"

#include <QAccessibleWidget>

#include "platform/interface/PictureButton.h"
#include "platform/interface/StringView.h"
#include "platform/interface/ViewWidget.h"

namespace {

class PictureButtonAccessible : public QAccessibleWidget {
 public:
  PictureButtonAccessible(QWidget* widget, BPictureButton* button)
      : QAccessibleWidget(widget, QAccessible::Button), button_(button) {}

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction()) button_->Invoke();
  }

 private:
  BPictureButton* button_;
};

class StringViewAccessible : public QAccessibleWidget {
 public:
  StringViewAccessible(QWidget* widget, const BStringView* view)
      : QAccessibleWidget(widget, QAccessible::StaticText), view_(view) {}

  QString text(QAccessible::Text kind) const override {
    // A name set on the widget itself wins. Otherwise the view's text is fetched at each request,
    // so no copy here can go stale.
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return QString::fromUtf8(view_->Text());
    return QAccessibleWidget::text(kind);
  }

 private:
  const BStringView* view_;
};

QAccessibleInterface* DescribeView(const QString&, QObject* object) {
  auto* widget = dynamic_cast<platform::ViewWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (auto* button = dynamic_cast<BPictureButton*>(widget->View())) return new PictureButtonAccessible(widget, button);
  if (auto* text = dynamic_cast<BStringView*>(widget->View())) return new StringViewAccessible(widget, text);
  // Null leaves the object to Qt's other factories and its built-in description.
  return nullptr;
}

}  // namespace

void platform::InstallAccessibleViews() {
  // The static's initializer runs once; the comma gives it a value, as installFactory returns
  // none.
  [[maybe_unused]] static const bool installed = (QAccessible::installFactory(DescribeView), true);
}
