#pragma once
// What a run with solve rounds (setSolveRounds) keeps of the problem as the user left it.
//
// Rounds are several runs of one solve: to the user they are one. Before the rounds the
// problem's result cells and solution figures are held (SolutionHeld) and put back before each
// of the rounds' runs, so that the last run compares with the solution the user last saw: its
// Previous and Diff-I cells hold that solution and the change against it, never a round of the
// same solve. The limits of the nutrient rows (fixed, lower, upper) are held too (LimitsHeld)
// and put back once the solve has ended: a floor a round raised serves that solve only, and a
// second solve or a save starts from the user's own limits. The feed values of the matrix are
// held as well (MatrixHeld): a value a model computes for a solve (NASEM's RUP of a feed for the
// animal, INRA's fill of a concentrate) serves that solve only and never becomes a cell the user
// sees in the grid or saves, so the same problem solved again gives the same ration.
#include <cstddef>
#include <string>
#include <vector>

#include "problem/active_problem.h"

namespace vexa::optimizer {

class SolutionHeld {
 public:
  explicit SolutionHeld(const problem::ActiveProblem& p);
  // Puts the held result cells and solution figures back into `p`.
  void restore(problem::ActiveProblem& p) const;

 private:
  struct Table {
    std::size_t inputs = 0;  // the cells before the result cells
    std::vector<problem::Row> rows;
  };
  struct Figures {
    int solutionCount = 0;
    std::string optimumState;
    double solveCost = 0, optimalSolutionCost = 0, activeSolutionTotal = 0, optimalSolutionTotal = 0;
    double solutionPercentTotal = 0, asFedTotal = 0, roughagePercent = 0, concentratePercent = 0;
    double manualSolutionTotal = 0, manualDifferenceTotal = 0;
    bool manualSolutionExists = false, lastRunNoRation = false, previousKept = false;
  };
  Table feeds_, nutrients_, ratios_, groups_;
  Figures figures_;
};

class LimitsHeld {
 public:
  explicit LimitsHeld(const problem::ActiveProblem& p);
  // Puts the held limits back; a solution that belonged to the problem as the rounds left it
  // still belongs to it (the rounds' floors are the user's limits met as the model counts).
  void restore(problem::ActiveProblem& p) const;

 private:
  std::vector<std::string> names_;
  std::vector<problem::Row> limits_;  // fixed, lower and upper cell of each nutrient row
};

class MatrixHeld {
 public:
  explicit MatrixHeld(const problem::ActiveProblem& p);
  // Puts the held matrix and its changed flag back; a solution that belonged to the problem as
  // the rounds left it still belongs to it (it was solved in the model's values of its feeds).
  void restore(problem::ActiveProblem& p) const;

 private:
  std::vector<std::string> feeds_, nutrients_;
  std::vector<problem::Cells> matrix_;
  bool changed_ = false;
};

// The feed values of the matrix the last solve with rounds ran in: the values a model computed
// for it, which MatrixHeld took out of the problem again once it had ended. Empty after a solve
// without rounds.
const std::vector<problem::Cells>& solvedMatrix();
void keepSolvedMatrix(std::vector<problem::Cells> matrix);

// Adds the rounds' lines after the text of the current solution report, in its file as well.
// False when there is no report or its file cannot be written again.
bool appendRoundsReportPart(const std::vector<std::string>& lines);

}  // namespace vexa::optimizer
