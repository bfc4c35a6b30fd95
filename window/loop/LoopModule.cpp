/*
 * Builds the loop calculator's controls on the panel and keeps tempo, samples, bytes and seconds
 * in step with each other. MessageReceived hands the import codes to HandleAudioImport and the
 * rest to HandleLoop, which reads the fields, lets a calc function work out the new values and
 * writes them back as text. Between messages the module remembers the rate's index, the channel
 * mode and BarCount; the other inputs are read from the text fields each time. A change of rate or
 * channels posts kLoopTempo, so that the lengths are worked out from the tempo field.
 */
#include "window/loop/LoopModule.h"

#include <memory>

#include "calc/LoopLength.h"
#include "calc/NumberText.h"
#include "platform/app/Message.h"
#include "platform/interface/Button.h"
#include "platform/interface/MenuField.h"
#include "platform/interface/MenuItem.h"
#include "platform/interface/Picture.h"
#include "platform/interface/PictureButton.h"
#include "platform/interface/PopUpMenu.h"
#include "platform/interface/RadioButton.h"
#include "platform/interface/StringView.h"
#include "platform/interface/TextControl.h"
#include "platform/interface/Window.h"
#include "platform/storage/File.h"
#include "platform/storage/FilePanel.h"
#include "views/Colors.h"
#include "views/DisplayField.h"
#include "window/MessageCodes.h"
#include "window/NewDisplayField.h"
#include "window/NewTextLine.h"

namespace {

// In the order of calc::kLoopRates and of codes::kRates.
constexpr const char* kRateLabels[calc::kLoopRateCount] = {"96 kHz",    "64 kHz", "48 kHz",   "44.1 kHz",   "32 kHz",
                                                           "22.05 kHz", "16 kHz", "12.5 kHz", "11.025 kHz", "8 kHz"};
// A rate's label, code and value are matched by index alone, so a rate added to one table has to
// go into the others at the same place.
static_assert(std::size(codes::kRates) == calc::kLoopRateCount);

// As large as the bar buttons' frames in BuildLoopControls: 178 - 158 = 20 across and 124 - 115 =
// 9 down. Change them together.
constexpr BRect kBarButtonFace(0, 0, 20, 9);
// y grows downwards, so the tip at y 3 lies above the base at y 6.
constexpr BPoint kUpTriangle[] = {{10, 3}, {17, 6}, {3, 6}};
constexpr BPoint kDownTriangle[] = {{10, 6}, {17, 3}, {3, 3}};

struct BarButtonLook {
  rgb_color fill;
  rgb_color outline;
};
constexpr BarButtonLook kReleased = {{235, 235, 235, 255}, kBlack};
constexpr BarButtonLook kPressed = {{200, 200, 200, 255}, {148, 148, 148, 255}};

// A bar button's face recorded on the panel: a box with a closed triangle in it.
std::unique_ptr<BPicture> RecordBarFace(BView* panel, BarButtonLook look, const BPoint (&triangle)[3]) {
  auto picture = std::make_unique<BPicture>();
  panel->BeginPicture(picture.get());
  // The fill comes first: it covers the whole box, and would paint over the outline and the
  // triangle if it came after them.
  panel->SetHighColor(look.fill);
  panel->FillRect(kBarButtonFace);
  panel->SetHighColor(look.outline);
  panel->StrokeRect(kBarButtonFace);
  // The remainder closes the shape: for i = 2 the line runs from point 2 back to point 0.
  for (size_t i = 0; i < 3; ++i) panel->StrokeLine(triangle[i], triangle[(i + 1) % 3]);
  panel->EndPicture();
  return picture;
}

// An absent text leaves the field as it is, which differs from an empty text, which would clear
// it.
void SetTextIfGiven(BTextControl* field, const std::optional<std::string>& text) {
  if (text) field->SetText(text->c_str());
}

constexpr uint32 kLoopCodes[] = {codes::kStereo,      codes::kMono,      codes::kLoopBars,
                                 codes::kBarUp,       codes::kBarDown,   codes::kLoopTempo,
                                 codes::kLoopSamples, codes::kLoopBytes, codes::kLoopSeconds};
// "Open Audio File" comes here when File Tempo Calc does not show.
constexpr uint32 kImportCodes[] = {codes::kOpenAudioFile, codes::kImportAudio, codes::kFileChosen,
                                   codes::kWriteBpmAttribute};

}  // namespace

LoopModule::LoopModule(const ModuleContext& context) : Module(context) {
  BuildLoopStatusTexts();
  BuildLoopControls();
}

// Deleting the BFile and the BFilePanel held by unique_ptr needs their complete types, which this
// file includes.
LoopModule::~LoopModule() = default;

bool LoopModule::Owns(uint32 code) {
  return IsOneOf(code, codes::kRates) || IsOneOf(code, kLoopCodes) || IsOneOf(code, kImportCodes);
}

