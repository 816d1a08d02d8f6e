/*
 * Builds the stand-alone feed-group window: read-only cost and difference fields with the
 * solution-state button, a group grid that follows the window's size, its menu, toolbar and keys,
 * and the context menu shared with the panes. Unlike the panes it keeps its own changed_ flag, set
 * by the grid's hooks and by setGridFlag, and writes the rows into the active problem only when
 * that flag is set. Commands arrive by symbol and fall through to the entry frame's commands.
 * registerGroupCommands installs the %DMI dialog presenter and the router command that opens the
 * window.
 */
#include "entry/ui/group_window.h"

#include <QApplication>

#include <array>

#include "common/command_router.h"
#include "common/ui/child_commands.h"
#include "common/ui/grid_clipboard.h"
#include "dialogs/modal_logic.h"
#include "entry/feed_rules.h"
#include "entry/group_dmi.h"
#include "entry/ui/group_dmi_dialog.h"
#include "optimizer/available_ration.h"
#include "platform/arrays/array_server.h"
#include "platform/gui/icons.h"
#include "platform/gui/qt_prompter.h"
#include "problem/active_problem.h"

namespace vexa::entry {

namespace {

using problem::activeProblem;
using gui::MenuKind;

constexpr gui::TemplateSpec kLayout{kGroupWindowName, "Feed Ingredient Groups", 708, 252};

// Every field is read-only; costsAndDifferences fills them from the problem.
constexpr std::array kControls = {
    gui::ControlSpec{101, "solutionStateButton", gui::Kind::PushButton, "", 176, 7, 29, 26},
    gui::ControlSpec{102, "solutionCostEdit", gui::Kind::Edit, "", 4, 7, 53, 11, gui::kReadOnly},
    gui::ControlSpec{103, "optimalSolutionCostEdit", gui::Kind::Edit, "", 60, 7, 53, 11, gui::kReadOnly},
    gui::ControlSpec{104, "solutionDifferenceEdit", gui::Kind::Edit, "", 116, 7, 53, 11, gui::kReadOnly},
    gui::ControlSpec{105, "savedSolutionCostEdit", gui::Kind::Edit, "", 60, 22, 53, 11, gui::kReadOnly},
    gui::ControlSpec{106, "savedSolutionDifferenceEdit", gui::Kind::Edit, "", 116, 22, 53, 11,
                     gui::kReadOnly},
    gui::ControlSpec{107, "manualSolutionCostEdit", gui::Kind::Edit, "", 212, 7, 54, 11, gui::kReadOnly},
    gui::ControlSpec{108, "manualSolutionDifferenceEdit", gui::Kind::Edit, "", 212, 22, 53, 11,
                     gui::kReadOnly},
};

// The window's menu (kWindowMenu), its toolbar and keys.
constexpr std::array kWindowMenu = {
    gui::MenuItemSpec{MenuKind::Popup, 0, 11380, "&Window", "", "", "Arrange child windows"},
    gui::MenuItemSpec{MenuKind::Item, 1, 11381, "&Cascade", "", "WINDOWCASCADE",
                      "Arrange sub window as cascade"},
    gui::MenuItemSpec{MenuKind::Item, 1, 11382, "&Tiled...", "", "WINDOWTILE",
                      "Arrange sub window as tiled..."},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 11384, "Clo&se...", "Ctrl+F4", "CLOSE",
                      "Return to main window"},
    gui::MenuItemSpec{MenuKind::Popup, 0, 11385, "&Edit", "", "", "Edit information"},
    gui::MenuItemSpec{MenuKind::Item, 1, 11386, "&Cut...", "Ctrl+X", "CUT",
                      "Copy to clipboard and delete"},
    gui::MenuItemSpec{MenuKind::Item, 1, 11387, "Co&py", "Ctrl+C", "COPY", "Copy to clipboard"},
    gui::MenuItemSpec{MenuKind::Item, 1, 11388, "&Paste", "Ctrl+V", "PASTE",
                      "Paste from clipboard"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 11390, "&Add New Group", "", "addButton", "Add new group"},
    gui::MenuItemSpec{MenuKind::Item, 1, 11391, "&Group Feed Ingredients", "", "DEFINEGROUPS",
                      "Determine the feedstuffs that fall into this group"},
    gui::MenuItemSpec{MenuKind::Item, 1, 11392, "&Delete Group", "", "deleteButton",
                      "Delete selected group"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 11394, "Group %DMI &Amount", "", "PERCENTGROUPENTRY",
                      "Calculate group %DMI amount and enter"},
};
constexpr EntryHelpTips kHelpTips{"", "Contents list", "About Vexa_Qlv 2.7E"};
// The tools menu starts at id 11395 and the help menu at 11400, and the toolbar and keys below
// reuse those same ids so that each one runs the matching command.
constexpr auto kMenu = joined(kWindowMenu,
                              entryToolsMenu(11395, "Request a solution...", "PB_CALCULATOR",
                                              "Call Windows calculator", true),
                              entryHelpMenu(11400, kHelpTips));
// Each button's id repeats a menu item's id (11384 Close, 11386 Cut and so on), so a button and
// its item run one command.
constexpr std::array kWindowToolbar = {
    gui::ToolbarButtonSpec{11384, "STD_CLOSE", "Close"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{11386, "STD_CUT", "Copy to clipboard and delete"},
    gui::ToolbarButtonSpec{11387, "STD_COPY", "Copy"},
    gui::ToolbarButtonSpec{11388, "STD_PASTE", "Paste from clipboard"},
    gui::ToolbarButtonSpec{11390, "STD_ADD", "Add new group"},
    gui::ToolbarButtonSpec{11391, "STD_OPEN", "Determine group"},
    gui::ToolbarButtonSpec{11392, "STD_DELETE", "Delete selected group"},
};
constexpr auto kToolbar = joined(kWindowToolbar, entryToolbarEnd(11395, "Solution", 11400));
// Ctrl+F4 is bound to 11384, the same id as the Close menu item and toolbar button.
constexpr auto kKeys =
    joined(std::array{gui::AcceleratorSpec{"Ctrl+F4", 11384}}, entryKeys(11386, 11400));

}  // namespace

FeedGroupWindow::FeedGroupWindow(gui::ShellServices& shell, QWidget* parent)
    : gui::ChildWindow(kLayout, parent), EntryFrame(this), shell_(shell) {
  // The controls are built before setUpHeader because the header names one of them.
  build(kControls);
  setWindowIcon(gui::FeedGroupEntryIcon());
  // This window names the last cost field after the available cost.
  setUpHeader({.availableChange = "manualSolutionDifferenceEdit"});

  auto* grid = new FeedGroupBrowser(this, surface());
  grid->setObjectName(QStringLiteral("feedGroupGrid"));
  grid->setGeometry(units().toPixels(4, 40, 692, 159));
  followSize(grid, units().toPixels(240, 80));
  // Here the changed hook sets the window's own flag directly instead of an owner's.
  ops_ = std::make_unique<GroupGridOps>(
      GroupGrid::Window, grid,
      GroupGridHooks{[this] { changed_ = true; }, [this] { resetSolutionState(); }});

  setMenu(kMenu, kToolbar, kKeys);
  setContextMenu(groupContextMenu(), grid);
  finishSetup();
}

FeedGroupWindow::~FeedGroupWindow() = default;

void FeedGroupWindow::finishSetup() {
  problem::ActiveProblem& p = activeProblem();
  if (p.solutionCount > 0) showSolutionState();
  if (p.enoughData) menu_->setEnabled(11396, true);
  // The available ration cost is computed before costsAndDifferences reads the problem for the
  // header.
  if (p.manualSolutionExists) optimizer::availableRationCostOf(p);
  costsAndDifferences();
  // A copy: the grid never edits the active problem's rows directly.
  ops_->load(groupGridRows(p, GroupGrid::Window));
  grid()->setFocus();
  addRoughageAndConcentrateFeeds();
}

void FeedGroupWindow::runCommand(const std::string& symbol) {
  using Method = void (FeedGroupWindow::*)();
  static const std::pair<const char*, Method> own[] = {
      {"CUT", &FeedGroupWindow::cutSelection},
      {"COPY", &FeedGroupWindow::copySelection},
      {"PASTE", &FeedGroupWindow::pasteClipboard},
      {"addButton", &FeedGroupWindow::addClicked},
      {"DEFINEGROUPS", &FeedGroupWindow::defineGroup},
      {"deleteButton", &FeedGroupWindow::deleteClicked},
      {"PERCENTGROUPENTRY", &FeedGroupWindow::percentGroupEntry},
      {"solveButton", &FeedGroupWindow::solveClicked},
  };
  // runOwnCommand reports false for any symbol not in the table, which then goes to the entry
  // frame's commands.
  if (!runOwnCommand(*this, own, symbol)) runFrameCommand(symbol);
}

void FeedGroupWindow::setGridFlag(GridFlag flag) {
  if (flag == GridFlag::rowsChanged) changed_ = true;
}

void FeedGroupWindow::costsAndDifferences() {
  const FeedHeader h = entry::costsAndDifferences(activeProblem());
  showCostHeader(*this, h);
  // This window names the last field after the available cost.
  setText(QStringLiteral("manualSolutionDifferenceEdit"), QString::fromStdString(h.availableChange));
}

void FeedGroupWindow::showContextHelp() { showWindowHelp(*this, "Feed Ingredient Groups"); }

// commitOpenEdit redraws the grid, and that can set changed_ through the hook, so the flag is
// cleared only at the end. Clearing it earlier would leave the window marked changed after a
// write-back.
void FeedGroupWindow::writeBack() {
  ops_->commitOpenEdit();
  problem::ActiveProblem& p = activeProblem();
  p.groupEntry = ops_->rows();
  trimGroupMatrix(p);
  p.groupChanged = true;
  changed_ = false;
}

void FeedGroupWindow::writeRowsBack() {
  // Does nothing when nothing changed or the server is already closed.
  if (changed_ && ops_->server()) writeBack();
}

void FeedGroupWindow::writeRowsBackOnClose() {
  if (changed_ && ops_->server()) writeBack();
  ops_->closeServer();
  // The grid clipboard is cleared as the window closes.
  gridClipboard().clear();
}

void FeedGroupWindow::solveClicked() {
  problem::ActiveProblem& p = activeProblem();
  // Refuses to solve when the grid has more rows than the problem has group names. For example,
  // with 3 names and 4 rows it shows the message and returns.
  if (static_cast<long>(p.groupNames.size()) < ops_->rowCount()) {
    statusMessage(kGroupNotDeterminedText);
    return;
  }
  EntrySolveSteps steps;
  steps.notEnoughData = kGroupNoDataText;
  steps.writeBack = [this] { writeRowsBack(); };
  // solve is given the no-data text and the write-back. When it reports failure, the grid and
  // focus are left as they were.
  if (!solve(steps)) return;
  // A default GroupFill, while the panes set their column set and named-group limit.
  ops_->fillSolution(GroupFill{});
  grid()->setFocus();
  // The available-ration columns are filled only when a manual solution exists.
  if (p.manualSolutionExists) availableGroupValues();
  // Lets pending redraws run before the command returns.
  QApplication::processEvents();
}

void registerGroupCommands(CommandRouter& router, gui::ShellServices& shell) {
  dialogs::setPresenter(kGroupDmiDialogName, [](ModalDialog& d) -> int {
    auto* state = dynamic_cast<GroupDmiEntry*>(&d);
    // A dialog of any other type under this name is not shown, and the presenter returns 0.
    if (!state) return 0;
    GroupPercentEntry window(gui::ownerWindow(), *state);
    return window.execModal();
  });
  // The shell calls the factory to create the window, with the Single opening mode.
  router.add("FEEDGROUP_ENTRY", [&shell] {
    shell.openDataWindow(kGroupWindowName, gui::ShellServices::Opening::Single,
                         [&shell] { return new FeedGroupWindow(shell); });
  });
}

}  // namespace vexa::entry
