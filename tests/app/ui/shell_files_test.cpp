// The main window's File, Rations and Reference Matrices commands on real files: a problem made
// with New, saved, closed and opened again; the ration-code box; the matrix selection with its
// backup and restore; the start with a problem named on the command line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "app/menu_state.h"
#include "app/shell_commands.h"
#include "app/startup.h"
#include "app/ui/main_window.h"
#include "app/ui/startup_host.h"
#include "common/settings_store.h"
#include "entry/ui/feed_window.h"
#include "entry/ui/nutrient_window.h"
#include "matrices/matrix_backup.h"
#include "common/operation_state.h"
#include "operations/ration_codes.h"
#include "operations/ui/operation_details_dialog.h"
#include "operations/ui/ration_details_dialog.h"
#include "operations/ui/register_dialog.h"
#include "optimizer/report_parameters.h"
#include "optimizer/ui/group_parameter_entry_window.h"
#include "platform/gui/commands.h"
#include "problem/active_problem.h"
#include "common/data_servers.h"
#include "app/problem_commands.h"
#include "problem/problem_fixture.h"
#include "problem/problem_reader.h"
#include "problem/problem_writer.h"
#include "common/record_image.h"
#include "reports/ui/report_editors.h"
#include "shell_fixture.h"
#include "platform/arrays/array_server.h"
#include "platform/rt/numbers.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

// The answer of the New command's dialog: a ration code, a name and the file name as typed.
ScriptedPrompter::ModalAction newRation(const char* code, const char* file) {
  return [code, file](ModalDialog& m) {
    auto& d = dynamic_cast<operations::DataFileDetail&>(m);
    d.setText("rationCodeEdit", code);
    d.setText("rationNameEdit", "Dairy cows");
    d.setText("dataFileNameEdit", file);
    d.okClicked();
    return d.result();
  };
}

using test::newRationOn;

fs::path openFile() { return app::ProblemCommands::openFile(); }

std::vector<std::string> comboTexts(const QComboBox* box) {
  std::vector<std::string> out;
  for (int i = 0; i < box->count(); ++i) out.push_back(box->itemText(i).toStdString());
  return out;
}

class ShellFiles : public test::WindowTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    makeTables();
    // The first start's register names the four example rations, whose files these tests do
    // not write: their records go, as those of examples a user deleted through the register.
    for (const auto& [code, file] : operations::rationCodeFileList()) operations::removeRationRecords(file);
    window = std::make_unique<MainWindow>();
  }
  QComboBox* box() { return window->rationCodeCombo(); }
  // A problem made with New, given the sample problem's feeds, nutrients and groups, saved and
  // closed: its file.
  fs::path savedSampleProblem(const char* code, const char* name) {
    prompter.modal(newRation(code, name));
    EXPECT_TRUE(menu().trigger(app::ID_NEW));
    QApplication::processEvents();
    const fs::path file = openFile();
    problem::ActiveProblem& p = problem::activeProblem();
    auto server = p.problemFileServer;
    window->closeAllWindows();
    p = problem::fixture::sampleProblem(3, 4, 1, 1);
    p.problemFileServer = server;
    EXPECT_TRUE(menu().trigger(app::ID_SAVE));
    EXPECT_TRUE(menu().trigger(app::ID_CLOSE));
    return file;
  }
  // Picks entry `index` (from 0) of the ration-code box as the user does.
  void pick(int index) {
    box()->setCurrentIndex(index);
    emit box()->activated(index);
  }

};

