/*
 * Checks the shell's command tables and the code that runs them. The menu, toolbar and accelerator
 * tables must agree on ids and keys. The command router must run named handlers and refuse any
 * command while another runs or a BusyScope is alive. The README's section on unavailable commands
 * must match laterCommands() line for line, and saved window rectangles must parse from and format
 * to comma-separated text. Router tests create a ScriptedPrompter first so that any message the
 * code shows is recorded in it.
 */
#include "app/shell_commands.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/later_commands.h"
#include "common/command_router.h"
#include "app/screen_position.h"
#include "platform/prompt/scripted_prompter.h"
#include "support/test_support.h"

namespace vexa::app {
namespace {

TEST(ShellCommands, EveryItemNamesAMethodAndIdsAreUnique) {
  std::set<int> ids;
  for (const MenuEntry& e : shellMenu()) {
    if (e.kind == EntryKind::Separator) continue;
    // insert() returns false in second for an id already seen, so the streamed id names the
    // duplicate.
    EXPECT_TRUE(ids.insert(e.id).second) << e.id;
    EXPECT_STRNE(e.symbol, "") << e.id;
  }
  // Pins the count of menu items switched off at build time; adding or removing one changes this
  // number.
  EXPECT_EQ(itemsOffAtBuild().size(), 19u);
}

TEST(ShellCommands, ToolbarAndAcceleratorsNameMenuItems) {
  for (const ToolButton& b : shellToolbar()) {
    // Buttons with command id 0 carry no command and are skipped.
    if (b.commandId == 0) continue;
    const MenuEntry* e = findMenuEntry(b.commandId);
    ASSERT_NE(e, nullptr) << b.commandId;
    EXPECT_EQ(e->kind, EntryKind::Item);
  }
  for (const Accelerator& a : shellAccelerators()) {
    const MenuEntry* e = findMenuEntry(a.commandId);
    ASSERT_NE(e, nullptr) << a.key;
    // The shortcut shown beside the item is the accelerator's key.
    EXPECT_STREQ(e->shortcut, a.key);
  }
}

TEST(ShellCommands, EachKeyActsForTheCommandThatShowsIt) {
  EXPECT_EQ(symbolOf(commandForKey("Ctrl+Y")), "NEWFILE");
  EXPECT_EQ(symbolOf(commandForKey("Ctrl+I")), "FEED_ENTRY");
  EXPECT_EQ(symbolOf(commandForKey("Ctrl+M")), "ACTIVEMATRIX_ENTRY");
  EXPECT_EQ(symbolOf(commandForKey("F4")), "ABOUT");
  // A key with no accelerator yields 0 rather than any command id.
  EXPECT_EQ(commandForKey("Ctrl+Q"), 0);
}

// --- dispatch ----------------------------------------------------------------------------------

TEST(CommandRouter, RunsTheNamedHandler) {
  CommandRouter r;
  std::string ran;
  r.add("ABOUT", [&] { ran = "about"; });
  EXPECT_EQ(r.dispatch("ABOUT"), CommandRouter::Outcome::Ran);
  EXPECT_EQ(ran, "about");
  EXPECT_EQ(r.dispatch("NOSUCH"), CommandRouter::Outcome::Unknown);
}

TEST(CommandRouter, RefusesACommandWhileAnotherRuns) {
  ScriptedPrompter p;
  CommandRouter r;
  int closes = 0;
  CommandRouter::Outcome inner = CommandRouter::Outcome::Ran;
  r.add("FILECLOSE", [&] { ++closes; });
  // A solve whose progress window lets the user reach File > Close.
  r.add("OPTIMAL_SOLUTION", [&] { inner = r.dispatch("FILECLOSE"); });
  // The outer handler is still running when it dispatches FILECLOSE, so the inner call is refused
  // as Busy, reported as a status message with kBusyText, and the close handler never runs.
  r.dispatch("OPTIMAL_SOLUTION");
  EXPECT_EQ(inner, CommandRouter::Outcome::Busy);
  EXPECT_EQ(closes, 0);
  ASSERT_FALSE(p.shown().empty());
  EXPECT_EQ(p.shown().back().kind, "status");
  EXPECT_EQ(p.shown().back().text, kBusyText);
  // Busy state ends once the outer handler returns, so the same dispatch now runs.
  EXPECT_FALSE(shellBusy());
  EXPECT_EQ(r.dispatch("FILECLOSE"), CommandRouter::Outcome::Ran);
  EXPECT_EQ(closes, 1);
}

TEST(CommandRouter, AMarkedStepOutsideACommandBlocksToo) {
  ScriptedPrompter p;
  CommandRouter r;
  int opens = 0;
  r.add("FILEOPEN", [&] { ++opens; });
  {
    // While this scope lives the program counts as busy even though no command is running.
    BusyScope solving;
    EXPECT_EQ(r.dispatch("FILEOPEN"), CommandRouter::Outcome::Busy);
  }
  EXPECT_EQ(r.dispatch("FILEOPEN"), CommandRouter::Outcome::Ran);
  EXPECT_EQ(opens, 1);
}

TEST(CommandRouter, NotAvailableIsAPlainInfoBox) {
  ScriptedPrompter p;
  showNotAvailable();
  ASSERT_EQ(p.shown().size(), 1u);
  EXPECT_EQ(p.shown()[0].caption, "Info...");
  EXPECT_EQ(p.shown()[0].text, "This command is not available in this version.");
  EXPECT_EQ(p.shown()[0].buttons, MsgButtons::Ok);
}

// The README's list of commands not available yet is the list the program uses, line by line.
TEST(CommandRouter, ReadmeListsTheCommandsNotAvailableYet) {
  const std::string readme = test::readFile(std::filesystem::path(VEXA_SOURCE_DIR) / "README.md");
  const std::size_t start = readme.find("### Commands not available in this version");
  ASSERT_NE(start, std::string::npos);
  // The section ends at the next line starting with '#'. The slice keeps that newline so the last
  // list line still ends in \n, and with no later heading npos takes the rest of the file.
  const std::size_t end = readme.find("\n#", start + 1);
  const std::string doc = readme.substr(start, end == std::string::npos ? end : end - start + 1);
  for (const LaterCommand& c : laterCommands()) {
    const std::string line = std::string("- ") + c.menuPath + " (`" + c.symbol + "`)\n";
    EXPECT_NE(doc.find(line), std::string::npos) << line;
  }
  // Counting every line starting with "- " against the list size makes the match two-way, so the
  // README may not list extra commands.
  std::size_t lines = 0;
  for (std::size_t pos = doc.find("\n- "); pos != std::string::npos; pos = doc.find("\n- ", pos + 1))
    ++lines;
  EXPECT_EQ(lines, laterCommands().size());
}

// --- saved window position ---------------------------------------------------------------------

TEST(ScreenPosition, ParsesFourIntegers) {
  EXPECT_EQ(parseScreenPosition("100,50,800,600"), (Rect{100, 50, 800, 600}));
  EXPECT_EQ(parseScreenPosition(" 0, 0 ,1024,700"), (Rect{0, 0, 1024, 700}));
  // Rejected in turn: empty text, three and five fields, non-numbers, a zero width and an empty
  // field.
  for (const char* bad : {"", "100,50,800", "100,50,800,600,1", "a,b,c,d", "1,2,0,600", "1,,3,4"}) {
    EXPECT_FALSE(parseScreenPosition(bad)) << bad;
  }
}

TEST(ScreenPosition, NegativeCornerIsSavedAsZero) {
  EXPECT_EQ(formatScreenPosition({-4, -8, 1280, 1000}), "0,0,1280,1000");
  EXPECT_EQ(formatScreenPosition({100, 50, 800, 600}), "100,50,800,600");
}

}  // namespace
}  // namespace vexa::app
