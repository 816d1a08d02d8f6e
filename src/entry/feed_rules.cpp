/*
 * Rules of the feed grid that need no widget: field widths, captions, descriptions and footer
 * totals; the checks an edit or a paste passes before a cell keeps it; the write-back of grid rows
 * by feed key; the dry-matter conversion of bounds; the sort by solution; and the header's cost
 * and share figures. Grid rows pass through toArrayRows and fromArrayRows and reach the problem
 * through writeBackFeeds. Each row is matched to its feed by feedRowKey, so the name cell must
 * keep that key.
 */
#include "entry/feed_rules.h"

#include <algorithm>
#include <cmath>

#include "common/number_cells.h"
#include "common/number_text.h"
#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::entry {

namespace feedCell = problem::feedCell;

namespace {

// Blank text of the number width, used to pad array rows and as what a refused cell holds when it
// was empty before.
const std::string kBlank(kNumberTextWidth, ' ');

bool isEmpty(std::string_view text) { return rt::AllTrim(text).empty(); }

// A number text as the program reads it; "," counts as the decimal point.
double numberOf(std::string_view text) {
  std::string t(text);
  // So "1,5" and "1.5" both read as 1.5.
  std::replace(t.begin(), t.end(), ',', '.');
  return rt::Val(t);
}

// A number as a cell takes it from the clipboard: digits and at most one point, with a leading
// minus where the cell takes one.
bool isNumberText(std::string_view text, bool allowMinus) {
  const std::string t = rt::AllTrim(text);
  // A leading minus is stripped only when allowMinus is set; the rest goes to
  // isUnsignedNumberText.
  if (allowMinus && !t.empty() && t[0] == '-') return isUnsignedNumberText(t.substr(1));
  return isUnsignedNumberText(t);
}

// A minus anywhere in the text counts, not only a leading one.
bool hasMinus(std::string_view text) { return text.find('-') != std::string_view::npos; }

// The fixed value and the limits; these are the cells that may take a minus.
bool isBoundField(std::string_view field) {
  return field == "YMFIX" || field == "YMLLIMIT" || field == "YMULIMIT";
}

std::string numberWithThreeDecimals(double value) { return rt::Str(roundDecimals(value, 3), kNumberTextWidth, 3); }

// The value is formatted with three decimals in 11 characters, trimmed, and put after "# ".
std::string footerNumber(double value) { return "# " + rt::AllTrim(rt::Str(value, 11, 3)); }

// A missing cell reads as empty, so a short row never indexes out of range.
std::string cell(const problem::Row& row, int index) {
  return index < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(index)]
                                              : std::string();
}

// The field's position in kFeedFields, or -1 when it is not a feed field; feedDescription picks
// its text by this position.
int feedIndex(std::string_view field) {
  for (int i = 0; i < kFeedFieldCount; ++i) {
    if (field == kFeedFields[i]) return i;
  }
  return -1;
}

}  // namespace

std::vector<ArrayField> feedArrayFields(int nutrientSystem) {
  std::vector<ArrayField> fields;
  for (int i = 0; i < kFeedFieldCount; ++i) {
    // Cell 0 is the name, whose width depends on the nutrient system; every other field is a
    // number-width character field.
    const int width = i > 0 ? problem::kNumberWidth
                            : (nutrientSystem == problem::kInraSystem ? problem::kInraFeedNameWidth
                                                                     : problem::kFeedNameWidth);
    fields.push_back({kFeedFields[i], 'C', width, 0});
  }
  return fields;
}

std::string priceUnitText(const problem::ActiveProblem& p) {
  // A missing parameter item gives an empty part, so with no items the unit reads "/".
  auto item = [&p](std::size_t i) { return i < p.parameterItems.size() ? rt::AllTrim(p.parameterItems[i]) : ""; };
  return item(2) + "/" + item(3);
}

std::string entryModeUnitText(int entryMode) {
  return entryMode == problem::kDryMatter ? "Kg DM" : "Kg";
}

