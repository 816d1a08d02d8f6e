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
  DiagnosticLog log(std::nullopt, false, true, program);
  EXPECT_EQ(log.FNAME(), (prog / "ration.log").string());
  EXPECT_EQ(log.SERVERPATH(), prog.string() + "/");
  EXPECT_EQ(log.LOGPATH(), prog.string());
  EXPECT_TRUE(log.APPEND());
  EXPECT_TRUE(log.LOG2FILE());
  EXPECT_EQ(log.BACKUPNAME(), "");
  EXPECT_TRUE(log.DEBUGMSG("new line"));
  EXPECT_EQ(readFile(prog / "ration.log"), "old line\r\nnew line\r\n");  // continued

  struct Case {
    std::optional<std::string> name;
    std::string fname;
  };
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
    EXPECT_EQ(other.FNAME(), c.fname) << c.name.value_or("none");
    EXPECT_TRUE(fs::exists(c.fname)) << c.fname;  // created
  }
  // A program without an extension.
  DiagnosticLog bare(std::nullopt, false, true, (prog / "vexa").string());
  EXPECT_EQ(bare.FNAME(), (prog / "vexa.log").string());
}

TEST_F(LogFile, ANewLogKeepsTheOldOneAsBackup) {
  writeFile(prog / "ration.log", "previous run\r\n");
  DiagnosticLog log(std::nullopt, false, false, program);
  EXPECT_FALSE(log.APPEND());
  EXPECT_EQ(log.BACKUPNAME(), (prog / "ration.bak").string());
  EXPECT_EQ(readFile(prog / "ration.bak"), "previous run\r\n");
  EXPECT_EQ(readFile(prog / "ration.log"), "");
  EXPECT_TRUE(log.LOG2FILE());
}

TEST_F(LogFile, ServerFolderFromTheRegistryStore) {
  LocalMachineRegistry reg;
  reg.WORKING_SUBKEY("SYSTEM\\CurrentControlSet\\Services\\W3SVC\\Parameters");
  // Without a value: LogFiles in the program folder, never the root folder.
  EXPECT_EQ(SERVERLOGDIR(), (win::programFolder() / "LogFiles").string());
  {
    DiagnosticLog log(std::nullopt, true, true, program);
    EXPECT_EQ(log.FNAME(), (win::programFolder() / "LogFiles" / "ration.log").string());
    EXPECT_TRUE(log.LOG2FILE());
  }
  ASSERT_EQ(reg.WRITESTRING("", "LogFileDirectory", "%SYSTEMROOT%\\System32\\LogFiles"), 0);
  {
    EnvGuard env;
    env.set("SystemRoot", "/srv/Windows");
    EXPECT_EQ(SERVERLOGDIR(), "/srv/Windows/System32/LogFiles");
  }
  {
    EnvGuard env;
    env.unset("SystemRoot");
    EXPECT_EQ(SERVERLOGDIR(), win::windowsFolder().string() + "/System32/LogFiles");
  }
  const std::string logs = (home.path() / "weblogs").string();
  ASSERT_EQ(reg.WRITESTRING("", "LogFileDirectory", logs), 0);
  EXPECT_EQ(SERVERLOGDIR(), logs);
  DiagnosticLog log("trace.txt", true, true, program);
  EXPECT_EQ(log.FNAME(), logs + "/trace.log");
  EXPECT_TRUE(log.DEBUGMSG("served"));
  EXPECT_EQ(readFile(logs + "/trace.log"), "served\r\n");
}

TEST_F(LogFile, DumpsAnErrorRecord) {
  ManualClock clock;
  clock.setLocalTime(rt::Date::fromYmd(2024, 3, 5), 14, 7, 9);
  DiagnosticLog log(std::nullopt, false, true, program);
  ErrorRecord e;
  e.SUBSYSTEM = "DBFCDX";
  e.SUBCODE = 1001;
  e.GENCODE = 21;
  e.STACK = "MAIN (12)\r\nOPENFILE (40)\r\nSTART (3)";
  e.OSCODE = std::int64_t{2};
  e.ARGTYPE = std::int64_t{1};
  e.DESCRIPTION = std::string("Cannot open");
  e.CANRETRY = true;
  e.ARGTYPEREQ = std::int64_t{2};
  log.DUMPERROR(e);
  const auto lines = crlfLines(readFile(log.FNAME()));
  ASSERT_EQ(lines.size(), 3u + 27u + 3u);
  EXPECT_EQ(lines[0], "***********************ERROR********************************");
  EXPECT_EQ(lines[1], "Vexa_Qlv 2.7E");
  EXPECT_EQ(lines[2], "05/03/2024 14:07:09");
  EXPECT_EQ(lines[3], " ");
  EXPECT_EQ(lines[4], "Error Object created:");
  EXPECT_EQ(lines[5], "--------------------");
  EXPECT_EQ(lines[6], "SubSystem       :DBFCDX");
  EXPECT_EQ(lines[7], "SubCode         :1001");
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
  fs::remove(log.FNAME());
  ErrorRecord ex;
  ex.SUBCODE = kExceptionSubCode;
  ex.OSCODE = std::int64_t{0xC0000005};
  ex.ARGNUM = std::int64_t{2};
  log.LOG2FILE(false);  // the record goes to the file all the same
  writeFile(log.FNAME(), "");
  log.DUMPERROR(ex).DUMPERROR(std::runtime_error("boom"));
  const auto more = crlfLines(readFile(log.FNAME()));
  EXPECT_EQ(more[9], "ExceptionCode   :0xC0000005");
  EXPECT_EQ(more[12], "ParamNumber     :2");
  EXPECT_EQ(more[30], more[0]);  // the second record
  EXPECT_EQ(more[30 + 6], "SubSystem       :C++");
  EXPECT_EQ(more[30 + 19], "Description     :boom");
}

TEST_F(LogFile, MessagesGoToStandardErrorWhenTheFileCannotBeWritten) {
  const std::string blocked = (home.path() / "no" / "such" / "folder" / "x.txt").string();
  DiagnosticLog log(blocked, false, true, program);
  EXPECT_FALSE(log.LOG2FILE());
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(log.DEBUGMSG("to the debug output"));
  EXPECT_FALSE(log.DEBUGMSG(""));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "to the debug output\n");
  EXPECT_FALSE(fs::exists(log.FNAME()));
  // With the file gone after INIT, a message to the file fails.
  DiagnosticLog gone(std::nullopt, false, true, program);
  fs::remove(gone.FNAME());
  EXPECT_FALSE(gone.DEBUGMSG("lost"));
  EXPECT_FALSE(fs::exists(gone.FNAME()));
}

TEST(LogFileHelpers, PathsOfFiles) {
  EXPECT_EQ(PATHOFFILE("/a/b/c.exe"), "/a/b/");
  EXPECT_EQ(PATHOFFILE("c.exe"), "c.exe");
  EXPECT_EQ(EXEFILENAME(true).front(), '/');
  EXPECT_EQ(EXEFILENAME(false), "test_util");
  EXPECT_EQ(FOPENRETRY("/no/such/file", 0), -1);
}
