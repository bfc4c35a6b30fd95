/*
 * Builds the list of files whose tempos are read in the background and keeps its rows up to date.
 * file_tempo_rows_ runs parallel to the rows of FileTempoList, index for index, and
 * file_tempo_paths_ holds the same files' paths to catch duplicates, so the three must change
 * together. Files are handed to tempo_queue_, whose messages name a row by id because indexes
 * shift when rows are removed. A handler turns the id back into an index with FileTempoRowOf and
 * drops the message if the row is gone.
 */
#include <string>
#include <vector>

#include "audio/AudioFiles.h"
#include "audio/TempoStore.h"
#include "calc/NumberText.h"
#include "platform/app/Message.h"
#include "platform/interface/Button.h"
#include "platform/interface/ListView.h"
#include "platform/interface/TextControl.h"
#include "platform/interface/Window.h"
#include "platform/storage/FilePanel.h"
#include "platform/support/Status.h"
#include "window/MessageCodes.h"
#include "window/file_tempo/FileTempoColumns.h"
#include "window/file_tempo/FileTempoModule.h"

namespace {

// Zero, a negative tempo and NaN all fail the comparison, so each of them shows as kNoValueText.
std::string TempoText(float tempo) { return tempo > 0 ? calc::RealText(tempo) : calc::kNoValueText; }

// A loop names its bar count, with 1 giving "Loop, 1 bar" and 4 giving "Loop, 4 bars".
std::string KindText(const audio::TempoReading& reading) {
  switch (reading.kind) {
    case audio::TempoKind::kLoop:
      return "Loop, " + std::to_string(reading.bars) + (reading.bars == 1 ? " bar" : " bars");
    case audio::TempoKind::kSong:
      return "Song";
    case audio::TempoKind::kNone:
      break;
  }
  return "No beat";
}

}  // namespace

void FileTempoModule::BuildFileTempoList() {
  BView* panel = &panel_;
  // The list's second message has the same code as the Remove button, so both end in
  // RemoveFileTempoRows.
  FileTempoList = new BListView(BRect(20, 274, 405, 420), "FileTempoList", kFileTempoColumns,
                                new BMessage(codes::kFileTempoRowsChosen), new BMessage(codes::kFileTempoRemoveRows));
  FileTempoList->SetAccessibleName("Files");
  panel->AddChild(FileTempoList);
  FileTempoRemoveButton = new BButton(BRect(20, 428, 110, 452), "FileTempoRemoveButton", "Remove",
                                      new BMessage(codes::kFileTempoRemoveRows));
  FileTempoRemoveButton->SetAccessibleName("Remove the chosen files");
  panel->AddChild(FileTempoRemoveButton);
  FileTempoClearButton =
      new BButton(BRect(114, 428, 194, 452), "FileTempoClearButton", "Clear", new BMessage(codes::kFileTempoClearList));
  FileTempoClearButton->SetAccessibleName("Empty the list");
  panel->AddChild(FileTempoClearButton);
  FileTempoAddFolderButton = new BButton(BRect(198, 428, 305, 452), "FileTempoAddFolderButton", "Add Folder...",
                                         new BMessage(codes::kFileTempoAddFolder));
  FileTempoAddFolderButton->SetAccessibleName("Add a folder's audio files");
  panel->AddChild(FileTempoAddFolderButton);
  FileTempoWriteAllButton = new BButton(BRect(309, 428, 405, 452), "FileTempoWriteAllButton", "Write All",
                                        new BMessage(codes::kFileTempoWriteAll));
  FileTempoWriteAllButton->SetAccessibleName("Write the tag of every file read");
  panel->AddChild(FileTempoWriteAllButton);
}

void FileTempoModule::HandleFileTempoList(const BMessage* message) {
  switch (message->what) {
    case codes::kFileTempoRowsChosen:
      FileTempoRowsChosen();
      return;
    case codes::kFileTempoRemoveRows:
      RemoveFileTempoRows();
      return;
    case codes::kFileTempoClearList:
      ClearFileTempoList();
      return;
    case codes::kFileTempoAddFolder:
      // The chosen folder comes back as kFileTempoFileChosen, like files do, and
      // AddToFileTempoList expands it.
      ShowFileTempoPanel(&FileTempoFolderPanel, B_DIRECTORY_NODE, false);
      return;
    case codes::kFileTempoRowStarted:
      FileTempoRowStarted(message);
      return;
    case codes::kFileTempoRowProgress:
      FileTempoRowProgress(message);
      return;
    case codes::kFileTempoRowRead:
      FileTempoRowRead(message);
      return;
    case codes::kFileTempoWriteAll: {
      // Every index goes in, so three rows give 0, 1, 2; WriteFileTempoRows itself passes over
      // those without a reading.
      std::vector<int32> rows(file_tempo_rows_.size());
      for (size_t row = 0; row < rows.size(); ++row) rows[row] = int32(row);
      WriteFileTempoRows(rows, TempoWrite::Into::kTag);
      return;
    }
    case codes::kFileTempoRowWriteProgress:
      RowWriteProgress(message);
      return;
    case codes::kFileTempoRowWritten:
      RowWriteDone(message);
      return;
  }
}

