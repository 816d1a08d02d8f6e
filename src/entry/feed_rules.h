#pragma once
// The rules of the feed grid, with no window: the field list, the captions and footers of the
// columns, the row picture, what a typed or pasted value becomes in a cell, the write-back of
// the grid rows into the active problem by feed key, and the conversion of amounts between the
// as-fed and the dry-matter basis. Every feed grid of the program (the feed window and the
// feed panes) builds on these.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/number_text.h"
#include "platform/arrays/array_server.h"
#include "problem/active_problem.h"

namespace vexa::entry {

// The 15 fields of a feed row, in the order of the cells of feedEntry.
inline constexpr const char* kFeedFields[] = {
    "YMNAME",   "YMPRICE",  "YMFIX",     "YMLLIMIT", "YMULIMIT",
    "YMACOZUM", "YMYUZDEKM", "YMGVERMIK", "YMAZFIAT", "YMOCOZUM",
    "YMCFARKI", "YMKCOZUM", "YMKCFARKI", "YMMCOZUM", "YMMCFARKI"};
inline constexpr int kFeedFieldCount = 15;

// Field list of the array server: YMNAME 30 characters (38 in the INRA system), the others 11.
std::vector<ArrayField> feedArrayFields(int nutrientSystem);

// Texts of the grid's captions.
std::string priceUnitText(const problem::ActiveProblem& p);   // "TL/Kg"
std::string entryModeUnitText(int entryMode);                 // "Kg" or "Kg DM"

// Caption of a field when the window opens; `modeCaptions` gives the wording used after an
// entry-mode change for the fixed and limit columns.
std::string feedCaption(std::string_view field, const problem::ActiveProblem& p,
                        bool modeCaptions = false);
// Description of a field (tooltip of its caption); empty for a field without one.
std::string feedDescription(std::string_view field);
// Footer of a column ("# ", "# " + total, or empty for none) as the solution state stands.
// `field` is a field name or "YMICON" for the picture column.
std::string feedFooter(std::string_view field, const problem::ActiveProblem& p);

// Which fields take typed input.
bool feedEditable(std::string_view field);

// The picture of a row: 0 none, 1 on its fixed amount or lower limit (or out of the ration
// with a maximum price), 2 on its upper limit.
int limitPicture(const problem::Row& row, const problem::ActiveProblem& p);

// The row key of a grid row: the trimmed name, in the INRA system the part before the first
// "-".
std::string feedRowKey(std::string_view nameCell, int nutrientSystem);

// The cells of a row that the rules between fixed amount and limits read.
struct FeedBounds {
  std::string fixed;
  std::string lower;
  std::string upper;
};

// What an edit that ends, or a paste, does to the row.
struct FeedCellChange {
  std::string text;          // what the edited cell stores
  bool blankFixed = false;   // the row's other cells that become blank
  bool blankLower = false;
  bool blankUpper = false;
  bool tone = false;         // the error tone
  bool priceChanged = false; // a price was typed: the price-save commands come on
  // A message box to show: its caption and text (empty: none).
  std::string caption;
  std::string message;
  bool refused = false;      // a paste that changes nothing
  bool blankClipboard = false;
};

// The refusal of a typed limit that crosses the other one; each named with its value, e.g.
// "lower limit 12" and "upper limit 10.000".
std::string crossingLimitsText(const std::string& typed, const std::string& other);

inline constexpr const char* kFixedFirstText =
    "For Lower/Upper limit entry, first delete the fixed entry!";
inline constexpr const char* kIncompatibleText = "Incompatible data entry...";
inline constexpr const char* kNotNumberText = kPasteNotNumberText;

// Whether the fixed value and the limits of a grid take a leading minus: a feed amount or a
// group amount cannot be negative, a nutrient or ratio limit can (DCAD and balance nutrients
// have negative limits). Prices and available amounts are never negative.
enum class Sign { Unsigned, Signed };

// A typed value at the end of an edit of `field`. `typed` is the editor's text, `before` the
// cell's text before the edit. A refused limit leaves the cell as it was; so does a minus where
// the cell takes none, with the error tone (the minus is never dropped without a word).
FeedCellChange feedEditEnd(std::string_view field, std::string_view typed,
                           std::string_view before, const FeedBounds& row,
                           Sign sign = Sign::Unsigned);
// A paste of the clipboard text into `field`: text that is not a number is refused with a
// message, a negative number where the cell takes none with the error tone.
FeedCellChange feedPaste(std::string_view field, std::string_view clip, const FeedBounds& row,
                         Sign sign = Sign::Unsigned);

// The write-back: each grid row replaces the problem's row of the feed with its key (the whole
// row, all cells), and its in-stock flag goes with it; rows without a feed are skipped. Sets
// feedChanged when a row or a flag differs from the problem's (a window closed without an edit
// leaves the problem unchanged).
void writeBackFeeds(problem::ActiveProblem& p, const std::vector<problem::Row>& gridRows,
                    const std::vector<bool>& gridStock, bool markChanged = true);

// The feed rows as array-server rows and back.
std::vector<ArrayRow> toArrayRows(const std::vector<problem::Row>& rows);
std::vector<problem::Row> fromArrayRows(const std::vector<ArrayRow>& rows);

// Converting the fixed amounts and limits between as fed and dry matter.
struct ModeConversion {
  bool noDmNutrient = false;          // nothing was converted: the problem has no "DM"
  std::vector<std::string> warnings;  // one per cell of a feed without dry matter
  bool changed = false;               // at least one cell got a new value
};
inline constexpr const char* kNoDmText = "DM rate is not on the list yet...";
// `toDryMatter`: as fed to dry matter (x DM/100), else back (x 100/DM). A cell still showing
// what the last switch wrote is converted from that switch's full-precision value
// (p.exactFeedBounds), so switching there and back returns exactly the values typed; the
// cells show and keep the value rounded to 3 decimals.
ModeConversion convertEntryMode(std::vector<problem::Row>& rows, problem::ActiveProblem& p,
                                bool toDryMatter);

// The grid's rows ordered as the window shows them: by the solution, largest first, rows
// without a solution after them in the problem's order. Returns the rows and their in-stock
// flags in that order.
struct SortedFeeds {
  std::vector<problem::Row> rows;
  std::vector<bool> stock;
};
SortedFeeds sortFeedEntry(const problem::ActiveProblem& p);

}  // namespace vexa::entry

namespace vexa::entry {

// The texts of the cost and share fields of the window's header; a field whose value is not
// set is empty (an earlier figure never stays beside a new solution).
struct FeedHeader {
  std::string cost, previous, change, saved, savedChange, available, availableChange;
  std::string roughage, concentrate;
};
FeedHeader costsAndDifferences(const problem::ActiveProblem& p);
// A roughage or concentrate share (% of the dry matter) as its header field shows it, at most
// 5 characters with up to 2 decimals ("62.50", "100.0"): never asterisks.
std::string shareFieldText(double share);

}  // namespace vexa::entry
