/*
 * Builds the two group panes that sit inside composite windows. Each pane makes a group grid at a
 * fixed place in its layout and wraps it in a GroupGridOps whose hooks set the owner's changed
 * flag and reset the owner's solution-state button. It then fills the grid from the active
 * problem's group rows. Context-menu commands come back by symbol through runCommand, and
 * showSolutionColumns fills the solution columns after the owner's run. On close the rows go back
 * to the problem once, and each subclass decides how its rows map onto the problem's group table
 * before the server is closed.
 */
#include "entry/ui/group_panes.h"

#include <QMenu>

#include "platform/arrays/array_server.h"
#include "platform/gui/commands.h"
#include "problem/active_problem.h"

namespace vexa::entry {

namespace {

using problem::activeProblem;

// The full-width layout beside the feed grid and the narrower compact one, used by the two
// subclasses below.
constexpr gui::TemplateSpec kPaneLayout{"SUB_FORM_FEEDGROUP", "", 692, 86};
constexpr gui::TemplateSpec kCompactLayout{"CW_SUB_FORM3", "", 417, 89};

}  // namespace

GroupPaneWindow::GroupPaneWindow(GroupPaneOwner& owner, GroupGrid kind,
                                 const gui::TemplateSpec& layout, const char* gridName,
                                 QRect gridPlace, int position, QWidget* parent)
    : gui::ChildWindow(layout, parent), owner_(owner), position_(position) {
  // A pane has no frame, caption or menu bar of its own: it fills its place in the owner.
  becomePane();
  auto* grid = new FeedGroupBrowser(this, surface());
  grid->setObjectName(QString::fromUtf8(gridName));
  grid->setGeometry(
      units().toPixels(gridPlace.x(), gridPlace.y(), gridPlace.width(), gridPlace.height()));
  // The pane keeps no changed flag of its own: a change goes to the owner through rowsChanged, and
  // an outdated solution resets the owner's button.
  ops_ = std::make_unique<GroupGridOps>(
      kind, grid, GroupGridHooks{[this] { rowsChanged(true); }, [this] { owner_.resetSolutionState(); }});
  context_ = new gui::CommandSet(this, groupContextMenu());
  context_->setDispatcher([this](const std::string& symbol) { runCommand(symbol); });
  context_->setEnabled(21498, true);
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint& at) {
    // The menu pops up only if the command set built one, at the click point mapped from grid to
    // screen coordinates.
    if (!context_->menus().empty()) context_->menus().front()->popup(grid->mapToGlobal(at));
  });
  finishSetup();
}

// Loads a fresh server from the problem's rows for this grid kind before adding the activity
// groups, because those are added as grid rows and need the server. refill uses the same path.
void GroupPaneWindow::finishSetup() {
  ops_->load(groupGridRows(activeProblem(), ops_->kind()));
  grid()->setFocus();
  addRoughageAndConcentrateFeeds();
}

bool GroupPaneWindow::gridIsActive() const { return ops_->grid()->isActive(); }

void GroupPaneWindow::setGridFlag(GridFlag flag) {
  if (flag == GridFlag::rowsChanged) rowsChanged(true);
}

void GroupPaneWindow::runCommand(const std::string& symbol) {
  using Method = void (GroupPaneWindow::*)();
  static const std::pair<const char*, Method> own[] = {
      {"CUT", &GroupPaneWindow::cutSelection},       {"COPY", &GroupPaneWindow::copySelection},
      {"PASTE", &GroupPaneWindow::pasteClipboard},   {"addButton", &GroupPaneWindow::addClicked},
      {"DEFINEGROUPS", &GroupPaneWindow::defineGroup}, {"deleteButton", &GroupPaneWindow::deleteClicked},
      {"PERCENTGROUPENTRY", &GroupPaneWindow::percentGroupEntry},
  };
  // Unlisted symbols are ignored; unlike the stand-alone window, a pane has no frame commands to
  // fall back on.
  for (const auto& [name, method] : own) {
    if (symbol == name) {
      (this->*method)();
      return;
    }
  }
}

void GroupPaneWindow::showSolutionColumns(int activePane) {
  GroupFill fill;
  fill.columns = ops_->kind() == GroupGrid::Compact ? SolutionColumns::SolutionOnly
                                                     : SolutionColumns::Full;
  fill.namedLimit = activeProblem().groupNames.size();
  fill.blankUnnamed = true;
  ops_->fillSolution(fill);
  // Positions are 2 for the pane beside the feeds and 3 for the compact pane, as their
  // constructors pass them; only the matching pane takes the focus.
  if (activePane == position_) grid()->setFocus();
}

// closing_ makes a repeated close request skip the write-back and the second server close. Close
// is never refused.
bool GroupPaneWindow::confirmClose() {
  if (!closing_) {
    closing_ = true;
    writeRowsBackOnClose();
  }
  return true;
}

GroupPaneBesideFeeds::GroupPaneBesideFeeds(GroupPaneOwner& owner, QWidget* parent)
    : GroupPaneWindow(owner, GroupGrid::Pane, kPaneLayout, "feedGroupGrid", QRect(1, 0, 691, 84), 2,
                      parent) {}

// With no server (already closed), there are no rows to read, so the problem is left as it is.
void GroupPaneBesideFeeds::writeRowsBack() {
  if (!ops().server()) return;
  problem::ActiveProblem& p = activeProblem();
  p.groupEntry = ops().rows();
  trimGroupMatrix(p);
}

// Activity groups are added first so the written rows include them, and the server is closed last
// because rows() reads from it.
void GroupPaneBesideFeeds::writeRowsBackOnClose() {
  addRoughageAndConcentrateFeeds();
  writeRowsBack();
  ops().closeServer();
}

CompactGroupPane::CompactGroupPane(GroupPaneOwner& owner, QWidget* parent)
    : GroupPaneWindow(owner, GroupGrid::Compact, kCompactLayout, "feedGroupGrid",
                      QRect(0, 0, 416, 88), 3, parent) {}

// rows() leaves out an open cell edit, so it is committed first or the typed value would be lost.
void CompactGroupPane::writeRowsBack() {
  commitOpenEdit();
  addRoughageAndConcentrateFeeds();
  if (!ops().server()) return;
  problem::ActiveProblem& p = activeProblem();
  const std::vector<problem::Row> rows = ops().rows();
  writeBackCompactGroups(p, rows);
  // The matrix is trimmed only when the pane has rows.
  if (!rows.empty()) trimGroupMatrix(p);
}

void CompactGroupPane::writeRowsBackOnClose() {
  writeRowsBack();
  ops().closeServer();
}

}  // namespace vexa::entry
