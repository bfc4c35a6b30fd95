/*
 * Runs the panel that shows one audio file, detects its tempo and writes it back. Files pass
 * through AddToFileTempoList to ShowFileTempoFile, whose probe is answered in FileTempoFileRead;
 * that starts the detection, which ends in DetectionDone and ShowReading. Probe, detection and
 * write work in the background, and their messages carry tempo_job_, so raising it for a new file
 * makes late messages of the old one fall away. tempo_file_ stays empty until the file has been
 * read and identified, and the panel's writes and the handover to Loop/Sample Calc depend on it.
 */
#include "window/file_tempo/FileTempoModule.h"

#include <cmath>
#include <string>

#include "audio/TempoReading.h"
#include "audio/TempoStore.h"
#include "audio/TempoTrack.h"
#include "calc/FileTempo.h"
#include "calc/NumberText.h"
#include "platform/app/AppDefs.h"
#include "platform/app/Message.h"
#include "platform/interface/Button.h"
#include "platform/interface/ListView.h"
#include "platform/interface/StatusBar.h"
#include "platform/interface/StringView.h"
#include "platform/interface/TextControl.h"
#include "platform/interface/Window.h"
#include "platform/media/MediaFile.h"
#include "platform/storage/FilePanel.h"
#include "platform/support/Status.h"
#include "views/Colors.h"
#include "views/DisplayField.h"
#include "window/MessageCodes.h"
#include "window/NewDisplayField.h"
#include "window/NewTextLine.h"
#include "window/loop/LoopModule.h"

namespace {

// The full length of the progress bar, in thousandths, so that the permille of a message sets it
// unscaled: 250 fills a quarter.
constexpr float kProgressSteps = 1000;

// The panel owns the button once it is added; the pointer returned is for later calls only and
// must not be deleted.
BButton* NewButton(BView* panel, const char* name, const char* label, uint32 code, BRect frame,
                   const char* accessible_name = nullptr) {
  auto* button = new BButton(frame, name, label, new BMessage(code));
  if (accessible_name != nullptr) button->SetAccessibleName(accessible_name);
  panel->AddChild(button);
  return button;
}

// Only one and two channels have a name, so 6 gives "6 channels".
std::string ChannelsText(uint32 channels) {
  if (channels == 1) return "Mono";
  if (channels == 2) return "Stereo";
  return std::to_string(channels) + " channels";
}

// Owns answers from this table, while MessageReceived and HandleFileTempoList do the work, so a
// new code needs an entry here and a case in one of those two. Dropped files arrive as
// B_SIMPLE_DATA, which is why it is listed.
constexpr uint32 kFileTempoCodes[] = {
    codes::kFileTempoOpen,       codes::kFileTempoFileChosen,     codes::kFileTempoDetected,
    codes::kFileTempoRangeLow,   codes::kFileTempoRangeHigh,      codes::kFileTempoHalve,
    codes::kFileTempoDouble,     codes::kFileTempoBars,           codes::kFileTempoBpm,
    codes::kFileTempoWriteTag,   codes::kFileTempoWriteAttribute, codes::kFileTempoToLoop,
    codes::kFileTempoFileRead,   codes::kFileTempoProgress,       codes::kFileTempoFound,
    codes::kFileTempoWritten,    codes::kFileTempoRowsChosen,     codes::kFileTempoRemoveRows,
    codes::kFileTempoClearList,  codes::kFileTempoRowStarted,     codes::kFileTempoRowRead,
    codes::kFileTempoWriteAll,   codes::kFileTempoAddFolder,      codes::kFileTempoRowWriteProgress,
    codes::kFileTempoRowWritten, codes::kFileTempoRowProgress,    B_SIMPLE_DATA};

}  // namespace

FileTempoModule::~FileTempoModule() = default;

bool FileTempoModule::Owns(uint32 code) { return IsOneOf(code, kFileTempoCodes); }

