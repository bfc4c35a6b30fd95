#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "audio/TempoDetection.h"
#include "audio/TempoReading.h"
#include "calc/LoopLength.h"
#include "calc/NoteFrequency.h"
#include "calc/NoteLength.h"
#include "calc/NoteTable.h"
#include "calc/TapAverage.h"
#include "calc/TapTempo.h"
#include "midi/MidiFunctions.h"
#include "platform/interface/Window.h"
#include "platform/media/MediaFileProbe.h"
#include "platform/storage/Entry.h"
#include "platform/storage/SafeRewrite.h"
#include "window/AudioImport.h"
#include "window/CodeIndex.h"
#include "window/TempoQueue.h"
#include "window/TempoWrite.h"
#include "window/TwoInputModule.h"

class BButton;
class BCheckBox;
class BFile;
class BFilePanel;
class BListView;
class BMenu;
class BMenuBar;
class BMenuField;
class BMenuItem;
class BMidiPort;
class BPictureButton;
class BRadioButton;
class BStatusBar;
class BStringView;
class BTextControl;
class CodeDrawView;
class DelayDrawView;
class FileTempoDrawView;
class FreqDrawView;
class LoopDrawView;
class MainMenuView;
class NoteLengthDrawView;
class PanelView;
class PatchDrawView;
class StretchDrawView;

// Where the first calculator window opens; each "New Window" opens down and right of the window
// it came from.
inline constexpr BRect kMainWindowFrame(20, 20, 752, 340);

// The calculator window: eight modules, one shown at a time, switched by the "Modules" menu.
class MainMenuWindow : public BWindow {
 public:
  explicit MainMenuWindow(BRect frame);
  ~MainMenuWindow() override;

  bool QuitRequested() override;
  void MessageReceived(BMessage* message) override;

  void Register();
  void Unregister();

 private:
  void BuildPanels(BRect frame);
  void BuildMenus();
  void BuildModule(uint32 module_code);
  void BuildModuleOf(CodeOwner owner);
  void BuildEveryView() override;
  void BuildTempoField();
  void BuildTapTempoControls();
  void BuildTapBoxControls();
  void BuildMidiClockControls();
  void HandleMidiClock(uint32 code);
  void SendClockAtShownTempo();
  int32 MidiTapTrigger() const;
  void BuildNoteLengthControls();
  void BuildDelayControls();
  void BuildStretchControls();
  void BuildNoteMenu();
  void BuildNoteFrequencyFields();
  void BuildTimeCodeSign();
  void BuildTimeCodeSelectors();
  void BuildTimeCodeFields();

  void SetUpMidi();
  void BuildPatchChangeControls();

  void HandleShellCommand(uint32 code);
  BRect NextWindowFrame() const;
  void SwitchModule(uint32 code);
  void FocusFirstInput(uint32 module_code);
  void HandleNoteLength(uint32 code);
  void RecomputeNoteLengths();
  void ReverseNoteLengthEdit(int row);
  void HandleTapTempo(uint32 code);
  void Tap(bigtime_t now);
  void HandleDelay(uint32 code);
  void HandleStretch(uint32 code);
  void HandleNoteFrequency(uint32 code);
  void MIDI2Freq(int32 note);
  void MarkNote(int32 note);
  void ChangeA4Reference();
  void FundamentalTyped();
  void ShowOvertones(float fundamental);
  void HandleTimeCode(uint32 code);
  void ProcessTimeCode();

  void BuildLoopStatusTexts();
  void BuildLoopControls();
  void HandleLoop(uint32 code);
  void SelectLoopRate(size_t index);
  calc::LoopFormat SelectedLoopFormat() const;
  void ShowLoopTexts(const calc::LoopTexts& texts);
  void ShowBarStep(calc::BarStep step);

  void HandlePortMenu(uint32 code);
  void ListPorts();
  void ChoosePort();
  void HandlePatchChange(uint32 code);
  void SendProgramChange(uchar program);
  void ShowFilePanel();
  void HandleAudioImport(BMessage* message);
  void StartImport(const BMessage* message);
  void ImportFormat(std::unique_ptr<AudioImport> import);
  void ImportTrack(std::unique_ptr<AudioImport> import);
  void ShowAudioFormat(const media_raw_audio_format& audio);
  void FinishImport(std::unique_ptr<AudioImport> import);
  void PauseImport(std::unique_ptr<AudioImport> import, const char* error, AudioImport::Next next);
  void HoldDuringImport(BMessage* message);
  void ResumeImport(AudioImport::Next next);
  void CancelImport(BMessage* choice);
  void DispatchHeld(std::deque<BMessage> held);
  void WriteBpmAttribute();

