// CALC_GROW_BULL: energy, intake, minerals, vitamins and fibres of growing cattle and adult
// bulls (NRC 1989, growing and mature bulls).
#include <cmath>

#include "common/diet_energy.h"
#include "models/nrc1989/constants.h"
#include "models/nrc1989/stages.h"

namespace vexa::nrc1989 {

namespace {
float f32(double v) { return static_cast<float>(v); }
}  // namespace

double growingMeConcentration(double weightRatio) {
  if (weightRatio < 0.125) return 2.67;
  if (weightRatio <= 0.75) return 2.67 - ((weightRatio - 0.125) / (0.75 - 0.125)) * 0.67;
  return 2.0;
}

// Three weight bands (90 to 250, up to 400, above 400 kg), each linear in weight and in G, the
// daily gain as passed in g/day; below 90 kg a default-constructed pair comes back.
CalciumPhosphorus growingCalciumPhosphorus(double W, double G) {
  if (W < 90) return {};
  if (W <= 250) return {8.0 + 0.0367 * W + 0.00848 * G, 0.884 + 0.05 * W + 0.00486 * G};
  if (W <= 400) return {13.4 + 0.0184 * W + 0.00717 * G, 7.27 + 0.0215 * W + 0.00602 * G};
  return {25.4 + 0.00092 * W + 0.00361 * G, 13.5 + 0.00207 * W + 0.00829 * G};
}

void CALC_GROW_BULL(Nrc1989Result& r) {
  const double W = r.NLIVEWT;
  const double W075 = std::pow(W, 0.75);
  const bool growing = r.IANIMALTYPE == kGrowingCattle;

  // NEm = 0.086 W^0.75, Mcal/day.
  r.NNEM = f32(0.086 * W075);

  double M = 2.0;  // ME concentration of a mature bull, Mcal/kg DM
  if (growing) {
    // IBREEDTYPE 1 to 4 picks the row; the growing dialog hands over only a size in that range.
    const BreedRow& breed = kBreedTable[static_cast<std::size_t>(r.IBREEDTYPE - 1)];
    const double g = r.NDAILYGAIN / 1000.0;  // kg/day
    // With W 300 kg and 800 g/day on row 1: 0.035 x 72.08 x 0.8^1.119 (about 0.779) + 0.8 gives
    // about 2.77 Mcal/day.
    r.NNEG = f32(breed.k * W075 * std::pow(g, breed.e) + 1.0 * g);
    r.NNEGPERKG = f32(r.NNEG / g);
    r.NMATUREWT = f32(breed.matureWeight);
    r.NWTRATIO = r.NLIVEWT / r.NMATUREWT;
    M = growingMeConcentration(r.NWTRATIO);
  }
  r.NMECONC = f32(M * r.NENERGYCONC);

  // NEm and NEg concentrations from the ME concentration (Mcal/kg DM).
  const double m = r.NMECONC;
  r.NNEMCONC = f32(dietNEmaFromME(m));
  r.NNEGCONC = f32(dietNEgaFromME(m));

  // Intake is maintenance plus gain, each an energy need divided by its concentration; a bull has
  // no gain share.
  r.NDMIMAINT = r.NNEM / r.NNEMCONC;
  r.NDMIGAIN = growing ? r.NNEG / r.NNEGCONC : 0.0;
  r.NDMI = r.NDMIMAINT + r.NDMIGAIN;
  r.NME = f32(r.NMECONC * r.NDMI);

  // DE = (ME + 0.45) / 1.01; TDN = DE / 4.409.
  r.NDECONC = (r.NMECONC + 0.45) / 1.01;
  r.NDE = r.NDMI * r.NDECONC;
  r.NTDN = r.NDE / 4.409;
  r.NTDNPCT = r.NTDN / r.NDMI;

  r.NVITA = 42.4 * W;
  r.NVITD = 6.6 * W;

  if (growing) {
    const CalciumPhosphorus ca = growingCalciumPhosphorus(W, r.NDAILYGAIN);
    r.NCA = ca.NCA;
    r.NPHOS = ca.NPHOS;
  } else {
    // A mature bull's calcium and phosphorus scale with weight alone.
    r.NCA = 0.0154 * W / 0.38;
    r.NPHOS = 0.0125 * W / 0.5;
  }

  r.NDIGDMCORR = 0.08;
  r.NDIGDM = r.NTDN * (1 - r.NDIGDMCORR);

  r.NDMIPCTLW = r.NDMI / W;
  r.NINDIGDM = f32(r.NDMI - r.NDIGDM);
  r.NCAPCT = r.NCA / (r.NDMI * 1000);
  r.NPHOSPCT = r.NPHOS / (r.NDMI * 1000);
  r.NVITAPKG = r.NVITA / r.NDMI;
  r.NVITDPKG = r.NVITD / r.NDMI;

  r.NNDF = (growing ? 0.3 : 0.33) * r.NDMI;
  r.NADF = (growing ? 0.2 : 0.21) * r.NDMI;
}

}  // namespace vexa::nrc1989