// A code in none of the tables would reach HandleLoop too, where it matches no case and no rate
// and changes nothing.
void LoopModule::MessageReceived(BMessage* message) {
  if (IsOneOf(message->what, kImportCodes))
    HandleAudioImport(message);
  else
    HandleLoop(message);
}

// The import's status lines; they come before the module's controls on the panel.
void LoopModule::BuildLoopStatusTexts() {
  // A line without text keeps its height: a space until the import writes it.
  FileNameString = NewTextLine(&panel_, "FileNameString", BRect(11, 137, 194, 157), be_bold_font, kFileNameBlue,
                               B_ALIGN_CENTER, " ");
  format_line_ = NewTextLine(&panel_, "TEST1", BRect(20, 158, 194, 178), be_plain_font, kBlack, B_ALIGN_LEFT, " ");
  // Shares its row with channels_line_: both run from 179 to 199 down, this one from 20 to 87
  // across and the other from 88 to 194.
  rate_line_ = NewTextLine(&panel_, "TEST2", BRect(20, 179, 87, 199), be_plain_font, kBlack, B_ALIGN_LEFT, " ");
  coding_line_ = NewTextLine(&panel_, "TEST3", BRect(20, 200, 194, 220), be_plain_font, kBlack, B_ALIGN_LEFT, " ");
  channels_line_ = NewTextLine(&panel_, "TEST5", BRect(88, 179, 194, 199), be_plain_font, kBlack, B_ALIGN_LEFT, " ");
  // Across the top of the tempo and lengths box, the one free line of the panel wide enough.
  ErrorString = NewTextLine(&panel_, "ErrorString", BRect(198, 107, 370, 123), be_plain_font, kErrorRed, B_ALIGN_LEFT);
}

// The controls made with new pass to the view tree once they are added, and the menu items to
// their menu. The module's pointers only refer to them, so the destructor deletes none.
void LoopModule::BuildLoopControls() {
  auto* rates = new BPopUpMenu("44.1 kHz", true, true);
  for (size_t i = 0; i < rate_items_.size(); ++i) {
    rate_items_[i] = new BMenuItem(kRateLabels[i], new BMessage(codes::kRates[i]));
    rates->AddItem(rate_items_[i]);
  }
  LoopMenuField = new BMenuField(BRect(120, 65, 190, 100), "LoopMenuField", nullptr, rates);
  // The field is made without a label, so its purpose has to be named here; the radio buttons and
  // bar buttons below get their names for the same reason.
  LoopMenuField->SetAccessibleName("Sample Rate");
  panel_.AddChild(LoopMenuField);

  // Captioned "Stereo" and "Mono" by the panel.
  StereoRadio = new BRadioButton(BRect(200, 60, 215, 80), "StereoRadio", nullptr, new BMessage(codes::kStereo));
  StereoRadio->SetAccessibleName("Stereo");
  panel_.AddChild(StereoRadio);
  StereoRadio->SetValue(B_CONTROL_ON);
  MonoRadio = new BRadioButton(BRect(200, 80, 215, 100), "MonoRadio", nullptr, new BMessage(codes::kMono));
  MonoRadio->SetAccessibleName("Mono");
  panel_.AddChild(MonoRadio);

  LoopBarsTextControl = NewDisplayField(&panel_, "LoopBarsTextControl", "Number of Bars", codes::kLoopBars,
                                        BRect(127, 116, 147, 136), "1");
  StyleDisplayField(LoopBarsTextControl, B_ALIGN_CENTER);

  // Recorded once for both states of each button; these four pictures belong to this function and
  // go when it returns.
  std::unique_ptr<BPicture> up_off = RecordBarFace(&panel_, kReleased, kUpTriangle);
  std::unique_ptr<BPicture> up_on = RecordBarFace(&panel_, kPressed, kUpTriangle);
  std::unique_ptr<BPicture> down_off = RecordBarFace(&panel_, kReleased, kDownTriangle);
  std::unique_ptr<BPicture> down_on = RecordBarFace(&panel_, kPressed, kDownTriangle);
  BarUp =
      new BPictureButton(BRect(158, 115, 178, 124), "BarUp", up_off.get(), up_on.get(), new BMessage(codes::kBarUp));
  BarUp->SetAccessibleName("One bar more");
  panel_.AddChild(BarUp);
  BarDown = new BPictureButton(BRect(158, 125, 178, 134), "BarDown", down_off.get(), down_on.get(),
                               new BMessage(codes::kBarDown));
  BarDown->SetAccessibleName("One bar less");
  panel_.AddChild(BarDown);

  ImportButton =
      new BButton(BRect(45, 232, 160, 252), "ImportButton", "Import Audio File", new BMessage(codes::kImportAudio));
  panel_.AddChild(ImportButton);
  AttributeButton = new BButton(BRect(45, 258, 160, 278), "AttributeButton", "Write BPM Attribute",
                                new BMessage(codes::kWriteBpmAttribute));
  panel_.AddChild(AttributeButton);

  LoopBpmTextControl =
      NewDisplayField(&panel_, "LoopBpmTextControl", "BPM", codes::kLoopTempo, BRect(290, 125, 362, 155));
  LoopSamplesTextControl =
      NewDisplayField(&panel_, "LoopSamplesTextControl", "Samples", codes::kLoopSamples, BRect(290, 165, 362, 195));
  LoopBytesTextControl =
      NewDisplayField(&panel_, "LoopBytesTextControl", "Bytes", codes::kLoopBytes, BRect(290, 207, 362, 237));
  LoopSecondsTextControl =
      NewDisplayField(&panel_, "LoopSecondsTextControl", "Seconds", codes::kLoopSeconds, BRect(290, 252, 362, 282));
}

