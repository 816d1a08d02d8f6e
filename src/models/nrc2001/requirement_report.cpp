// The requirement report of one dairy animal: the frame every layout shares, then the body of
// the animal type. Labels and notes are printed exactly as the report has always shown them.
#include "models/nrc2001/requirement_report.h"

#include <string_view>

#include "version.h"
#include "common/number_cells.h"
#include "models/nrc2001/requirement_model_rows.h"
#include "platform/rt/strings.h"
#include "reports/report_text.h"

namespace vexa::nrc2001 {

namespace {

using reports::ReportText;
using reports::text::blanks;
using reports::text::centred;
using reports::text::leftAligned;

constexpr int kLabelWidth = 45;
constexpr int kWideLabelWidth = 53;
constexpr int kMolybdenumRow = 15;
constexpr int kMineralTotalCell = 11;

// The literals of a layout's first eight lines.
struct Frame {
  bool secondProductLine;  // "Vexa_Qlv S 2.7E" instead of "Vexa_Qlv V 2.7E"
  std::string_view programLine;
  std::string_view dateLabel, timeLabel;
  std::string_view title;
  std::string_view descriptionHeading;
  std::string_view typeLine;
};

constexpr Frame kCalfFrame{false,
                           "OPTIMAL & MANUAL ATION FORMULATION PROGRAM",
                           "Date: ",
                           "Time: ",
                           "NUTRIENT REQIREMENT REPORT",
                           "§ ANIMAL DESCRIPTION",
                           "TYPE: YOUNG CALF/VEAL"};
constexpr Frame kHeiferFrame{true,
                             "OPTIMAL & MANUAL RATION FORMULATION PROGRAM",
                             "Date: ",
                             "Time: ",
                             "NUTRIENT REQUIREMENT REPORT",
                             "§ ANIMAL DEFINATION",
                             "TYPE: BREEDING HEIFER"};
constexpr Frame kLactatingFrame{false,
                                "OPTIMAL & MANUAL RATION FORMULATION PROGRAM",
                                "Date: ",
                                "Time: ",
                                "NUTRIENT REQUIREMENTS REPORT-NRC2001",
                                "§ ANIMAL DESCRIPTION",
                                "TYPE: PREGNANT/LACTATING COW"};
constexpr Frame kDryFrame{true,
                          "OPTIMAL & MANUAL RATION FOTMULATION PROGRAM",
                          "Date: ",
                          "Time: ",
                          "NUTRIENT REQUIREMENTS REPORT-NRC2001",
                          "§ ANIMAL DEFINATION",
                          "TYPE: DRY COW"};

// How the model gives the mineral totals: a calf's as dietary amounts, every other animal's
// factorial sums as absorbable amounts (what the hand-over divides by the absorption rates).
enum class MineralBasis { Dietary, Absorbable };

constexpr int kSulfurRow = 7, kCobaltRow = 8, kSeleniumRow = 13, kVitaminARow = 16;

struct MineralText {
  std::string label, unit;
};

// The label and unit a mineral row is printed under. A factorial total is the absorbable
// amount and says so; sulfur, cobalt and selenium are dietary amounts from the intake. The
// vitamin totals are per day (the table's unit text names the density per kg of the ration).
MineralText mineralText(int row, const MineralRow& m, MineralBasis basis) {
  const bool dietary = row == kSulfurRow || row == kCobaltRow || row == kSeleniumRow;
  if (row >= kVitaminARow) return {m.label, row == kVitaminARow + 2 ? "(IU/day)" : "(1000 IU/day)"};
  if (basis == MineralBasis::Absorbable && !dietary) return {"ABSORBABLE " + m.label, m.unit};
  return {m.label, m.unit};
}

class RequirementReport {
 public:
  explicit RequirementReport(const Frame& f) {
    const std::string product =
        std::string(kProgramName) + (f.secondProductLine ? " S " : " V ") + kProgramVersion;
    const reports::ReportStamp stamp = reports::reportStampNow();
    centredLine(product);
    centredLine(f.programLine);
    centredLine(std::string(f.dateLabel) + stamp.date + blanks(2) + std::string(f.timeLabel) + stamp.time);
    out_.blank();
    heading(f.title);
    out_.blank();
    heading(f.descriptionHeading);
    item(f.typeLine, "");
  }

