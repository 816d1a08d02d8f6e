#pragma once
// Normalising a typed number for the small input dialogs until the program-wide number-text
// helpers are in place: trimmed, "," read as ".", one leading "-" kept, other characters
// dropped, the fraction cut or padded to `decimals`, right-aligned in 11 characters; no digits
// give 11 blanks.
#include <string>
#include <string_view>

namespace vexa::detail {

std::string typedNumberText(std::string_view value, unsigned decimals);

// The text without the blanks before and after it.
std::string trimBlanks(std::string_view text);

}  // namespace vexa::detail
