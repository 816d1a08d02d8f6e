#pragma once
// The rows of the Add-Delete Nutrients editor (NutrientEditWindow) held in memory, with its row
// commands and flags, and the normalising rules of its property dialog (NutrientAddDialog). Nothing
// reaches the disk here: the editor hands the rows to saveProblem when the user saves.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "matrices/matrix_store.h"

namespace vexa::matrices {

// The short names of the reserved dry-matter row.
bool isReservedShortName(std::string_view abrre);

// What the property dialog hands back on OK.
struct NutrientEdit {
  bool shortNameTyped = false;  // a short name was typed
  bool definitionChanged = false;  // the name, unit or decimals changed
  std::string nutrientName, abbreviation, unitText, decimalsText;
};

// The four texts the dialog opens with: name (30), short name (15), unit (11), decimals (5,
// right-aligned; blank for 0).
std::vector<std::string> dialogInput(const NutrientDefinition& row);
// The short name as the dialog leaves it: trimmed, punctuation and blanks made "_", Turkish
// letters made plain, upper-cased.
std::string normaliseShortName(std::string_view typed);
// A short name names a column of the matrix table: it may hold only the letters A to Z,
// digits and "_" (no letter with a mark, no other alphabet, no control character), at most 10.
// The refusal message for a normalised short name that breaks this; nullopt when it is usable
// (or empty).
std::optional<std::string> shortNameRefusal(std::string_view abrre);
// The decimals as the dialog leaves them: a whole number right-aligned in 11, blank when
// nothing numeric remains.
std::string normaliseDecimals(std::string_view typed);

class NutrientDefinitionList {
 public:
  NutrientDefinitionList(MatrixKind kind, std::vector<NutrientDefinition> rows);

  MatrixKind kind() const { return kind_; }
  const std::vector<NutrientDefinition>& rows() const { return rows_; }
  int current() const { return current_; }  // 0-based; -1 when there are no rows
  void go(int row);

  bool definitionsChanged() const { return definitionsChanged_; }
  bool definitionStructureChanged() const { return definitionStructureChanged_; }
  void definitionsChanged(bool on) { definitionsChanged_ = on; }
  void definitionStructureChanged(bool on) { definitionStructureChanged_ = on; }
  bool rowsAdded() const { return rowsAdded_; }
  std::optional<int> chosen() const { return chosen_; }

  // Add: the cursor goes to the first row without a short name, or to a new row appended.
  void goToBlankRow();
  // Insert: a blank row at the cursor (below the reserved row when on it); false when empty.
  bool insertBlankRow();
  // Delete's checks: an error text for a reserved row, empty when the row may go.
  std::string deleteRefusal() const;
  // Whether Delete asks its second question (the row names a matrix column).
  bool currentHasShortName() const;
  // Deletes the current row and renumbers the rows below; false when there is none.
  bool deleteCurrentRow();
  // Whether some row has this short name (case ignored, as dBASE column names).
  bool hasShortName(std::string_view abrre) const;
  // Edit: writes the dialog's result into the current row. Returns the warning text when the
  // short name cannot name a column or is used already (or is a key column of the matrix),
  // empty when written.
  std::string applyEdit(const NutrientEdit& edit);
  // Select: false (with the refusal) on the reserved row.
  bool selectNutrientRow();
  // Shift: moves the chosen row directly above the cursor row; false when nothing moved.
  bool shiftNutrientRow();
  // Removes every row without a short name; clears the rows-added flag.
  void deleteRowsWithoutShortName();

 private:
  void renumberFrom(int row);

  MatrixKind kind_;
  std::vector<NutrientDefinition> rows_;
  int current_ = -1;
  bool definitionsChanged_ = false;
  bool definitionStructureChanged_ = false;
  bool rowsAdded_ = false;
  std::optional<int> chosen_;
};

}  // namespace vexa::matrices
