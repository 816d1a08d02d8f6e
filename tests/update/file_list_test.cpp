// The rules of the update window's lists and of its up-to-date test.
#include "update/file_list.h"

#include <gtest/gtest.h>

namespace vexa::update {
namespace {

rt::Date ymd(int y, int m, int d) { return rt::Date::fromYmd(y, m, d); }

TEST(FileList, EntriesFoldersAndSizes) {
  const ListEntry e = makeEntry({"setup.tar.gz", 12, "", ymd(2010, 1, 2), "03:04:05", "A"});
  EXPECT_EQ(e.shown, (std::array<std::string, 6>{"setup", "tar.gz", "12", "02/01/2010", "03:04:05", "A"}));
  EXPECT_EQ(e.sortName, "setup.tar.gz");
  const ListEntry f = makeEntry({"[old.dir]", std::nullopt, "<Dir>", ymd(2010, 1, 2), "", "D"});
  EXPECT_EQ(f.shown[0], "[old.dir]");
  EXPECT_EQ(f.shown[1], "");
  EXPECT_EQ(f.shown[2], "<Dir>");
  EXPECT_EQ(f.sortSize, 0u);

  EXPECT_EQ(shortenFromStart(std::string(40, 'a'), 40), std::string(40, 'a'));
  std::string text;
  for (int i = 0; i < 45; ++i) text += static_cast<char>('A' + i % 26);
  EXPECT_EQ(shortenFromStart(text, 40), "..." + text.substr(4));
  EXPECT_EQ(shortenFromStart(text, 40).size(), 44u);

  const Listing rows = {{"Fenq27E-setup.exe.old", 1, "", {}, "", ""},
                        {"Fenq27E-setup.exe", 2, "", {}, "", ""}};
  EXPECT_EQ(sizeOfEntry(rows, "Fenq27E-setup.exe"), 1u);
  EXPECT_EQ(sizeOfEntry(rows, "other"), 0u);

  // Only the entry spelled exactly like the setup file is kept.
  const Listing kept = keptRows({{"FENQ27E-SETUP.EXE", 1, "", {}, "", ""},
                                 {"fenq27e-setup.exe", 1, "", {}, "", ""},
                                 {"Fenq27E-setup.exe", 3, "", {}, "", ""},
                                 {"Fenq27E-setup.exe", 0, "", {}, "", "D"}},
                                "Fenq27E-setup.exe");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].bytes, 3u);
}

TEST(FileList, Sorting) {
  std::vector<ListEntry> entries = {
      makeEntry({"b.exe", 300, "", ymd(2010, 1, 2), "10:00:00", "A"}),
      makeEntry({"a.zip", 100, "", ymd(2009, 12, 15), "09:00:00", "R"}),
      makeEntry({"c.dat", 200, "", ymd(2010, 1, 2), "08:00:00", ""}),
  };
  auto names = [&] {
    std::string s;
    for (const ListEntry& e : entries) s += e.sortName.substr(0, 1);
    return s;
  };
  SortState state;  // a new list sorts by name, ascending
  const struct {
    Column click;
    const char* order;
    bool ascending;
  } clicks[] = {
      {Column::Size, "acb", true},   {Column::Size, "bca", false},
      {Column::Type, "cba", true},    {Column::Attributes, "cba", true},  // every pair equal: stays
      {Column::Name, "abc", true},   {Column::Name, "cba", false},
      {Column::Date, "acb", true},   // 15/12/2009 before 02/01/2010, then by time
      {Column::Time, "acb", true},
  };
  for (const auto& c : clicks) {
    chooseColumn(state, c.click);
    sortEntries(entries, state);
    EXPECT_EQ(names(), c.order) << static_cast<int>(c.click);
    EXPECT_EQ(state.ascending, c.ascending);
  }
  // A first click on the name of a new list sorts it descending.
  SortState fresh;
  chooseColumn(fresh, Column::Name);
  EXPECT_FALSE(fresh.ascending);
}

TEST(FileList, StatusTexts) {
  EXPECT_EQ(internetStatusText(10), "Resolving Name ... ");
  EXPECT_EQ(internetStatusText(21), "Connected to Server");
  EXPECT_EQ(internetStatusText(51), "Connection closed");
  EXPECT_EQ(internetStatusText(60), std::nullopt);
  EXPECT_EQ(internetStatusText(999), "Unkown FTP Status");
}

TEST(FileList, UpToDateTest) {
  const std::string setup = "Fenq27E-setup.exe";
  UpToDateFacts f;
  f.remoteName = setup;
  f.remoteDate = ymd(2010, 3, 12);
  f.programDate = ymd(2011, 1, 1);
  f.setupFileDate = ymd(2011, 1, 1);
  f.setupFilePath = "/home/u/Zqv-Setup/Fenq27E-setup.exe";
  std::string message;
  // No local entry: never up to date.
  EXPECT_FALSE(isUpToDate(f, setup, message));
  f.localListHasEntry = true;
  // The program is newer.
  EXPECT_TRUE(isUpToDate(f, setup, message));
  EXPECT_EQ(message, "");
  // The program is older, the downloaded setup file of the same day.
  f.programDate = ymd(2010, 3, 11);
  f.setupFileDate = ymd(2010, 3, 12);
  EXPECT_TRUE(isUpToDate(f, setup, message));
  EXPECT_EQ(message, "/home/u/Zqv-Setup/Fenq27E-setup.exe setup file is up to date...");
  // Both older: download.
  message.clear();
  f.setupFileDate = ymd(2010, 3, 11);
  EXPECT_FALSE(isUpToDate(f, setup, message));
  EXPECT_EQ(message, "");
  // No program file, no setup file.
  f.programDate.reset();
  f.setupFileDate.reset();
  EXPECT_FALSE(isUpToDate(f, setup, message));
}

}  // namespace
}  // namespace vexa::update
