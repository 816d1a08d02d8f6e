/*
 * Drives processNumericKey over a NumericField, given as total length and decimals, and a
 * NumericEditState holding the text, selection, replace flag, read-only flag, beep flag and value.
 * The tests check that each keystroke leaves a right-aligned, fixed-width formatted number with
 * the caret where expected, and that the value stays in step with the text. They also cover the
 * beep on refused keys, read-only and replace modes, and how NumericField formats, reads and
 * rounds numbers.
 */
#include <gtest/gtest.h>

#include "controls/numeric_entry.h"

using namespace vexa::controls;

namespace {

// A keystroke: ch gives a typed character with down false, and down gives a pressed key code such
// as kKeyBackspace.
struct Key {
  int code;
  bool down;
};
Key ch(char c) { return {c, false}; }
Key down(int k) { return {k, true}; }

struct Case {
  const char* what;
  int length;
  int decimals;
  const char* text;
  int caret;
  bool replaceAll;
  std::vector<Key> keys;
  const char* expected;
  int expectedCaret;
};

// The caret starts as a collapsed selection, and the keys are applied in order to one state.
NumericEditState run(const NumericField& f, const char* text, int caret, bool replaceAll,
                     const std::vector<Key>& keys) {
  NumericEditState st;
  st.text = text;
  st.selStart = st.selFinish = caret;
  st.replaceAll = replaceAll;
  for (const Key& k : keys) processNumericKey(f, st, k.code, k.down);
  return st;
}

}  // namespace

TEST(NumericEntry, KeystrokesKeepTheTextAFormattedNumber) {
  // Example: in "     12.50" the point is at index 7, so caret 8 sits right after it; typing 3
  // there shifts the decimals and gives "     12.35" with caret 9.
  const std::vector<Case> cases = {
      {"a digit replaces the value after entry", 10, 2, "     12.50", 3, true, {ch('7')}, "      7.00", 7},
      {"minus in replace mode shows 0, the next digit is negative", 10, 2, "     12.50", 0, true,
       {ch('-'), ch('5')}, "     -5.00", 7},
      {"minus, point, digit gives a negative fraction", 10, 2, "     12.50", 0, true,
       {ch('-'), ch('.'), ch('5')}, "     -0.50", 9},
      {"a digit is inserted at the caret", 10, 2, "     12.50", 6, false, {ch('7')}, "    172.50", 6},
      {"a digit in the leading blanks goes before the first digit", 10, 2, "     12.50", 2, false,
       {ch('7')}, "    712.50", 5},
      {"a digit right after the point shifts the decimals", 10, 2, "     12.50", 8, false, {ch('3')},
       "     12.35", 9},
      {"a digit further in drops the decimals after it", 10, 3, "    12.345", 8, false, {ch('9')},
       "    12.390", 9},
      {"backspace right after the point removes the first decimal", 10, 2, "     12.50", 8, false,
       {down(kKeyBackspace)}, "     12.00", 7},
      {"delete acts like backspace", 10, 2, "     12.50", 9, false, {down(kKeyDelete)},
       "     12.00", 8},
      {"backspace in the integer part keeps the caret from the right", 10, 2, "     12.50", 6,
       false, {down(kKeyBackspace)}, "      2.50", 6},
      {"backspace to zero puts the caret before the point", 10, 2, "      0.50", 9, false,
       {down(kKeyBackspace)}, "      0.00", 7},
      {"backspace in the integer part never reaches the decimals", 10, 2, "      2.50", 7, false,
       {down(kKeyBackspace), down(kKeyBackspace)}, "      0.50", 7},
      {"the point moves the caret from the integer part", 10, 2, "     12.50", 5, false,
       {ch('.')}, "     12.50", 6},
      {"the point in the decimals changes nothing", 10, 2, "     12.50", 9, false, {ch('.')},
       "     12.50", 9},
      {"plus on a positive number changes nothing", 10, 2, "     12.50", 6, false, {ch('+')},
       "     12.50", 6},
      {"minus makes it negative, a second minus changes nothing", 10, 2, "     12.50", 6, false,
       {ch('-'), ch('-')}, "    -12.50", 6},
      {"plus makes a negative number positive", 10, 2, "    -12.50", 6, false, {ch('+')},
       "     12.50", 6},
      {"letters are dropped", 10, 2, "     12.50", 6, false, {ch('a')}, "     12.50", 6},
      {"a letter in replace mode gives zero", 10, 2, "     12.50", 6, true, {ch('x')}, "      0.00", 7},
      {"no decimals: the point in replace mode gives 0, caret at the end", 6, 0, "    12", 0, true,
       {ch('.')}, "     0", 6},
      {"no decimals: digits go in at the caret", 6, 0, "    12", 6, false, {ch('3')}, "   123", 6},
      {"a full field refuses another digit", 5, 2, "12.50", 1, false, {ch('9')}, "12.50", 1},
      {"never formatted text is replaced", 10, 2, "", 0, false, {ch('4')}, "      4.00", 7},
  };
  // Each case also checks that the selection stays collapsed and that value equals the field's
  // reading of the expected text.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const NumericField f{c.length, c.decimals};
    const NumericEditState st = run(f, c.text, c.caret, c.replaceAll, c.keys);
    EXPECT_EQ(st.text, c.expected);
    EXPECT_EQ(st.selStart, c.expectedCaret);
    EXPECT_EQ(st.selFinish, st.selStart);
    EXPECT_EQ(st.value, f.value(c.expected));
  }
}

