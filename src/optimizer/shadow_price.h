#pragma once
// The shadow price of a limitation row as the reports, the result grids and the exports show
// it: the change in formula cost (per day) for a unit increase of the row's limit as the
// report shows the limit, with its sign. A lower limit that binds costs money (positive), an
// upper limit that binds saves money (negative), a limit that does not bind shows 0.000.
#include <string>

namespace vexa::optimizer {

// `multiplier` is the kernel's multiplier of the row (minus the row's dual, in the model's
// terms of the row). `modelPerShown` is what one unit of the limit as shown is in those terms:
//   a nutrient row: 1 / the nutrient's divisor (the model holds the nutrient divided by it);
//   a ratio row: the ration's supply of the ratio's denominator, as shown (the row is the
//     numerator minus the ratio times the denominator, so one unit more of the ratio asks
//     for that much more numerator);
//   a feed-amount or group row: 1.
double shadowPrice(double multiplier, double modelPerShown);

// The cell of 11 characters of a shadow price: 3 decimals; a price that they would show as 0
// gets as many more (up to 8) as show two significant digits, so that the price of a unit of a
// limit in grams or IU does not print as 0; "0.000" for none.
std::string shadowPriceCell(double price);
// The cell of the row's multiplier: shadowPriceCell(shadowPrice(multiplier, modelPerShown)).
std::string shadowPriceText(double multiplier, double modelPerShown);

// The shadow price of a feed's own amount limit, per kg DM: what one kg DM more of the limit
// costs. It is the feed's reduced cost with its own amount rows left out (feedReducedCosts),
// which the final basis may put on the limit's row, on the feed's bound at zero, or on none
// of them when the feed lies in the basis at level zero. A fixed amount takes it whole; a lower
// limit binds only when the feed costs more than the others (a positive reduced cost), an
// upper limit only when it costs less (negative); otherwise the limit costs nothing.
enum class FeedLimitKind { Fixed, Lower, Upper };
double feedLimitShadowPrice(FeedLimitKind kind, double reducedCost);

// A feed left out of the ration: its reduced cost per kg as fed, the marginal price change for
// use (the reduced cost per kg DM times the feed's DM share; as it stands in a problem without
// "DM", whose costs are per kg as fed).
double asFedReducedCost(double reducedCost, bool hasDryMatter, double dryMatterPercent);
// The maximum-price cell of 11 characters of a feed left out (its price less the reduced cost
// per kg as fed): the price with 3 decimals above 0, "0.000" at 0 and "< 0.000" below.
std::string maximumPriceText(double maximumPrice);

}  // namespace vexa::optimizer
