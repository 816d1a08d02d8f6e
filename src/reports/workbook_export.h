#pragma once
// The spreadsheet export: the report page as an Office Open XML workbook (.xlsx). One sheet
// holds the banner (date, title, the logo when its file exists), then the page's blocks in
// order, one row after another: headings and captions bold, footnotes italic, names and words
// as text and every number cell as a number that keeps the decimals of its text.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "reports/report_page.h"

namespace vexa::reports {

// A value cell read as a number: its value and its decimals ("12.500" -> 12.5 and 3);
// nothing for a text that is not a plain number ("-", "< 0.000", "").
struct CellNumber {
  double value = 0;
  int decimals = 0;
};
std::optional<CellNumber> cellNumber(std::string_view text);

// Whether cell `cell` of a data-table row goes into the workbook as text: the row's name (its
// first cell) and the leading label cells that are words ("Min"); a label cell that reads as a
// number (the price beside an unselected feed's name) is a number like every value cell.
bool labelText(const PageBlock& block, std::size_t cell, const std::string& text);

// Writes the workbook at `file` (created or overwritten). False with the reason in `why`.
bool writeWorkbook(const ReportPage& page, const std::filesystem::path& file, std::string& why);

}  // namespace vexa::reports
