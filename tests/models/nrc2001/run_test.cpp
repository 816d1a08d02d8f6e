// The whole run: refused inputs, the stop on a non-finite number, the totals, and golden results
// of one animal of each type.
//
// The golden files in golden/ list every variable of each stage. To regenerate them after an
// intended change, run build/tests/test_models_nrc2001 with VEXA_UPDATE_GOLDEN=1 set and read
// the diff of tests/models/nrc2001/golden/ before committing it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "models/nrc2001/fields.h"
#include "models/nrc2001/model.h"
#include "support/test_support.h"
#include "animals.h"

namespace vexa::nrc2001 {
namespace {

namespace fs = std::filesystem;

// One input the model must refuse: label tags every failure message, input builds a fresh input on
// each call, and name is the variable the error must name.
struct Refusal {
  const char* label;
  std::function<Nrc2001Input()> input;
  const char* name;
};

TEST(Nrc2001Run, RefusesInputsOutsideTheModel) {
  // Wraps a change into a factory that copies the grazing heifer and applies it, so every case
  // starts from an unchanged animal and no case sees another's edit.
  const auto adult = [](std::function<void(Nrc2001Input&)> change) {
    return [change] {
      Nrc2001Input in = test::grazingHeifer();
      change(in);
      return in;
    };
  };
  // The same factory over the lactating cow, for the fields only a milking animal reads.
  const auto cow = [](std::function<void(Nrc2001Input&)> change) {
    return [change] {
      Nrc2001Input in = test::lactatingCow();
      change(in);
      return in;
    };
  };
  // The same factory over a weaned young calf, for the calf's own fields.
  const auto calf = [](std::function<void(Nrc2001Input&)> change) {
    return [change] {
      Nrc2001Input in = test::youngCalf(kCalfWeaned);
      change(in);
      return in;
    };
  };
  // Each case breaks a single field of an animal that otherwise runs, so the refusal can only come
  // from that field.
  const Refusal cases[] = {
      {"unknown type", adult([](Nrc2001Input& in) { in.ANIMALTYPE = "Calf/Veal"; }), "ANIMALTYPE"},
      {"unknown coat", adult([](Nrc2001Input& in) { in.COATCOND = "Muddy"; }), "COATCOND"},
      {"unknown heat stress", adult([](Nrc2001Input& in) { in.HEATSTRESS = ""; }), "HEATSTRESS"},
      {"unknown topography", adult([](Nrc2001Input& in) { in.TOPOGRAPHY = "Steep"; }), "TOPOGRAPHY"},
      {"no weight", adult([](Nrc2001Input& in) { in.BW = 0; }), "BW"},
      {"score 0", adult([](Nrc2001Input& in) { in.BCS = 0; }), "BCS"},
      {"score 6", adult([](Nrc2001Input& in) { in.BCS = 6; }), "BCS"},
      {"negative mature weight", adult([](Nrc2001Input& in) { in.MW = -10; }), "MW"},
      {"no mature weight, no breed", adult([](Nrc2001Input& in) { in.MW = 0; in.BREED = "Angus"; }), "MW"},
      {"calf heavier than its dam", adult([](Nrc2001Input& in) { in.BW = 60; in.DAYSPREG = 279; }), "SBW"},
      {"losing weight", adult([](Nrc2001Input& in) { in.ADG = -100; }), "ADG"},
      {"unknown schedule", calf([](Nrc2001Input& in) { in.CALFFEEDING = "Milk"; }), "CALFFEEDING"},
      {"no calf weight", calf([](Nrc2001Input& in) { in.CALFBW = 0; }), "CALFBW"},
      {"calf losing weight", calf([](Nrc2001Input& in) { in.ADG = -1; }), "ADG"},
      // Inputs no animal has, which the dialog's edits never let through.
      {"negative age", adult([](Nrc2001Input& in) { in.AGE = -1; }), "AGE"},
      {"negative days pregnant", adult([](Nrc2001Input& in) { in.DAYSPREG = -10; }), "DAYSPREG"},
      {"negative calving interval", adult([](Nrc2001Input& in) { in.CALVINT = -13; }), "CALVINT"},
      {"negative birth weight", adult([](Nrc2001Input& in) { in.CBW = -40; }), "CBW"},
      {"negative wind", adult([](Nrc2001Input& in) { in.WINDSPEED = -5; }), "WINDSPEED"},
      {"negative distance", adult([](Nrc2001Input& in) { in.DISTANCE = -800; }), "DISTANCE"},
      {"negative hair", adult([](Nrc2001Input& in) { in.HAIRDEPTH = -1; }), "HAIRDEPTH"},
      {"ration TDN above 100 %", adult([](Nrc2001Input& in) { in.DIETTDN = 170; }), "DIETTDN"},
      {"negative ration fat", adult([](Nrc2001Input& in) { in.DIETFAT = -3; }), "DIETFAT"},
      {"days in milk -30", cow([](Nrc2001Input& in) { in.DIM = -30; }), "DIM"},
      {"lactation 0", cow([](Nrc2001Input& in) { in.LACTNUM = 0; }), "LACTNUM"},
      {"negative milk", cow([](Nrc2001Input& in) { in.MILK = -35; }), "MILK"},
      {"milk fat above 100 %", cow([](Nrc2001Input& in) { in.MILKFAT = 350; }), "MILKFAT"},
      {"negative milk protein", cow([](Nrc2001Input& in) { in.MILKPROTEIN = -3; }), "MILKPROTEIN"},
      {"negative lactose", cow([](Nrc2001Input& in) { in.MILKLACTOSE = -4.85f; }), "MILKLACTOSE"},
  };
  // ASSERT_FALSE stops before o.error is dereferenced when the run wrongly succeeds; every refusal
  // must come from the input stage and carry a non-empty message.
  for (const Refusal& c : cases) {
    const Nrc2001Outcome o = runNrc2001(c.input());
    ASSERT_FALSE(o.ok()) << c.label;
    EXPECT_EQ(o.error->name, c.name) << c.label;
    EXPECT_EQ(o.error->stage, kInputStage) << c.label;
    EXPECT_FALSE(o.error->message.empty()) << c.label;
  }
}

TEST(Nrc2001Run, AcceptsWhatTheTypeDoesNotRead) {
  // Topography is read only when grazing; the calf reads none of the adult fields; the breed
  // stands in for a missing mature weight.
  Nrc2001Input notGrazing = test::grazingHeifer();
  notGrazing.GRAZING = false;
  notGrazing.TOPOGRAPHY = "Steep";
  EXPECT_TRUE(runNrc2001(notGrazing).ok());
  Nrc2001Input calf = test::youngCalf(kCalfWeaned);
  calf.COATCOND = "Muddy";
  calf.BW = -5;
  EXPECT_TRUE(runNrc2001(calf).ok());
  Nrc2001Input breedOnly = test::grazingHeifer();
  breedOnly.MW = 0;
  const Nrc2001Outcome o = runNrc2001(breedOnly);
  ASSERT_TRUE(o.ok());
  // The expected ratio is worked in double and narrowed to float: 0.96 × 682 = 654.72, and 478 /
  // 654.72 ≈ 0.730, which EXPECT_FLOAT_EQ compares within a few float steps.
  EXPECT_FLOAT_EQ(o.result.SRWRATIO, static_cast<float>(478 / (0.96 * 682)));
}

TEST(Nrc2001Run, PoorRationRunsWithoutBound) {
  // A low TDN gives a negative NEma and a negative heifer intake; the model keeps them and
  // every later stage stays finite.
  Nrc2001Input heifer = test::grazingHeifer();
  heifer.DAYSPREG = 0;
  heifer.DIETTDN = 30;
  const Nrc2001Outcome o = runNrc2001(heifer);
  // The message is streamed only when the assertion fails, that is only when an error is present
  // to read.
  ASSERT_TRUE(o.ok()) << o.error->message;
  // The ration's maintenance energy is below 1 at a TDN of 30, and intake itself falls below 0.
  EXPECT_LT(o.result.DMINEMA, 1);
  EXPECT_LT(o.result.DMI, 0);
  EXPECT_EQ(o.result.NEDENSITY, 0);  // no density over a negative intake
  EXPECT_EQ(o.result.NEGAVAIL, 0);
}

TEST(Nrc2001Run, StopsOnANonFiniteNumberNamingItAndTheStage) {
  Nrc2001Input cow = test::lactatingCow();
  cow.MILK = 3e38f;  // within the input's range, but its energy overflows single precision
  const Nrc2001Outcome o = runNrc2001(cow);
  ASSERT_FALSE(o.ok());
  // The stop names the first non-finite variable and the stage that computed it, not the input
  // stage, since the input itself was accepted.
  EXPECT_EQ(o.error->name, "MPLACT");
  EXPECT_EQ(o.error->stage, "LACTATIONCOMPUTATIONS");
}

TEST(Nrc2001Run, TotalsAreTheSumsOfTheirParts) {
  // Only the three adult animals: the calf has none of these totals.
  for (const Nrc2001Input& in : {test::lactatingCow(), test::dryCow(), test::grazingHeifer()}) {
    const Nrc2001Outcome o = runNrc2001(in);
    ASSERT_TRUE(o.ok()) << in.ANIMALTYPE;
    const Nrc2001Result& r = o.result;
    // Absolute tolerances allow for float rounding in sums of four and three parts.
    EXPECT_NEAR(r.MPREQ, r.MPMAINT + r.MPLACT + r.MPGROWTH + r.MPPREG, 1e-3) << in.ANIMALTYPE;
    EXPECT_NEAR(r.CPREQ, r.RDPREQ + r.RUPREQ, 1e-3) << in.ANIMALTYPE;
    // Heifers carry their energy in the HEIFER totals and leave NELREQ at 0; cows carry NELREQ and
    // leave HEIFERME at 0.
    if (in.ANIMALTYPE == kReplacementHeifer) {
      EXPECT_NEAR(r.HEIFERME, r.MEMAINT + r.MEGROWTH + r.MEPREG, 1e-5);
      EXPECT_EQ(r.HEIFERNEM, r.NEMAINT);
      EXPECT_EQ(r.HEIFERNEG, r.NEGREQ);
      EXPECT_EQ(r.NELREQ, 0);
    } else {
      EXPECT_NEAR(r.NELREQ, r.NEMAINT + r.NELACT + r.NELPREG, 1e-5) << in.ANIMALTYPE;
      EXPECT_EQ(r.HEIFERME, 0);
    }
  }
}

TEST(Nrc2001Run, ShrunkWeightIsSetAgainByTheTargetWeights) {
  const Nrc2001Outcome o = runNrc2001(test::dryCow());
  ASSERT_TRUE(o.ok());
  // 0.96 × 700 = 672 kg.
  EXPECT_FLOAT_EQ(o.result.SBW, 0.96f * 700);
  EXPECT_EQ(o.result.DAYSPREG, 250);
}

// Every variable of every stage the run went through, one per line.
std::string listing(const Nrc2001Result& r, bool calf) {
  // Builds the golden text: a bracketed stage header, then the mineral table, whole numbers,
  // decimals and tables of that stage.
  std::string text;
  // 96 characters hold every formatted line; snprintf cuts a longer one short rather than
  // overrunning.
  char line[96];
  for (const StageFields& s : stageFields()) {
    const std::string_view stage = s.stage;
    const bool calfOnly = stage == "CALFCOMPUTATIONS";
    const bool bothKinds = stage == "MINERALCOMPUTATIONS";
    // The calf stage is listed only for a calf, the mineral stage for every animal, every other
    // stage only for an adult. For a calf and a stage other than those two, calfOnly is false and
    // calf true, so the stage is skipped.
    if (!bothKinds && calfOnly != calf) continue;
    text += std::string("[") + s.stage + "]\n";
    if (bothKinds) {
      for (const MineralRow& row : r.MINTABLE) {
        // The label and unit are padded to 20 and 13 columns so the amounts line up across rows.
        std::snprintf(line, sizeof line, "%-20s %-13s", row.label.c_str(), row.unit.c_str());
        text += line;
        for (float v : row.amounts) {
          std::snprintf(line, sizeof line, " %.6g", double(v));
          text += line;
        }
        text += "\n";
      }
    }
    for (const WholeField& f : s.wholes) {
      // Each field holds a pointer to a member of the result; r.*f.member reads that member from
      // r.
      std::snprintf(line, sizeof line, "%-16s %d\n", f.name, r.*f.member);
      text += line;
    }
    for (const NumberField& f : s.numbers) {
      // %.6g keeps six significant digits, so a change smaller than that does not show in the
      // golden file.
      std::snprintf(line, sizeof line, "%-16s %.6g\n", f.name, double(r.*f.member));
      text += line;
    }
    for (const TableField& t : s.tables) {
      text += t.name;
      for (float v : r.*t.member) {
        std::snprintf(line, sizeof line, " %.6g", double(v));
        text += line;
      }
      text += "\n";
    }
  }
  return text;
}

// Checks the mineral table and every decimal and table of every stage, whichever animal ran.
// Whole-number fields are skipped, since an int cannot be non-finite.
bool allFinite(const Nrc2001Result& r) {
  for (const MineralRow& row : r.MINTABLE)
    for (float v : row.amounts)
      if (!std::isfinite(v)) return false;
  for (const StageFields& s : stageFields()) {
    for (const NumberField& f : s.numbers)
      if (!std::isfinite(r.*f.member)) return false;
    for (const TableField& t : s.tables)
      for (float v : r.*t.member)
        if (!std::isfinite(v)) return false;
  }
  return true;
}

void expectGolden(const std::string& name, const std::string& text) {
  // VEXA_SOURCE_DIR puts the golden files in the source tree, so an update rewrites the files that
  // are committed.
  const fs::path golden = fs::path(VEXA_SOURCE_DIR) / "tests/models/nrc2001/golden" / name;
  // Only a value beginning with '1' rewrites the file. It is then read back below, so the
  // comparison passes in update mode.
  if (const char* update = std::getenv("VEXA_UPDATE_GOLDEN"); update && *update == '1')
    vexa::test::writeFile(golden, text);
  EXPECT_EQ(vexa::test::readFile(golden), text) << "results differ from " << golden;
}

TEST(Nrc2001Run, GoldenResultsOfEachType) {
  struct Case {
    const char* file;
    Nrc2001Input input;
  };
  const Case cases[] = {
      {"lactating_cow.txt", test::lactatingCow()},
      {"dry_cow.txt", test::dryCow()},
      {"grazing_heifer.txt", test::grazingHeifer()},
      {"calf_milk_breeding.txt", test::youngCalf(kCalfMilkBreeding)},
      {"calf_milk_fattening.txt", test::youngCalf(kCalfMilkFattening)},
      {"calf_milk_starter.txt", test::youngCalf(kCalfMilkStarter, 50, 500, 2)},
      {"calf_weaned.txt", test::youngCalf(kCalfWeaned, 85, 700, -20)},
  };
  for (const Case& c : cases) {
    const Nrc2001Outcome o = runNrc2001(c.input);
    ASSERT_TRUE(o.ok()) << c.file << ": " << o.error->message;
    // The finite check runs first, so a NaN or infinity fails here and not only as a changed line
    // in the golden file.
    EXPECT_TRUE(allFinite(o.result)) << c.file;
    // The calf flag picks the stages listed, matching the animal type that ran.
    expectGolden(c.file, listing(o.result, c.input.ANIMALTYPE == kYoungCalf));
  }
}

}  // namespace
}  // namespace vexa::nrc2001
