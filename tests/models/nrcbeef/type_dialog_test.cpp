// The beef animal type dialog as plain state (preselection, OK, Cancel) and typeNumberOfCaption.
#include <gtest/gtest.h>

#include "models/nrcbeef/type_dialog.h"
#include "problem/active_problem.h"

namespace vexa::nrcbeef {
namespace {

using problem::activeProblem;

class BeefTypeDialogTest : public ::testing::Test {
 protected:
  // Resetting the active problem makes each case start from a default remembered animal type
  // before the dialog reads it.
  void SetUp() override { activeProblem() = problem::ActiveProblem{}; }
  void TearDown() override {
    activeProblem() = problem::ActiveProblem{};
    // The caption is a global that the dialog writes on OK and Cancel, so it is cleared here to
    // keep it from leaking into the next test.
    nrcbcAnimalType().clear();
  }
};

TEST_F(BeefTypeDialogTest, TheLastTypeIsPreselectedAndOkNamesIt) {
  struct Case {
    int remembered, selected;
    const char* caption;
  };
  // Remembered types 0, 6 and -1 lie outside 1..5, so each falls back to 1 (Young/Fattening); 3
  // and 5 are preselected as they are.
  for (const Case& c : {Case{0, 1, "Young/Fattening"}, Case{3, 3, "Dry Cow"}, Case{5, 5, "Breeding Bull"},
                        Case{6, 1, "Young/Fattening"}, Case{-1, 1, "Young/Fattening"}}) {
    activeProblem().nrcBeefAnimalType = c.remembered;
    // The caption is filled before the dialog opens so that the next check can show the
    // constructor empties it.
    nrcbcAnimalType() = "Milking Cow";
    BeefTypeDialog d;
    EXPECT_EQ(nrcbcAnimalType(), "") << "emptied on opening";
    EXPECT_EQ(d.selected, c.selected) << c.remembered;
    EXPECT_EQ(d.okClicked(), 1);
    EXPECT_EQ(d.animalType, c.selected);
    EXPECT_EQ(nrcbcAnimalType(), c.caption);
  }
  BeefTypeDialog d;
  // A radio click replaces the preselected type, so OK reports 5 whatever type was remembered.
  d.buttonClicked("breedingBullRadio");
  d.okClicked();
  EXPECT_EQ(d.animalType, 5);
  EXPECT_EQ(nrcbcAnimalType(), "Breeding Bull");
}

TEST_F(BeefTypeDialogTest, CancelLeavesNoTypeAndAnEmptyCaption) {
  nrcbcAnimalType() = "Dry Cow";
  BeefTypeDialog d;
  d.buttonClicked("dryCowRadio");
  // Cancel returns 0 and leaves type 0 and an empty caption, even though a radio was clicked and a
  // caption was set earlier.
  EXPECT_EQ(d.cancelClicked(), 0);
  EXPECT_EQ(d.animalType, 0);
  EXPECT_EQ(nrcbcAnimalType(), "");
}

TEST_F(BeefTypeDialogTest, GetBcTypeReadsTheFiveCaptions) {
  struct Case {
    const char* caption;
    int type;
  };
  // Surrounding blanks are ignored, but case is not: "breeding bull" and an unknown caption both
  // give 0.
  for (const Case& c : {Case{"Young/Fattening", 1}, Case{"Milking Cow", 2}, Case{"Dry Cow", 3},
                        Case{"Breeding Heifer", 4}, Case{"  Breeding Bull  ", 5}, Case{"", 0},
                        Case{"breeding bull", 0}, Case{"Dairy Cow", 0}}) {
    EXPECT_EQ(typeNumberOfCaption(c.caption), c.type) << c.caption;
  }
}

}  // namespace
}  // namespace vexa::nrcbeef
