/*
 * Keeps the nutrient grid's editing and solution rules apart from any window. It covers the
 * array-server field structure and row conversion, the decimals of each nutrient, and the refusals
 * around reserved rows. It also covers the limit rules borrowed from the feed grid by renaming BM
 * fields to YM ones, and the write-back and refresh between grid rows and the problem's
 * nutrientEntry. After a solve, fillSolution moves the solution, previous, saved-difference and
 * available cells into the rows, and nutrientPicture marks rows sitting on a bound.
 * adjustmentData, dmiValueOf and applySafetyMargin derive values from the DMI row, and the
 * decimals come from one program-wide callable that setNutrientDefinitionSource installs.
 */
#include "entry/nutrient_rules.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "dialogs/safety_margin.h"
#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::entry {

namespace {

namespace nutrientCell = problem::nutrientCell;
namespace feedCell = problem::feedCell;

// This number-width blank is used for every pad, including the name cell when a row is widened.
const std::string kBlank(problem::kNumberWidth, ' ');

bool isBlank(std::string_view text) { return rt::AllTrim(text).empty(); }

// Unlike the padding helpers, this returns an empty string rather than blanks for a missing cell;
// fillSolution uses that to tell a missing cell from a blank one.
std::string cellOf(const problem::Row& row, int i) {
  return i < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(i)] : std::string();
}

// The feed grid's name of the same bound, so that its checks serve the nutrient rows too.
std::string feedFieldOf(std::string_view field) {
  if (field == "BMFIX") return "YMFIX";
  if (field == "BMLLIMIT") return "YMLLIMIT";
  if (field == "BMULIMIT") return "YMULIMIT";
  return std::string(field);
}


// New minus old as a difference cell: blank when both read 0.
void setCell(problem::Row& row, int i, std::string text) {
  // The row grows with blanks up to cell i before the write, so an index past a short row stays in
  // range.
  if (static_cast<int>(row.size()) <= i) row.resize(static_cast<std::size_t>(i) + 1, kBlank);
  row[static_cast<std::size_t>(i)] = std::move(text);
}

NutrientDefinitionSource& definitionSource() {
  // One function-local instance serves the whole program; it is empty until a source is installed,
  // and nutrientDefinitions tests it before each call.
  static NutrientDefinitionSource source;
  return source;
}

bool nrcTag(const std::string& tag) {
  // Only these two model tags enable the adjustment data and its menu entries.
  return tag == problem::kTagNrc01 || tag == problem::kTagNrcBeef;
}

}  // namespace

std::vector<ArrayField> nutrientGroupStructure() {
  std::vector<ArrayField> fields;
  for (int i = 0; i < kNutrientFieldCount; ++i) {
    ArrayField f;
    f.name = kNutrientFields[i];
    f.type = 'C';
    // All fields are character fields; the first holds the nutrient name at name width, and every
    // other field is number-width.
    f.length = i == 0 ? problem::kNutrientNameWidth : problem::kNumberWidth;
    fields.push_back(f);
  }
  return fields;
}

std::vector<ArrayRow> nutrientArrayRows(const std::vector<problem::Row>& rows) {
  std::vector<ArrayRow> out;
  out.reserve(rows.size());
  for (const problem::Row& r : rows) {
    ArrayRow row;
    for (const std::string& c : r) row.emplace_back(c);
    while (row.size() < static_cast<std::size_t>(kNutrientFieldCount)) row.emplace_back(kBlank);
    out.push_back(std::move(row));
  }
  return out;
}

std::string nutrientField(int position) {
  // Positions count from 1, with 1 the name field; 0 or any position past the count gives an empty
  // name.
  if (position < 1 || position > kNutrientFieldCount) return {};
  return kNutrientFields[position - 1];
}

bool nutrientEditable(std::string_view field) {
  return field == "BMFIX" || field == "BMLLIMIT" || field == "BMULIMIT";
}

void setNutrientDefinitionSource(NutrientDefinitionSource source) {
  definitionSource() = std::move(source);
}

std::vector<NutrientDecimals> nutrientDefinitions() {
  return definitionSource() ? definitionSource()() : std::vector<NutrientDecimals>{};
}

std::vector<int> loadNutrientDecimals(const std::vector<std::string>& names,
                            const std::vector<NutrientDecimals>& definitions) {
  // Every nutrient starts at 4 decimals. A definition changes only the first name equal to its
  // trimmed abbreviation, and a later definition with the same abbreviation overwrites an earlier
  // one.
  std::vector<int> decimals(names.size(), 4);
  for (const NutrientDecimals& d : definitions) {
    const std::string abbr = rt::AllTrim(d.abbreviation);
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (rt::AllTrim(names[i]) == abbr) {
        decimals[i] = d.decimals;
        break;
      }
    }
  }
  return decimals;
}

