// The evaluation run of the NRC-2001 evaluation window: its checks, the ration array and intake
// on both bases, the report options by animal type, the model's report and rows, its refusals,
// and the rescale of the ration to the model's intake estimate.
#include <gtest/gtest.h>

#include <functional>

#include "common/number_text.h"
#include "models/nrc2001/sample_evaluation.h"
#include "models/nrc2001/sample_fixture.h"
#include "models/nrc2001/sample_window.h"
#include "platform/prompt/clock.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "support/test_support.h"

namespace vexa::nrc2001 {
namespace {

using entry::kRationAmount;
using entry::kRationPercent;
using entry::kRationPrice;

const std::string kBlank(11, ' ');

std::string n(const char* text) { return rt::PadL(text, 11); }

// Library rows of the 95 fields, every value 0 but the code, name and dry matter.
void libraryFeed(double code, const char* name, double dm) {
  problem::sampleFeedMatFields.assign(ration::kFieldNames.begin(), ration::kFieldNames.end());
  ArrayRow row(ration::kLibraryFields, 0.0);
  row[0] = code;
  row[1] = std::string(name);
  for (int p : {3, 4, 5}) row[static_cast<std::size_t>(p - 1)] = std::string();
  row[ration::DM - 1] = dm;
  row[ration::NEL - 1] = 1.6;
  problem::sampleFeedMat.push_back(std::move(row));
}

class SampleEvaluation : public ::testing::Test {
 protected:
  void SetUp() override { test::clearSample(); }
  void TearDown() override {
    test::clearSample();
    problem::activeProblem() = problem::ActiveProblem{};
  }
  void describe(const char* type) {
    ASSERT_TRUE(animalFromDialog(test::animalOf(type), w.animal));
    problem::sampleAnimalDefined = true;
  }
  void amounts(std::initializer_list<const char*> typed, int cell = kRationAmount) {
    long r = 1;
    for (const char* t : typed) {
      w.ration.grid().setText(r, cell, w.ration.typed(r, cell, t));
      w.ration.stored(cell);
      ++r;
    }
  }
  // A problem "open": the run keeps its rows only then.
  void openProblem() {
    file_ = home_.path() / "P.RVD";
    dbf::Table::create(file_, {{"X", dbf::FieldType::Character, 1, 0}});
    problem::activeProblem().problemFileServer = std::make_shared<TableServer>(file_, true);
  }
  // The window's state a run must leave as it was when it refuses.
  struct Kept {
    std::string report, footer, firstAmount;
    std::size_t rows;
    bool transfer;
    bool operator==(const Kept&) const = default;
  };
  Kept kept() {
    return {w.SREPORT, w.ration.grid().amountFooter,
            w.ration.grid().count() ? w.ration.grid().text(1, kRationAmount) : "",
            w.kept.rows().size(), w.kept.available()};
  }

