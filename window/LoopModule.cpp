/*
 * Builds the controls of the Loop/Sample panel and answers their messages. A change of tempo,
 * samples, bytes or seconds goes through HandleLoop to a calculation in calc, whose texts
 * ShowLoopTexts puts back into the fields. A change of channels or rate stores its flag first and
 * then posts kLoopTempo, so the lengths are worked out again from the shown tempo. BarCount
 * remembers the bar count that the shown tempo stands for; a bar change needs it as the old value.
 */
#include <algorithm>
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
#include "views/DisplayField.h"
#include "views/Panels.h"
#include "window/MainMenuWindow.h"
#include "window/MessageCodes.h"
#include "window/NewDisplayField.h"

namespace {

// In the order of calc::kLoopRates and of codes::kRates.
constexpr const char* kRateLabels[calc::kLoopRateCount] = {"96 kHz",    "64 kHz", "48 kHz",   "44.1 kHz",   "32 kHz",
                                                           "22.05 kHz", "16 kHz", "12.5 kHz", "11.025 kHz", "8 kHz"};
// This checks the number of codes only, not their order: two swapped entries would still compile
// and pair a label with another rate.
static_assert(std::size(codes::kRates) == calc::kLoopRateCount);

constexpr rgb_color kBlack = {0, 0, 0, 255};
constexpr rgb_color kStatusBlue = {0, 0, 255, 255};
constexpr rgb_color kErrorRed = {200, 0, 0, 255};

// The same size as the frames of both bar buttons: 178 - 158 = 20 wide and 124 - 115 = 9 high.
constexpr BRect kBarButtonFace(0, 0, 20, 9);
// The tip comes first. y grows downward, so a tip at 3 over a base at 6 points up, and the other
// way round points down.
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
  panel->SetHighColor(look.fill);
  panel->FillRect(kBarButtonFace);
  panel->SetHighColor(look.outline);
  panel->StrokeRect(kBarButtonFace);
  // The remainder closes the triangle: for i = 2 it gives 0, so the last line runs back to the
  // first point.
  for (size_t i = 0; i < 3; ++i) panel->StrokeLine(triangle[i], triangle[(i + 1) % 3]);
  panel->EndPicture();
  return picture;
}

BStringView* NewStatusText(BView* panel, const char* name, BRect frame, const BFont* font, rgb_color color,
                           alignment align, const char* initial = " ") {
  auto* text = new BStringView(frame, name, initial);
  text->SetFont(font);
  text->SetFontSize(12);
  text->SetHighColor(color);
  text->SetAlignment(align);
  panel->AddChild(text);
  return text;
}

float ValueOf(const BTextControl* field) { return calc::ReadReal(field->Text()); }

// A missing text leaves the field as it stands instead of clearing it.
void SetTextIfGiven(BTextControl* field, const std::optional<std::string>& text) {
  if (text) field->SetText(text->c_str());
}

}  // namespace

// The import's status lines; they come before the module's controls on the panel.
void MainMenuWindow::BuildLoopStatusTexts() {
  FileNameString =
      NewStatusText(loop_panel_, "FileNameString", BRect(11, 137, 194, 157), be_bold_font, kStatusBlue, B_ALIGN_CENTER);
  TEST1 = NewStatusText(loop_panel_, "TEST1", BRect(20, 158, 194, 178), be_plain_font, kBlack, B_ALIGN_LEFT);
  TEST2 = NewStatusText(loop_panel_, "TEST2", BRect(20, 179, 87, 199), be_plain_font, kBlack, B_ALIGN_LEFT);
  TEST3 = NewStatusText(loop_panel_, "TEST3", BRect(20, 200, 194, 220), be_plain_font, kBlack, B_ALIGN_LEFT);
  TEST5 = NewStatusText(loop_panel_, "TEST5", BRect(88, 179, 194, 199), be_plain_font, kBlack, B_ALIGN_LEFT);
  // Across the top of the tempo and lengths box, the one free line of the panel wide enough.
  ErrorString =
      NewStatusText(loop_panel_, "ErrorString", BRect(198, 107, 370, 123), be_plain_font, kErrorRed, B_ALIGN_LEFT, "");
}

