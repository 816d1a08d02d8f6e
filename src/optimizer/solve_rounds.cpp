#include "optimizer/solve_rounds.h"

#include <algorithm>
#include <filesystem>

#include "reports/current_report.h"

namespace vexa::optimizer {

namespace {

namespace feedCell = problem::feedCell;
namespace nutrientCell = problem::nutrientCell;
namespace ratioCell = problem::ratioCell;
namespace grp = problem::grp;

// The cells of each row after its first `inputs` cells: what a run writes.
std::vector<problem::Row> resultCells(const std::vector<problem::Row>& rows, std::size_t inputs) {
  std::vector<problem::Row> out;
  out.reserve(rows.size());
  for (const problem::Row& row : rows) {
    out.emplace_back(row.size() > inputs ? row.begin() + static_cast<std::ptrdiff_t>(inputs) : row.end(),
                     row.end());
  }
  return out;
}

void putBack(std::vector<problem::Row>& rows, std::size_t inputs, const std::vector<problem::Row>& held) {
  // A table that changed its rows since is not the one held.
  if (rows.size() != held.size()) return;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    problem::Row& row = rows[r];
    row.resize(std::max(row.size(), inputs));
    row.resize(inputs);
    row.insert(row.end(), held[r].begin(), held[r].end());
  }
}

constexpr std::size_t kLimitCells[] = {nutrientCell::FIXED, nutrientCell::LOWER, nutrientCell::UPPER};

}  // namespace

SolutionHeld::SolutionHeld(const problem::ActiveProblem& p)
    : feeds_{feedCell::UPPER + 1, resultCells(p.feedEntry, feedCell::UPPER + 1)},
      nutrients_{nutrientCell::UPPER + 1, resultCells(p.nutrientEntry, nutrientCell::UPPER + 1)},
      ratios_{ratioCell::UPPER + 1, resultCells(p.ratioEntry, ratioCell::UPPER + 1)},
      groups_{grp::UPPER + 1, resultCells(p.groupEntry, grp::UPPER + 1)},
      figures_{p.solutionCount,         p.optimumState,        p.solveCost,
               p.optimalSolutionCost,   p.activeSolutionTotal, p.optimalSolutionTotal,
               p.solutionPercentTotal,         p.asFedTotal,          p.roughagePercent,
               p.concentratePercent,    p.manualSolutionTotal, p.manualDifferenceTotal,
               p.manualSolutionExists,  p.lastRunNoRation,     p.previousKept} {}

void SolutionHeld::restore(problem::ActiveProblem& p) const {
  putBack(p.feedEntry, feeds_.inputs, feeds_.rows);
  putBack(p.nutrientEntry, nutrients_.inputs, nutrients_.rows);
  putBack(p.ratioEntry, ratios_.inputs, ratios_.rows);
  putBack(p.groupEntry, groups_.inputs, groups_.rows);
  const Figures& f = figures_;
  p.solutionCount = f.solutionCount;
  p.optimumState = f.optimumState;
  p.solveCost = f.solveCost;
  p.optimalSolutionCost = f.optimalSolutionCost;
  p.activeSolutionTotal = f.activeSolutionTotal;
  p.optimalSolutionTotal = f.optimalSolutionTotal;
  p.solutionPercentTotal = f.solutionPercentTotal;
  p.asFedTotal = f.asFedTotal;
  p.roughagePercent = f.roughagePercent;
  p.concentratePercent = f.concentratePercent;
  p.manualSolutionTotal = f.manualSolutionTotal;
  p.manualDifferenceTotal = f.manualDifferenceTotal;
  p.manualSolutionExists = f.manualSolutionExists;
  p.lastRunNoRation = f.lastRunNoRation;
  p.previousKept = f.previousKept;
}

LimitsHeld::LimitsHeld(const problem::ActiveProblem& p) : names_(p.nutrientNames) {
  for (const problem::Row& row : p.nutrientEntry) {
    problem::Row limits;
    for (std::size_t k : kLimitCells) limits.push_back(k < row.size() ? row[k] : std::string());
    limits_.push_back(std::move(limits));
  }
}

void LimitsHeld::restore(problem::ActiveProblem& p) const {
  if (p.nutrientNames != names_ || p.nutrientEntry.size() != limits_.size()) return;
  const bool solutionCurrent = !p.optimumState.empty() && p.solvedInputs == problem::solutionInputsKey(p);
  bool changed = false;
  for (std::size_t r = 0; r < limits_.size(); ++r) {
    problem::Row& row = p.nutrientEntry[r];
    for (std::size_t i = 0; i < std::size(kLimitCells); ++i) {
      const std::size_t k = kLimitCells[i];
      if (k >= row.size() || row[k] == limits_[r][i]) continue;
      row[k] = limits_[r][i];
      changed = true;
    }
  }
  if (!changed) return;
  p.nutrientChanged = true;
  if (solutionCurrent) p.solvedInputs = problem::solutionInputsKey(p);
}

namespace {

std::vector<problem::Cells>& lastSolvedMatrix() {
  static std::vector<problem::Cells> matrix;
  return matrix;
}

}  // namespace

const std::vector<problem::Cells>& solvedMatrix() { return lastSolvedMatrix(); }
void keepSolvedMatrix(std::vector<problem::Cells> matrix) { lastSolvedMatrix() = std::move(matrix); }

MatrixHeld::MatrixHeld(const problem::ActiveProblem& p)
    : feeds_(p.feedNames), nutrients_(p.nutrientNames), matrix_(p.activeMatrix), changed_(p.matChanged) {}

void MatrixHeld::restore(problem::ActiveProblem& p) const {
  // A problem whose feeds or nutrients changed since is not the one held.
  if (p.feedNames != feeds_ || p.nutrientNames != nutrients_ || p.activeMatrix.size() != matrix_.size()) return;
  if (p.activeMatrix == matrix_) {
    p.matChanged = changed_;
    return;
  }
  const bool solutionCurrent = !p.optimumState.empty() && p.solvedInputs == problem::solutionInputsKey(p);
  p.activeMatrix = matrix_;
  p.matChanged = changed_;
  if (solutionCurrent) p.solvedInputs = problem::solutionInputsKey(p);
}

bool appendRoundsReportPart(const std::vector<std::string>& lines) {
  reports::CurrentReport& report = reports::currentReport();
  if (lines.empty() || report.reportFile.empty()) return false;
  std::string text = report.reportText;
  if (!text.empty() && !text.ends_with("\r\n")) text += "\r\n";
  text += "\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return reports::writeReportFile(std::filesystem::path(report.reportFile), text);
}

}  // namespace vexa::optimizer
