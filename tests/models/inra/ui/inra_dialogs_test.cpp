// The INRA cattle description dialogs as windows, offscreen: typing, leaving an edit, the
// exclusive radio groups, Enter moving like Tab, the lists, OK's stops; each window leaves a
// screenshot in build/artifacts/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "models/inra/ui/beef_cow_dialog.h"
#include "models/inra/ui/cull_cow_dialog.h"
#include "models/inra/ui/grow_finish_dialog.h"
#include "models/inra/ui/reference_animal_dialog.h"
#include "models/inra/ui/dairy_cow_dialog.h"
#include "platform/prompt/clock.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/dates.h"
#include "window_helpers.h"

namespace vexa::inra {
namespace {

using test::choose;
using test::snapshot;
using test::textOf;
using test::typeAndLeave;

TEST(InraWindows, ReferenceAnimalsFormOneExclusiveGroup) {
  ReferenceAnimalSelection state;
  ReferenceAnimalDialog d(nullptr, state);
  snapshot(d, "reference_animal_dialog.png");
  EXPECT_EQ(d.windowTitle(), "Selecting Fattening/Growing Cattle Type");
  auto* first = d.control<QRadioButton>("largeLateMaturingRadio");
  ASSERT_TRUE(first && first->isChecked());
  QButtonGroup* group = d.host().radioGroup("dairyGrowingHeiferRadio");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->buttons().size(), 14);
  EXPECT_TRUE(group->exclusive());
  d.control<QRadioButton>("dairyBreedRadio")->click();
  d.control<QRadioButton>("dairyGrowingHeiferRadio")->click();
  int checked = 0;
  for (QAbstractButton* b : group->buttons()) checked += b->isChecked() ? 1 : 0;
  EXPECT_EQ(checked, 1);
  d.control<QPushButton>("okButton")->click();
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(state.referenceAnimalType, 13);
  EXPECT_EQ(state.referenceAnimalCaption, "Dairy Heifer (6-24 months)");
}

TEST(InraWindows, GrowFinishDescriptionFiltersAndStopsAtTheEmptyWeight) {
  ScriptedPrompter prompter;
  GrowFinishDescription state("Dairy Heifer (6-24 months)");
  GrowFinishDialog d(nullptr, state);
  snapshot(d, "grow_finish_dialog.png");
  EXPECT_EQ(textOf(d, "referenceAnimalEdit"), "Dairy Heifer (6-24 months)");
  EXPECT_TRUE(d.control<QLineEdit>("referenceAnimalEdit")->isReadOnly());
  EXPECT_TRUE(d.enterNavigation());
  auto* gain = d.control<QLineEdit>("weightGainEdit");
  QTest::keyClicks(gain, "-1a,5");
  EXPECT_EQ(gain->text(), "-1.5");  // the minus stays, for OK to refuse
  EXPECT_EQ(gain->cursorPosition(), 4);
  typeAndLeave(d, "weightGainEdit", "1a,5");
  EXPECT_EQ(textOf(d, "weightGainEdit"), "1.50");
  typeAndLeave(d, "ageEdit", "12");
  d.control<QPushButton>("okButton")->click();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.focusWidget(), d.control("weightEdit"));
  EXPECT_EQ(textOf(d, "ageEdit"), "12.00");
  // Impossible values are refused at OK, naming the field and its range; the dialog stays open
  // with everything typed.
  const std::pair<const char*, const char*> refused[] = {
      {"0", "Weight (kg) must lie between 50 and 1000; it is 0."},
      {"-300", "Weight (kg) must lie between 50 and 1000; it is -300."},
      {"1500", "Weight (kg) must lie between 50 and 1000; it is 1500."},
  };
  for (const auto& [typed, message] : refused) {
    typeAndLeave(d, "weightEdit", typed);
    d.control<QPushButton>("okButton")->click();
    QApplication::processEvents();
    EXPECT_TRUE(d.isVisible()) << typed;
    EXPECT_EQ(prompter.messages().back(), message);
    EXPECT_EQ(d.focusWidget(), d.control("weightEdit"));
    EXPECT_EQ(textOf(d, "ageEdit"), "12.00");
    EXPECT_EQ(textOf(d, "weightGainEdit"), "1.50");
  }
  snapshot(d, "grow_finish_dialog_refused.png");
  typeAndLeave(d, "weightEdit", "300");
  d.control<QPushButton>("okButton")->click();
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(state.liveWeight, "300.00");
}

