#pragma once

#include <memory>
#include <string>

#include "app/TemporiApp.h"
#include "platform/interface/ListView.h"
#include "platform/interface/StringView.h"
#include "platform/kernel/Cores.h"

// Tempori started on a folder, as "Open with" starts it, and the parts of its File Tempo Calc the
// list benchmarks watch. The program runs in the Qt event loop, as it does for a user.
class FileListWindow {
 public:
  explicit FileListWindow(const std::string& folder);

  // False when the window or its list did not come up, or the folder listed nothing.
  bool Ready() const { return list_ != nullptr && name_ != nullptr && list_->CountRows() > 0; }
  BListView* List() const { return list_; }
  BStringView* Name() const { return name_; }
  // Whether a row still waits for its reading or is being read. Rows before `*from` were found
  // read before and are not looked at again; call it with 0 after the list changed.
  bool Reading(int32* from) const;
  // Empties the list and lists the folder again, its files all waiting.
  void ListAgain();

 private:
  std::string folder_;
  std::unique_ptr<TemporiApp> app_;
  BListView* list_ = nullptr;
  BStringView* name_ = nullptr;
};
