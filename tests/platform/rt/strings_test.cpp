/*
 * Tests of the string helpers, which count and cut text in characters rather than bytes, so
 * Turkish letters count as one each. They cover padding on the right, left or both sides, and
 * one-based Left, Right and SubStr with starts counted from the end. They also cover trimming of
 * spaces only, case mapping that is not Turkish, the character positions At and RAt report, and
 * StrTran, Replicate and Space.
 */
#include <gtest/gtest.h>

#include "platform/rt/strings.h"

using namespace vexa::rt;

// PadC puts the odd extra blank on the right: "şğ" in 5 gets one blank before it and two after.
TEST(RtStrings, PaddingCountsCharactersNotBytes) {
  struct Case {
    std::string got;
    const char* want;
  } cases[] = {
      {PadR("Çiğ süt", 9), "Çiğ süt  "},
      {PadL("Çiğ süt", 9), "  Çiğ süt"},
      {PadC("şğ", 5), " şğ  "},
      {PadR("İĞNEŞÜÖ", 3), "İĞN"},  // a longer text is cut to its first characters
      {PadL("İĞNEŞÜÖ", 3), "İĞN"},
      {PadC("İĞNEŞÜÖ", 3), "İĞN"},
      {PadR("ab", 4, U'ç'), "abçç"},
      {PadR("x", 0), ""},
      {PadL("x", -2), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
  // Len counts characters, so padding seven-character "Ağırlık" to 15 adds eight blanks whatever
  // its byte length.
  EXPECT_EQ(Len(PadR("Ağırlık", 15)), 15);
  EXPECT_EQ(Len("ĞÜŞİÖÇ"), 6);
}

// A start of 0 acts as 1; a negative start counts from the end, so -3 of 8 characters is position
// 6, "luk". A start before the beginning clamps to 1, start 8 with count 5 gives only "k", and a
// start past the end or a count of 0 or less gives "".
TEST(RtStrings, LeftRightSubStrFollowXBase) {
  const std::string s = "Yoğunluk";  // 8 characters
  EXPECT_EQ(Left(s, 3), "Yoğ");
  EXPECT_EQ(Left(s, 0), "");
  EXPECT_EQ(Left(s, 99), s);
  EXPECT_EQ(Right(s, 3), "luk");
  EXPECT_EQ(Right(s, -1), "");
  EXPECT_EQ(Right(s, 99), s);
  struct Case {
    int start;
    int count;
    const char* want;
  } cases[] = {
      {1, 3, "Yoğ"}, {3, 2, "ğu"}, {0, 2, "Yo"},  {-3, 99, "luk"}, {-3, 2, "lu"},
      {-99, 2, "Yo"}, {8, 5, "k"}, {9, 1, ""},   {2, 0, ""},       {2, -1, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SubStr(s, c.start, c.count), c.want) << c.start << "," << c.count;
  }
  // Without a count, SubStr runs to the end: from position 4 it gives "unluk".
  EXPECT_EQ(SubStr(s, 4), "unluk");
  EXPECT_EQ(SubStr(s, -1), "k");
}

TEST(RtStrings, TrimsBlanksOnly) {
  EXPECT_EQ(AllTrim("  a b  "), "a b");
  EXPECT_EQ(LTrim("  a "), "a ");
  EXPECT_EQ(RTrim("  a "), "  a");
  // Only spaces are trimmed, so tabs stay, while IsBlank also treats tabs, carriage returns and
  // newlines as blank.
  EXPECT_EQ(AllTrim("\tx\t"), "\tx\t");
  EXPECT_EQ(AllTrim("    "), "");
  EXPECT_TRUE(IsBlank(" \t\r\n"));
  EXPECT_TRUE(IsBlank(""));
  EXPECT_FALSE(IsBlank("  .  "));
}

TEST(RtStrings, PlainCaseMappingIsNotTurkish) {
  // Upper maps both i and ı to plain I, not to İ as Turkish casing would.
  EXPECT_EQ(Upper("istanbul ığdır"), "ISTANBUL IĞDIR");
  EXPECT_EQ(Upper("çöşüğ àéÿ œš"), "ÇÖŞÜĞ ÀÉŸ ŒŠ");
  EXPECT_EQ(Lower("İSTANBUL IĞDIR ÇÖŞÜ ÀŸ"), "istanbul iğdir çöşü àÿ");
  // ß and the signs × and ÷ are left as they are.
  EXPECT_EQ(Upper("ß 1.5 ÷"), "ß 1.5 ÷");
  EXPECT_EQ(Lower("× ÷"), "× ÷");
}

TEST(RtStrings, AtAndRAtGiveCharacterPositions) {
  // Positions are one-based and in characters: in "Işık şeker" the ş sits at 2 and 6. A missing or
  // empty search text gives 0.
  EXPECT_EQ(At("ş", "Işık şeker"), 2);
  EXPECT_EQ(RAt("ş", "Işık şeker"), 6);
  EXPECT_EQ(At("k", "Işık"), 4);
  EXPECT_EQ(At("x", "abc"), 0);
  EXPECT_EQ(RAt("x", "abc"), 0);
  EXPECT_EQ(At("", "abc"), 0);
}

TEST(RtStrings, StrTranReplicateSpace) {
  EXPECT_EQ(StrTran("a,b,,c", ",", ";"), "a;b;;c");
  // Matches are replaced left to right without rescanning the output, so "aaaa" with "aa"→"a"
  // gives "aa". With no replacement the match is deleted, and an empty search text changes
  // nothing.
  EXPECT_EQ(StrTran("aaaa", "aa", "a"), "aa");
  EXPECT_EQ(StrTran("süt inek", " "), "sütinek");
  EXPECT_EQ(StrTran("abc", "", "x"), "abc");
  EXPECT_EQ(Replicate("ğ-", 3), "ğ-ğ-ğ-");
  EXPECT_EQ(Replicate("x", 0), "");
  EXPECT_EQ(Space(3), "   ");
  // A negative count gives an empty string, as with Replicate at 0.
  EXPECT_EQ(Space(-1), "");
}
