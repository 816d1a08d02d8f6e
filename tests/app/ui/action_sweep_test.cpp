// The sweep: in each state the program's windows can be in, every enabled command of every menu,
// toolbar and context menu is triggered as a user triggers it (the real QAction, then the event
// loop), with the clipboard empty and the scripted prompter cancelling every question, file
// dialog and modal dialog. Then the windows close and the program exits. Nothing may crash, no
// modal loop may run outside the prompter, no window may stay behind, and the example problem
// file must still read.
//
// The same road audits what a screen reader finds: in every window and every modal dialog the
// sweep reaches, the main window's own controls among them, each edit, combo box (and the edit
// of an editable one), spin box, button and grid must have a name (its own, a label's, a
// button's text, a grid's window or pane title), a combo box one other than its current entry,
// and no two grids of one window the same; and what a keyboard user finds: no access letter
// (Alt+letter) of a window reaches two targets.
//
// A window that comes later joins the sweep with one line in kStates: the main-menu items (by
// command id) that reach it from the main window, with or without the example problem open. A
// modal window is swept while it stands: every enabled command of its own menus runs from
// inside the prompter's answer to it, then it closes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "common/command_ids.h"
#include "common/ui/grid_clipboard.h"
#include "dialogs/ui/install.h"
#include "matrices/library/starting_data.h"
#include "operations/startup_checks.h"
#include "optimizer/report_parameters.h"
#include "platform/gui/commands.h"
#include "platform/gui/gui_test_util.h"
#include "platform/gui/mnemonics.h"
#include "platform/gui/text_edits.h"
#include "platform/win/env_guard.h"
#include "platform/win/places.h"
#include "problem/problem_reader.h"
#include "reports/current_report.h"
#include "reports/exports.h"
#include "reports/ui/report_editor_window.h"
#include "reports/ui/report_editors.h"
#include "access_audit.h"
#include "shell_fixture.h"
#include "update/update_app.h"

namespace vexa::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExample = "EXAMPLE MILK RATION.RVD";

// One state of the windows: reached from a fresh main window by opening the example problem
// (when `problem`; its feed window opens with it), closing the windows that opened with it
// (when `bare`), running `prepare`, then triggering these main-menu items in order. With
// `modal` the last item opens a modal window, and the state is that window.
struct SweepState {
  const char* name;
  bool problem;
  std::vector<int> items;
  bool bare = false;
  bool modal = false;
  void (*prepare)() = nullptr;
};

// A setup file already downloaded: the update window lists it locally.
void downloadedSetupFile() {
  writeFile(win::setupFolder() / update::kSetupFile, std::string(64, 's'));
}

const SweepState kStates[] = {
    {"NoProblem", false, {}},
    {"ExampleProblem", true, {}, true},
    {"FeedWindow", true, {cmd::ID_FEED_DATA}},
    {"NutrientWindow", true, {cmd::ID_NUTRIENT_DATA}},
    {"RatioWindow", true, {cmd::ID_NUTRIENT_RATIOS}},
    {"GroupWindow", true, {cmd::ID_FEED_GROUPS}},
    {"FeedAndNutrient", true, {cmd::ID_FEED_NUTRIENT}},
    {"NutrientAndRatio", true, {cmd::ID_NUTRIENT_RATIO_PAIR}},
    {"FeedAndGroup", true, {cmd::ID_FEED_GROUP_PAIR}},
    {"FourPanes", true, {cmd::ID_QUADRUPLE}},
    {"MatrixWriting", true, {cmd::ID_MATRIX_WRITING}},
    {"ManualWindow", true, {cmd::ID_MANUAL}},
    {"ProgramMatrixEditor", false, {cmd::ID_MATRIX_PROGRAM, cmd::ID_EDIT_MATRIX}},
    {"NrcMatrixEditor", false, {cmd::ID_MATRIX_NRC, cmd::ID_EDIT_MATRIX}},
    {"NasemMatrixEditor", false, {cmd::ID_MATRIX_NASEM, cmd::ID_EDIT_MATRIX}},
    {"InraMatrixEditor", false, {cmd::ID_MATRIX_INRA, cmd::ID_EDIT_MATRIX}},
    {"ProgramNutrientDefinitions", false, {cmd::ID_MATRIX_PROGRAM, cmd::ID_ADD_DELETE_NUTRIENTS}},
    {"ReportEditorAfterOptimal", true, {cmd::ID_OPTIMAL}},
    {"NasemEvaluationWindow", false, {cmd::ID_NASEM2021}},
    {"NrcEvaluationWindow", false, {cmd::ID_NRC2001}},
    {"NrcEvaluationWindowWithProblem", true, {cmd::ID_NRC2001}},
    {"UpdateWindow", false, {cmd::ID_UPDATE}, false, true, downloadedSetupFile},
};

