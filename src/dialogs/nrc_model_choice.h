#pragma once
// NrcModelChoiceDialog, "NRC Etimation Model Selection": the choice among the three NRC requirement
// models before a run, for the nutrient windows (hand-over) and the main window's NRC report
// commands alike. Three check boxes act as one choice, of which exactly one is always checked:
// a click checks a box and clears the other two, and a click on the checked box leaves it
// checked, so OK always gives a model. The caller reads chosenModel after the dialog: 1 NRC-1989
// dairy cattle, 2 NRC-2001 dairy cattle, 3 NRC-2000 beef cattle, 0 after Cancel, and then does
// nothing. Plain state shown through prompter().runModal; its window is dialogs/ui/nrc_model_choice_dialog.
#include <array>
#include <string_view>

#include "dialogs/modal_logic.h"

namespace vexa::dialogs {

struct NrcModelBox {
  const char* name;     // control name
  const char* caption;  // check box text
  const char* toolTip;
};
inline constexpr std::array<NrcModelBox, 3> kNrcModelBoxes = {{
    {"dairyCattle1989Check", "Dairy Cattle-1989", "NRC-1989 dairy cattle nutrient requirement estimate"},
    {"dairyCattle2001Check", "Dairy Cattle-2001", "NRC-2001 dairy cattle nutrient requirement estimate"},
    {"beefCattle2000Check", "Beef Cattle-2000", "NRC-2000 beef cattle nutrient requirement estimate"},
}};

class NrcModelChoice : public ModalLogic {
 public:
  static constexpr const char* kCaption = "NRC Etimation Model Selection";

  // Opens with "Dairy Cattle-1989" checked (finishSetup).
  NrcModelChoice();

  // Whether box 1 to 3 is checked.
  bool isChecked(int box) const;
  // A click on a box (by control name; other names do nothing): the box is checked and the
  // other two are cleared; the checked box stays checked.
  void buttonClicked(std::string_view control);
  // OK: chosenModel is the checked box (1 to 3); result 1.
  int okClicked();
  // Cancel: chosenModel 0; result 0.
  int cancelClicked();

  int chosenModel() const { return type_; }

 private:
  std::array<bool, 3> checked_{true, false, false};
  int type_ = 0;
};

}  // namespace vexa::dialogs
