// The whole evaluation: the refused inputs, the run on feeds of the NRC-2001 feed library that
// the first start writes, and the library's values that the energy equations rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "common/data_servers.h"
#include "matrices/library/starting_tables.h"
#include "models/nrc2001/evaluation.h"
#include "platform/rt/strings.h"
#include "problem/matrix_tables.h"
#include "support/test_support.h"
#include "evaluation_feeds.h"

namespace vexa::nrc2001 {
namespace {

namespace fs = std::filesystem;
namespace rp = ration;
using test::feed;

// One concentrate at 20 kg DM with DMI 20, so the intake given matches the ration; this is a
// lactating cow of 600 kg.
EvalInput cowOnOneFeed() {
  EvalInput in;
  in.ration = {feed("Grain", "Concentrate", "Concentrate",
                    {{rp::CP, 12}, {rp::EE, 4}, {rp::ASH, 2}, {rp::PAF, 1}, {rp::NDF, 10}, {rp::NDFDIGEST, 0.4f}}, 20)};
  in.DMI = 20;
  in.animal = test::adultArray(kLactatingCow, 600);
  return in;
}

TEST(EvaluationRun, RefusesEachInputOutsideTheModel) {
  struct Case {
    const char* label;
    std::function<void(EvalInput&)> change;
    const char* name;
  };
  // at(i, v) builds a change that writes v into position i of the animal array; the cases' error
  // names show what each position holds.
  const auto at = [](std::size_t i, AnimalValue v) { return [i, v](EvalInput& in) { in.animal[i] = v; }; };
  // Each case breaks one input of the otherwise accepted cow. The expected name is the input the
  // refusal must name, for example "BCS" for a score of 0 or 6.
  const Case cases[] = {
      {"no intake", [](EvalInput& in) { in.DMI = 0; }, "DMI"},
      {"negative intake", [](EvalInput& in) { in.DMI = -1; }, "DMI"},
      {"no feed", [](EvalInput& in) { in.ration.clear(); }, "ARATION"},
      {"negative dry matter", [](EvalInput& in) { in.ration[0][rp::DMFED] = -2; }, "ARATION"},
      {"unknown type", at(0, std::string("Calf/Veal")), "SANITYPE"},
      {"short array", [](EvalInput& in) { in.animal.resize(31); }, "animal array"},
      {"short calf array", [](EvalInput& in) { in.animal = {std::string(kYoungCalf), std::string("45")}; },
       "animal array"},
      {"calf without weight", [](EvalInput& in) { in.animal = test::calfArray("0", "10", "500"); }, "CALFBW"},
      {"no weight", at(2, std::string("0")), "BW"},
      {"score 0", at(4, std::string("0")), "BCS"},
      {"score 6", at(4, std::string("6")), "BCS"},
      {"unknown coat", at(19, std::string("Muddy")), "SCOAT"},
      {"unknown heat stress", at(20, std::string("")), "SHEATSTRESS"},
      {"unknown topography", [](EvalInput& in) { in.animal[15] = true; in.animal[16] = std::string("Steep"); },
       "STOPO"},
      {"conceptus heavier than the cow",
       [](EvalInput& in) { in.animal[2] = std::string("60"); in.animal[3] = std::string("279"); }, "SBW"},
      // Inputs no animal has, which the dialog never lets through.
      {"an intake of 1e6 kg", [](EvalInput& in) { in.DMI = 1e6; }, "DMI"},
      {"calf losing weight", [](EvalInput& in) { in.animal = test::calfArray("45", "10", "-500"); }, "ADG"},
      {"calf eating its weight", [](EvalInput& in) { in.animal = test::calfArray("45", "10", "500"); }, "DMI"},
      {"negative age", at(1, std::string("-1")), "AGE"},
      {"negative wind", at(14, std::string("-5")), "WINDSPEED"},
      {"days in milk -30", at(25, std::string("-30")), "DIM"},
      {"lactation 0", at(26, std::string("0")), "LACTNO"},
      {"negative milk", at(27, std::string("-35")), "MILK"},
      {"milk fat above 100 %", at(28, std::string("350")), "MILKFAT"},
  };
  // Every refusal comes from the "input" stage, carries a message, leaves no rows and leaves
  // estimateDmi at 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EvalInput in = cowOnOneFeed();
    c.change(in);
    const EvalOutcome out = evaluateNrc2001Ration(in);
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error->name, c.name);
    EXPECT_EQ(out.error->stage, "input");
    EXPECT_FALSE(out.error->message.empty());
    EXPECT_TRUE(out.result.requirementTable.empty());
    EXPECT_EQ(out.result.estimateDmi, 0);
  }
  // A zero intake is checked for its exact caption and message text.
  EvalInput none = cowOnOneFeed();
  none.DMI = 0;
  const EvalOutcome out = evaluateNrc2001Ration(none);
  EXPECT_EQ(out.error->caption, "Warning...");
  EXPECT_EQ(out.error->message, "There was no dry matter entry...");
  EXPECT_EQ(out.result.SANITYPE, "") << "refused before the animal is decoded";
}