  void BuildFileTempoControls();
  void HandleFileTempo(BMessage* message);
  void FileTempoShown();
  void ShowFileTempoPanel(std::unique_ptr<BFilePanel>* panel, uint32 node_flavors, bool multiple);
  void OpenInFileTempo(const BMessage* message);
  void ShowFileTempoFile(const entry_ref& ref);
  void FileTempoFileRead(const BMessage* message);
  void ShowStoredTempos();
  void DetectionProgress(const BMessage* message);
  void DetectionDone(const BMessage* message);
  void ShowReading();
  void ShowDetectedTempo(float tempo);
  void ShowLoopReading();
  void WriteFileTempoTag();
  void WriteFileTempoAttribute();
  void StartTempoWrite(TempoWrite::Into into);
  void TempoWritten(const BMessage* message);
  void ShowFileTempoStatus(const std::string& text, bool failed);
  void FileTempoToLoop();
  void BuildFileTempoList();
  void HandleFileTempoList(const BMessage* message);
  void AddToFileTempoList(const BMessage* message);
  void FileTempoRowStarted(const BMessage* message);
  void FileTempoRowProgress(const BMessage* message);
  void FileTempoRowRead(const BMessage* message);
  void FileTempoRowsChosen();
  void RemoveFileTempoRows();
  void ClearFileTempoList();
  int32 FileTempoRowOf(int32 id) const;
  void FileTempoRowWritten(const entry_ref& ref, const std::string& state);
  void WriteFileTempoRows(const std::vector<int32>& rows, TempoWrite::Into into);
  void StartNextRowWrite();
  void RowWriteProgress(const BMessage* message);
  void RowWriteDone(const BMessage* message);

  // Shell.
  MainMenuView* root_view_ = nullptr;
  NoteLengthDrawView* note_length_panel_ = nullptr;
  DelayDrawView* delay_panel_ = nullptr;
  StretchDrawView* stretch_panel_ = nullptr;
  LoopDrawView* loop_panel_ = nullptr;
  CodeDrawView* code_panel_ = nullptr;
  PatchDrawView* patch_panel_ = nullptr;
  FreqDrawView* freq_panel_ = nullptr;
  FileTempoDrawView* file_tempo_panel_ = nullptr;
  BMenuBar* menu_bar_ = nullptr;
  BMenu* port_menu_ = nullptr;
  std::set<uint32> built_modules_;  // the codes of the modules whose controls exist

  // MIDI port and monitor; the port goes first when the window closes.
  std::unique_ptr<BMidiPort> midi_port_;
  std::unique_ptr<MidiMonitor> monitor_;

  // Note Length Calc.
  BTextControl* BpmTextControl = nullptr;
  std::array<BTextControl*, calc::kNoteLengthCount> note_length_fields_{};
  std::array<bool, calc::kNoteLengthCount> keep_flags_{};

  // Tap tempo. A last tap time of 0 means no tap yet.
  calc::TapMode tap_mode_ = calc::TapMode::kSingleInterval;
  bigtime_t last_tap_time_ = 0;
  calc::TapAverage tap_average_;
  BStringView* TapCountString = nullptr;  // how many taps the average holds
  BMenuField* MidiTapMenuField = nullptr;
  BCheckBox* FollowClockCheckBox = nullptr;  // off at first
  BCheckBox* SendClockCheckBox = nullptr;    // off at first

  // Delay Calc: DelayBpmTextControl, DelayFreqTextControl, DelayTextControl.
  TwoInputFields delay_fields_;

  // Time Stretch Calc: StretchOrigTextControl, StretchTargTextControl, StretchTextControl.
  TwoInputFields stretch_fields_;
  // Note Frequency Calc.
  std::array<BMenuItem*, calc::kNoteCount> note_items_{};
  BTextControl* NoteFreqTextControl = nullptr;
  std::array<BTextControl*, calc::kOvertoneCount> overtone_fields_{};
  BTextControl* XthValueTextControl = nullptr;
  BTextControl* XOvertoneTextControl = nullptr;
  int32 XthValue = 8;
  BTextControl* A4TextControl = nullptr;
  float A4Reference = calc::kStandardA4;
  BStringView* CentsString = nullptr;

  // Time Code Calc.
  static constexpr int kTimeCodeFormatCount = 15;
  BStringView* PlusMinusString = nullptr;
  BStringView* RealTimeString = nullptr;  // the result's real time
  // Rows: first operand, second operand, result; columns: hours, minutes, seconds, frames.
  std::array<std::array<BTextControl*, 4>, 3> time_code_fields_{};
  // One flag per format, in menu order; 30 frames non-drop at start.
  std::array<uint8, kTimeCodeFormatCount> FormatFlags{0, 0, 0, 1};
  uint8 AddFlag = 1;

