// The price list and the active-matrix report, against golden files and the page rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/rt/strings.h"
#include "reports/matrix_reports.h"
#include "report_fixture.h"

namespace vexa::reports {
namespace {

using testing::expectGolden;

// The lines of a text, split at CR LF (a form feed stays at the start of its line).
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2) {
    out.push_back(text.substr(from, at - from));
  }
  if (from < text.size()) out.push_back(text.substr(from));
  return out;
}

TEST(PriceListGolden, EmptyMatrixAndBlankName) {
  expectGolden("price_list_empty.TXT", priceListText({}));
  expectGolden("price_list_three.TXT",
               priceListText({{"Arpa (ezme)                   ", "      5.250"},
                              {"                              ", "           "},
                              {"Çiğit küspesi", "     12.40"}}));
}

// Every line is 100 characters (Turkish letters counted once) and the rows number in order.
TEST(PriceList, LinesAreOfReportWidth) {
  const std::string text =
      priceListText({{"Çiğit küspesi", "12.40"}, {"", ""}, {"Yonca", "3"}});
  const auto ls = lines(text);
  ASSERT_EQ(ls.size(), 4u + 3u + 2u);
  for (const auto& l : ls) EXPECT_EQ(rt::Len(l), 100) << l;
  EXPECT_EQ(rt::AllTrim(ls[5]), "2");  // a blank name keeps its number
  EXPECT_EQ(ls[6].substr(0, 52), "        3 Yonca                                    3");
}

ActiveMatrixInput matrixOf(int feeds, int nutrients, std::string problemName = "Süt Ration") {
  ActiveMatrixInput in;
  in.problemName = std::move(problemName);
  for (int j = 1; j <= feeds; ++j) in.feeds.push_back("Feed number " + std::to_string(j) + "x");
  for (int i = 1; i <= nutrients; ++i) {
    in.nutrients.push_back(i == 1 ? "Kuru Madde" : "Nutrient " + std::to_string(i));
    std::vector<std::string> row;
    for (int j = 1; j <= feeds; ++j) {
      row.push_back(j == 2 && i == 2 ? "" : "  " + std::to_string(i) + "." + std::to_string(j) + "0");
    }
    in.matrix.push_back(row);
  }
  return in;
}

TEST(ActiveMatrixGolden, SixAndSevenFeeds) {
  expectGolden("active_matrix_6x3.TXT", activeMatrixText(matrixOf(6, 3)));
  expectGolden("active_matrix_7x54.TXT", activeMatrixText(matrixOf(7, 54)));
}

// The page rules the golden files show, checked by count: blocks, pages, form feeds, the page
// lines and the captions only on the first page of a block.
TEST(ActiveMatrix, BlocksAndPages) {
  const struct {
    int feeds, nutrients;
    int formFeeds;  // one after each block, one before every page after a block's first
    std::vector<std::string> pageLines;
  } cases[] = {
      {6, 3, 1, {"Page  1.1"}},
      {7, 3, 2, {"Page  1.1", "Page  2.1"}},
      {6, 53, 1, {"Page  1.1"}},
      {6, 54, 2, {"Page  1.1", "Page  1.2"}},
      {7, 54, 4, {"Page  1.1", "Page  1.2", "Page  2.1", "Page  2.2"}},
      {13, 1, 2, {"Page  1.1", "Page  2.1"}},
      {14, 1, 3, {"Page  1.1", "Page  2.1", "Page  3.1"}},
      {0, 5, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.feeds) + " feeds, " + std::to_string(c.nutrients) + " nutrients");
    const std::string text = activeMatrixText(matrixOf(c.feeds, c.nutrients));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), c.formFeeds);
    if (c.formFeeds > 0) EXPECT_EQ(text.back(), '\f');
    std::vector<std::string> pageLines;
    for (const auto& l : lines(text)) {
      const auto at = l.find("Page ");
      if (at == std::string::npos) continue;
      EXPECT_EQ(rt::Len(l.substr(0, at)), 75) << l;  // "Page " starts at column 76
      pageLines.push_back(rt::AllTrim(l.substr(at)));
      EXPECT_EQ(rt::Len(l), 100);
    }
    EXPECT_EQ(pageLines, c.pageLines);
  }
}

TEST(ActiveMatrix, SecondPageStartsWithAFormFeedAndHasNoCaptions) {
  const auto ls = lines(activeMatrixText(matrixOf(6, 54)));
  // Page 1: blank, title, blank, page line, blank, captions, 53 rows.
  ASSERT_GT(ls.size(), 60u);
  EXPECT_EQ(rt::AllTrim(ls[1]), "Vexa_Qlv V 2.7E ACTIVE MATRIX REPORT");
  EXPECT_EQ(ls[5].substr(0, 17), "  Nutrient       ");
  // Feed names longer than 11 characters show their first 11.
  EXPECT_EQ(ls[5].substr(17, 24), " Feed number Feed number");
  EXPECT_EQ(rt::AllTrim(ls[58].substr(0, 20)), "Nutrient 53");
  EXPECT_EQ(ls[59], "\f" + std::string(100, ' '));
  EXPECT_EQ(ls[62], std::string(100, ' '));  // the captions' place on a later page
  EXPECT_EQ(rt::AllTrim(ls[63].substr(0, 20)), "Nutrient 54");
  EXPECT_EQ(ls[64], "\f");
}

TEST(ActiveMatrix, LongProblemNameKeepsThePageColumn) {
  const std::string name(70, 'R');
  const auto ls = lines(activeMatrixText(matrixOf(1, 1, name)));
  EXPECT_EQ(ls[3], "  " + std::string(70, 'R') + ".RV" + "Page  1.1" + std::string(16, ' '));
}

}  // namespace
}  // namespace vexa::reports
