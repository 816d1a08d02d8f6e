// Prices of the grid written into the reference matrices, read back through the program's own
// server (the program matrix enciphers its prices) and through dbfread (INRA, plain).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <random>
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
  Row r(problem::feedCell::CELLS, std::string(11, ' '));
  r[problem::feedCell::NAME] = name;
  r[problem::feedCell::PRICE] = price;
  return r;
}

class PriceSave : public test::TablesTest {};

// The prices of the program matrix by feed name, read through the program's own server.
std::map<std::string, std::string> programPrices() {
  EncipheredTableServer m(win::dataRoot() / "MATKUMAD7.DBF", true, true);
  std::map<std::string, std::string> prices;
  for (long rec = 1; rec <= m.table().recCount(); ++rec) {
    m.table().goTo(rec);
    prices[rt::AllTrim(*m.readField("YM_ADI"))] = rt::AllTrim(*m.readField("FIATI"));
  }
  return prices;
}

std::vector<test::FeedRecord> manyFeeds(int n) {
  std::vector<test::FeedRecord> feeds;
  for (int i = 0; i < n; ++i) {
    feeds.push_back({{"YM_ADI", "Feed " + std::to_string(i)}, {"FIATI", "      1.000"}, {"DM", "88"}});
  }
  return feeds;
}

std::vector<Row> pricedRows(int n, const std::string& price) {
  std::vector<Row> rows;
  for (int i = 0; i < n; ++i) rows.push_back(gridRow("Feed " + std::to_string(i), price));
  return rows;
}

TEST_F(PriceSave, ProgramMatrixTakesOnlyChangedPrices) {
  test::makeMatrix(problem::MatrixKind::Program, test::programFeeds());
  const PriceSaveResult r = writePricesToMatrix(
      problem::kStandardSystem, {gridRow("Arpa", "      0.250"), gridRow("Yonca", "     12.500"),
                                 gridRow("Mısır", "           "), gridRow("Ghost", "      1.000")});
  ASSERT_TRUE(r.opened);
  EXPECT_EQ(r.written, 1);
  std::map<std::string, std::string> prices = programPrices();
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

// A save killed at any moment leaves the matrix with all its old prices or all its new ones.
TEST_F(PriceSave, AKilledSaveLeavesEveryPriceOldOrEveryPriceNew) {
  constexpr int kFeeds = 300;
  test::makeMatrix(problem::MatrixKind::Program, manyFeeds(kFeeds));
  const std::vector<Row> two = pricedRows(kFeeds, "2.000");
  const std::vector<Row> one = pricedRows(kFeeds, "1.000");
  std::mt19937 random(39);
  for (int round = 0; round < 25; ++round) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // Saves the two price lists in turn until it is killed.
      for (int i = 0;; ++i) writePricesToMatrix(problem::kStandardSystem, i % 2 ? one : two);
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 40000)(random));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    const std::map<std::string, std::string> prices = programPrices();
    ASSERT_EQ(prices.size(), static_cast<std::size_t>(kFeeds));
    const std::string first = prices.begin()->second;
    EXPECT_TRUE(first == "1.000" || first == "2.000") << first;
    int same = 0;
    for (const auto& [name, price] : prices) same += price == first;
    EXPECT_EQ(same, kFeeds) << "round " << round << ": prices of two saves mixed";
  }
  // The next save in this program clears what the killed ones left beside the table.
  writePricesToMatrix(problem::kStandardSystem, one);
  writePricesToMatrix(problem::kStandardSystem, two);
  EXPECT_EQ(programPrices()["Feed 7"], "2.000");
  for (const auto& entry : std::filesystem::directory_iterator(win::dataRoot())) {
    EXPECT_NE(entry.path().filename().string().rfind(".MATKUMAD7.DBF.", 0), 0u) << entry.path();
  }
}

// A matrix written by another program between the read and the replacement is not overwritten
// without asking; No keeps that version and the prices stay to be saved.
TEST_F(PriceSave, AMatrixChangedMeanwhileIsOverwrittenOnlyAfterAsking) {
  test::makeMatrix(problem::MatrixKind::Program, test::programFeeds());
  const std::filesystem::path file = win::dataRoot() / "MATKUMAD7.DBF";
  // The other program's save lands while this one is asked whether to write.
  bool otherSave = true;
  setPriceReadHook([&] {
    if (!otherSave) return;
    otherSave = false;
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(5));
  });
  prompter_.answer(Answer::No);
  PriceSaveResult r = writePricesToMatrix(problem::kStandardSystem, {gridRow("Arpa", "0.400")});
  EXPECT_TRUE(r.declined);
  EXPECT_FALSE(reportPriceSave(r));
  ASSERT_EQ(prompter_.messages().size(), 1u);
  EXPECT_EQ(prompter_.messages()[0], "MATKUMAD7.DBF" + std::string(kMatrixChangedText));
  EXPECT_EQ(programPrices()["Arpa"], "0.250");

  r = writePricesToMatrix(problem::kStandardSystem, {gridRow("Arpa", "0.400")});
  EXPECT_TRUE(reportPriceSave(r));
  EXPECT_EQ(r.written, 1);
  EXPECT_EQ(prompter_.messages().size(), 1u);
  EXPECT_EQ(programPrices()["Arpa"], "0.400");
  setPriceReadHook({});
}

}  // namespace
}  // namespace vexa::entry
