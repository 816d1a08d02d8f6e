// Requirement rows of a model into the active problem: merge by name as a key into a problem of
// more than two nutrients (asking when a value or limit is set), replacement of a smaller one,
// the tag and NE only with a changed table, and the estimate command around an installed model.
// Each case is checked on the problem and again after save and reopen.
#include <gtest/gtest.h>

#include "optimizer/least_cost_run.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/command_router.h"
#include "entry/handover_fixture.h"
#include "entry/requirement_handover.h"
#include "platform/rt/keys.h"
#include "platform/rt/strings.h"

namespace vexa::entry {
namespace {

using problem::ActiveProblem;
using problem::activeProblem;
using problem::Row;
using problem::fixture::kBlank;
using problem::fixture::num;
using problem::fixture::pad;
namespace nutrientCell = problem::nutrientCell;

// What the fixture model hands over: four nutrients the test problems have, one they lack.
std::vector<RequirementRow> modelRows() {
  return {makeRequirementRow("DMI", "Kg/Day", kBlank, num(20.5), num(23)),
          makeRequirementRow("CA", "g/Day", kBlank, num(110), num(180)),
          makeRequirementRow("P", "g/Day", num(65), kBlank, kBlank),
          makeRequirementRow("NEL", "Mcal/Day", kBlank, num(34.25), kBlank),
          makeRequirementRow("SODIUM", "g/Day", kBlank, num(40), kBlank)};
}
const std::vector<std::string> kLines{"LACTATING COW", "LIVE WEIGHT (kg): 650"};

RequirementResult modelResult() {
  RequirementResult r;
  r.decimalsChanged = true;
  r.requirementTable = modelRows();
  r.animalDescriptionLines = kLines;
  r.modelTag = problem::kTagNrc01;
  r.beefNetEnergy = 2.5;
  return r;
}

// A problem with these nutrients (none with a fixed value or limit), `feeds` feeds, a ratio of
// its first two nutrients and a group; the beef model's tag and NE from an earlier estimate.
ActiveProblem problemOf(const std::vector<std::string>& names, int feeds) {
  ActiveProblem p = problem::fixture::sampleProblem(feeds, static_cast<int>(names.size()), 0, 1);
  for (std::size_t i = 0; i < names.size(); ++i) {
    p.nutrientNames[i] = names[i];
    Row& row = p.nutrientEntry[i];
    row[nutrientCell::NAME] = pad(names[i], 15);
    row[nutrientCell::FIXED] = row[nutrientCell::LOWER] = row[nutrientCell::UPPER] = kBlank;
  }
  Row ratio(problem::ratioCell::READ_CELLS, kBlank);
  ratio[problem::ratioCell::NUMERATOR] = pad(names[0], 15);
  ratio[problem::ratioCell::DENOMINATOR] = pad(names[1], 15);
  ratio[problem::ratioCell::LOWER] = num(0.5);
  p.ratioEntry.push_back(ratio);
  return p;
}

// Matrix cells without the leading blanks the file does not keep.
std::vector<problem::Cells> trimmed(std::vector<problem::Cells> m) {
  for (auto& row : m) {
    for (auto& cell : row) cell = rt::AllTrim(cell);
  }
  return m;
}

const std::vector<std::string> kFive{"DM", "DMI", "CA", "P", "NEL"};

// Cells 3 to 5 of the nutrient named `name`.
std::vector<std::string> limitsOf(const ActiveProblem& p, const std::string& name) {
  for (std::size_t i = 0; i < p.nutrientNames.size(); ++i) {
    if (p.nutrientNames[i] == name) {
      const Row& r = p.nutrientEntry[i];
      return {r[nutrientCell::FIXED], r[nutrientCell::LOWER], r[nutrientCell::UPPER]};
    }
  }
  return {"missing"};
}

// The notices after the fixture's rows became the table of a two-nutrient problem with three
// feeds and no matrix to read: the feeds have no values for the new nutrients, so the needs are
// named rather than made limits.
std::vector<std::string> replacedWithFeedsNotices() {
  return {*feedsWithoutValuesNotice(problemOf({"DM", "DMI"}, 3).feedNames),
          *unsuppliedNeedsNotice({"CA (110.000 g/Day)", "P (65.000 g/Day)", "NEL (34.250 Mcal/Day)", "SODIUM (40.000 g/Day)"},
                                 true)};
}

class RequirementHandover : public test::HandoverTest {
 protected:
  // Installs the fixture model as the NRC-2001 model; it records the mode it ran in.
  void installModel(RequirementResult result) {
    installRequirementModel(RequirementModelKind::NrcDairy2001, [this, result](int mode) {
      modes_.push_back(mode);
      return result;
    });
  }
  EstimateOutcome estimate(bool keepNe = true) {
    return runRequirementEstimate(RequirementModelKind::NrcDairy2001, nrcDairy2001Texts(), keepNe);
  }
  std::vector<int> modes_;
};

// Five nutrients: the merge by exact trimmed name, with or without the question.
TEST_F(RequirementHandover, MergeFillsNutrientsOfTheSameNameOnly) {
  struct Case {
    const char* what;
    std::vector<std::string> names;
    int limitedRow;  // -1: none has a value or limit
    bool asked;
    std::vector<std::string> filled, blank;
    const char* notTaken;  // the rows with a value the notice names
    const char* plan;      // what the question says of each limit
  };
  const std::vector<Case> cases{
      {"none limited: no question", kFive, -1, false, {"DMI", "CA", "P", "NEL"}, {"DM"}, "SODIUM", ""},
      {"DM limited: Yes clears it", kFive, 0, true, {"DMI", "CA", "P", "NEL"}, {"DM"}, "SODIUM",
       "\n\nNew limits from the model: DMI, CA, P, NEL.\nLimits removed: DM."
       "\nThe dry-matter intake becomes 21.75 kg/day."},
      {"\"CA\" fills \"Ca\": names are keys", {"DM", "DMI", "Ca", "P", "NEL"}, 2, true,
       {"DMI", "Ca", "P", "NEL"}, {"DM"}, "SODIUM",
       "\n\nNew limits from the model: DMI, Ca, P, NEL."
       "\nThe dry-matter intake becomes 21.75 kg/day."},
      {"\"CA\" does not fill \"CALCIUM\"", {"DM", "DMI", "CALCIUM", "P", "NEL"}, 2, true,
       {"DMI", "P", "NEL"}, {"DM", "CALCIUM"}, "CA, SODIUM",
       "\n\nNew limits from the model: DMI, P, NEL.\nLimits removed: CALCIUM."
       "\nThe dry-matter intake becomes 21.75 kg/day."},
      {"three nutrients merge", {"DMI", "P", "NDF"}, -1, false, {"DMI", "P"}, {"NDF"},
       "CA, NEL, SODIUM", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ActiveProblem before = problemOf(c.names, 3);
    if (c.limitedRow >= 0) before.nutrientEntry[static_cast<std::size_t>(c.limitedRow)][nutrientCell::LOWER] = num(7);
    openSaved(before);
    ScriptedPrompter prompts;
    prompts.answer(Answer::Yes);
    installModel(modelResult());

    ASSERT_EQ(estimate(), EstimateOutcome::HandedOver);
    EXPECT_EQ(modes_.back(), 1);
    // The question when a limit was set, then the notice of the rows not taken.
    ASSERT_EQ(prompts.shown().size(), c.asked ? 2u : 1u);
    if (c.asked) {
      EXPECT_EQ(prompts.shown()[0].caption, "Warning...");
      EXPECT_EQ(prompts.shown()[0].buttons, MsgButtons::YesNo);
      EXPECT_EQ(prompts.shown()[0].icon, MsgIcon::Question);
      EXPECT_EQ(prompts.shown()[0].text,
                "You have conducted new cattle Nutrient requirement estimation calculations...\n"
                "Substitute for current needs?\n\n"
                "NOTE: Valid only for animals of the same type and standard nutrient names." +
                    std::string(c.plan));
    }
    EXPECT_EQ(prompts.shown().back().caption, "Warning...");
    EXPECT_EQ(prompts.shown().back().buttons, MsgButtons::Ok);
    EXPECT_EQ(prompts.shown().back().text, *rowsNotTakenNotice(modelRows(), c.names));
    EXPECT_NE(prompts.shown().back().text.find(std::string(": ") + c.notTaken + "."),
              std::string::npos);

    for (const ActiveProblem& p : {activeProblem(), saveAndReopen()}) {
      const auto rows = modelRows();
      for (const auto& name : c.filled) {
        int found = 0;
        for (const auto& r : rows) {
          if (!rt::sameKey(rt::AllTrim(r[0]), name)) continue;
          ++found;
          EXPECT_EQ(limitsOf(p, name), std::vector<std::string>({r[2], r[3], r[4]})) << name;
        }
        EXPECT_EQ(found, 1) << name;
      }
      for (const auto& name : c.blank) {
        EXPECT_EQ(limitsOf(p, name), std::vector<std::string>(3, kBlank)) << name;
      }
      // No nutrient added or removed; names, units and solution cells as they were; feeds,
      // ratios and groups kept.
      EXPECT_EQ(p.nutrientNames, before.nutrientNames);
      EXPECT_EQ(p.nutrientUnits, before.nutrientUnits);
      ASSERT_EQ(p.nutrientEntry.size(), before.nutrientEntry.size());
      for (std::size_t i = 0; i < p.nutrientEntry.size(); ++i) {
        EXPECT_EQ(p.nutrientEntry[i][nutrientCell::UNIT], before.nutrientEntry[i][nutrientCell::UNIT]);
        EXPECT_EQ(p.nutrientEntry[i][nutrientCell::SAVED], before.nutrientEntry[i][nutrientCell::SAVED]);
      }
      EXPECT_EQ(p.feedNames, before.feedNames);
      EXPECT_EQ(p.feedEntry, before.feedEntry);
      EXPECT_EQ(p.ratioEntry, before.ratioEntry);
      EXPECT_EQ(p.groupNames, before.groupNames);
      EXPECT_EQ(trimmed(p.activeMatrix), trimmed(before.activeMatrix));
      EXPECT_EQ(p.animalDescriptionLines, kLines);
      EXPECT_EQ(p.modelTag, problem::kTagNrc01);
      EXPECT_FLOAT_EQ(p.nrcBeefNe, 2.5f);
    }
  }
}

TEST_F(RequirementHandover, MergeMarksParametersAndNutrientsChanged) {
  openSaved(problemOf(kFive, 2));
  ASSERT_TRUE(handOverRequirements(modelRows(), kLines, nrcDairy2001Texts()));
  const ActiveProblem& p = activeProblem();
  EXPECT_TRUE(p.parametersChanged);
  EXPECT_TRUE(p.nutrientChanged);
  EXPECT_FALSE(p.feedChanged || p.feedListChanged || p.ratioChanged || p.groupChanged || p.matChanged);
  EXPECT_EQ(p.modelTag, problem::kTagNrcBeef) << "rows alone carry no tag";
}

// Solve rounds kept for earlier needs (a model's evaluation of the solved ration) end with a
// hand-over of new ones; a refused one keeps them.
TEST_F(RequirementHandover, NewNeedsEndTheSolveRoundsOfEarlierOnes) {
  ActiveProblem before = problemOf(kFive, 2);
  before.nutrientEntry[0][nutrientCell::LOWER] = num(7);  // so that the hand-over asks
  openSaved(before);
  optimizer::setSolveRounds([] { return optimizer::RoundsEnd{}; });
  prompter_.answer(Answer::No);
  EXPECT_FALSE(handOverRequirements(modelRows(), kLines, nrcDairy2001Texts()));
  EXPECT_TRUE(optimizer::hasSolveRounds());
  prompter_.answer(Answer::Yes);
  ASSERT_TRUE(handOverRequirements(modelRows(), kLines, nrcDairy2001Texts()));
  EXPECT_FALSE(optimizer::hasSolveRounds());
  optimizer::setSolveRounds({});
}

// Two nutrients, or three rows with two keys: the rows become the table and everything that
// belonged to the old nutrients and feeds goes, marked for the next save.
TEST_F(RequirementHandover, ReplacementMakesTheTableAndKeepsTheFeeds) {
  struct Case {
    const char* what;
    int feeds;
    bool extraRowWithoutKey;
  };
  for (const Case& c : {Case{"two nutrients, three feeds", 3, false},
                        Case{"two nutrients, no feeds", 0, false},
                        Case{"three rows but two keys", 3, true}}) {
    SCOPED_TRACE(c.what);
    ActiveProblem before = problemOf({"DM", "DMI"}, c.feeds);
    if (c.extraRowWithoutKey) before.nutrientEntry.push_back(before.nutrientEntry[1]);
    openSaved(before);
    const ActiveProblem saved = activeProblem();
    ScriptedPrompter prompts;
    installModel(modelResult());

    ASSERT_EQ(estimate(), EstimateOutcome::HandedOver);
    const auto rows = modelRows();
    if (c.feeds > 0) {
      // No matrix to read here: the feeds stay without values for the new nutrients, and the
      // needs no feed has a value of are named, not made limits.
      ASSERT_EQ(prompts.shown().size(), 2u);
      EXPECT_EQ(prompts.shown()[0].caption, "Warning...");
      EXPECT_EQ(prompts.shown()[1].caption, "Warning...");
      EXPECT_EQ(prompts.messages(), replacedWithFeedsNotices());
    } else {
      EXPECT_TRUE(prompts.shown().empty());
    }
    const ActiveProblem& now = activeProblem();
    EXPECT_TRUE(now.nutrientChanged && now.parametersChanged && now.matChanged);
    ASSERT_EQ(now.nutrientEntry.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      ASSERT_EQ(now.nutrientEntry[i].size(), static_cast<std::size_t>(nutrientCell::CELLS));
      EXPECT_EQ(Row(now.nutrientEntry[i].begin(), now.nutrientEntry[i].begin() + 2), Row(rows[i].begin(), rows[i].begin() + 2));
      EXPECT_EQ(Row(now.nutrientEntry[i].begin() + 5, now.nutrientEntry[i].end()), Row(8, kBlank)) << "no old solution cells";
    }

    for (const ActiveProblem& p : {activeProblem(), saveAndReopen()}) {
      EXPECT_EQ(p.nutrientNames, (std::vector<std::string>{"DMI", "CA", "P", "NEL", "SODIUM"}));
      EXPECT_EQ(p.nutrientUnits, (std::vector<std::string>{"Kg/Day", "g/Day", "g/Day", "Mcal/Day", "g/Day"}));
      ASSERT_EQ(p.nutrientEntry.size(), rows.size());
      for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool dropped = c.feeds > 0 && i > 0;  // no feed has a value of it
        EXPECT_EQ(p.nutrientEntry[i][nutrientCell::LOWER], dropped ? kBlank : rows[i][3]);
        EXPECT_EQ(p.nutrientEntry[i][nutrientCell::UPPER], rows[i][4]);
        EXPECT_EQ(p.nutrientEntry[i][nutrientCell::SAVED], kBlank);
      }
      // The user's feeds stay whole; the ratio of the dry matter, which is gone, goes.
      EXPECT_EQ(p.feedNames, saved.feedNames);
      EXPECT_EQ(p.feedEntry.size(), saved.feedEntry.size());
      for (std::size_t f = 0; f < p.feedEntry.size(); ++f) {
        EXPECT_EQ(rt::AllTrim(p.feedEntry[f][problem::feedCell::UPPER]), rt::AllTrim(saved.feedEntry[f][problem::feedCell::UPPER]));
      }
      EXPECT_EQ(p.feedInStock, saved.feedInStock);
      EXPECT_EQ(p.groupNames, saved.groupNames);
      EXPECT_TRUE(p.ratioEntry.empty());
      if (c.feeds > 0) {
        EXPECT_EQ(trimmed(p.groupMembership), trimmed(saved.groupMembership));
        ASSERT_EQ(p.activeMatrix.size(), rows.size());
        ASSERT_EQ(p.activeMatrix[0].size(), saved.activeMatrix[1].size());
        for (std::size_t f = 0; f < p.activeMatrix[0].size(); ++f) {
          EXPECT_EQ(rt::AllTrim(p.activeMatrix[0][f]), rt::AllTrim(saved.activeMatrix[1][f])) << "the intake row keeps its cells";
        }
      }
      for (std::size_t j = 1; j < p.activeMatrix.size(); ++j) {
        for (const auto& cell : p.activeMatrix[j]) EXPECT_TRUE(rt::IsBlank(cell));
      }
      EXPECT_EQ(p.animalDescriptionLines, kLines);
      EXPECT_EQ(p.modelTag, problem::kTagNrc01);
    }
  }
}

// A declined or cancelled estimate marks nothing changed, though the model's dialog remembered
// its entries in the problem: no save question follows at the exit.
TEST_F(RequirementHandover, ADeclinedEstimateMarksNothingChanged) {
  ActiveProblem start = problemOf(kFive, 3);
  start.nutrientEntry[3][nutrientCell::FIXED] = num(60);
  openSaved(start);
  ASSERT_FALSE(activeProblem().anyChanged());
  for (const bool built : {true, false}) {
    SCOPED_TRACE(built ? "declined" : "cancelled");
    ScriptedPrompter prompts;
    prompts.answer(Answer::No);
    installRequirementModel(RequirementModelKind::NrcDairy2001, [built](int) {
      problem::activeProblem().animalBlockChanged = true;  // as the dialog's OK does
      return built ? modelResult() : RequirementResult{};
    });
    EXPECT_EQ(estimate(), built ? EstimateOutcome::Refused : EstimateOutcome::Cancelled);
    EXPECT_FALSE(activeProblem().anyChanged());
  }
  installRequirementModel(RequirementModelKind::NrcDairy2001, [](int) {
    problem::activeProblem().animalBlockChanged = true;
    return modelResult();
  });
  ScriptedPrompter prompts;
  prompts.answer(Answer::Yes);
  EXPECT_EQ(estimate(), EstimateOutcome::HandedOver);
  EXPECT_TRUE(activeProblem().animalBlockChanged);
}

// A need that no feed of the problem has a value of is not made a limit no ration could meet:
// the merge leaves its lower limit blank and names it with its value.
TEST_F(RequirementHandover, ANeedNoFeedCarriesIsNamedNotMadeALimit) {
  ActiveProblem start = problemOf(kFive, 3);
  for (auto& cell : start.activeMatrix[2]) cell = num(0);  // no feed has calcium
  openSaved(start);
  ScriptedPrompter prompts;
  installModel(modelResult());
  ASSERT_EQ(estimate(), EstimateOutcome::HandedOver);
  EXPECT_EQ(limitsOf(activeProblem(), "CA"), (std::vector<std::string>{kBlank, kBlank, modelRows()[1][4]}));
  EXPECT_EQ(limitsOf(activeProblem(), "P"), (std::vector<std::string>{modelRows()[2][2], kBlank, kBlank}));
  const std::vector<std::string> messages = prompts.messages();
  EXPECT_NE(std::find(messages.begin(), messages.end(), *unsuppliedNeedsNotice({"CA (110.000 g/Day)"}, true)),
            messages.end());
  EXPECT_EQ(*unsuppliedNeedsNotice({"E_NDF (2.180 Kg/Day)"}, false),
            "No feed of the selected matrix has a value of E_NDF (2.180 Kg/Day), so this need was not made a "
            "limit: no ration could meet it.\nGive the feeds their values in the matrix and set the limit by "
            "hand to have it kept.");
}

// No to the question leaves the problem exactly as it was: the beef model's NE and the tag
// included, in memory and in the file.
TEST_F(RequirementHandover, NoLeavesTheProblemAsItWas) {
  ActiveProblem start = problemOf(kFive, 3);
  start.nutrientEntry[3][nutrientCell::FIXED] = num(60);
  openSaved(start);
  const ActiveProblem before = activeProblem();
  ScriptedPrompter prompts;
  prompts.answer(Answer::No);
  installModel(modelResult());
  for (bool keepNe : {true, false}) {
    EXPECT_EQ(estimate(keepNe), EstimateOutcome::Refused);
    EXPECT_TRUE(activeProblem() == before);
  }
  installRequirementModel(RequirementModelKind::NrcBeef2000,
                          [](int) { return modelResult(); });
  prompts.answer(Answer::No);
  EXPECT_EQ(runRequirementEstimate(RequirementModelKind::NrcBeef2000, nrcBeef2000Texts(false), true),
            EstimateOutcome::Refused);
  EXPECT_TRUE(activeProblem() == before);
  EXPECT_FLOAT_EQ(activeProblem().nrcBeefNe, 1.75f);
  EXPECT_EQ(activeProblem().modelTag, problem::kTagNrcBeef);
  const ActiveProblem back = saveAndReopen();
  EXPECT_EQ(back.nutrientEntry[3][nutrientCell::FIXED], num(60));
  EXPECT_EQ(back.modelTag, problem::kTagNrcBeef);
}

// Runs that hand nothing over: no model installed, a cancelled or refused run, a run without
// rows. Nothing changes; a model's note is shown when it has one.
TEST_F(RequirementHandover, RunsWithoutRowsChangeNothing) {
  openSaved(problemOf({"DM", "DMI"}, 3));
  const ActiveProblem before = activeProblem();
  {
    ScriptedPrompter prompts;
    EXPECT_EQ(estimate(), EstimateOutcome::NotAvailable);
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{kNotAvailableText});
    EXPECT_TRUE(activeProblem() == before);
  }
  RequirementResult cancelled;
  RequirementResult refused;
  refused.note = "The diet's energy is too low for this animal: no requirements were computed.";
  refused.modelTag = problem::kTagNrc01;
  RequirementResult noRows = modelResult();
  noRows.requirementTable.clear();
  struct Case {
    const char* what;
    RequirementResult result;
    std::vector<std::string> shown;
  };
  for (const Case& c : {Case{"cancelled", cancelled, {}}, Case{"refused input", refused, {refused.note}},
                        Case{"no rows", noRows, {}}}) {
    SCOPED_TRACE(c.what);
    ScriptedPrompter prompts;
    installModel(c.result);
    EXPECT_EQ(estimate(), EstimateOutcome::Cancelled);
    EXPECT_EQ(prompts.messages(), c.shown);
    EXPECT_TRUE(activeProblem() == before);
    EXPECT_EQ(activeProblem().modelTag, problem::kTagNrcBeef) << "the tag stays as it was";
  }
  EXPECT_FALSE(handOverRequirements({}, kLines, nrcDairy2001Texts()));
  EXPECT_TRUE(activeProblem() == before);
}

// The NE value is kept only by the callers that keep it, and only when the table changed.
TEST_F(RequirementHandover, NeIsKeptOnlyWhenAskedAndWithAChangedTable) {
  for (bool keepNe : {true, false}) {
    SCOPED_TRACE(keepNe);
    openSaved(problemOf(kFive, 1));
    installModel(modelResult());
    ASSERT_EQ(estimate(keepNe), EstimateOutcome::HandedOver);
    const ActiveProblem back = saveAndReopen();
    EXPECT_FLOAT_EQ(back.nrcBeefNe, keepNe ? 2.5f : 1.75f);
  }
}

// The evaluation window's hand-over: its own question; the four ways the rules go.
TEST_F(RequirementHandover, NasemWordingInEachCase) {
  const std::string question =
      "Should the nutrient needs be replaced by those existing?\n\n"
      "Note: Only the same type of animal and standard nutrient names are valid.";
  EXPECT_EQ(substituteQuestionText(nasemTexts()), question);
  struct Case {
    const char* what;
    std::vector<std::string> names;
    int limitedRow;  // -1: none has a value or limit
    std::optional<Answer> answer;
    bool handedOver;
    std::vector<std::string> shown;
  };
  // The fixture's SODIUM finds no nutrient in a merge.
  const std::string notTaken = *rowsNotTakenNotice(modelRows(), kFive);
  const std::string asked = question +
                            "\n\nNew limits from the model: DMI, CA, P, NEL.\nLimits removed: DM."
                            "\nThe dry-matter intake becomes 21.75 kg/day.";
  const Case cases[] = {
      {"five, none set: no question", kFive, -1, std::nullopt, true, {notTaken}},
      {"five, DM set, Yes: all cleared first", kFive, 0, Answer::Yes, true, {asked, notTaken}},
      {"five, DM set, No: nothing changes", kFive, 0, Answer::No, false, {asked}},
      {"two: the rows become the table", {"DM", "DMI"}, -1, std::nullopt, true, replacedWithFeedsNotices()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ActiveProblem start = problemOf(c.names, 3);
    if (c.limitedRow >= 0) start.nutrientEntry[static_cast<std::size_t>(c.limitedRow)][nutrientCell::LOWER] = num(7);
    openSaved(start);
    const ActiveProblem before = activeProblem();
    ScriptedPrompter prompts;
    if (c.answer) prompts.answer(*c.answer);
    EXPECT_EQ(handOverRequirements(modelRows(), kLines, nasemTexts()), c.handedOver);
    EXPECT_EQ(prompts.messages(), c.shown);
    if (!c.handedOver) {
      EXPECT_TRUE(activeProblem() == before);
      continue;
    }
    const ActiveProblem p = saveAndReopen();
    EXPECT_EQ(p.animalDescriptionLines, kLines);
    EXPECT_EQ(limitsOf(p, "DMI"), (std::vector<std::string>{kBlank, num(20.5), num(23)}));
    if (c.names.size() == 5) EXPECT_EQ(limitsOf(p, "DM"), std::vector<std::string>(3, kBlank));
    if (c.names.size() == 2) EXPECT_EQ(p.feedNames.size(), 3u) << "the feeds stay";
  }
}

// A caller that keeps nutrients the model sets no need for (the NASEM transfer): a problem with
// NDF 6.16-8.80 kg and NFC at most 9.24 kg keeps both, the question says which nutrients get the
// model's values, which keep theirs and which lose theirs; a row of a kept name still wins.
TEST_F(RequirementHandover, KeptNutrientsKeepTheirLimitsAndTheQuestionNamesThem) {
  ActiveProblem start = problemOf({"DM", "DMI", "CA", "NEL", "NDF", "NFC", "ADF", "P"}, 3);
  auto set = [&](const char* name, std::string fixed, std::string lower, std::string upper) {
    Row& row = start.nutrientEntry[static_cast<std::size_t>(start.findNutrient(name))];
    row[nutrientCell::FIXED] = std::move(fixed);
    row[nutrientCell::LOWER] = std::move(lower);
    row[nutrientCell::UPPER] = std::move(upper);
  };
  set("NDF", kBlank, num(6.16), num(8.80));
  set("NFC", kBlank, kBlank, num(9.24));
  set("DM", kBlank, num(40), kBlank);
  // No feed has NDF: the floor is the user's, not a need of the model, so it stays all the same.
  for (auto& cell : start.activeMatrix[static_cast<std::size_t>(start.findNutrient("NDF"))]) cell = num(0);
  HandoverTexts texts = nasemTexts();
  texts.keptNutrients = {"NDF", "ADF", "NFC", "RDP", "RUP", "DCAD", "P"};
  const std::string question =
      substituteQuestionText(nasemTexts()) +
      "\n\nNew limits from the model: DMI, CA, NEL, P."
      "\nLimits kept (the model sets no need for them): NDF, NFC."
      "\nLimits removed: DM."
      "\nThe dry-matter intake becomes 21.75 kg/day.";
  for (Answer answer : {Answer::No, Answer::Yes}) {
    SCOPED_TRACE(answer == Answer::Yes ? "Yes" : "No");
    openSaved(start);
    const ActiveProblem before = activeProblem();
    ScriptedPrompter prompts;
    prompts.answer(answer);
    EXPECT_EQ(handOverRequirements(modelRows(), kLines, texts), answer == Answer::Yes);
    ASSERT_FALSE(prompts.shown().empty());
    EXPECT_EQ(prompts.shown()[0].text, question);
    if (answer == Answer::No) {
      EXPECT_TRUE(activeProblem() == before);
      continue;
    }
    for (const ActiveProblem& p : {activeProblem(), saveAndReopen()}) {
      EXPECT_EQ(limitsOf(p, "NDF"), (std::vector<std::string>{kBlank, num(6.16), num(8.80)}));
      EXPECT_EQ(limitsOf(p, "NFC"), (std::vector<std::string>{kBlank, kBlank, num(9.24)}));
      EXPECT_EQ(limitsOf(p, "ADF"), std::vector<std::string>(3, kBlank));
      EXPECT_EQ(limitsOf(p, "DM"), std::vector<std::string>(3, kBlank));
      // P is named kept, but the model's row brings a value: the row wins.
      EXPECT_EQ(limitsOf(p, "P"), (std::vector<std::string>{num(65), kBlank, kBlank}));
      EXPECT_EQ(limitsOf(p, "NEL"), (std::vector<std::string>{kBlank, num(34.25), kBlank}));
    }
  }
}

// The notice names each row with a value that reaches no nutrient, once, in the rows' order;
// rows without a value, and rows that found their nutrient (by name, or a vitamin by its other
// spelling), are not named. Only a nutrient the Add Nutrient list offers is named as one to add.
TEST(RowsNotTakenNotice, NamesTheRowsWithAValueThatFoundNoNutrient) {
  const std::vector<RequirementRow> rows = {
      makeRequirementRow("DMI", "Kg/Day", num(2.1), kBlank, kBlank),
      emptyRequirementRow("DM", "%"),
      makeRequirementRow("UEL", "UEL/Day", kBlank, kBlank, num(2.4)),
      makeRequirementRow("UFL", "UFL/Day", kBlank, num(1.8), kBlank),
      emptyRequirementRow("EB", "mEq/Day"),
      makeRequirementRow("UFL", "UFL/Day", kBlank, num(1.9), kBlank),
      makeRequirementRow("VITA", "IU/Day", kBlank, num(50000), kBlank),
  };
  const std::string head =
      "These rows of the model found no nutrient of their name in the problem and were not "
      "taken over: ";
  struct Case {
    const char* what;
    std::vector<std::string> nutrients, offered;
    std::optional<std::string> notice;
  };
  const Case cases[] = {
      {"each found its nutrient, VITA as VIT-A", {"DMI", "DM", "UEL", "UFL", "VIT-A"}, {}, std::nullopt},
      {"each found its nutrient under the INRA matrix's spelling", {"DMI", "DM", "UEL", "UFL", "VitA"}, {},
       std::nullopt},
      {"no list offers them", {"DMI", "UEB", "UFV", "VITA"}, {"DMI", "UEB", "UFV"},
       head + "UEL, UFL.\nThe problem has no limit for them."
              "\nNo nutrient of the selected matrix has the names UEL, UFL: set the limits of the "
              "matching nutrients by hand before solving."},
      {"the list offers one, the vitamin under its other spelling",
       {"DMI", "UEB"}, {"DMI", "UEL", "VIT-A"},
       head + "UEL, UFL, VITA.\nThe problem has no limit for them."
              "\nThe Add Nutrient list offers UEL, VIT-A (for VITA): add them and transfer again, or "
              "set their limits by hand, before solving."
              "\nNo nutrient of the selected matrix has the name UFL: set the limits of the "
              "matching nutrients by hand before solving."},
      {"the INRA list offers all three under its own spelling: none is said to be missing",
       {"DMI", "UEB"}, {"DMI", "UEL", "UFL", "VitA"},
       head + "UEL, UFL, VITA.\nThe problem has no limit for them."
              "\nThe Add Nutrient list offers UEL, UFL, VitA: add them and transfer again, or "
              "set their limits by hand, before solving."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(rowsNotTakenNotice(rows, c.nutrients, c.offered), c.notice);
  }
}

// A row that becomes a nutrient of a new table takes the matrix's name of its nutrient: the
// vitamins the spelling the matrix's definitions give them, or without them the program
// matrix's; every other row keeps its own name.
TEST(TableNutrientName, AVitaminTakesTheMatrixSpelling) {
  const std::vector<std::string> program{"DM", "CP", "VITA", "VITD"};
  const std::vector<std::string> dashed{"DM", "VIT-A"};
  struct Case {
    const char* name;
    const std::vector<std::string>* offered;
    bool inra;
    const char* expected;
  };
  const std::vector<std::string> none;
  const Case cases[] = {
      {"VIT-A", &program, false, "VITA"}, {"VIT-D", &program, false, "VITD"},
      {"VITA", &program, false, "VITA"},  {"VIT-A", &dashed, false, "VIT-A"},
      {"VITA", &dashed, false, "VIT-A"},  {"VIT-A", &none, false, "VITA"},
      {"VITA", &none, false, "VITA"},     {"VIT-A", &none, true, "VIT-A"},
      {"DCAD", &program, false, "DCAD"},  {"CP", &none, false, "CP"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tableNutrientName(c.name, *c.offered, c.inra), c.expected) << c.name;
  }
}

// One notice names every nutrient of a new table that no column of the matrix stands for, the
// intake aside; none when each has its column or the matrix's names are not known.
TEST(RowsWithoutColumnNotice, NamesEveryNutrientWithoutAColumnOnce) {
  const std::vector<std::string> offered{"DM", "CP", "VITA"};
  EXPECT_EQ(rowsWithoutColumnNotice({"DMI", "DM", "CP", "VITA"}, offered), std::nullopt);
  // The INRA models' codes have the INRA matrix's columns by the hand-over's own comparison.
  EXPECT_EQ(rowsWithoutColumnNotice({"DMI", "CA", "CAABS", "PABS", "NA", "CL", "MG", "VITA", "VITD", "VITE", "VIT-A"},
                                    {"DM", "Ca", "Caabs", "Pabs", "Na", "Cl", "Mg", "VitA", "VitD", "VitE"}),
            std::nullopt);
  EXPECT_EQ(rowsWithoutColumnNotice({"DMI", "DCAD"}, {}), std::nullopt);
  const std::optional<std::string> one = rowsWithoutColumnNotice({"DMI", "DM", "DCAD", "VITA"}, offered);
  ASSERT_TRUE(one);
  EXPECT_EQ(*one,
            "The selected matrix has no column for DCAD, so the feed ingredients added bring no "
            "value for it.\nAdding feed ingredients asks which column stands for it (Skip takes it "
            "out of the problem).");
  const std::optional<std::string> two = rowsWithoutColumnNotice({"DCAD", "DMI", "UFL", "DCAD"}, offered);
  ASSERT_TRUE(two);
  EXPECT_EQ(two->find("no column for DCAD, UFL, so"), two->find("no column for"));
  EXPECT_NE(two->find("no column for DCAD, UFL, so"), std::string::npos) << *two;
}

// A window holds the hand-over's notices until its grid shows the new table: none is shown
// while a hold lives, all are shown, in order, when the last hold ends.
TEST_F(RequirementHandover, NoticesWaitForTheWindowToShowTheTable) {
  openSaved(problemOf({"DM", "DMI"}, 3));
  ScriptedPrompter prompts;
  installModel(modelResult());
  {
    const HandoverNoticeHold outer;
    {
      const HandoverNoticeHold inner;
      ASSERT_EQ(estimate(), EstimateOutcome::HandedOver);
    }
    EXPECT_TRUE(prompts.shown().empty()) << "an outer hold still lives";
  }
  EXPECT_EQ(prompts.messages(), replacedWithFeedsNotices());
  // A merge's notice of the rows not taken waits the same way.
  openSaved(problemOf(kFive, 3));
  ScriptedPrompter merged;
  {
    const HandoverNoticeHold hold;
    ASSERT_EQ(estimate(), EstimateOutcome::HandedOver);
    EXPECT_TRUE(merged.shown().empty());
  }
  EXPECT_EQ(merged.messages(), std::vector<std::string>{*rowsNotTakenNotice(modelRows(), kFive)});
}

TEST(RequirementHandoverTexts, EachCallerHasItsWording) {
  EXPECT_EQ(nrcDairy1989Texts(false).noteLines,
            "Note: Valid only for animals of the same type and standard nutrient names.");
  EXPECT_EQ(nrcDairy1989Texts(true).noteLines,
            "NOTE: Valid only for animals of the same type and standard nutrient names.");
  EXPECT_EQ(nrcBeef2000Texts(false).noteLines,
            "NOTE: Valid only for animals of the same type and standard nutrient names.\n"
            "Also, remove other limits before solving...");
  EXPECT_EQ(nrcBeef2000Texts(true).noteLines,
            "NOTE: Valid only for animals of the same type and standard nutrient names.\n"
            "Also, remove other limits (FI, NR and FIG) before solving...");
  EXPECT_EQ(substituteQuestionText(inraTexts()),
            "You have conducted Ruminant Nutrient requirement estimation calculations...\n"
            "Substitute for current needs?\n\n"
            "Note: Only animals of the same type and standard nutrient names are valid.");
}

}  // namespace
}  // namespace vexa::entry
