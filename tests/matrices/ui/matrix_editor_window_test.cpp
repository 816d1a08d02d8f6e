// The reference-matrix editor as a user meets it: its own menu in place of the main window's,
// the Tools, Window and Help menus, the right-click menu, the edit modes, the headings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "matrices/ui/editor_fixture.h"
#include "common/command_ids.h"
#include "common/operation_state.h"
#include "common/ui/grid_clipboard.h"
#include "matrices/ui/find_replace_dialog.h"
#include "matrices/ui/matrix_editor_window.h"
#include "matrices/matrix_tools.h"
#include "matrices/nutrient_values.h"
#include "common/ui/help_window.h"
#include "platform/grid/grid.h"
#include "platform/grid/gridmodel.h"
#include "platform/gui/commands.h"
#include "platform/rt/strings.h"
#include "problem/matrix_tables.h"

namespace vexa::test {
namespace {

using matrices::MatrixEditorWindow;
using problem::MatrixKind;
namespace fs = std::filesystem;

class EditorWindow : public EditorWindowTest {
 protected:
  // Collects the texts of the menu bar's top-level actions in order, so a test can compare the
  // whole bar before and after an editor opens.
  QStringList menuBarTitles() {
    QStringList out;
    for (QAction* a : window->menuBar()->actions()) out << a->text();
    return out;
  }
};

// Shows the window first, so the recorded main titles are those of the visible main menu.
TEST_F(EditorWindow, ItsOwnMenuReplacesTheMainMenuUntilItCloses) {
  window->show();
  const QStringList mainTitles = menuBarTitles();
  MatrixEditorWindow* editor = openEditor(cmd::ID_MATRIX_PROGRAM);
  ASSERT_NE(editor, nullptr);
  // While the editor is open, the main window's active command set is the editor's own, and the
  // bar carries its five menus.
  EXPECT_EQ(window->activeCommands(), editor->commands());
  EXPECT_EQ(menuBarTitles(), (QStringList{"&File", "&Edit", "&Tools", "&Window", "&Help"}));
  closeEditor(editor);
  // Closing restores the main command set, the main titles and the navigation pane.
  EXPECT_EQ(window->activeCommands(), window->commands());
  EXPECT_EQ(menuBarTitles(), mainTitles);
  EXPECT_TRUE(window->leftPaneShown());
}

TEST_F(EditorWindow, EachMatrixSwitchesItsCommandsInBothMenus) {
  struct Case {
    int selectId;
    std::vector<int> on, off;
    const char* shot = nullptr;
  };
  // Command ids expected to be enabled whichever matrix is opened; each case then lists the ids
  // that must be on or off for its matrix.
  const std::vector<int> everywhere = {10474, 10483, 10486, 10488, 10495, 10498, 18034, 18046};
  const Case cases[] = {
      {cmd::ID_MATRIX_PROGRAM,
       {10470, 10476, 10477, 10478, 10480, 10490, 10491, 10493, 18030, 18036, 18037, 18038, 18040, 18043, 18044},
       {10481, 18041},
       "matrix_editor_window_program_shown.png"},
      {cmd::ID_MATRIX_INRA,
       {10470, 10476, 10478, 10490, 10491, 10493, 18030, 18036, 18038, 18043, 18044},
       {10477, 10480, 10481, 18037, 18040, 18041}},
      {cmd::ID_MATRIX_NASEM,
       {10470, 10476, 10478, 10490, 10491, 18030, 18036, 18038, 18043, 18044},
       {10477, 10480, 10481, 10493, 18037, 18040, 18041},
       "matrix_editor_window_nasem_shown.png"},
      {cmd::ID_MATRIX_NRC,
       {10476, 10480, 18040},
       {10470, 10471, 10472, 10477, 10478, 10481, 10490, 10491, 10493, 18030, 18031, 18032, 18036, 18037,
        18038, 18041, 18043, 18044}},
  };
  // Each case opens its matrix, checks every listed id, optionally saves a picture, and closes the
  // editor before the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selectId);
    MatrixEditorWindow* editor = openEditor(c.selectId);
    ASSERT_NE(editor, nullptr);
    auto enabled = [editor](int id) {
      // Ids of 18000 and above are looked up in the right-click menu's command set, all others in
      // the editor's own commands; a missing action counts as disabled.
      gui::CommandSet* set = id >= 18000 ? editor->contextMenu() : editor->commands();
      QAction* a = set->action(id);
      return a && a->isEnabled();
    };
    for (int id : everywhere) EXPECT_TRUE(enabled(id)) << id;
    for (int id : c.on) EXPECT_TRUE(enabled(id)) << id;
    for (int id : c.off) EXPECT_FALSE(enabled(id)) << id;
    if (c.shot) EXPECT_TRUE(saveWindowPicture(*window, c.shot));
    closeEditor(editor);
    // After the editor closes, the same matrix's item is triggered on the main menu and queued
    // events are allowed to run before the next case begins.
    menu().action(c.selectId)->trigger();
    QApplication::processEvents();
  }
}

TEST_F(EditorWindow, HelpAndWindowItemsRunOnTheMainWindow) {
  MatrixEditorWindow* editor = openEditor(cmd::ID_MATRIX_PROGRAM);
  ASSERT_NE(editor, nullptr);
  // Help > Index, Help Contents and Context Help open the help window on their pages.
  const std::pair<int, const char*> help[] = {
      {10498, "index.html"}, {10499, "contents.html"}, {10500, "reference_matrices.html"}};
  // Each help item must open the help window on its page without adding a shown message;
  // shownCount is compared before and after the click.
  for (const auto& [id, page] : help) {
    SCOPED_TRACE(id);
    const std::size_t before = shownCount();
    click(*editor->commands(), id);
    EXPECT_EQ(shownCount(), before) << "a help item showed a message";
    ASSERT_NE(openHelpWindow(), nullptr);
    EXPECT_EQ(openHelpWindow()->currentPage(), page);
  }
  click(*editor->commands(), 10495);
  click(*editor->commands(), 10496);
  // The Window popup ends with the list of open child windows.
  auto* windowMenu = qobject_cast<QMenu*>(editor->commands()->action(10495)->associatedObjects().first());
  ASSERT_NE(windowMenu, nullptr);
  // The popup is announced twice, and both times exactly one entry must be listed, so rebuilding
  // the list on each showing must not leave duplicates behind.
  for (int shown = 0; shown < 2; ++shown) {
    emit windowMenu->aboutToShow();
    QStringList entries;
    for (QAction* a : windowMenu->actions()) {
      if (a->property("childWindowEntry").toBool() && !a->isSeparator()) entries << a->text();
    }
    EXPECT_EQ(entries, QStringList{"&1 Dry Matter Based Reference Matrix Writing"});
  }
  // The editor is still the main window's child after the Window and help clicks.
  EXPECT_EQ(window->findChild<MatrixEditorWindow*>(), editor);
  closeEditor(editor);
}

// Find And Replace from the right-click menu: the fields are offered by their column
// captions, never by their stored names, and the notice counts the rows changed.
TEST_F(EditorWindow, FindAndReplaceOffersColumnCaptionsAndCountsTheRows) {
  MatrixEditorWindow* editor = openEditor(cmd::ID_MATRIX_PROGRAM);
  ASSERT_NE(editor, nullptr);
  ArrayServer& rows = editor->store().server();
  // Adds blank rows until the matrix holds three, positioning the server past the last row before
  // each insertion.
  while (rows.recCount() < 3) {
    rows.goBottom();
    rows.skip(1);
    editor->store().insertBlankFeedRow();
  }
  for (long r = 1; r <= 3; ++r) {
    ASSERT_TRUE(editor->grid()->editCell(r, 2, "Feed " + std::to_string(r)));
    // Rows 1 and 2 get the group "Cereal" and row 3 gets "Protein", so replacing Cereal must
    // change exactly 2 rows, as the expected notice says.
    ASSERT_TRUE(editor->grid()->editCell(r, rows.fieldPos("GRUBU"), r < 3 ? "Cereal" : "Protein"));
  }
  // Row 1 is made current, so the dialog proposes that row's Group value, "Cereal", as the text to
  // find.
  rows.goTo(1);
  QStringList offered;
  // The scripted prompter answers the modal dialog: it records the offered captions, picks Group,
  // replaces with "Cereals", and returns the dialog's result.
  prompter.modal([&](ModalDialog& d) {
    auto& dialog = dynamic_cast<matrices::FindReplaceDialog&>(d);
    for (int i = 0; i < dialog.fieldCombo->count(); ++i) offered << dialog.fieldCombo->itemText(i);
    choose(dialog.fieldCombo, QStringLiteral("Group"));
    EXPECT_EQ(dialog.findEdit->text(), QStringLiteral("Cereal"));
    dialog.replaceEdit->setText(QStringLiteral("Cereals"));
    dialog.okClicked();
    return dialog.result();
  });
  click(*editor->contextMenu(), 18046);
  // The first entry is the placeholder; the rest are captions, not stored names such as YM_ADI or
  // GRUBU.
  EXPECT_EQ(offered, (QStringList{"< Select a Field >", "Feed Substance Name", "Price", "Group"}));
  ASSERT_FALSE(prompter.shown().empty());
  EXPECT_EQ(prompter.shown().back().text, "Group: Cereal->Cereals\n2 rows changed.");
  for (long r = 1; r <= 3; ++r) {
    rows.goTo(r);
    EXPECT_EQ(rt::AllTrim(rows.fieldText("GRUBU")), r < 3 ? "Cereals" : "Protein") << r;
  }
  // The queued No answers the save question asked when the changed matrix closes, so the table on
  // disk is not written.
  prompter.answer(Answer::No);
  closeEditor(editor);
}

TEST_F(EditorWindow, SelectAndShiftFromTheRightClickMenu) {
  MatrixEditorWindow* editor = openEditor(cmd::ID_MATRIX_PROGRAM);
  ASSERT_NE(editor, nullptr);
  ArrayServer& rows = editor->store().server();
  // Three named rows: the first start's matrix has one.
  while (rows.recCount() < 3) {
    rows.goBottom();
    rows.skip(1);
    editor->store().insertBlankFeedRow();
  }
  // Naming every row lets the test see where each row moves.
  for (long r = 1; r <= 3; ++r) ASSERT_TRUE(editor->grid()->editCell(r, 2, "Feed " + std::to_string(r)));
  rows.goTo(1);
  // The name of row 1 is kept before the move, padding included; it becomes "Feed 1" after the
  // edits above.
  const std::string first = rows.fieldText("YM_ADI");
  // The first right-click command on row 1 enables the shift command in both the right-click menu
  // and the editor's menu.
  click(*editor->contextMenu(), 18040);
  EXPECT_TRUE(editor->contextMenu()->isEnabled(18041));
  EXPECT_TRUE(editor->commands()->isEnabled(10481));
  rows.goTo(3);
  // With the cursor on row 3, the shift moves the marked row, after which the shift is disabled
  // again in both places.
  click(*editor->contextMenu(), 18041);
  EXPECT_FALSE(editor->contextMenu()->isEnabled(18041));
  EXPECT_FALSE(editor->commands()->isEnabled(10481));
  // Moved down, the marked row lands just above the row that had the cursor.
  rows.goTo(2);
  EXPECT_EQ(rt::AllTrim(rows.fieldText("YM_ADI")), rt::AllTrim(first));
  rows.goTo(1);
  EXPECT_EQ(rt::AllTrim(rows.fieldText("YM_ADI")), "Feed 2");
  prompter.answer(Answer::No);
  closeEditor(editor);
}

TEST_F(EditorWindow, EditModesDecideWhetherTypingOpensTheCell) {
  MatrixEditorWindow* editor = openEditor(cmd::ID_MATRIX_PROGRAM);
  ASSERT_NE(editor, nullptr);
  auto* mode = editor->findChild<QComboBox*>(QStringLiteral("editModeCombo"));
  ASSERT_NE(mode, nullptr);
  QTableView* view = editor->grid()->view();
  // The first nutrient column is the one after the descriptive fields. Grid columns are 1-based,
  // so the model column used later is nutrient - 1.
  const int nutrient = editor->store().descriptiveFields() + 1;
  struct Case {
    int mode;
    bool typingOpens;
    bool openOnMove;
  };
  // Mode 1 opens a cell neither on typing nor on moving, mode 2 on both, and mode 0 on typing
  // only. Mode 0 is checked last, so the editor is left in "Excel".
  for (const Case c : {Case{1, false, false}, Case{2, true, true}, Case{0, true, false}}) {
    SCOPED_TRACE(c.mode);
    mode->setCurrentIndex(c.mode);
    QApplication::processEvents();
    EXPECT_EQ(editor->editMode(), c.mode);
    const auto triggers = view->editTriggers();
    EXPECT_EQ(triggers.testFlag(QAbstractItemView::AnyKeyPressed), c.typingOpens);
    EXPECT_EQ(triggers.testFlag(QAbstractItemView::CurrentChanged), c.openOnMove);
  }
  // In "Sensitive" mode a typed digit leaves the cell closed; in "Excel" it opens the editor.
  mode->setCurrentIndex(1);
  editor->store().server().goTo(1);
  editor->grid()->setCurrentColumn(nutrient);
  QTest::keyClick(view, Qt::Key_5);
  EXPECT_FALSE(editor->grid()->isEditing());
  mode->setCurrentIndex(0);
  editor->grid()->setCurrentColumn(nutrient);
  QTest::keyClick(view, Qt::Key_5);
  EXPECT_TRUE(editor->grid()->isEditing());
  // Closes the cell that the typed 5 opened, so the double click below starts with no editor open.
  editor->grid()->commitEdit();
  // A double click opens the feed form of its row, not the cell's editor.
  const std::size_t before = shownCount();
  QWidget* cells = view->viewport();
  const QRect cell = view->visualRect(view->model()->index(0, nutrient - 1));
  QTest::mouseDClick(cells, Qt::LeftButton, {}, cell.center());
  QApplication::processEvents();
  EXPECT_FALSE(editor->grid()->isEditing());
  // Exactly one shown item must follow the double click: the modal feed form, with no cell editor
  // open.
  ASSERT_EQ(shownCount(), before + 1);
  EXPECT_EQ(prompter.shown().back().kind, "modal");
  EXPECT_EQ(prompter.shown().back().caption, "FEED_WRITE_SAVEAS_DLG");
  prompter.answer(Answer::No);
  closeEditor(editor);
}

TEST_F(EditorWindow, HeadingsTellTheNutrientsLongName) {
  MatrixEditorWindow* editor = openEditor(cmd::ID_MATRIX_PROGRAM);
  ASSERT_NE(editor, nullptr);
  const int first = editor->store().descriptiveFields() + 1;
  QAbstractItemModel* model = editor->grid()->view()->model();
  // Model column 1 is grid field 2, the feed name column, whose tooltip is its caption.
  const QString nameTip = model->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString();
  EXPECT_EQ(nameTip, QStringLiteral("Feed Substance Name"));
  const QString nutrientTip = model->headerData(first - 1, Qt::Horizontal, Qt::ToolTipRole).toString();
  EXPECT_FALSE(nutrientTip.isEmpty());
  // The nutrient tooltip is a single line, since the heading click shows the same text as a
  // message.
  EXPECT_FALSE(nutrientTip.contains('\n'));

  QHeaderView* header = editor->grid()->view()->horizontalHeader();
  auto clickHeading = [&](int pos) {
    editor->grid()->view()->scrollTo(model->index(0, pos - 1));
    QApplication::processEvents();
    // Scrolls the heading into view first, then clicks the middle of its section in
    // header-viewport coordinates.
    const int x = header->sectionViewportPosition(pos - 1) + header->sectionSize(pos - 1) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    QApplication::processEvents();
  };
  std::size_t before = shownCount();
  clickHeading(first);
  ASSERT_EQ(shownCount(), before + 1);
  EXPECT_EQ(prompter.shown().back().caption, "Nutrient...");
  EXPECT_EQ(QString::fromStdString(prompter.shown().back().text), nutrientTip);
  before = shownCount();
  // A descriptive heading shows nothing; only nutrient headings show the long name.
  editor->columnHeadingClicked(2);  // a descriptive heading
  EXPECT_EQ(shownCount(), before);
  closeEditor(editor);
}

TEST_F(EditorWindow, AnInraPriceWiderThanItsFieldIsRefusedNotCut) {
  MatrixEditorWindow* editor = openEditor(cmd::ID_MATRIX_INRA);
  ASSERT_NE(editor, nullptr);
  const int price = editor->store().priceColumn();
  ASSERT_GT(price, 0);
  ArrayServer& rows = editor->store().server();
  rows.goTo(1);
  rows.fieldPut("INR_FKOD", std::string("CC0010"));
  rows.fieldPut("YM_ADI", std::string("Barley grain"));
  rows.commit();
  // A comma decimal is accepted, and "7,5" is stored as "7.50" with two decimals.
  ASSERT_TRUE(editor->grid()->editCell(1, price, "7,5"));
  // Clears the changed flag, so the checks below can prove that a refused value leaves it unset.
  editor->store().setChanged(false);
  rows.goTo(1);
  const std::string before = rows.fieldText(price);
  EXPECT_EQ(rt::AllTrim(before), "7.50");
  EXPECT_EQ(editor->store().feedLabel(), "CC0010-Barley grain");
  // Six integer digits already make the price (with its two decimals) wider than FIATI C(8).
  for (const char* typed : {"1234567", "123456"}) {
    SCOPED_TRACE(typed);
    ASSERT_TRUE(editor->grid()->editCell(1, price, typed));
    rows.goTo(1);
    // editCell still returns true; the refusal shows as an unchanged cell plus a message naming
    // the feed, the field and its width.
    EXPECT_EQ(rows.fieldText(price), before);
    ASSERT_FALSE(prompter.shown().empty());
    EXPECT_EQ(prompter.shown().back().text,
              "The value \"" + std::string(typed) + ".00\" of the feed ingredient \"CC0010-Barley grain"
                  "\" does not fit the field FIATI (8 characters): the cell keeps \"" + rt::AllTrim(before) + "\".");
    EXPECT_FALSE(editor->store().changed());
  }
  // Pasted, the same price is refused the same way.
  const std::size_t shown = prompter.shown().size();
  // The clipboard holds the too-wide value and the current column is the price, so command 10472
  // applies it to that cell.
  gridClipboard().set("12345678");
  editor->grid()->setCurrentColumn(price);
  click(*editor->commands(), 10472);
  rows.goTo(1);
  EXPECT_EQ(rows.fieldText(price), before);
  ASSERT_EQ(prompter.shown().size(), shown + 1);
  // rfind at position 0 returning 0 checks that the message starts with this text.
  EXPECT_EQ(prompter.shown().back().text.rfind("The value \"12345678.00\" of the feed ingredient", 0), 0u);
  EXPECT_FALSE(editor->store().changed());
  // "12,5" becomes "12.50", five characters, which fits and is stored.
  ASSERT_TRUE(editor->grid()->editCell(1, price, "12,5"));
  rows.goTo(1);
  EXPECT_EQ(rt::AllTrim(rows.fieldText(price)), "12.50");
  prompter.answer(Answer::No);
  closeEditor(editor);
}

// The editor opens with the keyboard in the grid: End or an arrow moves in the feeds and
// never switches the edit mode.
TEST_F(EditorWindow, OpensWithTheGridFocused) {
  MatrixEditorWindow* editor = openEditor(cmd::ID_MATRIX_PROGRAM);
  ASSERT_NE(editor, nullptr);
  QApplication::processEvents();
  QWidget* focused = editor->focusWidget();
  ASSERT_NE(focused, nullptr);
  // The focus may sit on the grid itself or on any widget inside it, such as its view.
  EXPECT_TRUE(focused == editor->grid() || editor->grid()->isAncestorOf(focused)) << focused->objectName().toStdString();
  auto* mode = editor->findChild<QComboBox*>(QStringLiteral("editModeCombo"));
  ASSERT_NE(mode, nullptr);
  QTest::keyClick(focused, Qt::Key_End);
  QTest::keyClick(focused, Qt::Key_Down);
  // Index 0 is "Excel"; End and Down must not reach the mode combo.
  EXPECT_EQ(mode->currentIndex(), 0) << "still \"Excel\"";
  closeEditor(editor);
}

// A NASEM-2021 value with three decimals, typed into a cell, keeps them; column arithmetic
// "x 1" on that column changes no feed's value.
TEST_F(EditorWindow, ANasemValueKeepsItsThreeDecimals) {
  // Writes the starting NASEM tables first, so the matrix has FD_ACMN with three decimals and more
  // than two rows.
  writeStartingTables(MatrixKind::Nasem);
  MatrixEditorWindow* editor = openEditor(cmd::ID_MATRIX_NASEM);
  ASSERT_NE(editor, nullptr);
  matrices::MatrixStore& store = editor->store();
  ArrayServer& rows = store.server();
  const int mn = rows.fieldPos("FD_ACMN");
  ASSERT_GT(mn, 0);
  ASSERT_NE(store.definitionOf(mn), nullptr);
  EXPECT_EQ(store.definitionOf(mn)->decimals, 3);
  ASSERT_GT(store.rowCount(), 2);
  ASSERT_TRUE(editor->grid()->editCell(1, mn, "0,004"));
  rows.goTo(1);
  // Stored right-aligned in 11 characters, keeping all three decimals of "0,004".
  EXPECT_EQ(rows.fieldText(mn), "      0.004");
  EXPECT_TRUE(store.changed());
  std::vector<std::string> before;
  // Keeps every row's trimmed text before the arithmetic, for comparison afterwards.
  for (long r = 1; r <= store.rowCount(); ++r) before.push_back(rt::AllTrim(matrices::cellTextAt(store, r, mn)));
  // Multiplying the column by 1 returns std::nullopt, and no value may change.
  EXPECT_EQ(matrices::applyColumnArithmetic(store, mn, "*", "N", "1"), std::nullopt);
  for (long r = 1; r <= store.rowCount(); ++r) {
    const std::string after = matrices::cellTextAt(store, r, mn);
    EXPECT_EQ(rt::Val(after), rt::Val(before[static_cast<std::size_t>(r - 1)])) << "row " << r;
    // Each non-empty cell must still be written with at least three decimals, so the arithmetic
    // does not round the column down to fewer.
    if (!before[static_cast<std::size_t>(r - 1)].empty()) EXPECT_GE(matrices::writtenDecimals(after), 3) << "row " << r;
  }
  EXPECT_EQ(matrices::cellTextAt(store, 1, mn), "0.004");
  prompter.answer(Answer::No);
  closeEditor(editor);
}

// Values no feed can have are refused at the cell, naming the feed, the nutrient and the range;
// the cell keeps its value and the matrix is not marked changed.
TEST_F(EditorWindow, ImpossibleValuesAreRefusedAtTheCell) {
  writeStartingTables(MatrixKind::Program);
  MatrixEditorWindow* editor = openEditor(cmd::ID_MATRIX_PROGRAM);
  ASSERT_NE(editor, nullptr);
  matrices::MatrixStore& store = editor->store();
  ArrayServer& rows = store.server();
  // Row 1's feed label is part of every refusal message.
  const std::string feed = store.feedLabel(1);
  struct Case {
    const char* field;
    const char* typed;
    std::string refusal;
  };
  const Case cases[] = {
      {"DM", "250", "DM (Dry Matter, %) takes values from 0 to 100: 250 is refused."},
      {"CP", "-5", "CP (Crude Protein, %) takes values from 0 to 625: -5 is refused."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const int pos = rows.fieldPos(c.field);
    ASSERT_GT(pos, 0);
    ASSERT_NE(store.definitionOf(pos), nullptr);
    rows.goTo(1);
    const std::string kept = rows.fieldText(pos);
    const std::size_t shown = shownCount();
    ASSERT_TRUE(editor->grid()->editCell(1, pos, c.typed));
    rows.goTo(1);
    // The stored text is unchanged, exactly one message was shown, and the changed flag stays
    // unset.
    EXPECT_EQ(rows.fieldText(pos), kept);
    ASSERT_EQ(shownCount(), shown + 1);
    EXPECT_EQ(prompter.shown().back().text, "The feed ingredient \"" + feed + "\": " + c.refusal +
                                                 " The cell keeps \"" + rt::AllTrim(kept) + "\".");
    EXPECT_FALSE(store.changed());
  }
  closeEditor(editor);
}

// A value refused at the cell by keys alone: the message box takes the focus while it stands
// (and the window comes back to the front only after the cell has closed, as a window manager
// brings it); the focus then is in the refused cell again, so the next Down arrow moves in the
// grid and never switches the edit mode unseen.
TEST_F(EditorWindow, AfterARefusedValueTheFocusIsBackInTheCell) {
  writeStartingTables(MatrixKind::Program);
  window->activateWindow();
  MatrixEditorWindow* editor = openEditor(cmd::ID_MATRIX_PROGRAM);
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  ArrayServer& rows = editor->store().server();
  const int dm = rows.fieldPos("DM");
  ASSERT_GT(dm, 0);
  rows.goTo(1);
  editor->grid()->setCurrentColumn(dm);
  editor->grid()->view()->setFocus();
  QApplication::processEvents();
  auto* mode = editor->findChild<QComboBox*>(QStringLiteral("editModeCombo"));
  ASSERT_NE(mode, nullptr);
  const int modeBefore = mode->currentIndex();

  QPointer<QWidget> box;
  // For each message shown, a top-level line edit is created that takes activation and focus, then
  // is queued for deletion, so the focus leaves the grid while the message stands.
  prompter.onMessage([&box](const ScriptedPrompter::Shown&) {
    box = new QLineEdit;  // the message box, which has the focus while it stands
    box->show();
    box->activateWindow();
    box->setFocus();
    QApplication::processEvents();
    box->deleteLater();
  });
  QTableView* view = editor->grid()->view();
  // The opening key 2 plus the typed "50" gives "250", outside DM's range of 0 to 100, so Return
  // brings a refusal.
  QTest::keyClick(view, Qt::Key_2);  // "Excel": typing opens the cell
  ASSERT_TRUE(editor->grid()->isEditing());
  auto* cell = view->findChild<QLineEdit*>();
  ASSERT_NE(cell, nullptr);
  QTest::keyClicks(cell, QStringLiteral("50"));
  QTest::keyClick(cell, Qt::Key_Return);
  // Clears the callback so later messages create no widget.
  prompter.onMessage(nullptr);
  // Runs the queued deletion, so the QPointer must be null afterwards.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  EXPECT_FALSE(box);
  // Activates the main window again only now, after the cell has closed.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  ASSERT_EQ(prompter.shown().back().kind, "message") << "the value was not refused";

  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  EXPECT_TRUE(focused == editor->grid()->view() || editor->grid()->isAncestorOf(focused))
      << focused->metaObject()->className() << " " << focused->objectName().toStdString();
  EXPECT_EQ(rows.recNo(), 1);
  EXPECT_EQ(editor->grid()->currentColumn(), dm);
  QTest::keyClick(focused, Qt::Key_Down);
  EXPECT_EQ(mode->currentIndex(), modeBefore) << "the Down arrow switched the edit mode";
  // The Down arrow moved from row 1 to row 2 in the grid.
  EXPECT_EQ(rows.recNo(), 2);
  closeEditor(editor);
}

TEST_F(EditorWindow, AnEditorThatCannotOpenGivesTheNavigationPaneBack) {
  const fs::path table = problem::matrixTablePath(currentFolder(), MatrixKind::Program);
  ASSERT_TRUE(fs::exists(table));
  // A table that cannot be read makes openEditor return null and must leave no child window, the
  // pane shown and the main commands active.
  writeFile(table, "not a table");
  EXPECT_EQ(openEditor(cmd::ID_MATRIX_PROGRAM), nullptr);
  EXPECT_TRUE(window->leftPaneShown());
  EXPECT_TRUE(window->childWindows().empty());
  EXPECT_EQ(window->activeCommands(), window->commands());
}

TEST_F(EditorWindow, ASaveThatFailsOnTheWayOutKeepsTheWindowAndItsEdits) {
  MatrixEditorWindow* editor = openEditor(cmd::ID_MATRIX_PROGRAM);
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->grid()->editCell(1, 2, "Barley"));
  const fs::path table = problem::matrixTablePath(currentFolder(), MatrixKind::Program);
  const std::string saved = readFile(table);
  // The table is corrupted after the edit, so answering Yes to the save on exit fails.
  writeFile(table, "not a table");
  auto* exit = editor->findChild<QPushButton*>(QStringLiteral("exitButton"));
  ASSERT_NE(exit, nullptr);
  prompter.answer(Answer::Yes);
  exit->click();
  QApplication::processEvents();
  // Runs pending deletions, so a window that had closed would be gone before the check.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(window->findChild<MatrixEditorWindow*>(), editor);
  EXPECT_TRUE(editor->store().changed());
  // The editor stays open with its edits; the pane stays hidden and the file is not overwritten.
  EXPECT_FALSE(window->leftPaneShown());
  EXPECT_EQ(readFile(table), "not a table");
  // With the table back, No leaves without writing and gives the pane back.
  writeFile(table, saved);
  // With the table restored, No closes without writing, and the file keeps its saved contents.
  prompter.answer(Answer::No);
  exit->click();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->findChild<MatrixEditorWindow*>(), nullptr);
  EXPECT_TRUE(window->childWindows().empty());
  EXPECT_TRUE(window->leftPaneShown());
  EXPECT_EQ(readFile(table), saved);
}

