/*
 * Builds the fixed 11-character text of a typed number in steps. The text is trimmed, commas
 * become points, a minus survives only if it came first, and every other non-number character is
 * dropped. Leading zeros are stripped, the fraction is cut or padded to `decimals` digits, a bare
 * point gets its zero back, and the result is right-aligned.
 */
#include "common/typed_number.h"

#include <algorithm>

namespace vexa::detail {

std::string trimBlanks(std::string_view text) {
  const auto a = text.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  return std::string(text.substr(a, text.find_last_not_of(' ') - a + 1));
}

std::string typedNumberText(std::string_view value, unsigned decimals) {
  const std::string blanks(11, ' ');
  std::string t = trimBlanks(value);
  if (t.empty()) return blanks;
  std::replace(t.begin(), t.end(), ',', '.');
  if (t.find('-') != std::string::npos) {
    const bool negative = t.front() == '-';
    t.erase(std::remove(t.begin(), t.end(), '-'), t.end());
    // Every minus is removed and one is put back only if the text began with it: "-5-3" gives
    // "-53", and "5-3" gives "53".
    if (negative) t.insert(t.begin(), '-');
  }
  std::string kept;
  for (char c : t) {
    if (c == '-' || c == '.' || (c >= '0' && c <= '9')) kept += c;
  }
  t = kept;
  if (t.empty()) return blanks;
  while (!t.empty() && t.front() == '0') t.erase(0, 1);
  if (t.empty()) t = "0";
  if (decimals > 0) {
    const auto p = t.find('.');
    if (p != std::string::npos) {
      std::string whole = t.substr(0, p);
      std::string fraction = t.substr(p + 1);
      // Extra points inside the fraction are removed, so "1.2.3" keeps the fraction "23".
      fraction.erase(std::remove(fraction.begin(), fraction.end(), '.'), fraction.end());
      // resize both truncates and pads, without rounding: "3.14159" with 2 decimals gives "3.14",
      // and "3.1" gives "3.10".
      fraction.resize(decimals, '0');
      t = whole + "." + fraction;
    } else {
      t += "." + std::string(decimals, '0');
    }
  } else if (const auto p = t.find('.'); p != std::string::npos) {
    t.erase(p);
  }
  if (t.front() == '.') t.insert(t.begin(), '0');
  // Covers a negative value below one: "-.5" becomes "-0.5".
  if (t.rfind("-.", 0) == 0) t.replace(0, 2, "-0.");
  // A text longer than the field is cut to its first 11 characters, not rounded, so trailing
  // digits are lost.
  if (t.size() >= 11) return t.substr(0, 11);
  return std::string(11 - t.size(), ' ') + t;
}

}  // namespace vexa::detail
