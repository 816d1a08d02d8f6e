#pragma once
// The current report and the choice of report viewer.
//
// Every text report of the program is written in one piece by writeReportFile, which then keeps
// the file's path and text as the current report. The report-viewer setting decides how the
// current report is shown: in the program's own report editor, in the desktop's text editor
// (which stands in for both Notepad and WordPad), or exported as HTML, PDF or a spreadsheet
// file. showCurrentReport is the one dispatcher.
#include <filesystem>
#include <functional>
#include <string>

#include "common/requirement_row.h"

namespace vexa::reports {

// The current report and the two fresh-report flags.
struct CurrentReport {
  std::string reportFile;     // path of the last report file written ("" before the first)
  std::string reportText;     // its text, or the text last saved as plain text in the editor
  bool newSolutionReport = false;  // a solution report was just written: the exports may build files
  bool manualReport = false;   // that fresh report is a manual-solution report
};
CurrentReport& currentReport();

// Writes the text as the whole content of the file. The new content is written beside the
// file and moved over it only when complete, so a failure leaves an old file as it was. On
// success the path and text become the current report and the result is true; on failure
// the user is told "Error creating report file!", the file and the system's reason, and
// "Then try again..."; the current report stays as it was.
bool writeReportFile(const std::filesystem::path& file, const std::string& text);

// Where a solution report of the problem file goes: beside it, its extension replaced by
// ".TXT"; with WordPad as the chosen viewer, in the Vexa_TData folder under the same file
// name with every blank replaced by "_".
std::filesystem::path solutionReportPath(const std::string& problemFile, bool wordpadViewer);

// Report viewers, numbered as in the settings store.
enum Viewer : unsigned {
  kNoViewer = 0,
  kViewerPad = 1,      // the program's own report editor
  kViewerNotepad = 2,  // the desktop's text editor
  kViewerWordpad = 3,  // the desktop's text editor; reports go to the Vexa_TData folder
  kViewerHtml = 4,
  kViewerPdf = 5,
  kViewerExcel = 6,
};

// The number of the first viewer flag that is set, 0 when none is.
unsigned activeViewer();
// Clears the six viewer flags and sets the one with that number (none for another number).
// Changes the flags in use only, not the settings store.
void setActiveViewer(unsigned viewer);

// What showCurrentReport can ask for besides the external editor. An action that is not set does
// nothing.
struct ViewerActions {
  std::function<void()> showReportInEditor;
  std::function<void()> exportHtmlReport, openHtmlExport;
  std::function<void()> exportPdfReport, openPdfExport;
  std::function<void()> exportExcelReport, openExcelExport;
};
// Shows the current report in the chosen viewer: the own editor, the text editor, or while a
// fresh solution report is flagged the export built from the report tables (else an open
// dialog over the export folder). With no viewer chosen the own editor shows it.
void showCurrentReport(const ViewerActions& actions);

// Opens the current report in the desktop's text editor (openInTextEditor) or word processor
// (openInWordProcessor, the text editor when there is none). When no report file exists, an editor named
// by VISUAL or EDITOR opens empty; the desktop's opener needs a file, so the user is told that
// there is no report to show. A missing editor is reported clearly, and so is a report that no
// program opened.
void openInTextEditor();
void openInWordProcessor();
// Whether the word processor (or the text editor standing in for it) can be found.
bool hasWordProcessor();

// Runs the viewer for a freshly written solution report: raises the fresh-report flags
// (manualReport only for a manual report), shows the report, lowers them again.
void showFreshSolutionReport(const ViewerActions& actions, bool manual);

// Shows a text report just written (the current report) in the chosen viewer: the own editor
// or the desktop's text editor; with the HTML, PDF or spreadsheet viewer chosen, whose exports
// are built from a solution's report tables, in the own editor, the choice staying as it was.
void showTextReport(const ViewerActions& actions);

// The report road of a requirement model. A run in report mode writes its text with
// writeReportFile into the data root's Temp_Data folder under `fileName` and returns the file
// it wrote, or no file when the write failed (the user has been told).
RequirementResult writeRequirementReport(const std::string& fileName, const std::string& text);
// Shows the report a run in report mode wrote (showTextReport). A run that wrote none shows
// its note as an error, when it has one (a cancelled run has none), and the result is false.
bool showRequirementReport(const RequirementResult& run, const ViewerActions& actions);

}  // namespace vexa::reports
