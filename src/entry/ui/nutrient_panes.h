#pragma once
// The nutrient panes of the composite windows: NutrientPaneBesideFeeds (feed+nutrient window, 13 fields,
// name and unit frozen) and CompactNutrientPane (four-pane window, 7 fields, the name frozen). Each
// shows a copy of the problem's nutrient rows inside its owner, which keeps the changed flag
// (nutrientsChanged), the solution-state button and the animal-description labels.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/ui/grid_subclasses.h"
#include "entry/nutrient_pane_rules.h"
#include "platform/gui/commands.h"
#include "platform/gui/shell.h"
#include "platform/gui/shell_services.h"

namespace vexa {
class ArrayServer;
}

namespace vexa::entry {

// What a composite window provides to its nutrient pane.
class CompositeNutrientOwner {
 public:
  virtual ~CompositeNutrientOwner() = default;
  virtual void setNutrientsChanged(bool on) = 0;
  virtual bool nutrientsChanged() const = 0;
  // The owner's solution-state button back to "No solution made".
  virtual void resetSolutionState() = 0;
  // The problem's animal description into the owner's labels.
  virtual void showAnimalDescriptionLabels() = 0;
  // The main window's menus follow the problem.
  virtual void enableMenuCommands() = 0;
  // Adding nutrients or handing requirements over changes other tables of the problem: the
  // owner's other panes write back before and are filled again after.
  virtual void beforeTablesChange() {}
  virtual void afterTablesChange() {}
  // The problem dropped the ratios naming a deleted nutrient: a ratio pane beside drops them.
  virtual void delRatio(const std::string& /*nutrient*/) {}
};

class NutrientPaneWindow : public gui::ChildWindow, public gui::RowCommitter, public GridOwner {
  Q_OBJECT

 public:
  OwnedGrid* grid() const { return grid_; }
  NutrientPaneKind kind() const { return kind_; }
  gui::CommandSet* contextMenu() const { return context_; }
  const std::vector<int>& decimals() const { return decimals_; }
  // The pane's rows as they stand (every field of the row store).
  std::vector<problem::Row> rows() const;

  void finishSetup();
  void loadNutrientDecimals();
  // Puts an open edit into the row store and tells its views.
  void commitOpenEdit();
  bool gridIsActive() const;
  // Commit: NutrientPaneBesideFeeds replaces the whole nutrient table, CompactNutrientPane writes
  // cells 1 to 5 by position.
  void writeRowsBack() override;
  void writeRowsBackOnClose();
  // The solution columns after a run of the owner; `active` is the number of the pane that
  // had the focus (the nutrient pane is 2).
  void showSolutionColumns(int active);
  void enableContextMenuItems();
  void rowsChanged(bool on) { owner_.setNutrientsChanged(on); }

  void copySelection();
  void cutSelection();
  void pasteClipboard();
  void clearCurrentCell();
  void deleteClicked();
  void addNutrient();
  void showAnimalDefinition();
  void feedsInRation();
  void showAdjustmentData();
  void estimateNutrientRequirements();
  void estimateNrcRequirements();
  void estimateInraRequirements();
  void dmiSafetyMargin();
  void runCommand(const std::string& symbol);

  // One estimate: the model of `model` through the shared hand-over with this pane's
  // wording, then the refill. True when the problem changed.
  bool runEstimate(RequirementModelKind model);

  void setGridFlag(GridFlag flag) override;

 protected:
  NutrientPaneWindow(CompositeNutrientOwner& owner, NutrientPaneKind kind,
                     const gui::TemplateSpec& layout, QRect gridPlace, QWidget* parent);
  bool confirmClose() override;

 private:
  void setUpGrid();
  void setRows(const std::vector<problem::Row>& rows, long current);
  void changed();
  void ownerCommit();

  CompositeNutrientOwner& owner_;
  NutrientPaneKind kind_;
  OwnedGrid* grid_ = nullptr;
  std::shared_ptr<ArrayServer> server_;
  gui::CommandSet* context_ = nullptr;
  std::vector<int> decimals_;
  bool closing_ = false;
};

class NutrientPaneBesideFeeds final : public NutrientPaneWindow {
  Q_OBJECT
 public:
  NutrientPaneBesideFeeds(CompositeNutrientOwner& owner, QWidget* parent);
};

class CompactNutrientPane final : public NutrientPaneWindow {
  Q_OBJECT
 public:
  CompactNutrientPane(CompositeNutrientOwner& owner, QWidget* parent);
};

}  // namespace vexa::entry