TEST_F(ShellFiles, NewSaveCloseOpenRoundTrip) {
  prompter.modal(newRation("MILK1", "cow1.rvd"));
  ASSERT_TRUE(menu().trigger(app::ID_NEW));
  const fs::path file = win::dataFolder() / "COW1.RVD";
  ASSERT_EQ(openFile(), file);
  EXPECT_TRUE(menu().isEnabled(app::ID_CLOSE));
  EXPECT_TRUE(menu().isEnabled(app::ID_SAVE_AS));
  EXPECT_EQ(window->windowTitle().toStdString(), app::openCaption(file));
  // The new ration stands in the box and is shown.
  EXPECT_EQ(comboTexts(box()),
            (std::vector<std::string>{"< Ration code >", operations::rationEntryText(1, "MILK1")}));
  EXPECT_EQ(box()->currentIndex(), 1);
  // A new problem gets its parameter record at once.
  EXPECT_EQ(problem::activeProblem().parameterItems.at(0), "G");
  EXPECT_FALSE(problem::activeProblem().anyChanged());

  // Data entered, then Save.
  problem::ActiveProblem& p = problem::activeProblem();
  auto server = p.problemFileServer;
  p = problem::fixture::sampleProblem(3, 4, 1, 1);
  p.problemFileServer = server;
  ASSERT_TRUE(menu().trigger(app::ID_SAVE));
  EXPECT_FALSE(problem::activeProblem().anyChanged());

  // Close asks nothing after the save and leaves no problem open.
  ASSERT_TRUE(menu().trigger(app::ID_CLOSE));
  EXPECT_TRUE(prompter.messages().empty()) << prompter.messages().front();
  EXPECT_EQ(problem::activeProblem().problemFileServer, nullptr);
  EXPECT_TRUE(problem::activeProblem().feedNames.empty());
  EXPECT_FALSE(menu().isEnabled(app::ID_CLOSE));
  EXPECT_EQ(box()->currentIndex(), 0);

  // Open brings it back as it was saved.
  prompter.path(file.string());
  ASSERT_TRUE(menu().trigger(app::ID_OPEN));
  EXPECT_EQ(prompter.shown().back().kind, "open");
  ASSERT_EQ(openFile(), file);
  const problem::ActiveProblem expected = problem::fixture::sampleProblem(3, 4, 1, 1);
  EXPECT_EQ(problem::activeProblem().feedNames, expected.feedNames);
  EXPECT_EQ(problem::activeProblem().nutrientNames, expected.nutrientNames);
  EXPECT_EQ(problem::activeProblem().groupNames, expected.groupNames);
  EXPECT_EQ(box()->currentIndex(), 1);
  EXPECT_TRUE(prompter.messages().empty()) << prompter.messages().front();
}

// A problem opened again and closed without an edit asks nothing: its first entry window (the
// feed window) and the windows opened on it write back what they were given, which is no change.
// An edit is still asked about.
TEST_F(ShellFiles, ReopenedProblemClosedWithoutAnEditAsksNothing) {
  const fs::path file = savedSampleProblem("MILK3", "cow3.rvd");
  ASSERT_TRUE(prompter.messages().empty()) << prompter.messages().front();

  prompter.path(file.string());
  ASSERT_TRUE(menu().trigger(app::ID_OPEN));
  QApplication::processEvents();
  ASSERT_NE(window->dataWindowOfClass(entry::kFeedWindowName), nullptr);
  window->command("NUTRIENT_ENTRY");
  QApplication::processEvents();
  ASSERT_TRUE(menu().trigger(app::ID_CLOSE));
  QApplication::processEvents();
  EXPECT_TRUE(prompter.messages().empty()) << prompter.messages().front();
  EXPECT_EQ(problem::activeProblem().problemFileServer, nullptr);

  // An edit made in the open problem is asked about.
  prompter.path(file.string());
  ASSERT_TRUE(menu().trigger(app::ID_OPEN));
  QApplication::processEvents();
  problem::activeProblem().feedEntry[0][problem::feedCell::PRICE] = rt::Str(9.5, 11, 3);
  problem::activeProblem().feedChanged = true;
  prompter.answer(Answer::No);
  ASSERT_TRUE(menu().trigger(app::ID_CLOSE));
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_EQ(prompter.messages()[0], "The data in the COW3.RVD file has changed...\n\nDo you want to save?");
}

// A problem without nutrients opens on the nutrient window, one with nutrients and feeds on the
// feed window, once the command that opened it has ended.
TEST_F(ShellFiles, OpeningAProblemShowsItsFirstEntryWindow) {
  prompter.modal(newRation("MILK2", "cow2.rvd"));
  ASSERT_TRUE(menu().trigger(app::ID_NEW));
  QApplication::processEvents();
  EXPECT_NE(window->dataWindowOfClass(entry::kNutrientWindowName), nullptr);
  EXPECT_EQ(window->dataWindowOfClass(entry::kFeedWindowName), nullptr);
  ASSERT_TRUE(menu().trigger(app::ID_CLOSE));

  const fs::path file = savedSampleProblem("MILK4", "cow4.rvd");
  prompter.path(file.string());
  ASSERT_TRUE(menu().trigger(app::ID_OPEN));
  QApplication::processEvents();
  EXPECT_NE(window->dataWindowOfClass(entry::kFeedWindowName), nullptr);
  EXPECT_EQ(window->dataWindowOfClass(entry::kNutrientWindowName), nullptr);
}

