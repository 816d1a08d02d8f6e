// The requirement rows the NASEM evaluation window hands to a problem, built from hand-set
// report tables: the rows of each type, the needs read from the energy, protein, mineral and
// vitamin tables by their row labels, the mineral caps, and the shape every row must have.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "models/nasem/nasem_requirement_rows.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::nasem {
namespace {

const std::string kBlank(11, ' ');
std::string n(const char* text) { return rt::PadL(text, 11); }
std::string num(double value) { return rt::Str(value, 11, 3); }

struct Needs {
  double ME = 0, NEL = 0;                     // "Total Req. User Entred", Mcal/d
  double mpRequired = 0, cpSupply = 0, mpSupply = 0;  // g/d
  std::map<std::string, double> minerals;     // required diet density, % of DM
  double vitA = 0, vitD = 0, vitE = 0;        // required IU/d
};

// Report tables as the report builds them: heading and separator rows around labelled rows.
NasemReportTables tablesOf(const Needs& x) {
  NasemReportTables t;
  t.ANEL_ME_REQUIR = {{"____"},
                      {"Requirements", "MCal/d", "Mcal/d"},
                      {"Maintenance              ", num(x.ME / 2), num(x.NEL / 2)},
                      {"Total Req. User Entred   ", num(x.ME), num(x.NEL)},
                      {"Balance (Intake-Required)", num(-3), num(-2)}};
  t.APRT_AA_SUPP_REQUIR2 = {{"Item", "Net TP", "CP", "MP(a)"},
                            {"Total Required at User Entred, g/d", num(1), "          _",
                             num(x.mpRequired)},
                            {"Supply, g/d", "          _", num(x.cpSupply), num(x.mpSupply)},
                            {"Total Required at Nutrient AAble, g/d", num(1), num(999), num(999)}};
  t.AMIN_WIT_REQ_DENSITY = {{"        ", "  Diet  ", "Required"}};
  for (const auto& [element, density] : x.minerals) {
    t.AMIN_WIT_REQ_DENSITY.push_back(
        {rt::PadR(element, 8), rt::Str(9.99, 8, 2), rt::Str(density, 8, 2), rt::Str(50, 8, 2)});
  }
  t.AMIN_WIT_REQ_DENSITY2 = ReportTable(6, ReportRow{"", "", "", "", ""});
  t.AMIN_WIT_REQ_DENSITY2.push_back({"A", "IU/kg", "x", num(x.vitA), ""});
  t.AMIN_WIT_REQ_DENSITY2.push_back({"D", "IU/kg", "x", num(x.vitD), ""});
  t.AMIN_WIT_REQ_DENSITY2.push_back({"E", "IU/kg", "x", num(x.vitE), ""});
  // The diet summary holds the supply: no row may be read from it.
  t.ADS_MAC_NUTRIENTS = ReportTable(31, ReportRow{"Supply", num(777)});
  return t;
}

const Needs kCow = {56.2,  36.79, 2163.3, 2400, 1800,
                    {{"Ca", 0.62}, {"P", 0.35}, {"Mg", 0.18}, {"K", 1.02}, {"Na", 0.22},
                     {"Cl", 0.28}, {"S", 0.2}},
                    50000, 20000, 800};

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
  const std::vector<std::string> cow = {"DMI",       "DM",        "TDN",       "NE_L",
                                        "CP",        "CALCIUM",   "PHOSPHORUS", "MAGNESIUM",
                                        "POTASSIUM", "SODIUM",    "CHLORINE",  "SULFUR",
                                        "VIT-A",     "VIT-D",     "VIT-E"};
  std::vector<std::string> heifer = cow;
  heifer[3] = "ME_RU";
  std::vector<std::string> calf = cow;
  calf.erase(calf.begin() + 2, calf.begin() + 4);
  calf.insert(calf.begin() + 2, "ME_RU");
  const NasemReportTables t = tablesOf(kCow);
  EXPECT_EQ(names(nasemRequirementRows("Lactating Cow", t, 22.574)), cow);
  EXPECT_EQ(names(nasemRequirementRows("Dry Cow", t, 12)), cow);
  EXPECT_EQ(names(nasemRequirementRows("Heifer", t, 8)), heifer);
  EXPECT_EQ(names(nasemRequirementRows("Calf", t, 1.2)), calf);
  EXPECT_TRUE(nasemRequirementRows("Other", t, 10).empty());
  EXPECT_TRUE(nasemRequirements("Lactating Cow", t, 22.574).needNotes.empty());
  for (const char* type : {"Lactating Cow", "Dry Cow", "Heifer", "Calf"}) {
    for (const RequirementRow& r : nasemRequirementRows(type, t, 22.574)) {
      EXPECT_EQ(requirementRowShapeError(r), std::nullopt) << type << " " << r[0];
    }
  }
}

