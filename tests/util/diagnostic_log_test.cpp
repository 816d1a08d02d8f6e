/*
 * Tests of DiagnosticLog and its helper functions. The constructor takes an optional file name, a
 * flag that puts the file in the web-server log folder, a flag that appends instead of starting
 * afresh, and the program path. From these it derives the log's name and folder and creates the
 * file. Messages and error records are written as CRLF lines. When the file cannot be used,
 * messages fall back to standard error. serverLogFolder reads its folder from a registry value and
 * expands an environment variable inside it.
 */
#include "util/diagnostic_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "platform/prompt/clock.h"
#include "platform/win/env_guard.h"
#include "platform/win/places.h"
#include "support/test_support.h"
#include "util/registry.h"

namespace fs = std::filesystem;
using namespace vexa;
using vexa::test::crlfLines;
using vexa::test::EnvGuard;
using vexa::test::readFile;
using vexa::test::TempHome;
using vexa::test::writeFile;

namespace {

// Each test gets its own temporary home with a Prog folder. The program path inside it is only
// used for names and is never run.
class LogFile : public ::testing::Test {
 protected:
  TempHome home;
  fs::path prog = home.path() / "Prog";
  std::string program = (prog / "ration.exe").string();
  void SetUp() override { fs::create_directories(prog); }
};

}  // namespace

TEST_F(LogFile, NamesBesideTheProgram) {
  writeFile(prog / "ration.log", "old line\r\n");
  // No name given, so the log takes the program's name with ".log". programFolder ends in "/"
  // while logFolder does not.
  DiagnosticLog log(std::nullopt, false, true, program);
  EXPECT_EQ(log.logFileName(), (prog / "ration.log").string());
  EXPECT_EQ(log.programFolder(), prog.string() + "/");
  EXPECT_EQ(log.logFolder(), prog.string());
  EXPECT_TRUE(log.appendToExistingFile());
  EXPECT_TRUE(log.logToFile());
  // An appending log has no backup file.
  EXPECT_EQ(log.backupFileName(), "");
  EXPECT_TRUE(log.writeMessage("new line"));
  // The existing content stays and the new message follows it with a CRLF ending.
  EXPECT_EQ(readFile(prog / "ration.log"), "old line\r\nnew line\r\n");  // continued

  struct Case {
    std::optional<std::string> name;
    std::string fname;
  };
  // A given extension is replaced by ".log" and a missing one is added. An empty name behaves like
  // no name, and a full path keeps its own folder.
  const Case cases[] = {
      {"trace.txt", (prog / "trace.log").string()},
      {"noext", (prog / "noext.log").string()},
      {"", (prog / "ration.log").string()},
      {(home.path() / "elsewhere" / "my.trace.txt").string(),
       (home.path() / "elsewhere" / "my.trace.log").string()},
      // A dot in a folder name is no extension.
      {(home.path() / "dir.d" / "plain").string(), (home.path() / "dir.d" / "plain.log").string()},
  };
  fs::create_directories(home.path() / "elsewhere");
  fs::create_directories(home.path() / "dir.d");
  for (const auto& c : cases) {
    DiagnosticLog other(c.name, false, true, program);
    EXPECT_EQ(other.logFileName(), c.fname) << c.name.value_or("none");
    // Constructing the log creates its file even before anything is written.
    EXPECT_TRUE(fs::exists(c.fname)) << c.fname;  // created
  }
  // A program without an extension.
  DiagnosticLog bare(std::nullopt, false, true, (prog / "vexa").string());
  // Here ".log" is appended to the whole program name, since there is no extension to replace.
  EXPECT_EQ(bare.logFileName(), (prog / "vexa.log").string());
}

