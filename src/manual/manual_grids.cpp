/*
 * Builds the field lists, captions and starting rows of the manual formulation grids from the
 * active problem, and converts rows to and from the array form. Both grids share five leading
 * columns followed by one column for each nutrient other than DM and DMI, in the order of
 * nutrientColumns. This keeps the fields, captions and rows aligned. Feed rows take the name and
 * price from feedEntry, DM and nutrients from activeMatrix (indexed nutrient, then feed) and
 * amounts from manualFeedAmounts. writeBackAmounts returns the amounts to the problem and flags
 * them changed.
 */
#include "manual/manual_grids.h"

#include <algorithm>

#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::manual {

namespace {

namespace nutrientCell = problem::nutrientCell;
const std::string kBlank(problem::kNumberWidth, ' ');

bool blank(const std::string& s) { return rt::AllTrim(s).empty(); }

// Any index outside the row, negative ones included, gives an empty string.
std::string cellOf(const problem::Row& row, int i) {
  return i >= 0 && i < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(i)]
                                                     : std::string();
}

// First nutrient of that name, -1 when there is none.
int nutrientIndex(const problem::ActiveProblem& p, std::string_view name) {
  for (std::size_t i = 0; i < p.nutrientNames.size(); ++i) {
    // Names are compared with rt::sameKey, and the first match wins.
    if (rt::sameKey(p.nutrientNames[i], name)) return static_cast<int>(i);
  }
  return -1;
}

bool isDmOrDmi(const std::string& name) {
  return rt::sameKey(name, "DM") || rt::sameKey(name, "DMI");
}

int nameWidth(const problem::ActiveProblem& p) {
  return p.nutrientSystem == problem::kStandardSystem ? problem::kFeedNameWidth
                                                  : problem::kInraFeedNameWidth;
}

std::string nutrientCaption(const problem::ActiveProblem& p, int i) {
  std::string caption = rt::AllTrim(p.nutrientNames[static_cast<std::size_t>(i)]);
  const std::string unit = static_cast<std::size_t>(i) < p.nutrientUnits.size()
                               ? rt::AllTrim(p.nutrientUnits[static_cast<std::size_t>(i)])
                               : std::string();
  // The unit goes on a second caption line. For example, "CP" with the unit "%" gives "CP,\r\n%".
  if (!unit.empty()) caption += ",\r\n" + unit;
  return caption;
}

void addNutrientFields(std::vector<ArrayField>& fields, const problem::ActiveProblem& p) {
  const std::size_t count = nutrientColumns(p).size();
  for (std::size_t k = 1; k <= count; ++k) {
    // Fields are named with the stem and a number from 1 to count, one field for each nutrient
    // column.
    fields.push_back({kNutrientFieldStem + std::to_string(k), 'C', problem::kNumberWidth, 0});
  }
}

}  // namespace

std::vector<int> nutrientColumns(const problem::ActiveProblem& p) {
  std::vector<int> out;
  for (std::size_t i = 0; i < p.nutrientNames.size(); ++i) {
    // DM and DMI are left out here because they have fixed columns of their own.
    if (!isDmOrDmi(p.nutrientNames[i])) out.push_back(static_cast<int>(i));
  }
  return out;
}

std::vector<ArrayField> feedFields(const problem::ActiveProblem& p) {
  std::vector<ArrayField> fields = {{kFeedName, 'C', nameWidth(p), 0},
                                    {kFeedAmount, 'C', problem::kNumberWidth, 0},
                                    {kFeedPrice, 'C', problem::kNumberWidth, 0},
                                    {kFeedDm, 'C', problem::kNumberWidth, 0},
                                    {kFeedDmi, 'C', problem::kNumberWidth, 0}};
  addNutrientFields(fields, p);
  return fields;
}

