#pragma once
// BBMO_GIR_WIN, "Nutrient Ratio Data Entry": the nutrient ratios of the active problem in a
// grid over a working copy, with the solution-state button and the costs of the last solutions
// in its header. The whole table goes back into the active problem before a save, before a
// solution and as the window closes.
#include <string>

#include "entry/ui/entry_header.h"
#include "entry/ui/ratio_grid.h"
#include "platform/gui/shell_services.h"

class QPushButton;

namespace vexa::entry {

inline constexpr const char* kRatioWindowName = "BBMO_GIR_WIN";

class BBMO_GIR_WIN final : public RatioGridWindow, public gui::RowCommitter {
  Q_OBJECT

 public:
  explicit BBMO_GIR_WIN(gui::ShellServices& shell, QWidget* parent = nullptr);
  ~BBMO_GIR_WIN() override;

  bool changed() const { return changed_; }
  void GIRDEG(bool on) { changed_ = on; }
  const SolutionStateButton& stateButton() const { return state_; }

  // Write-back while the window stays open (Save, before a solution).
  void SONKONT2() override;
  // Solution: write back, run the least-cost optimizer, fill the solution columns.
  void PBCOZUM();
  void PBDURUM() { PBCOZUM(); }
  void COZDURUM();
  void BASDURUM();
  void MALIYETVEFARKLARI();
  // The available-ration values of the ratios (4 decimals) from the problem's evaluation.
  void MCBMOHESABI();
  void WIN_HESMAK();
  void CONTEXTHELP();
  void OHAKKINDA();
  void runCommand(const std::string& symbol);
  gui::CommandSet* menu() const { return menu_; }

 protected:
  bool QUERYCLOSE() override;
  void markChanged() override { changed_ = true; }
  void resetState() override { BASDURUM(); }

 private:
  void commitRows();

  gui::ShellServices& shell_;
  SolutionStateButton state_;
  gui::CommandSet* menu_ = nullptr;
  bool changed_ = false;
  bool closing_ = false;
};

// The command BMO_GIRIS: opens the window, or brings the open one forward.
void openRatioWindow(gui::ShellServices& shell);

}  // namespace vexa::entry
