// Fibre, non-fibre carbohydrate and fat recommendations of the evaluated ration (NRC 2001
// chapter 4) and the requirement rows of the four animal types.
#include <algorithm>
#include <array>
#include <cmath>

#include "common/number_text.h"
#include "models/nrc2001/evaluation.h"
#include "models/nrc2001/model.h"
#include "models/nrc2001/requirement_rows.h"

namespace vexa::nrc2001 {

namespace {

// Milk-yield bands, up to `milkUpTo` kg/day (the last has no bound): NFC lower and upper share
// and the fat share, % of the predicted intake.
struct MilkBand {
  // Each band covers milk yields up to and including milkUpTo, because the search below takes the
  // first band with MILK <= milkUpTo. For example, 30 kg/day falls past 25 and into the 35 band,
  // giving NFC 38–40 % and fat 5 %.
  double milkUpTo, nfcLower, nfcUpper, fat;
};
// The bands must stay in ascending milkUpTo order, since the search takes the first band that
// fits. The HUGE_VAL bound on the last band means any finite yield finds a band.
constexpr std::array<MilkBand, 5> kMilkBands = {
    {{25, 35, 38, 4}, {35, 38, 40, 5}, {45, 40, 42, 6}, {54, 40, 42, 7}, {HUGE_VAL, 40, 42, 7}}};

// Forage NDF bands by the whole forage NDF share: at least `share` (the first), exactly (the
// middle ones) or at most (the last); NDF, ADF and the least NFC upper share.
struct ForageBand {
  int share;
  double ndf, adf, nfcUpperAtLeast;
};
// The entries must stay in descending share order, 19 down to 15, because forageBand indexes them
// as 19 - share.
constexpr std::array<ForageBand, 5> kForageBands = {
    {{19, 25, 17, 44}, {18, 27, 18, 42}, {17, 29, 19, 40}, {16, 31, 20, 38}, {15, 33, 21, 36}}};

// Shares of 19 and above use the first band and 15 and below the last; the rest index directly.
// For example, share 17 gives index 2, so NDF 29 %, ADF 19 % and NFC upper at least 40 %. A zero
// share, from a zero actual intake, lands in the last band.
const ForageBand& forageBand(int share) {
  if (share >= 19) return kForageBands[0];
  if (share <= 15) return kForageBands[4];
  return kForageBands[19 - share];
}

constexpr double kStartNfcLower = 30;  // % of the predicted intake
constexpr double kFatLowerShare = 2;   // % of the predicted intake

// Reads the value at position 11 of each mineral row; the stored values start at position 3, hence
// index 11 - 3. Rows 0–6 and 15–17 are read in that order, and an absent row counts as 0.
MineralTotals totalsOf(const EvalResult& r) {
  const auto total = [&](int row) { return r.AMINWIT[row] ? double(r.AMINWIT[row]->values[11 - 3]) : 0.0; };
  return {total(0), total(1), total(2), total(3), total(4), total(5), total(6), total(15), total(16), total(17)};
}

// Calves use this order as well; the heifer order below differs only in putting chlorine before
// potassium and sodium.
const std::vector<LimitRow> kCowMinerals = {kCalcium, kPhosphorus, kMagnesium, kPotassium, kSodium, kChlorine, kSulfur};
const std::vector<LimitRow> kHeiferMinerals = {kCalcium, kPhosphorus, kMagnesium, kChlorine, kPotassium, kSodium, kSulfur};

void appendMineralsAndVitamins(std::vector<RequirementRow>& rows, const NutrientLimits& l,
                               const std::vector<LimitRow>& order) {
  // Minerals show a lower limit with one decimal, and an upper limit only where the limits hold
  // one. The vitamins below have a lower limit only, printed without decimals.
  for (LimitRow m : order)
    rows.push_back(makeRequirementRow(limitRowName(m), "g/day", blank(), cell(l[m].lower, 5, 1),
                                      l[m].upper ? cell(*l[m].upper, 5, 1) : blank()));
  rows.push_back(makeRequirementRow("VIT-A", "IU/day", blank(), cell(l[kVitA].lower, 6, 0), blank()));
  rows.push_back(makeRequirementRow("VIT-D", "IU/day", blank(), cell(l[kVitD].lower, 6, 0), blank()));
  rows.push_back(makeRequirementRow("VIT-E", "IU/day", blank(), cell(l[kVitE].lower, 5, 0), blank()));
}

// A zero amount is printed as an empty cell rather than as 0.00.
RequirementCell fatCell(double grams) { return grams == 0 ? blank() : cell(grams, 5, 2); }

// The rows of a lactating or a dry cow.
void cowRows(EvalResult& r, bool lactating) {
  const double d = r.PREDDMI;
  const NutrientLimits l = nutrientLimits(totalsOf(r), d, lactating, false);
  std::vector<RequirementRow>& rows = r.requirementTable;
  rows.clear();
  rows.push_back(makeRequirementRow("DMI", "Kg/day", cell(d, 5, 2), blank(), blank()));
  rows.push_back(makeRequirementRow("DM", "%", blank(), blank(), blank()));
  rows.push_back(makeRequirementRow("TDN", "Kg/day", blank(), blank(), blank()));
  // NE_L is read from cell 8 of the second diet-evaluation row; an absent cell is printed as 0.
  rows.push_back(makeRequirementRow("NE_L", "Mcal/day", blank(), cell(r.ADIETEVAL[1].cell(8).value_or(0), 5, 2), blank()));
  rows.push_back(makeRequirementRow("NDF", "Kg/day", blank(), cell(r.NDFMIN, 5, 2), blank()));
  rows.push_back(makeRequirementRow("ADF", "Kg/day", blank(), cell(r.ADFMIN, 5, 2), blank()));
  // A dry cow shows the NFC lower limit only when it is below the upper one. With a zero predicted
  // intake both are 0, so the cell stays blank.
  const bool nfcLower = lactating || r.NFCMIN < r.NFCMAX;
  rows.push_back(makeRequirementRow("NFC", "Kg/day", blank(), nfcLower ? cell(r.NFCMIN, 5, 2) : blank(),
                                    cell(r.NFCMAX, 5, 2)));
  rows.push_back(makeRequirementRow("EE", "g/day", blank(), fatCell(r.EEMIN), fatCell(r.EEMAX)));
  // The CP need is the sum of the RDP and RUP needs shown in the next two rows.
  rows.push_back(makeRequirementRow("CP", "g/day", blank(), cell(double(r.RDPREQ) + r.RUPREQ, 5, 0), blank()));
  rows.push_back(makeRequirementRow("RDP", "g/day", blank(), cell(r.RDPREQ, 5, 0), blank()));
  rows.push_back(makeRequirementRow("RUP", "g/day", blank(), cell(r.RUPREQ, 5, 0), blank()));
  appendMineralsAndVitamins(rows, l, kCowMinerals);
}

}  // namespace

// Gives forage NDF as a whole percent of the intake, for example 3.1 kg of 17.5 kg is 17.71 %,
// rounded to 18. A zero intake gives 0.
int forageNdfShare(double forageNdfKg, double dmi) {
  return dmi > 0 ? static_cast<int>(roundDecimals(forageNdfKg / dmi * 100, 0)) : 0;
}

// The forage share and the starting NFC upper limit come from the actual intake DMIACT, while the
// daily amounts are taken of the predicted intake. Example: milk 30, share 17, PREDDMI 20 gives
// NFC 38–40 %, so NFCMIN 7.6 and NFCMAX 8.0 kg, NDFMIN 5.8 kg, ADFMIN 3.8 kg, EEMIN 400 g and
// EEMAX 1000 g.
void NDF_ADF_NFC_REQUIREMENTS(EvalResult& r) {
  const double d = r.PREDDMI;
  double nfcLower = kStartNfcLower;
  double nfcUpper = r.DMIACT > 0 ? r.NFCTOT / double(r.DMIACT) * 100 : 0;
  const int f = forageNdfShare(r.FNDFKG, r.DMIACT);
  // EEMIN and EEMAX are written only for a milking animal; otherwise they keep the values they
  // already held.
  if (r.MILK > 0) {
    const MilkBand& band = *std::find_if(kMilkBands.begin(), kMilkBands.end(),
                                         [&](const MilkBand& b) { return r.MILK <= b.milkUpTo; });
    nfcLower = band.nfcLower;
    nfcUpper = band.nfcUpper;
    r.EEMIN = static_cast<float>(kFatLowerShare / 100 * d * 1000);
    r.EEMAX = static_cast<float>(band.fat / 100 * d * 1000);
  }
  const ForageBand& forage = forageBand(f);
  // The forage band can only raise the NFC upper limit, never lower it.
  nfcUpper = std::max(nfcUpper, forage.nfcUpperAtLeast);
  r.NDFMIN = static_cast<float>(roundDecimals(d * forage.ndf / 100, 2));
  r.ADFMIN = static_cast<float>(roundDecimals(d * forage.adf / 100, 2));
  r.NFCMAX = static_cast<float>(roundDecimals(d * nfcUpper / 100, 2));
  r.NFCMIN = static_cast<float>(roundDecimals(d * nfcLower / 100, 2));
}

void fillLactatingCowRequirementRows(EvalResult& r) { cowRows(r, true); }
void fillDryCowRequirementRows(EvalResult& r) { cowRows(r, false); }

// A heifer gets ME instead of NE_L, with a width of 6, an EE row that is always blank, and no
// fibre or NFC rows.
void fillHeiferRequirementRows(EvalResult& r) {
  const double d = r.PREDDMI;
  const NutrientLimits l = nutrientLimits(totalsOf(r), d, false, false);
  std::vector<RequirementRow>& rows = r.requirementTable;
  rows.clear();
  rows.push_back(makeRequirementRow("DMI", "Kg/day", cell(d, 5, 2), blank(), blank()));
  rows.push_back(makeRequirementRow("DM", "%", blank(), blank(), blank()));
  rows.push_back(makeRequirementRow("TDN", "Kg/day", blank(), blank(), blank()));
  rows.push_back(makeRequirementRow("ME_RU", "Mcal/day", blank(), cell(r.ADIETEVAL[1].cell(8).value_or(0), 6, 2), blank()));
  rows.push_back(makeRequirementRow("EE", "g/day", blank(), blank(), blank()));
  rows.push_back(makeRequirementRow("CP", "g/day", blank(), cell(double(r.RDPREQ) + r.RUPREQ, 5, 0), blank()));
  rows.push_back(makeRequirementRow("RDP", "g/day", blank(), cell(r.RDPREQ, 5, 0), blank()));
  rows.push_back(makeRequirementRow("RUP", "g/day", blank(), cell(r.RUPREQ, 5, 0), blank()));
  appendMineralsAndVitamins(rows, l, kHeiferMinerals);
}

// A young calf: the calf path predicts no intake, so the intake given to the model is the
// "DMI" cell and the base of the upper limits; the mineral totals are dietary already.
void fillCalfRequirementRows(EvalResult& r) {
  const double d = r.DMI;
  const NutrientLimits l = nutrientLimits(totalsOf(r), d, false, true);
  std::vector<RequirementRow>& rows = r.requirementTable;
  rows.clear();
  rows.push_back(makeRequirementRow("DMI", "Kg/day", cell(d, 5, 2), blank(), blank()));
  rows.push_back(makeRequirementRow("DM", "%", blank(), blank(), blank()));
  rows.push_back(makeRequirementRow("NE_M", "Mcal/day", blank(), cell(r.CNEMREQ, 5, 2), blank()));
  rows.push_back(makeRequirementRow("NE_G", "Mcal/day", blank(), cell(r.CNEGREQ, 5, 2), blank()));
  rows.push_back(makeRequirementRow("CP", "g/day", blank(), cell(double(r.CCPMAINT) + r.CCPGROW, 5, 0), blank()));
  appendMineralsAndVitamins(rows, l, kCowMinerals);
}

// Clearing the table first means an early return leaves an empty table, with the reason set.
void fillRequirementRows(EvalResult& r) {
  r.requirementTable.clear();
  const bool calf = r.SANITYPE == kYoungCalf;
  // The calf is exempt from this check because its rows are built on the entered DMI, not on
  // PREDDMI.
  if (!calf && r.PREDDMI < 0) {
    r.noRowsReason = "The predicted dry matter intake is below 0 (the diet's energy is too low for the animal): "
                 "no requirements are handed over.";
    return;
  }
  // An animal type matching none of these branches leaves the table empty, though the
  // negative-need pass still runs over it.
  if (calf)
    fillCalfRequirementRows(r);
  else if (r.SANITYPE == kReplacementHeifer)
    fillHeiferRequirementRows(r);
  else if (r.SANITYPE == kLactatingCow)
    fillLactatingCowRequirementRows(r);
  else if (r.SANITYPE == kDryCow)
    fillDryCowRequirementRows(r);
  // A need computed below 0 (microbial protein covering the RUP need) is handed over as 0.
  r.needNotes = zeroNegativeNeeds(r.requirementTable);
}

}  // namespace vexa::nrc2001
