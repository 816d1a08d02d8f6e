/*
 * Implements the operations of the single ActiveProblem: key lookups over the name lists, removals
 * that keep the parallel tables and matrices in step and raise the matching changed flags, and a
 * hash key over what a least-cost run reads. A run stores solutionInputsKey in solvedInputs.
 * solutionStale compares that stored key against a fresh one to tell whether optimumState still
 * fits the tables.
 */
#include "problem/active_problem.h"

#include <functional>
#include <string>
#include <string_view>

#include "platform/rt/keys.h"
#include "platform/rt/strings.h"

namespace vexa::problem {

namespace {

// An out-of-range position does nothing, so a table shorter than feedNames, such as
// manualFeedAmounts, can be trimmed with the same position.
template <typename T>
void eraseAt(std::vector<T>& v, int pos) {
  if (pos >= 0 && pos < static_cast<int>(v.size())) v.erase(v.begin() + pos);
}

// Both sides are folded with rt::keyFold and the first match wins, so a later duplicate key is
// never found.
int findKey(const std::vector<std::string>& keys, std::string_view key) {
  const std::string wanted = rt::keyFold(key);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (rt::keyFold(keys[i]) == wanted) return static_cast<int>(i);
  }
  return -1;
}

// Removes cell `pos` from every row that has it; true when any row had it.
bool eraseColumn(std::vector<Cells>& rows, int pos) {
  bool any = false;
  for (auto& row : rows) {
    // Rows too short for pos are skipped, so a ragged matrix loses only the cells it has.
    if (pos >= 0 && pos < static_cast<int>(row.size())) {
      row.erase(row.begin() + pos);
      any = true;
    }
  }
  return any;
}

}  // namespace

std::size_t solutionInputsKey(const ActiveProblem& p) {
  // Each cell is followed by \x1f, each row by \x1e and each table by \x1d, so ("ab","c") and
  // ("a","bc") build different texts before hashing.
  std::string text;
  const auto add = [&text](std::string_view s) {
    text += s;
    text += '\x1f';
  };
  const auto rows = [&add, &text](const std::vector<Row>& table, std::size_t cells) {
    for (const Row& row : table) {
      for (std::size_t k = 0; k < cells && k < row.size(); ++k) add(row[k]);
      text += '\x1e';
    }
    text += '\x1d';
  };
  const auto matrix = [&add, &text](const std::vector<Cells>& table) {
    for (const Cells& row : table) {
      for (const std::string& c : row) add(c);
      text += '\x1e';
    }
    text += '\x1d';
  };
  // Only the cells up to UPPER go in: 5 each for feeds (name to upper), nutrients (name, unit,
  // fixed, lower, upper) and ratios, and 4 for groups. Solution and comparison cells can therefore
  // change without making the run stale.
  rows(p.feedEntry, feedCell::UPPER + 1);
  for (const bool inStock : p.feedInStock) text += inStock ? '1' : '0';
  // The empty cell closes the run of '0'/'1' flags so it cannot run into the first feed key.
  add("");
  for (const std::string& key : p.feedNames) add(key);
  for (const std::string& name : p.nutrientNames) add(name);
  rows(p.nutrientEntry, nutrientCell::UPPER + 1);
  rows(p.ratioEntry, ratioCell::UPPER + 1);
  for (const std::string& name : p.groupNames) add(name);
  rows(p.groupEntry, grp::UPPER + 1);
  matrix(p.groupMembership);
  matrix(p.activeMatrix);
  add(std::to_string(p.entryMode) + "/" + std::to_string(p.nutrientSystem));
  return std::hash<std::string>{}(text);
}

bool solutionStale(const ActiveProblem& p) {
  // With no optimumState, nothing is stale.
  return !p.optimumState.empty() && p.solvedInputs != solutionInputsKey(p);
}

