// The beef description dialog's OK against numbers no real animal has, pressed as a user
// presses it: the first such number the animal uses is refused with a message naming the field
// and its range, its page comes forward with the field focused, and the dialog stays open with
// what was typed. A number the animal does not use is not checked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "models/nrcbeef/tab_dialog.h"
#include "models/nrcbeef/type_dialog.h"
#include "models/nrcbeef/ui/tab_window.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::nrcbeef {
namespace {

using Typed = std::vector<std::pair<const char*, const char*>>;

class BeefInputs : public ::testing::Test {
 protected:
  void SetUp() override { problem::activeProblem() = problem::ActiveProblem{}; }
  void TearDown() override {
    problem::activeProblem() = problem::ActiveProblem{};
    nrcbcAnimalType().clear();
  }
};

QTabWidget* tabsOf(BeefDescriptionWindow& w) { return w.findChild<QTabWidget*>("animalTabs"); }
int tabOf(const BeefTabDialog& state, const char* name) {
  const std::vector<int> tabs = state.tabs();
  return static_cast<int>(std::find(tabs.begin(), tabs.end(), BeefTabDialog::pageOf(name)) - tabs.begin());
}
QLineEdit* editOf(BeefDescriptionWindow& w, const char* name) {
  return w.page(BeefTabDialog::pageOf(name))->findChild<QLineEdit*>(QString::fromUtf8(name));
}

// Types into an edit as a user does: its page in front, the old text replaced.
void typeInto(BeefDescriptionWindow& w, const BeefTabDialog& state, const char* name, const char* text) {
  tabsOf(w)->setCurrentIndex(tabOf(state, name));
  QApplication::processEvents();
  QLineEdit* edit = editOf(w, name);
  ASSERT_NE(edit, nullptr) << name;
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, QString::fromUtf8(text));
}

// What an ordinary animal of each type needs typed besides the pages' defaults.
Typed ordinary(const std::string& type) {
  Typed t = {{"ageEdit", "30"}, {"liveWeightEdit", "450"}, {"adultWeightEdit", "550"}, {"desiredGainEdit", "0.5"}};
  if (type == "Young/Fattening" || type == "Breeding Bull") return t;
  for (const auto& f : Typed{{"pregnancyDurationEdit", "120"}, {"breedingAgeEdit", "15"}, {"calfBirthWeightEdit", "31"}})
    t.push_back(f);
  if (type == "Milking Cow") {
    for (const auto& f : Typed{{"milkYieldDurationEdit", "60"},
                               {"lactationCountEdit", "3"},
                               {"peakMilkYieldEdit", "8"},
                               {"peakYieldTimeEdit", "8"},
                               {"lactationDurationEdit", "30"},
                               {"calvingIntervalEdit", "12"}})
      t.push_back(f);
  }
  return t;
}

struct OkPress {
  std::vector<std::string> messages;
  int result = 0;
  bool visible = false;
  int tab = -1;
  bool focused = false;
  std::string shown;
};

// Opens the dialog of a type, types an ordinary animal and then `change`, and presses OK.
OkPress pressOk(const std::string& type, const Typed& change, const char* watched) {
  problem::activeProblem() = problem::ActiveProblem{};
  nrcbcAnimalType() = type;
  ScriptedPrompter boxes;
  BeefTabDialog state;
  BeefDescriptionWindow w(nullptr, state);
  w.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
  for (const auto& [name, text] : ordinary(type)) typeInto(w, state, name, text);
  for (const auto& [name, text] : change) typeInto(w, state, name, text);
  tabsOf(w)->setCurrentIndex(tabsOf(w)->count() - 1);
  QTest::mouseClick(w.findChild<QPushButton*>("okButton"), Qt::LeftButton);
  QApplication::processEvents();
  OkPress r;
  r.messages = boxes.messages();
  r.result = state.result();
  r.visible = w.isVisible();
  r.tab = tabsOf(w)->currentIndex();
  r.focused = QApplication::focusWidget() == editOf(w, watched);
  r.shown = rt::AllTrim(editOf(w, watched)->text().toStdString());
  if (r.result != 1) EXPECT_EQ(r.tab, tabOf(state, watched));
  return r;
}

