#pragma once
// OperationRationDetail, "Producer-Ration Details": the current operation's record beside the
// register records of the open problem file, read-only, in a two-column list. The entry
// windows open it while a problem file is open.
#include <filesystem>

#include "platform/gui/dialog.h"

namespace vexa::operations {

class OperationRationDetail : public gui::Dialog {
  Q_OBJECT

 public:
  // The details of the open problem file (the active problem's file when none is given).
  explicit OperationRationDetail(QWidget* owner, const std::filesystem::path& problemFile = {});

  void okClicked() { endDialog(1); }
};

}  // namespace vexa::operations
