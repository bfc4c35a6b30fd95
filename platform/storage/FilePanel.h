#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/app/Message.h"
#include "platform/app/Messenger.h"
#include "platform/support/SupportDefs.h"

class BRefFilter;
class QFileDialog;
class QWidget;

namespace platform {
struct WidgetAccess;
}  // namespace platform

struct entry_ref;

enum file_panel_mode {
  B_OPEN_PANEL,
};

// What a panel lets the user choose: files (0 or B_FILE_NODE), or folders alone.
enum node_flavor : uint32 {
  B_FILE_NODE = 0x01,
  B_DIRECTORY_NODE = 0x04,
};

// A window for choosing existing files. When the user confirms, it sends a copy of its message
// to its target with a reference to each chosen file under "refs"; cancelling sends nothing.
// It opens in DIRECTORY, or the home folder; later in the folder of the last choice.
class BFilePanel {
 public:
  // TARGET and MESSAGE are copied. Without a target the message goes to be_app; without a
  // message it is B_REFS_RECEIVED. Files can be chosen, or with NODEFLAVORS B_DIRECTORY_NODE
  // one folder; FILTER must be null: every file is shown.
  explicit BFilePanel(file_panel_mode mode = B_OPEN_PANEL, BMessenger* target = nullptr,
                      const entry_ref* directory = nullptr, uint32 nodeFlavors = 0, bool allowMultipleSelection = true,
                      BMessage* message = nullptr, BRefFilter* filter = nullptr, bool modal = false,
                      bool hideWhenDone = true);
  ~BFilePanel();
  BFilePanel(const BFilePanel&) = delete;
  BFilePanel& operator=(const BFilePanel&) = delete;

  // Shows the panel and returns at once; the choice arrives later as the message.
  void Show();
  void Hide();
  bool IsShowing() const;

 private:
  friend struct platform::WidgetAccess;
  void SendChoice(const std::vector<std::string>& paths);

  std::unique_ptr<QFileDialog> dialog_;
  BMessenger target_;
  BMessage message_;
  bool hide_when_done_;
};
