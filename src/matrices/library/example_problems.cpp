/*
 * Builds four example ration problems (beef, bull, heifer, milk) from the starting program matrix
 * and writes each as an .RVD file into a folder. plans() holds the fixed feeds, nutrient limits,
 * Ca:P ratio band and forage group limits of each example. build() turns one plan into an
 * ActiveProblem, taking each feed's nutrient values from its matrix record and converting them to
 * the problem's units. exampleProblems() builds them all against one copy of the matrix, and
 * writeExampleProblems() serialises them with ProblemWriter, leaving any file already in the
 * folder untouched.
 */
#include "matrices/library/example_problems.h"

#include <optional>
#include <stdexcept>
#include <system_error>

#include "matrices/library/columns.h"
#include "matrices/library/starting_tables.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "platform/win/folders.h"
#include "platform/win/places.h"
#include "problem/problem_layout.h"
#include "problem/problem_writer.h"
#include "common/record_image.h"
#include "problem/units.h"

namespace fs = std::filesystem;

namespace vexa::matrices::library {

namespace {

using problem::ActiveProblem;
using problem::MatrixKind;

// Each name must equal a matrix record's second field exactly, or build throws.
struct FeedPlan {
  const char* name;  // YM_ADI of the starting program matrix
  double price;      // per kg as fed
  std::optional<double> upper;  // kg DM per day
};

// Any name other than "DMI" must be a column of both the program-matrix column table and the
// starting matrix, or build throws logic_error.
struct NutrientPlan {
  const char* name;  // short name of the program matrix, or "DMI"
  std::optional<double> fixed, lower, upper;
};

// The names are written into the ratio row as given, without checking that they are among the
// plan's nutrients.
struct RatioPlan {
  const char* numerator;
  const char* denominator;
  std::optional<double> lower, upper;
};

// The two activity groups every feed grid keeps: the forages of the matrix ("Roughage" in
// its group column) and the rest. Limits in kg DM per day.
struct ActivityPlan {
  // Only the roughage group takes limits; the concentrate group is always written without any.
  std::optional<double> roughageLower, roughageUpper;
};

// fileName is also the name checked for an existing file, regardless of letter case, before
// writing.
struct Plan {
  const char* fileName;
  std::vector<std::string> description;  // animal-description lines (no commas)
  std::vector<FeedPlan> feeds;
  std::vector<NutrientPlan> nutrients;
  std::vector<RatioPlan> ratios;
  ActivityPlan activity;
};

// Both feed lists name records of the starting program matrix; a name missing from it makes
// exampleProblems throw, and writeExampleProblems then writes no example at all.
const std::vector<FeedPlan> kDairyFeeds = {
    {"Corn silage, typical", 0.05, {}},
    {"Legume hay, mid-maturity", 0.20, 8.0},
    {"Corn grain dry, coarse grind", 0.22, {}},
    {"Barley grain, dry, ground", 0.20, {}},
    {"Soybean meal, solvent 48CP", 0.45, {}},
    {"Wheat bran", 0.18, 3.0},
    {"Limestone", 0.08, 0.3},
    {"Calcium phosphate (di)", 0.80, 0.3},
};
const std::vector<FeedPlan> kCattleFeeds = {
    {"Corn silage, typical", 0.05, {}},
    {"Cool season grass hay, mid-mtr", 0.15, {}},
    {"Wheat straw", 0.08, {}},
    {"Corn grain dry, coarse grind", 0.22, {}},
    {"Barley grain, dry, ground", 0.20, {}},
    {"Soybean meal, solvent 48CP", 0.45, {}},
    {"Limestone", 0.08, 0.3},
    {"Calcium phosphate (di)", 0.80, 0.3},
};

// The limits a nutritionist would start from for each animal (per day; percentages of the
// dry matter intake in the comments), so that each example solves to a ration that looks
// right at sight: forage shares, fibre minimums, protein and energy bands, a Ca:P band.
const std::vector<Plan>& plans() {
  // Built once, on the first call, and shared by every later call.
  static const std::vector<Plan> all = {
      {"EXAMPLE BEEF RATION.RVD",
       {"Example beef ration: finishing steer", "Live weight 450 kg; daily gain 1.4 kg"},
       kCattleFeeds,
       {{"DM", {}, {}, {}},
        {"DMI", 10.0, {}, {}},
        {"NE_M", {}, 19.0, {}},        // 1.90 Mcal/kg DM
        {"NE_G", {}, 12.5, {}},        // 1.25 Mcal/kg DM
        {"CP", {}, 1300.0, 1450.0},    // 13.0 to 14.5 %
        {"NDF", {}, 1.5, {}},          // at least 15 %
        {"CALCIUM", {}, 50.0, 70.0},   // 0.50 to 0.70 %
        {"PHOSPHORUS", {}, 25.0, {}}}, // at least 0.25 %
       {{"CALCIUM", "PHOSPHORUS", 1.5, 3.0}},
       {1.0, 1.5}},  // forage 10 to 15 %
      {"EXAMPLE BULL RATION.RVD",
       {"Example bull ration: mature bull at maintenance", "Live weight 800 kg"},
       kCattleFeeds,
       {{"DM", {}, {}, {}},
        {"DMI", 13.0, {}, {}},
        {"NE_M", {}, 16.9, 19.5},      // 1.30 to 1.50 Mcal/kg DM
        {"CP", {}, 1300.0, 1690.0},    // 10 to 13 %
        {"NDF", {}, 6.0, {}},          // at least 46 %
        {"CALCIUM", {}, 35.0, {}},
        {"PHOSPHORUS", {}, 25.0, {}}},
       {{"CALCIUM", "PHOSPHORUS", 1.2, 3.0}},
       {9.1, {}}},  // forage at least 70 %
      {"EXAMPLE HEIFER RATION.RVD",
       {"Example heifer ration: growing dairy heifer", "Live weight 400 kg; daily gain 0.8 kg"},
       kCattleFeeds,
       {{"DM", {}, {}, {}},
        {"DMI", 9.5, {}, {}},
        {"NE_M", {}, 12.8, {}},        // 1.35 Mcal/kg DM
        {"NE_G", {}, 7.1, {}},         // 0.75 Mcal/kg DM
        {"CP", {}, 1235.0, 1425.0},    // 13 to 15 %
        {"NDF", {}, 3.8, {}},          // at least 40 %
        {"CALCIUM", {}, 40.0, {}},
        {"PHOSPHORUS", {}, 25.0, {}}},
       {{"CALCIUM", "PHOSPHORUS", 1.3, 2.5}},
       {5.7, {}}},  // forage at least 60 %
      {"EXAMPLE MILK RATION.RVD",
       {"Example milk ration: lactating cow", "Live weight 650 kg; 35 kg milk at 3.5 % fat"},
       kDairyFeeds,
       {{"DM", {}, {}, {}},
        {"DMI", 22.0, {}, {}},
        {"NE_L", {}, 34.5, 38.0},      // 1.57 to 1.73 Mcal/kg DM
        {"CP", {}, 3630.0, 3960.0},    // 16.5 to 18 %
        {"NDF", {}, 6.16, 8.8},        // 28 to 40 %
        {"NFC", {}, {}, 9.24},         // at most 42 %
        {"CALCIUM", {}, 132.0, 200.0}, // 0.60 to 0.90 %
        {"PHOSPHORUS", {}, 77.0, 99.0}},  // 0.35 to 0.45 %
       {{"CALCIUM", "PHOSPHORUS", 1.5, 2.5}},
       {8.8, 13.2}},  // forage 40 to 60 %
  };
  return all;
}

// A missing value gives kNumberWidth blanks, so an absent limit or upper bound stays an empty cell
// rather than 0.
std::string number(std::optional<double> v, int decimals = 3) {
  return v ? rt::Str(*v, problem::kNumberWidth, decimals) : std::string(problem::kNumberWidth, ' ');
}

// Every problem is set up in the standard nutrient system and dry-matter entry mode; all its lists
// (feeds, nutrients, ratios, groups) are filled in plan order, and the parallel per-feed vectors
// stay the same length.
ActiveProblem build(const Plan& plan, const StartingTable& matrix) {
  ActiveProblem p;
  p.nutrientSystem = problem::kStandardSystem;
  p.entryMode = problem::kDryMatter;
  p.animalDescriptionLines = plan.description;

  // The matrix record of each feed.
  std::vector<const std::vector<std::string>*> records;
  // The search does not stop at a match, so when two records share a name, the last one is used.
  for (const FeedPlan& f : plan.feeds) {
    const std::vector<std::string>* found = nullptr;
    for (const auto& r : matrix.records) {
      if (r[1] == f.name) found = &r;
    }
    if (!found) throw std::logic_error(std::string("example feed not in the program matrix: ") + f.name);
    records.push_back(found);
    // Rows start as blank cells of kNumberWidth, so any cell not set below stays empty.
    problem::Row row(problem::feedCell::CELLS, std::string(problem::kNumberWidth, ' '));
    row[problem::feedCell::NAME] = rt::PadR(f.name, problem::kFeedNameWidth);
    row[problem::feedCell::PRICE] = number(f.price);
    row[problem::feedCell::UPPER] = number(f.upper);
    p.feedNames.push_back(f.name);
    p.feedEntry.push_back(row);
    p.feedInStock.push_back(true);
    p.manualFeedAmounts.push_back(std::string());
  }

  // Returns the first field with exactly that name; a missing column throws instead of returning a
  // position.
  auto fieldPos = [&](const std::string& name) {
    for (std::size_t i = 0; i < matrix.fields.size(); ++i) {
      if (matrix.fields[i].name == name) return i;
    }
    throw std::logic_error("no matrix column " + name);
  };
  // DM, CP and NDF are looked up before any nutrient, because convertMatrixValue receives each
  // feed's dry matter, protein and fibre together with the value it converts.
  const std::size_t dmPos = fieldPos("DM"), cpPos = fieldPos("CP"), ndfPos = fieldPos("NDF");
  for (const NutrientPlan& n : plan.nutrients) {
    const std::string name = n.name;
    std::string unit = "Kg/Day";
    problem::Cells cells;
    // DMI is no matrix column: every feed gets coefficient 1.0000, and the unit stays "Kg/Day".
    if (name == "DMI") {
      cells.assign(plan.feeds.size(), rt::PadR("1.0000", problem::kNumberWidth));
    } else {
      const ColumnEntry* column = findColumn(MatrixKind::Program, name);
      if (!column) throw std::logic_error("no program-matrix column " + name);
      // The column table's unit gives the nutrient's unit code, and unitSpecial gives the unit
      // text shown in the row.
      const std::string code = problem::getNutrientUnit(name, column->unit);
      unit = problem::unitSpecial(code);
      // Blanks are removed and letters uppercased, so the matrix unit reaches the converter in one
      // spelling.
      const std::string matrixUnit = rt::Upper(rt::StrTran(column->unit, " ", ""));
      const std::size_t pos = fieldPos(name);
      // One cell per feed, in the same order as the feed rows, because records was filled in that
      // order.
      for (const auto* r : records) {
        cells.push_back(problem::convertMatrixValue((*r)[pos], matrixUnit, code, rt::Val((*r)[dmPos]),
                                                    rt::Val((*r)[cpPos]), rt::Val((*r)[ndfPos])));
      }
    }
    problem::Row row(problem::nutrientCell::READ_CELLS, std::string(problem::kNumberWidth, ' '));
    row[problem::nutrientCell::NAME] = rt::PadR(name, problem::kNutrientNameWidth);
    row[problem::nutrientCell::UNIT] = rt::PadR(unit, problem::kNumberWidth);
    row[problem::nutrientCell::FIXED] = number(n.fixed);
    row[problem::nutrientCell::LOWER] = number(n.lower);
    row[problem::nutrientCell::UPPER] = number(n.upper);
    p.nutrientNames.push_back(name);
    p.nutrientUnits.push_back(unit);
    p.nutrientEntry.push_back(row);
    p.activeMatrix.push_back(cells);
  }

  // Ratio rows carry only the two names and the band; the fixed cell stays blank.
  for (const RatioPlan& r : plan.ratios) {
    problem::Row row(problem::ratioCell::READ_CELLS, std::string(problem::kNumberWidth, ' '));
    row[problem::ratioCell::NUMERATOR] = rt::PadR(r.numerator, problem::kNutrientNameWidth);
    row[problem::ratioCell::DENOMINATOR] = rt::PadR(r.denominator, problem::kNutrientNameWidth);
    row[problem::ratioCell::LOWER] = number(r.lower);
    row[problem::ratioCell::UPPER] = number(r.upper);
    p.ratioEntry.push_back(row);
  }

  // The activity groups, the forages by the matrix's own group column.
  const std::size_t groupPos = fieldPos("GRUBU");
  problem::Cells roughage, concentrate;
  for (const auto* r : records) {
    const bool forage = rt::AllTrim((*r)[groupPos]) == "Roughage";
    roughage.push_back(forage ? "1.0000" : "0.0000");
    concentrate.push_back(forage ? "0.0000" : "1.0000");
  }
  // The concentrate group is written with no lower or upper limit.
  const std::pair<const char*, std::pair<std::optional<double>, std::optional<double>>> groups[] = {
      {"Roughage Act.", {plan.activity.roughageLower, plan.activity.roughageUpper}},
      {"Concentrate Act.", {std::nullopt, std::nullopt}}};
  for (const auto& [name, limits] : groups) {
    problem::Row row(problem::grp::READ_CELLS, std::string(problem::kNumberWidth, ' '));
    row[problem::grp::NAME] = rt::PadR(name, problem::kGroupNameWidth);
    row[problem::grp::LOWER] = number(limits.first);
    row[problem::grp::UPPER] = number(limits.second);
    p.groupNames.push_back(name);
    p.groupEntry.push_back(row);
  }
  // The membership lists follow the order of groupNames: roughage first, then concentrate.
  p.groupMembership = {roughage, concentrate};
  // Marks every part of the problem as changed before the problem is handed to the writer.
  p.setAllChanged();
  return p;
}

}  // namespace

// The starting matrix is built once and shared by all four plans; an exception from any plan
// leaves the caller with no examples.
std::vector<ExampleProblem> exampleProblems() {
  const StartingTable matrix = startingMatrix(MatrixKind::Program);
  std::vector<ExampleProblem> out;
  for (const Plan& plan : plans()) out.push_back({plan.fileName, build(plan, matrix)});
  return out;
}

// Returns the paths actually written. A build or folder failure sets *error and stops at once; a
// failure for one file only appends a line to *error, and the other files are still tried.
std::vector<fs::path> writeExampleProblems(const fs::path& folder, std::string* error) {
  std::vector<fs::path> written;
  std::vector<ExampleProblem> examples;
  try {
    examples = exampleProblems();
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return written;
  }
  std::string folderError;
  if (!win::createFolderTree(folder, &folderError)) {
    if (error) *error = folder.string() + ": " + folderError;
    return written;
  }
  for (const ExampleProblem& e : examples) {
    std::error_code ec;
    // Passing ec keeps a failing exists check from throwing; in that case it yields false, and the
    // file is written.
    if (fs::exists(win::findFileNoCase(folder, e.fileName), ec)) continue;
    // The writer starts from an empty image with the RVD layout's fields.
    RecordImage empty{problem::rvdLayoutFields(), {}};
    problem::ProblemWriter writer(e.problem, empty);
    if (!writer.succeeded()) {
      if (error) *error += e.fileName + ": " + writer.errorText() + "\n";
      continue;
    }
    try {
      // A failed store is reported and skipped, so the examples stored before it stay listed in
      // the result.
      storeImage(folder / e.fileName, writer.image());
      written.push_back(folder / e.fileName);
    } catch (const std::exception& ex) {
      if (error) *error += std::string(ex.what()) + "\n";
    }
  }
  return written;
}

}  // namespace vexa::matrices::library
