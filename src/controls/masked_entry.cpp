/*
 * Applies one key at a time to the text and selection of a masked edit kept in MaskedEditState,
 * with no widget involved. Numeric keys edit a copy of the shown text, separators included.
 * reformat then rebuilds it as a sign, comma-grouped integer digits and decimals, and
 * mapCaretPosition carries the caret across that step through comma-free positions. Date keys work
 * on the ten-character day.month.year mask: they overwrite or shift digits in place, or replace
 * the whole text through maskedDateText. addMonthsKeepingDay serves the month and year keys.
 */
#include "controls/masked_entry.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "controls/calendar_grid.h"
#include "platform/prompt/clock.h"

namespace vexa::controls {

namespace {

// count is clamped to 0..size, so a negative count gives 0 and an oversized one counts the whole
// string.
int commasIn(const std::string& s, int count) {
  const int n = std::clamp(count, 0, static_cast<int>(s.size()));
  return static_cast<int>(std::count(s.begin(), s.begin() + n, ','));
}

std::string withoutCommas(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ','), s.end());
  return s;
}

bool isDigit(int c) { return c >= '0' && c <= '9'; }

// Sign, grouped integer digits and decimals of a typed text.
std::string reformat(const MaskedNumeric& field, std::string t) {
  // A leading minus is set aside, so the digit limit and the grouping below apply to the digits
  // only.
  std::string sign;
  if (!t.empty() && t.front() == '-') {
    sign = "-";
    t.erase(0, 1);
  }
  const std::size_t point = t.find('.');
  std::string digits = withoutCommas(point == std::string::npos ? t : t.substr(0, point));
  // Integer digits beyond integerDigits are cut from the right: with integerDigits 4, "12,345"
  // becomes "1234" and is then grouped as "1,234". A negative limit counts as 0.
  digits = digits.substr(0, static_cast<std::size_t>(std::max(0, field.integerDigits)));
  std::string decimals;
  if (point != std::string::npos) {
    decimals = t.substr(point + 1, static_cast<std::size_t>(std::max(0, field.decimalPlaces)));
  }
  std::string grouped;
  // Groups from the right in threes: "1234567" gives ",567", then ",234,567", leaving "1" in
  // front.
  while (digits.size() > 3) {
    grouped = "," + digits.substr(digits.size() - 3) + grouped;
    digits.erase(digits.size() - 3);
  }
  std::string out = sign + digits + grouped;
  // The point stays even with no decimals after it, so a point that was just typed survives the
  // reformatting.
  if (point != std::string::npos) out += "." + decimals;
  return out;
}

}  // namespace

// Toward the buffer, subtracts the commas before position in shown; back toward the display, adds
// the commas within the first base + 1 characters. For example, shown "1,234" with position 3
// gives buffer position 2.
int mapCaretPosition(const std::string& shown, int position, int base, bool toBuffer) {
  if (toBuffer) return position - commasIn(shown, position);
  return position + commasIn(shown, base + 1);
}

void numericKey(const MaskedNumeric& field, MaskedEditState& s, int code, bool deleteKey) {
  const std::string shown = s.text;
  std::string t = s.text;
  int start = s.start;
  const bool backspace = !deleteKey && code == kCharBackspace;
  const char c = deleteKey ? '\0' : static_cast<char>(code);

  // A selection is removed first and is the whole effect of Backspace or Delete; the caret goes to
  // the lower end of the selection.
  if (s.start != s.finish) {
    const int lo = std::min(s.start, s.finish);
    const int hi = std::max(s.start, s.finish);
    t.erase(static_cast<std::size_t>(lo), static_cast<std::size_t>(hi - lo));
    start = lo;
  } else if (deleteKey || backspace) {
    const int p = start + (deleteKey ? 1 : 0);
    if (p > 0 && p <= static_cast<int>(t.size())) {
      t.erase(static_cast<std::size_t>(p - 1), 1);
      start = p - 1;
    }
  }
  // b holds the caret in comma-free terms, measured against the text as it was before this key, so
  // the caret survives the regrouping that reformat does.
  int b = mapCaretPosition(shown, start, start, true);

  if (c == '-' && (t.empty() || t.front() != '-')) {
    t.insert(t.begin(), '-');
    ++b;
  } else if (c == '+' && !t.empty() && t.front() == '-') {
    t.erase(0, 1);
    if (b > 0) --b;
  } else if (c == ' ') {
    t.clear();
    b = 0;
    start = 0;
  } else if (!deleteKey && (isDigit(c) || (field.decimalPlaces != 0 && (c == '.' || c == ',')))) {
    const char typed = c == ',' ? '.' : c;
    // When the text is only "-", a digit typed at position 0 goes after the minus instead of
    // before it.
    if (b == 0 && t == "-") {
      ++b;
      ++start;
    }
    // A second point is not inserted, but the caret handling below still runs.
    if (!(typed == '.' && t.find('.') != std::string::npos)) {
      t.insert(static_cast<std::size_t>(std::min<int>(start, static_cast<int>(t.size()))), 1, typed);
      ++b;
    }
    // After a point, the caret goes just past the single point in the text, wherever the point was
    // typed.
    if (typed == '.') {
      start = static_cast<int>(t.find('.')) + 1;
      b = mapCaretPosition(shown, start, start, true);
    }
  }

  s.text = reformat(field, t);
  // The caret is mapped back through the new text's commas and clamped, because truncation can
  // make the text shorter.
  const int caret = std::clamp(mapCaretPosition(s.text, b, start, false), 0, static_cast<int>(s.text.size()));
  s.start = s.finish = caret;
  s.caret = caret;
}

