#pragma once
// The feed-group panes of the composite windows: GroupPaneBesideFeeds (feed and group window, all 13
// columns) and CompactGroupPane (four-pane window, the first 7). Each shows the group grid inside
// its owner, which keeps the pane's changed flag (feedGroupsChanged) and the solution-state button, and
// asks the pane to write its rows back.
#include <memory>
#include <string>

#include "common/ui/grid_subclasses.h"
#include "entry/ui/group_grid.h"
#include "platform/gui/shell.h"

namespace vexa::entry {

// What a composite window provides to its group pane.
class GroupPaneOwner {
 public:
  virtual ~GroupPaneOwner() = default;
  virtual void setFeedGroupsChanged(bool on) = 0;
  virtual bool feedGroupsChanged() const = 0;
  // The owner's solution-state button back to "No solution made".
  virtual void resetSolutionState() = 0;
};

class GroupPaneWindow : public gui::ChildWindow, public GridOwner {
  Q_OBJECT

 public:
  FeedGroupBrowser* grid() const { return ops_->grid(); }
  GroupGridOps& ops() { return *ops_; }
  gui::CommandSet* contextMenu() const { return context_; }

  // Puts an open edit into the rows and redraws them (which marks the owner's flag).
  void commitOpenEdit() { ops_->commitOpenEdit(); }
  bool gridIsActive() const;
  // Writes the rows into the problem's group rows; the owner sets groupChanged and clears its flag.
  virtual void writeRowsBack() = 0;
  // The changed flag is the owner's.
  void rowsChanged(bool on) { owner_.setFeedGroupsChanged(on); }
  // After the owner's run: the solution columns; the grid takes the focus when `activePane` is
  // the pane's own position in its owner.
  void showSolutionColumns(int activePane);
  // Fills the grid again from the problem's group rows.
  void refill() { finishSetup(); }

  void cutSelection() { ops_->cutSelection(); }
  void copySelection() { ops_->copySelection(); }
  void pasteClipboard() { ops_->pasteClipboard(); }
  void clearCurrentCell() { ops_->clearCurrentCell(); }
  void addClicked() { ops_->addClicked(); }
  void defineGroup() { ops_->defineGroup(); }
  void deleteClicked() { ops_->deleteClicked(); }
  void percentGroupEntry() { ops_->percentGroupEntry(); }
  void addRoughageAndConcentrateFeeds() { ops_->addRoughageAndConcentrateFeeds(); }
  void runCommand(const std::string& symbol);

  void setGridFlag(GridFlag flag) override;

 protected:
  GroupPaneWindow(GroupPaneOwner& owner, GroupGrid kind, const gui::TemplateSpec& layout,
                  const char* gridName, QRect gridPlace, int position, QWidget* parent);
  bool confirmClose() override;
  // The write-back as the pane closes.
  virtual void writeRowsBackOnClose() = 0;
  GroupPaneOwner& owner() { return owner_; }

 private:
  void finishSetup();

  GroupPaneOwner& owner_;
  std::unique_ptr<GroupGridOps> ops_;
  gui::CommandSet* context_ = nullptr;
  int position_;
  bool closing_ = false;
};

class GroupPaneBesideFeeds final : public GroupPaneWindow {
  Q_OBJECT
 public:
  GroupPaneBesideFeeds(GroupPaneOwner& owner, QWidget* parent);
  // The whole table replaced by the pane's rows, then the counts brought in step.
  void writeRowsBack() override;
  // The available-ration columns, which the owner asks for after its run.
  void availableGroupValues() { ops().availableGroupValues(); }

 protected:
  void writeRowsBackOnClose() override;
};

class CompactGroupPane final : public GroupPaneWindow {
  Q_OBJECT
 public:
  CompactGroupPane(GroupPaneOwner& owner, QWidget* parent);
  // Cells 1 to 4 of each pane row into the table row at its position, the table cut to the
  // pane's row count.
  void writeRowsBack() override;

 protected:
  void writeRowsBackOnClose() override;
};

}  // namespace vexa::entry