void MainMenuWindow::BuildLoopControls() {
  auto* rates = new BPopUpMenu("44.1 kHz", true, true);
  // Item i joins label i with code i. HandleLoop turns the code back into i, which then picks the
  // flag and, in SelectedLoopFormat, the rate; index 3 is 44.1 kHz throughout.
  for (size_t i = 0; i < rate_items_.size(); ++i) {
    rate_items_[i] = new BMenuItem(kRateLabels[i], new BMessage(codes::kRates[i]));
    rates->AddItem(rate_items_[i]);
  }
  LoopMenuField = new BMenuField(BRect(120, 65, 190, 100), "LoopMenuField", nullptr, rates);
  LoopMenuField->SetAccessibleName("Sample Rate");
  loop_panel_->AddChild(LoopMenuField);

  // Captioned "Stereo" and "Mono" by the panel.
  StereoRadio = new BRadioButton(BRect(200, 60, 215, 80), "StereoRadio", nullptr, new BMessage(codes::kStereo));
  StereoRadio->SetAccessibleName("Stereo");
  loop_panel_->AddChild(StereoRadio);
  // This sets the button only; the calculations read StereoFlag, which HandleLoop changes.
  StereoRadio->SetValue(B_CONTROL_ON);
  MonoRadio = new BRadioButton(BRect(200, 80, 215, 100), "MonoRadio", nullptr, new BMessage(codes::kMono));
  MonoRadio->SetAccessibleName("Mono");
  loop_panel_->AddChild(MonoRadio);

  LoopBarsTextControl = NewDisplayField(loop_panel_, "LoopBarsTextControl", "Number of Bars", codes::kLoopBars,
                                        BRect(127, 116, 147, 136), "1");
  StyleDisplayField(LoopBarsTextControl, B_ALIGN_CENTER);

  // Each button takes its released face first and its pressed one second; swapped, it would look
  // pressed while at rest.
  std::unique_ptr<BPicture> up_off = RecordBarFace(loop_panel_, kReleased, kUpTriangle);
  std::unique_ptr<BPicture> up_on = RecordBarFace(loop_panel_, kPressed, kUpTriangle);
  std::unique_ptr<BPicture> down_off = RecordBarFace(loop_panel_, kReleased, kDownTriangle);
  std::unique_ptr<BPicture> down_on = RecordBarFace(loop_panel_, kPressed, kDownTriangle);
  BarUp =
      new BPictureButton(BRect(158, 115, 178, 124), "BarUp", up_off.get(), up_on.get(), new BMessage(codes::kBarUp));
  BarUp->SetAccessibleName("One bar more");
  loop_panel_->AddChild(BarUp);
  BarDown = new BPictureButton(BRect(158, 125, 178, 134), "BarDown", down_off.get(), down_on.get(),
                               new BMessage(codes::kBarDown));
  BarDown->SetAccessibleName("One bar less");
  loop_panel_->AddChild(BarDown);

  ImportButton =
      new BButton(BRect(45, 232, 160, 252), "ImportButton", "Import Audio File", new BMessage(codes::kImportAudio));
  loop_panel_->AddChild(ImportButton);
  AttributeButton = new BButton(BRect(45, 258, 160, 278), "AttributeButton", "Write BPM Attribute",
                                new BMessage(codes::kWriteBpmAttribute));
  loop_panel_->AddChild(AttributeButton);

  LoopBpmTextControl =
      NewDisplayField(loop_panel_, "LoopBpmTextControl", "BPM", codes::kLoopTempo, BRect(290, 125, 362, 155));
  LoopSamplesTextControl =
      NewDisplayField(loop_panel_, "LoopSamplesTextControl", "Samples", codes::kLoopSamples, BRect(290, 165, 362, 195));
  LoopBytesTextControl =
      NewDisplayField(loop_panel_, "LoopBytesTextControl", "Bytes", codes::kLoopBytes, BRect(290, 207, 362, 237));
  LoopSecondsTextControl =
      NewDisplayField(loop_panel_, "LoopSecondsTextControl", "Seconds", codes::kLoopSeconds, BRect(290, 252, 362, 282));
}