// "12.50" fills all 5 places, so the digit is refused with a beep and the value stays 12.5.
TEST(NumericEntry, AFullFieldBeepsAndKeepsItsValue) {
  const NumericField f{5, 2};
  NumericEditState st;
  st.text = "12.50";
  st.selStart = st.selFinish = 1;
  st.replaceAll = false;
  processNumericKey(f, st, '9', false);
  EXPECT_TRUE(st.beeped);
  EXPECT_DOUBLE_EQ(st.value, 12.5);
}

// With negatives barred, the minus beeps; in replace mode it is dropped, and the 5 that follows
// gives a positive 5.00.
TEST(NumericEntry, AFieldThatCannotBeNegativeRefusesTheMinus) {
  NumericField f{10, 2};
  f.negativeAllowed = false;
  NumericEditState st = run(f, "     12.50", 6, false, {ch('-')});
  EXPECT_EQ(st.text, "     12.50");
  EXPECT_TRUE(st.beeped);
  st = run(f, "     12.50", 0, true, {ch('-'), ch('5')});
  EXPECT_EQ(st.text, "      5.00");
}

// Typed characters, Backspace and Delete all return false here, unlike the true returned for
// kKeyLeft below, and the text is left unchanged.
TEST(NumericEntry, ReadOnlyEditsTakeNoKeysButConsumeThem) {
  const NumericField f{10, 2};
  NumericEditState st;
  st.text = "     12.50";
  st.selStart = st.selFinish = 6;
  st.replaceAll = false;
  st.readOnly = true;
  EXPECT_FALSE(processNumericKey(f, st, '7', false));
  EXPECT_FALSE(processNumericKey(f, st, kKeyBackspace, true));
  EXPECT_FALSE(processNumericKey(f, st, kKeyDelete, true));
  EXPECT_EQ(st.text, "     12.50");
}

TEST(NumericEntry, NavigationKeysLeaveReplaceModeAndAreHandedOn) {
  const NumericField f{10, 2};
  NumericEditState st;
  st.text = "     12.50";
  // Replace mode is set, and the Left key clears it and puts the caret at 7, the index of the
  // point.
  selectAllForReplace(st);
  EXPECT_TRUE(processNumericKey(f, st, kKeyLeft, true));
  EXPECT_FALSE(st.replaceAll);
  EXPECT_EQ(st.selStart, 7);  // before the point, where the edit moves on from
  EXPECT_EQ(st.text, "     12.50");
  // A double click selects everything for replacing again.
  selectAllForReplace(st);
  processNumericKey(f, st, '3', false);
  EXPECT_EQ(st.text, "      3.00");
}

// A selection of all 10 characters is replaced even though replaceAll is false.
TEST(NumericEntry, ASelectionOfEverythingIsReplacedByTheNextKey) {
  const NumericField f{10, 2};
  NumericEditState st;
  st.text = "     12.50";
  st.selStart = 0;
  st.selFinish = 10;
  st.replaceAll = false;
  processNumericKey(f, st, '8', false);
  EXPECT_EQ(st.text, "      8.00");
}

// -0.001 rounds to 0.00 with no minus sign; 1e12 is too wide for 10 places and shows as asterisks;
// value allows blanks after the sign and reads non-numbers as 0; setField drops the thousands
// comma, and with -1 the number becomes negative.
TEST(NumericField, FormatsAndReadsNumbers) {
  const NumericField f{10, 2};
  EXPECT_EQ(f.transform(-0.001), "      0.00");
  EXPECT_EQ(f.transform(1e12), "**********");
  EXPECT_DOUBLE_EQ(f.value("-   12.5"), -12.5);
  EXPECT_DOUBLE_EQ(f.value("abc"), 0.0);
  EXPECT_EQ(f.setField("1,234.5"), "   1234.50");
  EXPECT_EQ(f.setField("     12.50", -1), "    -12.50");
}

// Halves round away from zero (0.125 to 0.13, -2.5 to -3), 1.005 shows as 1.01, and -0.004 shows
// as 0.00 with no sign; the width is always 8.
TEST(NumericEntry, TheEditRoundsAsEveryOtherNumberIsShown) {
  const struct {
    double value;
    int decimals;
    const char* shown;
  } cases[] = {
      {0.125, 2, "0.13"}, {2.5, 0, "3"}, {-2.5, 0, "-3"}, {1.005, 2, "1.01"}, {-0.004, 2, "0.00"},
  };
  for (const auto& c : cases) {
    const NumericField f{8, c.decimals};
    std::string t = f.transform(c.value);
    // The leading blanks are cut off before the visible number is compared.
    EXPECT_EQ(t.substr(t.find_first_not_of(' ')), c.shown) << c.value;
    EXPECT_EQ(t.size(), 8u);
  }
}
