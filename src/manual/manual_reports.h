#pragma once
// The manual-solution reports: the detail report (doReport) and the summary report
// (summaryReport). Both read the rows of the window's two grids as Calculate left them, build one
// fixed-width text (lines of 100 characters counted in characters, each ended by CR LF), fill
// the global report tables that the HTML, spreadsheet and PDF exports read, and write the text
// to the report file of the problem through writeReportFile.
#include <string>
#include <vector>

#include "manual/manual_grids.h"

namespace vexa::manual {

struct ManualReportInput {
  // Report parameters as the dialog gave them: number of animals (text), weight and currency
  // units, mixing factor (100: percent of the mix, else the mixer capacity in kg).
  std::string animalCountText, weightUnitText, currencyText;
  double mixingMode = 100.0;
  std::vector<std::string> headingLines;  // heading lines of the operation and the ration
  Rows feed, result;                  // the two grids' rows
  std::vector<std::string> resultCaptions;
  std::vector<bool> stock;            // in-stock flag of feed row n at n - 1
  std::vector<std::string> animalDescriptionLines;   // animal description
  std::vector<std::string> roughages; // the roughage list (feed names, INRA codes)
  int nutrientSystem = problem::kStandardSystem;
  std::string problemFile;            // full path of the open problem file
  std::string date, time;             // "DD/MM/YYYY" and "HH:MM:SS"
};

// The number of animals of the typed text and its caption ("25 Ani.", "2.5 Ani.").
double animalCount(const std::string& typed);
std::string animalsCaption(const std::string& typed);

// The report texts; each resets and fills the global report tables (the summary also empties
// the cost-status text, so that no earlier ration's cost stays beside it).
std::string detailReportText(const ManualReportInput& in);
std::string summaryReportText(const ManualReportInput& in);

// Writes the report to the problem file's path with ".TXT" (in the Vexa_TData folder with
// WordPad as the viewer). True when the file was written; otherwise the user was told.
bool doReport(const ManualReportInput& in, bool wordpadViewer);
bool summaryReport(const ManualReportInput& in, bool wordpadViewer);

}  // namespace vexa::manual
