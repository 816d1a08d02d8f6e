#pragma once
// FindReplaceDialog, "Find and Replace Dialog": a descriptive field of the matrix, the text
// to find and its replacement. Result 1 after "&Do It" with fieldName, textToFind and replacementText set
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

  void listSelectionChanged();
  void okClicked();

  std::string fieldName, textToFind, replacementText;
  QComboBox* fieldCombo = nullptr;
  QLineEdit* findEdit = nullptr;
  QLineEdit* replaceEdit = nullptr;
  QLabel* fieldCaptionLabel = nullptr;

 private:
  const MatrixStore& store_;
  std::function<std::string(const std::string&)> heading_;
};

}  // namespace vexa::matrices
