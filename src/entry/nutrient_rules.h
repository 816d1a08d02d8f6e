#pragma once
// The rules of the nutrient grid, with no window: the 13-field row layout, the decimals of each
// nutrient, the reserved rows, what a typed or pasted value becomes in a cell (the feed grid's
// checks between a fixed value and its limits, reused), deleting a nutrient with its matrix row
// and ratios, the positional write-back, the fill of the solution cells from the published
// nutrient result table, the status picture, the ration adjustment figures, the DMI safety
// margins and which menu items the problem's state allows. The nutrient window and every
// nutrient pane build on these.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "entry/feed_rules.h"
#include "entry/solution_columns.h"
#include "platform/arrays/array_server.h"
#include "problem/active_problem.h"

namespace vexa::entry {

// The 13 fields of a nutrient row, in the order of the cells of nutrientEntry.
inline constexpr const char* kNutrientFields[] = {
    "BMNAME",   "BMUNIT",   "BMFIX",     "BMLLIMIT", "BMULIMIT", "BMACOZUM", "BMSPRICE",
    "BMOCOZUM", "BMCFARKI", "BMKCOZUM", "BMKCFARKI", "BMMCOZUM", "BMMCFARKI"};
inline constexpr int kNutrientFieldCount = 13;

// Field list of the row store: BMNAME 15 characters, the others 11, all text.
std::vector<ArrayField> nutrientGroupStructure();

// The problem's nutrient rows as row-store rows: a copy, every row extended to 13 cells with
// 11 blanks (rows read from a problem file carry 11).
std::vector<ArrayRow> nutrientArrayRows(const std::vector<problem::Row>& rows);

// The field name at a grid position of the data columns (1 BMNAME .. 13), empty beyond.
std::string nutrientField(int position);
// Which fields take typed input: the fixed value and the two limits.
bool nutrientEditable(std::string_view field);

// ---- decimals -------------------------------------------------------------------------------

// One nutrient definition of the selected reference matrix: its short name and decimals.
struct NutrientDecimals {
  std::string abbreviation;
  int decimals = 4;
};
// The definitions the windows read (nutrientDesc), installed by the level that loads them.
using NutrientDefinitionSource = std::function<std::vector<NutrientDecimals>()>;
void setNutrientDefinitionSource(NutrientDefinitionSource source);
std::vector<NutrientDecimals> nutrientDefinitions();

// nutrientDecimals: 4 for every nutrient, replaced by the decimals of the first nutrient whose name is
// a definition's abbreviation (the last definition naming it wins).
std::vector<int> loadNutrientDecimals(const std::vector<std::string>& names,
                            const std::vector<NutrientDecimals>& definitions);

// A typed number cut to `decimals`, rounded to at most 3 and written with 3 decimals,
// right-aligned in 11 ("12,345" with 2 -> "     12.340").
std::string nutrientNumber(std::string_view typed, int decimals);

// ---- reserved rows --------------------------------------------------------------------------

// The warning that refuses typing into a row, or nothing: "DM" and "WATER" (names with
// trailing blanks removed, compared exactly). The pane's wording differs and lets "WATER" be
// typed into.
std::optional<std::string> typingRefusal(std::string_view name, bool pane = false);
// "DM" and "DMI" cannot be deleted; the refusal text for the name, or nothing.
std::optional<std::string> deletionRefusal(std::string_view name, bool pane = false);
// The question before the nutrient `name` (trimmed) is deleted, naming it.
std::string deletionQuestion(std::string_view name);

// ---- edits and paste ------------------------------------------------------------------------

struct NutrientBounds {
  std::string fixed;
  std::string lower;
  std::string upper;
};

// What a typed value at the end of an edit of `field` does to the row; `before` is the cell's
// text before the edit. A refused limit keeps the cell's old text; an accepted number is cut to
// `decimals` and shown with 3. Fixed values and limits may be negative (DCAD, balances).
FeedCellChange nutrientEditEnd(std::string_view field, std::string_view typed,
                               std::string_view before, const NutrientBounds& row, int decimals);
// A paste of the clipboard into `field` of the row named `name`: not a number, a limit that
// crosses the other one, a limit beside a fixed value, and the rows that refuse typing are
// refused as typing would be; a negative number is a number.
FeedCellChange nutrientPaste(std::string_view field, std::string_view clip,
                             const NutrientBounds& row, std::string_view name, bool pane = false);

// ---- delete and write-back ------------------------------------------------------------------

// Removes position `pos` (0-based) from nutrientEntry, nutrientNames, nutrientUnits, the active matrix
// (matChanged) and `decimals`, then every ratio naming `name` (ratioChanged). Returns the number of
// ratios removed. Positions outside the table change nothing but the ratios.
int deleteNutrient(problem::ActiveProblem& p, int pos, std::string_view name,
                   std::vector<int>& decimals);

// The write-back: nutrientEntry becomes an independent copy of the grid rows, record n as row n.
// Sets nutrientChanged when `markChanged` and the rows differ from the problem's.
void writeBackNutrients(problem::ActiveProblem& p, const std::vector<problem::Row>& gridRows,
                        bool markChanged = true);

// After a requirement hand-over: the grid rows follow the problem's table by position. A merge
// (`wholeRows` false) takes cells 1 to 5 and keeps the solution cells; a replacement takes
// whole rows. Rows beyond the table are dropped, so no leftover record stays.
void refreshFromTable(std::vector<problem::Row>& gridRows, const std::vector<problem::Row>& table,
                      bool wholeRows);

// ---- solution -------------------------------------------------------------------------------

// Fills the solution cells of the grid rows from the published nutrient result table
// (nutrientResult: per named row, cell 1 the value, cell 2 the shadow price): the previous solution
// and Diff-I from the second run, Diff-II with a saved solution, the available ration's cells
// from the problem's rows. `pane` copies the available cells whenever a run was made.
void fillSolution(std::vector<problem::Row>& gridRows, const problem::ActiveProblem& p,
                  const std::vector<std::vector<std::string>>& result, bool pane = false);

// solutionNumber and solutionChange, which the fill uses, are the ratio and group grids' ones
// (entry/solution_columns.h).

// The status picture of a row after an optimum: 0 none, 1 held at its fixed value or lower
// limit, 2 held at its upper limit.
int nutrientPicture(const problem::Row& row, const problem::ActiveProblem& p);

// ---- ration adjustment data -----------------------------------------------------------------

inline constexpr const char* kNrcOnlyText = "This function is valid in NRC system...";
// The feed key -> group ("GRUBU") of the program's reference matrix, or nothing when it did
// not open.
using FeedGroupSource = std::function<std::optional<std::vector<std::pair<std::string, std::string>>>()>;
// The rows (caption, value with 2 decimals) of "&Ration Adjustment Data" from the grid's
// solution cells; empty when no run was made or the tag is not an NRC-2001 or NRC-2000 beef
// one. `groups` is asked only for the roughage NDF ratio.
std::vector<std::pair<std::string, std::string>> adjustmentData(
    const problem::ActiveProblem& p, const std::vector<problem::Row>& gridRows,
    const FeedGroupSource& groups);

// ---- DMI safety margins ---------------------------------------------------------------------

inline constexpr const char* kNoMarginText = "No valid safety margin has been entered...";
inline constexpr const char* kNoDmiText =
    "DMI value not available!\r\n\r\nFor this application, you ran a new nutrient estimation "
    "process.";
inline constexpr const char* kNoDmiPaneText =
    "DMI value not available!\r\n\r\nFor this application, you ran a new nutrient estimate "
    "process.";

enum class MarginOutcome {
  NoDmiRow,   // no "DMI" nutrient: nothing happens, nothing is said
  NoValue,    // the row gives no DMI value
  NoMargin,   // the margin is empty: nothing changed
  Refused,    // the margin is below 0 % (the limits would cross): nothing changed
  Applied,
};
// The DMI value of the row: its fixed value, else the mean of both limits, else (INRA) its
// lower limit, else 0.
double dmiValueOf(const problem::Row& row, int nutrientSystem);
// Turns the DMI row's value into limits around it; the fixed value is cleared.
MarginOutcome applySafetyMargin(std::vector<problem::Row>& gridRows,
                                const problem::ActiveProblem& p, const std::string& margin,
                                long* dmiRecord = nullptr);

// ---- menus ----------------------------------------------------------------------------------

// The items the window enables when it opens (each a pair of window menu and context menu).
struct NutrientMenuState {
  bool solution = false;       // 9581 (always enabled; noted for enoughData)
  bool nrcEstimates = false;   // 9573 / 9603
  bool inraEstimates = false;  // 9574 / 9604
  bool description = false;    // 9576 / 9598
  bool margins = false;        // 9571 / 9596
  bool contributions = false;  // 9579 / 9601
  bool adjustment = false;     // 9577 / 9599
};
// `fileOpen`: a problem file is open (the pane does not ask); `dmi`: the problem's current DMI.
NutrientMenuState openingMenuState(const problem::ActiveProblem& p, bool fileOpen, double dmi,
                                   bool pane = false);
// After a solution (enableContextMenuItems); the pane acts only after a run and never on the
// description.
NutrientMenuState afterSolutionMenuState(const problem::ActiveProblem& p, bool pane = false);

}  // namespace vexa::entry
