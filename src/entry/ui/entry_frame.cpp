/*
 * Implements what the entry windows share: the cost header with its tool tips and state button,
 * the menu and grid context menu, the common commands, and a least-cost run. Every command from
 * the menu, toolbar, keys, context menu or state button is sent by symbol to the deriving window's
 * runCommand, and runFrameCommand answers the ones all windows share. setUpHeader looks controls
 * up by name, so it needs the window's controls built first. A `closing_` flag makes the
 * close-time write-back run at most once.
 */
#include "entry/ui/entry_frame.h"

#include <QMenu>
#include <QPushButton>

#include <memory>

#include "common/ui/child_commands.h"
#include "entry/feed_rules.h"
#include "optimizer/available_ration.h"
#include "optimizer/least_cost_run.h"
#include "platform/grid/grid.h"
#include "platform/win/external_programs.h"
#include "problem/active_problem.h"

namespace vexa::entry {

namespace {

// The tool tips of the cost fields, by the names every entry window gives them.
constexpr EntryTip kCostTips[] = {
    {"solutionCostEdit", "Solution cost"},
    {"optimalSolutionCostEdit", "Previous solution cost"},
    {"solutionDifferenceEdit", "Solution-previous solution cost difference"},
    {"savedSolutionCostEdit", "Saved solution cost"},
    {"savedSolutionDifferenceEdit", "Solution-saved solution cost difference"},
    {"manualSolutionCostEdit", "Available solution cost"},
};
// The available-change field's name differs by window (`header.availableChange`), so its tip is
// set apart from the fixed table.
constexpr const char* kAvailableChangeTip = "Solution-available solution cost difference";

}  // namespace

EntryFrame::~EntryFrame() = default;

void EntryFrame::setUpHeader(const EntryHeaderSpec& header) {
  // The last name comes from the spec; the share-field list is empty, so no field here gets only
  // the background.
  styleCostFields(window_,
                  {"solutionCostEdit", "optimalSolutionCostEdit", "solutionDifferenceEdit", "savedSolutionCostEdit",
                   "savedSolutionDifferenceEdit", "manualSolutionCostEdit", header.availableChange},
                  {});
  const auto tip = [this](const char* control, const char* text) {
    window_.setControlToolTip(QString::fromUtf8(control), QString::fromUtf8(text));
  };
  // Tips go on in this order, table, available change, then the window's own, so a window tip for
  // a cost field is set last and replaces the default.
  for (const EntryTip& t : kCostTips) tip(t.control, t.text);
  tip(header.availableChange, kAvailableChangeTip);
  for (const EntryTip& t : header.tips) tip(t.control, t.text);

  // Replaces the default-constructed button; its constructor already shows the not-solved or
  // out-of-date look.
  state_ = SolutionStateButton(window_.control<QPushButton>(QStringLiteral("solutionStateButton")),
                               header.notSolvedTip);
  // The click uses the same "solveButton" symbol as the Tools menu's Solution item, so both reach
  // the same handler.
  window_.host().bind(QStringLiteral("solutionStateButton"), [this] { runCommand("solveButton"); });
}

void EntryFrame::setMenu(std::span<const gui::MenuItemSpec> items,
                         std::span<const gui::ToolbarButtonSpec> toolbar,
                         std::span<const gui::AcceleratorSpec> keys) {
  auto menu = std::make_unique<gui::CommandSet>(&window_, items, toolbar, keys);
  menu->setDispatcher([this](const std::string& symbol) { runCommand(symbol); });
  // The raw pointer is taken before ownership moves to the window in setCommands; it stays valid
  // while the window keeps the set.
  menu_ = menu.get();
  window_.setCommands(std::move(menu));
}

void EntryFrame::setContextMenu(std::span<const gui::MenuItemSpec> items, QWidget* grid) {
  // Parented to the window, so the window owns it; unlike the main menu it is not handed over
  // through setCommands.
  context_ = new gui::CommandSet(&window_, items);
  context_->setDispatcher([this](const std::string& symbol) { runCommand(symbol); });
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(grid, &QWidget::customContextMenuRequested, &window_,
                   [this, grid](const QPoint& at) {
                     // A set without popups shows nothing; otherwise only its first popup opens,
                     // at the click point mapped from grid to screen coordinates.
                     if (!context_->menus().empty()) {
                       context_->menus().front()->popup(grid->mapToGlobal(at));
                     }
                   });
}

void EntryFrame::runFrameCommand(const std::string& symbol) {
  if (symbol == "WIN_CALCULATOR" || symbol == "PB_CALCULATOR") {
    win::startExternal(win::ExternalProgram::Calculator);
  } else if (symbol == "CONTEXTHELP") {
    showContextHelp();
  } else {
    // Every other symbol goes to the shared child commands unfiltered.
    runSharedChildCommand(window_, symbol);
  }
}

void EntryFrame::costsAndDifferences() {
  showCostHeader(window_, entry::costsAndDifferences(problem::activeProblem()));
}

void EntryFrame::afterGridEdit(grid::Grid& grid, bool edited) {
  // A clipboard step that changed no rows leaves the flag, the grid and the state button as they
  // are.
  if (!edited) return;
  changed_ = true;
  grid.refresh();
  // Back to the not-solved or out-of-date look; the problem's stored optimality state is left
  // alone.
  state_.resetSolutionState();
}

void EntryFrame::statusMessage(const char* text) {
  if (gui::ShellWindow* s = window_.shell()) s->statusMessage(QString::fromUtf8(text));
}

bool EntryFrame::solve(const EntrySolveSteps& steps) {
  problem::ActiveProblem& p = problem::activeProblem();
  // Without enough data nothing is written back and nothing runs.
  if (!p.enoughData) {
    statusMessage(steps.notEnoughData);
    return false;
  }
  // The rows go into the problem before the run, so the run works on the grid's current values; a
  // window may pass no write-back.
  if (steps.writeBack) steps.writeBack();
  // The run records the optimality state ("E" or "H") itself.
  if (!optimizer::runLeastCostEnd(true).hasOutcome()) return false;
  state_.showSolutionState();
  // The available ration's cost is worked out before costsAndDifferences fills the header from the
  // problem.
  if (p.manualSolutionExists) {
    if (steps.availableCost) {
      steps.availableCost();
    } else {
      optimizer::availableRationCostOf(p);
    }
  }
  costsAndDifferences();
  if (p.manualSolutionExists) {
    optimizer::availableNutrientValues(p);
    // Nutrient and group values are evaluated whenever a manual solution exists; ratio values only
    // when the steps ask for them.
    if (steps.availableRatios) optimizer::availableRatioValueList(p);
    optimizer::availableGroupValueList(p);
  }
  return true;
}

bool EntryFrame::closeOnce() {
  if (!closing_) {
    // The flag is set before the write-back, so a close asked again while it runs does not repeat
    // it; the result is always true.
    closing_ = true;
    writeRowsBackOnClose();
  }
  return true;
}

}  // namespace vexa::entry
