/*
 * The rules of the nutrient ratio grids in their three layouts (Window, Pane, Compact): field
 * lists and captions, the status picture after an optimum, the edit and paste of the fixed value
 * and limits, moving rows between the problem's ratioEntry and a grid, the two-step choice of
 * numerator and denominator, and the write-backs. The fixed-value and limit checks are the feed
 * grid's (feedEditEnd, feedPaste), reached by renaming the three ratio fields to the feed names.
 * Rows are padded to ratioCell::CELLS with blanks before they are cut to a grid's width, so a
 * short row never leaves an index unfilled. writeBackRatios replaces the table whole, while
 * writeBackReducedRatios matches pane rows to the old table so the cells a pane row does not carry
 * survive.
 */
#include "entry/ratio_rules.h"

#include <algorithm>

#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::entry {

namespace {

namespace ratioCell = problem::ratioCell;

// A blank number cell; cellOf hands it out for any index past a row's end, and name cells use the
// wider kBlankName instead.
const std::string kBlank(problem::kNumberWidth, ' ');
const std::string kBlankName(problem::kNutrientNameWidth, ' ');

bool isEmpty(std::string_view text) { return rt::AllTrim(text).empty(); }

// Returns a reference to the cell, or to the shared kBlank when the row is too short, so callers
// can read any index without checking size.
const std::string& cellOf(const problem::Row& row, int index) {
  const auto i = static_cast<std::size_t>(index);
  return i < row.size() ? row[i] : kBlank;
}

// The ratio fields under the names the shared fixed-value and limit rules know.
std::string_view sharedField(std::string_view field) {
  // Any other field passes through unchanged, so only these three reach the shared rules under
  // feed names.
  if (field == "BMOFIX") return "YMFIX";
  if (field == "BMOLLIMIT") return "YMLLIMIT";
  if (field == "BMOULIMIT") return "YMULIMIT";
  return field;
}

// Only extends: a row already at or beyond CELLS comes back as it was, and callers cut it with
// resize afterwards.
problem::Row padded(problem::Row row) {
  if (row.size() < static_cast<std::size_t>(ratioCell::CELLS)) {
    row.resize(static_cast<std::size_t>(ratioCell::CELLS), kBlank);
  }
  return row;
}

}  // namespace

int ratioFieldCount(RatioGrid grid) {
  return grid == RatioGrid::Compact ? kCompactRatioFieldCount : kRatioFieldCount;
}

std::vector<ArrayField> ratioGroupStructure(RatioGrid grid) {
  std::vector<ArrayField> fields;
  for (int i = 0; i < ratioFieldCount(grid); ++i) {
    // The first two fields are the numerator and denominator names; all others are number cells.
    const int width = i < 2 ? problem::kNutrientNameWidth : problem::kNumberWidth;
    fields.push_back({kRatioFields[i], 'C', width, 0});
  }
  return fields;
}

std::string ratioCaption(RatioGrid grid, std::string_view field) {
  if (field == "BMONAME1") {
    switch (grid) {
      case RatioGrid::Window: return "Nutrient\r\nName-I";
      case RatioGrid::Pane: return "Nutrien Name\r\nNumerator";
      case RatioGrid::Compact: return "Nutrient Name\r\nNumerator";
    }
  }
  if (field == "BMONAME2") {
    return grid == RatioGrid::Window ? "Nutrient\r\nName-II" : "Nutrient Name\r\nDenominator";
  }
  struct Caption {
    const char* field;
    const char* text;
  };
  static constexpr Caption kCaptions[] = {
      {"BMOFIX", " \r\nFixed"},           {"BMOLLIMIT", "Lower\r\nLimit"},
      {"BMOULIMIT", "Upper\r\nLimit"},    {"BMOACOZUM", " \r\nSolution"},
      {"BMOSPRICE", "Shadow\r\nPrice"},   {"BMOOCOZUM", "Previous\r\nSolution"},
      {"BMOCFARKI", " \r\nDiff-I"},       {"BMOKCOZUM", "Saved\r\nSolution"},
      {"BMOKCFARKI", " \r\nDiff-II"},     {"BMOMCOZUM", "Available\r\nSolution"},
      {"BMOMCFARKI", " \r\nDiff-III"},
  };
  for (const Caption& c : kCaptions) {
    if (field == c.field) return c.text;
  }
  // A field without a caption is headed by its own name.
  return std::string(field);
}

bool ratioEditable(std::string_view field) {
  return field == "BMOFIX" || field == "BMOLLIMIT" || field == "BMOULIMIT";
}

bool ratioMarkable(std::string_view field) {
  return field == "BMOACOZUM" || field == "BMOOCOZUM" || field == "BMOKCOZUM";
}

