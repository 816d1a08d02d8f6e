/*
 * Tests of ExternalTask, which keeps a command line and a task name, starts a process from either
 * and records its id, handle and return code. waitForExit() returns the exit code, and
 * isRunningOrFailed() is true while the process runs or after it ends with a code other than 0. A
 * failed start sets errorText and leaves the record of any earlier start in place. splitTaskLine
 * breaks a line into arguments, quoting like a shell, but keeps unquoted blanks inside words that
 * together name an existing path.
 */
#include "util/external_task.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "support/test_support.h"

namespace fs = std::filesystem;
using namespace vexa;
using vexa::test::readFile;
using vexa::test::TempHome;
using vexa::test::writeFile;

// The task name follows the command line until it is set itself. An empty string leaves either
// value as it was.
TEST(ExternalTask, KeepsTheCommandLineAsGiven) {
  ExternalTask task;
  EXPECT_EQ(task.commandLine(), "");
  task.commandLine("xdg-open /home/u/Data/r1.txt");
  EXPECT_EQ(task.commandLine(), "xdg-open /home/u/Data/r1.txt");
  EXPECT_EQ(task.taskName(), "xdg-open /home/u/Data/r1.txt");
  task.commandLine("");  // ignored
  EXPECT_EQ(task.commandLine(), "xdg-open /home/u/Data/r1.txt");
  task.taskName("/usr/bin/Calc");
  EXPECT_EQ(task.taskName(), "/usr/bin/Calc");
  task.taskName("");
  EXPECT_EQ(task.taskName(), "/usr/bin/Calc");
}

TEST(ExternalTask, StateBeforeAnyStart) {
  ExternalTask task;
  // With an empty command line there is nothing to start, so every number stays 0.
  EXPECT_FALSE(task.launch());  // empty command line: nothing to do
  EXPECT_FALSE(task.isRunningOrFailed());
  EXPECT_EQ(task.returnCode(), 0u);
  EXPECT_EQ(task.taskId(), 0u);
  EXPECT_EQ(task.processHandle(), 0u);
  EXPECT_EQ(task.errorText(), "");
}

TEST(ExternalTask, RunningTestFollowsTheExitCode) {
  ExternalTask running;
  running.commandLine("sleep 1000");
  ASSERT_TRUE(running.launch());
  EXPECT_TRUE(running.isRunningOrFailed());
  EXPECT_TRUE(running.stillRunning());
  EXPECT_TRUE(running.running());
  // While the process runs, returnCode() gives the kStillActive marker instead of an exit code.
  EXPECT_EQ(running.returnCode(), ExternalTask::kStillActive);
  EXPECT_NE(running.taskId(), 0u);
  ::kill(static_cast<pid_t>(running.processId()), SIGKILL);
  running.waitForExit();

  ExternalTask zero;
  zero.commandLine("/bin/true");
  ASSERT_TRUE(zero.launch());
  EXPECT_EQ(zero.waitForExit(), 0u);
  // Exit code 0 is the only ending that makes isRunningOrFailed() false.
  EXPECT_FALSE(zero.isRunningOrFailed());

  ExternalTask one;
  one.commandLine("/bin/sh -c 'exit 1'");
  // launchTask is called in place of launch, and its result is not checked here.
  one.launchTask();
  EXPECT_EQ(one.waitForExit(), 1u);
  EXPECT_TRUE(one.isRunningOrFailed());  // a code other than 0 counts as running
}

