// The first steps of PST_CALCULATIONS: the energy constants and the water intake, then the
// total-tract digestion of residual organic matter, starch and NDF (diet and infusions).
#include "models/nasem/nasem_stages.h"

namespace vexa::nasem {

namespace {

struct WaterConstants {
  // Heats of combustion, Mcal/kg (the same six as for the gross energy of feeds, and the acids).
  double En_FA = 9.4, En_CP = 5.65, En_NDF = 4.2, En_NPNCP = 0.89, En_rOM = 4.0, En_St = 4.23;
  double En_Acet = 3.48, En_Prop = 4.96, En_Butr = 5.95;
  double naPerMmol = 0.023;   // g of sodium per mmol
  double kPerMmol = 0.039;    // g of potassium per mmol
  double gPerKgPerPct = 10;   // % of DM -> g/kg DM
  double dryTempRef = 16.4;   // degrees C at which the squared temperature term vanishes
};
constexpr WaterConstants kW{};

struct DigestionConstants {
  double Fd_dcrOM = 96;          // % of rOM truly digested
  double rOMendPct = 3.43;       // endogenous fecal rOM, % of DM intake
  double intakeRef = 0.035;      // reference intake, kg DM / kg BW
  double stSlope = 1.0;          // starch digestibility per unit of intake above the reference
  double ndfStarchSlope = 0.59;  // NDF digestibility per unit of starch fraction above 0.26
  double starchRef = 0.26;
  double ndfIntakeSlope = 1.1;   // NDF digestibility per unit of intake above the reference
};
constexpr DigestionConstants kD{};

double ratioOr0(double part, double whole) { return whole == 0 ? 0 : part / whole; }

}  // namespace

void energyConstantsAndWater(NasemResult& m) {
  m.En_FA = kW.En_FA;
  m.En_CP = kW.En_CP;
  m.En_NDF = kW.En_NDF;
  m.En_NPNCP = kW.En_NPNCP;
  m.En_rOM = kW.En_rOM;
  m.En_St = kW.En_St;
  m.En_Acet = kW.En_Acet;
  m.En_Prop = kW.En_Prop;
  m.En_Butr = kW.En_Butr;

  // Water intake, kg/d; neither equation is bounded.
  m.An_WaIn_Lact = -91.1 + 2.93 * m.Dt_DMIn + 0.61 * m.Dt_DM +
                   0.062 * (m.Dt_Na / kW.naPerMmol + m.Dt_K / kW.kPerMmol) * kW.gPerKgPerPct +
                   2.49 * m.Dt_CP + 0.76 * m.Env_Temp;
  const double dt = m.Env_Temp - kW.dryTempRef;
  m.An_WaIn_Dry = 1.16 * m.Dt_DMIn + 0.23 * m.Dt_DM + 0.44 * m.Env_Temp + 0.061 * dt * dt;
  if (m.An_Type == "Lactating Cow") {
    m.An_WaIn = m.An_WaIn_Lact;
  } else if (m.An_Type == "Calf" || m.An_Type == "Other") {
    m.An_WaIn = 0;
  } else {
    m.An_WaIn = m.An_WaIn_Dry;
  }
}

void digestionOfOrganicMatter(NasemResult& m) {
  NasemTable& feed = m.Tbl_Feed;
  NasemTable& diet = m.Tbl_Diet;
  auto& dcrOM = feed.num("Fd_dcrOM");
  const auto& rOM = feed.num("Fd_rOM");
  const auto& st = feed.num("Fd_St");
  const auto& dcSt = feed.num("Fd_dcSt");
  auto& digrOMt = feed.num("Fd_DigrOMt");
  auto& digSt = feed.num("Fd_DigSt");
  const auto& dmIn = diet.num("Fd_DMIn");
  auto& digrOMtIn = diet.num("Fd_DigrOMtIn");
  auto& digStInBase = diet.num("Fd_DigStIn_Base");
  const double infTtdcSt = m.Tbl_Inf.num("Inf_ttdcSt")[0];

  // Steps 1 to 4: per feed, then the diet sums.
  m.Fe_rOMend = kD.rOMendPct / 100 * m.Dt_DMIn;
  m.Dt_DigStIn_Base = 0;
  m.Dt_DigrOMtIn = 0;
  for (std::size_t i = 0; i < feed.rows(); ++i) {
    dcrOM[i] = kD.Fd_dcrOM;
    digrOMt[i] = dcrOM[i] / 100 * rOM[i];
    digrOMtIn[i] = digrOMt[i] / 100 * dmIn[i];
    digSt[i] = st[i] * dcSt[i] / 100;
    digStInBase[i] = digSt[i] / 100 * dmIn[i];
    m.Dt_DigStIn_Base += digStInBase[i];
    m.Dt_DigrOMtIn += digrOMtIn[i];
  }

  // Step 5: residual organic matter; infused glucose and acids count as wholly digested.
  const double infGlcVFA = m.InfRum_GlcIn + m.InfRum_AcetIn + m.InfRum_PropIn +
                           m.InfRum_ButrIn + m.InfSI_GlcIn + m.InfSI_AcetIn + m.InfSI_PropIn +
                           m.InfSI_ButrIn;
  m.Dt_DigrOMaIn = m.Dt_DigrOMtIn - m.Fe_rOMend;
  m.An_DigrOMaIn = m.Dt_DigrOMaIn + infGlcVFA;
  m.An_DigrOMtIn = m.Dt_DigrOMtIn + infGlcVFA;

  // Step 6: starch, adjusted for the level of intake.
  m.TT_dcSt_Base = ratioOr0(m.Dt_DigStIn_Base, m.Dt_StIn) * 100;
  m.TT_dcSt = m.TT_dcSt_Base == 0
                  ? 0
                  : m.TT_dcSt_Base - kD.stSlope * (m.An_DMIn_BW - kD.intakeRef) * 100;
  m.Dt_DigStIn = m.Dt_StIn * m.TT_dcSt / 100;
  m.An_DigStIn = m.Dt_DigStIn + m.Inf_StIn * infTtdcSt / 100;

  // Step 7: fecal rOM and starch.
  m.Fe_rOM = m.An_rOMIn - m.An_DigrOMaIn;
  m.Fe_St = m.Dt_StIn + m.Inf_StIn - m.An_DigStIn;

  // Step 8: NDF, adjusted for the starch of the diet and the level of intake.
  const double dmTot = m.Dt_DMIn + m.InfRum_DMIn + m.InfSI_DMIn;
  const double stFrac = ratioOr0(m.Dt_StIn + m.InfRum_StIn + m.InfSI_StIn, dmTot);
  m.TT_dcNDF_Base = ratioOr0(m.Dt_DigNDFIn_Base, m.Dt_NDFIn) * 100;
  m.TT_dcNDF = m.TT_dcNDF_Base == 0
                   ? 0
                   : (m.TT_dcNDF_Base / 100 - kD.ndfStarchSlope * (stFrac - kD.starchRef) -
                      kD.ndfIntakeSlope * (m.An_DMIn_BW - kD.intakeRef)) *
                         100;
  m.Dt_DigNDFIn = m.TT_dcNDF / 100 * m.Dt_NDFIn;
  m.An_DigNDFIn = m.Dt_DigNDFIn + m.InfRum_NDFIn * m.TT_dcNDF / 100;
  m.Dt_DigNDF = ratioOr0(m.Dt_DigNDFIn, m.Dt_DMIn) * 100;
  m.An_DigNDF = ratioOr0(m.An_DigNDFIn, dmTot) * 100;
  m.Fe_NDF = m.Dt_NDFIn - m.Dt_DigNDFIn;
}

}  // namespace vexa::nasem
