// The beef requirement report: one frame for the four animal groups, with the definition
// block, the wording of the requirement lines and the expected values of each. Labels and their
// typing slips are the report's own.
#include "models/nrcbeef/report.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/diet_energy.h"
#include "common/number_cells.h"
#include "common/number_text.h"
#include "models/nrcbeef/requirement_rows.h"
#include "models/nrcbeef/stages.h"
#include "platform/rt/strings.h"

namespace vexa::nrcbeef {

namespace {

using reports::ReportStamp;
using reports::ReportText;
using reports::text::blanks;
using reports::text::centred;
using reports::text::leftAligned;

std::string numberText(double value, int width, int decimals) { return widenedNumberText(value, width, decimals); }

void section(ReportText& out, std::string_view title) { out.line(blanks(5) + std::string(title)); }
void definition(ReportText& out, std::string_view label, const std::string& value = {}) {
  out.line(blanks(7) + std::string(label) + value);
}
// Where the number texts of the value lines end: after a label field of 46 characters, so that
// a blank follows the longest label (45 characters), and a number field of 5.
constexpr int kValueEnd = 46 + 5;

// The label, the number text ending in the value column, the unit text. A number wider than 5
// characters takes its room from the blanks after the label, down to one.
void value(ReportText& out, std::string_view label, const std::string& number, std::string_view unit = {}) {
  const int width = std::max(kValueEnd - static_cast<int>(rt::Len(number)), static_cast<int>(rt::Len(label)) + 1);
  out.line(blanks(7) + leftAligned(label, width) + number + std::string(unit));
}

void head(ReportText& out, const ReportStamp& stamp, std::string_view title) {
  reports::requirementReportHeading(out, reports::text::programTitle(),
                                    "OPTIMAL & MANUAL RATION FORMULATION PROGRAM", stamp);
  out.blank();
  section(out, title);
  out.blank();
  section(out, "§ ANIMAL DEFINATION");
}

std::string ageMonths(const BeefResult& r) { return bareNumber(r.in.ageDays / 30.0, 4, 0); }
std::string rationTDN(const BeefResult& r) { return bareNumber(r.in.rationTDN * 100.0, 2, 0); }

// Where the requirement lines of a group differ from those of growing cattle.
struct RequirementWording {
  const char* nem = "NET ENERGY MAINTENANCE (NE_M):";
  const char* neg = "NET ENERGY GAIN (NE_G):";  // nullptr: no line
  const char* endf = "EFFECTIVE NEUTRAL DETERGENT FIBER (E_NDF):";
  const char* cp = "CRUDE PROTEIN (CP):";
  int cpWidth = 5, cpDecimals = 0;
  const char* cpShare = "CRUDE PROTEIN/DRY MATTER INT. RATIO (CP/DMI):";
  const char* mp = "METABOLIC PROTEIN (MP):";
  bool dietNEga = true;   // the required diet's NEga (every type whose rows carry NE_G)
};

// The diet concentrations the whole intake must have, which the energy rows handed over are
// made of (times DMI), or the words that no diet can have them.
void requiredDiet(const BeefResult& r, bool withNEga, ReportText& out) {
  out.blank();
  section(out, "§ REQUIRED DIET ENERGY CONCENTRATION");
  if (!r.requiredDietFound) {
    out.line(blanks(7) + "NO DIET UP TO " + numberText(kMaxRequiredDietME, 4, 2) + " Mcal ME/Kg DM MEETS THE ENERGY NEED WITHIN THE DMI");
    return;
  }
  value(out, "METABOLIC ENERGY (ME):", numberText(r.requiredME, 5, 3), " Mcal/Kg DM");
  value(out, "TOTAL DIGESTIBLE NUTRIENTS (TDN):", numberText(r.requiredTDN * 100.0, 5, 1), " % DM");
  value(out, "NET ENERGY MAINTENANCE (NEma):", numberText(r.requiredNEma, 5, 3), " Mcal/Kg DM");
  if (withNEga) value(out, "NET ENERGY GAIN (NEga):", numberText(r.requiredNEga, 5, 3), " Mcal/Kg DM");
}

// What the nutrient table gets from this run: the same rows the transfer hands over. The energy
// rows differ from the needs above: they are the required diet concentrations times DMI.
void handedOver(const BeefResult& r, ReportText& out) {
  const std::vector<RequirementRow> rows = r.requiredDietFound ? requirementRows(r).requirementTable : std::vector<RequirementRow>{};
  reports::handedOverRows(out, rows,
                          dietEnergyRowsNote(),
                          "NONE: NO DIET MEETS THE ENERGY NEED WITHIN THE DMI");
}

void requirements(const BeefResult& r, const RequirementWording& w, ReportText& out) {
  out.blank();
  section(out, "§ NUTRIENT REQUIREMENTS");
  value(out, "DRY MATTER INTAKE (DMI):", numberText(r.DMI, 5, 2), " Kg/Day");
  value(out, "METABOLIC ENERGY (ME_RU):", numberText(r.MEreq, 5, 2), " Mcal/Day");
  value(out, w.nem, numberText(r.NEmReq, 5, 2), " Mcal/Day");
  if (w.neg) value(out, w.neg, numberText(r.NEgReq, 5, 2), " Mcal/Day");
  value(out, w.endf, numberText(r.eNDFintake, 5, 2), " Kg/Day");
  value(out, w.cp, numberText(r.CPreq, w.cpWidth, w.cpDecimals), " g/Day");
  value(out, w.cpShare, numberText(roundDecimals(r.CPshare * 100.0, 2), 5, 2), " %");
  value(out, w.mp, numberText(r.MPreq, 5, 0), " g/Day");
  value(out, "RUMEN DEGRADABLE PROTEIN (RDP):", numberText(r.RDPreq, 5, 0), " g/Day");
  value(out, "RUMEN UNDEGRADABLE PROTEIN (RUP):", numberText(r.RUPreq, 5, 0), " g/Day");
  value(out, "CALCIUM (Ca):", numberText(r.CaReq, 5, 2), " g/Day");
  value(out, "PHOSPHORUS (P):", numberText(r.PReq, 5, 2), " g/Day");
  value(out, "POTASSIUM (K):", numberText(r.potassium, 5, 2), " g/Day");
  value(out, "SODIUM (Na):", numberText(r.sodium, 5, 2), " g/Day");
  value(out, "SULFUR (S):", numberText(r.sulfur, 5, 2), " g/Day");
  value(out, "MAGNESIUM (Mg):", numberText(r.magnesium, 5, 2), " g/Day");
  value(out, "WITAMIN A (VIT-A):", numberText(r.vitaminA, 5, 0), " IU/Day");
  value(out, "WITAMIN D (VIT-D):", numberText(r.vitaminD, 5, 0), " IU/Day");
  requiredDiet(r, w.dietNEga, out);
  handedOver(r, out);
}

// The expected values: the conceptus gain of a pregnant cow or heifer (kg/day), the live-weight
// gain the retained energy supports (to 3 decimals, as the desired gain is shown), and the
// rumen pH.
void expectedValues(const BeefResult& r, const char* gainLabel, const char* phLabel, bool pregnancyGain,
                    ReportText& out) {
  out.blank();
  section(out, "§ EXPECTED VALUES");
  if (pregnancyGain && r.in.daysPregnant > 0) value(out, "PREGNANCY WEIGHT GAIN:", numberText(r.conceptusGain, 5, 2), " Kg/Day");
  value(out, gainLabel, numberText(r.expectedSWG / 0.96, 5, 3), " Kg/Day");
  value(out, phLabel, numberText(PRED_RUMEN_PH(r), 5, 2));
  out.blank();
  out.line(centred("<>", reports::kReportWidth));
}

const char* cowType(const BeefResult& r) {
  const bool pregnant = r.in.daysPregnant > 0;
  if (r.in.animalType == kMilkingCow) return pregnant ? "PREGNANT & LACTATING COW" : "LACTATING COW";
  return pregnant ? "PREGNANT & DRY COW" : "DRY COW";
}

}  // namespace

void writeGrowingCattleSection(const BeefResult& r, const ReportStamp& stamp, ReportText& out) {
  head(out, stamp, "NUTRIENT REQUIREMENTS REPORT");
  definition(out, "TYPE: YOUNG & FATTENING CATTLE");
  definition(out, "AGE (month): ", ageMonths(r));
  definition(out, "GENDER: ", r.in.genderText);
  definition(out, "LIVE WEIGHT (Kg): ", bareNumber(r.in.liveWeight, 5, 0));
  definition(out, "LIVE WEIGHT GAIN (Kg/Day): ", bareNumber(r.in.desiredGain, 5, 3));
  definition(out, "TARGET WEIGHT at THE END of FAATTENING (Kg): ", bareNumber(r.in.adultWeight, 5, 3));
  definition(out, "TARGET FATNESS LEVEL (%): ", bareNumber(r.in.targetFat, 2, 0));
  definition(out, "ENTERED RATION TDN RATIO (%): ", rationTDN(r));
  definition(out, "GENOTYPE: ", r.genotype);
  requirements(r, {}, out);
  expectedValues(r, "WEIGHT INCREASE:", "RUMEN PH LEVEL:", false, out);
}

void writeCowSection(const BeefResult& r, const ReportStamp& stamp, ReportText& out) {
  head(out, stamp, "DAILY NUTRIENT REQUIREMENT REPORT");
  definition(out, "TYPE: ", cowType(r));
  definition(out, "AGE (month): ", ageMonths(r));
  definition(out, "LIVE WEIGHT (Kg): ", bareNumber(r.in.liveWeight, 5, 0));
  definition(out, "ADULT LIVE WEIGHT (Kg): ", bareNumber(r.in.adultWeight, 5, 3));
  definition(out, "DURATION IN PREGNANCY (Day): ", bareNumber(r.in.daysPregnant, 5, 0));
  definition(out, "CALF BIRTH WEIGHT (Kg): ", bareNumber(r.in.calfBirthWeight, 5, 3));
  definition(out, "CAVIVING INTERVAL (month): ", bareNumber(r.in.calvingInterval, 2, 0));
  definition(out, "PEAK MILK YIELD (Kg): ", bareNumber(r.in.peakMilk, 5, 2));
  definition(out, "PEAK YIELD TIME (Weeks): ", bareNumber(r.in.peakYieldWeeks, 5, 2));
  definition(out, "MILK FAT (%): ", bareNumber(r.in.milkFat, 5, 2));
  definition(out, "MILK PROTEIN (%): ", bareNumber(r.in.milkProtein, 5, 2));
  definition(out, "SKIMMED MILK DM RATIO (%): ", bareNumber(r.in.milkSNF, 5, 2));
  definition(out, "ENTERED RATION TDN RATIO (%): ", rationTDN(r));
  definition(out, "GENOTYPE: ", r.genotype);
  RequirementWording cow;
  cow.nem = "NET ENEGY MAINTENANCE (NE_M):";
  cow.neg = nullptr;
  cow.dietNEga = false;
  cow.cpWidth = 7;
  cow.cpDecimals = 2;
  cow.cpShare = "CRUDE PROTEIN/DMI RATIO (CP/DMI):";
  cow.mp = "METABOLIZABLE PROTEIN (MP):";
  requirements(r, cow, out);
  expectedValues(r, "DAILY WEIGHT GAIN:", "RUMEN PH LEVEL:", true, out);
}

void writeBullSection(const BeefResult& r, const ReportStamp& stamp, ReportText& out) {
  head(out, stamp, "NUTRIENT REQUIREMENT REPORT");
  definition(out, "TYPE: ", breedingHeiferType(r));
  definition(out, "AGE (month): ", ageMonths(r));
  definition(out, "LIVE WEIGHT (Kg): ", bareNumber(r.in.liveWeight, 5, 0));
  definition(out, "LIVE WEIGHT GAIN (Kg/Day): ", bareNumber(r.in.desiredGain, 5, 3));
  definition(out, "CALF BIRTH WEIGHT (Kg): ", bareNumber(r.in.calfBirthWeight, 5, 3));
  definition(out, "AGE FOR USE IN BREEDING (month): ", bareNumber(r.in.breedingAge, 5, 3));
  definition(out, "ADULT WEIGHT (Kg): ", bareNumber(r.in.adultWeight, 5, 3));
  definition(out, "ENTERED RATION TDN RATIO (%): ", rationTDN(r));
  definition(out, "GENOTYPE: ", r.genotype);
  RequirementWording heifer;
  heifer.neg = nullptr;
  requirements(r, heifer, out);
  expectedValues(r, "WEIGHT GAIN:", "RUMEN PH LEVEL:", true, out);
}

void writeDetailedSection(const BeefResult& r, const ReportStamp& stamp, ReportText& out) {
  head(out, stamp, "NUTRIENT REQUIREMENTS REPORT");
  definition(out, "TYPE: ", "BREEDING BULL");
  definition(out, "GENDER: ", r.in.genderText);
  definition(out, "AGE (month): ", ageMonths(r));
  definition(out, "LIVE WEIGHT (Kg): ", bareNumber(r.in.liveWeight, 5, 0));
  definition(out, "LIVE WEIGHT GAIN (Kg/Day): ", bareNumber(r.in.desiredGain, 5, 3));
  definition(out, "ENTERED RATION TDN RATIO (%): ", rationTDN(r));
  definition(out, "ADULT WEIGHT (Kg): ", bareNumber(r.in.adultWeight, 5, 3));
  definition(out, "GENOTYPE: ", r.genotype);
  RequirementWording bull;
  bull.neg = "NET ENERGY GAIN (NE_K):";
  bull.cp = "CRUDE PROTEIN (CP):";
  requirements(r, bull, out);
  expectedValues(r, "WEIGHT GAIN:", "RUMEN pH LEVEL:", false, out);
}

std::string requirementReport(const BeefResult& r, const ReportStamp& stamp) {
  ReportText out;
  switch (r.in.animalType) {
    case kGrowingFinishing:
      writeGrowingCattleSection(r, stamp, out);
      break;
    case kMilkingCow:
    case kDryCow:
      writeCowSection(r, stamp, out);
      break;
    case kBreedingHeifer:
      writeBullSection(r, stamp, out);
      break;
    default:
      writeDetailedSection(r, stamp, out);
      break;
  }
  reports::needNotes(out, requirementRows(r).needNotes);
  return out.str();
}

}  // namespace vexa::nrcbeef
