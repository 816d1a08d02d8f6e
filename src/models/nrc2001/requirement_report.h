#pragma once
// The requirement report of one dairy animal: the fixed-width text an estimate in report mode
// writes, one layout per animal type. Every line is 100 characters and CR LF; numbers are
// written by widenedNumberText (common/number_cells.h), the date and time come from appClock().
#include <string>

#include "models/nrc2001/model.h"

namespace vexa::nrc2001 {

// The report of a finished run `r` of the animal `in`, chosen by in.ANIMALTYPE (writeGrowingCattleSection young
// calf, writeCowSection lactating cow, writeBullSection dry cow, writeDetailedSection replacement heifer); "" for another
// type. `in` is the animal as described: MILKPROTEIN is printed as the user entered it, crude
// or true protein as TRUEPROTEIN says (the run itself is handed true protein, see
// modelInput in requirement_estimate.h). Nothing of `r` is changed: the heifer's gains in g/day
// are computed on copies.
std::string requirementReport(const Nrc2001Input& in, const Nrc2001Result& r);

std::string writeGrowingCattleSection(const Nrc2001Input& in, const Nrc2001Result& r);
std::string writeCowSection(const Nrc2001Input& in, const Nrc2001Result& r);
std::string writeBullSection(const Nrc2001Input& in, const Nrc2001Result& r);
std::string writeDetailedSection(const Nrc2001Input& in, const Nrc2001Result& r);

}  // namespace vexa::nrc2001
