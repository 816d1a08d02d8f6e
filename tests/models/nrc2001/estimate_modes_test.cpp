// The estimate as a requirement model in both modes: the rows of the described animal in mode
// 1, its report written to Temp_Data/FENQ_SBIH.TXT in mode 2, a refused input said in both and
// nothing handed over or written, the milk protein entered as crude protein made true.
#include <gtest/gtest.h>

#include <filesystem>

#include "animals.h"
#include "models/nrc2001/requirement_estimate.h"
#include "models/nrc2001/requirement_report.h"
#include "platform/prompt/clock.h"
#include "platform/rt/dates.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/win/places.h"
#include "support/test_support.h"

namespace vexa::nrc2001 {
namespace {

namespace fs = std::filesystem;

// A lactating cow as the dialog describes her: 35 kg of milk at 3.40 % crude protein.
Nrc2001Input describedCow() {
  Nrc2001Input in = test::lactatingCow();
  in.MILKPROTEIN = 3.4f;
  in.TRUEPROTEIN = false;
  return in;
}

class EstimateModes : public ::testing::Test {
 protected:
  void SetUp() override { clock.setLocalTime(rt::Date::fromYmd(2026, 12, 11), 9, 5, 7); }

  vexa::test::TempHome home;
  ScriptedPrompter prompter;
  ManualClock clock;
  fs::path reportFile() const { return win::tempDataFolder() / kReportFile; }
};

TEST_F(EstimateModes, CrudeMilkProteinReachesTheModelAsTrueProtein) {
  const Nrc2001Outcome out = runNrc2001(modelInput(describedCow()));
  ASSERT_TRUE(out.ok());
  // 35 kg x 3.162 % true protein / 0.67: the lactation MP of the published model.
  EXPECT_NEAR(out.result.MPLACT, 1651.8, 0.5);
  EXPECT_NEAR(out.result.MILKNE, 0.0929 * 3.5 + 0.0547 * 3.4 + 0.0395 * 4.85, 1e-5);
}

TEST_F(EstimateModes, ReportModeWritesTheReportOfTheDescribedAnimal) {
  const Nrc2001Input cow = describedCow();
  const RequirementResult r = makeRequirementModelRun([&] { return std::optional<Nrc2001Input>(cow); })(2);
  ASSERT_EQ(r.reportFile, reportFile().string()) << r.note;
  EXPECT_TRUE(r.requirementTable.empty());
  EXPECT_TRUE(r.modelTag.empty()) << "the tag is left alone";
  const std::string text = vexa::test::readFile(reportFile());
  EXPECT_EQ(text, requirementReport(cow, runNrc2001(modelInput(cow)).result));
  EXPECT_NE(text.find("       MILK PROTEIN (%): 3.40 "), std::string::npos) << "the protein as entered";

  const RequirementResult rows = makeRequirementModelRun([&] { return std::optional<Nrc2001Input>(cow); })(1);
  EXPECT_TRUE(rows.decimalsChanged);
  EXPECT_EQ(rows.modelTag, "NRC_DC_01");
  EXPECT_TRUE(rows.reportFile.empty());
}

TEST_F(EstimateModes, ARefusedInputIsSaidAndNothingIsWritten) {
  Nrc2001Input cow = describedCow();
  cow.BCS = 7;
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    const RequirementResult r = makeRequirementModelRun([&] { return std::optional<Nrc2001Input>(cow); })(mode);
    EXPECT_FALSE(r.decimalsChanged);
    EXPECT_TRUE(r.requirementTable.empty());
    EXPECT_TRUE(r.reportFile.empty());
    EXPECT_NE(r.note.find("condition score"), std::string::npos) << r.note;
  }
  EXPECT_FALSE(fs::exists(reportFile()));
  // A cancelled description says nothing; another mode writes nothing.
  EXPECT_TRUE(makeRequirementModelRun([] { return std::optional<Nrc2001Input>(); })(2).note.empty());
  EXPECT_TRUE(makeRequirementModelRun([&] { return std::optional<Nrc2001Input>(describedCow()); })(3).reportFile.empty());
  EXPECT_FALSE(fs::exists(reportFile()));
}

}  // namespace
}  // namespace vexa::nrc2001