// A gain so large that its energy is not finite must stop the run. The error names the variable
// (CNEGREQ) and the step (CALFCOMPUTATIONS) where the non-finite value appeared.
TEST(EvaluationRun, NonFiniteNumberStopsTheRunNamingItAndTheStep) {
  EvalInput in;
  in.animal = test::calfArray("45", "10", "1000000000000000000000000000000000000");  // the gain's energy overflows single precision
  in.ration = {feed("Calf Feed - Milk", "", "", {{rp::CMEG, 4.75f}, {rp::CCP, 25}}, 1)};
  in.DMI = 1;
  const EvalOutcome out = evaluateNrc2001Ration(in);
  ASSERT_FALSE(out.ok());
  EXPECT_EQ(out.error->name, "CNEGREQ");
  EXPECT_EQ(out.error->stage, "CALFCOMPUTATIONS");
}

// A young calf fills no partition rows or cells. Even with intakeEstimate set, estimateDmi stays
// 0; NDFMIN stays 0, while the calf's maintenance energy is computed.
TEST(EvaluationRun, YoungCalfLeavesThePartitionTableEmpty) {
  EvalInput in;
  in.animal = test::calfArray("45", "10", "500");
  in.ration = {feed("Calf Feed - Milk", "", "", {{rp::CMEG, 4.75f}, {rp::CCP, 25}}, 1)};
  in.DMI = 1;
  in.intakeEstimate = true;
  const EvalOutcome out = evaluateNrc2001Ration(in);
  ASSERT_TRUE(out.ok()) << out.error->message;
  for (const DietEvalRow& row : out.result.ADIETEVAL) {
    EXPECT_FALSE(row.label.has_value());
    for (const auto& cell : row.values) EXPECT_FALSE(cell.has_value());
  }
  EXPECT_EQ(out.result.estimateDmi, 0);
  EXPECT_EQ(out.result.NDFMIN, 0);
  EXPECT_GT(out.result.CNEMREQ, 0);
  // The run is given `in` and must leave the caller's feed row untouched.
  EXPECT_EQ(in.ration[0][rp::CCP], 25) << "the caller's rows are not changed";
}

