// Ending the program over an evaluation window with edits, through the main window's close box
// and File > Exit: the exit question comes before any window closes, so that a No leaves the
// evaluation window with its ration and the problem as they were; after a Yes the evaluation
// window is asked about first and the problem after it, in both evaluation windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ui/small_ration_fixture.h"
#include "common/command_ids.h"
#include "common/record_image.h"
#include "common/ui/grid_clipboard.h"
#include "dialogs/pickers.h"
#include "entry/ui/evaluation_window.h"
#include "matrices/library/starting_tables.h"
#include "models/nasem/ui/nasem_sample_window.h"
#include "models/nrc2001/sample_fixture.h"
#include "models/nrc2001/ui/sample_evaluation_window.h"
#include "platform/grid/grid.h"
#include "problem/problem_layout.h"
#include "problem/problem_reader.h"
#include "problem/problem_writer.h"
#include "problem/sample_library.h"
#include "reports/ui/report_editor_window.h"
#include "reports/ui/report_editors.h"
#include "support/feed_picking.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExitQuestion = "Are you sure you want to exit Vexa_Qlv 2.7E?";
constexpr const char* kWindowQuestion =
    "Active problem data has changed!\n\nDo you want to save to file?";
constexpr const char* kProblemQuestion =
    "The data in Dairy.RVD file has changed!\n\nDo you want to save the changes?";

// One evaluation window as the Solution menu opens it.
struct EvaluationCase {
  const char* label;
  int menuItem;             // Solution > NRC-2001 Dairy or NASEM-2021 Dairy
  const char* windowName;
  int addFeedItem;          // the window's Add Feed
  dialogs::FeedPicker::Mode picker;
  problem::MatrixKind library;
  const char* tables[2];    // the library's matrix and definitions, as the start's checks name them
  // The animal "New Defination" describes before feeds are added (none: the window adds feeds
  // without one).
  ScriptedPrompter::ModalAction (*animal)();
};

const EvaluationCase kCases[] = {
    {"Nrc2001", cmd::ID_NRC2001, nrc2001::kEvaluationWindowName, nrc2001::kMenuAddFeed,
     dialogs::FeedPicker::Mode::Nrc, problem::MatrixKind::Nrc,
     {"ONRC01KUMAD.DBF", "ONRC01BMDESC.DBF"},
     [] { return nrc2001::test::describeInDialog("Dry Cow"); }},
    {"Nasem", cmd::ID_NASEM2021, nasem::kNasemWindowName, nasem::kMenuAddFeed,
     dialogs::FeedPicker::Mode::Nasem, problem::MatrixKind::Nasem,
     {"NASEMKUMAD.DBF", "NASEMBMDESC.DBF"}, nullptr},
};