std::string nutrientNumber(std::string_view typed, int decimals) {
  // A negative decimal count is clamped to 0 before the unsigned cast.
  return roundedNumber(typed, static_cast<unsigned>(std::max(decimals, 0)), 3);
}

std::optional<std::string> typingRefusal(std::string_view name, bool pane) {
  // Only trailing blanks are cut, so a name with leading blanks does not match; the pane refuses
  // DM only and lets WATER be typed.
  const std::string n = rt::RTrim(name);
  if (n == "DM") {
    if (pane) return std::string("DM is for the calculation of air dry amounts.\nDo not give any limits!");
    return std::string(
        "DM is for the calculation of air dry amounts. Do not try to give limits!");
  }
  if (n == "WATER" && !pane) return std::string("WATER is for control purposes. Do not try to give limits!");
  return std::nullopt;
}

std::optional<std::string> deletionRefusal(std::string_view name, bool pane) {
  // For example, "DMI" in a pane yields "DMI reserved variable. Do not try to delete!", and the
  // window adds "is" after the name.
  const std::string n = rt::AllTrim(name);
  if (n != "DM" && n != "DMI") return std::nullopt;
  return n + (pane ? " reserved variable. Do not try to delete!"
                   : " is reserved variable. Do not try to delete!");
}

std::string deletionQuestion(std::string_view name) {
  return "The nutrient \"" + rt::AllTrim(name) + "\" is being deleted!";
}

FeedCellChange nutrientEditEnd(std::string_view field, std::string_view typed,
                               std::string_view before, const NutrientBounds& row, int decimals) {
  // The bound field is renamed to its feed twin and checked by feedEditEnd with Sign::Signed; that
  // result is the starting point for every field.
  FeedCellChange out = feedEditEnd(feedFieldOf(field), typed, before,
                                   FeedBounds{row.fixed, row.lower, row.upper}, Sign::Signed);
  // Non-bound fields and results left blank are returned untouched, so only a bound value that
  // survives the checks is rounded.
  if (!nutrientEditable(field) || isBlank(out.text)) return out;
  // A refused limit (crossing the other limit, or beside a fixed value) keeps the old text.
  const bool refused = (out.tone && !out.blankLower && !out.blankUpper) || !out.message.empty();
  // An accepted value is rebuilt from the trimmed typed text at the nutrient's decimals, replacing
  // the text that feedEditEnd produced.
  if (!refused) out.text = nutrientNumber(rt::AllTrim(typed), decimals);
  return out;
}

FeedCellChange nutrientPaste(std::string_view field, std::string_view clip,
                             const NutrientBounds& row, std::string_view name, bool pane) {
  // The reserved-row refusal is checked only for bound fields, ahead of any number check; other
  // fields go straight to feedPaste.
  if (nutrientEditable(field)) {
    if (std::optional<std::string> refusal = typingRefusal(name, pane)) {
      FeedCellChange out;
      out.refused = true;
      out.caption = "Warning...";
      out.message = *refusal;
      return out;
    }
  }
  return feedPaste(feedFieldOf(field), clip, FeedBounds{row.fixed, row.lower, row.upper},
                   Sign::Signed);
}

int deleteNutrient(problem::ActiveProblem& p, int pos, std::string_view name,
                   std::vector<int>& decimals) {
  // A negative position skips the table edits but still removes the ratios that name the nutrient.
  if (pos >= 0) {
    // The matrix row goes first; each parallel list then loses the same position only when it is
    // long enough, which keeps rows, names, units and decimals aligned.
    p.removeMatrixRow(pos);
    auto erase = [pos](auto& list) {
      if (pos < static_cast<int>(list.size())) list.erase(list.begin() + pos);
    };
    erase(p.nutrientEntry);
    erase(p.nutrientNames);
    erase(p.nutrientUnits);
    erase(decimals);
  }
  const std::size_t before = p.ratioEntry.size();
  p.deleteRatiosOfNutrient(rt::AllTrim(name));
  // The return value is how many ratio rows went: 5 before and 3 after gives 2.
  return static_cast<int>(before - p.ratioEntry.size());
}

