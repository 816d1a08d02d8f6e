// Adding picked feeds and nutrients to the active problem, against tiny matrices: the values
// and units written, the reserved first nutrients, feeds and nutrients already present, the
// matching dialog's three answers, and Cancel leaving the problem exactly as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "dialogs/name_match.h"
#include "dialogs/picked_feeds.h"
#include "dialogs/picked_nutrients.h"
#include "dialogs/pickers.h"
#include "dialogs/picking_fixture.h"
#include "entry/requirement_handover.h"
#include "models/nrc1989/animals.h"
#include "models/nrc1989/requirement_rows.h"
#include "platform/rt/strings.h"
#include "problem/openers.h"
#include "problem/sample_library.h"

namespace vexa::test {
namespace {

using dialogs::FeedProfile;
using problem::ActiveProblem;

// The DMI cell every feed gets, 11 wide: four decimals in the standard system, two in INRA.
const std::string kDmi = "  1.0000   ";
const std::string kInraDmi = "   1.00    ";
// Right-aligns a value in an 11-wide cell, e.g. "88.0000" becomes four spaces then "88.0000".
std::string cell(const char* text) { return rt::PadL(text, 11); }

// Answers the matching dialog: "ok:NAME" picks NAME, "skip", "cancel". Counts the questions.
struct Matcher {
  std::vector<std::string> asked;
  // Queues `times` identical answers, one for each question the dialog may ask in a run.
  void script(ScriptedPrompter& prompter, const std::string& answer, int times = 3) {
    for (int i = 0; i < times; ++i) {
      prompter.modal([this, answer](ModalDialog& d) {
        auto& m = dynamic_cast<dialogs::NameMatch&>(d);
        asked.push_back(m.request().substr(0, m.request().find(" ->")));
        EXPECT_EQ(m.caption(), "Matching Dialog");
        if (answer == "skip") return m.skipClicked();
        if (answer == "cancel") return m.cancelClicked();
        for (std::size_t k = 0; k < m.listed().size(); ++k) {
          // substr(3) drops the "ok:" prefix; the matching row is clicked at its 1-based place in
          // the listed order, not in the caller's order.
          if (m.listed()[k].second == answer.substr(3)) m.okClicked(static_cast<int>(k) + 1);
        }
        return 1;
      });
    }
  }
};

// && stops at the first table that fails to open, so a false result may leave the first table
// open.
bool openProgram() { return problem::openStandardReferenceMatrix() && problem::openNutrientDefinitions(); }
bool openInra() { return problem::openInraNutrientDefinitions() && problem::openInraReferenceMatrix(); }

// ---- feeds -----------------------------------------------------------------------------------

struct FeedCase {
  const char* what;
  std::function<void(ActiveProblem&)> problem;
  // Record numbers count from 1: {1, 2} adds Arpa then Yonca, and {2, 1, 3} adds Yonca, Arpa,
  // Mısır.
  std::vector<long> picks;  // record numbers of the program's matrix, in list order
  std::string answer;       // to the matching dialog
  bool completes;
  std::vector<std::string> asked;
  std::function<void(const ActiveProblem&)> check;
};

TEST_F(PickingTest, AddingFeedsToTheProblem) {
  const FeedCase cases[] = {
      {"empty problem: DMI and DM come first",
       [](ActiveProblem&) {}, {1, 2}, "", true, {},
       [](const ActiveProblem& p) {
         // An empty problem gets DMI and DM before any feed values are written, with DMI in
         // Kg/Day.
         EXPECT_EQ(p.nutrientNames, (std::vector<std::string>{"DMI", "DM"}));
         EXPECT_EQ(p.nutrientUnits, (std::vector<std::string>{"Kg/Day", "%"}));
         // DM comes from the matrix: Arpa 88 and Yonca 90.
         EXPECT_EQ(p.activeMatrix, (std::vector<problem::Cells>{{kDmi, kDmi}, {cell("88.0000"), cell("90.0000")}}));
         EXPECT_EQ(p.feedEntry[0][0], rt::PadR("Arpa", 30));
         EXPECT_EQ(p.feedEntry[0][1], "      0.250");
         EXPECT_TRUE(p.nutrientChanged) << "the new nutrients are saved with the matrix rows";
       }},
      {"a feed already present is passed over; values converted into the nutrient's unit",
       [](ActiveProblem& p) {
         // Lower-case "arpa" still matches the matrix's Arpa, so record 1 is passed over and the
         // problem keeps its own spelling.
         addFeed(p, "arpa");
         addNutrient(p, "DM", "%");
         // CP in g/Day is converted from the matrix's percent: Yonca 18.5 % becomes 185.0000 and
         // Mısır 9.0 % becomes 90.0000.
         addNutrient(p, "CP", "g/Day");
       },
       {2, 1, 3}, "", true, {},
       [](const ActiveProblem& p) {
         EXPECT_EQ(p.feedNames, (std::vector<std::string>{"arpa", "Yonca", "Mısır"}));
         // Row 1 is CP: arpa's existing cell "2.0000" is kept, and the two new feeds get converted
         // values.
         EXPECT_EQ(p.activeMatrix[1], (problem::Cells{"     2.0000", cell("185.0000"), cell("90.0000")}));
       }},
      {"a nutrient without a column matched once, its ratios renamed",
       [](ActiveProblem& p) {
         addFeed(p, "Arpa");
         addNutrient(p, "DM", "%");
         addNutrient(p, "HP", "%");
         // The HP/HP ratio checks that matching renames both its numerator and its denominator.
         addRatio(p, "HP", "DM");
         addRatio(p, "HP", "HP");
       },
       {2, 3}, "ok:CP", true, {"HP"},
       [](const ActiveProblem& p) {
         EXPECT_EQ(p.nutrientNames, (std::vector<std::string>{"DM", "CP"}));
         EXPECT_EQ(p.ratioEntry[1][0], rt::PadR("CP", 15));
         EXPECT_EQ(p.ratioEntry[1][1], rt::PadR("CP", 15));
         // In percent this time, so Yonca's 18.5 and Mısır's 9.0 are copied unchanged.
         EXPECT_EQ(p.activeMatrix[1], (problem::Cells{"     2.0000", cell("18.5000"), cell("9.0000")}));
         EXPECT_TRUE(p.ratioChanged);
       }},
      {"a nutrient without a column skipped: row, unit, matrix row and ratios go",
       [](ActiveProblem& p) {
         addFeed(p, "Arpa");
         addNutrient(p, "DM", "%");
         addNutrient(p, "HP", "%");
         addNutrient(p, "CP", "%");
         addRatio(p, "HP", "DM");
         // Skipping HP removes its nutrient row, its unit, its matrix row and the HP/DM ratio,
         // leaving only CP/DM.
         addRatio(p, "CP", "DM");
       },
       {2, 3}, "skip", true, {"HP"},
       [](const ActiveProblem& p) {
         EXPECT_EQ(p.nutrientNames, (std::vector<std::string>{"DM", "CP"}));
         EXPECT_EQ(p.ratioEntry.size(), 1u);
         EXPECT_EQ(p.activeMatrix[1][2], cell("9.0000"));
       }},
      {"DMI without a column never asks",
       [](ActiveProblem& p) { addNutrient(p, "DMI", "Kg/Day"); }, {3}, "", true, {},
       [](const ActiveProblem& p) { EXPECT_EQ(p.activeMatrix[0], problem::Cells{kDmi}); }},
      {"Cancel in the matching dialog",
       [](ActiveProblem& p) {
         // XX is asked first; Cancel ends the run there, so HP is never asked.
         addFeed(p, "Arpa");
         addNutrient(p, "DM", "%");
         addNutrient(p, "XX", "%");
         addNutrient(p, "HP", "%");
       },
       {2, 3}, "cancel", false, {"XX"}, nullptr},
      {"Skip then Cancel: the skipped nutrient comes back too",
       [](ActiveProblem& p) {
         addFeed(p, "Arpa");
         addNutrient(p, "XX", "%");
         addNutrient(p, "HP", "%");
       },
       {2}, "skip-cancel", false, {"XX", "HP"}, nullptr},
  };
  for (const FeedCase& c : cases) {
    ScriptedPrompter prompter;
    Matcher matcher;
    // One skip followed by one cancel, each queued once.
    if (c.answer == "skip-cancel") {
      matcher.script(prompter, "skip", 1);
      matcher.script(prompter, "cancel", 1);
    } else if (!c.answer.empty()) {
      matcher.script(prompter, c.answer);
    }
    // activeProblem() is one global problem that the call below changes, so each case resets it
    // first.
    ActiveProblem& p = problem::activeProblem();
    p = ActiveProblem();
    p.nutrientSystem = problem::kStandardSystem;
    c.problem(p);
    // This snapshot is compared with the problem afterwards, and a cancelled run must match it
    // exactly.
    const ActiveProblem before = p;
    ASSERT_TRUE(openProgram());
    EXPECT_EQ(dialogs::addFeedsToActiveMatrix(FeedProfile::Standard, c.picks), c.completes) << c.what;
    // Both servers are closed each case so that the next case's openProgram starts from scratch.
    problem::closeServer(problem::referenceMatrixServer);
    problem::closeServer(problem::nutrientDescSrv);
    EXPECT_EQ(matcher.asked, c.asked) << c.what;
    if (!c.completes) {
      EXPECT_TRUE(p == before) << c.what << ": Cancel must leave the problem as it was";
      continue;
    }
    EXPECT_TRUE(p.feedChanged && p.matChanged) << c.what;
    // Run only after a completed add, before expectInStep checks the problem's tables against one
    // another.
    dialogs::extendFeedLists();
    expectInStep(p, c.what);
    c.check(p);
  }
}

// The matching list offers only the columns that no nutrient of the problem has already (a
// vitamin's two spellings count as one), so that no match makes two rows of one name; the
// chosen column is the one named, whatever its place in the shortened list.
TEST_F(PickingTest, TheMatchingListNeverOffersANameTheProblemHas) {
  ScriptedPrompter prompter;
  std::vector<std::string> listed;
  prompter.modal([&listed](ModalDialog& d) {
    auto& m = dynamic_cast<dialogs::NameMatch&>(d);
    for (const auto& [position, name] : m.listed()) listed.push_back(name);
    for (std::size_t k = 0; k < m.listed().size(); ++k) {
      if (m.listed()[k].second == "CP") m.okClicked(static_cast<int>(k) + 1);
    }
    return 1;
  });
  ActiveProblem& p = problem::activeProblem();
  p = ActiveProblem();
  p.nutrientSystem = problem::kStandardSystem;
  // DM, TDN and NE_L already exist, VIT-A counts as the matrix's VITA, and XYZ has no column, so
  // XYZ is the only question.
  addFeed(p, "Arpa");
  for (const char* name : {"DM", "TDN", "VIT-A", "NE_L", "XYZ"}) addNutrient(p, name, "%");
  ASSERT_TRUE(openProgram());
  EXPECT_TRUE(dialogs::addFeedsToActiveMatrix(FeedProfile::Standard, {2}));
  problem::closeServer(problem::referenceMatrixServer);
  problem::closeServer(problem::nutrientDescSrv);
  ASSERT_FALSE(listed.empty());
  // The matrix's own spelling "VITA" is looked for, to show that the problem's "VIT-A" keeps it
  // out of the list.
  for (const char* held : {"DM", "TDN", "VITA", "NE_L"}) {
    EXPECT_EQ(std::count(listed.begin(), listed.end(), held), 0) << held << " is offered again";
  }
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "CP"), 1);
  // XYZ is renamed CP in its own place, the fifth nutrient.
  EXPECT_EQ(p.nutrientNames, (std::vector<std::string>{"DM", "TDN", "VIT-A", "NE_L", "CP"}));
  // The CP row keeps Arpa's existing "2.0000" and gets Yonca's 18.5 from the matrix.
  EXPECT_EQ(p.activeMatrix[4], (problem::Cells{"     2.0000", cell("18.5000")}));
}

