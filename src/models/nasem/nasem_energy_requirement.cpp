// Energy: urinary nitrogen and energy, ME and NEL supply, net energy for maintenance, the
// efficiencies of ME use and the ME requirements for maintenance, gestation and body gain, milk
// energy, NE-allowable milk, the total ME requirement and the energy balances.
#include <cmath>

#include "models/nasem/nasem_stages.h"

namespace vexa::nasem {

namespace {

// Coefficients read through the single instance kC by every stage below; units are given beside
// each group or field.
struct EnergyRequirementConstants {
  double urEnergyPerN = 0.0143;    // Mcal per g of urinary N
  double nPerCP = 6.25;
  double clfLiqME_DE = 0.96;       // ME per DE of calf liquid feed
  double clfDryME_DE = 0.93;       // ME per DE of a calf's dry feed
  double clfRumDevDisc = 0.9;      // rumen-development discount
  // Example: for a 60 kg calf the rumen-development discount starts above 0.9 kg of liquid-feed DM
  // a day (0.015 x 60).
  double clfLiqShareBW = 0.015;    // liquid-feed DM above this share of BW is discounted
  double nelPerME = 0.66;
  // Maintenance, Mcal per kg BW^0.75
  double nemBasal = 0.1, nemCalfLiquid = 0.0769, nemCalfDry = 0.097;
  double thermal = 0.00201, thermalBWBelow = 100;
  double pastureShareMin = 0.005;
  // Grazing activity is 0.0075 x MBW x (600 - 12 x non-pasture DMIn) / 600; with MBW 100 and 10 kg
  // non-pasture DM that is 0.75 x 480 / 600 = 0.6 Mcal/d.
  double graze = 0.0075, grazeRef = 600, grazeNoPast = 12;
  double parlor = 0.00035, topo = 0.0067;
  // Efficiencies of ME use
  double kmCalfLiquidOnly = 0.723, kmCalf = 0.69, kmOther = 0.63, kmCow = 0.66;
  double kl = 0.66;
  double kfCalfLiquid = 0.56, kfOther = 0.4;
  double krDefault = 0.6, krMilkGain = 0.75, krLoss = 0.89;
  double kyGrowth = 0.14, kyRegression = 0.89;
  double fatEnergy = 9.4, cpEnergy = 5.55;   // Mcal/kg retained
  // Milk
  double lactoseDefault = 4.78;
  double neFat = 9.29, neTP = 5.85, neLac = 3.95, neAltInt = 0.36, neAltFat = 9.69;
  double ecmMilk = 0.327, ecmFat = 12.97, ecmTP = 7.65;
};
constexpr EnergyRequirementConstants kC{};

// Returns 0 instead of dividing by 0, so a zero intake or a zero efficiency gives 0 rather than
// inf or NaN in the ratios below.
double ratioOr0(double part, double whole) { return whole == 0 ? 0 : part / whole; }

}  // namespace

// Needs the CP intake, faecal CP (kg), scurf, endogenous faecal, milk, body-gain and gestation CP
// (g) to be set already; urinary N is what remains of the CP intake. Example: 3 kg CP in, 1 kg
// faecal CP, 750 g in the other outflows gives (3000 - 1000 - 750) / 6.25 = 200 g N, so Ur_DEout =
// 0.0143 x 200 = 2.86 Mcal.
void metabolizableEnergySupply(NasemResult& m) {
  m.Ur_Nout_g = (m.An_CPIn * 1000 - m.Fe_CP * 1000 - m.Scrf_CP_g - m.Fe_CPend_g - m.Mlk_CP_g -
                 m.Body_CPgain_g - m.Gest_CPuse_g) /
                kC.nPerCP;
  m.Ur_DEout = kC.urEnergyPerN * m.Ur_Nout_g;
  m.Ur_DE_DMIn = ratioOr0(m.Ur_DEout, m.An_DMIn);
  m.Ur_DE_GEIn = ratioOr0(m.Ur_DEout, m.An_GEIn);
  m.Ur_DE_DEIn = ratioOr0(m.Ur_DEout, m.An_DEIn);
  m.An_MEIn = m.An_DEIn - m.An_GasEOut - m.Ur_DEout;

  const bool calf = m.An_Type == "Calf";
  m.An_ME_DE_ClfDry = kC.clfDryME_DE;
  // The dry-feed ME/DE drops to 0.93 x 0.9 = 0.837 only with the option set and liquid-feed DM
  // above 1.5 % of BW.
  if (calf && m.Dt_ClfLiqDMIn > kC.clfLiqShareBW * m.An_BW && m.Opt_RumDevDiscClf > 0) {
    m.An_ME_DE_ClfDry = kC.clfDryME_DE * kC.clfRumDevDisc;
  }
  if (calf && m.Dt_ClfLiqDMIn > 0) {
    m.An_MEIn = m.Dt_DEIn_base_ClfLiq * kC.clfLiqME_DE + m.Dt_DEIn_base_ClfDry * m.An_ME_DE_ClfDry;
  }
  m.An_ME = ratioOr0(m.An_MEIn, m.An_DMIn);
  m.An_ME_GE = ratioOr0(m.An_MEIn, m.An_GEIn);
  m.An_ME_DE = ratioOr0(m.An_MEIn, m.An_DEIn);
  m.An_NELIn = m.An_MEIn * kC.nelPerME;
  m.An_NEL = ratioOr0(m.An_NELIn, m.An_DMIn);
  m.An_NEL_GE = ratioOr0(m.An_NELIn, m.An_GEIn);
  m.An_NEL_DE = ratioOr0(m.An_NELIn, m.An_DEIn);
  m.An_NEL_ME = ratioOr0(m.An_NELIn, m.An_MEIn);
  m.An_MPIn_MEIn = ratioOr0(m.An_MPIn_g, m.An_MEIn);
}

// The later assignments win: basal on full BW, then a calf on empty BW at 0.0769, a calf with no
// liquid feed at 0.097, and any animal with An_Parity_rl above 0 back to basal.
void maintenanceEnergy(NasemResult& m) {
  const bool calf = m.An_Type == "Calf";
  m.An_NEmUse_NS = kC.nemBasal * std::pow(m.An_BW, 0.75);
  if (calf) m.An_NEmUse_NS = kC.nemCalfLiquid * std::pow(m.An_BW_empty, 0.75);
  if (calf && m.Dt_ClfLiqDMIn == 0) m.An_NEmUse_NS = kC.nemCalfDry * std::pow(m.An_BW_empty, 0.75);
  if (m.An_Parity_rl > 0) m.An_NEmUse_NS = kC.nemBasal * std::pow(m.An_BW, 0.75);

  m.An_NEmUse_Env = 0;
  // The thermal cost applies only below 100 kg BW. Example: lower critical 15 °C, air 5 °C, MBW 20
  // gives 0.00201 x 10 x 20 = 0.402 Mcal/d.
  if (m.Env_Temp < m.An_TempLowCrit && m.An_BW < kC.thermalBWBelow) {
    m.An_NEmUse_Env = kC.thermal * (m.An_TempLowCrit - m.Env_Temp) * m.An_MBW;
  }
  if (m.Env_Temp > m.An_TempUpCrit && m.An_BW < kC.thermalBWBelow) {
    m.An_NEmUse_Env = kC.thermal * (m.Env_Temp - m.An_TempUpCrit) * m.An_MBW;
  }

  // Grazing costs nothing when pasture is under 0.5 % of the DM intake.
  const double pastureShare = ratioOr0(m.Dt_PastIn, m.Dt_DMIn);
  m.An_NEm_Act_Graze =
      pastureShare < kC.pastureShareMin
          ? 0
          : kC.graze * m.An_MBW * (kC.grazeRef - kC.grazeNoPast * m.Dt_DMInNoPast) / kC.grazeRef;
  // The distance to the parlour is held in metres.
  m.An_NEm_Act_Parlor = kC.parlor * m.Env_DistParlor / 1000 * m.Env_TripsParlor * m.An_BW;
  m.An_NEm_Act_Topo = kC.topo * m.Env_TopoClimb / 1000 * m.An_BW;
  m.An_NEmUse_Act = m.An_NEm_Act_Graze + m.An_NEm_Act_Parlor + m.An_NEm_Act_Topo;
  m.An_NEmUse = m.An_NEmUse_NS + m.An_NEmUse_Env + m.An_NEmUse_Act;
}

// Cubic in the ME density of the calf's dry feed; meRequirements divides it by that ME to get the
// maintenance efficiency.
double calfDryFeedNetEnergy(double An_ME_ClfDry) {
  const double x = An_ME_ClfDry;
  return 1.1104 * x - 0.0946 * x * x + 0.0065 * x * x * x - 0.7783;
}

// D is the DE converted to ME at 0.93; the result is retained energy per ME. A DE of 0 returns 0
// instead of dividing by 0.
double calfDryFeedGainEfficiency(double An_DE) {
  if (An_DE == 0) return 0;
  const double D = An_DE * 0.93;
  return (1.1376 * D - 0.1198 * D * D + 0.0076 * D * D * D - 1.2979) / D;
}

double retainedEnergy(double fat, double cp) { return kC.fatEnergy * fat + kC.cpEnergy * cp; }

void meRequirements(NasemResult& m) {
  const bool calf = m.An_Type == "Calf";
  m.An_MEIn_ClfDry = m.An_MEIn - m.Dt_ClfLiqMEIn;
  m.An_ME_ClfDry = ratioOr0(m.An_MEIn_ClfDry, m.An_DMIn - m.Dt_ClfLiqDMIn);
  m.An_NE_ClfDry = calfDryFeedNetEnergy(m.An_ME_ClfDry);
  // Calf maintenance efficiency is NE/ME of the dry feed only with no liquid feed and both values
  // positive, else 0.69; liquid feed without starter gives 0.723. Non-calves take 0.63, and cows
  // 0.66.
  m.Km_ME_NE_Clf = calf && m.An_ME_ClfDry > 0 && m.An_NE_ClfDry > 0 && m.Dt_ClfLiqDMIn == 0
                       ? m.An_NE_ClfDry / m.An_ME_ClfDry
                       : kC.kmCalf;
  if (calf && m.Dt_ClfStrtDMIn == 0 && m.Dt_ClfLiqDMIn > 0) m.Km_ME_NE_Clf = kC.kmCalfLiquidOnly;
  m.Km_ME_NE = calf ? m.Km_ME_NE_Clf : kC.kmOther;
  if (m.An_Type == "Lactating Cow" || m.An_Type == "Dry Cow") m.Km_ME_NE = kC.kmCow;
  m.Kl_ME_NE = kC.kl;
  m.Kf_ME_RE_ClfDry = calfDryFeedGainEfficiency(m.An_DE);
  // Calf gain efficiency weights 0.56 and the dry-feed value by DM share. Example: 0.5 of 2 kg DM
  // as liquid, dry value 0.4: 0.56 x 0.25 + 0.4 x 0.75 = 0.44.
  m.Kf_ME_RE = calf ? kC.kfCalfLiquid * ratioOr0(m.Dt_ClfLiqDMIn, m.Dt_DMIn) +
                          m.Kf_ME_RE_ClfDry * ratioOr0(m.Dt_DMIn - m.Dt_ClfLiqDMIn, m.Dt_DMIn)
                    : kC.kfOther;
  m.Kr_ME_RE = kC.krDefault;
  if (m.Trg_MilkProd > 0 && m.Trg_RsrvGain > 0) m.Kr_ME_RE = kC.krMilkGain;
  // This check comes last, so a reserve gain of 0 or less always takes 0.89, whatever the milk
  // yield.
  if (m.Trg_RsrvGain <= 0) m.Kr_ME_RE = kC.krLoss;
  m.Ky_ME_NE = m.Gest_REgain >= 0 ? kC.kyGrowth : kC.kyRegression;

  // Each ME use is NE divided by its efficiency; ratioOr0 gives 0 when the efficiency is 0.
  m.An_MEmUse = ratioOr0(m.An_NEmUse, m.Km_ME_NE);
  m.An_NEm_MEIn = ratioOr0(m.An_NEmUse, m.An_MEIn);
  m.An_NEm_DEIn = ratioOr0(m.An_NEmUse, m.An_DEIn);
  m.Gest_MEuse = ratioOr0(m.Gest_REgain, m.Ky_ME_NE);
  m.Gest_NELuse = m.Gest_MEuse * m.Kl_ME_NE;
  m.Gest_REgain_DEIn = ratioOr0(m.Gest_REgain, m.An_DEIn);

  // Example: 0.1 kg fat and 0.05 kg CP retained give 9.4 x 0.1 + 5.55 x 0.05 = 1.2175 Mcal.
  m.Body_NEgain = retainedEnergy(m.Body_Fatgain, m.Body_CPgain);
  m.Rsrv_NEgain = retainedEnergy(m.Rsrv_Fatgain, m.Rsrv_CPgain);
  m.Frm_NEgain = retainedEnergy(m.Frm_Fatgain, m.Frm_CPgain);
  m.Rsrv_NEgain_DEIn = ratioOr0(m.Rsrv_NEgain, m.An_DEIn);
  m.Frm_NEgain_DEIn = ratioOr0(m.Frm_NEgain, m.An_DEIn);
  m.Rsrv_MEuse = ratioOr0(m.Rsrv_NEgain, m.Kr_ME_RE);
  m.Frm_MEuse = ratioOr0(m.Frm_NEgain, m.Kf_ME_RE);
  m.Body_MEuse = m.Rsrv_MEuse + m.Frm_MEuse;
  m.Rsrv_NELuse = m.Rsrv_MEuse * m.Kl_ME_NE;
  m.Frm_NELuse = m.Frm_MEuse * m.Kl_ME_NE;
  m.Body_NEgain_MEIn = ratioOr0(m.Body_NEgain, m.An_MEIn);
}

// Contents are in %; 3.5 fat, 3.0 TP, 4.78 lactose give 0.325 + 0.176 + 0.189 = 0.689 Mcal/kg.
// Only when the sum is 0 does the fat-only equation apply.
double milkNetEnergy(double fatp, double tpp, double lacp) {
  const double ne = kC.neFat * fatp / 100 + kC.neTP * tpp / 100 + kC.neLac * lacp / 100;
  return ne == 0 ? kC.neAltInt + kC.neAltFat * fatp / 100 : ne;
}

void energyBalances(NasemResult& m) {
  const bool lactating = m.An_Type == "Lactating Cow";
  // The default lactose is written back into the input, so later readers also see 4.78.
  if (m.Trg_MilkLacp == 0) m.Trg_MilkLacp = kC.lactoseDefault;
  m.Trg_NEmilk_Milk = milkNetEnergy(m.Trg_MilkFatp, m.Trg_MilkTPp, m.Trg_MilkLacp);
  m.Mlk_ECM = kC.ecmMilk * m.Trg_MilkProd + kC.ecmFat * m.Trg_MilkFatp / 100 * m.Trg_MilkProd +
              kC.ecmTP * m.Trg_MilkTPp / 100 * m.Trg_MilkProd;
  // NE-allowable milk is the ME left after body gain, maintenance and gestation, at 0.66, divided
  // by the NE per kg of milk.
  m.Mlk_MEavail = m.An_MEIn - m.Body_MEuse - m.An_MEmUse - m.Gest_MEuse;
  m.Mlk_Prod_NEalow = ratioOr0(m.Mlk_MEavail * m.Kl_ME_NE, m.Trg_NEmilk_Milk);
  // Eqn_mProd 2 sets milk only for a lactating cow; 4 takes the lower of NE- and MP-allowable for
  // any type; other values keep the yield set earlier.
  if (lactating && m.Eqn_mProd == 2) m.Mlk_Prod = m.Mlk_Prod_NEalow;
  if (m.Eqn_mProd == 4) m.Mlk_Prod = std::min(m.Mlk_Prod_NEalow, m.Mlk_Prod_MPalow);

  // For other types both fractions are 0, so the milk NE per kg keeps only its lactose term.
  m.Mlk_NP_Frac = lactating ? ratioOr0(m.Mlk_NP_NA_g / 1000, m.Mlk_Prod) : 0;
  m.Mlk_Fat_Frac = lactating ? ratioOr0(m.Mlk_Fat, m.Mlk_Prod) : 0;
  m.Mlk_NE_kg =
      kC.neFat * m.Mlk_Fat_Frac + kC.neTP * m.Mlk_NP_Frac + kC.neLac * m.Trg_MilkLacp / 100;
  m.Trg_NEmilkOut = m.Mlk_NE_kg * m.Mlk_Prod;
  m.Trg_MEmilkUse = ratioOr0(m.Trg_NEmilkOut, m.Kl_ME_NE);
  m.Trg_NEmilk_DEIn = ratioOr0(m.Trg_NEmilkOut, m.An_DEIn);
  m.An_MEuse = m.An_MEmUse + m.Body_MEuse + m.Gest_MEuse + m.Trg_MEmilkUse;
  m.An_NEuse = m.An_NEmUse + m.Body_NEgain + m.Gest_REgain + m.Trg_NEmilkOut;
  m.An_MEBal = m.An_MEIn - m.An_MEuse;
  // The NEL balance is the ME balance at the efficiency of lactation, as the published model
  // reports it.
  m.An_NELBal = m.An_MEBal * kC.nelPerME;
  m.An_MPuse_MEuse = ratioOr0(m.An_MPuse_NA_g, m.An_MEuse);
}

}  // namespace vexa::nasem