TEST(NasemRequirementRows, ACowGetsHerNeedsNotTheSupply) {
  const double DF = 22.574;
  const auto rows = nasemRequirementRows("Lactating Cow", tablesOf(kCow), DF);
  struct Expect {
    const char* name;
    const char* unit;
    std::string fixed, lower, upper;
  };
  const Expect expected[] = {
      {"DMI", "Kg/day", n("22.570"), kBlank, kBlank},
      {"DM", "%", kBlank, kBlank, kBlank},
      {"TDN", "Kg/day", kBlank, kBlank, kBlank},
      {"NE_L", "Mcal/day", kBlank, n("36.790"), kBlank},        // the total NEL requirement
      {"CP", "g/day", kBlank, n("2884.000"), kBlank},           // 2400 x 2163.3 / 1800
      {"CALCIUM", "g/day", kBlank, n("140.000"), n("225.700")},  // 0.62 % x 22.574 kg = 139.96
      {"POTASSIUM", "g/day", kBlank, n("230.300"), n("677.200")},
      {"CHLORINE", "g/day", kBlank, n("63.200"), kBlank},
      {"SULFUR", "g/day", kBlank, n("45.100"), n("90.300")},
      {"VIT-A", "IU/day", kBlank, n("50000.000"), kBlank},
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

TEST(NasemRequirementRows, EnergyOfHeifersAndCalvesIsMetabolizable) {
  const auto heifer = nasemRequirementRows("Heifer", tablesOf(kCow), 8);
  EXPECT_EQ(rowOf(heifer, "ME_RU")[3], n("56.200"));
  const auto calf = nasemRequirementRows("Calf", tablesOf(kCow), 2);
  EXPECT_EQ(rowOf(calf, "ME_RU")[3], n("56.200"));
  // A calf's calcium cap is 1.8 % of its intake.
  EXPECT_EQ(rowOf(calf, "CALCIUM")[4], n("36.000"));
}

TEST(NasemRequirementRows, WithoutMPSupplyTheProteinNeedIsLeftBlank) {
  Needs none = kCow;
  none.mpSupply = 0;
  const auto rows = nasemRequirementRows("Dry Cow", tablesOf(none), 10);
  EXPECT_EQ(rowOf(rows, "CP")[3], kBlank);
  // A mineral the table lacks is 0, not blank: the limit stays a number.
  Needs noSulfur = kCow;
  noSulfur.minerals.erase("S");
  EXPECT_EQ(rowOf(nasemRequirementRows("Dry Cow", tablesOf(noSulfur), 10), "SULFUR")[3],
            n("0.000"));
}

// Needs the model computes below 0 for an extreme animal (a cold calf's energy, an MP need a
// tiny animal's maintenance leaves below 0) are handed over as 0, never as a negative limit.
TEST(NasemRequirementRows, NoNegativeNeedIsHandedOver) {
  const struct {
    const char* type;
    const char* name;
    void (*set)(Needs&);
  } cases[] = {
      {"Lactating Cow", "NE_L", [](Needs& x) { x.NEL = -0.1; }},
      {"Dry Cow", "CP", [](Needs& x) { x.mpRequired = -40; }},
      {"Heifer", "ME_RU", [](Needs& x) { x.ME = -0.3; }},
      {"Calf", "ME_RU", [](Needs& x) { x.ME = -0.2; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.name);
    Needs needs = kCow;
    c.set(needs);
    const RequirementResult result = nasemRequirements(c.type, tablesOf(needs), 20);
    const std::vector<RequirementRow>& rows = result.ABMREQM;
    EXPECT_EQ(rowOf(rows, c.name)[3], n("0.000"));
    // One note, for the report, naming the need handed over as 0.
    ASSERT_EQ(result.needNotes.size(), 1u);
    EXPECT_EQ(result.needNotes[0].rfind(std::string(c.name) + ": the model's value is -", 0), 0u)
        << result.needNotes[0];
    for (const RequirementRow& r : rows) {
      EXPECT_EQ(requirementRowShapeError(r), std::nullopt);
      for (int cell = 2; cell <= 4; ++cell) {
        EXPECT_FALSE(rt::Val(r[static_cast<std::size_t>(cell)]) < 0) << r[0];
      }
    }
  }
}

}  // namespace
}  // namespace vexa::nasem