void MainMenuWindow::HandleLoop(uint32 code) {
  // The count in the field now; after an edit BarCount still holds the one before it.
  float bars = ValueOf(LoopBarsTextControl);
  switch (code) {
    case codes::kStereo:
    case codes::kMono:
      StereoFlag = code == codes::kStereo ? 1 : 0;
      // Posted, not called: the lengths follow when this message comes round, with the flag
      // already set and the tempo field as the starting point.
      PostMessage(codes::kLoopTempo);
      return;
    case codes::kLoopTempo:
      ShowLoopTexts(calc::LoopFromTempo(ValueOf(LoopBpmTextControl), bars, SelectedLoopFormat()));
      return;
    case codes::kLoopSamples:
      ShowLoopTexts(calc::LoopFromSamples(ValueOf(LoopSamplesTextControl), bars, SelectedLoopFormat()));
      return;
    case codes::kLoopBytes:
      ShowLoopTexts(calc::LoopFromBytes(ValueOf(LoopBytesTextControl), bars, SelectedLoopFormat()));
      return;
    case codes::kLoopSeconds:
      ShowLoopTexts(calc::LoopFromSeconds(ValueOf(LoopSecondsTextControl), bars, SelectedLoopFormat()));
      return;
    case codes::kLoopBars:
      // The old count goes in beside the new one, so this has to come before BarCount is
      // overwritten. Going from 1 bar to 2 and then to 4 passes 1 and 2, then 2 and 4. Only the
      // tempo is rewritten; samples, bytes and seconds stay as they are.
      LoopBpmTextControl->SetText(
          calc::RealText(calc::TempoForBarChange(ValueOf(LoopBpmTextControl), BarCount, bars)).c_str());
      BarCount = bars;
      return;
    case codes::kBarUp:
      // The step counts from BarCount, not from the field, so ShowBarStep replaces whatever text
      // the field holds.
      ShowBarStep(calc::OneBarMore(BarCount, ValueOf(LoopBpmTextControl)));
      return;
    case codes::kBarDown:
      ShowBarStep(calc::OneBarLess(BarCount, ValueOf(LoopBpmTextControl)));
      return;
  }
  // A rate item; the pop-up has marked it and shows its label.
  for (size_t i = 0; i < std::size(codes::kRates); ++i) {
    // A code that is no rate matches nothing and leaves the loop without effect.
    if (codes::kRates[i] != code) continue;
    SelectLoopRate(i);
    PostMessage(codes::kLoopTempo);
  }
}

void MainMenuWindow::SelectLoopRate(size_t index) {
  // Clearing all flags first leaves a single one set, whatever was chosen before. The index must
  // lie below the number of flags.
  RateFlags.fill(0);
  RateFlags[index] = 1;
}

// Exactly one rate flag is set: SelectLoopRate keeps it so.
calc::LoopFormat MainMenuWindow::SelectedLoopFormat() const {
  // The position of the set flag is the rate's index. With no flag set, find would give the end
  // and so an index past the last flag, which is why a rate must be selected before the first
  // calculation.
  auto selected = size_t(std::find(RateFlags.begin(), RateFlags.end(), 1) - RateFlags.begin());
  return {calc::kLoopRates[selected], StereoFlag == 1 ? 4.0f : 2.0f};
}

void MainMenuWindow::ShowLoopTexts(const calc::LoopTexts& texts) {
  SetTextIfGiven(LoopBpmTextControl, texts.tempo);
  SetTextIfGiven(LoopSamplesTextControl, texts.samples);
  SetTextIfGiven(LoopBytesTextControl, texts.bytes);
  SetTextIfGiven(LoopSecondsTextControl, texts.seconds);
}

void MainMenuWindow::ShowBarStep(calc::BarStep step) {
  // Stored first because the bars text below is made from it, and the next change of bars starts
  // from it.
  BarCount = step.bars;
  LoopBpmTextControl->SetText(calc::RealText(step.tempo).c_str());
  LoopBarsTextControl->SetText(calc::IntegerText(BarCount).c_str());
}
