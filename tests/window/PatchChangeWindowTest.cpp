/*
 * Checks the panel that shows one program number in three forms: counted from 0, counted from 1,
 * and as a letter with two digits. The tests type into one field or post a message, let the window
 * run until idle, and compare all three texts. They also check the channel menu and the bank
 * fields, which must leave the program fields alone when they are changed.
 */
#include <string>

#include "platform/interface/MenuField.h"
#include "platform/interface/MenuItem.h"
#include "platform/interface/PopUpMenu.h"
#include "platform/support/SupportDefs.h"
#include "tests/window/WindowFixture.h"

namespace {

constexpr const char* kZero = "ZeroBasedTextControl";
constexpr const char* kOne = "OneBasedTextControl";
constexpr const char* kOct = "OctTextControl";

class PatchChangeWindowTest : public WindowFixture {
 protected:
  // Puts a known text in all three fields, so that one the window has left alone can be told from
  // one it has rewritten.
  void FillWith(const char* text) {
    for (const char* name : {kZero, kOne, kOct}) Field(name)->SetText(text);
  }
  void ExpectFields(const char* zero, const char* one, const char* oct, const std::string& context) {
    EXPECT_EQ(Text(kZero), zero) << context;
    EXPECT_EQ(Text(kOne), one) << context;
    EXPECT_EQ(Text(kOct), oct) << context;
  }
};

TEST_F(PatchChangeWindowTest, FieldsStartEmptyOnThePatchPanel) {
  for (const char* name : {kZero, kOne, kOct}) {
    EXPECT_EQ(Text(name), "") << name;
    EXPECT_EQ(Field(name)->Parent(), window_->FindView("PatchDrawView")) << name;
  }
  EXPECT_EQ(Field(kZero)->Frame(), BRect(20, 110, 100, 125));
  EXPECT_EQ(Field(kOne)->Frame(), BRect(180, 110, 260, 125));
  EXPECT_EQ(Field(kOct)->Frame(), BRect(20, 185, 100, 200));
}

// The channel and the bank of what is sent: channel 1 and no bank select at start.
TEST_F(PatchChangeWindowTest, ChannelOneAndEmptyBankFieldsAtStart) {
  auto* channel = dynamic_cast<BMenuField*>(window_->FindView("ChannelMenuField"));
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->Parent(), window_->FindView("PatchDrawView"));
  EXPECT_EQ(channel->Frame(), BRect(180, 175, 260, 205));
  EXPECT_STREQ(channel->MenuLabel(), "1");
  BPopUpMenu* menu = channel->Menu();
  EXPECT_TRUE(menu->IsRadioMode());
  // Asserted because the lines below index the items. Positions count from 0 and channels from 1,
  // so item 9 is channel 10.
  ASSERT_EQ(menu->CountItems(), 16);
  for (int32 i = 0; i < 16; ++i) EXPECT_EQ(menu->ItemAt(i)->Label(), std::to_string(i + 1));
  EXPECT_EQ(menu->FindMarked(), menu->ItemAt(0));
  menu->ItemAt(9)->Invoke();
  RunUntilIdle();
  EXPECT_STREQ(channel->MenuLabel(), "10");
  EXPECT_EQ(Text(kZero), "");  // choosing a channel sends nothing and fills nothing

  for (const char* name : {"BankMsbTextControl", "BankLsbTextControl"}) {
    EXPECT_EQ(Text(name), "") << name;
    EXPECT_EQ(Field(name)->Parent(), window_->FindView("PatchDrawView")) << name;
    Enter(name, "5");
    RunUntilIdle();
    EXPECT_EQ(Text(name), "5");
    // A bank entry is kept for a later program and must not count as a program itself.
    EXPECT_EQ(Text(kZero), "");
  }
  EXPECT_EQ(Field("BankMsbTextControl")->Frame(), BRect(20, 260, 100, 275));
  EXPECT_EQ(Field("BankLsbTextControl")->Frame(), BRect(180, 260, 260, 275));
}

// Each entry overwrites the other two fields, except the octal field for a number without a name.
TEST_F(PatchChangeWindowTest, AnyFormTypedFillsTheOtherTwo) {
  // The letter is worth 0 or 64, the first digit eights and the second ones, both counted from 1:
  // "b 23" is 64 + 8 + 2 = 74. Digits outside 1-8 are still added up, so "A 19" is 8 and is shown
  // again as "A 21", while "B 99" is 136, has no name and stays as typed. -99999999999 is read as
  // -2147483648, and one less than that still shows without wrapping.
  const struct {
    const char* field;
    const char* typed;
    const char* zero;
    const char* one;
    const char* oct;
  } cases[] = {
      {kZero, "0", "0", "1", "A 11"},
      {kZero, "63", "63", "64", "A 88"},
      {kZero, "64", "64", "65", "B 11"},
      {kZero, "127", "127", "128", "B 88"},
      {kZero, "5abc", "5", "6", "A 16"},
      {kOne, "1", "0", "1", "A 11"},
      {kOne, "128", "127", "128", "B 88"},
      {kOct, "b 23", "74", "75", "B 23"},
      {kOct, "A 19", "8", "9", "A 21"},
      {kOct, "11", "0", "1", "A 11"},
      {kOct, "", "0", "1", "A 11"},
      // No program: the octal field keeps what it held.
      {kOne, "129", "128", "129", "old"},
      {kOne, "0", "-1", "0", "old"},
      {kZero, "-5", "-5", "-4", "old"},
      {kOct, "B 99", "136", "137", "B 99"},
      {kOct, "A 00", "-9", "-8", "A 00"},
      // Far beyond the 32-bit range the numbers saturate instead of overflowing.
      {kZero, "2147483647", "2147483646", "2147483648", "old"},
      {kOne, "-99999999999", "-2147483649", "-99999999999", "old"},
  };
  for (const auto& c : cases) {
    // Refilled for each row, or a text left from the row before could pass for a new one.
    FillWith("old");
    Enter(c.field, c.typed);
    RunUntilIdle();
    ExpectFields(c.zero, c.one, c.oct, std::string(c.field) + " <- " + c.typed);
  }
}

TEST_F(PatchChangeWindowTest, AProgramChangeCodeShowsTheMonitorsNumberAndOct2DoesNothing) {
  FillWith("old");
  window_->PostMessage(FourCC("oct2"));
  RunUntilIdle();
  ExpectFields("old", "old", "old", "oct2");
  // No program change has arrived: the monitor holds 0.
  window_->PostMessage(FourCC("pchg"));
  RunUntilIdle();
  ExpectFields("0", "1", "A 11", "pchg");
}

}  // namespace
