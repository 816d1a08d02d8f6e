#pragma once
// The matrix editor's row store: the whole reference matrix table held in memory as an array
// server (one row per feed, one value per table field, value text deciphered), with the row
// commands of the editor (blank-row insertion, deletion, select and shift, search by name),
// the rules of a typed cell, the clipboard's paste check and the save that rewrites the table.
//
// Plain C++ on purpose: the editor window shows the server in its grid, and the column tools
// (interpolation, column arithmetic, DCAD, find and replace) work on the same store.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/arrays/array_server.h"
#include "platform/win/folders.h"
#include "problem/matrix_tables.h"

namespace vexa::matrices {

using problem::MatrixKind;

// What differs between the four matrices in the editor.
struct MatrixEditorLayout {
  MatrixKind kind;
  const char* note;        // the dry-matter note; empty for NRC-2001 (no note shown)
  bool editable;           // the grid accepts typing
  int frozenColumns;
  const char* nameField;   // searched by name and marked by Save As
  const char* priceField;  // empty when the matrix has no price column
  int priceDecimals;
  int nutrientDecimalsCap;
  std::vector<const char*> pasteProtected;  // descriptive fields a foreign value never enters
};
const MatrixEditorLayout& editorLayout(MatrixKind kind);

// One record of a nutrient-definition table.
struct NutrientDefinition {
  int number = 0;  // NUM
  std::string name;   // NAME, trimmed
  std::string abrre;  // short name, trimmed
  std::string unit;   // trimmed
  int decimals = 0;
};

// The wait window that stands while a matrix is read into the editor.
inline constexpr const char* kReadingCaption = "Transaction Message...";
inline constexpr const char* kReadingText = "Data is being read! Please wait...";

// GETBMDATA: the definitions of a matrix kind in table order; nullopt when the table cannot be
// opened (the opener has said why).
std::optional<std::vector<NutrientDefinition>> readDefinitions(MatrixKind kind);

class MatrixStore {
 public:
  MatrixStore(MatrixKind kind, std::vector<ArrayField> fields, std::vector<ArrayRow> rows,
              int descriptiveFields);

  // Reads the matrix table of a kind from the current operation's folder, the wait window
  // "Data is being read! Please wait..." standing while the rows are read; nullptr when it
  // cannot be opened (the opener has said why).
  static std::unique_ptr<MatrixStore> load(MatrixKind kind);

  MatrixKind kind() const { return kind_; }
  const MatrixEditorLayout& layout() const { return editorLayout(kind_); }
  ArrayServer& server() { return *server_; }
  const ArrayServer& server() const { return *server_; }
  std::shared_ptr<ArrayServer> sharedServer() const { return server_; }
  // nutrientDefinitionOffset of the table read: fields in front of the dry-matter field.
  int descriptiveFields() const { return descriptive_; }
  bool isNutrientColumn(int pos) const { return pos > descriptive_ && pos <= server_->fieldCount(); }
  int priceColumn() const;
  long rowCount() const { return server_->recCount(); }
  long current() const { return server_->recNo(); }

  // The version of the table the rows were read from (or last saved to); nullopt for a store
  // not read from a table. A save over another version asks first.
  const std::optional<win::FileIdentity>& readIdentity() const { return readIdentity_; }
  void setReadIdentity(const win::FileIdentity& identity) { readIdentity_ = identity; }

  // The matrix-changed flag.
  bool changed() const { return changed_; }
  void setChanged(bool on) { changed_ = on; }

  // ---- row commands; each leaves the store on the row named
  // insertBlankFeedRow: a blank row at the current row (at the end when past the last) with a code no
  // other row has (`freeCode`); the rows from there on move down and keep their codes. The
  // blank row becomes current. Does not set the changed flag.
  void insertBlankFeedRow();
  // deleteCurrentRow: removes the current row; false (nothing changed) at end of file.
  bool deleteCurrentRow();
  // markFeedRow: marks the current row for Shift.
  void markFeedRow() { marked_ = current(); }
  long markedRow() const { return marked_; }
  // shiftFeedRow: moves the marked row to the current position; false when nothing moved (no
  // mark, or the current row is the marked one). The mark is cleared either way.
  bool shiftFeedRow();
  // searchButton: the first row whose trimmed name begins with the trimmed text (Turkish-aware
  // upper case on both sides); 0 when none, or for an empty text.
  long findByName(std::string_view text) const;