TEST_F(ShellFiles, SaveAsMakesTheCopyTheOpenProblem) {
  prompter.modal(newRation("MILK1", "MILK1"));
  window->command("NEWFILE");
  const fs::path copy = win::dataFolder() / "COPY.RVD";
  prompter.path(copy.string());
  ASSERT_TRUE(menu().trigger(app::ID_SAVE_AS));
  EXPECT_EQ(openFile(), copy);
  EXPECT_TRUE(fs::exists(win::dataFolder() / "MILK1.RVD"));
  // The title keeps the one form of an open problem, operation included.
  EXPECT_EQ(window->windowTitle().toStdString(), "Vexa_Qlv 2.7E - [Base Operation]> COPY.RVD");
  EXPECT_EQ(window->windowTitle().toStdString(), app::openCaption(copy));
  // A copy outside the operation's folder is named by its path.
  const fs::path outside = win::dataRoot() / "elsewhere" / "AWAY.RVD";
  fs::create_directories(outside.parent_path());
  prompter.path(outside.string());
  ASSERT_TRUE(menu().trigger(app::ID_SAVE_AS));
  EXPECT_EQ(window->windowTitle().toStdString(), "Vexa_Qlv 2.7E - " + outside.string());
}

// New for an INRA problem while an NRC problem with unsaved changes is open: Yes to the save
// question saves that problem under its own system, and the new one opens under INRA. A save
// that fails ends the New with the changed problem open as it was, title included.
TEST_F(ShellFiles, NewInraProblemSavesTheOpenNrcProblemUnderItsOwnSystem) {
  prompter.modal(newRation("MILK1", "MILK1"));
  ASSERT_TRUE(menu().trigger(app::ID_NEW));
  QApplication::processEvents();
  const fs::path nrcFile = openFile();
  const std::string nrcTitle = window->windowTitle().toStdString();
  problem::ActiveProblem& p = problem::activeProblem();
  auto server = p.problemFileServer;
  window->closeAllWindows();
  p = problem::fixture::sampleProblem(3, 4, 1, 1);
  p.problemFileServer = server;
  p.setAllChanged();

  // A price wider than its field: the save fails and the New stops.
  const std::string price = p.feedEntry[0][problem::feedCell::PRICE];
  p.feedEntry[0][problem::feedCell::PRICE] = "123456789012345678";
  prompter.modal(newRationOn("INRA1", "INRA1", "INRA"));
  prompter.answer(Answer::Yes);
  ASSERT_TRUE(menu().trigger(app::ID_NEW));
  QApplication::processEvents();
  ASSERT_EQ(prompter.messages().size(), 2u);
  EXPECT_EQ(prompter.messages()[0],
            "The data in the MILK1.RVD file has changed...\n\nDo you want to save?");
  EXPECT_NE(prompter.messages()[1].find("does not fit the field YMFIAT"), std::string::npos)
      << prompter.messages()[1];
  EXPECT_EQ(openFile(), nrcFile);
  EXPECT_EQ(window->windowTitle().toStdString(), nrcTitle);
  EXPECT_EQ(problem::activeProblem().nutrientSystem, problem::kStandardSystem);
  EXPECT_TRUE(problem::activeProblem().anyChanged());
  EXPECT_FALSE(fs::exists(win::dataFolder() / "INRA1.RVD"));
  EXPECT_FALSE(operations::isCodeExist("INRA1"));

  // With a price that fits, Yes saves the NRC problem and the INRA one opens.
  problem::activeProblem().feedEntry[0][problem::feedCell::PRICE] = price;
  prompter.modal(newRationOn("INRA1", "INRA1", "INRA"));
  prompter.answer(Answer::Yes);
  ASSERT_TRUE(menu().trigger(app::ID_NEW));
  QApplication::processEvents();
  ASSERT_EQ(prompter.messages().size(), 3u) << prompter.messages().back();
  EXPECT_EQ(openFile(), win::dataFolder() / "INRA1.RVD");
  EXPECT_EQ(problem::activeProblem().nutrientSystem, problem::kInraSystem);
  EXPECT_EQ(window->windowTitle().toStdString(), app::openCaption(openFile()));

  // The NRC problem reads back as it was saved, under its own system.
  window->closeAllWindows();
  prompter.path(nrcFile.string());
  ASSERT_TRUE(menu().trigger(app::ID_OPEN));
  QApplication::processEvents();
  ASSERT_EQ(openFile(), nrcFile);
  const problem::ActiveProblem expected = problem::fixture::sampleProblem(3, 4, 1, 1);
  EXPECT_EQ(problem::activeProblem().nutrientSystem, problem::kStandardSystem);
  EXPECT_EQ(problem::activeProblem().feedNames, expected.feedNames);
  EXPECT_EQ(problem::activeProblem().nutrientNames, expected.nutrientNames);
  EXPECT_EQ(prompter.messages().size(), 3u) << prompter.messages().back();
}

