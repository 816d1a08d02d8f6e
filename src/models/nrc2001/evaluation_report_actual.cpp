// The actual-ration section of the evaluation report: the short report of an intake-estimate
// run, a handful of figures chosen by animal type, each as a value line followed by a line of
// 60 blanks. It also hands the predicted intake on in estimateDmi.
#include <string>

#include "models/nrc2001/evaluation_names.h"
#include "models/nrc2001/evaluation_report.h"
#include "models/nrc2001/evaluation_report_lines.h"

namespace vexa::nrc2001 {

namespace {

using namespace report;
using namespace names;

class Pairs {
 public:
  void value(std::string_view label, double x, int length, int decimals) { text(std::string(label) + numberText(x, length, decimals)); }
  // A label whose value the model has not got: its field is left blank.
  void noValue(std::string_view label, int length) { text(std::string(label) + blanks(length)); }
  void text(std::string_view content) {
    s.value(content, "");
    s.blank(60);
  }
  SectionText s;
};

// The crude protein not degraded in the rumen, % of the intake.
float undegradedShare(const EvalResult& r) {
  return rounded((CPSUPPLY(r) / 1000.0f - RDPSUPPLY(r)) / DMIACT(r) * 100.0f, 2);
}

void lactatingCow(const EvalResult& r, Pairs& p) {
  p.value("Entered milk production amount (Kg/day): ", MILKPROD(r), 5, 2);
  p.value("Amount of milk that can be produced with NEl (Kg/day): ", MILKNEL(r), 5, 2);
  p.value("Amount of milk that can be produced with MP(Kg/day): ", MILKMP(r), 5, 2);
  p.value("NEl balance (Mcal/day): ", NELBAL(r), 5, 2);
  p.text(CSCHANGETEXT(r));
  p.value("RDP balance (g/day): ", RDPBAL(r), 7, 1);
  p.value("MP balance (g/day): ", MPBAL(r), 7, 1);
  p.value("Ration NEl (Mcal/Kg DM): ", DIETNEL(r), 5, 2);
  p.value("Ration CP (% DM): ", DIETCP(r) * 100.0f, 5, 2);
  p.value("Ration dry matter intake (Kg/day): ", DMIACT(r), 5, 2);
}

void dryCow(const EvalResult& r, Pairs& p) {
  // The model keeps an ME balance for heifers only; a cow's would read a false 0.00.
  p.noValue("ME balance (Mcal/day): ", 5);
  p.value("NEl balance (Mcal/day): ", NELBAL(r), 5, 2);
  p.value("RDP balance (g/day): ", RDPBAL(r), 7, 1);
  p.value("MP balance (g/day): ", MPBAL(r), 7, 1);
  p.text(CSCHANGETEXT(r));
  p.value("Ration ME (Mcal/Kg DM): ", DIETME(r), 5, 2);
  p.value("Ration NEl (Mcal/Kg DM): ", DIETNEL(r), 5, 2);
  p.value("Ration CP (% DM): ", DIETCP(r) * 100.0f, 5, 2);
  p.value("Ration CP-RDP difference (% DM): ", undegradedShare(r), 7, 1);
}

void replacementHeifer(const EvalResult& r, Pairs& p) {
  p.value("Target AWG (without fetus, Kg/day): ", ADGTARGET(r), 5, 2);
  p.value("Target AWG (with fetus, Kg/day): ", ADGTARGETPREG(r), 5, 2);
  p.value("AWG can be provided by energy (without fetus, Kg/day): ", ADGME(r), 5, 2);
  p.value("AWG can be provided by MP (without fetus, Kg/day): ", ADGMP(r), 5, 2);
  p.value("RDP balance (g/day): ", RDPBAL(r), 6, 1);
  p.value("Diet ME concentration (Mcal/Kg): ", TARGETENERGY(r), 5, 2);
  p.value("Ration CP ratio (% DM): ", DIETCP(r) * 100.0f, 5, 2);
  p.value("Ration CP-RDP difference (% DM): ", undegradedShare(r), 5, 2);
  // By how much the ration's intake passes the estimate, % (negative when it falls short).
  p.value("Ration DMC - Forecast difference (% DM): ", rounded((DMIACT(r) - DMIEST(r)) / DMIACT(r) * 100.0f, 2), 5, 2);
}

void youngCalf(const EvalResult& r, Pairs& p) {
  p.value("Dry matter entry with milk (DMC, Kg/day): ", DMIMILK(r), 5, 2);
  p.value("Starter feed-dry matter input (DMC, Kg/day): ", DMISTARTER(r), 5, 2);
  p.value("Weight gain that can be achieved with energy (Kg/day): ", CALFADGME(r), 5, 2);
  p.value("Ration ME (Mcal/Kg): ", CALFME(r), 5, 2);
  p.value("Ration NEm (Mcal/Kg): ", CALFNEM(r), 5, 2);
  p.value("Ration NEg (Mcal/Kg): ", CALFNEG(r), 5, 2);
  p.value("Ration CP (%): ", CALFCP(r), 5, 2);
  p.value("Ration digestible CP (%): ", CALFADP(r), 5, 2);
  p.value("Weight gain that can be achieved with ADP (Kg/day): ", CALFADGADP(r) / 1000.0f, 5, 2);
  p.value("CP balance (g): ", CALFCPBAL(r), 7, 1);
}

}  // namespace

void writeIntakeEstimateSection(EvalResult& r) {
  Pairs p;
  const std::string& type = ANIMALTYPE(r);
  if (type == kLactatingCow) {
    lactatingCow(r, p);
  } else if (type == kDryCow) {
    dryCow(r, p);
  } else if (type == kReplacementHeifer) {
    replacementHeifer(r, p);
  } else if (type == kYoungCalf) {
    youngCalf(r, p);
  }
  if (type == kLactatingCow || type == kDryCow || type == kReplacementHeifer) r.estimateDmi = DMIEST(r);
  p.s.blank(65);
  p.s.endMarker();
  p.s.appendTo(r);
}

}  // namespace vexa::nrc2001
