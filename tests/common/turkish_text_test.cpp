/*
 * Checks the Turkish text helpers: upper-casing that respects dotted and dotless i,
 * transliteration to plain Latin letters and a sort key, and number filters that turn a decimal
 * comma into a point. It also covers the minus rule for typed grid numbers, file-name and
 * column-name sanitising, and a list search that ignores blanks.
 */
#include <gtest/gtest.h>

#include "common/turkish_text.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"

using namespace vexa;

TEST(TrText, TurkishUpperCasing) {
  struct Case {
    const char* text;
    const char* want;
  } cases[] = {
      {"i", "İ"},       {"I", "I"},       {"ı", "I"},           {"İ", "İ"},
      {"ç", "Ç"},       {"ğ", "Ğ"},       {"ö", "Ö"},           {"ş", "Ş"},
      {"ü", "Ü"},       {"", ""},         {"12.5,-/ ()", "12.5,-/ ()"},
      {"istanbul", "İSTANBUL"}, {"ılık", "ILIK"}, {"şeker", "ŞEKER"},
      {"  ığdır çiğ ", "  IĞDIR ÇİĞ "},  // blanks kept, no trimming
      {"àéœšÿ ß", "ÀÉŒŠŸ ß"},             // other CP1254 letters as ordinary upper-casing
      {"ÇĞİÖŞÜ", "ÇĞİÖŞÜ"},
  };
  // Besides the text itself, the length measured by rt::Len must not change, so no letter is
  // upper-cased into a longer form; ß, for example, stays ß.
  for (const auto& c : cases) {
    EXPECT_EQ(upperTurkish(c.text), c.want) << c.text;
    EXPECT_EQ(rt::Len(upperTurkish(c.text)), rt::Len(c.text));
  }
}

TEST(TrText, Transliteration) {
  EXPECT_EQ(latinizeTurkish("Işık"), "Isik");
  EXPECT_EQ(latinizeTurkish("İĞNE"), "IGNE");
  EXPECT_EQ(latinizeTurkish("şŞüÜöÖıİçÇğĞ x"), "sSuUoOiIcCgG x");
  EXPECT_EQ(upperTurkishLatinized("çiğ süt"), "CIG SUT");
  // In the sort key ç becomes C followed by '['. Because '[' comes after 'Z' in ASCII, any word
  // with ç sorts after every c-word and before d, as the next two checks show.
  EXPECT_EQ(turkishCollation("çam"), "C[AM");
  EXPECT_LT(turkishCollation("cz"), turkishCollation("ça"));  // ç sorts after every c...
  EXPECT_LT(turkishCollation("ça"), turkishCollation("d"));   // ...and before d
}

TEST(TrText, NumberFiltersKeepPointForComma) {
  // The signed filter drops letters and blanks, keeps digits, the point and the minus, and turns a
  // comma into a point. A text of blanks only gives an empty result.
  EXPECT_EQ(filterSignedNumber("  12a,5-  "), "12.5-");
  EXPECT_EQ(filterSignedNumber("-3,75"), "-3.75");
  // The unsigned filter works the same way but also drops the minus.
  EXPECT_EQ(filterUnsignedNumber("-3.5"), "3.5");
  EXPECT_EQ(filterUnsignedNumber("1,5 kg"), "1.5");
  EXPECT_EQ(filterSignedNumber("   "), "");
}

// A grid cell's typing: limits that may be negative keep the minus; elsewhere the minus is
// refused with the tone, never dropped silently.
TEST(TrText, TypedNumbersKeepOrRefuseTheMinus) {
  // The prompter is created so the error tone from typedNumber is counted. A refused minus is
  // removed and one beep is recorded, while an allowed one passes without a beep.
  ScriptedPrompter prompter;
  EXPECT_EQ(typedNumber("-150", true), "-150");
  EXPECT_EQ(typedNumber("1,5", false), "1.5");
  EXPECT_EQ(prompter.beeps(), 0);
  EXPECT_EQ(typedNumber("-150", false), "150");
  EXPECT_EQ(prompter.beeps(), 1);
}

TEST(TrText, SafeNames) {
  EXPECT_EQ(sanitizeFileStem("  a/b:c.d  "), "a_b_c_d");
  EXPECT_EQ(sanitizeFileStem("x|y*z?<>\\ w"), "x_y_z____ w");
  // A column name also turns blanks into '_' but keeps Turkish letters such as Ğ.
  EXPECT_EQ(sanitizeColumnName("Ca/P ratio"), "Ca_P_ratio");
  EXPECT_EQ(sanitizeColumnName("a_b"), "a_b");
  // The blank and all 31 other characters of the set.
  EXPECT_EQ(sanitizeColumnName("a \"@~`!#$%^&*()+\\-|/=?.,<>';:[]{}b"), "a" + std::string(32, '_') + "b");
  EXPECT_EQ(sanitizeColumnName("Kuru madde Ğ"), "Kuru_madde_Ğ");
  EXPECT_EQ(sanitizeColumnName("a-b"), "a_b");
}

TEST(TrText, ExactMatchIgnoresBlanks) {
  const std::vector<std::string> items{"NE L", "  CP ", "DM"};
  // The result is the 1-based position of the entry once blanks are removed from both sides. It is
  // 0 when nothing matches or the list is empty.
  EXPECT_EQ(positionIgnoringBlanks(items, "NEL"), 1u);
  EXPECT_EQ(positionIgnoringBlanks(items, "CP"), 2u);
  EXPECT_EQ(positionIgnoringBlanks(items, "ADF"), 0u);
  EXPECT_EQ(positionIgnoringBlanks({}, "DM"), 0u);
}
