// Feed fibre digestibility and gross energy: the opening step of PRE_CALCULATIONS.
#include <cmath>

#include "models/nasem/nasem_stages.h"
#include "models/nasem/nasem_tables.h"

namespace vexa::nasem {

namespace {

struct FibreEnergyConstants {
  double lgFactor = 0.75;          // total-tract NDF digestibility from lignin
  double lgExponent = 0.667;
  double dndf48Forage = 48.3;      // default 48-h NDF digestibility, feeds with a forage part
  double dndf48Concentrate = 65.0; // default 48-h NDF digestibility, pure concentrates
  double ttdc48Intercept = 12.0;   // TT_dcFdNDF_48h = 12.0 + 0.61 x Fd_DNDF48
  double ttdc48Slope = 0.61;
  // Heats of combustion, Mcal/kg.
  double En_FA = 9.4;
  double En_CP = 5.65;
  double En_NDF = 4.2;
  double En_NPNCP = 0.89;
  double En_rOM = 4.0;
  double En_St = 4.23;
};
constexpr FibreEnergyConstants kC{};

}  // namespace

double ttdcFdNdfLignin(double Fd_NDF, double Fd_Lg, double Con_Eps) {
  const double ndfOrEpsilon = Fd_NDF == 0 ? Con_Eps : Fd_NDF;
  return kC.lgFactor * (Fd_NDF - Fd_Lg) * (1.0 - std::pow(Fd_Lg / ndfOrEpsilon, kC.lgExponent)) / ndfOrEpsilon *
         100.0;
}

void feedFibreAndGrossEnergy(NasemResult& m) {
  NasemTable& feed = m.Tbl_Feed;
  const auto& ndf = feed.num("Fd_NDF");
  const auto& lg = feed.num("Fd_Lg");
  auto& dndf48 = feed.num("Fd_DNDF48");
  const auto& conc = feed.num("Fd_Conc");
  const auto& cp = feed.num("Fd_CP");
  const auto& fa = feed.num("Fd_FA");
  const auto& st = feed.num("Fd_St");
  const auto& ash = feed.num("Fd_Ash");
  const auto& category = feed.text("Fd_Categry");
  auto& ttLg = feed.num("TT_dcFdNDF_Lg");
  auto& tt48 = feed.num("TT_dcFdNDF_48h");
  auto& ttBase = feed.num("TT_dcFdNDF_Base");
  auto& ge = feed.num("Fd_GE");

  // Step 1: NDF digestibility of each feed.
  for (std::size_t i = 0; i < feed.rows(); ++i) {
    ttLg[i] = ttdcFdNdfLignin(ndf[i], lg[i], m.Con_Eps);
    if (dndf48[i] == 0 && conc[i] < 100) dndf48[i] = kC.dndf48Forage;
    if (dndf48[i] == 0 && conc[i] == 100) dndf48[i] = kC.dndf48Concentrate;
    tt48[i] = kC.ttdc48Intercept + kC.ttdc48Slope * dndf48[i];
    ttBase[i] = ttLg[i];
    if (m.Opt_DNDFIV == 1 && conc[i] < 100 && tt48[i] != 0) ttBase[i] = tt48[i];
    if (m.Opt_DNDFIV == 2 && tt48[i] != 0) ttBase[i] = tt48[i];
  }

  // Step 2: heats of combustion.
  m.En_FA = kC.En_FA;
  m.En_CP = kC.En_CP;
  m.En_NDF = kC.En_NDF;
  m.En_NPNCP = kC.En_NPNCP;
  m.En_rOM = kC.En_rOM;
  m.En_St = kC.En_St;

  // Step 3: gross energy, Mcal/kg DM. A calf's liquid feed has no starch or NDF term.
  const bool calf = m.An_Type == "Calf";
  for (std::size_t i = 0; i < feed.rows(); ++i) {
    if (calf && sameText(category[i], "Calf Liquid Feed")) {
      ge[i] = cp[i] / 100 * m.En_CP + fa[i] / 100 * m.En_FA +
              (100 - ash[i] - cp[i] - fa[i]) / 100 * m.En_rOM;
    } else {
      ge[i] = cp[i] / 100 * m.En_CP + fa[i] / 100 * m.En_FA + st[i] / 100 * m.En_St +
              ndf[i] / 100 * m.En_NDF + (100 - cp[i] - fa[i] - st[i] - ndf[i] - ash[i]) / 100 * m.En_rOM;
    }
  }
}

}  // namespace vexa::nasem
