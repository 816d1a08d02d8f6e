/*
 * Keeps one process-wide current report and sends it to the viewer chosen in the settings.
 * writeReportFile stores both the path and the text of each report it writes, and
 * showRequirementReport can load them again from a requirement run's file. activeViewer reads the
 * six viewer flags of the settings in order, and showCurrentReport switches on that number: either
 * to the desktop editor helpers here or to the ViewerActions callbacks the caller supplies.
 * showFreshSolutionReport and showTextReport wrap the dispatcher, changing the fresh-report flags
 * or the active viewer for the call and putting them back afterwards.
 */
#include "reports/current_report.h"

#include <array>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/files.h"
#include "common/settings_store.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "platform/win/external_programs.h"
#include "platform/win/folders.h"
#include "platform/win/places.h"

namespace vexa::reports {

namespace fs = std::filesystem;

namespace {
// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string, because
// the stream iterators then yield nothing.
std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

// Function-local static: one instance for the whole process, built on first use.
CurrentReport& currentReport() {
  static CurrentReport report;
  return report;
}

bool writeReportFile(const fs::path& file, const std::string& text) {
  // The preset text covers an empty path, where writeFileAtomic is never called; otherwise the
  // call is handed this string to fill with its own reason.
  std::string error = "the report has no file name";
  if (file.empty() || !win::writeFileAtomic(file, text, &error)) {
    // An empty path has no file or folder to name, so the message then carries only the reason.
    const std::string where =
        file.empty() ? std::string() : file.filename().string() + " in " + file.parent_path().string() + ": ";
    errorBox("Error creating report file!\n\n" + where + win::failureReason(error) + "\n\nThen try again...");
    return false;
  }
  // Only a successful write reaches this point, so a failed write leaves the report shown before
  // intact.
  CurrentReport& current = currentReport();
  current.reportFile = file.string();
  current.reportText = text;
  return true;
}

fs::path solutionReportPath(const std::string& problemFile, bool wordpadViewer) {
  // For example "C:\Data\My ration.VX" gives "C:\Data\My ration.TXT", and with the WordPad viewer
  // "My_ration.TXT" in the data folder.
  const std::string path = problemPathWithoutExtension(problemFile) + ".TXT";
  if (!wordpadViewer) return fs::path(path);
  return win::tDataFolder() / rt::StrTran(afterLastSeparator(path), " ", "_");
}

namespace {

// Pointers into the live settings, in viewer-number order: index i is viewer i + 1, so this order
// must match the Viewer enum.
std::array<bool*, 6> viewerFlags() {
  AppSettings& s = settings();
  return {&s.viewInPad,  &s.viewInNotepad, &s.viewInWordpad,
          &s.viewAsHtml, &s.viewAsPdf,     &s.viewAsExcel};
}

void run(const std::function<void()>& action) {
  if (action) action();
}

bool fileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

// The current report in the desktop's text editor or word processor.
void openInDesktopProgram(win::ExternalProgram program) {
  const std::string& file = currentReport().reportFile;
  if (fileExists(file)) {
    win::openWrittenFile(program, file);
    return;
  }
  const win::ExternalCommand editor = win::findExternal(program);
  if (!editor.found()) {
    errorBox(editor.missingText);
  } else if (editor.argv.front() == "xdg-open") {
    infoBox("There is no report to show.");
  } else {
    win::startExternal(program);
  }
}

}  // namespace

unsigned activeViewer() {
  const auto flags = viewerFlags();
  // The first set flag wins: with both the pad and HTML flags set, the result is 1.
  for (unsigned i = 0; i < flags.size(); ++i) {
    if (*flags[i]) return i + 1;
  }
  return kNoViewer;
}

void setActiveViewer(unsigned viewer) {
  const auto flags = viewerFlags();
  // For viewers 1 to 6 exactly one flag ends up set; 0 or a number above 6 clears them all.
  for (unsigned i = 0; i < flags.size(); ++i) *flags[i] = (i + 1 == viewer);
}

void showCurrentReport(const ViewerActions& actions) {
  // Read before dispatching: it decides whether an export is built anew or the user picks an
  // existing one.
  const bool fresh = currentReport().newSolutionReport;
  switch (activeViewer()) {
    case kViewerPad:
    case kNoViewer:  // nothing chosen yet (a new settings store): the report still shows
      run(actions.showReportInEditor);
      break;
    case kViewerNotepad:
      openInTextEditor();
      break;
    case kViewerWordpad:
      openInWordProcessor();
      break;
    case kViewerHtml:
      run(fresh ? actions.exportHtmlReport : actions.openHtmlExport);
      break;
    case kViewerPdf:
      run(fresh ? actions.exportPdfReport : actions.openPdfExport);
      break;
    case kViewerExcel:
      run(fresh ? actions.exportExcelReport : actions.openExcelExport);
      break;
    default:
      break;
  }
}

void openInTextEditor() { openInDesktopProgram(win::ExternalProgram::TextEditor); }
void openInWordProcessor() { openInDesktopProgram(win::ExternalProgram::WordProcessor); }

bool hasWordProcessor() { return win::findExternal(win::ExternalProgram::WordProcessor).found(); }

void showFreshSolutionReport(const ViewerActions& actions, bool manual) {
  CurrentReport& current = currentReport();
  current.newSolutionReport = true;
  current.manualReport = manual;
  showCurrentReport(actions);
  current.newSolutionReport = false;
  current.manualReport = false;
}

RequirementResult writeRequirementReport(const std::string& fileName, const std::string& text) {
  RequirementResult result;
  // The parent folder is created because fileName may include subfolders below the temp data
  // folder.
  const fs::path file = win::tempDataFolder() / fileName;
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);  // a failure is told by the write below
  if (writeReportFile(file, text)) {
    result.decimalsChanged = true;
    result.reportFile = file.string();
  }
  return result;
}

void showTextReport(const ViewerActions& actions) {
  const unsigned viewer = activeViewer();
  // Viewers 0 to 3 can show a plain text report as it is.
  if (viewer <= kViewerWordpad) {
    showCurrentReport(actions);
    return;
  }
  // The HTML, PDF and spreadsheet exports are built from the solution's report tables: a text
  // report shows in the own editor, and the chosen viewer stays as it was.
  setActiveViewer(kViewerPad);
  showCurrentReport(actions);
  // Put back after showing, so the flags in use end as they began.
  setActiveViewer(viewer);
}

bool showRequirementReport(const RequirementResult& run, const ViewerActions& actions) {
  if (run.reportFile.empty()) {
    if (!run.note.empty()) errorBox(run.note);
    return false;
  }
  CurrentReport& current = currentReport();
  if (current.reportFile != run.reportFile) {
    // Another report was written after this one: show the model's own file.
    current.reportFile = run.reportFile;
    // The text is read from disk; a file that cannot be read gives an empty text.
    current.reportText = fileText(run.reportFile);
  }
  showTextReport(actions);
  return true;
}

}  // namespace vexa::reports
