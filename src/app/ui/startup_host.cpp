#include "app/ui/startup_host.h"

#include "app/screen_position.h"
#include "app/ui/outer_geometry.h"
#include "app/ui/main_window.h"
#include "matrices/ui/backup_folder_dialog.h"
#include "dialogs/ui/install.h"
#include "models/nrc1989/ui/install.h"
#include "models/nrc2001/ui/install.h"
#include "models/nrcbeef/ui/install.h"
#include "models/inra/ui/install.h"
#include "operations/ui/login_dialog.h"
#include "optimizer/ui/group_parameter_entry_window.h"
#include "platform/gui/screen_fit.h"
#include "platform/prompt/prompter.h"
#include "util/ui/quick_printer.h"
#include "util/ui/timer_ticks.h"
#include "update/ui/update_dialogs.h"

namespace vexa {

QtStartupHost::QtStartupHost() {
  // The update check of the start asks and downloads in its own dialogs.
  update::installUpdateDialogs();
}
QtStartupHost::~QtStartupHost() = default;

int QtStartupHost::showLogin(std::string& logonId) {
  OperationEntryDialog dialog;
  const int result = prompter().runModal(dialog);
  if (result != 0 && dialog.passwordAccepted()) logonId = dialog.loggedOnUser();
  return dialog.passwordAccepted() ? result : 0;
}

void QtStartupHost::showMainWindow() {
  // Every solution report asks for its parameters in the windowed dialog.
  optimizer::installReportParameterDialog();
  // The selection dialogs, the name-matching dialog and the notice windows.
  dialogs::installDialogs();
  // The NRC requirement estimates with their input dialogs.
  nrc2001::installRequirementEstimate();
  nrc1989::installNrc1989Model();
  nrcbeef::installNrcBeefModel();
  // The INRA cattle models with their description dialogs.
  inra::installInraCattleModels();
  inra::installSheepGoatModels();
  // Quick listings print through Qt, and timer containers tick on Qt timers.
  installQuickPrinter();
  installTimerContainerTicks();
  window_ = std::make_unique<MainWindow>();
  // Backup and Get From Backup ask for their folder in the backup folder entry.
  matrices::installBackupFolderDialog(window_.get());
  window_->resetWindowPosition();
  window_->show();
  // The saved outer rectangle holds once the window manager has framed the window; without one
  // the first-start rectangle does, whole inside the screen's available geometry.
  if (const auto saved = app::savedScreenPosition()) {
    app::keepOuterGeometry(window_.get(), *saved);
  } else {
    const app::Rect outer = window_->firstStartOuter();
    gui::keepOuterGeometry(window_.get(), QRect(outer.left, outer.top, outer.width, outer.height),
                           /*insideScreen=*/true);
  }
}

void QtStartupHost::openFile(app::FileKind kind, const std::string& path) {
  if (!window_) return;
  switch (kind) {
    case app::FileKind::Problem: window_->openFileAtPath(path); break;
    case app::FileKind::NrcSample: window_->openNrcSampleFile(path); break;
    case app::FileKind::NasemSample: window_->openNasemSampleFile(path); break;
    case app::FileKind::None: break;
  }
}

}  // namespace vexa
