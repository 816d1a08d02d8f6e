#pragma once
// The nutrient-ratio panes of the composite windows: RatioPaneBesideNutrients (nutrient and ratio window,
// all 13 fields) and CompactRatioPane (four-pane window, the first 7). Each shows the ratio grid
// inside its owner, which keeps the changed flag (ratiosChanged), the solution-state button and the
// Solution command; the owner decides when the pane writes its rows back.
#include <string>

#include "entry/ui/ratio_grid.h"
#include "platform/gui/shell_services.h"

namespace vexa::entry {

// What a composite window provides to its ratio pane.
class RatioPaneOwner {
 public:
  virtual ~RatioPaneOwner() = default;
  virtual void setRatiosChanged(bool on) = 0;
  virtual bool ratiosChanged() const = 0;
  // The owner's solution-state button back to "No solution made".
  virtual void resetSolutionState() = 0;
};

class RatioPaneWindow : public RatioGridWindow, public gui::RowCommitter {
  Q_OBJECT

 public:
  // The pane's changed flag is the owner's.
  void rowsChanged(bool on) { owner_.setRatiosChanged(on); }
  // Writes the rows into the ratio table; the owner runs the refresh step first and keeps
  // the changed flags.
  void writeRowsBack() override;
  // After the owner's run: the solution columns; the grid takes the focus when `activePane`
  // is the pane's own position in its owner.
  void showSolutionColumns(int activePane);
  // Fills the grid again from the problem's ratio table.
  void refill() { loadRows(); }

 protected:
  RatioPaneWindow(RatioPaneOwner& owner, RatioGrid kind, int position,
                  const gui::TemplateSpec& layout, QRect gridPlace, QWidget* parent);
  bool confirmClose() override;
  void markChanged() override { owner_.setRatiosChanged(true); }
  void resetState() override { owner_.resetSolutionState(); }

 private:
  RatioPaneOwner& owner_;
  int position_;
  bool closing_ = false;
};

// The pane of the nutrient and ratio window (position 2).
class RatioPaneBesideNutrients final : public RatioPaneWindow {
  Q_OBJECT
 public:
  RatioPaneBesideNutrients(RatioPaneOwner& owner, QWidget* parent);
  // The available-ration values of the ratios (3 decimals) from the problem's evaluation.
  void availableRatioValues();
};

// The reduced pane of the four-pane window (position 4).
class CompactRatioPane final : public RatioPaneWindow {
  Q_OBJECT
 public:
  CompactRatioPane(RatioPaneOwner& owner, QWidget* parent);
};

}  // namespace vexa::entry
