#pragma once
// The feed-group grid as the stand-alone window and both panes show it, with the commands they
// share: the columns, picture and colours, the typing and edit rules, the clipboard commands,
// adding a group and choosing its members, deleting a group, the %DMI entry, the activity
// groups and the solution and available-ration columns. The window or pane passes what a
// change means to it (its changed flag, its solution-state button).
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/ui/grid_subclasses.h"
#include "entry/group_rules.h"
#include "entry/solution_columns.h"
#include "platform/gui/commands.h"
#include "problem/active_problem.h"

class QWidget;

namespace vexa::entry {

struct GroupGridHooks {
  std::function<void()> changed;     // the rows changed (rowsChanged)
  std::function<void()> solutionOutdated;  // the shown solution no longer matches (resetSolutionState)
};

class GroupGridOps {
 public:
  GroupGridOps(GroupGrid kind, FeedGroupBrowser* grid, GroupGridHooks hooks);

  // A new server over `rows` and the grid's columns over it.
  void load(const std::vector<problem::Row>& rows);
  FeedGroupBrowser* grid() const { return grid_; }
  ArrayServer* server() const { return server_.get(); }
  GroupGrid kind() const { return kind_; }
  // The grid's rows as the server holds them, the current row's pending fields included (an
  // open cell edit is not).
  std::vector<problem::Row> rows();
  long rowCount() const;

  // Puts an open edit into the rows and redraws everything (the grid marks its owner changed).
  void commitOpenEdit();
  void closeServer();

  void copySelection();
  void cutSelection();
  void pasteClipboard();
  void clearCurrentCell();
  void addClicked() { chooseGroupMembers(true); }
  void defineGroup() { chooseGroupMembers(false); }
  void chooseGroupMembers(bool newGroup);
  void deleteClicked();
  void percentGroupEntry();
  // Adds the missing activity groups to the problem and their rows to the grid.
  void addRoughageAndConcentrateFeeds();

  // The solution columns from the last run's group table, the current cell kept.
  void fillSolution(const GroupFill& fill);
  // The available-ration columns from the problem's group rows.
  void availableGroupValues();

 private:
  void setUpColumns();
  void nameChanged(long recno);
  // Replaces the server's rows, keeping the current record and column.
  void replaceRows(const std::vector<problem::Row>& rows);

  GroupGrid kind_;
  FeedGroupBrowser* grid_;
  GroupGridHooks hooks_;
  std::shared_ptr<ArrayServer> server_;
};

// The group grid's context menu, the same in the window and both panes.
std::span<const gui::MenuItemSpec> groupContextMenu();

}  // namespace vexa::entry
