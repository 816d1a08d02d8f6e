// The requirement sections of the evaluation report: dry-matter intake (option 4), maintenance
// (5), growth (6), pregnancy (8) and lactation (9). Every line is written whatever its value;
// an animal type that a step does not run for prints that step's values as 0.
#include <string>

#include "models/nrc2001/evaluation_names.h"
#include "models/nrc2001/evaluation_report.h"
#include "models/nrc2001/evaluation_report_lines.h"

namespace vexa::nrc2001 {

namespace {

using namespace report;
using namespace names;

// True only for the replacement heifer; the intake, maintenance and growth sections use it to add
// or swap lines that other animal types do not get.
bool heifer(const EvalResult& r) { return ANIMALTYPE(r) == kReplacementHeifer; }

}  // namespace

// Builds the whole section in a local SectionText and appends it to the report once, after the end
// marker.
void writeIntakeSection(EvalResult& r) {
  SectionText s;
  s.line("DRY MATERIAL INTAKE (DMI):");
  s.blank(60);
  // Only a heifer gets the ambient-temperature line; for other types the line is left out, not
  // printed as 0.
  if (heifer(r)) s.value("Ambient Temperature Correction Factor: ", DMITEMPFACT(r), 5, 2);
  s.value("Body Covering Correction Factor: ", COATFACT(r), 5, 2);
  // With length 6 and 1 decimal, an intake of 21.25 is rounded half away from zero to 21.3 and
  // right-aligned as "  21.3". After the 33-character label that makes 39 characters, padded to
  // 60.
  s.value("Dry Matter Consumption (Kg/day): ", DMIPRED(r), 6, 1);
  s.blank(65);
  s.endMarker();
  s.appendTo(r);
}

void writeMaintenanceSection(EvalResult& r) {
  SectionText s;
  // The value overload that takes a number has no indent argument. This helper formats the number
  // first and passes the text to the string overload, so the line can be indented 10 and nest
  // under the heading above it.
  const auto inner = [&](const char* label, float x, int length, int decimals) {
    s.value(label, numberText(x, length, decimals), 60, 10);
  };
  s.line("MEINTENANCE REQUIREMENTS:");
  s.blank(60);
  s.line("Meintenance Requirement Accaunt Inputs:");
  // The animal type is text, so it goes through the string overload and is written as it stands.
  s.value("Animal Type: ", ANIMALTYPE(r));
  s.value("Live Weight (Kg): ", BW(r), 5, 1);
  s.value("Grazing: ", GRAZING(r) ? "Grazing" : "No grazing");
  s.blank(65);
  s.line("Maintenance requirement calculation:");
  inner("Basal survival requirements (Mcal/day/CA^0.75): ", NEMBASAL(r), 6, 3);
  s.blank(65);
  s.line("Correction Factors:");
  // Two more correction factors, shown for the heifer only.
  if (heifer(r)) {
    inner("Previous nutrition level compensation factor: ", NUTCOMPFACT(r), 5, 1);
    inner("Previous ambient temperature factor (Mcal/day/SBW^0.75): ", PREVTEMPFACT(r), 6, 2);
  }
  inner("Grazing activity (Mcal/day): ", NEMACTIVITY(r), 6, 2);
  s.blank(65);
  s.line("Cold Stress Factors Calculation: ");
  inner("Surface area (m^2): ", SURFAREA(r), 6, 2);
  inner("Heat production (Mcal/m^2/day): ", HEATPROD(r), 6, 2);
  inner("Tissue isolation (Mcal/m^2/oC/day): ", TISSUEINS(r), 6, 2);
  inner("External isolation (Mcal/m^2/oC/day): ", EXTINS(r), 6, 2);
  inner("Total isolation (Mcal/m^2/oC/day): ", TOTALINS(r), 6, 2);
  inner("Lowest critical temperature (oC): ", LOWCRITTEMP(r), 6, 2);
  inner("ME requirement for cold stress (Mcal/day): ", MECOLD(r), 6, 2);
  s.blank(65);
  s.value("Heat stress correction factor: ", HEATSTRESSFACT(r), 6, 2);
  s.blank(65);
  // This 60-character label plus a 6-character value makes a 66-character line. That passes the 60
  // width, so the line is written whole instead of cut.
  s.value("NEm Requirement (Excluding heat and cold stress, Mcal/day): ", NEMNOSTRESS(r), 6, 2);
  s.value("NEm Requirement (Including heat and cold stress, Mcal/day): ", NEMREQ(r), 6, 2);
  s.blank(65);
  s.value("Diet NEm concentration (Mcal/kg DM): ", DIETNEM(r), 6, 2);
  s.value("DMI requirement for meintenance (Kg/day): ", DMIMAINT(r), 6, 2);
  s.value("ME requirement for meintenance (Mcal/day): ", MEMAINT(r), 6, 2);
  s.blank(65);
  // The same MP total appears twice: here at indent 5 as a headline, and again as "Total" at
  // indent 10 after the parts that make it up.
  s.value("MP Requirement for Meintenance : ", MPMAINT(r), 7, 1);
  inner("MP Requirement for scurf (g/day): ", MPSCURF(r), 7, 1);
  inner("MP Requirement for Urine (g/day): ", MPURINE(r), 7, 1);
  inner("MP Requirement for fecal (g/day): ", MPFECAL(r), 7, 1);
  inner("Endogenous Requiremet (g/day): ", MPENDOREQ(r), 7, 1);
  inner("Total (g/day): ", MPMAINT(r), 7, 1);
  s.blank(65);
  s.endMarker();
  s.appendTo(r);
}

void writeGrowthSection(EvalResult& r) {
  SectionText s;
  // Every growth line uses width 80 instead of 60, so the blank lines (85) and the end marker (80)
  // are sized to match.
  const auto text = [&](const char* label, float x, int length, int decimals) { s.value(label, numberText(x, length, decimals), 80); };
  // The energy that the dry matter left for growth carries at one of the ration's
  // concentrations; none when no dry matter is left.
  const auto forGrowth = [&](float concentration) {
    const float energy = DMIGROWTH(r) * concentration;
    // With 1.5 kg of dry matter left and NEg at 1.2 Mcal/kg, the energy is 1.8, held as 1.80. With
    // -0.5 kg left, the product is negative and 0 is shown.
    return energy < 0 ? 0.0f : rounded(energy, 2);
  };
  s.line("GROWTH REQUIREMENTS:");
  s.blank(85);
  s.line("Growth Requirements Account Entries:", 80);
  s.value("Animal Type: ", ANIMALTYPE(r), 80);
  text("Age (mont): ", AGE(r), 3, 0);
  text("Liwe Weight (Kg): ", BW(r), 7, 1);
  text("Adult weight (Kg): ", MW(r), 7, 1);
  text("DMI (Kg): ", DMIPRED(r), 6, 2);
  text("Ration ME (MCal/Kg): ", DIETME(r), 5, 2);
  // The NEm concentration under its own label.
  text("Ration NEm (MCal/Kg): ", DIETNEM(r), 5, 2);
  text("Ration NEg (MCal/Kg): ", DIETNEG(r), 5, 2);
  s.blank(85);
  s.line("Growth Requirement Account:", 80);
  text("Reduced Body Weight (RBW, Kg): ", RBW(r), 7, 1);
  text("Standard Reference Weight (SRW)-Adult RBW ratio: ", SRWRATIO(r), 7, 3);
  text("Equivalent RBW (EQEBW, Kg): ", EQSBW(r), 7, 1);
  text("Equivalent Empty Body Weight (EQEBW, Kg): ", EQEBW(r), 7, 1);
  s.blank(85);
  // A heifer's block traces how the intake is split between maintenance, pregnancy and growth, and
  // the gains that ME and MP allow. The other types get the target gain and the energy and protein
  // it needs.
  if (heifer(r)) {
    text("NE requirement for maintenance (Mcal/day): ", NEMREQ(r), 6, 2);
    text("ME requirement for maintenance (Mcal/day): ", MEMAINT(r), 6, 2);
    s.blank(85);
    text("Meintenance DMI (Kg/day): ", DMIMAINT(r), 6, 2);
    s.blank(85);
    text("ME Requirement for pregnancy (Mcal/day): ", MEPREG(r), 6, 2);
    text("DMI for pregnancy (Kg/day): ", DMIPREG(r), 6, 2);
    s.blank(85);
    text("DMI available for growth(Kg/day): ", DMIGROWTH(r), 6, 2);
    s.blank(85);
    text("NE available for growth (Mcal/day): ", forGrowth(DIETNEG(r)), 6, 2);
    text("ME available for growth (Mcal/day): ", forGrowth(DIETME(r)), 6, 2);
    text("Weight gain that can be achieved with ME (not pregnant, Kg/day): ", ADGME(r), 6, 2);
    text("Weight gain that can be achieved with ME (pregnant, Kg/day): ", ADGMEPREG(r), 6, 2);
    s.blank(85);
    text("NP requirement for growth (NPg, g/day): ", NPG(r), 6, 2);
    text("MP usage efficiency for NPg: ", EFFMPNPG(r), 6, 2);
    text("MP requirement for growth (g/day): ", MPGROWTH(r), 6, 2);
    s.blank(85);
    text("Meintenance MP requirement (g/day): ", MPMAINT(r), 6, 2);
    // The sum is printed with 1 decimal in 7 characters, while its two parts above use 2 decimals
    // in 6.
    text("MP requirement (maintenance + growth, g/day): ", MPMAINT(r) + MPGROWTH(r), 7, 1);
    s.blank(85);
    text("MP available for AWG (without fetus, Kg/day): ", ADGMP(r), 6, 2);
    text("MP available for AWG (with fetus, Kg): ", ADGMPPREG(r), 6, 2);
  } else {
    text("Target weight gain (Kg/day): ", ADGTARGET(r), 6, 2);
    text("EQEBG weight gain (Kg/day): ", EQEBG(r), 6, 2);
    text("NE requirement for growth (Mcal/day): ", NEGROWTH(r), 6, 2);
    s.blank(85);
    // Other types value the dry matter left for growth at the ration's NEl concentration, where a
    // heifer uses NEg and ME.
    text("Ration NEL requirement for growth (Mcal/day): ", forGrowth(DIETNEL(r)), 6, 2);
    s.blank(85);
    text("NP requirement for growth (NPg, g/day): ", NPG(r), 7, 1);
    text("MP usage efficiency for NPg: ", EFFMPNPG(r), 6, 3);
    text("MP requirement for growth (g/day): ", MPGROWTH(r), 7, 1);
    s.blank(85);
    text("MP requirement for meintenance (g/day): ", MPMAINT(r), 7, 1);
    text("MP equirement (maint. + growth, g/day): ", MPMAINT(r) + MPGROWTH(r), 7, 1);
  }
  s.blank(85);
  // The end marker is centred in 80, matching the width of this section's lines.
  s.endMarker(80);
  s.appendTo(r);
}

void writePregnancySection(EvalResult& r) {
  SectionText s;
  s.line("PREGNANCY REQUIREMENTS:");
  s.blank(60);
  s.line("Inputs Used in Pregnancy Needs Calculation:");
  s.value("Gestation period (day): ", DAYSPREG(r), 5, 1);
  s.value("Expected calf birth weight (Kg): ", CBW(r), 6, 2);
  // The breed is joined to its label as text and padded to 60 like any other line.
  s.line("Race: " + BREED(r));
  s.blank(65);
  s.line("Pregnancy Requirement Calculation:");
  s.value("AWG for pregnancy (g/day): ", ADGPREG(r), 7, 1);
  s.value("Fetus and tissue weight (Kg): ", FETUSWT(r), 6, 2);
  s.blank(65);
  s.value("ME requirement for pregnancy (Mcal/day): ", MEPREG(r), 6, 2);
  s.value("NE requirement for pregnancy (Mcal/day): ", NEPREG(r), 6, 2);
  s.blank(65);
  // The model keeps no crude-protein requirement of pregnancy: its field stays blank rather
  // than show a false 0.0.
  s.value("CP requirement for pregnancy (g/day): ", blanks(7));
  s.value("MP need for pregnancy (g/day): ", MPPREG(r), 7, 1);
  s.blank(65);
  // Centred in 60, then padded out to 95 characters.
  s.endMarker(60, 95);
  s.appendTo(r);
}

void writeLactationSection(EvalResult& r) {
  SectionText s;
  s.line("LACTATION REQUIREMENTS:");
  s.blank(65);
  s.line("Lactation Needs Calculation Entries: ");
  // The inputs are shown in 5 characters with 2 decimals. The two milk amounts that energy and
  // protein allow use 1 decimal.
  s.value("Milk production (Kg/day): ", MILKPROD(r), 5, 2);
  s.value("Milk fat (%): ", MILKFAT(r), 5, 2);
  s.value("Real milk protein (%): ", MILKTP(r), 5, 2);
  s.value("Lactose (%): ", MILKLACTOSE(r), 5, 2);
  s.blank(65);
  s.line("Lactation Requirements Calculation: ");
  s.value("Fat yield (Kg/day): ", FATYIELD(r), 5, 2);
  s.value("Energy content of milk (Mcal NEl/Kg): ", MILKENERGY(r), 5, 2);
  s.value("Fat corrected milk production (Kg/day): ", FCM(r), 5, 2);
  s.value("Amount of milk that can be produced with energy (Kg/day): ", MILKNEL(r), 5, 1);
  s.value("Milk protein yield (Kg/day): ", PROTYIELD(r), 5, 2);
  s.value("NEl requirement (Mcal/day): ", NELLACT(r), 6, 2);
  s.blank(65);
  // Protein needs are in g/day, so they get 7 characters with 1 decimal, wider than the kg and
  // percent values above.
  s.value("MP requirement for lactation (g/day): ", MPLACT(r), 7, 1);
  s.value("Amount of milk that can be produced with protein (Kg/day): ", MILKMP(r), 5, 1);
  s.blank(65);
  s.endMarker();
  s.appendTo(r);
}

}  // namespace vexa::nrc2001
