#pragma once
// NutrientEntryWindow, "Nutrient Data Entry": the nutrient rows of the active problem in a grid over a
// working copy, the costs of the last solutions and the animal description in its header, and
// the commands of the grid (clipboard, adding and deleting nutrients, solution, requirement
// estimates, DMI safety margins, the viewers). The rows replace the problem's nutrient table
// by position before a save, before a solution and as the window closes.
#include <memory>
#include <string>
#include <vector>

#include "common/requirement_models.h"
#include "common/ui/grid_subclasses.h"
#include "entry/ui/entry_frame.h"
#include "platform/gui/shell.h"
#include "platform/gui/shell_services.h"

namespace vexa {
class ArrayServer;
class CommandRouter;
}

namespace vexa::entry {

inline constexpr const char* kNutrientWindowName = "BNUTRIENT_ENTRY_WIN";

class NutrientEntryWindow final : public gui::ChildWindow, public EntryFrame, public GridOwner {
  Q_OBJECT

 public:
  explicit NutrientEntryWindow(gui::ShellServices& shell, QWidget* parent = nullptr);
  ~NutrientEntryWindow() override;

  NutrientBrowser* grid() const { return grid_; }
  const std::vector<int>& nutrientDecimals() const { return decimals_; }

  // Write-back while the window stays open (Save).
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
  void solveClicked();
  // Requirement estimates.
  void estimateNutrientRequirements();
  void estimateNrcRequirements();
  void estimateInraRequirements();
  // Runs the model of `kind` and, when it handed rows over, finishes and refreshes the grid.
  bool runEstimate(RequirementModelKind kind);
  void showAnimalDescriptionLabels();
  void showAnimalDefinition();
  void animalDefinitionClicked();
  void showAdjustmentData();
  void dmiSafetyMargin();
  void showContextHelp() override;
  void runCommand(const std::string& symbol) override;

  // GridOwner
  void setGridFlag(GridFlag flag) override;

 protected:
  bool confirmClose() override { return closeOnce(); }

 private:
  void finishSetup();
  void enableOpening();
  void writeRowsBackOnClose() override;
  void writeBack();
  void closeMatrixForms();
  void enablePair(int windowItem, int contextItem);

  gui::ShellServices& shell_;
  class AnimalDescriptionPanel* description_ = nullptr;
  NutrientBrowser* grid_ = nullptr;
  std::shared_ptr<ArrayServer> server_;
  std::vector<int> decimals_;
};

// Active Problems Entries > Nutrient Data (NUTRIENT_ENTRY) opens the window.
void registerNutrientCommands(CommandRouter& router, gui::ShellServices& shell);

}  // namespace vexa::entry