// Makes the controls from top to bottom and opens no file; that waits for Shown or for a message
// that brings files. The list comes last and lies below the write buttons, which end at 264.
FileTempoModule::FileTempoModule(const ModuleContext& context) : Module(context) {
  BView* panel = &panel_;
  FileTempoOpenButton = NewButton(panel, "FileTempoOpenButton", "Open...", codes::kFileTempoOpen,
                                  BRect(310, 12, 405, 36), "Open audio file");
  FileTempoNameString =
      NewTextLine(panel, "FileTempoNameString", BRect(11, 44, 409, 60), be_bold_font, kFileNameBlue, B_ALIGN_CENTER);
  FileTempoFormatString =
      NewTextLine(panel, "FileTempoFormatString", BRect(20, 62, 405, 77), be_plain_font, kBlack, B_ALIGN_LEFT);
  FileTempoLengthString =
      NewTextLine(panel, "FileTempoLengthString", BRect(20, 79, 405, 94), be_plain_font, kBlack, B_ALIGN_LEFT);

  FileTempoDetectedTextControl = NewDisplayField(panel, "FileTempoDetectedTextControl", "Detected",
                                                 codes::kFileTempoDetected, BRect(120, 104, 190, 126));
  FileTempoHalveButton =
      NewButton(panel, "FileTempoHalveButton", "Halve", codes::kFileTempoHalve, BRect(196, 104, 256, 126));
  FileTempoDoubleButton =
      NewButton(panel, "FileTempoDoubleButton", "Double", codes::kFileTempoDouble, BRect(260, 104, 320, 126));
  FileTempoProgressBar = new BStatusBar(BRect(326, 108, 404, 122), "FileTempoProgressBar");
  FileTempoProgressBar->SetMaxValue(kProgressSteps);
  FileTempoProgressBar->SetAccessibleName("Detection progress");
  panel->AddChild(FileTempoProgressBar);
  // The two range fields start with calc's limits and are read anew whenever a range is needed, so
  // an edit counts from the next reading on.
  FileTempoRangeLowTextControl =
      NewDisplayField(panel, "FileTempoRangeLowTextControl", "Range from", codes::kFileTempoRangeLow,
                      BRect(120, 132, 170, 154), calc::RealText(calc::kTempoRangeLow).c_str());
  FileTempoRangeHighTextControl =
      NewDisplayField(panel, "FileTempoRangeHighTextControl", "Range to", codes::kFileTempoRangeHigh,
                      BRect(200, 132, 250, 154), calc::RealText(calc::kTempoRangeHigh).c_str());

  FileTempoBarsTextControl = NewDisplayField(panel, "FileTempoBarsTextControl", "Number of Bars", codes::kFileTempoBars,
                                             BRect(120, 170, 160, 192));
  StyleDisplayField(FileTempoBarsTextControl, B_ALIGN_CENTER);
  FileTempoBpmTextControl =
      NewDisplayField(panel, "FileTempoBpmTextControl", "Loop BPM", codes::kFileTempoBpm, BRect(245, 170, 335, 192));
  // Which reading the bar count and the BPM show.
  FileTempoKindString =
      NewTextLine(panel, "FileTempoKindString", BRect(342, 172, 405, 190), be_plain_font, kBlack, B_ALIGN_LEFT);
  FileTempoStoredString =
      NewTextLine(panel, "FileTempoStoredString", BRect(20, 198, 405, 214), be_plain_font, kBlack, B_ALIGN_LEFT);
  FileTempoStatusString =
      NewTextLine(panel, "FileTempoStatusString", BRect(20, 216, 405, 232), be_plain_font, kErrorRed, B_ALIGN_LEFT);

  FileTempoWriteTagButton =
      NewButton(panel, "FileTempoWriteTagButton", "Write Tag", codes::kFileTempoWriteTag, BRect(20, 240, 140, 264));
  FileTempoWriteAttributeButton = NewButton(panel, "FileTempoWriteAttributeButton", "Write Attribute",
                                            codes::kFileTempoWriteAttribute, BRect(150, 240, 270, 264));
  FileTempoToLoopButton =
      NewButton(panel, "FileTempoToLoopButton", "To Loop/Sample", codes::kFileTempoToLoop, BRect(280, 240, 405, 264));
  BuildFileTempoList();
}

