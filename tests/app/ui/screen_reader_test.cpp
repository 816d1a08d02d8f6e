// What a screen reader hears, read over the accessible interface the desktop's accessibility
// bridge reads (QAccessibleInterface): a ticked row of Add Feed Ingredient and Add Nutrients
// reads its name and its tick, in the real picker windows opened from their entry windows'
// menus; combo boxes read by what they are for, with their current entry as their value.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <string>

#include "common/command_ids.h"
#include "dialogs/ui/install.h"
#include "matrices/ui/editor_fixture.h"
#include "optimizer/ui/group_parameter_entry_window.h"
#include "platform/grid/grid.h"
#include "platform/gui/shell.h"
#include "access_audit.h"
#include "small_ration_fixture.h"

namespace vexa::test {
namespace {

void settle() {
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// What a reader hears of one cell: its name and whether it is ticked.
struct Heard {
  QString name;
  bool checkable = false;
  bool checked = false;
};

Heard heard(QAccessibleInterface* cell) {
  if (!cell) return {};
  return {cell->text(QAccessible::Name), static_cast<bool>(cell->state().checkable),
          static_cast<bool>(cell->state().checked)};
}

class ScreenReaderTest : public SmallRationWindowTest {
 protected:
  void SetUp() override {
    SmallRationWindowTest::SetUp();
    dialogs::installDialogs();
    writeStartingTables(problem::activeProblem().nutrientSystem == problem::kInraSystem ? problem::MatrixKind::Inra
                                                                                        : problem::MatrixKind::Program);
    window->resize(1100, 700);
    window->show();
    window->enableMenuCommands();
    settle();
  }

  void trigger(gui::CommandSet& set, int id) {
    QAction* item = set.action(id);
    ASSERT_TRUE(item && item->isEnabled()) << id;
    item->trigger();
    settle();
  }

  // Opens the entry window by the main menu's item, then the picker by the window's own item,
  // and runs `read` over the picker's window once it stands (then cancels it).
  void overPicker(int windowItem, int pickerItem, const std::function<void(QDialog&)>& read) {
    trigger(menu(), windowItem);
    if (HasFatalFailure()) return;
    auto* entry = dynamic_cast<gui::ChildWindow*>(window->mdiArea()->activeSubWindow());
    ASSERT_NE(entry, nullptr);
    bool stood = false;
    prompter.modal([&](ModalDialog& d) {
      QWidget* const under = QApplication::activeModalWidget();
      QTimer poll;
      poll.setInterval(0);
      QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!shown || shown == under || !shown->isVisible()) return;
        poll.stop();
        stood = true;
        shown->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
        settle();
        read(*shown);
        if (auto* cancel = shown->findChild<QPushButton*>(QStringLiteral("cancelButton"))) cancel->click();
        if (shown->isVisible()) shown->reject();
      });
      poll.start();
      return d.execModal();
    });
    trigger(*entry->commands(), pickerItem);
    EXPECT_TRUE(stood) << "the picker did not open";
  }
};

// A picker's list: Space ticks the current row; then the ticked row's name cell, which the
// reader stands on, and its check box read the row's name and "checked", the next row's name
// and "not checked"; moving back to the ticked row, the focused cell says so again.
void readTicks(QDialog& picker, const std::string& nameField) {
  auto* list = picker.findChild<grid::Grid*>();
  ASSERT_NE(list, nullptr);
  QTableView* view = list->view();
  ASSERT_GE(view->model()->rowCount(), 2) << "too few rows to tick";
  view->setFocus(Qt::OtherFocusReason);
  settle();
  ASSERT_TRUE(view->hasFocus());
  ASSERT_EQ(view->currentIndex().row(), 0);
  QTest::keyClick(view, Qt::Key_Space);
  QTest::keyClick(view, Qt::Key_Down);
  settle();

  const int nameColumn = list->columnPos(nameField) - 1;
  const int tickColumn = list->columnPos("CHK") - 1;
  ASSERT_GE(nameColumn, 0);
  ASSERT_GE(tickColumn, 0);
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
  ASSERT_TRUE(table && table->tableInterface());
  QAbstractItemModel* model = view->model();
  for (int row : {0, 1}) {
    SCOPED_TRACE("row " + std::to_string(row));
    const QString name = model->index(row, nameColumn).data().toString();
    ASSERT_FALSE(name.trimmed().isEmpty());
    const bool ticked = row == 0;
    for (int column : {nameColumn, tickColumn}) {
      SCOPED_TRACE("column " + std::to_string(column));
      const Heard cell = heard(table->tableInterface()->cellAt(row, column));
      EXPECT_EQ(cell.name, name);
      EXPECT_TRUE(cell.checkable);
      EXPECT_EQ(cell.checked, ticked);
    }
  }
  QTest::keyClick(view, Qt::Key_Up);
  settle();
  const Heard focused = heard(table->focusChild());
  EXPECT_EQ(focused.name, model->index(0, nameColumn).data().toString());
  EXPECT_TRUE(focused.checked) << "the focused cell of the ticked row does not say it is ticked";
}

