/*
 * Builds the HTML, spreadsheet and PDF exports of the current solution report and opens them, or
 * lets the user reopen one written before. Each export takes one time stamp and names its files
 * from it. It writes the HTML page into Html_Out first and stops if that fails, then writes the
 * spreadsheet or PDF through replaceWith into its own folder. Opening goes through a replaceable
 * opener slot that falls back to the desktop shell, and PDF output needs a printer set by
 * setPdfPrinter; both slots are process-wide statics.
 */
#include "reports/exports.h"

#include <system_error>
#include <utility>

#include "common/files.h"
#include "common/message_boxes.h"
#include "common/operation_state.h"
#include "platform/prompt/prompter.h"
#include "platform/win/external_programs.h"
#include "platform/win/folders.h"
#include "reports/html_report.h"
#include "reports/workbook_export.h"

namespace vexa::reports {

namespace fs = std::filesystem;

namespace {

ExportOpener& openerSlot() {
  static ExportOpener opener;
  return opener;
}

PdfPrinter& printerSlot() {
  static PdfPrinter printer;
  return printer;
}

void openExport(const fs::path& file) {
  // With no opener set, the shell's default program for the file type opens it.
  if (openerSlot()) {
    openerSlot()(file);
  } else {
    win::openWrittenFile(win::ExternalProgram::ShellOpen, file);
  }
}

void notGenerated(const fs::path& file) {
  warningBox("The report could not be generated: \n" + file.string());
}

bool fileExists(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec);
}

// The HTML page of the export under its name of this minute; false when it was not written.
bool writeHtml(const ReportPage& page, const fs::path& html) {
  // The export counts as written only when the writer reports success and the file is also present
  // on disk.
  if (writeHtmlReport(page, html) && fileExists(html)) return true;
  notGenerated(html);
  return false;
}

// Writes a file beside `target` with `write` and moves it over the target when complete.
bool replaceWith(const fs::path& target,
                 const std::function<bool(const fs::path&, std::string&)>& write) {
  std::string error;
  // The folder error text is not shown here; the caller's check for the file reports the failure
  // instead.
  if (!win::createFolderTree(target.parent_path(), &error)) return false;
  return win::replaceFile(target, write).replaced();
}

void openDialog(const char* folder, const char* pattern) {
  FileRequest request;
  request.caption = "Open...";
  request.folder = (sysDataPath() / folder).string();
  request.fileName = pattern;
  request.filters = {{std::string("Report File(") + pattern + ")", pattern}};
  const std::optional<std::string> chosen = prompter().openFile(request);
  // Runs whether or not a file was chosen.
  restoreProgramFolder();
  if (chosen && !chosen->empty()) openExport(*chosen);
}

}  // namespace

ExportOpener setExportOpener(ExportOpener opener) {
  // Returns the previous opener so a caller can put it back.
  return std::exchange(openerSlot(), std::move(opener));
}

void setPdfPrinter(PdfPrinter printer) { printerSlot() = std::move(printer); }

fs::path exportHtml(const PageInput& input) {
  const ExportStamp stamp = exportNow();
  const fs::path html = sysDataPath() / "Html_Out" / makeReportFileName("Report", "html", stamp);
  if (!writeHtml(buildReportPage(input), html)) return {};
  openExport(html);
  return html;
}

fs::path exportWorkbook(const PageInput& input) {
  const ExportStamp stamp = exportNow();
  const fs::path html = sysDataPath() / "Html_Out" / makeReportFileName("Report", "html", stamp);
  const fs::path xlsx = sysDataPath() / "Excel_Out" / makeReportFileName("Report", "xlsx", stamp);
  const ReportPage page = buildReportPage(input);
  // The spreadsheet is written only after the HTML page was, and from the same page.
  if (!writeHtml(page, html)) return {};
  const bool written = replaceWith(xlsx, [&](const fs::path& temp, std::string& why) {
    return writeWorkbook(page, temp, why);
  });
  if (!written || !fileExists(xlsx)) {
    notGenerated(xlsx);
    return {};
  }
  openExport(xlsx);
  return xlsx;
}

fs::path exportPdf(const PageInput& input) {
  const ExportStamp stamp = exportNow();
  const fs::path html = sysDataPath() / "Html_Out" / makeReportFileName("Report", "html", stamp);
  const fs::path pdf = sysDataPath() / "PDF_Out" / makeReportFileName("Report", "pdf", stamp);
  const ReportPage page = buildReportPage(input);
  if (!writeHtml(page, html)) return {};
  const PdfPrinter& printer = printerSlot();
  // With no printer set, this step fails at once and nothing is written to PDF_Out.
  const bool printed = printer && replaceWith(pdf, [&](const fs::path& temp, std::string& why) {
                         return printer(page, temp, why);
                       });
  if (!printed) {
    showError("ERROR: The PDF could not be created");
    notGenerated(pdf);
    return {};
  }
  // A PDF that was printed but is not found on disk gets only the not-generated warning, without
  // the error box.
  if (!fileExists(pdf)) {
    notGenerated(pdf);
    return {};
  }
  openExport(pdf);
  return pdf;
}

fs::path exportHtmlReport() { return exportHtml(currentPageInput()); }
fs::path exportExcelReport() { return exportWorkbook(currentPageInput()); }
fs::path exportPdfReport() { return exportPdf(currentPageInput()); }

void addExportActions(ViewerActions& actions) {
  // Wrapped in lambdas because the export functions return a path, which the void() actions drop.
  actions.exportHtmlReport = [] { exportHtmlReport(); };
  actions.exportPdfReport = [] { exportPdfReport(); };
  actions.exportExcelReport = [] { exportExcelReport(); };
  actions.openHtmlExport = &openHtmlExport;
  actions.openPdfExport = &openPdfExport;
  actions.openExcelExport = &openExcelExport;
}

void openHtmlExport() { openDialog("Html_Out", "*.html"); }
void openPdfExport() { openDialog("PDF_Out", "*.pdf"); }
void openExcelExport() { openDialog("Excel_Out", "*.xlsx"); }

}  // namespace vexa::reports