class ExitRoad : public test::SmallRationWindowTest,
                 public ::testing::WithParamInterface<EvaluationCase> {
 protected:
  void SetUp() override {
    SmallRationWindowTest::SetUp();
    using matrices::library::TableRole;
    const EvaluationCase& c = GetParam();
    // The starting feed library of the window in place of the one-record tables of the checks.
    const TableRole roles[] = {TableRole::Matrix, TableRole::Definitions};
    for (int i = 0; i < 2; ++i) {
      fs::remove(win::findFileNoCase(win::dataRoot(), c.tables[i]));
      std::string error;
      ASSERT_TRUE(matrices::library::writeStartingTable(win::dataRoot(), c.library, roles[i], &error))
          << error;
    }
  }
  void TearDown() override {
    gridClipboard().clear();
    SmallRationWindowTest::TearDown();
    problem::sampleRation.clear();
    problem::sampleFeedMat.clear();
    problem::sampleFeedMatFields.clear();
    problem::sampleAnimalDefined = false;
  }

  // The evaluation window opened through the Solution menu, two library feeds added through its
  // Add Feed and their amounts typed.
  entry::EvaluationWindow* openWithEdits() {
    const EvaluationCase& c = GetParam();
    QAction* item = menu().action(c.menuItem);
    EXPECT_TRUE(item && item->isEnabled());
    if (!item) return nullptr;
    item->trigger();
    QApplication::processEvents();
    auto* w = dynamic_cast<entry::EvaluationWindow*>(window->dataWindowOfClass(c.windowName));
    if (!w) return nullptr;
    if (c.animal) {
      prompter.modal(c.animal());
      w->control<QPushButton>(QStringLiteral("animalDefinitionButton"))->click();
      QApplication::processEvents();
    }
    prompter.modal(test::pickFeeds(c.picker, {"Corn silage, typical", "Soybean meal, solvent 48CP"}));
    QAction* add = w->menu()->action(c.addFeedItem);
    EXPECT_TRUE(add && add->isEnabled());
    if (add) add->trigger();
    QApplication::processEvents();
    grid::Grid* g = w->pane()->grid();
    EXPECT_EQ(g->server()->recCount(), 2);
    EXPECT_TRUE(g->editCell(1, entry::kRationAmount, "7.5"));
    EXPECT_TRUE(g->editCell(2, entry::kRationAmount, "2.25"));
    return w;
  }

  // The same over the main window on view, with the problem changed too.
  entry::EvaluationWindow* openOnViewWithEdits() {
    window->show();
    problem::activeProblem().feedChanged = true;
    return openWithEdits();
  }

  // The program still there, the evaluation window on view with its ration, and the problem
  // open with its changes.
  void expectEverythingKept(const QPointer<entry::EvaluationWindow>& w,
                            const std::vector<ArrayRow>& ration) {
    EXPECT_TRUE(window->isVisible());
    ASSERT_FALSE(w.isNull()) << "the evaluation window closed";
    EXPECT_EQ(window->dataWindowOfClass(GetParam().windowName), w.data());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(problem::sampleRation, ration);
    EXPECT_NE(problem::activeProblem().problemFileServer, nullptr);
    EXPECT_TRUE(problem::activeProblem().feedChanged);
  }

  // The name of the first feed as the problem file holds it.
  std::string firstFeedInFile() const {
    problem::ActiveProblem read;
    problem::ProblemReader reader(loadImage(file_), read, false);
    EXPECT_EQ(reader.readStatus, 1) << reader.errorText;
    return read.feedNames.empty() ? std::string() : read.feedNames[0];
  }

  // The buttons of the last message box shown.
  MsgButtons lastQuestionButtons() const {
    for (auto it = prompter.shown().rbegin(); it != prompter.shown().rend(); ++it) {
      if (it->kind == "message") return it->buttons;
    }
    return MsgButtons::Ok;
  }

  // File > Exit as the menu runs it: the command after the click, then the close it asks for.
  void exitThroughTheMenu() {
    QAction* exit = menu().action(cmd::ID_EXIT);
    ASSERT_TRUE(exit && exit->isEnabled());
    exit->trigger();
    QApplication::processEvents();
    QApplication::processEvents();
  }
};

TEST_P(ExitRoad, NoToTheExitKeepsEveryWindowAndTheQuestionsFollowAYes) {
  const QPointer<entry::EvaluationWindow> w = openOnViewWithEdits();
  ASSERT_FALSE(w.isNull());
  const std::vector<ArrayRow> ration = problem::sampleRation;
  ASSERT_EQ(ration.size(), 2u);
  const std::size_t before = prompter.messages().size();

  // The close box of the main window, "exit?" No: nothing has closed and nothing was asked
  // besides.
  prompter.answer(Answer::No);
  window->close();
  QApplication::processEvents();
  expectEverythingKept(w, ration);
  ASSERT_EQ(prompter.messages().size(), before + 1);
  EXPECT_EQ(prompter.messages()[before], kExitQuestion);

  // File > Exit, "exit?" Yes: the evaluation window asks about its ration (still unsaved), then
  // the problem about its data; No to both ends the program.
  QAction* exit = menu().action(cmd::ID_EXIT);
  ASSERT_TRUE(exit && exit->isEnabled());
  prompter.answer(Answer::Yes).answer(Answer::No).answer(Answer::No);
  exit->trigger();
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_FALSE(window->isVisible());
  const std::vector<std::string> all = prompter.messages();
  const std::vector<std::string> asked(all.begin() + static_cast<long>(before) + 1, all.end());
  EXPECT_EQ(asked, (std::vector<std::string>{kExitQuestion, kWindowQuestion, kProblemQuestion}));
  EXPECT_EQ(window->dataWindowOfClass(GetParam().windowName), nullptr);
  EXPECT_EQ(problem::activeProblem().problemFileServer, nullptr);
}

