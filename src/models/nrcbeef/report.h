#pragma once
// The requirement report of the beef model: the animal definition, the nutrient requirements
// and the expected values of one animal, every line 100 characters and CR LF.
#include <string>

#include "models/nrcbeef/model.h"
#include "reports/report_text.h"

namespace vexa::nrcbeef {

// The file a report-mode run writes into the Temp_Data folder.
inline constexpr const char* kReportFileName = "FENQ_SBIH.TXT";

// The report of the run's animal type: OUTPUT1 growing cattle, OUTPUT2 cows, OUTPUT3 breeding
// heifers, OUTPUT4 breeding bulls.
std::string requirementReport(const BeefResult& r, const reports::ReportStamp& stamp);

void OUTPUT1(const BeefResult& r, const reports::ReportStamp& stamp, reports::ReportText& out);
void OUTPUT2(const BeefResult& r, const reports::ReportStamp& stamp, reports::ReportText& out);
void OUTPUT3(const BeefResult& r, const reports::ReportStamp& stamp, reports::ReportText& out);
void OUTPUT4(const BeefResult& r, const reports::ReportStamp& stamp, reports::ReportText& out);

}  // namespace vexa::nrcbeef
