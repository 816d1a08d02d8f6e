#include "optimizer/shadow_price.h"

#include "common/number_text.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::optimizer {

double shadowPrice(double multiplier, double modelPerShown) {
  const double change = -multiplier * modelPerShown;
  return change == 0.0 ? 0.0 : change;  // never -0
}

std::string shadowPriceText(double multiplier, double modelPerShown) {
  return rt::Str(shadowPrice(multiplier, modelPerShown), 11, 3);
}

double asFedReducedCost(double reducedCost, bool hasDryMatter, double dryMatterPercent) {
  return hasDryMatter ? divideOrZero(reducedCost, 100.0) * dryMatterPercent : reducedCost;
}

std::string maximumPriceText(double maximumPrice) {
  const double q = roundDecimals(maximumPrice, 3);
  if (q > 0) return rt::Str(q, 11, 3);
  return rt::PadL(q == 0 ? "0.000" : "< 0.000", 11);
}

}  // namespace vexa::optimizer