// Escape on a save question (the box closed without Yes or No: Cancel) keeps the work: the
// evaluation window stays with its ration when it is closed, and at the exit the program stays
// with the window, or with the problem and its changes.
TEST_P(ExitRoad, EscapeOnASaveQuestionKeepsTheWindowAndItsData) {
  const QPointer<entry::EvaluationWindow> w = openOnViewWithEdits();
  ASSERT_FALSE(w.isNull());
  const std::vector<ArrayRow> ration = problem::sampleRation;
  const std::size_t before = prompter.messages().size();

  prompter.answer(Answer::Cancel);
  w->close();
  QApplication::processEvents();
  ASSERT_FALSE(w.isNull()) << "Escape on the save question closed the window";
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(problem::sampleRation, ration);
  ASSERT_EQ(prompter.messages().size(), before + 1);
  EXPECT_EQ(prompter.messages()[before], kWindowQuestion);
  // The window's question offers Cancel as a button, as the problem's does.
  EXPECT_EQ(lastQuestionButtons(), MsgButtons::YesNoCancel);

  QAction* exit = menu().action(cmd::ID_EXIT);
  ASSERT_TRUE(exit && exit->isEnabled());
  prompter.answer(Answer::Yes).answer(Answer::Cancel);
  exit->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(window->isVisible());
  ASSERT_FALSE(w.isNull()) << "Cancel on the window's question at the exit closed it";
  EXPECT_EQ(problem::sampleRation, ration);
  EXPECT_EQ(prompter.messages().back(), kWindowQuestion) << "asked on after the Cancel";
  EXPECT_EQ(lastQuestionButtons(), MsgButtons::YesNoCancel);

  // The window's ration let go (No); Escape on the problem's question keeps the program and
  // the problem with its changes.
  prompter.answer(Answer::Yes).answer(Answer::No).answer(Answer::Cancel);
  exit->trigger();
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_TRUE(window->isVisible()) << "Escape on the problem's question ended the program";
  EXPECT_NE(problem::activeProblem().problemFileServer, nullptr);
  EXPECT_TRUE(problem::activeProblem().feedChanged);
  EXPECT_EQ(prompter.messages().back(), kProblemQuestion);
}

// Every question of the exit comes before anything closes: after No to the window's question,
// a Cancel to the last question, the problem's, keeps the window on view with its unsaved
// ration, and its question is asked again at the next exit.
TEST_P(ExitRoad, ACancelInTheLastQuestionKeepsEveryWindowAndItsChange) {
  const QPointer<entry::EvaluationWindow> w = openOnViewWithEdits();
  ASSERT_FALSE(w.isNull());
  const std::vector<ArrayRow> ration = problem::sampleRation;
  // Whether the window asked about was the one on view while its question was open.
  std::vector<bool> onView;
  prompter.onMessage([&](const ScriptedPrompter::Shown& shown) {
    if (shown.text == kWindowQuestion) {
      onView.push_back(!w.isNull() && w->isVisible() && window->mdiArea()->activeSubWindow() == w);
    }
  });
  const std::size_t before = prompter.messages().size();

  prompter.answer(Answer::Yes).answer(Answer::No).answer(Answer::Cancel);
  exitThroughTheMenu();
  expectEverythingKept(w, ration);
  const std::vector<std::string> all = prompter.messages();
  EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
            (std::vector<std::string>{kExitQuestion, kWindowQuestion, kProblemQuestion}));

  // The No of the stopped exit is not kept: the next exit asks about the ration again.
  prompter.answer(Answer::Yes).answer(Answer::Cancel);
  exitThroughTheMenu();
  EXPECT_EQ(prompter.messages().back(), kWindowQuestion);
  expectEverythingKept(w, ration);
  EXPECT_EQ(onView, (std::vector<bool>{true, true}));
  EXPECT_TRUE(prompter.exhausted());
}