TEST_F(ShellFiles, CloseAsksToSaveAnUnsavedEntryModeChange) {
  prompter.modal(newRation("MILK1", "MILK1"));
  window->command("NEWFILE");
  problem::activeProblem().entryMode = problem::kDryMatter;
  problem::activeProblem().entryModeChanged = true;
  prompter.answer(Answer::Yes);
  window->command("FILECLOSE");
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_EQ(prompter.messages()[0],
            "The data in the MILK1.RVD file has changed...\n\nDo you want to save?");
  EXPECT_EQ(problem::activeProblem().problemFileServer, nullptr);
  // The mode was saved with the file.
  prompter.path((win::dataFolder() / "MILK1.RVD").string());
  window->command("FILEOPEN");
  EXPECT_EQ(problem::activeProblem().entryMode, problem::kDryMatter);
}

TEST_F(ShellFiles, RationCodeBoxOpensTheRationPicked) {
  prompter.modal(newRation("A", "A")).modal(newRation("B", "B"));
  window->command("NEWFILE");
  window->command("NEWFILE");
  ASSERT_EQ(openFile(), win::dataFolder() / "B.RVD");
  EXPECT_EQ(comboTexts(box()),
            (std::vector<std::string>{"< Ration code >", operations::rationEntryText(1, "A"),
                                      operations::rationEntryText(2, "B")}));
  EXPECT_EQ(box()->currentIndex(), 2);

  pick(1);
  EXPECT_EQ(openFile(), win::dataFolder() / "A.RVD");
  EXPECT_EQ(box()->currentIndex(), 1);
  EXPECT_EQ(window->windowTitle().toStdString(), app::openCaption(win::dataFolder() / "A.RVD"));
  // The header entry goes back to the open problem's entry.
  pick(0);
  EXPECT_EQ(box()->currentIndex(), 1);
  EXPECT_EQ(openFile(), win::dataFolder() / "A.RVD");

  // A ration whose file is gone: its record stays, marked, until the user agrees to remove it.
  fs::remove(win::dataFolder() / "B.RVD");
  window->command("FILECLOSE");
  const std::string question = "B.RVD file could not be found in " + win::dataFolder().string() +
                               "...\n\nRemove the ration B from the register? Its code, name and "
                               "feeding period are then lost.";
  prompter.answer(Answer::No);
  pick(2);
  EXPECT_EQ(prompter.messages().back(), question);
  EXPECT_EQ(problem::activeProblem().problemFileServer, nullptr);
  EXPECT_EQ(comboTexts(box()),
            (std::vector<std::string>{"< Ration code >", operations::rationEntryText(1, "A"),
                                      operations::rationEntryText(2, "B") + operations::kMissingFileMark}));
  EXPECT_EQ(box()->currentIndex(), 0);
  prompter.answer(Answer::Yes);
  pick(2);
  EXPECT_EQ(prompter.messages().back(), question);
  EXPECT_EQ(comboTexts(box()),
            (std::vector<std::string>{"< Ration code >", operations::rationEntryText(1, "A")}));
  EXPECT_EQ(box()->currentIndex(), 0);
}

