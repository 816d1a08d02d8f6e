// The NRC-2001 evaluation window's state with no window: "an animal is described", the
// description through the dialog (OK and Cancel), "&Change Tot. Amount", the commit of the pane's edits, the
// menu states and the closing.
#include <gtest/gtest.h>

#include "models/nrc2001/sample_fixture.h"
#include "models/nrc2001/sample_window.h"
#include "models/nrc2001/total_amount_dialog.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "problem/sample_library.h"

namespace vexa::nrc2001 {
namespace {

using entry::kRationAmount;
using entry::kRationPercent;

// Right-aligns text in the 11-character width that every stored cell and footer of the ration has,
// so an expectation compares the whole cell: n("20.000") is five blanks and then the number.
std::string n(const char* text) { return rt::PadL(text, 11); }

// Tests the window's state without any widget. SetUp and TearDown both clear the shared sample
// globals, so a ration, library rows or an animal flag left by one test cannot reach the next.
class SampleWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { test::clearSample(); }
  void TearDown() override { test::clearSample(); }
  // Appends library rows with codes 1 to count, each named "F" with 90 as its sixth value.
  // finishSetup then makes one ration row for each of these rows.
  static void feeds(int count) {
    for (int i = 1; i <= count; ++i) {
      problem::sampleFeedMat.push_back({double(i), std::string("F"), std::string(), std::string(),
                                     std::string(), 90.0});
    }
  }
  // Records each message and dialog the window shows, and supplies the scripted answers and modal
  // actions. It is declared before w, so it is built first and destroyed last.
  ScriptedPrompter prompter;
  SampleWindow w;
};

TEST_F(SampleWindowTest, AnAnimalIsDescribedOnlyWithFlagAndLines) {
  EXPECT_FALSE(w.animalDescribed());
  // The global flag alone does not describe an animal. animalDescribed also needs this window's
  // description lines, and the lines without the flag are not enough either.
  problem::sampleAnimalDefined = true;  // left by another window
  EXPECT_FALSE(w.animalDescribed());
  w.animal.animalDescriptionLines = {"Type: Dry Cow"};
  EXPECT_TRUE(w.animalDescribed());
  problem::sampleAnimalDefined = false;
  EXPECT_FALSE(w.animalDescribed());
}

TEST_F(SampleWindowTest, DescriptionOkAndCancel) {
  // Cancel (no answer) with nothing described: nothing happens.
  EXPECT_FALSE(w.animalDefinitions());
  // With no scripted answer the animal dialog ends as Cancel. The last item shown is that dialog,
  // with an empty text and the model's caption.
  EXPECT_EQ(prompter.shown().back().text, "");
  EXPECT_EQ(prompter.shown().back().caption, "NRDCATLE2001");
  // describeInDialog fills the dialog for a calf and accepts it. That sets the changed flag and
  // the global flag, gives four description lines and gives a calf array of kCalfArrayLength
  // values.
  prompter.modal(test::describeInDialog("Calf/Veal"));
  ASSERT_TRUE(w.animalDefinitions());
  EXPECT_TRUE(w.hasUnsavedChanges);
  EXPECT_TRUE(problem::sampleAnimalDefined);
  ASSERT_EQ(w.animal.animalDescriptionLines.size(), 4u);
  EXPECT_EQ(w.animal.animalDescriptionLines[1], "Live Weight (Kg): 45.0");
  EXPECT_EQ(w.animal.calfValues.size(), kCalfArrayLength);
  // The dialog's values as its state holds them: a lactating cow, its lines and inputs.
  prompter.modal(test::describeInDialog("Lactating Cow"));
  ASSERT_TRUE(w.animalDefinitions());
  // The dialog has tidied the numbers to its decimals as they were left.
  EXPECT_EQ(w.animal.animalDescriptionLines,
            (std::vector<std::string>{"Type: Pregnant/Lactating Cow", "Age (month): 48",
                                      "Genotype: Holstein", "Live Weight (Kg): 650",
                                      "Condition Score (CS): 3", "Milk Production Period (day): 100",
                                      "Milk Yield (Kg/day): 35.0", "Milk Fat Test (%): 3.50",
                                      "Number of Days in Pregnancy: 0",
                                      "Number of Lactations: 2"}));
  EXPECT_EQ(rt::AllTrim(std::get<std::string>(w.animal.animalValues[2])), "650");
  EXPECT_EQ(std::get<std::string>(w.animal.animalValues[11]), "Holstein");
  EXPECT_EQ(std::get<bool>(w.animal.animalValues[30]), true);  // true protein
  // Cancel in the dialog keeps the lines, the inputs and the changed flag.
  w.hasUnsavedChanges = false;
  // A copy taken before the cancelled dialog. It shows that switching the type inside the dialog
  // and then cancelling writes nothing back to the lines, the inputs or the calf values.
  const AnimalInputs before = w.animal;
  prompter.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<AnimalDialog&>(m);
    d.select(ctl::animalTypeCombo, kTypeDry);
    d.animalTypeChanged();
    d.cancelClicked();
    return d.result();
  });
  EXPECT_FALSE(w.animalDefinitions());
  EXPECT_EQ(w.animal.animalDescriptionLines, before.animalDescriptionLines);
  EXPECT_EQ(w.animal.animalValues, before.animalValues);
  EXPECT_EQ(w.animal.calfValues, before.calfValues);
  EXPECT_FALSE(w.hasUnsavedChanges);
}

