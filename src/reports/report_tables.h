#pragma once
// The global report tables. While a solution report is written as text, its writer lays the
// same content out as tables of cell texts, so that the HTML, spreadsheet and PDF export can
// rebuild the report without reading the text file. Each section is a pair: a caption table
// (caption rows, each a list of caption cells) and a row table (rows of cell texts). Cells are
// laid out to their column width exactly as in the text report; readers trim them.
//
// setSummary resets the tables at the start of every solution report; they then hold that report
// until the next one.
#include <string>
#include <vector>

namespace vexa::reports {

using Cells = std::vector<std::string>;
using CellTable = std::vector<Cells>;

struct ReportTables {
  bool summaryReport = false;  // true: a summary report, false: a detail report
  // Selected feeds, unselected feeds, nutrient, ratio, feed and group limitations, and a
  // seventh pair that the solution reports leave empty.
  CellTable selectedFeedCaptions, selectedFeedRows;
  CellTable unselectedFeedCaptions, unselectedFeedRows;
  CellTable nutrientLimitCaptions, nutrientLimitRows;
  CellTable ratioLimitCaptions, ratioLimitRows;
  CellTable feedLimitCaptions, feedLimitRows;
  CellTable groupLimitCaptions, groupLimitRows;
  CellTable extraCaptions, extraRows;
  std::string costStatusText;  // cost-status text of the last solution report
  // The basis the feed limits are shown on ("Kg As Fed", "Kg DM"); empty when the report
  // does not say.
  std::string feedLimitUnit;
  int selectedFeedCount = 0;        // feeds in the ration, amount above 0 (detail report)
  int runFeedCount = 0;         // feeds of the run (detail report)
  // True while the selected feeds of the last solution report are split into roughages and
  // concentrates (the problem file is in the ration register).
  bool roughageSplit = false;
};

// The program's one set of report tables.
ReportTables& reportTables();

// Prepares the tables for a new solution report: every caption and row table is emptied and
// the summary flag set, the feed limits' unit cleared. The cost text and the two feed counts
// are left as they are.
void setSummary(bool summary);

}  // namespace vexa::reports
