// The animal of the NRC-2001 evaluation window: the animal dialog's confirmed values, read by
// control name, become the input array of the type and its description lines.
#include <gtest/gtest.h>

#include "models/nrc2001/animal_description.h"
#include "models/nrc2001/sample_fixture.h"

namespace vexa::nrc2001 {
namespace {

using test::DialogValues;

// The test animal with blanks around some entries.
DialogValues dialogOf(const char* type) {
  // Only these twelve entries are overwritten on the fixture animal; several carry blanks on one
  // or both sides so the tests can tell which outputs keep them (the arrays, some lines) and which
  // trim them.
  DialogValues d = test::animalOf(type);
  d.texts[ctl::ageEdit] = "  30.00 ";
  d.texts[ctl::liveWeightEdit] = " 600.00 ";
  d.texts[ctl::gestationDaysEdit] = "100";
  d.texts[ctl::breedCombo] = " Holstein ";
  d.texts[ctl::coatConditionCombo] = "Some Mud";
  d.texts[ctl::nightCoolingCombo] = "No";
  d.texts[ctl::desiredGainEdit] = " 750 ";
  d.texts[ctl::daysInMilkEdit] = "90";
  d.texts[ctl::milkYieldEdit] = "35.50";
  d.texts[ctl::milkFatEdit] = "3.60";
  d.texts[ctl::calfWeightEdit] = " 45.00 ";
  d.texts[ctl::calfTemperatureEdit] = "10";
  return d;
}

// Positions the chosen type does not fill hold std::monostate in the AnimalValue variant.
bool isAbsent(const AnimalValue& v) { return std::holds_alternative<std::monostate>(v); }

TEST(AnimalDescription, EachTypeGivesItsArrayAndLines) {
  struct Case {
    const char* type;
    std::size_t lines;
    // Positions are counted from 1, so position p is read at index p - 1.
    const char* word;                     // position 1
    // Positions 24 to 32 are the type-specific block: a heifer fills 24 and 25, a lactating cow
    // fills 26 to 32, and a dry cow fills none of them.
    std::vector<std::size_t> filled;      // type positions 24 to 32 that hold a value
  };
  // The heifer's position-1 word differs from its dialog text, while the other two types repeat
  // theirs. The line counts match the lists checked in LinesOfEachType.
  for (const Case& c : {Case{"Breeding Heifer", 7, "Replacement Heifer", {24, 25}},
                        Case{"Lactating Cow", 10, "Lactating Cow", {26, 27, 28, 29, 30, 31, 32}},
                        Case{"Dry Cow", 6, "Dry Cow", {}}}) {
    SCOPED_TRACE(c.type);
    AnimalInputs in;
    // A known type makes animalFromDialog return true; for an unknown type it returns false and
    // leaves the inputs untouched, as the grazing test shows.
    ASSERT_TRUE(animalFromDialog(dialogOf(c.type), in));
    EXPECT_EQ(in.animalDescriptionLines.size(), c.lines);
    // All three adult types produce an array of the same length, and none of them fills the calf
    // array.
    ASSERT_EQ(in.animalValues.size(), kAdultArrayLength);
    EXPECT_EQ(std::get<std::string>(in.animalValues[0]), c.word);
    EXPECT_TRUE(in.calfValues.empty());
    for (std::size_t p = 24; p <= 32; ++p) {
      const bool filled = std::find(c.filled.begin(), c.filled.end(), p) != c.filled.end();
      EXPECT_EQ(isAbsent(in.animalValues[p - 1]), !filled) << p;
    }
    // Not grazing: 17 to 19 absent; the entries' texts kept as typed.
    for (std::size_t p : {17, 18, 19}) EXPECT_TRUE(isAbsent(in.animalValues[p - 1])) << p;
    // The array keeps the age text exactly as typed, blanks included. Only some description lines
    // are trimmed.
    EXPECT_EQ(std::get<std::string>(in.animalValues[1]), "  30.00 ");
    EXPECT_EQ(std::get<bool>(in.animalValues[8]), true);
    EXPECT_EQ(std::get<bool>(in.animalValues[10]), false);
    // Position 16 is false here because the fixture animal does not graze; ticking grazingRadio
    // makes it true in the grazing test.
    EXPECT_EQ(std::get<bool>(in.animalValues[15]), false);
    EXPECT_EQ(std::get<std::string>(in.animalValues[19]), "Some Mud");
    // The night-cooling combo's word becomes a bool: "No" gives false, and "Yes" gives true in the
    // grazing test.
    EXPECT_EQ(std::get<bool>(in.animalValues[22]), false);  // "No" at 23
    // describesCalf decides from the description lines alone, so an adult type's lines answer
    // false.
    EXPECT_FALSE(describesCalf(in.animalDescriptionLines));
    // Comparing addresses proves inputsOf returns a reference to the array of the current type
    // rather than a copy.
    EXPECT_EQ(&inputsOf(in), &in.animalValues);
  }
}

TEST(AnimalDescription, LinesOfEachType) {
  AnimalInputs in;
  // The lactating cow's lines trim blanks on both sides ("Age (month): 30.00"), and its type line
  // reads "Pregnant/Lactating Cow". The condition score and lactation number come from the fixture
  // animal.
  ASSERT_TRUE(animalFromDialog(dialogOf("Lactating Cow"), in));
  EXPECT_EQ(in.animalDescriptionLines, (std::vector<std::string>{
                          "Type: Pregnant/Lactating Cow", "Age (month): 30.00",
                          "Genotype: Holstein", "Live Weight (Kg): 600.00",
                          "Condition Score (CS): 3.00", "Milk Production Period (day): 90",
                          "Milk Yield (Kg/day): 35.50", "Milk Fat Test (%): 3.60",
                          "Number of Days in Pregnancy: 100", "Number of Lactations: 2"}));
  // The heifer's age and genotype, and the dry cow's genotype and age, lose only their
  // leading blanks.
  ASSERT_TRUE(animalFromDialog(dialogOf("Breeding Heifer"), in));
  // The same AnimalInputs is reused, so each call must replace the earlier lines rather than
  // append to them.
  EXPECT_EQ(in.animalDescriptionLines, (std::vector<std::string>{
                          "Type: Breeding Heifer", "Age (month): 30.00 ", "Genotype: Holstein ",
                          "Live Weight (Kg): 600.00", "Condition Score (CS): 3.00",
                          "Desired Weight Gain (g/day): 750", "Number of Days in Pregnancy: 100"}));
  ASSERT_TRUE(animalFromDialog(dialogOf("Dry Cow"), in));
  // A dry cow lists its genotype before its age, and its age label spells "Month" with a capital
  // M.
  EXPECT_EQ(in.animalDescriptionLines, (std::vector<std::string>{
                          "Type: Dry Cow", "Genotype: Holstein ", "Age (Month): 30.00 ",
                          "Live Weight (Kg): 600.00", "Condition Score (CS): 3.00",
                          "Number of Days in Pregnancy: 100"}));
}

TEST(AnimalDescription, CalfThenDryCowKeepsTheCalfsInputs) {
  AnimalInputs in;
  ASSERT_TRUE(animalFromDialog(dialogOf("Calf/Veal"), in));
  // A calf has only four lines; its live weight comes from calfWeightEdit, trimmed to "45.00".
  EXPECT_EQ(in.animalDescriptionLines, (std::vector<std::string>{
                          "Type: Calf/Veal", "Live Weight (Kg): 45.00",
                          "Desired Weight Gain (g/day): 750",
                          "Environmental Temperature (oC): 10"}));
  // A calf fills the calf array instead of the adult one; its first item is the calf's own type
  // word.
  ASSERT_EQ(in.calfValues.size(), kCalfArrayLength);
  EXPECT_EQ(std::get<std::string>(in.calfValues[0]), "Young Calf");
  // The calf array keeps the weight text untrimmed, as the adult array does.
  EXPECT_EQ(std::get<std::string>(in.calfValues[1]), " 45.00 ");
  EXPECT_TRUE(describesCalf(in.animalDescriptionLines));
  EXPECT_EQ(&inputsOf(in), &in.calfValues);
  // The copy is taken so the next, adult call can be shown to leave the calf array exactly as it
  // was.
  const std::vector<AnimalValue> calf = in.calfValues;
  ASSERT_TRUE(animalFromDialog(dialogOf("Dry Cow"), in));
  EXPECT_EQ(in.calfValues, calf);
  EXPECT_EQ(in.animalDescriptionLines.front(), "Type: Dry Cow");
  // inputsOf follows the latest type, so after the dry cow it points at the adult array even
  // though the calf array is still filled.
  EXPECT_EQ(&inputsOf(in), &in.animalValues);
}

TEST(AnimalDescription, GrazingNightCoolingAndTheCombosWords) {
  // The grazing entries are not set by dialogOf; they come from test::animalOf and appear only
  // once grazing is ticked.
  DialogValues d = dialogOf("Dry Cow");
  d.ticks[ctl::grazingRadio] = true;
  d.texts[ctl::nightCoolingCombo] = "Yes";
  // A heat-stress text that is not among the combo's words leaves position 21 absent rather than
  // storing the text.
  d.texts[ctl::heatStressCombo] = "Panting";  // no word of its list
  AnimalInputs in;
  ASSERT_TRUE(animalFromDialog(d, in));
  EXPECT_EQ(std::get<bool>(in.animalValues[15]), true);
  EXPECT_EQ(std::get<std::string>(in.animalValues[16]), "Hilly");
  EXPECT_EQ(std::get<std::string>(in.animalValues[17]), "500");
  EXPECT_EQ(std::get<std::string>(in.animalValues[18]), "2");
  EXPECT_EQ(std::get<bool>(in.animalValues[22]), true);
  EXPECT_TRUE(isAbsent(in.animalValues[20]));
  // A type none of the four changes nothing.
  const AnimalInputs before = in;
  // "Bull" is none of the four known types, so animalFromDialog returns false.
  d.texts[ctl::animalTypeCombo] = "Bull";
  EXPECT_FALSE(animalFromDialog(d, in));
  EXPECT_EQ(in.animalDescriptionLines, before.animalDescriptionLines);
  EXPECT_EQ(in.animalValues, before.animalValues);
}

TEST(AnimalDescription, TwelveTextsBlankBeyondTheLastLine) {
  // descriptionTexts always returns twelve texts; lines beyond the given ones become empty
  // strings.
  const std::array<std::string, 12> texts = descriptionTexts({"a", "b", "c", "d"});
  EXPECT_EQ(texts[3], "d");
  for (std::size_t i = 4; i < 12; ++i) EXPECT_EQ(texts[i], "") << i;
}

}  // namespace
}  // namespace vexa::nrc2001
