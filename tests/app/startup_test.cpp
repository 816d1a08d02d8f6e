/*
 * Drives ProgramStartup::start with a FakeHost that records each host call in order. The fixture
 * resets operation state and settings and holds a test::TempHome and a ScriptedPrompter for each
 * test. The tests cover first-start creation of folders and tables and permission narrowing of the
 * update files. They also cover removal of files left by saves killed in an earlier run, the
 * single-instance lock, a cancelled login, and how a file named on the command line is found and
 * opened by its extension.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/program_folders.h"
#include "common/settings_store.h"
#include "common/operation_state.h"
#include "matrices/nutrient_save.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/win/instance_lock.h"
#include "platform/win/places.h"
#include "support/process_state.h"
#include "support/test_support.h"

namespace vexa::app {
namespace {

namespace fs = std::filesystem;

// Stands in for the windowing side. Login reports user KWOB and returns loginResult, which a test
// sets to 0 to cancel, and every call is appended to calls as login, window, or open with the
// kind's integer value and path.
class FakeHost : public StartupHost {
 public:
  int loginResult = 1;
  std::vector<std::string> calls;

  int showLogin(std::string& logonId) override {
    calls.push_back("login");
    logonId = "KWOB";
    return loginResult;
  }
  void showMainWindow() override { calls.push_back("window"); }
  void openFile(FileKind kind, const std::string& path) override {
    calls.push_back("open " + std::to_string(static_cast<int>(kind)) + " " + path);
  }
};

class Startup : public test::ProcessStateTest {
 protected:
  void SetUp() override {
    // Operation state and settings are process-wide, so each test starts them from defaults rather
    // than from what an earlier test left.
    resetOperationState();
    settings() = AppSettings{};
  }
  test::TempHome home;
  ScriptedPrompter prompter;
};

TEST_F(Startup, FirstStartMakesFoldersTablesAndLogsIn) {
  FakeHost host;
  ProgramStartup app;
  ASSERT_EQ(app.start(host, {"vexa"}), ProgramStartup::Result::Started);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"login", "window"}));
  EXPECT_TRUE(fs::is_regular_file(win::programFolder() / "Vexa_Qlv27E.OSF"));
  EXPECT_TRUE(fs::is_regular_file(win::programFolder() / "KULLANICIID.DBF"));
  EXPECT_TRUE(fs::is_regular_file(win::dataRoot() / "FENQ_ISLETME.DBF"));
  EXPECT_TRUE(fs::is_regular_file(win::dataRoot() / "TEMELRAS.DBF"));
  EXPECT_TRUE(fs::is_directory(win::tDataFolder()));
  EXPECT_TRUE(fs::is_directory(win::dataFolder()));
  EXPECT_EQ(programFolders().programFolderPath, win::programFolder());
  // The logon id the host returns becomes the current user.
  EXPECT_EQ(operation().currentUserId, "KWOB");
  // Nothing went wrong, so nothing was shown.
  EXPECT_TRUE(prompter.messages().empty()) << prompter.messages().front();
}

TEST_F(Startup, TheUpdateSettingsAndTheirKeyAreNarrowedToTheirOwner) {
  fs::create_directories(win::programFolder());
  for (const char* name : {"ZQVFTP.INI", "ZQVFTP.KEY"}) {
    test::writeFile(win::programFolder() / name, "x\n");
    // The files start group- and world-readable so that the check below shows start removed those
    // bits.
    fs::permissions(win::programFolder() / name, fs::perms::owner_read | fs::perms::owner_write |
                                                      fs::perms::group_read | fs::perms::others_read);
  }
  FakeHost host;
  ProgramStartup app;
  ASSERT_EQ(app.start(host, {"vexa"}), ProgramStartup::Result::Started);
  for (const char* name : {"ZQVFTP.INI", "ZQVFTP.KEY"}) {
    EXPECT_EQ(fs::status(win::programFolder() / name).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write)
        << name;
  }
}

// What saves killed in an earlier run left goes at start, unless a running program owns it.
TEST_F(Startup, LitterOfKilledSavesGoesAtStart) {
  // The child exits at once and is reaped, so its pid names no running process, while the parent's
  // pid names one that is still running.
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  int status = 0;
  ::waitpid(ended, &status, 0);
  const std::string dead = std::to_string(ended);
  const std::string live = std::to_string(::getppid());  // the program that started the tests
  const fs::path temp = win::tempDataFolder();
  const fs::path backup = matrices::matrixBackupFolder();
  test::writeFile(temp / (".scratch-" + dead) / "NEWMAT.DBF", "a killed definition save's");
  test::writeFile(temp / (".scratch-" + live) / "NEWMAT.DBF", "a running save's");
  test::writeFile(backup / "MATKUMAD7.DBF", "backup");
  test::writeFile(backup / (".copy-group-" + dead + "-a1B2c3"), "");
  test::writeFile(backup / ("..copy-group-" + dead + "-a1B2c3.journal.d4E5f6"), "half");
  test::writeFile(backup / (".MATKUMAD7.DBF.group-" + dead + "-g7H8i9"), "half a copy");
  test::writeFile(win::dataFolder() / "COW.MAK", "sample");
  test::writeFile(win::dataFolder() / ".COW.MAK.j1K2l3", "half a sample");
  FakeHost host;
  ProgramStartup app;
  ASSERT_EQ(app.start(host, {"vexa"}), ProgramStartup::Result::Started);
  // Only the dead pid's scratch folder goes; the live one keeps its file.
  EXPECT_FALSE(fs::exists(temp / (".scratch-" + dead)));
  EXPECT_TRUE(fs::exists(temp / (".scratch-" + live) / "NEWMAT.DBF"));
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(backup)) names.push_back(e.path().filename());
  // Every dot-prefixed half-written copy, group marker and journal of the dead pid is gone,
  // leaving only the real backup.
  EXPECT_EQ(names, std::vector<std::string>{"MATKUMAD7.DBF"});
  EXPECT_FALSE(fs::exists(win::dataFolder() / ".COW.MAK.j1K2l3"));
  EXPECT_EQ(test::readFile(win::dataFolder() / "COW.MAK"), "sample");
}

// A first save of a file that did not exist yet, killed halfway, leaves its temporary file: the
// next start removes it, while the file of a save another program is making now stays.
TEST_F(Startup, AKilledFirstSaveLeavesNothingAfterTheNextStart) {
  fs::create_directories(win::programFolder());
  fs::create_directories(win::tempDataFolder());
  test::SaveUnderWay killed(win::programFolder() / "ZQVFTP.KEY");
  test::SaveUnderWay running(win::tempDataFolder() / "FENQ_SBIH.TXT");
  // After kill() the temporary file is still on disk, which the assertion confirms before start
  // runs.
  killed.kill();
  ASSERT_TRUE(fs::exists(killed.temp()));
  FakeHost host;
  ProgramStartup app;
  ASSERT_EQ(app.start(host, {"vexa"}), ProgramStartup::Result::Started);
  EXPECT_FALSE(fs::exists(killed.temp()));
  EXPECT_TRUE(fs::exists(running.temp()));
}

TEST_F(Startup, SecondCopyWarnsOnceAndTouchesNothing) {
  win::InstanceLock first = win::InstanceLock::acquire();
  ASSERT_TRUE(first.acquired());
  FakeHost host;
  ProgramStartup app;
  // The lock held above makes start stop at once: one warning, no host calls, and no files or data
  // folder created.
  EXPECT_EQ(app.start(host, {"vexa"}), ProgramStartup::Result::SecondCopy);
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.shown()[0].caption, "Warning...");
  EXPECT_EQ(prompter.shown()[0].text,
            "Vexa_Qlv 2.7E program working on the system.\nIt can be on the task bar!");
  EXPECT_TRUE(host.calls.empty());
  EXPECT_FALSE(fs::exists(win::programFolder() / "Vexa_Qlv27E.OSF"));
  EXPECT_FALSE(fs::exists(win::dataRoot()));
}

TEST_F(Startup, FirstCopyHoldsTheLockWhileItRuns) {
  FakeHost host;
  ProgramStartup app;
  ASSERT_EQ(app.start(host, {"vexa"}), ProgramStartup::Result::Started);
  // The app is still in scope, so its lock is still held and a fresh acquire reports HeldByOther.
  EXPECT_EQ(win::InstanceLock::acquire().status(), win::InstanceLock::Status::HeldByOther);
}

TEST_F(Startup, CancelledLoginShowsNoWindow) {
  FakeHost host;
  host.loginResult = 0;
  ProgramStartup app;
  // Even with a file on the command line, a cancelled login stops before the window and the open.
  EXPECT_EQ(app.start(host, {"vexa", "/tmp/a.rvd"}), ProgramStartup::Result::LoginCancelled);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"login"}));
}

TEST_F(Startup, UpdateCheckOffWritesNoProfile) {
  FakeHost host;
  ProgramStartup app;
  ASSERT_EQ(app.start(host, {"vexa"}), ProgramStartup::Result::Started);
  // Settings come from SetUp's defaults, and starting with them writes no VEXA.INI in the Windows
  // folder.
  EXPECT_FALSE(fs::exists(win::windowsFolder() / "VEXA.INI"));
}

struct CommandLineCase {
  std::vector<std::string> args;
  std::string file;
  FileKind kind;
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, FileAndKind) {
  const CommandLineCase& c = GetParam();
  const std::string file = commandLineFile(c.args);
  EXPECT_EQ(file, c.file);
  EXPECT_EQ(fileKindOf(file), c.kind);
}

// The argument is trimmed and its surrounding quotes dropped, so a path with a space survives. A
// blank argument gives no file, and a name with no extension, such as RVD, or with an unknown one
// opens nothing.
INSTANTIATE_TEST_SUITE_P(
    Args, CommandLine,
    ::testing::Values(
        CommandLineCase{{"vexa"}, "", FileKind::None},
        CommandLineCase{{"vexa", " "}, "", FileKind::None},
        CommandLineCase{{"vexa", "\"/home/u/Data/milk ration.rvd\""}, "/home/u/Data/milk ration.rvd",
                        FileKind::Problem},
        CommandLineCase{{"vexa", " \"/d/A.MAK\" "}, "/d/A.MAK", FileKind::NrcSample},
        CommandLineCase{{"vexa", "/d/cow.nsm"}, "/d/cow.nsm", FileKind::NasemSample},
        CommandLineCase{{"vexa", "/d/notes.txt"}, "/d/notes.txt", FileKind::None},
        CommandLineCase{{"vexa", "RVD"}, "RVD", FileKind::None}));

TEST_F(Startup, CommandLineFileOpensByItsExtension) {
  const std::pair<const char*, FileKind> cases[] = {{"/d/a.rvd", FileKind::Problem},
                                                    {"/d/b.MAK", FileKind::NrcSample},
                                                    {"/d/c.Nsm", FileKind::NasemSample}};
  for (const auto& [file, kind] : cases) {
    FakeHost host;
    {
      // Each app is destroyed at the end of this block, releasing its lock so the next iteration's
      // start is not refused as a second copy.
      ProgramStartup app;
      ASSERT_EQ(app.start(host, {"vexa", file}), ProgramStartup::Result::Started);
    }
    // Login and window come first, then the open; the kinds checked show that extensions match
    // regardless of case.
    ASSERT_EQ(host.calls.size(), 3u) << file;
    EXPECT_EQ(host.calls[2], "open " + std::to_string(static_cast<int>(kind)) + " " + file);
  }
  FakeHost other;
  ProgramStartup app;
  ASSERT_EQ(app.start(other, {"vexa", "/d/notes.txt"}), ProgramStartup::Result::Started);
  // An unknown extension adds no open call after login and window.
  EXPECT_EQ(other.calls.size(), 2u);
}

}  // namespace
}  // namespace vexa::app
