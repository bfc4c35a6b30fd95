/*
 * Writes the readings of list rows into their files, one at a time. WriteFileTempoRows puts row
 * ids and targets into row_writes_, StartNextRowWrite turns the front one into the running
 * row_write_, and RowWriteDone records the result and starts the next. An empty row_write_ means
 * that no write is running. Ids are queued instead of indexes because rows can be removed while
 * their writes wait.
 */
#include <string>
#include <vector>

#include "audio/TempoStore.h"
#include "calc/NumberText.h"
#include "platform/app/Message.h"
#include "platform/interface/ListView.h"
#include "platform/interface/Window.h"
#include "platform/support/Status.h"
#include "window/MessageCodes.h"
#include "window/file_tempo/FileTempoColumns.h"
#include "window/file_tempo/FileTempoModule.h"

// Each row read to its end is written with its own reading, one file after another, off the
// window's thread; the others are passed over.
void FileTempoModule::WriteFileTempoRows(const std::vector<int32>& rows, TempoWrite::Into into) {
  for (int32 row : rows) {
    const FileTempoRow& file = file_tempo_rows_[size_t(row)];
    if (!file.read) continue;
    // Only a tag needs a positive tempo here; an attribute write is queued with whatever the
    // reading holds.
    if (into == TempoWrite::Into::kTag && file.reading.reading.bpm <= 0) {
      FileTempoList->SetText(row, kStateColumn, "No tempo to write");
      continue;
    }
    FileTempoList->SetText(row, kStateColumn, "Waiting to write");
    row_writes_.emplace_back(file.id, into);
  }
  // If a write is running, RowWriteDone will reach the new entries when it ends; starting here as
  // well would replace the running one.
  if (row_write_ == nullptr) StartNextRowWrite();
}

void FileTempoModule::StartNextRowWrite() {
  while (!row_writes_.empty()) {
    const auto [id, into] = row_writes_.front();
    row_writes_.pop_front();
    const int32 row = FileTempoRowOf(id);
    // The row was removed after its write was queued, so the loop goes on to the next entry.
    if (row < 0) continue;
    const FileTempoRow& file = file_tempo_rows_[size_t(row)];
    // The panel's detection reads the file and would keep it from being rewritten.
    if (into == TempoWrite::Into::kTag && tempo_file_ && tempo_file_->Path() == file.ref.Path()) detection_.reset();
    FileTempoList->SetText(row, kStateColumn, "Writing...");
    row_write_id_ = id;
    BMessage progress(codes::kFileTempoRowWriteProgress);
    progress.AddInt32("id", id);
    BMessage done(codes::kFileTempoRowWritten);
    done.AddInt32("id", id);
    const audio::TempoReading& reading = file.reading.reading;
    // Only a loop has a bar count to pass on; for a song it is 0.
    row_write_ = std::make_unique<TempoWrite>(into, file.ref, file.reading.identity, reading.bpm,
                                              reading.kind == audio::TempoKind::kLoop ? reading.bars : 0,
                                              BMessenger(&window_), progress, done);
    return;
  }
}

void FileTempoModule::RowWriteProgress(const BMessage* message) {
  int32 id = -1;
  int32 permille = 0;
  message->FindInt32("id", &id);
  const int32 row = FileTempoRowOf(id);
  // Progress counts only for the write now running, and 999 permille still shows as 99%.
  if (row >= 0 && id == row_write_id_ && message->FindInt32("permille", &permille) == B_OK)
    FileTempoList->SetText(row, kStateColumn, "Writing " + std::to_string(permille / 10) + "%");
}

void FileTempoModule::RowWriteDone(const BMessage* message) {
  int32 id = -1;
  message->FindInt32("id", &id);
  // A message for another row, or one that comes before the write is done, must not end the
  // current write.
  if (id != row_write_id_ || row_write_ == nullptr || !row_write_->IsDone()) return;
  // Moved out so that row_write_ is empty when the next write starts, while the result stays
  // readable here.
  std::unique_ptr<TempoWrite> write = std::move(row_write_);
  const int32 row = FileTempoRowOf(id);
  if (row >= 0) {
    FileTempoRow& file = file_tempo_rows_[size_t(row)];
    if (write->Status() != B_OK) {
      FileTempoList->SetText(row, kStateColumn, std::string("Not written: ") + StatusText(write->Status()));
    } else {
      // The write changed the file, so the row needs the new identity for its next write.
      file.reading.identity = write->Identity();
      FileTempoList->SetText(row, kStateColumn, "Written");
      FileTempoList->SetText(row, kStoredColumn, audio::StoredTemposText(audio::StoredTempos(file.ref)));
      // The panel's file, if it is this one, is now the file as written.
      if (tempo_file_ && tempo_file_->Path() == file.ref.Path()) {
        tempo_file_identity_ = write->Identity();
        ShowStoredTempos();
      }
    }
  }
  // Reached after a failure or for a removed row as well; otherwise the remaining writes would
  // stay queued.
  StartNextRowWrite();
}
