// Prices of the grid written into the reference matrices, read back through the program's own
// server (the program matrix enciphers its prices) and through dbfread (INRA, plain).
#include <gtest/gtest.h>

#include <sstream>

#include "dialogs/picking_fixture.h"
#include "entry/price_save.h"
#include "operations/tables_fixture.h"
#include "platform/rt/strings.h"
#include "platform/win/places.h"
#include "problem/matrix_tables.h"

namespace vexa::entry {
namespace {

using problem::Row;

Row gridRow(const std::string& name, const std::string& price) {
  Row r(problem::ym::CELLS, std::string(11, ' '));
  r[problem::ym::NAME] = name;
  r[problem::ym::PRICE] = price;
  return r;
}

class PriceSave : public test::TablesTest {};

TEST_F(PriceSave, ProgramMatrixTakesOnlyChangedPrices) {
  test::makeMatrix(problem::MatrixKind::Program, test::programFeeds());
  const PriceSaveResult r = writePricesToMatrix(
      problem::kStandardSystem, {gridRow("Arpa", "      0.250"), gridRow("Yonca", "     12.500"),
                                 gridRow("Mısır", "           "), gridRow("Ghost", "      1.000")});
  ASSERT_TRUE(r.opened);
  EXPECT_EQ(r.written, 1);
  CRYPTDBSERVER m(win::dataRoot() / "MATKUMAD7.DBF", true, true);
  std::map<std::string, std::string> prices;
  for (long rec = 1; rec <= m.table().recCount(); ++rec) {
    m.table().goTo(rec);
    prices[rt::AllTrim(*m.FIELDGET("YM_ADI"))] = rt::AllTrim(*m.FIELDGET("FIATI"));
  }
  EXPECT_EQ(prices["Arpa"], "0.250");
  EXPECT_EQ(prices["Yonca"], "12.500");
  EXPECT_EQ(prices["Mısır"], "");
  // The same price in another form writes nothing.
  EXPECT_EQ(writePricesToMatrix(problem::kStandardSystem, {gridRow("Yonca", "12.5")}).written, 0);
}

TEST_F(PriceSave, InraRecordNeedsCodeAndNameAndAPriceThatFits) {
  test::makeMatrix(problem::MatrixKind::Inra,
                   {{{"INR_FKOD", "CC0010"}, {"YM_ADI", "Other name"}, {"FIATI", "1"}, {"DM", "87"}},
                    {{"INR_FKOD", "CC0010"}, {"YM_ADI", "Barley grain"}, {"FIATI", "0.21"},
                     {"DM", "87"}},
                    {{"INR_FKOD", "FE0020"}, {"YM_ADI", "Silage"}, {"FIATI", "0.1"}, {"DM", "30"}}});
  const PriceSaveResult r = writePricesToMatrix(
      problem::kInraSystem,
      {gridRow("CC0010-Barley grain", "      0.500"), gridRow("FE0020-Silage", " 123456.500")});
  ASSERT_TRUE(r.opened);
  EXPECT_EQ(r.written, 1);
  EXPECT_EQ(r.notFitting, (std::vector<std::string>{"FE0020-Silage"}));
  std::istringstream dump(test::dbfreadDump(win::dataRoot() / "IFUSKUMAD.DBF"));
  int lines = 0;
  for (std::string line; std::getline(dump, line);) {
    if (line.rfind("R|", 0) != 0) continue;
    ++lines;
    if (line.find("'Barley grain'") != std::string::npos) {
      EXPECT_NE(line.find("'   0.500'"), std::string::npos) << line;
    } else {
      EXPECT_EQ(line.find("0.500"), std::string::npos) << line;
    }
    if (line.find("'Silage'") != std::string::npos) {
      EXPECT_EQ(line.find("123456"), std::string::npos) << line;
    }
  }
  EXPECT_EQ(lines, 3);
}

}  // namespace
}  // namespace vexa::entry