// An NRC-1989 cow into a new problem: her rows become the nutrient table under the matrix's
// names of the vitamins, so adding the first feeds asks no matching question for them; DCAD,
// which no column of the matrix stands for, is named in one notice at the hand-over and is the
// only name the adding asks about.
TEST_F(PickingTest, ANrc1989CowIntoANewProblemAsksNothingOfItsVitamins) {
  const nrc1989::Nrc1989Outcome cow = nrc1989::runNrc1989(nrc1989::test::cow(600, 30, 3.5, 0, 3));
  ASSERT_TRUE(cow.ok());
  const RequirementResult rows = nrc1989::requirementRows(cow.result);
  // The requirement rows must report changed decimals before they are handed over.
  ASSERT_TRUE(rows.decimalsChanged);
  ScriptedPrompter prompter;
  Matcher matcher;
  // One skip is queued, meant for DCAD.
  matcher.script(prompter, "skip", 1);
  ActiveProblem& p = problem::activeProblem();
  p = ActiveProblem();
  p.nutrientSystem = problem::kStandardSystem;
  ASSERT_TRUE(entry::handOverRequirements(rows.requirementTable, rows.animalDescriptionLines, entry::nrcDairy1989Texts(false)));
  // The handed-over rows use the matrix's spelling, so VIT-A is absent and VITA and VITD are
  // present.
  EXPECT_EQ(p.findNutrient("VIT-A"), -1);
  ASSERT_GE(p.findNutrient("VITA"), 0);
  ASSERT_GE(p.findNutrient("VITD"), 0);
  EXPECT_EQ(rt::AllTrim(p.nutrientEntry[static_cast<std::size_t>(p.findNutrient("VITA"))][problem::nutrientCell::NAME]), "VITA");
  // No feed of the test's matrix has vitamin A: its need is named, not made a limit.
  EXPECT_TRUE(rt::IsBlank(p.nutrientEntry[static_cast<std::size_t>(p.findNutrient("VITA"))][problem::nutrientCell::LOWER]));
  std::vector<std::string> notices;
  // Only the "message" entries count; the two expected are the DCAD notice from the hand-over and
  // the notice naming the needs that no feed can meet.
  for (const auto& shown : prompter.shown()) {
    if (shown.kind == "message") notices.push_back(shown.text);
  }
  ASSERT_EQ(notices.size(), 2u) << ::testing::PrintToString(notices);
  EXPECT_NE(notices[0].find("no column for DCAD,"), std::string::npos) << notices[0];
  // rfind with position 0 returning 0 means the notice begins with this text.
  EXPECT_EQ(notices[1].rfind("No feed of the selected matrix has a value of ", 0), 0u) << notices[1];
  // The notice quotes VITA's need from column 3 of its requirement row, trimmed and followed by "
  // IU/Day".
  EXPECT_NE(notices[1].find(" VITA (" + rt::AllTrim(rows.requirementTable[static_cast<std::size_t>(p.findNutrient("VITA"))][3]) +
                            " IU/Day)"),
            std::string::npos)
      << notices[1];

  ASSERT_TRUE(openProgram());
  EXPECT_TRUE(dialogs::addFeedsToActiveMatrix(FeedProfile::Standard, {1, 2}));
  problem::closeServer(problem::referenceMatrixServer);
  problem::closeServer(problem::nutrientDescSrv);
  // Only DCAD is asked: the vitamins already carry matrix names.
  EXPECT_EQ(matcher.asked, std::vector<std::string>{"DCAD"});
  EXPECT_EQ(p.findNutrient("DCAD"), -1) << "skipped";
  const auto vita = static_cast<std::size_t>(p.findNutrient("VITA"));
  // VITA still gets a cell for each of the two feeds, although no feed has a value for it.
  EXPECT_EQ(p.activeMatrix[vita].size(), 2u);
  EXPECT_TRUE(prompter.exhausted());
}