  vexa::test::TempHome home_;
  std::filesystem::path file_;
  ScriptedPrompter prompter;
  ManualClock clock;
  SampleWindow w;
};

TEST_F(SampleEvaluation, ReportOptionsByAnimalType) {
  struct Case {
    const char* type;
    const char* enabled;  // options 1 to 11, "x" enabled
    const char* ticked;   // by "Select All"
  };
  for (const Case& c : {Case{"Calf/Veal", "x.........x", "x.........x"},
                        Case{"Breeding Heifer", "xxxxxxxxx.x", "xxxxxxxxx.x"},
                        Case{"Lactating Cow", "xxxxxxxxxxx", "xxxxxxxxxxx"},
                        Case{"Dry Cow", "xxxxxxxxxxx", "xxxxxxxxxxx"}}) {
    SCOPED_TRACE(c.type);
    AnimalInputs in;
    ASSERT_TRUE(animalFromDialog(test::animalOf(c.type), in));
    const OptionFlags enabled = openReportOptions(in.animalDescriptionLines);
    const OptionFlags ticks = selectAllTicks(in.animalDescriptionLines);
    for (std::size_t i = 0; i < kReportOptions; ++i) {
      EXPECT_EQ(enabled[i], c.enabled[i] == 'x') << i + 1;
      EXPECT_EQ(ticks[i], c.ticked[i] == 'x') << i + 1;
    }
    // Every box ticked: only the enabled ones reach the model.
    OptionFlags all;
    all.fill(true);
    std::vector<int> expected;
    for (std::size_t i = 0; i < kReportOptions; ++i) {
      if (c.enabled[i] == 'x') expected.push_back(static_cast<int>(i) + 1);
    }
    EXPECT_EQ(reportOption(all, in.animalDescriptionLines), expected);
  }
  OptionFlags some{};
  some[3] = some[0] = true;
  EXPECT_EQ(reportOption(some, {}), (std::vector<int>{1, 4}));
  EXPECT_EQ(openReportOptions({}), openReportOptions({"Type: Dry Cow"}));
}

TEST_F(SampleEvaluation, RationArrayOnBothBases) {
  libraryFeed(1, "Wet", 50);
  libraryFeed(2, "Dry", 90);
  w.ration.finishSetup(true);
  amounts({"10", "5"});
  // As fed: 10 kg at 50 % and 5 kg at 90 % are 5 and 4.5 kg of dry matter.
  RationArray a = rationArrayOf(w.ration.grid(), problem::sampleFeedMat, problem::sampleFeedMatFields,
                                false);
  ASSERT_TRUE(a.error.empty()) << a.error;
  ASSERT_EQ(a.rows.size(), 2u);
  EXPECT_FLOAT_EQ(a.rows[0][ration::DMFED], 5);
  EXPECT_FLOAT_EQ(a.rows[1][ration::DMFED], 4.5);
  EXPECT_DOUBLE_EQ(a.intake, 9.5);
  ASSERT_EQ(a.dryMatterShares.size(), 2u);
  EXPECT_NEAR(a.dryMatterShares[0], 52.6316, 1e-3);
  EXPECT_NEAR(a.dryMatterShares[1], 47.3684, 1e-3);
  EXPECT_EQ(a.rows[1].FEEDNAME, "Dry");
  EXPECT_FLOAT_EQ(a.rows[1][ration::NEL], 1.6f);
  // An estimate of 19 kg of dry matter at these shares: 20 and 10 kg as fed.
  EXPECT_DOUBLE_EQ(asFedTotalFor(19, a), 30.0);
  // Dry matter: the amounts as typed, the intake the amount footer, prices as element 97.
  amounts({"2", "3"}, kRationPrice);
  a = rationArrayOf(w.ration.grid(), problem::sampleFeedMat, problem::sampleFeedMatFields, true);
  EXPECT_FLOAT_EQ(a.rows[0][ration::DMFED], 10);
  EXPECT_FLOAT_EQ(a.rows[1][ration::PRICE], 3);
  EXPECT_DOUBLE_EQ(a.intake, 15);
  EXPECT_TRUE(a.dryMatterShares.empty());
}

TEST_F(SampleEvaluation, LibraryFieldsAreTakenByName) {
  libraryFeed(1, "A", 50);
  libraryFeed(2, "B", 90);
  w.ration.finishSetup(true);
  amounts({"10", "5"});
  const RationArray plain = rationArrayOf(w.ration.grid(), problem::sampleFeedMat,
                                          problem::sampleFeedMatFields, false);
  // A nutrient field added after DM: the same rows.
  std::vector<std::string> names = problem::sampleFeedMatFields;
  std::vector<ArrayRow> rows = problem::sampleFeedMat;
  names.insert(names.begin() + ration::DM, "XNUT");
  for (ArrayRow& r : rows) r.insert(r.begin() + ration::DM, 99.0);
  const RationArray widened = rationArrayOf(w.ration.grid(), rows, names, false);
  ASSERT_TRUE(widened.error.empty());
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(widened.rows[i].values, plain.rows[i].values) << i;
    EXPECT_EQ(widened.rows[i].FEEDNAME, plain.rows[i].FEEDNAME);
  }
  // A library without NEL is refused, naming the field.
  names = problem::sampleFeedMatFields;
  names[ration::NEL - 1] = "NELX";
  const RationArray missing = rationArrayOf(w.ration.grid(), problem::sampleFeedMat, names, false);
  EXPECT_EQ(missing.error, "The feed library ONRC01KUMAD.DBF has no field NEL.");
  EXPECT_TRUE(missing.rows.empty());
}

TEST_F(SampleEvaluation, ChecksBeforeTheModelChangeNothing) {
  struct Case {
    const char* what;
    bool flag, lines, feeds;
    const char* amount1;
    const char* message;
  };
  for (const Case& c : {Case{"no animal", false, false, true, "5", kNoAnimalText},
                        Case{"flag without lines", true, false, true, "5", kNoAnimalText},
                        Case{"no feeds", true, true, false, "5", kNoFeedText},
                        Case{"no amounts", true, true, true, "", kNoAmountsText}}) {
    SCOPED_TRACE(c.what);
    test::clearSample();
    w.animal = {};
    if (c.lines) describe("Lactating Cow");
    problem::sampleAnimalDefined = c.flag;
    if (c.feeds) {
      libraryFeed(1, "A", 50);
      libraryFeed(2, "B", 90);
      w.ration.finishSetup(true);
      amounts({c.amount1, ""});
    }
    w.SREPORT = "earlier report";
    const Kept before = kept();
    const std::size_t shown = prompter.shown().size();
    EXPECT_FALSE(w.reportClicked({1}));
    ASSERT_EQ(prompter.shown().size(), shown + 1);
    EXPECT_EQ(prompter.shown().back().text, c.message);
    EXPECT_EQ(prompter.shown().back().caption, "Warning...");
    EXPECT_EQ(kept(), before);
    EXPECT_TRUE(w.actualFlag);
  }
}

TEST_F(SampleEvaluation, ReportRunOfALactatingCow) {
  clock.setLocalTime(rt::Date::fromYmd(2024, 3, 5));
  test::pickLibraryFeeds(home_.path(), {"Corn silage", "Soybean meal", "Corn grain"});
  describe("Lactating Cow");
  w.ration.finishSetup(true);
  // A blank amount counts as 0.
  amounts({"8", "", "6"});
  // Without a problem open, nothing is kept for a transfer.
  ASSERT_TRUE(w.reportClicked({1}));
  EXPECT_NE(w.SREPORT.find("Summary"), std::string::npos) << w.SREPORT.substr(0, 400);
  EXPECT_FALSE(w.kept.available());
  EXPECT_TRUE(w.kept.rows().empty());
  EXPECT_TRUE(w.actualFlag);
  EXPECT_EQ(w.ration.grid().amountFooter, n("14.000"));  // a report run keeps the amounts
  // The same run by the model directly gives the same report.
  EvalInput in;
  for (std::size_t i = 0; i < 3; ++i) {
    const double amount = i == 0 ? 8 : i == 2 ? 6 : 0;
    in.ration.push_back(*rationRowFromLibraryRow(problem::sampleFeedMat[i],
                                                 problem::sampleFeedMatFields, "", amount, 0)
                             .row);
  }
  in.DMI = 14;
  in.animal = w.animal.animalValues;
  in.descLines = w.animal.animalDescriptionLines;
  in.reportParts = {1};
  EXPECT_EQ(evaluateNrc2001Ration(in).result.SREPORT, w.SREPORT);
  // With a problem open the rows are kept and Transfer is enabled.
  openProblem();
  ASSERT_TRUE(w.reportClicked({}));
  EXPECT_EQ(w.SREPORT, "");  // no option ticked: an empty report
  EXPECT_TRUE(w.kept.available());
  EXPECT_FALSE(w.kept.rows().empty());
}

TEST_F(SampleEvaluation, EstimateRunRescalesTheRation) {
  test::pickLibraryFeeds(home_.path(), {"Corn silage", "Soybean meal"});
  describe("Lactating Cow");
  w.ration.finishSetup(true);
  amounts({"12", "8"});
  ASSERT_TRUE(w.ration.computePercentages());
  ASSERT_TRUE(w.estimateDmiClicked({1, 2}));
  // Only the actual-ration section; the ration is now the model's intake by the shares.
  EXPECT_EQ(w.SREPORT.find("Summary"), std::string::npos);
  const double estimate = rt::Val(w.ration.grid().amountFooter);
  EXPECT_GT(estimate, 10);
  EXPECT_EQ(w.ration.grid().text(1, kRationAmount), rt::Str(roundDecimals(estimate * 0.6, 3), 11, 3));
  EXPECT_EQ(w.ration.grid().text(1, kRationPercent), n("60.00"));
}

TEST_F(SampleEvaluation, AppliedEstimatesOnBothBases) {
  libraryFeed(1, "A", 50);
  libraryFeed(2, "None", 0);
  libraryFeed(3, "C", 90);
  w.ration.finishSetup(true);
  // Percentages typed after the amounts are the shares the estimate is spread by.
  amounts({"6", "1", "4"});
  amounts({"60", "0", "40"}, kRationPercent);
  // Dry matter: 21.5 becomes the footer and every amount its share of it.
  RationArray dm = rationArrayOf(w.ration.grid(), problem::sampleFeedMat, problem::sampleFeedMatFields,
                                 true);
  ASSERT_TRUE(w.applyIntakeEstimate(21.5, dm));
  EXPECT_EQ(w.ration.grid().amountFooter, n("21.500"));
  EXPECT_EQ(w.ration.grid().text(1, kRationAmount), n("12.900"));
  EXPECT_EQ(w.ration.grid().text(2, kRationAmount), n("0.000"));
  EXPECT_EQ(w.ration.grid().text(3, kRationAmount), n("8.600"));
  // As fed: the feed without dry matter adds nothing to the new as-fed total.
  w.ration.dryMatterBasis = false;
  amounts({"6", "1", "4"});
  amounts({"60", "0", "40"}, kRationPercent);
  const RationArray af = rationArrayOf(w.ration.grid(), problem::sampleFeedMat,
                                       problem::sampleFeedMatFields, false);
  EXPECT_DOUBLE_EQ(af.intake, 6.6);  // 3 + 0 + 3.6
  const double total = asFedTotalFor(6.6, af);
  EXPECT_DOUBLE_EQ(total, 10.0);  // 6 + 4, the feed without dry matter 0
  ASSERT_TRUE(w.applyIntakeEstimate(6.6, af));
  EXPECT_EQ(w.ration.grid().amountFooter, n("10.000"));
  EXPECT_EQ(w.ration.grid().text(1, kRationAmount), n("6.000"));
  // Not above 0, or percentages short of 100: nothing changes.
  for (double estimate : {0.0, -1.2}) {
    EXPECT_FALSE(w.applyIntakeEstimate(estimate, af));
    EXPECT_EQ(prompter.messages().back(), kEstimateNotAboveZeroText);
  }
  amounts({"60", "0", "39.99"}, kRationPercent);
  EXPECT_FALSE(w.applyIntakeEstimate(20, af));
  EXPECT_EQ(prompter.messages().back(), kCompleteHundredText);
  EXPECT_EQ(w.ration.grid().amountFooter, n("10.000"));
  EXPECT_EQ(w.ration.grid().text(1, kRationAmount), n("6.000"));
}

TEST_F(SampleEvaluation, ACalfsCalculateLeavesTheAmounts) {
  test::pickLibraryFeeds(home_.path(), {"Milk replacer 20 CP 20 fat", "Calf starter"});
  describe("Calf/Veal");
  w.ration.finishSetup(true);
  amounts({"0.6", "0.5"});
  ASSERT_TRUE(w.estimateDmiClicked({1, 11}));
  EXPECT_FALSE(w.SREPORT.empty());
  EXPECT_EQ(w.ration.grid().amountFooter, n("1.100"));
  EXPECT_EQ(w.ration.grid().text(1, kRationAmount), n("0.600"));
}

TEST_F(SampleEvaluation, TheModelsRefusalChangesNothing) {
  openProblem();
  test::pickLibraryFeeds(home_.path(), {"Corn silage", "Soybean meal"});
  describe("Breeding Heifer");
  w.ration.finishSetup(true);
  amounts({"4", "1"});
  ASSERT_TRUE(w.reportClicked({1}));
  ASSERT_TRUE(w.kept.available());
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* caption;
    const char* message;
  };
  const Case cases[] = {
      {"as fed, every amount 0: no dry matter",
       [&] {
         w.ration.dryMatterBasis = false;
         amounts({"0", "0"});
       },
       "Warning...", "There was no dry matter entry..."},
      {"a refused input",
       [&] {
         w.ration.dryMatterBasis = true;
         amounts({"4", "1"});
         w.animal.animalValues[23] = std::string("-100");
       },
       "Error...", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    // The report and the ration stay as they were; the rows of the earlier run are no longer
    // handed over, since they are not those of the ration and animal on screen.
    Kept expected = kept();
    expected.rows = 0;
    expected.transfer = false;
    EXPECT_FALSE(w.estimateDmiClicked({1}));
    EXPECT_EQ(prompter.shown().back().caption, c.caption);
    if (c.message) EXPECT_EQ(prompter.shown().back().text, c.message);
    EXPECT_EQ(kept(), expected);
  }
}

}  // namespace
}  // namespace vexa::nrc2001
