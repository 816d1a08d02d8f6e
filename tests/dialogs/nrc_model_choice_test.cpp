// NrcModelChoiceDialog: three check boxes that act as one choice, "Dairy Cattle-1989" checked at
// opening, and chosenModel after OK or Cancel.
#include <gtest/gtest.h>

#include <vector>

#include "dialogs/nrc_model_choice.h"

namespace vexa::dialogs {
namespace {

// Boxes 1, 2 and 3 give model types 1 (dairy 1989), 2 (dairy 2001) and 3 (beef 2000). chosenModel
// reads 0 until OK sets it, and Cancel leaves it 0 whatever was checked.
TEST(NrcModelChoice, ClicksActAsOneChoiceAndOkGivesTheCheckedModel) {
  struct Case {
    const char* what;
    std::vector<const char*> clicks;
    bool ok;
    int type;
  };
  // Clicking the checked box again keeps it checked, and a name that is no box, such as
  // "okButton", changes nothing.
  const Case cases[] = {
      {"OK at once", {}, true, 1},
      {"beef cattle", {"beefCattle2000Check"}, true, 3},
      {"dairy cattle 2001", {"dairyCattle2001Check"}, true, 2},
      {"the checked box clicked again stays checked", {"dairyCattle1989Check"}, true, 1},
      {"2001, then 2001 again", {"dairyCattle2001Check", "dairyCattle2001Check"}, true, 2},
      {"beef, then 1989", {"beefCattle2000Check", "dairyCattle1989Check"}, true, 1},
      {"cancel after choosing 2001", {"dairyCattle2001Check"}, false, 0},
      {"a name that is no box", {"okButton"}, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh dialog for each case, so earlier clicks never carry over.
    NrcModelChoice d;
    EXPECT_EQ(d.dialogName(), "NRC_REPORT_DLG");
    EXPECT_TRUE(d.isChecked(1));
    EXPECT_EQ(d.chosenModel(), 0);
    for (const char* box : c.clicks) d.buttonClicked(box);
    // okClicked returns 1 and cancelClicked returns 0, the codes that end the dialog.
    EXPECT_EQ(c.ok ? d.okClicked() : d.cancelClicked(), c.ok ? 1 : 0);
    EXPECT_EQ(d.chosenModel(), c.type);
  }
}

// Whatever the clicks, exactly one box is checked.
TEST(NrcModelChoice, ExactlyOneBoxIsAlwaysChecked) {
  NrcModelChoice d;
  // Each box is clicked twice in a row so that unchecking by a repeated click would show up;
  // "cancelButton" is no box and must leave the one checked box alone.
  const char* clicks[] = {"dairyCattle1989Check", "dairyCattle1989Check", "dairyCattle2001Check", "dairyCattle2001Check", "beefCattle2000Check", "beefCattle2000Check", "dairyCattle1989Check", "cancelButton"};
  for (const char* click : clicks) {
    d.buttonClicked(click);
    EXPECT_EQ(int(d.isChecked(1)) + int(d.isChecked(2)) + int(d.isChecked(3)), 1) << click;
  }
}

TEST(NrcModelChoice, ACheckedBoxClearsTheOtherTwo) {
  NrcModelChoice d;
  d.buttonClicked("beefCattle2000Check");
  EXPECT_FALSE(d.isChecked(1));
  EXPECT_FALSE(d.isChecked(2));
  EXPECT_TRUE(d.isChecked(3));
  d.buttonClicked("dairyCattle2001Check");
  EXPECT_TRUE(d.isChecked(2));
  EXPECT_FALSE(d.isChecked(3));
  // kNrcModelBoxes counts from 0 while isChecked counts from 1, so entry 1 is the 2001 dairy box.
  EXPECT_EQ(std::string(kNrcModelBoxes[1].toolTip), "NRC-2001 dairy cattle nutrient requirement estimate");
}

}  // namespace
}  // namespace vexa::dialogs
