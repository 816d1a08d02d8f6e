/*
 * Shows the nutrient ratios of the active problem in a grid, with header fields for the solution
 * costs and differences. The window's controls, menu, toolbar and keys come from the constant
 * tables below. The constructor loads the rows from the active problem and then clears changed_,
 * so later edits alone mark the window as changed. Commands go to the grid first, then to this
 * window's own table, then to the frame. Every write-back commits any open cell edit, copies the
 * rows into the active problem and clears changed_. Solving gets the same write-back as a step and
 * fills the solution columns.
 */
#include "entry/ui/ratio_window.h"

#include <QApplication>

#include <array>

#include "common/ui/child_commands.h"
#include "common/ui/grid_clipboard.h"
#include "entry/feed_rules.h"
#include "optimizer/available_ration.h"
#include "platform/arrays/array_server.h"
#include "platform/gui/commands.h"
#include "platform/gui/icons.h"
#include "platform/grid/gridmodel.h"
#include "problem/active_problem.h"

namespace vexa::entry {

namespace {

using problem::activeProblem;
using gui::MenuKind;

constexpr gui::TemplateSpec kLayout{kRatioWindowName, "Nutrient Ratio Data Entry", 713, 251};

// Only the solution-state button can be used. All seven cost and difference edits are read-only
// and are filled by the window.
constexpr std::array kControls = {
    gui::ControlSpec{101, "solutionStateButton", gui::Kind::PushButton, "", 172, 7, 28, 26},
    gui::ControlSpec{102, "solutionCostEdit", gui::Kind::Edit, "", 4, 7, 53, 11, gui::kReadOnly},
    gui::ControlSpec{103, "optimalSolutionCostEdit", gui::Kind::Edit, "", 60, 7, 53, 11, gui::kReadOnly},
    gui::ControlSpec{104, "solutionDifferenceEdit", gui::Kind::Edit, "", 116, 7, 53, 11, gui::kReadOnly},
    gui::ControlSpec{105, "savedSolutionCostEdit", gui::Kind::Edit, "", 60, 22, 53, 11, gui::kReadOnly},
    gui::ControlSpec{106, "savedSolutionDifferenceEdit", gui::Kind::Edit, "", 116, 22, 53, 11,
                     gui::kReadOnly},
    gui::ControlSpec{107, "manualSolutionCostEdit", gui::Kind::Edit, "", 204, 7, 53, 10, gui::kReadOnly},
    gui::ControlSpec{108, "manualSolutionDifferenceEdit", gui::Kind::Edit, "", 204, 22, 53, 11, gui::kReadOnly},
};

// This window's own spelling of the first cost field's tip.
constexpr std::array kTips = {
    EntryTip{"solutionCostEdit", "Solution Cost"},
};

// The window's menu (kWindowMenu), its toolbar and keys.
constexpr std::array kWindowMenu = {
    gui::MenuItemSpec{MenuKind::Popup, 0, 9498, "&Window", "", "", "Arrange child window"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9499, "&Cascade", "", "WINDOWCASCADE",
                      "Arrange window as cascade"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9500, "&Tiled...", "", "WINDOWTILE",
                      "Arrange window as tiled"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9502, "Clo&se...", "Ctrl+F4", "CLOSE", "Close window"},
    gui::MenuItemSpec{MenuKind::Popup, 0, 9503, "&Edit", "", "", "Writing process"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9504, "&Cut...", "Ctrl+X", "CUT",
                      "copy to clipboard and delete"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9505, "Co&py", "Ctrl+C", "COPY", "Copy to the clipboard"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9506, "&Paste", "Ctrl+V", "PASTE", "Paste from clipboard"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9508, "&Add Ratio", "", "addButton", "Add new ratio"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9509, "&Delete Ratio", "", "deleteButton",
                      "Delete selected ratio"},
};
constexpr EntryHelpTips kHelpTips{"Help", "Contents list", "About Vexa_Qlv 2.7E"};
// The window's own Window and Edit items come first. The shared Tools and Help menus are added
// after them with the ids 9510 and 9515.
constexpr auto kMenu = joined(kWindowMenu,
                              entryToolsMenu(9510, "Ask for solution...", "WIN_CALCULATOR",
                                              "Call windows calculator"),
                              entryHelpMenu(9515, kHelpTips));
constexpr std::array kWindowToolbar = {
    gui::ToolbarButtonSpec{9502, "STD_CLOSE", "Close window"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{9504, "STD_CUT", "Cut"},
    gui::ToolbarButtonSpec{9505, "STD_COPY", "Copy"},
    gui::ToolbarButtonSpec{9506, "STD_PASTE", "Paste"},
    gui::ToolbarButtonSpec{9508, "STD_ADD", "Add ratio"},
    gui::ToolbarButtonSpec{9509, "STD_DELETE", "Delete selected ratio"},
};
// The toolbar end uses the same ids 9510 and 9515 as the Tools and Help menu items. A button and
// its menu item therefore send the same id.
constexpr auto kToolbar =
    joined(kWindowToolbar, entryToolbarEnd(9510, "Ask for solution...", 9515));
constexpr auto kKeys = entryKeys(9504, 9515);

}  // namespace

RatioEntryWindow::RatioEntryWindow(gui::ShellServices& shell, QWidget* parent)
    : RatioGridWindow(RatioGrid::Window, kLayout, QRect(4, 40, 688, 163), parent),
      EntryFrame(this),
      shell_(shell) {
  build(kControls);
  setWindowIcon(gui::RatioEntryIcon());
  setUpHeader({.tips = kTips});
  setMenu(kMenu, kToolbar, kKeys);
  followSize(grid(), units().toPixels(240, 80));

  // The solution-state button is only shown when the active problem already holds at least one
  // solution.
  if (activeProblem().solutionCount > 0) showSolutionState();
  costsAndDifferences();
  loadRows();
  // changed_ is cleared after every loading step, so the window opens as unchanged whatever those
  // steps flagged.
  changed_ = false;
}

RatioEntryWindow::~RatioEntryWindow() = default;

void RatioEntryWindow::runCommand(const std::string& symbol) {
  // Grid commands take priority. A symbol the grid does not handle is tried against this window's
  // table and then against the frame.
  if (runGridCommand(symbol)) return;
  using Method = void (RatioEntryWindow::*)();
  // The static table is built only once and is shared by every window of this class.
  static const std::pair<const char*, Method> own[] = {
      {"solveButton", &RatioEntryWindow::solveClicked},
  };
  if (!runOwnCommand(*this, own, symbol)) runFrameCommand(symbol);
}

void RatioEntryWindow::commitRows() {
  // The open edit is committed before the rows are read, so a value still being typed reaches the
  // active problem.
  commitOpenEdit();
  writeBackRatios(activeProblem(), rows());
  changed_ = false;
}

void RatioEntryWindow::writeRowsBack() {
  // Rows are only written when something changed and a server exists. The grid clipboard is
  // cleared in every case.
  if (changed_ && server()) commitRows();
  gridClipboard().clear();
}

void RatioEntryWindow::writeRowsBackOnClose() {
  writeRowsBack();
  // The rows are written back before the server closes, because commitRows reads its rows.
  if (server()) server()->close();
}

void RatioEntryWindow::solveClicked() {
  EntrySolveSteps steps;
  steps.notEnoughData = "Not enough data entry was made...";
  // This has the same condition as writeRowsBack, but it leaves the grid clipboard as it is.
  steps.writeBack = [this] {
    if (changed_ && server()) commitRows();
  };
  // The ratios of the available ration are evaluated after the grid is filled.
  steps.availableRatios = false;
  if (!solve(steps)) return;
  const problem::ActiveProblem& p = activeProblem();
  fillSolution(SolutionColumns::Full);
  grid()->setFocus();
  // The available-ration values are only computed when a manual solution exists to compare
  // against.
  if (p.manualSolutionExists) availableRatioValues();
  // Pending events are handled so the filled grid is shown before the handler returns.
  QApplication::processEvents();
}

void RatioEntryWindow::availableRatioValues() {
  // The ratios of the available ration are evaluated once, into the problem's rows, against
  // the solution the run has just written there; the grid shows them.
  optimizer::availableRatioValueList(activeProblem());
  // Takes the evaluated values back into the grid with 4 decimals.
  takeAvailable(4);
}

void RatioEntryWindow::showContextHelp() { showWindowHelp(*this, "Nutrient Ratios"); }

void openRatioWindow(gui::ShellServices& shell) {
  // With Single opening, the factory only runs when a new window is needed. It captures shell by
  // reference, so shell has to outlive the call.
  shell.openDataWindow(kRatioWindowName, gui::ShellServices::Opening::Single,
                       [&shell] { return new RatioEntryWindow(shell); });
}

}  // namespace vexa::entry
