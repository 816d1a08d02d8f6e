/*
 * Implements the Turkish text helpers. Upper-casing and the sort key are delegated to rt
 * functions. Latinizing maps each decoded code point through plainLetter. The number filters and
 * name sanitizers work byte by byte on the trimmed UTF-8 text.
 */
#include "common/turkish_text.h"

#include "common/message_boxes.h"
#include "platform/rt/keys.h"
#include "platform/rt/strings.h"
#include "platform/rt/utf8.h"

namespace vexa {

namespace {

// Plain Latin letter of a Turkish letter, or 0 for any other character.
char plainLetter(char32_t c) {
  switch (c) {
    case U'ş': return 's';
    case U'Ş': return 'S';
    case U'ü': return 'u';
    case U'Ü': return 'U';
    case U'ö': return 'o';
    case U'Ö': return 'O';
    case U'ı': return 'i';
    case U'İ': return 'I';
    case U'ç': return 'c';
    case U'Ç': return 'C';
    case U'ğ': return 'g';
    case U'Ğ': return 'G';
    default: return 0;
  }
}

// Trims, then replaces every character found in `set` by "_".
std::string replaceSet(std::string_view text, std::string_view set) {
  std::string t = rt::AllTrim(text);
  for (char& c : t) {
    // The test runs on bytes, but every byte of a multi-byte UTF-8 letter is 0x80 or above and
    // none is in the ASCII sets, so Turkish letters pass through unchanged.
    if (set.find(c) != std::string_view::npos) c = '_';
  }
  return t;
}

// Trims, turns "," into "." and keeps the characters of `allowed`.
std::string numberFilter(std::string_view text, std::string_view allowed) {
  std::string out;
  for (char c : rt::AllTrim(text)) {
    // The comma is turned into a point before the allowed test, so "12,5" gives "12.5" even though
    // "," is not in any allowed set.
    if (c == ',') c = '.';
    if (allowed.find(c) != std::string_view::npos) out.push_back(c);
  }
  return out;
}

std::string withoutBlanks(std::string_view s) { return rt::StrTran(s, " "); }

}  // namespace

std::string upperTurkish(std::string_view text) { return rt::turkishUpper(text); }


std::string latinizeTurkish(std::string_view text) {
  std::u32string u = rt::toU32(text);
  for (char32_t& c : u) {
    // The work is done on decoded code points, so a two-byte letter such as ş becomes the one-byte
    // s; characters for which plainLetter gives 0 stay as they are.
    if (const char p = plainLetter(c)) c = static_cast<char32_t>(p);
  }
  return rt::toUtf8(u);
}

// Upper-casing comes first, so "istanbul" becomes "İSTANBUL" and then "ISTANBUL", and "ılık"
// becomes "ILIK".
std::string upperTurkishLatinized(std::string_view text) { return latinizeTurkish(upperTurkish(text)); }

std::string turkishCollation(std::string_view text) { return rt::turkishSortKey(text); }

std::string filterSignedNumber(std::string_view text) { return numberFilter(text, "-.0123456789"); }
std::string filterUnsignedNumber(std::string_view text) { return numberFilter(text, ".0123456789"); }

std::string typedNumber(std::string_view text, bool negativeAllowed) {
  if (negativeAllowed) return filterSignedNumber(text);
  // The tone only signals the refusal; the minus is still removed by the unsigned filter below,
  // and the filtered text is returned.
  if (text.find('-') != std::string_view::npos) playErrorTone();
  return filterUnsignedNumber(text);
}

std::string sanitizeFileStem(std::string_view text) { return replaceSet(text, "|:.*\\/?<>"); }

std::string sanitizeColumnName(std::string_view text) {
  return replaceSet(text, "\" @~`!#$%^&*()+\\-|/=?.,<>';:[]{}");
}

std::size_t positionIgnoringBlanks(const std::vector<std::string>& items, std::string_view text) {
  const std::string wanted = withoutBlanks(text);
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The result is i + 1 so that 0 can mean "not found"; with duplicates, the first match wins.
    if (withoutBlanks(items[i]) == wanted) return i + 1;
  }
  return 0;
}

}  // namespace vexa