TEST_F(BeefInputs, OkRefusesImpossibleAnimalsNamingTheField) {
  const struct {
    const char* type;
    const char* field;
    const char* typed;
    const char* shown;
    const char* message;
  } cases[] = {
      {"Milking Cow", "pregnancyDurationEdit", "-250", "-250",
       "Pregnancy period must lie between 0 and 283 days; it is -250."},
      {"Dry Cow", "pregnancyDurationEdit", "300", "300", "Pregnancy period must lie between 0 and 283 days; it is 300."},
      {"Dry Cow", "pregnancyDurationEdit", "800", "800", "Pregnancy period must lie between 0 and 283 days; it is 800."},
      {"Breeding Heifer", "pregnancyDurationEdit", "600", "600",
       "Pregnancy period must lie between 0 and 283 days; it is 600."},
      {"Breeding Heifer", "pregnancyDurationEdit", "5000", "5000",
       "Pregnancy period must lie between 0 and 283 days; it is 5000."},
      {"Young/Fattening", "previousMonthTemperatureEdit", "60", "60",
       "Average temperature of the previous month must lie between -50 and 40 °C; it is 60."},
      {"Young/Fattening", "liveWeightEdit", "-300", "-300.0", "Live weight must lie between 20 and 1500 kg; it is -300."},
      {"Young/Fattening", "liveWeightEdit", "0", "0.0", "Live weight must lie between 20 and 1500 kg; it is 0."},
      // Empty fields the animal needs: said, with the field's page in front, not the first page.
      {"Milking Cow", "adultWeightEdit", "", "",
       "Adult weight / End of fattening weight must lie between 200 and 1500 kg; it is empty."},
      {"Milking Cow", "milkFatEdit", "", "", "Milk fat must lie between 1 and 9 %; it is empty."},
      {"Breeding Bull", "ambientTemperatureEdit", "", "", "Ambient temperature must lie between -60 and 50 °C; it is empty."},
      {"Breeding Bull", "windSpeedEdit", "-5", "-5", "Wind speed must lie between 0 and 100 km/h; it is -5."},
      {"Milking Cow", "milkFatEdit", "4-", "4-", "Milk fat must be a number between 1 and 9 %; \"4-\" is not a number."},
      {"Dry Cow", "calfBirthWeightEdit", "0", "0.00", "Calf birth weight must lie between 15 and 70 kg; it is 0."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.field + " " + c.typed);
    const OkPress r = pressOk(c.type, {{c.field, c.typed}}, c.field);
    EXPECT_EQ(r.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(r.result, 0);
    EXPECT_TRUE(r.visible);
    EXPECT_TRUE(r.focused);
    EXPECT_EQ(r.shown, c.shown);
    EXPECT_FALSE(problem::activeProblem().animalBlockChanged);
  }
}

TEST_F(BeefInputs, OrdinaryAnimalsPassAndWhatTheAnimalDoesNotUseIsNotChecked) {
  for (const char* type : {"Young/Fattening", "Milking Cow", "Dry Cow", "Breeding Heifer", "Breeding Bull"}) {
    SCOPED_TRACE(type);
    const OkPress r = pressOk(type, {}, "liveWeightEdit");
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(r.result, 1);
  }
  // An open cow: her calf's birth weight is not read.
  const OkPress open = pressOk("Dry Cow", {{"pregnancyDurationEdit", "0"}, {"calfBirthWeightEdit", "0"}}, "calfBirthWeightEdit");
  EXPECT_TRUE(open.messages.empty());
  EXPECT_EQ(open.result, 1);
  // A cold extreme a real animal meets is taken.
  const OkPress cold = pressOk("Young/Fattening", {{"ambientTemperatureEdit", "-60"}}, "ambientTemperatureEdit");
  EXPECT_TRUE(cold.messages.empty());
  EXPECT_EQ(cold.result, 1);
}

TEST_F(BeefInputs, AFreshDialogsDefaultsPassForEveryType) {
  for (const char* type : {"Young/Fattening", "Milking Cow", "Dry Cow", "Breeding Heifer", "Breeding Bull"}) {
    nrcbcAnimalType() = type;
    const BeefTabDialog fresh;
    EXPECT_EQ(fresh.refusedInput(), std::nullopt) << type;
  }
}

}  // namespace
}  // namespace vexa::nrcbeef
