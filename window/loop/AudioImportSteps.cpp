#include <cmath>
#include <deque>
#include <string>
#include <utility>

#include "calc/FileTempo.h"
#include "calc/LoopLength.h"
#include "calc/NumberText.h"
#include "platform/app/Message.h"
#include "platform/app/Messenger.h"
#include "platform/interface/MenuItem.h"
#include "platform/interface/RadioButton.h"
#include "platform/interface/StringView.h"
#include "platform/interface/TextControl.h"
#include "platform/interface/Window.h"
#include "platform/media/MediaDefs.h"
#include "platform/storage/File.h"
#include "platform/storage/FilePanel.h"
#include "platform/support/Status.h"
#include "platform/support/TypeConstants.h"
#include "window/MessageCodes.h"
#include "window/loop/LoopModule.h"

namespace {

// How long an error text holds up the import before it goes on or ends.
constexpr bigtime_t kErrorPause = 1'000'000;
// How long a file may take to read before the panel says that it is being read.
constexpr bigtime_t kSlowImport = 300'000;
constexpr const char* kReadingText = "reading the file...";
constexpr const char* kNoTempoText = "no tempo to write";

constexpr const char* kBpmAttribute = "BPM";
static_assert(sizeof(float) == 4, "the attribute holds a 4-byte float");

const char* ByteOrderText(uint32 order) {
  switch (order) {
    case B_MEDIA_BIG_ENDIAN:
      return "byte order: big-endian";
    case B_MEDIA_LITTLE_ENDIAN:
      return "byte-order: little-endian";
    default:
      return "byte-order: undefined constant";
  }
}

}  // namespace

// The panel of every import of this window; it sends the chosen file as 'bopn'. It is made when
// first shown: a file dialog costs more to build than the rest of the window.
void LoopModule::ShowFilePanel() {
  if (FilePanel != nullptr) {
    FilePanel->Show();
    return;
  }
  BMessenger self(&window_);
  BMessage chosen(codes::kFileChosen);
  FilePanel = std::make_unique<BFilePanel>(B_OPEN_PANEL, &self, nullptr, 0, false, &chosen, nullptr, false, true);
  FilePanel->Show();
}

void LoopModule::HandleAudioImport(BMessage* message) {
  switch (message->what) {
    case codes::kOpenAudioFile:
      if (panel_.IsHidden()) window_.PostMessage(codes::kLoopModule);
      ShowFilePanel();
      return;
    case codes::kImportAudio:
      ShowFilePanel();
      return;
    case codes::kFileChosen:
      StartImport(message);
      return;
    case codes::kWriteBpmAttribute:
      WriteBpmAttribute();
      return;
  }
}

// The file's name, then its reading off the window's thread. An earlier import's error text and
// file go: a tempo written now must not land in a file other than the one the window names.
void LoopModule::StartImport(const BMessage* message) {
  auto import = std::make_unique<AudioImport>();
  if (message->FindRef("refs", &import->ref) != B_OK) return;
  ErrorString->SetText("");
  AttributeFile.reset();
  window_.SetTitle(import->ref.name);
  FileNameString->SetText(import->ref.name);

  BMessenger self(&window_);
  import->probe = std::make_unique<MediaFileProbe>(import->ref, self, BMessage(codes::kImportFileRead));
  BMessage slow(codes::kImportSlow);
  import->slow_notice = std::make_unique<BMessageRunner>(self, &slow, kSlowImport);
  import->next = AudioImport::Next::kFormat;
  waiting_import_ = std::move(import);
}

// The file's format, once it has been read.
void LoopModule::ImportFormat(std::unique_ptr<AudioImport> import) {
  ErrorString->SetText("");
  import->file = import->probe->TakeFile();
  import->probe.reset();
  media_file_format info;
  if (import->file->GetFileFormatInfo(&info) != B_OK) {
    PauseImport(std::move(import), "Error in GetFormatFileInfo!", AudioImport::Next::kTrack);
    return;
  }
  format_line_->SetText(info.pretty_name);
  ImportTrack(std::move(import));
}

// The last audio track's length and format; its channel mode is posted for a recomputation.
void LoopModule::ImportTrack(std::unique_ptr<AudioImport> import) {
  int32 tracks = import->file->CountTracks();
  import->track = import->file->TrackAt(tracks - 1);
  if (import->track == nullptr) {
    PauseImport(std::move(import), "NULL track", AudioImport::Next::kEnd);
    return;
  }
  if (import->track->InitCheck() != B_OK) {
    PauseImport(std::move(import), "error initializing track!", AudioImport::Next::kEnd);
    return;
  }
  media_format format;
  import->track->EncodedFormat(&format);
  // 64-bit counts in full: hours of audio exceed 32 bits.
  LoopSamplesTextControl->SetText(std::to_string(import->track->CountFrames()).c_str());
  import->duration = import->track->Duration();
  LoopSecondsTextControl->SetText(calc::SecondsText(import->duration).c_str());

  switch (format.type) {
    case B_MEDIA_RAW_AUDIO:
      ShowAudioFormat(format.u.raw_audio);
      coding_line_->SetText(ByteOrderText(format.u.raw_audio.byte_order));
      break;
    case B_MEDIA_ENCODED_AUDIO:
      ShowAudioFormat(format.u.encoded_audio.output);
      coding_line_->SetText(calc::BitRateText(format.u.encoded_audio.bit_rate).c_str());
      break;
    default:
      PauseImport(std::move(import), "unknown media format type", AudioImport::Next::kFinish);
      return;
  }
  FinishImport(std::move(import));
}