  void centredLine(std::string_view text) { out_.line(centred(text, reports::kReportWidth)); }
  void blank() { out_.blank(); }
  void heading(std::string_view text) { out_.line(blanks(5) + std::string(text)); }
  void note(std::string_view text) { out_.line(blanks(7) + std::string(text)); }
  // An item with a text value, its leading blanks removed.
  void item(std::string_view label, std::string_view value) {
    out_.line(blanks(7) + std::string(label) + rt::LTrim(value));
  }
  // An item with a trimmed number (w, d).
  void item(std::string_view label, double value, int width, int decimals) {
    item(label, descriptionNumber(value, width, decimals));
  }
  // A requirement: the label in its field, the number (w, d) right after it, then the unit. A
  // number too wide for (w, d) drops decimals first, then widens the line.
  void requirement(std::string_view label, double value, int width, int decimals, std::string_view unit,
                   int labelWidth = kLabelWidth) {
    out_.line(blanks(7) + leftAligned(label, labelWidth) + widenedNumberText(value, width, decimals) + std::string(unit));
  }
  // Rows 1 to 18 of the mineral and vitamin table without molybdenum: label, total (7, 2), unit,
  // each labelled as what it is (mineralText).
  void minerals(const MineralTable& table, MineralBasis basis) {
    for (int row = 1; row <= kMineralRows; ++row) {
      if (row == kMolybdenumRow) continue;
      const MineralRow& m = table[static_cast<std::size_t>(row - 1)];
      const MineralText text = mineralText(row, m, basis);
      out_.line(blanks(7) + leftAligned(text.label, kLabelWidth) + blanks(1) + widenedNumberText(m.cell(kMineralTotalCell), 7, 2) +
                blanks(1) + text.unit);
    }
  }
  // The two notes on absorbable minerals, a blank line before them and "<>" after them.
  void close(std::string_view noteStart, std::string_view noteEnd) {
    blank();
    note(noteStart);
    note(noteEnd);
    centredLine("<>");
  }
  std::string str() const { return out_.str(); }