TEST(InraWindows, BeefCowDescriptionDefaultsListsAndDate) {
  ScriptedPrompter prompter;
  BeefCowDescription state;
  BeefCowDialog d(nullptr, state);
  snapshot(d, "beef_cow_dialog.png");
  EXPECT_EQ(textOf(d, "conditionScoreEdit"), " 2.50 ");
  EXPECT_EQ(textOf(d, "calfBirthWeightEdit"), " 47.00 ");
  EXPECT_EQ(d.control<QComboBox>("breedCombo")->currentText(), "Limousin");
  EXPECT_EQ(d.control<QComboBox>("parityCombo")->currentText(), "More than one");
  EXPECT_EQ(d.control<QComboBox>("activityCombo")->currentText(), "Inside");
  EXPECT_EQ(d.control<QLineEdit>("calfBirthDateEdit")->inputMask(), "99/99/99");
  d.control<QPushButton>("okButton")->click();
  EXPECT_EQ(d.focusWidget(), d.control("liveWeightEdit"));
  ManualClock clock;
  clock.setLocalTime(rt::Date::fromYmd(2024, 6, 15));  // the calving date below is of this year
  typeAndLeave(d, "liveWeightEdit", "-65a0");
  EXPECT_EQ(textOf(d, "liveWeightEdit"), "    -650.00");
  typeAndLeave(d, "weightGainEdit", "0,8");
  EXPECT_EQ(textOf(d, "weightGainEdit"), "      0.800");
  typeAndLeave(d, "milkYieldEdit", "8");
  typeAndLeave(d, "pregnancyDaysEdit", "60");
  choose(d, "breedCombo", 2);
  auto* date = d.control<QLineEdit>("calfBirthDateEdit");
  date->setCursorPosition(0);
  QTest::keyClicks(date, "100424");
  EXPECT_EQ(date->text(), "10/04/24");
  d.control<QPushButton>("okButton")->click();  // the minus is refused, not read as 650
  QApplication::processEvents();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(prompter.messages().back(), "Live weight (kg) must lie between 300 and 1100; it is -650.");
  EXPECT_EQ(d.focusWidget(), d.control("liveWeightEdit"));
  typeAndLeave(d, "liveWeightEdit", "650");
  typeAndLeave(d, "pregnancyDaysEdit", "2700");  // longer than a cow's gestation
  d.control<QPushButton>("okButton")->click();
  QApplication::processEvents();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(prompter.messages().back(), "Pregnancy (day) must lie between 0 and 287; it is 2700.");
  EXPECT_EQ(textOf(d, "weightGainEdit"), "      0.800");
  typeAndLeave(d, "pregnancyDaysEdit", "60");
  d.control<QPushButton>("okButton")->click();
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(state.breedName, "Other breed");
  EXPECT_EQ(state.calvingDateText, "10/04/24");
  EXPECT_EQ(state.dailyGain, "0.800");
}