void PrintTo(const SweepState& s, std::ostream* os) { *os << s.name; }

// Where an action lives, stable across rebuilds of the same state: its command set (the owner's
// class and the set's place among the sets of that class), menu or toolbar, its place there.
struct ActionKey {
  std::string set;
  std::string path;
  std::string label;  // for messages
  bool operator<(const ActionKey& o) const { return std::tie(set, path) < std::tie(o.set, o.path); }
};

void settle() {
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Every action of a menu and its sub-menus, keyed by path; separators and sub-menu entries are
// not commands.
void collectMenu(QMenu* menu, const std::string& set, const std::string& path,
                 std::map<ActionKey, QPointer<QAction>>& out) {
  const QList<QAction*> actions = menu->actions();
  for (int i = 0; i < actions.size(); ++i) {
    QAction* a = actions[i];
    const std::string here = path + "/" + std::to_string(i);
    if (a->isSeparator()) continue;
    if (a->menu()) {
      collectMenu(a->menu(), set, here, out);
      continue;
    }
    out[{set, here, (menu->title() + " > " + a->text()).toStdString()}] = a;
  }
}

std::map<ActionKey, QPointer<QAction>> actionsOf(QWidget& root) {
  std::map<ActionKey, QPointer<QAction>> out;
  std::map<std::string, int> seen;
  for (gui::CommandSet* set : root.findChildren<gui::CommandSet*>()) {
    const QObject* owner = set->parent();
    std::string name = owner ? owner->metaObject()->className() : "none";
    if (owner && !owner->objectName().isEmpty()) name += ":" + owner->objectName().toStdString();
    const std::string key = name + "#" + std::to_string(seen[name]++);
    for (std::size_t m = 0; m < set->menus().size(); ++m) {
      collectMenu(set->menus()[m], key, "M" + std::to_string(m), out);
    }
    if (QToolBar* bar = set->toolBar()) {
      const QList<QAction*> buttons = bar->actions();
      for (int i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isSeparator() || buttons[i]->property("ctlId").toInt() == 0) continue;
        out[{key, "T" + std::to_string(i), "toolbar " + buttons[i]->toolTip().toStdString()}] =
            buttons[i];
      }
    }
  }
  return out;
}

