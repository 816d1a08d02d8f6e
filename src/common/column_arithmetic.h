#pragma once
// The choice of the column arithmetic dialog, without widgets: which columns of the grid are
// offered as operands, whether the operand is a typed number or a column picked from the
// list, and the operation. The matrix editor reads the three results:
//   operandKind   "N" a typed number, "A" a column name, "U" cancelled
//   columnOperation  "+", "-", "*", "/" or "K" (copy); empty when cancelled
//   operandValue  the operand text; empty when cancelled
#include <optional>
#include <string>
#include <vector>

namespace vexa {

// The fields of a matrix table offered as operands: every field except the key and text
// fields of the selected matrix ("FENQ..", "INRA2018", "NASEM21", "NRC2001"; compared
// without regard to case). No matrix selected: none.
std::vector<std::string> arithmeticColumns(const std::string& selectedMatrix,
                                           const std::vector<std::string>& fieldNames);

class ColumnArithmeticChoice {
 public:
  explicit ColumnArithmeticChoice(std::vector<std::string> columns = {});

  const std::vector<std::string>& columns() const { return columns_; }
  // A column was chosen from the list (the flag stays set).
  void pickFromList() { picked_ = true; }
  bool pickedFromList() const { return picked_; }

  // Whether the text is a column picked from the list. The operand kind follows the text:
  // "A" for a listed column once the list was used, "N" otherwise, so a number typed after a
  // column was recognised is not taken for a column name.
  bool isColumnName(const std::string& text);

  // The operand box lost the focus after a change: a text that is not a listed column is
  // normalised as a number with 4 decimals (no digits: 11 blanks). Returns the box's new text.
  std::string focusLost(const std::string& boxText);

  // An operation button ("+", "--" or "-", "*", "/", "K"). An empty operand ends nothing
  // (false: the focus goes back to the box). `changed` tells that the box was edited since it
  // last lost the focus; its text is then checked as on leaving the box first.
  bool operate(const std::string& button, const std::string& boxText, bool changed = false);
  void cancel();

  std::string operandKind = "N";
  std::string columnOperation;
  std::string operandValue;

 private:
  std::vector<std::string> columns_;
  bool picked_ = false;
};

// One cell combined with the operand: "+", "-", "*", "/" or "K" (the operand itself).
// Division by zero and unknown operations give no result.
std::optional<double> applyColumnOperation(double cell, const std::string& operation,
                                           double operand);

}  // namespace vexa
