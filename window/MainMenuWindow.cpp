#include "window/MainMenuWindow.h"

#include <algorithm>

#include "platform/app/AppDefs.h"
#include "platform/app/Application.h"
#include "platform/app/Message.h"
#include "platform/interface/Screen.h"
#include "platform/midi/MidiPort.h"
#include "platform/storage/File.h"
#include "platform/storage/FilePanel.h"
#include "views/MainMenuView.h"
#include "views/Panels.h"
#include "window/CodeIndex.h"
#include "window/MessageCodes.h"

namespace {
constexpr float kMenuBarHeight = 19;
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
  BuildModule(codes::kNoteLengthModule);
  FocusFirstInput(codes::kNoteLengthModule);
  Register();
  // Opening the MIDI system can take longer than building the whole window.
  PostWhenFirstPainted(codes::kFirstPainted);
  Show();
}

MainMenuWindow::~MainMenuWindow() {
  // Stopped and closed before the monitor goes, so no late event can reach it.
  midi_port_.reset();
  Unregister();
}

void MainMenuWindow::BuildPanels(BRect frame) {
  BRect rect = frame;
  rect.OffsetTo(0, 0);
  rect.top += kMenuBarHeight;
  root_view_ = new MainMenuView(rect);
  AddChild(root_view_);

  rect.OffsetTo(0, 0);
  note_length_panel_ = new NoteLengthDrawView(rect, "NoteLengthDrawView");
  root_view_->AddChild(note_length_panel_);
  loop_panel_ = new LoopDrawView(rect, "LoopDrawView");
  code_panel_ = new CodeDrawView(rect, "CodeDrawView");
  for (PanelView* panel : {static_cast<PanelView*>(loop_panel_), static_cast<PanelView*>(code_panel_)}) {
    panel->Hide();
    root_view_->AddChild(panel);
  }

  rect.right += kWideningOfNarrowModules;
  delay_panel_ = new DelayDrawView(rect, "DelayDrawView");
  stretch_panel_ = new StretchDrawView(rect, "StretchDrawView");
  patch_panel_ = new PatchDrawView(rect, "PatchDrawView");
  freq_panel_ = new FreqDrawView(rect, "FreqDrawView");
  for (PanelView* panel : {static_cast<PanelView*>(delay_panel_), static_cast<PanelView*>(stretch_panel_),
                           static_cast<PanelView*>(patch_panel_), static_cast<PanelView*>(freq_panel_)}) {
    panel->Hide();
    root_view_->AddChild(panel);
  }

  // As wide as the window at the start, like the first three.
  rect.right -= kWideningOfNarrowModules;
  file_tempo_panel_ = new FileTempoDrawView(rect, "FileTempoDrawView");
  file_tempo_panel_->Hide();
  root_view_->AddChild(file_tempo_panel_);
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
  if (be_app != nullptr) be_app->PostMessage(codes::kWindowClosed);
}

void MainMenuWindow::MessageReceived(BMessage* message) {
  if (message->what == codes::kFirstPainted) {
    SetUpMidi();
    return;
  }
  BuildModuleOf(OwnerOfCode(message->what));
  if (waiting_import_ != nullptr) {
    HoldDuringImport(message);
    return;
  }
  switch (OwnerOfCode(message->what)) {
    case CodeOwner::kShell:
      HandleShellCommand(message->what);
      break;
    case CodeOwner::kNoteLength:
      HandleNoteLength(message->what);
      break;
    case CodeOwner::kTapTempo:
      HandleTapTempo(message->what);
      break;
    case CodeOwner::kMidiClock:
      HandleMidiClock(message->what);
      break;
    case CodeOwner::kDelay:
      HandleDelay(message->what);
      break;
    case CodeOwner::kStretch:
      HandleStretch(message->what);
      break;
    case CodeOwner::kTimeCode:
      HandleTimeCode(message->what);
      break;
    case CodeOwner::kNoteFrequency:
      HandleNoteFrequency(message->what);
      break;
    case CodeOwner::kLoop:
      HandleLoop(message->what);
      break;
    case CodeOwner::kPatchChange:
      HandlePatchChange(message->what);
      break;
    case CodeOwner::kMidiPort:
      HandlePortMenu(message->what);
      break;
    case CodeOwner::kAudioImport:
      HandleAudioImport(message);
      break;
    case CodeOwner::kFileTempo:
      HandleFileTempo(message);
      break;
    case CodeOwner::kNone:
      BWindow::MessageReceived(message);
      break;
  }
}

void MainMenuWindow::HandleShellCommand(uint32 code) {
  switch (code) {
    case codes::kNewWindow:
      new MainMenuWindow(NextWindowFrame());
      break;
    case codes::kPreferences:
      break;
    case codes::kAbout:
      be_app->PostMessage(B_ABOUT_REQUESTED);
      break;
    case codes::kQuit:
      be_app->PostMessage(B_QUIT_REQUESTED);
      break;
    default:
      SwitchModule(code);
  }
}
