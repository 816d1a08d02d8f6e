/*
 * Turns an LpProblem into the kernel's StandardForm. Each row is first given a non-negative
 * right-hand side and, with scaling on, a power-of-two scale. The matrix is then laid out by
 * columns: structural entries, then one surplus column per >= row, then one slack or artificial
 * column per row, which forms the starting basis. Every row's sense and scale are fixed before any
 * column is built, because the surplus count and every entry's factor depend on them.
 */
#include "optimizer/lp_problem.h"

#include <algorithm>
#include <cmath>

namespace vexa::optimizer {

namespace {

// The power of two that brings the largest magnitude of a row into [1, 2).
double rowScaleOf(const std::vector<double>& c, int columns) {
  double big = 0.0;
  const int len = std::min<int>(columns, static_cast<int>(c.size()));
  for (int j = 0; j < len; ++j) big = std::max(big, std::fabs(c[j]));
  // An all-zero row, or one with an infinite entry, keeps scale 1.0.
  if (big == 0.0 || !std::isfinite(big)) return 1.0;
  int e = 0;
  std::frexp(big, &e);  // big = f x 2^e with f in [0.5, 1)
  // Example: big = 5.0 gives 0.625 x 2^3, so e = 3, the scale is 2^-2 = 0.25, and 5.0 becomes
  // 1.25.
  return std::ldexp(1.0, 1 - e);
}

}  // namespace

StandardForm toStandardForm(const LpProblem& lp, const LpOptions& options) {
  const LpTolerances& tolerances = options.tolerances;
  StandardForm sf;
  const int m = static_cast<int>(lp.rows.size());
  const int f = lp.columns;
  sf.rows = m;
  sf.structural = f;
  sf.rhs.resize(m);
  sf.sense.resize(m);
  sf.negated.assign(m, false);
  sf.rowScale.assign(m, 1.0);

  // Normalise rows with a negative right-hand side: a basic value must start non-negative.
  for (int i = 0; i < m; ++i) {
    const LpRow& r = lp.rows[i];
    RowSense s = r.sense;
    double b = r.rhs;
    // Only >= and <= swap on negation; an equality keeps its sense. The coefficients are negated
    // later, through factor.
    if (b < 0.0) {
      sf.negated[i] = true;
      b = -b;
      if (s == RowSense::AtLeast)
        s = RowSense::AtMost;
      else if (s == RowSense::AtMost)
        s = RowSense::AtLeast;
    }
    if (options.safeguards.scaleRows) sf.rowScale[i] = rowScaleOf(r.coefficients, f);
    // The right-hand side takes the same scale as the coefficients, so the row still describes the
    // same set.
    sf.rhs[i] = b * sf.rowScale[i];
    sf.sense[i] = s;
  }

  int surplus = 0;
  for (int i = 0; i < m; ++i)
    if (sf.sense[i] == RowSense::AtLeast) ++surplus;
  // Example: 3 feeds and rows >=, <=, = give 3 + 1 + 3 = 7 columns.
  const int n = f + surplus + m;
  sf.columns = n;
  sf.kind.resize(n);
  sf.ownerRow.assign(n, -1);
  sf.phase1Cost.assign(n, 0.0);
  sf.phase2Cost.assign(n, 0.0);
  sf.start.assign(n + 1, 0);

  // Structural columns: count, then fill, so that each column lists its rows ascending.
  std::vector<int> count(f, 0);
  for (int i = 0; i < m; ++i) {
    const auto& c = lp.rows[i].coefficients;
    const int len = std::min<int>(f, static_cast<int>(c.size()));
    for (int j = 0; j < len; ++j)
      if (c[j] != 0.0) ++count[j];
  }
  for (int j = 0; j < f; ++j) sf.start[j + 1] = sf.start[j] + count[j];
  const int structuralEntries = sf.start[f];
  sf.index.resize(structuralEntries + surplus + m);
  sf.value.resize(structuralEntries + surplus + m);
  // fill is the next free slot of each column; rows are visited in ascending order, so each
  // column's row indices come out ascending.
  std::vector<int> fill(sf.start.begin(), sf.start.begin() + f);
  for (int i = 0; i < m; ++i) {
    const auto& c = lp.rows[i].coefficients;
    const int len = std::min<int>(f, static_cast<int>(c.size()));
    const double factor = (sf.negated[i] ? -1.0 : 1.0) * sf.rowScale[i];
    for (int j = 0; j < len; ++j) {
      if (c[j] == 0.0) continue;
      sf.index[fill[j]] = i;
      sf.value[fill[j]] = factor * c[j];
      ++fill[j];
    }
  }
  for (int j = 0; j < f; ++j) {
    sf.kind[j] = ColumnKind::Structural;
    sf.phase2Cost[j] = j < static_cast<int>(lp.cost.size()) ? lp.cost[j] : 0.0;
  }

  // One-entry columns: the surplus columns, then one column per row.
  int col = f;
  int pos = structuralEntries;
  auto addUnit = [&](int row, double v, ColumnKind k) {
    sf.kind[col] = k;
    sf.ownerRow[col] = row;
    sf.index[pos] = row;
    sf.value[pos] = v;
    ++pos;
    sf.start[col + 1] = pos;
    ++col;
  };
  for (int i = 0; i < m; ++i)
    if (sf.sense[i] == RowSense::AtLeast) addUnit(i, -sf.rowScale[i], ColumnKind::Surplus);
  sf.startBasis.resize(m);
  for (int i = 0; i < m; ++i) {
    // = and >= rows start on an artificial column with the phase-1 cost; <= rows start on a slack
    // that costs nothing.
    const bool artificial = sf.sense[i] != RowSense::AtMost;
    // Taken before addUnit, which advances col.
    sf.startBasis[i] = col;
    if (artificial) {
      sf.artificials.push_back(col);
      sf.phase1Cost[col] = tolerances.artificialCost;
    }
    addUnit(i, sf.rowScale[i], artificial ? ColumnKind::Artificial : ColumnKind::Slack);
  }
  return sf;
}

}  // namespace vexa::optimizer
