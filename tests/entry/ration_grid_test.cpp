// The ration grid the evaluation windows share: typed and pasted cells, rows for library rows,
// deletion keeping the library parallel, footers, conversions, shares and amounts.
#include <gtest/gtest.h>

#include "entry/ration_grid.h"
#include "platform/rt/strings.h"

namespace vexa::entry {
namespace {

const std::string kBlank(11, ' ');

std::string n(const char* text) { return rt::PadL(text, 11); }

// Library rows laid out as {code, name, ..., dry matter at position 4}.
struct Fixture {
  std::vector<ArrayRow> rows;
  std::vector<ArrayRow> library;
  RationGrid grid{rows, library, {1, 2, 4}};

  void feed(double code, const char* name, double dm) {
    library.push_back({code, std::string(name), std::string("x"), dm});
  }
};

TEST(RationGridRules, TypedAndPastedCells) {
  struct Case {
    const char* text;
    int cell;
    const char* stored;
  };
  const Case typed[] = {{"1,5", kRationAmount, "      1.500"},
                        {"12,5x", kRationAmount, "     12.500"},
                        {"12,5x", kRationPercent, "      12.50"},
                        {"-2", kRationPrice, "       2.00"},  // no sign in a ration cell
                        {"", kRationAmount, "           "},
                        {"abc", kRationPrice, "           "}};
  for (const Case& c : typed) EXPECT_EQ(rationTyped(c.text, c.cell), c.stored) << c.text;
  // A paste passes the check a typed number would: a plain number, normalised.
  EXPECT_EQ(rationPasted("  3.25", kRationAmount), "      3.250");
  EXPECT_EQ(rationPasted("12a", kRationAmount), std::nullopt);
  EXPECT_EQ(rationPasted("-4", kRationPrice), std::nullopt);
  EXPECT_EQ(rationPasted("   ", kRationPercent), kBlank);
  EXPECT_TRUE(rationEditable(kRationPrice));
  EXPECT_FALSE(rationEditable(kRationName));
  EXPECT_EQ(rationFields().size(), 5u);
  EXPECT_EQ(rationFields()[1].length, 35);
}

TEST(RationGridRules, RowsFollowTheLibraryAndDeleteTogether) {
  Fixture f;
  f.feed(10, "Hay", 88);
  f.feed(20, "Corn", 86);
  f.grid.addRowsForLibrary();
  ASSERT_EQ(f.rows.size(), 2u);
  EXPECT_EQ(f.rows[1], (ArrayRow{20.0, std::string("Corn"), kBlank, kBlank, kBlank}));
  f.grid.setText(1, kRationAmount, n("4.000"));
  f.feed(10, "Hay", 88);  // the same feed again: a second row
  f.grid.addRowsForLibrary();
  ASSERT_EQ(f.rows.size(), 3u);
  EXPECT_EQ(f.grid.text(1, kRationAmount), n("4.000"));  // existing rows keep their cells
  EXPECT_TRUE(f.grid.deleteRow(2));
  ASSERT_EQ(f.rows.size(), 2u);
  ASSERT_EQ(f.library.size(), 2u);
  EXPECT_EQ(std::get<double>(f.library[1][0]), 10);
  EXPECT_FALSE(f.grid.deleteRow(3));
}

TEST(RationGridRules, FootersSharesAndAmounts) {
  Fixture f;
  for (double code : {1, 2, 3}) f.feed(code, "F", 50);
  f.grid.addRowsForLibrary();
  // Amounts 1, 1 and 1: a third each, the unrounded shares summing to 100.
  for (long r = 1; r <= 3; ++r) f.grid.setText(r, kRationAmount, n("1.000"));
  EXPECT_EQ(f.grid.totalAmounts(), 3);
  EXPECT_EQ(f.grid.amountFooter, n("3.000"));
  f.grid.sharesOf(3);
  EXPECT_EQ(f.grid.text(2, kRationPercent), n("33.33"));
  EXPECT_EQ(f.grid.percentFooter, n("100.00"));
  // 33.33 + 33.33 + 33.34 of 20.
  f.grid.setText(3, kRationPercent, n("33.34"));
  f.grid.calculatePercentFooter();
  EXPECT_EQ(f.grid.amountsFromShares(20), RationGrid::AmountsRefusal::None);
  EXPECT_EQ(f.grid.text(1, kRationAmount), n("6.666"));
  EXPECT_EQ(f.grid.text(3, kRationAmount), n("6.668"));
  f.grid.setText(3, kRationPercent, n("33.32"));
  f.grid.calculatePercentFooter();  // 99.98
  EXPECT_EQ(f.grid.percentFooter, n("99.98"));
  EXPECT_EQ(f.grid.amountsFromShares(20), RationGrid::AmountsRefusal::NotHundred);
  EXPECT_EQ(f.grid.text(1, kRationAmount), n("6.666"));
  EXPECT_EQ(f.grid.amountsFromShares(0), RationGrid::AmountsRefusal::NoTotal);
  // savedAmountText never blank; the footer blank for a zero sum.
  for (long r = 1; r <= 3; ++r) f.grid.setText(r, kRationAmount, kBlank);
  EXPECT_EQ(f.grid.savedAmountText(), n("0.000"));
  f.grid.totalAmounts();
  EXPECT_EQ(f.grid.amountFooter, kBlank);
}

// A stored amount makes the shares those of the amounts at once, whatever they were: the
// intake buttons spread a total by the shares, so stale shares would rescale a ration typed as
// 1 : 3 : 2 by the proportions of an older one. Percentages typed alone stay until an amount is
// stored; amounts that all went leave them as they were.
TEST(RationGridRules, AStoredAmountMakesTheSharesThoseOfTheAmounts) {
  Fixture f;
  for (double code : {1, 2, 3}) f.feed(code, "F", 50);
  f.grid.addRowsForLibrary();
  const char* const typedShares[] = {"60.00", "30.00", "10.00"};
  for (long r = 1; r <= 3; ++r) f.grid.setText(r, kRationPercent, n(typedShares[r - 1]));
  f.grid.footersAfterStore(kRationPercent, true);
  EXPECT_EQ(f.grid.percentFooter, n("100.00"));
  EXPECT_EQ(f.grid.text(1, kRationPercent), n("60.00"));
  const char* const amounts[] = {"1.000", "3.000", "2.000"};
  for (long r = 1; r <= 3; ++r) {
    f.grid.setText(r, kRationAmount, n(amounts[r - 1]));
    f.grid.footersAfterStore(kRationAmount, true);
  }
  EXPECT_EQ(f.grid.text(1, kRationPercent), n("16.67"));
  EXPECT_EQ(f.grid.text(2, kRationPercent), n("50.00"));
  EXPECT_EQ(f.grid.text(3, kRationPercent), n("33.33"));
  EXPECT_EQ(f.grid.percentFooter, n("100.00"));
  // Spread over 12 kg, the ration keeps 1 : 3 : 2.
  ASSERT_EQ(f.grid.amountsFromShares(12), RationGrid::AmountsRefusal::None);
  EXPECT_EQ(f.grid.text(1, kRationAmount), n("2.000"));
  EXPECT_EQ(f.grid.text(2, kRationAmount), n("6.000"));
  EXPECT_EQ(f.grid.text(3, kRationAmount), n("4.000"));
  // The last amount cleared: no total to share, the shares stay as they were.
  f.grid.setText(1, kRationAmount, kBlank);
  f.grid.setText(2, kRationAmount, kBlank);
  f.grid.footersAfterStore(kRationAmount, true);
  EXPECT_EQ(f.grid.text(3, kRationPercent), n("100.00"));
  f.grid.setText(3, kRationAmount, kBlank);
  f.grid.footersAfterStore(kRationAmount, true);
  EXPECT_EQ(f.grid.text(3, kRationPercent), n("100.00"));
  EXPECT_EQ(f.grid.amountFooter, kBlank);
}

// A ration read from a file gets the shares of its amounts whatever its % column held; the %
// total is 100 while the cells are those shares, though their rounded values add up to 99.99,
// and the sum of the cells otherwise.
TEST(RationGridRules, StoredSharesBecomeTheSharesOfTheAmounts) {
  struct Case {
    const char* what;
    std::vector<const char*> amounts, stored, shares;
    const char* footer;
  };
  const Case cases[] = {
      {"stale", {"1.000", "3.000", "2.000"}, {"60.00", "30.00", "10.00"}, {"16.67", "50.00", "33.33"}, "100.00"},
      {"blank", {"1.000", "3.000", "2.000"}, {"", "", ""}, {"16.67", "50.00", "33.33"}, "100.00"},
      {"equal", {"1.000", "1.000", "1.000"}, {"", "", ""}, {"33.33", "33.33", "33.33"}, "100.00"},
      {"one without amount", {"2.000", "", "2.000"}, {"10.00", "80.00", "10.00"}, {"50.00", "0.00", "50.00"}, "100.00"},
      // Shares typed alone, with no amount to share: kept as the file holds them.
      {"no amounts", {"", "", ""}, {"60.00", "30.00", "9.00"}, {"60.00", "30.00", "9.00"}, "99.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    for (std::size_t i = 0; i < c.amounts.size(); ++i) {
      f.rows.push_back({static_cast<double>(i + 1), std::string("F"), n(c.amounts[i]),
                        n(c.stored[i]), kBlank});
    }
    sharesOfStoredAmounts(f.rows);
    for (std::size_t i = 0; i < c.shares.size(); ++i) {
      EXPECT_EQ(f.grid.text(static_cast<long>(i) + 1, kRationPercent), n(c.shares[i])) << i + 1;
    }
    EXPECT_EQ(f.grid.savedPercent(), n(c.footer));
    f.grid.calculatePercentFooter();
    EXPECT_EQ(f.grid.percentFooter, n(c.footer));
    EXPECT_EQ(f.grid.amountsFromShares(12) == RationGrid::AmountsRefusal::None,
              std::string(c.footer) == "100.00");
  }
}

// An amount no animal eats is refused with the limit of its basis named; one at the limit
// passes.
TEST(RationGridRules, AnAmountNoAnimalEatsIsRefusedNamingTheLimit) {
  struct Case {
    const char* typed;
    bool dryMatter;
    const char* refusal;  // nullptr: taken
    double feedDryMatter = 0;  // % of the feed; 0: not known
  };
  const Case cases[] = {
      {"", true, nullptr},
      {"abc", true,
       "An amount on the dry matter basis must be a number between 0 and 100 kg/day; \"abc\" is "
       "not a number."},
      {"1e3", false,
       "An amount on the as-fed basis must be a number between 0 and 1000 kg/day; \"1e3\" is "
       "not a number."},
      {"-5", false, "An amount on the as-fed basis must lie between 0 and 1000 kg/day; it is -5."},
      // As fed, the dry matter the amount holds is an amount of dry matter too.
      {"999", false,
       "No animal eats 999.000 kg of this feed a day: with 35.4 % dry matter it is 353.646 kg of "
       "dry matter, and an amount must not be above 100 kg of dry matter a day.",
       35.4},
      {"282", false, nullptr, 35.4},
      {"283", false,
       "No animal eats 283.000 kg of this feed a day: with 35.4 % dry matter it is 100.182 kg of "
       "dry matter, and an amount must not be above 100 kg of dry matter a day.",
       35.4},
      {"1000", false, nullptr, 5},
      {"99", true, nullptr, 35.4},
      {"25", true, nullptr},
      {"100", true, nullptr},
      {"1000", false, nullptr},
      {"100,5", true,
       "No animal eats 100.500 kg of one feed a day: an amount on the dry matter basis must not "
       "be above 100 kg/day."},
      {"99999999", true,
       "No animal eats 99999999.000 kg of one feed a day: an amount on the dry matter basis "
       "must not be above 100 kg/day."},
      {"150", false, nullptr},
      {"123456789012", false,
       "No animal eats 123456789012.000 kg of one feed a day: an amount on the as-fed basis "
       "must not be above 1000 kg/day."},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> refusal = amountRefusal(c.typed, c.dryMatter, c.feedDryMatter);
    if (c.refusal) {
      EXPECT_EQ(refusal, std::optional<std::string>(c.refusal)) << c.typed;
    } else {
      EXPECT_EQ(refusal, std::nullopt) << c.typed;
    }
  }
}

TEST(RationGridRules, ConversionsAndCost) {
  Fixture f;
  f.feed(1, "Wet", 50);
  f.feed(2, "Dry", 90);
  f.feed(3, "No DM", 0);
  f.grid.addRowsForLibrary();
  f.grid.setText(1, kRationAmount, n("10.000"));
  f.grid.setText(2, kRationAmount, n("10.000"));
  f.grid.setText(3, kRationAmount, n("4.000"));
  EXPECT_DOUBLE_EQ(f.grid.convertAmounts(true), 14);
  EXPECT_EQ(f.grid.text(1, kRationAmount), n("5.000"));
  EXPECT_EQ(f.grid.text(3, kRationAmount), n("0.000"));
  EXPECT_EQ(f.grid.amountFooter, n("14.000"));
  EXPECT_DOUBLE_EQ(f.grid.convertAmounts(false), 20);
  EXPECT_EQ(f.grid.text(2, kRationAmount), n("10.000"));
  // Prices 0.25 and 0.40 on 10 and 5 kg as fed: 4.50; a blank price adds nothing.
  f.grid.setText(1, kRationPrice, n("0.25"));
  f.grid.setText(2, kRationPrice, n("0.40"));
  f.grid.setText(2, kRationAmount, n("5.000"));
  f.grid.calculateCostFooter(false);
  EXPECT_EQ(f.grid.priceFooter, n("4.50"));
  // In the dry-matter basis the amounts are turned back to as fed; no DM gives no cost.
  f.grid.setText(1, kRationAmount, n("5.000"));
  f.grid.setText(2, kRationAmount, n("4.500"));
  f.grid.setText(3, kRationPrice, n("9.00"));
  f.grid.calculateCostFooter(true);
  EXPECT_EQ(f.grid.priceFooter, n("4.50"));
}

}  // namespace
}  // namespace vexa::entry
