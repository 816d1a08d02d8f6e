// Matrix Writing reached through Active Problems Entries > Active Matrix Writing: the grid over a
// copy of the active matrix, typing and the clipboard, the write-back on Save and on closing,
// and Interpolate through its menu item.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QtTest/QAbstractItemModelTester>

#include "app/problem_commands.h"
#include "app/ui/small_ration_fixture.h"
#include "common/command_ids.h"
#include "common/ui/grid_clipboard.h"
#include "dialogs/choosers.h"
#include "entry/active_matrix.h"
#include "entry/ui/active_matrix_window.h"
#include "platform/grid/grid_helpers.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::entry {
namespace {

using problem::activeProblem;
const std::string kBlank(11, ' ');
std::string n4(double v) { return rt::Str(v, 11, 4); }

// Rows of the small ration: DM, DMI, CP, NEL, CA; feeds Hay, CORN GRAIN, Soybean meal, Straw.
enum Row : long { DM = 1, DMI, CP, NEL, CA };

class MatrixWindow : public test::SmallRationWindowTest {
 protected:
  void SetUp() override {
    SmallRationWindowTest::SetUp();
    problem::ActiveProblem& p = activeProblem();
    p.nutrientUnits = {"%", "Kg/Day", "g/Day", "Mcal/Day", "g/Day"};
    p.feedNames[1] = "CORN GRAIN";
    // CP of CORN GRAIN 2, its CA 1.5 and NEL 0.8.
    p.activeMatrix[2][1] = n4(2);
    p.activeMatrix[4][1] = n4(1.5);
    p.activeMatrix[3][1] = n4(0.8);
    app::nutrientDesc = {{1, "CA", 2}, {2, "CP", 6}};
    window->enableMenuCommands();
  }
  void TearDown() override {
    app::nutrientDesc.clear();
    gridClipboard().clear();
    SmallRationWindowTest::TearDown();
  }

