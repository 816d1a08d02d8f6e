// The estimate's requirement rows and description lines for the golden animals of the whole
// run, as golden text, each row through the shape check; and the estimate as a model: refused
// inputs and runs below 0 hand nothing over and say why, a cancelled description says nothing.
//
// To regenerate the golden files after an intended change, run build/tests/test_models_nrc2001
// with VEXA_UPDATE_GOLDEN=1 set and read the diff of tests/models/nrc2001/golden/ before
// committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "animals.h"
#include "models/nrc2001/requirement_estimate.h"
#include "platform/rt/strings.h"
#include "support/test_support.h"

namespace vexa::nrc2001 {
namespace {

namespace fs = std::filesystem;

// The lines, then one row a line with its five cells between bars, so widths show.
std::string listing(const RequirementResult& r) {
  std::string text = "TAG " + r.modelTag + "\n";
  for (const std::string& line : r.animalDescriptionLines) text += "LINE " + line + "\n";
  for (const RequirementRow& row : r.requirementTable) {
    text += "ROW |";
    for (const std::string& cell : row) text += cell + "|";
    text += "\n";
  }
  return text;
}

void expectGolden(const std::string& name, const std::string& text) {
  const fs::path golden = fs::path(VEXA_SOURCE_DIR) / "tests/models/nrc2001/golden" / name;
  if (const char* update = std::getenv("VEXA_UPDATE_GOLDEN"); update && *update == '1')
    vexa::test::writeFile(golden, text);
  EXPECT_EQ(vexa::test::readFile(golden), text) << "rows differ from " << golden;
}

TEST(Nrc2001Estimate, GoldenRowsAndLinesOfEachType) {
  struct Case {
    const char* file;
    Nrc2001Input input;
    std::size_t rows;
  };
  const Case cases[] = {
      {"requirements_lactating_cow.txt", test::lactatingCow(), 22},
      {"requirements_dry_cow.txt", test::dryCow(), 21},
      {"requirements_grazing_heifer.txt", test::grazingHeifer(), 18},
      {"requirements_calf_milk_breeding.txt", test::youngCalf(kCalfMilkBreeding), 16},
      {"requirements_calf_milk_fattening.txt", test::youngCalf(kCalfMilkFattening), 16},
      {"requirements_calf_milk_starter.txt", test::youngCalf(kCalfMilkStarter, 50, 500, 2), 16},
      {"requirements_calf_weaned.txt", test::youngCalf(kCalfWeaned, 85, 700, -20), 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const RequirementResult r = estimateRequirements(c.input);
    ASSERT_TRUE(r.decimalsChanged) << r.note;
    EXPECT_TRUE(r.note.empty());
    EXPECT_EQ(r.modelTag, "NRC_DC_01");
    EXPECT_EQ(r.requirementTable.size(), c.rows);
    EXPECT_FALSE(r.animalDescriptionLines.empty());
    for (const RequirementRow& row : r.requirementTable)
      if (auto bad = requirementRowShapeError(row)) ADD_FAILURE() << *bad;
    expectGolden(c.file, listing(r));
  }
}

// Runs that hand nothing over: no rows, no tag, no lines, and a note naming the cause.
TEST(Nrc2001Estimate, RefusedRunsGiveNoRowsAndSayWhy) {
  Nrc2001Input badWeight = test::lactatingCow();
  badWeight.BW = -5;
  Nrc2001Input lowEnergy = test::lactatingCow();
  lowEnergy.DIETTDN = 10;  // far too little energy for 35 kg of milk
  Nrc2001Input lowIntake = test::grazingHeifer();
  lowIntake.DIETTDN = 30;  // the heifer's intake equation falls below 0
  struct Case {
    const char* what;
    Nrc2001Input in;
    const char* noteHas;
  };
  for (const Case& c : {Case{"refused weight", badWeight, ""},
                        Case{"unknown type", [] {
                               Nrc2001Input in = test::dryCow();
                               in.ANIMALTYPE = "Bull";
                               return in;
                             }(), ""},
                        Case{"intake below 0", lowIntake, "DMI comes out below 0"}}) {
    SCOPED_TRACE(c.what);
    const RequirementResult r = estimateRequirements(c.in);
    EXPECT_FALSE(r.decimalsChanged);
    EXPECT_TRUE(r.requirementTable.empty());
    EXPECT_TRUE(r.animalDescriptionLines.empty());
    EXPECT_TRUE(r.modelTag.empty());
    EXPECT_FALSE(r.note.empty());
    EXPECT_NE(r.note.find(c.noteHas), std::string::npos) << r.note;
  }
  // An energy need below 0 is handed over as 0 with the rest, and the note says so.
  const RequirementResult low = estimateRequirements(lowEnergy);
  ASSERT_TRUE(low.decimalsChanged) << low.note;
  ASSERT_EQ(low.needNotes.size(), 1u);
  EXPECT_EQ(low.needNotes[0].rfind("NE_L: the model's value is -", 0), 0u) << low.needNotes[0];
  for (const RequirementRow& row : low.requirementTable)
    if (rt::AllTrim(row[0]) == "NE_L") EXPECT_EQ(row[3], "      0.000");
}

TEST(Nrc2001Estimate, ModelRunAsksForTheAnimalAndBuildsRowsInModeOne) {
  int asked = 0;
  const RequirementModelRun run = makeRequirementModelRun([&]() -> std::optional<Nrc2001Input> {
    ++asked;
    return test::dryCow();
  });
  const RequirementResult built = run(1);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(built.decimalsChanged);
  EXPECT_EQ(listing(built), listing(estimateRequirements(test::dryCow())));

  const RequirementModelRun cancelled =
      makeRequirementModelRun([]() -> std::optional<Nrc2001Input> { return std::nullopt; });
  const RequirementResult none = cancelled(1);
  EXPECT_FALSE(none.decimalsChanged);
  EXPECT_TRUE(none.requirementTable.empty());
  EXPECT_TRUE(none.note.empty()) << "a cancel has nothing to say";
}

}  // namespace
}  // namespace vexa::nrc2001
