#pragma once
// The header pieces every entry window shares: the solution-state button with its three looks
// and the cost fields of the last solutions. A window builds its own controls from its layout
// and hands the named ones over here.
#include <QString>

#include "platform/gui/control_access.h"

class QPushButton;

namespace vexa::entry {

struct FeedHeader;

// The solution-state button: a blue check mark "Solution is optimum", a red cross "No
// solution", or a grey exclamation mark with the window's own "not solved" tooltip, or, once
// the data changed after a run, the words that the solution on view is out of date.
class SolutionStateButton {
 public:
  SolutionStateButton() = default;
  // `button` may be null (a layout without the button); `notSolvedTip` is the tooltip of the
  // third look.
  SolutionStateButton(QPushButton* button, QString notSolvedTip);

  // The look of the problem's stored optimality state ("E" optimum, "H" none); any other state
  // leaves the button as it is.
  void showSolutionState();
  // Back to the third look, without touching the stored state (an edit since the last run):
  // "Solution out of date ..." while a solution of an earlier run is on view, else the
  // window's own "not solved" tooltip.
  void resetSolutionState();
  // The look shown now, by picture name: "OKCVAR", "EXIS" or "SPOROLOG".
  QString look() const;
  QPushButton* button() const { return button_; }

 private:
  void show(const char* icon, const QString& tip);

  QPushButton* button_ = nullptr;
  QString notSolvedTip_ = QStringLiteral("No solution made");
};

// The cost fields of an entry window's header: the cost, previous and saved costs with their
// changes get the larger cost font; every field named gets the cyan background.
void styleCostFields(gui::ControlAccess& window, std::initializer_list<const char*> costFields,
                     std::initializer_list<const char*> shareFields);

// Writes the header figures into the fields of the feed window's names (solutionCostEdit ...
// concentrateEdit); a field the layout lacks is skipped, an unset figure clears its field.
void showCostHeader(gui::ControlAccess& window, const FeedHeader& header);

}  // namespace vexa::entry
