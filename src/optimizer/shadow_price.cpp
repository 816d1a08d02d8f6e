/*
 * Turns a row's kernel multiplier, or a feed's reduced cost, into the signed cost change the
 * reports show, and formats shadow prices and maximum prices as cells of 11 characters.
 */
#include "optimizer/shadow_price.h"

#include <cmath>

#include "common/number_text.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::optimizer {

double shadowPrice(double multiplier, double modelPerShown) {
  const double change = -multiplier * modelPerShown;
  return change == 0.0 ? 0.0 : change;  // never -0
}

std::string shadowPriceCell(double price) {
  constexpr int kWidth = 11, kDecimals = 3, kMostDecimals = 8;
  int decimals = kDecimals;
  // A price that 3 decimals would show as 0 gets two significant digits: |price| of at least
  // 10 units of the last decimal.
  if (roundDecimals(price, kDecimals) == 0.0)
    while (decimals < kMostDecimals && price != 0.0 && std::fabs(price) < 10.0 * std::pow(10.0, -decimals))
      ++decimals;
  // Example: 0.0004 rounds to 0 at 3 decimals, and the loop stops at 5 decimals because 0.0004 is
  // not below 10 × 0.00001, so the cell shows 0.00040.
  const double shown = roundDecimals(price, decimals);
  return rt::Str(shown == 0.0 ? 0.0 : shown, kWidth, shown == 0.0 ? kDecimals : decimals);
}

std::string shadowPriceText(double multiplier, double modelPerShown) {
  return shadowPriceCell(shadowPrice(multiplier, modelPerShown));
}

double feedLimitShadowPrice(FeedLimitKind kind, double reducedCost) {
  switch (kind) {
    case FeedLimitKind::Fixed: return reducedCost;
    case FeedLimitKind::Lower: return reducedCost > 0.0 ? reducedCost : 0.0;
    case FeedLimitKind::Upper: return reducedCost < 0.0 ? reducedCost : 0.0;
  }
  return 0.0;
}

double asFedReducedCost(double reducedCost, bool hasDryMatter, double dryMatterPercent) {
  // Dividing by 100 turns the DM percent into a share: 2.0 per kg DM at 88 % DM gives 1.76 per kg
  // as fed.
  return hasDryMatter ? divideOrZero(reducedCost, 100.0) * dryMatterPercent : reducedCost;
}

std::string maximumPriceText(double maximumPrice) {
  const double q = roundDecimals(maximumPrice, 3);
  if (q > 0) return rt::Str(q, 11, 3);
  // A negative maximum price prints as text, not as its number.
  return rt::PadL(q == 0 ? "0.000" : "< 0.000", 11);
}

}  // namespace vexa::optimizer