// The NRC-2001 feed library as the first start writes it, read through the enciphering server.
class LibraryFeeds : public ::testing::Test {
 protected:
  // Writes the starting NRC matrix table into the temporary home, then opens that library file
  // through the server. A failed ASSERT here stops the test before any feed is read.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(matrices::library::writeStartingTable(home_.path(), problem::MatrixKind::Nrc,
                                                      matrices::library::TableRole::Matrix, &error))
        << error;
    server_ = std::make_unique<EncipheredTableServer>(home_.path() / "ONRC01KUMAD.DBF", false, true);
    ASSERT_TRUE(server_->isOpen()) << server_->status();
  }
  // Every feed of the library as a ration row of 1 kg DM.
  std::vector<RationRow> allFeeds() {
    std::vector<RationRow> rows;
    dbf::Table& t = server_->table();
    for (t.goTop(); !t.eof(); t.skip()) {
      RationRowRead read = rationRowFromRecord(*server_, 1, 0.25);
      EXPECT_TRUE(read.row.has_value()) << read.error;
      if (read.row) rows.push_back(*read.row);
    }
    return rows;
  }
  // Returns the first feed whose name contains the substring `part`. It returns nullptr and adds a
  // failure when none matches, so callers must check the result.
  const RationRow* byName(const std::vector<RationRow>& rows, std::string_view part) {
    for (const RationRow& r : rows)
      if (r.FEEDNAME.find(part) != std::string::npos) return &r;
    ADD_FAILURE() << "no feed named " << part;
    return nullptr;
  }
  vexa::test::TempHome home_;
  std::unique_ptr<EncipheredTableServer> server_;
};

TEST_F(LibraryFeeds, RowPositionsFollowTheTableLayout) {
  const std::vector<dbf::Field> fields = problem::nrc2001MatrixFields();
  ASSERT_EQ(fields.size(), std::size_t(rp::kLibraryFields));
  // Positions are 1-based, so field pos is compared with kFieldNames[pos - 1].
  for (int pos = 1; pos <= rp::kLibraryFields; ++pos) EXPECT_EQ(fields[pos - 1].name, rp::kFieldNames[pos - 1]);

  const std::vector<RationRow> rows = allFeeds();
  // More than 200 feeds must come through, so the checks below run over a whole library.
  ASSERT_GT(rows.size(), 200u);
  for (const RationRow& r : rows) {
    EXPECT_GT(r[rp::CODE], 0);
    EXPECT_FALSE(r.FEEDNAME.empty());
    EXPECT_EQ(r[rp::DMFED], 1);
    EXPECT_EQ(r[rp::PRICE], 0.25f);
    EXPECT_GE(r[rp::DM], 0);
    EXPECT_LE(r[rp::DM], 100);
  }
}

// The library's NDF digestibility is the published lignin equation over NDF, so that
// NDFDIGEST x NDF is the truly digestible NDF of NRC 2001, whose NDF is free of its protein
// (NDF - NDFIP): taken from the whole NDF, a forage with NDF-bound protein would get up to
// half again as much digestible NDF.
TEST_F(LibraryFeeds, ForageNdfDigestibilityIsThePublishedLigninEquation) {
  int forages = 0;
  for (const RationRow& r : allFeeds()) {
    // Only rows whose class contains "Forage" and whose NDF is above 0 are checked.
    if (r.ENEQCLASS.find("Forage") == std::string::npos || r[rp::NDF] <= 0) continue;
    ++forages;
    const double ndfn = double(r[rp::NDF]) - r[rp::NDFIP], lignin = r[rp::LIGNIN];
    // For example, with NDF 50, NDFIP 5 and lignin 5: ndfn = 45 and (5/45)^0.667 ≈ 0.231, so tdNdf
    // = 0.75 × 40 × 0.769 ≈ 23.1 and NDFDIGEST should be near 0.46.
    const double tdNdf = ndfn > 0 ? 0.75 * (ndfn - lignin) * (1 - std::pow(lignin / ndfn, 0.667)) : 0;
    // The tolerance is 5 % of the digestible NDF, or 0.05 when that is below 1.
    EXPECT_NEAR(double(r[rp::NDFDIGEST]) * r[rp::NDF], tdNdf, 0.05 * std::max(1.0, tdNdf)) << r.FEEDNAME;
  }
  // More than 20 forages must be checked, so the filter cannot quietly empty the test.
  EXPECT_GT(forages, 20);
}

