// The summary section of the evaluation report (option 1, every animal type but the young
// calf): the animal description, the balance table of energy, MP, Ca, P and K, the animal's
// performance, the protein values, the ration's concentrations and its targets, and the list of
// the ration's feeds with amounts, shares and cost.
#include <array>
#include <string>

#include "models/nrc2001/evaluation_names.h"
#include "models/nrc2001/evaluation_report.h"
#include "models/nrc2001/evaluation_report_lines.h"
#include "models/nrc2001/requirement_rows.h"

namespace vexa::nrc2001 {

namespace {

using namespace report;
using namespace names;

constexpr int kCa = 1, kP = 2, kK = 5;  // rows of the mineral table

// Block 1: title and animal description.
void titleAndDescription(const EvalResult& r, SectionText& s) {
  s.line("SUMMARY REPORT:");
  s.blank(60);
  if (!ADESCLINES(r).empty()) {
    s.titled("Animal Description:");
    for (const std::string& line : ADESCLINES(r)) s.line(line);
  }
  s.blank(65);
}

// Block 2: the balance table. A row is its label in 15 characters and five cells of a blank
// and a value in 11: energy, MP, Ca, P, K.
void balanceTable(const EvalResult& r, SectionText& s) {
  const bool heifer = ANIMALTYPE(r) == kReplacementHeifer;
  const std::string rule = repeated(U'-', 75);
  const auto row = [&](const char* label, float energy, float mp, std::array<float, 3> minerals,
                       const char* mineralSeparator = " ", const char* end = "") {
    std::string text = leftAligned(label, 15) + " " + rightAligned(numberText(energy, 6, 1), 11) + " " + rightAligned(numberText(mp, 7, 1), 11);
    for (std::size_t i = 0; i < minerals.size(); ++i)
      text += (i == 0 ? " " : mineralSeparator) + rightAligned(numberText(minerals[i], 6, 1), 11);
    s.line(text + end, 80);
  };
  const auto minerals = [&](int cell) {
    return std::array<float, 3>{AMINERALS(r, kCa, cell), AMINERALS(r, kP, cell), AMINERALS(r, kK, cell)};
  };

  s.line("Ration Nutrient Balance:");
  s.line(rule, 80);
  std::string captions = blanks(15);
  for (const char* caption : {heifer ? "ME" : "NEL", "MP", "Ca (abs.)", "P (abs.)", "K (abs.)"})
    captions += " " + centred(caption, 11);
  s.line(captions, 80);
  s.raw(blanks(5) + leftAligned("Requirements", 15) + " " + leftAligned(repeated(U'-', 75 - 16), 65));
  std::string units = blanks(15) + " " + centred("Mcal/day", 11);
  for (int i = 0; i < 4; ++i) units += " " + centred("g/day", 11);
  s.line(units, 80);
  s.line(rule, 80);
  const char* const functions[] = {"Meintenance", "Pregnancy", "Lactation", "Growth"};
  for (int f = 0; f < 4; ++f)
    row(functions[f], AENERGYBAL(r, 2, 3 + f), AENERGYBAL(r, 5, 3 + f), minerals(7 + f));
  s.line(rule, 80);
  row("Tot. Require.", AENERGYBAL(r, 2, 8), AENERGYBAL(r, 5, 8), minerals(11));
  const float mpSupply = rounded(MPRUP(r) * 1000.0f + MPBACT(r) + MPENDO(r), 1);
  row("Tot. Provided", AENERGYBAL(r, 1, 8), mpSupply, minerals(13));
  s.line(rule, 80);
  std::array<float, 3> balance = minerals(13);
  const std::array<float, 3> required = minerals(11);
  for (std::size_t i = 0; i < balance.size(); ++i) balance[i] -= required[i];
  row("Balance...", AENERGYBAL(r, 3, 8), MPBAL(r), balance);
  s.line(rule, 80);
  s.line("abs.: absorbable amounts, required and provided; the diet");
  s.line("      must hold more (see the dietary targets below).");
  s.blank(65);
}

// Block 3: the performance the ration allows, by animal type.
void performance(const EvalResult& r, SectionText& s) {
  s.titled("Animal Performance");
  s.value("Current DMC (Kg/day): ", DMIACT(r), 4, 1);
  s.value("Estimated DMC (Kg/day): ", DMIEST(r), 4, 1);
  s.blank(65);
  const std::string& type = ANIMALTYPE(r);
  if (type == kReplacementHeifer) {
    s.value("AWG can be provided with ME (with fetus, Kg/day): ", ADGMEPREG(r), 5, 1);
    s.value("AWG can be provided with ME (without fetus, Kg/day): ", ADGME(r), 5, 1);
    s.blank(65);
    s.value("AWG can be provided with MP (with fetus, Kg/day): ", ADGMPPREG(r), 5, 1);
    s.value("AWG can be provided with MP (without fetus, Kg/day): ", ADGMP(r), 5, 1);
    s.blank(65);
    s.value("Target AWG (without fetus, Kg/day): ", ADGTARGET(r), 5, 1);
    s.value("Target AWG (with fetus, Kg/day): ", ADGTARGETPREG(r), 5, 1);
    s.blank(65);
    s.line(CSCHANGETEXT(r));
    s.blank(65);
    s.value("DMC/DMI Meintenance Rate: ", DMIMAINTRATIO(r), 5, 1);
  } else if (type == kDryCow) {
    s.value("Target AWG (without fetus, Kg/day): ", ADGTARGET(r), 5, 1);
    s.value("Target AWG (with fetus, Kg/day): ", ADGTARGETPREG(r), 5, 1);
    s.blank(65);
    s.value("DMC/Meintenance DMI Ratio: ", DMIMAINTRATIO(r), 5, 1);
    s.blank(65);
    s.value("Weight change due to reserve (Kg/day): ", RESERVEGAIN(r), 5, 1);
    s.blank(65);
    s.value("Number of days for one CS increase: ", DAYSCSUP(r), 5, 1);
  } else if (type == kLactatingCow) {
    s.value("Amount of milk that can be produced with NEl (Kg/day): ", MILKNEL(r), 5, 1);
    s.value("Amount of milk that can be produced with MP (Kg/day): ", MILKMP(r), 5, 1);
    s.blank(65);
    s.value("Amount of milk produced (Kg/day): ", MILKPROD(r), 5, 1);
    s.blank(65);
    s.line(CSCHANGETEXT(r));
    s.blank(65);
    s.value("Weight change due to reserve (Kg/day): ", RESERVEGAIN(r), 5, 1);
  }
  s.blank(65);
}

// Block 4: protein values, g/day and % of DM or CP.
void proteinValues(const EvalResult& r, SectionText& s) {
  s.titled("Protein Values");
  s.value("RDP required (g/day): ", RDPREQ(r), 7, 1);
  s.value("RDP provided (g/day): ", RDPPROV(r), 7, 1);
  s.value("RDP balance (g/day): ", RDPBAL(r), 7, 1);
  s.blank(65);
  s.value("RUP required (g/day): ", RUPREQ(r), 7, 1);
  s.value("RUP provided (g/day): ", RUPPROV(r), 7, 1);
  s.value("RUP balance (g/day): ", RUPBAL(r), 7, 1);
  s.blank(65);
  s.value("MP - Bacterial (g/day): ", MPBACT(r), 7, 1);
  s.value("MP - RUP (g/day): ", MPRUP(r) * 1000.0f, 7, 1);
  s.value("MP - Endogenous (g/day): ", MPENDO(r), 7, 1);
  s.blank(65);
  s.value("CP - Ration (% DM): ", DIETCP(r) * 100.0f, 7, 1);
  s.value("CP - RDP (% CP): ", RDPFRAC(r) * 100.0f, 7, 1);
  s.value("CP - RUP (% CP): ", RUPFRAC(r) * 100.0f, 7, 1);
  s.blank(65);
}

// Blocks 5 and 6: what the ration holds per kg of dry matter, and what the animal needs.
void concentrations(const EvalResult& r, SectionText& s) {
  const float dmi = DMIACT(r);
  s.titled("Ration Concentration");
  s.value("NDF (% DM): ", DIETNDF(r) * 100.0f, 5, 2);
  s.value("Roughage NDF (% DM): ", FORAGENDF(r) / dmi * 100.0f, 5, 2);
  s.value("ADF (% DM): ", DIETADF(r) * 100.0f, 5, 2);
  s.value("NFC (% DM): ", NFCAMOUNT(r) / dmi * 100.0f, 5, 2);
  s.value("TDN1x (% DM): ", DIETTDN(r) * 100.0f, 5, 2);
  s.value("ME (Mcal/Kg DM): ", DIETME(r), 5, 2);
  s.value("NEL (Mcal/Kg DMM): ", DIETNEL(r), 5, 2);
  s.value("NEg (Mcal/Kg DM): ", DIETNEG(r), 5, 2);
  // The ration's own Ca and P, as labelled: the supply, g/day, over the intake, kg/day.
  s.value("Ca (% DM): ", AMINERALS(r, kCa, 12) / (10.0f * dmi), 5, 2);
  s.value("P (% DM): ", AMINERALS(r, kP, 12) / (10.0f * dmi), 5, 2);
  s.value("HY (% DM): ", DIETFAT(r), 5, 2);
  s.value("Cation-Anion balance (mEQ/Kg): ", DIETDCAD(r), 7, 1);
  s.blank(65);

  s.titled("Target Ration Concentration:");
  s.value(ANIMALTYPE(r) == kReplacementHeifer ? "ME (Mcal/Kg): " : "NEL (Mcal/Kg): ", TARGETENERGY(r), 5, 2);
  s.value("MP (g/Kg): ", TARGETMP(r), 5, 2);
  // The model's Ca and P needs are absorbable; beside each, the dietary concentration the
  // transfer hands over (its rows' lower limits over the same intake).
  s.line("Ca (g/Kg): " + numberText(TARGETCA(r), 5, 2) + " absorbable, " +
         numberText(dietaryFromAbsorbed(kCalcium, TARGETCA(r)), 5, 2) + " dietary (handed over)");
  s.line("P (g/Kg): " + numberText(TARGETP(r), 5, 2) + " absorbable, " +
         numberText(dietaryFromAbsorbed(kPhosphorus, TARGETP(r)), 5, 2) + " dietary (handed over)");
  s.blank(65);
}

// Block 7: the feeds with their dry matter, amount as fed, share of the ration's dry matter
// and cost. The share total adds the rounded shares; the as-fed and cost totals add the
// unrounded amounts and are rounded at the end.
void rationSummary(const EvalResult& r, SectionText& s) {
  const std::string rule = repeated(U'-', 84);
  s.line("Ration Summary");
  s.line(rule, 90);
  s.line(centred("Feed Ingredient Name", 35) + " " + centred("DM, Kg/day", 12) + " " + centred("As fed, Kg/d", 12) + " " +
             centred("%, DM", 12) + " Cost, " + r.currency + "/d",
         90);
  s.line(rule, 90);
  float totalDm = 0, totalAsFed = 0, totalShare = 0, totalCost = 0;
  for (const RationRow& feed : ARATION(r)) {
    const float dm = feed[ration::DMFED];
    totalDm += dm;
    float asFed = feed[ration::DM] == 0 ? 0.0f : dm / (feed[ration::DM] / 100.0f);
    totalAsFed += asFed;
    asFed = rounded(asFed, 3);
    float cost = asFed * feed[ration::PRICE];
    totalCost += cost;
    cost = rounded(cost, 3);
    const float share = rounded(dm / DMIRATION(r) * 100.0f, 2);
    totalShare += share;
    s.line(leftAligned(feed.FEEDNAME, 35) + " " + rightAligned(numberText(dm, 12, 3), 12) + " " + rightAligned(numberText(asFed, 7, 3), 12) + " " +
               rightAligned(numberText(share, 12, 2), 12) + " " + rightAligned(numberText(cost, 12, 2), 12),
           90);
  }
  s.line(rule, 90);
  s.line(leftAligned("Total:", 35) + " " + numberText(rounded(totalDm, 3), 12, 3) + " " + numberText(rounded(totalAsFed, 3), 12, 3) + " " +
             numberText(rounded(totalShare, 2), 12, 2) + " " + numberText(rounded(totalCost, 3), 12, 2),
         90);
  s.line(rule, 90);
}

}  // namespace

void writeSummarySection(EvalResult& r) {
  SectionText s;
  titleAndDescription(r, s);
  balanceTable(r, s);
  performance(r, s);
  proteinValues(r, s);
  concentrations(r, s);
  rationSummary(r, s);
  s.blank(65);
  s.endMarker();
  s.appendTo(r);
}

}  // namespace vexa::nrc2001