// The keys and access letters of every command set under `root` (a window's menu bar, a context
// menu) that reach two commands: two items of one set showing the same key, a key shown that its
// accelerator table gives another command, two entries of one menu (the bar's popups counting as one menu) with the same letter.
void collectMenuKeyClashes(QWidget& root, std::set<std::string>& out) {
  std::map<std::string, int> seen;
  for (gui::CommandSet* set : root.findChildren<gui::CommandSet*>()) {
    const QObject* owner = set->parent();
    const std::string name = std::string(owner ? owner->metaObject()->className() : "none") + "#" +
                             std::to_string(seen[owner ? owner->metaObject()->className() : "none"]++);
    std::map<QString, QString> keys;  // key shown -> the item that shows it
    const auto letters = [&out, &name](const QList<QAction*>& entries, const QString& menu) {
      std::map<QChar, QString> taken;
      for (QAction* a : entries) {
        if (a->isSeparator()) continue;
        const QString caption = a->text().section(QLatin1Char('\t'), 0, 0);
        const QChar letter = gui::mnemonicOf(caption);
        if (letter.isNull()) continue;
        const auto [at, added] = taken.emplace(letter, caption);
        if (!added) {
          out.insert(name + " " + menu.toStdString() + ": letter " + QString(letter).toStdString() + " of \"" +
                     at->second.toStdString() + "\" and \"" + caption.toStdString() + "\"");
        }
      }
    };
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
      letters(menu->actions(), menu->title());
      for (QAction* a : menu->actions()) {
        if (a->menu()) {
          walk(a->menu());
          continue;
        }
        const qsizetype tab = a->text().indexOf(QLatin1Char('\t'));
        if (tab < 0) continue;
        const QKeySequence key(a->text().mid(tab + 1));
        const auto [at, added] = keys.emplace(key.toString(), a->text());
        if (!added) {
          out.insert(name + ": key " + key.toString().toStdString() + " shown by \"" + at->second.toStdString() +
                     "\" and \"" + a->text().toStdString() + "\"");
        }
        // A key the table has not is left to the window (a grid's Delete, the MDI area's Ctrl+F4).
        const int command = set->commandForKey(key);
        if (command != 0 && command != a->property("ctlId").toInt()) {
          out.insert(name + ": key " + key.toString().toStdString() + " of \"" + a->text().toStdString() +
                     "\" runs another command");
        }
      }
    };
    QList<QAction*> bar;
    for (QMenu* m : set->menus()) {
      bar.append(m->menuAction());
      walk(m);
    }
    letters(bar, QStringLiteral("menu bar"));
  }
}

// Every visible top-level window (the main window with its child windows, the help window ...).
void collectUnnamedInWindows(std::set<std::string>& out, std::set<std::string>& clashes) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    const std::string where =
        std::string(top->metaObject()->className()) + " " + top->objectName().toStdString();
    auditWindow(*top, where, out, clashes);
  }
}