void FileTempoModule::MessageReceived(BMessage* message) {
  switch (message->what) {
    case codes::kFileTempoOpen:
      ShowFileTempoPanel(&FileTempoPanel, 0, true);
      return;
    case B_SIMPLE_DATA:
      // The request is only posted, so the files are added before it is handled. If one was found,
      // file_tempo_started_ is set by then and Shown does not put the last import over it.
      if (panel_.IsHidden()) window_.PostMessage(codes::kFileTempoModule);
      AddToFileTempoList(message);
      return;
    case codes::kFileTempoFileChosen:
      AddToFileTempoList(message);
      return;
    case codes::kFileTempoFileRead:
      FileTempoFileRead(message);
      return;
    case codes::kFileTempoProgress:
      DetectionProgress(message);
      return;
    case codes::kFileTempoFound:
      DetectionDone(message);
      return;
    case codes::kFileTempoDetected:
      // A tempo typed in stands as typed.
      ShowLoopReading();
      return;
    case codes::kFileTempoRangeLow:
    case codes::kFileTempoRangeHigh:
      // The range is applied to the analysis already there, without another detection. Before a
      // tempo has been found there is nothing to apply it to.
      if (tempo_analysis_.tempo > 0) ShowReading();
      return;
    case codes::kFileTempoHalve:
      // Halving starts from what the field shows, so it also works on a typed tempo and can be
      // repeated.
      ShowDetectedTempo(calc::HalfTempo(DisplayFieldValue(FileTempoDetectedTextControl)));
      return;
    case codes::kFileTempoDouble:
      ShowDetectedTempo(calc::DoubleTempo(DisplayFieldValue(FileTempoDetectedTextControl)));
      return;
    case codes::kFileTempoBars:
      // A typed bar count sets the BPM from the length of the file; the detected tempo keeps its
      // value.
      FileTempoBpmTextControl->SetText(
          calc::RealText(calc::TempoOfFile(tempo_file_duration_, DisplayFieldValue(FileTempoBarsTextControl))).c_str());
      return;
    case codes::kFileTempoBpm:
      // What the user typed is what the write buttons write.
      return;
    case codes::kFileTempoWriteTag:
      WriteFileTempoTag();
      return;
    case codes::kFileTempoWriteAttribute:
      WriteFileTempoAttribute();
      return;
    case codes::kFileTempoWritten:
      TempoWritten(message);
      return;
    case codes::kFileTempoToLoop:
      FileTempoToLoop();
      return;
    default:
      // What the panel does not handle itself is for the list, where an unknown code does nothing.
      HandleFileTempoList(message);
      return;
  }
}

// A dialog of File Tempo's, made when first shown: files, several at once, or one folder; what it
// chooses comes as 'ftfl'.
void FileTempoModule::ShowFileTempoPanel(std::unique_ptr<BFilePanel>* panel, uint32 node_flavors, bool multiple) {
  // The flavors and the multiple choice count only when the dialog is made, so each pointer must
  // be passed with the same arguments every time.
  if (*panel == nullptr) {
    BMessenger self(&window_);
    BMessage chosen(codes::kFileTempoFileChosen);
    *panel = std::make_unique<BFilePanel>(B_OPEN_PANEL, &self, nullptr, node_flavors, multiple, &chosen);
  }
  (*panel)->Show();
}

