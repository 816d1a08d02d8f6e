/*
 * Converts between CP1254 bytes and code points, and between whole CP1254 and UTF-8 strings, one
 * code point per byte. Bytes below 0x80 pass as ASCII, 0x80..0x9F go through kHigh80, and
 * 0xA0..0xFF keep their own value except six Turkish letters chosen in a switch. Encoding reverses
 * these steps and returns -1 for anything without a byte.
 */
#include "platform/rt/cp1254.h"

#include <array>

#include "platform/rt/utf8.h"

namespace vexa::rt {

namespace {
// Code points of the bytes 0x80..0x9F. Unassigned bytes keep their own value (C1 controls).
constexpr std::array<char32_t, 32> kHigh80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,  // 98-9F
};
}  // namespace

char32_t cp1254ToCodePoint(unsigned char b) {
  if (b < 0x80) return b;
  if (b < 0xA0) return kHigh80[b - 0x80];
  switch (b) {
    case 0xD0: return 0x011E;  // Ğ
    case 0xDD: return 0x0130;  // İ
    case 0xDE: return 0x015E;  // Ş
    case 0xF0: return 0x011F;  // ğ
    case 0xFD: return 0x0131;  // ı
    case 0xFE: return 0x015F;  // ş
    default: return b;         // the rest of A0..FF is Latin-1
  }
}

int cp1254FromCodePoint(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  switch (cp) {
    case 0x011E: return 0xD0;
    case 0x0130: return 0xDD;
    case 0x015E: return 0xDE;
    case 0x011F: return 0xF0;
    case 0x0131: return 0xFD;
    case 0x015F: return 0xFE;
    // These code points have no byte of their own, because their values' bytes hold the Turkish
    // letters; mapping them would decode as a different character.
    case 0xD0: case 0xDD: case 0xDE: case 0xF0: case 0xFD: case 0xFE: return -1;
    default: break;
  }
  if (cp >= 0xA0 && cp <= 0xFF) return static_cast<int>(cp);
  // A linear search of the 32 table entries; a code point found nowhere, such as one above 0xFF
  // and not listed, gives -1.
  for (std::size_t i = 0; i < kHigh80.size(); ++i) {
    if (kHigh80[i] == cp) return static_cast<int>(0x80 + i);
  }
  return -1;
}

std::string cp1254ToUtf8(std::string_view bytes) {
  std::string out;
  // A quarter extra, since bytes from 0x80 grow to two or three bytes in UTF-8.
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char c : bytes) appendUtf8(out, cp1254ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string utf8ToCp1254(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  bool ascii = true;
  for (char c : utf8) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
  }
  // Pure ASCII is the same in both encodings and is returned without decoding.
  if (ascii) return std::string(utf8);
  for (char32_t cp : toU32(utf8)) {
    const int b = cp1254FromCodePoint(cp);
    out.push_back(b < 0 ? '?' : static_cast<char>(b));
  }
  return out;
}

std::string decodeText(std::string_view bytes) {
  // The text counts as UTF-8 when decoding it to code points and encoding them again reproduces
  // the bytes exactly.
  if (toUtf8(toU32(bytes)) == bytes) return std::string(bytes);
  return cp1254ToUtf8(bytes);
}

}  // namespace vexa::rt
