#include <gtest/gtest.h>

#include <random>
#include <set>

#include "platform/rt/cp1254.h"
#include "platform/rt/crypt.h"
#include "platform/rt/strings.h"
#include "platform/rt/utf8.h"

using namespace vexa::rt;

namespace {

// The bytes a CP1254 text may hold: printable ASCII and every assigned byte from 0x80 up.
bool assignedPrintable(unsigned char b) {
  if (b < 0x20 || b == 0x7F) return false;
  switch (b) {
    case 0x81: case 0x8D: case 0x8E: case 0x8F: case 0x90: case 0x9D: case 0x9E: return false;
    default: return true;
  }
}

std::string randomCp1254Text(std::mt19937& rng) {
  std::uniform_int_distribution<int> length(0, 24);
  std::uniform_int_distribution<int> byte(0x20, 0xFF);
  std::bernoulli_distribution blank(0.25);
  std::string bytes;
  for (int n = length(rng); n > 0; --n) {
    if (blank(rng)) {
      bytes.push_back(' ');
      continue;
    }
    int b = 0;
    do b = byte(rng); while (!assignedPrintable(static_cast<unsigned char>(b)));
    bytes.push_back(static_cast<char>(b));
  }
  return cp1254ToUtf8(bytes);
}

std::string randomKey(std::mt19937& rng) {
  std::uniform_int_distribution<int> length(0, 8);
  std::uniform_int_distribution<int> letter('A', 'Z');
  std::string key;
  for (int n = length(rng); n > 0; --n) key.push_back(static_cast<char>(letter(rng)));
  return key;
}

}  // namespace

TEST(RtCrypt, PropertiesHoldOverRandomCp1254Texts) {
  std::mt19937 rng(20240229);
  for (int i = 0; i < 5000; ++i) {
    const std::string text = randomCp1254Text(rng);
    const std::string key = randomKey(rng);
    const std::string enc = Crypt(text, key);
    SCOPED_TRACE("case " + std::to_string(i) + " key " + key);
    // Same number of characters, and back again with the same key.
    ASSERT_EQ(Len(enc), Len(text));
    ASSERT_EQ(Crypt(enc, key), text);
    // A non-blank text never comes out blank; blanks stay where they were.
    ASSERT_EQ(IsBlank(enc), IsBlank(text));
    const std::u32string t32 = toU32(text);
    const std::u32string e32 = toU32(enc);
    for (std::size_t k = 0; k < t32.size(); ++k) ASSERT_EQ(t32[k] == U' ', e32[k] == U' ');
    // Every character is one a CP1254 table holds, and none is a control or unassigned byte.
    const std::string bytes = utf8ToCp1254(enc);
    ASSERT_EQ(cp1254ToUtf8(bytes), enc);
    for (char c : bytes) ASSERT_TRUE(assignedPrintable(static_cast<unsigned char>(c)));
  }
}

TEST(RtCrypt, EnciphersWithTheKeyAndPosition) {
  const std::string value = "     12.500";
  const std::string enc = Crypt(value, "ZUKE");
  EXPECT_NE(enc, value);
  EXPECT_EQ(Left(enc, 5), "     ");
  EXPECT_NE(Crypt(value, "PLUD"), enc);
  // The same character at two positions usually differs: no simple substitution.
  const std::u32string same = toU32(Crypt("1111111111", "ZUKE"));
  EXPECT_GT(std::set<char32_t>(same.begin(), same.end()).size(), 3u);
}

TEST(RtCrypt, PaddingAddedAfterEncipheringReadsBackAsBlanks) {
  const std::string enc = Crypt("  3.25", "VORIK");
  EXPECT_EQ(Crypt(PadR(enc, 11), "VORIK"), "  3.25     ");
}

TEST(RtCrypt, CharactersOutsideTheAlphabetPassThrough) {
  const std::string text = "a\tb\r\n\xC2\xA0漢\xFF";  // tab, CR LF, no-break space, CJK, broken
  const std::string enc = Crypt(text, "K");
  EXPECT_EQ(Crypt(enc, "K"), text);
  EXPECT_NE(enc.find("\t"), std::string::npos);
  EXPECT_NE(enc.find("\r\n\xC2\xA0漢\xFF"), std::string::npos);
  EXPECT_EQ(Crypt("", "K"), "");
}
