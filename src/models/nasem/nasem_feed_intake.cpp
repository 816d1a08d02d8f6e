// Feed intakes and derived feed composition: each feed's DM and as-fed intake, the composition
// values beyond the feed library, and the daily intake of every nutrient of every feed.
#include <array>
#include <utility>

#include "models/nasem/nasem_stages.h"
#include "models/nasem/nasem_tables.h"

namespace vexa::nasem {

namespace {

struct FeedIntakeConstants {
  double wetForageMinFor = 50;  // a wet forage has more than 50 % forage ...
  double wetForageMaxDM = 71;   // ... and less than 71 % DM
  double pasture = 100;         // Fd_Past of a pasture
  double cpPerN = 6.25;         // crude protein per nitrogen
  double nPerCP = 0.16;
  double npnCpPerDM = 2.81;     // NPN as CP per kg of NPN compounds' DM
  double hydrFA = 1 / 1.06;     // FA share of triglyceride, feeds other than FA supplements
};
constexpr FeedIntakeConstants kC{};

}  // namespace

// Turns each feed's share of the diet into daily intakes and fills the feed and diet columns that
// later steps read, such as Fd_DMIn for fatty-acid digestion. It reads TT_dcFdNDF_Base and Fd_GE,
// so feedFibreAndGrossEnergy must have filled them first. It also needs Dt_FdShare (one entry per
// feed row) and Dt_DMIn to be set already.
void feedIntakesAndComposition(NasemResult& m) {
  NasemTable& feed = m.Tbl_Feed;
  NasemTable& diet = m.Tbl_Diet;
  const std::size_t n = feed.rows();
  const auto& category = feed.text("Fd_Categry");
  const auto& dm = feed.num("Fd_DM");
  const auto& conc = feed.num("Fd_Conc");
  const auto& ndf = feed.num("Fd_NDF");
  const auto& ndfip = feed.num("Fd_NDFIP");
  const auto& cp = feed.num("Fd_CP");
  const auto& npnCp = feed.num("Fd_NPN_CP");
  const auto& fa = feed.num("Fd_FA");
  const auto& ash = feed.num("Fd_Ash");
  const auto& st = feed.num("Fd_St");
  const auto& cpA = feed.num("Fd_CPARU_A");
  const auto& cpB = feed.num("Fd_CPBRU_B");
  const auto& cpC = feed.num("Fd_CPCRU_C");
  const auto& ttBase = feed.num("TT_dcFdNDF_Base");
  const auto& ge = feed.num("Fd_GE");
  auto& fdFor = feed.num("Fd_For");
  auto& forWet = feed.num("Fd_ForWet");
  auto& past = feed.num("Fd_Past");
  auto& forNdf = feed.num("Fd_ForNDF");
  auto& ndfnf = feed.num("Fd_NDFnf");
  auto& npncp = feed.num("Fd_NPNCP");
  auto& npn = feed.num("Fd_NPN");
  auto& npndm = feed.num("Fd_NPNDM");
  auto& tp = feed.num("Fd_TP");
  auto& fHydr = feed.num("Fd_fHydr_FA");
  auto& faHydr = feed.num("Fd_FAhydr");
  auto& rom = feed.num("Fd_rOM");
  auto& dmIn = diet.num("Fd_DMIn");
  auto& afIn = diet.num("Fd_AFIn");

  // Step 1: feed intakes; step 2: derived composition.
  for (std::size_t i = 0; i < n; ++i) {
    // Example: a share of 0.25 of 20 kg DM gives 5 kg DM. At 40 % DM that is 12.5 kg as fed. A
    // feed with 0 % DM gets 0 as fed instead of a division by zero.
    dmIn[i] = m.Dt_FdShare[i] * m.Dt_DMIn;
    afIn[i] = dm[i] == 0 ? 0 : dmIn[i] / (dm[i] / 100);

    fdFor[i] = 100 - conc[i];
    // Both tests are strict. Silage with 80 % forage and 35 % DM counts its 80 as wet forage,
    // while hay at 90 % DM, or a feed at exactly 50 % forage, counts 0.
    forWet[i] = fdFor[i] > kC.wetForageMinFor && dm[i] < kC.wetForageMaxDM ? fdFor[i] : 0;
    past[i] = sameText(category[i], "Pasture") ? kC.pasture : 0;
    forNdf[i] = (1 - conc[i] / 100) * ndf[i];
    ndfnf[i] = ndf[i] - ndfip[i];
    // Example: CP 20 % DM with 10 % of CP as NPN gives NPNCP 2, NPN 0.32, NPN compounds 0.71 and
    // true protein 18, all % DM.
    npncp[i] = cp[i] * npnCp[i] / 100;
    npn[i] = npncp[i] / kC.cpPerN;
    npndm[i] = npncp[i] / kC.npnCpPerDM;
    tp[i] = cp[i] - npncp[i];
    fHydr[i] = sameText(category[i], "Fatty Acid Supplement") ? 1 : kC.hydrFA;
    faHydr[i] = fa[i] * fHydr[i];
    // Residual organic matter is whatever is left of 100 after ash, NDF, starch, FA as
    // triglyceride, true protein and NPN compounds. Example: 8, 30, 25, 3 / 1.06 ≈ 2.83, 18 and
    // 0.71 leave about 15.46 % DM.
    rom[i] = 100 - ash[i] - ndf[i] - st[i] - fa[i] * fHydr[i] - tp[i] - npndm[i];
  }

  // Step 3: carbohydrate and forage intakes.
  const std::array<std::pair<const char*, const char*>, 8> perDM{{{"Fd_ADFIn", "Fd_ADF"},
                                                                  {"Fd_NDFIn", "Fd_NDF"},
                                                                  {"Fd_StIn", "Fd_St"},
                                                                  {"Fd_WSCIn", "Fd_WSC"},
                                                                  {"Fd_LgIn", "Fd_Lg"},
                                                                  {"Fd_ForIn", "Fd_For"},
                                                                  {"Fd_ForWetIn", "Fd_ForWet"},
                                                                  {"Fd_PastIn", "Fd_Past"}}};
  // Fd_For, Fd_ForWet and Fd_Past come from step 2 above, so this loop must stay after it. Each
  // pair is an intake column and its % DM content.
  for (const auto& [intake, content] : perDM) {
    auto& in = diet.num(intake);
    const auto& c = feed.num(content);
    for (std::size_t i = 0; i < n; ++i) in[i] = c[i] / 100 * dmIn[i];
  }
  auto& digNdf = diet.num("Fd_DigNDFIn_Base");
  const auto& ndfIn = diet.num("Fd_NDFIn");
  // The base NDF digestibility is a percentage of NDF, so it scales the NDF intake just computed.
  for (std::size_t i = 0; i < n; ++i) digNdf[i] = ttBase[i] / 100 * ndfIn[i];

  // Step 4: protein intakes.
  auto& cpIn = diet.num("Fd_CPIn");
  auto& tpIn = diet.num("Fd_TPIn");
  auto& npncpIn = diet.num("Fd_NPNCPIn");
  auto& npnIn = diet.num("Fd_NPNIn");
  auto& npndmIn = diet.num("Fd_NPNDMIn");
  auto& cpAIn = diet.num("Fd_CPAIn");
  auto& cpBIn = diet.num("Fd_CPBIn");
  auto& cpCIn = diet.num("Fd_CPCIn");
  auto& cpInLiq = diet.num("Fd_CPIn_ClfLiq");
  for (std::size_t i = 0; i < n; ++i) {
    cpIn[i] = cp[i] / 100 * dmIn[i];
    tpIn[i] = tp[i] / 100 * dmIn[i];
    npncpIn[i] = cpIn[i] * npnCp[i] / 100;
    // 0.16 is 1 / 6.25, so intake N agrees with the composition's Fd_NPN.
    npnIn[i] = npncpIn[i] * kC.nPerCP;
    npndmIn[i] = npncpIn[i] / kC.npnCpPerDM;
    cpAIn[i] = cpIn[i] * cpA[i] / 100;
    cpBIn[i] = cpIn[i] * cpB[i] / 100;
    cpCIn[i] = cpIn[i] * cpC[i] / 100;
    // This holds the same value as Fd_CPIn, but only for calf liquid feeds; every other feed gets
    // 0.
    cpInLiq[i] = sameText(category[i], "Calf Liquid Feed") ? dmIn[i] * cp[i] / 100 : 0;
  }

  // Step 5: fatty-acid, ash and energy intakes.
  auto& faIn = diet.num("Fd_FAIn");
  auto& faHydrIn = diet.num("Fd_FAhydrIn");
  auto& ashIn = diet.num("Fd_AshIn");
  auto& geIn = diet.num("Fd_GEIn");
  for (std::size_t i = 0; i < n; ++i) {
    faIn[i] = fa[i] / 100 * dmIn[i];
    faHydrIn[i] = faHydr[i] / 100 * dmIn[i];
    ashIn[i] = ash[i] / 100 * dmIn[i];
    // Gross energy is already Mcal per kg DM, so there is no division by 100: the result is
    // Mcal/d.
    geIn[i] = ge[i] * dmIn[i];
  }
  const std::array<std::pair<const char*, const char*>, 10> profile{
      {{"Fd_C120In", "Fd_C120_FA"},
       {"Fd_C140In", "Fd_C140_FA"},
       {"Fd_C160In", "Fd_C160_FA"},
       {"Fd_C161In", "Fd_C161_FA"},
       {"Fd_C180In", "Fd_C180_FA"},
       {"Fd_C181tIn", "FdC181t_FA"},
       {"Fd_C181cIn", "FdC181c_FA"},
       {"Fd_C182In", "Fd_C182_FA"},
       {"Fd_C183In", "Fd_C183_FA"},
       {"Fd_OtherFAIn", "Fd_OFA_FA"}}};
  for (const auto& [intake, share] : profile) {
    auto& in = diet.num(intake);
    const auto& s = feed.num(share);
    // Profile shares are % of FA and FA is % of DM. Example: C16:0 at 25 % of FA, FA at 3 % DM and
    // 5 kg DM give 0.0375 kg/d.
    for (std::size_t i = 0; i < n; ++i) in[i] = s[i] / 100 * fa[i] / 100 * dmIn[i];
  }
}

}  // namespace vexa::nasem
