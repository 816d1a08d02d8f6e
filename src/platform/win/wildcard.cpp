#include "platform/win/wildcard.h"

#include "platform/rt/utf8.h"

namespace vexa::win {

char32_t foldCase(char32_t c) {
  if (c < 0x80) return (c >= U'A' && c <= U'Z') ? c + 0x20 : c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x130 || c == 0x131) return U'i';
  if (c == 0x178) return 0xFF;
  const bool evenUpper =
      (c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  if (evenUpper) return c | 1;
  const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if (oddUpper && (c & 1)) return c + 1;
  return c;
}

std::u32string foldCase(std::u32string text) {
  for (auto& c : text) c = foldCase(c);
  return text;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
  return foldCase(rt::toU32(a)) == foldCase(rt::toU32(b));
}

std::size_t wildPos(std::string_view pattern) {
  const std::u32string p = rt::toU32(pattern);
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] == U'*' || p[i] == U'?') return i + 1;
  }
  return 0;
}

bool wildMatch(std::string_view textUtf8, std::string_view patternUtf8, bool ignoreCase) {
  std::u32string text = rt::toU32(textUtf8);
  std::u32string pattern = rt::toU32(patternUtf8);
  if (ignoreCase) {
    text = foldCase(std::move(text));
    pattern = foldCase(std::move(pattern));
  }
  // Greedy scan that goes back to the last "*" on a mismatch and lets it swallow one more
  // character. Each "*" only ever moves forward, so the work is at most text x pattern, and no
  // recursion means no limit on the lengths.
  std::size_t t = 0;
  std::size_t p = 0;
  std::size_t starP = std::u32string::npos;
  std::size_t starT = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == U'*') {
      starP = p++;
      starT = t;
    } else if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == text[t])) {
      ++p;
      ++t;
    } else if (starP != std::u32string::npos) {
      p = starP + 1;
      t = ++starT;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == U'*') ++p;
  return p == pattern.size();
}

}  // namespace vexa::win
