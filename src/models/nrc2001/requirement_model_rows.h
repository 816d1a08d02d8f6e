#pragma once
// The requirement estimate's hand-over: the requirement rows and animal-description lines of
// one run, as the nutrient window takes them over.
#include <string>
#include <vector>

#include "common/requirement_row.h"
#include "models/nrc2001/model.h"

namespace vexa::nrc2001 {

// The tag of the NRC-2001 dairy model that the problem keeps with its rows.
inline constexpr const char* kNrc2001Tag = "NRC_DC_01";

// Builds the rows and lines of the animal type from a finished run (the builders and
// description methods below) with decimalsChanged set and the tag; a run whose intake or a requirement
// limit is below 0 (a diet energy too low for the animal) gives no rows, decimalsChanged false and a note
// naming the cause. `r` is taken by value: the builders lower NFCMIN and fill ADG in place.
RequirementResult requirementRows(const Nrc2001Input& in, Nrc2001Result r);

// The builders and description methods, each for its own type.
std::vector<RequirementRow> lactatingCowRequirementRows(const Nrc2001Input& in, Nrc2001Result& r);
std::vector<RequirementRow> dryCowRequirementRows(const Nrc2001Input& in, Nrc2001Result& r);
std::vector<RequirementRow> heiferRequirementRows(const Nrc2001Input& in, Nrc2001Result& r);
std::vector<RequirementRow> calfRequirementRows(const Nrc2001Input& in, Nrc2001Result& r);
std::vector<std::string> lactatingCowDescriptionLines(const Nrc2001Input& in, const Nrc2001Result& r);
std::vector<std::string> dryCowDescriptionLines(const Nrc2001Input& in, const Nrc2001Result& r);
// Fills ADG (g/day) from the target gain when none was given.
std::vector<std::string> heiferDescriptionLines(const Nrc2001Input& in, Nrc2001Result& r, float& adg);
std::vector<std::string> calfDescriptionLines(const Nrc2001Input& in);

}  // namespace vexa::nrc2001
