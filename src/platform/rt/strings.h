#pragma once
// Text functions of the run-time library with the classic xBase meaning. Texts are UTF-8 and
// every count, width and position is in characters, never bytes, so that "Çiğ süt" pads to
// the same width as "Raw milk". Positions are 1-based; a function asked for something outside
// the text gives an empty text (or 0) rather than failing.
#include <string>
#include <string_view>

namespace vexa::rt {

// Number of characters.
int Len(std::string_view s);

// The first / last n characters; n <= 0 gives "", n beyond the length gives the whole text.
std::string Left(std::string_view s, int n);
std::string Right(std::string_view s, int n);

// Characters from position `start` (1-based) to the end, or at most `count` of them.
// start 0 counts as 1; a negative start counts from the end (-1 is the last character, and a
// start before the first character counts as 1); a start past the end gives "";
// count <= 0 gives "".
std::string SubStr(std::string_view s, int start);
std::string SubStr(std::string_view s, int start, int count);

// Pads to exactly `width` characters with `fill`, on the right (PadR), on the left (PadL) or on
// both sides with the odd character on the right (PadC). A longer text is cut to its first
// `width` characters by all three. width <= 0 gives "".
std::string PadR(std::string_view s, int width, char32_t fill = U' ');
std::string PadL(std::string_view s, int width, char32_t fill = U' ');
std::string PadC(std::string_view s, int width, char32_t fill = U' ');

// Remove blanks (the space character only) at the start, the end or both.
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string AllTrim(std::string_view s);
// xBase Empty() of a text: true when it holds nothing but blanks, tabs, CR and LF.
bool IsBlank(std::string_view s);

// Plain (not Turkish-aware) case mapping of ASCII and the Latin letters (Latin-1 and Latin
// Extended-A): Upper("istanbul") is "ISTANBUL", Upper("ı") is "I", Lower("İ") is "i".
// Letters without a one-character partner (ß, ŉ) stay. For the Turkish rule use upperTurkish.
std::string Upper(std::string_view s);
std::string Lower(std::string_view s);
char32_t upperChar(char32_t c);
char32_t lowerChar(char32_t c);

// Position (1-based, in characters) of the first / last occurrence of `search` in `target`;
// 0 when it does not occur or `search` is empty. Note the xBase order of the arguments.
int At(std::string_view search, std::string_view target);
int RAt(std::string_view search, std::string_view target);

// Replaces every occurrence of `search` (scanning left to right, no overlap) by `replace`.
// An empty `search` leaves the text unchanged.
std::string StrTran(std::string_view s, std::string_view search, std::string_view replace = {});

// `s` repeated n times (n <= 0 gives ""); n blanks.
std::string Replicate(std::string_view s, int n);
std::string Space(int n);

}  // namespace vexa::rt
