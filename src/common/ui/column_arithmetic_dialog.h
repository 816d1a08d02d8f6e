#pragma once
// ColumnArithmeticDialog, "Column Arithmetic": asks how to change the selected column of the matrix grid:
// an operation (+, -, *, / or K copy) and its operand, a typed number or another column picked
// from the list. The matrix editor reads operandKind, columnOperation and operandValue afterwards (see
// common/column_arithmetic.h).
#include <string>
#include <vector>

#include "common/column_arithmetic.h"
#include "platform/gui/dialog.h"

namespace vexa {

class ColumnArithmeticDialog : public gui::Dialog {
  Q_OBJECT

 public:
  // The columns offered are the grid's fields less the key and text fields of the selected
  // reference matrix ("" when none is selected: no columns).
  ColumnArithmeticDialog(QWidget* owner, const std::string& selectedMatrix,
             const std::vector<std::string>& fieldNames);

  void plusClicked() { operate("+"); }
  void minusClicked() { operate("--"); }
  void multiplyClicked() { operate("*"); }
  void divideClicked() { operate("/"); }
  void copyClicked() { operate("K"); }
  void cancelClicked();

  bool isColumnName(const std::string& text) { return choice_.isColumnName(text); }
  const ColumnArithmeticChoice& choice() const { return choice_; }

  const std::string& operandKind() const { return choice_.operandKind; }
  const std::string& columnOperation() const { return choice_.columnOperation; }
  const std::string& operandValue() const { return choice_.operandValue; }

 protected:
  void listSelectionChanged(const gui::ControlEvent& event) override;
  void editFocusChanged(const gui::ControlEvent& event) override;

 private:
  void operate(const char* button);

  ColumnArithmeticChoice choice_;
};

}  // namespace vexa
