/*
 * Checks the keystroke logic of the numeric and date masked edits on a MaskedEditState holding the
 * text, the selection start and end, and an optional caret. typeKeys feeds a list of keys into one
 * of the key functions and reads back the text and the caret. A caret the handler never set counts
 * as the end of the text. Numeric fields need their width and decimals set before they accept
 * digits.
 */
#include "controls/masked_entry.h"

#include <gtest/gtest.h>

#include "platform/prompt/clock.h"

using namespace vexa;
using namespace vexa::controls;

namespace {

// Becomes key code 0x2E with the delete flag set. 0x2E is also the ASCII code of '.', and the flag
// is what keeps Delete from being read as a point.
constexpr int kDelete = -1;  // the Delete key in the key lists below

struct Typed {
  std::string text;
  int caret;
};

// Types the keys one by one from the text with the selection [start, finish).
template <class Key>
Typed typeKeys(Key&& key, std::string text, int start, int finish, const std::vector<int>& keys) {
  // The caret starts unset; only a handler that places the caret sets it.
  MaskedEditState s{std::move(text), start, finish, std::nullopt};
  for (int k : keys) {
    key(s, k == kDelete ? 0x2E : k, k == kDelete);
  }
  return {s.text, s.caret.value_or(static_cast<int>(s.text.size()))};
}

Typed numeric(int length, int decimals, std::string text, int start, int finish,
              const std::vector<int>& keys) {
  MaskedNumeric field;
  field.setWidthAndDecimals(length, decimals);
  return typeKeys([&](MaskedEditState& s, int c, bool del) { numericKey(field, s, c, del); },
                  std::move(text), start, finish, keys);
}

Typed date(std::string text, int start, int finish, const std::vector<int>& keys) {
  return typeKeys([](MaskedEditState& s, int c, bool del) { dateKey(s, c, del); }, std::move(text),
                  start, finish, keys);
}

std::vector<int> chars(const std::string& s) { return std::vector<int>(s.begin(), s.end()); }

}  // namespace

TEST(MaskedNumeric, Keys) {
  struct Case {
    const char* name;
    int decimals;
    std::string text;
    int start;
    int finish;
    std::vector<int> keys;
    std::string result;
    int caret;
  };
  // All cases use width 10. Separators are inserted as digits arrive, and the caret counts them:
  // "12345" gives "12,345" with the caret at 6. With two decimals, seven integer digits fit, so an
  // eighth typed at the front drops the last. A sign key adds or removes the leading minus and
  // moves the caret with it, and a blank empties the field.
  const Case cases[] = {
      {"digits into an empty edit", 2, "", 0, 0, chars("12345"), "12,345", 6},
      {"a digit after the first", 2, "1,234", 1, 1, chars("9"), "19,234", 2},
      {"one, point", 2, "", 0, 0, chars("1."), "1.", 2},
      {"one, point, five", 2, "", 0, 0, chars("1.5"), "1.5", 3},
      {"the comma as the point", 2, "", 0, 0, chars("1,5"), "1.5", 3},
      {"a second point moves behind the first", 2, "1.5", 0, 0, chars("."), "1.5", 2},
      {"no decimals: point and comma ignored", 0, "12", 2, 2, chars(".,"), "12", 2},
      {"minus", 2, "1,234", 3, 3, chars("-"), "-1,234", 4},
      {"plus", 2, "-1,234", 3, 3, chars("+"), "1,234", 2},
      {"minus on a negative text", 2, "-1,234", 2, 2, chars("-"), "-1,234", 3},
      {"the blank clears", 2, "1,234.50", 4, 4, chars(" "), "", 0},
      {"backspace after a separator", 2, "1,234", 2, 2, {kCharBackspace}, "1,234", 2},
      {"backspace at 0", 2, "1,234", 0, 0, {kCharBackspace}, "1,234", 0},
      {"delete at the end", 2, "1,234", 5, 5, {kDelete}, "1,234", 5},
      {"delete after the caret", 2, "1,234", 0, 0, {kDelete}, "234", 0},
      {"delete is no point", 2, "12", 1, 1, {kDelete}, "1", 1},
      {"an eighth integer digit is cut", 2, "1,234,567", 0, 0, chars("9"), "9,123,456", 1},
      {"a digit after the lone sign", 2, "-", 0, 0, chars("5"), "-5", 2},
      {"decimals cut to two", 2, "1.50", 4, 4, chars("7"), "1.50", 4},
      {"a selection is replaced", 2, "1,234", 0, 5, chars("7"), "7", 1},
  };
  for (const auto& c : cases) {
    const Typed got = numeric(10, c.decimals, c.text, c.start, c.finish, c.keys);
    EXPECT_EQ(got.text, c.result) << c.name;
    EXPECT_EQ(got.caret, c.caret) << c.name;
  }
  // Before setWidthAndDecimals no digit goes in, but the sign and the blank work.
  MaskedNumeric none;
  MaskedEditState s{"", 0, 0, std::nullopt};
  numericKey(none, s, '5', false);
  EXPECT_EQ(s.text, "");
  numericKey(none, s, '-', false);
  EXPECT_EQ(s.text, "-");
  numericKey(none, s, ' ', false);
  EXPECT_EQ(s.text, "");
}

