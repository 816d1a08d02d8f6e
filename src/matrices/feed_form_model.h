#pragma once
// The rules every feed form shares, without a window: the nutrient list (one row per nutrient
// definition with a short name, row i for matrix field nutrientDefinitionOffset + i), the typed value and its
// decimals, Delete, the key fields and their change mark, the air-dry to dry-matter conversion
// and the way a form closes (Save, Save As, Cancel, the close question). Each form class adds
// its key fields and their lists in a class of its own; its dialog in matrices/ui/ only shows
// what the model holds and passes the user's actions on.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "matrices/feed_form.h"
#include "matrices/matrix_store.h"
#include "platform/arrays/array_server.h"

namespace vexa::matrices {

// What one of the eight form classes is, beyond its key fields.
struct FeedFormClass {
  const char* name;             // the class and dialog name, "FeedWriteWindow"
  MatrixKind kind;
  bool newFeed;                 // false: the existing-feed form with Save As
  int codeWidth;                // the nutrient list's KOD: N 3 or N 4
  int maxDecimals;              // decimals of a typed value of a row without a definition
  const char* dryMatter;        // short name of the dry-matter row
  int convertedDecimals;        // decimals the air-dry conversion writes at least
  const char* noDryMatter;      // the message of a conversion without a dry-matter value
  const char* changedQuestion;  // first line of the close question
  const char* saveAsQuestion;   // the Save As question
};

// A key field of a form (name, price, group ...): the control that shows it and what Save
// hands over from it.
struct KeyField {
  const char* control;
  std::string FeedFormResult::*handOver = nullptr;  // nullptr: shown only (a code)
  int numberDecimals = -1;  // 0 or more: a number, normalised by normalNumber when left and on Save
  bool trimmed = true;      // handed over without leading and trailing blanks
  int maxTyped = 0;         // characters that can be typed; 0: no limit
};

// The basis of the typed values: the two radio buttons of "This Data:".
enum class Basis { DryMatter, AirDry };

inline constexpr const char* kNoDryMatter = "Dry Matter percentage (% DM) was not entered...";
inline constexpr const char* kFeedItemChanged = "The content of the selected Feed Item has changed!";

// The value text of a nutrient: `value` rounded (roundDecimals) and written right-aligned in 11
// characters with `decimals` decimals, fewer when it does not fit; nullopt when its whole
// part alone is wider than 11 characters. Never asterisks.
std::optional<std::string> nutrientValueText(double value, int decimals);

// convertToDryMatterBasis on rows of a nutrient list (field positions from 1; row i is the nutrient of
// defs[i]): every non-blank value of a row other than the dry-matter row becomes
// value / DM x 100, rounded to the row's decimals and written with `written` decimals, or with
// the row's own when it has more; a blank value stays blank (no value is not 0). Returns the
// reason of a refusal, the rows unchanged: no dry-matter value ("" then), or a converted value
// its unit does not allow or too wide for its cell.
std::optional<std::string> convertToDryMatter(std::vector<ArrayRow>& rows, int valueField,
                                              std::span<const NutrientDefinition> defs, std::string_view dryMatter,
                                              int written);

class FeedFormModel {
 public:
  FeedFormModel(const FeedFormClass& formClass, std::vector<KeyField> keys);
  virtual ~FeedFormModel();
  FeedFormModel(const FeedFormModel&) = delete;
  FeedFormModel& operator=(const FeedFormModel&) = delete;

  // GETSERDATA: reads the matrix's nutrient definitions and the store (the class's lists and,
  // in an existing-feed form, the feed of row `recno`). A new-feed form whose definitions
  // cannot be read opens with an empty list; an existing-feed form does not open (false):
  // its Save would write empty key fields over the feed. The opener has said why.
  bool open(MatrixStore& store, long recno);

  const FeedFormClass& formClass() const { return class_; }
  bool existing() const { return !class_.newFeed; }

  // ---- the nutrient list
  std::shared_ptr<ArrayServer> rows() const { return rows_; }
  long rowCount() const { return rows_->recCount(); }
  std::vector<int> decimals() const;
  // The nutrient definition of a row (1-based) as the list shows it.
  NutrientDefinition definition(long row) const;
  static constexpr int kAbrreField = 3;
  static constexpr int kUnitField = 4;
  int valueField() const { return existing() ? 6 : 5; }    // AVALUE
  int originalField() const { return existing() ? 5 : 0; }  // OVALUE; 0 in a new-feed form
  std::string value(long row) const;
  // Every actual value, in row order.
  std::vector<std::string> values() const;
  std::string original(long row) const;
  std::string shortName(long row) const;
  // typedCellValue: the text a typed value of `row` is stored as: the number with the row's decimals,
  // right-aligned in 11 (blank when no digit is left), or the refusal of a value that would
  // lose digits or that the nutrient's unit does not allow (nutrient_values.h), which names
  // the value the row keeps.
  struct Typed {
    std::string text;
    std::optional<std::string> refusal;
  };
  Typed typedCellValue(long row, std::string_view typed) const;
  // A typed value stored as the grid stores it (typedCellValue, then the row); marks the form
  // changed. A refused value is said (a warning) and the row keeps its value: false.
  bool typeValue(long row, std::string_view typed);
  // deleteSelection: the Delete key on column `column` of row `row`; only the value column is cleared.
  bool deleteSelection(long row, int column);
  // An actual value shown highlighted: its original value is not blank and the texts differ.
  bool highlighted(long row) const;