bool dateKey(MaskedEditState& s, int code, bool deleteKey) {
  static const std::string mask = kDateMask;
  const int size = static_cast<int>(mask.size());
  const char c = static_cast<char>(code);
  int start = std::min(s.start, s.finish);
  const int finish = std::max(s.start, s.finish);
  const bool digit = !deleteKey && isDigit(code);
  const bool backspace = !deleteKey && code == kCharBackspace;
  // 0x2E is the character code of '.', which this edit handles like Delete.
  const bool deleteOrPoint = deleteKey || code == 0x2E;
  // The code > 0 test is needed because strchr also matches the terminating null of its set when
  // it searches for a zero character.
  const bool dateLetter = !deleteKey && code > 0 && std::strchr("+-dDmMyY* ", c) != nullptr;
  if (!((start < size && digit) || backspace || deleteOrPoint || dateLetter)) return false;

  std::string t = s.text;
  // The working text is forced to the mask's length, either padded with blanks or cut.
  t.resize(static_cast<std::size_t>(size), ' ');
  // Typing a digit over a selection first resets the selected characters to the mask's own blanks
  // and points.
  if (start != finish && start < size && digit) {
    for (int i = start; i < finish && i < size; ++i) t[static_cast<std::size_t>(i)] = mask[static_cast<std::size_t>(i)];
  }
  // The date is read from the text before this key, so the step keys move the date that is shown.
  const rt::Date date = rt::CToD(s.text);
  s.caret.reset();
  if (backspace || deleteOrPoint) {
    if (start == finish && backspace) {
      // Backspace just after a point hops over it and blanks the digit before it. With the caret
      // at 3 in "12.03.2024", the '2' at index 1 is blanked and the caret moves to 1.
      if (start > 0 && t[static_cast<std::size_t>(start - 1)] == '.') --start;
      if (start > 0) {
        t[static_cast<std::size_t>(start - 1)] = ' ';
        --start;
      }
    } else if (start == finish) {
      // Delete shifts the following digits one place left and inserts the points again. With the
      // caret at 0, "12.03.2024" becomes "20.32.024 ".
      if (start < size) t.erase(static_cast<std::size_t>(start), 1);
      t += ' ';
      t.erase(std::remove(t.begin(), t.end(), '.'), t.end());
      t = t.substr(0, 8);
      t.resize(8, ' ');
      t = t.substr(0, 2) + "." + t.substr(2, 2) + "." + t.substr(4);
    }
    // With a selection, Backspace and Delete change no character; the selection collapses to its
    // start.
    s.text = t;
    s.caret = start;
  } else if (c == '+' || c == 'D') {
    if (!date.isEmpty()) s.text = maskedDateText(date + 1);
  } else if (c == '-' || c == 'd') {
    if (!date.isEmpty()) s.text = maskedDateText(date - 1);
  } else if (c == 'M' || c == 'm' || c == 'Y' || c == 'y') {
    // M and Y step forward and m and y step back, by one month or by twelve.
    const int months = c == 'M' ? 1 : c == 'm' ? -1 : c == 'Y' ? 12 : -12;
    s.text = maskedDateText(addMonthsKeepingDay(date, months));
  } else if (c == '*') {
    s.text = maskedDateText(appToday());
  } else if (c == ' ') {
    s.text = maskedDateText({});
  } else if (digit && start < size) {
    t[static_cast<std::size_t>(start)] = c;
    while (start + 1 < size && mask[static_cast<std::size_t>(start + 1)] != ' ') ++start;
    s.text = t;
    s.caret = start + 1;
  }
  // Only keys that set a caret collapse the selection; the date-step keys leave its placement to
  // the edit.
  if (s.caret) s.start = s.finish = *s.caret;
  return true;
}

rt::Date addMonthsKeepingDay(rt::Date date, int months) {
  if (date.isEmpty()) return {};
  int month = date.month();
  int year = date.year();
  const int step = months < 0 ? -1 : 1;
  // The month is stepped one at a time so the year follows each wrap: month 1 minus one becomes
  // month 12 of the previous year.
  for (int i = 0; i < (months < 0 ? -months : months); ++i) {
    month += step;
    if (month < 1) {
      month = 12;
      --year;
    } else if (month > 12) {
      month = 1;
      ++year;
    }
  }
  const rt::Date first = rt::Date::fromYmd(year, month, 1);
  if (first.isEmpty()) return {};
  const rt::Date wanted = rt::Date::fromYmd(year, month, date.day());
  // A day that the target month lacks falls back to the month's last day: day 31 moved into a
  // 30-day month becomes day 30.
  return wanted.isEmpty() ? lastDayOfMonth(first) : wanted;
}

std::string maskedDateText(rt::Date d) {
  if (d.isEmpty()) return kDateMask;
  char text[16];
  // Day and month are padded to two digits and the year to four, which matches the mask's ten
  // characters.
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", d.day(), d.month(), d.year());
  return text;
}

}  // namespace vexa::controls