// The clock is fixed to 15 June 2024, the date that the '*' case expects.
TEST(MaskedDate, Keys) {
  ManualClock clock;
  clock.setLocalTime(rt::Date::fromYmd(2024, 6, 15));
  struct Case {
    const char* name;
    std::string text;
    int start;
    int finish;
    std::vector<int> keys;
    std::string result;
    int caret;  // -1: left to the edit (the end)
  };
  const std::string day = "12.05.2024";
  // A digit overwrites the character at the caret, and the caret skips the point: "37" at 0 leaves
  // it at 3. Delete and a typed point pull the rest of the text left across the points. M, m, Y
  // and y move by a month or a year with the day clamped, and D, +, d and - move by a day. Each of
  // these does nothing on a blank mask.
  const Case cases[] = {
      {"3 at 0", day, 0, 0, chars("3"), "32.05.2024", 1},
      {"3, 7 jump the point", day, 0, 0, chars("37"), "37.05.2024", 3},
      {"backspace behind the point", day, 3, 3, {kCharBackspace}, "1 .05.2024", 1},
      {"delete at 0", day, 0, 0, {kDelete}, "20.52.024 ", 0},
      {"a typed point acts as delete", day, 0, 0, chars("."), "20.52.024 ", 0},
      {"a digit at 10", day, 10, 10, chars("9"), day, -1},
      {"M on 31 January", "31.01.2024", 0, 0, chars("M"), "29.02.2024", -1},
      {"m on 15 January", "15.01.2024", 0, 0, chars("m"), "15.12.2023", -1},
      {"Y on 29 February", "29.02.2024", 0, 0, chars("Y"), "28.02.2025", -1},
      {"y", "29.02.2024", 0, 0, chars("y"), "28.02.2023", -1},
      {"D on 31 December", "31.12.2024", 0, 0, chars("D"), "01.01.2025", -1},
      {"+ as D", "31.12.2024", 0, 0, chars("+"), "01.01.2025", -1},
      {"d and -", "01.03.2024", 0, 0, chars("d-"), "28.02.2024", -1},
      {"D on a blank text", kDateMask, 0, 0, chars("Dd"), kDateMask, -1},
      {"M on a blank text", kDateMask, 0, 0, chars("MmYy"), kDateMask, -1},
      {"* writes today", kDateMask, 0, 0, chars("*"), "15.06.2024", -1},
      {"the blank clears", day, 4, 4, chars(" "), kDateMask, -1},
      {"all selected, 1", day, 0, 10, chars("1"), "1 .  .    ", 1},
      {"backspace on a selection", day, 2, 6, {kCharBackspace}, day, 2},
      {"delete on a selection", day, 2, 6, {kDelete}, day, 2},
      {"a letter does nothing", day, 1, 1, chars("x"), day, -1},
      // What the date keys wrote stays editable digit by digit.
      {"D, then a digit", "31.12.2024", 0, 0, {'D', '2'}, "21.01.2025", 1},
  };
  for (const auto& c : cases) {
    const Typed got = date(c.text, c.start, c.finish, c.keys);
    EXPECT_EQ(got.text, c.result) << c.name;
    // Cases with caret -1 leave the caret to the edit, so it is not checked.
    if (c.caret >= 0) EXPECT_EQ(got.caret, c.caret) << c.name;
  }
}

// A month move keeps the day unless the target month is shorter, as in 31 March − 13 months = 28
// February 2023, and an empty date stays empty. maskedDateText writes dd.mm.yyyy and turns an
// empty date into the blank mask.
TEST(MaskedDate, AddMonthKeepsTheDayOrTakesTheMonthsLast) {
  using rt::Date;
  EXPECT_EQ(addMonthsKeepingDay(Date::fromYmd(2024, 1, 31), 1), Date::fromYmd(2024, 2, 29));
  EXPECT_EQ(addMonthsKeepingDay(Date::fromYmd(2024, 2, 29), 12), Date::fromYmd(2025, 2, 28));
  EXPECT_EQ(addMonthsKeepingDay(Date::fromYmd(2024, 1, 15), -1), Date::fromYmd(2023, 12, 15));
  EXPECT_EQ(addMonthsKeepingDay(Date::fromYmd(2024, 3, 31), -13), Date::fromYmd(2023, 2, 28));
  EXPECT_EQ(addMonthsKeepingDay(Date::fromYmd(2024, 5, 20), 0), Date::fromYmd(2024, 5, 20));
  EXPECT_TRUE(addMonthsKeepingDay(Date(), 1).isEmpty());
  EXPECT_EQ(maskedDateText(Date::fromYmd(2024, 1, 5)), "05.01.2024");
  EXPECT_EQ(maskedDateText(Date()), "  .  .    ");
}
