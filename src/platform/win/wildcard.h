#pragma once
// Wildcard patterns as Windows uses them: "?" stands for exactly one character, "*" for any
// run of characters (the empty run too), every other character for itself. There is no escape.
// Text and pattern are UTF-8 and are compared character by character, not byte by byte.
#include <string>
#include <string_view>

namespace vexa::win {

// True when the whole text matches the whole pattern. With ignoreCase the comparison folds
// letters (as file names on Windows are compared); otherwise it is by character code.
bool wildMatch(std::string_view text, std::string_view pattern, bool ignoreCase = false);

// Position (from 1, in characters) of the first "*" or "?" in the pattern; 0 when it has none.
std::size_t wildPos(std::string_view pattern);

// Case folding used for file names: ASCII, Latin-1 and Latin Extended-A letters (the Turkish
// letters among them; dotted and dotless i both fold to "i").
char32_t foldCase(char32_t c);
std::u32string foldCase(std::u32string text);
// True when the two UTF-8 texts are equal ignoring case.
bool equalsNoCase(std::string_view a, std::string_view b);

}  // namespace vexa::win
