// Whole animals of the four INRA cattle kinds: their requirement rows and description lines
// as golden text, each row through the shape check (the 8-character capacity cell of the
// dairy and beef cow excepted).
//
// To regenerate the golden files after an intended change, run build/tests/test_models_inra
// with VEXA_UPDATE_GOLDEN=1 set and read the diff of tests/models/inra/golden/ before
// committing it.
#include <gtest/gtest.h>

#include <string>

#include "animals.h"
#include "platform/prompt/clock.h"
#include "platform/rt/strings.h"
#include "support/golden.h"

namespace vexa::inra {
namespace {

void expectComplete(const std::string& file, const RequirementResult& r, std::size_t rows, std::size_t lines) {
  SCOPED_TRACE(file);
  ASSERT_TRUE(r.decimalsChanged) << r.note;
  EXPECT_TRUE(r.note.empty());
  EXPECT_TRUE(r.modelTag.empty());
  EXPECT_EQ(r.requirementTable.size(), rows);
  EXPECT_EQ(r.animalDescriptionLines.size(), lines);
  for (RequirementRow row : r.requirementTable) {
    const std::string name = rt::AllTrim(row[0]);
    if (name == "UEL" || name == "UEB") {
      if (row[4].size() == 8) row[4] = blankRequirementCell();
    }
    if (auto bad = requirementRowShapeError(row)) ADD_FAILURE() << *bad;
  }
  vexa::test::expectGoldenText("models/inra/golden", file, vexa::test::requirementListing(r));
}

TEST(InraGolden, DairyCows) {
  expectComplete("dairy_multiparous.txt", dairyCowRequirements(test::multiparousCow()), 19, 10);
  expectComplete("dairy_first_lactation.txt", dairyCowRequirements(test::firstLactationCow()), 19, 10);
  expectComplete("dairy_dry_pregnant.txt", dairyCowRequirements(test::dryPregnantCow()), 19, 10);
}

TEST(InraGolden, GrowingAndFatteningCattle) {
  expectComplete("grow_reference_1.txt", growFinishRequirements(test::growingBull()), 20, 4);
  expectComplete("grow_reference_13.txt", growFinishRequirements(test::dairyHeifer()), 20, 4);
}

TEST(InraGolden, BeefCows) {
  ManualClock clock;
  clock.setLocalTime(test::testToday());
  expectComplete("beef_suckling.txt", beefCowRequirements(test::sucklingBeefCow()), 19, 7);
  expectComplete("beef_dry.txt", beefCowRequirements(test::dryBeefCow()), 19, 7);
}

TEST(InraGolden, CullCows) {
  expectComplete("cull_beef.txt", cullCowRequirements(test::beefCullCow()), 9, 5);
  expectComplete("cull_dairy.txt", cullCowRequirements(test::dairyCullCow()), 9, 5);
}

}  // namespace
}  // namespace vexa::inra
