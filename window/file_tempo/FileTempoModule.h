#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "audio/FileReading.h"
#include "audio/TempoDetection.h"
#include "audio/TempoReading.h"
#include "platform/media/MediaFileProbe.h"
#include "platform/storage/Entry.h"
#include "platform/storage/SafeRewrite.h"
#include "platform/support/SupportDefs.h"
#include "window/Module.h"
#include "window/file_tempo/TempoQueue.h"
#include "window/file_tempo/TempoWrite.h"

class BButton;
class BFilePanel;
class BListView;
class BStatusBar;
class BStringView;
class BTextControl;

namespace codes {
inline constexpr uint32 kFileTempoModule = FourCC("ftmp");
inline constexpr uint32 kFileTempoOpen = FourCC("ftop");
inline constexpr uint32 kFileTempoFileChosen = FourCC("ftfl");
inline constexpr uint32 kFileTempoDetected = FourCC("ftdt");
inline constexpr uint32 kFileTempoRangeLow = FourCC("ftrl");
inline constexpr uint32 kFileTempoRangeHigh = FourCC("ftrh");
inline constexpr uint32 kFileTempoHalve = FourCC("fthv");
inline constexpr uint32 kFileTempoDouble = FourCC("ftdb");
inline constexpr uint32 kFileTempoBars = FourCC("ftbr");
inline constexpr uint32 kFileTempoBpm = FourCC("ftbp");
inline constexpr uint32 kFileTempoWriteTag = FourCC("ftwt");
inline constexpr uint32 kFileTempoWriteAttribute = FourCC("ftwa");
inline constexpr uint32 kFileTempoToLoop = FourCC("ftlp");
// The reports of the file's reading and of its detection, from their own threads.
inline constexpr uint32 kFileTempoFileRead = FourCC("ftrd");
inline constexpr uint32 kFileTempoProgress = FourCC("ftpg");
inline constexpr uint32 kFileTempoFound = FourCC("ftfd");
inline constexpr uint32 kFileTempoWritten = FourCC("ftwn");
// The list of files: a choice of rows, their removal, and the reports of their readings.
inline constexpr uint32 kFileTempoRowsChosen = FourCC("ftls");
inline constexpr uint32 kFileTempoRemoveRows = FourCC("ftlr");
inline constexpr uint32 kFileTempoClearList = FourCC("ftlc");
inline constexpr uint32 kFileTempoRowStarted = FourCC("ftlb");
inline constexpr uint32 kFileTempoRowProgress = FourCC("ftlg");
inline constexpr uint32 kFileTempoRowRead = FourCC("ftle");
inline constexpr uint32 kFileTempoWriteAll = FourCC("ftwl");
inline constexpr uint32 kFileTempoAddFolder = FourCC("ftaf");
inline constexpr uint32 kFileTempoRowWriteProgress = FourCC("ftlq");
inline constexpr uint32 kFileTempoRowWritten = FourCC("ftlw");
}  // namespace codes

// File Tempo Calc: the tempo of audio files, detected, read as a loop or a song, and written into
// their tags or attributes; one file in the panel, any number in the list below it. Files
// dropped on the window (B_SIMPLE_DATA) come here.
class FileTempoModule : public Module {
 public:
  explicit FileTempoModule(const ModuleContext& context);
  ~FileTempoModule() override;
  static bool Owns(uint32 code);

  void MessageReceived(BMessage* message) override;
  void Shown() override;

 private:
  // FileTempoModule.cpp: the panel's file.
  void ShowFileTempoPanel(std::unique_ptr<BFilePanel>* panel, uint32 node_flavors, bool multiple);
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

  // FileTempoList.cpp: the list.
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

  // FileTempoListWrite.cpp: the list's writes.
  void WriteFileTempoRows(const std::vector<int32>& rows, TempoWrite::Into into);
  void StartNextRowWrite();
  void RowWriteProgress(const BMessage* message);
  void RowWriteDone(const BMessage* message);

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
  BButton* FileTempoWriteAllButton = nullptr;
  std::unique_ptr<BFilePanel> FileTempoFolderPanel;  // made when first used; sends 'ftfl'
  std::unique_ptr<BFilePanel> FileTempoPanel;        // made when first used; sends 'ftfl'

  // The list's files by row, each with the number its reading reports carry.
  struct FileTempoRow {
    int32 id = 0;
    entry_ref ref;
    bool read = false;  // the reading below is done and holds a tempo reading
    audio::FileReading reading;
  };
  std::vector<FileTempoRow> file_tempo_rows_;
  std::set<std::string> file_tempo_paths_;  // the rows' files
  int32 next_file_tempo_row_ = 0;
  // The rows' writes waiting, by id, one at a time after the one under way.
  std::deque<std::pair<int32, TempoWrite::Into>> row_writes_;
  int32 row_write_id_ = -1;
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
  // of an earlier one are not for the panel. The jobs are declared last: they go first, so that
  // their threads have stopped before anything they report to.
  int32 tempo_job_ = 0;
  std::unique_ptr<MediaFileProbe> tempo_file_probe_;
  std::unique_ptr<audio::TempoDetection> detection_;
  std::unique_ptr<TempoWrite> tempo_write_;
  std::unique_ptr<TempoQueue> tempo_queue_;  // the list's readings, made when first used
  std::unique_ptr<TempoWrite> row_write_;
};
