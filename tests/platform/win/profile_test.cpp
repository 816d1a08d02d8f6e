/*
 * Tests the INI-file functions: string and integer lookup by section and key without regard to
 * case, listing of sections and keys, writing, deleting and adding, and where a bare file name is
 * placed. The fixture writes kSample fresh before each test. Most write tests compare the whole
 * file with kSample edited by hand, so any change beyond the targeted line makes them fail.
 * kSample holds comments, an entry before any section, padded and quoted values and malformed
 * numbers for these checks.
 */
#include "platform/win/profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/win/places.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using namespace vexa;
using vexa::test::readFile;
using vexa::test::TempHome;
using vexa::test::writeFile;

namespace {

// The blanks after the URL and the blank line before [FTP] are what the trimming and insertion
// tests rely on.
const char* kSample =
    "; update settings\n"
    "orphan=before any section\n"
    "[FenqE_Update]\n"
    "UpdateURL = http://example.invalid/setup/  \n"
    "; the proxy is optional\n"
    "Proxy=\"  quoted  \"\n"
    "\n"
    "[FTP]\n"
    "USER=demo\n"
    "Number=-15\n"
    "Junk=12abc\n"
    "NoNumber=abc\n";

class Profile : public ::testing::Test {
 protected:
  void SetUp() override { writeFile(file, kSample); }
  TempHome home;
  // The file sits alone in its own folder, so the directory count in
  // RefusesWritesThatWouldDamageTheFile sees only this file.
  fs::path file = home.path() / "data" / "sample.ini";
};

}  // namespace

TEST_F(Profile, ReadsIgnoringCaseWithTrimmedValues) {
  // Section and key are given in a different case from the file; the blanks around '=' and after
  // the value are dropped.
  EXPECT_EQ(win::getProfileString("fenqe_update", "updateurl", "-", file),
            "http://example.invalid/setup/");
  EXPECT_EQ(win::getProfileString("FTP", "user", "-", file), "demo");
  // One pair of quotes around a value goes; what is inside them stays.
  EXPECT_EQ(win::getProfileString("FenqE_Update", "Proxy", "-", file), "  quoted  ");
}

TEST_F(Profile, MissingPiecesGiveTheDefault) {
  // A missing key, a missing section and a missing file each give the default.
  EXPECT_EQ(win::getProfileString("FTP", "PASSWORD", "none", file), "none");
  EXPECT_EQ(win::getProfileString("Nowhere", "USER", "none", file), "none");
  EXPECT_EQ(win::getProfileString("FTP", "USER", "none", home.path() / "missing.ini"), "none");
  // An entry before the first section belongs to no section.
  EXPECT_EQ(win::getProfileString("", "orphan", "none", file), "none");
  // A key of another section is not found.
  EXPECT_FALSE(win::findProfileString("FTP", "UpdateURL", file));
}

TEST_F(Profile, ReadsIntegers) {
  EXPECT_EQ(win::getProfileInt("FTP", "Number", 7, file), -15);
  // Leading digits are read and the rest is ignored, so 12abc gives 12.
  EXPECT_EQ(win::getProfileInt("FTP", "Junk", 7, file), 12);
  // A value with no digits gives 0, not the default; only a missing key gives 7.
  EXPECT_EQ(win::getProfileInt("FTP", "NoNumber", 7, file), 0);
  EXPECT_EQ(win::getProfileInt("FTP", "Missing", 7, file), 7);
}

TEST_F(Profile, ListsSectionsAndKeysInFileOrder) {
  // Names come back as spelled in the file and in file order; the orphan entry adds no section.
  EXPECT_EQ(win::profileSections(file), (std::vector<std::string>{"FenqE_Update", "FTP"}));
  EXPECT_EQ(win::profileKeys("ftp", file),
            (std::vector<std::string>{"USER", "Number", "Junk", "NoNumber"}));
  EXPECT_TRUE(win::profileKeys("none", file).empty());
}

TEST_F(Profile, WritingAKeyChangesOnlyItsLine) {
  // The key is matched without regard to case, but the line keeps the file's spelling UpdateURL
  // and is rewritten as Key=value with no blanks; every other byte stays the same.
  ASSERT_TRUE(win::writeProfileString("fenqe_update", "UPDATEURL", "http://new/", file));
  std::string expected = kSample;
  expected.replace(expected.find("UpdateURL = http://example.invalid/setup/  "),
                   std::string("UpdateURL = http://example.invalid/setup/  ").size(),
                   "UpdateURL=http://new/");
  EXPECT_EQ(readFile(file), expected);
}

TEST_F(Profile, NewKeyGoesAtTheEndOfItsSectionBeforeTheBlankLine) {
  // Server=s1 goes after the Proxy line and before the blank line ahead of [FTP], so the blank
  // line still separates the sections.
  ASSERT_TRUE(win::writeProfileString("FenqE_Update", "Server", "s1", file));
  std::string expected = kSample;
  expected.insert(expected.find("\n[FTP]"), "Server=s1\n");
  EXPECT_EQ(readFile(file), expected);
}

