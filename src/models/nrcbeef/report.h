#pragma once
// The requirement report of the beef model: the animal definition, the nutrient requirements
// and the expected values of one animal, every line 100 characters and CR LF.
#include <string>

#include "models/nrcbeef/model.h"
#include "reports/report_text.h"

namespace vexa::nrcbeef {

// The file a report-mode run writes into the Temp_Data folder.
inline constexpr const char* kReportFileName = "FENQ_SBIH.TXT";

// The report of the run's animal type: writeGrowingCattleSection growing cattle, writeCowSection cows, writeBullSection breeding
// heifers, writeDetailedSection breeding bulls.
std::string requirementReport(const BeefResult& r, const reports::ReportStamp& stamp);

void writeGrowingCattleSection(const BeefResult& r, const reports::ReportStamp& stamp, reports::ReportText& out);
void writeCowSection(const BeefResult& r, const reports::ReportStamp& stamp, reports::ReportText& out);
void writeBullSection(const BeefResult& r, const reports::ReportStamp& stamp, reports::ReportText& out);
void writeDetailedSection(const BeefResult& r, const reports::ReportStamp& stamp, reports::ReportText& out);

}  // namespace vexa::nrcbeef
