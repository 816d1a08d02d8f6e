// The window of the dairy cattle input dialog: three tabs with their images, the state shown in
// the controls, user events reaching the rules (typing, a field left, a type or breed chosen in
// its list, a box clicked, OK with an empty field), and pictures of the pages of a lactating
// cow and of a calf in build/artifacts/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "models/nrc2001/ui/nrc2001_animal_window.h"
#include "platform/prompt/scripted_prompter.h"
#include "problem/active_problem.h"
#include "support/test_support.h"

namespace vexa::nrc2001 {
namespace {

using namespace ctl;

class DialogWindow : public ::testing::Test {
 protected:
  void SetUp() override { problem::activeProblem() = problem::ActiveProblem{}; }
  void TearDown() override { problem::activeProblem() = problem::ActiveProblem{}; }

  // Shows the window active, as a user sees it.
  static void show(Nrc2001AnimalWindow& w) {
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
  }
  // A click on a check box's square (the boxes have no caption).
  static void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2)); }
  template <class W>
  static W* find(Nrc2001AnimalWindow& w, int page, const char* name) {
    return w.page(page)->findChild<W*>(QString::fromUtf8(name));
  }
  static QTabWidget* tabs(Nrc2001AnimalWindow& w) { return w.findChild<QTabWidget*>("animalTabs"); }
  // A list item chosen as a user chooses it; the rules run once the selection has been handled.
  static void choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
    QApplication::processEvents();
  }
  static void pictures(Nrc2001AnimalWindow& w, const std::string& prefix) {
    for (int page = 0; page < 3; ++page) {
      tabs(w)->setCurrentIndex(page);
      QApplication::processEvents();
      EXPECT_EQ(tabs(w)->currentIndex(), page);
      const auto file = test::artifactDir() / (prefix + "_page" + std::to_string(page + 1) + ".png");
      EXPECT_TRUE(w.grab().save(QString::fromStdString(file.string())));
    }
    tabs(w)->setCurrentIndex(0);
  }
};

TEST_F(DialogWindow, PagesOfALactatingCowAndOfACalf) {
  AnimalDialog state;
  Nrc2001AnimalWindow w(nullptr, state);
  show(w);
  EXPECT_EQ(w.windowTitle(), "Dairy Cattle Nutrient Requirements Estimate");
  ASSERT_EQ(tabs(w)->count(), 3);
  EXPECT_EQ(tabs(w)->tabText(0), "Animal Desciripion");
  EXPECT_EQ(tabs(w)->tabText(1), "Yield");
  EXPECT_EQ(tabs(w)->tabText(2), "Mengement/Environment");
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(tabs(w)->tabIcon(i).isNull()) << i;
  EXPECT_EQ(find<QComboBox>(w, 1, animalTypeCombo)->currentText(), "Lactating Cow");
  EXPECT_EQ(find<QLineEdit>(w, 1, calvingAgeEdit)->text(), "24");
  EXPECT_EQ(find<QLineEdit>(w, 2, milkProteinEdit)->text(), "3.40");
  EXPECT_EQ(find<QComboBox>(w, 3, rationTdnCombo)->currentText(), "60");
  EXPECT_FALSE(find<QLineEdit>(w, 1, desiredGainEdit)->isEnabled());
  EXPECT_EQ(find<QLabel>(w, 3, distanceLabel)->text(), AnimalDialog::kPastureDistance);
  QTest::keyClicks(find<QLineEdit>(w, 1, ageEdit), "48");
  pictures(w, "nrc2001_animal_window_lactating_cow");

  choose(find<QComboBox>(w, 1, animalTypeCombo), 3);
  EXPECT_EQ(state.typeText(), "Calf/Veal");
  EXPECT_FALSE(w.page(2)->isEnabled());
  EXPECT_FALSE(w.page(3)->isEnabled());
  EXPECT_TRUE(find<QLineEdit>(w, 1, calfWeightEdit)->isEnabled());
  EXPECT_FALSE(find<QLineEdit>(w, 1, ageEdit)->isEnabled());
  EXPECT_EQ(find<QLineEdit>(w, 1, ageEdit)->text(), "");
  EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>(w, 1, desiredGainEdit));
  pictures(w, "nrc2001_animal_window_calf");
}