void LoopModule::HandleLoop(const BMessage* message) {
  const uint32 code = message->what;
  const char* given_bars = nullptr;
  // A sender may put the new bar count into the message as text. It goes into the field before the
  // field is read below, so it takes the same path as a typed count. Without that text, what the
  // field shows counts.
  if (code == codes::kLoopBars && message->FindString(codes::kLoopBarsField, &given_bars) == B_OK)
    LoopBarsTextControl->SetText(given_bars);
  float bars = DisplayFieldValue(LoopBarsTextControl);
  switch (code) {
    case codes::kStereo:
    case codes::kMono:
      channels_ = code == codes::kStereo ? Channels::kStereo : Channels::kMono;
      // Posted, not called: an import posts the channel code before it fills in the tempo field,
      // and the recomputation then comes after that and uses the new tempo.
      window_.PostMessage(codes::kLoopTempo);
      return;
    case codes::kLoopTempo:
      ShowLoopTexts(calc::LoopFromTempo(DisplayFieldValue(LoopBpmTextControl), bars, SelectedLoopFormat()));
      return;
    case codes::kLoopSamples:
      ShowLoopTexts(calc::LoopFromSamples(DisplayFieldValue(LoopSamplesTextControl), bars, SelectedLoopFormat()));
      return;
    case codes::kLoopBytes:
      ShowLoopTexts(calc::LoopFromBytes(DisplayFieldValue(LoopBytesTextControl), bars, SelectedLoopFormat()));
      return;
    case codes::kLoopSeconds:
      ShowLoopTexts(calc::LoopFromSeconds(DisplayFieldValue(LoopSecondsTextControl), bars, SelectedLoopFormat()));
      return;
    case codes::kLoopBars:
      // BarCount is still the count before the change here, and the calculation needs both the old
      // and the new one. Setting it first would make the two equal. The length fields are not
      // touched.
      LoopBpmTextControl->SetText(
          calc::RealText(calc::TempoForBarChange(DisplayFieldValue(LoopBpmTextControl), BarCount, bars)).c_str());
      BarCount = bars;
      return;
    case codes::kBarUp:
      // Steps from BarCount and not from the text in the bars field, so a count typed there but
      // not yet reported by kLoopBars is overwritten by the result.
      ShowBarStep(calc::OneBarMore(BarCount, DisplayFieldValue(LoopBpmTextControl)));
      return;
    case codes::kBarDown:
      ShowBarStep(calc::OneBarLess(BarCount, DisplayFieldValue(LoopBpmTextControl)));
      return;
  }
  // A rate item; the pop-up has marked it and shows its label.
  for (size_t i = 0; i < std::size(codes::kRates); ++i) {
    if (codes::kRates[i] != code) continue;
    // The index is kept, not the rate: the item labelled "44.1 kHz" is at index 3, so rate_
    // becomes 3 and picks calc::kLoopRates[3] from then on.
    rate_ = i;
    window_.PostMessage(codes::kLoopTempo);
  }
}

// rate_ must stay below calc::kLoopRateCount, as nothing checks it here; both loops that set it,
// in HandleLoop and in ShowAudioFormat, stay within the table. The second value is 4 for stereo
// and 2 for mono.
calc::LoopFormat LoopModule::SelectedLoopFormat() const {
  return {calc::kLoopRates[rate_], channels_ == Channels::kStereo ? 4.0f : 2.0f};
}

// The calculation decides which fields change by the texts it fills in, so this works for every
// kind of input.
void LoopModule::ShowLoopTexts(const calc::LoopTexts& texts) {
  SetTextIfGiven(LoopBpmTextControl, texts.tempo);
  SetTextIfGiven(LoopSamplesTextControl, texts.samples);
  SetTextIfGiven(LoopBytesTextControl, texts.bytes);
  SetTextIfGiven(LoopSecondsTextControl, texts.seconds);
}

// The field's text is made from BarCount, so the two agree and a later kLoopBars starts from the
// count that belongs to the tempo shown.
void LoopModule::ShowBarStep(calc::BarStep step) {
  BarCount = step.bars;
  LoopBpmTextControl->SetText(calc::RealText(step.tempo).c_str());
  LoopBarsTextControl->SetText(calc::IntegerText(BarCount).c_str());
}
