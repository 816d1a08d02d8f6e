// The requirement reports of the four kinds: golden texts of whole animals (both energy
// systems of growing cattle, both cull breed types), and the layout rules line by line.
//
// Regenerate the golden reports with VEXA_UPDATE_GOLDEN=1 build/tests/test_models_inra
// --gtest_filter='InraReports*' and read the diff of tests/models/inra/golden/ before
// committing it.
#include <gtest/gtest.h>

#include "animals.h"
#include "models/inra/inra_reports.h"
#include "platform/prompt/clock.h"
#include "platform/rt/strings.h"
#include "support/golden.h"

namespace vexa::inra {
namespace {

const ReportStamp kStamp{"15/06/2024", "10:30:00"};

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    out.push_back(text.substr(from, at - from));
  EXPECT_EQ(from, text.size()) << "the report must end with CR LF";
  return out;
}

// Every line is 100 characters; the report ends with the centred "<>".
void expectShape(const std::string& text) {
  const std::vector<std::string> all = lines(text);
  ASSERT_FALSE(all.empty());
  for (const std::string& line : all) EXPECT_EQ(rt::Len(line), 100) << "[" << line << "]";
  EXPECT_EQ(all.back(), std::string(49, ' ') + "<>" + std::string(49, ' '));
  EXPECT_EQ(all[2], std::string(34, ' ') + "Date: 15/06/2024  Time: 10:30:00" + std::string(34, ' '));
}

// The line that starts with 7 blanks and the label.
std::string lineOf(const std::string& text, const std::string& label) {
  for (const std::string& line : lines(text))
    if (line.rfind(std::string(7, ' ') + label, 0) == 0) return line;
  return {};
}

template <class Result, class Input>
Result ran(InraOutcome<Result> (*run)(const Input&), const Input& in) {
  const InraOutcome<Result> out = run(in);
  EXPECT_TRUE(out.ok()) << (out.error ? out.error->message : "");
  return out.result;
}

TEST(InraReports, GoldenReportsOfEachKind) {
  DairyCowInput dry = test::dryPregnantCow();
  GrowFinishInput ufl = test::growingBull();
  ufl.liveWeight = 500;
  ufl.dailyGain = 1.0f;
  const BeefCowResult beef = [] {
    const InraOutcome<BeefCowResult> out = runBeefCow(test::sucklingBeefCow(), test::testToday());
    EXPECT_TRUE(out.ok());
    return out.result;
  }();
  const std::pair<const char*, std::string> reports[] = {
      {"report_dairy_lactating.txt", dairyCowReport(ran(&runDairyCow, test::multiparousCow()), kStamp)},
      {"report_dairy_dry.txt", dairyCowReport(ran(&runDairyCow, dry), kStamp)},
      {"report_grow_ufv.txt", growFinishReport(ran(&runGrowFinish, test::growingBull()),
                                               test::growingBull().referenceAnimalText, kStamp)},
      {"report_grow_ufl.txt", growFinishReport(ran(&runGrowFinish, ufl), ufl.referenceAnimalText, kStamp)},
      {"report_beef_cow.txt", beefCowReport(beef, kStamp)},
      {"report_cull_beef.txt", cullCowReport(ran(&runCullCow, test::beefCullCow()), kStamp)},
      {"report_cull_dairy.txt", cullCowReport(ran(&runCullCow, test::dairyCullCow()), kStamp)},
  };
  for (const auto& [file, text] : reports) {
    SCOPED_TRACE(file);
    expectShape(text);
    vexa::test::expectGoldenText("models/inra/golden", file, text);
  }
}

TEST(InraReports, ValueLinesEndTheirNumberInColumn50) {
  DairyCowInput cow = test::multiparousCow();  // 48 months, 650 kg
  const std::string text = dairyCowReport(ran(&runDairyCow, cow), kStamp);
  EXPECT_EQ(lineOf(text, "AGE:"), std::string(7, ' ') + "AGE:" + std::string(33, ' ') + " 48.00 (month)" +
                                       std::string(42, ' '));
  EXPECT_EQ(rt::SubStr(lineOf(text, "LIVE WEIGHT: "), 45, 11), "650.00 (Kg)");
  cow.liveWeight = 85.5f;
  EXPECT_EQ(rt::SubStr(lineOf(dairyCowReport(ran(&runDairyCow, cow), kStamp), "LIVE WEIGHT: "), 45, 10),
            "85.50 (Kg)");
  // Too wide for its field of 8: one decimal, still ending in column 50.
  GrowFinishResult grow = ran(&runGrowFinish, test::growingBull());
  grow.VITA = 123456.7f;
  EXPECT_EQ(rt::SubStr(lineOf(growFinishReport(grow, "", kStamp), "VIT-A NEED:"), 43, 17), "123456.7 (IU/Day)");
  grow.VITA = 12345678.0f;  // wider still: every digit stays and the unit moves right
  EXPECT_EQ(rt::SubStr(lineOf(growFinishReport(grow, "", kStamp), "VIT-A NEED:"), 43, 17), "12345678 (IU/Day)");
}

TEST(InraReports, DairyCowTitleAndPregnancyWeek) {
  struct Case {
    DairyCowInput in;
    const char *title, *pregnancy;
  };
  DairyCowInput open = test::multiparousCow(), firstWeek = open, secondWeek = open, dry = test::dryPregnantCow();
  open.inseminationWeek = 0;
  firstWeek.inseminationWeek = 20;  // week 1
  secondWeek.inseminationWeek = 19;
  const Case cases[] = {{open, "LACTATING COW: ", "  0.00"},  // not inseminated: not called pregnant
                        {firstWeek, "PREGNANT/LACTATING COW: ", "  0.00"},
                        {secondWeek, "PREGNANT/LACTATING COW: ", "  2.00"},
                        {dry, "DRY COW: ", " 32.00"}};
  for (const Case& c : cases) {
    const std::string text = dairyCowReport(ran(&runDairyCow, c.in), kStamp);
    const std::vector<std::string> all = lines(text);
    EXPECT_EQ(rt::AllTrim(all[7]), rt::AllTrim(c.title));
    EXPECT_EQ(rt::SubStr(lineOf(text, "PREGNANCY STATUS:"), 45, 6), c.pregnancy);
    EXPECT_EQ(all.size(), 35u);  // seven definition lines, milk lines included, no blank before "<>"
    EXPECT_EQ(rt::AllTrim(all[all.size() - 2]).rfind("VIT-E NEED:", 0), 0u);
  }
}

TEST(InraReports, EnergyLinesOfGrowingCattleAndCullCows) {
  GrowFinishInput one = test::growingBull(), above = one;
  one.liveWeight = 500;
  one.dailyGain = 1.00f;
  above.liveWeight = 500;
  above.dailyGain = 1.01f;
  const std::string ufl = growFinishReport(ran(&runGrowFinish, one), "", kStamp);
  const std::string ufv = growFinishReport(ran(&runGrowFinish, above), "", kStamp);
  EXPECT_NE(lineOf(ufl, "NET ENERGY NEED (UFL):"), "");
  EXPECT_EQ(lineOf(ufl, "NET ENERGY NEED (UFV):"), "");
  EXPECT_EQ(lineOf(ufl, "RECOMMENDED AMOUNT"), "");
  EXPECT_NE(lineOf(ufv, "NET ENERGY NEED (UFV):"), "");
  EXPECT_NE(lineOf(ufv, "RECOMMENDED AMOUNT OF ENERGY (UFV):"), "");
  EXPECT_EQ(lineOf(ufv, "NET ENERGY NEED (UFL):"), "");
  // A reference-animal text that would pass column 100 is cut there.
  const std::string longText(120, 'x');
  EXPECT_EQ(lineOf(growFinishReport(ran(&runGrowFinish, one), longText, kStamp), "REFERENCE ANIMAL TYPE: "),
            std::string(7, ' ') + "REFERENCE ANIMAL TYPE: " + "  " + std::string(68, 'x'));

  const std::string dairy = cullCowReport(ran(&runCullCow, test::dairyCullCow()), kStamp);
  EXPECT_NE(lineOf(dairy, "INTAKE CAPACITY (UEL):"), "");
  EXPECT_NE(lineOf(dairy, "NET ENERGY NEED (UFL):"), "");
  const std::string beef = cullCowReport(ran(&runCullCow, test::beefCullCow()), kStamp);
  EXPECT_NE(lineOf(beef, "INTAKE CAPACITY (UEB):"), "");
  EXPECT_NE(lineOf(beef, "NET ENERGY NEED (UFV):"), "");
  EXPECT_EQ(rt::SubStr(lineOf(beef, "AGE:"), 47, 10), "5.00 (Y\xC4\xB1l)");
}

TEST(InraReports, StampOfTheApplicationClock) {
  ManualClock clock;
  clock.setLocalTime(rt::Date::fromYmd(2024, 2, 9), 7, 5, 3);
  const ReportStamp stamp = reports::reportStampNow();
  EXPECT_EQ(stamp.date, "09/02/2024");
  EXPECT_EQ(stamp.time, "07:05:03");
}

}  // namespace
}  // namespace vexa::inra