std::string feedCaption(std::string_view field, const problem::ActiveProblem& p,
                        bool modeCaptions) {
  const std::string unit = entryModeUnitText(p.entryMode);
  if (field == "YMNAME") {
    return p.nutrientSystem == problem::kInraSystem ? "Feed Ingredient Code\r\nand Name"
                                                : "Feed Ingredient\r\nName";
  }
  if (field == "YMPRICE") return "Price,\r\n" + priceUnitText(p);
  if (field == "YMFIX") return (modeCaptions ? "Fix,\r\n" : "Fixed,\r\n") + unit;
  if (field == "YMLLIMIT") return (modeCaptions ? "Lower Limit,\r\n" : "Lower \r\nLimit,") + unit;
  if (field == "YMULIMIT") return (modeCaptions ? "Upper Limit,\r\n" : "Upper\r\nLimit,") + unit;
  if (field == "YMACOZUM") return "Solution,\r\nKg DM";
  if (field == "YMYUZDEKM") return "Total\r\n%DM";
  if (field == "YMGVERMIK") return "Amount Given\r\nper Day, Kg";
  if (field == "YMAZFIAT") return "Max Price\r\n" + priceUnitText(p);
  if (field == "YMOCOZUM") return "Previous\r\nSolution, Kg DM";
  if (field == "YMCFARKI") return "Diff-I,\r\nKg DM";
  if (field == "YMKCOZUM") return "Saved\r\nSolution, Kg DM";
  if (field == "YMKCFARKI") return "Diff-II,\r\nKg DM";
  if (field == "YMMCOZUM") return "Avail. Sol.,\r\nAmount, Kg";
  if (field == "YMMCFARKI") return "Diff-III,\r\nAmount, Kg";
  return {};
}

std::string feedDescription(std::string_view field) {
  static constexpr const char* texts[] = {
      "Feed Ingredient Name",
      "Feed Ingredient Price",
      "Fix",
      "Lower Limit",
      "Upper Limit",
      "Solution, Kg DM",
      "In total dry matter, %",
      "Amount to be given per day, Kg",
      "Max price",
      "Previous solution, Kg DM",
      "Solution-previous solution difference, Kg DM",
      "Saved Solution, Kg DM",
      "Solution-saved solution difference, Kg DM",
      "Current solution, Air Dry, Kg",
      "Amount given per day - available solution difference, Kg"};
  const int i = feedIndex(field);
  // texts is indexed by the kFeedFields position, so its 15 lines must stay in that order.
  return i < 0 ? std::string() : texts[i];
}

namespace {

// The total of a column of the problem's feed rows.
double columnTotal(const problem::ActiveProblem& p, int cell) {
  // The "*" marks are taken out of each cell before it is read, and the sum is rounded to three
  // decimals.
  double total = 0;
  for (const problem::Row& row : p.feedEntry) {
    if (static_cast<std::size_t>(cell) < row.size()) total += rt::Val(rt::StrTran(row[static_cast<std::size_t>(cell)], "*"));
  }
  return roundDecimals(total, 3);
}

}  // namespace

std::string feedFooter(std::string_view field, const problem::ActiveProblem& p) {
  // Totals compared with a previous solution need at least two runs.
  const bool twice = p.solutionCount >= 2;
  if (p.solutionCount > 0 && p.lastRunNoRation) {
    // The last run found no ration: its columns are blank and so are their totals; the change
    // columns keep the rows of the ration before it, and their totals are those rows' sums.
    if (field == "YMACOZUM" || field == "YMYUZDEKM" || field == "YMGVERMIK") return "";
    // A field not matched in this block falls through to the normal rules below.
    if (field == "YMCFARKI") return twice ? footerNumber(columnTotal(p, problem::feedCell::PREVIOUS_CHANGE)) : "";
    if (field == "YMKCFARKI") return p.feedSavedSolutionExists ? footerNumber(columnTotal(p, problem::feedCell::SAVED_CHANGE)) : "";
    if (field == "YMMCFARKI") return footerNumber(columnTotal(p, problem::feedCell::AVAILABLE_CHANGE));
  }
  const bool solved = p.solutionCount > 0;
  // These fields show a bare "# " in every state.
  if (field == "YMPRICE" || field == "YMICON" || field == "YMAZFIAT") return "# ";
  if (field == "YMACOZUM") return solved ? footerNumber(p.activeSolutionTotal) : "";
  if (field == "YMYUZDEKM") return solved ? footerNumber(p.solutionPercentTotal) : "";
  if (field == "YMGVERMIK") return solved ? footerNumber(p.asFedTotal) : "";
  if (field == "YMOCOZUM") return twice ? footerNumber(p.optimalSolutionTotal) : "";
  // The difference comes from the stored totals, not from summing row cells, and is rounded to
  // three decimals.
  if (field == "YMCFARKI") return twice ? footerNumber(roundDecimals(p.activeSolutionTotal - p.optimalSolutionTotal, 3)) : "";
  if (field == "YMKCOZUM") return p.feedSavedSolutionExists ? footerNumber(p.savedSolutionTotal) : "";
  // This needs both a saved solution and a run: an active total of 10.25 and a saved total of 9.5
  // give a difference of 0.75.
  if (field == "YMKCFARKI") {
    return p.feedSavedSolutionExists && solved ? footerNumber(roundDecimals(p.activeSolutionTotal - p.savedSolutionTotal, 3)) : "";
  }
  if (field == "YMMCOZUM") return solved ? footerNumber(p.manualSolutionTotal) : "";
  if (field == "YMMCFARKI") return solved ? footerNumber(p.manualDifferenceTotal) : "";
  return {};
}

