#include "reports/ui/report_commands.h"

#include <QObject>

#include "common/command_router.h"
#include "platform/gui/shell_services.h"
#include "reports/exports.h"
#include "reports/matrix_reports.h"
#include "reports/ui/pdf_printer.h"
#include "reports/ui/report_editors.h"

namespace vexa::reports {

namespace {

// The main window's report editors (a child object of the main window).
ReportEditors* editorsOf(gui::ShellServices& shell) {
  auto* window = dynamic_cast<QObject*>(&shell);
  return window ? window->findChild<ReportEditors*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

ViewerActions actionsOf(gui::ShellServices& shell) {
  if (ReportEditors* editors = editorsOf(shell)) return viewerActions(*editors);
  ViewerActions actions;
  addExportActions(actions);
  return actions;
}

}  // namespace

ViewerActions viewerActions(ReportEditors& editors) {
  ViewerActions actions;
  actions.showReportInEditor = [&editors] { editors.showReportInEditor(); };
  addExportActions(actions);
  return actions;
}

void registerCommands(CommandRouter& router, gui::ShellServices& shell) {
  setPdfPrinter(&printPagePdf);
  router.add("CURRENTVIEWER", [&shell] { showCurrentReport(actionsOf(shell)); });
  // Both reports are written after every child window has closed (data windows write their
  // rows back first, so the active-matrix report shows what was typed).
  router.add("ASFEDPRICELIST", [&shell] {
    shell.closeChildWindows();
    doAsFedPriceList(actionsOf(shell));
  });
  router.add("ACTIVEMATRIXREPORT", [&shell] {
    shell.closeChildWindows();
    doActiveMatrixReport(actionsOf(shell));
  });
}

}  // namespace vexa::reports