void writeBackNutrients(problem::ActiveProblem& p, const std::vector<problem::Row>& gridRows,
                        bool markChanged) {
  std::vector<problem::Row> table = gridRows;
  for (problem::Row& r : table) {
    // Rows are padded to the full cell count before the comparison, so a short grid row that
    // equals a padded stored row counts as unchanged.
    if (r.size() < static_cast<std::size_t>(nutrientCell::CELLS)) r.resize(nutrientCell::CELLS, kBlank);
  }
  // When nothing changed, nutrientChanged is left as it was; a change sets it only when
  // markChanged asks for it.
  if (table == p.nutrientEntry) return;
  p.nutrientEntry = std::move(table);
  if (markChanged) p.nutrientChanged = true;
}

void refreshFromTable(std::vector<problem::Row>& gridRows, const std::vector<problem::Row>& table,
                      bool wholeRows) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    problem::Row from = table[i];
    // Each table row is padded to the full count first, so every copied cell exists.
    from.resize(nutrientCell::CELLS, kBlank);
    // Rows past the grid are appended, and with wholeRows every row is replaced; otherwise only
    // the name through the upper limit are copied and the grid's solution cells stay.
    if (i >= gridRows.size() || wholeRows) {
      if (i >= gridRows.size()) {
        gridRows.push_back(std::move(from));
      } else {
        gridRows[i] = std::move(from);
      }
      continue;
    }
    gridRows[i].resize(nutrientCell::CELLS, kBlank);
    for (int c = nutrientCell::NAME; c <= nutrientCell::UPPER; ++c) gridRows[i][static_cast<std::size_t>(c)] = from[static_cast<std::size_t>(c)];
  }
  // The grid ends with exactly the table's row count, so grid rows past the table are dropped.
  gridRows.resize(table.size());
}

void fillSolution(std::vector<problem::Row>& gridRows, const problem::ActiveProblem& p,
                  const std::vector<std::vector<std::string>>& result, bool pane) {
  // k counts named rows only and selects both the result row and, further down, the nutrientEntry
  // row whose available cells are copied.
  std::size_t k = 0;
  for (problem::Row& row : gridRows) {
    row.resize(nutrientCell::CELLS, kBlank);
    // A nameless row gets blank solution and shadow cells and takes no result row.
    if (isBlank(row[nutrientCell::NAME])) {
      row[nutrientCell::SOLUTION] = kBlank;
      row[nutrientCell::SHADOW] = kBlank;
      continue;
    }
    const std::vector<std::string> empty;
    const std::vector<std::string>& r = k < result.size() ? result[k] : empty;
    const std::string value = r.size() > 0 ? r[0] : kBlank;
    const std::string shadow = r.size() > 1 ? r[1] : kBlank;
    const double now = solutionNumber(value);
    // A run without a ration leaves the previous and difference cells as they were.
    if (p.solutionCount >= 2 && !p.lastRunNoRation) {
      if (!p.previousKept) row[nutrientCell::PREVIOUS] = row[nutrientCell::SOLUTION];
      row[nutrientCell::PREVIOUS_CHANGE] = solutionChange(now, solutionNumber(row[nutrientCell::PREVIOUS]));
    }
    if (p.nutrientSavedSolutionExists && !p.lastRunNoRation) {
      // The saved cell itself is not written here; only its difference to the new value is.
      row[nutrientCell::SAVED_CHANGE] = solutionChange(now, solutionNumber(row[nutrientCell::SAVED]));
    }
    row[nutrientCell::SOLUTION] = value;
    row[nutrientCell::SHADOW] = shadow;
    // The available and change cells are copied from the problem's row, with blanks for missing
    // cells. This happens only after a solve, and only in a pane or when a manual solution exists.
    if (p.solutionCount > 0 && (p.manualSolutionExists || pane) && k < p.nutrientEntry.size()) {
      const problem::Row& own = p.nutrientEntry[k];
      setCell(row, nutrientCell::AVAILABLE, cellOf(own, nutrientCell::AVAILABLE).empty() ? kBlank : cellOf(own, nutrientCell::AVAILABLE));
      setCell(row, nutrientCell::AVAILABLE_CHANGE,
              cellOf(own, nutrientCell::AVAILABLE_CHANGE).empty() ? kBlank : cellOf(own, nutrientCell::AVAILABLE_CHANGE));
    }
    ++k;
  }
}