TEST(InraWindows, DairyCowDescriptionRadioGroupAndSave) {
  ScriptedPrompter prompter;
  DairyCowDescription state;
  DairyCowDialog d(nullptr, state);
  snapshot(d, "dairy_cow_dialog.png");
  EXPECT_EQ(d.windowTitle(), "Milking Cow");
  auto* lactating = d.control<QRadioButton>("lactatingRadio");
  auto* dry = d.control<QRadioButton>("dryCowRadio");
  ASSERT_TRUE(lactating->isChecked());
  QButtonGroup* group = d.host().radioGroup("dryCowRadio");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->buttons().size(), 2);
  dry->click();
  EXPECT_FALSE(lactating->isChecked());
  EXPECT_FALSE(state.lactating);
  EXPECT_TRUE(state.changed);
  EXPECT_EQ(textOf(d, "ageEdit"), " 40.0 ");
  d.control<QPushButton>("saveButton")->click();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.focusWidget(), d.control("weightEdit"));
  typeAndLeave(d, "milkFatEdit", "38,5");
  EXPECT_EQ(textOf(d, "milkFatEdit"), "       38.5");
  typeAndLeave(d, "weightEdit", "6a50");
  EXPECT_EQ(textOf(d, "weightEdit"), "      650.0");
  typeAndLeave(d, "milkYieldEdit", "0");
  // Week 5 with the default insemination week 13: refused in the dialog, which stays open.
  typeAndLeave(d, "lactationWeekEdit", "5");
  d.control<QPushButton>("saveButton")->click();
  QApplication::processEvents();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(state.dialogResult, 0);
  EXPECT_EQ(d.focusWidget(), d.control("inseminationEdit"));
  EXPECT_EQ(prompter.messages().back(),
            "Insem./Graft. (Week) must lie between 1 and 5; it is 13. The insemination lies within the lactation, "
            "at most 41 weeks back; a cow not inseminated has 0.");
  EXPECT_EQ(textOf(d, "weightEdit"), "      650.0");
  snapshot(d, "dairy_cow_dialog_refused.png");
  typeAndLeave(d, "lactationWeekEdit", "44");
  choose(d, "activityCombo", 2);
  d.control<QPushButton>("saveButton")->click();
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(state.dialogResult, 1);
  EXPECT_EQ(state.lactationState, 2);
  EXPECT_EQ(state.activityLevel, 3);
  EXPECT_EQ(state.milkFat, "38.5");
}

TEST(InraWindows, DairyCowCancelAfterAChangeAsks) {
  ScriptedPrompter prompter;
  prompter.answer(Answer::No);
  DairyCowDescription state;
  DairyCowDialog d(nullptr, state);
  d.show();
  choose(d, "parityCombo", 0);
  d.control<QPushButton>("cancelButton")->click();
  EXPECT_EQ(prompter.messages(), std::vector<std::string>{kSaveDescriptionQuestion});
  EXPECT_EQ(d.result(), 0);
  EXPECT_EQ(state.dialogResult, 0);
}

TEST(InraWindows, CullCowTypeSwitchRefillsTheLists) {
  CullCowDescription state;
  CullCowDialog d(nullptr, state);
  snapshot(d, "cull_cow_dialog.png");
  const QComboBox* type = d.control<QComboBox>("typeCombo");
  auto* weight = d.control<QComboBox>("liveWeightCombo");
  EXPECT_EQ(type->currentText(), "Beef breed");
  EXPECT_EQ(weight->count(), 10);
  choose(d, "liveWeightCombo", 7);  // 850
  choose(d, "conditionScoreCombo", 4);
  choose(d, "heightCombo", 2);
  choose(d, "typeCombo", 1);
  EXPECT_EQ(weight->count(), 7);
  EXPECT_EQ(weight->currentText(), "500");
  EXPECT_EQ(d.control<QComboBox>("conditionScoreCombo")->currentText(), "2.5");
  choose(d, "liveWeightCombo", 2);
  choose(d, "weightGainCombo", 2);
  choose(d, "ageCombo", 2);
  d.control<QPushButton>("okButton")->click();
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(state.breedType, "Dairy breed");
  EXPECT_NEAR(state.netEnergyNeed, 11.0936, 1e-4);
}

TEST(InraWindows, EnterMovesToTheNextControl) {
  GrowFinishDescription state("x");
  GrowFinishDialog d(nullptr, state);
  d.show();
  d.activateWindow();
  QApplication::processEvents();
  d.control("ageEdit")->setFocus();
  QApplication::processEvents();
  QTest::keyClick(d.control("ageEdit"), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), d.control("weightEdit"));
  EXPECT_TRUE(d.isVisible());
}

}  // namespace
}  // namespace vexa::inra
