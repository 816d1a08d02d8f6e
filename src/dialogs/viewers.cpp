/*
 * Builds the rows of the read-only viewers from the active problem: contributionOf gives one
 * nutrient's share per feed, feedContentOf gives one feed's nutrients, and the description and
 * adjustment viewers get plain numbered rows. Every row is numbered through viewerPosition. Matrix
 * cells are read through cellAt, which turns an out-of-range row or feed index, such as the -1
 * that positionOf gives for an unknown name, into empty text.
 */
#include "dialogs/viewers.h"

#include "common/number_text.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::dialogs {

using problem::ActiveProblem;

namespace {

// Drops every '*' mark, so "12.5*" reads as "12.5".
std::string withoutStars(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != '*') out += c;
  }
  return out;
}

// The first entry whose whole text equals `key`; -1 when none does.
int positionOf(const std::vector<std::string>& list, const std::string& key) {
  // The comparison is exact, with no trimming or case folding, so a duplicate name always resolves
  // to its first entry.
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == key) return static_cast<int>(i);
  }
  return -1;
}

// Gives empty text for a negative or too large row or cell index, so callers may pass the -1 that
// positionOf returns.
std::string cellAt(const ActiveProblem& p, int row, int cell) {
  if (row < 0 || row >= static_cast<int>(p.activeMatrix.size())) return {};
  const problem::Cells& cells = p.activeMatrix[static_cast<std::size_t>(row)];
  if (cell < 0 || cell >= static_cast<int>(cells.size())) return {};
  return cells[static_cast<std::size_t>(cell)];
}

std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

// The text shown for a blank dry-matter cell and for a zero as-fed value.
const std::string kZeroValue = rt::Str(0, 11, 4);

}  // namespace

std::string viewerPosition(int position) {
  const std::string digits = std::to_string(position);
  // 5 gives " 5", while 123 keeps all three digits.
  return digits.size() >= 2 ? digits : rt::PadL(digits, 2);
}

Contribution contributionOf(const ActiveProblem& p, const std::string& nutrient,
                            const std::string& solution) {
  Contribution out;
  const std::string name = rt::AllTrim(nutrient);
  const std::string s = withoutStars(solution);
  // A blank solution returns with both the rows and the footer empty.
  if (rt::AllTrim(s).empty()) return out;
  const double total = rt::Val(s);
  const int row = positionOf(p.nutrientNames, name);
  double sumContribution = 0;
  double sumAmount = 0;
  for (std::size_t i = 0; i < p.feedEntry.size(); ++i) {
    const problem::Row& feed = p.feedEntry[i];
    const std::string solutionCell = feed.size() > problem::feedCell::SOLUTION ? feed[problem::feedCell::SOLUTION] : "";
    const std::string amount = rt::AllTrim(withoutStars(solutionCell));
    // Feeds with a blank solution cell are left out of both the rows and the sums.
    if (amount.empty()) continue;
    // Share = matrix cell × feed amount / nutrient total × 100. A cell of 10 with an amount of 2
    // against a total of 40 gives 50.000, and a total of 0 gives 0 for every feed.
    double c = rt::Val(cellAt(p, row, static_cast<int>(i))) * rt::Val(amount);
    c = total == 0 ? 0 : c / total * 100;
    c = roundDecimals(c, 3);
    // The footer adds up the shares after each one is rounded, then rounds the sum again.
    sumContribution += c;
    sumAmount += rt::Val(amount);
    out.rows.push_back({viewerPosition(static_cast<int>(i) + 1), feed.empty() ? "" : feed[problem::feedCell::NAME],
                        solutionCell, rt::Str(c, 8, 3)});
  }
  // CP1254 character 241 under the name column.
  out.footer = {"#", rt::PadC("\xC3\xB1", 30), rt::Str(sumAmount, 11, 3),
                rt::Str(roundDecimals(sumContribution, 3), 8, 3)};
  return out;
}

std::vector<ContentRow> feedContentOf(const ActiveProblem& p, const std::string& feedKey) {
  std::vector<ContentRow> rows;
  const int k = positionOf(p.feedNames, feedKey);
  const int dmRow = positionOf(p.nutrientNames, "DM");
  // The feed's dry-matter percent, which is 0 when the problem has no DM nutrient; an unknown feed
  // reads empty cells through cellAt.
  const double dm = dmRow >= 0 ? rt::Val(cellAt(p, dmRow, k)) : 0.0;
  // Counts only the rows that are listed, so skipping DMI leaves no gap in the numbering.
  int n = 0;
  for (std::size_t i = 0; i < p.nutrientNames.size(); ++i) {
    const std::string& name = p.nutrientNames[i];
    if (name == "DMI") continue;
    const std::string cell = cellAt(p, static_cast<int>(i), k);
    double asFed = 0;
    // The DM row shows DM itself. Any other row's as-fed value is cell × DM / 100, so 12 at 90% DM
    // gives 10.8000; when DM is not positive the value stays 0 and kZeroValue is shown.
    if (name == "DM")
      asFed = dm;
    else if (dm > 0)
      asFed = roundDecimals(rt::Val(cell) * (dm / 100), 4);
    const std::string unit = i < p.nutrientUnits.size() ? p.nutrientUnits[i] : "";
    rows.push_back({viewerPosition(++n), name, replaceAll(unit, "Day", "Kg"),
                    rt::AllTrim(cell).empty() ? kZeroValue : cell,
                    asFed == 0 ? kZeroValue : rt::Str(asFed, 11, 4)});
  }
  return rows;
}

std::vector<std::pair<std::string, std::string>> descriptionRows(const ActiveProblem& p) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (std::size_t i = 0; i < p.animalDescriptionLines.size(); ++i) {
    rows.emplace_back(viewerPosition(static_cast<int>(i) + 1), p.animalDescriptionLines[i]);
  }
  return rows;
}

std::vector<AdjustmentRow> adjustmentRows(const std::vector<std::pair<std::string, std::string>>& pairs) {
  std::vector<AdjustmentRow> rows;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    rows.push_back({viewerPosition(static_cast<int>(i) + 1), pairs[i].first, pairs[i].second});
  }
  return rows;
}

}  // namespace vexa::dialogs
