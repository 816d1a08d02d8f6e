// The NASEM evaluation of the window's sample ration without a window: the refused starts, the
// golden report of the animal dialog's lactating cow on three library feeds, the tables kept for
// the requirement rows whatever sections are chosen, the same rows on either entry basis, and
// the runs that stop before a report is written.
//
// To regenerate the golden report after an intended change, run
//   VEXA_UPDATE_GOLDEN=1 build/tests/test_models_nasem --gtest_filter='NasemEvaluation*'
// and read the diff of tests/models/nasem/golden/ before committing it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "common/operation_state.h"
#include "entry/requirement_handover.h"
#include "matrices/library/example_problems.h"
#include "optimizer/least_cost_run.h"
#include "problem/active_problem.h"
#include "problem/units.h"
#include "matrices/library/starting_tables.h"
#include "models/nasem/nasem_animal_entry.h"
#include "models/nasem/nasem_animal_lines.h"
#include "models/nasem/nasem_evaluation.h"
#include "models/nasem/nasem_report_fixture.h"
#include "models/nasem/nasem_requirement_rows.h"
#include "models/nasem/nasem_sample.h"
#include "models/nasem/nasem_sample_fixture.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "platform/win/places.h"
#include "problem/sample_library.h"
#include "reports/current_report.h"
#include "support/golden.h"
#include "support/test_support.h"

namespace vexa::nasem {
namespace {

namespace fs = std::filesystem;
using problem::sampleAnimalDefined;
using problem::sampleRation;
using problem::sampleFeedMat;

const std::vector<int> kAllSections{1, 2, 3, 4, 5, 6, 7, 8, 9};

std::string n(const char* text) { return rt::PadL(text, 11); }

ArrayRow rationRow(double code, const char* amount) {
  return {code, std::string(35, ' '), n(amount), std::string(11, ' '), std::string(11, ' ')};
}

// The number in column 4 (MP) of the protein-use row `label`.
double proteinUse(const NasemReportTables& t, const std::string& label) {
  for (const ReportRow& r : t.proteinUseTable) {
    if (!r.empty() && rt::AllTrim(r[0]) == label && r.size() >= 4) return rt::Val(r[3]);
  }
  ADD_FAILURE() << "no row " << label;
  return 0;
}

class NasemEvaluation : public test::SampleTest {
 protected:
  void SetUp() override {
    SampleTest::SetUp();
    fs::create_directories(win::tempDataFolder());
    writeLibrary();
  }
  // The animal the dialog confirms as it opens, on corn grain, corn silage and soybean meal
  // (5, 8.75 and 2.5 kg of dry matter) in the order the window's feed picker adds them.
  void windowCow(const AnimalDefinition& animal = NasemAnimalEntry().definition()) {
    sample->defineAnimal(animal);
    sampleRation = {rationRow(254, "5.000"), rationRow(48, "8.750"), rationRow(141, "2.500")};
    ASSERT_TRUE(sample->readFeedLibraryRecords());
    ASSERT_EQ(sampleFeedMat.size(), 3u);
    sample->ration.finishSetup();
  }
  // The dialog's cow on `ration` (library code, kg of dry matter).
  void cowOn(const std::vector<std::pair<int, double>>& ration) {
    sample->defineAnimal(NasemAnimalEntry().definition());
    sampleRation.clear();
    for (const auto& [code, kg] : ration) {
      sampleRation.push_back(rationRow(code, rt::Str(kg, 11, 3).c_str()));
    }
    sampleFeedMat.clear();
    ASSERT_TRUE(sample->readFeedLibraryRecords());
    ASSERT_EQ(sampleFeedMat.size(), ration.size());
    sample->ration.finishSetup();
  }
  NasemEvaluationRun run(const std::vector<int>& sections) {
    return runNasemEvaluation(*sample, sections, copies);
  }
  bool modelReached() const {
    for (const auto& s : prompter.shown()) {
      if (s.kind == "progress") return true;
    }
    return false;
  }

