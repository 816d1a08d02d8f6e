#include "common/nutrient_names.h"

#include <utility>

#include "platform/rt/keys.h"

namespace vexa {

namespace {

constexpr std::pair<std::string_view, std::string_view> kSpellings[] = {
    {"VIT-A", "VITA"}, {"VIT-D", "VITD"}, {"VIT-E", "VITE"}};

}  // namespace

std::string_view otherNutrientSpelling(std::string_view name) {
  for (const auto& [dashed, plain] : kSpellings) {
    if (rt::sameKey(name, dashed)) return plain;
    if (rt::sameKey(name, plain)) return dashed;
  }
  return {};
}

bool sameNutrient(std::string_view a, std::string_view b) {
  if (rt::sameKey(a, b)) return true;
  const std::string_view other = otherNutrientSpelling(a);
  return !other.empty() && rt::sameKey(other, b);
}

}  // namespace vexa
