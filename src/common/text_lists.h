#pragma once
// Cutting texts into lists of pieces and joining words into lines of about equal length.
// Positions are 1-based character positions.
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// The pieces between occurrences of `separator` (a text of any length). Empty pieces inside
// are kept; a last piece that is empty or blank is not: "a,,b" -> {"a", "", "b"},
// "a,b," -> {"a", "b"}, "" -> {}.
std::vector<std::string> splitAtSeparator(std::string_view text, std::string_view separator);

// Positions of every character of `text` that is one of `separators`, ascending (each
// position once).
std::vector<int> separatorPositions(std::string_view text, std::string_view separators);

// Cuts a name into words for a two-line column header. The text is trimmed and tidied (double
// blanks, ", ", " ," and ".," become " ", ",", "," and "."), then cut after every separator
// character; each piece keeps the separator that closed it, and the rest after the last one
// is the last piece: "Corn silage, dry" with " .,;:" -> {"Corn ", "silage,", "dry"}. A text
// without any separator gives {}.
std::vector<std::string> splitAfterSeparators(std::string_view text,
                                               std::string_view separators);

// Spreads the words over `lines` lines: words / lines (rounded down) to each line, the words
// left over to the last one; every word is followed by one blank except the last word of
// all. Fewer than 2 words, fewer than 2 lines or more lines than words give {}.
// {"Corn ", "silage,", "dry"} over 2 lines -> {"Corn  ", "silage, dry"}.
std::vector<std::string> spreadWordsOverLines(const std::vector<std::string>& words, int lines);

}  // namespace vexa