// Only these five fields take values; feedEditEnd and feedPaste apply their minus and number
// checks only to them.
bool feedEditable(std::string_view field) {
  return field == "YMPRICE" || field == "YMFIX" || field == "YMLLIMIT" || field == "YMULIMIT" ||
         field == "YMMCOZUM";
}

// Returns 0 for no mark, 1 for the amount at the fixed value or the lower limit, and 2 for the
// upper limit; marks appear only after a run whose optimumState is "E".
int limitPicture(const problem::Row& row, const problem::ActiveProblem& p) {
  if (p.solutionCount <= 0 || p.optimumState != "E") return 0;
  const std::string fixed = cell(row, feedCell::FIXED);
  const std::string lower = cell(row, feedCell::LOWER);
  const std::string upper = cell(row, feedCell::UPPER);
  const std::string solution = cell(row, feedCell::SOLUTION);
  // A feed with no solution is marked 1 when its max price is above 0.
  if (isEmpty(solution)) return rt::Val(cell(row, feedCell::MAX_PRICE)) > 0 ? 1 : 0;
  // The amount is the dry-matter solution or the as-fed amount, chosen by entry mode; equality is
  // exact, so 2.5 against a lower limit of "2.500" gives 1.
  const double amount =
      rt::Val(cell(row, p.entryMode == problem::kDryMatter ? feedCell::SOLUTION : feedCell::AS_FED));
  const auto on = [amount](const std::string& bound) { return amount == rt::Val(bound); };
  if (!isEmpty(fixed)) return on(fixed) ? 1 : 0;
  const bool hasLower = !isEmpty(lower);
  const bool hasUpper = !isEmpty(upper);
  if (hasLower && !hasUpper) return on(lower) ? 1 : 0;
  if (!hasLower && hasUpper) return on(upper) ? 2 : 0;
  if (hasLower && hasUpper) {
    // With both limits set, the upper one wins when the amount equals both.
    if (on(upper)) return 2;
    return on(lower) ? 1 : 0;
  }
  return 0;
}

// Under kInraSystem the key is the trimmed text before the first dash, so " 12 - Maize " gives
// "12"; other systems use the whole trimmed cell.
std::string feedRowKey(std::string_view nameCell, int nutrientSystem) {
  std::string key = rt::AllTrim(nameCell);
  if (nutrientSystem == problem::kInraSystem) {
    const std::size_t dash = key.find('-');
    if (dash != std::string::npos) key = rt::AllTrim(key.substr(0, dash));
  }
  return key;
}

std::string crossingLimitsText(const std::string& typed, const std::string& other) {
  return "The " + typed + " does not agree with the " + other +
         " of the row: it is not kept.\n\nA lower limit must be below the upper limit.";
}

