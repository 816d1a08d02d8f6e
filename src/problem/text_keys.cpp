/*
 * Implements the small text helpers: trimming and upper-casing for keys, character-counted
 * padding, printf-style number texts and lenient number parsing.
 */
#include "problem/text_keys.h"

#include <cstdio>
#include <cstdlib>

#include "platform/rt/utf8.h"
#include "problem/item_list.h"

namespace vexa::problem {

std::string keyForm(std::string_view text) {
  // GAP: waits for the Turkish upper-casing of the common text helpers.
  std::string s = trimmed(text);
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

int charWidth(std::string_view text) { return static_cast<int>(rt::charCount(text)); }

std::string padRight(std::string_view text, int width) {
  std::string s(text);
  // Width counts characters, not bytes, so a two-byte letter pads like one; e.g. a 3-character
  // name with width 5 gets two blanks.
  const int n = charWidth(text);
  if (n < width) s.append(static_cast<std::size_t>(width - n), ' ');
  return s;
}

std::string numberText(double value, int width, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, value);
  return buf;
}

double numericValue(std::string_view text) {
  const std::string s = trimmed(text);
  // strtod reads the leading number and ignores what follows, so "12.5kg" gives 12.5 and "abc"
  // gives 0.
  return std::strtod(s.c_str(), nullptr);
}

}  // namespace vexa::problem