TEST_F(ShellFiles, SavedRationsThatDeleteTheOpenProblemsFileCloseIt) {
  prompter.modal(newRation("MILK1", "MILK1"));
  window->command("NEWFILE");
  const fs::path file = openFile();
  prompter.modal([this](ModalDialog& m) {
    auto& d = dynamic_cast<operations::AddRationCodeDialog&>(m);
    EXPECT_EQ(d.windowTitle(), "Registered Ration Informations");
    EXPECT_EQ(d.grid()->server()->recCount(), 1);
    d.grid()->server()->goTo(1);
    prompter.answer(Answer::Yes);
    d.deleteClicked();
    d.saveClicked();
    return 1;
  });
  ASSERT_TRUE(menu().trigger(app::ID_SAVED_RATIONS));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(problem::activeProblem().problemFileServer, nullptr);
  EXPECT_EQ(prompter.messages().back(),
            "The MILK1.RVD file of the open problem was deleted with its ration record.\n\n"
            "The problem has been closed.");
  EXPECT_EQ(comboTexts(box()), (std::vector<std::string>{"< Ration code >"}));
}

TEST_F(ShellFiles, NewOperationBecomesCurrentWithItsOwnEmptyBox) {
  prompter.modal(newRation("MILK1", "MILK1"));
  window->command("NEWFILE");
  window->command("FILECLOSE");
  ASSERT_EQ(box()->count(), 2);
  prompter.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<operations::OperationDetailDialog&>(m);
    d.setText("operationCodeEdit", "F1");
    d.setText("producerNameEdit", "Farm One");
    d.okClicked();
    return d.result();
  });
  ASSERT_TRUE(menu().trigger(app::ID_NEW_OPERATION));
  EXPECT_EQ(operation().currentOperationCode, "F1");
  EXPECT_EQ(comboTexts(box()), (std::vector<std::string>{"< Ration code >"}));
  EXPECT_EQ(window->windowTitle().toStdString(), app::closedCaption("F1"));
  // A new problem now lands in the new operation's folder.
  prompter.modal(newRation("F1R", "F1R"));
  window->command("NEWFILE");
  EXPECT_EQ(openFile().parent_path(), currentDataFolder());
  EXPECT_NE(currentDataFolder(), win::dataFolder());
}

TEST_F(ShellFiles, SelectAMatrixChecksOneAndSwitchesTheMatrixCommands) {
  const int ops[] = {app::ID_ADD_DELETE_NUTRIENTS, app::ID_EDIT_MATRIX, app::ID_BACKUP,
                     app::ID_FROM_BACKUP};
  for (int id : ops) EXPECT_FALSE(menu().isEnabled(id)) << id;
  ASSERT_TRUE(menu().trigger(app::ID_MATRIX_NRC));
  EXPECT_TRUE(menu().isChecked(app::ID_MATRIX_NRC));
  for (int id : ops) EXPECT_TRUE(menu().isEnabled(id)) << id;
  EXPECT_EQ(matrices::matrixSelection().selectedMatrixTag(), "NRC2001");

  ASSERT_TRUE(menu().trigger(app::ID_MATRIX_INRA));
  EXPECT_TRUE(menu().isChecked(app::ID_MATRIX_INRA));
  for (int id : {app::ID_MATRIX_PROGRAM, app::ID_MATRIX_NRC, app::ID_MATRIX_NASEM}) {
    EXPECT_FALSE(menu().isChecked(id)) << id;
  }

  // The menu built anew after the report editor shows the same choice.
  window->show();
  settings().viewInPad = true;
  window->command("CURRENTVIEWER");
  ASSERT_TRUE(window->reportEditors().editorMenuShown());
  window->closeAllWindows();
  QApplication::processEvents();
  ASSERT_FALSE(window->reportEditors().editorMenuShown());
  EXPECT_TRUE(menu().isChecked(app::ID_MATRIX_INRA));
  for (int id : ops) EXPECT_TRUE(menu().isEnabled(id)) << id;

  // The checked one again: nothing selected.
  ASSERT_TRUE(menu().trigger(app::ID_MATRIX_INRA));
  EXPECT_FALSE(menu().isChecked(app::ID_MATRIX_INRA));
  for (int id : ops) EXPECT_FALSE(menu().isEnabled(id)) << id;
  EXPECT_EQ(matrices::matrixSelection().selectedMatrixTag(), "");
}

