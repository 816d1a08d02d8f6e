// The program's entry: the Qt application, the prompter and the tooltip supply, then the start
// of the application object; the event loop runs until the main window has closed.
#include <QApplication>
#include <QLocale>
#include <string>
#include <vector>

#include "app/startup.h"
#include "app/ui/main_window.h"
#include "app/ui/startup_host.h"
#include "version.h"
#include "platform/gui/combo_accessible.h"
#include "platform/gui/qt_prompter.h"
#include "platform/gui/text_edits.h"
#include "platform/gui/tooltips.h"
#include "platform/grid/item_view_accessible.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(vexa::kProgramId);
  QLocale::setDefault(QLocale::c());
  vexa::gui::QtPrompter prompter;
  vexa::gui::TooltipSupply::install();
  vexa::gui::installPasteGuard(&app);
  vexa::grid::installItemViewAccessibility();
  vexa::gui::installComboBoxAccessibility();

  vexa::QtStartupHost host;
  prompter.setStatusSink([&host](const std::string& text) {
    if (vexa::MainWindow* w = host.window()) w->statusMessage(QString::fromStdString(text));
  });
  vexa::app::ProgramStartup application;
  const std::vector<std::string> args(argv, argv + argc);
  if (application.start(host, args) != vexa::app::ProgramStartup::Result::Started) return 0;
  return app.exec();
}
