// Energy supply: gross energy intake with the infused nutrients, digestible energy by nutrient
// for the diet and for the animal, the calf-on-liquid-feed and monensin adjustments, and the
// energy lost as enteric gas.
#include "models/nasem/nasem_stages.h"

namespace vexa::nasem {

namespace {

struct EnergyConstants {
  double monensinDE = 1.02;   // DE intake with monensin
  double monensinGas = 0.95;  // gaseous energy loss with monensin
};
constexpr EnergyConstants kC{};

double ratioOr0(double part, double whole) { return whole == 0 ? 0 : part / whole; }

// Selects the equation of the animal type: dry cow, else heifer; 0 for a calf; the lactating
// cow's for a lactating cow.
double byAnimalType(std::string_view type, double lactating, double heifer, double dry) {
  double e = type == "Dry Cow" ? dry : heifer;
  if (type == "Calf") e = 0;
  if (type == "Lactating Cow") e = lactating;
  return e;
}

}  // namespace

double gasEnergyFromDiet(std::string_view An_Type, double Dt_DMIn, double Dt_FA,
                         double Dt_DigNDF, double Dt_GEIn, double Dt_NDF) {
  return byAnimalType(An_Type, 0.294 * Dt_DMIn - 0.347 * Dt_FA + 0.0409 * Dt_DigNDF,
                      -0.038 + 0.051 * Dt_GEIn - 0.0091 * Dt_NDF,
                      -0.69 + 0.053 * Dt_GEIn - 0.0789 * Dt_FA);
}

double gasEnergyFromAnimal(std::string_view An_Type, double An_RumDMIn, double An_RumFA,
                           double An_DigNDF, double An_GEIn, double An_NDF) {
  return byAnimalType(An_Type, 0.294 * An_RumDMIn - 0.347 * An_RumFA + 0.0409 * An_DigNDF,
                      -0.038 + 0.051 * An_GEIn + 0.0091 * An_NDF,
                      0.69 + 0.053 * An_GEIn - 0.07 * An_RumFA);
}

void grossAndDigestibleEnergy(NasemResult& m) {
  // Step 1: GE intake; infused true protein at the heat of combustion of CP.
  m.An_GEIn = m.Dt_GEIn + m.Inf_NDFIn * m.En_NDF + m.Inf_StIn * m.En_St +
              m.Inf_FAIn * m.En_FA + m.Inf_TPIn * m.En_CP + m.Inf_NPNCPIn * m.En_NPNCP +
              m.Inf_AcetIn * m.En_Acet + m.Inf_PropIn * m.En_Prop + m.Inf_ButrIn * m.En_Butr;

  // Step 2: DE by nutrient, diet alone and animal. The true-protein rows take the NPN back out
  // of the CP at the heat of combustion of CP.
  m.Dt_DEStIn = m.Dt_DigStIn * m.En_St;
  m.Dt_DErOMIn = m.Dt_DigrOMaIn * m.En_rOM;
  m.Dt_DENDFIn = m.Dt_DigNDFIn * m.En_NDF;
  m.Dt_DECPIn = m.Dt_DigCPaIn * m.En_CP;
  m.Dt_DENPNCPIn = m.Dt_NPNCPIn * m.dcNPNCP / 100 * m.En_NPNCP;
  m.Dt_DETPIn = m.Dt_DECPIn - m.Dt_DENPNCPIn / m.En_NPNCP * m.En_CP;
  m.Dt_DEFAIn = m.Dt_DigFAIn * m.En_FA;
  m.An_DEStIn = m.An_DigStIn * m.En_St;
  m.An_DErOMIn = m.An_DigrOMaIn * m.En_rOM;
  m.An_DENDFIn = m.An_DigNDFIn * m.En_NDF;
  m.An_DECPIn = m.An_DigCPaIn * m.En_CP;
  m.An_DENPNCPIn = m.Dt_DENPNCPIn + m.Inf_NPNCPIn * m.dcNPNCP / 100 * m.En_NPNCP;
  m.An_DETPIn = m.An_DECPIn - m.An_DENPNCPIn / m.En_NPNCP * m.En_CP;
  m.An_DEFAIn = m.An_DigFAIn * m.En_FA;
  m.An_DEAcetIn = m.Inf_AcetIn * m.En_Acet;
  m.An_DEPropIn = m.Inf_PropIn * m.En_Prop;
  m.An_DEButrIn = m.Inf_ButrIn * m.En_Butr;

  // Step 3: totals.
  m.Dt_DEIn = m.Dt_DENDFIn + m.Dt_DEStIn + m.Dt_DErOMIn + m.Dt_DETPIn + m.Dt_DENPNCPIn +
              m.Dt_DEFAIn;
  m.An_DEIn = m.An_DENDFIn + m.An_DEStIn + m.An_DErOMIn + m.An_DETPIn + m.An_DENPNCPIn +
              m.An_DEFAIn + m.An_DEAcetIn + m.An_DEPropIn + m.An_DEButrIn;

  // Step 4: a calf on liquid feed takes the base DE of its feeds.
  if (m.An_Type == "Calf" && m.Dt_ClfLiqDMIn > 0) {
    m.Dt_DEIn = m.Dt_DEIn_base_ClfLiq + m.Dt_DEIn_base_ClfDry;
    m.An_DEIn = m.Dt_DEIn;
  }

  // Step 5: monensin.
  if (m.Opt_Monensin == 1) {
    m.Dt_DEIn *= kC.monensinDE;
    m.An_DEIn *= kC.monensinDE;
  }

  // Step 6: densities and non-protein DE.
  m.An_DE_DigOMt = ratioOr0(m.An_DEIn, m.An_DigOMtIn);
  m.An_DE = ratioOr0(m.An_DEIn, m.An_DMIn);
  m.An_DEInp = m.An_DEIn - m.An_DETPIn - m.An_DENPNCPIn;
}

void gaseousEnergyLoss(NasemResult& m) {
  m.An_RumDMIn = m.Dt_DMIn + m.InfRum_DMIn;
  m.An_RumFA = ratioOr0(m.Dt_FAIn + m.InfRum_FAIn, m.An_RumDMIn) * 100;
  m.Dt_GasEOut = gasEnergyFromDiet(m.An_Type, m.Dt_DMIn, m.Dt_FA, m.Dt_DigNDF, m.Dt_GEIn,
                                   m.Dt_NDF);
  m.An_GasEOut = gasEnergyFromAnimal(m.An_Type, m.An_RumDMIn, m.An_RumFA, m.An_DigNDF,
                                     m.An_GEIn, m.An_NDF);
  if (m.Opt_Monensin == 1) {
    m.Dt_GasEOut *= kC.monensinGas;
    m.An_GasEOut *= kC.monensinGas;
  }
  m.An_GasE_DMIn = ratioOr0(m.An_GasEOut, m.An_DMIn);
  m.An_GasE_GEIn = ratioOr0(m.An_GasEOut, m.An_GEIn);
  m.An_GasE_DEIn = ratioOr0(m.An_GasEOut, m.An_DEIn);
}

}  // namespace vexa::nasem
