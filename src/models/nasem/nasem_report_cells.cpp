/*
 * Provides the padded text cells, number cells and separator rows that every NASEM report table is
 * built from, on top of the rt padding helpers and widenedNumberText. Separators are runs of
 * underscores whose lengths are chosen so that the joined rule lines up with the data rows under
 * it. ItemTable writes its heading between two rules when it is constructed, then appends one
 * formatted row per item line; callers add the closing rule and hand the table out with take().
 * percentOf and ratioOf return 0 instead of dividing by a zero total.
 */
#include "models/nasem/nasem_report_cells.h"

#include "common/number_cells.h"
#include "platform/rt/strings.h"

namespace vexa::nasem::cells {

namespace {
constexpr int kDefaultDecimals = 2;
}  // namespace

std::string label(std::string_view text, int width) { return rt::PadR(text, width); }

std::string centred(std::string_view text, int width) { return rt::PadC(text, width); }

std::string right(std::string_view text, int width) { return rt::PadL(text, width); }

std::string blank(int width) { return rt::Space(width); }

std::string number(double value, int width, int decimals) {
  return widenedNumberText(value, width, decimals);
}

std::string number(double value, int width) { return number(value, width, kDefaultDecimals); }

std::string yesNo(bool yes, int width) { return right(yes ? "Yes" : "No", width); }

// For widths {20, 11} the cells are 20 and 12 underscores, 32 in all: the width of a 20-character
// cell, one blank and an 11-character cell.
ReportRow separator(std::initializer_list<int> widths) {
  ReportRow row;
  bool first = true;
  for (int w : widths) {
    row.push_back(rt::Replicate("_", first ? w : w + 1));
    first = false;
  }
  return row;
}

// Joins the separator parts into one cell, so {20, 11} gives a single cell of 32 underscores.
ReportRow separatorCell(std::initializer_list<int> widths) {
  std::string cell;
  for (const std::string& part : separator(widths)) cell += part;
  return {cell};
}

// For example, separator(35, 4, 11) gives 35 underscores and then four cells of 12, 83 in all.
ReportRow separator(int first, int count, int width) {
  ReportRow row{rt::Replicate("_", first)};
  for (int i = 0; i < count; ++i) row.push_back(rt::Replicate("_", width + 1));
  return row;
}

ReportRow labelled(std::string_view text, int first, std::initializer_list<std::string> cells) {
  ReportRow row{label(text, first)};
  row.insert(row.end(), cells.begin(), cells.end());
  return row;
}

// The table is not empty after construction: it already holds the rule, heading and rule rows.
ItemTable::ItemTable(int item, int value, int unit, int decimals)
    : item_(item), value_(value), unit_(unit), decimals_(decimals) {
  rule();
  table_.push_back({label("Item", item_), centred("Value", value_), label("Unit", unit_)});
  rule();
}

ReportRow ItemTable::line(const Line& l) const {
  return {label(l.item, item_), number(l.value, value_, decimals_), label(l.unit, unit_)};
}

// Every line takes the single decimal count given to the constructor.
void ItemTable::add(std::initializer_list<Line> lines) {
  for (const Line& l : lines) table_.push_back(line(l));
}

// For example, percentOf(5, 20) is 25, while percentOf(5, 0) is 0.
double percentOf(double part, double total) { return total == 0 ? 0 : part / total * 100; }

double ratioOf(double part, double whole) { return whole == 0 ? 0 : part / whole; }

}  // namespace vexa::nasem::cells
