#pragma once
// FeedGroupWindow, "Feed Ingredient Groups": the feed groups of the active problem in a grid over
// a working copy, the cost of the last solutions in its header, and the commands of the grid
// (clipboard, adding and deleting groups, their members, %DMI, solution). The rows replace the
// problem's group rows before a save, before a solution and as the window closes.
#include <memory>
#include <string>

#include "common/ui/grid_subclasses.h"
#include "entry/ui/entry_frame.h"
#include "entry/ui/group_grid.h"
#include "platform/gui/shell.h"
#include "platform/gui/shell_services.h"

namespace vexa {
class CommandRouter;
}

namespace vexa::entry {

inline constexpr const char* kGroupWindowName = "BFEEDGROUP_WIN";

class FeedGroupWindow final : public gui::ChildWindow, public EntryFrame, public GridOwner {
  Q_OBJECT

 public:
  explicit FeedGroupWindow(gui::ShellServices& shell, QWidget* parent = nullptr);
  ~FeedGroupWindow() override;

  FeedGroupBrowser* grid() const { return ops_->grid(); }
  GroupGridOps& ops() { return *ops_; }

  // Write-back while the window stays open (Save, before a solution).
  void writeRowsBack() override;
  void commitOpenEdit() { ops_->commitOpenEdit(); }
  void cutSelection() { ops_->cutSelection(); }
  void copySelection() { ops_->copySelection(); }
  void pasteClipboard() { ops_->pasteClipboard(); }
  void clearCurrentCell() { ops_->clearCurrentCell(); }
  void addClicked() { ops_->addClicked(); }
  void defineGroup() { ops_->defineGroup(); }
  void deleteClicked() { ops_->deleteClicked(); }
  void percentGroupEntry() { ops_->percentGroupEntry(); }
  void addRoughageAndConcentrateFeeds() { ops_->addRoughageAndConcentrateFeeds(); }
  void availableGroupValues() { ops_->availableGroupValues(); }
  // Solution: write back, run the least-cost optimizer, fill the solution columns.
  void solveClicked();
  void showContextHelp() override;
  void costsAndDifferences() override;
  void runCommand(const std::string& symbol) override;

  void setGridFlag(GridFlag flag) override;

 protected:
  bool confirmClose() override { return closeOnce(); }

 private:
  void finishSetup();
  void writeRowsBackOnClose() override;
  void writeBack();

  gui::ShellServices& shell_;
  std::unique_ptr<GroupGridOps> ops_;
};

// Active Problems Entries > Feed Ingredient Groups (FEEDGROUP_ENTRY), and the window of the
// "% Group Entry" dialog.
void registerGroupCommands(CommandRouter& router, gui::ShellServices& shell);

}  // namespace vexa::entry
