// OUTPUT of the four INRA sheep and goat kinds.
#include "models/inra/small_ruminant_reports.h"

#include "common/number_text.h"
#include "models/inra/inra_report_frame.h"

namespace vexa::inra {

namespace {

// Every value label is padded to 37 characters and every value right-aligned in an 8-character
// field, so all four reports share one column.
constexpr int kLabel = 37;  // label width of every value line
constexpr int kField = 8;   // the value's field

// Value lines of these reports: number text w.d right-aligned in the field of 8.
class SmallRuminantReport : public InraReport {
 public:
  using InraReport::InraReport;
  // Reorders its arguments for InraReport::value, which takes label width, number width, unit,
  // decimals and field in that order. For example, width 6 with 2 decimals gives a 6-character
  // number inside the 8-character field.
  void line(const char* label, double v, int width, int decimals, const char* unit) {
    value(label, kLabel, v, width, unit, decimals, kField);
  }
  // Text values such as a breed or a gender go in the same 8-character field as the numbers.
  void text(const char* label, const std::string& v) { textValue(label, kLabel, v, kField); }

  // Intake, capacity (in the sheep fill unit, as sheep and goats are fed), energy and protein,
  // number text 8.`decimals`.
  void intakeEnergyProtein(double dmi, double capacity, double energy, double pdi, int decimals = 2) {
    // The four lines share a number width of 8 and the caller's decimals: 2 by default, 3 when the
    // young goat asks for it.
    line("DRY MATTER INTAKE (DMI): ", dmi, 8, decimals, kReportKgDay);
    line("INTAKE CAPACITY (UEM): ", capacity, 8, decimals, " (UEM/Day)");
    line("NET ENERGY NEED (UFL): ", energy, 8, decimals, " (UFL/Day)");
    line("METABOLIC PROTEIN NEED (PDI): ", pdi, 8, decimals, kReportGDay);
  }
  // Total and absorbable calcium and phosphorus, number text 6.`decimals`.
  void calciumPhosphorus(double ca, double caAbs, double p, double pAbs, int decimals = 2) {
    line("CALCIUM NEED (Ca): ", ca, 6, decimals, kReportGDay);
    line("CALCIUM (Absorbable) NEED (Ca): ", caAbs, 6, decimals, kReportGDay);
    line("PHOSPHORUS NEED (P): ", p, 6, decimals, kReportGDay);
    line("PHOSPHORUS (Absorbable) NEED (P): ", pAbs, 6, decimals, kReportGDay);
  }
  void magnesium(double mg, double mgAbs) {
    line("MAGNESIUM NEED (Mg): ", mg, 6, 2, kReportGDay);
    line("MAGNESIUM (Absorbable) NEED (Mg): ", mgAbs, 6, 2, kReportGDay);
  }
  void chlorinePotassiumSulphur(double cl, double k, double s) {
    line("CHLORINE NEED (Cl): ", cl, 8, 2, kReportGDay);
    line("POTASSIUM NEED (K): ", k, 8, 2, kReportGDay);
    line("SULFUR NEED (S): ", s, 8, 2, kReportGDay);
  }
  void vitamins(double a, double d, double e) {
    line("VIT-A NEED: ", a, 8, 2, kReportIuDay);
    line("VIT-D NEED: ", d, 8, 2, kReportIuDay);
    line("VIT-E NEED: ", e, 8, 2, kReportIuDay);
  }
};

}  // namespace

// Describes the ewe as entered, then, after the requirements heading, her N-prefixed needs in a
// fixed order, each with 2 decimals.
std::string eweReport(const EweResult& r, const reports::ReportStamp& stamp) {
  SmallRuminantReport report(kReportProgramTitle, "INRA-2018 NUTRIENT REQUIREMENT REPORT", "LACTATING/SUCKLING SHEEP: ",
                             stamp);
  report.line("LIVE WEIGHT: ", r.LW, 8, 2, " (kg)");
  report.line("LIVE WEIGHT GAIN: ", r.ADG, 8, 2, " (g/Day)");
  report.line("BODY CONDITION SCORE: ", r.BCS, 8, 2, " (1-5)");
  report.line("ADULT WEIGHT: ", r.adultWeight, 8, 2, " (kg)");
  report.line("MILK YIELD: ", r.MY, 8, 2, " (Lit/Day)");
  report.line("MILK FAT CONTENT: ", r.milkFat, 8, 2, " (g/Lit)");
  report.line("MILK PROTEIN CONTENT: ", r.milkProtein, 8, 2, " (g/Lit)");
  report.requirements();
  report.intakeEnergyProtein(r.NDMI, r.NUEM, r.NUFL, r.NPDI);
  report.calciumPhosphorus(r.NCA, r.NCAABS, r.NP, r.NPABS);
  report.magnesium(r.NMG, r.NMGABS);
  // Sodium has no helper, so its line sits on its own between magnesium and chlorine.
  report.line("SODIUM REQUIREMENT (Na): ", r.NNA, 8, 2, kReportGDay);
  report.chlorinePotassiumSulphur(r.NCL, r.NK, r.NS);
  report.vitamins(r.NVITA, r.NVITD, r.NVITE);
  return report.finish(true);
}

std::string lambReport(const LambResult& r, const reports::ReportStamp& stamp) {
  SmallRuminantReport report(kReportProgramTitle, "INRA-2018 NUTRIENT RWQUIREMENTS REPORT", "LAMB-GROWING/FATTENING: ",
                             stamp);
  report.line("LIVE WEIGHT: ", r.LW, 8, 2, " (kg)");
  report.line("LIVE WEIGHT GAIN: ", r.ADG, 8, 2, " (g/Day)");
  report.requirements();
  // The lamb's energy is in UFV and it has no intake capacity, so intakeEnergyProtein is not used
  // and these three lines are written one by one. The lamb also has no magnesium, sodium,
  // chlorine, potassium, sulphur or vitamin lines.
  report.line("DRY MATTER INTAKE (DMI): ", r.DMI, 8, 2, kReportKgDay);
  report.line("NET ENERGY NEED (UFV): ", r.UFV, 8, 2, " (UFV/Day)");
  report.line("METABOLIC PROTEIN NEED (PDI): ", r.PDI, 8, 2, kReportGDay);
  report.calciumPhosphorus(r.CA, r.CAABS, r.P, r.PABS);
  return report.finish(true);
}

std::string dairyGoatReport(const DairyGoatResult& r, const reports::ReportStamp& stamp) {
  SmallRuminantReport report(kReportProgramTitle, "INRA-2018 NUTRIENT NEEDS REPORT", "LACTATING/SUCKLING GOAT: ", stamp);
  // Age in days becomes months by dividing by 30.416, rounded to 1 decimal and shown with 2: 365
  // days give 12.0003, then 12.0, printed as 12.00.
  report.line("AGE: ", roundDecimals(r.ageDays / 30.416, 1), 8, 2, " (month)");
  report.line("LIVE WEIGHT: ", r.LW, 8, 2, " (kg)");
  // The breed is text taken from the input, not from the result.
  report.text("REFERENCE BREED: ", r.input.referenceBreed);
  // The goat's milk in the units her description dialog asks it in (the ewe's is in litres).
  report.line("MILK YIELD:", r.MY, 8, 2, " (kg/Day)");
  report.line("MILK FAT CONTENT:", r.milkFat, 8, 2, " (g/kg)");
  report.line("MILK PROTEIN CONTENT:", r.milkProtein, 8, 2, " (g/kg)");
  report.requirements();
  report.intakeEnergyProtein(r.NDMI, r.NUEM, r.NUFL, r.NPDI);
  report.calciumPhosphorus(r.NCA, r.NCAABS, r.NP, r.NPABS);
  report.magnesium(r.NMG, r.NMGABS);
  report.line("SODIUM NEED (Na): ", r.NNA, 8, 2, kReportGDay);
  report.chlorinePotassiumSulphur(r.NCL, r.NK, r.NS);
  report.vitamins(r.NVITA, r.NVITD, r.NVITE);
  return report.finish(true);
}

// The young goat's weight and gain are shown with 3 decimals, and its requirements stop after
// calcium and phosphorus.
std::string youngGoatReport(const YoungGoatResult& r, const reports::ReportStamp& stamp) {
  SmallRuminantReport report(kReportProgramTitle, "INRA-2018 NUTRIENT REQUIREMENTS REPORT",
                             "YOUNG/GROWING-CAPRICORN/CHEBICH: ", stamp);
  report.text("GENDER: ", r.input.genderText);
  report.text("REFERENCE BREED: ", r.input.referenceBreed);
  report.line("LIVE WEIGHT: ", r.LW, 8, 3, " (Kg)");
  report.line("LIVE WEIGHT GAIN: ", r.ADG, 8, 3, kReportKgDay);
  report.requirements();
  // Passing 3 prints intake, energy and protein with the same 3 decimals as its weight and gain.
  report.intakeEnergyProtein(r.NDMI, r.NUEM, r.NUFL, r.NPDI, 3);
  report.calciumPhosphorus(r.NCA, r.NCAABS, r.NP, r.NPABS, 3);
  return report.finish(true);
}

}  // namespace vexa::inra
