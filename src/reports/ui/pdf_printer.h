#pragma once
// Prints the report page into an A4 PDF with QTextDocument and QPdfWriter.
#include <filesystem>
#include <string>

#include "reports/report_page.h"

namespace vexa::reports {

bool printPagePdf(const ReportPage& page, const std::filesystem::path& pdf, std::string& why);

}  // namespace vexa::reports
