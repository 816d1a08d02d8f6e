#pragma once
// The line shapes every section of the evaluation report is written in, and the section buffer
// that collects them. A report line is an indent (5 blanks, 10 in a few lines), the content
// padded on the right with blanks, or cut, to the line's width, then CR LF. A labelled value
// line is a label directly followed by a formatted value; where the two pass the width the
// line is written whole. A formatted value is a number rounded half away from zero, right-
// aligned in its length; a number too wide for its length drops decimals first, then widens
// the line.
#include <string>
#include <string_view>

#include "common/number_text.h"
#include "reports/report_text.h"

namespace vexa::nrc2001 {

struct EvalResult;

namespace report {

using reports::text::blanks;
using reports::text::centred;
using reports::text::repeated;
using reports::text::leftAligned;
using reports::text::numberText;
using reports::text::rightAligned;

// A value rounded by roundDecimals and held again in single precision, as the fields hold numbers.
inline float rounded(float x, int decimals) { return static_cast<float>(roundDecimals(x, decimals)); }

class SectionText {
 public:
  // A report line: the indent, the content padded or cut to `width`, CR LF.
  void line(std::string_view content, int width = 60, int indent = 5);
  // A labelled value line: the label directly followed by the value text, padded to `width`;
  // written whole when the two are longer.
  void value(std::string_view label, std::string_view valueText, int width = 60, int indent = 5);
  void value(std::string_view label, double x, int length, int decimals, int width = 60) {
    value(label, numberText(x, length, decimals), width);
  }
  // A title and its underline: as many "-" as the title has characters, on a line of 60.
  void titled(std::string_view title, int width = 60);
  // A run of n blanks.
  void blank(int n);
  // The text as it stands, then CR LF.
  void raw(std::string_view text);
  // The end marker: 5 blanks, "<>" centred in `width`, the whole padded to `padTo` when longer.
  void endMarker(int width = 60, int padTo = 0);

  // Appends the section to the report in one piece.
  void appendTo(EvalResult& r) const;
  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

}  // namespace report
}  // namespace vexa::nrc2001
