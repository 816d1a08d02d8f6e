// Amino-acid composition profiles of milk, body, endogenous urinary, metabolic fecal and scurf
// protein, and the endogenous losses of protein and amino acids: scurf, metabolic fecal and
// endogenous urinary.
#include <cmath>

#include "models/nasem/nasem_stages.h"

namespace vexa::nasem {

namespace {

using Var = double NasemResult::*;

// Per amino acid, in the order Arg ... Val: the five profiles (g per 100 g of true protein) and
// the variables of the three endogenous losses.
struct AminoAcidProfile {
  double milk, body, urine, fecal, scurf;
  Var scrf, feMetab, urEnd;
};

#define NASEM_AA(AA, milk, body, fecal, scurf)                                       \
  AminoAcidProfile {                                                                  \
    milk, body, body, fecal, scurf, &NasemResult::Scrf_##AA##_g,                      \
        &NasemResult::Fe_##AA##Metab_g, &NasemResult::Ur_##AA##End_g                  \
  }

// The endogenous urinary profile is its own table whose values equal the body profile's.
const AminoAcidProfile kProfiles[] = {
    NASEM_AA(Arg, 3.74, 8.2, 5.9, 9.6),     NASEM_AA(His, 2.92, 3.04, 3.54, 1.75),
    NASEM_AA(Ile, 6.18, 3.69, 5.39, 2.96),  NASEM_AA(Leu, 10.56, 8.27, 9.19, 6.93),
    NASEM_AA(Lys, 8.82, 7.9, 7.61, 5.64),   NASEM_AA(Met, 3.03, 2.37, 1.73, 1.4),
    NASEM_AA(Phe, 5.26, 4.41, 5.28, 3.61),  NASEM_AA(Thr, 4.62, 4.84, 7.36, 4.01),
    NASEM_AA(Trp, 1.65, 1.05, 1.79, 0.73),  NASEM_AA(Val, 6.9, 5.15, 7.01, 4.66),
};
#undef NASEM_AA

struct EndogenousConstants {
  double Body_NP_CP = 0.86;     // true protein per crude protein of body tissue
  double scurf = 0.2;           // scurf CP, g/d = 0.2 x BW^0.6
  double scurfCalf = 0.219;
  double scurfExp = 0.6;
  double urN = 0.053;           // endogenous urinary N, g/d per kg BW
  double cpPerN = 6.25;
  double urCalf = 2.75;         // calf endogenous urinary protein = 2.75 x BW^0.5
  double mh3Base = 7.84;        // 3-methylhistidine, mg/d = 7.84 + 0.55 x BW
  double mh3PerBW = 0.55;
  double aaEndBase = 0.01;      // urinary protein for the amino-acid profile = 0.01 x 6.25 x BW
};
constexpr EndogenousConstants kC{};

}  // namespace

void aminoAcidProfiles(NasemResult& m) {
  for (std::size_t k = 0; k < std::size(kProfiles); ++k) {
    m.Mlk_AA_TP[k] = kProfiles[k].milk;
    m.Body_AA_TP[k] = kProfiles[k].body;
    m.Ur_AAEnd_TP[k] = kProfiles[k].urine;
    m.Fe_AAMetab_TP[k] = kProfiles[k].fecal;
    m.Scrf_AA_TP[k] = kProfiles[k].scurf;
  }
  m.Body_NP_CP = kC.Body_NP_CP;
}

void endogenousLosses(NasemResult& m) {
  const double bw = m.An_BW;
  const bool calf = m.An_Type == "Calf";
  m.Scrf_CP_g = (calf ? kC.scurfCalf : kC.scurf) * std::pow(bw, kC.scurfExp);
  m.Scrf_NP_g = m.Scrf_CP_g * m.Body_NP_CP;
  m.Ur_Nend_g = kC.urN * bw;
  m.Ur_NPend_g = calf ? kC.urCalf * std::sqrt(bw) : m.Ur_Nend_g * kC.cpPerN;
  m.Ur_3MH_g = (kC.mh3Base + kC.mh3PerBW * bw) / 1000;
  m.Ur_AAEnd_base_g = kC.aaEndBase * kC.cpPerN * bw;
  for (std::size_t k = 0; k < std::size(kProfiles); ++k) {
    const AminoAcidProfile& p = kProfiles[k];
    m.*p.scrf = m.Scrf_NP_g * m.Scrf_AA_TP[k] / 100;
    m.*p.feMetab = m.Fe_TPend_g * m.Fe_AAMetab_TP[k] / 100;
    m.*p.urEnd = m.Ur_AAEnd_base_g * m.Ur_AAEnd_TP[k] / 100;
  }
  m.Ur_HisEnd_g += m.Ur_3MH_g;
}

}  // namespace vexa::nasem
