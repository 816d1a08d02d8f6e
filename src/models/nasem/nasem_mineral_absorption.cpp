// Mineral absorption: the absorption coefficient of each mineral for each feed (library values,
// or fixed values for calves), the absorbed amounts per feed and for the diet, and the
// absorption of dietary magnesium.
#include <cmath>

#include "models/nasem/nasem_stages.h"
#include "models/nasem/nasem_tables.h"

namespace vexa::nasem {

namespace {

struct MineralAbsorptionConstants {
  double acPinorg = 0.0084;  // per % of P in inorganic form
  double acPorg = 0.0068;    // per % of P in organic form
  // Calves not fed liquid feed.
  double calfDryCa = 0.6, calfDryP = 0.75, calfDryCl = 0.92;
  double calfDryCu = 0.1, calfDryFe = 0.1, calfDryMn = 0.005, calfDryZn = 0.2;
  // Magnesium: (44.1 - 5.42 ln(K % x 10) - 0.08 x mineral Mg share x 100) / 100.
  double mgIntercept = 44.1, mgK = 5.42, mgMineral = 0.08;
};
constexpr MineralAbsorptionConstants kC{};

struct Absorbed {
  const char* intake;
  const char* coefficient;
  const char* absorbed;
  double NasemResult::*supply;
};
constexpr Absorbed kAbsorbed[] = {
    {"Fd_CaIn", "Fd_acCa", "Fd_absCaIn", &NasemResult::Abs_CaIn},
    {"Fd_PIn", "Fd_acPtot", "Fd_absPIn", &NasemResult::Abs_PIn},
    {"Fd_NaIn", "Fd_acNa", "Fd_absNaIn", &NasemResult::Abs_NaIn},
    {"Fd_KIn", "Fd_acK", "Fd_absKIn", &NasemResult::Abs_KIn},
    {"Fd_ClIn", "Fd_acCl", "Fd_absClIn", &NasemResult::Abs_ClIn},
    {"Fd_CoIn", "Fd_acCo", "Fd_absCoIn", &NasemResult::Abs_CoIn},
    {"Fd_CuIn", "Fd_acCu", "Fd_absCuIn", &NasemResult::Abs_CuIn},
    {"Fd_FeIn", "Fd_acFe", "Fd_absFeIn", &NasemResult::Abs_FeIn},
    {"Fd_MnIn", "Fd_acMn", "Fd_absMnIn", &NasemResult::Abs_MnIn},
    {"Fd_ZnIn", "Fd_acZn", "Fd_absZnIn", &NasemResult::Abs_ZnIn},
};

}  // namespace

double magnesiumAbsorption(std::string_view An_Type, double Dt_K, double Dt_MgIn_min,
                           double Dt_MgIn) {
  if (An_Type == "Calf") return 1.0;
  const double kTerm = Dt_K > 0 ? std::log(Dt_K * 10) : 0;
  const double mineralShare = Dt_MgIn != 0 ? Dt_MgIn_min / Dt_MgIn : 0;
  return (kC.mgIntercept - kC.mgK * kTerm - kC.mgMineral * mineralShare * 100) / 100;
}

void mineralAbsorption(NasemResult& m) {
  NasemTable& feed = m.Tbl_Feed;
  NasemTable& diet = m.Tbl_Diet;
  const auto& state = feed.text("An_StatePhys");
  const auto& category = feed.text("Fd_Categry");
  const auto& pInorg = feed.num("Fd_Pinor_P");
  const auto& pOrg = feed.num("Fd_Porg_P");
  const auto& liquidDiet = diet.num("Dt_DMIn_ClfLiq");
  auto& acCa = feed.num("Fd_acCa");
  auto& acP = feed.num("Fd_acPtot");
  auto& acNa = feed.num("Fd_acNa");
  auto& acK = feed.num("Fd_acK");
  auto& acCl = feed.num("Fd_acCl");
  auto& acCo = feed.num("Fd_acCo");
  auto& acCu = feed.num("Fd_acCu");
  auto& acFe = feed.num("Fd_acFe");
  auto& acMn = feed.num("Fd_acMn");
  auto& acZn = feed.num("Fd_acZn");

  // Steps 1 and 2: coefficients per feed.
  for (std::size_t i = 0; i < feed.rows(); ++i) {
    const bool calf = sameText(state[i], "Calf");
    const bool liquidFed = calf && liquidDiet[i] > 0;
    const bool dryFed = calf && liquidDiet[i] == 0;
    if (liquidFed) acCa[i] = 1.0;
    if (dryFed) acCa[i] = kC.calfDryCa;
    if (!sameText(category[i], "Vitamin/Mineral")) {
      acP[i] = pInorg[i] * kC.acPinorg + pOrg[i] * kC.acPorg;
    }
    if (liquidFed) acP[i] = 1.0;
    if (dryFed) acP[i] = kC.calfDryP;
    if (calf) acNa[i] = acK[i] = 1.0;
    if (liquidFed) acCl[i] = 1.0;
    if (dryFed) acCl[i] = kC.calfDryCl;
    acCo[i] = calf ? 0.0 : 1.0;
    if (calf) acCu[i] = acFe[i] = acMn[i] = acZn[i] = 1.0;
    if (dryFed) {
      acCu[i] = kC.calfDryCu;
      acFe[i] = kC.calfDryFe;
      acMn[i] = kC.calfDryMn;
      acZn[i] = kC.calfDryZn;
    }
  }

  // Steps 1.6, 2.3 and 3: absorbed amounts per feed and for the diet.
  for (const Absorbed& a : kAbsorbed) {
    const auto& intake = diet.num(a.intake);
    const auto& coefficient = feed.num(a.coefficient);
    auto& absorbed = diet.num(a.absorbed);
    double supply = 0;
    for (std::size_t i = 0; i < feed.rows(); ++i) {
      absorbed[i] = intake[i] * coefficient[i];
      supply += absorbed[i];
    }
    m.*a.supply = supply;
  }

  // Steps 4 and 5: magnesium.
  m.Dt_acMg = magnesiumAbsorption(m.An_Type, m.Dt_K, m.Dt_MgIn_min, m.Dt_MgIn);
  m.Abs_MgIn = m.Dt_acMg * m.Dt_MgIn;
}

}  // namespace vexa::nasem
