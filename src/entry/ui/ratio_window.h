#pragma once
// RatioEntryWindow, "Nutrient Ratio Data Entry": the nutrient ratios of the active problem in a
// grid over a working copy, with the solution-state button and the costs of the last solutions
// in its header. The whole table goes back into the active problem before a save, before a
// solution and as the window closes.
#include <string>

#include "entry/ui/entry_frame.h"
#include "entry/ui/ratio_grid.h"
#include "platform/gui/shell_services.h"

namespace vexa::entry {

inline constexpr const char* kRatioWindowName = "BRATIO_ENTRY_WIN";

class RatioEntryWindow final : public RatioGridWindow, public EntryFrame {
  Q_OBJECT

 public:
  explicit RatioEntryWindow(gui::ShellServices& shell, QWidget* parent = nullptr);
  ~RatioEntryWindow() override;

  // The grid's context menu.
  using RatioGridWindow::contextMenu;

  // Write-back while the window stays open (Save, before a solution).
  void writeRowsBack() override;
  // Solution: write back, run the least-cost optimizer, fill the solution columns.
  void solveClicked();
  // The available-ration values of the ratios (4 decimals) from the problem's evaluation.
  void availableRatioValues();
  void showContextHelp() override;
  void runCommand(const std::string& symbol) override;

 protected:
  bool confirmClose() override { return closeOnce(); }
  void markChanged() override { changed_ = true; }
  void resetState() override { resetSolutionState(); }

 private:
  void writeRowsBackOnClose() override;
  void commitRows();

  gui::ShellServices& shell_;
};

// The command RATIO_ENTRY: opens the window, or brings the open one forward.
void openRatioWindow(gui::ShellServices& shell);

}  // namespace vexa::entry