TEST_F(Profile, MissingSectionAndFileAreCreated) {
  ASSERT_TRUE(win::writeProfileString("New", "Key", "v", file));
  // A missing section is appended after a blank line. A new file gets no leading blank line, and
  // its missing parent folders are created.
  EXPECT_EQ(readFile(file), std::string(kSample) + "\n[New]\nKey=v\n");

  const fs::path fresh = home.path() / "deep" / "er" / "fresh.ini";
  ASSERT_TRUE(win::writeProfileString("S", "K", "1", fresh));
  EXPECT_EQ(readFile(fresh), "[S]\nK=1\n");
}

TEST_F(Profile, DeletesAKeyOrAWholeSection) {
  ASSERT_TRUE(win::deleteProfileKey("ftp", "number", file));
  std::string expected = kSample;
  expected.erase(expected.find("Number=-15\n"), std::string("Number=-15\n").size());
  EXPECT_EQ(readFile(file), expected);

  // Deleting a section removes its header, its entries, the comment inside it and the blank line,
  // up to the next header; text before the first section stays.
  ASSERT_TRUE(win::deleteProfileSection("FENQE_UPDATE", file));
  EXPECT_EQ(readFile(file),
            "; update settings\norphan=before any section\n[FTP]\nUSER=demo\nJunk=12abc\n"
            "NoNumber=abc\n");
  // Nothing to delete is no failure and does not create a file.
  EXPECT_TRUE(win::deleteProfileSection("S", home.path() / "none.ini"));
  EXPECT_FALSE(fs::exists(home.path() / "none.ini"));
}

TEST_F(Profile, KeepsWindowsLineEndsAndByteOrderMark) {
  // The file starts with a byte order mark and uses CRLF line ends.
  writeFile(file, "\xEF\xBB\xBF[A]\r\nx=1\r\n; note\r\n");
  ASSERT_TRUE(win::writeProfileString("a", "X", "2", file));
  // The mark and the CRLF ends survive the write, and the key keeps its lower-case spelling x.
  EXPECT_EQ(readFile(file), "\xEF\xBB\xBF[A]\r\nx=2\r\n; note\r\n");
}

TEST_F(Profile, ReadsAFileInTheTurkishCodePage) {
  writeFile(file,
            "[A]\nName=\xDE"
            "eker\n");  // "Şeker" in Windows-1254
  // The stored bytes are read in that code page and returned converted.
  EXPECT_EQ(win::getProfileString("A", "Name", "", file), "Şeker");
}

TEST_F(Profile, RefusesWritesThatWouldDamageTheFile) {
  const std::string before = readFile(file);
  // Each of these writes is refused: a value with a line break, a ']' in the section name, an '='
  // in the key, and an empty key, since each would give lines that read back differently.
  EXPECT_FALSE(win::writeProfileString("FTP", "USER", "a\n[Injected]", file));
  EXPECT_FALSE(win::writeProfileString("F]", "USER", "x", file));
  EXPECT_FALSE(win::writeProfileString("FTP", "A=B", "x", file));
  EXPECT_FALSE(win::writeProfileString("FTP", "", "x", file));
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  // Making the file read-only causes the write to fail too, and the file keeps its earlier
  // content.
  EXPECT_FALSE(win::writeProfileString("FTP", "USER", "other", file));
  EXPECT_EQ(readFile(file), before);
  // Nothing is left beside the file.
  int entries = 0;
  // The data folder still holds only sample.ini, so the failed writes leave no other file behind.
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(file.parent_path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST_F(Profile, ANameWithoutFolderLiesInTheWindowsFolder) {
  // A name without a folder is resolved under windowsFolder(), and the file is created there.
  ASSERT_TRUE(win::writeProfileString("FenqE_Update", "UpdateURL", "http://u/", "VEXA.INI"));
  EXPECT_EQ(readFile(win::windowsFolder() / "VEXA.INI"), "[FenqE_Update]\nUpdateURL=http://u/\n");
  // A file copied over from Windows under a lower-case name is the same file.
  fs::rename(win::windowsFolder() / "VEXA.INI", win::windowsFolder() / "vexa.ini");
  // Reading finds the file even though its name on disk is now lower case.
  EXPECT_EQ(win::getProfileString("FenqE_Update", "UpdateURL", "", "VEXA.INI"), "http://u/");
  ASSERT_TRUE(win::writeProfileString("FenqE_Update", "UpdateURL", "http://v/", "VEXA.INI"));
  EXPECT_EQ(readFile(win::windowsFolder() / "vexa.ini"), "[FenqE_Update]\nUpdateURL=http://v/\n");
  // Writing updates the existing lower-case file and creates no second file under the upper-case
  // name.
  EXPECT_FALSE(fs::exists(win::windowsFolder() / "VEXA.INI"));
}

TEST_F(Profile, AddsAnEmptySectionOnlyWhenMissing) {
  ASSERT_TRUE(win::addProfileSection("ftp", file));
  // An existing section, matched without regard to case, leaves the file unchanged and still
  // returns true.
  EXPECT_EQ(readFile(file), kSample);
  ASSERT_TRUE(win::addProfileSection("Empty", file));
  EXPECT_EQ(readFile(file), std::string(kSample) + "\n[Empty]\n");
  EXPECT_TRUE(win::profileKeys("EMPTY", file).empty());
  // A ']' in the name is refused, and so is any addition to a read-only file.
  EXPECT_FALSE(win::addProfileSection("bad]name", file));
  ::chmod(file.c_str(), 0444);
  EXPECT_FALSE(win::addProfileSection("Another", file));
}
