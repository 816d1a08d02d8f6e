/*
 * Converts between UTF-8 and code points with one decoder, decodeOne, which toU32 and nextChar
 * share, so charCount and byteOffset agree with toU32 on where each character ends. A byte that
 * starts no valid sequence counts as one character, and toU32 writes U+FFFD for it.
 */
#include "platform/rt/utf8.h"

namespace vexa::rt {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence that starts at s[i] and its code point; 0 when invalid.
std::size_t decodeOne(std::string_view s, std::size_t i, char32_t& cp) {
  // Callers pass i < s.size().
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  std::size_t len = 0;
  char32_t min = 0;
  // The lead byte gives the length: 110xxxxx starts two bytes, 1110xxxx three and 11110xxx four.
  // Continuation bytes (10xxxxxx) and 0xF8..0xFF start nothing.
  if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    cp = b0 & 0x1F;
    min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    cp = b0 & 0x0F;
    min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    cp = b0 & 0x07;
    min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut short by the end of the text is invalid, so nothing past the end is read.
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms (below the smallest value of their length), values past U+10FFFF and surrogates
  // are rejected: C0 80 decodes to 0, which is below the minimum 0x80.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}
}  // namespace

std::u32string toU32(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp = 0;
    const std::size_t n = decodeOne(utf8, i, cp);
    if (n == 0) {
      out.push_back(kReplacement);
      // Only the bad lead byte is skipped, so the bytes after it are tried again as starts of
      // their own.
      ++i;
    } else {
      out.push_back(cp);
      i += n;
    }
  }
  return out;
}

void appendUtf8(std::string& out, char32_t cp) {
  // Surrogates and values past U+10FFFF have no UTF-8 form and are written as U+FFFD.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string toUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) appendUtf8(out, cp);
  return out;
}

std::size_t nextChar(std::string_view utf8, std::size_t i) {
  char32_t cp = 0;
  const std::size_t n = decodeOne(utf8, i, cp);
  // An invalid byte advances by one, as in toU32.
  return i + (n == 0 ? 1 : n);
}

std::size_t charCount(std::string_view utf8) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < utf8.size(); i = nextChar(utf8, i)) ++count;
  return count;
}

std::size_t byteOffset(std::string_view utf8, std::size_t n) {
  std::size_t i = 0;
  while (n > 0 && i < utf8.size()) {
    i = nextChar(utf8, i);
    --n;
  }
  return i;
}

}  // namespace vexa::rt
