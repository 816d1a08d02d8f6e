// Whole evaluations of the four animal types: the tables' sums and cascades, the requirement
// rows and their shape, and the number cells the rows are made of.
#include <gtest/gtest.h>

#include <cmath>

#include "common/requirement_row.h"
#include "models/nrc2001/evaluation.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "evaluation_feeds.h"

namespace vexa::nrc2001 {
namespace {

namespace rp = ration;
using test::feed;

// Two fixed feeds whose amounts alone follow the scale: hay at 8 × scale and corn at 10 × scale kg
// DM, so together they feed 18 × scale kg. At scale 1.2 that is 9.6 + 12 = 21.6 kg.
std::vector<RationRow> mixedRation(float scale) {
  return {feed("Hay", "Forage", "Hay",
               {{rp::CP, 18}, {rp::NDF, 45}, {rp::ADF, 35}, {rp::EE, 2.5f}, {rp::ASH, 9}, {rp::PAF, 1}, {rp::NDFDIGEST, 0.45f},
                {rp::PRTA, 30}, {rp::PRTB, 60}, {rp::PRTC, 10}, {rp::KD, 10}, {rp::RUPDIGEST, 75}, {rp::LYS, 4.5f},
                {rp::MET, 1.5f}, {rp::TRP, 1.4f}, {rp::CA, 1.4f}, {rp::CABIO, 0.3f}, {rp::P, 0.3f}, {rp::PBIO, 0.64f},
                {rp::K, 2.5f}, {rp::KBIO, 0.9f}, {rp::CL, 0.4f}, {rp::CLBIO, 0.9f}, {rp::VITE, 20}},
               8 * scale),
          feed("Corn", "Concentrate", "Concentrate",
               {{rp::CP, 9}, {rp::NDF, 10}, {rp::ADF, 3}, {rp::EE, 4}, {rp::ASH, 1.5f}, {rp::PAF, 1}, {rp::NDFDIGEST, 0.4f},
                {rp::PRTA, 20}, {rp::PRTB, 70}, {rp::PRTC, 10}, {rp::KD, 5}, {rp::RUPDIGEST, 90}, {rp::LYS, 2.8f},
                {rp::MET, 2.1f}, {rp::CA, 0.04f}, {rp::CABIO, 0.6f}, {rp::P, 0.3f}, {rp::PBIO, 0.7f}, {rp::NA, 0.02f}},
               10 * scale)};
}

// DMI is set to 18 × scale so that the intake given equals the dry matter the two feeds of
// mixedRation supply.
EvalInput runOf(const char* type, double bw, float scale) {
  EvalInput in;
  in.ration = mixedRation(scale);
  in.DMI = 18 * scale;
  in.animal = test::adultArray(type, bw);
  return in;
}

// Each malformed row adds a non-fatal failure carrying its shape error, so one run lists every bad
// row and not only the first.
void expectEveryRowInShape(const std::vector<RequirementRow>& rows) {
  for (const RequirementRow& row : rows)
    if (auto bad = requirementRowShapeError(row)) ADD_FAILURE() << *bad;
}

// The first cell is trimmed, so padding in the names does not affect comparisons.
std::vector<std::string> names(const std::vector<RequirementRow>& rows) {
  std::vector<std::string> out;
  for (const RequirementRow& row : rows) out.push_back(rt::AllTrim(row[0]));
  return out;
}

TEST(EvaluationWholeRun, EachAdultTypeTablesAndRows) {
  struct Case {
    const char* type;
    double bw;
    float scale;
    std::size_t rows;
  };
  // The expected row counts are 21 for either cow and 18 for the heifer. The scales keep each
  // intake near what an animal of that weight could eat.
  for (const Case& c : {Case{kLactatingCow, 600, 1.2f, 21}, Case{kDryCow, 650, 0.7f, 21}, Case{kReplacementHeifer, 400, 0.5f, 18}}) {
    SCOPED_TRACE(c.type);
    const EvalOutcome out = evaluateNrc2001Ration(runOf(c.type, c.bw, c.scale));
    ASSERT_TRUE(out.ok()) << out.error->message;
    const EvalResult& r = out.result;
    const DietEvalTable& t = r.ADIETEVAL;
    // The cascade: each function's supply is what the one before it left.
    for (int row : {0, 3}) {
      // The first function's supply is the ration's whole supply, which column 8 holds.
      EXPECT_EQ(t[row].cell(3), t[row].cell(8));
      // Column col's supply must equal the balance the column before it left. For example,
      // t[0].cell(4) == t[2].cell(3).
      for (int col = 4; col <= 7; ++col) EXPECT_EQ(t[row].cell(col), t[row + 2].cell(col - 1)) << row << col;
    }
    // The last function column is empty in the energy balance row and in both protein rows below
    // the supply, because protein has one function fewer.
    EXPECT_FALSE(t[2].cell(7) || t[4].cell(7) || t[5].cell(7));
    double energy = 0, protein = 0;
    // The energy requirement spans five function columns (3–7) and protein spans four (3–6);
    // column 8 must hold their sum.
    for (int col = 3; col <= 7; ++col) energy += *t[1].cell(col);
    for (int col = 3; col <= 6; ++col) protein += *t[4].cell(col);
    EXPECT_NEAR(*t[1].cell(8), energy, 1e-3);
    EXPECT_NEAR(*t[4].cell(8), protein, 1e-2);
    // Only the heifer's energy supply row carries the ME label. Her balance cell in column 6 is
    // exactly 0.
    if (c.type == std::string(kReplacementHeifer)) {
      EXPECT_EQ(*t[0].label, "ME Supplied");
      EXPECT_EQ(*t[2].cell(6), 0);
    }
    // RDPSUP is in grams and RDPTOT in kilograms, hence the factor of 1000.
    EXPECT_NEAR(r.RDPSUP, r.RDPTOT * 1000, 1e-2);
    EXPECT_FLOAT_EQ(r.MPBACT, 0.64f * r.MCP);
    // Every mineral and vitamin row must be filled. v(p) maps a 3-based position p to values[p -
    // 3].
    for (const std::optional<MinWitRow>& m : r.AMINWIT) {
      ASSERT_TRUE(m);
      const auto v = [&](int p) { return double(m->values[p - 3]); };
      // Balance (position 14) is absorbable (13) less required (11).
      EXPECT_NEAR(v(14), v(13) - v(11), 1e-3) << m->name;
      // Position 7 is the total of the four parts at positions 3–6.
      EXPECT_NEAR(v(7), v(3) + v(4) + v(5) + v(6), 1e-4) << m->name;
      // Rows in g/d need the kilograms of concentration × DMI scaled by 1000. Mo is left out, and
      // the tolerance grows with the supply.
      const double grams = m->unit == "(g/d)" ? 1000 : 1;
      if (m->name != "Mo") EXPECT_NEAR(v(15) * r.DMI * grams, v(12), 1e-3 * std::max(1.0, v(12))) << m->name;
    }
    EXPECT_EQ(r.requirementTable.size(), c.rows);
    expectEveryRowInShape(r.requirementTable);
    // The DMI row's requirement cell is the predicted intake as rt::Str formats it with two
    // decimals, followed by a trailing 0.
    EXPECT_EQ(rt::AllTrim(r.requirementTable[0][2]), rt::Str(r.PREDDMI, 0, 2) + "0");
  }
}

TEST(EvaluationWholeRun, RowSetsOfEachType) {
  const EvalOutcome lact = evaluateNrc2001Ration(runOf(kLactatingCow, 600, 1.2f));
  EXPECT_EQ(names(lact.result.requirementTable),
            (std::vector<std::string>{"DMI", "DM", "TDN", "NE_L", "NDF", "ADF", "NFC", "EE", "CP", "RDP", "RUP", "CALCIUM",
                                      "PHOSPHORUS", "MAGNESIUM", "POTASSIUM", "SODIUM", "CHLORINE", "SULFUR", "VIT-A",
                                      "VIT-D", "VIT-E"}));
  const EvalOutcome heifer = evaluateNrc2001Ration(runOf(kReplacementHeifer, 400, 0.5f));
  const std::vector<std::string> h = names(heifer.result.requirementTable);
  // In the heifer's rows the minerals start at index 8, and CHLORINE comes before POTASSIUM,
  // unlike in the lactating cow's order.
  EXPECT_EQ(std::vector<std::string>(h.begin() + 8, h.begin() + 15),
            (std::vector<std::string>{"CALCIUM", "PHOSPHORUS", "MAGNESIUM", "CHLORINE", "POTASSIUM", "SODIUM", "SULFUR"}));
  const RequirementRow& ee = heifer.result.requirementTable[4];
  // The heifer's row at index 4 leaves both limit cells blank. Each cell is 11 characters wide, so
  // the two together make 22 spaces.
  EXPECT_EQ(ee[3] + ee[4], std::string(22, ' '));

  const EvalOutcome dry = evaluateNrc2001Ration(runOf(kDryCow, 650, 0.7f));
  // Index 7 is the row that carries the lactating cow's fat limits.
  const RequirementRow& dryEe = dry.result.requirementTable[7];
  EXPECT_EQ(dryEe[3] + dryEe[4], std::string(22, ' ')) << "no milk, no fat limits";
  // The lactating cow's fat limits stay in g/day: 2 % of the predicted intake.
  EXPECT_EQ(rt::AllTrim(lact.result.requirementTable[7][3]), rt::Str(lact.result.PREDDMI * 20, 0, 1) + "00");
}

// A calf's requirement rows are scaled by the intake given, 0.6 kg, and not by a predicted one.
TEST(EvaluationWholeRun, CalfRowsTakeTheIntakeGiven) {
  EvalInput in;
  in.ration = {feed("Calf Feed - Milk", "Calf Feed - Milk", "", {{rp::CP, 24}, {rp::EE, 20}, {rp::CA, 1}, {rp::CABIO, 1}}, 0.6f)};
  in.DMI = 0.6;
  in.animal = test::calfArray("45", "15", "400");
  const EvalOutcome out = evaluateNrc2001Ration(in);
  ASSERT_TRUE(out.ok()) << out.error->message;
  const std::vector<RequirementRow>& rows = out.result.requirementTable;
  // The calf's row set has 15 rows, fewer than either adult's.
  ASSERT_EQ(rows.size(), 15u);
  expectEveryRowInShape(rows);
  // Cells are right-aligned in 11 characters with three decimals.
  EXPECT_EQ(rows[0][2], "      0.600");
  // Calcium: 10 g per kg DM as it stands, under the 18 g upper limit.
  EXPECT_EQ(rows[5][3], "      6.000");
  // The upper limit is 18 g/kg × 0.6 kg = 10.8 g, and the requirement is 10 g/kg × 0.6 kg = 6 g.
  EXPECT_EQ(rows[5][4], "     10.800");
}

TEST(EvaluationWholeRun, RefusedInputsAndAnIntakeEstimate) {
  EvalInput noMature = runOf(kReplacementHeifer, 400, 0.5f);
  // A mature weight of 0 with breed "Crossbred" is refused under the name MW.
  noMature.animal[7] = std::string("0");
  noMature.animal[11] = std::string("Crossbred");
  EvalInput negativeGain = runOf(kReplacementHeifer, 400, 0.5f);
  // A heifer's negative desired gain is refused under the name ADG.
  negativeGain.animal[23] = std::string("-100");
  for (const auto& [in, name] : {std::pair{noMature, "MW"}, {negativeGain, "ADG"}}) {
    const EvalOutcome out = evaluateNrc2001Ration(in);
    ASSERT_FALSE(out.ok()) << name;
    EXPECT_EQ(out.error->name, name);
    // A refused run hands no requirement rows over.
    EXPECT_TRUE(out.result.requirementTable.empty());
  }
  EvalInput estimate = runOf(kLactatingCow, 600, 1.2f);
  // With an intake estimate asked for, estimateDmi carries PREDDMI, and the rows are still filled.
  estimate.intakeEstimate = true;
  const EvalOutcome out = evaluateNrc2001Ration(estimate);
  EXPECT_EQ(out.result.estimateDmi, out.result.PREDDMI);
  EXPECT_FALSE(out.result.requirementTable.empty());
}

TEST(EvaluationWholeRun, NegativePredictedIntakeHandsNoRowsOver) {
  EvalResult r;
  r.SANITYPE = kReplacementHeifer;
  r.PREDDMI = -0.4f;
  // fillRequirementRows is called on its own here. A negative predicted intake leaves the table
  // empty and records a reason instead.
  fillRequirementRows(r);
  EXPECT_TRUE(r.requirementTable.empty());
  EXPECT_FALSE(r.noRowsReason.empty());
}

TEST(RequirementRowShape, RefusesMalformedRows) {
  // The reference row that passes the shape check; each case below breaks exactly one cell of a
  // copy of it.
  const RequirementRow good = makeRequirementRow("CALCIUM", "g/day", blankRequirementCell(), "     21.460", "    100.000");
  EXPECT_FALSE(requirementRowShapeError(good));
  struct Case {
    const char* label;
    int cell;
    std::string text;
  };
  // Names must be padded to full width and not blank. Units must fit their width. Number cells
  // must be 11 characters, right-aligned, with digits and at most one point. A cell of asterisks
  // is refused.
  const Case cases[] = {{"short name", 0, "CALCIUM"}, {"blank name", 0, std::string(15, ' ')},
                        {"long unit", 1, "g/day       "}, {"short cell", 3, "21.460"},
                        {"asterisks", 4, "***********"},  {"letters", 2, "    12a.000"},
                        {"two points", 3, "   1.2.3000"}, {"left-aligned", 3, "21.460     "}};
  for (const Case& c : cases) {
    RequirementRow row = good;
    row[c.cell] = c.text;
    EXPECT_TRUE(requirementRowShapeError(row)) << c.label;
  }
}

}  // namespace
}  // namespace vexa::nrc2001
