// The young-calf section of the evaluation report (option 1 for a young calf): the inputs of
// the calf's requirements, the gains its ration allows, the maintenance and growth allowances
// of energy and protein, and the protein and fat balance. Every line is written for every calf.
#include <cmath>

#include "models/nrc2001/evaluation_names.h"
#include "models/nrc2001/evaluation_report.h"
#include "models/nrc2001/evaluation_report_lines.h"

namespace vexa::nrc2001 {

void writeCalfSection(EvalResult& r) {
  using namespace report;
  using namespace names;
  SectionText s;
  s.line("CALF REQUIREMENTS:");
  s.blank(60);
  s.titled("Data Used in Requirement Calculation:");
  s.value("Live Weight (Kg): ", CALFBW(r), 6, 2);
  s.value("Ambient temperature (oC): ", CALFTEMP(r), 5, 2);
  s.value("Rationon ME (Mcal/Kg): ", CALFME(r), 5, 2);
  s.value("Ration NEm (Mcal/Kg): ", CALFNEM(r), 5, 2);
  s.value("Ration NEg (Mcal/Kg): ", CALFNEG(r), 5, 2);
  s.blank(65);
  s.titled("Calculating of Requirements:");
  s.blank(65);
  s.titled("Achievable weight gain:");
  s.value("Weight gain that can be achieved with ME (Kg/day): ", CALFADGME(r), 5, 2);
  s.value("Weight gain that can be achieved with ADP (Kg/day): ", CALFADGADP(r) / 1000.0f, 5, 2);
  s.blank(65);
  s.titled("Meintenence allowance calculations:");
  s.value("Total milk solids input (Kg/day): ", DMIMILK(r), 5, 2);
  s.value("Total Starter DM entry (Kg/day): ", DMISTARTER(r), 5, 2);
  s.blank(65);
  // The NEm need before the temperature multiplier.
  s.value("Basal NEm need (Mcal/day/CA^0.75 ): ", 0.086f * std::pow(CALFBW(r), 0.75f), 5, 2);
  s.value("Temperature multiplier: ", CALFTEMPMULT(r), 5, 2);
  s.value("NEm Requirment (Mcal/day): ", CALFNEMREQ(r), 5, 2);
  s.value("Meintenance DMC requirement (Kg/day): ", CALFDMIMAINT(r), 5, 2);
  s.blank(65);
  s.value("Efficacy of using ME for NEm: ", CALFKM(r), 5, 3);
  s.value("Meintenance ME requirement (MCal/day): ", MEMAINT(r), 5, 2);
  s.value("Meintenance ADP requirement (g/day): ", CALFADPMAINT(r), 5, 2);
  s.value("Meintenance CP requirement(g/day): ", CALFCPMAINT(r), 5, 2);
  s.blank(65);
  s.titled("Growth requirements calculation:");
  s.value("Available DM input for growth (Kg/day): ", CALFDMIGROWTH(r), 5, 2);
  // Energy a day (the growth dry matter times its density), and the efficiency to three
  // decimals as that of maintenance: 0.69 for milk feeds, 0.57 for other feeds.
  s.value("NE available for growth (Mcal/day): ", CALFNEGROWTH(r), 5, 2);
  s.value("ME effectiveness for NEg: ", CALFKG(r), 5, 3);
  s.value("ME available for growth (Mcal/day): ", CALFMEGROWTH(r), 5, 2);
  s.value("ADP need for growth (g/day): ", CALFADPGROWTH(r), 7, 1);
  s.value("CP needed for growth (g/day): ", CALFCPGROWTH(r), 7, 1);
  s.blank(65);
  s.titled("Protein and Fat values:");
  s.value("Total ADP requirement (g/day): ", CALFADPMAINT(r) + CALFADPGROWTH(r), 7, 1);
  s.value("ADP balance (g/day): ", CALFADPBAL(r), 7, 1);
  s.value("Fation fat (%): ", CALFFAT(r), 5, 2);
  s.value("Total CP requirement (g/day): ", CALFCPGROWTH(r) + CALFCPMAINT(r), 7, 1);
  s.value("CP balance (g/day): ", CALFCPBAL(r), 7, 1);
  s.blank(65);
  s.endMarker();
  s.appendTo(r);
}

}  // namespace vexa::nrc2001
