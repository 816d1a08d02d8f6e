#include "optimizer/shadow_price.h"

#include "platform/rt/numbers.h"

namespace vexa::optimizer {

double shadowPrice(double multiplier, double modelPerShown) {
  const double change = -multiplier * modelPerShown;
  return change == 0.0 ? 0.0 : change;  // never -0
}

std::string shadowPriceText(double multiplier, double modelPerShown) {
  return rt::Str(shadowPrice(multiplier, modelPerShown), 11, 3);
}

}  // namespace vexa::optimizer
