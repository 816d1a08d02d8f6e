// Mineral and vitamin supply of the diet: each feed's daily intake, the diet totals and the
// contents of the diet DM. Macro minerals in % DM give g/d; trace minerals in mg/kg DM give
// mg/d; vitamins per kg DM give the library unit per day.
#include "models/nasem/nasem_stages.h"
#include "models/nasem/nasem_tables.h"

namespace vexa::nasem {

namespace {

struct Nutrient {
  const char* content;  // feed column
  const char* intake;   // diet column
  double NasemResult::*total;
  double NasemResult::*dietContent;  // nullptr: no content of the diet
};

constexpr Nutrient kMacro[] = {
    {"Fd_Ca", "Fd_CaIn", &NasemResult::Dt_CaIn, &NasemResult::Dt_Ca},
    {"Fd_P", "Fd_PIn", &NasemResult::Dt_PIn, &NasemResult::Dt_P},
    {"Fd_Na", "Fd_NaIn", &NasemResult::Dt_NaIn, &NasemResult::Dt_Na},
    {"Fd_Mg", "Fd_MgIn", &NasemResult::Dt_MgIn, &NasemResult::Dt_Mg},
    {"Fd_K", "Fd_KIn", &NasemResult::Dt_KIn, &NasemResult::Dt_K},
    {"Fd_Cl", "Fd_ClIn", &NasemResult::Dt_ClIn, &NasemResult::Dt_Cl},
    {"Fd_S", "Fd_SIn", &NasemResult::Dt_SIn, &NasemResult::Dt_S},
};

constexpr Nutrient kTraceAndVitamins[] = {
    {"Fd_Co", "Fd_CoIn", &NasemResult::Dt_CoIn, &NasemResult::Dt_Co},
    {"Fd_Cr", "Fd_CrIn", &NasemResult::Dt_CrIn, &NasemResult::Dt_Cr},
    {"Fd_Cu", "Fd_CuIn", &NasemResult::Dt_CuIn, &NasemResult::Dt_Cu},
    {"Fd_Fe", "Fd_FeIn", &NasemResult::Dt_FeIn, &NasemResult::Dt_Fe},
    {"Fd_I", "Fd_IIn", &NasemResult::Dt_IIn, &NasemResult::Dt_I},
    {"Fd_Mn", "Fd_MnIn", &NasemResult::Dt_MnIn, &NasemResult::Dt_Mn},
    {"Fd_Se", "Fd_SeIn", &NasemResult::Dt_SeIn, &NasemResult::Dt_Se},
    {"Fd_Zn", "Fd_ZnIn", &NasemResult::Dt_ZnIn, &NasemResult::Dt_Zn},
    {"Fd_VitA", "Fd_VitAIn", &NasemResult::Dt_VitAIn, &NasemResult::Dt_VitA},
    {"Fd_VitD", "Fd_VitDIn", &NasemResult::Dt_VitDIn, &NasemResult::Dt_VitD},
    {"Fd_VitE", "Fd_VitEIn", &NasemResult::Dt_VitEIn, &NasemResult::Dt_VitE},
    {"Fd_Choline", "Fd_CholineIn", &NasemResult::Dt_CholineIn, &NasemResult::Dt_Choline},
    {"Fd_Biotin", "Fd_BiotinIn", &NasemResult::Dt_BiotinIn, &NasemResult::Dt_Biotin},
    {"Fd_Niacin", "Fd_NiacinIn", &NasemResult::Dt_NiacinIn, &NasemResult::Dt_Niacin},
    {"Fd_BCarotn", "Fd_B_CaroteneIn", &NasemResult::Dt_B_CaroteneIn,
     &NasemResult::Dt_B_Carotene},
};

constexpr double kGramsPerKg = 1000;

}  // namespace

void dietMineralsAndVitamins(NasemResult& m) {
  const NasemTable& feed = m.Tbl_Feed;
  NasemTable& diet = m.Tbl_Diet;
  const auto& dmIn = diet.num("Fd_DMIn");
  const std::size_t n = feed.rows();

  // Macro minerals: g/d and % of DM.
  for (const Nutrient& k : kMacro) {
    const auto& content = feed.num(k.content);
    auto& intake = diet.num(k.intake);
    double total = 0;
    for (std::size_t i = 0; i < n; ++i) {
      intake[i] = dmIn[i] * content[i] / 100 * kGramsPerKg;
      total += intake[i];
    }
    m.*k.total = total;
    m.*k.dietContent = m.Dt_DMIn == 0 ? 0 : total / m.Dt_DMIn / kGramsPerKg * 100;
  }

  // Magnesium from mineral feeds only.
  const auto& category = feed.text("Fd_Categry");
  const auto& mg = feed.num("Fd_Mg");
  auto& mgMin = diet.num("Fd_MgIn_min");
  m.Dt_MgIn_min = 0;
  for (std::size_t i = 0; i < n; ++i) {
    mgMin[i] = sameText(category[i], "Vitamin/Mineral") ? dmIn[i] * mg[i] / 100 * kGramsPerKg : 0;
    m.Dt_MgIn_min += mgMin[i];
  }

  // Trace minerals (mg/d, mg/kg DM) and vitamins (unit/d, unit/kg DM).
  for (const Nutrient& k : kTraceAndVitamins) {
    const auto& content = feed.num(k.content);
    auto& intake = diet.num(k.intake);
    double total = 0;
    for (std::size_t i = 0; i < n; ++i) {
      intake[i] = dmIn[i] * content[i];
      total += intake[i];
    }
    m.*k.total = total;
    m.*k.dietContent = m.Dt_DMIn == 0 ? 0 : total / m.Dt_DMIn;
  }
}

}  // namespace vexa::nasem