FeedCellChange feedEditEnd(std::string_view field, std::string_view typed,
                           std::string_view before, const FeedBounds& row, Sign sign) {
  FeedCellChange out;
  // An empty edit is kept as empty, with no other change.
  std::string text = rt::AllTrim(typed);
  if (text.empty()) {
    out.text = text;
    return out;
  }
  // A refused edit leaves the previous text, or a blank number cell when there was none.
  const std::string refusedText = before.empty() ? kBlank : std::string(before);
  // Only the fixed value and the limits may take a minus, and only when the caller passes
  // Sign::Signed.
  const bool signedCell = sign == Sign::Signed && isBoundField(field);
  if (feedEditable(field) && hasMinus(text) && !signedCell) {
    // A minus where the cell takes none: the cell keeps what it held, and the tone says so.
    out.tone = true;
    out.text = refusedText;
    return out;
  }
  // The price and "YMMCOZUM" are normalized to three decimals; only the price sets priceChanged.
  if (field == "YMPRICE") {
    out.text = normalQuantity(text, 3);
    out.priceChanged = true;
    return out;
  }
  if (field == "YMMCOZUM") {
    out.text = normalQuantity(text, 3);
    return out;
  }
  // Other fields are kept as the trimmed text, with no check.
  if (field != "YMFIX" && field != "YMLLIMIT" && field != "YMULIMIT") {
    out.text = text;
    return out;
  }
  const double value = numberOf(text);
  bool refused = false;
  // Limits that cross are refused with a message naming both; an equal one takes the place of
  // the other.
  const auto crossing = [&out, &refused](const std::string& typedLimit, const std::string& other) {
    out.caption = "Warning...";
    out.message = crossingLimitsText(typedLimit, other);
    refused = true;
  };
  // Typing a lower limit of 5 against an upper limit of 5 blanks the upper limit and keeps 5;
  // typing 6 against 5 is refused with a warning naming both.
  if (field == "YMLLIMIT" && !isEmpty(row.upper) && value >= numberOf(row.upper)) {
    out.tone = true;
    if (value == numberOf(row.upper)) {
      out.blankUpper = true;
    } else {
      crossing("lower limit " + rt::AllTrim(text), "upper limit " + rt::AllTrim(row.upper));
    }
  }
  if (field == "YMULIMIT" && !isEmpty(row.lower) && value <= numberOf(row.lower)) {
    out.tone = true;
    if (value == numberOf(row.lower)) {
      out.blankLower = true;
    } else {
      crossing("upper limit " + rt::AllTrim(text), "lower limit " + rt::AllTrim(row.lower));
    }
  }
  // A limit on a row with a fixed value is refused only when the crossing check has not already
  // refused it, so a single message is shown.
  if ((field == "YMLLIMIT" || field == "YMULIMIT") && !refused && !isEmpty(row.fixed)) {
    out.tone = true;
    out.caption = "Warning...";
    out.message = kFixedFirstText;
    refused = true;
  }
  if (refused) {
    // The cell keeps what it held before the edit.
    out.text = refusedText;
    return out;
  }
  // An accepted fixed value blanks whichever limits the row has.
  if (field == "YMFIX") {
    out.blankLower = !isEmpty(row.lower);
    out.blankUpper = !isEmpty(row.upper);
  }
  // Signed cells are formatted by normalNumber and the others by normalQuantity, both with three
  // decimals.
  out.text = signedCell ? normalNumber(text, 3) : normalQuantity(text, 3);
  return out;
}

FeedCellChange feedPaste(std::string_view field, std::string_view clip, const FeedBounds& row,
                         Sign sign) {
  FeedCellChange out;
  // The clipboard text stands unless a check below refuses or blanks it.
  out.text = std::string(clip);
  const bool numeric = feedEditable(field);
  // Empty text passes this check; a minus passes it too, and is then checked against the cell's
  // sign rule.
  if (numeric && !isEmpty(clip) && !isNumberText(clip, true)) {
    // Text that is not a number would count as 0 in every later sum.
    out.refused = true;
    out.caption = "Error...";
    out.message = kNotNumberText;
    return out;
  }
  if (numeric && hasMinus(clip) && !(sign == Sign::Signed && isBoundField(field))) {
    // A negative number where the cell takes none: refused with the tone, never turned
    // positive.
    out.refused = true;
    out.tone = true;
    return out;
  }
  const double value = numberOf(clip);
  // Unlike a typed edit, a limit equal to the other one is refused here too, and the other limit
  // is not blanked.
  if ((field == "YMLLIMIT" && !isEmpty(row.upper) && value >= numberOf(row.upper)) ||
      (field == "YMULIMIT" && !isEmpty(row.lower) && value <= numberOf(row.lower))) {
    out.refused = true;
    out.caption = "Error...";
    out.message = kIncompatibleText;
    return out;
  }
  // With a fixed value set, both the limit and the clipboard are blanked, but the paste is not
  // marked refused.
  if ((field == "YMLLIMIT" || field == "YMULIMIT") && !isEmpty(row.fixed)) {
    out.tone = true;
    out.caption = "Warning...";
    out.message = kFixedFirstText;
    out.blankClipboard = true;
    out.text = kBlank;
    return out;
  }
  // As with a typed edit, a pasted fixed value blanks any limits the row has.
  if (field == "YMFIX") {
    out.blankLower = !isEmpty(row.lower);
    out.blankUpper = !isEmpty(row.upper);
  }
  return out;
}