TEST_F(PickingTest, AddingInraFeedsCopiesValuesAndCutsTheLabel) {
  ActiveProblem& p = problem::activeProblem();
  p.nutrientSystem = problem::kInraSystem;
  ASSERT_TRUE(openInra());
  ASSERT_TRUE(dialogs::addFeedsToActiveMatrix(FeedProfile::Inra, {2, 1}));
  // An INRA feed's name is its code, the part before "-" in the matrix label.
  EXPECT_EQ(p.feedNames, (std::vector<std::string>{"FE002000", "CC0010"}));
  // The label goes whole into the entry, cut to 38 characters.
  EXPECT_EQ(p.feedEntry[0][0], "FE002000-Maize silage, 30 pc DM, dente") << "cut to 38";
  EXPECT_EQ(p.feedEntry[1][0], rt::PadR("CC0010-Barley grain", 38));
  EXPECT_EQ(p.feedEntry[1][1], "   0.21 ") << "the price as stored, 8 wide";
  // INRA values are copied as stored with three decimals, not converted: DM 30 for the silage and
  // 87 for the barley.
  EXPECT_EQ(p.activeMatrix, (std::vector<problem::Cells>{{kInraDmi, kInraDmi}, {"     30.000", "     87.000"}}));

  // A nutrient in another unit keeps the matrix's number; one without a column is asked (UFL,
  // which the problem has, is not offered for it).
  addNutrient(p, "UFL", "Mcal");
  // UFX has no column; UFL is already present, so it is left out of the list offered for UFX.
  addNutrient(p, "UFX", "Mcal");
  ScriptedPrompter prompter;
  Matcher matcher;
  matcher.script(prompter, "ok:UFV");
  ASSERT_TRUE(dialogs::addFeedsToActiveMatrix(FeedProfile::Inra, {3}));
  EXPECT_EQ(matcher.asked, std::vector<std::string>{"UFX"});
  // Row 2 is UFL: the third feed's 1.180 is kept as stored, although the problem's unit is Mcal.
  EXPECT_EQ(p.activeMatrix[2][2], "      1.180");
  // UFX takes the matched name UFV in its own place, the fourth nutrient.
  EXPECT_EQ(p.nutrientNames[3], "UFV");
}

