#pragma once
// NutrientPaneBesideRatios: the nutrient grid as the upper pane of the nutrient-and-ratio window. No
// header, menu bar or toolbar: its owner keeps the changed flag (nutrientsChanged), the solution-state
// button and the costs, runs the solution and has the pane write back.
#include <memory>
#include <string>
#include <vector>

#include "common/requirement_models.h"
#include "common/ui/grid_subclasses.h"
#include "platform/gui/shell.h"
#include "platform/gui/shell_services.h"

namespace vexa {
class ArrayServer;
}

namespace vexa::entry {

// What the nutrient-and-ratio window provides to its nutrient pane.
class NutrientPaneOwner {
 public:
  virtual ~NutrientPaneOwner() = default;
  virtual void setNutrientsChanged(bool on) = 0;
  virtual bool nutrientsChanged() const = 0;
  // The owner's solution-state button back to "No solution made".
  virtual void resetSolutionState() = 0;
  // The ratio pane drops the rows naming a deleted nutrient.
  virtual void delRatio(const std::string& nutrient) = 0;
  // The main window's menus follow the problem.
  virtual void enableMenuCommands() = 0;
  // Adding nutrients or handing requirements over changes other tables of the problem: the
  // owner's other panes write back before and are filled again after.
  virtual void beforeTablesChange() {}
  virtual void afterTablesChange() {}
};

inline constexpr const char* kNutrientPaneName = "SUB_FORM_NUTRIENT2";

class NutrientPaneBesideRatios final : public gui::ChildWindow, public gui::RowCommitter, public GridOwner {
  Q_OBJECT

 public:
  NutrientPaneBesideRatios(NutrientPaneOwner& owner, QWidget* parent);
  ~NutrientPaneBesideRatios() override;

  TwoPaneNutrientBrowser* grid() const { return grid_; }
  gui::CommandSet* contextMenu() const { return context_; }
  // The owner's changed flag.
  bool rowsChanged(bool on);
  bool gridIsActive() const;
  void commitOpenEdit();
  // Write-back while the owner stays open: always copies the rows.
  void writeRowsBack() override;
  void copySelection();
  void cutSelection();
  void pasteClipboard();
  void clearCurrentCell();
  void loadNutrientDecimals();
  void addNutrient();
  void deleteClicked();
  void feedsInRation();
  void enableContextMenuItems();
  // The owner has solved: the solution cells from the published result; the grid takes the
  // focus when `activePane` is 1.
  void showSolutionColumns(int activePane);
  void estimateNutrientRequirements();
  bool runEstimate(RequirementModelKind kind);
  void showAnimalDefinition();
  void showAdjustmentData();
  void dmiSafetyMargin();
  void runCommand(const std::string& symbol);
  // Fills the grid again from the problem's nutrient rows.
  void finishSetup();

  void setGridFlag(GridFlag flag) override;

 protected:
  bool confirmClose() override;

 private:
  void writeRowsBackOnClose();

  NutrientPaneOwner& owner_;
  TwoPaneNutrientBrowser* grid_ = nullptr;
  std::shared_ptr<ArrayServer> server_;
  gui::CommandSet* context_ = nullptr;
  std::vector<int> decimals_;
  bool closing_ = false;
};

}  // namespace vexa::entry
