#pragma once
// The HTML page of a fresh solution report, and the names of the export files.
//
// The page is written in UTF-8, as it declares. Every text from a label, caption, heading or
// description goes through turkishToEntity, which escapes the characters that HTML gives a
// meaning (&, <, >, ") and writes the Turkish letters and "§" as character references; value
// cells are numbers and are escaped only so that an odd cell can never break the markup.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/rt/dates.h"
#include "reports/report_page.h"

namespace vexa::reports {

std::string turkishToEntity(std::string_view text);

// The page, every line ended by CR LF, "</body></html>" last without a line break.
std::string htmlPage(const ReportPage& page);

// A file URL of an absolute path ("file:///home/a%20b/OLogox.png").
std::string fileUrl(const std::filesystem::path& path);

// The moment an export is named after, read once per export.
struct ExportStamp {
  rt::Date date;
  int hour = 0;
  int minute = 0;
};
// The wall clock of the exports; a test installs a fixed one (an empty function restores the
// real clock). Returns the previous one.
using ExportClock = std::function<ExportStamp()>;
ExportClock setExportClock(ExportClock clock);
ExportStamp exportNow();

// "YYYYMMDD_HHMM".
std::string makeExportTimestamp(const ExportStamp& stamp);
// base + "_" + time stamp + "." + the extension in lower case ("Report_20250305_0907.html").
std::string makeReportFileName(std::string_view base, std::string_view extension,
                               const ExportStamp& stamp);

// Writes the page into `file`, creating its folder when missing; an older file of the same
// name is replaced only once the new one is complete. On failure the user is told "The report
// could not be saved!" and the result is false.
bool writeHtmlReport(const ReportPage& page, const std::filesystem::path& file);

}  // namespace vexa::reports
