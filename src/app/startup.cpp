#include "app/startup.h"

#include <clocale>
#include <cstdlib>

#include "common/program_folders.h"
#include "version.h"
#include "common/settings_store.h"
#include "common/operation_state.h"
#include "matrices/library/starting_data.h"
#include "matrices/matrix_backup.h"
#include "matrices/nutrient_save.h"
#include "operations/startup_checks.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "platform/win/folders.h"
#include "platform/win/places.h"
#include "problem/matrix_rebuild.h"
#include "update/ftp_settings.h"
#include "update/profile_functions.h"
#include "update/startup_check.h"
#include "update/update_app.h"
#include "util/helpers.h"

namespace vexa::app {

namespace fs = std::filesystem;

std::string commandLineFile(const std::vector<std::string>& args) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string name = rt::AllTrim(args[i]);
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
      name = rt::AllTrim(name.substr(1, name.size() - 2));
    if (!name.empty()) return name;
  }
  return {};
}

FileKind fileKindOf(std::string_view path) {
  const std::string ending = rt::Upper(rt::Right(path, 4));
  if (ending == ".RVD") return FileKind::Problem;
  if (ending == ".MAK") return FileKind::NrcSample;
  if (ending == ".NSM") return FileKind::NasemSample;
  return FileKind::None;
}

bool ProgramStartup::checkSingleInstance(std::string_view name) {
  win::InstanceLock lock = win::InstanceLock::acquire(name);
  switch (lock.status()) {
    case win::InstanceLock::Status::Acquired:
      lock_.emplace(std::move(lock));
      return true;
    case win::InstanceLock::Status::HeldByOther:
      prompter().message("Warning...", kSecondCopyText, MsgButtons::Ok, MsgIcon::Warning);
      return false;
    case win::InstanceLock::Status::Failed:
      break;
  }
  // Without a lock the program cannot tell whether another copy works on the same tables.
  errorBox("The program could not make sure that it is the only running copy:\n" +
           lock.error());
  return false;
}

bool ProgramStartup::settleFolders() {
  ProgramFolders& f = programFolders();
  f.programFolderPath = win::programFolder();
  f.programDrive.clear();  // no drive letters: the text before the first ":" is empty
  OperationState& op = operation();
  op.customDataRoot = win::dataRoot();
  op.problemFolder = win::dataFolder();
  std::string error;
  if (!win::createFolderTree(f.programFolderPath, &error)) {
    errorBox("The program folder could not be created:\n" + error);
    return false;
  }
  // The installer made the data root and its fixed folders; a fresh home gets them here.
  for (const fs::path& folder :
       {win::dataFolder(), win::tempDataFolder(), win::htmlOutFolder(), win::excelOutFolder(),
        win::pdfOutFolder(), win::logoInFolder(), win::operationsFolder()}) {
    if (!win::createFolderTree(folder, &error)) {
      errorBox("The data folder could not be created:\n" + error);
      return false;
    }
  }
  return true;
}

bool ProgramStartup::loadSettings() { return vexa::loadSettings(programFolders().programFolderPath); }

void ProgramStartup::runStartupChecks() {
  ProgramFolders& f = programFolders();
  const char* path = std::getenv("PATH");
  f.startPathVariable = path ? path : "";
  const OperationState& op = operation();
  f.searchPath = f.startPathVariable + ";" + f.programFolderPath.string() + ";" + op.problemFolder.string() + ";" +
                 op.customDataRoot.string() + ";";
  // The update window's settings and their key are the user's alone, whatever an earlier
  // version or a copy left them.
  update::narrowFtpFiles(update::ftpSettingsFile());
  // The update check, when the settings ask for it: the stored address is read, written back
  // normalised, and the server asked for a newer setup file.
  if (settings().updateAtStart) {
    update::updateApp().updateUrl(
        update::readTrimmedProfileString(update::kUpdateSection, update::kUpdateKey, update::kUpdateIni));
    update::runStartupUpdateCheck();
  }
  // Missing reference tables start with the program's feed library, the examples with their files.
  matrices::library::installStartingData();
  operations::startupTableChecks();
  // Under the "Ready Matrix" setting a problem that is read takes its matrix from the
  // reference matrix.
  problem::installReadyMatrixRebuild();
  const fs::path tdata = win::tDataFolder();
  if (!isEnterableFolder(tdata.string())) win::createFolderTree(tdata);
}

ProgramStartup::Result ProgramStartup::start(StartupHost& host, const std::vector<std::string>& args) {
  // Numbers are written and read with "." whatever the desktop's language says.
  std::setlocale(LC_NUMERIC, "C");
  if (!checkSingleInstance(kProgramId)) return Result::SecondCopy;
  if (!settleFolders() || !loadSettings()) return Result::NoSettings;
  runStartupChecks();
  std::string logonId;
  if (host.showLogin(logonId) == 0) return Result::LoginCancelled;
  operation().currentUserId = logonId;
  // A matrix pair whose copy was interrupted last time is completed or rolled back before any
  // window reads it.
  matrices::settleMatrixCopies(currentFolder());
  // What saves killed in an earlier run left in the folders the program saves into goes too,
  // unless a copy of the program running now owns it.
  for (const fs::path& folder :
       {win::programFolder(), win::windowsFolder(), win::dataRoot(), win::dataFolder(), win::tempDataFolder(),
        matrices::matrixBackupFolder(), currentDataFolder()}) {
    win::removeLitter(folder);
  }
  const std::string file = commandLineFile(args);
  host.showMainWindow();
  if (!file.empty()) {
    const FileKind kind = fileKindOf(file);
    if (kind != FileKind::None) host.openFile(kind, file);
  }
  return Result::Started;
}

}  // namespace vexa::app
