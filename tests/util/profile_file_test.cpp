#include "util/profile_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/win/places.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using namespace vexa;
using vexa::test::readFile;
using vexa::test::TempHome;
using vexa::test::writeFile;

class IniFile : public ::testing::Test {
 protected:
  TempHome home;
  fs::path path = home.path() / "set.ini";
  ProfileFile ini{path.string()};
};

TEST_F(IniFile, ReadsLogicalValues) {
  writeFile(path, "[S]\na=  Yes  \nb=on\nc=TRUE\nd=true\ne=1\nf=Y\ng=\nh=no\ni=  \"yes\" \n");
  for (const char* key : {"a", "b", "c", "d", "i"}) EXPECT_TRUE(ini.GETLOGIC("S", key)) << key;
  for (const char* key : {"e", "f", "g", "h", "missing"})
    EXPECT_FALSE(ini.GETLOGIC("S", key)) << key;
  EXPECT_FALSE(ini.GETLOGIC("Missing", "a"));
}

TEST_F(IniFile, WritesNumbersAndLogicalValues) {
  ASSERT_TRUE(ini.SETINT("S", "n", -15));
  ASSERT_TRUE(ini.SETLOGIC("S", "flag", false));
  ASSERT_TRUE(ini.SETSTRING("S", "name", "Vexa"));
  EXPECT_EQ(readFile(path), "[S]\nn=-15\nflag=FALSE\nname=Vexa\n");
  EXPECT_EQ(ini.GETINT("S", "n"), -15);
  EXPECT_EQ(ini.GETINT("S", "name"), 0);
  EXPECT_EQ(ini.GETSTRINGUPPER("s", "NAME"), "VEXA");
  EXPECT_FALSE(ini.GETLOGIC("S", "flag"));
}

TEST_F(IniFile, BlankAndMissingValuesAreEmpty) {
  writeFile(path, "[S]\nblank=   \n");
  EXPECT_EQ(ini.GETSTRING("S", "blank"), "");
  EXPECT_EQ(ini.GETSTRING("S", "missing"), "");
  EXPECT_EQ(ini.GETINT("S", "missing"), 0);
  EXPECT_TRUE(ini.GETSECTION("Missing").empty());
}

TEST_F(IniFile, SectionsAndDeletion) {
  writeFile(path, "[Keep]\nx=1\n\n[Pairs]\nAlpha= one \nBeta=two\nB=3\n");
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(ini.GETSECTION("pairs"), (Pairs{{"Alpha", "one"}, {"Beta", "two"}, {"B", "3"}}));
  ASSERT_TRUE(ini.DELETEENTRY("Pairs", "beta"));
  EXPECT_EQ(ini.GETSECTION("Pairs"), (Pairs{{"Alpha", "one"}, {"B", "3"}}));
  ASSERT_TRUE(ini.DELETESECTION("PAIRS"));
  EXPECT_TRUE(ini.GETSECTION("Pairs").empty());
  EXPECT_EQ(readFile(path), "[Keep]\nx=1\n\n");
}

TEST_F(IniFile, CreateEmptiesTheFile) {
  writeFile(path, "[S]\nx=1\n");
  EXPECT_TRUE(ini.CREATE());
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(fs::file_size(path), 0u);

  ProfileFile reserved("  win ");
  EXPECT_FALSE(reserved.CREATE());
  EXPECT_FALSE(fs::exists(win::windowsFolder() / "win"));
  EXPECT_FALSE(fs::exists(win::windowsFolder() / "  win "));
}

TEST_F(IniFile, ANameWithoutFolderIsInTheWindowsFolder) {
  ProfileFile vexa("VEXA.INI");
  EXPECT_EQ(vexa.FILENAME(), "VEXA.INI");
  ASSERT_TRUE(vexa.CREATE());
  EXPECT_TRUE(fs::exists(win::windowsFolder() / "VEXA.INI"));
  ASSERT_TRUE(vexa.SETSTRING("FenqE_Update", "UpdateURL", "http://u/"));
  EXPECT_EQ(vexa.FILENAME(path.string()), path.string());
  EXPECT_EQ(vexa.GETSTRING("FenqE_Update", "UpdateURL"), "");
  vexa.FILENAME("VEXA.INI");
  EXPECT_EQ(vexa.GETSTRING("fenqe_update", "updateurl"), "http://u/");
}
