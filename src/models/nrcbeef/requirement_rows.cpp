// Requirement rows (growFinishRequirementRows, beefCowRequirementRows, breedingHeiferRequirementRows, breedingBullRequirementRows) and the
// animal-description lines (DESC_*) of the beef model.
#include "models/nrcbeef/requirement_rows.h"


#include "common/number_cells.h"
#include "platform/rt/strings.h"

namespace vexa::nrcbeef {

namespace {

RequirementCell cell(double value, int width, int decimals) { return requirementCell(value, width, decimals); }

// An energy row: a lower limit, or for an animal that must not be overfed a band from the need
// to kEnergyCapShare above it.
RequirementRow energyRow(std::string_view name, double need, int width, bool band) {
  return band ? energyBandRow(name, "Mcal/Day", need, width, 2) : lowerLimitRow(name, "Mcal/Day", cell(need, width, 2));
}

// Whether the animal must not be overfed: breeding heifers, bulls and dry cows.
bool mustNotBeOverfed(const BeefResult& r) {
  return r.in.animalType == kBreedingHeifer || r.in.animalType == kBreedingBull || r.in.animalType == kDryCow;
}

// The rows of every type: a cow has no NE_G row; a heifer and a bull list E_NDF after RUP. The
// energy an animal that must not be overfed grows or fattens on (NE_G, a cow's NE_M) is a band.
std::vector<RequirementRow> rowsOf(const BeefResult& r, bool withNEg, bool eNDFAfterRUP) {
  std::vector<RequirementRow> rows;
  rows.push_back(fixedValueRow("DMI", "Kg/Day", cell(r.DMI, 5, 2)));
  rows.push_back(emptyRequirementRow("DM", "%"));
  rows.push_back(emptyRequirementRow("TDN", "Kg/Day"));
  // The energy rows are what the whole intake must supply at the required diet concentrations,
  // not the animal's own needs: a ration sums NE_M and NE_G over every kg it feeds, so the daily
  // needs alone would never bind.
  rows.push_back(lowerLimitRow("ME_RU", "Mcal/Day", cell(r.requiredMEintake, 6, 2)));
  const bool band = mustNotBeOverfed(r);
  rows.push_back(energyRow("NE_M", r.requiredNEmIntake, 5, band && !withNEg));
  if (withNEg) rows.push_back(energyRow("NE_G", r.requiredNEgIntake, 5, band));
  const RequirementRow eNDF = lowerLimitRow("E_NDF", "Kg/Day", cell(r.eNDFintake, 5, 2));
  if (!eNDFAfterRUP) rows.push_back(eNDF);
  rows.push_back(lowerLimitRow("CP", "g/Day", cell(r.CPreq, 5, 0)));
  rows.push_back(lowerLimitRow("RDP", "g/Day", cell(r.RDPreq, 5, 0)));
  rows.push_back(lowerLimitRow("RUP", "g/Day", cell(r.RUPreq, 5, 0)));
  if (eNDFAfterRUP) rows.push_back(eNDF);
  rows.push_back(lowerLimitRow("CALCIUM", "g/Day", cell(r.CaReq, 5, 1)));
  rows.push_back(lowerLimitRow("PHOSPHORUS", "g/Day", cell(r.PReq, 5, 1)));
  rows.push_back(lowerLimitRow("POTASSIUM", "g/Day", cell(r.potassium, 6, 0)));
  rows.push_back(lowerLimitRow("SODIUM", "g/Day", cell(r.sodium, 6, 0)));
  rows.push_back(lowerLimitRow("SULFUR", "g/Day", cell(r.sulfur, 6, 0)));
  rows.push_back(lowerLimitRow("MAGNESIUM", "g/Day", cell(r.magnesium, 6, 0)));
  rows.push_back(lowerLimitRow("VIT-A", "IU/Day", cell(r.vitaminA, 6, 0)));
  rows.push_back(lowerLimitRow("VIT-D", "IU/Day", cell(r.vitaminD, 6, 0)));
  return rows;
}

std::string ageMonths(const BeefResult& r) { return bareNumber(r.in.ageDays / 30.0, 4, 0); }

}  // namespace

std::string bareNumber(double value, int width, int decimals) {
  return rt::AllTrim(widenedNumberText(value, width, decimals));
}

std::vector<RequirementRow> growFinishRequirementRows(const BeefResult& r) { return rowsOf(r, true, false); }
std::vector<RequirementRow> beefCowRequirementRows(const BeefResult& r) { return rowsOf(r, false, false); }
std::vector<RequirementRow> breedingHeiferRequirementRows(const BeefResult& r) { return rowsOf(r, true, true); }
std::vector<RequirementRow> breedingBullRequirementRows(const BeefResult& r) { return rowsOf(r, true, true); }

std::vector<std::string> growFinishDescriptionLines(const BeefResult& r) {
  return {
      "TYPE: YOUNG/FATTENING CATTLE",
      "GENDER: " + rt::AllTrim(r.in.genderText),
      "AGE (month): " + ageMonths(r),
      "LIVE WEIGHT (Kg): " + bareNumber(r.in.liveWeight, 5, 0),
      "WEIGHT GAIN (Kg/Day): " + bareNumber(r.in.desiredGain, 5, 3),
      "TARGET END OF FATT./ADULT WEIGHT (Kg): " + bareNumber(r.in.adultWeight, 5, 3),
      "TARGET FATNESS LEVEL (%): " + bareNumber(r.in.targetFat, 2, 0),
      "GENOTYPE: " + rt::AllTrim(r.genotype),
  };
}

std::vector<std::string> beefCowDescriptionLines(const BeefResult& r) {
  return {
      "TYPE: PREGNANT/LACTATING/DRY COW",
      "AGE (month): " + ageMonths(r),
      "LIVE WEIGHT (Kg): " + bareNumber(r.in.liveWeight, 5, 0),
      "ADULT LIVE WEIGHT (Kg): " + bareNumber(r.in.adultWeight, 5, 3),
      "CALF BIRTH WEIGHT (Kg): " + bareNumber(r.in.calfBirthWeight, 5, 3),
      // The cow's calving age: the breeding age of page 4 (the model holds no other age of it).
      "CALVING AGE (month): " + bareNumber(r.in.breedingAge, 5, 3),
      "CAVLVING INTERVAL (month): " + bareNumber(r.in.calvingInterval, 2, 0),
      "PEAK MILK YIELD (Kg): " + bareNumber(r.in.peakMilk, 5, 3),
      "PEAK YIELD TIME (Week): " + bareNumber(r.in.peakYieldWeeks, 5, 3),
      "MILK FAT (%): " + bareNumber(r.in.milkFat, 5, 3),
      "MILK PROTEIN (%): " + bareNumber(r.in.milkProtein, 5, 3),
      "MILK DM RATIO (%): " + bareNumber(r.in.milkSNF, 5, 3),
      "GENOTTYPE: " + rt::AllTrim(r.genotype),
  };
}

const char* breedingHeiferType(const BeefResult& r) {
  return r.in.daysPregnant > 0 ? "PREGNANT BREEDING HEIFER" : "BREEDING HEIFER";
}

std::vector<std::string> breedingHeiferDescriptionLines(const BeefResult& r) {
  std::vector<std::string> lines{std::string("TYPE: ") + breedingHeiferType(r)};
  // A pregnant heifer's needs depend on how far her pregnancy is: the description says it.
  if (r.in.daysPregnant > 0) lines.push_back("DURATION IN PREGNANCY (Day): " + bareNumber(r.in.daysPregnant, 5, 0));
  const std::vector<std::string> rest{
      "LIVE WEIGHT (Kg): " + bareNumber(r.in.liveWeight, 5, 0),
      "AGE (month): " + ageMonths(r),
      "WEIGHT GAIN (Kg/Day): " + bareNumber(r.in.desiredGain, 5, 3),
      "CALF BIRTH WEIGHT (Kg): " + bareNumber(r.in.calfBirthWeight, 5, 3),
      "AGE FOR USE IN BREEDING (month): " + bareNumber(r.in.breedingAge, 5, 3),
      "ADULT WEIGHT (Kg): " + bareNumber(r.in.adultWeight, 5, 3),
      "GENOTYPE: " + rt::AllTrim(r.genotype),
  };
  lines.insert(lines.end(), rest.begin(), rest.end());
  return lines;
}

std::vector<std::string> breedingBullDescriptionLines(const BeefResult& r) {
  return {
      "TYPE: BREEDING BULL",
      "AGE (month): " + ageMonths(r),
      "LIVE WEIGHT (Kg): " + bareNumber(r.in.liveWeight, 5, 0),
      "WEIGHT GAIN (Kg/Day): " + bareNumber(r.in.desiredGain, 5, 3),
      "ADULT WEIGHT (Kg): " + bareNumber(r.in.adultWeight, 5, 3),
      "GENOTYPE: " + rt::AllTrim(r.genotype),
  };
}

RequirementResult requirementRows(const BeefResult& r) {
  RequirementResult result;
  switch (r.in.animalType) {
    case kGrowingFinishing:
      result.requirementTable = growFinishRequirementRows(r);
      result.animalDescriptionLines = growFinishDescriptionLines(r);
      break;
    case kMilkingCow:
    case kDryCow:
      result.requirementTable = beefCowRequirementRows(r);
      result.animalDescriptionLines = beefCowDescriptionLines(r);
      break;
    case kBreedingHeifer:
      result.requirementTable = breedingHeiferRequirementRows(r);
      result.animalDescriptionLines = breedingHeiferDescriptionLines(r);
      break;
    default:
      result.requirementTable = breedingBullRequirementRows(r);
      result.animalDescriptionLines = breedingBullDescriptionLines(r);
      break;
  }
  // A need computed below 0 (microbial protein covering the RUP need) is handed over as 0.
  result.needNotes = zeroNegativeNeeds(result.requirementTable);
  result.handoverNote = energyBandNote(result.requirementTable, {"NE_M", "NE_G"});
  result.decimalsChanged = true;
  result.modelTag = kNrcBeefTag;
  result.beefNetEnergy = r.totalNE;
  return result;
}

}  // namespace vexa::nrcbeef
