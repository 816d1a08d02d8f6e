// Set-up of a NASEM evaluation: the animal taken over and derived, the shares normalised, the
// three tables built, and the inputs the model refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "models/nasem/nasem_model.h"
#include "platform/rt/numbers.h"
#include "models/nasem/nasem_tables.h"
#include "nasem_fixture.h"

namespace vexa::nasem {
namespace {

using test::makeFeed;
using test::makeInput;

NasemFeedRow hay() {
  return makeFeed("Hay", "Grass/Legume Forage", 0,
                  {{"Fd_DM", 88}, {"Fd_NDF", 55}, {"Fd_ADF", 35}, {"Fd_Lg", 6}, {"Fd_CP", 14},
                   {"Fd_CPBRU_B", 60}, {"Fd_CPARU_A", 30}, {"Fd_CPCRU_C", 10}, {"Fd_KdRUP", 6},
                   {"Fd_Ash", 8}, {"Fd_FA", 2}, {"Fd_DE_base", 2.4}});
}

NasemFeedRow grain() {
  return makeFeed("Grain", "Energy Source", 100,
                  {{"Fd_DM", 87}, {"Fd_NDF", 10}, {"Fd_ADF", 3}, {"Fd_Lg", 1}, {"Fd_CP", 9},
                   {"Fd_St", 70}, {"Fd_CPBRU_B", 70}, {"Fd_CPARU_A", 20}, {"Fd_CPCRU_C", 10},
                   {"Fd_KdRUP", 5}, {"Fd_Ash", 1.5}, {"Fd_FA", 3.5}, {"Fd_DE_base", 3.5}});
}

NasemRun runOk(const NasemInput& in) {
  NasemRun run = runNasem(in);
  EXPECT_TRUE(run.ok()) << (run.error ? run.error->message : "");
  return run;
}

// Shares are divided by their sum, so 60/40 and 3/1 both become fractions that add up to one. Each
// feed's dry-matter intake in the diet table is the ration intake times its fraction, e.g. 20 ×
// 0.75 = 15 kg for the first feed of the second case.
TEST(NasemSetup, SharesBecomeFractionsOfTheRationDryMatter) {
  struct Case {
    double a, b, fa, fb;
  };
  // The third makeInput argument is the ration's dry-matter intake in kg a day; the other cases
  // leave it at the fixture's default.
  for (const Case c : {Case{60, 40, 0.6, 0.4}, Case{3, 1, 0.75, 0.25}}) {
    const NasemRun run = runOk(makeInput({hay(), grain()}, {c.a, c.b}, 20));
    ASSERT_EQ(run.result.Dt_FdShare.size(), 2u);
    EXPECT_DOUBLE_EQ(run.result.Dt_FdShare[0], c.fa);
    EXPECT_DOUBLE_EQ(run.result.Dt_FdShare[1], c.fb);
    EXPECT_DOUBLE_EQ(run.result.Tbl_Diet.num("Fd_DMIn")[0], 20 * c.fa);
  }
}

// Only a gestation day from 1 to 293 is kept; zero, negatives and anything past 293 become 0. The
// prepartum day is always the kept value minus the gestation length of 283.
TEST(NasemSetup, DaysPregnantOutsideTheGestationAreNone) {
  struct Case {
    double gestDay, kept;
  };
  for (const Case c : {Case{-5, 0}, Case{0, 0}, Case{293, 293}, Case{294, 0}, Case{100, 100}}) {
    NasemInput in = makeInput({hay()}, {1});
    in.animal.An_GestDay = c.gestDay;
    const NasemRun run = runOk(in);
    EXPECT_EQ(run.result.An_GestDay, c.kept) << c.gestDay;
    EXPECT_DOUBLE_EQ(run.result.An_PrePartDay, c.kept - 283);
  }
  // The fixture's default keeps 0 gestation days, so the prepartum week is -283 / 7 ≈ -40.43.
  NasemInput in = makeInput({hay()}, {1});
  EXPECT_NEAR(runOk(in).result.An_PrePartWk, -40.43, 0.005);
}

// Lactating cows get parity 1, dry cows 2, calves and heifers 0, and any other type string falls
// back to 2.
TEST(NasemSetup, ParityFollowsTheAnimalType) {
  const std::pair<const char*, int> cases[] = {
      {"Lactating Cow", 1}, {"Dry Cow", 2}, {"Calf", 0}, {"Heifer", 0}, {"Other", 2}};
  for (const auto& [type, parity] : cases) {
    NasemInput in = makeInput({hay()}, {1});
    in.animal.An_Type = type;
    EXPECT_EQ(runOk(in).result.An_Parity_rl, parity) << type;
  }
}

// Without grazing, climb, distance and trips all become 0 even though a distance of 1500 and 4
// trips are entered. With grazing, "Sever" climbs 500, "Moderate" 200 and "Mild" 50, while "None"
// and an unknown topography such as "Steep" climb 0. The topography names are matched exactly as
// spelled here.
TEST(NasemSetup, GrazingAndTopography) {
  struct Case {
    bool grazing;
    const char* topo;
    double climb, dist, trips;
  };
  const Case cases[] = {{false, "Sever", 0, 0, 0},   {true, "Sever", 500, 1500, 4},
                        {true, "Moderate", 200, 1500, 4}, {true, "Mild", 50, 1500, 4},
                        {true, "None", 0, 1500, 4},  {true, "Steep", 0, 1500, 4}};
  for (const Case& c : cases) {
    NasemInput in = makeInput({hay()}, {1});
    in.animal.Env_Grazing = c.grazing;
    in.animal.Env_Topo = c.topo;
    in.animal.Env_DistParlor = 1500;
    in.animal.Env_TripsParlor = 4;
    const NasemResult r = runOk(in).result;
    EXPECT_EQ(r.Env_TopoClimb, c.climb) << c.topo;
    EXPECT_EQ(r.Env_DistParlor, c.dist) << c.topo;
    EXPECT_EQ(r.Env_TripsParlor, c.trips) << c.topo;
  }
}

// An age of 21 days or less gives a lower critical temperature of 15, and anything above gives 5:
// 21.5 already counts as older. The upper critical temperature is 25 whatever the age.
TEST(NasemSetup, LowerCriticalTemperatureByAgeInDays) {
  const std::pair<double, double> cases[] = {{21, 15}, {21.5, 5}, {0, 15}, {400, 5}};
  for (const auto& [age, temp] : cases) {
    NasemInput in = makeInput({hay()}, {1});
    in.animal.An_Age = age;
    const NasemResult r = runOk(in).result;
    EXPECT_EQ(r.An_TempLowCrit, temp) << age;
    EXPECT_EQ(r.An_TempUpCrit, 25);
  }
}

// These values come out the same for any input. The metabolic body weight checks that the
// fixture's default body weight is 600 kg, since it equals 600^0.75.
TEST(NasemSetup, FixedSettings) {
  const NasemResult r = runOk(makeInput({hay()}, {1})).result;
  EXPECT_EQ(r.Eqn_DMIn, 0);
  EXPECT_EQ(r.Eqn_MiN, 1);
  EXPECT_EQ(r.Opt_DNDFIV, 0);
  EXPECT_EQ(r.An_GestLength, 283);
  EXPECT_EQ(r.An_StrtAgeDay, 5);
  EXPECT_NEAR(r.Con_Eps, 0.0024788, 1e-7);
  EXPECT_DOUBLE_EQ(r.An_MBW, std::pow(600.0, 0.75));
  // Ten amino-acid efficiencies, compared as a whole array in this order.
  const std::array<double, 10> eff{0.75, 0.71, 0.73, 0.72, 0.73, 0.6, 0.64, 0.86, 0.74, 0.69};
  EXPECT_EQ(r.Trg_AAEff, eff);
}

// An intake of 0 is not refused: the run succeeds and every intake-scaled amount is 0 rather than
// NaN.
TEST(NasemSetup, AnIntakeOfZeroRunsThroughWithZeroAmounts) {
  const NasemResult r = runOk(makeInput({hay(), grain()}, {1, 1}, 0)).result;
  EXPECT_EQ(r.Trg_DMIn, 0);
  EXPECT_EQ(r.Dt_DMIn, 0);
  EXPECT_EQ(r.Dt_NDF, 0);
  EXPECT_EQ(r.Tbl_Diet.num("Fd_DMInp")[0], 0);
}

// The definition is a row of strings indexed by position, and indexes not set here keep their
// defaults. Age is entered in months and converted with 365.25 / 12 days a month, so 36 becomes
// 1095.75 days. A unit after the number, as in "450 kg", is ignored. The parlour distance is
// entered in km and stored in m, so 1.5 becomes 1500. Empty strings at 18, 19 and 30 become 0.
TEST(NasemSetup, AnimalDefinitionConverter) {
  AnimalDefinition d;
  d[0] = "Lactating Cow";
  d[1] = "Jersey";
  d[2] = "520";
  d[4] = "36";
  d[5] = "450 kg";
  d[6] = "3.25";
  d[8] = "120";
  d[10] = "45";
  d[11] = "-3.5";
  d[12] = ".T.";
  d[13] = "Mild";
  d[14] = "1.5";
  d[15] = "2";
  d[16] = "30";
  d[18] = "";
  d[19] = "";
  d[20] = "28";
  d[23] = "4.6";
  d[26] = "3.4";
  d[27] = "4.85";
  d[30] = "";
  const NasemAnimal a = animalFromDefinition(d);
  EXPECT_EQ(a.An_Type, "Lactating Cow");
  EXPECT_EQ(a.An_Breed, "Jersey");
  EXPECT_EQ(a.An_BW_mature, 520);
  EXPECT_DOUBLE_EQ(a.An_Age, 36 * 365.25 / 12);
  EXPECT_EQ(a.An_BW, 450);
  EXPECT_EQ(a.An_BCS, 3.25);
  EXPECT_EQ(a.An_LactDay, 120);
  EXPECT_EQ(a.An_GestDay, 45);
  EXPECT_EQ(a.Env_Temp, -3.5);
  EXPECT_TRUE(a.Env_Grazing);
  EXPECT_EQ(a.Env_Topo, "Mild");
  EXPECT_DOUBLE_EQ(a.Env_DistParlor, 1500);
  EXPECT_EQ(a.Env_TripsParlor, 2);
  EXPECT_EQ(a.An_CalfBW, 30);
  EXPECT_EQ(a.Trg_FrmGain, 0);
  EXPECT_EQ(a.Trg_RsrvGain, 0);
  EXPECT_EQ(a.Trg_MilkProd, 28);
  EXPECT_EQ(a.Trg_MilkFatp, 4.6);
  EXPECT_EQ(a.Trg_MilkTPp, 3.4);
  EXPECT_EQ(a.Trg_MilkLacp, 4.85);
  EXPECT_EQ(a.Trg_MilkTP_RHA, 0);

  // Grazing is true only for exactly ".T.": lower case, a bare T, a trailing blank and an empty
  // string are all false.
  for (const char* notGrazing : {".t.", "T", ".T. ", ""}) {
    d[12] = notGrazing;
    EXPECT_FALSE(animalFromDefinition(d).Env_Grazing) << notGrazing;
  }
}

// Each list has a fixed length, and no column name appears twice in any of the three lists checked
// for uniqueness.
TEST(NasemTables, ColumnLists) {
  EXPECT_EQ(feedKeyColumns().size(), 7u);
  EXPECT_EQ(feedComputedColumns().size(), 51u);
  EXPECT_EQ(feedComputedColumns().back(), "An_StatePhys");
  EXPECT_EQ(dietColumns().size(), 135u);
  EXPECT_EQ(infusionColumns().size(), 33u);
  for (const auto* list : {&feedComputedColumns(), &dietColumns(), &infusionColumns()}) {
    const std::set<std::string> unique(list->begin(), list->end());
    EXPECT_EQ(unique.size(), list->size());
  }
}

// Names are trimmed, empty names are skipped, and only the first of a duplicate is taken. Each
// column remembers its index in the input list: " Fd_NDF " sits at index 3. "Fd_Conc" is not taken
// either.
TEST(NasemTables, ShortNamesAreTrimmedAndTakenOnce) {
  const auto cols = nutrientColumns({"Fd_DM", "", "Fd_DM", " Fd_NDF ", "Fd_Conc"});
  ASSERT_EQ(cols.size(), 2u);
  EXPECT_EQ(cols[0].name, "Fd_DM");
  EXPECT_EQ(cols[0].source, 0u);
  EXPECT_EQ(cols[1].name, "Fd_NDF");
  EXPECT_EQ(cols[1].source, 3u);
}

// Hay appears twice so that the last row can be compared with the short row 1.
TEST(NasemTables, FeedTableLayoutAndRows) {
  NasemInput in = makeInput({hay(), grain(), hay()}, {1, 1, 1});
  in.Fd_ShortNames.push_back("Fd_GE");  // a library column of a computed column's name
  in.Fd_LibRows[1].values.resize(1);   // a short row reads 0 past its end
  const NasemRun run = runOk(in);
  const NasemTable& feed = run.result.Tbl_Feed;
  const auto& fields = feed.fields();
  const std::size_t nutrients = in.Fd_ShortNames.size();
  // The 51 computed columns appear as 50 because Fd_GE is already among the nutrient columns. That
  // overlap is reported once in the notes.
  ASSERT_EQ(fields.size(), 7 + nutrients + 50);  // Fd_GE is not added twice
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(fields[i].name, feedKeyColumns()[i]);
  EXPECT_EQ(fields[7].name, in.Fd_ShortNames[0]);
  EXPECT_EQ(fields.back().name, "An_StatePhys");
  ASSERT_EQ(run.result.notes.size(), 1u);
  EXPECT_NE(run.result.notes[0].find("Fd_GE"), std::string::npos);
  EXPECT_EQ(feed.rows(), 3u);
  EXPECT_EQ(run.result.Tbl_Diet.rows(), 3u);
  // Row 1 keeps only its first value, Fd_DM, so 87 survives and every later nutrient reads 0.
  EXPECT_EQ(feed.num("Fd_DM")[1], 87);
  EXPECT_EQ(feed.num("Fd_NDF")[1], 0);  // past the short row's end
  EXPECT_EQ(feed.num("Fd_NDF")[2], 55);
  // The physiological state column is filled with the animal type by the run.
  EXPECT_EQ(feed.text("An_StatePhys")[0], "Lactating Cow");
  EXPECT_EQ(feed.text("Fd_Categry")[1], "Energy Source");
}

// Called directly, without a run, the builder leaves every numeric diet cell at 0. The state
// column holds 15 blanks in place of the animal type. Two correct feeds produce no notes.
TEST(NasemTables, DietTableStartsAtZero) {
  NasemTable feed, diet;
  std::vector<std::string> notes;
  buildFeedAndDietTables(makeInput({hay(), grain()}, {1, 1}), feed, diet, notes);
  EXPECT_TRUE(notes.empty());
  ASSERT_EQ(diet.rows(), 2u);
  ASSERT_EQ(diet.numberCount(), 135u);
  for (std::size_t c = 0; c < diet.numberCount(); ++c) {
    for (double v : diet.numberColumn(c)) EXPECT_EQ(v, 0) << diet.numberName(c);
  }
  EXPECT_EQ(feed.text("An_StatePhys")[0], std::string(15, ' '));
}

// One row per infusion site, in the order infusionSites gives, from Rumen to Blood.
TEST(NasemTables, InfusionTable) {
  const NasemRun run = runOk(makeInput({hay()}, {1}));
  const NasemTable& inf = run.result.Tbl_Inf;
  ASSERT_EQ(inf.rows(), 7u);
  EXPECT_EQ(inf.text("Inf_Location"), infusionSites());
  EXPECT_EQ(infusionSites().front(), "Rumen");
  EXPECT_EQ(infusionSites().back(), "Blood");
  // In the first row, Inf_Rum is 1 and every other numeric column is 0.
  for (std::size_t c = 0; c < inf.numberCount(); ++c) {
    const std::string& name = inf.numberName(c);
    EXPECT_EQ(inf.numberColumn(c)[0], name == "Inf_Rum" ? 1 : 0) << name;
  }
}

// ---- Refused inputs --------------------------------------------------------------------

struct Refusal {
  // Describes the case in failure messages.
  const char* what;
  // Breaks one thing in an otherwise valid two-feed input.
  void (*change)(NasemInput&);
  // The variable the refusal must name.
  const char* variable;
};

// Each case starts from a fresh valid input and changes one thing. In "three rows, two shares" a
// price is added along with the row, so only the share count is wrong. The two Fd_KdRUP cases
// replace the feed built with 0 and the one built with 100 as makeFeed's third argument.
const Refusal kRefusals[] = {
    {"shares summing to 0", [](NasemInput& in) { in.Dt_FdShare = {0, 0}; }, "Dt_FdShare"},
    {"a negative share", [](NasemInput& in) { in.Dt_FdShare = {2, -1}; }, "Dt_FdShare"},
    {"three rows, two shares",
     [](NasemInput& in) { in.Fd_LibRows.push_back(in.Fd_LibRows[0]); in.Fd_Price.push_back(0); },
     "Dt_FdShare"},
    {"fewer prices than feeds", [](NasemInput& in) { in.Fd_Price.pop_back(); }, "Fd_Price"},
    {"body weight 0", [](NasemInput& in) { in.animal.An_BW = 0; }, "An_BW"},
    {"negative body weight", [](NasemInput& in) { in.animal.An_BW = -10; }, "An_BW"},
    {"mature weight 0", [](NasemInput& in) { in.animal.An_BW_mature = 0; }, "An_BW_mature"},
    {"no Fd_NDF short name",
     [](NasemInput& in) {
       // Renaming the entry leaves the list without a required Fd_NDF column.
       for (auto& n : in.Fd_ShortNames)
         if (n == "Fd_NDF") n = "Fd_NDF_x";
     },
     "Fd_NDF"},
    {"no Fd_BCarotn short name",
     [](NasemInput& in) {
       // Blanking the entry works like removing it, because empty short names are skipped.
       for (auto& n : in.Fd_ShortNames)
         if (n == "Fd_BCarotn") n = "";
     },
     "Fd_BCarotn"},
    {"Fd_KdRUP minus the forage passage rate",
     [](NasemInput& in) { in.Fd_LibRows[0] = makeFeed("X", "", 0, {{"Fd_KdRUP", -4.87}}); },
     "Fd_KdRUP"},
    {"Fd_KdRUP minus the concentrate passage rate",
     [](NasemInput& in) { in.Fd_LibRows[1] = makeFeed("Y", "", 100, {{"Fd_KdRUP", -5.28}}); },
     "Fd_KdRUP"},
    {"a library value that is not a number",
     [](NasemInput& in) {
       // The NaN is refused at input and reported under the column's name.
       in.Fd_LibRows[0] =
           makeFeed("X", "", 0, {{"Fd_CP", std::numeric_limits<double>::quiet_NaN()}});
     },
     "Fd_CP"},
    {"an infinite intake",
     [](NasemInput& in) { in.Trg_DMIn = std::numeric_limits<double>::infinity(); }, "Trg_DMIn"},
    {"a row longer than the short names",
     [](NasemInput& in) { in.Fd_LibRows[0].values.push_back(1); }, "Fd_LibRows"},
    // What no animal has, and the animal dialog never lets through.
    {"an intake of 1e6 kg", [](NasemInput& in) { in.Trg_DMIn = 1e6; }, "Trg_DMIn"},
    {"a negative intake", [](NasemInput& in) { in.Trg_DMIn = -14; }, "Trg_DMIn"},
    {"a negative milk yield", [](NasemInput& in) { in.animal.Trg_MilkProd = -30; }, "Trg_MilkProd"},
    {"days in milk -30", [](NasemInput& in) { in.animal.An_LactDay = -30; }, "An_LactDay"},
    {"milk fat above 100 %", [](NasemInput& in) { in.animal.Trg_MilkFatp = 380; }, "Trg_MilkFatp"},
    {"negative milk protein", [](NasemInput& in) { in.animal.Trg_MilkTPp = -3; }, "Trg_MilkTPp"},
    {"negative lactose", [](NasemInput& in) { in.animal.Trg_MilkLacp = -4.8; }, "Trg_MilkLacp"},
    {"negative age", [](NasemInput& in) { in.animal.An_Age = -1; }, "An_Age"},
    {"negative frame gain", [](NasemInput& in) { in.animal.Trg_FrmGain = -0.5; }, "Trg_FrmGain"},
    {"negative distance", [](NasemInput& in) { in.animal.Env_DistParlor = -500; }, "Env_DistParlor"},
    {"negative calf weight", [](NasemInput& in) { in.animal.An_CalfBW = -40; }, "An_CalfBW"},
};

// Every case must fail at the "input" stage with a non-empty message that names the expected
// variable.
TEST(NasemRefusals, EachRefusedInputNamesIt) {
  for (const Refusal& r : kRefusals) {
    NasemInput in = makeInput({hay(), grain()}, {60, 40});
    r.change(in);
    const NasemRun run = runNasem(in);
    ASSERT_FALSE(run.ok()) << r.what;
    EXPECT_EQ(run.error->variable, r.variable) << r.what;
    EXPECT_EQ(run.error->stage, "input") << r.what;
    EXPECT_FALSE(run.error->message.empty()) << r.what;
  }
  // The ends themselves are taken: no intake (the model predicts it), a tenth of the weight.
  NasemInput edge = makeInput({hay(), grain()}, {60, 40});
  // Zero intake is accepted.
  edge.Trg_DMIn = 0;
  EXPECT_TRUE(runNasem(edge).ok());
  // An intake of exactly a tenth of the body weight is not refused at input, though a later stage
  // may still fail. The streamed message is only evaluated when the check fails, and failing needs
  // an error to exist.
  edge.Trg_DMIn = edge.animal.An_BW / 10;
  const NasemRun atTenth = runNasem(edge);
  EXPECT_TRUE(!atTenth.error || atTenth.error->stage != "input") << atTenth.error->message;
}

// A refused input is said in the user's words, with its value and its limit: never by the
// model's own variable name.
TEST(NasemRefusals, ARefusalSaysTheValueAndTheLimitWithoutTheModelsNames) {
  // The intake is printed with three decimals, the weight with none and its tenth with one.
  NasemInput in = makeInput({hay(), grain()}, {60, 40});
  in.Trg_DMIn = 99999999;
  const double bw = in.animal.An_BW;
  NasemRun run = runNasem(in);
  ASSERT_FALSE(run.ok());
  EXPECT_EQ(run.error->variable, "Trg_DMIn");
  EXPECT_EQ(run.error->message,
            "The ration holds 99999999.000 kg of dry matter a day, more than the animal eats: an "
            "animal of " + rt::Str(bw, 0, 0) + " kg eats at most a tenth of its weight, " +
                rt::Str(bw / 10, 0, 1) + " kg of dry matter a day.");
  in = makeInput({hay(), grain()}, {60, 40});
  in.animal.Trg_MilkFatp = 380;
  run = runNasem(in);
  ASSERT_FALSE(run.ok());
  EXPECT_EQ(run.error->message, "The milk fat (%) must not be above 100 (entered: 380.00).");
  // The fat is set back to a valid value so that only the days in milk are refused.
  in.animal.Trg_MilkFatp = 3.8;
  in.animal.An_LactDay = -30;
  run = runNasem(in);
  ASSERT_FALSE(run.ok());
  EXPECT_EQ(run.error->message, "The days in milk must not be negative (entered: -30.00).");
}

// Input checks let a negative lignin content through. The run then fails at the step that produces
// a non-finite value, naming both the variable and the step.
TEST(NasemRefusals, ANonFiniteValueStopsTheRunNamingVariableAndStep) {
  // A negative lignin content takes a fractional power of a negative number.
  NasemInput in = makeInput({hay(), grain()}, {60, 40});
  in.Fd_LibRows[0] = makeFeed("Odd", "Grass/Legume Forage", 0, {{"Fd_NDF", 40}, {"Fd_Lg", -2}});
  const NasemRun run = runNasem(in);
  ASSERT_FALSE(run.ok());
  EXPECT_EQ(run.error->variable, "TT_dcFdNDF_Lg");
  EXPECT_EQ(run.error->stage, "PRE_CALCULATIONS (feed fibre digestibility and gross energy)");
}

}  // namespace
}  // namespace vexa::nasem
