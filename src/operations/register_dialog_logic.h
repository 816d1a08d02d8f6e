#pragma once
// The ration register dialog (AddRationCodeDialog) without its widgets. Two modes:
//   add mode    one row per problem file of the current problem-file folder that no register
//               record names together with a code; each row is completed through the ration
//               details dialog and Save adds the completed rows to the register;
//   list mode   one row per register record; rows can be deleted, and Save deletes the
//               problem files the user chose to delete with them and writes the register
//               anew from the rows left.
// The register is rewritten as a whole: the new table is written beside it and moved over it
// when complete. A record whose file was to be deleted leaves the register only when its
// problem file is gone.
#include <filesystem>
#include <string>
#include <vector>

#include "operations/ration_details.h"
#include "platform/rt/dates.h"
#include "platform/win/folders.h"

namespace vexa::operations {

// One grid row; KOD is its position from 1.
struct RegisterRow {
  std::string rationCode;   // ration code
  std::string rationDatabase;  // database, "NRC" or "INRA" ("" when the file could not be read)
  std::string rationName;    // ration name
  rt::Date startDate;     // start date
  rt::Date finishDate;     // finish date
  std::string rationFileName;  // problem file name without folder
  bool operator==(const RegisterRow&) const = default;
};

// problemFileDatabase: the database of a problem file by the nutrient system in its parameter record:
// "NRC" for item 8 other than "2", "INRA" for "2" and for a record of fewer than 8 items (or
// none); "" when the file cannot be opened.
std::string problemFileDatabase(const std::filesystem::path& problemFile);

class RationRegisterLogic {
 public:
  enum class Mode { Add, List };
  explicit RationRegisterLogic(Mode mode) : mode_(mode) {}

  Mode mode() const { return mode_; }
  const char* caption() const;

  // finishSetup: reads the register (refilling rationCodeList) and builds the rows. False when the
  // dialog is to close at once: the register cannot be opened (the opener has said why), or
  // the add mode finds no file without ration information (said here).
  bool start();

  const std::vector<RegisterRow>& rows() const { return rows_; }

  // addToForm, add mode only: the details that prefill the ration details dialog for row
  // `row`, and the completed details written back into the row.
  RationDetails detailsOf(std::size_t row) const;
  void complete(std::size_t row, const RationDetails& details);

  // deleteButton: asks, then removes row `row` from the grid. In the list mode the question names
  // the row's problem file: Yes notes it for deletion at Save, No keeps it (only the record
  // goes), Cancel deletes nothing. True when the row was removed.
  bool deleteRow(std::size_t row);

  bool changed() const { return changed_; }
  // setChanged: the grid reports a change of its data.
  void setChanged(bool value) { changed_ = value; }

  enum class SaveOutcome { NoChanges, Saved, Failed };
  // saveButton. NoChanges: "No changes were made!" and the dialog stays open. Saved: `saved` is
  // true. Failed: the register could not be opened or written (said why); the dialog closes.
  SaveOutcome save();
  // Cancel and closing the window: `saved` false, and a change is offered for saving.
  void askToSave();

  bool saved = false;

 private:
  struct Slot {
    RegisterRow row;
    std::size_t order;        // position among the register's records (list mode)
    bool deleteFile = false;  // the row's problem file is deleted at Save
  };
  Mode mode_;
  std::vector<RegisterRow> rows_;
  std::vector<std::size_t> order_;  // register position of each row (list mode)
  win::FileIdentity readIdentity_;  // the register's file when start() read it
  std::vector<Slot> deleted_;       // rows deleted from the grid, with their files to delete
  bool changed_ = false;
};

}  // namespace vexa::operations