TEST_F(SampleWindowTest, ChangeTotalAmount) {
  int asked = 0;
  // The hook stands in for the total dialog. The counter shows it is never asked while the animal
  // check or the feed check fails.
  w.hooks.askTotal = [&asked]() -> std::optional<std::string> {
    ++asked;
    return acceptedTotal("20");
  };
  // No animal, then no feeds: the dialog is not shown.
  EXPECT_FALSE(w.totalChangeClicked());
  // Both the flag and the lines are set, because animalDescribed needs both; the next refusal is
  // then for the missing feeds.
  problem::sampleAnimalDefined = true;
  w.animal.animalDescriptionLines = {"Type: Dry Cow"};
  EXPECT_FALSE(w.totalChangeClicked());
  ASSERT_EQ(prompter.shown().size(), 2u);
  EXPECT_EQ(prompter.shown()[0].text, kNoAnimalText);
  EXPECT_EQ(prompter.shown()[0].caption, "WArning...");
  EXPECT_EQ(prompter.shown()[1].text, kNoFeedSelectionText);
  EXPECT_EQ(asked, 0);
  // Percentages 60 and 40: the total spread, the window changed.
  feeds(2);
  w.ration.finishSetup(true);
  entry::RationGrid& g = w.ration.grid();
  // Percentages are written straight into the grid and the footer is recalculated as typing would
  // do. The spread then gives 20 × 60 % = 12.000 and 20 × 40 % = 8.000.
  g.setText(1, kRationPercent, n("60.00"));
  g.setText(2, kRationPercent, n("40.00"));
  g.calculatePercentFooter();
  ASSERT_TRUE(w.totalChangeClicked());
  EXPECT_EQ(g.text(1, kRationAmount), n("12.000"));
  EXPECT_EQ(g.amountFooter, n("20.000"));
  EXPECT_TRUE(w.hasUnsavedChanges);
  // Percentages that make no whole: refused, footer and flag as they were.
  w.hasUnsavedChanges = false;
  // 60 + 39.99 = 99.99, which is not a whole ration. The spread is refused with
  // kCompleteHundredText, and neither the amount footer nor the changed flag moves.
  g.setText(2, kRationPercent, n("39.99"));
  g.calculatePercentFooter();
  w.hooks.askTotal = [] { return acceptedTotal("30"); };
  EXPECT_FALSE(w.totalChangeClicked());
  EXPECT_EQ(g.amountFooter, n("20.000"));
  EXPECT_FALSE(w.hasUnsavedChanges);
  EXPECT_EQ(prompter.messages().back(), kCompleteHundredText);
  // Cancel: nothing.
  w.hooks.askTotal = [] { return std::optional<std::string>(); };
  EXPECT_FALSE(w.totalChangeClicked());
}

