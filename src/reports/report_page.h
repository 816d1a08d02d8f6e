#pragma once
// The page of an exported solution report. A fresh solution report is laid out once, from the
// global report tables, as a list of blocks (headings, one-cell notes, tables, footnotes); the
// HTML page, the spreadsheet and the PDF are all drawn from that one layout, so the three
// exports always show the same sections in the same order.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/rt/dates.h"
#include "reports/report_tables.h"

namespace vexa::reports {

struct PageBlock {
  enum class Kind {
    Heading,     // a section heading ("§ LIMITATIONS")
    SubHeading,  // "a) Nutrients:"
    Note,        // one text shown as a single cell below a heading (ration, cost status)
    LineTable,   // one text per row, one cell each (the animal description)
    DataTable,   // caption rows and rows of cells
    Footnote,
  };
  Kind kind = Kind::Heading;
  std::string text;                // Heading, SubHeading, Note, Footnote
  std::vector<std::string> lines;  // LineTable
  CellTable captions, rows;        // DataTable: cells trimmed
  int labelCells = 0;              // DataTable: leading cells of each row that are text
};

struct ReportPage {
  std::string date;       // "DD/MM/YYYY"
  std::string title;      // program line + " - " + title
  std::filesystem::path logo;
  std::vector<PageBlock> blocks;
};

// What the page is made of besides the report tables.
struct PageInput {
  const ReportTables* tables = nullptr;
  std::vector<std::string> animalLines;  // animalDescriptionLines of the active problem
  std::string problemFile;               // full path of the open problem file ("" when none)
  bool manual = false;                   // manualReport: a manual-solution report
  rt::Date date;
  std::string programLine;               // the program name and version ("... V 2.7E")
  std::string title = "OPTIMAL & MANUAL RATION FORMULATION PROGRAM";
  std::filesystem::path logo;            // data root + "Logo_In/OLogox.png"
};

ReportPage buildReportPage(const PageInput& input);

// The input for the program's current state: its report tables, the active problem, today's
// date and the logo in the data root.
PageInput currentPageInput();

}  // namespace vexa::reports
