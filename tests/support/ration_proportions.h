#pragma once
// The ration grid of an evaluation window typed into and read back, for the tests of the
// buttons that scale a ration to an intake: they must keep the proportions of the amounts
// typed. Also a cell typed key by key as a user types, and a sample ration file whose %
// column is rewritten as an older save (or a hand edit) left it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

#include "common/record_image.h"
#include "entry/ration_grid.h"
#include "platform/arrays/array_server.h"
#include "platform/grid/grid.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::test {

// Types the amounts into rows 1, 2 ... of the amount column, as a user does.
inline void typeAmounts(grid::Grid& g, const std::vector<double>& amounts) {
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    ASSERT_TRUE(g.editCell(static_cast<long>(i) + 1, entry::kRationAmount,
                           rt::Str(amounts[i], 0, 2)));
  }
}

// Each row's amount as a part of the amounts' total against its part of the amounts typed,
// within the rounding of the shares (2 decimals) and of the amounts (3). Returns the total.
inline double proportionsKept(grid::Grid& g, const std::vector<double>& typed) {
  double typedTotal = 0;
  for (double t : typed) typedTotal += t;
  std::vector<double> amounts;
  double total = 0;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const auto& cell = g.server()->valueAt(static_cast<long>(i) + 1, entry::kRationAmount);
    amounts.push_back(rt::Val(std::get<std::string>(cell)));
    total += amounts.back();
  }
  EXPECT_GT(total, 0);
  for (std::size_t i = 0; i < typed.size(); ++i) {
    EXPECT_NEAR(amounts[i] / total, typed[i] / typedTotal, 2e-4) << "row " << i + 1;
  }
  return total;
}

// Types `text` into a cell with the keyboard, each key to the widget that has the focus (the
// first opens the cell's editor), and enters it with Return.
inline void typeIntoCell(grid::Grid& g, long row, int column, const char* text) {
  g.server()->goTo(row);
  g.setCurrentColumn(column);
  g.view()->setFocus();
  QApplication::processEvents();
  for (const char* k = text; *k; ++k) {
    QTest::keyClicks(QApplication::focusWidget(), QString(QChar::fromLatin1(*k)));
    QApplication::processEvents();
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
}

// The % columns a sample ration file of three feeds may hold that are not the shares of its
// amounts: stale, blank, and rounded shares that do not reach 100.
struct StoredShares {
  const char* what;
  const char* shares[3];
};
inline constexpr StoredShares kStoredShares[] = {{"stale", {"60.00", "30.00", "10.00"}},
                                                 {"blank", {"", "", ""}},
                                                 {"summing to 99", {"33.00", "33.00", "33.00"}}};

// Writes `stored` into the % column of the first three records of a sample ration file.
inline void storeShares(const std::filesystem::path& file, const StoredShares& stored) {
  RecordImage image = loadImage(file);
  for (long r = 0; r < 3; ++r) image.put(r, "FEEDPERC", stored.shares[r]);
  storeImage(file, image);
}

// The % column and its footer as they are for amounts of 1, 3 and 2 kg.
inline void expectSharesOfOneThreeTwo(grid::Grid& g) {
  const char* const shares[] = {"16.67", "50.00", "33.33"};
  for (long r = 1; r <= 3; ++r) {
    EXPECT_EQ(rt::AllTrim(std::get<std::string>(g.server()->valueAt(r, entry::kRationPercent))),
              shares[r - 1])
        << "row " << r;
  }
  EXPECT_EQ(rt::AllTrim(g.footer(entry::kRationPercent)), "100.00");
}

}  // namespace vexa::test
