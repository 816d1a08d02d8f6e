#include "entry/ui/ratio_panes.h"

#include "common/ui/grid_clipboard.h"
#include "optimizer/available_ration.h"
#include "platform/arrays/array_server.h"
#include "problem/active_problem.h"

namespace vexa::entry {

namespace {

using problem::activeProblem;

constexpr gui::TemplateSpec kBesideNutrientsLayout{"SUB_FORM_RATIO", "", 686, 93};
constexpr gui::TemplateSpec kCompactLayout{"CW_SUB_FORM4", "", 410, 89};

}  // namespace

RatioPaneWindow::RatioPaneWindow(RatioPaneOwner& owner, RatioGrid kind, int position,
                                 const gui::TemplateSpec& layout, QRect gridPlace,
                                 QWidget* parent)
    : RatioGridWindow(kind, layout, gridPlace, parent), owner_(owner), position_(position) {
  // A pane has no frame, caption or menu bar of its own: it fills its place in the owner.
  becomePane();
  // Loading is no change of the rows.
  const bool changed = owner_.ratiosChanged();
  loadRows();
  owner_.setRatiosChanged(changed);
}

void RatioPaneWindow::writeRowsBack() {
  if (!server()) return;
  if (kind() == RatioGrid::Compact) {
    commitOpenEdit();
    writeBackReducedRatios(activeProblem(), rows());
  } else {
    server()->commit();
    writeBackRatios(activeProblem(), rows(), false);
  }
}

bool RatioPaneWindow::confirmClose() {
  if (!closing_) {
    closing_ = true;
    writeRowsBack();
    if (server()) server()->close();
    gridClipboard().clear();
  }
  return true;
}

void RatioPaneWindow::showSolutionColumns(int activePane) {
  fillSolution(kind() == RatioGrid::Compact ? SolutionColumns::SolutionOnly
                                            : SolutionColumns::Full);
  if (activePane == position_) grid()->setFocus();
  if (auto* pane = dynamic_cast<RatioPaneBesideNutrients*>(this); pane && activeProblem().manualSolutionExists) {
    pane->availableRatioValues();
  }
}

RatioPaneBesideNutrients::RatioPaneBesideNutrients(RatioPaneOwner& owner, QWidget* parent)
    : RatioPaneWindow(owner, RatioGrid::Pane, 2, kBesideNutrientsLayout, QRect(0, 0, 685, 92), parent) {}

void RatioPaneBesideNutrients::availableRatioValues() {
  // The ratios of the available ration are evaluated once, into the problem's rows (the owner
  // committed the pane's rows before its run); the pane shows them.
  optimizer::availableRatioValueList(activeProblem());
  takeAvailable(3);
}

CompactRatioPane::CompactRatioPane(RatioPaneOwner& owner, QWidget* parent)
    : RatioPaneWindow(owner, RatioGrid::Compact, 4, kCompactLayout, QRect(0, 0, 408, 88),
                      parent) {}

}  // namespace vexa::entry
