#pragma once
// The windows of the requirement-model choosers (dialogs/requirement_choices.h): a list of
// exclusive choices with "&Ok" and "&Cancel" (INRA_TYPE_SELECT_DLG), and the
// two-button choosers without caption (DAIRY_OR_GFINS_DLG, SVEREN_GROW_DLG).
#include <vector>

#include "dialogs/requirement_choices.h"
#include "platform/gui/dialog.h"

class QRadioButton;

namespace vexa::dialogs {

class OptionChoiceDlg : public gui::Dialog {
  Q_OBJECT

 public:
  OptionChoiceDlg(QWidget* owner, OptionChoice& state);
  void PB_TAMAM();
  void PB_IPTAL();

 private:
  OptionChoice& state_;
  std::vector<QRadioButton*> options_;
};

class TwoButtonChoiceDlg : public gui::Dialog {
  Q_OBJECT

 public:
  TwoButtonChoiceDlg(QWidget* owner, TwoButtonChoice& state);

 private:
  TwoButtonChoice& state_;
};

// Installs the windows of the three choosers.
void installRequirementChoiceDialogs();

}  // namespace vexa::dialogs
