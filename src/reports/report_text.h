#pragma once
// Building fixed-width text reports. A report is one text of lines counted in characters
// (never bytes), each ended by CR LF; most lines are padded with blanks or cut to the report
// width of 100 characters. The short helpers lay out one column:
//   blanks(n)                 n blanks
//   repeated(c, n)            the character c repeated n times
//   leftAligned(t, n)         t left-aligned in n characters, cut to n when longer
//   rightAligned(t, n)        t right-aligned in n characters, cut to its first n when longer; a
//                             number (numberText's text) is never cut: without its leading
//                             blanks it fits or stands whole
//   centred(t, n)             t centred in n characters, the odd fill character on the right
//   numberText(x, w, d)       x rounded to d decimals (half away from zero), written with d
//                             decimals (no point for 0), right-aligned in w; a number too wide
//                             drops decimals first, then widens the field (widenedNumberText): a
//                             report never prints asterisks for it. Cells of the problem's tables
//                             keep rt::Str's fixed width instead.
//   trimmedNumberText(x, d)   numberText(x, 11, d) without the blanks in front of it
// A figure is rounded for a report by roundDecimals (common/number_text.h).
#include <string>
#include <string_view>
#include <vector>

#include "common/requirement_row.h"

namespace vexa::reports {

inline constexpr int kReportWidth = 100;
inline constexpr const char* kCrLf = "\r\n";

namespace text {
std::string blanks(int n);
std::string repeated(char32_t c, int n);
std::string leftAligned(std::string_view t, int n);
std::string rightAligned(std::string_view t, int n);
std::string centred(std::string_view t, int n, char32_t fill = U' ');
std::string numberText(double x, int w, int d);
std::string trimmedNumberText(double x, int d);
// The program's name and version as the first line of a report shows it ("Vexa_Qlv V 2.7E").
std::string programTitle();
}  // namespace text

// The three caption lines over the mixing column of the feed tables of the solution and manual
// reports, each fitting 11 characters centred. In the mixer mode the column holds each feed's kg
// in one load of the mixer capacity typed for the report; in the percent mode each feed's share
// in % of the amount given as fed.
struct MixingCaptions {
  std::string firstLine;   // "In a", "Share of"
  std::string secondLine;  // "Mixer Load,", "As Fed,"
  std::string unitLine;    // the unit centred between dashes: "----Kg-----", "-----%-----"
  // The unit line's cell in the tables of the exports: the unit without its dashes.
  std::string unitCell() const;
};
MixingCaptions mixingCaptions(bool percentMode);

// A report text built line by line.
class ReportText {
 public:
  // The content padded or cut to the report width, then CR LF.
  void line(std::string_view content);
  // A line of blanks of the report width.
  void blank();
  // The content as it stands (neither padded nor cut), then CR LF.
  void raw(std::string_view content);

  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

// The notes of the needs a model computed below 0 and handed over as 0, after a blank line,
// each "NOTE: " and the note, broken between words into lines of the report width; nothing
// when there are none.
void needNotes(ReportText& out, const std::vector<std::string>& notes);

// `text` after a blank line, each of its lines `margin` blanks in and broken between words into
// lines of the report width, the lines after the first of each two blanks further in.
void paragraph(ReportText& out, std::string_view text, int margin);

// The rows a model hands to the nutrient table, after a blank line under the heading
// "§ ROWS HANDED OVER TO THE NUTRIENT TABLE": the `note` lines (when any), a caption line, then
// each row's name, unit, fixed value, lower and upper limit exactly as the table gets them
// (blank cells stay blank). Without rows, `none` says why nothing is handed over.
void handedOverRows(ReportText& out, const std::vector<RequirementRow>& rows,
                    const std::vector<std::string>& note = {}, std::string_view none = {});

// The date ("DD/MM/YYYY") and time of day ("HH:MM:SS") a report heading shows.
struct ReportStamp {
  std::string date;
  std::string time;
};
// Now, by the program's clock (appClock()).
ReportStamp reportStampNow();

// The three centred lines that head a requirement report: the program's name and version as
// `title` gives them, the program line, and "Date: " ... "  Time: " ....
void requirementReportHeading(ReportText& out, std::string_view title, std::string_view program,
                              const ReportStamp& stamp);

}  // namespace vexa::reports
