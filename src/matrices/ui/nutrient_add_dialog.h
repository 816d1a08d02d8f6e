#pragma once
// NutrientAddDialog: the modal dialog in which one nutrient definition's name, short name, unit and
// decimals are written; it only collects and normalises them (the editor checks and writes).
// Shown with prompter().runModal.
#include <QDialog>
#include <QString>

#include <string>
#include <vector>

#include "matrices/nutrient_definition_list.h"
#include "platform/prompt/prompter.h"

class QLineEdit;

namespace vexa::matrices {

class NutrientAddDialog : public QDialog, public ModalDialog {
  Q_OBJECT

 public:
  // `input`: name, short name, unit, decimals; a blank value counts as absent.
  NutrientAddDialog(QWidget* owner, const std::vector<std::string>& input);

  std::string dialogName() const override { return "NUTRIENT_ADD_DLG"; }
  int execModal() override { return exec(); }

  const NutrientEdit& edit() const { return result_; }
  QLineEdit* field(int i) const { return edits_[i]; }

  void okClicked();
  void cancelClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows why a typed short name cannot be used; true when it is refused.
  bool refuseShortName(const QString& typed);

  QLineEdit* edits_[4] = {};
  NutrientEdit result_;
  QString acceptedShort_;  // the short name as last accepted while it was typed
};

}  // namespace vexa::matrices