// A young calf fed milk replacer from the library: the replacer's calf energies reach the
// calf's evaluation, so the energy left after maintenance allows a gain (CADGENE was -9999 while
// the library's liquid feeds carried no calf energies).
TEST_F(LibraryFeeds, YoungCalfOnMilkReplacerGains) {
  const std::vector<RationRow> all = allFeeds();
  const RationRow* replacer = byName(all, "Milk replacer 20 CP 20 fat");
  ASSERT_NE(replacer, nullptr);
  // The replacer's CMEG must come through the library at 4.877.
  EXPECT_NEAR((*replacer)[rp::CMEG], 4.877, 0.001);
  EvalInput in;
  in.ration = {*replacer};
  in.ration[0][rp::DMFED] = 0.6f;
  in.DMI = 0.6;
  in.animal = test::calfArray("45", "20", "400");
  const EvalOutcome out = evaluateNrc2001Ration(in);
  ASSERT_TRUE(out.ok()) << out.error->message;
  const EvalResult& r = out.result;
  // The ration's calf ME density equals the single feed's CMEG, because the replacer is the whole
  // ration.
  EXPECT_NEAR(r.CMEDENS, 4.877, 0.001);
  EXPECT_GT(r.CNEGROW, 0);
  EXPECT_GT(r.CADGENE, 0);
  EXPECT_LT(r.CADGENE, 1.0) << "kg/day: a plausible gain on 0.6 kg of replacer DM";
}

TEST_F(LibraryFeeds, LactatingCowOnTenFeeds) {
  const std::vector<RationRow> all = allFeeds();
  EvalInput in;
  const std::pair<const char*, float> ration[] = {
      {"Corn silage", 7}, {"Barley hay", 3}, {"Corn grain", 4},  {"Soybean meal", 2.5f}, {"Barley grain", 1},
      {"Cottonseed", 1},  {"Beet pulp", 1},  {"Rice bran", 0.5f}, {"Limestone", 0.2f},   {"Molasses", 0.3f}};
  // A feed that byName cannot find has already added a failure. It is skipped so that the rest
  // still run. When all ten are found, DMI adds up to 20.5 kg.
  for (const auto& [name, dm] : ration) {
    const RationRow* r = byName(all, name);
    if (!r) continue;
    in.ration.push_back(*r);
    in.ration.back()[rp::DMFED] = dm;
    in.DMI += dm;
  }
  in.animal = test::adultArray(kLactatingCow, 650);
  const EvalOutcome out = evaluateNrc2001Ration(in);
  ASSERT_TRUE(out.ok()) << out.error->message;
  const EvalResult& r = out.result;

  double me = 0;
  // Uses the result's own copy of the ration, ARATION, so that METOT is checked against the rows
  // the run worked on.
  for (const RationRow& row : r.ARATION) me += double(row[rp::MENG]) * row[rp::DMFED];
  EXPECT_NEAR(r.METOT, me, 1e-4 * me);
  // CPTOT is in grams while RDP and RUP are in kilograms.
  EXPECT_NEAR(r.RDPTOT + r.RUPTOT, r.CPTOT / 1000, 1e-5);
  EXPECT_GT(r.METOT / r.DMI, 2.0) << "a plausible ration ME density, Mcal/kg DM";
  EXPECT_LT(r.METOT / r.DMI, 3.5);
  EXPECT_GT(r.NEMREQ, 8);
  EXPECT_GT(r.NELLACT, 20);
  EXPECT_GT(r.MCP, 1000);
  // Outputs of several steps that must all be finite for this ration.
  const float* numbers[] = {&r.INTAKELEV, &r.DISCFACT, &r.NELTOT, &r.NEMTOT, &r.NEGTOT, &r.MCP, &r.TDNFRAC,
                            &r.NEMREQ, &r.MPMAINT, &r.MEMAINT, &r.NEGGROWTH, &r.LCT, &r.RUPDIGAVG, &r.NEDENS};
  for (const float* v : numbers) EXPECT_TRUE(std::isfinite(*v));
  for (const RationRow& row : r.ARATION)
    for (float v : row.values) EXPECT_TRUE(std::isfinite(v)) << row.FEEDNAME;
}

}  // namespace
}  // namespace vexa::nrc2001
