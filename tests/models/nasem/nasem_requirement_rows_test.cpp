// The requirement rows the NASEM evaluation window hands to a problem, built from hand-set
// diet-summary and vitamin tables: the rows of each type, the two-step number cells, the
// mineral caps, the blank columns and the shape every row must have.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "models/nasem/nasem_requirement_rows.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::nasem {
namespace {

const std::string kBlank(11, ' ');
std::string n(const char* text) { return rt::PadL(text, 11); }

// A diet summary whose data row k holds `values[k]` (others 0) with its three heading rows.
ReportTable macroTable(const std::map<std::size_t, double>& values) {
  ReportTable t{{"----", "----"}, {"Nutrient", "Content"}, {"----", "----"}};
  for (std::size_t k = 1; k <= 25; ++k) {
    const auto it = values.find(k);
    t.push_back({"row " + std::to_string(k), rt::Str(it == values.end() ? 0 : it->second, 11, 3)});
  }
  return t;
}

// A vitamin table whose rows 7 to 9 carry A, D and E in their fourth cell.
ReportTable vitaminTable(double a, double d, double e) {
  ReportTable t(6, ReportRow{"", "", "", "", ""});
  t.push_back({"A", "IU/kg", "x", rt::Str(a, 11, 3), ""});
  t.push_back({"D", "IU/kg", "x", rt::Str(d, 11, 3), ""});
  t.push_back({"E", "IU/kg", "x", rt::Str(e, 11, 3), ""});
  return t;
}

const std::map<std::size_t, double> kDiet = {
    {3, 16.5}, {4, 2.71}, {6, 1.72}, {7, 10.4}, {8, 6.1}, {10, 19.5}, {11, 31.2},
    {18, 0.75}, {19, 0.38}, {20, 0.3}, {21, 1.2}, {22, 0.25}, {23, 0.35}, {24, 0.21}, {25, 240}};

std::vector<std::string> names(const std::vector<RequirementRow>& rows) {
  std::vector<std::string> out;
  for (const RequirementRow& r : rows) out.push_back(rt::AllTrim(r[0]));
  return out;
}

const RequirementRow& rowOf(const std::vector<RequirementRow>& rows, const std::string& name) {
  for (const RequirementRow& r : rows) {
    if (rt::AllTrim(r[0]) == name) return r;
  }
  throw std::runtime_error("no row " + name);
}

TEST(NasemRequirementRows, RowsOfEachType) {
  const std::vector<std::string> cow = {
      "DMI",    "DM",       "TDN",   "NE_L",   "NDF",   "ADF",   "CP",
      "RDP",    "RUP",      "CALCIUM", "PHOSPHORUS", "MAGNESIUM", "POTASSIUM", "SODIUM",
      "CHLORINE", "SULFUR", "DCAD",  "VIT-A",  "VIT-D", "VIT-E"};
  std::vector<std::string> heifer = cow;
  heifer[3] = "ME_RU";
  heifer.erase(heifer.begin() + 16);
  const std::vector<std::string> calf = {"DMI",       "DM",        "ME_RU",  "CP",
                                         "CALCIUM",   "PHOSPHORUS", "MAGNESIUM", "POTASSIUM",
                                         "SODIUM",    "CHLORINE",  "SULFUR", "VIT-A",
                                         "VIT-D",     "VIT-E"};
  const ReportTable macro = macroTable(kDiet);
  const ReportTable vit = vitaminTable(50000, 20000, 800);
  EXPECT_EQ(names(nasemRequirementRows("Lactating Cow", macro, vit, 22.574)), cow);
  EXPECT_EQ(names(nasemRequirementRows("Dry Cow", macro, vit, 12)), cow);
  EXPECT_EQ(names(nasemRequirementRows("Heifer", macro, vit, 8)), heifer);
  EXPECT_EQ(names(nasemRequirementRows("Calf", macro, vit, 1.2)), calf);
  EXPECT_TRUE(nasemRequirementRows("Other", macro, vit, 10).empty());
  for (const char* type : {"Lactating Cow", "Dry Cow", "Heifer", "Calf"}) {
    for (const RequirementRow& r : nasemRequirementRows(type, macro, vit, 22.574)) {
      EXPECT_EQ(requirementRowShapeError(r), std::nullopt) << type << " " << r[0];
    }
  }
}

TEST(NasemRequirementRows, CellsOfALactatingCow) {
  const double DF = 22.574;
  const auto rows =
      nasemRequirementRows("Lactating Cow", macroTable(kDiet), vitaminTable(12345.6, 20000, 800), DF);
  struct Expect {
    const char* name;
    const char* unit;
    std::string fixed, lower, upper;
  };
  const Expect expected[] = {
      {"DMI", "Kg/day", n("22.570"), kBlank, kBlank},
      {"DM", "%", kBlank, kBlank, kBlank},
      {"TDN", "Kg/day", kBlank, kBlank, kBlank},
      {"NE_L", "Mcal/day", kBlank, n("38.830"), kBlank},       // 1.72 x 22.574 = 38.827
      {"NDF", "Kg/day", kBlank, n("7.040"), kBlank},           // 0.312 x 22.574 = 7.043
      {"CP", "g/day", kBlank, n("3725.000"), kBlank},          // 3724.7
      {"CALCIUM", "g/day", kBlank, n("169.300"), n("225.700")},  // 169.3 / 225.74
      {"POTASSIUM", "g/day", kBlank, n("270.900"), n("677.200")},
      {"CHLORINE", "g/day", kBlank, n("79.000"), kBlank},
      {"SULFUR", "g/day", kBlank, n("47.400"), n("90.300")},
      {"DCAD", "meq/day", kBlank, n("5418.000"), kBlank},      // 240 x 22.574 = 5417.8
      {"VIT-A", "IU/day", kBlank, n("12346.000"), kBlank},
      {"VIT-E", "IU/day", kBlank, n("800.000"), kBlank},
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.name);
    const RequirementRow& r = rowOf(rows, e.name);
    EXPECT_EQ(r[0], rt::PadR(e.name, 15));
    EXPECT_EQ(r[1], rt::PadR(e.unit, 11));
    EXPECT_EQ(r[2], e.fixed);
    EXPECT_EQ(r[3], e.lower);
    EXPECT_EQ(r[4], e.upper);
  }
}

