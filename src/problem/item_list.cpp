/*
 * Joins and splits comma lists. joinItems writes a comma after every item, and splitItems keeps
 * only items followed by a comma, so {"a","b"} becomes "a,b," and then {"a","b"} again.
 */
#include "problem/item_list.h"

#include "platform/rt/strings.h"

namespace vexa::problem {

std::string joinItems(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& item : items) {
    out += item;
    out += ',';
  }
  return out;
}

std::vector<std::string> splitItems(std::string_view text) {
  std::vector<std::string> items;
  const std::string whole = rt::AllTrim(text);
  std::string_view rest = whole;
  for (auto comma = rest.find(','); comma != std::string_view::npos; comma = rest.find(',')) {
    items.emplace_back(rest.substr(0, comma));
    rest.remove_prefix(comma + 1);
  }
  return items;
}

}  // namespace vexa::problem