TEST(ExternalTask, AMissingProgramIsReportedAndChangesNothing) {
  ExternalTask task;
  task.commandLine("/no/such/NOTEPAD.EXE /tmp/r1.txt");
  EXPECT_FALSE(task.launch());
  // The reason the start failed is given in the system's own words.
  EXPECT_NE(task.errorText().find("No such file or directory"), std::string::npos);
  EXPECT_FALSE(task.isRunningOrFailed());
  EXPECT_EQ(task.returnCode(), 0u);
  EXPECT_EQ(task.taskId(), 0u);

  // After a successful start, a failed one keeps the record of the first.
  task.commandLine("/bin/sh -c 'exit 4'");
  ASSERT_TRUE(task.launch());
  const auto id = task.taskId();
  task.commandLine("/no/such/program");
  EXPECT_FALSE(task.launch());
  // The failed start keeps the first task's id, and waitForExit() still returns that task's exit
  // code of 4.
  EXPECT_EQ(task.taskId(), id);
  EXPECT_EQ(task.waitForExit(), 4u);
}

TEST(ExternalTask, StartsPathsWithBlanksAndMixedCase) {
  TempHome home;
  const fs::path script = home.path() / "Vexa_Qlv27E SysData" / "Show.sh";
  // The script writes its first argument into arg.txt next to itself, so the test can see exactly
  // what arrived.
  writeFile(script, "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/arg.txt\"\n");
  fs::permissions(script, fs::perms::owner_all);
  ExternalTask task;
  task.commandLine("'" + script.string() + "' 'Temp_Data/DM_Reference Matrix.TXT'");
  ASSERT_TRUE(task.launch()) << task.errorText();
  EXPECT_EQ(task.waitForExit(), 0u);
  EXPECT_EQ(readFile(script.parent_path() / "arg.txt"), "Temp_Data/DM_Reference Matrix.TXT");

  ExternalTask split;
  split.setArguments({script.string(), "it's.txt"});
  // Each argument is put in single quotes, and an embedded quote becomes the sequence '\''.
  EXPECT_EQ(split.commandLine(), "'" + script.string() + "' 'it'\\''s.txt'");
  ASSERT_TRUE(split.launch());
  split.waitForExit();
  EXPECT_EQ(readFile(script.parent_path() / "arg.txt"), "it's.txt");

  ExternalTask byName;
  byName.taskName(script.string());
  // launchTaskName starts from the task name and returns the task, so taskId() can be read in the
  // same expression.
  EXPECT_NE(byName.launchTaskName().taskId(), 0u);
  EXPECT_EQ(byName.waitForExit(), 0u);
}

TEST(ExternalTask, UnquotedPathsWithBlanksAndBackslashesStartWhole) {
  TempHome home;
  const fs::path folder = home.path() / "Vexa_Qlv27E SysData";
  const fs::path script = folder / "Show.sh";
  writeFile(script, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/arg.txt\"\n");
  fs::permissions(script, fs::perms::owner_all);
  const fs::path report = folder / "Temp_Data" / "DM_Reference Matrix.TXT";
  writeFile(report, "report");

  // As the report commands build it: program, a blank, the file; no quotes.
  ExternalTask task;
  // Script and report paths both contain a blank and neither is quoted. They still arrive whole
  // because each names an existing file, while the backslashes of the last word are kept as they
  // are.
  task.commandLine(script.string() + " " + report.string() + " C:\\Data\\r1.txt");
  ASSERT_TRUE(task.launch()) << task.errorText();
  EXPECT_EQ(task.waitForExit(), 0u);
  // The script writes each argument followed by "|", so the number of arguments can be checked
  // too.
  EXPECT_EQ(readFile(folder / "arg.txt"), report.string() + "|C:\\Data\\r1.txt|");

  const struct {
    std::string line;
    std::vector<std::string> argv;
  } cases[] = {
      {"ed C:\\Data\\r1.txt", {"ed", "C:\\Data\\r1.txt"}},
      {"ed a\\ b 'x y' \"p q\"", {"ed", "a b", "x y", "p q"}},
      {"ed no such file", {"ed", "no", "such", "file"}},  // words that name nothing stay apart
      {"ed " + report.string(), {"ed", report.string()}},
  };
  // A backslash before a blank joins the words, and one before any other character stays in the
  // word. Single and double quotes both group words.
  for (const auto& c : cases) EXPECT_EQ(splitTaskLine(c.line), c.argv) << c.line;
}
