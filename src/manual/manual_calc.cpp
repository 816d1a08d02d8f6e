/*
 * Computes the manual ration over the grid rows. Cells are read as text numbers, with "," accepted
 * as the decimal point, and written back as 3-decimal text of width kNumberWidth. Rows grow with
 * blank cells where a write goes past their end. calculateRation first checks the amounts and the
 * DM column. It then writes each in-stock feed's DM intake and sums the columns into the totals
 * row. Finally it writes the differences to the requirements and the ration's DM percentage.
 */
#include "manual/manual_calc.h"

#include <algorithm>

#include "common/number_text.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::manual {

namespace {

std::string cellOf(const problem::Row& row, std::size_t i) {
  return i < row.size() ? row[i] : std::string();
}

// A grid number; a "," typed or pasted as the decimal point reads as ".".
double valueOf(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return rt::Val(text);
}

bool blank(const std::string& s) { return rt::AllTrim(s).empty(); }

void put(problem::Row& row, std::size_t i, std::string text) {
  // New cells are filled with kNumberWidth blanks, so a row widened here stays aligned with the
  // grid.
  if (row.size() <= i) row.resize(i + 1, std::string(problem::kNumberWidth, ' '));
  row[i] = std::move(text);
}

}  // namespace

std::string gridNumber(double value) { return rt::Str(roundDecimals(value, 3), problem::kNumberWidth, 3); }

bool feedAmountsEmpty(const Rows& feed) {
  return std::all_of(feed.begin(), feed.end(),
                     [](const problem::Row& r) { return blank(cellOf(r, kAmountCell)); });
}

int findDryMatterColumn(const std::vector<std::string>& captions) {
  for (std::size_t i = 0; i < captions.size(); ++i) {
    // Column numbers count from 1, so 0 can mean there is no such column. rfind at position 0
    // tests whether the caption starts with "DM".
    if (captions[i].rfind("DM", 0) == 0) return static_cast<int>(i) + 1;
  }
  return 0;
}

CalcStatus calculateRation(Rows& feed, Rows& result, const std::vector<bool>& stock, int dmColumn,
                          double kilogramsPerPriceUnit) {
  if (feedAmountsEmpty(feed)) return CalcStatus::NoAmounts;
  if (dmColumn <= 0) return CalcStatus::NoDmColumn;
  // A row with no flag in stock counts as in stock.
  const auto inStock = [&stock](std::size_t row) { return row >= stock.size() || stock[row]; };
  const std::size_t dmCell = static_cast<std::size_t>(dmColumn - 1);

  // DM intake of every in-stock feed; an out-of-stock row keeps what it holds.
  for (std::size_t r = 0; r < feed.size(); ++r) {
    if (!inStock(r)) continue;
    const double dmi =
        valueOf(cellOf(feed[r], kDmCell)) / 100.0 * valueOf(cellOf(feed[r], kAmountCell));
    put(feed[r], kDmiCell, gridNumber(dmi));
  }

  std::size_t fields = 0;
  // The widest result row decides how many columns are totalled.
  for (const problem::Row& r : result) fields = std::max(fields, r.size());
  std::vector<double> total(fields, 0.0);
  for (std::size_t r = 0; r < feed.size(); ++r) {
    if (!inStock(r)) continue;
    const problem::Row& row = feed[r];
    const double amount = valueOf(cellOf(row, kAmountCell));
    // The intake as written above, at 3 decimals, so that totals are sums of rounded intakes.
    const double dmi = valueOf(cellOf(row, kDmiCell));
    for (std::size_t j = kAmountCell; j < row.size() && j < fields; ++j) {
      // For the cost, a price of 300 per 1000 kg and an amount of 2 give 300 × 2 / 1000 = 0.6.
      // Each nutrient adds its value times the row's DM intake.
      if (j == kAmountCell) total[j] += amount;
      else if (j == kPriceCell) total[j] += valueOf(row[j]) * amount / kilogramsPerPriceUnit;
      else if (j == kDmCell) continue;
      else if (j == kDmiCell) total[j] += dmi;
      else total[j] += valueOf(row[j]) * dmi;
    }
  }

  // The result grows to at least three rows so that the totals, requirement and difference rows
  // can be indexed.
  if (result.size() <= kDifferenceRow) result.resize(kDifferenceRow + 1);
  problem::Row& totals = result[kTotalsRow];
  const problem::Row& need = result[kRequirementRow];
  problem::Row& diff = result[kDifferenceRow];
  for (std::size_t j = kAmountCell; j < fields; ++j) {
    if (j == dmCell) continue;
    put(totals, j, gridNumber(total[j]));
  }
  for (std::size_t j = kDmCell; j < fields; ++j) {
    // A difference is only written where a requirement is set.
    if (j == dmCell || blank(cellOf(need, j))) continue;
    put(diff, j, gridNumber(valueOf(totals[j]) - valueOf(need[j])));
  }
  const double amount = valueOf(cellOf(totals, kAmountCell));
  // The percentage is total DM intake over total amount, for example 8.8 / 10 × 100 = 88. A zero
  // amount gives 0.
  const double percent = amount == 0 ? 0.0 : valueOf(cellOf(totals, kDmiCell)) / amount * 100.0;
  put(totals, kDmCell, gridNumber(percent));
  return CalcStatus::Done;
}

}  // namespace vexa::manual
