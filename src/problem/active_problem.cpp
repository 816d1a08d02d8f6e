#include "problem/active_problem.h"

#include <functional>
#include <string>
#include <string_view>

#include "platform/rt/keys.h"
#include "platform/rt/strings.h"

namespace vexa::problem {

namespace {

template <typename T>
void eraseAt(std::vector<T>& v, int pos) {
  if (pos >= 0 && pos < static_cast<int>(v.size())) v.erase(v.begin() + pos);
}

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
    if (pos >= 0 && pos < static_cast<int>(row.size())) {
      row.erase(row.begin() + pos);
      any = true;
    }
  }
  return any;
}

}  // namespace

std::size_t solutionInputsKey(const ActiveProblem& p) {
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
  rows(p.G_YMGIR, feed2::UPPER + 1);
  for (const bool inStock : p.G_YMSTOKVY) text += inStock ? '1' : '0';
  add("");
  for (const std::string& key : p.G_YMADLAR) add(key);
  for (const std::string& name : p.G_BMADLAR) add(name);
  rows(p.G_BMGIR, nutrient2::UPPER + 1);
  rows(p.G_BMOGIR, ratio2::UPPER + 1);
  for (const std::string& name : p.G_GRPADLAR) add(name);
  rows(p.G_GRPGIR, grp::UPPER + 1);
  matrix(p.G_GRPMAT);
  matrix(p.G_AKTMAT);
  add(std::to_string(p.G_GIRMOD) + "/" + std::to_string(p.G_BMSISTEM));
  return std::hash<std::string>{}(text);
}

bool solutionStale(const ActiveProblem& p) {
  return !p.G_OPTDURUM.empty() && p.solvedInputs != solutionInputsKey(p);
}

void ActiveProblem::reset() {
  const int system = G_BMSISTEM;
  const int mode = G_GIRMOD;
  *this = ActiveProblem{};
  G_BMSISTEM = system;
  G_GIRMOD = mode;
}

bool ActiveProblem::anyChanged() const {
  return G_YMDEG || G_YMLSTDEG || G_YMMIKDEG || G_BMDEG || G_BMODEG || G_GRPDEG || G_MATDEG ||
         G_PRMDEG || G_BITDEG || G_GMODDEG;
}

void ActiveProblem::setAllChanged() {
  G_YMDEG = G_YMLSTDEG = G_YMMIKDEG = G_BMDEG = G_BMODEG = G_GRPDEG = G_MATDEG = G_PRMDEG =
      G_BITDEG = G_GMODDEG = true;
}

bool ActiveProblem::hasEnoughData() const {
  return G_YMADLAR.size() >= 2 && G_BMADLAR.size() >= 2 && G_AKTMAT.size() >= 2 &&
         G_AKTMAT.front().size() >= 2;
}

int ActiveProblem::findFeed(std::string_view key) const { return findKey(G_YMADLAR, key); }
int ActiveProblem::findNutrient(std::string_view name) const { return findKey(G_BMADLAR, name); }
int ActiveProblem::findGroup(std::string_view name) const { return findKey(G_GRPADLAR, name); }

void ActiveProblem::removeFeedAt(int pos) {
  if (pos < 0 || pos >= static_cast<int>(G_YMADLAR.size())) return;
  eraseAt(G_YMADLAR, pos);
  eraseAt(G_YMGIR, pos);
  eraseAt(G_YMSTOKVY, pos);
  eraseAt(G_YMMANMIK, pos);
  G_YMDEG = G_YMLSTDEG = G_YMMIKDEG = true;
  DELMATCOL(pos);
  DELGMATCOL(pos);
}

void ActiveProblem::removeNutrientAt(int pos) {
  if (pos < 0 || pos >= static_cast<int>(G_BMADLAR.size())) return;
  eraseAt(G_BMADLAR, pos);
  eraseAt(G_BMGIR, pos);
  eraseAt(G_BMBIRIM, pos);
  G_BMDEG = true;
  DELMATROW(pos);
}

void ActiveProblem::DELMATCOL(int pos) {
  if (eraseColumn(G_AKTMAT, pos)) G_MATDEG = true;
}

void ActiveProblem::DELMATROW(int pos) {
  if (pos < 0 || pos >= static_cast<int>(G_AKTMAT.size())) return;
  eraseAt(G_AKTMAT, pos);
  G_MATDEG = true;
}

void ActiveProblem::DELGMATCOL(int pos) {
  if (eraseColumn(G_GRPMAT, pos)) G_GRPDEG = true;
}

void ActiveProblem::ORANIDASIL2(std::string_view nutrient) {
  const std::string name = rt::AllTrim(nutrient);
  for (std::size_t i = 0; i < G_BMOGIR.size();) {
    const Row& r = G_BMOGIR[i];
    const bool uses = (r.size() > ratio2::NUMERATOR && rt::sameKey(r[ratio2::NUMERATOR], name)) ||
                      (r.size() > ratio2::DENOMINATOR && rt::sameKey(r[ratio2::DENOMINATOR], name));
    if (uses) {
      G_BMOGIR.erase(G_BMOGIR.begin() + static_cast<long>(i));
      G_BMODEG = true;
    } else {
      ++i;
    }
  }
}

ActiveProblem& activeProblem() {
  static ActiveProblem problem;
  return problem;
}

}  // namespace vexa::problem
