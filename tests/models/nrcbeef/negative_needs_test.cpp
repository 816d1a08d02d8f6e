// Animals the dialog accepts whose RUP need the model computes below 0 (the microbial protein
// of an open cow's ration covers it, more so in the cold or on a rich ration): the rows hand over a lower limit of 0, never
// a negative one, and the report says what the model's value was.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

#include "models/nrcbeef/animals.h"
#include "models/nrcbeef/report.h"
#include "models/nrcbeef/requirement_rows.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::nrcbeef {
namespace {

// A report's text as one line: each line break with the blanks around it becomes one blank.
std::string flat(const std::string& text) { return std::regex_replace(text, std::regex(" *\r\n *"), " "); }

BeefPageValues with(BeefPageValues p, const std::function<void(BeefPageValues&)>& change) {
  change(p);
  return p;
}

TEST(BeefNegativeNeeds, NoNegativeLimitIsHandedOverAndTheReportSaysSo) {
  const struct {
    const char* animal;
    BeefPageValues pages;
  } cases[] = {
      {"an open dry cow", test::cow(kDryCow, "0")},
      {"an open dry cow at -60 degrees C", with(test::cow(kDryCow, "0"), [](BeefPageValues& p) { p.ambientTemperatureEdit = "-60"; })},
      {"an open dry cow on a 95 % TDN ration",
       with(test::cow(kDryCow, "0"), [](BeefPageValues& p) { p.rationTdnCombo = "95"; })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.animal);
    const BeefOutcome out = runNrcBeef(readBeefInput(c.pages));
    ASSERT_TRUE(out.ok()) << out.error->message;
    EXPECT_LT(out.result.RUPreq, 0) << "the model's own value";
    const RequirementResult rows = requirementRows(out.result);
    for (const RequirementRow& row : rows.requirementTable) {
      for (int cell = 2; cell <= 4; ++cell)
        EXPECT_FALSE(rt::Val(row[static_cast<std::size_t>(cell)]) < 0) << row[0] << " " << row[static_cast<std::size_t>(cell)];
      if (rt::AllTrim(row[0]) == "RUP") EXPECT_EQ(rt::AllTrim(row[3]), "0.000");
    }
    const std::string note = "RUP: the model's value is " + rt::AllTrim(rt::Str(out.result.RUPreq, 11, 0)) +
                             " g/Day, below 0; handed over as 0 (microbial protein covers the RUP need).";
    EXPECT_EQ(rows.needNotes, std::vector<std::string>{note});
    const std::string report = requirementReport(out.result, {"11/12/2026", "09:05:07"});
    EXPECT_NE(flat(report).find("NOTE: " + note), std::string::npos);
  }
  // An ordinary animal has no note.
  const BeefOutcome ordinary = runNrcBeef(readBeefInput(test::growing()));
  ASSERT_TRUE(ordinary.ok());
  EXPECT_TRUE(requirementRows(ordinary.result).needNotes.empty());
  EXPECT_EQ(requirementReport(ordinary.result, {"11/12/2026", "09:05:07"}).find("NOTE: "), std::string::npos);
}

}  // namespace
}  // namespace vexa::nrcbeef