// 0 unless a run was made, the optimum state is "E" and the solution cell holds text. A fixed
// value decides alone; with both limits the upper one is tested first, so lower 0.5, upper 0.5 and
// solution 0.5 give 2, not 1. Values are compared for exact equality after rt::Val.
int ratioPicture(const problem::Row& row, const problem::ActiveProblem& p) {
  const std::string& solution = cellOf(row, ratioCell::SOLUTION);
  if (p.solutionCount <= 0 || p.optimumState != "E" || isEmpty(solution)) return 0;
  // A marked solution ("*...") reads as 0, as every number read from a cell.
  const double value = rt::Val(solution);
  const auto on = [value](const std::string& bound) { return value == rt::Val(bound); };
  const std::string& fixed = cellOf(row, ratioCell::FIXED);
  const std::string& lower = cellOf(row, ratioCell::LOWER);
  const std::string& upper = cellOf(row, ratioCell::UPPER);
  if (!isEmpty(fixed)) return on(fixed) ? 1 : 0;
  const bool hasLower = !isEmpty(lower);
  const bool hasUpper = !isEmpty(upper);
  if (hasLower && !hasUpper) return on(lower) ? 1 : 0;
  if (!hasLower && hasUpper) return on(upper) ? 2 : 0;
  if (hasLower && hasUpper) {
    if (on(upper)) return 2;
    return on(lower) ? 1 : 0;
  }
  return 0;
}

// Fields other than the three bounds keep the typed text as it is; the bounds are checked as
// signed numbers, so negative values pass.
FeedCellChange ratioEditEnd(std::string_view field, std::string_view typed, std::string_view before,
                            const FeedBounds& row) {
  if (!ratioEditable(field)) {
    FeedCellChange out;
    out.text = std::string(typed);
    return out;
  }
  return feedEditEnd(sharedField(field), typed, before, row, Sign::Signed);
}

// A paste into any field other than the three bounds is refused outright.
FeedCellChange ratioPaste(std::string_view field, std::string_view clip, const FeedBounds& row) {
  if (!ratioEditable(field)) {
    FeedCellChange out;
    out.refused = true;
    return out;
  }
  return feedPaste(sharedField(field), clip, row, Sign::Signed);
}

// Each problem row is padded, then cut to the grid's field count, so a layout with fewer fields
// drops the trailing cells.
std::vector<problem::Row> ratioGridRows(const problem::ActiveProblem& p, RatioGrid grid) {
  std::vector<problem::Row> rows;
  rows.reserve(p.ratioEntry.size());
  const auto cells = static_cast<std::size_t>(ratioFieldCount(grid));
  for (const problem::Row& r : p.ratioEntry) {
    problem::Row row = padded(r);
    row.resize(cells);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<ArrayRow> toRatioArrayRows(const std::vector<problem::Row>& rows, RatioGrid grid) {
  const auto cells = static_cast<std::size_t>(ratioFieldCount(grid));
  std::vector<ArrayRow> out;
  out.reserve(rows.size());
  for (const problem::Row& r : rows) {
    ArrayRow row;
    for (std::size_t i = 0; i < cells; ++i) {
      // Missing cells are filled with blanks of the field's width: name width for the first two,
      // number width after.
      row.emplace_back(i < r.size() ? r[i] : (i < 2 ? kBlankName : kBlank));
    }
    out.push_back(std::move(row));
  }
  return out;
}

problem::Row emptyRatioRow() {
  problem::Row row(static_cast<std::size_t>(ratioCell::CELLS), kBlank);
  row[ratioCell::NUMERATOR] = kBlankName;
  row[ratioCell::DENOMINATOR] = kBlankName;
  return row;
}

// Names are trimmed and then padded right to the name width.
problem::Row newRatioRow(std::string_view numerator, std::string_view denominator) {
  problem::Row row = emptyRatioRow();
  row[ratioCell::NUMERATOR] = rt::PadR(rt::AllTrim(numerator), problem::kNutrientNameWidth);
  row[ratioCell::DENOMINATOR] = rt::PadR(rt::AllTrim(denominator), problem::kNutrientNameWidth);
  return row;
}

// Order matters: A/B and B/A are different ratios. Names are compared with rt::sameKey, not by
// plain equality.
bool isRatioExist(const std::vector<problem::Row>& rows, std::string_view numerator,
                std::string_view denominator) {
  return std::any_of(rows.begin(), rows.end(), [&](const problem::Row& row) {
    return rt::sameKey(cellOf(row, ratioCell::NUMERATOR), numerator) &&
           rt::sameKey(cellOf(row, ratioCell::DENOMINATOR), denominator);
  });
}

RatioTexts ratioTexts(RatioGrid grid) {
  switch (grid) {
    case RatioGrid::Window:
      return {"Numerator Selection", "Denominator Selection", "Warning...",
              "The nutrient ratio entered is still available..."};
    case RatioGrid::Pane:
      return {"Numerator Sel.", "Denominator Sel.", "Warning...", "The nutrient ratio entered is still available..."};
    case RatioGrid::Compact:
      return {"Numerator Sel.", "Denominator Sel.", "Warning...", "The nutrient ratio entered is still available..."};
  }
  return {};
}

const char* fixedWarningCaption(RatioGrid grid) {
  return grid == RatioGrid::Pane ? "Warnig..." : "Warning...";
}

std::optional<RatioChoice> chooseRatio(const std::vector<std::string>& nutrientNames,
                                       const std::vector<problem::Row>& rows, RatioGrid grid,
                                       const Chooser& choose) {
  // An empty list returns nothing without asking. The chooser's answer is 1-based; any value
  // outside 1..size, such as 0, ends the choice.
  if (nutrientNames.empty()) return std::nullopt;
  const RatioTexts texts = ratioTexts(grid);
  std::vector<std::string> names = nutrientNames;
  const int first = choose(texts.numeratorCaption, names);
  if (first < 1 || first > static_cast<int>(names.size())) return std::nullopt;
  RatioChoice choice;
  choice.numerator = rt::AllTrim(names[static_cast<std::size_t>(first - 1)]);
  // The numerator is taken out of the copy, so the second answer indexes the shorter list: from A,
  // B, C with first 2 (B), the list is A, C and second 2 means C.
  names.erase(names.begin() + (first - 1));
  // A nutrient is never its own denominator: with one nutrient the list is empty.
  const int second = choose(texts.denominatorCaption, names);
  if (second < 1 || second > static_cast<int>(names.size())) return std::nullopt;
  choice.denominator = rt::AllTrim(names[static_cast<std::size_t>(second - 1)]);
  // A duplicate is still returned, marked, for the caller to warn about.
  choice.duplicate = isRatioExist(rows, choice.numerator, choice.denominator);
  return choice;
}

// Trimmed cells are compared exactly with `nutrient`, which is not trimmed here, so callers pass a
// trimmed name.
std::vector<std::size_t> ratiosNaming(const std::vector<problem::Row>& rows, std::string_view nutrient) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rt::AllTrim(cellOf(rows[i], ratioCell::NUMERATOR)) == nutrient ||
        rt::AllTrim(cellOf(rows[i], ratioCell::DENOMINATOR)) == nutrient) {
      out.push_back(i);
    }
  }
  return out;
}

