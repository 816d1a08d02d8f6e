#pragma once
// The requirement rows and animal-description lines of a finished beef run, as the nutrient
// window takes them over.
#include <string>
#include <vector>

#include "common/requirement_row.h"
#include "models/nrcbeef/model.h"

namespace vexa::nrcbeef {

// The tag of the NRC-2000 beef model that the problem keeps with its rows.
inline constexpr const char* kNrcBeefTag = "NRC_BC_01";

// The rows of each type: 18 of growing cattle (DMI fixed; DM and TDN blank; ME_RU, NE_M, NE_G,
// E_NDF, CP, RDP, RUP, the six minerals and two vitamins lower limits), 17 of a cow (no NE_G),
// 18 of a heifer and of a bull (E_NDF after RUP). ME_RU, NE_M and NE_G are the required diet
// concentrations times DMI; a run with requiredDietFound false has no rows to hand over.
std::vector<RequirementRow> growFinishRequirementRows(const BeefResult& r);
std::vector<RequirementRow> beefCowRequirementRows(const BeefResult& r);
std::vector<RequirementRow> breedingHeiferRequirementRows(const BeefResult& r);
std::vector<RequirementRow> breedingBullRequirementRows(const BeefResult& r);

// The description lines of each type (8, 13, 8 and 6; a pregnant heifer's 9, her days of
// pregnancy after the type).
std::vector<std::string> growFinishDescriptionLines(const BeefResult& r);
std::vector<std::string> beefCowDescriptionLines(const BeefResult& r);
std::vector<std::string> breedingHeiferDescriptionLines(const BeefResult& r);
std::vector<std::string> breedingBullDescriptionLines(const BeefResult& r);

// "PREGNANT BREEDING HEIFER" for a heifer with days of pregnancy, else "BREEDING HEIFER": the
// type of her description and of her report.
const char* breedingHeiferType(const BeefResult& r);

// The rows and lines of the run's animal type with decimalsChanged, the tag and NE.
RequirementResult requirementRows(const BeefResult& r);

// A number text (w, d) without blanks around it, as description lines show values; a value
// wider than its field keeps its integer digits.
std::string bareNumber(double value, int width, int decimals);

}  // namespace vexa::nrcbeef
