/*
 * Ration rows and feed-library rows are kept parallel by position, and RationGrid holds both
 * vectors by reference, so its edits reach the caller's arrays directly. Cells are read by row and
 * cell from 1 through a lookup that turns any position out of range into a value that sums as 0.
 * After a value is stored, footersAfterStore rebuilds the amount total, the percent shares and the
 * cost, which depends on the amounts, the prices and, on the dry-matter basis, the library's dry
 * matter. The free functions before the class turn typed or pasted text into an 11-character cell
 * and refuse amounts, shares and prices out of range.
 */
#include "entry/ration_grid.h"

#include <algorithm>
#include <cmath>

#include "common/model_inputs.h"
#include "common/number_text.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::entry {

namespace {

// The width of every number cell; used both for a cleared cell and for a footer that shows
// nothing.
const std::string kBlankCell(11, ' ');

// A text goes through rt::Val, and anything that is neither a double nor a string reads as 0, so
// blank cells and missing positions add nothing to a sum.
double numberOf(const ArrayValue& v) {
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* s = std::get_if<std::string>(&v)) return rt::Val(*s);
  return 0;
}

std::string textOf(const ArrayValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* d = std::get_if<double>(&v)) return rt::Str(*d, 0, 0);
  return {};
}

// Row and position both count from 1; outside either range the result is a default value rather
// than an out-of-bounds read.
ArrayValue at(const std::vector<ArrayRow>& rows, long row, int position) {
  if (row < 1 || row > static_cast<long>(rows.size())) return {};
  const ArrayRow& r = rows[static_cast<std::size_t>(row - 1)];
  if (position < 1 || position > static_cast<int>(r.size())) return {};
  return r[static_cast<std::size_t>(position - 1)];
}

}  // namespace

std::vector<ArrayField> rationFields() {
  return {{"RYM_CODE", 'N', 4, 0},
          {"RYM_NAME", 'C', 35, 0},
          {"RYM_MIKT", 'C', 11, 0},
          {"RYM_PERC", 'C', 11, 0},
          {"RYM_PRIC", 'C', 11, 0}};
}

bool rationEditable(int cell) { return cell >= kRationAmount && cell <= kRationPrice; }

// For example, cell 3 (amount) gives 3, cells 4 and 5 give 2, and code and name give 0.
int rationDecimals(int cell) { return cell == kRationAmount ? 3 : rationEditable(cell) ? 2 : 0; }

std::string rationTyped(std::string_view text, int cell) {
  return normalQuantity(text, static_cast<unsigned>(rationDecimals(cell)));
}

// A blank clip clears the cell to 11 blanks, a text that is not an unsigned number is refused, and
// anything else is stored exactly as typing would store it.
std::optional<std::string> rationPasted(std::string_view clip, int cell) {
  if (rt::AllTrim(clip).empty()) return kBlankCell;
  if (!isUnsignedNumberText(clip)) return std::nullopt;
  return rationTyped(clip, cell);
}

namespace {

// The typed cells by the model dialogs' rule of numbers: what each takes, named as the user
// knows it.
constexpr ModelInput kDryMatterAmount{"RYM_MIKT", "An amount on the dry matter basis", 0,
                                      kMostDryMatterAmount, "kg/day"};
constexpr ModelInput kAsFedAmount{"RYM_MIKT", "An amount on the as-fed basis", 0,
                                  kMostAsFedAmount, "kg/day"};
constexpr ModelInput kShare{"RYM_PERC", "A share of the ration", 0, 100, "%"};
// The widest price the cell's 11 characters hold with its 2 decimals.
constexpr ModelInput kPrice{"RYM_PRIC", "A price", 0, 99999999.99};

std::string kilograms(double value) { return rt::AllTrim(rt::Str(value, 0, 3)); }

}  // namespace

// The checks run in order: blank passes, then unreadable or negative input, then the basis limit,
// then the as-fed amount's dry-matter equivalent. For example, 500 kg as fed at 25 % dry matter is
// 125 kg of dry matter, which is above 100 and refused; at 20 % it is exactly 100 and passes.
std::optional<std::string> amountRefusal(std::string_view typed, bool dryMatterBasis,
                                         double dryMatterPercent) {
  if (rt::AllTrim(typed).empty()) return std::nullopt;
  const std::optional<double> read = readTypedNumber(typed);
  if (!read || *read < 0) return refusedInput(dryMatterBasis ? kDryMatterAmount : kAsFedAmount, typed);
  const double value = *read;
  const double most = dryMatterBasis ? kMostDryMatterAmount : kMostAsFedAmount;
  if (value > most) {
    return "No animal eats " + kilograms(value) + " kg of one feed a day: an amount on the " +
           (dryMatterBasis ? "dry matter" : "as-fed") + " basis must not be above " +
           rt::Str(most, 0, 0) + " kg/day.";
  }
  const double dryMatter = value * dryMatterPercent / 100;
  if (!dryMatterBasis && dryMatter > kMostDryMatterAmount) {
    return "No animal eats " + kilograms(value) + " kg of this feed a day: with " +
           rt::AllTrim(rt::Str(dryMatterPercent, 0, 1)) + " % dry matter it is " +
           kilograms(dryMatter) + " kg of dry matter, and an amount must not be above " +
           rt::Str(kMostDryMatterAmount, 0, 0) + " kg of dry matter a day.";
  }
  return std::nullopt;
}

