// The report frame and the requirement sections of growing cattle (writeGrowingCattleSection), a pregnant or
// lactating cow (writeCowSection) and an adult bull (writeBullSection). Labels, typing slips and Turkish words
// are the report's own wording.
#include "models/nrc1989/report.h"

#include <string_view>

#include "common/diet_energy.h"
#include "common/number_cells.h"
#include "models/nrc1989/requirement_rows.h"
#include "version.h"

namespace vexa::nrc1989 {

namespace {

using reports::ReportText;
using reports::text::blanks;
using reports::text::centred;
using reports::text::leftAligned;

// Every number in the sections goes through this one formatter, as width then decimals.
std::string numberText(double value, int width, int decimals) { return widenedNumberText(value, width, decimals); }

// The texts in which the three sections' frames differ.
struct Frame {
  // Goes between kProgramName and kProgramVersion in the heading: 'S' for growing cattle, 'V' for
  // the cow and the bull.
  char letter;  // of the heading "Vexa_Qlv S 2.7E"
  const char* program;
  const char* title;
  const char* type;
};

// Shared opening of all three sections: heading with program text and stamp, then the title and
// the animal type under the animal description heading.
void head(const Frame& f, const ReportStamp& stamp, ReportText& out) {
  reports::requirementReportHeading(out, std::string(kProgramName) + " " + f.letter + " " + kProgramVersion,
                                    f.program, stamp);
  out.blank();
  out.line(blanks(5) + f.title);
  out.blank();
  out.line(blanks(5) + "§ ANIMAL DESCRIPTION");
  out.line(blanks(7) + f.type);
  out.blank();
}

// The value defaults to empty for lines, such as the breed type, whose whole text is the label.
void description(ReportText& out, std::string_view label, const std::string& value = {}) {
  out.line(blanks(7) + std::string(label) + value);
}

void requirementsHeading(ReportText& out) {
  out.blank();
  out.line(blanks(5) + "§ NUTRIENT REQUIREMENTS");
}

// "label" padded to 45, the first value, the unit text, the second value.
void two(ReportText& out, std::string_view label, const std::string& first, std::string_view unit,
         const std::string& second) {
  // With seven blanks and a 45-wide label, the first value starts in column 52 on every
  // requirement line.
  out.line(blanks(7) + leftAligned(label, 45) + first + std::string(unit) + second);
}
// "label" padded to 45, the value, the unit text.
void one(ReportText& out, std::string_view label, const std::string& value, std::string_view unit) {
  out.line(blanks(7) + leftAligned(label, 45) + value + std::string(unit));
}
// NRUPPC is RUP over protein consumption, made a percentage by toPercentages.
void rupShare(ReportText& out, const Nrc1989Result& r) {
  out.line(blanks(7) + leftAligned("RUP/PC:", 54) + " %PC " + numberText(r.NRUPPC, 5, 2));
}

// Growing cattle and bulls: what the nutrient table gets from this run, the rows the transfer
// hands over. Their energy rows differ from the needs above: they are the diet concentrations
// that cover NEm and NEg within the DMI, times the DMI.
void handedOver(const Nrc1989Result& r, ReportText& out) {
  // The same rows are built again by requirementReport for the need notes. Only the growing cattle
  // and bull sections print them.
  const RequirementResult rows = requirementRows(r);
  // The note line always starts with "NONE: ", whatever rows.note holds.
  reports::handedOverRows(out, rows.requirementTable,
                          dietEnergyRowsNote(),
                          "NONE: " + rows.note);
}

void closing(const Nrc1989Result& r, ReportText& out) {
  // Only the summary kind closes here; the detailed kind's protein detail prints the closing mark
  // itself.
  if (r.IREPKIND != kSummaryReport) return;
  out.blank();
  out.line(centred("<>", reports::kReportWidth));
}

// The protein, mineral and vitamin lines common to the three sections, in the wording of each.
struct ProteinWording {
  // The crude protein label, which differs between sections only in spelling.
  const char* cp;
  // The unit text between the crude protein grams and their share of DM.
  const char* cpUnit;
  const char* pc;
  const char* phosphorus;
};
// Protein amounts print without decimals; calcium and phosphorus print one decimal in grams and
// three in percent of DM.
void proteinAndMinerals(const Nrc1989Result& r, const ProteinWording& w, ReportText& out) {
  two(out, w.cp, numberText(r.NCP, 5, 0), w.cpUnit, numberText(r.NCPPCT, 5, 2));
  two(out, "RUMEN DEGRADABLE PROTEIN (RDP):", numberText(r.NRDP, 5, 0), " g & %DM ", numberText(r.NRDPPCT, 5, 2));
  two(out, "RUMEN UNDEGRADABLE PROTEIN (RUP):", numberText(r.NRUP, 5, 0), " g & %DM ", numberText(r.NRUPPCT, 5, 2));
  two(out, w.pc, numberText(r.NPC, 5, 0), " g & %DM ", numberText(r.NPCPCT, 5, 2));
  // NCAPCT is grams over DMI in grams, times 100: 100 g at 20 kg DMI gives 100 / 20000 = 0.005,
  // printed 0.500.
  two(out, "CALCIUM (Ca):", numberText(r.NCA, 5, 1), " g & %DM ", numberText(r.NCAPCT, 5, 3));
  two(out, w.phosphorus, numberText(r.NPHOS, 5, 1), " g & %DM ", numberText(r.NPHOSPCT, 5, 3));
  // The daily IU total gets one column more than the per-kg figure, which is IU per kg DMI.
  two(out, "VITAMIN A:", numberText(r.NVITA, 6, 0), " IU & IU/Kg ", numberText(r.NVITAPKG, 5, 0));
  two(out, "VITAMIN D:", numberText(r.NVITD, 6, 0), " IU & IU/Kg ", numberText(r.NVITDPKG, 5, 0));
  rupShare(out, r);
}

}  // namespace

// Needs a result from CALC_GROW_BULL followed by CALC_ALLPROTEIN: energy comes from the NE_M/NE_G
// fields, not the NE_L ones.
void writeGrowingCattleSection(const Nrc1989Result& r, const ReportStamp& stamp, ReportText& out) {
  head({'S', "OPTIMAL & MANUAL RATION FORMULATION PROGRAM", "DAILY NUTRIENT REQUIREMENT REPORT",
        "TYPE: YOUNG CATTLE"},
       stamp, out);
  description(out, "ENERGY CONCENTRATION (Fed/NRC Est.): ", numberText(r.NENERGYCONC, 5, 2));
  description(out, "LIVE WEIGHT (Kg): ", numberText(r.NLIVEWT, 5, 0));
  description(out, "DAILY LIVE WEIGHT INCREASE (g): ", numberText(r.NDAILYGAIN, 5, 0));
  // breedTypeText supplies the whole line, so no value follows.
  description(out, breedTypeText(r.IBREEDTYPE));
  requirementsHeading(out);
  two(out, "DRY MATTER INTAKE (DMI):", numberText(r.NDMI, 5, 2), " Kg & %LW ", numberText(r.NDMIPCTLW, 5, 2));
  two(out, "TOTAL DIGESTIBLE NUTRIENTS (TDN):", numberText(r.NTDN, 5, 2), " Kg & %DM ", numberText(r.NTDNPCT, 5, 2));
  // Growing cattle and the bull print NDE/NDECONC; the cow prints NDEL/NDECONCL instead.
  two(out, "DIGESTIBLE ENERGY (DE):", numberText(r.NDE, 6, 2), " Mcal & Mcal/Kg ", numberText(r.NDECONC, 5, 2));
  two(out, "NET ENERGY MEINTENANCE (NE_M):", numberText(r.NNEM, 5, 2), " Mcal & Mcal/Kg ", numberText(r.NNEMCONC, 5, 2));
  two(out, "NET ENERGY GAIN (NE_G):", numberText(r.NNEG, 5, 2), " Mcal & Mcal/Kg ", numberText(r.NNEGCONC, 5, 2));
  two(out, "METABOLIC ENERGY (ME_RU):", numberText(r.NME, 6, 2), " Mcal & Mcal/Kg ", numberText(r.NMECONC, 5, 2));
  one(out, "ACID DETERGENT FIBER (ADF):", numberText(r.NADF, 5, 2), " Kg/Day");
  one(out, "NOTR DETERGENT FIBER (NDF):", numberText(r.NNDF, 5, 2), " Kg/Day");
  proteinAndMinerals(r, {"CRUDE PROTEIN (CP):", " g & %DM ", "PROTEIN CONSUMPTION (PC):", "PHOSPHORUS (P):"},
                     out);
  // The handed-over rows come after the protein and mineral lines and before the closing mark.
  handedOver(r, out);
  closing(r, out);
}

// Uses the NE_L energy set from CALC_PREG_LACTATION and hands no rows over.
void writeCowSection(const Nrc1989Result& r, const ReportStamp& stamp, ReportText& out) {
  head({'V', "OPTIMAL & MANUAL RATION FORMULATION PROGRAM", "NUTRIENT REQUIREMENTS REPORT",
        "TYPE: PREGNANT & LACTATING COW"},
       stamp, out);
  description(out, "ENERGY CONCENTRATION (Fed/NRC Est.): ", numberText(r.NENERGYCONC, 5, 2));
  description(out, "LIVE WEIGHT (Kg): ", numberText(r.NLIVEWT, 5, 0));
  description(out, "MILK YIELD (Kg): ", numberText(r.NMILKYLD, 5, 0));
  description(out, "MILK FAT TEST (%): ", numberText(r.NMILKFAT, 5, 2));
  description(out, "NUMBER OF DAYS IN PREGNANCY: ", numberText(r.NPREGDAYS, 5, 0));
  description(out, "NUMBER OF LACTATIONS: ", numberText(r.ILACTNO, 2, 0));
  // 1.00 unless the feed status is below the requirement.
  description(out, "FEED NE_L/REQUIREMENT NEL RATIO: ", numberText(r.NNELRATIO, 4, 2));
  // Below the requirement this is the computed loss: with NNEL 30 and ratio 0.9, (27 - 30) / 4.92
  // = -0.610 kg. With the ratio under 1, an entered gain is set to 0 first, so none is printed.
  description(out, "WEIGHT CHANGE IN LACTATION (Kg): ", numberText(r.NWTCHANGE, 6, 3));
  requirementsHeading(out);
  two(out, "DRY MATTER INTAKE (DMI):", numberText(r.NDMI, 5, 2), " Kg & %LW. ", numberText(r.NDMIPCTLW, 5, 2));
  two(out, "TOTAL DIGESTIBLE NUTRIENTS (TDN):", numberText(r.NTDN, 5, 2), " Kg & %DM ", numberText(r.NTDNPCT, 5, 2));
  two(out, "DIGESTIBLE ENERGY (DE):", numberText(r.NDEL, 6, 2), " Mcal & Mcal/Kg ", numberText(r.NDECONCL, 5, 2));
  // NNEL, NMEL, NDEL and NTDN are already multiplied by the feed ratio.
  two(out, "NET ENERGY LACTATION (NE_L):", numberText(r.NNEL, 5, 2), " Mcal & Mcal/Kg ", numberText(r.NNELCONC, 5, 2));
  two(out, "METABOLIC ENERGY (ME_RU):", numberText(r.NMEL, 6, 2), " Mcal & Mcal/Kg ", numberText(r.NMECONCL, 5, 2));
  one(out, "ACID DETERGENT FIBER (ADF):", numberText(r.NADF, 5, 2), " Kg/Day");
  one(out, "NEUTRAL DETERGENT FIBER (NDF):", numberText(r.NNDF, 5, 2), " Kg/Day");
  proteinAndMinerals(r, {"CRUDE PROTEIN (CP):", " g & %DM ", "PROTEIN CONSUMPTION (PC):", "PHOSPHORUS (P):"},
                     out);
  closing(r, out);
}

// Its program line reads "PREPARATION" where the other two read "FORMULATION".
void writeBullSection(const Nrc1989Result& r, const ReportStamp& stamp, ReportText& out) {
  head({'V', "OPTIMAL & MANUAL RATION PREPARATION PROGRAM", "NUTRIENT REQUIREMENTS REPORT",
        "TYPE: ADULT BULL"},
       stamp, out);
  description(out, "ENERGY CONCENTRATION (Fed/NRC Est.):", numberText(r.NENERGYCONC, 5, 2));
  description(out, "LIVE WEIGHT (Kg): ", numberText(r.NLIVEWT, 5, 0));
  requirementsHeading(out);
  two(out, "DRY MATTER INTAKE (DMI):", numberText(r.NDMI, 5, 2), " Kg & %LW ", numberText(r.NDMIPCTLW, 5, 2));
  two(out, "TOTAL DIGESTIBLE NUTRIENTS (TDN):", numberText(r.NTDN, 5, 2), " Kg & %DM ", numberText(r.NTDNPCT, 5, 2));
  two(out, "DIGESTABLE ENERGY (DE):", numberText(r.NDE, 6, 2), " Mcal & Mcal/Kg ", numberText(r.NDECONC, 5, 2));
  two(out, "NET ENERGY MEINTENANCE (NE_M):", numberText(r.NNEM, 5, 2), " Mcal & Mcal/Kg ", numberText(r.NNEMCONC, 5, 2));
  two(out, "NET ENERGY GAIN (NE_G):", numberText(r.NNEG, 5, 2), " Mcal & Mcal/Kg ", numberText(r.NNEGCONC, 5, 2));
  two(out, "METABOLIC ENERGY (ME_RU):", numberText(r.NME, 6, 2), " Mcal & Mcal/Kg ", numberText(r.NMECONC, 5, 2));
  one(out, "ACID DETERGENT FIBER (ADF):", numberText(r.NADF, 5, 2), " Kg/Day");
  one(out, "NEUTRAL DETERGENT FIBER (NDF):", numberText(r.NNDF, 5, 2), " Kg/DAY");
  proteinAndMinerals(r, {"CURUDE PROTEIN (CP):", " g & %DM ", "PROTEIN CONSUMPTIO (PC):", "PHOSPHOR (P):"}, out);
  handedOver(r, out);
  closing(r, out);
}

// Picks the section by animal type. Any type other than growing cattle or cow gets the bull
// section and never the protein detail.
std::string requirementReport(const Nrc1989Result& r, const ReportStamp& stamp) {
  ReportText out;
  const bool detailed = r.IREPKIND == kDetailedReport;
  switch (r.IANIMALTYPE) {
    case kGrowingCattle:
      writeGrowingCattleSection(r, stamp, out);
      if (detailed) writeDetailedSection(r, out);
      break;
    case kCow:
      writeCowSection(r, stamp, out);
      if (detailed) writeDetailedSection(r, out);
      break;
    default:
      writeBullSection(r, stamp, out);  // never followed by the protein detail
      break;
  }
  // Need notes follow every kind of section.
  reports::needNotes(out, requirementRows(r).needNotes);
  return out.str();
}

}  // namespace vexa::nrc1989