TEST_F(EditorWindow, ReopenedEditorFillsTheWorkArea) {
  window->resize(950, 520);
  window->show();
  MatrixEditorWindow* editor = openEditor(cmd::ID_MATRIX_PROGRAM);
  ASSERT_NE(editor, nullptr);
  closeEditor(editor);
  // Reopens through the edit-matrix command and finds the editor by its object name.
  menu().action(cmd::ID_EDIT_MATRIX)->trigger();
  QApplication::processEvents();
  editor = window->findChild<MatrixEditorWindow*>(QStringLiteral("RM_EDIT_WINDOW"));
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(saveWindowPicture(*window, "matrix_editor_window_reopened.png"));
  const QWidget* area = window->mdiArea();
  // The work area starts at most 2 pixels from the window's left edge, and the editor is at most 4
  // pixels narrower than it.
  EXPECT_LE(area->mapTo(window.get(), QPoint(0, 0)).x(), 2);
  EXPECT_GE(editor->width(), area->width() - 4);
  auto* search = editor->findChild<QLineEdit*>(QStringLiteral("searchEdit"));
  ASSERT_NE(search, nullptr);
  // Room for a feed name of some length.
  EXPECT_GE(search->width(), search->fontMetrics().horizontalAdvance(QString(24, 'W')) / 2);
  closeEditor(editor);
}

}  // namespace
}  // namespace vexa::test
