#pragma once
// The requirement rows and animal-description lines of a finished run, as the nutrient window
// takes them over.
#include <string>
#include <vector>

#include "common/requirement_row.h"
#include "models/nrc1989/model.h"

namespace vexa::nrc1989 {

// The tag of the NRC-1989 dairy model that the problem keeps with its rows.
inline constexpr const char* kNrc1989Tag = "NRC_DC_89";

// The 15 rows of growing cattle and adult bulls (DMI fixed; TDN, ME_RU, NE_M, NE_G, ADF, NDF,
// CP, RDP, RUP, CALCIUM, PHOSPHORUS, VIT-A, VIT-D lower limits; DM blank) and the 15 of a cow
// (NE_L in place of NE_M and NE_G, and a blank DCAD row). A negative RUP (the digestible
// bacterial protein covers more than the need) is the lower limit 0. ME_RU, NE_M and NE_G of
// growing cattle and bulls are the diet concentrations that cover NNEM and NNEG within NDMI,
// times NDMI (requiredDietEnergy); with no such diet up to 4 Mcal ME/kg DM there are no rows.
std::vector<RequirementRow> growingAndBullRequirementRows(const Nrc1989Result& r);
std::vector<RequirementRow> cowRequirementRows(const Nrc1989Result& r);

// The description lines of each kind: 5 of growing cattle, 3 of a bull, 9 of a cow (with the
// NE_L ratio in force and the weight change as computed).
std::vector<std::string> growingCattleDescriptionLines(const Nrc1989Result& r);
std::vector<std::string> adultBullDescriptionLines(const Nrc1989Result& r);
std::vector<std::string> cowDescriptionLines(const Nrc1989Result& r);

// The rows and lines of the run's animal kind with decimalsChanged and the tag; without rows, only the
// note that no diet covers the energy needs.
RequirementResult requirementRows(const Nrc1989Result& r);

// The text of the sex and breed size by IBREEDTYPE 1 to 4; empty for any other value.
std::string breedTypeText(int breedType);

}  // namespace vexa::nrc1989