std::vector<ArrayField> resultFields(const problem::ActiveProblem& p) {
  std::vector<ArrayField> fields = {{kResultLabel, 'C', nameWidth(p), 0},
                                    {kResultAmount, 'C', problem::kNumberWidth, 0},
                                    {kResultCost, 'C', problem::kNumberWidth, 0},
                                    {kResultDm, 'C', problem::kNumberWidth, 0},
                                    {kResultDmi, 'C', problem::kNumberWidth, 0}};
  addNutrientFields(fields, p);
  return fields;
}

std::vector<std::string> feedCaptions(const problem::ActiveProblem& p) {
  std::vector<std::string> out = {"Feed Ingredent\r\nName", "F. Ing Amount,\r\nKg", "\r\nPrice",
                                  "DM\r\n%", "DMI,\r\nKg/Kg"};
  for (int i : nutrientColumns(p)) out.push_back(nutrientCaption(p, i));
  return out;
}

std::vector<std::string> resultCaptions(const problem::ActiveProblem& p) {
  std::vector<std::string> out = {"\r\nResults Item", "Tot. FI,\r\nKg", "\r\nCost", "DM\r\n%",
                                  "DMI,\r\nKg/Kg"};
  for (int i : nutrientColumns(p)) out.push_back(nutrientCaption(p, i));
  return out;
}

Rows feedRows(problem::ActiveProblem& p) {
  Rows rows;
  if (p.activeMatrix.empty()) return rows;
  // When manualFeedAmounts is empty, it is filled with one blank amount for each feed name. This
  // changes the problem.
  if (p.manualFeedAmounts.empty()) p.manualFeedAmounts.assign(p.feedNames.size(), kBlank);
  const int dm = nutrientIndex(p, "DM");
  const std::vector<int> nutrients = nutrientColumns(p);
  // The number of feeds comes from the length of the first matrix row.
  const std::size_t feeds = p.activeMatrix.front().size();
  for (std::size_t j = 0; j < feeds; ++j) {
    const auto matrixCell = [&](int nutrient) {
      // A missing nutrient or feed cell shows as blank.
      if (nutrient < 0 || static_cast<std::size_t>(nutrient) >= p.activeMatrix.size()) return kBlank;
      const problem::Cells& r = p.activeMatrix[static_cast<std::size_t>(nutrient)];
      return j < r.size() ? r[j] : kBlank;
    };
    const problem::Row feed = j < p.feedEntry.size() ? p.feedEntry[j] : problem::Row{};
    std::string amount = kBlank;
    if (j < p.manualFeedAmounts.size() && !blank(p.manualFeedAmounts[j])) {
      // A stored amount is trimmed and right-aligned to kNumberWidth.
      amount = rt::PadL(rt::AllTrim(p.manualFeedAmounts[j]), problem::kNumberWidth);
    }
    problem::Row row = {cellOf(feed, problem::feedCell::NAME), amount, cellOf(feed, problem::feedCell::PRICE),
                        matrixCell(dm), kBlank};
    for (int n : nutrients) row.push_back(matrixCell(n));
    rows.push_back(std::move(row));
  }
  return rows;
}

