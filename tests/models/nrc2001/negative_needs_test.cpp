// Extreme animals the dialog accepts (a 95 % TDN ration, no gain, no milk): the rows hand over
// no negative limit (the model keeps its RUP at 0 or more itself), and every note of a need
// below 0 is in the report.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "models/nrc2001/animals.h"
#include "models/nrc2001/requirement_model_rows.h"
#include "models/nrc2001/requirement_report.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::nrc2001 {
namespace {

Nrc2001Input richRation(Nrc2001Input in) {
  in.DIETTDN = 95;
  return in;
}

TEST(Nrc2001NegativeNeeds, NoNegativeLimitIsHandedOverAndTheReportSaysSo) {
  Nrc2001Input idleHeifer = richRation(test::grazingHeifer());
  idleHeifer.ADG = 0;
  Nrc2001Input farrowCow = richRation(test::lactatingCow());
  farrowCow.MILK = 0;
  const struct {
    const char* animal;
    Nrc2001Input in;
  } cases[] = {{"a heifer gaining nothing", idleHeifer}, {"a cow giving no milk", farrowCow}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.animal);
    const Nrc2001Outcome out = runNrc2001(c.in);
    ASSERT_TRUE(out.ok()) << out.error->message;
    const RequirementResult rows = requirementRows(c.in, out.result);
    ASSERT_TRUE(rows.decimalsChanged) << rows.note;
    for (const RequirementRow& row : rows.requirementTable) {
      for (int cell = 2; cell <= 4; ++cell)
        EXPECT_FALSE(rt::Val(row[static_cast<std::size_t>(cell)]) < 0) << row[0];
      if (rt::AllTrim(row[0]) == "RUP") EXPECT_EQ(row[3], "      0.000");
    }
    const std::string report =
        std::regex_replace(requirementReport(c.in, out.result), std::regex(" *\r\n *"), " ");
    for (const std::string& note : rows.needNotes) EXPECT_NE(report.find("NOTE: " + note), std::string::npos);
  }
  // An energy need below 0 (too little energy in the diet for the animal) is handed over as 0,
  // and the report says so.
  Nrc2001Input lowEnergy = test::lactatingCow();
  lowEnergy.DIETTDN = 10;
  const Nrc2001Outcome low = runNrc2001(lowEnergy);
  ASSERT_TRUE(low.ok());
  const RequirementResult lowRows = requirementRows(lowEnergy, low.result);
  ASSERT_EQ(lowRows.needNotes.size(), 1u);
  const std::string lowReport = std::regex_replace(requirementReport(lowEnergy, low.result), std::regex(" *\r\n *"), " ");
  EXPECT_NE(lowReport.find("NOTE: " + lowRows.needNotes[0]), std::string::npos);
  const Nrc2001Outcome ordinary = runNrc2001(test::lactatingCow());
  ASSERT_TRUE(ordinary.ok());
  EXPECT_TRUE(requirementRows(test::lactatingCow(), ordinary.result).needNotes.empty());
}

}  // namespace
}  // namespace vexa::nrc2001
