#pragma once
// The operation commands of the main window's File menu and the rules of the operation
// details dialog (OperationDetailDialog), kept apart from its widgets:
//   New Operation (openNewOperation)       appends the operation to the operations table, makes
//                                       its folders, its empty ration register and copies of
//                                       the base operation's reference tables, and makes it the
//                                       current operation;
//   Base Operation Info (baseOperationInfoChanged) edits the base operation's record.
// An operation code names a folder, so a code that is not a plain folder name is refused, and
// codes that differ only in letter case are one code (a Windows disk does not tell them apart).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "operations/operations_table.h"

namespace vexa::operations {

// The dialog hands back an OperationRecord (operationCodeField, producerName, addressLine1..3, postCode, phone,
// fax, email in the order of the table's fields), each text without trailing blanks.
using OperationDetails = OperationRecord;

// The reference tables copied from the data root into a new operation's folder, in order:
// each matrix table followed by its nutrient-definition table (program, INRA-2018, NASEM-2021,
// NRC-2001).
std::vector<std::string> referenceTables();

class OperationDetailsLogic {
 public:
  // Base-edit mode (true) or new-operation mode.
  explicit OperationDetailsLogic(bool editBase) : editBase_(editBase) {}
  bool editBase() const { return editBase_; }

  // finishSetup in base-edit mode: the base operation's record (the first of the operations
  // table); nullopt when the table cannot be opened.
  std::optional<OperationDetails> baseRecord() const;

  enum class OkStep { Done, FocusCode, FocusProducer };
  // OK with the edits' texts: a blank code or producer name keeps the dialog open with the
  // focus there; in the new-operation mode a code that cannot name a folder, or that is the
  // code of an operation already there (letter case ignored), is refused with a warning.
  // Otherwise `out` receives the texts without trailing blanks.
  OkStep ok(const OperationDetails& typed, OperationDetails& out) const;

 private:
  bool editBase_;
};

// The answer of the operation details dialog (argument: base-edit mode); nullopt after Cancel.
using OperationDetailsAsker = std::function<std::optional<OperationDetails>(bool editBase)>;

// openNewOperation. True when the new operation was made current (its register and reference
// tables may still have failed, with their messages); the main window then rebuilds its
// ration-code list for the new operation.
bool openNewOperation(const OperationDetailsAsker& askDetails);
// baseOperationInfoChanged. True when the base record was rewritten.
bool baseOperationInfoChanged(const OperationDetailsAsker& askDetails);
// copyReferenceTablesToOperation: copies the reference tables from the data root into the current operation's
// folder; a table that cannot be copied is reported and the others are still copied.
void copyReferenceTablesToOperation();
// showFolderCreationError: the system's text of a failed folder creation in an "Error..." box.
void showFolderCreationError(const std::string& systemText);

}  // namespace vexa::operations
