#pragma once
// Code page 1254 (Windows Turkish) <-> UTF-8. Tables on disk hold CP1254, one byte a
// character; the program works in UTF-8.
#include <string>
#include <string_view>

namespace vexa::rt {

// Each byte becomes one character. The bytes that CP1254 leaves unassigned (0x81, 0x8D,
// 0x8E, 0x8F, 0x90, 0x9D, 0x9E) map to the C1 control of the same value, so that decoding and
// encoding again gives every byte back.
std::string cp1254ToUtf8(std::string_view bytes);

// Each character becomes one byte; a character that CP1254 cannot hold becomes "?".
std::string utf8ToCp1254(std::string_view utf8);

// Text read from a file: kept as it is when it is valid UTF-8, otherwise read as CP1254 (a
// file written on Windows), so that no Turkish letter becomes a replacement character.
std::string decodeText(std::string_view bytes);

// The CP1254 byte of one code point, or -1 when CP1254 cannot hold it.
int cp1254FromCodePoint(char32_t cp);
// The code point of one CP1254 byte.
char32_t cp1254ToCodePoint(unsigned char byte);

}  // namespace vexa::rt