void writeBackFeeds(problem::ActiveProblem& p, const std::vector<problem::Row>& gridRows,
                    const std::vector<bool>& gridStock, bool markChanged) {
  bool changed = false;
  // Each grid row updates the first feed whose key matches; a row with no matching feed is
  // skipped.
  for (std::size_t i = 0; i < gridRows.size(); ++i) {
    if (gridRows[i].empty()) continue;
    const std::string key = feedRowKey(gridRows[i][0], p.nutrientSystem);
    for (std::size_t k = 0; k < p.feedNames.size(); ++k) {
      if (!rt::sameKey(p.feedNames[k], key)) continue;
      if (k < p.feedEntry.size() && p.feedEntry[k] != gridRows[i]) {
        p.feedEntry[k] = gridRows[i];
        changed = true;
      }
      if (k < p.feedInStock.size() && i < gridStock.size() && p.feedInStock[k] != gridStock[i]) {
        p.feedInStock[k] = gridStock[i];
        changed = true;
      }
      break;
    }
  }
  // feedChanged is set only on a real difference and only when markChanged is true; it is never
  // cleared here.
  if (markChanged && changed) p.feedChanged = true;
}

std::vector<ArrayRow> toArrayRows(const std::vector<problem::Row>& rows) {
  std::vector<ArrayRow> out;
  out.reserve(rows.size());
  for (const problem::Row& r : rows) {
    ArrayRow row;
    for (const std::string& c : r) row.emplace_back(c);
    while (row.size() < static_cast<std::size_t>(kFeedFieldCount)) row.emplace_back(kBlank);
    out.push_back(std::move(row));
  }
  return out;
}

std::vector<problem::Row> fromArrayRows(const std::vector<ArrayRow>& rows) {
  std::vector<problem::Row> out;
  out.reserve(rows.size());
  for (const ArrayRow& r : rows) {
    problem::Row row;
    for (const ArrayValue& v : r) {
      // A non-string value in an array row comes back as an empty cell.
      const auto* s = std::get_if<std::string>(&v);
      row.push_back(s ? *s : std::string());
    }
    out.push_back(std::move(row));
  }
  return out;
}

ModeConversion convertEntryMode(std::vector<problem::Row>& rows, problem::ActiveProblem& p,
                                bool toDryMatter) {
  ModeConversion out;
  // The first nutrient named "DM", once trimmed, is the matrix row that holds each feed's
  // dry-matter percentage; without it nothing is converted.
  int dmRow = -1;
  for (std::size_t i = 0; i < p.nutrientNames.size(); ++i) {
    if (rt::AllTrim(p.nutrientNames[i]) == "DM") {
      dmRow = static_cast<int>(i);
      break;
    }
  }
  if (dmRow < 0) {
    out.noDmNutrient = true;
    return out;
  }
  for (problem::Row& row : rows) {
    if (row.empty()) continue;
    const std::string key = feedRowKey(row[0], p.nutrientSystem);
    const int feed = p.findFeed(key);
    double dm = 0;
    if (feed >= 0 && dmRow < static_cast<int>(p.activeMatrix.size())) {
      const problem::Cells& m = p.activeMatrix[static_cast<std::size_t>(dmRow)];
      if (feed < static_cast<int>(m.size())) dm = rt::Val(m[static_cast<std::size_t>(feed)]);
    }
    // Only the fixed value and the two limits are converted, and only where they hold text.
    for (int c : {feedCell::FIXED, feedCell::LOWER, feedCell::UPPER}) {
      if (c >= static_cast<int>(row.size()) || isEmpty(row[static_cast<std::size_t>(c)])) continue;
      std::string& text = row[static_cast<std::size_t>(c)];
      if (dm > 0) {
        // Converted from the full-precision value of the last switch while the cell still
        // shows what that switch wrote; only the text shown is rounded.
        problem::ExactBound& exact = p.exactFeedBounds[rt::keyFold(key) + "|" + std::to_string(c)];
        // The stored exact value is used only while the cell still shows the text the last
        // conversion wrote; an edited cell is read from its text. The store is keyed by the folded
        // feed key, "|" and the cell index.
        const double v = rt::AllTrim(exact.shown) == rt::AllTrim(text) && !exact.shown.empty()
                             ? exact.value
                             : rt::Val(text);
        // At 40 % DM, 10 kg air dry becomes 4 kg DM and converts back to 10; the unrounded result
        // is stored beside the rounded text.
        const double converted = toDryMatter ? v * (dm / 100.0) : v * (100.0 / dm);
        text = numberWithThreeDecimals(converted);
        exact = {converted, text};
        out.changed = true;
      } else {
        // A feed whose DM value is not above 0 keeps its bounds, with one warning for each bound
        // left unconverted.
        out.warnings.push_back(toDryMatter ? "% DM is 0.00" : "% DM is 0.0");
      }
    }
  }
  return out;
}

