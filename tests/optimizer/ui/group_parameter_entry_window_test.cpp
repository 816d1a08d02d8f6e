/*
 * Drives the report-data dialog against the shared settings store and the active problem's
 * parameterItems. Each test starts with cleared currency, weight and mixer-capacity settings and a
 * fixed parameter list. The dialog fills its edits from both sources: currency from the settings,
 * animal count and weight unit from parameterItems. On OK it offers parameters() and writes typed
 * values back. Typing sets parametersChanged at once, while Cancel or Escape leave parameters()
 * empty and drop only the flag that this dialog set. The last test reaches the dialog through
 * enterReportParameters with scripted modal answers.
 */
#include "optimizer/ui/group_parameter_entry_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/settings_store.h"
#include "platform/gui/gui_test_util.h"
#include "platform/prompt/scripted_prompter.h"
#include "problem/active_problem.h"

namespace vexa::optimizer {
namespace {

// SetUp copies the whole settings object before clearing three entries, and TearDown puts that
// copy back, so a setting a test changes cannot leak into the next test. The active problem is not
// restored; SetUp simply overwrites its items each time.
class ReportDataDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = settings();
    settings().currencyUnit.clear();
    settings().weightUnit.clear();
    settings().mixerCapacity.clear();
    auto& p = problem::activeProblem();
    // Index 1 feeds animalCountEdit and index 3 feeds weightUnitEdit. Index 2 stays "TL" unless a
    // currency is typed, even though the currency edit shows the settings' value.
    p.parameterItems = {"G", "25.000", "TL", "Kg", "", "", "1", "1"};
    p.parametersChanged = false;
  }
  void TearDown() override { settings() = saved_; }

  static QLineEdit* edit(GroupParameterEntryWindow& d, const char* name) {
    return d.control<QLineEdit>(QString::fromLatin1(name));
  }
  // Looking the button up as QAbstractButton lets one helper click both push buttons and radio
  // buttons.
  static void click(GroupParameterEntryWindow& d, const char* name) {
    d.control<QAbstractButton>(QString::fromLatin1(name))->click();
  }

  AppSettings saved_;
};

TEST_F(ReportDataDialog, OpensInPercentModeWithTheDetailReport) {
  settings().currencyUnit = "EUR";
  GroupParameterEntryWindow d(nullptr);
  EXPECT_EQ(d.windowTitle(), "Report Data");
  EXPECT_EQ(edit(d, "animalCountEdit")->text(), "25.000");
  EXPECT_EQ(edit(d, "currencyEdit")->text(), "EUR");
  EXPECT_EQ(edit(d, "weightUnitEdit")->text(), "Kg");
  EXPECT_TRUE(d.control<QRadioButton>("percentRadio")->isChecked());
  EXPECT_TRUE(d.control<QRadioButton>("detailedRadio")->isChecked());
  // Entry 0 is a placeholder and entries 1 to 10 are capacities, right-aligned to five characters.
  // Index 5 later yields 5000 and index 10 yields 10000.
  auto* list = d.control<QComboBox>("mixerCapacityCombo");
  EXPECT_FALSE(list->isEnabled());
  ASSERT_EQ(list->count(), 11);
  EXPECT_EQ(list->itemText(0), "----Kg/Kg----");
  EXPECT_EQ(list->itemText(1), " 1000");
  EXPECT_EQ(list->itemText(10), "10000");
  EXPECT_EQ(d.control<QPushButton>("okButton")->toolTip(), "Okey");
  EXPECT_TRUE(d.control<QPushButton>("okButton")->font().bold());

  click(d, "okButton");
  ASSERT_TRUE(d.parameters());
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(d.parameters()->currencyTrimmed, "EUR");
  // Percent mode reports a mixing value of 100.
  EXPECT_EQ(d.parameters()->mixingModeValue, 100.0);
  EXPECT_EQ(d.parameters()->reportKind, kDetailReport);
  EXPECT_EQ(problem::activeProblem().parameterItems[2], "TL");  // nothing typed: the problem keeps TL
}

TEST_F(ReportDataDialog, MixerModeWantsACapacityBeforeOk) {
  GroupParameterEntryWindow d(nullptr);
  d.show();
  click(d, "mixerRadio");
  auto* list = d.control<QComboBox>("mixerCapacityCombo");
  EXPECT_TRUE(list->isEnabled());
  // The prompter is created before OK so that the missing-capacity message is captured as a
  // recorded message. With no capacity chosen, OK returns nothing and the dialog stays visible.
  ScriptedPrompter prompter;
  click(d, "okButton");
  EXPECT_FALSE(d.parameters());
  EXPECT_TRUE(d.isVisible());
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_EQ(prompter.messages()[0], kNoMixerCapacity);
  list->setCurrentIndex(5);
  click(d, "summaryRadio");
  click(d, "okButton");
  ASSERT_TRUE(d.parameters());
  EXPECT_EQ(d.parameters()->mixingModeValue, 5000.0);
  EXPECT_EQ(d.parameters()->reportKind, kSummaryReport);
  click(d, "percentRadio");
  EXPECT_FALSE(list->isEnabled());
}

