#pragma once
// OperationDetailDialog, the operation details: code, producer name, three address lines, post
// code, telephone, fax and e-mail. New Operation shows it empty ("Open a New Operation");
// Base Operation Info shows the base operation's record with its code read-only ("Base
// Operation Info"). Its rules are OperationDetailsLogic.
#include <optional>
#include <string>

#include "operations/operation_commands.h"
#include "platform/gui/dialog.h"

namespace vexa::operations {

class OperationDetailDialog : public gui::Dialog {
  Q_OBJECT

 public:
  OperationDetailDialog(QWidget* owner, bool editBase);

  void okClicked();
  void cancelClicked() { endDialog(0); }

  // Exported fields, filled by OK.
  std::string operationCodeField, producerName, addressLine1, addressLine2, addressLine3, postCode, phone, fax, email;
  OperationDetails details() const;

 private:
  void showDetails(const OperationDetails& d);
  OperationDetails typed() const;

  OperationDetailsLogic logic_;
};

// The question of New Operation (false) and Base Operation Info (true), through the prompter.
std::optional<OperationDetails> askOperationDetails(QWidget* owner, bool editBase);

}  // namespace vexa::operations
