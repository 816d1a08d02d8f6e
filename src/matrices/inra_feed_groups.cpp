/*
 * Answers the INRA-2018 matrix's questions of feed type, feed group, stored group text and code
 * prefix from one fixed table of groups, plus the two group-less types "Mineral" (MN) and
 * "Vitamin" (VT), which none of the functions look up in that table. inraCodePrefix and
 * inraStoredGroup take the exact texts of the lists. inraPlaceOf accepts either group form through
 * rt::sameKey, or falls back to a code's first two letters. inraTypeOfCode reuses inraPlaceOf with
 * no group text, so only the code decides.
 */
#include "matrices/inra_feed_groups.h"

#include "platform/rt/keys.h"
#include "platform/rt/strings.h"

namespace vexa::matrices {

namespace {

// Every prefix and every group text in the table is distinct, so a lookup by group alone or by
// prefix alone finds at most one entry; inraFeedGroups hands out the entries in this order.
constexpr InraFeedGroup kGroups[] = {
    {"Roughage", "Fresh feed", "FV", "Fresh feed"},
    {"Roughage", "Silages", "FE", "Silages"},
    {"Roughage", "Dry weed", "FF", "Dry weed"},
    {"Roughage", "Straw, cob and shell", "FP", "Straw, cob and shell"},
    {"Roughage", "Roots and tubers", "FR", "Roots and tubers"},
    {"Concentrate", "Dry roughage", "CD", "Dry roughage"},
    {"Concentrate", "Grain feeds", "CC", "Grain feeds"},
    {"Concentrate", "Grain by-products", "CS", "Grain by-products"},
    {"Concentrate", "Legumes/Oilseeds", "CN", "Legumes/Oilseeds"},
    {"Concentrate", "Oilseed meals", "CX", "Oilseed meals"},
    // 23 characters listed; GRUBU holds 20.
    {"Concentrate", "Other plant by-products", "CP", "Other plant by-prod."},
    {"Concentrate", "Dairy products", "CL", "Dairy products"},
    {"Concentrate", "Oils", "CG", "Oils"},
    {"Concentrate", "Other products", "CV", "Other products"},
};

}  // namespace

std::span<const InraFeedGroup> inraFeedGroups() { return kGroups; }

std::string inraCodePrefix(std::string_view type, std::string_view group) {
  if (type == "Mineral") return "MN";
  if (type == "Vitamin") return "VT";
  for (const InraFeedGroup& g : kGroups) {
    // Both type and group must match: ("Concentrate", "Oils") gives "CG", but ("Roughage", "Oils")
    // gives an empty prefix.
    if (type == g.type && group == g.group) return g.prefix;
  }
  return {};
}

std::string inraStoredGroup(std::string_view group) {
  for (const InraFeedGroup& g : kGroups) {
    // For example, "Other plant by-products" gives "Other plant by-prod."; any text not listed is
    // returned unchanged.
    if (group == g.group) return g.stored;
  }
  return std::string(group);
}

std::string inraPlaceOf(std::string_view groupText, std::string_view code) {
  const std::string group = rt::AllTrim(groupText);
  if (!group.empty()) {
    // The group text is tried before the code, so a group that names one place wins over a code
    // prefix that names another.
    if (rt::sameKey(group, "Mineral")) return "MN";
    if (rt::sameKey(group, "Vitamin")) return "VT";
    for (const InraFeedGroup& g : kGroups) {
      if (rt::sameKey(group, g.group) || rt::sameKey(group, g.stored)) return g.prefix;
    }
  }
  // For example, " fe0012" is trimmed, cut to "fe" and uppercased to "FE", which is a listed
  // prefix.
  const std::string prefix = rt::Upper(rt::Left(rt::AllTrim(code), 2));
  if (prefix == "MN" || prefix == "VT") return prefix;
  for (const InraFeedGroup& g : kGroups) {
    if (prefix == g.prefix) return g.prefix;
  }
  return {};
}

std::string inraTypeOfCode(std::string_view code) {
  // The empty group text makes inraPlaceOf decide from the code's prefix alone.
  const std::string prefix = inraPlaceOf("", code);
  if (prefix == "MN") return "Mineral";
  if (prefix == "VT") return "Vitamin";
  for (const InraFeedGroup& g : kGroups) {
    if (prefix == g.prefix) return g.type;
  }
  return {};
}

}  // namespace vexa::matrices
