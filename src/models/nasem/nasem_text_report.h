#pragma once
// buildTextReport: the NASEM text report of an evaluation, built from the report tables of the chosen
// sections. Four head lines (program, module, date and time), then each chosen section from 1 to
// 9 in that order, whatever the order of the list: title lines, its tables row by row (a table
// line is 3 blanks and the joined row, padded or cut to the section's width of 90, 120 or 135),
// and fixed footnotes. Every line ends in CR LF.
#include <string>
#include <string_view>
#include <vector>

#include "models/nasem/nasem_report_table.h"

namespace vexa {
class Clock;
}

namespace vexa::nasem {

// `sections` numbers 1 to 9 (others are ignored); `animalType` is the first item of the animal
// definition ("Lactating Cow" adds sub-section 1.3 and a footnote of 6.2); only the tables of the
// listed sections are read. The date and time come from `clock`.
std::string buildTextReport(const std::vector<int>& sections, std::string_view animalType,
                     const NasemReportTables& tables, const Clock& clock);

// One table as report lines (no line ends): each row joined, with one blank between cells except
// in the plain rows (1-based; 0 stands for the last row, -2 for two above it), padded or cut to
// `width`, after 3 blanks. Exposed for tests.
std::vector<std::string> tableLines(const ReportTable& table, int width,
                                    const std::vector<int>& plainRows);

}  // namespace vexa::nasem