// The mixer capacity of the settings is the capacity "In the mixer" offers: a click on it and
// OK mix for that capacity, also one between the list's entries.
TEST_F(ReportDataDialog, InTheMixerOffersTheCapacityOfTheSettings) {
  // 4500 lies between two list entries, so it is inserted after " 4000". That gives 12 items and
  // makes it the current text even while percent mode is checked.
  settings().mixerCapacity = "4500.00";
  GroupParameterEntryWindow d(nullptr);
  d.show();
  auto* list = d.control<QComboBox>("mixerCapacityCombo");
  EXPECT_TRUE(d.control<QRadioButton>("percentRadio")->isChecked());
  EXPECT_EQ(list->currentText(), " 4500");
  ASSERT_EQ(list->count(), 12);
  EXPECT_EQ(list->itemText(4), " 4000");
  EXPECT_EQ(list->itemText(6), " 5000");
  click(d, "mixerRadio");
  click(d, "okButton");
  ASSERT_TRUE(d.parameters());
  EXPECT_EQ(d.parameters()->mixingModeValue, 4500.0);
}

TEST_F(ReportDataDialog, TypedNumberOfAnimalsIsNormalisedAndStored) {
  GroupParameterEntryWindow d(nullptr);
  QLineEdit* animals = edit(d, "animalCountEdit");
  animals->clear();
  test::gainFocus(animals);
  // The change flag is raised while typing, before focus leaves. Leaving focus turns the comma
  // into a point, gives three decimals and right-aligns the text to eleven characters. The trimmed
  // form is what reaches parameterItems[1].
  test::typeText(animals, "12,5");
  EXPECT_TRUE(problem::activeProblem().parametersChanged);
  test::loseFocus(animals);
  EXPECT_EQ(animals->text(), "     12.500");
  click(d, "okButton");
  ASSERT_TRUE(d.parameters());
  EXPECT_EQ(d.parameters()->animalCountTrimmed, "12.500");
  EXPECT_EQ(problem::activeProblem().parameterItems[1], "12.500");
}

TEST_F(ReportDataDialog, EscapeCancelsAndKeepsAnEarlierChange) {
  // The flag was already true on opening, so Escape, which returns result 0, must leave it true.
  // The typed weight unit never reaches parameterItems[3].
  problem::activeProblem().parametersChanged = true;  // changed before the dialog opened
  GroupParameterEntryWindow d(nullptr);
  QLineEdit* unit = edit(d, "weightUnitEdit");
  test::typeText(unit, "x");
  test::pressKey(unit, Qt::Key_Escape);
  EXPECT_EQ(d.result(), 0);
  EXPECT_FALSE(d.parameters());
  EXPECT_TRUE(problem::activeProblem().parametersChanged);
  EXPECT_EQ(problem::activeProblem().parameterItems[3], "Kg");
}

TEST_F(ReportDataDialog, CancelDropsOnlyWhatWasTypedHere) {
  // Here the flag was false on opening. Typing raises it, and Cancel lowers it again.
  GroupParameterEntryWindow d(nullptr);
  test::typeText(edit(d, "currencyEdit"), "Z");
  EXPECT_TRUE(problem::activeProblem().parametersChanged);
  click(d, "cancelButton");
  EXPECT_FALSE(problem::activeProblem().parametersChanged);
}

TEST_F(ReportDataDialog, ParmgirShowsTheDialogThroughThePrompter) {
  // After installation, each prompter.modal script answers one modal call in order. The first
  // picks mixer mode with index 10 (10000) and presses OK. The second returns 0, so the second
  // enterReportParameters call comes back empty. Setting the asker to null afterwards keeps later
  // tests from using this dialog.
  installReportParameterDialog();
  ScriptedPrompter prompter;
  prompter.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<GroupParameterEntryWindow&>(m);
    d.control<QRadioButton>("mixerRadio")->click();
    d.control<QComboBox>("mixerCapacityCombo")->setCurrentIndex(10);
    d.control<QPushButton>("okButton")->click();
    return d.result();
  });
  prompter.modal([](ModalDialog&) { return 0; });
  auto p = enterReportParameters();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->mixingModeValue, 10000.0);
  EXPECT_FALSE(enterReportParameters());
  setReportParameterAsker(nullptr);
}

}  // namespace
}  // namespace vexa::optimizer