  // Loop/Sample Calc.
  BStringView* FileNameString = nullptr;
  BStringView* TEST1 = nullptr;
  BStringView* TEST2 = nullptr;
  BStringView* TEST3 = nullptr;
  BStringView* TEST5 = nullptr;
  BMenuField* LoopMenuField = nullptr;
  std::array<BMenuItem*, calc::kLoopRateCount> rate_items_{};  // in the order of calc::kLoopRates
  BRadioButton* StereoRadio = nullptr;
  BRadioButton* MonoRadio = nullptr;
  BTextControl* LoopBarsTextControl = nullptr;
  BPictureButton* BarUp = nullptr;
  BPictureButton* BarDown = nullptr;
  BButton* ImportButton = nullptr;
  BButton* AttributeButton = nullptr;
  BTextControl* LoopBpmTextControl = nullptr;
  BTextControl* LoopSamplesTextControl = nullptr;
  BTextControl* LoopBytesTextControl = nullptr;
  BTextControl* LoopSecondsTextControl = nullptr;
  std::array<uint8, calc::kLoopRateCount> RateFlags = {0, 0, 0, 1};  // 44100 of calc::kLoopRates
  uint8 StereoFlag = 1;
  float BarCount = 1.0f;  // the bar count the module last took over, not the bar field's text

  // Patch Change Calc.
  BTextControl* ZeroBasedTextControl = nullptr;
  BTextControl* OneBasedTextControl = nullptr;
  BTextControl* OctTextControl = nullptr;
  BMenuField* ChannelMenuField = nullptr;
  BTextControl* BankMsbTextControl = nullptr;
  BTextControl* BankLsbTextControl = nullptr;

  // Audio import.
  std::unique_ptr<BFilePanel> FilePanel;  // from the first time it is shown
  std::unique_ptr<BFile> AttributeFile;   // of the last import that reached the file; none before
  BStringView* ErrorString = nullptr;
  // An import waiting for its file to be read or out its pause after an error.
  std::unique_ptr<AudioImport> waiting_import_;
  std::optional<entry_ref> last_import_;  // the file of the last import that reached its end

  // File Tempo Calc.
  BButton* FileTempoOpenButton = nullptr;
  BStringView* FileTempoNameString = nullptr;
  BStringView* FileTempoFormatString = nullptr;
  BStringView* FileTempoLengthString = nullptr;
  BTextControl* FileTempoDetectedTextControl = nullptr;
  BButton* FileTempoHalveButton = nullptr;
  BButton* FileTempoDoubleButton = nullptr;
  BStatusBar* FileTempoProgressBar = nullptr;
  BTextControl* FileTempoRangeLowTextControl = nullptr;
  BTextControl* FileTempoRangeHighTextControl = nullptr;
  BTextControl* FileTempoBarsTextControl = nullptr;
  BTextControl* FileTempoBpmTextControl = nullptr;
  BStringView* FileTempoKindString = nullptr;  // "Loop" or "Song"
  BStringView* FileTempoStoredString = nullptr;
  BStringView* FileTempoStatusString = nullptr;
  BButton* FileTempoWriteTagButton = nullptr;
  BButton* FileTempoWriteAttributeButton = nullptr;
  BButton* FileTempoToLoopButton = nullptr;
  BListView* FileTempoList = nullptr;
  BButton* FileTempoRemoveButton = nullptr;
  BButton* FileTempoClearButton = nullptr;
  BButton* FileTempoAddFolderButton = nullptr;
  std::unique_ptr<BFilePanel> FileTempoFolderPanel;  // made when first used; sends 'ftfl'
  std::unique_ptr<BFilePanel> FileTempoPanel;        // made when first used; sends 'ftfl'
  // The list's files by row, each with the number its reading reports carry.
  struct FileTempoRow {
    int32 id = 0;
    entry_ref ref;
    bool read = false;  // the reading below is done and holds a tempo reading
    audio::FileReading reading;
  };
  BButton* FileTempoWriteAllButton = nullptr;
  // The rows' writes waiting, by id, one at a time after the one under way.
  std::deque<std::pair<int32, TempoWrite::Into>> row_writes_;
  int32 row_write_id_ = -1;
  std::vector<FileTempoRow> file_tempo_rows_;
  std::set<std::string> file_tempo_paths_;  // the rows' files
  int32 next_file_tempo_row_ = 0;
  bool file_tempo_started_ = false;  // the module has been shown or given a file
  // The file being read, then the file shown, what it was when it was opened, and its length in
  // microseconds.
  entry_ref pending_tempo_file_;
  std::optional<entry_ref> tempo_file_;
  platform::FileIdentity tempo_file_identity_;
  bigtime_t tempo_file_duration_ = 0;
  // What the detector found, before a range chose among its tempos, and whether the file read
  // as a loop or a song.
  audio::TempoAnalysis tempo_analysis_;
  audio::TempoKind tempo_kind_ = audio::TempoKind::kNone;
  // The number of the file opened last: the reports of the reading, the detection and the writes
  // of an earlier one are not for the panel. Both are declared last: they go first, so that their
  // threads have stopped before anything they report to.
  int32 tempo_job_ = 0;
  std::unique_ptr<MediaFileProbe> tempo_file_probe_;
  std::unique_ptr<audio::TempoDetection> detection_;
  std::unique_ptr<TempoWrite> tempo_write_;
  std::unique_ptr<TempoQueue> tempo_queue_;  // the list's readings, made when first used
  std::unique_ptr<TempoWrite> row_write_;
};