// Typing, leaving a field, a breed chosen, a box clicked and OK, through the widgets.
TEST_F(DialogWindow, UserEventsReachTheRules) {
  AnimalDialog state;
  Nrc2001AnimalWindow w(nullptr, state);
  show(w);
  QLineEdit* age = find<QLineEdit>(w, 1, ageEdit);
  age->setFocus();
  QTest::keyClicks(age, "12a");
  EXPECT_EQ(age->text(), "12");
  QLineEdit* weight = find<QLineEdit>(w, 1, liveWeightEdit);
  weight->setFocus();  // leaves the age
  QTest::keyClicks(weight, "650.7");
  EXPECT_EQ(state.control(liveWeightEdit).text, "650.7");
  QLineEdit* gestation = find<QLineEdit>(w, 1, gestationDaysEdit);
  gestation->setFocus();  // leaves the weight
  QApplication::processEvents();
  EXPECT_EQ(weight->text(), "650.7") << "a typed decimal is kept";
  QTest::keyClicks(gestation, "100");

  tabs(w)->setCurrentIndex(1);
  tick(find<QCheckBox>(w, 2, matureWeightFromBreedCheck));
  EXPECT_TRUE(state.control(matureWeightFromBreedCheck).checked);
  EXPECT_EQ(find<QLineEdit>(w, 2, matureWeightEdit)->text(), "682");
  tick(find<QCheckBox>(w, 2, birthWeightFromMatureCheck));
  EXPECT_EQ(find<QLineEdit>(w, 2, calfBirthWeightEdit)->text(), "42.8");
  choose(find<QComboBox>(w, 2, breedCombo), 4);
  EXPECT_EQ(find<QLineEdit>(w, 2, matureWeightEdit)->text(), "454.00");
  EXPECT_EQ(find<QLineEdit>(w, 2, calfBirthWeightEdit)->text(), "28.49");

  // A TDN box left blank falls back to its first item.
  tabs(w)->setCurrentIndex(2);
  QApplication::processEvents();
  QComboBox* tdn = find<QComboBox>(w, 3, rationTdnCombo);
  tdn->setFocus();
  tdn->lineEdit()->selectAll();
  QTest::keyClick(tdn->lineEdit(), Qt::Key_Delete);
  EXPECT_EQ(state.control(rationTdnCombo).text, "");
  find<QLineEdit>(w, 3, rationFatEdit)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(tdn->currentText(), "50");

  // OK with the days in milk empty, page 3 in front: page 1 comes forward, the field focused.
  QTest::mouseClick(w.findChild<QWidget*>("okButton"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(tabs(w)->currentIndex(), 0);
  EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>(w, 1, daysInMilkEdit));
  EXPECT_TRUE(problem::activeProblem().nrc01AnimalEntries.empty());
}

// Types a text into an edit of a page as a user does: the page in front, the old text replaced.
void typeInto(Nrc2001AnimalWindow& w, int page, const char* name, const char* text) {
  w.findChild<QTabWidget*>("animalTabs")->setCurrentIndex(page - 1);
  QApplication::processEvents();
  auto* edit = w.page(page)->findChild<QLineEdit*>(QString::fromUtf8(name));
  ASSERT_NE(edit, nullptr) << name;
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, QString::fromUtf8(text));
}

