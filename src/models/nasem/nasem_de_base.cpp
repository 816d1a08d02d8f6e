// Base digestible energy of the feeds: the library value, or for six categories of feed a value
// computed from the composition; then each feed's daily base DE intake, split into calf liquid
// feed and all other feeds.
#include "models/nasem/nasem_stages.h"
#include "models/nasem/nasem_tables.h"

namespace vexa::nasem {

namespace {

struct BaseDeConstants {
  double intercept = -0.318;     // Mcal/kg DM, every computed rule but calf liquid feed
  double faHydr = 1.06;          // triglyceride per fatty acid
  double deFA = 0.094;           // Mcal per % of DM: fatty acids
  double deCPCalf = 0.057;       // crude protein of calf liquid feed
  double deProtein = 0.056;      // digested protein of animal-protein feeds
  double deROM = 0.04;           // residual organic matter
  double deRestFat = 0.043;      // the non-fat rest of a fat supplement
  double dcFAAnimal = 0.73;      // FA digestibility of animal-protein feeds
  double dcROM = 0.96;           // digestibility of residual organic matter
  double calfLiquidDc = 0.95;    // apparent digestibility of calf liquid feed energy
  double deNPNMineral = 0.089;   // DE per % CP of a mineral feed carrying NPN
};
constexpr BaseDeConstants kC{};

}  // namespace

double baseDigestibleEnergy(std::string_view category, const BaseDeInputs& f) {
  double de = f.Fd_DE_base;
  if (sameText(category, "Animal Protein")) {
    de = kC.dcFAAnimal * f.Fd_FA * kC.deFA +
         (f.Fd_RDP + f.Fd_RUP * f.Fd_dcRUP / 100) * kC.deProtein +
         kC.dcROM * (100 - f.Fd_FA / kC.faHydr - f.Fd_CP - f.Fd_Ash) * kC.deROM + kC.intercept;
  }
  if (sameText(category, "Fat Supplement")) {
    de = f.Fd_FA * f.Fd_dcFA / 100 * kC.deFA +
         (100 - f.Fd_Ash - f.Fd_FA / kC.faHydr * kC.dcROM) * kC.deRestFat + kC.intercept;
  }
  if (sameText(category, "Fatty Acid Supplement")) {
    de = f.Fd_FA * f.Fd_dcFA / 100 * kC.deFA + kC.intercept;
  }
  if (sameText(category, "Calf Liquid Feed")) {
    de = (kC.deFA * f.Fd_FA + kC.deCPCalf * f.Fd_CP +
          kC.deROM * (100 - f.Fd_Ash - f.Fd_CP - f.Fd_FA)) *
         kC.calfLiquidDc;
  }
  if (sameText(category, "Sugar/Sugar Alcohol")) {
    de = (100 - f.Fd_Ash) * kC.deROM * kC.dcROM + kC.intercept;
  }
  if (sameText(category, "Vitamin/Mineral")) {
    de = f.Fd_NPN > 0 ? f.Fd_CP * kC.deNPNMineral + kC.intercept : 0;
  }
  return de;
}

void feedBaseDigestibleEnergy(NasemResult& m) {
  NasemTable& feed = m.Tbl_Feed;
  NasemTable& diet = m.Tbl_Diet;
  const auto& category = feed.text("Fd_Categry");
  auto& deBase = feed.num("Fd_DE_base");
  const auto& fa = feed.num("Fd_FA");
  const auto& cp = feed.num("Fd_CP");
  const auto& ash = feed.num("Fd_Ash");
  const auto& dcFA = feed.num("Fd_dcFA");
  const auto& dcRUP = feed.num("Fd_dcRUP");
  const auto& npn = feed.num("Fd_NPN");
  const auto& rdp = feed.num("Fd_RDP");
  const auto& rup = feed.num("Fd_RUP");
  const auto& dmIn = diet.num("Fd_DMIn");
  auto& deIn = diet.num("Fd_DEIn_base");
  auto& deInLiq = diet.num("Fd_DEIn_base_ClfLiq");
  auto& deInDry = diet.num("Fd_DEIn_base_ClfDry");

  for (std::size_t i = 0; i < feed.rows(); ++i) {
    deBase[i] = baseDigestibleEnergy(
        category[i], {deBase[i], fa[i], cp[i], ash[i], dcFA[i], dcRUP[i], npn[i], rdp[i], rup[i]});
    deIn[i] = deBase[i] * dmIn[i];
    const bool liquid = sameText(category[i], "Calf Liquid Feed");
    deInLiq[i] = liquid ? deIn[i] : 0;
    deInDry[i] = liquid ? 0 : deIn[i];
  }
}

}  // namespace vexa::nasem