TEST_F(PickingTest, LibraryModesAppendWholeRecordsEveryTime) {
  // sampleFeedMat is global, so it is cleared before and after to keep other tests unaffected.
  problem::sampleFeedMat.clear();
  ASSERT_TRUE(problem::openNrc2001ReferenceMatrix());
  dialogs::addFeedsToSampleRation({2});
  // Library mode does not skip repeats: {2} and then {2, 1} give three rows, the first two of them
  // equal.
  dialogs::addFeedsToSampleRation({2, 1});
  ASSERT_EQ(problem::sampleFeedMat.size(), 3u);
  const ArrayRow& corn = problem::sampleFeedMat[0];
  // A whole record is copied, one variant per field: numeric fields as double, text fields as
  // string.
  EXPECT_EQ(corn.size(), problem::nrc2001MatrixFields().size());
  EXPECT_EQ(std::get<double>(corn[0]), 0.0) << "CODE, a numeric field, as a number";
  EXPECT_EQ(rt::RTrim(std::get<std::string>(corn[1])), "Corn grain");
  EXPECT_DOUBLE_EQ(std::get<double>(corn[5]), 88.1) << "DM, a value column, as its number";
  EXPECT_EQ(problem::sampleFeedMat[1], corn);
  EXPECT_EQ(rt::RTrim(std::get<std::string>(problem::sampleFeedMat[2][1])), "Alfalfa hay");
  problem::sampleFeedMat.clear();
}

