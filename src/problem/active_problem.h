#pragma once
// The active problem: the open ration task as tables of text cells, with its parameters,
// solution state and one changed flag per section. There is exactly one, reached through
// activeProblem(); the problem-file reader fills it, the entry windows, pickers and requirement
// hand-over edit it, the optimizers solve into it and the writer stores it.
//
// Members keep the names under which every part of the program knows these values
// (feedNames, nutrientEntry, ...). Rows of the tables are matched by key (findFeed, findNutrient,
// findGroup), never by a grid position.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {
class TableServer;
}  // namespace vexa

namespace vexa::problem {

using Row = std::vector<std::string>;
using Cells = std::vector<std::string>;

// Cell positions (0-based) of a feed-ingredient row (15 cells).
namespace feedCell {
enum : int {
  NAME = 0, PRICE, FIXED, LOWER, UPPER, SOLUTION, DM_PERCENT, AS_FED, MAX_PRICE, PREVIOUS,
  PREVIOUS_CHANGE, SAVED, SAVED_CHANGE, AVAILABLE, AVAILABLE_CHANGE, CELLS
};
}
// Nutrient row (11 cells as read, 13 once a grid or the available ration added the last two).
namespace nutrientCell {
enum : int {
  NAME = 0, UNIT, FIXED, LOWER, UPPER, SOLUTION, SHADOW, PREVIOUS, PREVIOUS_CHANGE, SAVED,
  SAVED_CHANGE, AVAILABLE, AVAILABLE_CHANGE, READ_CELLS = 11, CELLS = 13
};
}
// Nutrient-ratio row.
namespace ratioCell {
enum : int {
  NUMERATOR = 0, DENOMINATOR, FIXED, LOWER, UPPER, SOLUTION, SHADOW, PREVIOUS, PREVIOUS_CHANGE,
  SAVED, SAVED_CHANGE, AVAILABLE, AVAILABLE_CHANGE, READ_CELLS = 11, CELLS = 13
};
}
// Feed-group row.
namespace grp {
enum : int {
  NAME = 0, FIXED, LOWER, UPPER, SOLUTION, DMI_PERCENT, SHADOW, PREVIOUS, PREVIOUS_CHANGE, SAVED,
  SAVED_CHANGE, AVAILABLE, AVAILABLE_CHANGE, READ_CELLS = 11, CELLS = 13
};
}

// Widths of the text cells.
inline constexpr int kNumberWidth = 11;
inline constexpr int kFeedNameWidth = 30;
inline constexpr int kInraFeedNameWidth = 38;
inline constexpr int kNutrientNameWidth = 15;
inline constexpr int kGroupNameWidth = 20;

// Nutrient systems and entry modes.
inline constexpr int kStandardSystem = 1;
inline constexpr int kInraSystem = 2;
inline constexpr int kAirDry = 1;
inline constexpr int kDryMatter = 2;

// Tags of the remembered requirement-model inputs.
inline constexpr const char* kTagNrc89 = "NRC_DC_89";
inline constexpr const char* kTagNrc01 = "NRC_DC_01";
inline constexpr const char* kTagNrcBeef = "NRC_BC_01";

// The full-precision value behind a feed's fixed amount or limit after an entry-mode switch:
// the switch shows and writes the value rounded to 3 decimals (`shown`), but the next switch
// converts from `value`, so a switch there and back returns exactly what was typed. Once the
// cell holds another text (a real edit), the value no longer counts.
struct ExactBound {
  double value = 0;
  std::string shown;
  bool operator==(const ExactBound&) const = default;
};

struct ActiveProblem {
  // --- tables -------------------------------------------------------------------------------
  std::vector<std::string> feedNames;  // feed keys: trimmed name, or the INRA code (INRA system)
  std::vector<Row> feedEntry;            // feed rows, parallel to feedNames
  std::vector<bool> feedInStock;        // in-stock flags, parallel to feedNames
  std::vector<bool> feedInStockByGridRow;        // the same in the row order of the open feed grid
  std::vector<std::string> manualFeedAmounts; // manual-formulation amounts, parallel to feedNames
  std::vector<std::string> nutrientNames;  // nutrient names (trimmed)
  std::vector<std::string> nutrientUnits;  // nutrient units (trimmed), parallel to nutrientNames
  std::vector<Row> nutrientEntry;            // nutrient rows
  std::vector<Row> ratioEntry;           // nutrient-ratio rows
  std::vector<std::string> groupNames; // feed-group names (trimmed)
  std::vector<Row> groupEntry;           // feed-group rows
  std::vector<Cells> groupMembership;  // a row per group, a cell per feed (member or not)
  std::vector<Cells> activeMatrix;         // active matrix: a row per nutrient, a cell per feed
  std::vector<std::string> parameterItems;     // parameter items (kind, quantity, currency, weight unit,
                                       // saved cost, saved total)
  std::vector<std::string> animalDescriptionLines;    // animal-description lines
  // Feed bounds as the last entry-mode switch computed them, by feed key (folded) and cell.
  std::map<std::string, ExactBound> exactFeedBounds;

