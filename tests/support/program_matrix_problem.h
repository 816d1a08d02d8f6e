#pragma once
// A problem of feeds of the starting program matrix, built in memory as the pickers leave it:
// each feed's values converted into the units of the problem's nutrients, no limits but those
// a test sets.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "matrices/library/columns.h"
#include "matrices/library/starting_tables.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/units.h"

namespace vexa::test {

// A feed of the program matrix by its name, its price per kg as fed and the most of it a day.
struct ProgramFeed {
  std::string name;
  double price = 0;
  std::optional<double> most;
};

inline problem::ActiveProblem programMatrixProblem(const std::vector<std::pair<std::string, std::string>>& nutrients,
                                                   const std::vector<ProgramFeed>& feeds, int entryMode) {
  namespace nutrientCell = problem::nutrientCell;
  namespace feedCell = problem::feedCell;
  const auto cell = [](double v) { return rt::Str(v, 11, 3); };
  const matrices::library::StartingTable matrix =
      matrices::library::startingMatrix(problem::MatrixKind::Program);
  std::map<std::string, std::size_t> field;
  for (std::size_t i = 0; i < matrix.fields.size(); ++i) field[matrix.fields[i].name] = i;
  problem::ActiveProblem p;
  p.nutrientSystem = problem::kStandardSystem;
  p.entryMode = entryMode;
  for (const auto& [name, unit] : nutrients) {
    problem::Row row(nutrientCell::READ_CELLS, std::string(11, ' '));
    row[nutrientCell::NAME] = rt::PadR(name, problem::kNutrientNameWidth);
    row[nutrientCell::UNIT] = rt::PadR(unit, 11);
    p.nutrientNames.push_back(name);
    p.nutrientUnits.push_back(unit);
    p.nutrientEntry.push_back(row);
    p.activeMatrix.emplace_back();
  }
  for (const ProgramFeed& f : feeds) {
    const std::vector<std::string>* record = nullptr;
    for (const auto& r : matrix.records)
      if (rt::AllTrim(r[1]) == f.name) record = &r;
    EXPECT_NE(record, nullptr) << f.name;
    if (!record) continue;
    auto stored = [&](const std::string& name) { return (*record)[field.at(name)]; };
    problem::Row row(feedCell::CELLS, std::string(11, ' '));
    row[feedCell::NAME] = rt::PadR(f.name, problem::kFeedNameWidth);
    row[feedCell::PRICE] = cell(f.price);
    if (f.most) row[feedCell::UPPER] = cell(*f.most);
    p.feedNames.push_back(f.name);
    p.feedEntry.push_back(row);
    p.feedInStock.push_back(true);
    const double dm = rt::Val(stored("DM")), cp = rt::Val(stored("CP")), ndf = rt::Val(stored("NDF"));
    for (std::size_t j = 0; j < nutrients.size(); ++j) {
      const auto& [nutrient, unit] = nutrients[j];
      std::string value = "1.0000";
      if (nutrient != "DMI") {
        const auto* column = matrices::library::findColumn(problem::MatrixKind::Program, nutrient);
        const std::string matrixUnit = rt::Upper(rt::StrTran(rt::AllTrim(column->unit), " "));
        value = problem::convertMatrixValue(stored(nutrient), matrixUnit,
                                            problem::requirementUnitCode(unit, true), dm, cp, ndf);
      }
      p.activeMatrix[j].push_back(value);
    }
  }
  return p;
}

}  // namespace vexa::test
