#include "common/nutrient_names.h"

#include <utility>

namespace vexa {

namespace {

constexpr std::pair<std::string_view, std::string_view> kSpellings[] = {
    {"VIT-A", "VITA"}, {"VIT-D", "VITD"}, {"VIT-E", "VITE"}};

}  // namespace

std::string_view otherNutrientSpelling(std::string_view name) {
  for (const auto& [dashed, plain] : kSpellings) {
    if (name == dashed) return plain;
    if (name == plain) return dashed;
  }
  return {};
}

bool sameNutrient(std::string_view a, std::string_view b) {
  return a == b || (!a.empty() && otherNutrientSpelling(a) == b);
}

}  // namespace vexa
