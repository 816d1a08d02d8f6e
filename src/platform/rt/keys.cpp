/*
 * Builds two comparison forms of text: a trimmed, upper-cased key in which every i form is one
 * letter, and a Turkish sort key that compares correctly byte by byte. Both decode UTF-8 to code
 * points, map each one and encode back.
 */
#include "platform/rt/keys.h"

#include "platform/rt/strings.h"
#include "platform/rt/utf8.h"

namespace vexa::rt {

namespace {

// Latin base letter of a Turkish capital, or 0 for any other character.
char turkishBase(char32_t c) {
  switch (c) {
    case U'Ç': return 'C';
    case U'Ğ': return 'G';
    case U'İ': return 'I';
    case U'Ö': return 'O';
    case U'Ş': return 'S';
    case U'Ü': return 'U';
    default: return 0;
  }
}

}  // namespace

std::string keyFold(std::string_view text) {
  std::u32string u = toU32(AllTrim(text));
  for (char32_t& c : u) {
    c = (c == U'i' || c == U'ı' || c == U'İ') ? U'I' : upperChar(c);
  }
  return toUtf8(u);
}

bool sameKey(std::string_view a, std::string_view b) { return keyFold(a) == keyFold(b); }

std::string turkishUpper(std::string_view text) {
  std::u32string u = toU32(text);
  for (char32_t& c : u) c = (c == U'i') ? U'İ' : upperChar(c);
  return toUtf8(u);
}

std::string turkishSortKey(std::string_view text) {
  std::string out;
  for (char32_t c : toU32(turkishUpper(text))) {
    if (const char base = turkishBase(c)) {
      out.push_back(base);
      // '[' comes right after 'Z' and before every multi-byte lead byte, so "ÇAY" becomes "C[AY"
      // and sorts after "CZ".
      out.push_back('[');
    } else {
      appendUtf8(out, c);
    }
  }
  return out;
}

bool turkishLess(std::string_view a, std::string_view b) {
  return turkishSortKey(a) < turkishSortKey(b);
}

}  // namespace vexa::rt
