// Building the least-cost program from the intake's data: rows, their order and kinds, the
// report rows beside them, the standard form with its added columns and starting basis.
#include <gtest/gtest.h>

#include <string>

#include "optimizer/lp_model.h"
#include "optimizer/lp_problem.h"

namespace vexa::optimizer {
namespace {

// Marks an empty slot of Limits, whose three slots are fixed value, lower and upper in that order,
// as the helpers below fill them.
constexpr auto kNone = std::nullopt;

Limits lower(double v) { return Limits{kNone, v, kNone}; }
Limits upper(double v) { return Limits{kNone, kNone, v}; }
Limits between(double lo, double hi) { return Limits{kNone, lo, hi}; }
Limits fixedAt(double v) { return Limits{v, kNone, kNone}; }

// Feeds F1.. with a lower limit of 0.0, as the intake leaves a feed without limits.
OptimizerInput feeds(int count) {
  OptimizerInput in;
  for (int j = 0; j < count; ++j) {
    FeedInput f;
    f.key = "F" + std::to_string(j + 1);
    // Costs run 1, 2, 3 so lp.cost can be checked against feed order; the lower limit of 0 gives
    // every feed a report row and a program row, which is why feed names close the expected name
    // lists.
    f.cost = 1.0 + j;
    f.limits = lower(0.0);
    in.feeds.push_back(f);
  }
  return in;
}

// Flattens the report rows into their names in order, so a test checks the whole row sequence,
// split rows included, at once.
std::vector<std::string> names(const LeastCostModel& m) {
  std::vector<std::string> out;
  for (const auto& r : m.reportRows) out.push_back(r.name);
  return out;
}
std::vector<std::string> kinds(const LeastCostModel& m) {
  std::vector<std::string> out;
  for (const auto& r : m.reportRows) out.push_back(r.kindText);
  return out;
}

TEST(LpModel, NutrientWithBothLimitsGetsAnExtraUpperRowAfterTheLastNutrient) {
  OptimizerInput in = feeds(1);
  in.nutrients = {{"A", between(20, 24), {2.0}}, {"B", lower(5), {1.0}}, {"C", {}, {3.0}}};
  const LeastCostModel m = buildLeastCostModel(in);

  // Three nutrients give four report rows: A's upper limit is split into its own row after C and
  // before the feed rows, and its nutrient matrix row is a copy of A's.
  EXPECT_EQ(m.nutrientReportRows, 4);
  EXPECT_EQ(names(m), (std::vector<std::string>{"A", "B", "C", "A", "F1"}));
  EXPECT_EQ(kinds(m), (std::vector<std::string>{"Lower", "Lower", "No", "Upper", "Lower"}));
  EXPECT_EQ(m.reportRows[0].limits, lower(20));
  EXPECT_EQ(m.reportRows[3].limits, upper(24));
  ASSERT_EQ(m.nutrientMatrix.size(), 4u);
  EXPECT_EQ(m.nutrientMatrix[3], m.nutrientMatrix[0]);

  // "C" has no limit: a report row, no row of the program.
  ASSERT_EQ(m.lp.rows.size(), 4u);
  EXPECT_EQ(m.lp.rows[0].sense, RowSense::AtLeast);
  EXPECT_EQ(m.lp.rows[0].rhs, 20.0);
  // A's upper half is program row 2 but report row 3, since C takes no program row; lpRow records
  // that mapping, and limitedNutrientRows counts A, B and the upper half.
  EXPECT_EQ(m.lp.rows[2].sense, RowSense::AtMost);
  EXPECT_EQ(m.lp.rows[2].rhs, 24.0);
  EXPECT_EQ(m.lp.rows[2].coefficients, (std::vector<double>{2.0}));
  EXPECT_EQ(m.reportRows[2].lpRow, -1);
  EXPECT_EQ(m.reportRows[3].lpRow, 2);
  EXPECT_EQ(m.limitedNutrientRows, 3);
}

TEST(LpModel, FixedValueDropsTheLimitsFromTheProgramAndTheReport) {
  OptimizerInput in = feeds(1);
  // A fixed value drops the lower and upper limits, so 7 becomes one Equal row and the report
  // shows only the fixed value.
  in.nutrients = {{"A", Limits{7.0, 5.0, 9.0}, {1.0}}};
  const LeastCostModel m = buildLeastCostModel(in);
  EXPECT_EQ(m.nutrientReportRows, 1);
  EXPECT_EQ(m.reportRows[0].kindText, "Fixed");
  EXPECT_EQ(m.reportRows[0].limits, fixedAt(7.0));
  EXPECT_EQ(m.lp.rows[0].sense, RowSense::Equal);
  EXPECT_EQ(m.lp.rows[0].rhs, 7.0);
}

TEST(LpModel, RatioRowIsNumeratorLessRatioTimesDenominator) {
  OptimizerInput in = feeds(2);
  in.nutrients = {{"CA", {}, {0.8, 0.6}}, {"P", {}, {0.4, 0.4}}};
  // The padded name still matches CA; the row is numerator minus limit times denominator against
  // 0: 0.8 - 1.5 x 0.4 = 0.2 for F1, 0.6 - 1.5 x 0.4 = 0 for F2.
  in.ratios = {{" CA ", "P", lower(1.5)}};
  const LeastCostModel m = buildLeastCostModel(in);

  const ReportRow& ratio = m.reportRows[2];
  EXPECT_EQ(ratio.name, "CA/P");
  EXPECT_EQ(ratio.kindText, "Lower");
  EXPECT_EQ(ratio.limits, lower(1.5));
  EXPECT_EQ(ratio.section, ReportSection::Ratio);
  // These hold the nutrient indexes of each kept ratio: CA is 0, P is 1.
  EXPECT_EQ(m.ratioNumeratorRow, (std::vector<int>{0}));
  EXPECT_EQ(m.ratioDenominatorRow, (std::vector<int>{1}));

  const LpRow& row = m.lp.rows.at(ratio.lpRow);
  EXPECT_EQ(row.sense, RowSense::AtLeast);
  EXPECT_EQ(row.rhs, 0.0);
  EXPECT_NEAR(row.coefficients[0], 0.2, 1e-15);
  EXPECT_EQ(row.coefficients[1], 0.0);  // 0.6 - 0.4 x 1.5 cancels exactly
}

TEST(LpModel, RatioOnAScaledNutrientUsesItsOwnUnits) {
  OptimizerInput in = feeds(1);
  in.nutrients = {{"CP", {}, {0.1846}}, {"NDF", {}, {1.0}}};
  in.ratios = {{"CP", "NDF", upper(2.0)}};
  const LeastCostModel m = buildLeastCostModel(in);
  // CP and NDF carry no limit, so only the ratio and F1's lower limit become rows; CP's 0.1846
  // enters the ratio scaled by 100, then 2.0 x 1.0 for NDF is taken off.
  ASSERT_EQ(m.lp.rows.size(), 2u);  // the ratio and the feed's lower limit
  EXPECT_NEAR(m.lp.rows[0].coefficients[0], 18.46 - 2.0, 1e-12);

  // The INRA twin scales other names and writes "Fix".
  OptimizerInput inra = feeds(1);
  inra.nutrients = {{"PDI", fixedAt(1.1), {0.95}}, {"UFL", {}, {1.0}}};
  inra.ratios = {{"PDI", "UFL", fixedAt(90.0)}};
  // Under the INRA profile PDI's 0.95 enters as 95, and the ratio is program row 1, after PDI's
  // fixed row: 95 - 90 x 1.0.
  const LeastCostModel mi = buildLeastCostModel(inra, ModelProfile::inra());
  EXPECT_EQ(mi.reportRows[0].kindText, "Fix");
  EXPECT_EQ(mi.reportRows[2].kindText, "Fix");
  EXPECT_NEAR(mi.lp.rows[1].coefficients[0], 95.0 - 90.0, 1e-12);
}

TEST(LpModel, RatiosWhoseNutrientsAreMissingLeaveNoTrace) {
  OptimizerInput in = feeds(1);
  in.nutrients = {{"CP", {}, {0.2}}, {"CA", {}, {0.8}}, {"P", {}, {0.4}}};
  // Ratios naming a nutrient that is absent, compared case-sensitively, are dropped with no report
  // row.
  in.ratios = {{"MG", "P", lower(1.0)},   // no such nutrient
               {"cp", "P", lower(1.0)},   // letter case differs
               {"CA", "P", upper(3.0)},
               {"CA", "CP", {}}};         // no limit: reported only
  const LeastCostModel m = buildLeastCostModel(in);
  EXPECT_EQ(names(m), (std::vector<std::string>{"CP", "CA", "P", "CA/P", "CA/CP", "F1"}));
  EXPECT_EQ(kinds(m), (std::vector<std::string>{"No", "No", "No", "Upper", "No", "Lower"}));
  // CA is nutrient 1 in both kept ratios; the denominators are P at 2 and CP at 0.
  EXPECT_EQ(m.ratioNumeratorRow, (std::vector<int>{1, 1}));
  EXPECT_EQ(m.ratioDenominatorRow, (std::vector<int>{2, 0}));
  // CA/P is program row 0 because no nutrient has a limit; CA/CP has none and gets -1, leaving two
  // rows with F1's.
  EXPECT_EQ(m.reportRows[3].lpRow, 0);
  EXPECT_EQ(m.reportRows[4].lpRow, -1);
  EXPECT_EQ(m.lp.rows.size(), 2u);
}

TEST(LpModel, RatioNamesOnlyMatchNutrientRows) {
  // A nutrient named like an earlier ratio row must not take that row's place.
  OptimizerInput in = feeds(1);
  in.nutrients = {{"CA", {}, {0.8}}, {"P", {}, {0.4}}};
  // The second numerator equals the first ratio's row name but no nutrient, so that ratio is
  // dropped rather than bound to the ratio row.
  in.ratios = {{"CA", "P", lower(1.0)}, {"CA/P", "P", lower(1.0)}};
  const LeastCostModel m = buildLeastCostModel(in);
  EXPECT_EQ(names(m), (std::vector<std::string>{"CA", "P", "CA/P", "F1"}));
}

TEST(LpModel, DoubleBoundedRatiosAndGroupsAreSplitAtTheEndOfTheirSection) {
  OptimizerInput in = feeds(3);
  in.nutrients = {{"CA", {}, {0.8, 0.5, 0.1}}, {"P", {}, {0.4, 0.3, 0.2}}};
  // CA/P's lower half stays in place and its upper half follows P/CA at the end of the ratio
  // section; the Roughage group's upper half likewise follows Conc.
  in.ratios = {{"CA", "P", between(1.2, 2.0)}, {"P", "CA", lower(0.1)}};
  in.groups = {{" Roughage Act. ", between(1.0, 3.0), {1.0, 1.0}},  // one cell short
               {"Conc", fixedAt(2.0), {0.0, 0.0, 1.0, 1.0}}};       // one cell too many
  const LeastCostModel m = buildLeastCostModel(in);
  EXPECT_EQ(names(m), (std::vector<std::string>{"CA", "P", "CA/P", "P/CA", "CA/P", "F1", "F2", "F3",
                                                "Roughage Act.", "Conc", "Roughage Act."}));
  EXPECT_EQ(kinds(m), (std::vector<std::string>{"No", "No", "Lower", "Lower", "Upper", "Lower",
                                                "Lower", "Lower", "Lower", "Fix", "Upper"}));
  // groupNames counts the split row too and keeps the intake spelling with its spaces, while the
  // report name is trimmed.
  EXPECT_EQ(m.groupNames.size(), 3u);
  EXPECT_EQ(m.groupNames[2], " Roughage Act. ");

  // A group with too few cells is padded with 0, and one with too many is cut to the three feeds.
  const LpRow& shortGroup = m.lp.rows.at(m.reportRows[8].lpRow);
  EXPECT_EQ(shortGroup.coefficients, (std::vector<double>{1.0, 1.0, 0.0}));
  const LpRow& longGroup = m.lp.rows.at(m.reportRows[9].lpRow);
  EXPECT_EQ(longGroup.coefficients, (std::vector<double>{0.0, 0.0, 1.0}));
  const LpRow& extra = m.lp.rows.at(m.reportRows[10].lpRow);
  EXPECT_EQ(extra.sense, RowSense::AtMost);
  EXPECT_EQ(extra.rhs, 3.0);
  EXPECT_EQ(m.lp.rows.back().rhs, 3.0);
}

TEST(LpModel, FeedRowsComeFixedThenLowerThenUpper) {
  OptimizerInput in = feeds(3);
  // F1's fixed 2 wins over its lower 1; F2's 1 to 5 is split, its upper half after every feed's
  // first row; F3's empty limits become a lower limit of 0.
  in.feeds[0].limits = feedLimitsInDryMatter(Limits{2.0, 1.0, kNone}, kNone, EntryMode::DryMatter);
  in.feeds[1].limits = feedLimitsInDryMatter(between(1.0, 5.0), kNone, EntryMode::DryMatter);
  in.feeds[2].limits = feedLimitsInDryMatter(Limits{}, kNone, EntryMode::DryMatter);
  const LeastCostModel m = buildLeastCostModel(in);

  EXPECT_EQ(names(m), (std::vector<std::string>{"F1", "F2", "F3", "F2"}));
  EXPECT_EQ(kinds(m), (std::vector<std::string>{"Fix", "Lower", "Lower", "Upper"}));
  ASSERT_EQ(m.lp.rows.size(), 4u);
  const RowSense senses[] = {RowSense::Equal, RowSense::AtLeast, RowSense::AtLeast, RowSense::AtMost};
  const double rhs[] = {2.0, 1.0, 0.0, 5.0};
  const int feed[] = {0, 1, 2, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(m.lp.rows[i].sense, senses[i]) << i;
    EXPECT_EQ(m.lp.rows[i].rhs, rhs[i]) << i;
    std::vector<double> unit(3, 0.0);
    unit[feed[i]] = 1.0;
    EXPECT_EQ(m.lp.rows[i].coefficients, unit) << i;
    EXPECT_EQ(m.reportRows[i].feed, feed[i]);
  }
  EXPECT_EQ(m.lp.cost, (std::vector<double>{1.0, 2.0, 3.0}));
}

TEST(LpModel, StandardFormAddsSurplusThenRowColumnsAndStartsFromThem) {
  // Four feeds, five rows: <=, >=, =, >=, <=.
  LpProblem lp;
  lp.columns = 4;
  lp.cost = {1, 2, 3, 4};
  lp.rows = {{RowSense::AtMost, 1, {1, 0, 0, 0}},
             {RowSense::AtLeast, 1, {0, 1, 0, 0}},
             {RowSense::Equal, 1, {0, 0, 1, 0}},
             {RowSense::AtLeast, 1, {0, 0, 0, 1}},
             {RowSense::AtMost, 1, {1, 1, 1, 1}}};
  // One surplus column per >= row comes first (rows 1 and 3, entry -1), then one +1 column per
  // row: 4 + 2 + 5 = 11; the row columns of >= and = rows are artificial, the rest slack, and all
  // of them form the start basis.
  const StandardForm sf = toStandardForm(lp);
  EXPECT_EQ(sf.columns, 4 + 2 + 5);
  EXPECT_EQ(sf.kind[4], ColumnKind::Surplus);
  EXPECT_EQ(sf.ownerRow[4], 1);
  EXPECT_EQ(sf.kind[5], ColumnKind::Surplus);
  EXPECT_EQ(sf.ownerRow[5], 3);
  EXPECT_EQ(sf.value[sf.start[4]], -1.0);
  EXPECT_EQ(sf.startBasis, (std::vector<int>{6, 7, 8, 9, 10}));
  EXPECT_EQ(sf.artificials, (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(sf.kind[6], ColumnKind::Slack);
  EXPECT_EQ(sf.kind[10], ColumnKind::Slack);
  for (int j = 6; j <= 10; ++j) {
    EXPECT_EQ(sf.ownerRow[j], j - 6);
    EXPECT_EQ(sf.value[sf.start[j]], 1.0);
  }
  // Phase 1 prices only artificial columns, at 1; phase 2 keeps the original costs and prices
  // every added column at 0.
  for (int j = 0; j < 11; ++j) {
    EXPECT_EQ(sf.phase1Cost[j], sf.kind[j] == ColumnKind::Artificial ? 1.0 : 0.0) << j;
    EXPECT_EQ(sf.phase2Cost[j], j < 4 ? lp.cost[j] : 0.0) << j;
  }
}

TEST(LpModel, NegativeLimitsAreNormalisedAndLargeRowsScaled) {
  LpProblem lp;
  lp.columns = 2;
  lp.cost = {1, 1};
  lp.rows = {{RowSense::AtMost, -20, {-250, 120}},  // DCAD at most -20
             {RowSense::AtLeast, -100, {-250, 120}},
             {RowSense::Equal, -3, {-1, -1}}};
  // Rows with a negative right-hand side are multiplied by -1, which turns their sense and marks
  // them negated.
  const StandardForm sf = toStandardForm(lp);
  EXPECT_EQ(sf.sense, (std::vector<RowSense>{RowSense::AtLeast, RowSense::AtMost, RowSense::Equal}));
  EXPECT_EQ(sf.negated, (std::vector<bool>{true, true, true}));
  // The scale is a power of two, so it changes no significand: row 0's rhs 20 becomes exactly
  // 20/128, while row 2, with coefficients of size 1, keeps scale 1.
  EXPECT_EQ(sf.rowScale[0], 1.0 / 128.0);  // 250 x 2^-7 = 1.95
  EXPECT_EQ(sf.rowScale[2], 1.0);
  EXPECT_EQ(sf.rhs[0], 20.0 / 128.0);
  EXPECT_EQ(sf.rhs[2], 3.0);
  EXPECT_EQ(sf.value[sf.start[0]], 250.0 / 128.0);  // column 0, row 0, sign turned
  for (double b : sf.rhs) EXPECT_GE(b, 0.0);
  // Added columns carry the row's scale, so their values mean what they meant unscaled.
  EXPECT_EQ(sf.value[sf.start[sf.startBasis[0]]], 1.0 / 128.0);

  LpOptions unscaled;
  unscaled.safeguards.scaleRows = false;
  EXPECT_EQ(toStandardForm(lp, unscaled).rowScale[0], 1.0);
}

TEST(LpModel, EveryLimitedReportRowHasItsProgramRowInOrder) {
  OptimizerInput in = feeds(2);
  in.nutrients = {{"DM", {}, {88, 35}}, {"DMI", between(0, 30), {1, 1}}, {"NEL", lower(30), {1.7, 1.4}}};
  in.ratios = {{"NEL", "DMI", lower(1.5)}};
  in.groups = {{"G", upper(4), {1, 0}}};
  const LeastCostModel m = buildLeastCostModel(in);
  // Report rows with any limit take the next program row index in order, the rest get -1; DMI's
  // two limits add a split row.
  int expected = 0;
  for (const auto& r : m.reportRows) {
    if (r.limits.any())
      EXPECT_EQ(r.lpRow, expected++) << r.name;
    else
      EXPECT_EQ(r.lpRow, -1) << r.name;
  }
  EXPECT_EQ(static_cast<int>(m.lp.rows.size()), expected);
}

TEST(OptimizerInput, IntakeRulesForLimitsCostsAndNames) {
  // As-fed limits become kg DM with the feed's DM %, 1.0 when its DM cell is empty.
  EXPECT_NEAR(*feedLimitsInDryMatter(upper(10), 88.0, EntryMode::AsFed).upper, 8.8, 1e-12);
  EXPECT_EQ(*feedLimitsInDryMatter(upper(10), kNone, EntryMode::AsFed).upper, 10.0);
  // In dry-matter mode the DM % is not applied; empty limits become a lower limit of 0, and a
  // fixed value passes through.
  EXPECT_EQ(*feedLimitsInDryMatter(upper(10), 88.0, EntryMode::DryMatter).upper, 10.0);
  EXPECT_EQ(feedLimitsInDryMatter(Limits{}, kNone, EntryMode::AsFed), lower(0.0));
  EXPECT_EQ(feedLimitsInDryMatter(fixedAt(2), kNone, EntryMode::AsFed), fixedAt(2));

  // Price per kg DM is price / DM % x 100, 2.50 at 90 % giving about 2.78; a DM % of 0 yields 0.
  EXPECT_NEAR(dryMatterCost(2.50, 90.0), 2.50 / 90.0 * 100.0, 1e-15);
  EXPECT_EQ(dryMatterCost(2.50, 0.0), 0.0);

  const NutrientProfile& standard = NutrientProfile::standard();
  // CP percent becomes a fraction (16 to 0.16); vitamin A and D are divided by 1000, VIT-D kept to
  // four decimals (1.23456789 to 1.2346).
  EXPECT_EQ(*nutrientLimitsForModel("CP", lower(16), standard).lower, 0.16);
  EXPECT_EQ(standard.toModel(18.5, "CP"), 0.185);
  EXPECT_EQ(standard.toModel(5000, "VIT-A"), 5.0);
  EXPECT_EQ(standard.toModel(1234.56789, "VIT-D"), 1.2346);
  // The program matrix names its vitamin columns without the hyphen: both spellings scale.
  EXPECT_EQ(standard.toModel(5000, "VITA"), 5.0);
  EXPECT_EQ(standard.toModel(1234.56789, "VITD"), 1.2346);
  EXPECT_EQ(standard.toModel(5000, "VITE"), 5000.0);
  EXPECT_EQ(NutrientProfile::inra().toModel(5000, "VITA"), 5.0);
  // DMI always gets an upper limit: 30 when none is given or only a lower one is, while a given
  // upper limit is kept.
  EXPECT_EQ(nutrientLimitsForModel("DMI", Limits{}, standard), upper(30.0));
  EXPECT_EQ(nutrientLimitsForModel("DMI", lower(18), standard), between(18.0, 30.0));
  EXPECT_EQ(nutrientLimitsForModel("DMI", upper(22), standard), upper(22.0));

  EXPECT_EQ(ratioRowName("CA", "P"), "CA/P");
  // The numerator is cut to 12 characters, counted as characters rather than bytes for the
  // accented letters, while a 10-character denominator stays whole.
  EXPECT_EQ(ratioRowName("ABCDEFGHIJKLMNOPQRST", "0123456789"), "ABCDEFGHIJKL/0123456789");
  EXPECT_EQ(ratioRowName("ÇĞİÖŞÜçğıöşüABCDEFGH", "0123456789"), "ÇĞİÖŞÜçğıöşü/0123456789");
}

}  // namespace
}  // namespace vexa::optimizer
