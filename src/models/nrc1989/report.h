#pragma once
// The requirement report of the NRC-1989 model: every line 100 characters and CR LF, numbers
// in fixed-width fields (a value too wide keeps its digits).
#include <string>

#include "models/nrc1989/model.h"
#include "reports/report_text.h"

namespace vexa::nrc1989 {

// The file a report-mode run writes into the Temp_Data folder.
inline constexpr const char* kReportFileName = "FENQ_SBIH.TXT";

using reports::ReportStamp;

// The report of a finished run: writeGrowingCattleSection (growing cattle), writeCowSection (cow) or writeBullSection (bull);
// for growing cattle and cows in the detailed kind writeDetailedSection follows.
std::string requirementReport(const Nrc1989Result& r, const ReportStamp& stamp);

// The sections, each appending its lines. writeGrowingCattleSection to writeBullSection end with a blank line and "<>"
// only in the summary kind; writeDetailedSection always ends with them.
void writeGrowingCattleSection(const Nrc1989Result& r, const ReportStamp& stamp, reports::ReportText& out);
void writeCowSection(const Nrc1989Result& r, const ReportStamp& stamp, reports::ReportText& out);
void writeBullSection(const Nrc1989Result& r, const ReportStamp& stamp, reports::ReportText& out);
void writeDetailedSection(const Nrc1989Result& r, reports::ReportText& out);

}  // namespace vexa::nrc1989
