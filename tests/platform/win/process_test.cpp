/*
 * Tests for win::Process, for splitting and joining command lines, and for finding and starting
 * external programs and watching the openers of written files. The external-program tests point
 * PATH at a fresh bin folder of shell scripts written by writeScript. Only those scripts can be
 * found, and each script's exit status is set by the test. Messages for the user are caught by a
 * ScriptedPrompter created in the test. openWrittenFile returns once the opener has started, so
 * the file-opener tests call waitForFileOpeners before they look at the messages.
 */
#include "platform/win/process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>

#include "env_guard.h"
#include "platform/prompt/clock.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/win/external_programs.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using namespace vexa;
using vexa::test::EnvGuard;
using vexa::test::readFile;
using vexa::test::TempHome;
using vexa::test::writeFile;

namespace {

// Writes a runnable shell script: the shebang line is put in front of the body and the owner gets
// read, write and execute, so the file can be started directly or found on PATH.
void writeScript(const fs::path& p, const std::string& body) {
  writeFile(p, "#!/bin/sh\n" + body + "\n");
  fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace

TEST(Process, ReportsTheExitCode) {
  win::Process ok;
  // The error text is streamed into the assertion, so a failed start shows why it failed.
  ASSERT_TRUE(ok.start({"/bin/true"})) << ok.error();
  EXPECT_EQ(ok.wait(), 0);
  // exitCode compares equal to 0 here, but it is false for a process that never started or is
  // still running, so it holds a value only after the child has ended.
  EXPECT_EQ(ok.exitCode(), 0);
  EXPECT_FALSE(ok.running());

  win::Process three;
  ASSERT_TRUE(three.start({"/bin/sh", "-c", "exit 3"}));
  EXPECT_EQ(three.wait(), 3);
  EXPECT_EQ(three.exitCode(), 3);
}

TEST(Process, ReportsAStartFailure) {
  win::Process p;
  EXPECT_FALSE(p.start({"/no/such/program-vexa", "arg"}));
  // The error names both the program and the system's reason, here the text for a missing file.
  EXPECT_NE(p.error().find("/no/such/program-vexa"), std::string::npos);
  EXPECT_NE(p.error().find("No such file"), std::string::npos);
  EXPECT_FALSE(p.started());
  EXPECT_FALSE(p.running());
  EXPECT_FALSE(p.exitCode());
  // wait on a process that never started returns -1 at once instead of blocking.
  EXPECT_EQ(p.wait(), -1);

  EXPECT_FALSE(p.start({"no-such-program-vexa"}));  // searched on PATH
  // An empty argument list counts as a failed start too.
  EXPECT_FALSE(p.start({}));
}

TEST(Process, TellsWhetherItStillRuns) {
  win::Process p;
  ASSERT_TRUE(p.start({"sleep", "1000"}));
  EXPECT_TRUE(p.running());
  EXPECT_FALSE(p.exitCode());
  // The child is killed from outside through its pid, and wait reports a death by signal as 128
  // plus the signal number, as shells do.
  ASSERT_EQ(::kill(p.pid(), SIGTERM), 0);
  EXPECT_EQ(p.wait(), 128 + SIGTERM);
  EXPECT_FALSE(p.running());
}

TEST(Process, PassesArgumentsAsGiven) {
  TempHome home;
  // The folder name holds a blank, so the script path only works if it reaches the child as one
  // argument.
  const fs::path script = home.path() / "with blank" / "Echo.sh";
  // The script writes each of its arguments followed by '|' into out.txt beside itself, so empty
  // arguments and the boundaries between arguments stay visible.
  writeScript(script, "printf '%s|' \"$@\" > \"$(dirname \"$0\")/out.txt\"");
  win::Process p;
  ASSERT_TRUE(p.start({script.string(), "Mixed Case.TXT", "", "$HOME"})) << p.error();
  EXPECT_EQ(p.wait(), 0);
  // The output shows each argument arrived unchanged: the one with blanks stays whole, the empty
  // one is kept, and $HOME is not expanded.
  EXPECT_EQ(readFile(script.parent_path() / "out.txt"), "Mixed Case.TXT||$HOME|");
}

TEST(CommandLine, SplitsLikeAShellAndJoinsBack) {
  // Single quotes keep their content literal, double quotes allow backslash escapes, a backslash
  // outside quotes escapes a blank, '' gives an empty argument, and runs of blanks only separate.
  const struct {
    const char* line;
    std::vector<std::string> argv;
  } cases[] = {
      {"gnome-calculator", {"gnome-calculator"}},
      {"  xdg-open   /tmp/R1.TXT ", {"xdg-open", "/tmp/R1.TXT"}},
      {"ed '/a b/Report 1.TXT'", {"ed", "/a b/Report 1.TXT"}},
      {"ed \"/a b/\\\"x\\\".txt\" tail", {"ed", "/a b/\"x\".txt", "tail"}},
      {"ed a\\ b ''", {"ed", "a b", ""}},
      {"code --wait", {"code", "--wait"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(win::splitCommandLine(c.line), c.argv) << c.line;
    // The round trip checks that joinCommandLine quotes each argument so that splitting gives back
    // the same vector, empty and quoted arguments included.
    EXPECT_EQ(win::splitCommandLine(win::joinCommandLine(c.argv)), c.argv) << c.line;
  }
  // A single quote inside an argument is written as closing quote, escaped quote, reopening quote,
  // so it's here becomes 'it'\''s here'.
  EXPECT_EQ(win::joinCommandLine({"ed", "it's here"}), "ed 'it'\\''s here'");
}

class ExternalPrograms : public ::testing::Test {
 protected:
  void SetUp() override {
    // PATH is narrowed to the fixture's bin folder and both editor variables are cleared, so only
    // programs made by tool() can be found.
    env.set("PATH", bin.string()).unset("VISUAL").unset("EDITOR");
    fs::create_directories(bin);
  }
  // Puts a script that ends with status 0 into bin under the given name.
  void tool(const std::string& name) { writeScript(bin / name, "exit 0"); }
  TempHome home;
  // bin is built from home.path(), so it has to stay declared after home, because members are
  // initialized in declaration order.
  fs::path bin = home.path() / "bin";
  EnvGuard env;
};

TEST_F(ExternalPrograms, FindsTheFirstCalculatorOnPath) {
  EXPECT_FALSE(win::findExternal(win::ExternalProgram::Calculator).found());
  // When nothing is found, missingText lists the programs that were looked for, for use in the
  // user's message.
  EXPECT_NE(win::findExternal(win::ExternalProgram::Calculator).missingText.find("xcalc"),
            std::string::npos);
  tool("xcalc");
  tool("kcalc");
  // Both calculators lie in the same folder, so kcalc winning over xcalc shows the lookup follows
  // its own preference list, not PATH order.
  EXPECT_EQ(win::findExternal(win::ExternalProgram::Calculator).argv,
            std::vector<std::string>{"kcalc"});
  // findOnPath checks a single name without any preference list.
  EXPECT_TRUE(win::findOnPath("kcalc"));
  EXPECT_FALSE(win::findOnPath("gnome-calculator"));
}

TEST_F(ExternalPrograms, TextEditorPrefersVisualThenEditorThenXdgOpen) {
  EXPECT_FALSE(win::findExternal(win::ExternalProgram::TextEditor).found());
  tool("xdg-open");
  // With neither variable set, xdg-open is the last choice.
  EXPECT_EQ(win::findExternal(win::ExternalProgram::TextEditor).argv,
            std::vector<std::string>{"xdg-open"});
  tool("myedit");
  env.set("EDITOR", "myedit");
  EXPECT_EQ(win::findExternal(win::ExternalProgram::TextEditor).argv,
            std::vector<std::string>{"myedit"});
  env.set("VISUAL", "myedit --wait");
  // VISUAL wins over EDITOR, and its value is split like a command line into separate arguments.
  EXPECT_EQ(win::findExternal(win::ExternalProgram::TextEditor).argv,
            (std::vector<std::string>{"myedit", "--wait"}));
  // A setting that names a missing program is passed over.
  env.set("VISUAL", "missing-editor");
  // The fallback goes to EDITOR's myedit, not down to xdg-open.
  EXPECT_EQ(win::findExternal(win::ExternalProgram::TextEditor).argv,
            std::vector<std::string>{"myedit"});
}

TEST_F(ExternalPrograms, AMissingProgramIsToldToTheUser) {
  // The prompter is created before the call, so the message about the missing browser is recorded
  // in it.
  ScriptedPrompter prompter;
  // startExternal returns false and tells the user once, with an error icon; the text names
  // chromium among the browsers looked for.
  EXPECT_FALSE(win::startExternal(win::ExternalProgram::Browser, {"file.html"}));
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_NE(prompter.messages()[0].find("chromium"), std::string::npos);
  EXPECT_EQ(prompter.shown()[0].icon, MsgIcon::Error);

  tool("galculator");
  // A successful start adds no message, so the count stays at one.
  EXPECT_TRUE(win::startExternal(win::ExternalProgram::Calculator));
  EXPECT_EQ(prompter.messages().size(), 1u);
}

namespace vexa::test {
namespace {

class WrittenFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The PATH and editor setup is the same as in ExternalPrograms; the report also lies in a
    // folder whose name holds a blank.
    env.set("PATH", bin.string()).unset("VISUAL").unset("EDITOR");
    fs::create_directories(bin);
    writeFile(report, "report\n");
  }
  TempHome home;
  fs::path bin = home.path() / "bin";
  fs::path report = home.path() / "Data" / "Dairy Ration.html";
  EnvGuard env;
};

// A written file handed to the desktop: when xdg-open finds no program for its type (it ends
// with a failure), the user learns which file was written, that nothing opened it, and its
// folder; a program that opened it says nothing.
TEST_F(WrittenFiles, AFileNoProgramOpenedIsTold) {
  struct Case {
    const char* opener;  // the body of xdg-open
    bool told;
  };
  // Only exit status 0 counts as opened; 3 and 4 both have to lead to the message.
  const Case cases[] = {{"exit 0", false}, {"exit 3", true}, {"exit 4", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opener);
    // The one xdg-open script is rewritten for each case, so each round runs its own opener.
    writeScript(bin / "xdg-open", c.opener);
    // A new prompter for each case keeps earlier cases' messages out of the count.
    ScriptedPrompter prompter;
    ASSERT_TRUE(win::openWrittenFile(win::ExternalProgram::ShellOpen, report));
    win::waitForFileOpeners();
    if (!c.told) {
      EXPECT_TRUE(prompter.messages().empty());
      continue;
    }
    ASSERT_EQ(prompter.messages().size(), 1u);
    const std::string text = prompter.messages()[0];
    // The message is exactly notOpenedText for the report and holds both the file name and its
    // folder.
    EXPECT_EQ(text, win::notOpenedText(report));
    EXPECT_NE(text.find("Dairy Ration.html was written, but no program opened it"), std::string::npos) << text;
    EXPECT_NE(text.find(report.parent_path().string()), std::string::npos) << text;
  }
  // An editor the user named is not the desktop's opener: how it ends tells nothing.
  writeScript(bin / "myedit", "exit 1");
  env.set("EDITOR", "myedit");
  ScriptedPrompter prompter;
  // For the TextEditor kind, myedit's exit status 1 brings no message, unlike the xdg-open
  // failures above.
  ASSERT_TRUE(win::openWrittenFile(win::ExternalProgram::TextEditor, report));
  win::waitForFileOpeners();
  EXPECT_TRUE(prompter.messages().empty());
}

// An opener still running after the watch has started a program that shows the file: it is
// let go, and nothing is told when it ends later.
TEST_F(WrittenFiles, AnOpenerStillRunningAfterTheWatchIsLetGo) {
  const fs::path gate = home.path() / "gate";
  // The opener ends at the gate, or once the test's folder is gone: one left running would keep
  // the test's output open and hold the test run until its time limit.
  writeScript(bin / "xdg-open", "while [ ! -e '" + gate.string() + "' ] && [ -d '" + bin.string() +
                                    "' ]; do /bin/sleep 0.05; done; exit 3");
  // The watch measures kOpenerWatchSeconds on this manual clock, so advancing it ends the watch
  // without any real waiting.
  ManualClock clock;
  ScriptedPrompter prompter;
  ASSERT_TRUE(win::openWrittenFile(win::ExternalProgram::ShellOpen, report));
  // checkFileOpeners reports true while a started opener is still inside its watch.
  EXPECT_TRUE(win::checkFileOpeners()) << "watched while it runs";
  clock.advance(std::chrono::seconds(win::kOpenerWatchSeconds));
  // Once the time has passed, the still-running opener is no longer watched.
  EXPECT_FALSE(win::checkFileOpeners());
  // Opening the gate makes the script exit 3, a failure, yet no message follows because the opener
  // was already let go.
  writeFile(gate, "");
  win::waitForFileOpeners();
  EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(WrittenFiles, TheWordProcessorIsWriterOrAbiWordElseTheTextEditor) {
  writeScript(bin / "xdg-open", "exit 0");
  EXPECT_EQ(win::findExternal(win::ExternalProgram::WordProcessor).argv, std::vector<std::string>{"xdg-open"});
  // Each program added wins over those before it: libreoffice over xdg-open, with --writer added.
  writeScript(bin / "libreoffice", "exit 0");
  EXPECT_EQ(win::findExternal(win::ExternalProgram::WordProcessor).argv,
            (std::vector<std::string>{"libreoffice", "--writer"}));
  writeScript(bin / "abiword", "exit 0");
  // abiword is preferred to libreoffice.
  EXPECT_EQ(win::findExternal(win::ExternalProgram::WordProcessor).argv, std::vector<std::string>{"abiword"});
  writeScript(bin / "lowriter", "exit 0");
  // lowriter is preferred to both.
  EXPECT_EQ(win::findExternal(win::ExternalProgram::WordProcessor).argv, std::vector<std::string>{"lowriter"});
}

}  // namespace
}  // namespace vexa::test