// Code, name and any other cell fall to the default and are never refused.
std::optional<std::string> rationCellRefusal(int cell, std::string_view typed, bool dryMatterBasis,
                                             double dryMatterPercent) {
  switch (cell) {
    case kRationAmount:
      return amountRefusal(typed, dryMatterBasis, dryMatterPercent);
    case kRationPercent:
      return refusedInput(kShare, typed);
    case kRationPrice:
      return refusedInput(kPrice, typed);
    default:
      return std::nullopt;
  }
}

// Rounding comes before the zero test, so 0.004 with 2 decimals rounds to 0 and is blanked when
// blankZero is set.
std::string footerText(double value, int decimals, bool blankZero) {
  const double rounded = roundDecimals(value, decimals);
  if (blankZero && rounded == 0) return kBlankCell;
  return rt::Str(rounded, 11, decimals);
}

// The temporary grid has an empty library, and only amounts and percents are touched here, so the
// layout's dry matter plays no part. A ration whose amounts sum to 0 keeps the shares it was read
// with.
void sharesOfStoredAmounts(std::vector<ArrayRow>& rows) {
  std::vector<ArrayRow> noLibrary;
  RationGrid grid(rows, noLibrary, {});
  const double amounts = grid.sum(kRationAmount);
  if (amounts > 0) grid.sharesOf(amounts);
}

RationGrid::RationGrid(std::vector<ArrayRow>& rows, std::vector<ArrayRow>& library,
                       LibraryLayout layout)
    : rows_(rows), library_(library), layout_(layout) {}

std::string RationGrid::text(long row, int cell) const { return textOf(at(rows_, row, cell)); }

double RationGrid::number(long row, int cell) const { return numberOf(at(rows_, row, cell)); }

// Rows outside the grid are ignored silently; a short row is grown so that the cell exists before
// it is written.
void RationGrid::setText(long row, int cell, std::string text) {
  if (row < 1 || row > count()) return;
  ArrayRow& r = rows_[static_cast<std::size_t>(row - 1)];
  if (static_cast<int>(r.size()) < cell) r.resize(static_cast<std::size_t>(cell));
  r[static_cast<std::size_t>(cell - 1)] = std::move(text);
}

// Once the field names are known, the dry matter is looked up by name and a missing field gives 0
// rather than falling back to the fixed position.
double RationGrid::dryMatter(long row) const {
  int position = layout_.dryMatter;
  if (layout_.fieldNames && layout_.dryMatterField && !layout_.fieldNames->empty()) {
    const std::vector<std::string>& names = *layout_.fieldNames;
    const auto it = std::find(names.begin(), names.end(), layout_.dryMatterField);
    if (it == names.end()) return 0;
    position = static_cast<int>(it - names.begin()) + 1;
  }
  return numberOf(at(library_, row, position));
}

// Only appends rows and never shortens; the code is stored as a number and the name as text.
void RationGrid::addRowsForLibrary() {
  for (std::size_t i = rows_.size(); i < library_.size(); ++i) {
    const long row = static_cast<long>(i) + 1;
    rows_.push_back({numberOf(at(library_, row, layout_.code)),
                     textOf(at(library_, row, layout_.name)), kBlankCell, kBlankCell, kBlankCell});
  }
}

bool RationGrid::deleteRow(long n) {
  if (n < 1 || n > count()) return false;
  rows_.erase(rows_.begin() + (n - 1));
  // The library row is erased only when it exists, which keeps the two arrays aligned by position
  // after a delete.
  if (n <= static_cast<long>(library_.size())) library_.erase(library_.begin() + (n - 1));
  return true;
}

bool RationGrid::deleteFeed(long n, bool dryMatterBasis, double* total) {
  const bool deleted = deleteRow(n);
  const double amounts = footersAfterStore(kRationAmount, dryMatterBasis);
  // With no positive amount left, sharesOf is never reached, so the percent footer is rebuilt here
  // from the percent cells that remain.
  if (!(amounts > 0)) calculatePercentFooter();
  if (total) *total = amounts;
  return deleted;
}

double RationGrid::sum(int cell) const {
  double total = 0;
  for (long r = 1; r <= count(); ++r) total += number(r, cell);
  return total;
}

std::string RationGrid::savedAmountText() const { return footerText(sum(kRationAmount), 3, false); }

