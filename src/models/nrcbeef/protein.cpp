// PROTEIN_REQUIRS: metabolizable protein of maintenance, gain, pregnancy and milk, and its split
// into microbial, degradable, undegradable and crude protein (NRC 2000 beef).
#include <cmath>

#include "common/number_text.h"
#include "models/nrcbeef/stages.h"

namespace vexa::nrcbeef {

namespace {
float f32(double v) { return static_cast<float>(v); }
}  // namespace

float maintenanceProteinCoefficient(float microbialYield) {
  // The yield is stored as a float of the typed percentage / 100: compared with the float of the
  // same choice, 13.0 % gives 3.8 and 10.0 % gives 3.52.
  if (microbialYield >= 0.13f) return 3.8f;
  if (microbialYield >= 0.10f) return 3.52f;
  return 3.25f;
}

float eNDFProteinFactor(float eNDFpercent) {
  return eNDFpercent >= 20 ? 1.0f : f32(1 - (20 - double(eNDFpercent)) * 0.025);
}

void PROTEIN_REQUIRS(BeefResult& r) {
  const BeefInput& in = r.in;
  r.MPm = f32(maintenanceProteinCoefficient(in.microbialYield) * std::pow(r.SBW, 0.75));
  r.MPreq = f32(double(r.MPm) + r.MPg);
  if (in.daysPregnant >= 90) r.MPreq = f32(double(r.MPreq) + r.MPy);
  if (in.animalType == kMilkingCow && r.milkYield > 0) r.MPreq = f32(double(r.MPreq) + r.MPl);

  // Microbial crude protein: the yield of TDN, less when the diet lacks effective fibre.
  r.eNDFpercent = f32(roundDecimals(r.eNDFintake / double(r.DMI) * 100, 4));
  r.eNDFfactor = eNDFProteinFactor(r.eNDFpercent);
  r.MCP = f32(in.microbialYield * (r.TDNintake * 1000.0) * r.eNDFfactor);
  r.microbialMP = f32(r.MCP * 0.64);
  // What microbial protein does not cover comes as RUP, digested at 0.8; may be negative.
  r.RUPreq = f32((double(r.MPreq) - r.microbialMP) / 0.8);
  r.RDPreq = r.MCP;
  r.CPreq = f32(double(r.RUPreq) + r.RDPreq);
  r.CPshare = f32(roundDecimals(r.CPreq / (double(r.DMI) * 1000), 4));
}

}  // namespace vexa::nrcbeef