  // --- problem-wide values ------------------------------------------------------------------
  int nutrientSystem = 0;      // nutrient system: 1 standard, 2 INRA; 0 before any problem
  int entryMode = 0;        // entry mode: 1 air-dry, 2 dry-matter based; 0 before any problem
  float nrcBeefNe = 0.0f; // NE value taken over from the beef model
  bool enoughData = false;
  std::shared_ptr<TableServer> problemFileServer;  // server of the open problem file; empty when none

  // --- solution state -----------------------------------------------------------------------
  int solutionCount = 0;
  std::string optimumState;  // "E" optimum, "H" none found, empty: no solution made
  double solveCost = 0, optimalSolutionCost = 0, savedSolutionCost = 0;
  double activeSolutionTotal = 0, optimalSolutionTotal = 0, savedSolutionTotal = 0;
  double solutionPercentTotal = 0, asFedTotal = 0;
  bool feedSavedSolutionExists = false, nutrientSavedSolutionExists = false, ratioSavedSolutionExists = false, groupSavedSolutionExists = false;
  bool manualSolutionExists = false;
  double manualSolutionTotal = 0, manualSolutionCost = 0, manualDifferenceTotal = 0;
  double roughagePercent = 0, concentratePercent = 0;
  // What the last run did to the comparison cells. A run that finds no ration blanks the
  // solution cells and leaves the previous-solution cells and every difference cell as they
  // were (`lastRunNoRation`). A ration that replaces no ration (the run before found none)
  // leaves the previous-solution cells as they were and takes its differences against them
  // (`previousKept`), so that they always hold an earlier ration that was found.
  bool lastRunNoRation = false, previousKept = false;
  // What the last run read of the problem (solutionInputsKey), to tell whether its outcome
  // still belongs to the problem as it stands.
  std::size_t solvedInputs = 0;

  // --- changed flags ------------------------------------------------------------------------
  bool feedChanged = false, feedListChanged = false, feedAmountChanged = false, nutrientChanged = false,
       ratioChanged = false, groupChanged = false, matChanged = false, parametersChanged = false,
       animalBlockChanged = false, entryModeChanged = false;

  // --- remembered inputs of the last NRC requirement estimate (animal-requirement block) -----
  // Items are texts: a logical as ".T."/".F.", a number or list position as its digits.
  std::string modelTag;
  int nrc89AnimalType = 0;
  std::vector<std::string> nrc89GrowingEntries, nrc89LactatingEntries, nrc89BullEntries;
  int nrcBeefAnimalType = 0;
  std::vector<std::string> nrcBeefAnimalEntries, nrcBeefManagementEntries, nrcBeefEnvironmentEntries, nrcBeefLactationEntries;
  std::vector<std::string> nrc01AnimalEntries, nrc01BreedMilkEntries, nrc01EnvironmentEntries;

  // --- operations ---------------------------------------------------------------------------
  // The empty state with no problem open. The entry mode and the nutrient system keep their
  // values (they carry over to the next new problem); every changed flag becomes false.
  void reset();
  bool anyChanged() const;
  void setAllChanged();
  // True with at least 2 feeds, 2 nutrients and an active matrix of at least 2 rows whose first
  // row has at least 2 cells (what a solution needs).
  bool hasEnoughData() const;
  // Every table, value and flag the same (the problem file's server compared by identity).
  bool operator==(const ActiveProblem&) const = default;

  // Positions (0-based) found by key, or -1. Keys compare trimmed and upper-cased the Turkish
  // way, so "buğday " finds "BUĞDAY".
  int findFeed(std::string_view key) const;
  int findNutrient(std::string_view name) const;
  int findGroup(std::string_view name) const;

  // Removing a feed or a nutrient keeps every parallel table in step. Positions outside the
  // table change nothing.
  void removeFeedAt(int pos);      // the feed lists, its matrix and group-matrix cells
  void removeNutrientAt(int pos);  // the nutrient lists and its matrix row (ratios stay)
  void removeMatrixColumn(int pos);         // cell `pos` of every active-matrix row; sets matChanged
  void removeMatrixRow(int pos);         // active-matrix row `pos`; sets matChanged
  void removeGroupMatrixColumn(int pos);        // cell `pos` of every group-membership row; sets groupChanged
  // Deletes every ratio whose numerator or denominator (trimmed) is this nutrient.
  void deleteRatiosOfNutrient(std::string_view nutrient);
};

// The program's one active problem.
ActiveProblem& activeProblem();

// A key of everything a least-cost run reads of the problem: the names, prices, fixed values
// and limits of its feeds, nutrients, ratios and groups, the in-stock flags, the active matrix,
// the group membership, the entry mode and the nutrient system (the solution cells are not
// part of it).
std::size_t solutionInputsKey(const ActiveProblem& p);
// Whether the outcome of the last run (optimumState) no longer belongs to the problem: something
// it read has changed since, in whatever window. False when no run was made.
bool solutionStale(const ActiveProblem& p);

}  // namespace vexa::problem