// The first time the module shows, it starts with the file Loop/Sample Calc imported last,
// unless a file came to it before.
void FileTempoModule::Shown() {
  if (file_tempo_started_) return;
  // Set even when there is no last import, so a file imported later is not brought in by a second
  // showing.
  file_tempo_started_ = true;
  if (!shared_.last_import) return;
  // Built like a dialog's answer, with the file under "refs", so that it takes the same way
  // through the list.
  BMessage imported(codes::kFileTempoFileChosen);
  imported.AddRef("refs", &*shared_.last_import);
  AddToFileTempoList(&imported);
}

// The file is read off the window's thread; the reading or detection of an earlier one stops.
void FileTempoModule::ShowFileTempoFile(const entry_ref& ref) {
  tempo_write_.reset();
  // An empty path lifts the hold that StartTempoWrite puts on the queue. The write has just been
  // dropped, so TempoWritten will not come to lift it.
  if (tempo_queue_ != nullptr) tempo_queue_->HoldBack({});
  detection_.reset();
  tempo_file_probe_.reset();
  // Messages of the earlier file may still be waiting in the window's queue; from here on their
  // number no longer matches and the handlers ignore them.
  ++tempo_job_;
  // Emptied at once, so that until the new file has been read the buttons cannot write to the
  // earlier one or pass it on.
  tempo_file_.reset();
  tempo_file_duration_ = 0;
  // Cleared with the file it belongs to; otherwise a change of the range could show the earlier
  // file's reading again.
  tempo_analysis_ = {};
  tempo_kind_ = audio::TempoKind::kNone;
  FileTempoProgressBar->Reset();
  FileTempoNameString->SetText(ref.name);
  for (BStringView* line : {FileTempoFormatString, FileTempoLengthString, FileTempoKindString, FileTempoStoredString})
    line->SetText("");
  for (BTextControl* field : {FileTempoDetectedTextControl, FileTempoBarsTextControl, FileTempoBpmTextControl})
    field->SetText("");
  ShowFileTempoStatus("Reading the file...", false);
  // Set now and not when the file has been read, because FileTempoRowsChosen compares with it:
  // choosing the same row during the reading does not start it over.
  pending_tempo_file_ = ref;
  BMessage read(codes::kFileTempoFileRead);
  read.AddInt32("job", tempo_job_);
  tempo_file_probe_ = std::make_unique<MediaFileProbe>(ref, BMessenger(&window_), read);
}

// The file's facts and stored tempos, once it has been read; the detection of its tempo starts.
void FileTempoModule::FileTempoFileRead(const BMessage* message) {
  int32 job = 0;
  // With tempo_job_ at 5, the answer to job 4 stops here.
  if (message->FindInt32("job", &job) != B_OK || job != tempo_job_ || tempo_file_probe_ == nullptr) return;
  // The opened file passes to this method, which frees it on every return below, and the probe is
  // no longer needed.
  std::unique_ptr<BMediaFile> read = tempo_file_probe_->TakeFile();
  tempo_file_probe_.reset();
  if (read == nullptr) return;
  BMediaFile& file = *read;
  const entry_ref ref = pending_tempo_file_;
  status_t status = B_OK;
  BMediaTrack* track = audio::TempoTrack(file, &status);
  if (track == nullptr) {
    // Returning here leaves tempo_file_ empty and starts no detection.
    ShowFileTempoStatus(StatusText(status), true);
    return;
  }
  media_file_format info;
  // If the file cannot name its format, the line starts with the sample rate.
  std::string format = file.GetFileFormatInfo(&info) == B_OK ? std::string(info.pretty_name) + ", " : "";
  media_format coding;
  track->EncodedFormat(&coding);
  // The format holds one of two layouts in a union, and its type says which may be read. For
  // encoded audio, the output part describes the sound after decoding.
  const media_raw_audio_format& audio =
      coding.type == B_MEDIA_ENCODED_AUDIO ? coding.u.encoded_audio.output : coding.u.raw_audio;
  FileTempoFormatString->SetText(
      (format + calc::IntegerText(audio.frame_rate) + " Hz, " + ChannelsText(audio.channel_count)).c_str());
  FileTempoLengthString->SetText(calc::ExactLengthText(track->CountFrames(), track->Duration()).c_str());
  // Microseconds, as BMediaTrack gives them. Kept in a member because the track is released next,
  // while bar counts and tempos are worked out from the length later.
  tempo_file_duration_ = track->Duration();
  file.ReleaseTrack(track);

  // Each write of the panel's is given this identity along with the file, so it must be known
  // before tempo_file_ is set and a write can start.
  status = platform::IdentifyFile(ref.Path(), &tempo_file_identity_);
  if (status != B_OK) {
    ShowFileTempoStatus(StatusText(status), true);
    return;
  }
  tempo_file_ = ref;
  ShowStoredTempos();
  ShowFileTempoStatus("Detecting the tempo...", false);
  BMessage progress(codes::kFileTempoProgress);
  progress.AddInt32("job", tempo_job_);
  BMessage found(codes::kFileTempoFound);
  found.AddInt32("job", tempo_job_);
  detection_ =
      std::make_unique<audio::TempoDetection>(ref, tempo_file_duration_, BMessenger(&window_), progress, found);
}

