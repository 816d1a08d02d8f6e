// The body sections of the evaluation report: body reserves by condition score (option 10) and
// the target ages, weights and daily gains (option 7).
#include <string>

#include "models/nrc2001/evaluation_names.h"
#include "models/nrc2001/evaluation_report.h"
#include "models/nrc2001/evaluation_report_lines.h"

namespace vexa::nrc2001 {

namespace {
using namespace report;
using namespace names;
}  // namespace

// The calf model fills no body-composition lists and no energy table, so a young calf's report
// has no such section.
void writeReservesSection(EvalResult& r) {
  // Returns before anything is built, so nothing is appended for a calf.
  if (ANIMALTYPE(r) == kYoungCalf) return;
  SectionText s;
  // Each data line is a label and number fitted to 80 characters.
  const auto text = [&](const char* label, float x, int length, int decimals) { s.value(label, numberText(x, length, decimals), 80); };
  // Captions cut to their columns: "Weight Factor" keeps 12 of its 13 characters.
  const std::string captions = centred("CS", 6) + " " + centred("Weight Factor", 12) + " " + centred("EBW, Kg", 10) + " " +
                               centred("Fat, Kg", 10) + " " + centred("Protein, Kg", 12) + " " + centred("BE, Mcal", 10);
  // 65 dashes match the caption line: 6+1+12+1+10+1+10+1+12+1+10 = 65 characters, the same widths
  // the table rows use.
  const std::string rule = repeated(U'-', 65);
  s.line("RESERVE REQUIREMENTSS:", 80);
  s.blank(80);
  s.line("Data Used in Body Reserve Requirements Calculation:", 80);
  text("Body weight (Kg): ", BW(r), 6, 1);
  text("Condition score (CS) : ", static_cast<float>(BCS(r)), 5, 2);
  text("Energy balance (Mcal/Kg): ", AENERGYBAL(r, 3, 8), 5, 2);
  s.blank(85);
  s.line("Body Reserve Requirement Calculation:", 80);
  s.line(rule, 80);
  s.line(captions, 80);
  s.line(rule, 80);
  // Row i shows score 1.0 + 0.5·(i−1), so the nine rows run 1.0, 1.5, … 5.0 beside the i-th entry
  // of each list.
  float score = 1.0f;
  for (int i = 1; i <= 9; ++i, score += 0.5f)
    s.line(numberText(score, 6, 2) + " " + rightAligned(numberText(AWEIGHTFACT(r, i), 6, 3), 12) + " " + rightAligned(numberText(AEBW(r, i), 6, 1), 10) + " " +
               rightAligned(numberText(AFATKG(r, i), 5, 1), 10) + " " + rightAligned(numberText(APROTKG(r, i), 5, 1), 12) + " " +
               rightAligned(numberText(ABODYENERGY(r, i), 6, 1), 10),
           80);
  s.line(rule, 80);
  s.line("EBW: Empty body weight, BE: Body energy", 80);
  s.blank(85);
  s.line("Effect of NEl Balance on Body Reserves:", 80);
  text("Reduced body weight (RBW): ", RBW(r), 7, 3);
  text("Empty body weight (EBW, at CS 3): ", EBWCS3(r), 7, 3);
  s.blank(85);
  text("Amount of energy required for one CS decrease (Mcal): ", ECSLOSS(r), 7, 3);
  text("Amount of ration NEl energy corresponding to one CS decrease(Mcal): ", NELCSLOSS(r), 7, 3);
  s.blank(85);
  text("Amount of energy required for one CS increase (Mcal): ", ECSGAIN(r), 7, 3);
  text("Amount of ration NEl energy corresponding to one CS increase (Mcal): ", NELCSGAIN(r), 7, 3);
  s.blank(85);
  // Whole days, shown with no decimals.
  text("Time required for one CS increase (day): ", DAYSCSUP(r), 7, 0);
  s.blank(85);
  text("Daily weight change due to reserve (Kg/day): ", RESERVEGAIN(r), 7, 3);
  text("MP provided for change in reserve (g/day): ", MPRESERVE(r), 7, 3);
  s.blank(85);
  // The marker sits in 60 columns and the line is padded to 95.
  s.endMarker(60, 95);
  s.appendTo(r);
}

void writeTargetWeightsSection(EvalResult& r) {
  struct Target {
    const char* label;
    float ageMonths, weight;
  };
  // Each row pairs an age in months with its target weight. The rows print in this order.
  const Target targets[] = {{"Breeding age:", AGEBREED(r), TWBREED(r)},
                            {"I. Calving age:", AGECALV1(r), TWCALV1(r)},
                            {"II. calving age:", AGECALV2(r), TWCALV2(r)},
                            {"III. calving age:", AGECALV3(r), TWCALV3(r)}};
  struct Gain {
    const char* label;
    float perDay;
  };
  const Gain gains[] = {{"Up to breeding age:", ADGBREED(r)},
                        {"I. until calving:", ADGCALV1(r)},
                        {"I-II. between calving:", ADGCALV12(r)},
                        {"II-III. between calving:", ADGCALV23(r)}};
  SectionText s;
  // The rules match their table widths: 30+1+18+1+18 = 68 for ages, 50+1+12 = 63 for gains.
  const std::string ageRule = repeated(U'-', 68), gainRule = repeated(U'-', 63);
  const auto gainRow = [&](const Gain& g) { s.line(leftAligned(g.label, 50) + " " + rightAligned(numberText(g.perDay, 5, 3), 12), 80); };
  s.line("TARGET WEIGHT and AVERAGE DAILY WEIGHT GAIN:");
  s.blank(65);
  s.line("Inputs Used in Calculation:", 80);
  // Inputs are written with their own length and decimals, e.g. age as a whole number in 3 places.
  s.value("Age (month): ", AGE(r), 3, 0);
  s.value("Live Weight (Kg): ", BW(r), 5, 1);
  s.value("Adult Weight (Kg): ", MW(r), 5, 1);
  s.value("Fetus Weight (Kg): ", FETUSWT(r), 4, 1);
  s.value("Gestation period (day): ", DAYSPREG(r), 4, 0);
  s.blank(65);
  s.line("Calculation of Target Age and Weights:");
  s.line(ageRule, 80);
  s.line(centred("Reproductive Status", 30) + " " + centred("Target Age (month/day)", 18) + " " + centred("Target Weight (Kg)", 18), 80);
  s.line(ageRule, 80);
  for (const Target& t : targets) {
    // The age in months, then in days of 30.417.
    const std::string age = numberText(t.ageMonths, 3, 0) + " (" + numberText(rounded(t.ageMonths * 30.417f, 0), 4, 0) + ")";
    s.line(leftAligned(t.label, 30) + " " + rightAligned(age, 18) + " " + rightAligned(numberText(t.weight, 5, 0), 18), 80);
  }
  s.line(ageRule, 80);
  s.line("Target weights are calculated from adult weight. Factors, 1st pregnancy,", 90);
  s.line("I., II. and III. for calving, as 55%, 82%, 92% and 100%, respectively.", 90);
  s.blank(65);
  s.line("Target Average Weight Gain (AWG) :");
  s.line(gainRule, 80);
  s.line(leftAligned("Stage of Animal", 50) + " " + centred("AWG, Kg/day", 12), 80);
  s.line(gainRule, 80);
  // The breeding-age gain stands apart; a blank line separates it from the three calving gains
  // below.
  gainRow(gains[0]);
  s.blank(65);
  // Rows 1 to 3 are the calving stages in order.
  for (int i = 1; i < 4; ++i) gainRow(gains[i]);
  s.line(gainRule, 80);
  s.line("Body weights and AWGs are calculated based on full body weight. ", 90);
  s.blank(85);
  // The default marker shape, as in the other sections.
  s.endMarker();
  s.appendTo(r);
}

}  // namespace vexa::nrc2001
