#pragma once
// The cells and rows every NASEM report table is made of. A cell is text of its column's
// width; numbers go through the program's one formatter (rounded half away from zero, never
// "-0.00").
#include <initializer_list>
#include <string>
#include <string_view>

#include "models/nasem/nasem_report_table.h"

namespace vexa::nasem::cells {

// The text followed by blanks up to `width`; a longer text is cut to its first `width`
// characters.
std::string label(std::string_view text, int width);
// The text centred in `width` characters, the odd blank on the right.
std::string centred(std::string_view text, int width);
// The text preceded by blanks up to `width`.
std::string right(std::string_view text, int width);
// `width` blanks.
std::string blank(int width);
// The value with `decimals` decimals right-aligned in `width` characters ("." as the point, no
// point for 0 decimals). A value too wide loses decimals first; when even its integer part does
// not fit the cell widens (the printed line is cut at the report's line width).
std::string number(double value, int width, int decimals);
// A number cell without a decimal count: the formatter's default of 2 decimals.
std::string number(double value, int width);
// "Yes" or "No", right-aligned.
std::string yesNo(bool yes, int width);

// A separator row: the first cell as many underscores as the first width, every further cell
// one underscore more than its width, so that the row joined without blanks is as wide as a
// data row joined with one blank between cells.
ReportRow separator(std::initializer_list<int> widths);
// The same length as one cell.
ReportRow separatorCell(std::initializer_list<int> widths);
// A separator row of `first` and then `count` columns of `width`.
ReportRow separator(int first, int count, int width);
// A row of one label cell of `first` width followed by the given cells.
ReportRow labelled(std::string_view text, int first, std::initializer_list<std::string> cells);

// A table of item, value and unit columns: a separator, the heading "Item", "Value" (centred),
// "Unit" and a separator, then rows of a label, a number and a unit.
class ItemTable {
 public:
  struct Line {
    const char* item;
    double value;
    const char* unit;
  };
  ItemTable(int item, int value, int unit, int decimals);
  void add(std::initializer_list<Line> lines);
  void add(ReportRow row) { table_.push_back(std::move(row)); }
  void rule() { table_.push_back(separator({item_, value_, unit_})); }
  ReportRow line(const Line& l) const;
  ReportTable take() { return std::move(table_); }

 private:
  int item_, value_, unit_, decimals_;
  ReportTable table_;
};

// A share of a total in %: part / total x 100, 0 when the total is 0.
double percentOf(double part, double total);
// part / whole, 0 when the whole is 0.
double ratioOf(double part, double whole);

}  // namespace vexa::nasem::cells