// A complete animal of the list's type (0 lactating cow, 2 heifer), typed into the window.
void completeAnimal(Nrc2001AnimalWindow& w, int type) {
  auto* list = w.page(1)->findChild<QComboBox*>(QString::fromUtf8(animalTypeCombo));
  list->setCurrentIndex(type);
  emit list->activated(type);
  QApplication::processEvents();
  typeInto(w, 1, ageEdit, "40");
  typeInto(w, 1, liveWeightEdit, "600");
  typeInto(w, 1, gestationDaysEdit, "100");
  if (type == 0) {
    typeInto(w, 1, daysInMilkEdit, "120");
    typeInto(w, 1, lactationNumberEdit, "2");
    typeInto(w, 2, milkYieldEdit, "35");
    typeInto(w, 2, milkFatEdit, "3.8");
  } else {
    typeInto(w, 1, desiredGainEdit, "700");
  }
  typeInto(w, 2, matureWeightEdit, "680");
  typeInto(w, 2, calfBirthWeightEdit, "43");
}

// OK refuses a number no real animal has: the message names the field and its range, the
// field's page comes forward with the field focused, and the dialog stays open with what was
// typed. A typed minus is refused, never read as the number without it.
TEST_F(DialogWindow, OkRefusesImpossibleAnimalsNamingTheField) {
  const struct {
    int type;
    int page;
    const char* field;
    const char* typed;
    const char* message;
  } cases[] = {
      {0, 2, milkYieldEdit, "-650", "Milk yield must lie between 0 and 100 kg/day; it is -650."},
      {0, 1, gestationDaysEdit, "-250", "Gestation period must lie between 0 and 283 days; it is -250."},
      {0, 1, gestationDaysEdit, "800", "Gestation period must lie between 0 and 283 days; it is 800."},
      {0, 1, liveWeightEdit, "999999999", "Live weight must lie between 40 and 1200 kg; it is 999999999."},
      {0, 3, temperatureEdit, "60", "Temperature must lie between -40 and 45 °C; it is 60."},
      {2, 3, previousTemperatureEdit, "60", "Previous temp. must lie between -40 and 40 °C; it is 60."},
      {2, 1, desiredGainEdit, "-700", "Desired weight gain must lie between 0 and 1500 g/day; it is -700."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed);
    problem::activeProblem() = problem::ActiveProblem{};
    ScriptedPrompter boxes;
    AnimalDialog state;
    Nrc2001AnimalWindow w(nullptr, state);
    show(w);
    completeAnimal(w, c.type);
    typeInto(w, c.page, c.field, c.typed);
    tabs(w)->setCurrentIndex(0);
    QTest::mouseClick(w.findChild<QWidget*>("okButton"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(boxes.messages(), std::vector<std::string>{c.message});
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(state.result(), 0);
    EXPECT_EQ(tabs(w)->currentIndex(), c.page - 1);
    auto* edit = find<QLineEdit>(w, c.page, c.field);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    // What was typed, as leaving the field normalised it.
    EXPECT_EQ(edit->text().trimmed().toStdString(), std::string(c.typed) + (c.field == milkYieldEdit ? ".0" : ""));
    EXPECT_TRUE(problem::activeProblem().nrc01AnimalEntries.empty());
  }
}

// The same animals with ordinary values pass, and so does a fresh dialog's every type: its
// defaults are what a real animal can have.
TEST_F(DialogWindow, OrdinaryAnimalsAndDefaultsPass) {
  for (int type : {0, 2}) {
    problem::activeProblem() = problem::ActiveProblem{};
    ScriptedPrompter boxes;
    AnimalDialog state;
    Nrc2001AnimalWindow w(nullptr, state);
    show(w);
    completeAnimal(w, type);
    QTest::mouseClick(w.findChild<QWidget*>("okButton"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(boxes.messages().empty()) << type;
    EXPECT_EQ(state.result(), 1) << type;
  }
  for (int item = 1; item <= 4; ++item) {
    problem::activeProblem() = problem::ActiveProblem{};
    AnimalDialog fresh;
    fresh.select(animalTypeCombo, item);
    fresh.animalTypeChanged();
    EXPECT_EQ(fresh.refusedInput(), std::nullopt) << item;
  }
}

}  // namespace
}  // namespace vexa::nrc2001
