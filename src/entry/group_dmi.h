#pragma once
// "% Group Entry": a group's fixed amount or limit entered as a share of the dry-matter intake.
// The dialog's state and rules live here; its window (entry/ui) shows them. The grid command
// percentGroupEntry asks the dialog and hands back the cell to write, which the grid then stores
// under the same rules as a typed value.
#include <optional>
#include <string>
#include <vector>

#include "dialogs/modal_logic.h"

namespace vexa::entry {

inline constexpr const char* kGroupDmiDialogName = "YZDE_GRUP_GIR";
inline constexpr const char* kNoDmiRowText = "Nutrient requirements not entered/calculated!";
inline constexpr const char* kNoDmiValueText =
    "No DMI value...\n\nCreate a new nutrient requirement estimate or \n"
    "try after a solution that gives a reasonable DMI!";

class GroupDmiEntry : public dialogs::ModalLogic {
 public:
  // `column`: the grid column the command started on (2 fixed, 3 lower, 4 upper preselect
  // their limit type; any other none).
  explicit GroupDmiEntry(int column = 2);

  // Reads the DMI of the active problem. False, after its message, when the problem has no
  // "DMI" nutrient or its value is 0: the dialog is then not shown (result 0).
  bool finishSetup();

  static const std::vector<std::string>& rates();  // "10.00" ... "80.00"
  std::string topLabel() const;     // "Dry Matter Requirement (kg): " + the DMI text
  std::string bottomLabel() const;  // "Calculated value (kg/kg): " + the amount, once taken

  // The rate box: typed text (OK follows whether it holds a number character), the box left
  // (the text normalised and the amount computed), an entry chosen from its list.
  void rateTyped(const std::string& text);
  void rateLeft();
  void rateChosen(const std::string& text);
  // The limit-type buttons: 2 "Fix", 3 "Lower", 4 "Upper".
  void clickType(int column);

  // OK: the rate still in the box is taken first, so the amount shown is the amount written.
  void okClicked();
  void cancelClicked() { dialogResult = 0; }

  std::string rateText;   // the rate box
  bool okEnabled = false;
  int dialogResult = 0;
  // The column of the chosen limit type (2, 3, 4), none when no type is on.
  std::optional<int> limitTypeColumn() const { return type_; }
  // The amount, 11 characters with 3 decimals; empty until a rate has been taken.
  const std::string& amountText() const { return calc_; }
  const std::string& dmiText() const { return dmi_; }

 private:
  void compute();

  std::optional<int> type_;
  std::string dmi_;
  std::string calc_;
  std::string takenRate_;
};

// The grid command: the cell to write after the dialog was confirmed with a limit type and an
// amount. `rows`: the grid's row count ("No groups added yet!" when 0); `column`: its current
// column (the name column counts as the fixed amount).
struct GroupDmiWrite {
  int column = 0;
  std::string value;
};
std::optional<GroupDmiWrite> percentGroupEntry(long rows, int column);

}  // namespace vexa::entry
