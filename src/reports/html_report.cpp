/*
 * Turns a ReportPage into one HTML string, and names and writes the export files. The Page helper
 * appends CR LF-ended lines to a single buffer. htmlPage writes the fixed head and style rules,
 * then a header table of date, title and logo, then one fragment per page block in block order.
 * Label, caption and heading texts pass through turkishToEntity on their way in. The export clock
 * lives in one function-local slot; exportNow reads it, and its stamp feeds makeExportTimestamp
 * and makeReportFileName.
 */
#include "reports/html_report.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "common/message_boxes.h"
#include "platform/prompt/clock.h"
#include "platform/win/folders.h"

namespace vexa::reports {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCrLf = "\r\n";

// UTF-8 letters and their character references, in the order the page has always used.
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"Ğ", "&#286;"}, {"Ü", "&#220;"}, {"İ", "&#304;"}, {"Ş", "&#350;"}, {"Ö", "&#214;"},
    {"Ç", "&#199;"}, {"ğ", "&#287;"}, {"ü", "&#252;"}, {"ı", "&#305;"}, {"ş", "&#351;"},
    {"ö", "&#246;"}, {"ç", "&#231;"}, {"§", "&sect;"},
};

// Accumulates the page text in `out`. Each writer appends whole lines, so the block fragments
// follow each other in the order the writers are called.
class Page {
 public:
  void line(std::string_view s) {
    out.append(s);
    out.append(kCrLf);
  }
  void heading(std::string_view text) {
    line("  <h4 style=\"margin-top: 30px;\">" + turkishToEntity(text) + "</h4>");
  }
  void subHeading(std::string_view text) {
    line("  <h4 class=\"italic\">" + turkishToEntity(text) + "</h4>");
  }
  void footnote(std::string_view text) {
    line("  <h6 class=\"italic\">" + turkishToEntity(text) + "</h6>");
  }
  // Rows of one text cell each, inside a table of their own.
  void lineTable(const std::vector<std::string>& lines) {
    line("  <table>");
    line("    <tbody>");
    for (const std::string& l : lines) {
      line("      <tr>");
      line("    <td>" + turkishToEntity(l) + "</td>");
      line("      </tr>");
    }
    line("    </tbody>");
    line("    </table>");
  }
  // The first labelCells cells of a row are plain left-aligned text, a cell that is exactly "-" is
  // centred, and any other cell is right-aligned. With labelCells 2, the row {"Corn", "Kg",
  // "12.5", "-"} gives two plain cells, a right-aligned 12.5 and a centred dash.
  void dataTable(const PageBlock& b) {
    line("  <table>");
    line("    <thead>");
    for (const Cells& row : b.captions) {
      line("      <tr>");
      for (const std::string& c : row) line("    <th class=\"text-center\">" + turkishToEntity(c) + "</th>");
      line("      </tr>");
    }
    line("    </thead>");
    line("    <tbody>");
    for (const Cells& row : b.rows) {
      line("      <tr>");
      for (std::size_t i = 0; i < row.size(); ++i) {
        const std::string& c = row[i];
        if (static_cast<int>(i) < b.labelCells) {
          line("    <td>" + turkishToEntity(c) + "</td>");
        } else if (c == "-") {
          line("        <td class=\"text-center\">-</td>");
        } else {
          line("        <td class=\"text-right\">" + turkishToEntity(c) + "</td>");
        }
      }
      line("      </tr>");
    }
    line("    </tbody>");
    line("  </table>");
  }
  std::string out;
};

// Empty until setExportClock installs a function; while it is empty, exportNow falls back to the
// wall clock.
ExportClock& clockSlot() {
  static ExportClock clock;
  return clock;
}

// Two digits with a leading zero, as the time stamp needs: 9 gives "09" and 45 gives "45".
std::string two(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

}  // namespace

