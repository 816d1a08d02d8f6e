#pragma once
// The report commands of the main window: Report > Feed Ingredient Prices (ASFEDPRICELIST),
// Report > Active Matrix (ACTIVEMATRIXREPORT) and Results > Observe in Editor/Viewer (showCurrentReport),
// with the HTML, spreadsheet and PDF exports behind the viewer choice. The PDF is printed
// in-process with Qt.
#include "reports/current_report.h"

namespace vexa {
class CommandRouter;
}
namespace vexa::gui {
class ShellServices;
}

namespace vexa::reports {

class ReportEditors;

void registerCommands(CommandRouter& router, gui::ShellServices& shell);

// Every viewer of the current report: the own editor of the main window and the exports.
ViewerActions viewerActions(ReportEditors& editors);

}  // namespace vexa::reports