TEST_F(ShellFiles, BackupThenGetFromBackupRoundTripsTheMatrix) {
  const fs::path matrix = currentFolder() / "MATKUMAD7.DBF";
  const fs::path defs = currentFolder() / "FENQBMDESC7.DBF";
  ASSERT_TRUE(fs::exists(matrix));
  ASSERT_TRUE(fs::exists(defs));
  const std::string before = test::readFile(matrix);
  window->command("RMSELECT_PRG");

  const fs::path backup = home.path() / "backup";
  prompter.path(backup.string());
  ASSERT_TRUE(menu().trigger(app::ID_BACKUP));
  ASSERT_TRUE(fs::exists(backup / "MATKUMAD7.DBF"));
  ASSERT_TRUE(fs::exists(backup / "FENQBMDESC7.DBF"));
  EXPECT_EQ(test::readFile(backup / "MATKUMAD7.DBF"), before);

  // The operation's matrix is spoilt, then taken back from the backup.
  test::writeFile(matrix, "spoilt");
  prompter.path(backup.string()).answer(Answer::Yes);
  ASSERT_TRUE(menu().trigger(app::ID_FROM_BACKUP));
  EXPECT_EQ(test::readFile(matrix), before);
  EXPECT_TRUE(prompter.exhausted());
}

// --- the whole start with a problem ----------------------------------------------------------

// A problem file with data in the data-file folder, registered as ration DAIRY.
fs::path registeredProblem() {
  const fs::path file = win::dataFolder() / "DAIRY.RVD";
  problem::ProblemWriter writer(problem::fixture::sampleProblem(4, 5, 1, 2),
                             problem::fixture::emptyImage());
  EXPECT_TRUE(writer.succeeded());
  storeImage(file, writer.image());
  app::RationCodeBox box;
  EXPECT_TRUE(box.addFeedCode({"DAIRY", "Dairy cows", "NRC", "", "", "DAIRY.RVD"}, "DAIRY.RVD"));
  return file;
}

class ShellStart : public test::StartTest {
 protected:
  void TearDown() override {
    problem::ProblemReader::setNameMatchDialog({});
    StartTest::TearDown();
  }
};

TEST_F(ShellStart, CommandLineProblemOpensInTheMainWindow) {
  makeTables();
  const fs::path file = registeredProblem();
  MainWindow* w = start({"vexa", file.string()});
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(openFile(), file);
  EXPECT_EQ(problem::activeProblem().feedNames.size(), 4u);
  EXPECT_EQ(w->windowTitle().toStdString(), app::openCaption(file));
  // The ration's entry, after the first start's example rations (whose files this test does
  // not write: they stay registered, marked).
  EXPECT_EQ(w->rationCodeCombo()->currentText().toStdString(), operations::rationEntryText(5, "DAIRY"));
  EXPECT_TRUE(w->commands()->isEnabled(app::ID_OPTIMAL));

  // The solution reports ask for their parameters in the windowed dialog.
  bool windowed = false;
  prompter.modal([&windowed](ModalDialog& d) {
    windowed = dynamic_cast<optimizer::GroupParameterEntryWindow*>(&d) != nullptr;
    return 0;
  });
  EXPECT_FALSE(optimizer::enterReportParameters());
  EXPECT_TRUE(windowed);

  EXPECT_TRUE(test::saveWindowPicture(*w, "main_window_problem.png"));
}

TEST_F(ShellStart, ReadyMatrixSettingRebuildsTheMatrixOfAProblemOpened) {
  makeTables();
  const fs::path file = registeredProblem();
  MainWindow* w = start({"vexa"});
  ASSERT_NE(w, nullptr);
  // The reference matrix knows none of the problem's feeds: the rebuild asks about each.
  settings().useReadyMatrix = true;
  std::vector<std::string> asked;
  problem::ProblemReader::setNameMatchDialog(
      [&asked](const std::string& caption, const std::string&, const std::vector<std::string>&) {
        asked.push_back(caption);
        return problem::MatchAnswer{};
      });
  w->openFileAtPath(file.string());
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.front(), "Feed Ingredients Matching");
}

}  // namespace
}  // namespace vexa
