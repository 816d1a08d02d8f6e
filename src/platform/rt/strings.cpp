/*
 * Implements the xBase text functions on UTF-8 bytes. Lengths, cuts and pads count code points
 * through charCount and byteOffset. Searches and replacement match raw bytes and turn a found byte
 * offset into a character position. Case mapping decodes, maps each code point with upperChar or
 * lowerChar, and encodes back.
 */
#include "platform/rt/strings.h"

#include "platform/rt/utf8.h"

namespace vexa::rt {

namespace {

// The fill is encoded once and repeated whole, so a multi-byte fill still gives n characters.
std::string fillText(char32_t fill, int n) {
  std::string one;
  appendUtf8(one, fill);
  return Replicate(one, n);
}

// Character position (1-based) of the byte offset `byte`.
int charPos(std::string_view s, std::size_t byte) {
  // The character count of the bytes before the offset, plus one: in "Çay" the "a" is at byte 2
  // and gives position 2.
  return static_cast<int>(charCount(s.substr(0, byte))) + 1;
}

bool isBlankChar(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

int Len(std::string_view s) { return static_cast<int>(charCount(s)); }

std::string Left(std::string_view s, int n) {
  if (n <= 0) return {};
  // byteOffset stops at the end of the text, so an n beyond the length keeps the whole text.
  return std::string(s.substr(0, byteOffset(s, static_cast<std::size_t>(n))));
}

std::string Right(std::string_view s, int n) {
  if (n <= 0) return {};
  const int len = Len(s);
  if (n >= len) return std::string(s);
  return std::string(s.substr(byteOffset(s, static_cast<std::size_t>(len - n))));
}

std::string SubStr(std::string_view s, int start) { return SubStr(s, start, Len(s)); }

std::string SubStr(std::string_view s, int start, int count) {
  if (count <= 0) return {};
  const int len = Len(s);
  // A negative start counts from the end: with 5 characters, -1 gives 5 and -6 gives 0, which the
  // next line raises to 1.
  if (start < 0) start = len + start + 1;
  if (start < 1) start = 1;
  if (start > len) return {};
  const std::size_t from = byteOffset(s, static_cast<std::size_t>(start - 1));
  const std::string_view rest = s.substr(from);
  // A count past the remaining characters takes the rest, because byteOffset stops at its end.
  return std::string(rest.substr(0, byteOffset(rest, static_cast<std::size_t>(count))));
}

std::string PadR(std::string_view s, int width, char32_t fill) {
  if (width <= 0) return {};
  const int len = Len(s);
  if (len >= width) return Left(s, width);
  return std::string(s) + fillText(fill, width - len);
}

std::string PadL(std::string_view s, int width, char32_t fill) {
  if (width <= 0) return {};
  const int len = Len(s);
  if (len >= width) return Left(s, width);
  return fillText(fill, width - len) + std::string(s);
}

std::string PadC(std::string_view s, int width, char32_t fill) {
  if (width <= 0) return {};
  const int len = Len(s);
  if (len >= width) return Left(s, width);
  // The left side gets the smaller half: width 6 around 3 characters puts 1 fill on the left and 2
  // on the right.
  const int left = (width - len) / 2;
  return fillText(fill, left) + std::string(s) + fillText(fill, width - len - left);
}

std::string LTrim(std::string_view s) {
  // Only the space character is trimmed; tabs and line ends stay, unlike in IsBlank.
  const auto p = s.find_first_not_of(' ');
  return p == std::string_view::npos ? std::string() : std::string(s.substr(p));
}

std::string RTrim(std::string_view s) {
  const auto p = s.find_last_not_of(' ');
  return p == std::string_view::npos ? std::string() : std::string(s.substr(0, p + 1));
}

std::string AllTrim(std::string_view s) { return LTrim(RTrim(s)); }

bool IsBlank(std::string_view s) {
  for (char c : s) {
    if (!isBlankChar(c)) return false;
  }
  return true;
}

char32_t upperChar(char32_t c) {
  if (c < 0x80) return (c >= U'a' && c <= U'z') ? c - 0x20 : c;
  // Latin-1 small letters sit 0x20 above their capitals; ß (0xDF) is below this range and stays.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à..þ except ÷
  if (c == 0xFF) return 0x178;                                // ÿ -> Ÿ
  if (c == 0x131) return U'I';                                // dotless ı
  if (c == 0x17F) return U'S';                                // long s
  // Latin Extended-A pairs: capital first in 0100-0137 and 014A-0177, second in the rest.
  if (c >= 0x100 && c <= 0x137) return (c & 1) ? c - 1 : c;
  // In this range the capital has the odd code, so ł (0x142) gives Ł (0x141); 0x138, 0x149 and
  // 0x178 fall between the ranges and stay.
  if (c >= 0x139 && c <= 0x148) return (c & 1) ? c : c - 1;
  if (c >= 0x14A && c <= 0x177) return (c & 1) ? c - 1 : c;
  if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c : c - 1;
  return c;
}

char32_t lowerChar(char32_t c) {
  if (c < 0x80) return (c >= U'A' && c <= U'Z') ? c + 0x20 : c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;  // À..Þ except ×
  if (c == 0x178) return 0xFF;
  // Checked before the pair rule, which would otherwise turn 0x130 into 0x131, the dotless ı.
  if (c == 0x130) return U'i';  // dotted İ
  if (c >= 0x100 && c <= 0x137) return (c & 1) ? c : c + 1;
  if (c >= 0x139 && c <= 0x148) return (c & 1) ? c + 1 : c;
  if (c >= 0x14A && c <= 0x177) return (c & 1) ? c : c + 1;
  if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c + 1 : c;
  return c;
}

std::string Upper(std::string_view s) {
  std::u32string u = toU32(s);
  for (char32_t& c : u) c = upperChar(c);
  return toUtf8(u);
}

std::string Lower(std::string_view s) {
  std::u32string u = toU32(s);
  for (char32_t& c : u) c = lowerChar(c);
  return toUtf8(u);
}

int At(std::string_view search, std::string_view target) {
  if (search.empty()) return 0;
  const auto p = target.find(search);
  // find works on bytes; charPos turns the byte offset into the 1-based character position.
  return p == std::string_view::npos ? 0 : charPos(target, p);
}

int RAt(std::string_view search, std::string_view target) {
  if (search.empty()) return 0;
  const auto p = target.rfind(search);
  return p == std::string_view::npos ? 0 : charPos(target, p);
}

std::string StrTran(std::string_view s, std::string_view search, std::string_view replace) {
  if (search.empty()) return std::string(s);
  std::string out;
  out.reserve(s.size());
  std::size_t from = 0;
  // Scanning resumes after each match, so matches never overlap: "aaa" with "aa" replaced by "b"
  // gives "ba".
  for (auto p = s.find(search); p != std::string_view::npos; p = s.find(search, from)) {
    out.append(s.substr(from, p - from));
    out.append(replace);
    from = p + search.size();
  }
  out.append(s.substr(from));
  return out;
}

std::string Replicate(std::string_view s, int n) {
  std::string out;
  if (n <= 0) return out;
  out.reserve(s.size() * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) out.append(s);
  return out;
}

std::string Space(int n) { return n <= 0 ? std::string() : std::string(static_cast<std::size_t>(n), ' '); }

}  // namespace vexa::rt
