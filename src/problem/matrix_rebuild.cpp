#include "problem/matrix_rebuild.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/openers.h"
#include "problem/problem_reader.h"
#include "problem/units.h"

namespace vexa::problem {

namespace {

// The reference tables of a nutrient system.
struct SystemTables {
  MatrixKind kind;
  const char* dmiValue;  // every cell of the "DMI" row
  bool convert;          // values converted into requirement units (standard system only)
};

SystemTables systemTables(int nutrientSystem) {
  if (nutrientSystem == kInraSystem) return {MatrixKind::Inra, "1.00", false};
  return {MatrixKind::Program, "1.0000", true};
}

// Position (0-based) of the first nutrient named exactly "DMI", or -1.
int dmiRow(const ActiveProblem& p) {
  const auto it = std::find(p.nutrientNames.begin(), p.nutrientNames.end(), "DMI");
  return it == p.nutrientNames.end() ? -1 : static_cast<int>(it - p.nutrientNames.begin());
}

// Nutrients by feeds, every cell blank but those of the "DMI" row.
void blankMatrix(ActiveProblem& p, const SystemTables& sys) {
  p.activeMatrix.assign(p.nutrientNames.size(), Cells(p.feedNames.size(), rt::Space(kNumberWidth)));
  if (const int dmi = dmiRow(p); dmi >= 0) {
    std::fill(p.activeMatrix[dmi].begin(), p.activeMatrix[dmi].end(), rt::PadR(sys.dmiValue, kNumberWidth));
  }
}

// Field names compare without regard to letter case (the table keeps them in capitals).
int matrixField(const EncipheredTableServer& matrix, const std::string& name) { return matrix.table().fieldPos(name); }

// Runs a matching step over every entry of a list that fails `known`. Result 2 (removed) looks
// at the same position again; 0 (cancelled) ends the check with false. An entry named `skip`
// is passed over by its name, wherever removals before it have moved it.
template <class Known, class Match>
bool checkEntries(const std::vector<std::string>& entries, const char* skip, Known&& known, Match&& match) {
  for (int i = 0; i < static_cast<int>(entries.size());) {
    if ((skip && entries[i] == skip) || known(entries[i])) {
      ++i;
      continue;
    }
    const int result = match(entries[i], i);
    if (result == 0) return false;
    if (result != 2) ++i;
  }
  return true;
}

// The rebuild proper, for a problem with feeds and nutrients.
bool rebuild(ProblemReader& reader, ActiveProblem& p) {
  const SystemTables sys = systemTables(p.nutrientSystem);
  blankMatrix(p, sys);
  if (!openMatrixTable(sys.kind)) return false;
  EncipheredTableServer& matrix = *referenceMatrixServer;

  std::vector<long> recNos;
  std::vector<std::string> keys;
  reader.matchFeedsFromReferenceMatrix(matrix, recNos, keys);
  const bool feedsKnown = checkEntries(
      p.feedNames, nullptr, [&keys](const std::string& k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); },
      [&](const std::string& k, int i) { return reader.checkFeedKey(keys, k, i); });
  if (!feedsKnown) {
    closeServer(referenceMatrixServer);
    return false;
  }

  std::vector<std::string> fields;
  reader.collectNutrientFieldNames(matrix, nutrientDefinitionOffset, fields);
  const bool nutrientsKnown = checkEntries(
      p.nutrientNames, "DMI", [&matrix](const std::string& n) { return matrixField(matrix, n) > 0; },
      [&](const std::string& n, int j) { return reader.checkNutrientName(fields, n, j); });
  if (!nutrientsKnown) {
    closeServer(referenceMatrixServer);
    return false;
  }
  // The matching steps may have removed feeds and nutrients: the matrix follows the lists.
  blankMatrix(p, sys);

  if (!openDefinitionTable(sys.kind)) {
    closeServer(referenceMatrixServer);
    return false;
  }
  const int dmi = dmiRow(p);
  for (std::size_t i = 0; i < p.feedNames.size(); ++i) {
    const auto k = std::find(keys.begin(), keys.end(), p.feedNames[i]);
    if (k == keys.end() || !matrix.table().goTo(recNos[k - keys.begin()])) continue;
    const std::string price = matrix.readField("FIATI").value_or("");
    if (!rt::IsBlank(price)) p.feedEntry[i][feedCell::PRICE] = rt::PadL(rt::AllTrim(price), kNumberWidth);
    for (std::size_t j = 0; j < p.nutrientNames.size(); ++j) {
      if (static_cast<int>(j) == dmi || matrixField(matrix, p.nutrientNames[j]) == 0) continue;
      p.activeMatrix[j][i] = sys.convert ? readReferenceValueInUnit(p.nutrientNames[j], p.nutrientEntry[j][nutrientCell::UNIT], "Y")
                                     : matrix.readField(p.nutrientNames[j]).value_or("");
    }
  }
  dbf::Table& defs = nutrientDescSrv->table();
  for (std::size_t j = 0; j < p.nutrientNames.size(); ++j) {
    if (static_cast<int>(j) == dmi) {
      p.nutrientEntry[j][nutrientCell::UNIT] = rt::PadR("Kg/Day", kNumberWidth);
      p.nutrientUnits[j] = "Kg/Day";
      continue;
    }
    const int pos = matrixField(matrix, p.nutrientNames[j]);
    if (pos == 0 || !defs.goTo(pos - nutrientDefinitionOffset)) continue;
    const std::string unit = defs.getString("UNIT");
    if (sys.convert) {
      const std::string shown = unitSpecial(getNutrientUnit(p.nutrientNames[j], rt::AllTrim(unit)));
      p.nutrientEntry[j][nutrientCell::UNIT] = rt::PadR(shown, kNumberWidth);
      p.nutrientUnits[j] = shown;
    } else {
      const std::string held = perDayUnit(unit);
      p.nutrientEntry[j][nutrientCell::UNIT] = rt::PadR(held, kNumberWidth);
      p.nutrientUnits[j] = held;
    }
  }
  closeServer(referenceMatrixServer);
  closeServer(nutrientDescSrv);
  p.feedChanged = p.nutrientChanged = p.matChanged = true;
  return true;
}

}  // namespace

bool rebuildFromReferenceMatrix(ProblemReader& reader, ActiveProblem& p) {
  if (p.nutrientNames.empty() || p.feedNames.empty()) return true;
  try {
    return rebuild(reader, p);
  } catch (const dbf::DbfError& e) {
    // A reference table of a foreign layout: said with the file's name, nothing left open.
    closeServer(referenceMatrixServer);
    closeServer(nutrientDescSrv);
    errorBox(e.what());
    return false;
  }
}

void installReadyMatrixRebuild() { ProblemReader::setReadyMatrixRebuild(rebuildFromReferenceMatrix); }

}  // namespace vexa::problem