TEST_F(LogFile, ANewLogKeepsTheOldOneAsBackup) {
  writeFile(prog / "ration.log", "previous run\r\n");
  // The append flag is false, so the previous log is saved as ".bak" beside it and a new, empty
  // log is started.
  DiagnosticLog log(std::nullopt, false, false, program);
  EXPECT_FALSE(log.appendToExistingFile());
  EXPECT_EQ(log.backupFileName(), (prog / "ration.bak").string());
  EXPECT_EQ(readFile(prog / "ration.bak"), "previous run\r\n");
  EXPECT_EQ(readFile(prog / "ration.log"), "");
  EXPECT_TRUE(log.logToFile());
}

TEST_F(LogFile, ServerFolderFromTheRegistryStore) {
  LocalMachineRegistry reg;
  // serverLogFolder reads the LogFileDirectory value under this key of the test registry store.
  reg.workingPath("SYSTEM\\CurrentControlSet\\Services\\W3SVC\\Parameters");
  // Without a value: LogFiles in the program folder, never the root folder.
  EXPECT_EQ(serverLogFolder(), (win::programFolder() / "LogFiles").string());
  {
    DiagnosticLog log(std::nullopt, true, true, program);
    EXPECT_EQ(log.logFileName(), (win::programFolder() / "LogFiles" / "ration.log").string());
    EXPECT_TRUE(log.logToFile());
  }
  // The stored folder has a %SYSTEMROOT% part and backslashes. The checks below show the part
  // taking the SystemRoot environment variable, the backslashes becoming "/", and the Windows
  // folder being used when that variable is unset.
  ASSERT_EQ(reg.writeString("", "LogFileDirectory", "%SYSTEMROOT%\\System32\\LogFiles"), 0);
  {
    EnvGuard env;
    env.set("SystemRoot", "/srv/Windows");
    EXPECT_EQ(serverLogFolder(), "/srv/Windows/System32/LogFiles");
  }
  {
    EnvGuard env;
    env.unset("SystemRoot");
    EXPECT_EQ(serverLogFolder(), win::windowsFolder().string() + "/System32/LogFiles");
  }
  const std::string logs = (home.path() / "weblogs").string();
  // A plain path is used unchanged.
  ASSERT_EQ(reg.writeString("", "LogFileDirectory", logs), 0);
  EXPECT_EQ(serverLogFolder(), logs);
  // With the server flag the given name keeps only its stem, and the file goes into the folder
  // read from the registry.
  DiagnosticLog log("trace.txt", true, true, program);
  EXPECT_EQ(log.logFileName(), logs + "/trace.log");
  EXPECT_TRUE(log.writeMessage("served"));
  EXPECT_EQ(readFile(logs + "/trace.log"), "served\r\n");
}

