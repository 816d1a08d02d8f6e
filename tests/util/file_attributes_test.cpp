/*
 * Checks FileAttributes, which converts between attribute letters and attribute bit numbers and
 * maps a file's owner write permission to the read-only attribute. The two static conversions are
 * tested on their own. An object built from a path exposes attributeNumber and attributeLetters,
 * and clearReadOnly and setAttributes refresh both after changing the file's mode.
 */
#include "util/file_attributes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/test_support.h"

using namespace vexa;
using vexa::test::TempHome;
using vexa::test::writeFile;

TEST(FileAttributes, LettersToNumber) {
  // Letters are case-sensitive and a repeat counts once. N gives 0x80 only when it stands alone,
  // since NR gives just R's 0x1, and unknown letters add nothing.
  const struct {
    const char* letters;
    std::uint32_t number;
  } cases[] = {
      {"RH", 0x3}, {"rs", 0x600}, {"OR", 0x401}, {"N", 0x80}, {"NR", 0x1},           {"n", 0},
      {"", 0},     {"xyz", 0},    {"RRR", 0x1},  {"E", 0x40}, {"TCAOSHDRrsE", 0xF77}};
  for (const auto& c : cases)
    EXPECT_EQ(FileAttributes::attributesFromLetters(c.letters), c.number) << c.letters;
}

TEST(FileAttributes, NumberToLetters) {
  EXPECT_EQ(FileAttributes::lettersFromAttributes(0x27), "ASHR");
  EXPECT_EQ(FileAttributes::lettersFromAttributes(0x400), "Or");
  EXPECT_EQ(FileAttributes::lettersFromAttributes(0x80), "");
  EXPECT_EQ(FileAttributes::lettersFromAttributes(0x40), "");
  // Every bit set yields every letter except E and N, which the number-to-letters direction never
  // emits, even for their own numbers.
  EXPECT_EQ(FileAttributes::lettersFromAttributes(0xFFFFFFFF), "TCAOSHDRrs");
}

TEST(FileAttributes, MissingFile) {
  TempHome home;
  FileAttributes fa((home.path() / "NONE.DBF").string());
  // A path that does not exist reports every bit set, and clearReadOnly fails without changing it.
  EXPECT_EQ(fa.attributeNumber, 0xFFFFFFFFu);
  EXPECT_EQ(fa.attributeLetters, "TCAOSHDRrs");
  EXPECT_FALSE(fa.clearReadOnly());
  EXPECT_EQ(fa.attributeNumber, 0xFFFFFFFFu);
}

TEST(FileAttributes, ClearReadOnlyTouchesOnlyTheOwnerWriteBit) {
  TempHome home;
  const auto path = home.path() / "MATKUMAD7.DBF";
  writeFile(path, "x");
  // Mode 0454 leaves only the owner write bit to change, so the group execute bit and the other
  // bits must survive clearReadOnly.
  ASSERT_EQ(::chmod(path.c_str(), 0454), 0);
  FileAttributes fa(path.string());
  EXPECT_EQ(fa.attributeNumber, 0x1u);
  EXPECT_EQ(fa.attributeLetters, "R");
  EXPECT_TRUE(fa.clearReadOnly());
  // With no read-only bit left, the number becomes 0x80 and the letters are empty.
  EXPECT_EQ(fa.attributeNumber, 0x80u);
  EXPECT_EQ(fa.attributeLetters, "");
  struct stat st {};
  ::stat(path.c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0654u);

  EXPECT_TRUE(fa.setAttributes("AHR"));  // only read-only has a counterpart
  EXPECT_EQ(fa.attributeLetters, "R");
  ::stat(path.c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0454u);
}
