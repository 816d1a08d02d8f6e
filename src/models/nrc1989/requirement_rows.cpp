// Requirement rows (growingAndBullRequirementRows, cowRequirementRows) and animal-description lines (growingCattleDescriptionLines,
// adultBullDescriptionLines, cowDescriptionLines) of the NRC-1989 model.
#include "models/nrc1989/requirement_rows.h"

#include <algorithm>
#include <optional>

#include "common/diet_energy.h"
#include "common/number_cells.h"
#include "platform/rt/numbers.h"

namespace vexa::nrc1989 {

namespace {

// A value cell: the number as the row prints it (w.d), normalised to 3 decimals.
RequirementCell cell(double value, int width, int decimals) { return requirementCell(value, width, decimals); }

// The rows of both builders; a cow has NE_L in place of NE_M and NE_G, a blank DCAD row, and
// her vitamins printed 5.1 instead of 6.0.
// Growing cattle and bulls: the energy rows are what the whole intake must supply at the diet
// concentrations that cover NEm and NEg within NDMI, since a ration sums NE_M and NE_G over
// every kg it feeds (a bull, with no NEg need, keeps NE_G 0). No such diet: no rows.
std::vector<RequirementRow> requirementRowsOf(const Nrc1989Result& r, bool cow) {
  std::optional<RequiredDietEnergy> diet;
  if (!cow && !(diet = requiredDietEnergy(r.NNEM, r.NNEG, r.NDMI))) return {};
  std::vector<RequirementRow> rows;
  rows.push_back(fixedValueRow("DMI", "Kg/Day", cell(r.NDMI, 5, 2)));
  rows.push_back(emptyRequirementRow("DM", "%"));
  rows.push_back(lowerLimitRow("TDN", "Kg/Day", cell(r.NTDN, 5, 2)));
  rows.push_back(lowerLimitRow("ME_RU", "Mcal/Day", cell(cow ? r.NMEL : diet->MEintake, 6, 2)));
  // A dry cow and a bull must not be overfed: the energy they would fatten on is a band up to
  // kEnergyCapShare above the need.
  const bool dryCow = cow && !(r.NMILKYLD > 0);
  const bool bull = r.IANIMALTYPE == kAdultBull;
  if (cow) {
    rows.push_back(dryCow ? energyBandRow("NE_L", "Mcal/Day", r.NNEL, 5, 2)
                          : lowerLimitRow("NE_L", "Mcal/Day", cell(r.NNEL, 5, 2)));
  } else {
    rows.push_back(bull ? energyBandRow("NE_M", "Mcal/Day", diet->NEmIntake, 5, 2)
                        : lowerLimitRow("NE_M", "Mcal/Day", cell(diet->NEmIntake, 5, 2)));
    rows.push_back(lowerLimitRow("NE_G", "Mcal/Day", cell(diet->NEgIntake, 5, 2)));
  }
  rows.push_back(lowerLimitRow("ADF", "Kg/Day", cell(r.NADF, 5, 2)));
  rows.push_back(lowerLimitRow("NDF", "Kg/Day", cell(r.NNDF, 5, 2)));
  rows.push_back(lowerLimitRow("CP", "g/Day", cell(r.NCP, 5, 0)));
  rows.push_back(lowerLimitRow("RDP", "g/Day", cell(r.NRDP, 5, 0)));
  rows.push_back(lowerLimitRow("RUP", "g/Day", cell(r.NRUP, 5, 0)));
  rows.push_back(lowerLimitRow("CALCIUM", "g/Day", cell(r.NCA, 5, 1)));
  rows.push_back(lowerLimitRow("PHOSPHORUS", "g/Day", cell(r.NPHOS, 5, 1)));
  if (cow) rows.push_back(emptyRequirementRow("DCAD", "mEq/Day"));
  const int width = cow ? 5 : 6;
  const int decimals = cow ? 1 : 0;
  rows.push_back(lowerLimitRow("VIT-A", "IU/Day", cell(r.NVITA, width, decimals)));
  rows.push_back(lowerLimitRow("VIT-D", "IU/Day", cell(r.NVITD, width, decimals)));
  return rows;
}

// A description value after its label: rounded, without blanks.
std::string number(double value, int decimals) { return rt::Str(value, 0, decimals); }

}  // namespace

std::string breedTypeText(int breedType) {
  switch (breedType) {
    case 1: return "FEMALE LARGE BREED";
    case 2: return "FEMALE SMALL BREED";
    case 3: return "MALE LARGE BREED";
    case 4: return "MALE SMALL BREED";
    default: return {};
  }
}

std::vector<RequirementRow> growingAndBullRequirementRows(const Nrc1989Result& r) { return requirementRowsOf(r, false); }
std::vector<RequirementRow> cowRequirementRows(const Nrc1989Result& r) { return requirementRowsOf(r, true); }

std::vector<std::string> growingCattleDescriptionLines(const Nrc1989Result& r) {
  std::vector<std::string> lines = {
      "TYPE: YOUNG CATTLE",
      "ENERGY CONC.(Fed/NRC Est.): " + number(r.NENERGYCONC, 2),
      "LIVE WEIGHT (Kg): " + number(r.NLIVEWT, 0),
      "LIVE WEIGHT GAIN (g/Day): " + number(r.NDAILYGAIN, 0),
  };
  if (const std::string breed = breedTypeText(r.IBREEDTYPE); !breed.empty()) lines.push_back(breed);
  return lines;
}

std::vector<std::string> adultBullDescriptionLines(const Nrc1989Result& r) {
  return {
      "TYPE: ADULT BULL",
      "ENERGY CONC.(Fed/NRC Est.): " + number(r.NENERGYCONC, 2),
      "LIVE WEIGHT (Kg): " + number(r.NLIVEWT, 0),
  };
}

std::vector<std::string> cowDescriptionLines(const Nrc1989Result& r) {
  return {
      "TYPE: PREGNANT/LACT. COW",
      "ENERGY CONC.(Fed./NRC Est.): " + number(r.NENERGYCONC, 2),
      "LIVE WEIGHT (Kg): " + number(r.NLIVEWT, 0),
      "MILK PRODUCTION (Kg): " + number(r.NMILKYLD, 0),
      "MILK FAT TEST (%): " + number(r.NMILKFAT, 2),
      "DAYS IN PREGNANCY: " + number(r.NPREGDAYS, 0),
      "NUMBER OF LACTATIONS: " + std::to_string(r.ILACTNO),
      "FEED NEL/REQUI.NEL RATIO: " + number(r.NNELRATIO, 2),
      "LAC. WEIGHT CHANGE (Kg): " + number(r.NWTCHANGE, 3),
  };
}

RequirementResult requirementRows(const Nrc1989Result& r) {
  RequirementResult result;
  if (r.IANIMALTYPE == kCow) {
    result.requirementTable = cowRequirementRows(r);
    result.animalDescriptionLines = cowDescriptionLines(r);
  } else {
    result.requirementTable = growingAndBullRequirementRows(r);
    if (result.requirementTable.empty()) {
      result.note = noRequiredDietNote(r.NNEM, r.NNEG, r.NDMI);
      return result;
    }
    result.animalDescriptionLines = r.IANIMALTYPE == kGrowingCattle ? growingCattleDescriptionLines(r) : adultBullDescriptionLines(r);
  }
  // A need computed below 0 (bacterial protein covering more than the RUP need) is handed
  // over as 0.
  result.needNotes = zeroNegativeNeeds(result.requirementTable);
  result.handoverNote = energyBandNote(result.requirementTable, {"NE_L", "NE_M"});
  result.decimalsChanged = true;
  result.modelTag = kNrc1989Tag;
  return result;
}

}  // namespace vexa::nrc1989
