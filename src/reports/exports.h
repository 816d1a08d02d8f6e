#pragma once
// The HTML, spreadsheet and PDF exports of a fresh solution report, and the open dialogs over
// the earlier exports. Each export is named once, "Report_YYYYMMDD_HHMM" with its extension,
// in the data root's "Html_Out", "Excel_Out" or "PDF_Out" (created when missing); the HTML page
// is always written too and stays in "Html_Out". An export of the same minute is replaced only
// once the new file is complete. A finished export is opened with the desktop's opener; a
// failed one is reported and nothing is opened.
#include <filesystem>
#include <functional>
#include <string>

#include "reports/current_report.h"
#include "reports/report_page.h"

namespace vexa::reports {

// Opens a finished export; the desktop's opener unless a test installed another. Returns the
// previous one.
using ExportOpener = std::function<void(const std::filesystem::path&)>;
ExportOpener setExportOpener(ExportOpener opener);

// Prints the page into a PDF file; installed by the window layer (Qt). False with the reason.
using PdfPrinter =
    std::function<bool(const ReportPage& page, const std::filesystem::path& pdf, std::string& why)>;
void setPdfPrinter(PdfPrinter printer);

// The three exports of the current report tables; each returns the file it opened, or an
// empty path when it failed (the user has been told why).
std::filesystem::path exportHtmlReport();
std::filesystem::path exportExcelReport();
std::filesystem::path exportPdfReport();

// Open dialogs over the export folders; the chosen file is opened, a cancelled dialog does
// nothing.
void openHtmlExport();
void openPdfExport();
void openExcelExport();

// Sets the six export entries of the viewer actions to the commands above.
void addExportActions(ViewerActions& actions);

// The same exports from a given page input (tests, and the commands above).
std::filesystem::path exportHtml(const PageInput& input);
std::filesystem::path exportWorkbook(const PageInput& input);
std::filesystem::path exportPdf(const PageInput& input);

}  // namespace vexa::reports
