#pragma once
// A linear program as the least-cost and INRA optimizers state it (minimise the cost of the
// structural columns subject to =, >= and <= rows, every column non-negative), and its
// standard form: the surplus, slack and artificial columns and the starting basis that the
// revised simplex kernel starts from.
#include <vector>

#include "optimizer/lp_tolerances.h"

namespace vexa::optimizer {

enum class RowSense : unsigned char { Equal, AtLeast, AtMost };

struct LpRow {
  RowSense sense = RowSense::AtLeast;
  double rhs = 0.0;
  std::vector<double> coefficients;  // one per structural column; missing cells count as 0.0
};

struct LpProblem {
  int columns = 0;            // structural columns (the feeds)
  std::vector<double> cost;   // objective cost of each structural column
  std::vector<LpRow> rows;
};

enum class ColumnKind : unsigned char { Structural, Surplus, Slack, Artificial };

// Columns in this order: the structural columns; one surplus column (-1.0) for each >= row, in
// row order; then one column (+1.0) for each row, in row order: artificial for = and >= rows,
// slack for <= rows. The starting basis is that last block. A row whose right-hand side is
// negative is multiplied by -1 first (its sense turns from >= to <= or back), so that every
// starting basic value is non-negative. With scaling on, a row whose largest coefficient lies
// outside [1, 2) is then multiplied, added columns included, by the power of two that brings
// it there: an exact operation that leaves every column's value, reduced cost and ratio as it
// was (so the pivots are the same), while the multipliers and the basis inverse, which the
// kernel rounds to a fixed number of decimals, come out in the same range for every row. The
// starting basis inverse is then diagonal, 1 / scale.
struct StandardForm {
  int rows = 0;
  int columns = 0;      // all columns
  int structural = 0;
  std::vector<ColumnKind> kind;   // per column
  std::vector<int> ownerRow;      // per column: the row of an added column, -1 for structural
  // The matrix by columns: entries of column j are start[j] .. start[j+1]-1, rows ascending.
  std::vector<int> start;
  std::vector<int> index;
  std::vector<double> value;
  std::vector<double> phase1Cost;  // 0.0, and the artificial cost for artificial columns
  std::vector<double> phase2Cost;  // the structural costs, 0.0 for every added column
  std::vector<double> rhs;         // after normalisation, never negative
  std::vector<RowSense> sense;     // after normalisation
  std::vector<bool> negated;       // the row was multiplied by -1
  std::vector<double> rowScale;    // the power of two the row was multiplied by (1.0: none)
  std::vector<int> startBasis;     // per row: its slack or artificial column
  std::vector<int> artificials;    // artificial columns, ascending
};

StandardForm toStandardForm(const LpProblem& lp, const LpOptions& options = {});

}  // namespace vexa::optimizer