  // ---- cells
  // The matrix's nutrient definitions, entry k for nutrient column descriptiveFields() + k + 1:
  // their decimals and units rule what a value of the column may be.
  void setDefinitions(std::vector<NutrientDefinition> defs) { defs_ = std::move(defs); }
  const std::vector<NutrientDefinition>& definitions() const { return defs_; }
  // The definition of column `pos`; nullptr for a descriptive column or one without a definition.
  const NutrientDefinition* definitionOf(int pos) const;
  // typedCellValue's end stage: the text a typed value is stored as in column `pos`, or the refusal of
  // a nutrient value that would lose digits or that its unit does not allow (nutrient_values.h),
  // naming the feed ingredient, the nutrient and what the cell keeps.
  struct Typed {
    std::string text;
    std::optional<std::string> refusal;
  };
  Typed typedValue(int pos, std::string_view typed) const;
  // The text a typed value is stored as (empty when it is refused).
  std::string normaliseTyped(int pos, std::string_view typed) const { return typedValue(pos, typed).text; }
  // A value for column `pos` of the current row that is wider than its field is refused, never
  // cut: the message naming the value, the field and the feed ingredient, with the value the
  // cell keeps; nullopt when it fits.
  std::optional<std::string> widthRefusal(int pos, std::string_view value) const;
  // The current row's feed ingredient as the editor names it ("CC0010-Barley grain" in the
  // INRA-2018 matrix); "row N" when it has no name.
  std::string feedLabel() const { return feedLabel(current()); }
  std::string feedLabel(long recno) const;
  // Whether the typing filter applies to column `pos` (price and nutrient columns).
  bool filtersTyping(int pos) const;
  // acceptsPaste: whether a value from another column may be pasted into column `pos`.
  bool acceptsPaste(int pos) const;
  // pasteClipboard into the current row: the value stored, or nullopt when the clipboard does not fit
  // the column (nothing is said). A price or nutrient column takes only a number, kept or
  // refused as if typed.
  std::optional<Typed> pasteValue(int pos, const std::string& clip, std::optional<int> copiedColumn) const;

  // The free code for a new row (KOD, NASEM-2021 FD_INDEX, NRC-2001 Code): one above the
  // highest in use. No row command changes another row's code.
  long freeCode() const;

 private:
  void giveNewRowItsCode(long recno);

  MatrixKind kind_;
  std::shared_ptr<ArrayServer> server_;
  int descriptive_ = 0;
  bool changed_ = false;
  long marked_ = 0;
  std::optional<win::FileIdentity> readIdentity_;
  std::vector<NutrientDefinition> defs_;
};

// How a save ended.
struct SaveOutcome {
  bool saved = false;
  bool declined = false;  // the table changed since it was read and the user kept that version
  std::string error;      // the reason of a failure (empty when the opener reported it already)
};

inline constexpr const char* kMatrixChangedSinceRead =
    " was changed after this editor read it (a price save, a rebuild of its nutrient "
    "definitions or another program).\r\n\r\nOverwrite it with the matrix as it is here?";

// saveMatrix: writes every row of the store, in display order, into a new table of the
// matrix's field list beside the table in use and moves it over that table once every record
// is written. A failure leaves the table as it was and says why. When the table on disk is no
// longer the version the store was read from, the user is asked (the table's name followed by
// kMatrixChangedSinceRead) before it is overwritten; No leaves it as it is (declined). Shows
// nothing else.
SaveOutcome saveMatrix(MatrixStore& store);

}  // namespace vexa::matrices
