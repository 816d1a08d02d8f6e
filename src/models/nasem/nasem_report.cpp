#include "models/nasem/nasem_report.h"

namespace vexa::nasem {

void REPORT_ARRAYS(const NasemAnimal& animal, NasemResult& m) {
  NasemReportTables& t = m.tables;
  t.AANIMAL_DESCRIP1 = buildAnimalInputs(animal, m);
  t.AANIMAL_DESCRIP2 = buildEnteredPerformance(m);
  t.ADS_MAC_NUTRIENTS = buildDietNutrients(m);
  t.ADS_DIET_INGREDIENTS = buildDietIngredients(m);
  t.AING_MAC_NUT_CONTRUB = buildIngredientNutrients(m);
  t.AENERGY_SUPLAY = buildEnergySupply(m);
  t.ANEL_ME_REQUIR = buildEnergyRequirements(m);
  t.ANUTRI_CONTRIB_DE = buildDigestibleEnergy(m);
  t.AFASCITES_SUPPLY = buildFattyAcids(m);
  t.APRT_AA_SUPP_REQUIR = buildProteinSupply(m);
  t.APRT_AA_SUPP_REQUIR2 = buildProteinUse(m);
  t.APRT_AA_SUPP_REQUIR3 = buildMilkProteinPrediction(m);
  t.APRT_AA_SUPP_REQUIR4 = buildDuodenalFlows(m);
  t.APRT_AA_SUPP_REQUIR5 = buildAminoAcidUse(m);
  MIN_WIT_REP_ARR7(m, t);
  t.AENVIRON_IMPACT = buildWaterManureMethane(m);
  t.AENVIRON_IMPACT2 = buildExcretion(m);
  t.AING_MIN_CONTRUBUTION = buildIngredientMacroMinerals(m);
  t.AING_MIN_CONTRUBUTION2 = buildIngredientMicroMinerals(m);
}

void copySectionTables(const NasemReportTables& from, int section, NasemReportTables& into) {
  switch (section) {
    case 1:
      into.AANIMAL_DESCRIP1 = from.AANIMAL_DESCRIP1;
      into.AANIMAL_DESCRIP2 = from.AANIMAL_DESCRIP2;
      into.AANIMAL_DESCRIP3 = from.AANIMAL_DESCRIP3;
      break;
    case 2:
      into.ADS_MAC_NUTRIENTS = from.ADS_MAC_NUTRIENTS;
      into.ADS_DIET_INGREDIENTS = from.ADS_DIET_INGREDIENTS;
      break;
    case 3:
      into.AING_MAC_NUT_CONTRUB = from.AING_MAC_NUT_CONTRUB;
      break;
    case 4:
      into.AENERGY_SUPLAY = from.AENERGY_SUPLAY;
      into.ANEL_ME_REQUIR = from.ANEL_ME_REQUIR;
      into.ANUTRI_CONTRIB_DE = from.ANUTRI_CONTRIB_DE;
      break;
    case 5:
      into.AFASCITES_SUPPLY = from.AFASCITES_SUPPLY;
      break;
    case 6:
      into.APRT_AA_SUPP_REQUIR = from.APRT_AA_SUPP_REQUIR;
      into.APRT_AA_SUPP_REQUIR2 = from.APRT_AA_SUPP_REQUIR2;
      into.APRT_AA_SUPP_REQUIR3 = from.APRT_AA_SUPP_REQUIR3;
      into.APRT_AA_SUPP_REQUIR4 = from.APRT_AA_SUPP_REQUIR4;
      into.APRT_AA_SUPP_REQUIR5 = from.APRT_AA_SUPP_REQUIR5;
      break;
    case 7:
      into.AMIN_WIT_REQ_DENSITY = from.AMIN_WIT_REQ_DENSITY;
      into.AMIN_WIT_REQ_DENSITY2 = from.AMIN_WIT_REQ_DENSITY2;
      break;
    case 8:
      into.AENVIRON_IMPACT = from.AENVIRON_IMPACT;
      into.AENVIRON_IMPACT2 = from.AENVIRON_IMPACT2;
      break;
    case 9:
      into.AING_MIN_CONTRUBUTION = from.AING_MIN_CONTRUBUTION;
      into.AING_MIN_CONTRUBUTION2 = from.AING_MIN_CONTRUBUTION2;
      break;
    default:
      break;
  }
}

}  // namespace vexa::nasem