// File > Close of the problem asks as the exit does: after No to the window's question, a
// Cancel to the problem's keeps the window on view with its ration, and the problem open.
TEST_P(ExitRoad, ACancelToTheProblemAtFileCloseKeepsTheWindowAnsweredBeforeIt) {
  const QPointer<entry::EvaluationWindow> w = openOnViewWithEdits();
  ASSERT_FALSE(w.isNull());
  const std::vector<ArrayRow> ration = problem::sampleRation;
  const std::size_t before = prompter.messages().size();

  window->enableMenuCommands();  // the menu follows the problem open under the window
  QAction* close = menu().action(cmd::ID_CLOSE);
  ASSERT_TRUE(close && close->isEnabled());
  prompter.answer(Answer::No).answer(Answer::Cancel);
  close->trigger();
  QApplication::processEvents();
  QApplication::processEvents();
  expectEverythingKept(w, ration);
  const std::vector<std::string> all = prompter.messages();
  ASSERT_EQ(all.size(), before + 2);
  EXPECT_EQ(all[before], kWindowQuestion);

  // The No was not kept: the next File > Close asks about the ration again.
  prompter.answer(Answer::Cancel);
  close->trigger();
  QApplication::processEvents();
  EXPECT_EQ(prompter.messages().back(), kWindowQuestion);
  expectEverythingKept(w, ration);
  EXPECT_TRUE(prompter.exhausted());
}

// The problem's save question, at the exit and at File > Close, offers Cancel as a button beside
// Yes and No, so that a mouse user can step back (a window's own question keeps Yes and No).
// Cancel keeps every window with its work and the problem open and changed, nothing saved; then
// Yes saves the problem and everything closes, or No closes everything without saving.
struct ProblemAnswerCase {
  const char* label;
  bool exit;             // File > Exit, else File > Close
  Answer last;           // the answer to the problem's question after the Cancel
  const char* question;  // the problem's question on this road
};

const ProblemAnswerCase kProblemAnswers[] = {
    {"exit, Yes", true, Answer::Yes, kProblemQuestion},
    {"exit, No", true, Answer::No, kProblemQuestion},
    {"File > Close, Yes", false, Answer::Yes,
     "The data in the Dairy.RVD file has changed...\n\nDo you want to save?"},
    {"File > Close, No", false, Answer::No,
     "The data in the Dairy.RVD file has changed...\n\nDo you want to save?"},
};

TEST_P(ExitRoad, TheProblemsQuestionHasACancelThatKeepsEverything) {
  for (const ProblemAnswerCase& c : kProblemAnswers) {
    SCOPED_TRACE(c.label);
    // A fresh main window over the small ration as its file holds it, then a feed renamed in
    // memory only.
    window.reset();
    problem::sampleRation.clear();
    problem::ActiveProblem& p = problem::activeProblem();
    p = optimizer::testing::smallRation();
    problem::ActiveProblem written;
    std::string error;
    fs::remove(file_);
    ASSERT_TRUE(problem::writeProblemCopy(file_, problem::rvdLayoutFields(), written, error))
        << error;
    p.problemFileServer = std::make_shared<TableServer>(file_, true);
    const std::string stored = p.feedNames.at(0);
    p.feedNames[0] = p.feedEntry.at(0).at(problem::feedCell::NAME) = "Renamed feed";
    window = std::make_unique<MainWindow>();
    const QPointer<entry::EvaluationWindow> w = openOnViewWithEdits();
    ASSERT_FALSE(w.isNull());
    const std::vector<ArrayRow> ration = problem::sampleRation;
    window->enableMenuCommands();  // the menu follows the problem open under the window
    QAction* road = menu().action(c.exit ? cmd::ID_EXIT : cmd::ID_CLOSE);
    ASSERT_TRUE(road && road->isEnabled());
    // The exit's own question Yes (on that road), No to the window's ration, then `problem`.
    const auto takeTheRoad = [&](Answer problem) {
      if (c.exit) prompter.answer(Answer::Yes);
      prompter.answer(Answer::No).answer(problem);
      road->trigger();
      QApplication::processEvents();
      QApplication::processEvents();
    };
    const std::size_t before = prompter.shown().size();

    takeTheRoad(Answer::Cancel);
    expectEverythingKept(w, ration);
    EXPECT_EQ(firstFeedInFile(), stored) << "the problem was saved after Cancel";
    EXPECT_EQ(p.feedNames.at(0), "Renamed feed");
    int problemQuestions = 0;
    for (std::size_t i = before; i < prompter.shown().size(); ++i) {
      const ScriptedPrompter::Shown& shown = prompter.shown()[i];
      if (shown.text == c.question) {
        ++problemQuestions;
        EXPECT_EQ(shown.buttons, MsgButtons::YesNoCancel) << "the problem's question has no Cancel";
      } else if (shown.text == kWindowQuestion) {
        EXPECT_EQ(shown.buttons, MsgButtons::YesNoCancel) << "the window's question has no Cancel";
      }
    }
    EXPECT_EQ(problemQuestions, 1);
    EXPECT_TRUE(prompter.exhausted());

    // The same road again: the window is asked again, then the problem.
    const std::size_t asked = prompter.messages().size();
    takeTheRoad(c.last);
    EXPECT_TRUE(prompter.exhausted());
    const std::vector<std::string> all = prompter.messages();
    EXPECT_EQ(std::count(all.begin() + static_cast<long>(asked), all.end(), c.question), 1);
    EXPECT_EQ(window->isVisible(), !c.exit) << "the exit did not end the program, or Close did";
    EXPECT_EQ(window->dataWindowOfClass(GetParam().windowName), nullptr) << "the window stayed";
    EXPECT_EQ(problem::activeProblem().problemFileServer, nullptr) << "the problem stayed open";
    EXPECT_EQ(firstFeedInFile(), c.last == Answer::Yes ? "Renamed feed" : stored);
  }
}

