// Every numeric field of the NASEM text report holds the values of extreme but accepted
// animals: a cow giving 45 kg of milk, a 900 kg cow, a 50 kg calf and a heifer far below her
// intake. A number too wide for its cell drops decimals, then widens the line; it never turns
// into asterisks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/nasem/nasem_model.h"
#include "models/nasem/nasem_text_report.h"
#include "nasem_fixture.h"
#include "nasem_report_fixture.h"
#include "platform/prompt/clock.h"
#include "support/report_fields.h"

namespace vexa::nasem {
namespace {

TEST(NasemReportFields, ReportsOfExtremeAnimalsHaveNoStarredField) {
  test::FixedReportTime time;
  NasemInput highYield = test::loadRation("lactating_cow.txt");
  highYield.animal.Trg_MilkProd = 45;
  highYield.Trg_DMIn = 30;
  NasemInput heavy = test::loadRation("lactating_cow.txt");
  heavy.animal.An_BW = 900;
  heavy.animal.An_BW_mature = 950;
  heavy.animal.Trg_MilkProd = 45;
  heavy.Trg_DMIn = 32;
  NasemInput heavyDry = test::loadRation("dry_cow.txt");
  heavyDry.animal.An_BW = 900;
  heavyDry.animal.An_BW_mature = 950;
  NasemInput calf = test::loadRation("calf.txt");
  calf.animal.An_BW = 50;
  calf.Trg_DMIn = 1.0;
  NasemInput hungryHeifer = test::loadRation("heifer.txt");
  hungryHeifer.Trg_DMIn *= 0.5;
  const struct {
    const char* name;
    NasemInput in;
  } cases[] = {{"Lactating Cow", highYield},
               {"Lactating Cow", heavy},
               {"Dry Cow", heavyDry},
               {"Calf", calf},
               {"Heifer", hungryHeifer}};
  for (const auto& c : cases) {
    const NasemRun run = runNasem(c.in);
    ASSERT_TRUE(run.ok()) << c.name << ": " << run.error->message;
    const std::string text = buildTextReport({1, 2, 3, 4, 5, 6, 7, 8, 9}, c.name, run.result.tables, appClock());
    ASSERT_FALSE(text.empty()) << c.name;
    EXPECT_EQ(vexa::test::starredFields(text), "") << c.name << " of " << c.in.animal.An_BW << " kg";
  }
}

}  // namespace
}  // namespace vexa::nasem
