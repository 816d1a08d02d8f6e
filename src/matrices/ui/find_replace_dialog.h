#pragma once
// FindReplaceDialog, "Find and Replace Dialog": a descriptive field of the matrix, the text
// to find and its replacement. Result 1 after "&Do It" with SXFLD, SXFIND and SXREPLACE set
// (texts trimmed, none empty), 0 after "&Cancel". Shown with prompter().runModal.
#include <QDialog>
#include <functional>
#include <string>

#include "matrices/matrix_store.h"
#include "platform/prompt/prompter.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace vexa::matrices {

class FindReplaceDialog : public QDialog, public ModalDialog {
 public:
  FindReplaceDialog(QWidget* owner, const MatrixStore& store,
                      std::function<std::string(const std::string&)> heading);

  std::string dialogName() const override { return "FINDANDREPLACE_WIND"; }
  int execModal() override { return exec(); }

  void LISTBOXSELECT();
  void PB_OKEY();

  std::string SXFLD, SXFIND, SXREPLACE;
  QComboBox* CB_SELFLD = nullptr;
  QLineEdit* SLE_FIND = nullptr;
  QLineEdit* SLE_REPLACE = nullptr;
  QLabel* FT_FLDCAP = nullptr;

 private:
  const MatrixStore& store_;
  std::function<std::string(const std::string&)> heading_;
};

}  // namespace vexa::matrices
