/*
 * Fills the solution and comparison cells of ratio and group grid rows from a published result
 * table, and copies the available-ration cells over from the active problem's rows.
 * fillRatioSolution and fillGroupSolution walk the grid rows, skip unnamed ones and hand each
 * named row its result row to fillRow, which picks its cells through a CellsOf index set. The
 * SolutionState built from the active problem decides whether the previous, change and share cells
 * are touched. Every cell is fixed-width text, and the numbers are read back from the cells with
 * solutionNumber.
 */
#include "entry/solution_columns.h"

#include "common/number_text.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::entry {

namespace {

namespace ratioCell = problem::ratioCell;
namespace grp = problem::grp;

// One blank cell of the grid's number width: used to pad rows, to stand in for missing result
// cells and for a change between two zeros.
const std::string kBlank(problem::kNumberWidth, ' ');

// Only grows a row, never shortens it; added cells are blank, so later cell() indexes up to cells
// - 1 are in range.
void pad(problem::Row& row, int cells) {
  if (static_cast<int>(row.size()) < cells) row.resize(static_cast<std::size_t>(cells), kBlank);
}

std::string& cell(problem::Row& row, int index) { return row[static_cast<std::size_t>(index)]; }

// A result row shorter than asked for yields a blank cell instead of going out of range, so a
// one-column result row gets a blank shadow price.
const std::string& resultCell(const std::vector<std::string>& result, std::size_t index) {
  return index < result.size() ? result[index] : kBlank;
}

// The change of a value against an earlier one: blank when both are 0.
struct CellsOf {
  int solution, shadow, previous, previousChange, saved, savedChange;
  int share;  // -1: none
};
// The ratio grid has no share column; -1 makes fillRow skip the share cell.
constexpr CellsOf kRatioCells{ratioCell::SOLUTION, ratioCell::SHADOW, ratioCell::PREVIOUS, ratioCell::PREVIOUS_CHANGE,
                              ratioCell::SAVED,    ratioCell::SAVED_CHANGE, -1};
constexpr CellsOf kGroupCells{grp::SOLUTION, grp::SHADOW, grp::PREVIOUS, grp::PREVIOUS_CHANGE,
                              grp::SAVED,    grp::SAVED_CHANGE, grp::DMI_PERCENT};

// The previous and change cells are written before the solution cell is overwritten, because they
// read the solution still shown from the last run.
void fillRow(problem::Row& row, const std::vector<std::string>& result, const CellsOf& at,
             const SolutionState& state, SolutionColumns columns) {
  const std::string& text = resultCell(result, 0);
  const double v = solutionNumber(text);
  // A run without a ration leaves the previous and difference cells as they were.
  if (columns == SolutionColumns::Full && !state.noRation) {
    if (state.solutionCount >= 2) {
      // The old solution text moves to the previous cell unless previousKept; e.g. shown 10, new
      // 12.5 gives previous 10 and change 2.500.
      if (!state.previousKept) cell(row, at.previous) = cell(row, at.solution);
      cell(row, at.previousChange) = solutionChange(v, solutionNumber(cell(row, at.previous)));
    }
    // The saved cell itself is only read here; only the change against it is written.
    if (state.savedSolution) {
      cell(row, at.savedChange) = solutionChange(v, solutionNumber(cell(row, at.saved)));
    }
  }
  cell(row, at.solution) = text;
  if (at.share >= 0 && state.noRation) {
    cell(row, at.share) = kBlank;
  } else if (at.share >= 0) {
    // Share of the ration in percent, two decimals: 25 of a 200 total gives 12.50; a zero total
    // gives 0 instead of dividing by zero.
    const double share = state.activeSolutionTotal == 0 ? 0.0 : roundDecimals(v / state.activeSolutionTotal * 100, 2);
    cell(row, at.share) = rt::Str(share, problem::kNumberWidth, 2);
  }
  // Result column 1 is the shadow price; column 0 was the solution text.
  cell(row, at.shadow) = resultCell(result, 1);
}

}  // namespace

// Example: now 12.5, before 10 gives 2.5 rounded to 3 decimals and written as 2.500 padded to the
// number width.
std::string solutionChange(double now, double before) {
  if (now == 0 && before == 0) return kBlank;
  return rt::Str(roundDecimals(now - before, 3), problem::kNumberWidth, 3);
}

// Every star is removed before reading, so "12.5*" reads as 12.5; a text that is blank after that
// counts as 0.
double solutionNumber(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (char c : text) {
    if (c != '*') plain.push_back(c);
  }
  if (rt::IsBlank(plain)) return 0.0;
  return rt::Val(plain);
}

