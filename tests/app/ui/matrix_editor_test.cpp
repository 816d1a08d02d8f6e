// The reference-matrix editor reached through Reference Matrices > Matrix Operations > Edit
// Selected Matrix, as a user reaches it.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>

#include "matrices/ui/matrix_editor_window.h"
#include "platform/grid/grid.h"
#include "platform/grid/gridmodel.h"
#include "platform/gui/commands.h"
#include "platform/rt/strings.h"
#include "problem/openers.h"
#include "shell_fixture.h"

namespace vexa::test {
namespace {

using matrices::MatrixEditorWindow;

// Fixture whose helper opens the editor through the same menu commands a user picks, so each test
// gets an editor on the matrix that its selection command chose.
class MatrixEditor : public WindowTest {
 protected:
  // Triggers the selection command, then Edit Selected Matrix, draining events after each so the
  // selection is in place before editing starts; returns the editor found by object name, or null
  // when none opened.
  MatrixEditorWindow* openEditor(int selectId) {
    menu().action(selectId)->trigger();
    QApplication::processEvents();
    menu().action(cmd::ID_EDIT_MATRIX)->trigger();
    QApplication::processEvents();
    return window->findChild<MatrixEditorWindow*>(QStringLiteral("RM_EDIT_WINDOW"));
  }
};

TEST_F(MatrixEditor, OpensEachMatrixWithItsCaptionNoteAndCommands) {
  // One case per matrix: note tells whether the dry-matter note label exists, frozen is the grid's
  // frozen-column count, editable is column 2's flag, on and off list command ids, and shot names
  // a picture or is null.
  struct Case {
    int selectId;
    const char* caption;
    bool note;
    int frozen;
    bool editable;
    std::vector<int> on, off;
    const char* shot;
  };
  const Case cases[] = {
      {cmd::ID_MATRIX_PROGRAM, "Dry Matter Based Reference Matrix Writing", true, 2, true,
       {10470, 10476, 10477, 10478, 10480}, {10481}, "matrix_editor_window_program.png"},
      {cmd::ID_MATRIX_NASEM, "NASEM-2021 Matrix Writing", true, 4, true, {10470, 10476, 10478},
       {10477, 10480, 10481}, "matrix_editor_window_nasem.png"},
      {cmd::ID_MATRIX_NRC, "NRC-2001 Matrix Writing", false, 2, false, {10474, 10476, 10480},
       {10470, 10471, 10472, 10477, 10478, 10481}, nullptr},
      {cmd::ID_MATRIX_INRA, "INRA-2018 Matrix Writing", true, 4, true, {10470, 10476, 10478},
       {10477, 10480, 10481}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    MatrixEditorWindow* editor = openEditor(c.selectId);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle().toStdString(), c.caption);
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("dryMatterNoteLabel")) != nullptr, c.note);
    EXPECT_EQ(editor->grid()->frozenColumns(), c.frozen);
    EXPECT_EQ(editor->grid()->column(2).editable, c.editable);
    EXPECT_FALSE(window->leftPaneShown());
    for (int id : c.on) EXPECT_TRUE(editor->commands()->action(id)->isEnabled()) << id;
    for (int id : c.off) EXPECT_FALSE(editor->commands()->action(id)->isEnabled()) << id;
    // The tester checks the grid's model on construction and on its signals while in scope;
    // Warning mode logs breaks rather than failing.
    QAbstractItemModelTester tester(editor->grid()->view()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    if (c.shot) EXPECT_TRUE(saveWindowPicture(*window, c.shot));
    editor->close();
    QApplication::processEvents();
    // processEvents does not run deferred deletions, so they are sent here for the findChild check
    // below to see the editor gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window->leftPaneShown());
    EXPECT_EQ(window->findChild<MatrixEditorWindow*>(), nullptr);
    // Deselect again so the next case's selection is a fresh one.
    menu().action(c.selectId)->trigger();
    QApplication::processEvents();
  }
}

TEST_F(MatrixEditor, ClosingWithChangesSavesOnYesThenOffersTheBackup) {
  MatrixEditorWindow* editor = openEditor(cmd::ID_MATRIX_PROGRAM);
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->grid()->editCell(1, 2, "Barley"));
  EXPECT_TRUE(editor->store().changed());
  // Yes answers the changed-matrix question and saves; No declines the backup offer that follows,
  // giving the three messages checked below.
  prompter.answer(Answer::Yes).answer(Answer::No);
  editor->close();
  QApplication::processEvents();
  const auto messages = prompter.messages();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_NE(messages[0].find("Referance matrix changed."), std::string::npos);
  EXPECT_EQ(messages[1], "Changes saved to the Reference Matrix...");
  EXPECT_EQ(messages[2], "Backup RM and nutrient control database files?");
  // Reads the saved cell back from the stored table rather than the editor, then closes it so
  // later tests find it closed.
  EXPECT_TRUE(problem::openMatrixTable(problem::MatrixKind::Program));
  EXPECT_EQ(rt::AllTrim(*problem::referenceMatrixServer->readField("YM_ADI")), "Barley");
  problem::closeServer(problem::referenceMatrixServer);
}

}  // namespace
}  // namespace vexa::test