int nutrientPicture(const problem::Row& row, const problem::ActiveProblem& p) {
  // Pictures appear only after a solve whose optimum state is "E"; a blank solution also gives 0.
  if (p.solutionCount == 0 || p.optimumState != "E") return 0;
  const std::string solution = cellOf(row, nutrientCell::SOLUTION);
  if (isBlank(solution)) return 0;
  const double value = solutionNumber(solution);
  // A hit needs exact equality, so a solution of 10.0001 against a bound of 10 draws nothing.
  auto at = [value](const std::string& bound) { return std::fabs(value - rt::Val(bound)) == 0; };
  const std::string fixed = cellOf(row, nutrientCell::FIXED);
  const std::string lower = cellOf(row, nutrientCell::LOWER);
  const std::string upper = cellOf(row, nutrientCell::UPPER);
  // When a fixed value is set, only it is compared and the limits are ignored.
  if (!isBlank(fixed)) return at(fixed) ? 1 : 0;
  const bool hasLower = !isBlank(lower);
  const bool hasUpper = !isBlank(upper);
  if (hasLower && !hasUpper) return at(lower) ? 1 : 0;
  if (!hasLower && hasUpper) return at(upper) ? 2 : 0;
  if (hasLower && hasUpper) {
    // With both limits the upper one is tested first, so when lower, upper and solution are all 10
    // the picture is 2.
    if (at(upper)) return 2;
    return at(lower) ? 1 : 0;
  }
  return 0;
}

std::vector<std::pair<std::string, std::string>> adjustmentData(
    const problem::ActiveProblem& p, const std::vector<problem::Row>& gridRows,
    const FeedGroupSource& groups) {
  std::vector<std::pair<std::string, std::string>> rows;
  // Nothing is produced without a solve, or under any model tag other than the two NRC tags.
  if (p.solutionCount == 0 || !nrcTag(p.modelTag)) return rows;
  auto solutionOf = [&](const char* name) -> std::optional<double> {
    // An absent nutrient gives no value, while one whose position lies past the grid reads as 0.
    const int pos = p.findNutrient(name);
    if (pos < 0) return std::nullopt;
    if (pos >= static_cast<int>(gridRows.size())) return 0.0;
    return solutionNumber(cellOf(gridRows[static_cast<std::size_t>(pos)], nutrientCell::SOLUTION));
  };
  const double dmi = solutionOf("DMI").value_or(0);
  // DMI must be positive because every ratio divides by it.
  if (dmi <= 0) return rows;
  auto shareOfDmiText = [](double v) { return rt::Str(roundDecimals(v, 2), problem::kNumberWidth, 2); };
  if (std::optional<double> tdn = solutionOf("TDN")) {
    // For example, TDN 14 and DMI 20 give 14 / 20 * 100 = 70.00.
    rows.emplace_back("Ration TDN Rate (%DMI)", shareOfDmiText(*tdn / dmi * 100));
  }
  // The EE and roughage NDF lines need the kTagNrc01 tag; the beef tag stops after the TDN line.
  if (p.modelTag != problem::kTagNrc01) return rows;
  if (std::optional<double> ee = solutionOf("EE")) {
    // EE is divided by DMI times 1000, so EE 800 and DMI 20 give 800 / 20000 * 100 = 4.00.
    rows.emplace_back("Ration EE Rate (%DMI)", shareOfDmiText(*ee / (dmi * 1000) * 100));
  }
  const int ndf = p.findNutrient("NDF");
  // Without an NDF nutrient, a group source, or a list returned by that source, the NDF line is
  // left out.
  if (ndf < 0 || !groups) return rows;
  const auto matrix = groups();
  if (!matrix) return rows;
  double sum = 0;
  for (std::size_t i = 0; i < p.feedNames.size(); ++i) {
    std::string group;
    for (const auto& [key, g] : *matrix) {
      // A feed takes the group of the first key equal to its trimmed name.
      if (rt::AllTrim(key) == rt::AllTrim(p.feedNames[i])) {
        group = rt::AllTrim(g);
        break;
      }
    }
    if (group != "Roughage") continue;
    // Only roughage feeds with a positive solution amount add to the sum, each as amount times its
    // NDF cell in the feed's column of the active matrix; missing cells read as 0.
    const double amount = i < p.feedEntry.size() ? solutionNumber(cellOf(p.feedEntry[i], feedCell::SOLUTION)) : 0;
    if (amount <= 0) continue;
    const auto& ndfRow = p.activeMatrix.size() > static_cast<std::size_t>(ndf)
                             ? p.activeMatrix[static_cast<std::size_t>(ndf)]
                             : problem::Cells{};
    const double content = i < ndfRow.size() ? rt::Val(ndfRow[i]) : 0;
    sum += amount * content;
  }
  // For example, roughage amounts 5 and 3 with NDF 0.5 and 0.6 sum to 4.3, which with DMI 20 gives
  // 21.50.
  rows.emplace_back("Roughage NDF Ratio (%DMI)", shareOfDmiText(sum / dmi * 100));
  return rows;
}

