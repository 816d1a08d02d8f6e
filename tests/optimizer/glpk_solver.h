#pragma once
// GLPK's glpsol as an independent solver for the tests: a linear program of the least-cost
// model written as a CPLEX LP file, solved, and the outcome read back.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "optimizer/lp_model.h"
#include "support/test_support.h"

namespace vexa::optimizer::testing {

inline constexpr const char* kGlpsol = "/usr/bin/glpsol";

inline std::string lpNumber(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// The program in CPLEX LP form: every column is non-negative (the format's default bound).
inline std::string toCplexLp(const LpProblem& lp) {
  std::ostringstream out;
  auto term = [&](double c, int j) {
    out << (c < 0 ? " - " : " + ") << lpNumber(std::fabs(c)) << " x" << j;
  };
  out << "Minimize\n obj:";
  for (int j = 0; j < lp.columns; ++j) term(lp.cost[j], j);
  out << "\nSubject To\n";
  for (std::size_t i = 0; i < lp.rows.size(); ++i) {
    const LpRow& r = lp.rows[i];
    out << " r" << i << ":";
    for (int j = 0; j < lp.columns; ++j) term(j < static_cast<int>(r.coefficients.size()) ? r.coefficients[j] : 0.0, j);
    out << (r.sense == RowSense::Equal ? " = " : r.sense == RowSense::AtLeast ? " >= " : " <= ")
        << lpNumber(r.rhs) << "\n";
  }
  out << "End\n";
  return out.str();
}

struct GlpkOutcome {
  char primal = '?';  // f feasible, n none, i infeasible, u undefined
  char dual = '?';
  double objective = 0.0;
  // Per row, in order: its status (b basic, l / u at its lower / upper bound, s fixed) and
  // its dual value: the change in the objective for a unit increase of the row's limit.
  std::vector<char> rowStatus;
  std::vector<double> rowDual;
  // Per column, in order: its status (b basic, l at its lower bound 0), its value and its
  // reduced cost (the change in the objective for one unit of the column).
  std::vector<char> columnStatus;
  std::vector<double> columnValue;
  std::vector<double> columnDual;
  std::vector<double> rowValue;
};

inline GlpkOutcome runGlpsol(const std::filesystem::path& dir, const LpProblem& lp, int id) {
  const auto lpFile = dir / ("p" + std::to_string(id) + ".lp");
  const auto solFile = dir / ("p" + std::to_string(id) + ".sol");
  test::writeFile(lpFile, toCplexLp(lp));
  int status = 0;
  test::runCommand(std::string(kGlpsol) + " --nopresol --lp '" + lpFile.string() + "' -w '" +
                       solFile.string() + "' >/dev/null 2>&1",
                   &status);
  GlpkOutcome g;
  std::istringstream in(test::readFile(solFile));
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("s bas", 0) == 0) {
      std::istringstream ls(line.substr(5));
      int rows = 0, cols = 0;
      ls >> rows >> cols >> g.primal >> g.dual >> g.objective;
    } else if (line.rfind("i ", 0) == 0 || line.rfind("j ", 0) == 0) {
      // "i row status primal dual" and "j column status primal dual".
      std::istringstream ls(line.substr(2));
      int index = 0;
      char status = '?';
      double primal = 0.0, dual = 0.0;
      ls >> index >> status >> primal >> dual;
      const bool row = line[0] == 'i';
      (row ? g.rowStatus : g.columnStatus).push_back(status);
      (row ? g.rowDual : g.columnDual).push_back(dual);
      (row ? g.rowValue : g.columnValue).push_back(primal);
    }
  }
  return g;
}

}  // namespace vexa::optimizer::testing
