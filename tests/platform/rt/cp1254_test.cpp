/*
 * Checks the two-way conversion between UTF-8 and the single-byte CP1254 code page: the letters it
 * holds, a round trip of every byte, and a question mark for anything it cannot hold.
 */
#include <gtest/gtest.h>

#include "platform/rt/cp1254.h"
#include "platform/rt/utf8.h"

using namespace vexa::rt;

TEST(Cp1254, TurkishLettersMapToTheirBytes) {
  struct Case {
    const char* utf8;
    const char* bytes;
  } cases[] = {
      {"Ğ", "\xD0"}, {"İ", "\xDD"}, {"Ş", "\xDE"}, {"ğ", "\xF0"}, {"ı", "\xFD"}, {"ş", "\xFE"},
      {"Ç", "\xC7"}, {"ç", "\xE7"}, {"Ö", "\xD6"}, {"ö", "\xF6"}, {"Ü", "\xDC"}, {"ü", "\xFC"},
      {"€", "\x80"}, {"abc", "abc"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8ToCp1254(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(cp1254ToUtf8(c.bytes), c.utf8) << c.utf8;
  }
}

TEST(Cp1254, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string utf8 = cp1254ToUtf8(all);
  // Each of the 256 bytes, including control bytes, decodes to exactly one character.
  EXPECT_EQ(charCount(utf8), 256u);
  EXPECT_EQ(utf8ToCp1254(utf8), all);
}

TEST(Cp1254, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // Latin-1 letters that CP1254 replaced with Turkish ones, a CJK letter and broken UTF-8.
  EXPECT_EQ(utf8ToCp1254("\xC3\x90"), "?");  // U+00D0 Eth
  EXPECT_EQ(utf8ToCp1254("a漢b"), "a?b");
  // The lone 0xFF is not valid UTF-8, and it becomes a single question mark.
  EXPECT_EQ(utf8ToCp1254("x\xFFy"), "x?y");
}
