#pragma once
// The rules of the nutrient-ratio grids, with no window: the field lists of the window and its
// panes, the captions, the marker picture of a row, what a typed or pasted value becomes (the
// fixed-value and limit rules of the feed grid, shared), the duplicate test, choosing a new
// ratio, dropping the ratios of a deleted nutrient and the write-back of the rows.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entry/feed_rules.h"
#include "platform/arrays/array_server.h"
#include "problem/active_problem.h"

namespace vexa::entry {

// The 13 fields of a ratio row, in the order of the cells of ratioEntry.
inline constexpr const char* kRatioFields[] = {
    "BMONAME1",  "BMONAME2",  "BMOFIX",    "BMOLLIMIT",  "BMOULIMIT",
    "BMOACOZUM", "BMOSPRICE", "BMOOCOZUM", "BMOCFARKI",  "BMOKCOZUM",
    "BMOKCFARKI", "BMOMCOZUM", "BMOMCFARKI"};
inline constexpr int kRatioFieldCount = 13;
inline constexpr int kCompactRatioFieldCount = 7;

// Which ratio grid: the stand-alone window, the pane of the nutrient and ratio window, the
// compact pane of the four-pane window.
enum class RatioGrid { Window, Pane, Compact };

int ratioFieldCount(RatioGrid grid);
// Field list of the array server (ratioGroupStructure): the names 15 characters, the others 11.
std::vector<ArrayField> ratioGroupStructure(RatioGrid grid);
// Two-line caption of a field ("\n" between the lines).
std::string ratioCaption(RatioGrid grid, std::string_view field);
// The fixed value and the two limits take typed input.
bool ratioEditable(std::string_view field);
// Solution columns drawn in red when their value is marked with "*".
bool ratioMarkable(std::string_view field);

// The marker picture of a row: 0 none, 1 held at its fixed value or lower limit, 2 held at its
// upper limit; only after an optimal solution.
int ratioPicture(const problem::Row& row, const problem::ActiveProblem& p);

// A typed value at the end of an edit, and a paste, under the fixed-value and limit rules; a
// ratio's fixed value and limits may be negative.
FeedCellChange ratioEditEnd(std::string_view field, std::string_view typed, std::string_view before,
                            const FeedBounds& row);
FeedCellChange ratioPaste(std::string_view field, std::string_view clip, const FeedBounds& row);

// The grid's rows from the problem's ratio table: every row padded to 13 cells, the reduced
// pane's cut to its first 7.
std::vector<problem::Row> ratioGridRows(const problem::ActiveProblem& p, RatioGrid grid);
std::vector<ArrayRow> toRatioArrayRows(const std::vector<problem::Row>& rows, RatioGrid grid);

// An empty ratio row (emptyRatioRow), and one naming a new ratio.
problem::Row emptyRatioRow();
problem::Row newRatioRow(std::string_view numerator, std::string_view denominator);

// Whether a row names this ratio (isRatioExist): both names compared as keys, each on its own,
// so "CA" over "P" and "C" over "AP" are different ratios; the reversed ratio is another one.
bool isRatioExist(const std::vector<problem::Row>& rows, std::string_view numerator,
                std::string_view denominator);

// Choosing a new ratio (addButton): the numerator from the nutrient names, the denominator from
// the names left. `choose` shows the chooser with a caption and the names and returns the chosen
// position from 1, 0 for none.
struct RatioTexts {
  const char* numeratorCaption;
  const char* denominatorCaption;
  const char* duplicateCaption;
  const char* duplicateText;
};
RatioTexts ratioTexts(RatioGrid grid);
// Caption of the warning about a limit beside a fixed value.
const char* fixedWarningCaption(RatioGrid grid);
struct RatioChoice {
  std::string numerator, denominator;  // trimmed
  bool duplicate = false;              // already a ratio of the grid: nothing to add
};
using Chooser = std::function<int(const std::string& caption, const std::vector<std::string>& names)>;
std::optional<RatioChoice> chooseRatio(const std::vector<std::string>& nutrientNames,
                                       const std::vector<problem::Row>& rows, RatioGrid grid,
                                       const Chooser& choose);

// The rows that name the nutrient (trimmed names compared exactly, letter case counting), for
// delRatio; positions from 0, ascending.
std::vector<std::size_t> ratiosNaming(const std::vector<problem::Row>& rows, std::string_view nutrient);

// Write-back of the window and the two-pane window's pane: the whole table becomes the grid's
// rows, 13 cells each, in grid order.
// `markChanged` sets ratioChanged when the rows differ from the problem's (the panes leave it to
// their owner).
void writeBackRatios(problem::ActiveProblem& p, const std::vector<problem::Row>& rows,
                     bool markChanged = true);
// Write-back of the reduced pane: cells 1 to 5 of each pane row go into the table row at the
// same position, and the table is cut to the pane's row count. The solution cells (6 to 13)
// stay with their own ratio: a row takes them from the table row that names the same two
// nutrients, so a ratio deleted in the middle does not leave its solution beside the next one;
// a ratio new to the table starts with blank solution cells.
void writeBackReducedRatios(problem::ActiveProblem& p, const std::vector<problem::Row>& paneRows);

}  // namespace vexa::entry
