/*
 * Checks the text-list helpers: splitting at a separator, finding separator positions, breaking a
 * caption into words and spreading those words over a set number of lines. It also checks the
 * fixed answers the system queries give on Linux.
 */
#include <gtest/gtest.h>

#include "common/text_lists.h"
#include "common/system_query.h"

using namespace vexa;
using Texts = std::vector<std::string>;

// Only a trailing piece that is empty or blank is dropped. Leading and inner empty pieces stay,
// and an empty text gives no pieces at all.
TEST(StrLists, String2ArrayKeepsInnerEmptyPieces) {
  EXPECT_EQ(splitAtSeparator("a,,b", ","), (Texts{"a", "", "b"}));
  EXPECT_EQ(splitAtSeparator("a,b,", ","), (Texts{"a", "b"}));
  EXPECT_EQ(splitAtSeparator("a,b,  ", ","), (Texts{"a", "b"}));
  EXPECT_EQ(splitAtSeparator("", ","), Texts{});
  EXPECT_EQ(splitAtSeparator("süt inek", ","), Texts{"süt inek"});
  EXPECT_EQ(splitAtSeparator("1::2::3", "::"), (Texts{"1", "2", "3"}));
  EXPECT_EQ(splitAtSeparator(",x", ","), (Texts{"", "x"}));
}

// Positions count characters from 1, not bytes. In "Çiğ süt,yaş" the blank is the 4th character
// and the comma the 8th, even though Ç and ğ take more than one byte each.
TEST(StrLists, SeparatorPositionsAreCharacterPositions) {
  EXPECT_EQ(separatorPositions("Çiğ süt,yaş", " .,;:"), (std::vector<int>{4, 8}));
  EXPECT_EQ(separatorPositions("abc", " ,"), std::vector<int>{});
}

// Each word keeps the separator that follows it and the outer blanks are dropped. A text with no
// separator at all gives no words.
TEST(StrLists, HeaderWordsAndLines) {
  const Texts words = splitAfterSeparators("  Corn silage, dry ", " .,;:");
  EXPECT_EQ(words, (Texts{"Corn ", "silage,", "dry"}));
  EXPECT_EQ(spreadWordsOverLines(words, 2), (Texts{"Corn  ", "silage, dry"}));
  EXPECT_EQ(splitAfterSeparators("Arpa", " .,;:"), Texts{});
  EXPECT_EQ(splitAfterSeparators("Yonca kuru.", " .,;:"), (Texts{"Yonca ", "kuru."}));
}

TEST(StrLists, SplitIntoLines) {
  EXPECT_EQ(spreadWordsOverLines({"a", "b", "c"}, 4), Texts{});
  EXPECT_EQ(spreadWordsOverLines({"a"}, 2), Texts{});
  EXPECT_EQ(spreadWordsOverLines({"a", "b"}, 1), Texts{});
  // Each line takes words/lines words and the last line takes the rest. Five words over two lines
  // gives 2 and 3, and five over three lines gives 1, 1 and 3.
  EXPECT_EQ(spreadWordsOverLines({"a", "b", "c", "d", "e"}, 2), (Texts{"a b ", "c d e"}));
  EXPECT_EQ(spreadWordsOverLines({"a", "", "c"}, 3), (Texts{"a ", "", "c"}));
  EXPECT_EQ(spreadWordsOverLines({"a", "b", "", "d"}, 3), (Texts{"a ", "b ", "d"}));
  // A left-over empty word still adds its blank.
  EXPECT_EQ(spreadWordsOverLines({"a", "b", "c", "", "e"}, 3), (Texts{"a ", "b ", "c  e"}));
}

// On Linux the Windows version checks answer false, the regional check answers true, and a login
// name is always found.
TEST(SysQuery, FixedAnswersOnLinux) {
  EXPECT_FALSE(is32BitOn64BitSystem());
  EXPECT_FALSE(isWindows98());
  EXPECT_FALSE(isWindowsMe());
  EXPECT_TRUE(regionalSettingsSuit());
  EXPECT_FALSE(loginName().empty());
}