// Each with its source: our attribute first, then the tags of the file's format.
void FileTempoModule::ShowStoredTempos() {
  // Read from the file each time, so that a finished write shows. tempo_file_ is dereferenced
  // unchecked, so callers must make sure it is set.
  const std::string text = audio::StoredTemposText(audio::StoredTempos(*tempo_file_));
  // The joined string is a temporary that lasts until the whole call is over, so its characters
  // stay valid for SetText.
  FileTempoStoredString->SetText(text.empty() ? "Stored: none" : ("Stored: " + text).c_str());
}

// Serves the detection and the panel's writes alike, as both are given the same code and job
// number.
void FileTempoModule::DetectionProgress(const BMessage* message) {
  int32 job = 0;
  int32 permille = 0;
  if (message->FindInt32("job", &job) != B_OK || job != tempo_job_) return;
  if (message->FindInt32("permille", &permille) == B_OK) FileTempoProgressBar->SetTo(float(permille));
}

void FileTempoModule::DetectionDone(const BMessage* message) {
  int32 job = 0;
  if (message->FindInt32("job", &job) != B_OK || job != tempo_job_ || detection_ == nullptr) return;
  // Status and analysis are fetched before the reset below, which destroys the object that holds
  // them.
  status_t status = detection_->Status();
  tempo_analysis_ = detection_->Analysis();
  detection_.reset();
  // The detection is over either way, so the bar fills after a failure too.
  FileTempoProgressBar->SetTo(kProgressSteps);
  if (status != B_OK) {
    ShowFileTempoStatus(std::string("No tempo: ") + StatusText(status), true);
    return;
  }
  ShowReading();
}

// The detected tempo inside the range, and the reading it gives: a loop's whole bars and exact
// tempo, or a song's detected tempo.
void FileTempoModule::ShowReading() {
  // tempo_analysis_ itself is not changed, so a new range can be tried on it again. The result
  // replaces whatever was typed into the tempo, bars and BPM fields.
  const audio::TempoReading reading =
      audio::ReadTempo(tempo_analysis_, DisplayFieldValue(FileTempoRangeLowTextControl),
                       DisplayFieldValue(FileTempoRangeHighTextControl), tempo_file_duration_);
  // ShowLoopReading needs the kind later, when the tempo is typed, halved or doubled.
  tempo_kind_ = reading.kind;
  switch (reading.kind) {
    case audio::TempoKind::kNone:
      FileTempoDetectedTextControl->SetText(calc::kNoValueText);
      FileTempoBarsTextControl->SetText("");
      FileTempoBpmTextControl->SetText("");
      FileTempoKindString->SetText("");
      ShowFileTempoStatus("No beat found", true);
      return;
    case audio::TempoKind::kLoop:
      FileTempoDetectedTextControl->SetText(calc::RealText(reading.detected).c_str());
      FileTempoBarsTextControl->SetText(std::to_string(reading.bars).c_str());
      FileTempoBpmTextControl->SetText(calc::RealText(reading.bpm).c_str());
      FileTempoKindString->SetText("Loop");
      ShowFileTempoStatus("", false);
      return;
    case audio::TempoKind::kSong:
      FileTempoDetectedTextControl->SetText(calc::RealText(reading.detected).c_str());
      // A song gets no bar count, and one left from a reading as a loop, under another range, must
      // not stay.
      FileTempoBarsTextControl->SetText("");
      FileTempoBpmTextControl->SetText(calc::RealText(reading.bpm).c_str());
      FileTempoKindString->SetText("Song");
      ShowFileTempoStatus("", false);
      return;
  }
}

