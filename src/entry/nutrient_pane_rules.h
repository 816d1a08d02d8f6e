#pragma once
// What the two nutrient panes of the composite windows do differently from the nutrient
// window, with no window: the wording of their warnings and questions, the seven-cell rows of
// the four-pane window's pane and their write-back by position, the solution cells of that
// pane, the rows that the add-nutrient picker appended, the refill after a requirement
// hand-over and the roughage list of the ration adjustment data. The shared editing rules are
// those of entry/nutrient_rules.h.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/requirement_models.h"
#include "entry/nutrient_rules.h"
#include "entry/requirement_handover.h"
#include "problem/active_problem.h"

namespace vexa::entry {

// NutrientPaneBesideFeeds: the pane of "Feed Ingredient + Nutrient Data Entry" (13 fields);
// CompactNutrientPane: the pane of "Quadruple Data Entry Window" (7 fields).
enum class NutrientPaneKind { BesideFeeds, Compact };

// Fields of the pane's row store.
int paneFieldCount(NutrientPaneKind kind);
std::vector<ArrayField> paneArrayFields(NutrientPaneKind kind);
// The pane's rows from the problem's nutrient rows: the four-pane pane takes cells 1 to 7 of
// each (compactNutrientRows), the other pane the whole rows widened to 13 cells.
std::vector<ArrayRow> paneRows(NutrientPaneKind kind, const std::vector<problem::Row>& rows);
std::vector<problem::Row> compactNutrientRows(const std::vector<problem::Row>& rows);

// The warning that keeps a row from being typed into, or nothing ("DM" and "WATER").
std::optional<std::string> paneTypingRefusal(std::string_view name, NutrientPaneKind kind);
// Caption of the refusal to delete "DM" or "DMI".
const char* paneDeleteCaption(NutrientPaneKind kind);
// A paste of the clipboard into `field`: the limit rules, with the pane's wording; a paste that
// is not a number is refused. The row's name plays no part.
FeedCellChange panePaste(std::string_view field, std::string_view clip, const NutrientBounds& row,
                         NutrientPaneKind kind);

// The write-back of the four-pane pane: cells 1 to 5 of pane row i go into row i of the
// problem's nutrient rows; the solution cells there and every row beyond stay.
void writeBackCompactNutrients(problem::ActiveProblem& p, const std::vector<problem::Row>& rows);

// The solution and shadow-price cells of the four-pane pane from the result table: the n-th
// named row takes the n-th result row; a row with an empty name gets blanks.
void fillCompactSolution(std::vector<problem::Row>& rows,
                         const std::vector<std::vector<std::string>>& result);

// The rows that the add-nutrient picker appended to the problem (positions beyond the pane's
// `have` rows), cut to the pane's fields.
std::vector<problem::Row> addedNutrientRows(NutrientPaneKind kind, const problem::ActiveProblem& p,
                                            std::size_t have);

// After a hand-over: the pane's rows follow the problem's table by position (cells 1 to 5 after
// a merge, whole rows after a replacement), cut to the pane's fields.
void refillPaneRows(NutrientPaneKind kind, std::vector<problem::Row>& rows,
                    const std::vector<problem::Row>& table, bool replaced);

// The wording of the replacement question of a pane for a model.
HandoverTexts paneHandoverTexts(NutrientPaneKind kind, RequirementModelKind model);

// "DMI value not available!" as each pane words it.
std::string paneNoDmiText(NutrientPaneKind kind);

// The roughage feeds of the program's reference matrix (group "Roughage", the list the whole
// program uses) as the feed-group source of the ration adjustment data.
FeedGroupSource roughageGroups();

}  // namespace vexa::entry