INSTANTIATE_TEST_SUITE_P(BothEvaluationWindows, ExitRoad, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EvaluationCase>& info) {
                           return std::string(info.param.label);
                         });

// The NASEM window with its report in the report editor beside it, both changed. The close box
// of the main window: Yes to the exit, No to the window's ration, Cancel to the editor's text.
// Nothing has closed: the window keeps its ration and the editor its text.
class ExitWithEditor : public ExitRoad {};

TEST_P(ExitWithEditor, ACancelInTheEditorsQuestionKeepsTheWindowAnsweredBeforeIt) {
  const QPointer<entry::EvaluationWindow> w = openOnViewWithEdits();
  ASSERT_FALSE(w.isNull());
  const std::vector<ArrayRow> ration = problem::sampleRation;
  // The report editor opens beside the window, as a report shown in it does.
  reports::nasemReport() = true;
  window->reportEditors().showReportInEditor();
  reports::nasemReport() = false;
  QApplication::processEvents();
  ASSERT_EQ(window->reportEditors().editorWindows().size(), 1u);
  const QPointer<reports::ReportEditorWindow> editor = window->reportEditors().editorWindows().front();
  ASSERT_EQ(window->dataWindowOfClass(GetParam().windowName), w.data());
  editor->reportTextEdit->setPlainText(QStringLiteral("Notes on the ration"));
  ASSERT_TRUE(editor->hasUnsavedChanges());
  std::vector<std::string> activeWhenAsked;
  prompter.onMessage([&](const ScriptedPrompter::Shown&) {
    QMdiSubWindow* active = window->mdiArea()->activeSubWindow();
    activeWhenAsked.push_back(active == w.data() ? "window" : active == editor.data() ? "editor" : "-");
  });

  prompter.answer(Answer::Yes).answer(Answer::No).answer(Answer::Cancel);
  window->close();
  QApplication::processEvents();
  QApplication::processEvents();
  expectEverythingKept(w, ration);
  ASSERT_FALSE(editor.isNull()) << "the editor closed after its Cancel";
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->reportTextEdit->toPlainText(), QStringLiteral("Notes on the ration"));
  EXPECT_TRUE(editor->hasUnsavedChanges());
  ASSERT_EQ(activeWhenAsked.size(), 3u);
  EXPECT_EQ(activeWhenAsked[1], "window");
  EXPECT_EQ(activeWhenAsked[2], "editor");
  EXPECT_TRUE(prompter.exhausted());
  editor->setLCHANGE(false);
}

INSTANTIATE_TEST_SUITE_P(Nasem, ExitWithEditor, ::testing::Values(kCases[1]),
                         [](const ::testing::TestParamInfo<EvaluationCase>& info) {
                           return std::string(info.param.label);
                         });

}  // namespace
}  // namespace vexa
