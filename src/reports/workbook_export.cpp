/*
 * Turns a report page into a one-sheet .xlsx workbook with libxlsxwriter. writeWorkbook lays out
 * the banner and then every block in order, advancing a single row counter. It writes each cell
 * through a Sheet, which holds the shared formats and the widest text per column. Value cells pass
 * through cellNumber and are written as real numbers, each with a number format that keeps the
 * decimals of its text. Column widths are collected while writing and applied once, just before
 * workbook_close writes the file.
 */
#include "reports/workbook_export.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <system_error>

namespace vexa::reports {

namespace fs = std::filesystem;

// Scans the whole text first and accepts only an optional sign, digits and at most one dot. This
// rejects "1e5", "0x1F", "1,5" and "< 0.000" before from_chars parses it. The decimals are the
// digits after the dot, so "12.500" gives 3, "7." gives 0 and "-.5" gives 1.
std::optional<CellNumber> cellNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // decimals stays -1 until a dot is seen, so a second dot falls to the reject branch.
  std::size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  std::size_t digits = 0;
  int decimals = -1;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      ++digits;
      if (decimals >= 0) ++decimals;
    } else if (c == '.' && decimals < 0) {
      decimals = 0;
    } else {
      return std::nullopt;
    }
  }
  // A sign or a dot alone ("-", "+", ".") holds no digit and is not a number.
  if (digits == 0) return std::nullopt;
  CellNumber n;
  // from_chars rejects a leading '+', so it is skipped, while a '-' is left for from_chars to
  // read; a digit string too large for a double gives an error code and so nothing.
  const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
  if (std::from_chars(begin, text.data() + text.size(), n.value).ec != std::errc()) {
    return std::nullopt;
  }
  n.decimals = std::max(decimals, 0);
  return n;
}

namespace {

// Sheet holds one worksheet's shared cell formats, created once in the constructor, plus a cache
// of number formats per decimal count and the running width of each column.
class Sheet {
 public:
  Sheet(lxw_workbook* wb, lxw_worksheet* ws) : wb_(wb), ws_(ws) {
    bold_ = workbook_add_format(wb);
    format_set_bold(bold_);
    heading_ = workbook_add_format(wb);
    format_set_bold(heading_);
    format_set_font_size(heading_, 12);
    italic_ = workbook_add_format(wb);
    format_set_italic(italic_);
    boldItalic_ = workbook_add_format(wb);
    format_set_bold(boldItalic_);
    format_set_italic(boldItalic_);
    caption_ = workbook_add_format(wb);
    format_set_bold(caption_);
    format_set_align(caption_, LXW_ALIGN_CENTER);
    format_set_border(caption_, LXW_BORDER_THIN);
    format_set_bg_color(caption_, 0xF2F2F2);
    label_ = workbook_add_format(wb);
    format_set_border(label_, LXW_BORDER_THIN);
    centre_ = workbook_add_format(wb);
    format_set_border(centre_, LXW_BORDER_THIN);
    format_set_align(centre_, LXW_ALIGN_CENTER);
    right_ = workbook_add_format(wb);
    format_set_border(right_, LXW_BORDER_THIN);
    format_set_align(right_, LXW_ALIGN_RIGHT);
  }

  // A text that runs on over the cells to its right (headings, notes) leaves the width alone.
  void text(lxw_row_t row, lxw_col_t col, const std::string& s, lxw_format* f,
            bool sizesColumn = true) {
    worksheet_write_string(ws_, row, col, s.c_str(), f);
    if (sizesColumn) widen(col, s.size());
  }

  // "-" is checked first so it is centred, and an empty cell still gets the bordered blank; any
  // other text that is not a plain number is right-aligned text.
  void value(lxw_row_t row, lxw_col_t col, const std::string& s) {
    if (s == "-") {
      text(row, col, s, centre_);
    } else if (const auto n = cellNumber(s)) {
      worksheet_write_number(ws_, row, col, n->value, numberFormat(n->decimals));
      widen(col, s.size());
    } else if (s.empty()) {
      worksheet_write_blank(ws_, row, col, right_);
    } else {
      text(row, col, s, right_);
    }
  }

  // Cached by decimal count, so a sheet adds one format per distinct count: 0 gives "0" and 3
  // gives "0.000".
  lxw_format* numberFormat(int decimals) {
    auto it = numbers_.find(decimals);
    if (it != numbers_.end()) return it->second;
    lxw_format* f = workbook_add_format(wb_);
    format_set_border(f, LXW_BORDER_THIN);
    format_set_align(f, LXW_ALIGN_RIGHT);
    const std::string pattern = decimals > 0 ? "0." + std::string(decimals, '0') : "0";
    format_set_num_format(f, pattern.c_str());
    return numbers_.emplace(decimals, f).first->second;
  }

