#pragma once
// ManualSolutionWindow, "Manual Solution Window": the feeds of the active problem with an amount
// typed per feed (kg as fed) in the feed grid, and below it the totals, requirements and
// differences in the result grid, which scrolls with it column for column. Calculate,
// Automatic, Get Report, the cell clipboard, the in-stock toggle and the animal description.
// The amounts go back into the active problem as the window closes after a change.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/grid_subclasses.h"
#include "manual/manual_grids.h"
#include "platform/gui/shell.h"
#include "platform/gui/shell_services.h"

namespace vexa {
class ArrayServer;
}
namespace vexa::grid {
class Grid;
}

namespace vexa::manual {

inline constexpr const char* kManualWindowName = "FENQ_MAN_DWINDOW";

// Command ids the window switches by number.
inline constexpr int kAutomaticItem = 9977;
inline constexpr int kAutomaticContextItem = 10030;
inline constexpr int kAnimalDescriptionItem = 9981;

class ManualSolutionWindow final : public gui::ChildWindow, public gui::RowCommitter, public GridOwner {
  Q_OBJECT

 public:
  // `showReport` shows a report just written (the main window's showManualSolutionReport); it closes the
  // child windows, this one included.
  ManualSolutionWindow(gui::ShellServices& shell, std::function<void()> showReport,
                   QWidget* parent = nullptr);
  ~ManualSolutionWindow() override;

  ManualFeedBrowser* feedGrid() const { return feed_; }
  grid::Grid* resultGrid() const { return result_; }
  gui::CommandSet* menu() const { return menu_; }
  gui::CommandSet* feedContextMenu() const { return feedContext_; }
  gui::CommandSet* resultContextMenu() const { return resultContext_; }

  bool feedAmountsChanged() const { return state_.changed(); }
  void rowsChanged(bool on) {
    if (on) state_.amountChanged();
  }
  bool calculation() const { return state_.calculation(); }

  // Calculate; false when it did not run (its message was shown).
  bool calculateRation();
  void toggleAutoCalculation();
  bool isAutomaticCalculationOn() const;
  // Get Report; true when a report was written and handed to the main window.
  bool writeReport();
  void cutSelection();
  void copySelection();
  void pasteClipboard();
  void clearCurrentCell();
  void toggleFeedInStock();
  void showAnimalDefinition();
  void openCalculator();
  void AboutIcon();
  // Runs a command of the window's menus by its method name.
  void runCommand(const std::string& symbol);

  // RowCommitter: writes the amounts back when one was changed.
  void writeRowsBack() override { writeChangedAmountsBack(); }

  // GridOwner
  void setGridFlag(GridFlag flag) override;
  const std::vector<bool>* inStockFlags() const override;

 protected:
  bool confirmClose() override;

 private:
  void setUpFeedGrid();
  void setUpResultGrid();
  void linkGrids();
  void writeChangedAmountsBack();
  void clipboardDone(bool stored);
  Rows feedRowsNow();

  gui::ShellServices& shell_;
  std::function<void()> showReport_;
  ManualFeedBrowser* feed_ = nullptr;
  grid::Grid* result_ = nullptr;
  std::shared_ptr<ArrayServer> feedServer_, resultServer_;
  std::vector<std::string> feedCaptions_, resultCaptions_;
  gui::CommandSet* menu_ = nullptr;
  gui::CommandSet* feedContext_ = nullptr;
  gui::CommandSet* resultContext_ = nullptr;
  ManualState state_;
  bool clipboardRunning_ = false;
  bool closing_ = false;
};

}  // namespace vexa::manual