// Every file the message names, and the audio files of every folder it names, each once; the
// first of them shows in the panel.
void FileTempoModule::AddToFileTempoList(const BMessage* message) {
  // Made on the first add and again after ClearFileTempoList has dropped it, so wherever there are
  // rows there is also a queue.
  if (tempo_queue_ == nullptr)
    tempo_queue_ =
        std::make_unique<TempoQueue>(BMessenger(&window_), BMessage(codes::kFileTempoRowStarted),
                                     BMessage(codes::kFileTempoRowProgress), BMessage(codes::kFileTempoRowRead));
  // The range is read once per call and goes with each file into the queue. A later change of the
  // two fields reaches the panel's own reading, not the rows already queued.
  const float low = calc::ReadReal(FileTempoRangeLowTextControl->Text());
  const float high = calc::ReadReal(FileTempoRangeHighTextControl->Text());
  int32 first = -1;
  entry_ref named;
  for (int32 i = 0; message->FindRef("refs", &named, i) == B_OK; ++i) {
    for (const std::string& path : audio::AudioFilesIn(named.Path())) {
      entry_ref ref;
      if (get_ref_for_path(path.c_str(), &ref) != B_OK) continue;
      // The path is taken back from the ref, not from the folder search, so that the set and the
      // comparison with the rows' refs use the same spelling.
      const std::string listed = ref.Path();
      int32 row = int32(file_tempo_rows_.size());
      // Looked for among the rows only when listed already: a folder of thousands adds at once.
      if (!file_tempo_paths_.insert(listed).second)
        for (row = 0; file_tempo_rows_[size_t(row)].ref.Path() != listed; ++row) {
        }
      if (row == int32(file_tempo_rows_.size())) {
        // The counter is not set back when the list is cleared, so a late message for a dropped
        // row cannot match a new one.
        const int32 id = next_file_tempo_row_++;
        FileTempoRow added;
        added.id = id;
        added.ref = ref;
        file_tempo_rows_.push_back(std::move(added));
        // The new row lands at index row only while the list and file_tempo_rows_ have the same
        // length. Its texts are set before the file is queued, since FileTempoRowStarted looks for
        // "Waiting".
        FileTempoList->AddRow();
        FileTempoList->SetText(row, kNameColumn, ref.name);
        FileTempoList->SetText(row, kStateColumn, "Waiting");
        tempo_queue_->Add(id, listed, low, high);
      }
      // A file already listed counts too, so adding it again brings it up in the panel.
      if (first < 0) first = row;
    }
  }
  if (first < 0) {
    ShowFileTempoStatus("No audio files", true);
    return;
  }
  file_tempo_started_ = true;
  // This sets pending_tempo_file_, so it comes before Select: a selection message for the same row
  // then finds its file already in the panel and does not start it over.
  ShowFileTempoFile(file_tempo_rows_[size_t(first)].ref);
  FileTempoList->Select(first);
}

// Returns -1 for an id whose row has been removed, which callers must check before using it as an
// index.
int32 FileTempoModule::FileTempoRowOf(int32 id) const {
  for (size_t row = 0; row < file_tempo_rows_.size(); ++row)
    if (file_tempo_rows_[row].id == id) return int32(row);
  return -1;
}

void FileTempoModule::FileTempoRowStarted(const BMessage* message) {
  int32 id = -1;
  message->FindInt32("id", &id);
  const int32 row = FileTempoRowOf(id);
  // Only a waiting row changes, so that a state set by a write in the meantime is not overwritten.
  if (row >= 0 && FileTempoList->Text(row, kStateColumn) == "Waiting")
    FileTempoList->SetText(row, kStateColumn, "Detecting...");
}

