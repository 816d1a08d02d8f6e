// The help book: every topic name the program or a menu's help key asks for has a page, every
// page is compiled in, every link between pages lands on a page and anchor that exist, and every
// page can be reached from the contents.
#include "common/help_topics.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace vexa {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = VEXA_SOURCE_DIR;
const fs::path kBook = kSource / "resources" / "help";

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The first group of every match of `pattern` in `text`.
std::vector<std::string> captures(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> out;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
    out.push_back((*it)[1]);
  }
  return out;
}

// The names of the anchors of a page (<a name="x"> or id="x").
std::set<std::string> anchorsOf(const std::string& html) {
  static const std::regex anchor(R"re((?:name|id)\s*=\s*"([^"]+)")re");
  const std::vector<std::string> names = captures(html, anchor);
  return {names.begin(), names.end()};
}

// The targets of a page's links, as written.
std::vector<std::string> linksOf(const std::string& html) {
  static const std::regex href(R"re(href\s*=\s*"([^"]*)")re");
  return captures(html, href);
}

// True when the page reference ("file.html#anchor") names a page of the book and, with an anchor,
// an anchor of that page.
::testing::AssertionResult landsOnPage(const std::string& ref) {
  const std::string file = helpPageFile(ref);
  if (file.empty() || file.find('/') != std::string::npos || file.find(':') != std::string::npos) {
    return ::testing::AssertionFailure() << "\"" << ref << "\" is no page of the book";
  }
  if (!fs::is_regular_file(kBook / file)) {
    return ::testing::AssertionFailure() << "no page " << file;
  }
  const auto hash = ref.find('#');
  if (hash != std::string::npos) {
    const std::string anchor = ref.substr(hash + 1);
    if (!anchorsOf(readText(kBook / file)).count(anchor)) {
      return ::testing::AssertionFailure() << file << " has no anchor \"" << anchor << "\"";
    }
  }
  return ::testing::AssertionSuccess();
}

std::set<std::string> bookPages() {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(kBook)) {
    if (e.path().extension() == ".html") out.insert(e.path().filename().string());
  }
  return out;
}

// Every topic the program's code asks for, and every help key of the menus' items.
const char* const kAskedTopics[] = {
    // The main window and every window's Help > Index and Help Contents.
    "HelpIndex", "HelpContents",
    // Context Help of the windows and panes.
    "Feed Ingredient Data", "Nutrient Data", "Nutrient Ratios", "Feed Ingredient Groups",
    "Dual Data Entry Window", "Dual Data Enry Window", "Active Matrix Writing",
    // F1 in the dialogs of the settings, the users, the login and the operations.
    "Settings", "Users", "Login", "Operations", "New Operation", "Base Operation Info",
    "Reference Matrices", "Report Editor", "NRC-2001 Dairy", "Manual Formulation",
    // Help > Commands and Help > Using help of the NASEM-2021 window.
    "NASEM-2021 Dairy", "Using Help",
    // The help keys of the menus' items.
    "File", "File_New", "File_Open", "File_Save", "File_Saveas", "File_Save_As", "File_Print",
    "File_Printer_Setup", "File_Exit", "Edit", "Undo", "Cut", "Copy", "Paste", "Append",
    "Delete", "SetFont", "WindowCascade", "WindowTile",
};

TEST(HelpBook, EveryTopicTheProgramAsksForHasAPage) {
  for (const char* topic : kAskedTopics) {
    SCOPED_TRACE(topic);
    const std::string page = helpPageOf(topic);
    ASSERT_FALSE(page.empty()) << "the table has no page for the topic";
    EXPECT_TRUE(landsOnPage(page));
  }
  EXPECT_EQ(helpPageOf("HelpIndex"), "index.html");
  EXPECT_EQ(helpPageOf("HelpContents"), "contents.html");
  EXPECT_EQ(helpPageOf("  nutrient data "), "nutrient_data.html");
  EXPECT_EQ(helpPageOf("No Such Topic"), "");
}

// A topic named in the code as a literal (a window's Context Help, the report editor's) must be
// one the table knows: a new window whose topic has no page fails here.
TEST(HelpBook, EveryTopicNamedInTheCodeIsInTheTable) {
  static const std::regex call(
      R"re((?:showWindowHelp\s*\([^,;]*,|installDialogHelp\s*\([^,;]*,|HELPOPEN\s*\(|showHelp\s*\(|showHelpTopic\s*\()\s*"([^"]+)")re");
  static const std::regex returned(R"re(return\s+"([^"]+)";)re");
  int found = 0;
  for (const auto& e : fs::recursive_directory_iterator(kSource / "src")) {
    if (e.path().extension() != ".cpp") continue;
    const std::string text = readText(e.path());
    if (text.find("Help") == std::string::npos && text.find("HELPOPEN") == std::string::npos) {
      continue;
    }
    std::vector<std::string> topics = captures(text, call);
    // The composite windows' pane topics and their topic with no pane active.
    if (e.path().filename() == "composite_frame.cpp") {
      const auto from = text.find("paneHelpTopic(PaneTable");
      const auto to = text.find("compositeHelpTopic(", from);
      const std::string body = text.substr(from, to - from);
      for (const std::string& t : captures(body, returned)) topics.push_back(t);
      static const std::regex dual(R"re("(Dual Data En[^"]*)")re");
      for (const std::string& t : captures(text, dual)) topics.push_back(t);
    }
    for (const std::string& t : topics) {
      ++found;
      EXPECT_FALSE(helpPageOf(t).empty()) << e.path().filename() << " asks for \"" << t << "\"";
    }
  }
  // The windows' Context Help, the NASEM window's two items, the report editor, the panes.
  EXPECT_GE(found, 16) << "the scan found too few topics: has the way windows ask changed?";
}

TEST(HelpBook, EveryPageIsCompiledInAndEveryTablePageExists) {
  const std::string qrc = readText(kSource / "resources" / "help.qrc");
  static const std::regex file(R"re(<file>help/([^<]+)</file>)re");
  const std::vector<std::string> files = captures(qrc, file);
  const std::set<std::string> listed(files.begin(), files.end());
  EXPECT_EQ(listed, bookPages()) << "help.qrc and resources/help/ differ";
  for (const HelpTopic& t : helpTopics()) {
    EXPECT_TRUE(landsOnPage(t.page)) << t.topic;
  }
}

TEST(HelpBook, EveryLinkBetweenPagesResolves) {
  int links = 0;
  for (const std::string& page : bookPages()) {
    const std::string html = readText(kBook / page);
    EXPECT_NE(html.find("<title>"), std::string::npos) << page << " has no title";
    for (const std::string& ref : linksOf(html)) {
      ++links;
      const std::string target = ref.rfind('#', 0) == 0 ? page + ref : ref;
      EXPECT_TRUE(landsOnPage(target)) << "in " << page;
    }
  }
  EXPECT_GT(links, 100);
}

// Every page can be found: it is reached from the contents by links, and the index names it.
TEST(HelpBook, EveryPageIsReachedFromTheContentsAndListedInTheIndex) {
  std::set<std::string> seen = {"contents.html"};
  std::deque<std::string> todo = {"contents.html"};
  while (!todo.empty()) {
    const std::string page = todo.front();
    todo.pop_front();
    for (const std::string& ref : linksOf(readText(kBook / page))) {
      const std::string file = helpPageFile(ref);
      if (!file.empty() && fs::is_regular_file(kBook / file) && seen.insert(file).second) {
        todo.push_back(file);
      }
    }
  }
  EXPECT_EQ(seen, bookPages());
  std::set<std::string> indexed;
  for (const std::string& ref : linksOf(readText(kBook / "index.html"))) {
    indexed.insert(helpPageFile(ref));
  }
  for (const std::string& page : bookPages()) {
    if (page != "index.html") EXPECT_TRUE(indexed.count(page)) << page << " is not in the index";
  }
}

}  // namespace
}  // namespace vexa
