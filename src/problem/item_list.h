#pragma once
// Item lists: the comma lists that the problem data file keeps in one text field (matrix rows,
// the parameter record, group rows, the remembered model inputs). Every item is followed by
// one ","; there is no quoting, so an item must never hold a comma itself.
#include <string>
#include <string_view>
#include <vector>

namespace vexa::problem {

// Items in order, each followed by ",". An empty list gives an empty text.
std::string joinItems(const std::vector<std::string>& items);

// Splits a stored list: the text is trimmed of blanks at both ends, then cut at every comma;
// text after the last comma is dropped. Items are not trimmed one by one.
std::vector<std::string> splitItems(std::string_view text);

// True when the text can be stored as one item (it holds no comma).
inline bool isSafeItem(std::string_view text) { return text.find(',') == std::string_view::npos; }

}  // namespace vexa::problem
