// The local folder listing of the update subsystem.
#include "update/listing.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/test_support.h"

namespace vexa::update {
namespace {

namespace fs = std::filesystem;

// 0x37 sets two bits more than 0x31 and gains H and S between the other letters, so the letters
// come out in the order A, D, H, R, S. A bit with no letter, such as 0x80, adds nothing.
TEST(UpdateListing, AttributeLetters) {
  EXPECT_EQ(attributeLettersOf(0x31), "ADR");
  EXPECT_EQ(attributeLettersOf(0x37), "ADHRS");
  EXPECT_EQ(attributeLettersOf(0x80), "");
  EXPECT_EQ(attributeLettersOf(0), "");
}

TEST(UpdateListing, RowsInUtcAndNoMatch) {
  test::TempHome home;
  const fs::path folder = home.path() / "setup";
  test::writeFile(folder / "Fenq27E-setup.exe", std::string(1234, 'x'));
  fs::create_directories(folder / "old");
  // 2009-12-15 23:30:05 UTC: the local date may be another day, the row keeps UTC.
  const auto when = std::chrono::sys_days{std::chrono::year{2009} / 12 / 15} +
                    std::chrono::hours{23} + std::chrono::minutes{30} + std::chrono::seconds{5};
  fs::last_write_time(folder / "Fenq27E-setup.exe",
                      fs::file_time_type::clock::from_sys(std::chrono::system_clock::time_point(when)));

  // The pattern is in upper case yet matches the file, so matching ignores case while the row
  // keeps the name as it is on disk.
  const Listing one = listLocalFolder((folder / "FENQ27E-SETUP.EXE").string());
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].name, "Fenq27E-setup.exe");
  EXPECT_EQ(one[0].bytes, 1234u);
  EXPECT_EQ(one[0].date, rt::Date::fromYmd(2009, 12, 15));
  EXPECT_EQ(one[0].time, "23:30:05");
  // The plain file written here carries no attribute letter at all.
  EXPECT_EQ(one[0].attributes, "");

  EXPECT_TRUE(listLocalFolder((folder / "*.zip").string()).empty());
  // A folder that does not exist gives an empty listing rather than an error.
  EXPECT_TRUE(listLocalFolder((home.path() / "missing" / "*.*").string()).empty());

  const Listing all = listLocalFolder((folder / "*.*").string());
  // *.* also brings in the . and .. entries, ahead of the file and the subfolder.
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].name, ".");
  EXPECT_EQ(all[1].name, "..");
  EXPECT_EQ(all[2].name, "Fenq27E-setup.exe");
  EXPECT_EQ(all[3].name, "old");
  EXPECT_EQ(all[3].attributes, "D");
}

}  // namespace
}  // namespace vexa::update
