/*
 * Adapts the nutrient window's rules to the two composite-window panes. The pane kind chooses the
 * field count, the wording of warnings and questions, and whether rows are cut to seven cells.
 * Rows travel from the problem's nutrientEntry into pane rows through paneRows,
 * compactNutrientRows, addedNutrientRows and refillPaneRows. They go back by position through
 * writeBackCompactNutrients, padded with number-width blanks or truncated by cutTo. Paste and
 * hand-over refreshes reuse nutrientPaste and refreshFromTable and only reword or cut their
 * results.
 */
#include "entry/nutrient_pane_rules.h"

#include <algorithm>

#include "platform/rt/strings.h"
#include "problem/matrix_edits.h"

namespace vexa::entry {

namespace {

namespace nutrientCell = problem::nutrientCell;

// This is the padding cell for every widened row, the name cell included, so a padded name is
// number-width rather than name-width.
const std::string kBlank(problem::kNumberWidth, ' ');
constexpr int kCompactFields = 7;

const char* const kYouHaveConducted =
    "You have conducted new cattle Nutrient requirement estimation calculations...";
const char* const kNewEstimateMade = "A new cattle Nutrient requirement estimate has been made...";
const char* const kNoteNames =
    "NOTE: Only animals of the same type and standard nutrient names are valid.";

// Longer rows lose their trailing cells and shorter ones are padded, so each row ends with exactly
// the pane's cell count.
void cutTo(NutrientPaneKind kind, std::vector<problem::Row>& rows) {
  const auto n = static_cast<std::size_t>(paneFieldCount(kind));
  for (problem::Row& r : rows) r.resize(n, kBlank);
}

}  // namespace

int paneFieldCount(NutrientPaneKind kind) {
  return kind == NutrientPaneKind::Compact ? kCompactFields : kNutrientFieldCount;
}

std::vector<ArrayField> paneArrayFields(NutrientPaneKind kind) {
  std::vector<ArrayField> fields = nutrientGroupStructure();
  // The BesideFeeds count equals the full structure, so only the reduced pane shortens the list.
  fields.resize(static_cast<std::size_t>(paneFieldCount(kind)));
  return fields;
}

std::vector<problem::Row> compactNutrientRows(const std::vector<problem::Row>& rows) {
  std::vector<problem::Row> out = rows;
  cutTo(NutrientPaneKind::Compact, out);
  return out;
}

std::vector<ArrayRow> paneRows(NutrientPaneKind kind, const std::vector<problem::Row>& rows) {
  // For the reduced pane the rows are cut to 7, nutrientArrayRows pads them back to 13, and the
  // resize cuts them to 7 again; a longer row of the other pane is cut to 13.
  std::vector<ArrayRow> out = nutrientArrayRows(kind == NutrientPaneKind::Compact ? compactNutrientRows(rows) : rows);
  for (ArrayRow& r : out) r.resize(static_cast<std::size_t>(paneFieldCount(kind)), kBlank);
  return out;
}

std::optional<std::string> paneTypingRefusal(std::string_view name, NutrientPaneKind kind) {
  // The name is trimmed on both sides, so a blank-padded "DM" is refused too; only the DM message
  // differs between the panes.
  const std::string n = rt::AllTrim(name);
  if (n == "DM") {
    return std::string(kind == NutrientPaneKind::Compact
                           ? "DM is for the calculation air dry amounts. Do not try to give limits!"
                           : "DM is for the calculation of air dry amounts. Do not try to give limits!");
  }
  if (n == "WATER") return std::string("WATER is for control purposes. Do not try to give limits!");
  return std::nullopt;
}

const char* paneDeleteCaption(NutrientPaneKind kind) {
  return kind == NutrientPaneKind::Compact ? "Warnin..." : "Warning...";
}

FeedCellChange panePaste(std::string_view field, std::string_view clip, const NutrientBounds& row,
                         NutrientPaneKind kind) {
  // An empty name: the panes' Paste does not look at the nutrient.
  FeedCellChange out = nutrientPaste(field, clip, row, "", false);
  // Only the BesideFeeds pane rewords the incompatible-data refusal, and only for the upper limit;
  // every other result passes through unchanged.
  if (out.refused && out.message == kIncompatibleText && field == "BMULIMIT" &&
      kind == NutrientPaneKind::BesideFeeds) {
    out.message = "Incompatible Data entry...";
  }
  return out;
}

void writeBackCompactNutrients(problem::ActiveProblem& p, const std::vector<problem::Row>& rows) {
  // The loop stops at the shorter of pane and table: extra pane rows are dropped, and table rows
  // past the pane keep all their cells.
  for (std::size_t i = 0; i < rows.size() && i < p.nutrientEntry.size(); ++i) {
    problem::Row& to = p.nutrientEntry[i];
    // A short table row is widened through the upper limit so the copied cells have a slot; the
    // cells after that keep what they held.
    if (to.size() < static_cast<std::size_t>(nutrientCell::UPPER + 1)) to.resize(nutrientCell::UPPER + 1, kBlank);
    for (int c = nutrientCell::NAME; c <= nutrientCell::UPPER && static_cast<std::size_t>(c) < rows[i].size(); ++c) {
      to[static_cast<std::size_t>(c)] = rows[i][static_cast<std::size_t>(c)];
    }
  }
}

void fillCompactSolution(std::vector<problem::Row>& rows,
                         const std::vector<std::vector<std::string>>& result) {
  std::size_t n = 0;
  for (problem::Row& row : rows) {
    // Rows are only widened here, never shortened, so a longer row keeps its extra cells.
    row.resize(std::max(row.size(), static_cast<std::size_t>(kCompactFields)), kBlank);
    // A nameless row does not use up a result row: with rows A, blank and B and results r0 and r1,
    // B takes r1.
    if (rt::AllTrim(row[nutrientCell::NAME]).empty()) {
      row[nutrientCell::SOLUTION] = row[nutrientCell::SHADOW] = kBlank;
      continue;
    }
    const std::vector<std::string>* r = n < result.size() ? &result[n] : nullptr;
    // A missing or empty result row blanks the cell.
    row[nutrientCell::SOLUTION] = r && !r->empty() ? (*r)[0] : kBlank;
    row[nutrientCell::SHADOW] = r && r->size() > 1 ? (*r)[1] : kBlank;
    ++n;
  }
}

std::vector<problem::Row> addedNutrientRows(NutrientPaneKind kind, const problem::ActiveProblem& p,
                                            std::size_t have) {
  std::vector<problem::Row> out;
  // When `have` is at or past the table size, no rows are produced.
  for (std::size_t i = have; i < p.nutrientEntry.size(); ++i) out.push_back(p.nutrientEntry[i]);
  cutTo(kind, out);
  return out;
}

void refillPaneRows(NutrientPaneKind kind, std::vector<problem::Row>& rows,
                    const std::vector<problem::Row>& table, bool replaced) {
  // refreshFromTable also appends or drops rows to match the table's count before the cut.
  refreshFromTable(rows, table, replaced);
  cutTo(kind, rows);
}

HandoverTexts paneHandoverTexts(NutrientPaneKind kind, RequirementModelKind model) {
  const bool compact = kind == NutrientPaneKind::Compact;
  // The first sentence depends only on the pane and the note only on the model, except that INRA
  // uses the same pair in both panes.
  const std::string first = compact ? kNewEstimateMade : kYouHaveConducted;
  switch (model) {
    case RequirementModelKind::NrcDairy1989:
      return {first, compact ? kNoteNames
                             : "NOTE: Only animals of the same type and standard nutrients are valid."};
    case RequirementModelKind::NrcDairy2001:
      return {first, "NOTE: Valid only for animals of the same type and standard nutrient names."};
    case RequirementModelKind::NrcBeef2000:
      return {first, std::string(kNoteNames) +
                         "\nAlso, remove other limits (FI, NR and FIG) before solving..."};
    default:
      // The INRA question reads the same in both panes.
      return {kYouHaveConducted, kNoteNames};
  }
}

std::string paneNoDmiText(NutrientPaneKind kind) {
  if (kind == NutrientPaneKind::Compact) return kNoDmiPaneText;
  return "DMI value not available!\r\n\r\nFor this application, you run a new nutrient estimation "
         "process.";
}

FeedGroupSource roughageGroups() {
  // The lambda checks roughageFeedList each time it is called, not when roughageGroups builds it.
  return []() -> std::optional<std::vector<std::pair<std::string, std::string>>> {
    if (!problem::roughageFeedList()) return std::nullopt;
    std::vector<std::pair<std::string, std::string>> groups;
    // Every code is paired with the group name that adjustmentData compares against.
    for (const std::string& key : problem::roughageCodes) groups.emplace_back(key, "Roughage");
    return groups;
  };
}

}  // namespace vexa::entry
