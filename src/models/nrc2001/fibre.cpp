// Recommended fibre, non-fibre carbohydrate and ether-extract limits by forage NDF and milk yield
// (NRC 2001 recommendations), as daily amounts of the predicted intake.
#include <algorithm>
#include <array>

#include "common/number_text.h"
#include "models/nrc2001/equations.h"
#include "models/nrc2001/stages.h"

namespace vexa::nrc2001 {

namespace {

// These starting limits apply when the milk yield is 0 or the forage NDF matches no class.
constexpr double kStartMinNfc = 30, kStartMaxNfc = 45;  // % of DM
constexpr double kMinEePct = 2;                         // % of DM, lactating cows

// Milk-yield classes: up to `milkUpTo` kg/day (the last class has no bound).
struct MilkClass {
  double milkUpTo;
  double minNfc, milkNfc, maxEe;  // % of DM
};
// The classes are in ascending order with an inclusive bound; the 1e300 bound on the last class
// lets any finite yield find a class.
constexpr std::array<MilkClass, 5> kMilkClasses = {{{25, 35, 38, 4},
                                                     {35, 38, 40, 5},
                                                     {45, 40, 42, 6},
                                                     {54, 40, 42, 7},
                                                     {1e300, 40, 42, 7}}};

// Forage NDF classes, % of DM.
struct ForageClass {
  double forageNdf;
  double ndfMin, adfMin, maxNfc;
};
constexpr std::array<ForageClass, 5> kForageClasses = {{{19, 25, 17, 44},
                                                         {18, 27, 18, 42},
                                                         {17, 29, 19, 40},
                                                         {16, 31, 20, 38},
                                                         {15, 33, 21, 36}}};

float kgPerDay(double dmi, double pct) { return static_cast<float>(roundDecimals(dmi * pct / 100, 2)); }

}  // namespace

// The forage NDF must equal a class value exactly; with no match, NDFMINP and ADFMINP stay 0 and
// the NFC upper limit stays 45 %. Example: milk 40, forage NDF 17, DMI 20 gives NFCMAXP max(40,
// 42) = 42, so NFCMAX 8.4 kg, NFCMIN 8.0 kg, NDFMIN 5.8 kg, ADFMIN 3.8 kg, EEMIN 400 g and EEMAX
// 1200 g.
FibreLimits fibreLimits(double milk, double forageNdf, double dmi) {
  FibreLimits f{};
  double minNfc = kStartMinNfc, maxNfc = kStartMaxNfc, milkNfc = 0, maxEe = 0;
  if (milk > 0) {
    const MilkClass& c = *std::find_if(kMilkClasses.begin(), kMilkClasses.end(),
                                       [&](const MilkClass& m) { return milk <= m.milkUpTo; });
    minNfc = c.minNfc;
    milkNfc = c.milkNfc;
    maxEe = c.maxEe;
    // The ether-extract limits stay 0 unless the animal gives milk.
    f.EEMIN = static_cast<float>(roundDecimals(kMinEePct / 100 * dmi * 1000, 2));
    f.EEMAX = static_cast<float>(roundDecimals(maxEe / 100 * dmi * 1000, 2));
  }
  for (const ForageClass& c : kForageClasses)
    if (forageNdf == c.forageNdf) {
      f.NDFMINP = static_cast<float>(c.ndfMin);
      f.ADFMINP = static_cast<float>(c.adfMin);
      maxNfc = c.maxNfc;
    }
  f.NFCMAXP = static_cast<float>(std::max(maxNfc, milkNfc));
  f.NDFMIN = kgPerDay(dmi, f.NDFMINP);
  f.ADFMIN = kgPerDay(dmi, f.ADFMINP);
  f.NFCMAX = kgPerDay(dmi, f.NFCMAXP);
  f.NFCMIN = kgPerDay(dmi, minNfc);
  return f;
}

// Takes the intake from r.DMI, so the intake stage must have written it before this runs.
void NDF_ADF_NFC_REG(const Nrc2001Input& in, Nrc2001Result& r) {
  const FibreLimits f = fibreLimits(in.MILK, in.FORAGENDF, r.DMI);
  r.NDFMINP = f.NDFMINP;
  r.ADFMINP = f.ADFMINP;
  r.NFCMAXP = f.NFCMAXP;
  r.NDFMIN = f.NDFMIN;
  r.ADFMIN = f.ADFMIN;
  r.NFCMIN = f.NFCMIN;
  r.NFCMAX = f.NFCMAX;
  r.EEMIN = f.EEMIN;
  r.EEMAX = f.EEMAX;
}

}  // namespace vexa::nrc2001
