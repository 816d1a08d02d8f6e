/*
 * Tests of the key comparison for names and codes and of Turkish casing and order. keyFold trims
 * the outer blanks and upper-cases, mapping both dotted i and dotless ı to I, so plain and Turkish
 * spellings of one name match. Letters such as Ç keep their own identity, and inner blanks count.
 * turkishUpper is the strict Turkish mapping, and turkishLess orders names by the Turkish alphabet
 * with case ignored.
 */
#include "platform/rt/keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace vexa::rt;

TEST(Keys, OneKeyComparisonForEveryNameAndCode) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"kirmizi", "KIRMIZI", true},    // Turkish upper-casing alone gives KİRMİZİ
      {"Kırmızı", "KIRMIZI", true},
      {"İnek", "inek", true},
      {"calcium", "CALCIUM", true},    // a ratio naming a nutrient typed in lower case
      {"  Arpa ", "ARPA", true},       // trimmed
      {"şeker", "ŞEKER", true},
      {"çavdar", "cavdar", false},     // Ç is its own letter
      {"arpa samanı", "arpa saman", false},
      {"A B", "AB", false},            // inner blanks count
      {"", "   ", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sameKey(c.a, c.b), c.same) << c.a << " / " << c.b;
  }
  // Both outer blanks go, the inner one stays, and dotless ı folds to I.
  EXPECT_EQ(keyFold(" ılık su "), "ILIK SU");
}

TEST(Keys, TurkishUpperCasing) {
  // Unlike keyFold, turkishUpper maps i to dotted İ.
  EXPECT_EQ(turkishUpper("istanbul"), "İSTANBUL");
  EXPECT_EQ(turkishUpper("ılık"), "ILIK");
  EXPECT_EQ(turkishUpper("şeker 12,5"), "ŞEKER 12,5");
}

TEST(Keys, NamesSortInTurkishOrder) {
  // A prefix sorts first ("Arpa" before "arpa samanı"), Ç follows C, and the İ-word follows the
  // I-words.
  const std::vector<std::string> expected = {
      "Arpa",    "arpa samanı", "Buğday", "Ceviz", "Çavdar", "ılık su",
      "Ispanak", "İnek",        "Öğütülmüş", "Şeker", "Ürün",  "Zeytin"};
  std::vector<std::string> names = expected;
  std::reverse(names.begin(), names.end());
  // Reversing and rotating scrambles the input so the sort has real work to do before the result
  // is compared with the expected order.
  std::rotate(names.begin(), names.begin() + 5, names.end());
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return turkishLess(a, b); });
  EXPECT_EQ(names, expected);
  // Neither order holds between "arpa" and "ARPA", so they compare equal and stable_sort keeps
  // their relative order.
  EXPECT_FALSE(turkishLess("arpa", "ARPA"));  // case is ignored
  EXPECT_FALSE(turkishLess("ARPA", "arpa"));
}
