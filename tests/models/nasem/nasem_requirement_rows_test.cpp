// The requirement rows the NASEM evaluation window hands to a problem, built from hand-set
// report tables: the rows of each type, the needs read from the energy, protein, mineral and
// vitamin tables by their row labels, the mineral caps, and the shape every row must have.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "entry/requirement_handover.h"
#include "models/nasem/nasem_requirement_rows.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::nasem {
namespace {

const std::string kBlank(11, ' ');
std::string n(const char* text) { return rt::PadL(text, 11); }
std::string num(double value) { return rt::Str(value, 11, 3); }

struct Mineral {
  double required = 0;  // required absorbed amount (sulfur: dietary), g/d
  double absorbed = 0;  // absorption coefficient, g/100 g (none for sulfur)
  double density = 0;   // required density as the table prints it, % of DM, 2 decimals
};

struct Needs {
  double ME = 0, NEL = 0;                     // "Total Req. User Entred", Mcal/d
  double mpRequired = 0, cpSupply = 0, mpSupply = 0;  // g/d
  // The protein supply of the evaluated ration, kg/d.
  double miCP = 0, rdpBalance = 0, rup = 0, mpMicrobial = 0, mpFromRup = 0;
  std::map<std::string, Mineral> minerals;
  double vitA = 0, vitD = 0, vitE = 0;        // required IU/d
};

// Report tables as the report builds them: heading and separator rows around labelled rows.
NasemReportTables tablesOf(const Needs& x) {
  NasemReportTables t;
  t.energyRequirementsTable = {{"____"},
                      {"Requirements", "MCal/d", "Mcal/d"},
                      {"Maintenance              ", num(x.ME / 2), num(x.NEL / 2)},
                      {"Total Req. User Entred   ", num(x.ME), num(x.NEL)},
                      {"Balance (Intake-Required)", num(-3), num(-2)}};
  t.proteinSupplyTable = {{"DE from Non-Protein Components ", num(50), "Macl/d"},
                           {"Ruminal Digestion and OutFlow  ", "", ""},
                           {"  Microbial Protein(MiCP)      ", num(x.miCP), "kg/d"},
                           {"  RDP-MiCP Balance             ", num(x.rdpBalance), "kg/d"},
                           {"  Rumen Undegraded Protein     ", num(x.rup), "kg/d"},
                           {"Metabolized Protein Supply     ", num(x.mpMicrobial + x.mpFromRup), "kg/d"},
                           {"  MP from Microbial CP         ", num(x.mpMicrobial), "kg/d"},
                           {"  MP fro RUP                   ", num(x.mpFromRup), "kg/d"}};
  t.proteinUseTable = {{"Item", "Net TP", "CP", "MP(a)"},
                            {"Total Required at User Entred, g/d", num(1), "          _",
                             num(x.mpRequired)},
                            {"Supply, g/d", "          _", num(x.cpSupply), num(x.mpSupply)},
                            {"Total Required at Nutrient AAble, g/d", num(1), num(999), num(999)}};
  t.mineralsTable = {{"        ", "  Diet  ", "Required"}};
  for (const auto& [element, m] : x.minerals) {
    const std::string ac = element == "S" ? std::string("    -   ") : rt::Str(m.absorbed, 8, 2);
    t.mineralsTable.push_back({rt::PadR(element, 8), rt::Str(9.99, 8, 2),
                                      rt::Str(m.density, 8, 2), ac, rt::Str(m.required, 8, 2)});
  }
  t.vitaminsTable = ReportTable(6, ReportRow{"", "", "", "", ""});
  t.vitaminsTable.push_back({"A", "IU/kg", "x", num(x.vitA), ""});
  t.vitaminsTable.push_back({"D", "IU/kg", "x", num(x.vitD), ""});
  t.vitaminsTable.push_back({"E", "IU/kg", "x", num(x.vitE), ""});
  // The diet summary holds the supply: no row may be read from it.
  t.dietNutrientsTable = ReportTable(31, ReportRow{"Supply", num(777)});
  return t;
}

// A cow of 22.574 kg DM: her MP need of 2163.3 g, of which the microbes of the evaluated ration
// bring 1055 g from its 2050 g of RDP (1600 g microbial CP, 450 g RDP over it), and its 1300 g
// of RUP give 845 g of MP (0.65 g per g). Minerals as required absorbed amounts over their
// absorption (sulfur as its dietary amount).
const Needs kCow = {56.2,  36.79, 2163.3, 2400, 1800, 1.6, 0.45, 1.3, 1.055, 0.845,
                    {{"Ca", {63.0, 45, 0.62}}, {"P", {39.5, 50, 0.35}}, {"Mg", {20.32, 50, 0.18}},
                     {"K", {207.27, 90, 1.02}}, {"Na", {24.84, 50, 0.22}}, {"Cl", {56.88, 90, 0.28}},
                     {"S", {45.13, 0, 0.2}}},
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
  const std::vector<std::string> cow = {"DMI",        "DM",        "TDN",    "NE_L",     "CP",
                                        "RDP",        "RUP",       "CALCIUM", "PHOSPHORUS", "MAGNESIUM",
                                        "POTASSIUM",  "SODIUM",    "CHLORINE", "SULFUR",   "VIT-A",
                                        "VIT-D",      "VIT-E"};
  std::vector<std::string> heifer = cow;
  heifer[3] = "ME_RU";
  const std::vector<std::string> calf = {"DMI",       "DM",       "ME_RU",     "CP",
                                         "CALCIUM",   "PHOSPHORUS", "MAGNESIUM", "POTASSIUM",
                                         "SODIUM",    "CHLORINE", "SULFUR",    "VIT-A",
                                         "VIT-D",     "VIT-E"};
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
      {"CP", "g/day", kBlank, n("3756.000"), kBlank},           // RDP + RUP, rounded up
      {"RDP", "g/day", kBlank, n("2050.000"), kBlank},          // 1600 + 450 of the ration
      {"RUP", "g/day", kBlank, n("1706.000"), kBlank},          // (2163.3 - 1055) / 0.65 = 1705.1
      {"CALCIUM", "g/day", kBlank, n("140.000"), n("225.700")},  // 63 g / 0.45
      {"POTASSIUM", "g/day", kBlank, n("230.300"), n("677.200")},
      {"CHLORINE", "g/day", kBlank, n("63.200"), kBlank},
      {"SULFUR", "g/day", kBlank, n("45.200"), n("90.200")},  // the need up, the cap down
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

// A calf's MP is its digested CP: its CP is the MP need at the ration's CP per MP (2400 x
// 2163.3 / 1800), and it gets no RDP or RUP row.
TEST(NasemRequirementRows, ACalfGetsTheCpOfItsMpNeed) {
  const auto calf = nasemRequirementRows("Calf", tablesOf(kCow), 2);
  EXPECT_EQ(rowOf(calf, "CP")[3], n("2885.000"));  // 2884.3, rounded up
  const ProteinHandover p = proteinHandover("Calf", tablesOf(kCow));
  EXPECT_FALSE(p.fromMp);
  EXPECT_EQ(proteinHandoverText(p),
            "PROTEIN HANDED OVER: CP 2885 g/d, the MP need of 2163.3 g/d at this ration's 1.333 g "
            "of CP per g of MP.");
}

// The report says what the cow's protein rows assume.
TEST(NasemRequirementRows, TheProteinTextSaysWhatTheRowsAssume) {
  EXPECT_EQ(proteinHandoverText(proteinHandover("Lactating Cow", tablesOf(kCow))),
            "PROTEIN HANDED OVER: CP 3756 g/d = RDP 2050 g/d + RUP 1706 g/d (lower limits).\n"
            "It assumes that the RDP of this ration (2050 g/d) feeds the rumen microbes as it does "
            "here, giving 1055.0 g/d of MP, and that the RUP of the new ration is digested as this "
            "ration's (65.0 %): (2163.3 - 1055.0) / 0.650 = 1706 g/d of RUP meets the MP need of "
            "2163.3 g/d.\n"
            "The RUP limit stands in the model's RUP (each feed's protein fractions, degradation "
            "rate and passage rates). A solve of the problem writes each feed's RUP and RDP as the "
            "model computes them for this animal into the problem, evaluates the solved ration by "
            "the model and solves again, raising a limit by what is missing, until the ration's "
            "MP, NE_L and absorbed Ca and P are not below the needs.");
  Needs covered = kCow;
  covered.mpRequired = 1000;
  const auto rows = nasemRequirements("Dry Cow", tablesOf(covered), 20);
  EXPECT_EQ(rowOf(rows.requirementTable, "RUP")[3], n("0.000"));
  EXPECT_EQ(rowOf(rows.requirementTable, "CP")[3], n("2050.000")) << "the RDP alone";
  EXPECT_NE(proteinHandoverText(proteinHandover("Dry Cow", tablesOf(covered)))
                .find("the microbial MP covers the MP need of 1000.0 g/d, so no RUP is needed."),
            std::string::npos);
}

// Without a basis the protein rows are left blank: a cow's ration without RUP and a calf's
// without MP. A mineral the table lacks is 0, not blank: the limit stays a number.
TEST(NasemRequirementRows, WithoutAProteinBasisTheProteinRowsAreLeftBlank) {
  Needs none = kCow;
  none.mpSupply = 0;
  none.rup = none.mpFromRup = 0;
  const auto rows = nasemRequirementRows("Dry Cow", tablesOf(none), 10);
  for (const char* name : {"CP", "RDP", "RUP"}) EXPECT_EQ(rowOf(rows, name)[3], kBlank) << name;
  EXPECT_EQ(rowOf(nasemRequirementRows("Calf", tablesOf(none), 1), "CP")[3], kBlank);
  Needs noSulfur = kCow;
  noSulfur.minerals.erase("S");
  EXPECT_EQ(rowOf(nasemRequirementRows("Dry Cow", tablesOf(noSulfur), 10), "SULFUR")[3],
            n("0.000"));
}

// A mineral's need is its required absorbed amount over the diet's absorption, not the
// 2-decimal density of the table (0.59 % of 22.07 kg would give 130.2 g for 131.3 g); a diet
// without the mineral (no absorption coefficient) falls back on the density.
TEST(NasemRequirementRows, MineralNeedsKeepTheirPrecision) {
  Needs cow = kCow;
  cow.minerals["Ca"] = {59.66, 45.44, 0.59};
  cow.minerals["Na"] = {10, 0, 0.22};
  const auto rows = nasemRequirementRows("Lactating Cow", tablesOf(cow), 22.07);
  EXPECT_EQ(rowOf(rows, "CALCIUM")[3], n("131.300"));
  EXPECT_EQ(rowOf(rows, "SODIUM")[3], n("48.600"));  // 0.22 % x 22.07 kg
  EXPECT_EQ(rowOf(rows, "SULFUR")[3], n("45.200"));  // dietary already; rounded up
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
      {"Dry Cow", "RUP", [](Needs& x) { x.mpRequired = -40; }},
      {"Calf", "CP", [](Needs& x) { x.mpRequired = -40; }},
      {"Heifer", "ME_RU", [](Needs& x) { x.ME = -0.3; }},
      {"Calf", "ME_RU", [](Needs& x) { x.ME = -0.2; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.name);
    Needs needs = kCow;
    c.set(needs);
    const RequirementResult result = nasemRequirements(c.type, tablesOf(needs), 20);
    const std::vector<RequirementRow>& rows = result.requirementTable;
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

// The transfer's question ends by naming the needs the problem has no nutrient for, in the
// rows' order (a row without a value is no need), before the user answers: with a word that the
// ration is left without an energy limit when the energy need is among them, whichever energy
// the animal's rows carry. Nothing when every need finds its nutrient.
TEST(NasemRequirementRows, TheTransferQuestionNamesTheNeedsItDrops) {
  const NasemReportTables t = tablesOf(kCow);
  // The program matrix's spelling: its vitamins take VIT-A, VIT-D and VIT-E.
  const std::vector<std::string> programMatrix = {"DMI", "DM", "TDN", "NEL", "CP", "CA", "P", "VITA", "VITD", "VITE"};
  const std::string minerals = "CALCIUM, PHOSPHORUS, MAGNESIUM, POTASSIUM, SODIUM, CHLORINE, SULFUR";
  const std::string drops = "\n\nThe problem has no nutrient for these needs, which the transfer will drop: ";
  auto noEnergy = [](const char* energy) {
    return std::string("\nThe ration will have no energy limit: add ") + energy +
           " to the problem's nutrients first (Nutrient Data), then transfer.";
  };
  const std::vector<std::string> everyCowNeed = names(nasemRequirementRows("Lactating Cow", t, 22.574));
  std::vector<std::string> allButVitaminD = names(nasemRequirementRows("Calf", t, 1.2));
  std::erase(allButVitaminD, "VIT-D");
  const struct {
    const char* type;
    std::vector<std::string> nutrients;
    std::string question;
  } cases[] = {
      {"Lactating Cow", programMatrix, drops + "NE_L, RDP, RUP, " + minerals + "." + noEnergy("NE_L")},
      {"Dry Cow", programMatrix, drops + "NE_L, RDP, RUP, " + minerals + "." + noEnergy("NE_L")},
      {"Heifer", programMatrix, drops + "ME_RU, RDP, RUP, " + minerals + "." + noEnergy("ME_RU")},
      {"Calf", programMatrix, drops + "ME_RU, " + minerals + "." + noEnergy("ME_RU")},
      // The energy found: the needs dropped are named without the word on energy.
      {"Lactating Cow", {"DMI", "NE_L", "CP", "VIT-A", "VIT-E"}, drops + "RDP, RUP, " + minerals + ", VIT-D."},
      {"Calf", allButVitaminD, drops + "VIT-D."},
      {"Lactating Cow", everyCowNeed, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " into " + ::testing::PrintToString(c.nutrients));
    const std::vector<RequirementRow> rows = nasemRequirementRows(c.type, t, 12);
    EXPECT_EQ(droppedNeedsText(entry::rowsWithoutNutrient(rows, c.nutrients)), c.question);
  }
}

}  // namespace
}  // namespace vexa::nasem
