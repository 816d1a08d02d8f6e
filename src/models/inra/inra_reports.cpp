// OUTPUT of the four INRA cattle kinds.
#include "models/inra/inra_reports.h"

#include "models/inra/inra_report_frame.h"

namespace vexa::inra {

namespace {
constexpr const char* kProgramTitle = kReportProgramTitle;
// The dairy cow, grow-finish and beef cow reports use this title. The cull cow report passes its
// own.
constexpr const char* kReportTitle = "INRA-2018 NUTRIENT REQUIREMENT REPORT";
}  // namespace

std::string dairyCowReport(const DairyCowResult& r, const ReportStamp& stamp) {
  const DairyCowInput& in = r.input;
  InraReport report(kProgramTitle, kReportTitle, std::string(dairyCowType(r)) + ": ", stamp);
  // Label width plus field width comes to 43 on every value line (37 + 6, 35 + 8, 33 + 10). After
  // the 7-blank indent, each number therefore ends in column 50.
  report.value("AGE:", 37, in.cowAgeMonths, 6, " (month)");
  report.trimmed("LIVE WEIGHT: ", 37, in.liveWeight, " (Kg)");
  // A week of exactly 1 reads as not pregnant.
  report.value("PREGNANCY STATUS:", 37, r.DG == 1.0f ? 0.0 : r.DG, 6, " (week)");
  report.value("MILK YIELD:", 37, in.milkYield, 6, kReportKgDay);
  report.value("PEAK MILK YIELD:", 37, in.peakMilkYield, 6, kReportKgDay);
  report.value("MILK FAT TEST:", 37, in.milkFat, 6, " (g/Kg)");
  report.value("MILK PROTEIN TEST:", 37, in.milkProtein, 6, " (g/Kg)");
  report.requirements();
  // The requirement lines use 8-character number fields, against 6 for the definition, so larger
  // amounts fit without pushing the unit.
  report.value("DRY MATTER INTAKE (DMI):", 35, r.DMI, 8, kReportKgDay);
  report.value("INTAKE CAPACITY (UEL):", 35, r.IC, 8, " (UEL/Day)");
  report.value("NET ENERGY NEED (UFL):", 35, r.UFL, 8, " (UFL/Day)");
  report.value("METABOLIC PROTEIN NEED (PDI):", 35, r.PDI, 8, kReportGDay);
  report.value("CALCIUM NEED (Ca):", 35, r.CA, 8, kReportGDay);
  report.value("CALCIUM (Absorbable) NEED (Ca):", 35, r.CAABS, 8, kReportGDay);
  report.value("PHOSPHORUS NEED (P):", 35, r.P, 8, kReportGDay);
  report.value("PHOSPHORUS (Absorbable) NEED (P):", 35, r.PABS, 8, kReportGDay);
  report.value("MAGNESIUM NEED (Mg):", 35, r.MG, 8, kReportGDay);
  report.value("MAGNESIUM (Absorbable) NEED (Mg):", 35, r.MGABS, 8, kReportGDay);
  report.value("SODIUM NEED (Na):", 35, r.NA, 8, kReportGDay);
  report.value("CHLORINE NEED (Cl):", 35, r.CL, 8, kReportGDay);
  report.value("POTASSIUM NEED (K):", 35, r.K, 8, kReportGDay);
  report.value("SULFUR NEED (S):", 35, r.S, 8, kReportGDay);
  report.value("VIT-A NEED:", 35, r.VITA, 8, kReportIuDay);
  report.value("VIT-D NEED:", 35, r.VITD, 8, kReportIuDay);
  report.value("VIT-E NEED:", 35, r.VITE, 8, kReportIuDay);
  // This is the only report that closes directly, without a blank line before "<>".
  return report.finish(true);
}

std::string growFinishReport(const GrowFinishResult& r, const std::string& referenceAnimal,
                             const ReportStamp& stamp) {
  const GrowFinishInput& in = r.input;
  InraReport report(kProgramTitle, kReportTitle, "YOUNG/FATTENING CATTLE: ", stamp);
  // The reference-animal text is written as given after a 25-wide label, with no number field.
  report.textLine("REFERENCE ANIMAL TYPE: ", 25, referenceAnimal);
  report.value("AGE:", 37, in.ageMonths, 6, " (month)");
  report.trimmed("LIVE WEIGHT: ", 37, in.liveWeight, " (Kg)");
  report.value("WEIGHT GAIN:", 37, in.dailyGain, 6, kReportKgDay);
  report.requirements();
  report.value("DRY MATTER INTAKE (DMI):", 35, r.DMI, 8, kReportKgDay);
  report.value("INTAKE CAPACITY (UEB):", 35, r.IC, 8, " (UEB/Day)");
  // The energy lines switch on gain: above 1.0 kg/day the UFV need and the recommended UFV amount
  // are shown; at 1.0 or below, only the UFL need. A gain of exactly 1.0 therefore shows UFL.
  if (in.dailyGain > 1.0f) {
    report.value("NET ENERGY NEED (UFV):", 35, r.UFV, 8, " (UFV/Day)");
    report.value("RECOMMENDED AMOUNT OF ENERGY (UFV):", 35, r.REC_ENERGY, 8, " (UFV/Day)");
  } else {
    report.value("NET ENERGY NEED (UFL):", 35, r.UFL, 8, " (UFL/Day)");
  }
  // PDI gets a 10-wide field under a 33-wide label, so protein needs in the thousands of grams
  // still end in column 50.
  report.value("METABOLIC PROTEIN NEED (PDI):", 33, r.PDI, 10, kReportGDay);
  report.value("CALCIUM NEED (Ca):", 37, r.CA, 6, kReportGDay);
  report.value("CALCIUM (Absorbable) NEED (Ca):", 37, r.CAABS, 6, kReportGDay);
  report.value("PHOSPHORUS NEED (P):", 37, r.P, 6, kReportGDay);
  report.value("PHOSPHORUS (Absorbable) NEED (P):", 37, r.PABS, 6, kReportGDay);
  report.value("SODIUM NEED (Na):", 37, r.NA, 6, kReportGDay);
  report.value("CHLORINE NEED (Cl):", 37, r.CL, 6, kReportGDay);
  report.value("POTASSIUM (K) NEED:", 37, r.K, 6, kReportGDay);
  report.value("MAGNESIUM NEED (Mg):", 37, r.MG, 6, kReportGDay);
  report.value("MAGNESIUM (Absorbable) NEED (Mg):", 37, r.MGABS, 6, kReportGDay);
  report.value("SULFUR REQUIREMENT (S):", 37, r.S, 6, kReportGDay);
  report.value("VIT-A NEED:", 35, r.VITA, 8, kReportIuDay);
  report.value(" VIT-D NEED:", 35, r.VITD, 8, kReportIuDay);
  report.value("VIT-E  NEED:", 35, r.VITE, 8, kReportIuDay);
  return report.finish();
}

std::string beefCowReport(const BeefCowResult& r, const ReportStamp& stamp) {
  const BeefCowInput& in = r.input;
  InraReport report(kProgramTitle, kReportTitle, "BEEF COW:", stamp);
  report.textLine("BREED:", 37, in.breedName);
  report.trimmed("LIVE WEIGHT:", 37, in.liveWeight, " (Kg)");
  report.value("WEIGHT GAIN:", 37, in.dailyGain, 6, kReportKgDay);
  report.value("MILK YIELD:", 37, in.milkYield, 6, kReportKgDay);
  report.value("BODY CONDITION SCORE:", 37, in.bodyConditionScore, 6, " (0-5)");
  report.requirements();
  report.value("DRY MATTER INTAKE (DMI):", 35, r.DMI, 8, kReportKgDay);
  report.value("INTAKE CAPACITY (UEB):", 35, r.IC, 8, " (UEB/Day)");
  report.value("NET ENERGY NEED (UFL):", 35, r.UFL, 8, " (UFL/Day)");
  report.value("METABOLIC PROTEIN NEED (PDI):", 33, r.PDI, 10, kReportGDay);
  report.value("CALCIUM NEED (Ca):", 37, r.CA, 6, kReportGDay);
  report.value("CALCIUM (Absorbable) NEED (Ca):", 37, r.CAABS, 6, kReportGDay);
  // The phosphorus line takes the result's P_TOTAL field, where the grow-finish and cull cow
  // reports take P.
  report.value("PHOSPHORUS NEED (P):", 37, r.P_TOTAL, 6, kReportGDay);
  report.value("PHOSPHORUS (Absorbable) NEED (P):", 37, r.PABS, 6, kReportGDay);
  report.value("MAGNESIUM NEED (Mg):", 37, r.MG, 6, kReportGDay);
  report.value("MAGNESIUM (Absorbable) NEED (Mg):", 37, r.MGABS, 6, kReportGDay);
  report.value("SODIUM NEED (Na):", 37, r.NA, 6, kReportGDay);
  report.value("CHLORINE NEED (Cl):", 37, r.CL, 6, kReportGDay);
  report.value("POTASSIUM NEED (K):", 37, r.K, 6, kReportGDay);
  report.value("SULFUR NEED (S):", 37, r.S, 6, kReportGDay);
  report.value("VIT-A NEED:", 35, r.VITA, 8, kReportIuDay);
  report.value("VIT-D NEED:", 35, r.VITD, 8, kReportIuDay);
  report.value("VIT-E NEED:", 35, r.VITE, 8, kReportIuDay);
  // Each note from beefCowBelowZeroNotes is wrapped separately, and only the first is preceded by
  // a blank line.
  for (const std::string& note : beefCowBelowZeroNotes(r)) report.note(note);
  return report.finish();
}

std::string cullCowReport(const CullCowResult& r, const ReportStamp& stamp) {
  const CullCowInput& in = r.input;
  // beef() picks the fill and energy labels for every line below: UEB and UFV for a beef cull cow,
  // otherwise UEL and UFL.
  const bool beef = r.beef();
  InraReport report(kProgramTitle, "INRA-2018 NUTRIENT REQUIREMENTS REPORT", "CULL COW:", stamp);
  report.textLine("TYPE:", 37, in.breedType);
  report.trimmed("AGE:", 39, in.ageYears, " (Y\xC4\xB1l)");
  report.trimmed("LIVE WEIGHT:", 37, in.liveWeight, " (Kg)");
  report.value("WEIGHT GAIN:", 37, in.dailyGain, 6, kReportKgDay);
  report.value("BODY CONDITION SCORE:", 37, in.bodyConditionScore, 6, " (0-5)");
  report.requirements();
  report.value("DRY MATTER INTAKE (DMI):", 35, r.DMI, 8, kReportKgDay);
  report.value(beef ? "INTAKE CAPACITY (UEB):" : "INTAKE CAPACITY (UEL):", 35, r.IC, 8,
               beef ? " (UEB/Day)" : " (UEL/Day)");
  // Unlike the other kinds, the energy line shows the need taken from the input, not a value the
  // model computed.
  report.value(beef ? "NET ENERGY NEED (UFV):" : "NET ENERGY NEED (UFL):", 35, in.netEnergyNeed, 8,
               beef ? " (UFV/Day)" : " (UFL/Day)");
  report.value("METABOLIC PROTEIN NEED (PDI):", 33, r.PDI, 10, kReportGDay);
  report.value("CALCIUM NEED (Ca):", 37, r.CA, 6, kReportGDay);
  report.value("CALCIUM (Absorbable) NEED (Ca):", 37, r.CAABS, 6, kReportGDay);
  report.value("PHOSPHORUS NEED (P):", 37, r.P, 6, kReportGDay);
  report.value("PHOSPHORUS (Absorbable) NEED (P):", 37, r.PABS, 6, kReportGDay);
  // The cull cow report ends after phosphorus, with no magnesium, sodium, chlorine, potassium,
  // sulfur or vitamin lines.
  return report.finish();
}

}  // namespace vexa::inra