TEST(NasemRequirementRows, NumbersFormattedThenNormalised) {
  std::map<std::size_t, double> diet;
  diet[3] = 3450.4 / 10 / 1000 * 100;  // CP 3450.4 g/day at 10 kg of dry matter
  const auto rows = nasemRequirementRows("Dry Cow", macroTable(diet), vitaminTable(0, 0, 0), 10);
  EXPECT_EQ(rowOf(rows, "CP")[3], "   3450.000");
  EXPECT_EQ(rowOf(rows, "DMI")[2], "     10.000");
  // A cell without a number counts as 0: the limit is 0, not blank.
  EXPECT_EQ(rowOf(rows, "VIT-A")[3], n("0.000"));
  EXPECT_EQ(rowOf(rows, "RDP")[3], n("0.000"));
}

TEST(NasemRequirementRows, CalciumAboveItsCapIsKept) {
  const auto cow = nasemRequirementRows("Lactating Cow", macroTable({{18, 1.5}}),
                                        vitaminTable(0, 0, 0), 20);
  EXPECT_EQ(rowOf(cow, "CALCIUM")[3], n("300.000"));
  EXPECT_EQ(rowOf(cow, "CALCIUM")[4], n("200.000"));
  // A calf's calcium cap is 1.8 % of its intake.
  const auto calf = nasemRequirementRows("Calf", macroTable({{18, 1.5}, {4, 3.9}}),
                                         vitaminTable(0, 0, 0), 2);
  EXPECT_EQ(rowOf(calf, "CALCIUM")[4], n("36.000"));
  EXPECT_EQ(rowOf(calf, "ME_RU")[3], n("7.800"));
  // A heifer's energy is metabolizable energy.
  const auto heifer = nasemRequirementRows("Heifer", macroTable({{4, 2.5}, {6, 1.5}}),
                                           vitaminTable(0, 0, 0), 8);
  EXPECT_EQ(rowOf(heifer, "ME_RU")[3], n("20.000"));
}

// Needs the model computes below 0 in an extreme diet summary (the RUP a rich ration's microbial
// protein covers, a cold calf's energy) are handed over as 0, never as a negative limit; a
// negative DCAD is no need and keeps its sign.
TEST(NasemRequirementRows, NoNegativeNeedIsHandedOver) {
  const struct {
    const char* type;
    std::size_t row;
    double value;
    const char* name;
  } cases[] = {
      {"Lactating Cow", 8, -2.5, "RUP"},
      {"Dry Cow", 8, -0.4, "RUP"},
      {"Heifer", 4, -0.3, "ME_RU"},
      {"Calf", 4, -0.2, "ME_RU"},
      {"Lactating Cow", 6, -0.1, "NE_L"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.name);
    std::map<std::size_t, double> diet = kDiet;
    diet[c.row] = c.value;
    diet[25] = -150;
    const std::vector<RequirementRow> rows = nasemRequirementRows(c.type, macroTable(diet), vitaminTable(1, 1, 1), 20);
    EXPECT_EQ(rowOf(rows, c.name)[3], n("0.000"));
    for (const RequirementRow& r : rows) {
      EXPECT_EQ(requirementRowShapeError(r), std::nullopt);
      if (rt::AllTrim(r[0]) == "DCAD") {
        EXPECT_EQ(r[3], n("-3000.000"));
        continue;
      }
      for (int cell = 2; cell <= 4; ++cell) EXPECT_FALSE(rt::Val(r[static_cast<std::size_t>(cell)]) < 0) << r[0];
    }
  }
}

}  // namespace
}  // namespace vexa::nasem