  ActiveMatrixEntryWindow* open() {
    window->show();  // a cell editor opens only in a window on the screen
    QAction* item = menu().action(cmd::ID_MATRIX_WRITING);
    EXPECT_TRUE(item && item->isEnabled());
    if (item) item->trigger();
    QApplication::processEvents();
    return dynamic_cast<ActiveMatrixEntryWindow*>(window->dataWindowOfClass(kMatrixWindowName));
  }
  void run(ActiveMatrixEntryWindow& w, int id) {
    QAction* a = w.menu()->action(id);
    ASSERT_NE(a, nullptr) << id;
    a->trigger();
    QApplication::processEvents();
  }
  std::string cell(ActiveMatrixEntryWindow& w, long recno, int pos) {
    return std::get<std::string>(w.grid()->server()->valueAt(recno, pos));
  }
  void goCell(ActiveMatrixEntryWindow& w, long recno, int pos) {
    w.grid()->server()->goTo(recno);
    w.grid()->setCurrentColumn(pos);
  }
  // The three dialogs of Interpolate, answered in order.
  void answerInterpolate(const std::string& macro, const std::string& value,
                         const std::vector<std::string>& affiliated, bool toTheEnd = true) {
    prompter.modal([macro](ModalDialog& d) {
      auto& c = dynamic_cast<dialogs::SingleChoice&>(d);
      EXPECT_EQ(c.caption(), "Macro Nutrient Sel.");
      offered.push_back(c.names());
      for (std::size_t i = 0; i < c.names().size(); ++i) {
        if (c.names()[i] == macro) c.rowClicked(static_cast<int>(i + 1));
      }
      return c.okClicked();
    });
    prompter.modal([value](ModalDialog& d) {
      auto& e = dynamic_cast<MacroValueEntry&>(d);
      prompts.push_back(e.prompt());
      e.typedValueText = value;
      return 1;
    });
    if (!toTheEnd) return;
    prompter.modal([affiliated](ModalDialog& d) {
      auto& c = dynamic_cast<dialogs::MultiChoice&>(d);
      EXPECT_EQ(c.caption(), "Selec Affiliated Nut.");
      offered.push_back(c.names());
      for (std::size_t i = 0; i < c.names().size(); ++i) {
        for (const std::string& a : affiliated) {
          if (c.names()[i] == a) c.setChecked(static_cast<int>(i + 1), true);
        }
      }
      return c.okClicked();
    });
  }
  // The window alone, saved in the artifact folder.
  bool savePicture(QWidget& w, const char* name) {
    w.showNormal();
    w.resize(900, 420);
    QApplication::processEvents();
    const std::filesystem::path shot = test::artifactDir() / name;
    std::filesystem::create_directories(shot.parent_path());
    return w.grab().save(QString::fromStdString(shot.string()));
  }
  static inline std::vector<std::vector<std::string>> offered;
  static inline std::vector<std::string> prompts;
};

TEST_F(MatrixWindow, OpensFromTheMenuOverACopyOfTheMatrix) {
  ActiveMatrixEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  QAbstractItemModelTester tester(w->grid()->model(),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(w->windowTitle(), "Matrix Writing");
  ASSERT_EQ(w->grid()->columnCount(), 5);
  EXPECT_EQ(w->grid()->column(1).caption, "\nNutrient + Unit");
  EXPECT_EQ(w->grid()->column(2).caption, "\nHay");
  EXPECT_EQ(w->grid()->column(3).caption, "CORN\nGRAIN");
  EXPECT_EQ(w->grid()->column(4).caption, "Soybean\nmeal");
  EXPECT_EQ(rt::AllTrim(cell(*w, CA, 1)), "CA, g/Kg");
  EXPECT_EQ(rt::AllTrim(cell(*w, DMI, 1)), "DMI, Kg/Kg");
  EXPECT_EQ(rt::AllTrim(cell(*w, NEL, 1)), "NEL, Mcal/Kg");
  EXPECT_EQ(cell(*w, CP, 3), n4(2));
  EXPECT_EQ(w->decimals(), (std::vector<int>{4, 4, 6, 4, 2}));
  EXPECT_EQ(w->grid()->currentColumn(), 2);
  EXPECT_FALSE(w->changed());
  // A second opening shows the same window.
  EXPECT_EQ(open(), w);
  EXPECT_EQ(window->dataWindows().size(), 1u);
  EXPECT_TRUE(savePicture(*w, "active_matrix_window.png"));
}

TEST_F(MatrixWindow, TypingIsFilteredAndNormalisedToTheRowDecimals) {
  ActiveMatrixEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->grid()->editCell(CA, 2, "12,5"));
  EXPECT_EQ(cell(*w, CA, 2), "    12.5000");
  ASSERT_TRUE(w->grid()->editCell(CP, 2, "1.234567"));
  EXPECT_EQ(cell(*w, CP, 2), "     1.2346");
  EXPECT_TRUE(w->changed());
  // A letter never reaches the editor: the typing rule keeps a number's characters.
  const QModelIndex nel = w->grid()->model()->index(static_cast<int>(NEL) - 1, 3);
  EXPECT_EQ(w->grid()->model()->typing(nel, "1a2"), "12");
  EXPECT_EQ(w->grid()->model()->typing(nel, " -3,5x"), "-3.5");
  ASSERT_TRUE(w->grid()->editCell(NEL, 4, "12"));
  EXPECT_EQ(cell(*w, NEL, 4), "    12.0000");
  // Emptying a cell leaves no value.
  ASSERT_TRUE(w->grid()->editCell(NEL, 4, ""));
  EXPECT_EQ(cell(*w, NEL, 4), kBlank);
  // The nutrient column takes no edit.
  EXPECT_FALSE(w->grid()->startEdit(CA, 1));
}

TEST_F(MatrixWindow, ClipboardAndDeleteWorkOnFeedCellsOnly) {
  ActiveMatrixEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  goCell(*w, CP, 4);
  run(*w, 9443);  // Copy
  ASSERT_TRUE(gridClipboard().value());
  EXPECT_EQ(*gridClipboard().value(), n4(50));
  // Paste follows the target row's number check: CA keeps 2 decimals.
  activeProblem().activeMatrix[4][0] = n4(1);
  goCell(*w, CA, 2);
  gridClipboard().set("1.23456");
  run(*w, 9444);
  EXPECT_EQ(cell(*w, CA, 2), "     1.2300");
  EXPECT_TRUE(w->changed());
  // Text that is not a number is refused and the cell keeps its value.
  gridClipboard().set("CORN GRAIN");
  run(*w, 9444);
  EXPECT_EQ(cell(*w, CA, 2), "     1.2300");
  EXPECT_EQ(prompter.messages().back(), kPasteNotNumber);
  // Cut takes the value and blanks the cell; Delete blanks the current cell.
  goCell(*w, NEL, 3);
  run(*w, 9442);
  EXPECT_EQ(*gridClipboard().value(), n4(0.8));
  EXPECT_EQ(cell(*w, NEL, 3), kBlank);
  goCell(*w, DM, 5);
  test::pressKey(w->grid()->view(), Qt::Key_Delete);
  EXPECT_EQ(cell(*w, DM, 5), kBlank);
  // Nothing reached the problem yet.
  EXPECT_EQ(activeProblem().activeMatrix[0][3], n4(90));
  EXPECT_FALSE(activeProblem().matChanged);
}

TEST_F(MatrixWindow, SaveWritesBackOnceAndKeepsTheWindowOpen) {
  ActiveMatrixEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->grid()->editCell(CA, 3, "0,75"));
  gridClipboard().set("5");
  window->commitChildWindows();
  EXPECT_EQ(activeProblem().activeMatrix[4][1], "     0.7500");
  EXPECT_TRUE(activeProblem().matChanged);
  EXPECT_FALSE(w->changed());
  EXPECT_TRUE(gridClipboard().empty());
  EXPECT_EQ(window->dataWindowOfClass(kMatrixWindowName), w);
  // A second save without edits writes nothing.
  activeProblem().matChanged = false;
  activeProblem().activeMatrix[4][1] = n4(9);
  window->commitChildWindows();
  EXPECT_FALSE(activeProblem().matChanged);
  EXPECT_EQ(activeProblem().activeMatrix[4][1], n4(9));
}

