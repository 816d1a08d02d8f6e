// The requirement estimate's rows and description lines for each animal type, the cow guard,
// the calf's limits and the refusal of limits below 0.
#include <gtest/gtest.h>

#include "models/nrc2001/model.h"
#include "models/nrc2001/requirement_model_rows.h"
#include "models/nrc2001/requirement_rows.h"
#include "platform/rt/strings.h"
#include "animals.h"
#include "support/handed_limits.h"

namespace vexa::nrc2001 {
namespace {

// The model runs first, then requirementRows builds the table from the input and its result; a
// failed run is recorded but its result is still used.
RequirementResult rowsOf(const Nrc2001Input& in) {
  const Nrc2001Outcome out = runNrc2001(in);
  EXPECT_TRUE(out.ok());
  return requirementRows(in, out.result);
}

TEST(RequirementModelRows, EachTypeRowCountShapeAndTag) {
  struct Case {
    const char* label;
    Nrc2001Input in;
    std::size_t rows, lines;
  };
  // Rows and description lines per type: 22 and 8 lactating, 21 and 5 dry, 18 and 6 heifer, 16 and
  // 3 calf.
  const Case cases[] = {{"lactating", test::lactatingCow(), 22, 8},
                        {"dry", test::dryCow(), 21, 5},
                        {"heifer", test::grazingHeifer(), 18, 6},
                        {"calf", test::youngCalf(kCalfMilkStarter), 16, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const RequirementResult r = rowsOf(c.in);
    ASSERT_TRUE(r.decimalsChanged) << r.note;
    EXPECT_EQ(r.requirementTable.size(), c.rows);
    EXPECT_EQ(r.animalDescriptionLines.size(), c.lines);
    EXPECT_EQ(r.modelTag, "NRC_DC_01");
    for (const RequirementRow& row : r.requirementTable)
      if (auto bad = requirementRowShapeError(row)) ADD_FAILURE() << *bad;
  }
}

TEST(RequirementModelRows, GuardFatNfcAndDescriptions) {
  Nrc2001Input in = test::lactatingCow();
  // r is not const: the row builder may change it, and NFCMIN is read back after the call.
  Nrc2001Result r = runNrc2001(in).result;
  // For a DMI of 20 kg this sets the calcium total to 20 × 0.01 × 1000 × 0.4 = 80.
  r.MINTABLE[0].cell(11) = static_cast<float>(r.DMI * 0.01 * 1000 * 0.4);  // exactly at the upper limit
  // Equal NFC bounds; after the call NFCMIN reads 8 × 0.9 = 7.2.
  r.NFCMIN = r.NFCMAX = 8;
  r.EEMIN = 0;
  r.MINTABLE[6].cell(11) = 0;
  const std::vector<RequirementRow> rows = lactatingCowRequirementRows(in, r);
  const double upper = r.DMI * 10.0;
  // Expected 0.9 × DMI × 10 within 0.06, e.g. 180 for a DMI of 20.
  EXPECT_NEAR(std::stod(rows[11][3]), upper * 0.9, 0.06) << "lowered once";
  EXPECT_FLOAT_EQ(r.NFCMIN, 7.2f);
  // A zero EEMIN leaves its 11-character cell blank, while a zero sulfur total below still prints
  // as 0.000.
  EXPECT_EQ(rows[7][3], std::string(11, ' ')) << "EEMIN 0 is blank";
  EXPECT_EQ(rows[16][3], "      0.000") << "a sulfur total of 0";

  Nrc2001Result h = runNrc2001(test::grazingHeifer()).result;
  // The same setting at the heifer's factor 0.018; her row keeps DMI × 18, not lowered.
  h.MINTABLE[0].cell(11) = static_cast<float>(h.DMI * 0.018 * 1000 * 0.4);
  const std::vector<RequirementRow> heiferRows = heiferRequirementRows(test::grazingHeifer(), h);
  EXPECT_NEAR(std::stod(heiferRows[8][3]), h.DMI * 18.0, 0.06) << "no guard for a heifer";

  Nrc2001Input heifer = test::grazingHeifer();
  heifer.ADG = 0;
  // With ADG 0 the description takes the target: 0.75 kg/day is 750 g, written both into the sixth
  // line and into adg.
  h.TARGETADG = 0.75f;
  float adg = 0;
  const std::vector<std::string> lines = heiferDescriptionLines(heifer, h, adg);
  EXPECT_EQ(lines[5], "LW GAIN (g/Day): 750");
  EXPECT_EQ(adg, 750);

  Nrc2001Input old = test::lactatingCow();
  old.LACTNUM = 100;
  Nrc2001Result o = runNrc2001(old).result;
  // The line checked is the lactation count, which keeps all three digits of 100.
  o.DAYSPREG = 279;
  EXPECT_EQ(lactatingCowDescriptionLines(old, o)[7], "NUMBER OF LACTATIONS: 100");
  Nrc2001Input late = test::dryCow();
  // 300 days in the input come out as 279 in the fourth description line.
  late.DAYSPREG = 300;
  EXPECT_EQ(rowsOf(late).animalDescriptionLines[3], "DAYS IN PREGNANCY: 279");
}

// The lactating cow's needs are handed over as lower limits rounded up at their rows' decimals
// (never below the need) and her mineral caps as upper limits rounded down.
TEST(RequirementModelRows, NoLowerLimitIsBelowTheCowsNeed) {
  const Nrc2001Input in = test::lactatingCow();
  Nrc2001Result r = runNrc2001(in).result;
  const auto total = [&](int row) { return double(r.MINTABLE[static_cast<std::size_t>(row)].cell(11)); };
  // Limits from ten totals, mineral table rows 0 to 6 and 15 to 17, at the model's DMI; each entry
  // below names a row label, the need, its decimals and, for phosphorus and magnesium, an upper
  // limit.
  const NutrientLimits l = nutrientLimits(
      {total(0), total(1), total(2), total(3), total(4), total(5), total(6), total(15), total(16), total(17)}, r.DMI,
      true, false);
  const std::vector<RequirementRow> rows = lactatingCowRequirementRows(in, r);
  vexa::test::expectLimitsNeverLooser(rows, {
                                          {"NE_L", r.NELREQ, 2},
                                          {"NDF", r.NDFMIN, 2},
                                          {"ADF", r.ADFMIN, 2},
                                          {"CP", r.CPREQ, 0},
                                          {"RDP", r.RDPREQ, 0},
                                          {"RUP", r.RUPREQ, 0},
                                          {"PHOSPHORUS", l[kPhosphorus].lower, 1, l[kPhosphorus].upper},
                                          {"MAGNESIUM", l[kMagnesium].lower, 1, l[kMagnesium].upper},
                                          {"CHLORINE", l[kChlorine].lower, 1},
                                          {"VIT-A", l[kVitA].lower, 0},
                                          {"VIT-E", l[kVitE].lower, 0},
                                      });
}

TEST(RequirementModelRows, CalfAndRefusedLimits) {
  Nrc2001Input calf = test::youngCalf(kCalfMilkBreeding);
  Nrc2001Result c = runNrc2001(calf).result;
  c.DMI = 1.25f;
  // DMI 1.25 prints in its 11-character cell with four decimals.
  const std::vector<RequirementRow> rows = calfRequirementRows(calf, c);
  EXPECT_EQ(rows[0][2], "     1.2500");
  // Calcium as the table's total rounded up at one decimal, under the upper limit.
  EXPECT_GE(std::stod(rows[6][3]), c.MINTABLE[0].cell(11));
  EXPECT_LT(std::stod(rows[6][3]), c.MINTABLE[0].cell(11) + 0.1);
  // Calcium's upper limit is 18 g per kg of DMI: 1.25 × 18 = 22.5.
  EXPECT_NEAR(std::stod(rows[6][4]), 1.25 * 18, 0.06);

  Nrc2001Result low = runNrc2001(test::lactatingCow()).result;
  // A need below 0 is handed over as 0 with one note; the table is still built.
  low.NELREQ = -3;
  const RequirementResult zeroed = requirementRows(test::lactatingCow(), low);
  ASSERT_TRUE(zeroed.decimalsChanged);
  EXPECT_EQ(zeroed.needNotes,
            std::vector<std::string>{"NE_L: the model's value is -3 Mcal/Day, below 0; handed over as 0."});
  // A DMI below 0 refuses the whole table even with NELREQ still at −3: nothing is handed over and
  // the note names DMI.
  low.DMI = -1;
  const RequirementResult refused = requirementRows(test::lactatingCow(), low);
  EXPECT_FALSE(refused.decimalsChanged);
  EXPECT_TRUE(refused.requirementTable.empty());
  EXPECT_TRUE(refused.modelTag.empty());
  EXPECT_NE(refused.note.find("DMI"), std::string::npos);
}

}  // namespace
}  // namespace vexa::nrc2001