// Each commit calls the flushPane hook, then carries the ration's rowsChanged flag into
// hasUnsavedChanges and clears rowsChanged. While rowsChanged is false, the window flag stays
// false.
TEST_F(SampleWindowTest, CommittingPaneEditsCarriesThePanesFlag) {
  int flushed = 0;
  w.hooks.flushPane = [&flushed] { ++flushed; };
  w.commitPaneEdits();
  EXPECT_FALSE(w.hasUnsavedChanges);
  w.ration.rowsChanged = true;
  w.commitPaneEdits();
  EXPECT_TRUE(w.hasUnsavedChanges);
  EXPECT_FALSE(w.ration.rowsChanged);
  EXPECT_EQ(flushed, 2);
}

// Each case sets the global flag, the description lines, one ration row or none, an open file and
// the changed flag. It names the expected window menu and pane menu; empty braces mean every entry
// is off.
TEST_F(SampleWindowTest, MenuStates) {
  struct Case {
    const char* what;
    bool flag, lines, rows, file, changed;
    WindowMenuState menu;
    PaneMenuState pane;
  };
  const Case cases[] = {
      {"fresh", false, false, false, false, false, {}, {}},
      {"flag left by another window", true, false, false, false, true, {}, {}},
      {"animal", true, true, false, false, false,
       {.save = true, .addFeed = true}, {.addFeed = true}},
      {"rows, no animal", false, false, true, false, false,
       {.deleteFeed = true, .feedMatrix = true},
       {.cut = true, .copy = true, .paste = true, .deleteFeed = true}},
      {"file open, unchanged, no animal", false, false, false, true, false, {.close = true}, {}},
      {"file open, changed, no animal", false, false, true, true, true,
       {.close = true, .deleteFeed = true, .feedMatrix = true},
       {.cut = true, .copy = true, .paste = true, .deleteFeed = true}},
      {"file open, animal and rows", true, true, true, true, false,
       {true, true, true, true, true, true}, {true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, because otherwise feeds(1) and finishSetup would add rows to those of
    // the case before.
    test::clearSample();
    problem::sampleAnimalDefined = c.flag;
    w.animal.animalDescriptionLines = c.lines ? std::vector<std::string>{"Type: Dry Cow"}
                             : std::vector<std::string>{};
    if (c.rows) {
      feeds(1);
      // finishSetup(false) builds the rows without an animal, so the table can set rows and animal
      // independently.
      w.ration.finishSetup(false);
    }
    w.hasUnsavedChanges = c.changed;
    EXPECT_EQ(w.menuState(c.file), c.menu);
    EXPECT_EQ(w.paneSETMENU(), c.pane);
  }
}

TEST_F(SampleWindowTest, ClosingEmptiesTheRationAndTheLines) {
  feeds(2);
  w.ration.finishSetup(true);
  w.animal.animalDescriptionLines = {"Type: Dry Cow"};
  w.ration.rowsChanged = true;
  // The pane's change reaches the window's flag: the save question comes (No).
  prompter.answer(Answer::No);
  EXPECT_TRUE(w.closeWindow());
  EXPECT_EQ(prompter.messages().back(),
            "Active problem data has changed!\n\nDo you want to save to file?");
  EXPECT_TRUE(problem::sampleRation.empty());
  EXPECT_TRUE(problem::sampleFeedMat.empty());
  EXPECT_TRUE(w.animal.animalDescriptionLines.empty());
}

// tidyTotal pads to width 11 with three decimals, reads a comma as a decimal point and cuts extra
// decimals instead of rounding them (12.3456 gives 12.345). acceptedTotal returns the trimmed
// number only when it is above zero, and an empty text stays empty.
TEST(TotalAmountDialog, TidyAndAccept) {
  struct Case {
    const char* typed;
    const char* tidied;
    std::optional<std::string> accepted;
  };
  for (const Case& c : {Case{"12,5", "     12.500", "12.500"}, Case{"12.3456", "     12.345", "12.345"},
                        Case{".5", "      0.500", "0.500"}, Case{"-5", "     -5.000", std::nullopt},
                        Case{"0", "      0.000", std::nullopt}, Case{"abc", "           ", std::nullopt},
                        Case{"", "", std::nullopt}}) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(tidyTotal(c.typed), c.tidied);
    EXPECT_EQ(acceptedTotal(c.tidied), c.accepted);
    // A total confirmed untidied reads the same.
    EXPECT_EQ(acceptedTotal(c.typed), c.accepted);
  }
}

}  // namespace
}  // namespace vexa::nrc2001
