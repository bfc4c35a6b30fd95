/*
 * Starts the app on a folder and finds the views to watch in its first window. Reading() uses the
 * list without a null check, so call it only once Ready() has been true.
 */
#include "bench/FileListWindow.h"

#include <QCoreApplication>
#include <vector>

#include "platform/app/MessagePump.h"
#include "platform/storage/Entry.h"
#include "window/MainMenuWindow.h"
#include "window/file_tempo/FileTempoColumns.h"
#include "window/file_tempo/FileTempoModule.h"

FileListWindow::FileListWindow(const std::string& folder)
    : folder_(folder), app_(std::make_unique<TemporiApp>(std::vector<std::string>{folder})) {
  // The first window and its list come up with the first messages handled; the readings'
  // messages that follow are the event loop's.
  QCoreApplication::processEvents();
  while (platform::MessagePump::Instance().DispatchOne()) {
  }
  auto* window = dynamic_cast<MainMenuWindow*>(app_->WindowAt(0));
  // Both view pointers stay null here, which makes Ready() false.
  if (window == nullptr) return;
  list_ = dynamic_cast<BListView*>(window->FindView("FileTempoList"));
  name_ = dynamic_cast<BStringView*>(window->FindView("FileTempoNameString"));
}

bool FileListWindow::Reading(int32* from) const {
  // Stops on the unread row without passing it, so the next call tests that row again.
  for (; *from < list_->CountRows(); ++*from)
    if (IsBeingRead(list_->Text(*from, kStateColumn))) return true;
  return false;
}

void FileListWindow::ListAgain() {
  BWindow* window = app_->WindowAt(0);
  // Posted ahead of the add, so the clearing does not take the newly listed rows.
  window->PostMessage(codes::kFileTempoClearList);
  BMessage add(codes::kFileTempoFileChosen);
  entry_ref ref;
  get_ref_for_path(folder_.c_str(), &ref);
  add.AddRef("refs", &ref);
  window->PostMessage(&add);
}
