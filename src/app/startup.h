#pragma once
// The start of the program (ProgramStartup): fix the run-time conventions, refuse a second running
// copy, settle the folders, load the settings, run the start-up checks of the tables, log the
// user in, show the main window and open a file named on the command line. Every step is a
// function of its own so that a test can run them one by one; the windows the start shows
// come through a StartupHost, which the program implements with Qt and a test with fakes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "version.h"
#include "platform/win/instance_lock.h"

namespace vexa::app {

// What a file named on the command line is, by its extension.
enum class FileKind { None, Problem, NrcSample, NasemSample };

// The file named on the command line: the first argument after the program, without blanks
// around it and without one pair of double quotes around it; empty when there is none.
std::string commandLineFile(const std::vector<std::string>& args);
// The kind of a file by its last four characters, upper-cased: ".RVD", ".MAK", ".NSM".
FileKind fileKindOf(std::string_view path);

// The warning of a second running copy.
inline constexpr const char* kSecondCopyText =
    VEXA_PROGRAM_TITLE " program working on the system.\nIt can be on the task bar!";

// The windows of the start.
class StartupHost {
 public:
  virtual ~StartupHost() = default;
  // Shows the login dialog modally. 0: cancelled or failed for good; otherwise the user is
  // logged on and `logonId` holds the user's id.
  virtual int showLogin(std::string& logonId) = 0;
  // Creates the main window, places it at its saved position and shows it.
  virtual void showMainWindow() = 0;
  // Opens a file named on the command line in the main window.
  virtual void openFile(FileKind kind, const std::string& path) = 0;
};

class ProgramStartup {
 public:
  enum class Result { SecondCopy, NoSettings, LoginCancelled, Started };

  // Steps 1 to 9 of the start; with Started the caller runs the event loop until the main
  // window closes. The single-instance lock is held as long as this object lives.
  Result start(StartupHost& host, const std::vector<std::string>& args);

  // True when this is the only running copy; otherwise the warning above and false.
  bool checkSingleInstance(std::string_view name);
  // Sets the program folder, the data root and the data-file folder, creating the folders that
  // are missing; false when the program folder cannot be made.
  bool settleFolders();
  // Loads the settings from the settings store; false when it cannot be opened.
  bool loadSettings();
  // The start-up checks: update check when the settings ask for it, users table, operations
  // table, base ration register, the report folder; the rebuild of a problem's matrix from
  // the reference matrix is put in place for the problem reader.
  void runStartupChecks();

 private:
  std::optional<win::InstanceLock> lock_;
};

}  // namespace vexa::app