TEST_F(MatrixWindow, ClosingWritesBackOnlyWhenChanged) {
  ActiveMatrixEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  gridClipboard().set("5");
  const auto before = activeProblem().activeMatrix;
  run(*w, 9440);  // Close without a change
  EXPECT_EQ(window->dataWindowOfClass(kMatrixWindowName), nullptr);
  EXPECT_EQ(activeProblem().activeMatrix, before);
  EXPECT_FALSE(activeProblem().matChanged);
  EXPECT_TRUE(gridClipboard().empty());

  w = open();
  ASSERT_NE(w, nullptr);
  // An edit still open when the window closes is not lost.
  ASSERT_TRUE(w->grid()->startEdit(DM, 2));
  QLineEdit* editor = test::openEditor(*w->grid());
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  test::typeText(editor, "91");
  run(*w, 9440);
  EXPECT_EQ(activeProblem().activeMatrix[0][0], "    91.0000");
  EXPECT_TRUE(activeProblem().matChanged);
}

TEST_F(MatrixWindow, InterpolateRescalesTheChosenNutrientsOfTheCurrentFeed) {
  ActiveMatrixEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  offered.clear();
  prompts.clear();
  goCell(*w, DM, 3);  // CORN GRAIN
  answerInterpolate("CP", "     3.0000", {"CA", "NEL"});
  run(*w, 9453);
  EXPECT_TRUE(prompter.exhausted());
  EXPECT_EQ(cell(*w, CA, 3), "     2.2500");
  EXPECT_EQ(cell(*w, NEL, 3), "     1.2000");
  EXPECT_EQ(cell(*w, CP, 3), "     3.0000");
  EXPECT_EQ(cell(*w, DM, 3), n4(88));
  EXPECT_EQ(cell(*w, CA, 2), n4(1.0));  // other feeds keep their values
  ASSERT_EQ(offered.size(), 2u);
  // "DMI" is never offered; the macro nutrient leaves the second list.
  EXPECT_EQ(offered[0], (std::vector<std::string>{"DM", "CP", "NEL", "CA"}));
  EXPECT_EQ(offered[1], (std::vector<std::string>{"DM", "NEL", "CA"}));
  EXPECT_EQ(prompts, (std::vector<std::string>{"CORN GRAIN->CP Enter the value:"}));
  // Changed at once, before anything is written back.
  EXPECT_TRUE(w->changed());
  EXPECT_TRUE(activeProblem().matChanged);
  EXPECT_EQ(activeProblem().activeMatrix[4][1], n4(1.5));
}

TEST_F(MatrixWindow, InterpolateStopsWithoutAChange) {
  ActiveMatrixEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  goCell(*w, DM, 3);
  const auto before = w->grid()->server()->data();
  // The value entry cancelled (the old value comes back).
  answerInterpolate("CP", n4(2), {"CA"}, false);
  run(*w, 9453);
  EXPECT_EQ(w->grid()->server()->data(), before);
  EXPECT_FALSE(w->changed());
  // No macro nutrient chosen.
  prompter.modal([](ModalDialog& d) { return dynamic_cast<dialogs::SingleChoice&>(d).okClicked(); });
  run(*w, 9453);
  // A blank macro value cannot be scaled from: the command says so and asks nothing more.
  goCell(*w, DM, 3);
  w->grid()->editCell(NEL, 3, "");
  const auto blanked = w->grid()->server()->data();
  activeProblem().matChanged = false;
  w->rowsChanged(false);
  prompter.modal([](ModalDialog& d) {
    auto& c = dynamic_cast<dialogs::SingleChoice&>(d);
    c.rowClicked(3);  // NEL
    return c.okClicked();
  });
  run(*w, 9453);
  EXPECT_TRUE(prompter.exhausted());
  EXPECT_EQ(prompter.messages().back(), "Selected macronutrient is empty!");
  EXPECT_EQ(w->grid()->server()->data(), blanked);
  EXPECT_FALSE(w->changed());
  EXPECT_FALSE(activeProblem().matChanged);
}

TEST_F(MatrixWindow, ResizingKeepsRoomBelowTheGrid) {
  ActiveMatrixEntryWindow* w = open();
  ASSERT_NE(w, nullptr);
  w->showNormal();
  for (const QSize size : {QSize(900, 500), QSize(700, 360)}) {
    w->resize(size);
    QApplication::processEvents();
    const QWidget* area = w->grid()->parentWidget();
    EXPECT_EQ(w->grid()->height(), area->height() - 120);
    EXPECT_EQ(w->grid()->width(), area->width() - 4);
  }
}

}  // namespace
}  // namespace vexa::entry