double dmiValueOf(const problem::Row& row, int nutrientSystem) {
  const std::string fixed = rt::AllTrim(cellOf(row, nutrientCell::FIXED));
  const std::string lower = rt::AllTrim(cellOf(row, nutrientCell::LOWER));
  const std::string upper = rt::AllTrim(cellOf(row, nutrientCell::UPPER));
  // A fixed value wins. Two limits give their midpoint rounded to 3 decimals, so 18 and 21 give
  // 19.5. A lone lower limit counts only under the INRA system, and anything else is 0.
  if (!fixed.empty()) return rt::Val(fixed);
  if (!lower.empty() && !upper.empty()) return roundDecimals((rt::Val(lower) + rt::Val(upper)) / 2, 3);
  if (nutrientSystem == problem::kInraSystem && !lower.empty()) return rt::Val(lower);
  return 0;
}

MarginOutcome applySafetyMargin(std::vector<problem::Row>& gridRows,
                                const problem::ActiveProblem& p, const std::string& margin,
                                long* dmiRecord) {
  // A blank margin ends the call before the DMI row is looked up.
  if (isBlank(margin)) return MarginOutcome::NoMargin;
  const int pos = p.findNutrient("DMI");
  if (pos < 0 || pos >= static_cast<int>(gridRows.size())) return MarginOutcome::NoDmiRow;
  // The 1-based record number is reported as soon as the row is found, even when the margin is not
  // applied afterwards.
  if (dmiRecord) *dmiRecord = pos + 1;
  problem::Row& row = gridRows[static_cast<std::size_t>(pos)];
  const double dmi = dmiValueOf(row, p.nutrientSystem);
  // A DMI of 0, meaning no fixed value and no usable limits, cannot carry a margin.
  if (dmi == 0) return MarginOutcome::NoValue;
  // A margin below 0 % would put the lower limit above the upper; the dialog refuses it
  // before this.
  const std::optional<dialogs::MarginLimits> limits = dialogs::marginLimits(dmi, margin);
  if (!limits) return MarginOutcome::Refused;
  row.resize(nutrientCell::CELLS, kBlank);
  // Both limits are written with 3 decimals, and the fixed value is blanked so that the new range
  // applies.
  row[nutrientCell::UPPER] = rt::Str(limits->upper, problem::kNumberWidth, 3);
  row[nutrientCell::LOWER] = rt::Str(limits->lower, problem::kNumberWidth, 3);
  row[nutrientCell::FIXED] = kBlank;
  return MarginOutcome::Applied;
}

NutrientMenuState openingMenuState(const problem::ActiveProblem& p, bool fileOpen, double dmi,
                                   bool pane) {
  NutrientMenuState s;
  s.solution = p.enoughData;
  // The estimate entries are set only with a file open or in a pane: NRC under the standard system
  // and INRA otherwise, never both.
  if (fileOpen || pane) {
    s.nrcEstimates = p.nutrientSystem == problem::kStandardSystem;
    s.inraEstimates = !s.nrcEstimates;
  }
  s.description = !p.animalDescriptionLines.empty();
  // Margins are offered only when the DMI value is nonzero.
  s.margins = dmi != 0;
  s.contributions = p.solutionCount > 0;
  s.adjustment = p.solutionCount > 0 && p.nutrientSystem == problem::kStandardSystem && nrcTag(p.modelTag);
  return s;
}

NutrientMenuState afterSolutionMenuState(const problem::ActiveProblem& p, bool pane) {
  NutrientMenuState s;
  if (pane) {
    // A pane with no solution gets every entry off; otherwise it offers contributions, plus an
    // adjustment that needs both the standard system and an NRC tag.
    if (p.solutionCount == 0) return s;
    s.contributions = true;
    s.adjustment = p.nutrientSystem == problem::kStandardSystem && nrcTag(p.modelTag);
    return s;
  }
  // The window turns contributions on without checking the solution count and ties the adjustment
  // to the tag alone.
  s.contributions = true;
  s.description = !p.animalDescriptionLines.empty();
  s.adjustment = nrcTag(p.modelTag);
  return s;
}

}  // namespace vexa::entry
