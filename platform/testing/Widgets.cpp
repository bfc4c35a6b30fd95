/*
 * Lets tests reach the Qt widget behind a platform object and save a window's picture. The
 * WidgetOf overloads turn a null object into a null widget before WidgetAccess would read its
 * members, and WritePng relies on that for a null window.
 */
#include <QFileDialog>
#include <QWidget>

#include "platform/interface/View.h"
#include "platform/interface/Window.h"
#include "platform/interface/WindowWidget.h"
#include "platform/storage/FilePanel.h"
#include "platform/testing/Testing.h"

// The Qt widgets behind the platform's objects, which the program itself never hands out.
struct platform::WidgetAccess {
  static QWidget* Of(const BView* view) { return view->widget_; }
  static QWidget* Of(const BWindow* window) { return window->widget_; }
  // The panel keeps ownership of its dialog; the caller only borrows the pointer.
  static QWidget* Of(const BFilePanel* panel) { return panel->dialog_.get(); }
};

QWidget* WidgetOf(const BView* view) { return view != nullptr ? platform::WidgetAccess::Of(view) : nullptr; }

QWidget* WidgetOf(const BWindow* window) { return window != nullptr ? platform::WidgetAccess::Of(window) : nullptr; }

QWidget* WidgetOf(const BFilePanel* panel) { return panel != nullptr ? platform::WidgetAccess::Of(panel) : nullptr; }

bool WritePng(const BWindow* window, const char* path) {
  QWidget* widget = WidgetOf(window);
  // The format is named, so the file is a PNG whatever the path's extension.
  return widget != nullptr && path != nullptr && widget->grab().save(QString::fromUtf8(path), "PNG");
}
