#pragma once
// The computations of the model, in the order the run calls them, and the rules inside them
// that branch, as functions of their own so that a test reaches each edge.
#include <optional>

#include "models/nrc1989/model.h"

namespace vexa::nrc1989 {

// What stops the run after a computation (CALC_GROW_BULL, CALC_PREG_LACTATION or
// CALC_ALLPROTEIN): a divisor of a later step that is not above 0 (NNEMCONC, NNEGCONC of
// growing cattle, NNELCONC, NDMI; NPC of 0 after the protein), then the first number field that
// is not finite; nothing when the result can go on.
std::optional<Nrc1989Error> stageError(const Nrc1989Result& r, const char* stage);

// Energy, intake, TDN, calcium, phosphorus, vitamins and fibres of growing cattle or an adult
// bull (NNEM ... NADF).
void CALC_GROW_BULL(Nrc1989Result& r);
// The same for a pregnant or lactating cow, split into maintenance, milk, pregnancy and weight
// change, scaled by NNELRATIO.
void CALC_PREG_LACTATION(Nrc1989Result& r);
// The factorial protein model, then every percent field x 100. Runs exactly once per run.
void CALC_ALLPROTEIN(Nrc1989Result& r);

// ME concentration (Mcal/kg DM) of growing cattle by live weight / mature weight: 2.67 below
// 0.125, 2.0 above 0.75, falling linearly in between.
double growingMeConcentration(double weightRatio);
// NE_L concentration of a cow's ration by milk yield (kg/day) before the ratio and energy
// factor: 1.25 dry, 1.42 below NMILKLOW, 1.72 above NMILKHIGH, rising linearly in between.
double lactationNelConcentration(const Nrc1989Result& r);
// Calcium and phosphorus (g/day) of growing cattle by live weight band (gain in g/day); both
// 0 below 90 kg; each band includes its upper limit.
struct CalciumPhosphorus {
  double NCA = 0, NPHOS = 0;
};
CalciumPhosphorus growingCalciumPhosphorus(double liveWeight, double gain);
// Maintenance factor of a cow by number of lactations: 1.2, 1.1, then 1.0.
double lactationFactor(int lactations);
// Difference protein (g/day) of a weight change (kg/day), floored at the loss limit.
double differenceProtein(double weightChange);
// The bound crude protein is derived from: NRDP / 0.67 while the RUP share of protein
// consumption (a fraction) is below 0.33, else NRUP / 0.33.
double crudeProteinBound(double rupShare, double rdp, double rup);
// The CP share of DM (a fraction) after the bounds of the animal kind: growing 0.12 to 0.16, a
// dry cow 0.12, a bull at least 0.10, a cow in milk as computed.
double boundedCrudeProteinShare(double share, int animalType, double milkYield);

}  // namespace vexa::nrc1989
