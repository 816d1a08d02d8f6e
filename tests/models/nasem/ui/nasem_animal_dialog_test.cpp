// The NASEM animal dialog's OK against numbers no real animal has: pressed as a user presses
// it, it refuses the first such number with a message naming the field and its range, brings
// the field's page forward with the field focused, and stays open with what was typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>

#include <string>
#include <vector>

#include "models/nasem/ui/nasem_animal_window.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::nasem {
namespace {

class NasemAnimalDialog : public ::testing::Test {
 protected:
  void SetUp() override { problem::activeProblem() = problem::ActiveProblem{}; }
  void TearDown() override { problem::activeProblem() = problem::ActiveProblem{}; }
};

QLineEdit* editOf(NasemAnimalWindow& w, const char* name) { return w.findChild<QLineEdit*>(QString::fromUtf8(name)); }

// Types into an edit as a user does: its page in front, the old text replaced.
void typeInto(NasemAnimalWindow& w, const char* name, const char* text) {
  w.tabs()->setCurrentIndex(NasemAnimalEntry::pageOf(name) - 1);
  QApplication::processEvents();
  QLineEdit* edit = editOf(w, name);
  ASSERT_NE(edit, nullptr) << name;
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, QString::fromUtf8(text));
}

void pressOk(NasemAnimalWindow& w) {
  QTest::mouseClick(w.findChild<QWidget*>("okButton"), Qt::LeftButton);
  QApplication::processEvents();
}

TEST_F(NasemAnimalDialog, OkRefusesImpossibleAnimalsNamingTheField) {
  const struct {
    const char* field;
    const char* typed;
    const char* shown;  // the edit's text once left
    const char* message;
  } cases[] = {
      {"milkProductionEdit", "-650", "-650.00", "Milk Production must lie between 0 and 100 kg/day; it is -650."},
      {"bodyWeightEdit", "999999999", "999999999.0",
       "Body Weight must lie between 20 and 1200 kg; it is 999999999."},
      {"daysPregnantEdit", "-250", "-250.00", "Days Pregnant must lie between 0 and 283 days; it is -250."},
      {"daysPregnantEdit", "800", "800.00", "Days Pregnant must lie between 0 and 283 days; it is 800."},
      {"temperatureEdit", "60", "60.00", "Temperature must lie between -40 and 45 °C; it is 60."},
      {"milkFatEdit", "3.8-", "3.8-", "Milk Fat must be a number between 1.5 and 9 %; \"3.8-\" is not a number."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed);
    problem::activeProblem() = problem::ActiveProblem{};
    ScriptedPrompter boxes;
    NasemAnimalWindow w(nullptr);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    typeInto(w, c.field, c.typed);
    w.tabs()->setCurrentIndex(NasemAnimalEntry::pageOf(c.field) == 1 ? 1 : 0);
    pressOk(w);
    EXPECT_EQ(boxes.messages(), std::vector<std::string>{c.message});
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.dialogResult(), 0);
    EXPECT_EQ(w.tabs()->currentIndex(), NasemAnimalEntry::pageOf(c.field) - 1);
    EXPECT_EQ(QApplication::focusWidget(), editOf(w, c.field));
    EXPECT_EQ(rt::AllTrim(editOf(w, c.field)->text().toStdString()), c.shown);
    EXPECT_FALSE(problem::activeProblem().animalBlockChanged);
  }
}

// A fresh dialog's defaults pass for every type, and the cow it opens with is accepted by OK.
TEST_F(NasemAnimalDialog, DefaultsOfEveryTypePass) {
  for (int type = 0; type < static_cast<int>(NasemAnimalEntry::types().size()); ++type) {
    NasemAnimalEntry entry;
    entry.selectType(type);
    EXPECT_EQ(entry.refusedInput(), std::nullopt) << NasemAnimalEntry::types()[static_cast<std::size_t>(type)];
  }
  ScriptedPrompter boxes;
  NasemAnimalWindow w(nullptr);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  typeInto(w, "milkProductionEdit", "42");
  pressOk(w);
  EXPECT_TRUE(boxes.messages().empty());
  EXPECT_EQ(w.dialogResult(), 1);
}

// By the keyboard alone: the dialog opens with the focus in a field of its first page, and
// Ctrl+Tab, Ctrl+PageDown and their backward keys switch the pages from inside a field. The
// dialog is owned by a child window of an MDI area, as the evaluation window owns it: the area
// takes Ctrl+Tab for itself from every widget below a child window unless the dialog keeps it.
TEST_F(NasemAnimalDialog, OpensInAFieldAndThePageKeysSwitchThePages) {
  QMainWindow main;
  auto* area = new QMdiArea(&main);
  main.setCentralWidget(area);
  auto* child = new QWidget;
  area->addSubWindow(child)->resize(300, 200);
  auto* other = new QWidget;
  area->addSubWindow(other)->resize(300, 200);
  main.resize(800, 600);
  main.show();
  area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(child->parentWidget()));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

  NasemAnimalWindow w(child);
  w.setWindowModality(Qt::ApplicationModal);  // as its modal loop shows it
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QApplication::setActiveWindow(&w);  // the offscreen platform leaves the keys with the main window
  QApplication::processEvents();
  QWidget* first = QApplication::focusWidget();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(w.tabs()->widget(0)->isAncestorOf(first)) << first->objectName().toStdString();
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int page;
  } keys[] = {
      {Qt::Key_Tab, Qt::ControlModifier, 1},
      {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 0},
      {Qt::Key_PageDown, Qt::ControlModifier, 1},
      {Qt::Key_PageDown, Qt::ControlModifier, 0},  // past the last page: the first
      {Qt::Key_PageUp, Qt::ControlModifier, 1},
      {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
  };
  for (const auto& k : keys) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus && w.isAncestorOf(focus));
    QTest::keyClick(focus, k.key, k.modifiers);
    EXPECT_EQ(w.tabs()->currentIndex(), k.page) << QKeySequence(k.key | k.modifiers).toString().toStdString();
    EXPECT_TRUE(w.tabs()->currentWidget()->isAncestorOf(QApplication::focusWidget()));
  }
  EXPECT_EQ(area->activeSubWindow(), child->parentWidget()) << "the MDI area took the key";
}

}  // namespace
}  // namespace vexa::nasem