TEST_F(LogFile, DumpsAnErrorRecord) {
  ManualClock clock;
  clock.setLocalTime(rt::Date::fromYmd(2024, 3, 5), 14, 7, 9);
  DiagnosticLog log(std::nullopt, false, true, program);
  ErrorRecord e;
  e.subsystem = "DBFCDX";
  e.subCode = 1001;
  e.genericCode = 21;
  e.callStack = "MAIN (12)\r\nOPENFILE (40)\r\nSTART (3)";
  e.osCode = std::int64_t{2};
  e.argumentType = std::int64_t{1};
  e.description = std::string("Cannot open");
  e.canRetry = true;
  e.requiredArgumentType = std::int64_t{2};
  log.writeErrorRecord(e);
  const auto lines = crlfLines(readFile(log.logFileName()));
  // Three header lines, 27 field lines and three closing lines. The three-entry call stack takes
  // three of the field lines, each entry quoted, the later ones under a blank label.
  ASSERT_EQ(lines.size(), 3u + 27u + 3u);
  EXPECT_EQ(lines[0], "***********************ERROR********************************");
  EXPECT_EQ(lines[1], "Vexa_Qlv 2.7E");
  EXPECT_EQ(lines[2], "05/03/2024 14:07:09");
  EXPECT_EQ(lines[3], " ");
  EXPECT_EQ(lines[4], "Error Object created:");
  EXPECT_EQ(lines[5], "--------------------");
  EXPECT_EQ(lines[6], "SubSystem       :DBFCDX");
  EXPECT_EQ(lines[7], "SubCode         :1001");
  // Numeric codes are printed by name here and in the type fields below. Fields left unset print
  // NIL and a true flag prints .T.
  EXPECT_EQ(lines[8], "GenCode         :Open error");
  EXPECT_EQ(lines[9], "Stack           :'MAIN (12)'");
  EXPECT_EQ(lines[10], "                :'OPENFILE (40)'");
  EXPECT_EQ(lines[11], "                :'START (3)'");
  EXPECT_EQ(lines[12], "OsCode          :2");
  EXPECT_EQ(lines[13], "ArgType         :STRING");
  EXPECT_EQ(lines[14], "FuncPtr         :NIL");
  EXPECT_EQ(lines[18], "CanDefault      :NIL");
  EXPECT_EQ(lines[19], "CanRetry        :.T.");
  EXPECT_EQ(lines[22], "Description     :Cannot open");
  EXPECT_EQ(lines[28], "ArgTypeReq      :NUMERIC");
  EXPECT_EQ(lines[31], "CallFuncSym     :NIL");
  EXPECT_EQ(lines.back(), "--------------------");

  // A system exception names its code in hexadecimal; a C++ exception gives its text.
  fs::remove(log.logFileName());
  ErrorRecord ex;
  ex.subCode = kExceptionSubCode;
  ex.osCode = std::int64_t{0xC0000005};
  ex.argumentNumber = std::int64_t{2};
  log.logToFile(false);  // the record goes to the file all the same
  writeFile(log.logFileName(), "");
  log.writeErrorRecord(ex).writeErrorRecord(std::runtime_error("boom"));
  const auto more = crlfLines(readFile(log.logFileName()));
  EXPECT_EQ(more[9], "ExceptionCode   :0xC0000005");
  EXPECT_EQ(more[12], "ParamNumber     :2");
  EXPECT_EQ(more[30], more[0]);  // the second record
  EXPECT_EQ(more[30 + 6], "SubSystem       :C++");
  EXPECT_EQ(more[30 + 19], "Description     :boom");
}

TEST_F(LogFile, MessagesGoToStandardErrorWhenTheFileCannotBeWritten) {
  const std::string blocked = (home.path() / "no" / "such" / "folder" / "x.txt").string();
  // The named folder does not exist, so the file cannot be made and logToFile() is false from the
  // start.
  DiagnosticLog log(blocked, false, true, program);
  EXPECT_FALSE(log.logToFile());
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(log.writeMessage("to the debug output"));
  // An empty message writes nothing and returns false. Standard error gets plain "\n" endings, not
  // CRLF.
  EXPECT_FALSE(log.writeMessage(""));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "to the debug output\n");
  EXPECT_FALSE(fs::exists(log.logFileName()));
  // With the file gone after resetToDefaults, a message to the file fails.
  DiagnosticLog gone(std::nullopt, false, true, program);
  // The file is removed after construction; writing then fails and does not create the file again.
  fs::remove(gone.logFileName());
  EXPECT_FALSE(gone.writeMessage("lost"));
  EXPECT_FALSE(fs::exists(gone.logFileName()));
}

TEST(LogFileHelpers, PathsOfFiles) {
  // folderOfPath keeps the trailing "/", and a path with no folder comes back unchanged.
  EXPECT_EQ(folderOfPath("/a/b/c.exe"), "/a/b/");
  EXPECT_EQ(folderOfPath("c.exe"), "c.exe");
  EXPECT_EQ(programFileName(true).front(), '/');
  // Without the full path, only the bare name of the running test program is returned.
  EXPECT_EQ(programFileName(false), "test_util");
  // With zero retries, a file that does not exist gives -1.
  EXPECT_EQ(openFileRetrying("/no/such/file", 0), -1);
}
