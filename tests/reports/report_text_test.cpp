// The column helpers of the text reports: a number is never printed as asterisks and never cut.
#include "reports/report_text.h"

#include <gtest/gtest.h>

#include "platform/rt/strings.h"

namespace vexa::reports::text {
namespace {

TEST(ReportColumns, NumbersDropDecimalsThenWidenAndAreNeverCut) {
  struct Case {
    std::string text, expected;
  };
  const Case cases[] = {
      {numberText(21.456, 5, 2), "21.46"},
      {numberText(100.52, 5, 2), "100.5"},           // the decimals go first
      {numberText(-11.523, 5, 2), "-11.5"},
      {numberText(123456.7, 5, 1), "123457"},        // then the field widens
      {trimmedNumberText(1234567890123.0, 3), "1234567890123"},
      {rightAligned(numberText(12.5, 6, 1), 11), "       12.5"},
      {rightAligned(numberText(1234.567, 12, 3), 11), "   1234.567"},  // padding of a wider field is not digits
      {rightAligned(numberText(1700000000000.0, 11, 3), 11), "1700000000000"},
      {rightAligned("TOTAL AMOUNT (Kg)", 5), "TOTAL"},   // a text is still cut
      {rightAligned("12-3456", 4), "12-3"},             // as is one that only begins with digits
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

// The mixing column of the feed tables: in the mixer mode a feed's kg in one load of the mixer,
// in the percent mode its share of the amount as fed. Each line fits the column of 11, the unit
// line is the unit centred between dashes as the other caption lines with a unit are, and the
// exports' cell is the bare unit.
TEST(ReportColumns, MixingCaptionsNameTheMixerLoadOrTheAsFedShare) {
  struct Case {
    bool percentMode;
    std::string caption, unit;
  };
  const Case cases[] = {{false, "In a Mixer Load,", "Kg"}, {true, "Share of As Fed,", "%"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    const MixingCaptions captions = mixingCaptions(c.percentMode);
    EXPECT_EQ(captions.firstLine + " " + captions.secondLine, c.caption);
    EXPECT_EQ(captions.unitLine, centred(c.unit, 11, U'-'));
    EXPECT_EQ(captions.unitCell(), c.unit);
    for (const std::string& line : {captions.firstLine, captions.secondLine, captions.unitLine})
      EXPECT_LE(rt::Len(line), 11) << line;
  }
}

}  // namespace
}  // namespace vexa::reports::text
