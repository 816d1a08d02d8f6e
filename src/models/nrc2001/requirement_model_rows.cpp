// Requirement rows and animal-description lines of the requirement estimate.
#include "models/nrc2001/requirement_model_rows.h"

#include "common/number_cells.h"
#include "models/nrc2001/requirement_rows.h"
#include "platform/rt/strings.h"

namespace vexa::nrc2001 {

namespace {

// Takes the totals column (cell 11) of ten mineral-table rows, rows 0 to 6 and 15 to 17, in
// exactly this order.
MineralTotals totalsOf(const Nrc2001Result& r) {
  const auto t = [&](int row) { return double(r.MINTABLE[row].cell(11)); };
  return {t(0), t(1), t(2), t(3), t(4), t(5), t(6), t(15), t(16), t(17)};
}

// Fills the lower cell and the upper cell at 5 wide with 1 decimal, and leaves the fixed cell
// blank. The guard routes the lower limit through guardedLower, and a limit without an upper value
// leaves the upper cell blank.
RequirementRow mineralRow(const NutrientLimits& l, LimitRow m, bool guard) {
  const double lower = guard ? guardedLower(l[m]) : l[m].lower;
  return makeRequirementRow(limitRowName(m), "g/Day", blank(), cell(lower, 5, 1),
                            l[m].upper ? cell(*l[m].upper, 5, 1) : blank());
}

// Vitamins carry a lower limit only; A and D print 6 wide and E prints 5 wide, all without
// decimals.
void vitamins(std::vector<RequirementRow>& rows, const NutrientLimits& l) {
  rows.push_back(makeRequirementRow("VIT-A", "IU/Day", blank(), cell(l[kVitA].lower, 6, 0), blank()));
  rows.push_back(makeRequirementRow("VIT-D", "IU/Day", blank(), cell(l[kVitD].lower, 6, 0), blank()));
  rows.push_back(makeRequirementRow("VIT-E", "IU/Day", blank(), cell(l[kVitE].lower, 5, 0), blank()));
}

// A fat amount of exactly 0 shows as a blank cell rather than as a number.
RequirementCell fatCell(double grams) { return grams == 0 ? blank() : cell(grams, 5, 2); }

std::vector<RequirementRow> cowRows(const Nrc2001Input& in, Nrc2001Result& r, bool lactating) {
  // Shared by lactating and dry cows; only the calf builder passes true as the last argument.
  const NutrientLimits l = nutrientLimits(totalsOf(r), r.DMI, lactating, false);
  std::vector<RequirementRow> rows;
  const auto add = [&](const char* name, const char* unit, const RequirementCell& fixed,
                       const RequirementCell& lower, const RequirementCell& upper) {
    rows.push_back(makeRequirementRow(name, unit, fixed, lower, upper));
  };
  add("DMI", "Kg/Day", cell(r.DMI, 5, 2), blank(), blank());
  add("DM", "%", blank(), blank(), blank());
  add("TDN", "Kg/Day", blank(), blank(), blank());
  // A dry cow must not be overfed: her NE_L need is a band up to kEnergyCapShare above it.
  if (lactating) {
    add("NE_L", "Mcal/Day", blank(), cell(r.NELREQ, 5, 2), blank());
  } else {
    // energyBandRow builds the complete row itself, so this branch bypasses `add`.
    rows.push_back(energyBandRow("NE_L", "Mcal/Day", r.NELREQ, 5, 2));
  }
  add("NDF", "Kg/Day", blank(), cell(r.NDFMIN, 5, 2), blank());
  add("ADF", "Kg/Day", blank(), cell(r.ADFMIN, 5, 2), blank());
  // When the minimum is not below the maximum it is cut by 10 percent, so NFCMIN 3.0 with NFCMAX
  // 2.8 becomes 2.7. This writes into r, which is why requirementRows takes its result by value.
  if (r.NFCMIN >= r.NFCMAX) r.NFCMIN = static_cast<float>(r.NFCMIN - r.NFCMIN * 0.1);
  add("NFC", "Kg/Day", blank(), cell(r.NFCMIN, 5, 2), cell(r.NFCMAX, 5, 2));
  add("EE", "g/Day", blank(), fatCell(r.EEMIN), fatCell(r.EEMAX));
  add("CP", "g/Day", blank(), cell(r.CPREQ, 5, 0), blank());
  add("RDP", "g/Day", blank(), cell(r.RDPREQ, 5, 0), blank());
  add("RUP", "g/Day", blank(), cell(r.RUPREQ, 5, 0), blank());
  // Sodium appears only for lactating cows, and chlorine is the only cow mineral whose lower limit
  // skips guardedLower.
  rows.push_back(mineralRow(l, kCalcium, true));
  rows.push_back(mineralRow(l, kPhosphorus, true));
  rows.push_back(mineralRow(l, kPotassium, true));
  if (lactating) rows.push_back(mineralRow(l, kSodium, true));
  rows.push_back(mineralRow(l, kChlorine, false));
  rows.push_back(mineralRow(l, kSulfur, true));
  rows.push_back(mineralRow(l, kMagnesium, true));
  add("DCAD", "mEq/Day", blank(), blank(), blank());
  vitamins(rows, l);
  (void)in;
  return rows;
}

// Description numbers lose their leading blanks, so a 5-wide "   35" reads "35" after its label.
std::string num(double v, int w, int d) { return descriptionNumber(v, w, d); }

}  // namespace

// The two cow builders differ only in the lactating flag they pass to cowRows.
std::vector<RequirementRow> lactatingCowRequirementRows(const Nrc2001Input& in, Nrc2001Result& r) { return cowRows(in, r, true); }
std::vector<RequirementRow> dryCowRequirementRows(const Nrc2001Input& in, Nrc2001Result& r) { return cowRows(in, r, false); }

// Heifers get an ME energy row instead of NE_L and no fibre or NFC rows. Their minerals are all
// unguarded, in this builder's own order.
std::vector<RequirementRow> heiferRequirementRows(const Nrc2001Input&, Nrc2001Result& r) {
  const NutrientLimits l = nutrientLimits(totalsOf(r), r.DMI, false, false);
  std::vector<RequirementRow> rows;
  rows.push_back(makeRequirementRow("DMI", "Kg/Day", cell(r.DMI, 5, 2), blank(), blank()));
  rows.push_back(makeRequirementRow("DM", "%", blank(), blank(), blank()));
  rows.push_back(makeRequirementRow("TDN", "Kg/Day", blank(), blank(), blank()));
  rows.push_back(makeRequirementRow("ME_RU", "Mcal/Day", blank(), cell(r.HEIFERME, 6, 2), blank()));
  rows.push_back(makeRequirementRow("EE", "g/Day", blank(), blank(), blank()));
  rows.push_back(makeRequirementRow("CP", "g/Day", blank(), cell(r.CPREQ, 5, 0), blank()));
  rows.push_back(makeRequirementRow("RDP", "g/Day", blank(), cell(r.RDPREQ, 5, 0), blank()));
  rows.push_back(makeRequirementRow("RUP", "g/Day", blank(), cell(r.RUPREQ, 5, 0), blank()));
  for (LimitRow m : {kCalcium, kPhosphorus, kMagnesium, kChlorine, kPotassium, kSodium, kSulfur})
    rows.push_back(mineralRow(l, m, false));
  vitamins(rows, l);
  return rows;
}

// A young calf's mineral totals are dietary already: they are the lower limits as they stand.
std::vector<RequirementRow> calfRequirementRows(const Nrc2001Input&, Nrc2001Result& r) {
  const NutrientLimits l = nutrientLimits(totalsOf(r), r.DMI, false, true);
  std::vector<RequirementRow> rows;
  rows.push_back(makeRequirementRow("DMI", "Kg/Day", cell(r.DMI, 5, 2, 4), blank(), blank()));
  rows.push_back(makeRequirementRow("DM", "%", blank(), blank(), blank()));
  rows.push_back(makeRequirementRow("ME_RU", "Mcal/Day", blank(), cell(r.CALFME, 6, 2, 4), blank()));
  rows.push_back(makeRequirementRow("NE_M", "Mcal/Day", blank(), cell(r.CALFNEM, 5, 2, 4), blank()));
  rows.push_back(makeRequirementRow("NE_G", "Mcal/Day", blank(), cell(r.CALFNEG, 5, 2, 4), blank()));
  rows.push_back(makeRequirementRow("CP", "g/Day", blank(), cell(r.CALFCP, 5, 0), blank()));
  for (LimitRow m : {kCalcium, kPhosphorus, kMagnesium, kPotassium, kSodium, kChlorine, kSulfur})
    rows.push_back(mineralRow(l, m, false));
  vitamins(rows, l);
  return rows;
}

// Every value comes from the input except days pregnant, which comes from the run and so shows the
// clamped count.
std::vector<std::string> lactatingCowDescriptionLines(const Nrc2001Input& in, const Nrc2001Result& r) {
  return {"TYPE: PREGNANT/LACT. COW",
          "AGE (month): " + num(in.AGE, 5, 0),
          "GENOTTYPE: " + rt::AllTrim(in.BREED),
          "LIVE WEIGHT (Kg): " + num(in.BW, 5, 0),
          "MILK PRODUCTION (Kg): " + num(in.MILK, 5, 0),
          "MILK FAT TEST (%): " + num(in.MILKFAT, 5, 2),
          "DAYS IN PREGNANCY (Day): " + num(r.DAYSPREG, 5, 0),
          "NUMBER OF LACTATIONS: " + num(in.LACTNUM, 2, 0)};
}

std::vector<std::string> dryCowDescriptionLines(const Nrc2001Input& in, const Nrc2001Result& r) {
  return {"TYPE: PREGNANT/DRY COW", "AGE (month): " + num(in.AGE, 5, 0), "LIVE WEIGHT (Kg): " + num(in.BW, 5, 0),
          "DAYS IN PREGNANCY: " + num(r.DAYSPREG, 5, 0), "GENOTYPE: " + rt::LTrim(in.BREED)};
}

std::vector<std::string> heiferDescriptionLines(const Nrc2001Input& in, Nrc2001Result& r, float& adg) {
  // A zero ADG is replaced only when the target gain is non-zero, and the target is converted from
  // kg to g, so 0.75 gives 750. requirementRows passes a local copy, so the filled value reaches
  // only this line.
  if (adg == 0 && r.TARGETADG != 0) adg = static_cast<float>(r.TARGETADG * 1000.0);
  return {"TYPE: BREEDING HEIFER",
          "AGE (month): " + num(in.AGE, 5, 0),
          "GENOTYPE: " + rt::LTrim(in.BREED),
          "LIVE WEIGHT (Kg): " + num(in.BW, 5, 0),
          "DAYS IN PREGNANCY: " + num(r.DAYSPREG, 5, 0),
          "LW GAIN (g/Day): " + num(adg, 5, 0)};
}

// The calf lines read only the input, never the run result.
std::vector<std::string> calfDescriptionLines(const Nrc2001Input& in) {
  return {"TYPE: CALF/VEAL", "LIVE WEIGHT (Kg): " + num(in.CALFBW, 5, 0), "LW GAIN (g/Day): " + num(in.ADG, 5, 0)};
}

RequirementResult requirementRows(const Nrc2001Input& in, Nrc2001Result r) {
  RequirementResult out;
  const Nrc2001Input read = inputReadForType(in);
  std::vector<RequirementRow> rows;
  if (read.ANIMALTYPE == kLactatingCow) {
    rows = lactatingCowRequirementRows(read, r);
    out.animalDescriptionLines = lactatingCowDescriptionLines(read, r);
  } else if (read.ANIMALTYPE == kDryCow) {
    rows = dryCowRequirementRows(read, r);
    out.animalDescriptionLines = dryCowDescriptionLines(read, r);
  } else if (read.ANIMALTYPE == kReplacementHeifer) {
    rows = heiferRequirementRows(read, r);
    float adg = read.ADG;
    out.animalDescriptionLines = heiferDescriptionLines(read, r, adg);
  } else if (read.ANIMALTYPE == kYoungCalf) {
    rows = calfRequirementRows(read, r);
    out.animalDescriptionLines = calfDescriptionLines(read);
  } else {
    // An animal type outside the four leaves the result empty: no rows, no note and
    // decimalsChanged false; estimateRequirements then writes the note.
    return out;
  }
  // A diet energy too low for the animal leaves the intake below 0: nothing usable. A need
  // computed below 0 is handed over as 0, and needNotes says which.
  for (const RequirementRow& row : rows)
    if (rt::AllTrim(row[2]).rfind('-', 0) == 0) {
      out.animalDescriptionLines.clear();
      out.note = "The requirement of " + rt::AllTrim(row[0]) +
                 " comes out below 0 (the diet's energy is too low for the animal); no requirements are handed over.";
      return out;
    }
  // Runs only after the minus check has passed, so zeroNegativeNeeds sees only rows that are
  // already usable.
  out.needNotes = zeroNegativeNeeds(rows);
  out.handoverNote = energyBandNote(rows, {"NE_L"});
  out.requirementTable = std::move(rows);
  // Set only here, on the one path that fills the table; estimateRequirements relies on it as the
  // sign of success.
  out.decimalsChanged = true;
  out.modelTag = kNrc2001Tag;
  return out;
}

}  // namespace vexa::nrc2001
