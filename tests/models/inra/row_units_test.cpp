// The units of the INRA rows: every row of every kind carries its nutrient's unit as the Add
// Nutrients list of the INRA-2018 matrix gives it (the definition's unit per day), so that a row
// a hand-over makes a new nutrient of reads the same as one added from the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animals.h"
#include "dialogs/picked_feeds.h"
#include "matrices/library/columns.h"
#include "platform/prompt/clock.h"
#include "platform/rt/strings.h"
#include "problem/units.h"
#include "small_ruminants.h"

namespace vexa::inra {
namespace {

template <class Result, class Input>
std::vector<RequirementRow> rowsOf(InraOutcome<Result> (*run)(const Input&), const Input& in,
                                   std::vector<RequirementRow> (*rows)(const Result&)) {
  const InraOutcome<Result> out = run(in);
  EXPECT_TRUE(out.ok()) << (out.error ? out.error->message : "");
  return rows(out.result);
}

// The unit the Add Nutrients list gives a nutrient of the INRA-2018 matrix; the intake is no
// column of the matrix and has the list's intake unit.
std::string listUnit(const std::string& name) {
  if (name == "DMI") return dialogs::kDmiUnit;
  const matrices::library::ColumnEntry* column = matrices::library::findColumn(problem::MatrixKind::Inra, name);
  if (!column) return "no nutrient " + name + " in the INRA-2018 definitions";
  return problem::perDayUnit(column->unit);
}

TEST(InraRowUnits, EveryRowCarriesTheAddNutrientsListsUnit) {
  ManualClock clock;
  clock.setLocalTime(test::testToday());
  GrowFinishInput slowGrowth = test::growingBull();
  slowGrowth.dailyGain = 0.9f;  // the UFL rows
  const std::pair<const char*, std::vector<RequirementRow>> kinds[] = {
      {"dairy cow", dairyCowRequirements(test::multiparousCow()).requirementTable},
      {"growing bull", growFinishRequirements(test::growingBull()).requirementTable},
      {"slowly growing bull", growFinishRequirements(slowGrowth).requirementTable},
      {"beef cow", beefCowRequirements(test::sucklingBeefCow()).requirementTable},
      {"beef cull cow", cullCowRequirements(test::beefCullCow()).requirementTable},
      {"dairy cull cow", cullCowRequirements(test::dairyCullCow()).requirementTable},
      {"ewe", rowsOf(&runEwe, test::referenceEwe(), &eweRequirementRows)},
      {"lamb", rowsOf(&runLamb, LambInput{20, 150}, &lambRequirementRows)},
      {"dairy goat", rowsOf(&runDairyGoat, test::lactatingGoat(), &goatRequirements)},
      {"young goat", rowsOf(&runYoungGoat, test::alpineKid(), &youngGoatRequirementRows)},
  };
  for (const auto& [kind, rows] : kinds) {
    ASSERT_FALSE(rows.empty()) << kind;
    for (const RequirementRow& row : rows) {
      const std::string name = rt::AllTrim(row[0]);
      EXPECT_EQ(rt::AllTrim(row[1]), listUnit(name)) << kind << ", " << name;
    }
  }
}

}  // namespace
}  // namespace vexa::inra
