// Whole evaluations on feeds of the NRC-2001 library as the first start writes it: a lactating
// cow on ten feeds, a dry cow, a pregnant heifer and a calf on milk replacer with starter. Every
// output is finite, the partition and mineral tables add up, and the named outputs and
// requirement rows match the golden files in golden/.
//
// To regenerate the golden files after an intended change, run build/tests/test_models_nrc2001
// with VEXA_UPDATE_GOLDEN=1 set and read the diff of tests/models/nrc2001/golden/ before
// committing it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/data_servers.h"
#include "matrices/library/starting_tables.h"
#include "models/nrc2001/evaluation.h"
#include "support/test_support.h"
#include "evaluation_feeds.h"
#include "library_rations.h"

namespace vexa::nrc2001 {
namespace {

namespace fs = std::filesystem;
namespace rp = ration;

struct Named {
  const char* name;
  float EvalResult::*member;
};

// Every number field of the steps under its name.
const std::vector<Named>& numberFields() {
  static const std::vector<Named> fields = [] {
    std::vector<Named> v;
#define NRC_WHOLE_NAMED(f) v.push_back({#f, &EvalResult::f});
    NRC_EVAL_ANIMAL_NUMBERS(NRC_WHOLE_NAMED)
    NRC_EVAL_PREGNANCY_NUMBERS(NRC_WHOLE_NAMED)
    NRC_EVAL_LACTATION_NUMBERS(NRC_WHOLE_NAMED)
    NRC_EVAL_TARGET_NUMBERS(NRC_WHOLE_NAMED)
    NRC_EVAL_ENERGY_NUMBERS(NRC_WHOLE_NAMED)
    NRC_EVAL_SUPPLY_NUMBERS(NRC_WHOLE_NAMED)
    NRC_EVAL_AMINO_NUMBERS(NRC_WHOLE_NAMED)
    NRC_EVAL_INTAKE_NUMBERS(NRC_WHOLE_NAMED)
    NRC_EVAL_MAINTENANCE_NUMBERS(NRC_WHOLE_NAMED)
    NRC_EVAL_GROWTH_NUMBERS(NRC_WHOLE_NAMED)
    NRC_EVAL_DIETEVAL1_NUMBERS(NRC_WHOLE_NAMED)
    NRC_EVAL_RESERVES_NUMBERS(NRC_WHOLE_NAMED)
    NRC_EVAL_DIETEVAL2_NUMBERS(NRC_WHOLE_NAMED)
    NRC_EVAL_FIBRE_NUMBERS(NRC_WHOLE_NAMED)
    NRC_EVAL_CALF_NUMBERS(NRC_WHOLE_NAMED)
#undef NRC_WHOLE_NAMED
    // A field that two steps write is listed once.
    std::vector<Named> once;
    for (const Named& n : v) {
      bool seen = false;
      for (const Named& o : once) seen = seen || o.member == n.member;
      if (!seen) once.push_back(n);
    }
    return once;
  }();
  return fields;
}

// Every number the run leaves that is not finite, by name.
std::vector<std::string> nonFinite(const EvalResult& r) {
  std::vector<std::string> bad;
  for (const Named& n : numberFields())
    if (!std::isfinite(r.*n.member)) bad.push_back(n.name);
  const std::vector<float> EvalResult::*arrays[] = {&EvalResult::AKP,    &EvalResult::ADMKG,  &EvalResult::ATDNG,
                                                    &EvalResult::ATDNDG, &EvalResult::ACPG,   &EvalResult::ARUPKG,
                                                    &EvalResult::ARDPKG, &EvalResult::ANDFKG, &EvalResult::AADFKG};
  for (auto a : arrays)
    for (float v : r.*a)
      if (!std::isfinite(v)) bad.push_back("per-feed array");
  for (const RationRow& row : r.ARATION)
    for (float v : row.values)
      if (!std::isfinite(v)) bad.push_back("ration row " + row.FEEDNAME);
  for (const DietEvalRow& row : r.ADIETEVAL)
    for (const auto& cell : row.values)
      if (cell && !std::isfinite(*cell)) bad.push_back("ADIETEVAL " + row.label.value_or(""));
  for (const auto& row : r.AMINWIT)
    if (row)
      for (float v : row->values)
        if (!std::isfinite(v)) bad.push_back("AMINWIT " + row->name);
  for (const ScoreList* list : {&r.ACSWF, &r.ACSEBW, &r.ACSFATF, &r.ACSFAT, &r.ACSPRTF, &r.ACSPRT, &r.ACSBE})
    for (const auto& v : *list)
      if (v && !std::isfinite(*v)) bad.push_back("score list");
  if (!std::isfinite(r.estimateDmi)) bad.push_back("DMITAHMIN");
  return bad;
}

// The named outputs, the two tables and the requirement rows, one per line.
std::string listing(const EvalResult& r) {
  std::string text;
  char line[160];
  text += "[NUMBERS]\n";
  for (const Named& n : numberFields()) {
    std::snprintf(line, sizeof line, "%-12s %.6g\n", n.name, double(r.*n.member));
    text += line;
  }
  std::snprintf(line, sizeof line, "%-12s %.6g\n", "DMITAHMIN", double(r.estimateDmi));
  text += line;
  text += "CSCHGTXT     " + r.CSCHGTXT + "\n";
  text += "ROWSNOTE     " + r.noRowsReason + "\n";
  text += "[ADIETEVAL]\n";
  for (const DietEvalRow& row : r.ADIETEVAL) {
    if (!row.label) continue;
    std::snprintf(line, sizeof line, "%-20s %-9s", row.label->c_str(), row.unit.value_or("").c_str());
    text += line;
    for (const auto& cell : row.values) {
      if (cell)
        std::snprintf(line, sizeof line, " %.6g", double(*cell));
      else
        std::snprintf(line, sizeof line, " -");
      text += line;
    }
    text += "\n";
  }
  text += "[AMINWIT]\n";
  for (const auto& row : r.AMINWIT) {
    if (!row) continue;
    std::snprintf(line, sizeof line, "%-6s %-13s", row->name.c_str(), row->unit.c_str());
    text += line;
    for (float v : row->values) {
      std::snprintf(line, sizeof line, " %.6g", double(v));
      text += line;
    }
    text += "\n";
  }
  text += "[ABMREQM]\n";
  for (const RequirementRow& row : r.requirementTable) {
    for (std::size_t i = 0; i < row.size(); ++i) text += (i ? "|" : "") + row[i];
    text += "\n";
  }
  return text;
}

void expectGolden(const std::string& name, const std::string& text) {
  const fs::path golden = fs::path(VEXA_SOURCE_DIR) / "tests/models/nrc2001/golden" / name;
  if (const char* update = std::getenv("VEXA_UPDATE_GOLDEN"); update && *update == '1')
    vexa::test::writeFile(golden, text);
  EXPECT_EQ(vexa::test::readFile(golden), text) << "results differ from " << golden;
}

// The partition table: the energy and MP supplied cascade from maintenance on (each column's
// supply is what the column before it left), the whole-animal column sums the requirements and
// its balance is supply less requirement.
void expectDietEvalAddsUp(const EvalResult& r) {
  const DietEvalTable& t = r.ADIETEVAL;
  for (int top : {0, 3}) {
    const int supplied = top, required = top + 1, balance = top + 2;
    const int lastNeed = top == 0 ? 7 : 6;
    double need = 0;
    for (int c = 3; c <= lastNeed; ++c) {
      ASSERT_TRUE(t[required].cell(c).has_value()) << top << " column " << c;
      need += *t[required].cell(c);
    }
    EXPECT_NEAR(*t[required].cell(8), need, 1e-3 * std::max(1.0, std::abs(need))) << top;
    EXPECT_NEAR(*t[balance].cell(8), *t[supplied].cell(8) - *t[required].cell(8), 1e-3) << top;
    EXPECT_EQ(*t[supplied].cell(3), *t[supplied].cell(8)) << top;
    for (int c = 3; c <= 6; ++c) {
      EXPECT_NEAR(*t[balance].cell(c), *t[supplied].cell(c) - *t[required].cell(c), 1e-3) << top << " " << c;
      EXPECT_EQ(*t[supplied].cell(c + 1), *t[balance].cell(c)) << top << " " << c;
    }
  }
}

// The mineral table: the balance is absorbable less required, and the concentration times the
// intake is the supply before its change to grams.
void expectMinWitAddsUp(const EvalResult& r) {
  for (int i = 0; i < kMinWitRows; ++i) {
    ASSERT_TRUE(r.AMINWIT[i].has_value()) << i;
    const MinWitRow& m = *r.AMINWIT[i];
    const auto at = [&](int position) { return double(m.values[position - 3]); };
    SCOPED_TRACE(m.name);
    EXPECT_NEAR(at(14), at(13) - at(11), 1e-3 * std::max(1.0, std::abs(at(13))));
    const double toGrams = i <= 6 ? 1000 : 1;  // Ca to S in g/d from kg
    EXPECT_NEAR(at(15) * r.DMI * toGrams, at(12), 1e-4 * std::max(1.0, at(12)));
    EXPECT_LE(at(13), at(12) * (1 + 1e-6) + 1e-6) << "no more absorbed than fed";
  }
}

using WholeRun = test::LibraryRations;

TEST_F(WholeRun, LactatingCowOnTenLibraryFeedsAddsUp) {
  const EvalInput in = lactatingCow();
  ASSERT_EQ(in.ration.size(), 10u);
  const EvalOutcome out = evaluateNrc2001Ration(in);
  ASSERT_TRUE(out.ok()) << out.error->message;
  const EvalResult& r = out.result;
  EXPECT_EQ(nonFinite(r), std::vector<std::string>{});
  expectDietEvalAddsUp(r);
  expectMinWitAddsUp(r);
  EXPECT_EQ(*r.ADIETEVAL[0].label, "NE Supplied");
  EXPECT_EQ(*r.ADIETEVAL[0].cell(8), r.NELTOT);
  EXPECT_NEAR(*r.ADIETEVAL[3].cell(8), r.MPBACT + r.MPRUPKG * 1000, 1e-2);
  EXPECT_FALSE(r.requirementTable.empty()) << r.noRowsReason;
  EXPECT_EQ(r.estimateDmi, 0) << "no intake estimate asked for";
}

TEST_F(WholeRun, EachAnimalTypeStaysFiniteAndAddsUp) {
  struct Case {
    const char* label;
    EvalInput in;
  };
  Case cases[] = {{"dry cow", dryCow()}, {"pregnant heifer", pregnantHeifer()}, {"calf", calf()}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.label);
    const EvalOutcome out = evaluateNrc2001Ration(c.in);
    ASSERT_TRUE(out.ok()) << out.error->message;
    EXPECT_EQ(nonFinite(out.result), std::vector<std::string>{});
    expectMinWitAddsUp(out.result);
    if (c.in.animal.size() == kAdultArrayLength) expectDietEvalAddsUp(out.result);
    EXPECT_FALSE(out.result.requirementTable.empty()) << out.result.noRowsReason;
  }
}

TEST_F(WholeRun, IntakeEstimateGivesThePredictedIntake) {
  for (EvalInput in : {lactatingCow(), dryCow(), pregnantHeifer()}) {
    in.intakeEstimate = true;
    const EvalOutcome out = evaluateNrc2001Ration(in);
    ASSERT_TRUE(out.ok()) << out.error->message;
    EXPECT_GT(out.result.PREDDMI, 0);
    EXPECT_EQ(out.result.estimateDmi, out.result.PREDDMI);
  }
}

// The target gain a heifer's reports print is the gain her growth needs were computed for: the
// desired gain she was entered with, or with the model's target asked for, the model's.
TEST_F(WholeRun, AHeifersTargetGainIsTheGainHerNeedsWereComputedFor) {
  const struct {
    const char* label;
    bool modelTarget;
  } cases[] = {{"desired 800 g/d", false}, {"the model's target", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EvalInput in = pregnantHeifer();
    in.animal[23] = std::string("800");
    in.animal[24] = c.modelTarget;
    in.intakeEstimate = true;
    const EvalOutcome out = evaluateNrc2001Ration(in);
    ASSERT_TRUE(out.ok()) << out.error->message;
    const EvalResult& r = out.result;
    const double aimed = r.SWG / 0.96;  // the shrunk gain growth was computed for, as live gain
    EXPECT_NEAR(aimed, c.modelTarget ? r.ADGTARGET : 0.8, 1e-4);
    ASSERT_GT(aimed, 0.05) << "a heifer of this age still has a stage target";
    EXPECT_NEAR(r.ADGTGT, aimed, 1e-4);
    EXPECT_NEAR(r.ADGTGTPREG, aimed + r.ADGPREG / 1000.0, 1e-4);
    char line[80];
    std::snprintf(line, sizeof line, "Target AWG (without fetus, Kg/day): %5.2f", aimed);
    EXPECT_NE(r.SREPORT.find(line), std::string::npos) << r.SREPORT;
  }
}

// The mineral tables of the report say which requirements are absorbable: both total rows of a
// cow are, but for S, Co and Se, which are dietary and marked "*" with the line that explains
// it; a calf's are all dietary and unmarked.
TEST_F(WholeRun, TheMineralTotalsSayWhichRequirementsAreAbsorbable) {
  const auto totalRows = [](const std::string& report) {
    std::vector<std::string> rows;
    for (std::size_t at = 0; (at = report.find("Tot. ", at)) != std::string::npos; ++at) {
      const std::size_t end = report.find('\r', at);
      const std::string row = report.substr(at, end - at);
      if (row.find("Required") != std::string::npos || row.find("Requirements") != std::string::npos)
        rows.push_back(row);
    }
    return rows;
  };
  const auto marks = [](const std::string& row) {
    std::vector<std::size_t> after;  // the columns (0-based) followed by "*"
    std::size_t column = 0;
    for (std::size_t i = 25; i < row.size(); ++i) {
      if (row[i] == '*') after.push_back(column - 1);
      if (row[i] == '.') ++column;
    }
    return after;
  };
  EvalInput cow = lactatingCow();
  cow.reportParts = {11};
  const EvalOutcome cowOut = evaluateNrc2001Ration(cow);
  ASSERT_TRUE(cowOut.ok()) << cowOut.error->message;
  const std::vector<std::string> rows = totalRows(cowOut.result.SREPORT);
  ASSERT_EQ(rows.size(), 3u) << cowOut.result.SREPORT;  // macro, micro, vitamins
  EXPECT_EQ(rows[0].substr(0, 25), "Tot. Absorb. Required(1):");
  EXPECT_EQ(marks(rows[0]), (std::vector<std::size_t>{6}));  // Ca P Mg Cl K Na S
  EXPECT_EQ(rows[1].substr(0, 25), "Tot. Absorb. Required(1):");
  EXPECT_EQ(marks(rows[1]), (std::vector<std::size_t>{0, 5}));  // Co Cu I Fe Mn Se Zn
  EXPECT_EQ(marks(rows[2]), std::vector<std::size_t>{});
  const std::string note = "(1) Absorbable amounts; marked *: a dietary amount (a concentration x DMI)";
  std::size_t notes = 0;
  for (std::size_t at = 0; (at = cowOut.result.SREPORT.find(note, at)) != std::string::npos; ++at) ++notes;
  EXPECT_EQ(notes, 2u);

  EvalInput young = calf();
  young.reportParts = {11};
  const EvalOutcome calfOut = evaluateNrc2001Ration(young);
  ASSERT_TRUE(calfOut.ok()) << calfOut.error->message;
  for (const std::string& row : totalRows(calfOut.result.SREPORT)) {
    EXPECT_EQ(row.find("Absorb"), std::string::npos) << row;
    EXPECT_EQ(marks(row), std::vector<std::size_t>{}) << row;
  }
  EXPECT_EQ(calfOut.result.SREPORT.find(note), std::string::npos);
}

TEST_F(WholeRun, GoldenResultsOfEachType) {
  struct Case {
    const char* file;
    EvalInput in;
  };
  const Case cases[] = {{"evaluation_lactating_cow.txt", lactatingCow()},
                        {"evaluation_dry_cow.txt", dryCow()},
                        {"evaluation_pregnant_heifer.txt", pregnantHeifer()},
                        {"evaluation_calf.txt", calf()}};
  for (const Case& c : cases) {
    const EvalOutcome out = evaluateNrc2001Ration(c.in);
    ASSERT_TRUE(out.ok()) << c.file << ": " << out.error->message;
    expectGolden(c.file, listing(out.result));
  }
}

}  // namespace
}  // namespace vexa::nrc2001