// Sets the field and then works out bars and BPM, just as happens when the user types a tempo.
void FileTempoModule::ShowDetectedTempo(float tempo) {
  FileTempoDetectedTextControl->SetText(calc::RealText(tempo).c_str());
  ShowLoopReading();
}

// For a song, the detected tempo is the one to write; otherwise the whole bars the file lasts at
// the detected tempo, and the tempo at which exactly that many bars last the file, by the
// Loop/Sample rule.
void FileTempoModule::ShowLoopReading() {
  if (tempo_kind_ == audio::TempoKind::kSong) {
    // The text is copied as it stands, so a typed tempo is not reformatted on its way to the BPM
    // field.
    FileTempoBpmTextControl->SetText(FileTempoDetectedTextControl->Text());
    return;
  }
  // Reached without a beat found as well, so a tempo typed in by hand still gives bars and a BPM.
  int32 bars = calc::LoopBarsOf(DisplayFieldValue(FileTempoDetectedTextControl), tempo_file_duration_);
  // Without at least one bar there is no tempo to work out, and both fields keep what they show.
  if (bars <= 0) return;
  FileTempoBarsTextControl->SetText(std::to_string(bars).c_str());
  FileTempoBpmTextControl->SetText(calc::RealText(calc::TempoOfFile(tempo_file_duration_, float(bars))).c_str());
}

// Progress and results in the panel's own colour, what went wrong in red.
void FileTempoModule::ShowFileTempoStatus(const std::string& text, bool failed) {
  FileTempoStatusString->SetHighColor(failed ? kErrorRed : kBlack);
  FileTempoStatusString->SetText(text.c_str());
}

// The tempo shown, into the format's own tag, safely (WriteTempoTagsSafely).
// With several rows of the list chosen, into each of them.
void FileTempoModule::WriteFileTempoTag() {
  // Several rows are written with their own readings. With one row or none chosen, the panel's
  // file is written with the fields as they stand, typed changes included.
  if (FileTempoList->Selection().size() > 1)
    return WriteFileTempoRows(FileTempoList->Selection(), TempoWrite::Into::kTag);
  StartTempoWrite(TempoWrite::Into::kTag);
}

// As Loop/Sample Calc writes it, and only to the file that was opened.
void FileTempoModule::WriteFileTempoAttribute() {
  if (FileTempoList->Selection().size() > 1)
    return WriteFileTempoRows(FileTempoList->Selection(), TempoWrite::Into::kAttribute);
  StartTempoWrite(TempoWrite::Into::kAttribute);
}

