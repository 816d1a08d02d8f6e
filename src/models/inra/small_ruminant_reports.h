#pragma once
// The requirement reports (OUTPUT) of the ewe, the lamb, the dairy goat and the young goat, in
// the frame of every INRA report: value lines of 7 blanks, the label in 37 characters and the
// value right-aligned in 8, then the unit.
#include <string>

#include "models/inra/dairy_goat.h"
#include "models/inra/ewe.h"
#include "models/inra/lamb.h"
#include "models/inra/young_goat.h"
#include "reports/report_text.h"

namespace vexa::inra {

// The report files of the four kinds, in the data root's Temp_Data folder.
inline constexpr const char* kEweReportFile = "Milking_Suckling_Sheep_Nut_Requirements.TXT";
inline constexpr const char* kLambReportFile = "Growing_Fattening_Lamb_Nut_Need_report.TXT";
inline constexpr const char* kDairyGoatReportFile = "Dairy_Goat_Nut_Need_Report.TXT";
inline constexpr const char* kYoungGoatReportFile = "BYoung_Kid_Chebich_Nut_Requirment_Report.TXT";

std::string eweReport(const EweResult& r, const reports::ReportStamp& stamp);
std::string lambReport(const LambResult& r, const reports::ReportStamp& stamp);
std::string dairyGoatReport(const DairyGoatResult& r, const reports::ReportStamp& stamp);
std::string youngGoatReport(const YoungGoatResult& r, const reports::ReportStamp& stamp);

}  // namespace vexa::inra