class ActionSweep : public ShellTest, public ::testing::WithParamInterface<SweepState> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // No external program is found: a viewer, the calculator or the browser is only named in a
    // message, never started.
    env_.unset("VISUAL").unset("EDITOR").set("PATH", (home.path() / "no-programs").string());
    previousOpener_ = reports::setExportOpener([](const fs::path&) {});
    matrices::library::installStartingData();
    makeTables();
    example_ = win::dataFolder() / kExample;
    ASSERT_TRUE(fs::exists(example_));
    optimizer::setReportParameterAsker([] {
      optimizer::ReportParameters params;
      params.animalCountTrimmed = "1.000";
      params.reportKind = optimizer::kDetailReport;
      return std::optional<optimizer::ReportParameters>(params);
    });
    reports::setActiveViewer(reports::kNoViewer);  // the report shows in the program's editor
    gui::installPasteGuard(qApp);
    // The windows of the selection dialogs, as the program's start installs them: the audit
    // opens each dialog state the sweep reaches in its window.
    dialogs::installDialogs();
    // A modal loop that is not the prompter's would stop the program's user (and this test):
    // it is reported and closed.
    watchdog_.setInterval(50);
    QObject::connect(&watchdog_, &QTimer::timeout, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        strayModals_.push_back(modal->objectName().toStdString() + " (" +
                               modal->metaObject()->className() + ")");
        modal->close();
      }
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    watchdog_.start();
  }
  void TearDown() override {
    watchdog_.stop();
    window.reset();
    settle();
    optimizer::setReportParameterAsker(nullptr);
    reports::setExportOpener(previousOpener_);
    operations::setStartingTableWriter({});
    operations::setExampleFilesWriter({});
    gridClipboard().clear();
    ShellTest::TearDown();
  }

  gui::CommandSet& menu() { return *window->commands(); }

  // A fresh main window in the state, reached as a user reaches it.
  void reach(const SweepState& s) {
    window.reset();
    settle();
    resetProgramState();
    reports::setActiveViewer(reports::kNoViewer);
    gridClipboard().clear();
    QApplication::clipboard()->setMimeData(new QMimeData);
    window = std::make_unique<MainWindow>();
    window->resize(1100, 700);
    window->show();
    settle();
    if (s.problem) {
      prompter.path(example_.string());
      QAction* open = menu().action(cmd::ID_OPEN);
      ASSERT_TRUE(open && open->isEnabled());
      open->trigger();
      settle();
      ASSERT_TRUE(problem::activeProblem().problemFileServer) << "the example did not open";
      if (s.bare) {
        window->closeChildWindows();
        settle();
      }
    }
    if (s.prepare) s.prepare();
    for (std::size_t i = 0; i < s.items.size(); ++i) {
      QAction* item = menu().action(s.items[i]);
      ASSERT_TRUE(item && item->isEnabled()) << s.name << ": item " << s.items[i];
      if (s.modal && i + 1 == s.items.size()) {
        prompter.modal([this, &s](ModalDialog& dialog) {
          sweepModal(s, dynamic_cast<QWidget&>(dialog));
          return 0;
        });
      }
      item->trigger();
      settle();
    }
    children_ = windowsNow();
    if (!s.items.empty() && !s.modal) {
      ASSERT_FALSE(children_.empty()) << s.name << " opened no window";
    }
  }

  // A modal window standing as its modal loop shows it: every enabled command of its menus and
  // context menus runs in turn; then it is hidden as its loop ending hides it.
  void sweepModal(const SweepState& s, QWidget& dialog) {
    modalRan_ = true;
    if (unnamed_ && clashes_) auditWindow(dialog, dialog.objectName().toStdString(), *unnamed_, *clashes_);
    dialog.show();
    settle();
    const fs::path shot = artifactDir() / (std::string("sweep_") + s.name + ".png");
    EXPECT_TRUE(dialog.grab().save(QString::fromStdString(shot.string())));
    pasteEverywhere(dialog);
    std::vector<QPointer<QAction>> actions;
    for (QAction* a : dialog.findChildren<QAction*>()) {
      if (!a->isSeparator() && !a->menu()) actions.emplace_back(a);
    }
    for (const QPointer<QAction>& a : actions) {
      if (!a || !a->isEnabled() || !dialog.isVisible()) continue;
      SCOPED_TRACE(dialog.objectName().toStdString() + " " + a->text().toStdString());
      a->trigger();
      settle();
      ++modalTriggered_;
      EXPECT_TRUE(strayModals_.empty()) << "a modal loop outside the prompter: " << strayModals_.front();
      strayModals_.clear();
    }
    dialog.hide();
  }

  // The child windows standing now, in the MDI area.
  std::set<QWidget*> windowsNow() const {
    std::set<QWidget*> out;
    for (QMdiSubWindow* sub : window->mdiArea()->subWindowList()) out.insert(sub->widget());
    return out;
  }

  // The state still stands: the same child windows, and the problem open or not as it was.
  bool intact(const SweepState& s) const {
    if (!window || windowsNow() != children_) return false;
    return static_cast<bool>(problem::activeProblem().problemFileServer) == s.problem;
  }

  // Ctrl+V into every edit and text area of the windows, with nothing on the clipboard.
  void pasteEverywhere() { pasteEverywhere(*window); }
  void pasteEverywhere(QWidget& root) {
    QApplication::clipboard()->setMimeData(new QMimeData);
    std::vector<QPointer<QWidget>> targets;
    for (QWidget* w : root.findChildren<QWidget*>()) {
      if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
          qobject_cast<QPlainTextEdit*>(w)) {
        targets.emplace_back(w);
      }
    }
    for (const QPointer<QWidget>& w : targets) {
      if (w && w->isVisible()) pressKey(w, Qt::Key_V, Qt::ControlModifier);
    }
    settle();
  }

  // The example problem reads as a problem file.
  void expectExampleReads() {
    problem::ActiveProblem read;
    problem::ProblemReader reader(loadImage(example_), read, false);
    EXPECT_EQ(reader.readStatus, 1) << reader.errorText;
    EXPECT_GE(read.feedNames.size(), 2u);
    EXPECT_GE(read.nutrientNames.size(), 2u);
  }

  // Close the windows and exit: the report editors' edits are dropped (their save questions
  // are no part of the sweep), then File > Exit: "Are you sure?" Yes, "Do you want to save?"
  // No. No window may stay, and the example still reads.
  void closeAndExit() {
    if (window) {
      for (reports::ReportEditorWindow* editor : window->reportEditors().editorWindows()) editor->setLCHANGE(false);
      window->closeChildWindows();
      settle();
      EXPECT_TRUE(window->reportEditors().editorWindows().empty());
      EXPECT_TRUE(windowsNow().empty()) << "a child window did not close";
      QAction* exit = menu().action(cmd::ID_EXIT);
      ASSERT_TRUE(exit && exit->isEnabled());
      prompter.answer(Answer::Yes).answer(Answer::No);
      exit->trigger();
      settle();
      EXPECT_FALSE(window->isVisible()) << "the main window did not close";
      window.reset();
      settle();
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
      EXPECT_FALSE(w->isVisible()) << "left behind: " << w->metaObject()->className() << " "
                                   << w->objectName().toStdString() << " "
                                   << w->windowTitle().toStdString();
    }
    expectExampleReads();
  }

  // Every enabled command of the state's menus, toolbars and context menus, each triggered in a
  // state that still stands (reached anew when a command changed it); `after` runs after each.
  void triggerEveryCommand(const SweepState& s, const std::function<void()>& after) {
    const std::map<ActionKey, QPointer<QAction>> all = actionsOf(*window);
    ASSERT_FALSE(all.empty());
    int triggered = 0, rebuilt = 0;
    for (const auto& [key, first] : all) {
      if (!intact(s)) {
        ++rebuilt;
        reach(s);
        if (HasFatalFailure()) return;
      }
      const std::map<ActionKey, QPointer<QAction>> now = actionsOf(*window);
      const auto it = now.find(key);
      if (it == now.end() || !it->second || !it->second->isEnabled()) continue;
      SCOPED_TRACE(key.set + " " + key.label);
      it->second->trigger();
      settle();
      ++triggered;
      EXPECT_TRUE(strayModals_.empty()) << "a modal loop outside the prompter: " << strayModals_.front();
      strayModals_.clear();
      after();
    }
    EXPECT_GT(triggered, 5) << "the sweep reached hardly any command";
    RecordProperty("triggered", triggered);
    RecordProperty("rebuilt", rebuilt);
  }

  std::unique_ptr<MainWindow> window;
  std::set<std::string>* unnamed_ = nullptr;
  std::set<std::string>* clashes_ = nullptr;
  EnvGuard env_;
  QTimer watchdog_;
  std::vector<std::string> strayModals_;
  reports::ExportOpener previousOpener_;
  fs::path example_;
  std::set<QWidget*> children_;
  bool modalRan_ = false;
  int modalTriggered_ = 0;
};

