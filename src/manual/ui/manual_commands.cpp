#include "manual/ui/manual_commands.h"

#include <QObject>

#include "common/command_router.h"
#include "manual/ui/manual_window.h"
#include "platform/gui/shell_services.h"
#include "platform/prompt/prompter.h"
#include "problem/active_problem.h"
#include "reports/current_report.h"
#include "reports/exports.h"
#include "reports/ui/report_commands.h"
#include "reports/ui/report_editors.h"

namespace vexa::manual {

namespace {

// The viewers of the main window: its report editors (a child object of it) and the exports.
reports::ViewerActions viewerActionsOf(gui::ShellServices& shell) {
  auto* window = dynamic_cast<QObject*>(&shell);
  auto* editors = window ? window->findChild<reports::ReportEditors*>(
                               QString(), Qt::FindDirectChildrenOnly)
                         : nullptr;
  if (editors) return reports::viewerActions(*editors);
  reports::ViewerActions actions;
  reports::addExportActions(actions);
  return actions;
}

}  // namespace

void showManualSolutionReport(gui::ShellServices& shell) {
  shell.closeChildWindows();
  reports::showFreshSolutionReport(viewerActionsOf(shell), true);
}

void registerCommands(CommandRouter& router, gui::ShellServices& shell) {
  router.add("MANUAL_SOLUTION", [&shell] {
    shell.commitChildWindows();
    const problem::ActiveProblem& p = problem::activeProblem();
    // The window shows one row per cell of the active matrix's first row: without them there
    // is nothing to compose.
    if (p.activeMatrix.empty() || p.activeMatrix.front().empty()) {
      warningBox(kNoActiveMatrixText, "Warning...");
      return;
    }
    shell.openDataWindow(kManualWindowName, gui::ShellServices::Opening::Single, [&shell] {
      return new ManualSolutionWindow(shell, [&shell] { showManualSolutionReport(shell); });
    });
  });
}

}  // namespace vexa::manual