// ---- nutrients -------------------------------------------------------------------------------

struct NutrientCase {
  const char* what;
  FeedProfile profile;
  std::function<void(ActiveProblem&)> problem;
  std::vector<std::string> picks;  // short names, in the order of the definition table
  std::string answer;
  bool completes;
  std::vector<std::string> asked;
  std::function<void(const ActiveProblem&)> check;
};

TEST_F(PickingTest, AddingNutrientsToTheProblem) {
  // A problem with two feeds, DMI in Kg/Kg, and DM.
  const auto twoFeeds = [](ActiveProblem& p) {
    addFeed(p, "Arpa");
    addFeed(p, "Yonca");
    addNutrient(p, "DMI", "Kg/Kg");
    addNutrient(p, "DM", "%");
  };
  // Kepek is not in the matrix; the group's membership starts empty and the stock flags mark Kepek
  // false.
  const auto withUnknownFeed = [](ActiveProblem& p) {
    p.groupNames = {"Tahıl"};
    p.groupMembership = {{}};
    addFeed(p, "Arpa");
    addFeed(p, "Kepek");
    addFeed(p, "Yonca");
    p.feedInStockByGridRow = {true, false, true};
    addNutrient(p, "DM", "%");
  };
  const NutrientCase cases[] = {
      {"CALCIUM 0.8 % gives 8 g a day; no number gives 0", FeedProfile::Standard, twoFeeds, {"CALCIUM"}, "", true, {},
       [](const ActiveProblem& p) {
         EXPECT_EQ(p.nutrientNames.back(), "CALCIUM");
         EXPECT_EQ(p.nutrientUnits.back(), "g/Day");
         EXPECT_EQ(p.nutrientEntry.back()[1], rt::PadR("g/Day", 11));
         EXPECT_EQ(p.nutrientEntry.back().size(), 13u);
         EXPECT_EQ(p.activeMatrix.back(), (problem::Cells{cell("8.0000"), cell("0.0000")}));
       }},
      {"no nutrients, three feeds: DMI, DM, then the picks; DM not twice", FeedProfile::Standard,
       [](ActiveProblem& p) {
         for (const char* f : {"Arpa", "Yonca", "Mısır"}) addFeed(p, f);
       },
       {"DM", "CP"}, "", true, {},
       [](const ActiveProblem& p) {
         // DM is picked but not added a second time, because it is already among the two nutrients
         // put first.
         EXPECT_EQ(p.nutrientNames, (std::vector<std::string>{"DMI", "DM", "CP"}));
         // The intake is per day whether nutrients or feeds come first.
         EXPECT_EQ(p.nutrientUnits, (std::vector<std::string>{"Kg/Day", "%", "g/Day"}));
         EXPECT_EQ(p.nutrientEntry[0][1], rt::PadR("Kg/Day", 11));
         EXPECT_EQ(p.activeMatrix[0], (problem::Cells{kDmi, kDmi, kDmi}));
         EXPECT_EQ(p.activeMatrix[1], (problem::Cells{cell("88.0000"), cell("90.0000"), cell("87.0000")}));
         // CP goes to g/Day: 11.5 %, 18.5 % and 9.0 % become 115, 185 and 90.
         EXPECT_EQ(p.activeMatrix[2], (problem::Cells{cell("115.0000"), cell("185.0000"), cell("90.0000")}));
       }},
      {"no nutrients, no feeds: DMI, DM, the pick", FeedProfile::Standard, [](ActiveProblem&) {}, {"CP"}, "", true, {},
       [](const ActiveProblem& p) {
         EXPECT_EQ(p.nutrientNames, (std::vector<std::string>{"DMI", "DM", "CP"}));
         EXPECT_EQ(p.nutrientUnits[1], "%");
       }},
      {"only nutrients already present: nothing new, still done", FeedProfile::Standard, twoFeeds, {"DM"}, "", true, {},
       [](const ActiveProblem& p) {
         // Picking only a nutrient that is already present still counts as done and still marks
         // the nutrients and matrix changed.
         EXPECT_EQ(p.nutrientNames.size(), 2u);
         EXPECT_TRUE(p.nutrientChanged && p.matChanged);
       }},
      {"a feed the matrix lacks, skipped: gone from every per-feed list, asked once", FeedProfile::Standard,
       withUnknownFeed, {"CP", "CALCIUM"}, "skip", true, {"Kepek"},
       [](const ActiveProblem& p) {
         // Skipping Kepek takes it out of every per-feed list: its stock flag (the false one)
         // goes, and the matrix rows shrink to two cells.
         EXPECT_EQ(p.feedNames, (std::vector<std::string>{"Arpa", "Yonca"}));
         EXPECT_EQ(p.feedInStockByGridRow, (std::vector<bool>{true, true}));
         EXPECT_EQ(p.activeMatrix[1], (problem::Cells{cell("115.0000"), cell("185.0000")}));
         EXPECT_TRUE(p.groupChanged && p.feedListChanged);
       }},
      {"a feed the matrix lacks, matched: takes the matrix key, asked once", FeedProfile::Standard, withUnknownFeed,
       {"CP", "CALCIUM"}, "ok:Mısır", true, {"Kepek"},
       [](const ActiveProblem& p) {
         EXPECT_EQ(p.feedNames[1], "Mısır");
         EXPECT_EQ(p.feedEntry[1][0], rt::PadR("Mısır", 30));
         EXPECT_EQ(p.activeMatrix[1][1], cell("90.0000"));
         // Row 2 is CALCIUM, taken from Mısır's record after the match.
         EXPECT_EQ(p.activeMatrix[2][1], cell("0.3000"));
         // Row 0 is DM: the matched feed keeps the value it already had, and only the new
         // nutrients come from the matrix.
         EXPECT_EQ(p.activeMatrix[0][1], "     2.0000") << "its other cells stay";
       }},
      {"Cancel", FeedProfile::Standard, withUnknownFeed, {"CP"}, "cancel", false, {"Kepek"}, nullptr},
      {"no nutrients and Cancel at the DM row", FeedProfile::Standard,
       [](ActiveProblem& p) {
         addFeed(p, "Kepek");
       },
       {"CP"}, "cancel", false, {"Kepek"}, nullptr},
      {"INRA: values as stored, the unit per day, a match gives code and name", FeedProfile::Inra,
       [](ActiveProblem& p) {
         p.nutrientSystem = problem::kInraSystem;
         addFeed(p, "CC0010", "CC0010-Barley grain");
         addFeed(p, "XX0001", "XX0001-Unknown");
         addNutrient(p, "DM", "%");
       },
       {"UFL"}, "ok:CC0011", true, {"XX0001"},
       [](const ActiveProblem& p) {
         // The grid sets the daily need against the ration: "UFL/Day", as the report says.
         EXPECT_EQ(p.nutrientUnits.back(), "UFL/Day");
         EXPECT_EQ(p.nutrientEntry.back()[1], rt::PadR("UFL/Day", 11));
         EXPECT_EQ(p.feedNames[1], "CC0011");
         EXPECT_EQ(p.feedEntry[1][0], rt::PadR("CC0011-Wheat grain", 38));
         // INRA values are copied as stored, three decimals: 1.100 for the barley and 1.180 for
         // the matched wheat.
         EXPECT_EQ(p.activeMatrix.back(), (problem::Cells{"      1.100", "      1.180"}));
       }},
  };
  for (const NutrientCase& c : cases) {
    ScriptedPrompter prompter;
    Matcher matcher;
    if (!c.answer.empty()) matcher.script(prompter, c.answer);
    ActiveProblem& p = problem::activeProblem();
    p = ActiveProblem();
    p.nutrientSystem = problem::kStandardSystem;
    c.problem(p);
    const ActiveProblem before = p;
    // finishSetup opens the tables the picker reads, and closeAllTables closes them after the add.
    dialogs::NutrientPicker picker(c.profile);
    ASSERT_TRUE(picker.finishSetup()) << c.what;
    std::vector<int> positions;
    for (const std::string& name : c.picks) {
      const auto& names = picker.source().names;
      // Positions count from 1 in the definition table's order; a name not found would give
      // size()+1.
      positions.push_back(static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin()) + 1);
    }
    EXPECT_EQ(dialogs::addNutrientsToProblem(picker.source(), positions), c.completes) << c.what;
    picker.closeAllTables();
    EXPECT_EQ(matcher.asked, c.asked) << c.what;
    if (!c.completes) {
      EXPECT_TRUE(p == before) << c.what << ": Cancel must leave the problem as it was";
      continue;
    }
    expectInStep(p, c.what);
    c.check(p);
  }
}

