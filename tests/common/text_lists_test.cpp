#include <gtest/gtest.h>

#include "common/text_lists.h"
#include "common/system_query.h"

using namespace vexa;
using Texts = std::vector<std::string>;

TEST(StrLists, String2ArrayKeepsInnerEmptyPieces) {
  EXPECT_EQ(JQSTRING2ARRAY("a,,b", ","), (Texts{"a", "", "b"}));
  EXPECT_EQ(JQSTRING2ARRAY("a,b,", ","), (Texts{"a", "b"}));
  EXPECT_EQ(JQSTRING2ARRAY("a,b,  ", ","), (Texts{"a", "b"}));
  EXPECT_EQ(JQSTRING2ARRAY("", ","), Texts{});
  EXPECT_EQ(JQSTRING2ARRAY("süt inek", ","), Texts{"süt inek"});
  EXPECT_EQ(JQSTRING2ARRAY("1::2::3", "::"), (Texts{"1", "2", "3"}));
  EXPECT_EQ(JQSTRING2ARRAY(",x", ","), (Texts{"", "x"}));
}

TEST(StrLists, SeparatorPositionsAreCharacterPositions) {
  EXPECT_EQ(ASEPPOSINSTR("Çiğ süt,yaş", " .,;:"), (std::vector<int>{4, 8}));
  EXPECT_EQ(ASEPPOSINSTR("abc", " ,"), std::vector<int>{});
}

TEST(StrLists, HeaderWordsAndLines) {
  const Texts words = STRING2ARRAYUSINGSEPS("  Corn silage, dry ", " .,;:");
  EXPECT_EQ(words, (Texts{"Corn ", "silage,", "dry"}));
  EXPECT_EQ(SPLITARRAYASASTRING(words, 2), (Texts{"Corn  ", "silage, dry"}));
  EXPECT_EQ(STRING2ARRAYUSINGSEPS("Arpa", " .,;:"), Texts{});
  EXPECT_EQ(STRING2ARRAYUSINGSEPS("Yonca kuru.", " .,;:"), (Texts{"Yonca ", "kuru."}));
}

TEST(StrLists, SplitIntoLines) {
  EXPECT_EQ(SPLITARRAYASASTRING({"a", "b", "c"}, 4), Texts{});
  EXPECT_EQ(SPLITARRAYASASTRING({"a"}, 2), Texts{});
  EXPECT_EQ(SPLITARRAYASASTRING({"a", "b"}, 1), Texts{});
  EXPECT_EQ(SPLITARRAYASASTRING({"a", "b", "c", "d", "e"}, 2), (Texts{"a b ", "c d e"}));
  EXPECT_EQ(SPLITARRAYASASTRING({"a", "", "c"}, 3), (Texts{"a ", "", "c"}));
  EXPECT_EQ(SPLITARRAYASASTRING({"a", "b", "", "d"}, 3), (Texts{"a ", "b ", "d"}));
  // A left-over empty word still adds its blank.
  EXPECT_EQ(SPLITARRAYASASTRING({"a", "b", "c", "", "e"}, 3), (Texts{"a ", "b ", "c  e"}));
}

TEST(SysQuery, FixedAnswersOnLinux) {
  EXPECT_FALSE(IS64BITOS());
  EXPECT_FALSE(ISWIN98());
  EXPECT_FALSE(ISWINME());
  EXPECT_TRUE(SYSCONFIG());
  EXPECT_FALSE(GETUSER().empty());
}