// The two states differ only in which saved-solution flag they carry.
SolutionState ratioSolutionState(const problem::ActiveProblem& p) {
  return {p.solutionCount, p.ratioSavedSolutionExists, p.activeSolutionTotal, p.lastRunNoRation, p.previousKept};
}

SolutionState groupSolutionState(const problem::ActiveProblem& p) {
  return {p.solutionCount, p.groupSavedSolutionExists, p.activeSolutionTotal, p.lastRunNoRation, p.previousKept};
}

bool namedRatioRow(const problem::Row& row) {
  return row.size() > ratioCell::DENOMINATOR && !rt::IsBlank(row[ratioCell::NUMERATOR]) &&
         !rt::IsBlank(row[ratioCell::DENOMINATOR]);
}

bool namedGroupRow(const problem::Row& row) {
  return !row.empty() && !rt::IsBlank(row[grp::NAME]);
}

// n both counts the filled rows and indexes the table, so the k-th named row gets result row k
// whatever unnamed rows lie between.
std::size_t fillRatioSolution(std::vector<problem::Row>& rows, const ResultTable& table,
                              const SolutionState& state, SolutionColumns columns) {
  std::size_t n = 0;
  for (problem::Row& row : rows) {
    if (!namedRatioRow(row)) continue;
    if (n >= table.size()) break;
    pad(row, ratioCell::CELLS);
    fillRow(row, table[n], kRatioCells, state, columns);
    ++n;
  }
  return n;
}

std::size_t fillGroupSolution(std::vector<problem::Row>& rows, const ResultTable& table,
                              const SolutionState& state, const GroupFill& fill) {
  std::size_t n = 0;
  std::size_t limit = table.size();
  // The walk stops at the smaller of the table size and namedLimit: a table of 8 with a limit of 5
  // fills at most 5 rows.
  if (fill.namedLimit && *fill.namedLimit < limit) limit = *fill.namedLimit;
  for (problem::Row& row : rows) {
    // Unnamed rows never advance n; with blankUnnamed they lose their solution, share and shadow
    // cells so no stale values stay beside an empty name.
    if (!namedGroupRow(row)) {
      if (fill.blankUnnamed) {
        pad(row, grp::CELLS);
        cell(row, grp::SOLUTION) = kBlank;
        cell(row, grp::DMI_PERCENT) = kBlank;
        cell(row, grp::SHADOW) = kBlank;
      }
      continue;
    }
    if (n >= limit) break;
    pad(row, grp::CELLS);
    fillRow(row, table[n], kGroupCells, state, fill.columns);
    ++n;
  }
  return n;
}

// Rows are paired by position, not by name, and only up to the shorter of the two lists.
void takeAvailableRatios(std::vector<problem::Row>& rows, const std::vector<problem::Row>& problemRows,
                         int decimals) {
  for (std::size_t i = 0; i < rows.size() && i < problemRows.size(); ++i) {
    const problem::Row& from = problemRows[i];
    if (from.size() <= ratioCell::AVAILABLE || rt::IsBlank(from[ratioCell::AVAILABLE])) continue;
    problem::Row& row = rows[i];
    pad(row, ratioCell::CELLS);
    cell(row, ratioCell::AVAILABLE) =
        rt::Str(rt::Val(from[ratioCell::AVAILABLE]), problem::kNumberWidth, decimals);
    // The available change is copied only beside a nonzero current solution, so a row without a
    // solution keeps its old change cell.
    if (solutionNumber(cell(row, ratioCell::SOLUTION)) != 0 && from.size() > ratioCell::AVAILABLE_CHANGE) {
      cell(row, ratioCell::AVAILABLE_CHANGE) = from[ratioCell::AVAILABLE_CHANGE];
    }
  }
}

// Group values are copied as text, without reformatting; a problem row too short to hold the
// change cell leaves the grid row untouched.
void takeAvailableGroups(std::vector<problem::Row>& rows, const std::vector<problem::Row>& problemRows) {
  for (std::size_t i = 0; i < rows.size() && i < problemRows.size(); ++i) {
    const problem::Row& from = problemRows[i];
    if (from.size() <= grp::AVAILABLE_CHANGE) continue;
    problem::Row& row = rows[i];
    pad(row, grp::CELLS);
    cell(row, grp::AVAILABLE) = from[grp::AVAILABLE];
    cell(row, grp::AVAILABLE_CHANGE) = from[grp::AVAILABLE_CHANGE];
  }
}

}  // namespace vexa::entry