 private:
  ReportText out_;
};

// The same value in g/day as the gain fields in kg/day print it.
float gramsPerDay(float kgPerDay) { return static_cast<float>(kgPerDay * 1000.0); }

}  // namespace

std::string writeGrowingCattleSection(const Nrc2001Input& in, const Nrc2001Result& r) {
  RequirementReport t(kCalfFrame);
  // A young calf's run reads neither breed nor birth weight: both lines stay without a value.
  t.item("GENOTYPE: ", "");
  t.item("CALF BIRTH WEIGHT (Kg): ", "");
  t.item("LIVE WEIGHT (Kg): ", in.CALFBW, 5, 0);
  t.item("DAILY LIVE WEIGHT GAIN (g/Day): ", in.ADG, 6, 0);
  t.blank();
  t.heading("§ NUTRIENT REQUIREMENTS");
  t.requirement("DRY MATTER INTAKE (DMI):", r.DMI, 6, 2, " (Kg/Day)");
  t.requirement("DIGESTABLE ENERGY(DE):", r.CALFDE, 6, 0, " (Mcal/Day)");
  t.requirement("METABOLIC ENERGY (ME_RU):", r.CALFME, 6, 2, " (Mcal/Day)");
  t.requirement("NET ENERGY MAINTENANCE (NE_M):", r.CALFNEM, 6, 2, " (Mcal/Day)");
  t.requirement("NET ENERGY GAIN (NE_G):", r.CALFNEG, 6, 2, " (Mcal/Day)");
  t.requirement("CRUDE PROTEIN (CP):", r.CALFCP, 6, 0, " (g/Day)");
  t.minerals(r.MINTABLE, MineralBasis::Dietary);
  t.close("IN THIS REPORT, THE CALF'S MINERAL REQUIREMENTS ARE GIVEN AS DIETARY AMOUNTS, AS THEY ARE",
          "HANDED OVER TO THE NUTRIENT ENTRY SCREEN.");
  return t.str();
}

namespace {

// The words in which the two cow reports differ.
struct CowWords {
  std::string_view ndf, adf, nfc, cp, csLoss, pregnancyGain, mineralNoteStart;
};

// The requirements of a cow, from the intake to the closing line.
void cowRequirements(RequirementReport& t, const Nrc2001Result& r, const CowWords& w) {
  t.blank();
  t.heading("§ NUTRIENT REQUIREMENTS");
  t.requirement("DRY MATTER INTAKE (DMI):", r.DMI, 5, 2, " (Kg/Day)");
  t.requirement("NET ENERGY LACTATION (NEL):", r.NELREQ, 5, 2, " (Mcal/Day)");
  t.requirement(w.ndf, r.NDFMIN, 5, 2, " (Kg/Day)");
  t.requirement(w.adf, r.ADFMIN, 5, 2, " (Kg/Day)");
  t.requirement(w.nfc, r.NFCMAX, 5, 2, " (Kg/Day)");
  t.requirement(w.cp, r.CPREQ, 5, 0, " (g/Day)");
  t.requirement("METABOLIC PROTEIN (MP):", r.MPREQ, 5, 0, " (g/Day)");
  t.requirement("RUMEN DEGRADABLE PROTEIN (RDP):", r.RDPREQ, 5, 0, " (g/Day)");
  t.requirement("RUMEN UNDEGRADABLE PROTEIN (RUP):", r.RUPREQ, 5, 0, " (g/Day)");
  t.minerals(r.MINTABLE, MineralBasis::Absorbable);
  t.blank();
  t.requirement("NEL AMOUNT REQUIRED FOR ONE CS INCREASE:", r.NELCSGAIN, 5, 0, " (Mcal)");
  t.requirement(w.csLoss, r.NELCSLOSS, 5, 0, " (Mcal)");
  t.blank();
  if (r.DAYSPREG > 190) t.requirement(w.pregnancyGain, r.ADGPREG, 5, 0, " (g/Day)");
  t.close(w.mineralNoteStart, "MACRO ELEMENTS ARE EVALUATED BY THEIR ABSORPTION RATE AND ARE GIVEN AS NEEDS IN THE RATION.");
}

}  // namespace

std::string writeCowSection(const Nrc2001Input& in, const Nrc2001Result& r) {
  RequirementReport t(kLactatingFrame);
  t.item("AGE (Month): ", in.AGE, 5, 0);
  t.item("LIVE WEIGHT (Kg): ", in.BW, 5, 0);
  t.item("GENOTYPE: ", in.BREED);
  t.item("NUMBER OF LACTATIONS: ", in.LACTNUM, 2, 0);
  t.item("NUMBER OF DAYS IN PREGNANCY: ", r.DAYSPREG, 5, 0);
  t.item("MILK YIELD (Kg/Day): ", in.MILK, 5, 0);
  t.item("MILK FAT TEST (%): ", in.MILKFAT, 5, 2);
  t.item(in.TRUEPROTEIN ? "MILK TRUE PROTEIN (%): " : "MILK PROTEIN (%): ", in.MILKPROTEIN, 5, 2);
  t.item("MILK LACTOSE RATIO (%): ", in.MILKLACTOSE, 5, 2);
  cowRequirements(t, r,
                  {"NEUTRAL DETERJAN FIBER (NDF):", "ASCITE DETERJAN FIBER (ADF):",
                   "NON FIBER CARBOHYDRATE (NFC, Max.):", "CRUDE PROTEIN (CP):",
                   "NEL AMOUNT SPENT FOR ONE CS DECREASE:", "AVERAGE PREGNANCY LW GAIN: ",
                   "IN THIS REPORT, MINERAL REQUIREMENTS ARE GIVEN AS ABSORBABLE. ON THE NUTRIENT ENTRY SCREEN,"});
  return t.str();
}

std::string writeBullSection(const Nrc2001Input& in, const Nrc2001Result& r) {
  RequirementReport t(kDryFrame);
  t.item("GENOTYPE: ", in.BREED);
  t.item("AGE (month): ", in.AGE, 5, 0);
  t.item("LIWE WEIGHT (Kg): ", in.BW, 5, 0);
  t.item("NUMBER OF DAYS IN PREGNANCY: ", r.DAYSPREG, 5, 0);
  cowRequirements(t, r,
                  {"NEUTRAL DETERGENT FIBER (NDF):", "ACID DETERGENT FIBER (ADF):",
                   "NONE FIBER CARBOHYDRATE (NFC, Maks.):", "CURUDE PROTEIN  (CP):",
                   "NEL AMOUNT SPENDED BY ONE CS DECREASE:", "AVERAGE PREGNANCY LW INCREASE: ",
                   "IN THIS REPORT, MINERAL REQUIREMENTS ARE GIVEN AS ABSORBABLE. NUTRIENTS ON THE ENTRY SCREEN"});
  return t.str();
}

std::string writeDetailedSection(const Nrc2001Input& in, const Nrc2001Result& r) {
  RequirementReport t(kHeiferFrame);
  // With no desired gain entered, the model's target gain stands in for it, in g/day.
  const float adg = in.ADG == 0 && r.TARGETADG != 0 ? gramsPerDay(r.TARGETADG) : in.ADG;
  t.item("GENOTYPE: ", in.BREED);
  t.item("AGE (Month): ", in.AGE, 5, 0);
  t.item("LIVE WEIGHT (Kg): ", in.BW, 5, 0);
  t.item("DESIRED/EXPECTED LIVE WEIGHT GAIN (g/Day): ", adg, 5, 0);
  t.item("NUMBER OF DAYS IN PREGNANCY: ", r.DAYSPREG, 5, 0);
  t.blank();
  t.heading("§ NUTRIENT REQUIREMENTS");
  t.requirement("DRY MATTER INTAKE (DMI):", r.DMI, 5, 2, " (Kg/Day)");
  t.requirement("METABOLIC ENERGY (ME_RU):", r.HEIFERME, 5, 2, " (Mcal/Day)");
  t.requirement("NET ENERGY MEINTENANCE (NE_M):", r.HEIFERNEM, 5, 2, " (Mcal/Day)");
  t.requirement("NET ENERGY GAIN (NE_G):", r.HEIFERNEG, 5, 2, " (Mcal/Day)");
  t.requirement("CRUDE PROTEIN (CP):", r.CPREQ, 5, 0, " (g/Day)");
  t.requirement("RUMEN DEGRADABE PROTEIN (RDP):", r.RDPREQ, 5, 0, " (g/Day)");
  t.requirement("RUMEN UNDEGRADABE PROTEIN (RUP):", r.RUPREQ, 5, 0, " (g/Day)");
  t.minerals(r.MINTABLE, MineralBasis::Absorbable);
  t.blank();
  t.requirement("LW INCREASE THAT CAN BE PROVIDED WITH RATION ME: ", gramsPerDay(r.MEADG), 5, 0, " (g/Day)",
                kWideLabelWidth);
  t.requirement("LW + PREGNANCY LW INCREASE THAT CAN BE PROVIDED BY RATION ME: ", gramsPerDay(r.MEADGPREG), 5,
                0, " (g/Day)", kWideLabelWidth);
  t.requirement("TARGET LW INCREASE: ", gramsPerDay(r.TARGETGAIN), 5, 0, " (g/Day)", kWideLabelWidth);
  t.requirement("TARGET LW INCREASES WITH PREGNANCY: ", gramsPerDay(r.TARGETGAINPREG), 5, 0, " (g/Day)",
                kWideLabelWidth);
  t.close("IN THIS REPORT, MINERAL REQUIREMENTS ARE GIVEN as ABSORBABLE. ON THE NUTRIENT ENTRY SCREEN,",
          " MACRO ELEMENTS ARE EVALUATED BY THEIR ABSORPTION RATE AND ARE GIVEN as NEEDS in THE RATION.");
  return t.str();
}

std::string requirementReport(const Nrc2001Input& in, const Nrc2001Result& r) {
  std::string text;
  if (in.ANIMALTYPE == kYoungCalf) text = writeGrowingCattleSection(in, r);
  else if (in.ANIMALTYPE == kLactatingCow) text = writeCowSection(in, r);
  else if (in.ANIMALTYPE == kDryCow) text = writeBullSection(in, r);
  else if (in.ANIMALTYPE == kReplacementHeifer) text = writeDetailedSection(in, r);
  else return {};
  ReportText notes;
  reports::needNotes(notes, requirementRows(in, r).needNotes);
  return text + notes.str();
}

}  // namespace vexa::nrc2001
