// The feed and nutrient pickers as windows, offscreen, over tiny matrices: the combo boxes
// fill the list, clicks tick rows, a letter typed in the list opens the search, Add and
// Cancel end the picker; each window leaves a screenshot in build/artifacts/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/picking_fixture.h"
#include "dialogs/ui/picker_dialogs.h"
#include "problem/openers.h"
#include "support/test_support.h"

namespace vexa::test {
namespace {

void snapshot(QWidget& w, const char* file) {
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(QString::fromStdString((artifactDir() / file).string())));
}

void clickRow(grid::Grid& g, long rec, int col) {
  QTableView* v = g.view();
  const QModelIndex at = v->model()->index(static_cast<int>(rec - 1), col - 1);
  v->scrollTo(at);
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(at).center());
}

void choose(QComboBox* box, const QString& entry) {
  const int i = box->findText(entry);
  ASSERT_GE(i, 0) << entry.toStdString();
  box->setCurrentIndex(i);
  emit box->activated(i);
}

TEST_F(PickingTest, FeedPickerWindowFiltersTicksSearchesAndAdds) {
  dialogs::FeedPicker state;
  ASSERT_TRUE(state.finishSetup());
  dialogs::MatrixFeedPickerWindow d(nullptr, state);
  EXPECT_EQ(d.windowTitle(), "Add Feed Ingredient");
  EXPECT_EQ(d.grid()->server()->recCount(), 0) << "no group chosen yet";
  choose(d.control<QComboBox>("groupCombo"), "All");
  ASSERT_EQ(d.grid()->server()->recCount(), 5);
  d.show();
  clickRow(*d.grid(), 1, 3);
  clickRow(*d.grid(), 2, 2);
  EXPECT_TRUE(state.checksChanged());
  EXPECT_EQ(d.grid()->currentColumn(), 3) << "after a click the name column is current again";
  snapshot(d, "matrix_feed_picker_window.png");

  // A letter typed in the list opens the search line with it; the search button finds, Escape
  // closes.
  EXPECT_FALSE(d.isSearchLineOpen());
  d.grid()->setFocus();
  QTest::keyClick(d.grid()->view(), Qt::Key_M);
  ASSERT_TRUE(d.isSearchLineOpen());
  EXPECT_EQ(d.control<QLineEdit>("searchEdit")->text(), "m");
  d.control<QPushButton>("searchButton")->click();
  EXPECT_EQ(d.grid()->server()->recNo(), 3) << "Mısır";
  snapshot(d, "matrix_feed_picker_window_search.png");
  QTest::keyClick(d.control<QLineEdit>("searchEdit"), Qt::Key_Escape);
  EXPECT_FALSE(d.isSearchLineOpen());
  EXPECT_TRUE(d.isVisible()) << "Escape in the search line leaves the picker open";

  d.control<QPushButton>("addButton")->click();
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(problem::activeProblem().feedNames, (std::vector<std::string>{"Arpa", "Buğday"}));
}

// Enter in the search line goes to the row found, so that the next Space ticks that row
// instead of being typed into the search text; a search that finds nothing keeps the line.
TEST_F(PickingTest, FeedPickerEnterInTheSearchGoesToTheRowFound) {
  dialogs::FeedPicker state;
  ASSERT_TRUE(state.finishSetup());
  dialogs::MatrixFeedPickerWindow d(nullptr, state);
  choose(d.control<QComboBox>("groupCombo"), "All");
  d.show();
  d.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  d.grid()->setFocus();
  auto* field = d.control<QLineEdit>("searchEdit");

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z);
  ASSERT_EQ(QApplication::focusWidget(), field);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), field) << "nothing found: the line stays for a new text";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
  ASSERT_EQ(QApplication::focusWidget(), field);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(d.grid()->server()->recNo(), 3) << "Mısır";
  EXPECT_EQ(QApplication::focusWidget(), d.grid()->view());
  EXPECT_FALSE(d.isSearchLineOpen());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_TRUE(state.checked(3)) << "Space ticked the row found";
  EXPECT_EQ(field->text(), "m");
}

// The keyboard alone: Space and Ctrl+Space tick the current row (again: untick it), the arrows
// move, Tab leaves the list for the buttons and Space on "Add... " adds the ticked feeds.
TEST_F(PickingTest, FeedPickerTicksBySpaceAndAddsByKeyboard) {
  dialogs::FeedPicker state;
  ASSERT_TRUE(state.finishSetup());
  dialogs::MatrixFeedPickerWindow d(nullptr, state);
  choose(d.control<QComboBox>("groupCombo"), "All");
  ASSERT_EQ(d.grid()->server()->recCount(), 5);
  d.show();
  d.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  d.grid()->setFocus();
  QTableView* list = d.grid()->view();
  ASSERT_EQ(QApplication::focusWidget(), list);

  QTest::keyClick(list, Qt::Key_Space);
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Space);
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_TRUE(state.checked(1));
  EXPECT_TRUE(state.checked(2));
  EXPECT_FALSE(state.checked(3)) << "a second Space takes the tick off again";
  EXPECT_FALSE(d.isSearchLineOpen()) << "Space is no search letter";
  EXPECT_TRUE(state.checksChanged());

  // Tab goes on from the list through the buttons to "Add... ".
  std::vector<std::string> passed;
  for (int i = 0; i < 8 && QApplication::focusWidget() != d.control("addButton"); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    passed.push_back(QApplication::focusWidget()->objectName().toStdString());
  }
  ASSERT_EQ(QApplication::focusWidget(), d.control("addButton")) << "Tab never reached Add";
  EXPECT_NE(std::find(passed.begin(), passed.end(), "selectAllButton"), passed.end()) << "Select All on the way";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(problem::activeProblem().feedNames, (std::vector<std::string>{"Arpa", "Buğday"}));
}