// Off the window's thread, one write at a time. For a tag the detection stops first, and the
// list's reading of the file waits: while they read the file, it is in use and cannot be
// rewritten.
void FileTempoModule::StartTempoWrite(TempoWrite::Into into) {
  // A second press during a write does nothing; TempoWritten or a newly shown file clears the
  // pointer and allows the next one.
  if (tempo_write_ != nullptr) return;
  if (!tempo_file_) {
    ShowFileTempoStatus("No file to write to", true);
    return;
  }
  float tempo = DisplayFieldValue(FileTempoBpmTextControl);
  // The test covers tags only; for an attribute the field's value goes to the write as it is.
  if (into == TempoWrite::Into::kTag && (!std::isfinite(tempo) || tempo <= 0)) {
    ShowFileTempoStatus("No tempo to write", true);
    return;
  }
  bool tag = into == TempoWrite::Into::kTag;
  if (tag) detection_.reset();
  // The hold lasts beyond this method, until TempoWritten or ShowFileTempoFile lifts it.
  if (tag && tempo_queue_ != nullptr) tempo_queue_->HoldBack(tempo_file_->Path());
  int32 bars = calc::ReadTruncated(FileTempoBarsTextControl->Text());
  ShowFileTempoStatus(tag ? "Writing the tag..." : "Writing the attribute...", false);
  if (tag) FileTempoProgressBar->Reset();
  BMessage progress(codes::kFileTempoProgress);
  // The write runs under the number of the file shown, so its messages are ignored once another
  // file takes the panel.
  progress.AddInt32("job", tempo_job_);
  BMessage done(codes::kFileTempoWritten);
  done.AddInt32("job", tempo_job_);
  tempo_write_ = std::make_unique<TempoWrite>(into, *tempo_file_, tempo_file_identity_, tempo, bars,
                                              BMessenger(&window_), progress, done);
}

void FileTempoModule::TempoWritten(const BMessage* message) {
  int32 job = 0;
  // The message alone is not enough: the write must still be there and report itself done before
  // its result is read.
  if (message->FindInt32("job", &job) != B_OK || job != tempo_job_ || tempo_write_ == nullptr ||
      !tempo_write_->IsDone())
    return;
  // Emptying the member lets the next write start, while the local pointer keeps the result until
  // the end of this method.
  std::unique_ptr<TempoWrite> write = std::move(tempo_write_);
  // Lifted before the status is looked at, as a failed write must let the list's reading go on
  // too.
  if (tempo_queue_ != nullptr) tempo_queue_->HoldBack({});
  status_t status = write->Status();
  if (status != B_OK) {
    ShowFileTempoStatus(std::string("Not written: ") + StatusText(status), true);
    FileTempoRowWritten(*tempo_file_, std::string("Not written: ") + StatusText(status));
    return;
  }
  // The file is no longer the one identified at reading, so the next write needs the identity it
  // has now. FileTempoRowWritten below copies it into the row as well.
  tempo_file_identity_ = write->Identity();
  std::string written;
  if (write->Target() == TempoWrite::Into::kTag) {
    FileTempoProgressBar->SetTo(kProgressSteps);
    written = "Tag written: " + calc::RealText(write->Tempo());
    // For a tag that takes whole numbers only, the rounded value is added: a tempo of 127.6 gives
    // "(128 in the whole-number tag)".
    if (write->Rounded()) written += " (" + std::to_string(std::lround(write->Tempo())) + " in the whole-number tag)";
  } else {
    written = "Attribute written: " + calc::RealText(write->Tempo());
  }
  ShowFileTempoStatus(written, false);
  ShowStoredTempos();
  // FileTempoRowWritten compares with exactly this word to tell success from failure, so the two
  // texts must change together.
  FileTempoRowWritten(*tempo_file_, "Written");
}

// Loop/Sample Calc with this bar count and this file, as if the user had typed the one and
// imported the other there.
void FileTempoModule::FileTempoToLoop() {
  if (!tempo_file_) return;
  // The three messages are posted in the order they are to be handled: first the module, then its
  // bar count, then the file.
  window_.PostMessage(codes::kLoopModule);
  BMessage bars(codes::kLoopBars);
  // The text of the field is sent, not a number, so a blank or edited count arrives just as it is
  // shown.
  bars.AddString(codes::kLoopBarsField, FileTempoBarsTextControl->Text());
  window_.PostMessage(&bars);
  BMessage chosen(codes::kFileChosen);
  chosen.AddRef("refs", &*tempo_file_);
  window_.PostMessage(&chosen);
}
