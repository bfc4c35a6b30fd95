#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "platform/app/AppDefs.h"
#include "tests/window/WindowFixture.h"
#include "window/ModuleTable.h"

namespace {

constexpr size_t kWindowCount = 10;

const size_t kModuleCount = ModuleTable().size();

// The orders in which the ten windows close, as indexes in opening order.
std::vector<std::vector<size_t>> CloseOrders() {
  std::vector<size_t> forward(kWindowCount);
  std::iota(forward.begin(), forward.end(), 0);
  std::vector<size_t> backward(forward.rbegin(), forward.rend());
  std::vector<size_t> middle_out = {4, 5, 3, 6, 2, 7, 1, 8, 0, 9};
  std::vector<std::vector<size_t>> orders = {forward, backward, middle_out};
  std::mt19937 random(10);
  for (int i = 0; i < 3; ++i) {
    std::shuffle(forward.begin(), forward.end(), random);
    orders.push_back(forward);
  }
  return orders;
}

class ManyWindowsTest : public WindowFixture, public testing::WithParamInterface<std::vector<size_t>> {
 protected:
  // Window I shows module I modulo seven, chosen in its own menu; a new window comes from the
  // "New Window" item of the window opened before it.
  std::vector<MainMenuWindow*> OpenWindowsEachOnItsModule() {
    for (size_t i = 1; i < kWindowCount; ++i) {
      CalculatorWindows().back()->KeyMenuBar()->FindItem("New Window")->Invoke();
      RunUntilIdle();
    }
    std::vector<MainMenuWindow*> windows = CalculatorWindows();
    EXPECT_EQ(windows.size(), kWindowCount);
    for (size_t i = 0; i < windows.size(); ++i)
      windows[i]->KeyMenuBar()->FindItem(ModuleTable()[i % kModuleCount].label)->Invoke();
    RunUntilIdle();
    return windows;
  }
};

// Closing any window leaves the others as they were; the application ends with the last.
TEST_P(ManyWindowsTest, TenWindowsOnTheirOwnModulesCloseInAnyOrderAndTheLastEndsTheProgram) {
  const std::vector<size_t>& order = GetParam();
  std::vector<MainMenuWindow*> windows = OpenWindowsEachOnItsModule();
  ASSERT_EQ(windows.size(), kWindowCount);
  EXPECT_EQ(app_->OpenWindowCount(), int32(kWindowCount));

  std::vector<size_t> open(order.begin(), order.end());
  for (size_t closing : order) {
    windows[closing]->PostMessage(B_QUIT_REQUESTED);
    RunUntilIdle();
    open.erase(std::find(open.begin(), open.end(), closing));
    EXPECT_EQ(app_->OpenWindowCount(), int32(open.size())) << "closed " << closing;
    EXPECT_EQ(app_->IsQuitting(), open.empty()) << "closed " << closing;
    // The windows still open are the ones not yet closed, each on its own module.
    std::vector<MainMenuWindow*> left = CalculatorWindows();
    ASSERT_EQ(left.size(), open.size());
    for (size_t index : open) {
      ASSERT_NE(std::find(left.begin(), left.end(), windows[index]), left.end()) << index;
      EXPECT_STREQ(windows[index]->Title(), ModuleTable()[index % kModuleCount].title) << index;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, ManyWindowsTest, testing::ValuesIn(CloseOrders()),
                         [](const testing::TestParamInfo<std::vector<size_t>>& case_info) {
                           std::string name = "Closing";
                           for (size_t index : case_info.param) name += "_" + std::to_string(index);
                           return name;
                         });

}  // namespace
