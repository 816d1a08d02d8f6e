// The rules of the ration details dialog in its two modes.
#include "operations/ration_details.h"

#include <gtest/gtest.h>

#include "operations/ration_register.h"
#include "operations/tables_fixture.h"
#include "problem/active_problem.h"

namespace vexa::test {
namespace {

using operations::rationCodeList;
using operations::RationDetails;
using operations::RationDetailsLogic;
using OkStep = RationDetailsLogic::OkStep;

constexpr const char* kCodeTaken =
    "There is a ration available that receives this code!\r\n\r\nPlease change this code...";

class RationDetailsTest : public TablesTest {
 protected:
  RationDetailsTest() {
    EXPECT_TRUE(operations::checkBaseRegister());  // the base register with its four examples
    problem::activeProblem() = problem::ActiveProblem{};
    problem::activeProblem().nutrientSystem = problem::kStandardSystem;
    rationCodeList.clear();
  }
  ~RationDetailsTest() override {
    problem::activeProblem() = problem::ActiveProblem{};
    rationCodeList.clear();
  }
  int system() const { return problem::activeProblem().nutrientSystem; }
};

TEST_F(RationDetailsTest, NewFileModeChecksCodeAndFileNameAgainstTheRegister) {
  RationDetailsLogic logic;
  EXPECT_TRUE(logic.codeLeft("  example beef "));  // upper-cased before the comparison
  ASSERT_EQ(prompter_.shown().size(), 1u);
  EXPECT_EQ(prompter_.shown()[0].caption, "Warning...");
  EXPECT_EQ(prompter_.shown()[0].text, kCodeTaken);
  EXPECT_FALSE(logic.codeLeft("NEW CODE"));
  EXPECT_FALSE(logic.codeLeft("   "));  // an empty code is not checked

  EXPECT_TRUE(logic.fileNameLeft(" example milk ration "));  // letter case does not count
  EXPECT_EQ(prompter_.messages().back(),
            "There is a file with the same name...\r\n\r\nPlease change this file name...");
  EXPECT_FALSE(logic.fileNameLeft("EXAMPLE MILK RATION.RVD"));  // looked up as ..._RVD.RVD
  EXPECT_EQ(prompter_.messages().size(), 2u);
  EXPECT_TRUE(rationCodeList.empty());
}

TEST_F(RationDetailsTest, CodesThatDifferInLetterCaseAreOneCode) {
  // "example heifer" upper-cased the Turkish way is "EXAMPLE HEİFER": still the same code.
  RationDetailsLogic logic;
  EXPECT_TRUE(logic.codeLeft("example heifer"));
  EXPECT_TRUE(logic.codeLeft("Example Heıfer"));
  EXPECT_TRUE(operations::isCodeExist(" EXAMPLE HEİFER "));

  rationCodeList = {"KIRMIZI"};
  RationDetailsLogic reg;
  reg.setRegisterMode();
  EXPECT_TRUE(reg.codeLeft("kirmizi"));
  EXPECT_EQ(rationCodeList, (std::vector<std::string>{"KIRMIZI"}));
}

TEST_F(RationDetailsTest, FileNamesAreLookedUpMadeSafe) {
  EXPECT_EQ(operations::lookupFileName("  My Ration "), "My Ration.RVD");
  EXPECT_EQ(operations::lookupFileName("a:b"), "a_b.RVD");
  EXPECT_EQ(operations::lookupFileName("ABC.RVD"), "ABC_RVD.RVD");
  EXPECT_EQ(operations::lookupFileName("   "), "");
}

TEST_F(RationDetailsTest, RegisterModeChecksTheCollectedCodes) {
  rationCodeList = {"EXAMPLE BEEF"};
  RationDetailsLogic logic;
  logic.setRegisterMode();
  EXPECT_TRUE(logic.codeLeft("EXAMPLE BEEF"));
  EXPECT_EQ(prompter_.shown().back().caption, "Warning...");
  EXPECT_EQ(prompter_.shown().back().text, kCodeTaken);
  EXPECT_TRUE(logic.codeLeft(" example beef "));  // the same code in other letters
  EXPECT_FALSE(logic.codeLeft("example bull"));
  EXPECT_EQ(rationCodeList, (std::vector<std::string>{"EXAMPLE BEEF", "example bull"}));

  // A code accepted once stays taken, also for the next file of the same register dialog.
  RationDetails out;
  logic.cancel(out);
  RationDetailsLogic next;
  next.setRegisterMode();
  EXPECT_TRUE(next.codeLeft("example bull"));
  EXPECT_FALSE(next.fileNameLeft("EXAMPLE MILK RATION"));  // the file name is fixed here
}

TEST_F(RationDetailsTest, OkNeedsCodeAndFileNameOnly) {
  RationDetailsLogic logic;
  RationDetails out;
  // What is missing is said, and the dialog stays open.
  EXPECT_EQ(logic.ok({" ", "", "NRC", "", "", "file"}, out), OkStep::FocusCode);
  ASSERT_EQ(prompter_.shown().size(), 1u);
  EXPECT_EQ(prompter_.shown()[0].caption, "Warning...");
  EXPECT_EQ(prompter_.shown()[0].text, "Ration code not entered...");
  EXPECT_EQ(logic.ok({"C1", "", "NRC", "", "", "  "}, out), OkStep::FocusFile);
  ASSERT_EQ(prompter_.shown().size(), 2u);
  EXPECT_EQ(prompter_.shown()[1].text, "File name not entered...");
  ASSERT_EQ(logic.ok({" C1 ", "", "INRA", "", "", " file "}, out), OkStep::Done);
  EXPECT_EQ(prompter_.shown().size(), 2u);
  EXPECT_EQ(out.rationCodeField, "C1");
  EXPECT_EQ(out.databaseType, "INRA");
  EXPECT_EQ(out.dataFileName, "file");
  EXPECT_EQ(out.rationNameField, "");
  EXPECT_EQ(out.startDate, "");
  // The database travels in databaseType; the problem open meanwhile keeps its nutrient system.
  EXPECT_EQ(system(), problem::kStandardSystem);
  EXPECT_EQ(operations::nutrientSystemOf(out.databaseType), problem::kInraSystem);
  EXPECT_EQ(operations::nutrientSystemOf(" NRC "), problem::kStandardSystem);
}

TEST_F(RationDetailsTest, CancelEmptiesCodeAndName) {
  RationDetailsLogic logic;
  RationDetails out{"C", "Name", "INRA", "01/01/20", "02/01/20", "F"};
  logic.cancel(out);
  EXPECT_EQ(system(), problem::kStandardSystem);
  EXPECT_EQ(out.rationCodeField, "");
  EXPECT_EQ(out.rationNameField, "");
  EXPECT_EQ(out.dataFileName, "F");
}

TEST_F(RationDetailsTest, RegisterModeLeavesTheNutrientSystemAlone) {
  RationDetailsLogic logic;
  logic.setRegisterMode();
  RationDetails out;
  ASSERT_EQ(logic.ok({"C9", "", "INRA", "", "", "X.RVD"}, out), OkStep::Done);
  EXPECT_EQ(out.databaseType, "INRA");
  EXPECT_EQ(system(), problem::kStandardSystem);
}

TEST_F(RationDetailsTest, DatesInThePicture) {
  const std::pair<const char*, const char*> cases[] = {
      {"05/05/1998", "05/05/98"}, {"1/2/2026", "01/02/26"}, {"", ""}, {"31/02/26", ""}, {"  /  /  ", ""}};
  for (const auto& [text, shown] : cases) EXPECT_EQ(operations::pictureDate(text), shown) << text;
}

}  // namespace
}  // namespace vexa::test
