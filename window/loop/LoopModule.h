#pragma once

#include <array>
#include <memory>

#include "calc/LoopLength.h"
#include "platform/media/MediaDefs.h"
#include "platform/support/SupportDefs.h"
#include "window/Module.h"
#include "window/loop/AudioImport.h"

class BButton;
class BFile;
class BFilePanel;
class BMenuField;
class BMenuItem;
class BPictureButton;
class BRadioButton;
class BStringView;
class BTextControl;

namespace codes {
inline constexpr uint32 kLoopModule = FourCC("loop");
// The sample rates in the order of calc::kLoopRates, then the other controls.
inline constexpr uint32 kRates[] = {FourCC("96kz"), FourCC("64kz"), FourCC("48kz"), FourCC("44kz"), FourCC("32kz"),
                                    FourCC("22kz"), FourCC("16kz"), FourCC("12kz"), FourCC("11kz"), FourCC("8khz")};
inline constexpr uint32 kStereo = FourCC("ster");
inline constexpr uint32 kMono = FourCC("mono");
// The bar count committed; a message that carries kLoopBarsField sets the field to it first.
inline constexpr uint32 kLoopBars = FourCC("lbar");
inline constexpr const char* kLoopBarsField = "bars";
inline constexpr uint32 kBarUp = FourCC("lbup");
inline constexpr uint32 kBarDown = FourCC("lbdn");
inline constexpr uint32 kLoopTempo = FourCC("lbpm");
inline constexpr uint32 kLoopSamples = FourCC("lsam");
inline constexpr uint32 kLoopBytes = FourCC("lbyt");
inline constexpr uint32 kLoopSeconds = FourCC("lsec");
// Audio import: the button, the file chosen (its "refs"), the attribute button.
inline constexpr uint32 kImportAudio = FourCC("impo");
inline constexpr uint32 kFileChosen = FourCC("bopn");
inline constexpr uint32 kWriteBpmAttribute = FourCC("bpma");
// The module's own reminders: an import's pause after an error text is over, its file has been
// read, its file takes a while to read.
inline constexpr uint32 kImportPauseOver = FourCC("ipov");
inline constexpr uint32 kImportFileRead = FourCC("iprd");
inline constexpr uint32 kImportSlow = FourCC("islo");
}  // namespace codes

// Loop/Sample Calc: a loop's tempo, samples, bytes and seconds from any one of them, its bar
// count and format, and the import of an audio file's lengths and format.
class LoopModule : public Module {
 public:
  explicit LoopModule(const ModuleContext& context);
  ~LoopModule() override;
  static bool Owns(uint32 code);

  void MessageReceived(BMessage* message) override;
  bool Holds(BMessage* message) override;

 private:
  enum class Channels { kStereo, kMono };

  // LoopModule.cpp
  void BuildLoopStatusTexts();
  void BuildLoopControls();
  void HandleLoop(const BMessage* message);
  calc::LoopFormat SelectedLoopFormat() const;
  void ShowLoopTexts(const calc::LoopTexts& texts);
  void ShowBarStep(calc::BarStep step);

  // AudioImportSteps.cpp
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

  // The import's lines: the file's name, then its format, rate, coding and channels (their views
  // are named TEST1, TEST2, TEST3 and TEST5).
  BStringView* FileNameString = nullptr;
  BStringView* format_line_ = nullptr;
  BStringView* rate_line_ = nullptr;
  BStringView* coding_line_ = nullptr;
  BStringView* channels_line_ = nullptr;
  BStringView* ErrorString = nullptr;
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
  size_t rate_ = 3;  // in calc::kLoopRates: 44100 at start
  Channels channels_ = Channels::kStereo;
  float BarCount = 1.0f;  // the bar count the module last took over, not the bar field's text

  std::unique_ptr<BFilePanel> FilePanel;  // from the first time it is shown
  std::unique_ptr<BFile> AttributeFile;   // of the last import that reached the file; none before
  // An import waiting for its file to be read or out its pause after an error.
  std::unique_ptr<AudioImport> waiting_import_;
};
