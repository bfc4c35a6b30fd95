#include "window/MainMenuWindow.h"

#include <algorithm>

#include "midi/MidiFunctions.h"
#include "platform/app/AppDefs.h"
#include "platform/app/Application.h"
#include "platform/app/Message.h"
#include "platform/interface/Screen.h"
#include "platform/midi/MidiPort.h"
#include "views/MainMenuView.h"
#include "views/PanelView.h"
#include "window/MessageCodes.h"
#include "window/file_tempo/FileTempoModule.h"

namespace {
constexpr float kMenuBarHeight = 19;
// See PanelWidth.
constexpr float kWideningOfNarrowModules = 330;
// How far a new window moves at least from the one it came from, also where no window manager
// draws a title bar: the other window's menus stay in sight.
constexpr float kSmallestStep = 20;
}  // namespace

MainMenuWindow::MainMenuWindow(BRect frame)
    : BWindow(frame, "Tempori - Note Length", B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE, B_CURRENT_WORKSPACE) {
  BuildPanels(frame);
  BuildMenus();
  // The other modules' controls are built when they are first needed (BuildModule).
  BuildModule(slots_.front());
  shared_.shown_module = slots_.front().row->code;
  FocusFirstInput(slots_.front());
  Register();
  // Opening the MIDI system can take longer than building the whole window.
  PostWhenFirstPainted(codes::kFirstPainted);
  Show();
}

MainMenuWindow::~MainMenuWindow() {
  // Stopped and closed before the monitor goes, so no late event can reach it.
  midi_port_.reset();
  shared_.midi_port = nullptr;
  Unregister();
}

// The first module's panel shows; the panels as wide as the window come first, as they always
// have, then the widened ones.
void MainMenuWindow::BuildPanels(BRect frame) {
  BRect rect = frame;
  rect.OffsetTo(0, 0);
  rect.top += kMenuBarHeight;
  root_view_ = new MainMenuView(rect);
  AddChild(root_view_);

  rect.OffsetTo(0, 0);
  BRect widened = rect;
  widened.right += kWideningOfNarrowModules;
  for (const ModuleRow& row : ModuleTable())
    slots_.push_back(
        {&row, row.new_panel(row.panel_width == PanelWidth::kWindow ? rect : widened, row.panel_name), nullptr});
  for (PanelWidth width : {PanelWidth::kWindow, PanelWidth::kWidened})
    for (ModuleSlot& slot : slots_) {
      if (slot.row->panel_width != width) continue;
      if (&slot != &slots_.front()) slot.panel->Hide();
      root_view_->AddChild(slot.panel);
    }
}

// Down and right of this window by its title bar, so that the new one hides neither that nor
// the menus; back at the start position where it would leave the screen.
BRect MainMenuWindow::NextWindowFrame() const {
  const BRect decorated = DecoratorFrame();
  const float title_bar = Frame().top - decorated.top;
  const float step = std::max(title_bar, kSmallestStep);
  BRect next = kMainWindowFrame;
  next.OffsetTo(Frame().left + step, Frame().top + step);
  BRect next_decorated(next.left - (Frame().left - decorated.left), next.top - title_bar,
                       next.right + (decorated.right - Frame().right),
                       next.bottom + (decorated.bottom - Frame().bottom));
  const BRect screen = BScreen().Frame();
  const bool on_screen = next_decorated.left >= screen.left && next_decorated.top >= screen.top &&
                         next_decorated.right <= screen.right && next_decorated.bottom <= screen.bottom;
  return on_screen ? next : kMainWindowFrame;
}

bool MainMenuWindow::QuitRequested() { return true; }

void MainMenuWindow::Register() { be_app->PostMessage(codes::kWindowOpened); }

void MainMenuWindow::Unregister() {
  // Without an application object there is nobody to notify.
  if (be_app != nullptr) be_app->PostMessage(codes::kWindowClosed);
}

// A module's message builds the module first, even when a waiting module holds it back.
void MainMenuWindow::MessageReceived(BMessage* message) {
  if (message->what == codes::kFirstPainted) {
    SetUpMidi();
    return;
  }
  // "Open Audio File" opens into File Tempo Calc while it shows, into Loop/Sample Calc otherwise.
  if (message->what == codes::kOpenAudioFile && shared_.shown_module == codes::kFileTempoModule)
    message->what = codes::kFileTempoOpen;
  ModuleSlot* owner = SlotOf(ModuleOwning(message->what));
  if (owner != nullptr) BuildModule(*owner);
  for (ModuleSlot& slot : slots_)
    if (slot.module != nullptr && slot.module->Holds(message)) return;
  if (owner != nullptr) {
    owner->module->MessageReceived(message);
    return;
  }
  switch (message->what) {
    case codes::kPortChosen:
    case codes::kPortsChanged:
      HandlePortMenu(message->what);
      return;
    case codes::kNewWindow:
    case codes::kAbout:
    case codes::kQuit:
      HandleShellCommand(message->what);
      return;
  }
  if (ModuleSlot* shown = SlotOf(ModuleOfCode(message->what)))
    SwitchModule(*shown);
  else
    BWindow::MessageReceived(message);
}

// The "File" menu's commands; "Preferences" stays disabled.
void MainMenuWindow::HandleShellCommand(uint32 code) {
  switch (code) {
    case codes::kNewWindow:
      new MainMenuWindow(NextWindowFrame());
      break;
    case codes::kAbout:
      be_app->PostMessage(B_ABOUT_REQUESTED);
      break;
    case codes::kQuit:
      be_app->PostMessage(B_QUIT_REQUESTED);
      break;
  }
}
