#pragma once
// UTF-8 <-> code points. Every string inside the program is UTF-8; the text functions of the
// run-time layer count code points, so they decode first.
#include <string>
#include <string_view>

namespace vexa::rt {

// Decodes UTF-8. A byte that does not start a valid sequence becomes U+FFFD, so any input
// gives a result and nothing is read past the end.
std::u32string toU32(std::string_view utf8);

// Encodes code points as UTF-8; a value outside the Unicode range becomes U+FFFD.
std::string toUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t cp);

// Number of code points (characters) in a UTF-8 text.
std::size_t charCount(std::string_view utf8);

// Byte index just past the character that starts at byte i (i < size). A byte that does not
// start a valid sequence counts as one character, as in toU32 and charCount.
std::size_t nextChar(std::string_view utf8, std::size_t i);

// Byte index where character number n (0-based) starts; the size of the text when it has n
// characters or fewer.
std::size_t byteOffset(std::string_view utf8, std::size_t n);

}  // namespace vexa::rt
