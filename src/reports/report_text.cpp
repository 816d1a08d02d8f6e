/*
 * Supplies the building blocks of the text reports. The `text` namespace holds padding and number
 * helpers, and ReportText is an accumulator that pads every line to kReportWidth and ends it with
 * CR LF. The writers add headings, wrapped notes, paragraphs and the handed-over requirement rows
 * to a ReportText. They only append, so their call order is the order of the lines.
 */
#include "reports/report_text.h"

#include "version.h"
#include "common/number_cells.h"
#include "common/number_text.h"
#include "platform/prompt/clock.h"
#include "platform/rt/dates.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "platform/rt/utf8.h"

namespace vexa::reports {

namespace text {

std::string blanks(int n) { return rt::Space(n); }

// The character is encoded as UTF-8 once and that byte sequence is repeated, so a non-ASCII
// character gives n whole characters rather than n bytes.
std::string repeated(char32_t c, int n) {
  std::string one;
  rt::appendUtf8(one, c);
  return rt::Replicate(one, n);
}

std::string leftAligned(std::string_view t, int n) { return rt::PadR(t, n); }
namespace {

// A number as the report writes it: blanks, an optional minus, digits, an optional point and
// digits.
bool isNumberText(std::string_view t) {
  // " -12.50" passes, while "12.", ".5", "-" and "1e3" fail; a point needs digits on both sides.
  const std::string trimmed = rt::AllTrim(t);
  std::size_t i = !trimmed.empty() && trimmed[0] == '-' ? 1 : 0;
  const std::size_t firstDigit = i;
  while (i < trimmed.size() && trimmed[i] >= '0' && trimmed[i] <= '9') ++i;
  if (i == firstDigit) return false;
  if (i < trimmed.size() && trimmed[i] == '.') {
    const std::size_t point = ++i;
    while (i < trimmed.size() && trimmed[i] >= '0' && trimmed[i] <= '9') ++i;
    if (i == point) return false;
  }
  return i == trimmed.size();
}

}  // namespace

std::string rightAligned(std::string_view t, int n) {
  // A number is never cut: without its leading blanks it is right-aligned, or written whole.
  if (rt::Len(t) > n && isNumberText(t)) {
    const std::string number = rt::LTrim(t);
    return rt::Len(number) >= n ? number : rt::PadL(number, n);
  }
  return rt::PadL(t, n);
}
std::string centred(std::string_view t, int n, char32_t fill) { return rt::PadC(t, n, fill); }
std::string numberText(double x, int w, int d) { return widenedNumberText(x, w, d); }
// Formats the number in width 11, then drops the leading blanks.
std::string trimmedNumberText(double x, int d) { return rt::LTrim(numberText(x, 11, d)); }
std::string programTitle() { return std::string(kProgramName) + " V " + kProgramVersion; }

}  // namespace text

MixingCaptions mixingCaptions(bool percentMode) {
  if (percentMode) return {"Share of", "As Fed,", "-----%-----"};
  return {"In a", "Mixer Load,", "----Kg-----"};
}

std::string MixingCaptions::unitCell() const { return rt::StrTran(unitLine, "-"); }

void ReportText::line(std::string_view content) { raw(rt::PadR(content, kReportWidth)); }

void ReportText::blank() { raw(rt::Space(kReportWidth)); }

void ReportText::raw(std::string_view content) {
  text_ += content;
  text_ += kCrLf;
}

ReportStamp reportStampNow() {
  const auto now = appClock().wallTime();
  return {rt::DToC(rt::DateOf(now)), rt::TimeOf(now)};
}

void requirementReportHeading(ReportText& out, std::string_view title, std::string_view program,
                              const ReportStamp& stamp) {
  out.line(text::centred(title, kReportWidth));
  out.line(text::centred(program, kReportWidth));
  out.line(text::centred("Date: " + stamp.date + text::blanks(2) + "Time: " + stamp.time, kReportWidth));
}

namespace {

// `lead`, a blank and `text` in lines of the report width, broken between words; the lines
// after the first start with `indent`.
void wrapped(ReportText& out, const std::string& lead, std::string_view text, const std::string& indent) {
  std::string line = lead;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string word(text.substr(start, end - start));
    // A line holding only the indent always takes the next word, so a word wider than the report
    // gets a line of its own rather than leaving an empty line. Words are split at single spaces,
    // so two spaces in a row give an empty word.
    if (rt::Len(line) + 1 + rt::Len(word) > kReportWidth && line != indent) {
      out.line(line);
      line = indent + word;
    } else {
      // The first line joins lead and word with a blank; a fresh indented line adds no blank.
      line += (line == indent ? "" : " ") + word;
    }
    start = end + 1;
  }
  out.line(line);
}

}  // namespace

void needNotes(ReportText& out, const std::vector<std::string>& notes) {
  if (notes.empty()) return;
  out.blank();
  // Each note in lines of the report width; the lines after the first are indented under its
  // text.
  for (const std::string& note : notes) wrapped(out, "NOTE:", note, std::string(6, ' '));
}

void paragraph(ReportText& out, std::string_view text, int margin) {
  out.blank();
  const std::string lead(static_cast<std::size_t>(margin), ' ');
  const std::string indent = lead + "  ";
  std::size_t start = 0;
  // The <= lets a text ending in a newline yield one last empty part, and lets empty text yield a
  // line holding only the margin.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view part = text.substr(start, end - start);
    const std::size_t space = part.find(' ');
    // The first word of each part stays on the lead line whatever its length. The rest of the part
    // wraps under an indent two blanks deeper than the margin.
    const std::string first = lead + std::string(part.substr(0, space));
    wrapped(out, first, space == std::string_view::npos ? std::string_view() : part.substr(space + 1),
            indent);
    start = end + 1;
  }
}

void handedOverRows(ReportText& out, const std::vector<RequirementRow>& rows,
                    const std::vector<std::string>& note, std::string_view none) {
  out.blank();
  out.line(text::blanks(5) + "§ ROWS HANDED OVER TO THE NUTRIENT TABLE");
  for (const std::string& line : note) out.line(text::blanks(7) + line);
  if (rows.empty()) {
    // With a lead of six blanks and an indent of seven, the joining blank puts "NONE" at column 7,
    // where any later lines start.
    wrapped(out, text::blanks(6), none.empty() ? "NONE" : none, text::blanks(7));
    return;
  }
  out.line(text::blanks(7) + text::leftAligned("NUTRIENT", kRequirementNameWidth) + text::leftAligned("UNIT", kRequirementUnitWidth) +
           text::rightAligned("FIXED", kRequirementCellWidth + 1) + text::rightAligned("MINIMUM", kRequirementCellWidth + 1) +
           text::rightAligned("MAXIMUM", kRequirementCellWidth + 1));
  for (const RequirementRow& row : rows) {
    // Cells 2 to 4 are written as given, one blank apart. Each heading is right-aligned in
    // kRequirementCellWidth + 1, so the cells line up under the headings only when each holds
    // kRequirementCellWidth characters.
    out.line(text::blanks(7) + text::leftAligned(row[0], kRequirementNameWidth) + text::leftAligned(row[1], kRequirementUnitWidth) + " " +
             row[2] + " " + row[3] + " " + row[4]);
  }
}

}  // namespace vexa::reports