SortedFeeds sortFeedEntry(const problem::ActiveProblem& p) {
  SortedFeeds out{p.feedEntry, p.feedInStock};
  // The sort column is the solution after a run, else the saved solution when one exists; with
  // neither, the rows stay in problem order.
  int key = -1;
  if (p.solutionCount == 0 && p.feedSavedSolutionExists) key = feedCell::SAVED;
  if (p.solutionCount != 0) key = feedCell::SOLUTION;
  if (key < 0) return out;
  // Blank and starred values sort as 0; ties keep problem order.
  const auto sortNumber = [key](const problem::Row& r) {
    const std::string t = rt::AllTrim(cell(r, key));
    return t.empty() || t[0] == '*' ? 0.0 : rt::Val(t);
  };
  std::stable_sort(out.rows.begin(), out.rows.end(),
                   [&](const problem::Row& a, const problem::Row& b) {
                     return sortNumber(a) > sortNumber(b);
                   });
  out.stock.clear();
  // Flags are looked up by key so they follow their rows; a key that finds no feed is counted as
  // in stock.
  for (const problem::Row& r : out.rows) {
    const int k = r.empty() ? -1 : p.findFeed(feedRowKey(r[0], p.nutrientSystem));
    out.stock.push_back(k >= 0 && k < static_cast<int>(p.feedInStock.size())
                            ? p.feedInStock[static_cast<std::size_t>(k)]
                            : true);
  }
  return out;
}

std::string shareFieldText(double share) { return rt::AllTrim(fixedNumberText(share, 5, 2)); }

FeedHeader costsAndDifferences(const problem::ActiveProblem& p) {
  FeedHeader h;
  const auto cost = [](double v) { return rt::Str(v, kNumberTextWidth, 3); };
  const auto share = [](double v) {
    const std::string s = shareFieldText(v);
    // A share is centred by left padding of half the free width, rounded down: a 5-character share
    // in a width of 11 gets 3 spaces.
    const std::size_t left = (static_cast<std::size_t>(kNumberTextWidth) - std::min<std::size_t>(
                                                                         s.size(), kNumberTextWidth)) / 2;
    return std::string(left, ' ') + s;
  };
  // A zero figure stays empty; each difference needs both of its costs to be non-zero, and the
  // available figures also need manualSolutionExists.
  if (p.optimalSolutionCost != 0) h.previous = cost(p.optimalSolutionCost);
  if (p.solveCost != 0) h.cost = cost(p.solveCost);
  if (p.solveCost != 0 && p.optimalSolutionCost != 0) h.change = cost(p.solveCost - p.optimalSolutionCost);
  if (p.savedSolutionCost != 0) h.saved = cost(p.savedSolutionCost);
  if (p.solveCost != 0 && p.savedSolutionCost != 0) h.savedChange = cost(p.solveCost - p.savedSolutionCost);
  if (p.manualSolutionExists && p.manualSolutionCost != 0) h.available = cost(p.manualSolutionCost);
  if (p.manualSolutionExists && p.solveCost != 0 && p.manualSolutionCost != 0) {
    h.availableChange = cost(p.solveCost - p.manualSolutionCost);
  }
  if (p.roughagePercent != 0) h.roughage = share(p.roughagePercent);
  if (p.concentratePercent != 0) h.concentrate = share(p.concentratePercent);
  return h;
}

}  // namespace vexa::entry