TEST_F(PickingTest, InraPickerWindowTypeAndGroupLists) {
  dialogs::InraFeedPicker state;
  ASSERT_TRUE(state.finishSetup());
  dialogs::InraFeedPickerWindow d(nullptr, state);
  auto* groups = d.control<QComboBox>("groupCombo");
  EXPECT_FALSE(groups->isEnabled());
  choose(d.control<QComboBox>("feedTypeCombo"), "Mineral");
  EXPECT_FALSE(groups->isEnabled());
  EXPECT_EQ(groups->currentIndex(), -1);
  EXPECT_EQ(d.grid()->server()->recCount(), 1);
  choose(d.control<QComboBox>("feedTypeCombo"), "Concentrate");
  EXPECT_TRUE(groups->isEnabled());
  EXPECT_EQ(groups->currentText(), "< Select a FI Group >");
  EXPECT_EQ(groups->count(), 10);
  EXPECT_EQ(d.grid()->server()->recCount(), 0);
  choose(groups, "Grain feeds");
  EXPECT_EQ(d.grid()->server()->recCount(), 2);
  d.show();
  clickRow(*d.grid(), 2, 4);
  snapshot(d, "inra_feed_picker_window.png");
  ScriptedPrompter prompter;
  prompter.answer(Answer::Yes);
  d.control<QPushButton>("cancelButton")->click();
  EXPECT_EQ(prompter.messages(),
            std::vector<std::string>{"There are selected feed ingredients!\n\nWould you add it to the active matrix?"});
  EXPECT_EQ(state.dialogResult(), 1);
  EXPECT_EQ(problem::activeProblem().feedNames, std::vector<std::string>{"CC0011"});
}

TEST_F(PickingTest, NutrientPickerWindowsClickSpaceAndClose) {
  for (dialogs::FeedProfile profile : {dialogs::FeedProfile::Standard, dialogs::FeedProfile::Inra}) {
    problem::activeProblem() = problem::ActiveProblem();
    dialogs::NutrientPicker state(profile);
    ASSERT_TRUE(state.finishSetup());
    dialogs::AddNutrientDialog d(nullptr, state);
    d.show();
    clickRow(*d.grid(), 2, 3);
    d.grid()->server()->goTo(4);
    d.grid()->setFocus();
    QApplication::processEvents();
    QTest::keyClick(d.grid()->view(), Qt::Key_Space);
    EXPECT_TRUE(state.checked(2) && state.checked(4));
    const bool inra = profile == dialogs::FeedProfile::Inra;
    EXPECT_EQ(d.control<QPushButton>("addButton")->text(), inra ? "&Add..." : "&Add");
    snapshot(d, inra ? "add_nutrient_dialog_inra.png" : "add_nutrient_dialog.png");
    ScriptedPrompter prompter;
    prompter.answer(Answer::No);
    d.control<QPushButton>("cancelButton")->click();
    EXPECT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(state.dialogResult, 0);
    EXPECT_TRUE(problem::activeProblem().nutrientNames.empty());
    EXPECT_FALSE(problem::referenceMatrixServer || problem::nutrientDescSrv);
  }
}


bool ticked(grid::Grid& g, long rec) {
  ArrayServer& s = *g.server();
  const ArrayValue v = s.valueAt(rec, s.fieldPos("CHK"));
  return std::holds_alternative<bool>(v) && std::get<bool>(v);
}

// A click that brings the keyboard into the list from another control only focuses it (and
// makes the row current); a click on the check box ticks, and so do a click in the focused
// list and Space.
TEST_F(PickingTest, FeedPickerClickThatOnlyFocusesTheListTicksNothing) {
  dialogs::FeedPicker state;
  ASSERT_TRUE(state.finishSetup());
  dialogs::MatrixFeedPickerWindow d(nullptr, state);
  auto* group = d.control<QComboBox>("groupCombo");
  choose(group, "All");
  d.show();
  QApplication::setActiveWindow(&d);
  QTableView* list = d.grid()->view();
  group->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  clickRow(*d.grid(), 1, 3);
  EXPECT_TRUE(list->hasFocus());
  EXPECT_EQ(d.grid()->server()->recNo(), 1);
  EXPECT_FALSE(ticked(*d.grid(), 1)) << "the click only focused the list";
  EXPECT_FALSE(state.checksChanged());
  QApplication::processEvents();
  clickRow(*d.grid(), 1, 3);
  EXPECT_TRUE(ticked(*d.grid(), 1)) << "a click in the focused list ticks";
  // From another control again, a click on the check box itself ticks.
  group->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  clickRow(*d.grid(), 2, 1);
  EXPECT_TRUE(ticked(*d.grid(), 2));
  QApplication::processEvents();
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_FALSE(ticked(*d.grid(), 2)) << "Space turns the current row's tick over";
}

}  // namespace
}  // namespace vexa::test