// Random runs of picks and answers, Cancel included: after every run the tables are in step,
// and a cancelled run leaves the problem equal to its copy from before.
TEST_F(PickingTest, RandomPicksAndAnswersKeepTheProblemInStep) {
  // A fixed seed keeps every run, and so any failure, reproducible.
  std::mt19937 random(20240517);
  const std::vector<std::string> answers = {"ok:Arpa", "ok:CP", "ok:Yonca", "ok:NDF", "skip", "cancel"};
  ActiveProblem& p = problem::activeProblem();
  p.nutrientSystem = problem::kStandardSystem;
  addFeed(p, "Kepek");
  addFeed(p, "Arpa");
  addNutrient(p, "DM", "%");
  addNutrient(p, "HP", "%");
  addRatio(p, "HP", "DM");
  p.groupNames = {"G"};
  // One membership cell per feed; after each add, the list is padded with zero cells to the new
  // feed count.
  p.groupMembership = {{"     1.0000", "     0.0000"}};
  int cancelled = 0;
  int asked = 0;
  for (int run = 0; run < 60; ++run) {
    ScriptedPrompter prompter;
    Matcher matcher;
    // Six answers are queued, each drawn at random from the list, Cancel included.
    for (int i = 0; i < 6; ++i) matcher.script(prompter, answers[random() % answers.size()], 1);
    const ActiveProblem before = p;
    bool done = false;
    // About half the runs add feeds, each record 1 to 6 with a one-in-three chance; the rest add
    // nutrients, each with a one-in-eight chance.
    if (random() % 2 == 0) {
      std::vector<long> picks;
      for (long rec = 1; rec <= 6; ++rec) {
        if (random() % 3 == 0) picks.push_back(rec);
      }
      ASSERT_TRUE(openProgram());
      done = dialogs::addFeedsToActiveMatrix(FeedProfile::Standard, picks);
      problem::closeServer(problem::referenceMatrixServer);
      problem::closeServer(problem::nutrientDescSrv);
      if (done) dialogs::extendFeedLists();
      for (auto& g : p.groupMembership) g.resize(p.feedNames.size(), "     0.0000");
    } else {
      dialogs::NutrientPicker picker(FeedProfile::Standard);
      ASSERT_TRUE(picker.finishSetup());
      std::vector<int> positions;
      for (int pos = 1; pos <= static_cast<int>(picker.source().names.size()); ++pos) {
        if (random() % 8 == 0) positions.push_back(pos);
      }
      done = dialogs::addNutrientsToProblem(picker.source(), positions);
      picker.closeAllTables();
    }
    const std::string where = "run " + std::to_string(run);
    cancelled += done ? 0 : 1;
    asked += static_cast<int>(matcher.asked.size());
    // A cancelled run must leave the problem equal to its snapshot, whatever it had done before
    // the Cancel.
    if (!done) EXPECT_TRUE(p == before) << where;
    expectInStep(p, where);
    // Put back a feed and a nutrient unknown to the matrix now and then, so the dialog keeps coming.
    if (run % 7 == 0 && p.findFeed("Kepek") < 0) {
      addFeed(p, "Kepek");
      for (auto& g : p.groupMembership) g.resize(p.feedNames.size(), "     0.0000");
    }
    if (run % 5 == 0 && p.findNutrient("HP") < 0) addNutrient(p, "HP", "%");
  }
  // Checks that the random mix really reached Cancel and the dialog, so the invariants above were
  // tested on those paths.
  EXPECT_GT(cancelled, 3) << "the runs must meet Cancel";
  EXPECT_GT(asked, 15) << "the runs must meet the matching dialog";
}

}  // namespace
}  // namespace vexa::test