TEST_P(ActionSweep, EveryEnabledCommandRunsWithoutHarm) {
  const SweepState& s = GetParam();
  reach(s);
  if (HasFatalFailure()) return;
  if (s.modal) {
    EXPECT_TRUE(modalRan_) << s.name << ": the window did not open";
    EXPECT_GT(modalTriggered_, 0) << "the sweep reached no command of the window";
    RecordProperty("triggered", modalTriggered_);
    closeAndExit();
    return;
  }
  const fs::path shot = artifactDir() / (std::string("sweep_") + s.name + ".png");
  EXPECT_TRUE(window->grab().save(QString::fromStdString(shot.string())));
  // A menu item shows its key once ("&Index\tF1", never the key twice).
  for (const auto& [key, action] : actionsOf(*window)) {
    if (action) EXPECT_LE(action->text().count(QLatin1Char('\t')), 1) << key.label;
  }
  pasteEverywhere();
  ASSERT_TRUE(intact(s)) << "a paste on an empty clipboard changed the windows";
  triggerEveryCommand(s, [] {});
  if (HasFatalFailure()) return;
  closeAndExit();
}

TEST_P(ActionSweep, EveryWindowAndDialogNamesItsFieldsAndButtons) {
  const SweepState& s = GetParam();
  std::set<std::string> unnamed, clashes;
  unnamed_ = &unnamed;
  clashes_ = &clashes;
  prompter.watchModals([this, &unnamed, &clashes](ModalDialog& dialog) {
    if (auto* w = dynamic_cast<QWidget*>(&dialog)) {
      auditWindow(*w, dialog.dialogName(), unnamed, clashes);
      return;
    }
    // A dialog state (a picker, a chooser): its window, as the program shows it, is audited
    // once it stands (its making may let events run first), then ended at once without an
    // answer; the scripted answer follows.
    bool audited = false;
    QWidget* const under = QApplication::activeModalWidget();
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!shown || shown == under || !shown->isVisible()) return;
      poll.stop();
      auditWindow(*shown, dialog.dialogName(), unnamed, clashes);
      audited = true;
      shown->done(0);
    });
    poll.start();
    // The watchdog, which ends modal loops the prompter did not run, waits meanwhile: a window
    // slow to make would find it due before the audit.
    watchdog_.stop();
    dialog.execModal();
    watchdog_.start();
    poll.stop();
    settle();
    EXPECT_TRUE(audited) << dialog.dialogName() << ": its window did not stand";
  });
  reach(s);
  if (HasFatalFailure()) return;
  collectUnnamedInWindows(unnamed, clashes);
  if (!s.modal) {
    triggerEveryCommand(s, [&unnamed, &clashes] { collectUnnamedInWindows(unnamed, clashes); });
    if (HasFatalFailure()) return;
  }
  std::string list;
  for (const std::string& u : unnamed) list += "\n  " + u;
  EXPECT_TRUE(unnamed.empty()) << unnamed.size() << " controls without a name or cells with a false focus:" << list;
  list.clear();
  for (const std::string& c : clashes) list += "\n  " + c;
  EXPECT_TRUE(clashes.empty()) << clashes.size() << " access letters on two targets:" << list;
  prompter.watchModals(nullptr);
  unnamed_ = nullptr;
  clashes_ = nullptr;
  closeAndExit();
}

// In every window, each key of a menu bar runs one command, the one whose item shows it, and each
// access letter of a menu opens or runs one entry.
TEST_P(ActionSweep, NoMenuKeyOrLetterReachesTwoCommands) {
  const SweepState& s = GetParam();
  std::set<std::string> clashes;
  if (s.modal) {
    prompter.watchModals([&clashes](ModalDialog& dialog) {
      if (auto* w = dynamic_cast<QWidget*>(&dialog)) collectMenuKeyClashes(*w, clashes);
    });
  }
  reach(s);
  if (HasFatalFailure()) return;
  if (!s.modal) collectMenuKeyClashes(*window, clashes);
  std::string list;
  for (const std::string& c : clashes) list += "\n  " + c;
  EXPECT_TRUE(clashes.empty()) << clashes.size() << " keys or letters reaching two commands:" << list;
  prompter.watchModals(nullptr);
  closeAndExit();
}

INSTANTIATE_TEST_SUITE_P(Windows, ActionSweep, ::testing::ValuesIn(kStates),
                         [](const ::testing::TestParamInfo<SweepState>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vexa::test