TEST_F(ScreenReaderTest, ATickedFeedReadsItsNameAndItsTick) {
  overPicker(cmd::ID_FEED_DATA, 9368, [](QDialog& picker) {
    auto* groups = picker.findChild<QComboBox*>(QStringLiteral("groupCombo"));
    ASSERT_NE(groups, nullptr);
    const int all = groups->findText(QStringLiteral("All"));
    ASSERT_GE(all, 0);
    groups->setCurrentIndex(all);
    emit groups->activated(all);
    settle();
    // The group box reads by what it is for; its entry is its value.
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(groups);
    EXPECT_EQ(box->text(QAccessible::Name), "Feed material group selection");
    EXPECT_EQ(box->text(QAccessible::Value), "All");
    readTicks(picker, "YMNAME");
  });
}

TEST_F(ScreenReaderTest, ATickedNutrientReadsItsNameAndItsTick) {
  overPicker(cmd::ID_NUTRIENT_DATA, 9568, [](QDialog& picker) { readTicks(picker, "BMNAME"); });
}

// Combo boxes read by their name (their label's, a tip's) and tell their entry as the value:
// the main window's Registered Rations, the feed group of Add Feed Ingredient (above) and the
// mixer's unit of Report Data.
TEST_F(ScreenReaderTest, ComboBoxesReadByWhatTheyAreFor) {
  auto* rations = window->findChild<QComboBox*>(QStringLiteral("rationCodeCombo"));
  ASSERT_NE(rations, nullptr);
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(rations);
  EXPECT_EQ(box->text(QAccessible::Name), "Registered Rations");
  EXPECT_EQ(box->text(QAccessible::Value), rations->currentText());
  EXPECT_FALSE(rations->currentText().isEmpty());

  optimizer::GroupParameterEntryWindow report(window.get());
  report.show();
  settle();
  auto* unit = report.control<QComboBox>(QStringLiteral("mixerCapacityCombo"));
  ASSERT_NE(unit, nullptr);
  box = QAccessible::queryAccessibleInterface(unit);
  EXPECT_EQ(box->text(QAccessible::Name), "In the mixer");
  EXPECT_EQ(box->text(QAccessible::Value), "----Kg/Kg----");
  report.cancelClicked();
}

// The desktop's bridge gives a reader a combo box's name and its text, never a text value: the
// entry is the box's text, before and after the user picks another.
TEST_F(ScreenReaderTest, AComboBoxTellsItsEntryAsItsText) {
  optimizer::GroupParameterEntryWindow report(window.get());
  report.show();
  settle();
  for (QComboBox* combo : {window->findChild<QComboBox*>(QStringLiteral("rationCodeCombo")),
                           report.control<QComboBox>(QStringLiteral("mixerCapacityCombo"))}) {
    ASSERT_NE(combo, nullptr);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(combo)->textInterface();
    ASSERT_NE(text, nullptr) << combo->objectName().toStdString();
    EXPECT_EQ(text->text(0, text->characterCount()), combo->currentText());
    EXPECT_FALSE(combo->currentText().isEmpty());
  }
  auto* unit = report.control<QComboBox>(QStringLiteral("mixerCapacityCombo"));
  report.control<QRadioButton>(QStringLiteral("mixerRadio"))->click();
  settle();
  ASSERT_TRUE(unit->isEnabled());
  unit->setCurrentIndex(unit->findText(QStringLiteral(" 5000")));
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(unit)->textInterface();
  EXPECT_EQ(text->text(0, text->characterCount()), " 5000");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(unit)->text(QAccessible::Name), "In the mixer");
  report.cancelClicked();
}

// The sweep's audit tells these faults where they come back: a combo box read only by its
// entry (the main window's box without its name), and two grids of one window under one name.
TEST(ScreenReaderAudit, FindsABoxReadByItsEntryAndGridsSharingAName) {
  QWidget window;
  window.setWindowTitle(QStringLiteral("Window"));
  auto* layout = new QVBoxLayout(&window);
  auto* box = new QComboBox;
  box->addItem(QStringLiteral("EXAMPLE MILK RATION"));
  layout->addWidget(box);
  grid::Grid first, second;
  layout->addWidget(&first);
  layout->addWidget(&second);
  window.show();
  settle();
  std::set<std::string> found;
  auditWindow(window, "window", found, found);
  ASSERT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
  const std::string all = ::testing::PrintToString(found);
  EXPECT_NE(all.find("QComboBox"), std::string::npos) << all;
  EXPECT_NE(all.find("2 grids"), std::string::npos) << all;

  box->setAccessibleName(QStringLiteral("Registered Rations"));
  first.setAccessibleName(QStringLiteral("Feeds"));
  second.setAccessibleName(QStringLiteral("Nutrients"));
  window.hide();
  window.show();  // the grids take their names as they show
  settle();
  found.clear();
  auditWindow(window, "window", found, found);
  EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

}  // namespace
}  // namespace vexa::test
