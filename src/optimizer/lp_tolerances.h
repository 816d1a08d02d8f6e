#pragma once
// The numbers that steer the least-cost kernel and its model, in one place. The defaults are
// the values the optimizer has always used; the INRA optimizer uses the same ones.

namespace vexa::optimizer {

struct LpTolerances {
  // Magnitudes up to this count as zero. Multipliers, reduced costs, pivot-column entries,
  // ratios, inverse entries and basic values below it become 0.0; a product is only taken when
  // both factors exceed it; a column enters only with a reduced cost below minus this value,
  // and only pivot-column entries above it take part in the ratio test.
  double zero = 1.0e-9;
  // Decimals kept at the kernel's fixed rounding points (multipliers, reduced costs, pivot
  // column, ratios, eta column, inverse changes, basic values).
  int decimals = 10;
  // Two reals closer than this compare equal: equal reduced costs, equal ratios, a basic
  // value of 0.0.
  double equal = 1.0e-15;
  // A pivot-column entry at most this share of the largest entry of the column takes no part
  // in the ratio test (it still moves its basic value): it may be a zero blurred by rounding,
  // and a pivot on it, with a basic value that is itself rounding noise, would ruin the basis
  // inverse.
  double pivotRelative = 1.0e-7;
  // When a basis comes back although every pivot moved the solution, the reduced costs are
  // rounding noise, and the phase may end although a reduced cost is still below minus the
  // zero tolerance, but only when none is below minus this value.
  double reducedCostNoise = 1.0e-7;
  // Phase-1 cost of an artificial column.
  double artificialCost = 1.0;
  // A coefficient of a nutrient-ratio row whose magnitude is below this becomes exactly 0.0.
  double ratioCoefficientZero = 1.0e-8;
  // Largest accepted residual of a row at the end of a run, relative to 1 + |right-hand
  // side| + the sum of the magnitudes of the row's terms, and the largest accepted negative
  // basic value. When the final basis misses it, the
  // basis inverse is rebuilt from the basis columns before the result is believed.
  double residual = 1.0e-7;
};

struct LpSafeguards {
  // Passes after which a run ends with the status IterationCap. 0 picks the cap from the
  // size of the program: 1000 + 20 x (rows + columns).
  long iterationCap = 0;
  // A run of this many degenerate pivots in a row (a step length of 0) switches the entering
  // rule to Bland's (lowest column index); the first pivot that moves the solution switches
  // back. A degenerate pivot back to a basis already seen switches at once. 0 picks the number
  // of columns of the program; a negative value turns the whole cycle guard off (for tests).
  long degenerateRunBeforeBland = 0;
  // Scales every row by a power of two so that its largest coefficient lies in [1, 2). The
  // pivots stay the same; the multipliers and the basis inverse, which the kernel rounds to a
  // fixed number of decimals and cleans below the zero tolerance, keep as many significant
  // digits for a row with large coefficients (DCAD, ratio rows) as for the others.
  bool scaleRows = true;
};

struct LpOptions {
  LpTolerances tolerances;
  LpSafeguards safeguards;
  // Keeps the entering and leaving choice of every pivot in the result (for tests).
  bool recordPivots = false;
};

}  // namespace vexa::optimizer