void ActiveProblem::reset() {
  // Both values are saved before the whole object is replaced by a default one. The replacement
  // also clears every table, flag and the file server pointer.
  const int system = nutrientSystem;
  const int mode = entryMode;
  *this = ActiveProblem{};
  nutrientSystem = system;
  entryMode = mode;
}

bool ActiveProblem::anyChanged() const {
  return feedChanged || feedListChanged || feedAmountChanged || nutrientChanged || ratioChanged || groupChanged || matChanged ||
         parametersChanged || animalBlockChanged || entryModeChanged;
}

void ActiveProblem::setAllChanged() {
  feedChanged = feedListChanged = feedAmountChanged = nutrientChanged = ratioChanged = groupChanged = matChanged = parametersChanged =
      animalBlockChanged = entryModeChanged = true;
}

bool ActiveProblem::hasEnoughData() const {
  // Only the first matrix row is checked for width.
  return feedNames.size() >= 2 && nutrientNames.size() >= 2 && activeMatrix.size() >= 2 &&
         activeMatrix.front().size() >= 2;
}

int ActiveProblem::findFeed(std::string_view key) const { return findKey(feedNames, key); }
int ActiveProblem::findNutrient(std::string_view name) const { return findKey(nutrientNames, name); }
int ActiveProblem::findGroup(std::string_view name) const { return findKey(groupNames, name); }

void ActiveProblem::removeFeedAt(int pos) {
  // feedNames decides the valid range; the other lists are cut only where they reach that far.
  if (pos < 0 || pos >= static_cast<int>(feedNames.size())) return;
  eraseAt(feedNames, pos);
  eraseAt(feedEntry, pos);
  eraseAt(feedInStock, pos);
  eraseAt(manualFeedAmounts, pos);
  feedChanged = feedListChanged = feedAmountChanged = true;
  // The feed's column is removed from both matrices. Their flags rise only when some row actually
  // had that cell.
  removeMatrixColumn(pos);
  removeGroupMatrixColumn(pos);
}

void ActiveProblem::removeNutrientAt(int pos) {
  if (pos < 0 || pos >= static_cast<int>(nutrientNames.size())) return;
  eraseAt(nutrientNames, pos);
  eraseAt(nutrientEntry, pos);
  eraseAt(nutrientUnits, pos);
  nutrientChanged = true;
  // A nutrient is a matrix row, so the whole row goes. Ratios naming it remain until
  // deleteRatiosOfNutrient is called.
  removeMatrixRow(pos);
}

void ActiveProblem::removeMatrixColumn(int pos) {
  if (eraseColumn(activeMatrix, pos)) matChanged = true;
}

void ActiveProblem::removeMatrixRow(int pos) {
  if (pos < 0 || pos >= static_cast<int>(activeMatrix.size())) return;
  eraseAt(activeMatrix, pos);
  matChanged = true;
}

void ActiveProblem::removeGroupMatrixColumn(int pos) {
  if (eraseColumn(groupMembership, pos)) groupChanged = true;
}

void ActiveProblem::deleteRatiosOfNutrient(std::string_view nutrient) {
  const std::string name = rt::AllTrim(nutrient);
  // i advances only when nothing was erased, so adjacent matching ratios are all removed. Short
  // rows are size-checked before a cell is read.
  for (std::size_t i = 0; i < ratioEntry.size();) {
    const Row& r = ratioEntry[i];
    const bool uses = (r.size() > ratioCell::NUMERATOR && rt::sameKey(r[ratioCell::NUMERATOR], name)) ||
                      (r.size() > ratioCell::DENOMINATOR && rt::sameKey(r[ratioCell::DENOMINATOR], name));
    if (uses) {
      ratioEntry.erase(ratioEntry.begin() + static_cast<long>(i));
      ratioChanged = true;
    } else {
      ++i;
    }
  }
}

// Built on first call and kept until the program ends, so every caller gets the same object.
ActiveProblem& activeProblem() {
  static ActiveProblem problem;
  return problem;
}

}  // namespace vexa::problem
