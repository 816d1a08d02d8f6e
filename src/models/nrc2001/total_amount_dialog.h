#pragma once
// The rules of the total-amount dialog TotalChangeWindow ("Enter/Change Total Amount"): the
// typed total is tidied when the edit loses the focus (normalNumber with 3 decimals: "," becomes ".",
// the fourth decimal is cut), and OK takes a total above 0 only.
#include <optional>
#include <string>

namespace vexa::nrc2001 {

// The edit's text after it lost the focus: unchanged when empty, else normalNumber(text, 3) (11
// characters, 11 blanks when no digit is left).
std::string tidyTotal(const std::string& text);
// totAmount after OK: the tidied text without blanks around it; nothing (the dialog stays open)
// for an empty text or a total not above 0.
std::optional<std::string> acceptedTotal(const std::string& text);

}  // namespace vexa::nrc2001