Rows resultRows(const problem::ActiveProblem& p) {
  const std::size_t cells = kFirstNutrientCell + nutrientColumns(p).size();
  const int width = nameWidth(p);
  // The marker of the amount column ("=>", then blanks where the grid kit kept NUL characters).
  const std::string marker = "=>" + std::string(4, ' ');
  // Three rows, each with the full count of blank cells.
  Rows rows(3, problem::Row(cells, kBlank));
  rows[kTotalsRow][0] = rt::PadR("Account Results:", width);
  rows[kRequirementRow][0] = rt::PadR("Nut. Requirments:", width);
  rows[kDifferenceRow][0] = rt::PadR("Differences:", width);
  rows[kTotalsRow][kAmountCell] = rt::PadL(marker, problem::kNumberWidth);
  rows[kRequirementRow][kAmountCell] = rt::PadL(marker, problem::kNumberWidth);
  // The marker of the difference row is stored without the padding the other two rows get.
  rows[kDifferenceRow][kAmountCell] = marker;

  problem::Row& need = rows[kRequirementRow];
  const auto nutrientRowCell = [&p](int nutrient, int cell) {
    if (nutrient < 0 || static_cast<std::size_t>(nutrient) >= p.nutrientEntry.size()) return std::string();
    return cellOf(p.nutrientEntry[static_cast<std::size_t>(nutrient)], cell);
  };
  const auto orBlank = [](const std::string& s) { return s.empty() ? kBlank : s; };
  // The DM requirement is the SOLUTION cell of the DM nutrient.
  if (const int dm = nutrientIndex(p, "DM"); dm >= 0) need[kDmCell] = orBlank(nutrientRowCell(dm, nutrientCell::SOLUTION));
  if (const int dmi = nutrientIndex(p, "DMI"); dmi >= 0) {
    // The DMI requirement is the FIXED cell if it is set, else the LOWER cell. Failing both, it is
    // the SOLUTION cell, and only when a solution exists.
    if (!blank(nutrientRowCell(dmi, nutrientCell::FIXED))) {
      need[kDmiCell] = nutrientRowCell(dmi, nutrientCell::FIXED);
    } else if (!blank(nutrientRowCell(dmi, nutrientCell::LOWER))) {
      need[kDmiCell] = nutrientRowCell(dmi, nutrientCell::LOWER);
    } else if (p.solutionCount > 0) {
      need[kDmiCell] = orBlank(nutrientRowCell(dmi, nutrientCell::SOLUTION));
    }
  }
  std::size_t k = kFirstNutrientCell;
  // Each nutrient's requirement is its LOWER cell, and an empty one becomes blank.
  for (int n : nutrientColumns(p)) need[k++] = orBlank(nutrientRowCell(n, nutrientCell::LOWER));
  return rows;
}

std::vector<std::string> namedRowAmounts(const Rows& feed) {
  std::vector<std::string> out;
  for (const problem::Row& row : feed) {
    // Rows with a blank name are skipped, so the list can be shorter than the feed rows.
    if (blank(cellOf(row, 0))) continue;
    out.push_back(cellOf(row, kAmountCell));
  }
  return out;
}

void writeBackAmounts(problem::ActiveProblem& p, const Rows& feed) {
  // The amounts are replaced as a whole, and the problem is flagged as having changed amounts.
  p.manualFeedAmounts = namedRowAmounts(feed);
  p.feedAmountChanged = true;
}

bool ManualState::writeChangedAmountsBack(problem::ActiveProblem& p, const Rows& feed) {
  // When nothing changed, this does nothing and returns false.
  if (!changed_) return false;
  writeBackAmounts(p, feed);
  changed_ = false;
  return true;
}

std::string captionText(const std::string& caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // Each "\r\n" pair is dropped, so "DM\r\n%" becomes "DM%".
    if (caption.compare(i, 2, "\r\n") == 0) {
      ++i;
      continue;
    }
    out += caption[i];
  }
  return out;
}

Rows fromArray(const std::vector<ArrayRow>& rows) {
  Rows out;
  out.reserve(rows.size());
  for (const ArrayRow& r : rows) {
    problem::Row row;
    for (const ArrayValue& v : r) {
      const auto* s = std::get_if<std::string>(&v);
      // A value that is not a string becomes an empty cell.
      row.push_back(s ? *s : std::string());
    }
    out.push_back(std::move(row));
  }
  return out;
}

std::vector<ArrayRow> toArray(const Rows& rows) {
  std::vector<ArrayRow> out;
  out.reserve(rows.size());
  for (const problem::Row& r : rows) {
    ArrayRow row;
    for (const std::string& c : r) row.emplace_back(c);
    out.push_back(std::move(row));
  }
  return out;
}

}  // namespace vexa::manual
