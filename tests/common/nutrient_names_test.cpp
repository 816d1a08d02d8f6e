// The names that mean one nutrient: one name as a key (letter case aside, as the INRA matrix
// spells the models' codes), a vitamin's two spellings, and nothing else.
#include "common/nutrient_names.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

TEST(NutrientNames, AVitaminIsOneNutrientUnderEitherSpelling) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"VIT-A", "VITA", true},  {"VITA", "VIT-A", true}, {"VIT-D", "VITD", true},
      {"VITE", "VIT-E", true},  {"CP", "CP", true},      {"VIT-A", "VITD", false},
      {"VITA", "vita", true},   {"VIT-K", "VITK", false}, {"CA", "Ca", true},
      {"CAABS", "Caabs", true}, {"VITA", "VitA", true},   {"VIT-E", "VitE", true},
      {"vit-d", "VITD", true},  {"CA", "CALCIUM", false}, {"P", "Pabs", false},
      {"", "", true},           {"", "VITA", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sameNutrient(c.a, c.b), c.same) << c.a << " / " << c.b;
  }
  EXPECT_EQ(otherNutrientSpelling("VIT-E"), "VITE");
  EXPECT_EQ(otherNutrientSpelling("VITD"), "VIT-D");
  EXPECT_EQ(otherNutrientSpelling("VitA"), "VIT-A");
  EXPECT_EQ(otherNutrientSpelling("NE_L"), "");
}

}  // namespace
}  // namespace vexa