  // ---- key fields
  const std::vector<KeyField>& keys() const { return keys_; }
  const KeyField* keyField(std::string_view control) const;
  std::string key(std::string_view control) const;
  // Shows a text without marking the form changed (opening, the form's own proposals).
  void setKey(std::string_view control, std::string text);
  // Text typed into a key field (also into a combo box's edit part): the form is changed.
  void typeKey(std::string_view control, std::string text);
  // An item chosen from a key field's list: the form is changed.
  virtual void chooseKey(std::string_view control, std::string text);
  // The focus leaves a key field: its text as the class rewrites it (a number normalised).
  virtual std::string leaveKey(std::string_view control);
  // The list of a key combo box, in the order shown.
  virtual std::vector<std::string> choices(std::string_view control) const;
  // Whether a key control can be used now.
  virtual bool keyEnabled(std::string_view control) const;

  // ---- "This Data:"
  Basis basis() const { return basis_; }
  void selectBasis(Basis b) { basis_ = b; }

  // ---- state
  bool changed() const { return changed_; }
  void setChanged(bool on) { changed_ = on; }
  int dialogResult() const { return result_.dialogResult; }
  bool isSaveAs() const { return saveAs_; }
  // What the form hands over (dialogResult, isSaveAs, the key strings, formNutrientValues).
  const FeedFormResult& handOver() const { return result_; }

  // ---- closing; each returns true when the form closes
  // Save: a changed form, or one whose values were marked air dry, saves (a refused save keeps
  // it open); any other cancels.
  bool saveClicked();
  // Cancel: a changed form asks whether to save first.
  bool cancelClicked();
  // Closing from the window frame: as Cancel.
  bool requestClose() { return cancelClicked(); }
  // Save As (existing-feed forms): asks, then saves the feed as a new row; No cancels.
  bool saveAsClicked();

  // convertToDryMatterBasis on the list itself: converts every value, selects "DM Based". False, with the
  // message and nothing changed, when the list has no dry-matter value.
  bool convertToDryMatterBasis();

 protected:
  // The class's part of GETSERDATA, after the definitions were read: its lists and key fields.
  // The values of an existing feed's row are read by the form itself.
  virtual void readStore(MatrixStore& store, long recno) = 0;
  // The class's check before anything is handed over; a text refuses the save (shown as a
  // warning, the form stays open).
  virtual std::optional<std::string> saveRefusal() const { return std::nullopt; }
  // What the class adds to a hand-over after the key strings and values are in (Save As codes,
  // texts that are not a control's text).
  virtual void completeHandOver(FeedFormResult& r) const { (void)r; }
  // Whether a save converts the list itself (new-feed forms) or the copy it hands over.
  virtual bool convertsList() const { return class_.newFeed; }
  // Whether the form opens when its definitions cannot be read (with an empty list).
  virtual bool opensWithoutDefinitions() const { return class_.newFeed; }
  // A key text as the class keeps it once the field is left (a number normalised by normalNumber).
  virtual std::string normalisedKey(const KeyField& k, const std::string& text) const;
  void setKeyText(std::string_view control, std::string text);
  // The editor's store the form was opened over (nullptr before open).
  MatrixStore* store() const { return store_; }
  // Set while Save As hands the feed over.
  bool savingAs() const { return saveAs_; }

 private:
  bool askToSave();
  bool doSave();
  bool doSaveAs();
  void doCancel();
  KeyField* findKey(std::string_view control);

  FeedFormClass class_;
  MatrixStore* store_ = nullptr;
  std::vector<KeyField> keys_;
  std::vector<std::string> keyTexts_;
  std::shared_ptr<ArrayServer> rows_;
  std::vector<NutrientDefinition> defs_;
  Basis basis_ = Basis::DryMatter;
  bool changed_ = false;
  bool saveAs_ = false;
  FeedFormResult result_;
};

// The distinct non-blank texts of a field over every row of the store, without trailing
// blanks, compared exactly (a text that differs in case is another text), in Turkish order.
std::vector<std::string> distinctTexts(const MatrixStore& store, const char* field);
// The text of a field of a row of the store without trailing blanks ("" for a number).
std::string rowText(const MatrixStore& store, long row, const char* field);
// The number in a field of a row of the store (0 for a text).
double numericField(const MatrixStore& store, long row, const char* field);

// The text of a code field: the number right-aligned in 3 characters, wider when it has more
// digits (a code is never shown as asterisks).
std::string codeText(double code);

}  // namespace vexa::matrices
