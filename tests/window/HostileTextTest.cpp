#include <QImage>
#include <QWidget>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/interface/Menu.h"
#include "tests/NumberShape.h"
#include "tests/window/WindowFixture.h"

namespace {

struct HostileText {
  const char* name;
  std::string text;
};

const HostileText kHostileTexts[] = {
    {"Empty", ""},
    {"Spaces", "   "},
    {"NaN", "nan"},
    {"NegativeNaN", "-nan"},
    {"Infinity", "inf"},
    {"BeyondDouble", "1e400"},
    {"NegativeBeyondDouble", "-1e400"},
    {"BelowDouble", "1e-400"},
    {"NegativeZero", "-0"},
    {"HexadecimalFloat", "0x1p3"},
    {"TenThousandDigits", std::string(10000, '9')},
    {"TenThousandDigitFraction", "0." + std::string(9998, '0') + "1"},
    {"BeyondInt32", "-2147483649"},
    {"NonAscii", "\xE2\x99\xA9 = \xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x90 \xC2\xBD \xD9\xA1\xD9\xA2 \xF0\x9F\x8E\xB5"},
    {"ControlCharacters", "\x01\x02\t\x1b[2J\x7f\r\n12\b"},
};

// Every text field of the window, wherever it sits in the view tree.
void CollectTextControls(BView* view, std::vector<BTextControl*>* fields) {
  if (auto* field = dynamic_cast<BTextControl*>(view)) fields->push_back(field);
  for (int32 i = 0; i < view->CountChildren(); ++i) CollectTextControls(view->ChildAt(i), fields);
}

std::vector<BTextControl*> TextControlsOf(const BWindow* window) {
  std::vector<BTextControl*> fields;
  for (int32 i = 0; i < window->CountChildren(); ++i) CollectTextControls(window->ChildAt(i), &fields);
  return fields;
}

// Patch Change Calc shows a program number in all three of its fields, the typed one included;
// its octal field shows a bank-and-patch name ("A 11" to "B 88"), or nothing for a number that
// has none.
bool IsPatchChangeField(const std::string& name) {
  return name == "ZeroBasedTextControl" || name == "OneBasedTextControl" || name == "OctTextControl";
}

bool IsOctalName(const std::string& text) {
  return text.empty() || (text.size() == 4 && (text[0] == 'A' || text[0] == 'B') && text[1] == ' ' && text[2] >= '1' &&
                          text[2] <= '8' && text[3] >= '1' && text[3] <= '8');
}

bool ShowsAResult(const BTextControl* field, const std::string& shown) {
  if (std::string(field->Name()) == "OctTextControl") return IsOctalName(shown);
  return IsNumberOrNoValue(shown);
}

// Like RunUntilIdle, but a computation that keeps posting fails the test instead of hanging it.
bool Settles() {
  for (int handled = 0; handled < 10000; ++handled)
    if (!RunOneMessage()) return true;
  return false;
}

class HostileTextTest : public WindowFixture, public testing::WithParamInterface<HostileText> {};

// Each module in turn, and in it each field that it shows: the typed text is committed, and
// then the typed field keeps it (or, in Patch Change Calc, shows the number read from it) while
// every other field shows a result, or what it showed before anything was computed into it (its
// initial text or a text typed into it).
TEST_P(HostileTextTest, EveryFieldTakesItAndEveryResultStaysANumber) {
  const std::string& typed = GetParam().text;
  ShowEveryModule();
  std::vector<BTextControl*> fields = TextControlsOf(window_);
  ASSERT_GT(fields.size(), 40u);
  // What a field showed before a computation wrote into it, as long as none has.
  std::map<BTextControl*, std::optional<std::string>> untouched;
  for (BTextControl* field : fields) untouched[field] = field->Text();

  std::map<BTextControl*, bool> typed_into;
  BMenu* modules = window_->KeyMenuBar()->SubmenuAt(1);
  for (int32 m = 0; m < modules->CountItems(); ++m) {
    const std::string module = modules->ItemAt(m)->Label();
    modules->ItemAt(m)->Invoke();
    ASSERT_TRUE(Settles()) << module;
    for (BTextControl* field : fields) {
      if (field->IsHidden()) continue;
      const std::string name = field->Name();
      field->SetText(typed.c_str());
      field->Invoke();
      ASSERT_TRUE(Settles()) << module << ": " << name;
      typed_into[field] = true;
      untouched[field] = typed;
      if (IsPatchChangeField(name)) {
        EXPECT_TRUE(field->Text() == typed || ShowsAResult(field, field->Text())) << module << ": " << name;
      } else {
        EXPECT_EQ(field->Text(), typed) << module << ": " << name;
      }
      for (BTextControl* other : fields) {
        const std::string shown = other->Text();
        if (untouched[other] != shown) untouched[other].reset();
        EXPECT_TRUE(untouched[other] || ShowsAResult(other, shown))
            << module << ": after " << name << ", " << other->Name() << " shows \"" << shown << "\"";
      }
    }
    // The panel draws with whatever its fields hold.
    EXPECT_FALSE(WidgetOf(window_)->grab().toImage().isNull()) << module;
  }
  // No field lies outside the modules' panels.
  EXPECT_EQ(typed_into.size(), fields.size());
}

INSTANTIATE_TEST_SUITE_P(Texts, HostileTextTest, testing::ValuesIn(kHostileTexts),
                         [](const testing::TestParamInfo<HostileText>& case_info) { return case_info.param.name; });

}  // namespace