void FileTempoModule::FileTempoRowProgress(const BMessage* message) {
  int32 id = -1;
  int32 permille = 0;
  message->FindInt32("id", &id);
  const int32 row = FileTempoRowOf(id);
  // The text must keep its beginning, as IsBeingRead recognises a row by it. The division drops
  // the remainder, so 457 permille shows as 45%.
  if (row >= 0 && IsBeingRead(FileTempoList->Text(row, kStateColumn)) &&
      message->FindInt32("permille", &permille) == B_OK)
    FileTempoList->SetText(row, kStateColumn, "Detecting " + std::to_string(permille / 10) + "%");
}

void FileTempoModule::FileTempoRowRead(const BMessage* message) {
  int32 id = -1;
  message->FindInt32("id", &id);
  audio::FileReading reading;
  // The message brings only the id; the reading itself is fetched from the queue. After
  // ClearFileTempoList there may be no queue left to ask.
  if (tempo_queue_ == nullptr || !tempo_queue_->Take(id, &reading)) return;
  const int32 row = FileTempoRowOf(id);
  if (row < 0) return;
  FileTempoList->SetText(row, kStoredColumn, audio::StoredTemposText(reading.stored));
  // WriteFileTempoRows goes by this flag, so a row whose reading failed is never written from the
  // list.
  file_tempo_rows_[size_t(row)].read = reading.status == B_OK;
  if (reading.status != B_OK) {
    FileTempoList->SetText(row, kStateColumn, std::string("Failed: ") + StatusText(reading.status));
    return;
  }
  FileTempoList->SetText(row, kDetectedColumn, TempoText(reading.reading.detected));
  FileTempoList->SetText(row, kKindColumn, KindText(reading.reading));
  FileTempoList->SetText(row, kBpmColumn, TempoText(reading.reading.bpm));
  // A write of the panel's that this reading waited for stays the row's state.
  if (IsBeingRead(FileTempoList->Text(row, kStateColumn))) FileTempoList->SetText(row, kStateColumn, "Done");
  // Moved last, because the texts above are still made from it.
  file_tempo_rows_[size_t(row)].reading = std::move(reading);
}

// One row chosen shows its file in the panel, unless it is already there.
void FileTempoModule::FileTempoRowsChosen() {
  const std::vector<int32> chosen = FileTempoList->Selection();
  // With several rows chosen, or none, the panel keeps the file it has.
  if (chosen.size() != 1) return;
  const entry_ref& ref = file_tempo_rows_[size_t(chosen.front())].ref;
  if (ref.Path() == pending_tempo_file_.Path()) return;
  ShowFileTempoFile(ref);
}

void FileTempoModule::RemoveFileTempoRows() {
  const std::vector<int32> chosen = FileTempoList->Selection();
  // From the last chosen row to the first, so the indexes still to come stay right: with rows 1
  // and 3 chosen, removing 1 first would turn 3 into 2. The id and path are used before the row
  // that holds them is erased.
  for (auto row = chosen.rbegin(); row != chosen.rend(); ++row) {
    tempo_queue_->Forget(file_tempo_rows_[size_t(*row)].id);
    file_tempo_paths_.erase(file_tempo_rows_[size_t(*row)].ref.Path());
    file_tempo_rows_.erase(file_tempo_rows_.begin() + *row);
    FileTempoList->RemoveRow(*row);
  }
}

void FileTempoModule::ClearFileTempoList() {
  // The queue goes together with the rows it works for; the next file added makes a new one. The
  // file shown in the panel stays.
  tempo_queue_.reset();
  file_tempo_rows_.clear();
  file_tempo_paths_.clear();
  FileTempoList->MakeEmpty();
}

// A write of the panel's shows in the file's row.
void FileTempoModule::FileTempoRowWritten(const entry_ref& ref, const std::string& state) {
  for (size_t row = 0; row < file_tempo_rows_.size(); ++row) {
    if (file_tempo_rows_[row].ref.Path() != ref.Path()) continue;
    // The row takes over the identity the panel has after the write, so that a later write from
    // the list starts from the file as it now is. TempoWritten must therefore update
    // tempo_file_identity_ before it calls this.
    if (state == "Written") file_tempo_rows_[row].reading.identity = tempo_file_identity_;
    FileTempoList->SetText(int32(row), kStoredColumn, audio::StoredTemposText(audio::StoredTempos(ref)));
    FileTempoList->SetText(int32(row), kStateColumn, state);
  }
}
