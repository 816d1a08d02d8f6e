#pragma once
// The feed panes of the composite windows: FeedPaneBesideNutrients (feed+nutrient window),
// FeedPaneBesideGroups (feed+group window) and CompactFeedPane (four-pane window). Each shows the
// feed grid inside its owner, which keeps the changed flag (feedsChanged), the solution-state
// button and the costs.
#include <memory>
#include <string>
#include <vector>

#include "common/ui/grid_subclasses.h"
#include "entry/feed_panes.h"
#include "entry/price_save.h"
#include "platform/gui/shell.h"
#include "platform/gui/shell_services.h"

namespace vexa {
class ArrayServer;
}

namespace vexa::entry {

// What a composite window provides to its feed pane.
class FeedPaneOwner {
 public:
  virtual ~FeedPaneOwner() = default;
  virtual void setFeedsChanged(bool on) = 0;
  virtual bool feedsChanged() const = 0;
  // The owner's solution-state button back to "No solution made".
  virtual void resetSolutionState() = 0;
  // The main window's menus follow the problem (after a write-back that left too few feeds).
  virtual void enableMenuCommands() = 0;
};

class FeedPaneWindow : public gui::ChildWindow, public gui::RowCommitter, public GridOwner {
  Q_OBJECT

 public:
  FeedBrowser* grid() const { return grid_; }
  FeedPane kind() const { return kind_; }
  bool priceChanged() const { return priceChanged_; }
  gui::CommandSet* contextMenu() const { return context_; }

  // Rebuilds rows, server and grid; `refresh`: the caller has already copied and sorted the
  // rows (after a solution run).
  void finishSetup(bool refresh);
  // A fresh copy of the feed rows, and its order by the solution.
  void copyFeedRows();
  void sortFeedEntry();
  // Cost of the available ration from the pane's rows into manualSolutionCost.
  void availableRationCost();
  // Puts an open edit into the rows.
  void commitOpenEdit();
  bool gridIsActive() const;
  void writeRowsBack() override;
  // The changed flag of the owner.
  void rowsChanged(bool on) { owner_.setFeedsChanged(on); }

  void copySelection();
  void cutSelection();
  void pasteClipboard();
  void clearCurrentCell();
  void toggleFeedInStock();
  void deleteClicked();
  void showNutrientContent();
  void savePriceChanges();
  void offerPrices(PriceOffer offer);
  // The composite window changed the entry mode: the pane converts its amounts.
  void convertAsFedToDryMatter();
  void convertDryMatterToAsFed();
  void runCommand(const std::string& symbol);

  void setGridFlag(GridFlag flag) override;
  const std::vector<bool>* inStockFlags() const override;

 protected:
  FeedPaneWindow(FeedPaneOwner& owner, FeedPane kind, const gui::TemplateSpec& layout,
                 QRect gridPlace, QWidget* parent);
  bool confirmClose() override;

 private:
  void writeRowsBackOnClose();
  void copyBack(bool closing);
  void convert(bool toDryMatter);
  void enableFeedSave();
  std::vector<problem::Row> gridRows() const;

  FeedPaneOwner& owner_;
  FeedPane kind_;
  FeedBrowser* grid_ = nullptr;
  std::shared_ptr<ArrayServer> server_;
  std::vector<problem::Row> copy_;  // the working copy of the two-pane panes
  gui::CommandSet* context_ = nullptr;
  bool priceChanged_ = false;
  bool closing_ = false;
};

class FeedPaneBesideNutrients final : public FeedPaneWindow {
  Q_OBJECT
 public:
  FeedPaneBesideNutrients(FeedPaneOwner& owner, QWidget* parent);
};

class FeedPaneBesideGroups final : public FeedPaneWindow {
  Q_OBJECT
 public:
  FeedPaneBesideGroups(FeedPaneOwner& owner, QWidget* parent);
};

class CompactFeedPane final : public FeedPaneWindow {
  Q_OBJECT
 public:
  CompactFeedPane(FeedPaneOwner& owner, QWidget* parent);
};

}  // namespace vexa::entry
