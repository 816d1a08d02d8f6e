// The sheep and goat description dialogs and the two kind choosers as windows, offscreen:
// typing, leaving an edit, the grazing switches, the lamb's lists, OK's stops; each window
// leaves a screenshot in build/artifacts/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialogs/requirement_choices.h"
#include "dialogs/ui/requirement_choice_dialogs.h"
#include "models/inra/ui/dairy_goat_dialog.h"
#include "models/inra/ui/young_goat_dialog.h"
#include "models/inra/ui/lamb_dialog.h"
#include "models/inra/ui/ewe_dialog.h"
#include "platform/prompt/scripted_prompter.h"
#include "window_helpers.h"

namespace vexa::inra {
namespace {

using test::choose;
using test::snapshot;
using test::textOf;
using test::typeAndLeave;

// Checks the ewe dialog's starting values, then that OK on the untouched window keeps it open with
// focus on the live weight edit, how the short-distance list opens and closes the distance edits,
// and that OK with every needed edit filled stores the weaning box and the distance class.
TEST(SheepGoatWindows, EweDialogDefaultsDistancesAndWeaning) {
  // The prompter is created before the dialog so it outlives it; messages the dialog shows are
  // recorded there, as the young goat test reads them.
  ScriptedPrompter prompter;
  EweDescription state;
  EweDialog d(nullptr, state);
  snapshot(d, "ewe_dialog.png");
  EXPECT_EQ(d.windowTitle(), "Lactating / Suckling Sheep");
  EXPECT_TRUE(d.enterNavigation());
  EXPECT_EQ(textOf(d, "milkFatEdit"), " 79.00 ");
  EXPECT_EQ(d.control<QComboBox>("shortDistanceCombo")->currentText(), "Inside");
  EXPECT_FALSE(d.control("verticalDistanceEdit")->isEnabled());
  d.control<QPushButton>("okButton")->click();
  EXPECT_EQ(d.focusWidget(), d.control("liveWeightEdit"));
  // The letter is dropped and the comma becomes the decimal point, so "4a5,5" is left as 45.50,
  // right-aligned to eleven characters.
  typeAndLeave(d, "liveWeightEdit", "4a5,5");
  EXPECT_EQ(textOf(d, "liveWeightEdit"), "      45.50");
  // Item 3 of the short distance list opens both the vertical and the horizontal edit; item 2
  // closes the horizontal one again.
  choose(d, "shortDistanceCombo", 3);
  EXPECT_TRUE(d.control("verticalDistanceEdit")->isEnabled());
  EXPECT_TRUE(d.control("horizontalDistanceEdit")->isEnabled());
  choose(d, "shortDistanceCombo", 2);
  EXPECT_FALSE(d.control("horizontalDistanceEdit")->isEnabled());
  typeAndLeave(d, "adultWeightEdit", "60");
  // Each remaining edit gets 1 so that OK meets no empty field and accepts.
  for (const char* edit : {"milkYieldEdit", "lactationDaysEdit", "timeToBirthEdit", "litterGainEdit"}) typeAndLeave(d, edit, "1");
  d.control<QCheckBox>("lambsWeanedCheck")->setChecked(true);
  d.control<QPushButton>("okButton")->click();
  // Result 1 is the accepted dialog; the state is read after it, and item 2 of the short distance
  // list stores "5-8 km".
  EXPECT_EQ(d.result(), 1);
  EXPECT_TRUE(state.lambsWeaned);
  EXPECT_EQ(state.grazingDistanceClass, "5-8 km");
}

// The gain list depends on the chosen weight: item 5 of the weight list refills it with six gains
// and selects 150; picking the last gain, index 5, then stores a weight of 40 and a gain of 400.
TEST(SheepGoatWindows, LambDialogRefillsTheGains) {
  LambDescription state;
  LambDialog d(nullptr, state);
  snapshot(d, "lamb_dialog.png");
  auto* gains = d.control<QComboBox>("weightGainCombo");
  EXPECT_EQ(d.control<QComboBox>("liveWeightCombo")->currentText(), "15");
  EXPECT_EQ(gains->currentText(), "100");
  choose(d, "liveWeightCombo", 5);
  EXPECT_EQ(gains->count(), 6);
  EXPECT_EQ(gains->currentText(), "150");
  gains->setCurrentIndex(5);
  d.control<QPushButton>("okButton")->click();
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(state.liveWeight, 40);
  EXPECT_EQ(state.dailyGain, 400);
}

TEST(SheepGoatWindows, DairyGoatDialogPastureSwitch) {
  ScriptedPrompter prompter;
  DairyGoatDescription state;
  DairyGoatDialog d(nullptr, state);
  snapshot(d, "dairy_goat_dialog.png");
  EXPECT_EQ(textOf(d, "milkFatEdit"), "38.00");
  EXPECT_EQ(d.control<QComboBox>("referenceBreedCombo")->currentText(), "Alpine");
  EXPECT_EQ(d.control<QComboBox>("kidCountCombo")->currentText(), "0");
  // The grazing choices are English words.
  const QComboBox* grazing = d.control<QComboBox>("grazingStatusCombo");
  // ASSERT ends the test on a wrong count, so the two item reads below never index past the list.
  ASSERT_EQ(grazing->count(), 2);
  EXPECT_EQ(grazing->itemText(0), "Inside (no)");
  EXPECT_EQ(grazing->itemText(1), "Pasture (yes)");
  EXPECT_FALSE(d.control("horizontalDistanceEdit")->isEnabled());
  // OK on the untouched dialog keeps it open and puts focus on the age edit.
  d.control<QPushButton>("okButton")->click();
  EXPECT_EQ(d.focusWidget(), d.control("ageEdit"));
  // Item 1, pasture, opens the horizontal distance edit that inside keeps closed.
  choose(d, "grazingStatusCombo", 1);
  EXPECT_TRUE(d.control("horizontalDistanceEdit")->isEnabled());
  // The comma is read as a decimal point; concentrate shows three decimals, while milk yield below
  // shows two.
  typeAndLeave(d, "concentrateEdit", "1,2");
  EXPECT_EQ(textOf(d, "concentrateEdit"), "1.200");
  for (const char* edit : {"ageEdit", "liveWeightEdit", "lactationWeekEdit", "pregnancyDaysEdit"}) typeAndLeave(d, edit, "30");
  typeAndLeave(d, "milkYieldEdit", "3");
  EXPECT_EQ(textOf(d, "milkYieldEdit"), "3.00");
  // With pasture on and the other edits filled, OK now stops at the empty upward distance;
  // switching back to inside at item 0 lets OK accept.
  d.control<QPushButton>("okButton")->click();
  EXPECT_EQ(d.focusWidget(), d.control("verticalUpEdit"));
  choose(d, "grazingStatusCombo", 0);
  choose(d, "referenceBreedCombo", 1);
  d.control<QPushButton>("okButton")->click();
  EXPECT_EQ(d.result(), 1);
  EXPECT_FALSE(state.isAtPasture);
  EXPECT_EQ(state.referenceBreed, "Saanen");
}

TEST(SheepGoatWindows, YoungGoatDialog) {
  ScriptedPrompter prompter;
  YoungGoatDescription state;
  YoungGoatDialog d(nullptr, state);
  snapshot(d, "young_goat_dialog.png");
  EXPECT_EQ(d.windowTitle(), "Crowing/Young");
  EXPECT_EQ(d.control<QComboBox>("sexCombo")->currentText(), "Female");
  EXPECT_EQ(d.control("cancelButton")->toolTip(), "Calncel");
  // The letter is dropped and "12,5" becomes 12.50, with no padding, unlike the ewe's live weight.
  typeAndLeave(d, "liveWeightEdit", "12a,5");
  EXPECT_EQ(textOf(d, "liveWeightEdit"), "12.50");
  d.control<QPushButton>("okButton")->click();
  EXPECT_EQ(d.focusWidget(), d.control("ageEdit"));
  typeAndLeave(d, "ageEdit", "4");
  typeAndLeave(d, "weightGainEdit", "0,15");
  typeAndLeave(d, "adultWeightEdit", "0");  // an adult weight of 0 is refused, the dialog stays open
  d.control<QPushButton>("okButton")->click();
  // Queued events are run so the visibility and focus read below follow the refused OK.
  QApplication::processEvents();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.focusWidget(), d.control("adultWeightEdit"));
  // The message gives the field, its range of 30 to 120 and the value found.
  EXPECT_EQ(prompter.messages().back(), "Adult weight (kg) must lie between 30 and 120; it is 0.");
  typeAndLeave(d, "adultWeightEdit", "60");
  d.control<QPushButton>("okButton")->click();
  EXPECT_EQ(d.result(), 1);
  // The state keeps texts as the edits format them: "4" as "4.00" and "0,15" as "0.150".
  EXPECT_EQ(state.ageMonths, "4.00");
  EXPECT_EQ(state.dailyGain, "0.150");
}

// Each case pairs a chooser's state with its screenshot file and the object names of its two
// buttons, so both choosers run the same checks.
TEST(SheepGoatWindows, KindChoosersAreTwoFullWidthButtons) {
  struct Case {
    dialogs::TwoButtonChoice* state;
    const char *file, *first, *second;
  };
  dialogs::SheepKindChoice sheep;
  dialogs::GoatKindChoice goat;
  const Case cases[] = {{&sheep, "two_button_choice_dialog_sheep.png", "lactatingSucklingButton", "growingFatteningButton"},
                        {&goat, "two_button_choice_dialog_goat.png", "lactatingButton", "growingYoungButton"}};
  for (const Case& c : cases) {
    dialogs::TwoButtonChoiceDialog d(nullptr, *c.state);
    snapshot(d, c.file);
    EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
    auto* first = d.findChild<QPushButton*>(c.first);
    auto* second = d.findChild<QPushButton*>(c.second);
    ASSERT_TRUE(first && second);
    // Both buttons span the dialog's full width.
    EXPECT_EQ(first->width(), d.width());
    EXPECT_EQ(second->width(), d.width());
    // Clicking the second button accepts the dialog with result 1 and records choice 2 in the
    // state.
    second->click();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(c.state->choice(), 2);
  }
  EXPECT_EQ(dialogs::SheepKindChoice().firstTip, "Lactating/pregnant sheep (bottle)");
  // A fresh chooser closed without any button gives result 0 and leaves the goat kind at 0.
  dialogs::GoatKindChoice closed;
  dialogs::TwoButtonChoiceDialog d(nullptr, closed);
  d.show();
  d.reject();  // Escape or the close box
  EXPECT_EQ(d.result(), 0);
  EXPECT_EQ(closed.goatKind(), 0);
}

}  // namespace
}  // namespace vexa::inra
