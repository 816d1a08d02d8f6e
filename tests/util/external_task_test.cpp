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

TEST(ExternalTask, KeepsTheCommandLineAsGiven) {
  ExternalTask task;
  EXPECT_EQ(task.COMMANDLINE(), "");
  task.COMMANDLINE("xdg-open /home/u/Data/r1.txt");
  EXPECT_EQ(task.COMMANDLINE(), "xdg-open /home/u/Data/r1.txt");
  EXPECT_EQ(task.TASKNAME(), "xdg-open /home/u/Data/r1.txt");
  task.COMMANDLINE("");  // ignored
  EXPECT_EQ(task.COMMANDLINE(), "xdg-open /home/u/Data/r1.txt");
  task.TASKNAME("/usr/bin/Calc");
  EXPECT_EQ(task.TASKNAME(), "/usr/bin/Calc");
  task.TASKNAME("");
  EXPECT_EQ(task.TASKNAME(), "/usr/bin/Calc");
}

TEST(ExternalTask, StateBeforeAnyStart) {
  ExternalTask task;
  EXPECT_FALSE(task.LAUNCH());  // empty command line: nothing to do
  EXPECT_FALSE(task.ISTASK());
  EXPECT_EQ(task.RETURNCODE(), 0u);
  EXPECT_EQ(task.TASKID(), 0u);
  EXPECT_EQ(task.HANDLE(), 0u);
  EXPECT_EQ(task.ERRORTEXT(), "");
}

TEST(ExternalTask, RunningTestFollowsTheExitCode) {
  ExternalTask running;
  running.COMMANDLINE("sleep 1000");
  ASSERT_TRUE(running.LAUNCH());
  EXPECT_TRUE(running.ISTASK());
  EXPECT_TRUE(running.STILLRUNNING());
  EXPECT_TRUE(running.RUNNING());
  EXPECT_EQ(running.RETURNCODE(), ExternalTask::kStillActive);
  EXPECT_NE(running.TASKID(), 0u);
  ::kill(static_cast<pid_t>(running.PROCESSID()), SIGKILL);
  running.WAITFOREXIT();

  ExternalTask zero;
  zero.COMMANDLINE("/bin/true");
  ASSERT_TRUE(zero.LAUNCH());
  EXPECT_EQ(zero.WAITFOREXIT(), 0u);
  EXPECT_FALSE(zero.ISTASK());

  ExternalTask one;
  one.COMMANDLINE("/bin/sh -c 'exit 1'");
  one.CREATE();
  EXPECT_EQ(one.WAITFOREXIT(), 1u);
  EXPECT_TRUE(one.ISTASK());  // a code other than 0 counts as running
}

TEST(ExternalTask, AMissingProgramIsReportedAndChangesNothing) {
  ExternalTask task;
  task.COMMANDLINE("/no/such/NOTEPAD.EXE /tmp/r1.txt");
  EXPECT_FALSE(task.LAUNCH());
  EXPECT_NE(task.ERRORTEXT().find("No such file or directory"), std::string::npos);
  EXPECT_FALSE(task.ISTASK());
  EXPECT_EQ(task.RETURNCODE(), 0u);
  EXPECT_EQ(task.TASKID(), 0u);

  // After a successful start, a failed one keeps the record of the first.
  task.COMMANDLINE("/bin/sh -c 'exit 4'");
  ASSERT_TRUE(task.LAUNCH());
  const auto id = task.TASKID();
  task.COMMANDLINE("/no/such/program");
  EXPECT_FALSE(task.LAUNCH());
  EXPECT_EQ(task.TASKID(), id);
  EXPECT_EQ(task.WAITFOREXIT(), 4u);
}

TEST(ExternalTask, StartsPathsWithBlanksAndMixedCase) {
  TempHome home;
  const fs::path script = home.path() / "Vexa_Qlv27E SysData" / "Show.sh";
  writeFile(script, "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/arg.txt\"\n");
  fs::permissions(script, fs::perms::owner_all);
  ExternalTask task;
  task.COMMANDLINE("'" + script.string() + "' 'Temp_Data/DM_Reference Matrix.TXT'");
  ASSERT_TRUE(task.LAUNCH()) << task.ERRORTEXT();
  EXPECT_EQ(task.WAITFOREXIT(), 0u);
  EXPECT_EQ(readFile(script.parent_path() / "arg.txt"), "Temp_Data/DM_Reference Matrix.TXT");

  ExternalTask split;
  split.ARGUMENTS({script.string(), "it's.txt"});
  EXPECT_EQ(split.COMMANDLINE(), "'" + script.string() + "' 'it'\\''s.txt'");
  ASSERT_TRUE(split.LAUNCH());
  split.WAITFOREXIT();
  EXPECT_EQ(readFile(script.parent_path() / "arg.txt"), "it's.txt");

  ExternalTask byName;
  byName.TASKNAME(script.string());
  EXPECT_NE(byName.LAUNCH1().TASKID(), 0u);
  EXPECT_EQ(byName.WAITFOREXIT(), 0u);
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
  task.COMMANDLINE(script.string() + " " + report.string() + " C:\\Data\\r1.txt");
  ASSERT_TRUE(task.LAUNCH()) << task.ERRORTEXT();
  EXPECT_EQ(task.WAITFOREXIT(), 0u);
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
  for (const auto& c : cases) EXPECT_EQ(splitTaskLine(c.line), c.argv) << c.line;
}
