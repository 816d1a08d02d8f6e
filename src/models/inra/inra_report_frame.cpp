/*
 * Builds an INRA requirement report line by line into one ReportText. The constructor writes the
 * heading, the report title and the animal-definition header with its kind title. value, trimmed,
 * textLine and textValue then add labelled lines, requirements() opens the second section, and
 * note() appends wrapped remarks. finish() writes the closing "<>" and returns the whole text. The
 * lines come out in the order the calls are made, so a caller goes constructor, definition lines,
 * requirements(), requirement lines, notes, then finish() once.
 */
#include "models/inra/inra_report_frame.h"

#include "common/number_cells.h"
#include "platform/rt/strings.h"

namespace vexa::inra {

namespace text = reports::text;

InraReport::InraReport(const char* programTitle, const char* reportTitle, const std::string& kindTitle,
                       const reports::ReportStamp& stamp) {
  reports::requirementReportHeading(out_, text::programTitle(), programTitle, stamp);
  out_.blank();
  out_.line(text::blanks(5) + reportTitle);
  out_.blank();
  out_.line(text::blanks(5) + "\xC2\xA7 ANIMAL DEFINATION");
  out_.line(text::blanks(7) + kindTitle);
}

void InraReport::value(const char* label, int labelWidth, double value, int width, const char* unit, int decimals,
                       int fieldWidth) {
  std::string number = widenedNumberText(value, width, decimals);
  // Padding happens only when the number is shorter than the field. A wider number is written
  // whole, which pushes the unit to the right.
  if (rt::Len(number) < fieldWidth) number = rt::PadL(number, fieldWidth);
  out_.line(text::blanks(7) + text::leftAligned(label, labelWidth) + number + unit);
}

void InraReport::trimmed(const char* label, int labelWidth, double value, const char* unit) {
  out_.line(text::blanks(7) + text::leftAligned(label, labelWidth) + rt::AllTrim(widenedNumberText(value, 6, 2)) + unit);
}

void InraReport::textLine(const char* label, int labelWidth, const std::string& value) {
  out_.line(text::blanks(7) + text::leftAligned(label, labelWidth) + value);
}

void InraReport::textValue(const char* label, int labelWidth, const std::string& value, int fieldWidth) {
  out_.line(text::blanks(7) + text::leftAligned(label, labelWidth) + text::rightAligned(value, fieldWidth));
}

void InraReport::requirements() {
  out_.blank();
  out_.line(text::blanks(5) + "\xC2\xA7 NUTRIENT REQUIREMENTS");
}

void InraReport::note(const std::string& text) {
  // noted_ makes the blank line appear only before the first note, so later notes follow one
  // another directly.
  if (!noted_) out_.blank();
  noted_ = true;
  // The text wraps at the report width minus the indent: with 100-character lines that is 93.
  constexpr int kIndent = 7, kWidth = reports::kReportWidth - kIndent;
  std::string rest = rt::AllTrim(text);
  while (rt::Len(rest) > kWidth) {
    // One extra character is taken so that a blank lying just after a full-width line still counts
    // as a place to cut.
    std::string head = rt::Left(rest, kWidth + 1);
    const std::size_t cut = head.rfind(' ');
    // With no blank to cut at, or only one at the very start, the line is cut hard at the full
    // width instead.
    if (cut == std::string::npos || cut == 0) {
      head = rt::Left(rest, kWidth);
      rest = rt::SubStr(rest, kWidth + 1);
    } else {
      rest = rest.substr(cut + 1);
      head = head.substr(0, cut);
    }
    out_.line(text::blanks(kIndent) + head);
    // Leading blanks left after the cut are trimmed, so a wrapped line never starts with a blank.
    rest = rt::AllTrim(rest);
  }
  out_.line(text::blanks(kIndent) + rest);
}

std::string InraReport::finish(bool directly) {
  // Only a caller passing directly (the dairy cow report) gets "<>" right after the last value
  // line, with no blank before it.
  if (!directly) out_.blank();
  out_.line(text::centred("<>", reports::kReportWidth));
  return out_.str();
}

}  // namespace vexa::inra
