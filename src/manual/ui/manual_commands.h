#pragma once
// The command of the manual formulation window: Solution > Manuel (MANUAL_SOLUTION) opens
// "Manual Solution Window"; a manual-solution report it wrote is shown the way Solution >
// Optimal shows its report.
namespace vexa {
class CommandRouter;
}
namespace vexa::gui {
class ShellServices;
}

namespace vexa::manual {

void registerCommands(CommandRouter& router, gui::ShellServices& shell);

// showManualSolutionReport: closes every child window (the manual window writes its amounts back as it
// closes), then shows the current report as a fresh manual-solution report in the chosen
// viewer.
void showManualSolutionReport(gui::ShellServices& shell);

inline constexpr const char* kNoActiveMatrixText =
    "The active matrix has no rows!\n\nEnter feed ingredients and nutrients first...";

}  // namespace vexa::manual