// Walks the text byte by byte. The four HTML-special characters are escaped first; otherwise each
// table letter is compared against as many bytes as its UTF-8 form has, and any other byte is
// copied as it is. So "A&Ş" becomes "A&amp;&#350;", and the output is never scanned again, so
// nothing is escaped twice.
std::string turkishToEntity(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    switch (c) {
      case '&': out += "&amp;"; ++i; continue;
      case '<': out += "&lt;"; ++i; continue;
      case '>': out += "&gt;"; ++i; continue;
      case '"': out += "&quot;"; ++i; continue;
      default: break;
    }
    bool replaced = false;
    for (const auto& [letter, entity] : kEntities) {
      if (text.substr(i, letter.size()) == letter) {
        out += entity;
        i += letter.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

std::string fileUrl(const fs::path& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  const std::string p = path.generic_string();
  if (p.empty() || p.front() != '/') url += '/';
  for (unsigned char c : p) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

std::string htmlPage(const ReportPage& page) {
  Page h;
  h.line("<!DOCTYPE html>");
  h.line("<html>");
  h.line("<head>");
  h.line("  <meta charset=\"UTF-8\">");
  h.line("  <meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">");
  h.line("<style>");
  for (const char* rule : {
           "    body { font-family: Arial, sans-serif; margin: 20px; }",
           "    h1 { color: darkblue; text-align: center; }",
           "    table { border-collapse: collapse; margin-top: 20px; width: auto; }",
           "    th, td { border: 1px solid #999; padding: 8px; text-align: left; }",
           "    th { background-color: #f2f2f2; font-weight: bold; }",
           "    tr:nth-child(even) { background-color: #f9f9f9; }",
           "    .text-right { text-align: right; }",
           "    .text-center { text-align: center; }",
           "    .text-left { text-align: left; }",
           "  .italic { font-style: italic; }",
       }) {
    h.line(rule);
  }
  h.line("  </style>");
  h.line("</head>");
  h.line("<body>");
  h.line("  <div style=\"border-bottom: 2px solid #ddd; padding-bottom: 10px; margin-bottom: 20px;\">");
  h.line("    <table style=\"width: 80%;\">");
  h.line("      <tr>");
  h.line("        <td style=\"width: 20%; text-align: right;\">");
  h.line("          <h4 style=\"margin: 0;\">" + page.date + "</h4>");
  h.line("        </td>");
  h.line("        <td style=\"width: 60%; text-align: center;\">");
  h.line("          <h4 style=\"margin: 0;\">" + turkishToEntity(page.title) + "</h4>");
  h.line("        </td>");
  h.line("        <td style=\"width: 20%; text-align: left;\">");
  // A logo the installation does not have is left out rather than shown as a broken image.
  std::error_code ec;
  if (!page.logo.empty() && std::filesystem::is_regular_file(page.logo, ec)) {
    h.line("    <img src=\"" + turkishToEntity(fileUrl(page.logo)) +
           "\" alt=\"Logo\" style=\"height: 80px;\">");
  }
  h.line("        </td>");
  h.line("      </tr>");
  h.line("    </table>");
  h.line("  </div>");
  for (const PageBlock& b : page.blocks) {
    switch (b.kind) {
      case PageBlock::Kind::Heading: h.heading(b.text); break;
      case PageBlock::Kind::SubHeading: h.subHeading(b.text); break;
      case PageBlock::Kind::Footnote: h.footnote(b.text); break;
      case PageBlock::Kind::Note: h.lineTable({b.text}); break;
      case PageBlock::Kind::LineTable: h.lineTable(b.lines); break;
      case PageBlock::Kind::DataTable: h.dataTable(b); break;
    }
  }
  // Appended straight to the buffer, so the page ends without a final CR LF.
  h.out += "</body></html>";
  return h.out;
}

ExportClock setExportClock(ExportClock clock) { return std::exchange(clockSlot(), std::move(clock)); }

// An installed clock wins. Otherwise the application's wall time is converted to local time;
// tm_year counts from 1900 and tm_mon from 0, hence the +1900 and +1.
ExportStamp exportNow() {
  if (clockSlot()) return clockSlot()();
  const std::time_t t = std::chrono::system_clock::to_time_t(appClock().wallTime());
  std::tm local{};
  localtime_r(&t, &local);
  return {rt::Date::fromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday), local.tm_hour,
          local.tm_min};
}

// The date text, an underscore, then hour and minute in two digits each; 9:07 gives a time part of
// "0907".
std::string makeExportTimestamp(const ExportStamp& stamp) {
  return rt::DToS(stamp.date) + "_" + two(stamp.hour) + two(stamp.minute);
}

std::string makeReportFileName(std::string_view base, std::string_view extension,
                               const ExportStamp& stamp) {
  // Only ASCII upper-case letters are lowered, so "HTML" gives "html" and every other byte stays
  // as it is.
  std::string ext(extension);
  for (char& c : ext) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return std::string(base) + "_" + makeExportTimestamp(stamp) + "." + ext;
}

bool writeHtmlReport(const ReportPage& page, const fs::path& file) {
  // The folder is created first, and the write is not attempted when that fails. Either failure
  // shows the same message once and returns false.
  if (!win::createFolderTree(file.parent_path()) || !win::writeFileAtomic(file, htmlPage(page))) {
    showMessage("The report could not be saved!");
    return false;
  }
  return true;
}

}  // namespace vexa::reports
