#pragma once
// Small text forms the problem code needs: the key form of a name, padding by characters, the
// number text of the file and the numeric value of an item.
#include <string>
#include <string_view>

namespace vexa::problem {

// Trimmed and upper-cased the Turkish way: the form in which keys are compared.
std::string keyForm(std::string_view text);
// Blank-padded on the right to `width` characters (UTF-8 aware); longer texts are kept whole.
std::string padRight(std::string_view text, int width);
// Number right-aligned in `width` characters with `decimals` decimals, "." as decimal point.
std::string numberText(double value, int width, int decimals);
// Numeric value of a text, blanks ignored; text that is not a number gives 0.
double numericValue(std::string_view text);
// Number of characters of a UTF-8 text.
int charWidth(std::string_view text);

}  // namespace vexa::problem
