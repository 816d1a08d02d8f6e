// The profile readers and writers of the update subsystem.
#include "update/profile_functions.h"

#include <gtest/gtest.h>

#include "platform/win/places.h"
#include "support/test_support.h"

namespace vexa::update {
namespace {

namespace fs = std::filesystem;

// Each case rewrites the file and reads the key both ways. The header is found in any case
// anywhere in its line, and the key matches in any case. The first line that ends in the key just
// before = wins. A trailing CR is dropped, while the other blanks of the value stay.
TEST(UpdateProfile, LineScannerRules) {
  test::TempHome home;
  const fs::path file = home.path() / "scan.ini";
  const struct {
    const char* name;
    const char* text;
    const char* value;
  } cases[] = {
      {"key before any section", "UpdateURL=early\n[FenqE_Update]\nOther=1\n", ""},
      {"only in another section", "[Other]\nUpdateURL=x\n[FenqE_Update]\nA=1\n", ""},
      {"the next section ends it", "[FenqE_Update]\nA=1\n[Next]\nUpdateURL=x\n", ""},
      {"header found by containment", "  ;[fenqe_update] old\nupdateurl=http://a/b \n", "http://a/b "},
      {"blank before = is no match", "[FenqE_Update]\nUpdateURL =http://a\n", ""},
      {"value kept with its blanks", "[FenqE_Update]\r\nUpdateURL= http://a = b\r\n", " http://a = b"},
      {"tail of a longer key matches", "[FenqE_Update]\nOldUpdateURL=old\nUpdateURL=new\n", "old"},
  };
  for (const auto& c : cases) {
    test::writeFile(file, c.text);
    EXPECT_EQ(scanProfileString("FenqE_Update", "UpdateURL", file), c.value) << c.name;
    // With true as its last argument the buffered reader returns exactly what the scanner does,
    // blanks included.
    EXPECT_EQ(readTrimmedProfileString("FenqE_Update", "UpdateURL", file, true), c.value) << c.name;
  }
  // A file that does not exist reads as empty.
  EXPECT_EQ(scanProfileString("FenqE_Update", "UpdateURL", home.path() / "none.ini"), "");
}

TEST(UpdateProfile, BufferedReadTrimsAndWriteGoesToTheWindowsFolder) {
  test::TempHome home;
  // Nothing has been written yet, so the read gives empty.
  EXPECT_EQ(readTrimmedProfileString("FenqE_Update", "UpdateURL", "VEXA.INI"), "");
  // The value is stored with its blanks; only the later read trims them.
  ASSERT_TRUE(putProfileString("FenqE_Update", "UpdateURL", "VEXA.INI", "  http://h/u  "));
  // A bare file name is resolved into the Windows folder.
  EXPECT_TRUE(fs::is_regular_file(win::windowsFolder() / "VEXA.INI"));
  EXPECT_EQ(readTrimmedProfileString("FenqE_Update", "UpdateURL", "VEXA.INI"), "http://h/u");
  // A value of 300 characters comes back cut to 254.
  ASSERT_TRUE(putProfileString("FenqE_Update", "UpdateURL", "VEXA.INI", std::string(300, 'a')));
  // All 300 characters are stored, but the read holds at most 254.
  EXPECT_EQ(readTrimmedProfileString("FenqE_Update", "UpdateURL", "VEXA.INI"), std::string(254, 'a'));
  // A value that cannot stand in a profile file is refused, and the file stays.
  EXPECT_FALSE(putProfileString("FenqE_Update", "UpdateURL", "VEXA.INI", "a\nb"));
  EXPECT_EQ(readTrimmedProfileString("FenqE_Update", "UpdateURL", "VEXA.INI"), std::string(254, 'a'));
}

}  // namespace
}  // namespace vexa::update
