#pragma once
// The requirement reports of the four INRA cattle kinds (OUTPUT): lines of 100 characters
// ended by CR LF, the program, date and time centred at the top, the animal definition, the
// requirements, and a centred "<>" at the end. Value lines end their number in column 50 and
// start the unit in column 51; a number too wide for its field keeps its digits and pushes
// the unit to the right.
#include <string>

#include "models/inra/beef_cow.h"
#include "models/inra/cull_cow.h"
#include "models/inra/dairy_cow.h"
#include "models/inra/grow_finish.h"
#include "reports/report_text.h"

namespace vexa::inra {

using reports::ReportStamp;

std::string dairyCowReport(const DairyCowResult& r, const ReportStamp& stamp);
// `referenceAnimal` is the text of the description dialog's reference-animal field.
std::string growFinishReport(const GrowFinishResult& r, const std::string& referenceAnimal,
                             const ReportStamp& stamp);
std::string beefCowReport(const BeefCowResult& r, const ReportStamp& stamp);
std::string cullCowReport(const CullCowResult& r, const ReportStamp& stamp);

}  // namespace vexa::inra