  // Widths only grow. A new column starts at 8, and a text counts its byte length plus 2, capped
  // at 60. "Total" gives 7 and stays 8, while a 70-byte text gives 60.
  void widen(lxw_col_t col, std::size_t chars) {
    if (col >= widths_.size()) widths_.resize(col + 1, 8);
    widths_[col] = std::max<std::size_t>(widths_[col], std::min<std::size_t>(chars + 2, 60));
  }

  void applyWidths() {
    for (std::size_t c = 0; c < widths_.size(); ++c) {
      worksheet_set_column(ws_, c, c, static_cast<double>(widths_[c]), nullptr);
    }
  }

  lxw_format *bold_, *heading_, *italic_, *boldItalic_, *caption_, *label_, *centre_, *right_;

 private:
  lxw_workbook* wb_;
  lxw_worksheet* ws_;
  std::map<int, lxw_format*> numbers_;
  std::vector<std::size_t> widths_;
};

}  // namespace

// Only the first labelCells cells can be text; cell 0 always is, and a later label that reads as a
// number is not. With labelCells 2, {"Feed A", "12.5", "3"} writes only "Feed A" as text.
bool labelText(const PageBlock& block, std::size_t cell, const std::string& text) {
  if (static_cast<int>(cell) >= block.labelCells) return false;
  return cell == 0 || !cellNumber(text);
}

bool writeWorkbook(const ReportPage& page, const fs::path& file, std::string& why) {
  // The library's scratch files go beside the workbook, not into the system's temporary folder
  // that every other program shares (and that may be small or full).
  std::string scratch = file.has_parent_path() ? file.parent_path().string() : std::string(".");
  lxw_workbook_options options{};
  // options.tmpdir points into scratch, which stays in scope for the whole function, up to
  // workbook_close.
  options.tmpdir = scratch.data();
  lxw_workbook* wb = workbook_new_opt(file.string().c_str(), &options);
  if (!wb) {
    why = "The file " + file.string() + " cannot be created.";
    return false;
  }
  lxw_worksheet* ws = workbook_add_worksheet(wb, "Report");
  Sheet sheet(wb, ws);

  lxw_row_t row = 0;
  sheet.text(row, 0, page.date, sheet.bold_);
  sheet.text(row, 1, page.title, sheet.heading_, false);
  std::error_code ec;
  // The error_code overload keeps a missing or unreadable logo from throwing; the image is simply
  // left out.
  if (!page.logo.empty() && fs::is_regular_file(page.logo, ec)) {
    lxw_image_options options{};
    options.x_scale = 0.5;
    options.y_scale = 0.5;
    worksheet_insert_image_opt(ws, row, 5, page.logo.string().c_str(), &options);
  }
  // Leaves one empty row between the banner and the first block.
  row += 2;

  for (const PageBlock& b : page.blocks) {
    switch (b.kind) {
      case PageBlock::Kind::Heading:
        // A heading is preceded by an empty row unless it is the first line written.
        ++row;
        sheet.text(row++, 0, b.text, sheet.heading_, false);
        break;
      case PageBlock::Kind::SubHeading:
        sheet.text(row++, 0, b.text, sheet.boldItalic_, false);
        break;
      case PageBlock::Kind::Footnote:
        sheet.text(row++, 0, b.text, sheet.italic_, false);
        break;
      case PageBlock::Kind::Note:
        sheet.text(row++, 0, b.text, sheet.label_, false);
        break;
      case PageBlock::Kind::LineTable:
        for (const std::string& l : b.lines) sheet.text(row++, 0, l, sheet.label_, false);
        break;
      case PageBlock::Kind::DataTable:
        // Caption rows come before the data rows, and their texts size the columns.
        for (const Cells& captions : b.captions) {
          for (std::size_t c = 0; c < captions.size(); ++c) {
            sheet.text(row, static_cast<lxw_col_t>(c), captions[c], sheet.caption_);
          }
          ++row;
        }
        for (const Cells& cells : b.rows) {
          for (std::size_t c = 0; c < cells.size(); ++c) {
            const auto col = static_cast<lxw_col_t>(c);
            if (labelText(b, c, cells[c])) {
              sheet.text(row, col, cells[c], sheet.label_);
            } else {
              sheet.value(row, col, cells[c]);
            }
          }
          ++row;
        }
        break;
    }
  }
  // Widths must be set before workbook_close, which writes the file and ends the use of wb and ws.
  sheet.applyWidths();
  const lxw_error err = workbook_close(wb);
  if (err != LXW_NO_ERROR) {
    why = "The file " + file.string() + " cannot be written: " + lxw_strerror(err);
    return false;
  }
  return true;
}

}  // namespace vexa::reports