void writeBackRatios(problem::ActiveProblem& p, const std::vector<problem::Row>& rows,
                     bool markChanged) {
  std::vector<problem::Row> table;
  table.reserve(rows.size());
  for (const problem::Row& r : rows) {
    problem::Row row = padded(r);
    row.resize(static_cast<std::size_t>(ratioCell::CELLS));
    table.push_back(std::move(row));
  }
  // An unchanged table is left alone and ratioChanged stays as it was.
  if (table == p.ratioEntry) return;
  p.ratioEntry = std::move(table);
  if (markChanged) p.ratioChanged = true;
}

// Each pane row takes the old row with the same trimmed names, keeping its other cells, then gets
// its names and bounds from the pane; a pane row without a match starts empty, and old rows that
// no pane row claims are dropped. ratioChanged is not set here.
void writeBackReducedRatios(problem::ActiveProblem& p, const std::vector<problem::Row>& paneRows) {
  std::vector<problem::Row> old = std::move(p.ratioEntry);
  // Each old row feeds at most one pane row, so two pane rows for A/B take two different old A/B
  // rows, in order.
  std::vector<bool> used(old.size(), false);
  std::vector<problem::Row> table;
  table.reserve(paneRows.size());
  for (std::size_t i = 0; i < paneRows.size(); ++i) {
    const problem::Row& pane = paneRows[i];
    const std::string& num = cellOf(pane, ratioCell::NUMERATOR);
    const std::string& den = cellOf(pane, ratioCell::DENOMINATOR);
    const auto same = [&](std::size_t k) {
      return !used[k] && rt::AllTrim(cellOf(old[k], ratioCell::NUMERATOR)) == rt::AllTrim(num) &&
             rt::AllTrim(cellOf(old[k], ratioCell::DENOMINATOR)) == rt::AllTrim(den);
    };
    // The row at the same position first, then the first other row of the same ratio.
    std::optional<std::size_t> from;
    if (i < old.size() && same(i)) from = i;
    for (std::size_t k = 0; !from && k < old.size(); ++k) {
      if (same(k)) from = k;
    }
    problem::Row row = emptyRatioRow();
    if (from) {
      used[*from] = true;
      row = padded(old[*from]);
      row.resize(static_cast<std::size_t>(ratioCell::CELLS));
    }
    // The cells from NUMERATOR through UPPER always come from the pane row; a shorter pane row
    // contributes blanks for those cells.
    for (int c = ratioCell::NUMERATOR; c <= ratioCell::UPPER; ++c) {
      row[static_cast<std::size_t>(c)] = cellOf(pane, c);
    }
    table.push_back(std::move(row));
  }
  p.ratioEntry = std::move(table);
}

}  // namespace vexa::entry
