/*
 * Checks ProfileFile, which reads and writes sections of key=value lines in an INI file. Section
 * and key names match without regard to case, values are trimmed, and writes create the file and
 * the section as needed. A bare file name is placed in the Windows folder, and fileName can point
 * the same object at another file.
 */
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
  // Yes, on and true in any case count as true, also inside quotes with spaces around them; 1, Y,
  // an empty value, no and a missing key count as false.
  for (const char* key : {"a", "b", "c", "d", "i"}) EXPECT_TRUE(ini.readLogical("S", key)) << key;
  for (const char* key : {"e", "f", "g", "h", "missing"})
    EXPECT_FALSE(ini.readLogical("S", key)) << key;
  EXPECT_FALSE(ini.readLogical("Missing", "a"));
}

TEST_F(IniFile, WritesNumbersAndLogicalValues) {
  ASSERT_TRUE(ini.writeInt("S", "n", -15));
  ASSERT_TRUE(ini.writeLogical("S", "flag", false));
  ASSERT_TRUE(ini.writeString("S", "name", "Vexa"));
  // Writes append to a new file in call order, and a logical value is stored as TRUE or FALSE.
  EXPECT_EQ(readFile(path), "[S]\nn=-15\nflag=FALSE\nname=Vexa\n");
  EXPECT_EQ(ini.readInt("S", "n"), -15);
  // A value that is not a number reads as 0.
  EXPECT_EQ(ini.readInt("S", "name"), 0);
  EXPECT_EQ(ini.readStringUpper("s", "NAME"), "VEXA");
  EXPECT_FALSE(ini.readLogical("S", "flag"));
}

TEST_F(IniFile, BlankAndMissingValuesAreEmpty) {
  writeFile(path, "[S]\nblank=   \n");
  EXPECT_EQ(ini.readString("S", "blank"), "");
  EXPECT_EQ(ini.readString("S", "missing"), "");
  EXPECT_EQ(ini.readInt("S", "missing"), 0);
  EXPECT_TRUE(ini.readSection("Missing").empty());
}

TEST_F(IniFile, SectionsAndDeletion) {
  writeFile(path, "[Keep]\nx=1\n\n[Pairs]\nAlpha= one \nBeta=two\nB=3\n");
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(ini.readSection("pairs"), (Pairs{{"Alpha", "one"}, {"Beta", "two"}, {"B", "3"}}));
  ASSERT_TRUE(ini.deleteEntry("Pairs", "beta"));
  EXPECT_EQ(ini.readSection("Pairs"), (Pairs{{"Alpha", "one"}, {"B", "3"}}));
  ASSERT_TRUE(ini.deleteSection("PAIRS"));
  EXPECT_TRUE(ini.readSection("Pairs").empty());
  // Deleting a section removes its header and all its lines, leaving the other section as it was.
  EXPECT_EQ(readFile(path), "[Keep]\nx=1\n\n");
}

TEST_F(IniFile, CreateEmptiesTheFile) {
  writeFile(path, "[S]\nx=1\n");
  EXPECT_TRUE(ini.createEmptyFile());
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(fs::file_size(path), 0u);

  ProfileFile reserved("  win ");
  // A reserved name is refused, and no file appears under either the trimmed or the raw name.
  EXPECT_FALSE(reserved.createEmptyFile());
  EXPECT_FALSE(fs::exists(win::windowsFolder() / "win"));
  EXPECT_FALSE(fs::exists(win::windowsFolder() / "  win "));
}

TEST_F(IniFile, ANameWithoutFolderIsInTheWindowsFolder) {
  ProfileFile vexa("VEXA.INI");
  EXPECT_EQ(vexa.fileName(), "VEXA.INI");
  ASSERT_TRUE(vexa.createEmptyFile());
  EXPECT_TRUE(fs::exists(win::windowsFolder() / "VEXA.INI"));
  ASSERT_TRUE(vexa.writeString("FenqE_Update", "UpdateURL", "http://u/"));
  // fileName with an argument switches the file and returns the new name, so a read of the other
  // file finds nothing.
  EXPECT_EQ(vexa.fileName(path.string()), path.string());
  EXPECT_EQ(vexa.readString("FenqE_Update", "UpdateURL"), "");
  vexa.fileName("VEXA.INI");
  EXPECT_EQ(vexa.readString("fenqe_update", "updateurl"), "http://u/");
}
