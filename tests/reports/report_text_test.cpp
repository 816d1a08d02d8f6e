// The column helpers of the text reports: a number is never printed as asterisks and never cut.
#include "reports/report_text.h"

#include <gtest/gtest.h>

namespace vexa::reports::text {
namespace {

TEST(ReportColumns, NumbersDropDecimalsThenWidenAndAreNeverCut) {
  struct Case {
    std::string text, expected;
  };
  const Case cases[] = {
      {N(21.456, 5, 2), "21.46"},
      {N(100.52, 5, 2), "100.5"},           // the decimals go first
      {N(-11.523, 5, 2), "-11.5"},
      {N(123456.7, 5, 1), "123457"},        // then the field widens
      {NT(1234567890123.0, 3), "1234567890123"},
      {R(N(12.5, 6, 1), 11), "       12.5"},
      {R(N(1234.567, 12, 3), 11), "   1234.567"},  // padding of a wider field is not digits
      {R(N(1700000000000.0, 11, 3), 11), "1700000000000"},
      {R("TOTAL AMOUNT (Kg)", 5), "TOTAL"},   // a text is still cut
      {R("12-3456", 4), "12-3"},             // as is one that only begins with digits
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

}  // namespace
}  // namespace vexa::reports::text
