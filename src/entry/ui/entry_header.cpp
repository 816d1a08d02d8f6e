/*
 * Implements the solution-state button and the cost-header helpers. The private `show` picks the
 * icon from a picture name and stores that name in the button's "stateIcon" property, which `look`
 * reads back; showSolutionState and resetSolutionState choose the name and tooltip from the active
 * problem. styleCostFields and showCostHeader look controls up by name and skip names the layout
 * lacks.
 */
#include "entry/ui/entry_header.h"

#include <QFont>
#include <QPushButton>
#include <QWidget>

#include "entry/feed_rules.h"
#include "entry/solution_columns.h"
#include "platform/gui/icons.h"
#include "problem/active_problem.h"

namespace vexa::entry {

SolutionStateButton::SolutionStateButton(QPushButton* button, QString notSolvedTip)
    : button_(button), notSolvedTip_(std::move(notSolvedTip)) {
  // A null button is allowed: only the tooltip is kept, and `show` returns at once.
  if (button_) {
    button_->setFlat(true);
    button_->setIconSize(QSize(24, 24));
  }
  // The first look is set at construction, so a new window shows the problem's solution-on-view
  // status before any run.
  resetSolutionState();
}

void SolutionStateButton::show(const char* icon, const QString& tip) {
  if (!button_) return;
  const QString name = QString::fromUtf8(icon);
  // Only "OKCVAR" and "EXIS" have their own icons; any other name, "SPOROLOG" included, gets the
  // not-solved icon.
  if (name == QLatin1String("OKCVAR")) button_->setIcon(gui::SolutionExistsIcon());
  else if (name == QLatin1String("EXIS")) button_->setIcon(gui::NoOptimumIcon());
  else button_->setIcon(gui::NotSolvedIcon());
  button_->setToolTip(tip);
  // Keeping the picture name lets `look` report the look without comparing icons.
  button_->setProperty("stateIcon", name);
  button_->update();
}

void SolutionStateButton::showSolutionState() {
  problem::ActiveProblem& p = problem::activeProblem();
  // The stale outcome is cleared on the problem itself, so every later showSolutionState, in any
  // window, falls to the third look too.
  if (problem::solutionStale(p)) {
    // The problem changed since the last run (in this window or another): its outcome no
    // longer stands, here or in any window opened later.
    p.optimumState.clear();
    resetSolutionState();
    return;
  }
  const std::string& state = p.optimumState;
  // A state other than "E" or "H", such as an empty one, returns without calling `show`, so the
  // current look stays.
  if (state == "E") show("OKCVAR", QStringLiteral("Solution is optimum"));
  else if (state == "H") show("EXIS", QStringLiteral("No solution"));
}

void SolutionStateButton::resetSolutionState() {
  // After a run the old solution and its cost stay on view: they are out of date, not absent.
  if (solutionOnView(problem::activeProblem())) show("SPOROLOG", QString::fromUtf8(kSolutionOutOfDateText));
  else show("SPOROLOG", notSolvedTip_);
}

QString SolutionStateButton::look() const {
  // Empty when the layout has no button.
  return button_ ? button_->property("stateIcon").toString() : QString();
}

void styleCostFields(gui::ControlAccess& window, std::initializer_list<const char*> costFields,
                     std::initializer_list<const char*> shareFields) {
  const QFont costFont(QStringLiteral("Microsoft Sans Serif"), 10);
  const QString cyan = QStringLiteral("background-color: rgb(0, 255, 255);");
  // Font and background are applied only to names that resolve to a control; unknown names are
  // skipped.
  for (const char* name : costFields) {
    if (QWidget* w = window.control(QString::fromUtf8(name))) {
      w->setFont(costFont);
      w->setStyleSheet(cyan);
    }
  }
  for (const char* name : shareFields) {
    if (QWidget* w = window.control(QString::fromUtf8(name))) w->setStyleSheet(cyan);
  }
}

void showCostHeader(gui::ControlAccess& window, const FeedHeader& h) {
  const std::pair<const char*, const std::string*> fields[] = {
      {"solutionCostEdit", &h.cost},           {"optimalSolutionCostEdit", &h.previous},
      {"solutionDifferenceEdit", &h.change},       {"savedSolutionCostEdit", &h.saved},
      {"savedSolutionDifferenceEdit", &h.savedChange}, {"manualSolutionCostEdit", &h.available},
      {"manualSolutionDifferenceEdit", &h.availableChange}, {"roughageEdit", &h.roughage},
      {"concentrateEdit", &h.concentrate}};
  for (const auto& [name, text] : fields) {
    // Writes only to controls the layout has; a window without roughageEdit, say, gets the other
    // eight fields filled.
    if (window.control(QString::fromUtf8(name))) {
      window.setText(QString::fromUtf8(name), QString::fromStdString(*text));
    }
  }
}

}  // namespace vexa::entry
