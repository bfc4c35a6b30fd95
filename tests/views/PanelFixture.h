#pragma once

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/app/AppDefs.h"
#include "platform/testing/Testing.h"
#include "tests/window/WindowFixture.h"
#include "views/AboutBoxWindow.h"
#include "window/ModuleTable.h"

// The panel of the module of the table whose panel has that name.
inline const ModuleRow& PanelNamed(const char* name) {
  for (const ModuleRow& row : ModuleTable())
    if (std::string(row.panel_name) == name) return row;
  throw std::invalid_argument(name);
}

inline constexpr QRgb kPanelGrey = qRgb(220, 220, 220);

// The real application started in a chosen working directory, with helpers that show a module
// and read back what its panel drew.
class PanelFixture : public WindowFixture {
 protected:
  explicit PanelFixture(std::filesystem::path working_directory) : working_directory_(std::move(working_directory)) {}
  void SetUp() override {
    home_ = std::filesystem::current_path();
    std::filesystem::current_path(working_directory_);
    WindowFixture::SetUp();
  }
  void TearDown() override {
    WindowFixture::TearDown();
    std::filesystem::current_path(home_);
  }

  // What the view itself draws, without its controls, over its whole frame.
  static QImage Grab(const BView* view) {
    QWidget* widget = WidgetOf(view);
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
  }
  static QImage Grab(const BWindow* window) {
    return WidgetOf(window)->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  // Switches the window to the panel's module, as its menu item does, and draws the panel.
  static QImage Show(MainMenuWindow* window, const ModuleRow& panel) {
    window->PostMessage(panel.code);
    RunUntilIdle();
    return Grab(window->FindView(panel.panel_name));
  }
  QImage Show(const ModuleRow& panel) const { return Show(window_, panel); }

  static bool Black(QRgb pixel) { return pixel == qRgb(0, 0, 0); }
  static bool Dark(QRgb pixel) { return qRed(pixel) < 100 && qGreen(pixel) < 100 && qBlue(pixel) < 100; }
  // The title box: a set bit of its pattern is white, a clear one amber, counted from the
  // panel's origin.
  static QRgb TitlePatternAt(int x, int y) {
    static constexpr uint8 kRows[] = {0xf0, 0x66, 0xfc, 0x99, 0x3f, 0x66, 0x0f, 0x99};
    return (kRows[y % 8] & (0x80 >> (x % 8))) ? qRgb(255, 255, 255) : qRgb(255, 202, 0);
  }

  // Every panel class and the about box read their image at most once, whether or not it
  // exists; another window and further passes read nothing.
  void ExpectEachClassReadsItsImageOnce() {
    int32 before = GetBitmapCalls();
    for (const ModuleRow& panel : ModuleTable()) Show(panel);
    for (int pass = 0; pass < 2; ++pass) {
      app_->PostMessage(B_ABOUT_REQUESTED);
      RunUntilIdle();
      Grab(app_->AboutWindow());
    }
    int32 first_window = GetBitmapCalls();
    // One read a panel class; fewer when an earlier test in this process has drawn some of them.
    EXPECT_LE(size_t(first_window - before), ModuleTable().size());

    MenuItem("New Window")->Invoke();
    RunUntilIdle();
    ASSERT_EQ(CalculatorWindows().size(), 2u);
    for (const ModuleRow& panel : ModuleTable()) Show(CalculatorWindows()[1], panel);
    for (const ModuleRow& panel : ModuleTable()) Show(panel);
    EXPECT_EQ(GetBitmapCalls(), first_window);
  }

 private:
  std::filesystem::path working_directory_;
  std::filesystem::path home_;
};