// The rate, selected in the rate menu when it is one of its ten, and the channel mode.
void LoopModule::ShowAudioFormat(const media_raw_audio_format& audio) {
  rate_line_->SetText(calc::RealText(audio.frame_rate).c_str());
  for (size_t i = 0; i < calc::kLoopRates.size(); ++i) {
    if (audio.frame_rate != calc::kLoopRates[i]) continue;
    rate_items_[i]->SetMarked(true);
    rate_ = i;
    break;
  }
  if (audio.channel_count == 1 || audio.channel_count == 2) {
    bool stereo = audio.channel_count == 2;
    channels_line_->SetText(stereo ? "Stereo" : "Mono");
    (stereo ? MonoRadio : StereoRadio)->SetValue(B_CONTROL_OFF);
    (stereo ? StereoRadio : MonoRadio)->SetValue(B_CONTROL_ON);
    window_.PostMessage(stereo ? codes::kStereo : codes::kMono);
    return;
  }
  // The module counts in mono or stereo only: the selection stays, and so do the file's lengths.
  channels_line_->SetText((std::to_string(audio.channel_count) + " channels").c_str());
}

// The file's size, the file kept for the tempo attribute, and the tempo of its duration.
void LoopModule::FinishImport(std::unique_ptr<AudioImport> import) {
  import->file->ReleaseTrack(import->track);
  import->track = nullptr;
  AttributeFile = std::make_unique<BFile>(&import->ref, B_READ_ONLY);
  shared_.last_import = import->ref;
  off_t size = 0;
  if (AttributeFile->GetSize(&size) == B_OK) LoopBytesTextControl->SetText(std::to_string(size).c_str());
  float bars = calc::ReadReal(LoopBarsTextControl->Text());
  LoopBpmTextControl->SetText(calc::RealText(calc::TempoOfFile(import->duration, bars)).c_str());
}

// Shows the error text and holds the import, and every message that comes meanwhile, for the
// pause; the window keeps drawing, so the text can be read.
void LoopModule::PauseImport(std::unique_ptr<AudioImport> import, const char* error, AudioImport::Next next) {
  ErrorString->SetText(error);
  import->next = next;
  BMessage pause_over(codes::kImportPauseOver);
  import->pause_over = std::make_unique<BMessageRunner>(BMessenger(&window_), &pause_over, kErrorPause);
  waiting_import_ = std::move(import);
}

bool LoopModule::Holds(BMessage* message) {
  if (waiting_import_ == nullptr) return false;
  HoldDuringImport(message);
  return true;
}

// While the file is read, and during a pause, the window holds what comes for it; once the import
// goes on, the held messages are handled in the order they came, before any that came later.
// Only a new choice of file (and the panel to make it in) does not wait for a reading: it ends it.
void LoopModule::HoldDuringImport(BMessage* message) {
  AudioImport& import = *waiting_import_;
  const bool reading = import.probe != nullptr;
  switch (message->what) {
    case codes::kImportFileRead:
      if (reading && import.probe->IsDone()) ResumeImport(AudioImport::Next::kFormat);
      return;
    case codes::kImportPauseOver:
      if (!reading) ResumeImport(import.next);
      return;
    case codes::kImportSlow:
      if (reading) ErrorString->SetText(kReadingText);
      return;
    case codes::kFileChosen:
      if (!reading) break;
      CancelImport(message);
      return;
    case codes::kOpenAudioFile:
    case codes::kImportAudio:
      if (!reading) break;
      HandleAudioImport(message);
      return;
  }
  import.held.push_back(*message);
}

void LoopModule::ResumeImport(AudioImport::Next next) {
  std::unique_ptr<AudioImport> import = std::move(waiting_import_);
  std::deque<BMessage> held = std::move(import->held);
  import->pause_over.reset();
  import->slow_notice.reset();
  switch (next) {
    case AudioImport::Next::kFormat:
      ImportFormat(std::move(import));
      break;
    case AudioImport::Next::kTrack:
      ImportTrack(std::move(import));
      break;
    case AudioImport::Next::kFinish:
      FinishImport(std::move(import));
      break;
    case AudioImport::Next::kEnd:
      break;
  }
  DispatchHeld(std::move(held));
}

// The reading stops at once; what came before the new choice is handled, then the choice.
void LoopModule::CancelImport(BMessage* choice) {
  std::deque<BMessage> held = std::move(waiting_import_->held);
  waiting_import_.reset();
  ErrorString->SetText("");
  held.push_back(*choice);
  DispatchHeld(std::move(held));
}

void LoopModule::DispatchHeld(std::deque<BMessage> held) {
  while (!held.empty()) {
    if (waiting_import_ != nullptr) {
      // A held message started an import that waits in turn: the rest wait for it.
      for (BMessage& later : held) waiting_import_->held.push_back(std::move(later));
      return;
    }
    BMessage next = std::move(held.front());
    held.pop_front();
    window_.DispatchMessage(&next);
  }
}

// The tempo shown, as the file's "BPM" attribute; a refused write, or a field that shows no
// tempo, tells why.
void LoopModule::WriteBpmAttribute() {
  if (AttributeFile == nullptr) return;
  float tempo = calc::ReadReal(LoopBpmTextControl->Text());
  // "---", text, 0, a negative or an endless value is no tempo: a stored one is worth more.
  if (!std::isfinite(tempo) || tempo <= 0) {
    ErrorString->SetText(kNoTempoText);
    return;
  }
  ssize_t written = AttributeFile->WriteAttr(kBpmAttribute, B_FLOAT_TYPE, 0, &tempo, sizeof tempo);
  // Just the reason: the line sits over the tempo field, and a longer text would not fit it.
  ErrorString->SetText(written < 0 ? StatusText(status_t(written)) : "");
}