// Each percent cell must match its share, rounded to 2 decimals, within 0.001. For example,
// amounts of 1, 1 and 1 give 33.33 three times, which sums to 99.99, yet percentTotal reports 100.
bool RationGrid::holdsSharesOfAmounts() const {
  const double amounts = sum(kRationAmount);
  if (!(amounts > 0)) return false;
  for (long r = 1; r <= count(); ++r) {
    const double share = roundDecimals(number(r, kRationAmount) / amounts * 100, 2);
    if (std::abs(number(r, kRationPercent) - share) > 0.001) return false;
  }
  return true;
}

double RationGrid::percentTotal() const {
  return holdsSharesOfAmounts() ? 100 : sum(kRationPercent);
}

std::string RationGrid::savedPercent() const { return footerText(percentTotal(), 2, false); }

double RationGrid::totalAmounts() {
  const double total = sum(kRationAmount);
  // Only an exact 0 is tested here; footerText also blanks a total that rounds to 0.
  amountFooter = total == 0 ? kBlankCell : footerText(total, 3);
  return total;
}

void RationGrid::calculatePercentFooter() { percentFooter = footerText(percentTotal(), 2); }

double RationGrid::footersAfterStore(int cell, bool dryMatterBasis) {
  const double total = cell == kRationAmount ? totalAmounts() : sum(kRationAmount);
  // Shares are rebuilt only after an amount store with a positive total. A price store updates
  // only the cost, while the cost is recomputed for every cell.
  if (cell == kRationAmount && total > 0) sharesOf(total);
  if (cell == kRationPercent) calculatePercentFooter();
  calculateCostFooter(dryMatterBasis);
  return total;
}

void RationGrid::calculateCostFooter(bool dryMatterBasis) {
  double cost = 0;
  for (long r = 1; r <= count(); ++r) {
    if (rt::AllTrim(text(r, kRationPrice)).empty()) continue;
    double asFed = number(r, kRationAmount);
    if (dryMatterBasis) {
      const double dm = dryMatter(r);
      // Turns dry matter back into as-fed weight. For example, 10 kg of dry matter at 50 % DM is
      // 20 kg as fed, and at a price of 0.25 that costs 5.00.
      asFed = dm == 0 ? 0 : asFed / (dm / 100);
    }
    cost += roundDecimals(number(r, kRationPrice) * asFed, 2);
  }
  priceFooter = footerText(cost, 2);
}

double RationGrid::convertAmounts(bool toDryMatter) {
  double total = 0;
  for (long r = 1; r <= count(); ++r) {
    const double dm = dryMatter(r);
    const double amount = number(r, kRationAmount);
    double converted = 0;
    if (toDryMatter) {
      // A feed with 0 % dry matter yields 0 in both directions, so converting there and back loses
      // its amount.
      converted = amount * dm / 100;
    } else if (dm != 0) {
      converted = amount / (dm / 100);
    }
    setText(r, kRationAmount, rt::Str(roundDecimals(converted, 3), 11, 3));
    total += converted;
  }
  // The footer adds up the unrounded conversions, not the rounded cells, and shows 0.000 instead
  // of blanks.
  amountFooter = footerText(total, 3, false);
  return total;
}

// Callers in this file pass only a total above 0, since each share divides by it.
void RationGrid::sharesOf(double total) {
  double shares = 0;
  for (long r = 1; r <= count(); ++r) {
    const double share = number(r, kRationAmount) / total * 100;
    setText(r, kRationPercent, rt::Str(roundDecimals(share, 2), 11, 2));
    shares += share;
  }
  // A total that the rounded amounts miss by 0.001 (a footer set to an intake the amounts were
  // spread over) still gives the shares of the amounts, which add up to 100.
  percentFooter = footerText(holdsSharesOfAmounts() ? 100 : shares, 2);
}

RationGrid::AmountsRefusal RationGrid::amountsFromShares(double total) {
  if (total == 0) return AmountsRefusal::NoTotal;
  // The footer shows the rounded sum, so a footer of 100.00 passes.
  if (rt::Val(percentFooter) != 100) return AmountsRefusal::NotHundred;
  for (long r = 1; r <= count(); ++r) {
    // For example, shares of 40 and 60 spread over a total of 20 give 8.000 and 12.000.
    const double amount = number(r, kRationPercent) / 100 * total;
    setText(r, kRationAmount, rt::Str(roundDecimals(amount, 3), 11, 3));
  }
  return AmountsRefusal::None;
}

// Returns false, after showing the information box, whenever amountsFromShares refused and left
// the amounts unchanged.
bool RationGrid::amountsFromSharesOrWarn(double total) {
  switch (amountsFromShares(total)) {
    case AmountsRefusal::NoTotal:
      infoBox(kFirstEnterIngredientAmounts, "Warning...");
      return false;
    case AmountsRefusal::NotHundred:
      infoBox(kCompleteHundred, "Warning...");
      return false;
    case AmountsRefusal::None:
      break;
  }
  return true;
}

}  // namespace vexa::entry
