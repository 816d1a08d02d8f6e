#include "optimizer/lp_kernel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_set>

#include "optimizer/lp_rounding.h"

namespace vexa::optimizer {

const char* statusName(LpStatus status) {
  switch (status) {
    case LpStatus::Optimal: return "optimal";
    case LpStatus::Infeasible: return "infeasible";
    case LpStatus::Unbounded: return "unbounded";
    case LpStatus::Stopped: return "stopped";
    case LpStatus::IterationCap: return "iteration cap";
    case LpStatus::Unstable: return "unstable";
  }
  return "?";
}

namespace {

// A fixed pseudo-random 64-bit key per column; the XOR of the keys of the basic columns
// identifies a basis well enough to notice one that comes back.
std::uint64_t columnKey(int column) {
  std::uint64_t z = static_cast<std::uint64_t>(column) + 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Watches the bases of a phase. A run of degenerate pivots that grows long or comes back to
// a basis switches the entering rule to Bland's until a pivot moves the solution. A basis
// that comes back in any other way can only mean that the reduced costs are rounding noise
// (a pivot that moves the solution lowers the cost, and Bland's rule does not cycle): the
// inverse is rebuilt once, and a second return ends the phase where it stands, provided no
// reduced cost is more negative than noise can make it.
class CycleGuard {
 public:
  enum class Action { None, Rebuild, EndPhase };

  // blandAfter < 0 turns the guard off.
  explicit CycleGuard(long blandAfter) : blandAfter_(blandAfter) {}

  bool bland() const { return bland_; }

  void newPhase(std::uint64_t key) {
    rebuilt(key);
    rebuiltOnce_ = false;
  }

  // The inverse was rebuilt: the bases seen so far were judged with the old one.
  void rebuilt(std::uint64_t key) {
    visited_.clear();
    visited_.insert(key);
    run_ = 0;
    bland_ = false;
  }

  Action afterPivot(std::uint64_t key, bool degenerate) {
    if (blandAfter_ < 0) return Action::None;
    const bool repeated = !visited_.insert(key).second;
    if (!degenerate) {
      run_ = 0;
      bland_ = false;
    } else if (!bland_) {
      ++run_;
      if (repeated || run_ >= blandAfter_) {
        // Bland's rule never comes back to a basis of its own run; the bases met before it
        // started do not count against it.
        bland_ = true;
        visited_.clear();
        visited_.insert(key);
        return Action::None;
      }
    }
    if (!repeated) return Action::None;
    if (!rebuiltOnce_) {
      rebuiltOnce_ = true;
      return Action::Rebuild;
    }
    return Action::EndPhase;
  }

 private:
  long blandAfter_;
  std::unordered_set<std::uint64_t> visited_;
  long run_ = 0;
  bool bland_ = false;
  bool rebuiltOnce_ = false;
};

// Dense loops over one column of the basis inverse, written with the compiler's vector
// types so that they run two doubles at a time whatever the optimisation flags.
using Pair = double __attribute__((vector_size(16)));

inline Pair loadPair(const double* p) {
  Pair v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void storePair(double* p, Pair v) { std::memcpy(p, &v, sizeof v); }
using Bits = long long __attribute__((vector_size(16)));
inline Pair absPair(Pair v) {
  const Bits noSign = {0x7FFFFFFFFFFFFFFFLL, 0x7FFFFFFFFFFFFFFFLL};
  return reinterpret_cast<Pair>(reinterpret_cast<Bits>(v) & noSign);
}
// v where keep holds, 0.0 elsewhere.
inline Pair keepWhere(Bits keep, Pair v) {
  return reinterpret_cast<Pair>(reinterpret_cast<Bits>(v) & keep);
}

// out += s x in.
void addScaled(double* out, const double* in, double s, int n) {
  int i = 0;
  const Pair sp = {s, s};
  for (; i + 2 <= n; i += 2) storePair(out + i, loadPair(out + i) + sp * loadPair(in + i));
  for (; i < n; ++i) out[i] += s * in[i];
}

// The sum of a[i] x b[i].
double dot(const double* a, const double* b, int n) {
  Pair firstPairSum = {0.0, 0.0};
  Pair secondPairSum = {0.0, 0.0};
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    firstPairSum += loadPair(a + i) * loadPair(b + i);
    secondPairSum += loadPair(a + i + 2) * loadPair(b + i + 2);
  }
  for (; i + 2 <= n; i += 2) firstPairSum += loadPair(a + i) * loadPair(b + i);
  const Pair acc = firstPairSum + secondPairSum;
  double s = acc[0] + acc[1];
  for (; i < n; ++i) s += a[i] * b[i];
  return s;
}

// column += s x eta, where a change within `zero` is not applied and an entry that ends
// within `zero` becomes 0.0 (eta holds 0.0 wherever its entry is within the tolerance).
void addChange(double* column, const double* eta, double s, int n, double zero) {
  int i = 0;
  const Pair sp = {s, s};
  const Pair zp = {zero, zero};
  for (; i + 2 <= n; i += 2) {
    Pair d = sp * loadPair(eta + i);
    d = keepWhere(absPair(d) > zp, d);
    const Pair v = loadPair(column + i) + d;
    storePair(column + i, keepWhere(absPair(v) > zp, v));
  }
  for (; i < n; ++i) {
    double d = s * eta[i];
    if (!(std::fabs(d) > zero)) d = 0.0;
    const double v = column[i] + d;
    column[i] = std::fabs(v) > zero ? v : 0.0;
  }
}

class Simplex {
 public:
  Simplex(const StandardForm& sf, const LpOptions& options, const PassObserver& observer)
      : sf_(sf),
        tol_(options.tolerances),
        options_(options),
        observer_(observer),
        round_(options.tolerances.decimals),
        m_(sf.rows),
        n_(sf.columns) {}

  LpResult run();

 private:
  enum class Check { Holds, Repaired, Broken };

  double clean(double v) const { return std::fabs(v) < tol_.zero ? 0.0 : v; }
  // A basic value: cleaned like every other number, and a value below 0.0 by no more than a
  // row's residual may be is rounding noise of a step onto a bound, so it is 0.0.
  double settle(double v) const {
    return (v < tol_.zero && v >= -tol_.residual) ? 0.0 : v;
  }
  // The factor as a product sees it: a factor within the tolerance adds nothing.
  double factor(double v) const { return std::fabs(v) > tol_.zero ? v : 0.0; }
  double* column(int k) { return &binv_[static_cast<std::size_t>(k) * m_]; }
  const double* column(int k) const { return &binv_[static_cast<std::size_t>(k) * m_]; }

  void start();
  void price();
  int chooseEntering(bool bland) const;
  void computePivotColumn(int q);
  int chooseLeaving();
  void pivot(int q, int r);
  void switchToPhase2();
  bool artificialAboveZero() const;
  Check checkBasis();
  bool basisHolds() const;
  void rowActivity(std::vector<double>& lhs, std::vector<double>& size) const;
  double allowedResidual(int row, double size) const;
  bool absorbTinyArtificials();
  bool reinvert();
  void fillResult(LpResult& out) const;

  const StandardForm& sf_;
  const LpTolerances& tol_;
  const LpOptions& options_;
  const PassObserver& observer_;
  Rounder round_;
  int m_;
  int n_;

  std::vector<double> productValue_;  // matrix entries as products see them
  std::vector<char> artificial_;      // per column
  const std::vector<double>* cost_ = nullptr;  // costs of the current phase
  // The basis inverse, m x m, held by columns: entry [i][k] is binv_[k * m + i]. Entries
  // within the tolerance are held as 0.0.
  std::vector<double> binv_;
  std::vector<int> basis_;            // column of each position
  std::vector<int> position_;         // position of each column, -1 when not basic
  std::vector<double> xB_;            // basic values
  std::vector<double> cB_;            // basic costs
  std::vector<double> y_;             // multipliers: minus basic costs x inverse, rounded
  std::vector<double> yFactor_;
  std::vector<double> costFactor_;
  std::vector<char> changed_;         // per inverse column: changed since its multiplier
  std::vector<int> candidates_;
  std::vector<double> reducedCost_;   // per column, valid for the candidates
  std::vector<double> alpha_;         // pivot column
  double smallestPivot_ = 0.0;        // entries up to this take no part in the ratio test
  std::vector<double> ratio_;
  std::vector<double> eta_;           // eta column, 0.0 where within the tolerance
  bool phase1_ = true;
  bool firstPivot_ = true;
  bool repairedSincePivot_ = false;
};

void Simplex::start() {
  productValue_.resize(sf_.value.size());
  for (std::size_t e = 0; e < sf_.value.size(); ++e) productValue_[e] = factor(sf_.value[e]);
  artificial_.assign(n_, 0);
  for (int c : sf_.artificials) artificial_[c] = 1;
  cost_ = &sf_.phase1Cost;
  binv_.assign(static_cast<std::size_t>(m_) * m_, 0.0);
  for (int i = 0; i < m_; ++i) column(i)[i] = 1.0 / sf_.rowScale[i];
  basis_ = sf_.startBasis;
  position_.assign(n_, -1);
  for (int i = 0; i < m_; ++i) position_[basis_[i]] = i;
  // Each row's own column starts basic at the row's limit (its coefficient is the row scale).
  xB_.resize(m_);
  for (int i = 0; i < m_; ++i) xB_[i] = sf_.rhs[i] / sf_.rowScale[i];
  cB_.resize(m_);
  for (int i = 0; i < m_; ++i) cB_[i] = (*cost_)[basis_[i]];
  y_.assign(m_, 0.0);
  yFactor_.assign(m_, 0.0);
  costFactor_.assign(m_, 0.0);
  changed_.assign(m_, 1);
  reducedCost_.assign(n_, 0.0);
  alpha_.assign(m_, 0.0);
  ratio_.assign(m_, 0.0);
  eta_.assign(m_, 0.0);
  candidates_.reserve(n_);
}

// Multipliers and the reduced costs of the candidate columns. Multiplier k is minus the sum
// over the positions of basic cost x inverse entry [i][k], computed afresh every pass: equal
// reduced costs must come out equal, for the lowest column among them to enter.
//
// A pivot changes the basic cost of one position r and the inverse only in the columns whose
// entry in row r was not 0.0; every other column gives the same sum as before, to the bit, so
// only the changed columns are summed again.
void Simplex::price() {
  for (int i = 0; i < m_; ++i) costFactor_[i] = factor(cB_[i]);
  for (int k = 0; k < m_; ++k) {
    if (!changed_[k]) continue;
    changed_[k] = 0;
    y_[k] = clean(round_.nearest(-dot(costFactor_.data(), column(k), m_)));
    yFactor_[k] = factor(y_[k]);
  }
  // Artificial columns are never candidates, in either phase.
  candidates_.clear();
  const auto& cost = *cost_;
  for (int j = 0; j < n_; ++j) {
    if (position_[j] >= 0 || artificial_[j]) continue;
    candidates_.push_back(j);
    double s = 0.0;
    for (int e = sf_.start[j]; e < sf_.start[j + 1]; ++e)
      s += productValue_[e] * yFactor_[sf_.index[e]];
    reducedCost_[j] = clean(round_.half(cost[j] + s));
  }
}

// The most negative reduced cost below minus the tolerance enters, the lowest column among
// equal ones; under Bland's rule the lowest column with a negative reduced cost.
int Simplex::chooseEntering(bool bland) const {
  int best = -1;
  double bestCost = 0.0;
  for (int j : candidates_) {
    const double d = reducedCost_[j];
    if (!(d < -tol_.zero)) continue;
    if (bland) return j;
    if (best < 0 || (d < bestCost && bestCost - d >= tol_.equal)) {
      best = j;
      bestCost = d;
    }
  }
  return best;
}

void Simplex::computePivotColumn(int q) {
  const int b = sf_.start[q];
  const int e = sf_.start[q + 1];
  std::fill(alpha_.begin(), alpha_.end(), 0.0);
  if (firstPivot_) {
    // The basis inverse is still the starting one: the column itself (undoing the row
    // scale, a power of two), unrounded.
    for (int k = b; k < e; ++k) alpha_[sf_.index[k]] = sf_.value[k] / sf_.rowScale[sf_.index[k]];
    firstPivot_ = false;
  } else {
    for (int k = b; k < e; ++k)
      if (productValue_[k] != 0.0) addScaled(alpha_.data(), column(sf_.index[k]), productValue_[k], m_);
    for (int i = 0; i < m_; ++i) alpha_[i] = clean(round_.nearest(alpha_[i]));
  }
  // An entry far below the largest of the column may be what rounding left of a zero: it
  // takes no part in the ratio test, where a pivot on it would blow the inverse up.
  double largest = 0.0;
  for (int i = 0; i < m_; ++i) largest = std::max(largest, std::fabs(alpha_[i]));
  smallestPivot_ = std::max(tol_.zero, tol_.pivotRelative * largest);
}

// Ratio test. Returns the leaving position, -1 when nothing limits the entering column.
int Simplex::chooseLeaving() {
  int best = -1;
  double bestRatio = 0.0;
  for (int i = 0; i < m_; ++i) {
    const double a = alpha_[i];
    double r;
    if (a > smallestPivot_) {
      // A basic value below 0.0 (what is left of a step along a pivot entry too small to
      // take part) counts as 0.0, so that it cannot be pushed further down.
      const double q = xB_[i] <= tol_.zero ? 0.0 : xB_[i] / a;
      r = clean(round_.nearest(q));
    } else if (!phase1_ && a < -smallestPivot_ && artificial_[basis_[i]]) {
      // An artificial column still basic (at 0.0) in phase 2 would rise above 0.0: it leaves
      // first, with a step of 0.0.
      r = 0.0;
    } else {
      continue;
    }
    ratio_[i] = r;
    if (best < 0 || (r < bestRatio && bestRatio - r >= tol_.equal)) {
      best = i;
      bestRatio = r;
    } else if (std::fabs(r - bestRatio) < tol_.equal && basis_[i] < basis_[best]) {
      best = i;
    }
  }
  return best;
}

// Eta column, new basis inverse and new basic values.
void Simplex::pivot(int q, int r) {
  const double p = alpha_[r];
  // Row r of the inverse is replaced by itself over p, every other row i gains eta[i] times
  // it. Neither the eta column nor the changes are rounded to a fixed number of decimals:
  // that costs a pivot column of large entries (DCAD, minerals in mg) its significant digits
  // and, over a long run, wears the inverse down until its basic values no longer solve the
  // rows. Only entries within the zero tolerance are dropped.
  for (int i = 0; i < m_; ++i) eta_[i] = factor(i == r ? 1.0 / p : -(alpha_[i] / p));
  for (int k = 0; k < m_; ++k) {
    double* col = column(k);
    const double rk = col[r];
    if (rk == 0.0) continue;
    changed_[k] = 1;
    addChange(col, eta_.data(), rk, m_, tol_.zero);
    col[r] = factor(eta_[r] * rk);
  }
  // The step is the ratio of the leaving position. When the ratio test took it as 0.0 (a
  // basic value within the tolerance of 0.0, or rounded to 0.0), the step is 0.0 here too: a
  // step of the leaving value's remainder would push the positions that took no part in the
  // test below 0.0.
  const double xr = ratio_[r] == 0.0 ? 0.0 : factor(xB_[r]);
  for (int i = 0; i < m_; ++i) {
    const double own = i == r ? 0.0 : factor(xB_[i]);
    xB_[i] = settle(round_.nearest(own + eta_[i] * xr));
  }
  // In phase 2 an artificial column stays basic only at 0.0 (one that a step would lift
  // leaves first): what a step of a rounded-away length leaves on it is noise.
  if (!phase1_)
    for (int i = 0; i < m_; ++i)
      if (i != r && artificial_[basis_[i]]) xB_[i] = 0.0;
  cB_[r] = (*cost_)[q];
  position_[basis_[r]] = -1;
  basis_[r] = q;
  position_[q] = r;
  repairedSincePivot_ = false;
}

void Simplex::switchToPhase2() {
  // The artificial columns keep their entries: they are never candidates again, and a pivot
  // column is only ever computed for a candidate.
  phase1_ = false;
  cost_ = &sf_.phase2Cost;
  for (int i = 0; i < m_; ++i) cB_[i] = (*cost_)[basis_[i]];
  std::fill(changed_.begin(), changed_.end(), 1);
}

bool Simplex::artificialAboveZero() const {
  for (int i = 0; i < m_; ++i)
    if (artificial_[basis_[i]] && std::fabs(xB_[i]) >= tol_.equal) return true;
  return false;
}

// The activity of every row under the basic values, and the sum of the magnitudes of the
// terms that make it up (the scale against which a residual is judged).
void Simplex::rowActivity(std::vector<double>& lhs, std::vector<double>& size) const {
  lhs.assign(m_, 0.0);
  size.assign(m_, 0.0);
  for (int i = 0; i < m_; ++i) {
    const double x = xB_[i];
    if (x == 0.0) continue;
    const int j = basis_[i];
    for (int e = sf_.start[j]; e < sf_.start[j + 1]; ++e) {
      lhs[sf_.index[e]] += sf_.value[e] * x;
      size[sf_.index[e]] += std::fabs(sf_.value[e] * x);
    }
  }
}

// Measured in the row as given: the scaled row's limit and terms carry its scale, the 1 does not.
double Simplex::allowedResidual(int row, double size) const {
  return tol_.residual * (sf_.rowScale[row] + std::fabs(sf_.rhs[row]) + size);
}

bool Simplex::basisHolds() const {
  for (int i = 0; i < m_; ++i)
    if (xB_[i] < -tol_.residual) return false;
  std::vector<double> lhs, size;
  rowActivity(lhs, size);
  for (int i = 0; i < m_; ++i)
    if (std::fabs(lhs[i] - sf_.rhs[i]) > allowedResidual(i, size[i])) return false;
  return true;
}

// Phase 1 ended with artificial columns above 0.0. An artificial value is what its row misses;
// when every one of them is within the residual a row may have, the rows hold, the values are
// set to 0.0 and the run goes on to phase 2. False when some row really cannot be met.
bool Simplex::absorbTinyArtificials() {
  std::vector<double> lhs, size;
  rowActivity(lhs, size);
  for (int i = 0; i < m_; ++i) {
    const int j = basis_[i];
    if (!artificial_[j] || std::fabs(xB_[i]) < tol_.equal) continue;
    const int row = sf_.ownerRow[j];
    const double term = std::fabs(sf_.value[sf_.start[j]] * xB_[i]);
    if (term > allowedResidual(row, size[row] - term)) return false;
  }
  for (int i = 0; i < m_; ++i)
    if (artificial_[basis_[i]]) xB_[i] = 0.0;
  return true;
}

// Before a run ends (or changes phase) on the strength of the basic values, makes sure that
// they still solve the rows; when they drifted, the inverse is rebuilt once.
Simplex::Check Simplex::checkBasis() {
  if (basisHolds()) return Check::Holds;
  if (repairedSincePivot_ || !reinvert()) return Check::Broken;
  repairedSincePivot_ = true;
  return basisHolds() ? Check::Repaired : Check::Broken;
}

// Rebuilds the basis inverse from the basis columns (Gauss-Jordan with partial pivoting), and
// the basic values and multipliers from it. False when the basis matrix is singular.
bool Simplex::reinvert() {
  const std::size_t mm = static_cast<std::size_t>(m_);
  // b[row][pos]: the basis matrix; inv starts as the identity and ends as its inverse with
  // its rows in the order of the pivot rows chosen for the positions.
  std::vector<double> b(mm * mm, 0.0);
  for (int p = 0; p < m_; ++p) {
    const int j = basis_[p];
    for (int e = sf_.start[j]; e < sf_.start[j + 1]; ++e) b[sf_.index[e] * mm + p] = sf_.value[e];
  }
  std::vector<double> inv(mm * mm, 0.0);
  for (std::size_t i = 0; i < mm; ++i) inv[i * mm + i] = 1.0;
  std::vector<int> rowOfPos(m_);
  std::vector<char> used(m_, 0);
  for (int p = 0; p < m_; ++p) {
    int piv = -1;
    double best = 0.0;
    for (int i = 0; i < m_; ++i)
      if (!used[i] && std::fabs(b[i * mm + p]) > best) {
        best = std::fabs(b[i * mm + p]);
        piv = i;
      }
    if (piv < 0 || best < 1.0e-12) return false;
    used[piv] = 1;
    rowOfPos[p] = piv;
    const double d = b[piv * mm + p];
    for (std::size_t k = 0; k < mm; ++k) {
      b[piv * mm + k] /= d;
      inv[piv * mm + k] /= d;
    }
    for (int i = 0; i < m_; ++i) {
      if (i == piv) continue;
      const double f = b[i * mm + p];
      if (f == 0.0) continue;
      addScaled(&b[i * mm], &b[piv * mm], -f, m_);
      addScaled(&inv[i * mm], &inv[piv * mm], -f, m_);
    }
  }
  // Row rowOfPos[p] of the reduced system reads position p: it is row p of the inverse.
  for (int p = 0; p < m_; ++p) {
    const double* src = &inv[rowOfPos[p] * mm];
    double x = 0.0;
    for (int k = 0; k < m_; ++k) {
      const double v = src[k];
      column(k)[p] = std::fabs(v) <= tol_.zero ? 0.0 : v;
      x += column(k)[p] * sf_.rhs[k];
    }
    xB_[p] = settle(round_.nearest(x));
  }
  firstPivot_ = false;
  std::fill(changed_.begin(), changed_.end(), 1);
  return true;
}

LpResult Simplex::run() {
  start();
  LpResult out;
  const long cap = options_.safeguards.iterationCap > 0
                       ? options_.safeguards.iterationCap
                       : 1000L + 20L * (static_cast<long>(m_) + n_);
  const long blandAfter = options_.safeguards.degenerateRunBeforeBland == 0
                              ? static_cast<long>(n_)
                              : options_.safeguards.degenerateRunBeforeBland;
  CycleGuard guard(blandAfter);
  std::uint64_t basisKey = 0;
  for (int c : basis_) basisKey ^= columnKey(c);
  guard.newPhase(basisKey);

  bool priced = false;
  bool endPhase = false;
  for (long pass = 1;; ++pass) {
    out.passes = pass;
    priced = false;
    if (observer_ && !observer_(pass)) {
      out.status = LpStatus::Stopped;
      break;
    }
    if (pass > cap) {
      out.status = LpStatus::IterationCap;
      break;
    }
    price();
    priced = true;
    int q = chooseEntering(guard.bland());
    if (endPhase && q >= 0) {
      const int steepest = chooseEntering(false);
      if (reducedCost_[steepest] >= -tol_.reducedCostNoise) q = -1;
    }
    endPhase = false;
    if (q < 0) {
      const Check check = checkBasis();
      if (check == Check::Broken) {
        out.status = LpStatus::Unstable;
        break;
      }
      if (check == Check::Repaired) {
        ++out.reinversions;
        guard.rebuilt(basisKey);
        continue;
      }
      if (phase1_) {
        if (artificialAboveZero() && !absorbTinyArtificials()) {
          out.status = LpStatus::Infeasible;
          break;
        }
        switchToPhase2();
        out.phaseSwitchPass = pass;
        guard.newPhase(basisKey);
        continue;
      }
      out.status = artificialAboveZero() ? LpStatus::Infeasible : LpStatus::Optimal;
      break;
    }
    computePivotColumn(q);
    const int r = chooseLeaving();
    if (r < 0) {
      out.status = LpStatus::Unbounded;
      break;
    }
    const double step = ratio_[r];
    const int leaving = basis_[r];
    if (options_.recordPivots)
      out.pivotLog.push_back({pass, phase1_ ? 1 : 2, q, r, leaving, step, guard.bland()});
    pivot(q, r);
    basisKey ^= columnKey(leaving) ^ columnKey(q);
    ++out.pivots;
    if (guard.bland()) ++out.blandPivots;
    const bool degenerate = std::fabs(step) < tol_.equal;
    if (degenerate) ++out.degeneratePivots;
    switch (guard.afterPivot(basisKey, degenerate)) {
      case CycleGuard::Action::None: break;
      case CycleGuard::Action::Rebuild:
        if (!reinvert()) {
          out.status = LpStatus::Unstable;
          break;
        }
        ++out.reinversions;
        guard.rebuilt(basisKey);
        break;
      case CycleGuard::Action::EndPhase:
        ++out.stalls;
        endPhase = true;
        break;
    }
    if (out.status == LpStatus::Unstable) break;
  }
  // A run cut short carries the pricing of the basis it stopped at.
  if (!priced) price();
  out.phase = phase1_ ? 1 : 2;
  fillResult(out);
  return out;
}

// Results in the terms of the rows as they were given: the multipliers are turned back from
// the normalised, scaled rows (values and reduced costs do not depend on them).
//  - A row whose own slack or surplus column is basic does not bind: its multiplier is 0.0
//    exactly (anything else is rounding noise).
//  - Turned back, a multiplier that was rounding noise of a scaled row is cleaned against the
//    grain of the kernel's numbers for that row: the zero tolerance times the row's scale and
//    the largest cost (the multipliers are sums of costs over the basis inverse, so their
//    rounding grows with the costs, and a row scaled by 2^10 turns 1e-10 into 1e-7).
// The reduced costs handed on are cleaned as the kernel cleans every number.
void Simplex::fillResult(LpResult& out) const {
  auto rowFactor = [&](int i) { return (sf_.negated[i] ? -1.0 : 1.0) * sf_.rowScale[i]; };
  out.basis = basis_;
  out.basicValues = xB_;
  out.basicCosts = cB_;
  out.multipliers = y_;
  std::vector<char> slackBasic(static_cast<std::size_t>(m_), 0);
  for (int column : basis_) {
    const ColumnKind k = sf_.kind[column];
    if (k == ColumnKind::Slack || k == ColumnKind::Surplus) slackBasic[sf_.ownerRow[column]] = 1;
  }
  double largestCost = 1.0;
  for (double c : sf_.phase2Cost) largestCost = std::max(largestCost, std::fabs(c));
  for (int i = 0; i < m_; ++i) {
    double& y = out.multipliers[i];
    if (slackBasic[i]) {
      y = 0.0;
      continue;
    }
    if (y == 0.0) continue;
    y *= rowFactor(i);
    if (std::fabs(y) < tol_.zero * largestCost * std::max(1.0, sf_.rowScale[i])) y = 0.0;
  }
  out.candidates = candidates_;
  out.candidateReducedCosts.clear();
  for (int j : candidates_) out.candidateReducedCosts.push_back(clean(reducedCost_[j]));
  out.columnValues.assign(n_, 0.0);
  out.objective = 0.0;
  for (int i = 0; i < m_; ++i) {
    out.columnValues[basis_[i]] = xB_[i];
    out.objective += sf_.phase2Cost[basis_[i]] * xB_[i];
  }
}

}  // namespace

LpResult solveLp(const StandardForm& lp, const LpOptions& options, const PassObserver& observer) {
  Simplex simplex(lp, options, observer);
  return simplex.run();
}

}  // namespace vexa::optimizer