  NasemReportTables copies;
};

TEST(NasemEvaluationRefusal, TheFourChecksInOrder) {
  const std::vector<ArrayRow> library{{std::string("U")}};
  const std::vector<ArrayRow> blank{rationRow(48, "")};
  const std::vector<ArrayRow> zero{rationRow(48, ""), rationRow(141, "0.000")};
  struct Case {
    bool animal;
    std::vector<ArrayRow> library, ration;
    std::vector<int> sections;
    std::optional<std::string> refusal;
  };
  const Case cases[] = {
      {false, {}, {}, {}, kNoAnimalText},
      {true, {}, blank, {1}, kNoFeedText},
      {true, library, blank, {1}, kNoAmountsText},
      {true, library, zero, {}, kNoSectionText},
      {true, library, zero, {3, 9}, std::nullopt},  // an amount of 0.000 counts as entered
  };
  for (const Case& c : cases) {
    EXPECT_EQ(evaluationRefusal(c.animal, c.library, c.ration, c.sections), c.refusal);
  }
}

TEST_F(NasemEvaluation, GoldenReportOfTheDialogCowOnThreeFeeds) {
  test::FixedReportTime time;
  windowCow();
  const NasemEvaluationRun r = run(kAllSections);
  ASSERT_TRUE(r.written) << ::testing::PrintToString(prompter.messages());
  EXPECT_EQ(r.file, win::tempDataFolder() / "FENQ_SBIH.TXT");
  EXPECT_EQ(vexa::test::readFile(r.file), r.text);
  EXPECT_EQ(reports::currentReport().reportFile, r.file.string());
  EXPECT_TRUE(modelReached());
  vexa::test::expectGoldenText("models/nasem/golden", "report_window_cow.txt", r.text);
}

// A dry cow that does not grow and draws on her reserves (4 kg a day) needs less net energy
// than none: the NE_L row is handed over as 0, and the report, as the other systems' reports
// do, says so in a note.
TEST_F(NasemEvaluation, ANeedBelowZeroIsHandedOverAsZeroAndTheReportSaysSo) {
  AnimalDefinition cow = NasemAnimalEntry().definition();
  cow[0] = "Dry Cow";
  cow[8] = "0";       // days in milk
  cow[10] = "0";      // days pregnant
  cow[18] = "0.00";   // frame gain, kg/day
  cow[19] = "-4.00";  // reserves gain, kg/day
  cow[20] = "0.00";   // milk
  windowCow(cow);
  const NasemEvaluationRun r = run({1});
  ASSERT_TRUE(r.written) << ::testing::PrintToString(prompter.messages());
  const RequirementRow* nel = nullptr;
  for (const RequirementRow& row : r.rows) {
    if (rt::AllTrim(row[0]) == "NE_L") nel = &row;
  }
  ASSERT_NE(nel, nullptr);
  EXPECT_EQ((*nel)[3], n("0.000"));
  const std::size_t note = r.text.find("NOTE: NE_L: the model's value is -");
  ASSERT_NE(note, std::string::npos) << r.text.substr(r.text.size() > 2000 ? r.text.size() - 2000 : 0);
  EXPECT_NE(r.text.find("Mcal/day, below 0; handed over as 0.", note), std::string::npos);
  EXPECT_EQ(vexa::test::readFile(r.file), r.text);
  // The dialog's cow needs nothing below 0: her report has no note.
  windowCow();
  EXPECT_EQ(run({1}).text.find("NOTE: "), std::string::npos);
}

// The example cow through the window: her ration of corn grain, corn silage and soybean meal
// (24.2 kg of dry matter) evaluated, the rows transferred into the example milk problem (which
// gets its RDP and RUP from the program matrix, as the notice of rows not taken asks), the
// problem solved at least cost, and the solved ration evaluated again by the same window: the
// MP balance at the entered milk is not below 0, and the report said what the CP assumes.
TEST_F(NasemEvaluation, ASolvedTransferMeetsTheMpNeedWhenEvaluatedAgain) {
  struct Close {
    ~Close() { problem::activeProblem().reset(); }
  } close;
  cowOn({{254, 7.5}, {48, 13.0}, {141, 3.7}});
  const NasemEvaluationRun first = run(kAllSections);
  ASSERT_TRUE(first.written) << ::testing::PrintToString(prompter.messages());
  EXPECT_NE(first.text.find("PROTEIN HANDED OVER: CP "), std::string::npos);
  EXPECT_NE(first.text.find("It assumes that the RDP of this ration"), std::string::npos);

  // The example milk problem with the program matrix's RDP and RUP of its feeds.
  problem::ActiveProblem milk;
  for (auto& e : matrices::library::exampleProblems()) {
    if (e.fileName == "EXAMPLE MILK RATION.RVD") milk = std::move(e.problem);
  }
  ASSERT_FALSE(milk.feedNames.empty());
  const matrices::library::StartingTable matrix =
      matrices::library::startingMatrix(problem::MatrixKind::Program);
  auto fieldPos = [&](const char* name) {
    for (std::size_t i = 0; i < matrix.fields.size(); ++i) {
      if (matrix.fields[i].name == name) return i;
    }
    ADD_FAILURE() << "no field " << name;
    return std::size_t{0};
  };
  auto recordOf = [&](const std::string& feed) -> const std::vector<std::string>& {
    for (const auto& r : matrix.records) {
      if (r[1] == feed) return r;
    }
    throw std::runtime_error("no feed " + feed);
  };
  for (const char* name : {"RDP", "RUP"}) {
    problem::Row row(problem::nutrientCell::READ_CELLS, std::string(11, ' '));
    row[problem::nutrientCell::NAME] = rt::PadR(name, 15);
    row[problem::nutrientCell::UNIT] = rt::PadR("g/Day", 11);
    problem::Cells cells;
    for (const std::string& feed : milk.feedNames) {
      const auto& r = recordOf(feed);
      cells.push_back(problem::convertMatrixValue(r[fieldPos(name)], "%CP", "G/DAY",
                                                  rt::Val(r[fieldPos("DM")]),
                                                  rt::Val(r[fieldPos("CP")]), 0));
    }
    milk.nutrientNames.push_back(name);
    milk.nutrientUnits.push_back("g/Day");
    milk.nutrientEntry.push_back(row);
    milk.activeMatrix.push_back(cells);
  }
  // Its NFC cap lifted, so that the solve turns to grain for energy and economises on protein
  // (under the cap soybean meal brings the energy, and protein binds nowhere).
  const int nfc = milk.findNutrient("NFC");
  ASSERT_GE(nfc, 0);
  milk.nutrientEntry[static_cast<std::size_t>(nfc)][problem::nutrientCell::UPPER] = std::string(11, ' ');
  problem::activeProblem() = milk;

  // Transfer as the window does, then solve.
  entry::HandoverTexts texts = entry::nasemTexts();
  texts.keptNutrients = nutrientsWithoutNeed();
  prompter.answer(Answer::Yes);
  ASSERT_TRUE(entry::handOverRequirements(first.rows, sample->animalDescriptionLines, texts));
  std::string question;
  for (const auto& shown : prompter.shown()) {
    if (shown.text.rfind("Should the nutrient needs", 0) == 0) question = shown.text;
  }
  EXPECT_NE(question.find("New limits from the model: DMI, NE_L, CP, CALCIUM, PHOSPHORUS, RDP, RUP."),
            std::string::npos)
      << question;
  ASSERT_EQ(optimizer::runLeastCost(true), 1);
  ASSERT_EQ(problem::activeProblem().optimumState, "E") << ::testing::PrintToString(prompter.messages());
  // The solve economises on protein: the RUP floor binds. (The CP alone, at the evaluated
  // ration's CP per MP, left this ration 125 g of MP short.)
  const problem::Row& rupRow =
      problem::activeProblem().nutrientEntry[static_cast<std::size_t>(problem::activeProblem().findNutrient("RUP"))];
  EXPECT_NEAR(rt::Val(rupRow[problem::nutrientCell::SOLUTION]), rt::Val(rupRow[problem::nutrientCell::LOWER]), 0.5);

  // The solved ration back into the window by library code, and evaluated again.
  std::vector<std::pair<int, double>> solved;
  const problem::ActiveProblem& p = problem::activeProblem();
  for (std::size_t f = 0; f < p.feedEntry.size(); ++f) {
    const double kg = rt::Val(p.feedEntry[f][problem::feedCell::SOLUTION]);
    if (kg > 0) solved.push_back({static_cast<int>(rt::Val(recordOf(p.feedNames[f])[0])), kg});
  }
  ASSERT_GE(solved.size(), 2u);
  cowOn(solved);
  const NasemEvaluationRun again = run(kAllSections);
  ASSERT_TRUE(again.written) << ::testing::PrintToString(prompter.messages());
  const double balance = proteinUse(copies, "Supply-Required at User Entred, g/d");
  EXPECT_GE(balance, 0.0) << "MP required " << proteinUse(copies, "Total Required at User Entred, g/d")
                          << "\n" << ::testing::PrintToString(solved);
}

TEST_F(NasemEvaluation, SectionsThreeAndNineStillGiveTheRequirementTables) {
  windowCow();
  const NasemEvaluationRun r = run({3, 9});
  ASSERT_TRUE(r.written);
  EXPECT_TRUE(copies.animalInputsTable.empty());  // section 1 was not chosen
  EXPECT_TRUE(copies.energySupplyTable.empty());  // nor section 4
  EXPECT_FALSE(copies.ingredientNutrientsTable.empty());
  EXPECT_FALSE(copies.ingredientMacroMineralsTable.empty());
  ASSERT_FALSE(copies.dietNutrientsTable.empty());
  ASSERT_FALSE(copies.vitaminsTable.empty());
  EXPECT_EQ(r.text.find("2.- Diet Summary"), std::string::npos);
  // The requirement rows come from every table of the run, whichever sections were printed.
  const auto& rows = r.rows;
  ASSERT_EQ(rows.size(), 17u);
  EXPECT_EQ(rows[0][2], n("16.250"));
  for (const RequirementRow& row : rows) {
    EXPECT_EQ(requirementRowShapeError(row), std::nullopt) << row[0];
  }
  // Vitamin A comes from the requirement column of the vitamin table.
  EXPECT_EQ(rt::AllTrim(rows[14][0]), "VIT-A");
  EXPECT_EQ(rt::Val(rows[14][3]),
            std::round(rt::Val(copies.vitaminsTable[6][3])));
}

// The as-fed amounts are kept to 3 decimals, so a content may differ in its last digit (the RUP,
// and the CP made with it, a little more: they come from a difference of two supplies); the
// intake and the mineral caps made from it do not.
TEST_F(NasemEvaluation, TheSameRationOnEitherBasisGivesTheSameIntakeAndCaps) {
  windowCow();
  const NasemEvaluationRun onDm = run({3});
  ASSERT_TRUE(onDm.written);
  const auto dm = onDm.rows;
  ASSERT_TRUE(sample->ration.setBasis(false));
  ASSERT_FALSE(sample->ration.dryMatterBasis);
  copies = {};
  const NasemEvaluationRun onAsFed = run({3});
  ASSERT_TRUE(onAsFed.written);
  const auto asFed = onAsFed.rows;
  ASSERT_FALSE(dm.empty());
  ASSERT_EQ(asFed.size(), dm.size());
  for (std::size_t i = 0; i < dm.size(); ++i) {
    EXPECT_EQ(asFed[i][0], dm[i][0]);
    EXPECT_EQ(asFed[i][2], dm[i][2]) << dm[i][0];
    EXPECT_EQ(asFed[i][4], dm[i][4]) << dm[i][0];
    const std::string name = rt::AllTrim(dm[i][0]);
    const double share = name == "RUP" || name == "CP" ? 0.0025 : 0.0015;
    EXPECT_NEAR(rt::Val(asFed[i][3]), rt::Val(dm[i][3]), share * rt::Val(dm[i][3])) << name;
  }
}

TEST_F(NasemEvaluation, RunsThatStopBeforeAReport) {
  reports::currentReport().reportFile = "earlier.txt";
  {  // Refused start: the warning, no model.
    SCOPED_TRACE("no amounts");
    windowCow();
    for (ArrayRow& row : sampleRation) row[2] = std::string(11, ' ');
    EXPECT_FALSE(run({1}).written);
    EXPECT_EQ(prompter.messages().back(), kNoAmountsText);
    EXPECT_FALSE(modelReached());
  }
  {  // No dry matter: the message before the model.
    SCOPED_TRACE("dry matter 0");
    for (ArrayRow& row : sampleRation) row[2] = n("0.000");
    sample->ration.recalculateFooters();
    EXPECT_FALSE(run({1}).written);
    EXPECT_EQ(prompter.messages().back(), noDryMatterText(true));
    EXPECT_FALSE(modelReached());
  }
  {  // An error of the model is shown and ends the run.
    SCOPED_TRACE("model error");
    AnimalDefinition animal = NasemAnimalEntry().definition();
    animal[5] = n("0.00");  // body weight
    clear();
    windowCow(animal);
    EXPECT_FALSE(run({1}).written);
    EXPECT_TRUE(modelReached());
    EXPECT_EQ(prompter.messages().back().rfind("The NASEM 2021 evaluation stopped: ", 0), 0u)
        << prompter.messages().back();
  }
  {  // A report file that cannot be written: no report, the earlier one stays current.
    SCOPED_TRACE("unwritable file");
    clear();
    windowCow();
    fs::create_directories(win::tempDataFolder() / kReportFileName);
    EXPECT_FALSE(run({1}).written);
    EXPECT_EQ(prompter.messages().back().rfind("Error creating report file!", 0), 0u);
    EXPECT_EQ(reports::currentReport().reportFile, "earlier.txt");
  }
}

}  // namespace
}  // namespace vexa::nasem
