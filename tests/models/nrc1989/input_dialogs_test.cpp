// The cattle type dialog and the three input dialogs of the NRC-1989 estimate as plain state:
// the preselections, the typing filter, the range check on leaving an edit, the cow's status
// rules and warnings, OK's checks and the remembered inputs, and the animal handed to the model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/nrc1989/input_dialogs.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::nrc1989 {
namespace {

using problem::activeProblem;

class InputDialogs : public ::testing::Test {
 protected:
  // The active problem is replaced by a default one before and after each test, so remembered
  // entries, the remembered type and animalBlockChanged always start empty.
  void SetUp() override { activeProblem() = problem::ActiveProblem{}; }
  void TearDown() override { activeProblem() = problem::ActiveProblem{}; }

  ScriptedPrompter prompter;
};

// Types `text` into an edit and leaves it; true when the edit lets the focus go.
bool typeAndLeave(InputDialog& d, const char* edit, const std::string& text) {
  // Any pending focus request is dropped first, so the request read after leaving comes from the
  // leave alone.
  d.takeFocusRequest();
  d.edits.editChanged(edit, text);
  const bool left = d.edits.leave(edit);
  const std::string focus = d.takeFocusRequest();
  // A refused leave must ask for the focus back on the same edit, and an accepted leave must ask
  // for none.
  EXPECT_EQ(focus, left ? "" : edit) << edit << " " << text;
  return left;
}

TEST_F(InputDialogs, CattleTypeInTransferAndReportMode) {
  struct Case {
    int remembered;
    int type;
  };
  // In transfer mode, a remembered type of 1 to 3 is preselected, and 0, 7 and -1 fall back to 1.
  // The report buttons stay disabled and ignore clicks.
  for (const Case& c : {Case{0, 1}, Case{2, 2}, Case{3, 3}, Case{7, 1}, Case{-1, 1}}) {
    activeProblem().nrc89AnimalType = c.remembered;
    CattleTypeDialog d(1);
    EXPECT_EQ(d.type, c.type) << c.remembered;
    EXPECT_EQ(d.report, 0);
    EXPECT_FALSE(d.reportEnabled);
    d.buttonClicked("detailedRadio");
    EXPECT_EQ(d.report, 0) << "disabled report buttons take no click";
  }
  // Report mode: growing and "Summary", whatever is remembered.
  activeProblem().nrc89AnimalType = 3;
  // Report mode starts on growing cattle with the summary report, whatever type is remembered.
  CattleTypeDialog report(2);
  EXPECT_EQ(report.type, kGrowingCattle);
  EXPECT_EQ(report.report, kSummaryReport);
  EXPECT_TRUE(report.reportEnabled);
  report.buttonClicked("detailedRadio");
  EXPECT_EQ(report.report, kDetailedReport);
  // Choosing the adult bull resets the report to summary and disables it. Choosing the cow enables
  // it again but keeps the summary until detailed is clicked.
  report.buttonClicked("adultBullRadio");
  EXPECT_EQ(report.report, kSummaryReport);
  EXPECT_FALSE(report.reportEnabled);
  report.buttonClicked("lactatingCowRadio");
  EXPECT_TRUE(report.reportEnabled);
  EXPECT_EQ(report.report, kSummaryReport);
  report.buttonClicked("detailedRadio");
  // OK returns 1 and stores the type and report kind. Cancel returns 0 and resets them to type 0
  // and report kind 1.
  EXPECT_EQ(report.okClicked(), 1);
  EXPECT_EQ(report.animalType, kCow);
  EXPECT_EQ(report.reportKind, kDetailedReport);
  EXPECT_EQ(report.cancelClicked(), 0);
  EXPECT_EQ(report.animalType, 0);
  EXPECT_EQ(report.reportKind, 1);
}

TEST_F(InputDialogs, GrowingCattleOpensOnItsRememberedInputs) {
  {
    // With nothing remembered, size 1 is chosen, the energy shows "1.00", the weight is empty and
    // the focus starts on the energy.
    GrowingCattleDialog d;
    EXPECT_EQ(d.size, 1) << "Female - Large";
    EXPECT_EQ(d.edits.text("energyConcentrationEdit"), "1.00");
    EXPECT_EQ(d.edits.text("liveWeightEdit"), "");
    EXPECT_EQ(d.takeFocusRequest(), "energyConcentrationEdit");
  }
  // The entries are remembered as texts in the order energy, weight, gain, size. The weight is
  // shown exactly as stored, padding included, and the size text "3" selects size 3.
  activeProblem().nrc89GrowingEntries = {"       1.02", "      250.00", "     700.00", "3"};
  GrowingCattleDialog d;
  EXPECT_EQ(d.size, 3) << "Male - Large";
  EXPECT_EQ(d.sizeType, 3);
  EXPECT_EQ(d.edits.text("liveWeightEdit"), "      250.00");
  // A size outside 1 to 4 selects none; OK then asks for one.
  activeProblem().nrc89GrowingEntries = {"1.00", "250", "700", "9"};
  GrowingCattleDialog damaged;
  EXPECT_EQ(damaged.size, 0);
  EXPECT_FALSE(damaged.okClicked());
  EXPECT_EQ(damaged.takeFocusRequest(), "femaleLargeBreedRadio");
  ASSERT_FALSE(prompter.messages().empty());
  EXPECT_EQ(prompter.messages().back(), "Choose the size: female or male, large or small breed.");
  // The male small-breed button gives size 4, which OK stores as the last entry "4".
  damaged.buttonClicked("maleSmallBreedRadio");
  EXPECT_TRUE(damaged.okClicked());
  EXPECT_EQ(activeProblem().nrc89GrowingEntries.back(), "4");
}

TEST_F(InputDialogs, LeavingAnEditChecksItsRange) {
  struct Case {
    const char* edit;
    const char* typed;
    bool kept;
    const char* shown;  // the text after leaving
  };
  // Kept values are rewritten as 11-character texts with two decimals. Refused values stay as
  // typed. An empty energy becomes "1.00", while an empty weight is kept on leaving and left for
  // OK to catch. The typing filter drops the letter in "12a-5", and what is left is then refused.
  // "250,5" reads the comma as a decimal point.
  const Case cases[] = {
      {"energyConcentrationEdit", "1.2", false, "1.2"},     {"energyConcentrationEdit", "1.02", true, "       1.02"},
      {"energyConcentrationEdit", "0.95", true, "       0.95"}, {"energyConcentrationEdit", "0.94", false, "0.94"},
      {"energyConcentrationEdit", "", true, "1.00"},        {"liveWeightEdit", "850", false, "850"},
      {"liveWeightEdit", "100", true, "     100.00"}, {"liveWeightEdit", "800", true, "     800.00"},
      {"liveWeightEdit", "12a-5", false, "12-5"},    {"liveWeightEdit", "", true, ""},
      {"liveWeightEdit", "250,5", true, "     250.50"}, {"expectedWeightGainEdit", "399", false, "399"},
      {"expectedWeightGainEdit", "1000", true, "    1000.00"},
  };
  for (const Case& c : cases) {
    GrowingCattleDialog d;
    EXPECT_EQ(typeAndLeave(d, c.edit, c.typed), c.kept) << c.edit << " " << c.typed;
    EXPECT_EQ(d.edits.text(c.edit), c.shown) << c.edit << " " << c.typed;
  }
  // An edit left without a change is not checked again.
  GrowingCattleDialog d;
  d.edits.editChanged("liveWeightEdit", "850");
  EXPECT_FALSE(d.edits.leave("liveWeightEdit"));
  // setText places the text without counting as a change, so the following leave accepts even 850.
  d.edits.setText("liveWeightEdit", "850");
  EXPECT_TRUE(d.edits.leave("liveWeightEdit"));
}

TEST_F(InputDialogs, GrowingCattleOkChecksWhatTheModelNeedsAndRemembers) {
  GrowingCattleDialog d;
  // OK checks the weight first, then the gain. Nothing is remembered and animalBlockChanged stays
  // false until every check passes.
  EXPECT_FALSE(d.okClicked());
  EXPECT_EQ(d.takeFocusRequest(), "liveWeightEdit") << "an empty weight";
  EXPECT_TRUE(activeProblem().nrc89GrowingEntries.empty());
  EXPECT_FALSE(activeProblem().animalBlockChanged);
  typeAndLeave(d, "liveWeightEdit", "250");
  EXPECT_FALSE(d.okClicked());
  EXPECT_EQ(d.takeFocusRequest(), "expectedWeightGainEdit") << "an empty gain";
  // A value typed out of range and not left yet is caught by OK.
  d.edits.editChanged("expectedWeightGainEdit", "1200");
  EXPECT_FALSE(d.okClicked());
  EXPECT_EQ(d.takeFocusRequest(), "expectedWeightGainEdit");
  d.edits.editChanged("expectedWeightGainEdit", "700");
  d.buttonClicked("femaleSmallBreedRadio");
  // OK stores the energy, weight and gain in their 11-character form and the size as "2" for a
  // small female. growingInput then turns the dialog into the model's input.
  ASSERT_TRUE(d.okClicked());
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(activeProblem().nrc89GrowingEntries,
            (std::vector<std::string>{"       1.00", "     250.00", "     700.00", "2"}));
  EXPECT_TRUE(activeProblem().animalBlockChanged);
  const Nrc1989Input in = growingInput(d);
  EXPECT_EQ(in.IANIMALTYPE, kGrowingCattle);
  EXPECT_EQ(in.NLIVEWT, 250);
  EXPECT_EQ(in.NDAILYGAIN, 700);
  EXPECT_EQ(in.NENERGYCONC, 1.0);
  EXPECT_EQ(in.IBREEDTYPE, 2);
  // A remembered weight out of range (a file written elsewhere) is caught by OK.
  activeProblem().nrc89GrowingEntries = {"1.00", "900", "700", "1"};
  GrowingCattleDialog fromFile;
  fromFile.takeFocusRequest();
  EXPECT_FALSE(fromFile.okClicked());
  EXPECT_EQ(fromFile.takeFocusRequest(), "liveWeightEdit");
}

TEST_F(InputDialogs, CancelKeepsTheRememberedInputs) {
  activeProblem().nrc89GrowingEntries = {"1.00", "250", "700", "1"};
  activeProblem().nrc89LactatingEntries = {"1.00", "600", "30", "3.5", "200", "2", "", "", "1"};
  activeProblem().nrc89BullEntries = {"1.00", "900"};
  // The whole problem is copied before the three dialogs are edited and cancelled. The equality
  // check shows that cancelling, even after accepted edits or a status change, stores nothing.
  const problem::ActiveProblem before = activeProblem();
  GrowingCattleDialog grow;
  typeAndLeave(grow, "liveWeightEdit", "300");
  grow.cancelClicked();
  CowDialog cow;
  cow.buttonClicked("feedBelowRequirementRadio");
  cow.cancelClicked();
  BullDialog bull;
  typeAndLeave(bull, "liveWeightEdit", "1000");
  bull.cancelClicked();
  EXPECT_EQ(grow.result() + cow.result() + bull.result(), 0);
  EXPECT_TRUE(activeProblem() == before);
}

TEST_F(InputDialogs, CowStatusRules) {
  {
    // With nothing remembered, the status is 1, so both the rate and the gain edits are disabled.
    CowDialog d;
    EXPECT_EQ(d.status, 1);
    EXPECT_EQ(d.edits.text("energyConcentrationEdit"), "1.00");
    EXPECT_EQ(d.takeFocusRequest(), "energyConcentrationEdit");
    EXPECT_FALSE(d.edits.enabled("energyMetRateEdit"));
    EXPECT_FALSE(d.edits.enabled("expectedGainEdit"));
  }
  // Status 1 shows "1.00" whatever element 1 holds.
  activeProblem().nrc89LactatingEntries = {"0.98", "600", "30", "3.5", "200", "2", "0.80", "0.50", "1"};
  {
    CowDialog d;
    EXPECT_EQ(d.status, 1);
    EXPECT_EQ(d.edits.text("energyConcentrationEdit"), "1.00");
    EXPECT_TRUE(d.edits.isEmpty("energyMetRateEdit"));
    EXPECT_FALSE(d.edits.enabled("expectedGainEdit"));
  }
  // Status 2: the rate comes back; entering the gain sends the focus to the rate.
  activeProblem().nrc89LactatingEntries.back() = "2";
  {
    // Status "2" brings back the remembered energy and rate. The gain edit is enabled but stays
    // empty, and Enter in it moves the focus to the rate.
    CowDialog d;
    EXPECT_EQ(d.status, 2);
    EXPECT_EQ(d.edits.text("energyConcentrationEdit"), "0.98");
    EXPECT_EQ(d.edits.text("energyMetRateEdit"), "0.80");
    EXPECT_TRUE(d.edits.enabled("expectedGainEdit"));
    EXPECT_TRUE(d.edits.isEmpty("expectedGainEdit"));
    d.takeFocusRequest();
    d.enter("expectedGainEdit");
    EXPECT_EQ(d.takeFocusRequest(), "energyMetRateEdit");
    // Status 1 after a typed rate: blanked and disabled; OK hands over rate 0 and status 1.
    d.edits.editChanged("energyMetRateEdit", "0.9");
    // Returning to status 1 replaces the typed rate with five spaces and disables the edit. Enter
    // there moves the focus to the status button, and OK hands over a rate of 0 with status 1.
    d.buttonClicked("feedAtRequirementRadio");
    EXPECT_EQ(d.edits.text("energyMetRateEdit"), "     ");
    EXPECT_FALSE(d.edits.enabled("energyMetRateEdit"));
    d.enter("energyMetRateEdit");
    EXPECT_EQ(d.takeFocusRequest(), "feedAtRequirementRadio");
    ASSERT_TRUE(d.okClicked());
    EXPECT_EQ(d.energyMetRate, 0);
    EXPECT_EQ(d.feedIntake, 1);
    EXPECT_EQ(cowInput(d).NNELRATIO, 1.0);
    EXPECT_EQ(activeProblem().nrc89LactatingEntries.back(), "1");
  }
  // Status held as text 3 (read from a file): the gain comes back.
  activeProblem().nrc89LactatingEntries = {"1.00", "600", "30", "3.5", "200", "2", "0.80", "0.50", "3"};
  // A stored status of "3" brings back the gain and leaves the rate empty. Switching to
  // below-requirement moves the focus to the rate and disables the gain.
  CowDialog d;
  EXPECT_EQ(d.status, 3);
  EXPECT_EQ(d.edits.text("expectedGainEdit"), "0.50");
  EXPECT_TRUE(d.edits.isEmpty("energyMetRateEdit"));
  d.buttonClicked("feedBelowRequirementRadio");
  EXPECT_EQ(d.takeFocusRequest(), "energyMetRateEdit");
  EXPECT_FALSE(d.edits.enabled("expectedGainEdit"));
}

TEST_F(InputDialogs, CowWarningsAndOkChecks) {
  struct Case {
    const char* status;
    const char* warning;
    const char* focus;
  };
  // Below requirement with no rate and above requirement with no gain each show their own warning
  // constant and send the focus to the missing edit. Nothing is remembered in either case.
  for (const Case& c : {Case{"feedBelowRequirementRadio", CowDialog::kNoRate, "energyMetRateEdit"},
                        Case{"feedAboveRequirementRadio", CowDialog::kNoGain, "expectedGainEdit"}}) {
    activeProblem() = problem::ActiveProblem{};
    CowDialog d;
    typeAndLeave(d, "liveWeightEdit", "600");
    typeAndLeave(d, "pregnancyCountEdit", "2");
    d.buttonClicked(c.status);
    d.takeFocusRequest();
    EXPECT_FALSE(d.okClicked());
    ASSERT_FALSE(prompter.messages().empty());
    EXPECT_EQ(prompter.messages().back(), c.warning);
    EXPECT_EQ(d.takeFocusRequest(), c.focus);
    EXPECT_TRUE(activeProblem().nrc89LactatingEntries.empty());
    EXPECT_FALSE(activeProblem().animalBlockChanged);
  }
  // No weight: focus there, and the message says what it takes.
  CowDialog noWeight;
  noWeight.buttonClicked("feedBelowRequirementRadio");
  noWeight.takeFocusRequest();
  EXPECT_FALSE(noWeight.okClicked());
  EXPECT_EQ(noWeight.takeFocusRequest(), "liveWeightEdit");
  EXPECT_EQ(prompter.messages().back(), "Live weight must lie between 400 and 800 kg; it is empty.");
  // Pregnancies: 5 becomes 3, 0 is kept on leaving but refused by OK, empty too.
  CowDialog d;
  typeAndLeave(d, "liveWeightEdit", "600");
  EXPECT_FALSE(d.okClicked());
  EXPECT_EQ(d.takeFocusRequest(), "pregnancyCountEdit");
  EXPECT_EQ(prompter.messages().back(), "Number of pregnancies must lie between 1 and 3; it is empty.");
  // On leaving, 5 pregnancies are cut to 3 and 0 is kept. OK refuses 0 with the same range message
  // it uses for an empty field.
  EXPECT_TRUE(typeAndLeave(d, "pregnancyCountEdit", "5"));
  EXPECT_EQ(rt::AllTrim(d.edits.text("pregnancyCountEdit")), "3");
  EXPECT_TRUE(typeAndLeave(d, "pregnancyCountEdit", "0"));
  EXPECT_FALSE(d.okClicked());
  EXPECT_EQ(d.takeFocusRequest(), "pregnancyCountEdit");
  EXPECT_EQ(prompter.messages().back(), "Number of pregnancies must lie between 1 and 3; it is 0.");
  typeAndLeave(d, "pregnancyCountEdit", "2");
  // 150.7 days are cut to 150 on leaving, not rounded up to 151.
  EXPECT_TRUE(typeAndLeave(d, "pregnancyDayEdit", "150.7"));
  EXPECT_EQ(rt::AllTrim(d.edits.text("pregnancyDayEdit")), "150");
  typeAndLeave(d, "milkYieldEdit", "30");
  // OK stores nine entries with status "1" last. cowInput takes ILACTNO from the pregnancy count
  // and IFEEDSTAT from the status.
  ASSERT_TRUE(d.okClicked());
  EXPECT_EQ(activeProblem().nrc89LactatingEntries.size(), 9u);
  EXPECT_EQ(activeProblem().nrc89LactatingEntries[8], "1");
  const Nrc1989Input in = cowInput(d);
  EXPECT_EQ(in.IANIMALTYPE, kCow);
  EXPECT_EQ(in.NPREGDAYS, 150);
  EXPECT_EQ(in.ILACTNO, 2);
  EXPECT_EQ(in.NMILKYLD, 30);
  EXPECT_EQ(in.IFEEDSTAT, 1);
}

// Every field an animal needs, left empty or given 0, is refused by OK with a message naming
// the field and its range; the focus goes to the field and nothing is remembered.
TEST_F(InputDialogs, EmptyOrZeroRequiredFieldsAreRefusedWithTheirRange) {
  struct Case {
    const char* dialog;
    const char* field;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"grow", "liveWeightEdit", "", "Live weight must lie between 100 and 800 kg; it is empty."},
      {"grow", "liveWeightEdit", "0", "Live weight must lie between 100 and 800 kg; it is 0."},
      {"grow", "expectedWeightGainEdit", "", "Expected weight gain must lie between 400 and 1000 g/day; it is empty."},
      {"grow", "expectedWeightGainEdit", "0", "Expected weight gain must lie between 400 and 1000 g/day; it is 0."},
      {"cow", "liveWeightEdit", "", "Live weight must lie between 400 and 800 kg; it is empty."},
      {"cow", "liveWeightEdit", "0", "Live weight must lie between 400 and 800 kg; it is 0."},
      {"cow", "pregnancyCountEdit", "", "Number of pregnancies must lie between 1 and 3; it is empty."},
      {"cow", "pregnancyCountEdit", "0", "Number of pregnancies must lie between 1 and 3; it is 0."},
      {"bull", "liveWeightEdit", "", "Live weight must lie between 500 and 1400 kg; it is empty."},
      {"bull", "liveWeightEdit", "0", "Live weight must lie between 500 and 1400 kg; it is 0."},
  };
  // Each case first fills the dialog's other required fields so that only the field under test can
  // fail, then changes it without leaving, as Enter on OK would. Exactly one new message must
  // appear.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + " " + c.field + " \"" + c.text + "\"");
    activeProblem() = problem::ActiveProblem{};
    const std::size_t before = prompter.messages().size();
    // The refusal check takes the dialog and a callable for OK, because each dialog type has its
    // own okClicked.
    const auto refuse = [&](InputDialog& d, auto ok) {
      d.edits.editChanged(c.field, c.text);  // OK pressed with Enter: the field not left
      d.takeFocusRequest();
      EXPECT_FALSE(ok());
      EXPECT_EQ(d.result(), 0);
      EXPECT_EQ(d.takeFocusRequest(), c.field);
      ASSERT_EQ(prompter.messages().size(), before + 1);
      EXPECT_EQ(prompter.messages().back(), c.message);
      EXPECT_FALSE(activeProblem().animalBlockChanged);
    };
    if (std::string_view(c.dialog) == "grow") {
      GrowingCattleDialog d;
      typeAndLeave(d, "liveWeightEdit", "250");
      typeAndLeave(d, "expectedWeightGainEdit", "700");
      refuse(d, [&] { return d.okClicked(); });
    } else if (std::string_view(c.dialog) == "cow") {
      CowDialog d;
      typeAndLeave(d, "liveWeightEdit", "600");
      typeAndLeave(d, "pregnancyCountEdit", "2");
      refuse(d, [&] { return d.okClicked(); });
    } else {
      BullDialog d;
      typeAndLeave(d, "liveWeightEdit", "900");
      refuse(d, [&] { return d.okClicked(); });
    }
  }
}

TEST_F(InputDialogs, CowAndBullRanges) {
  struct Case {
    const char* edit;
    const char* typed;
    bool kept;
  };
  // Cow limits: milk up to 66 kg, fat up to 5.5 %, pregnancy days up to 282, ratio 0.70 to 1.00,
  // weight from 400 kg and weight change up to 3.00 kg. The boundary values are kept and the next
  // value past each is refused.
  const Case cow[] = {
      {"milkYieldEdit", "66", true},       {"milkFatTestEdit", "5.5", true}, {"milkYieldEdit", "66.5", false},
      {"milkFatTestEdit", "5.6", false},   {"pregnancyDayEdit", "283", false},  {"pregnancyDayEdit", "282", true},
      {"energyMetRateEdit", "0.69", false}, {"energyMetRateEdit", "1.01", false}, {"energyMetRateEdit", "0.70", true},
      {"energyMetRateEdit", "1.00", true},  {"liveWeightEdit", "399", false},   {"expectedGainEdit", "3.01", false},
  };
  for (const Case& c : cow) {
    CowDialog d;
    EXPECT_EQ(typeAndLeave(d, c.edit, c.typed), c.kept) << c.edit << " " << c.typed;
  }
  // The bull's weight range is 500 to 1400 kg, both ends included. An energy of 1.06 is refused.
  const Case bull[] = {
      {"liveWeightEdit", "1400", true}, {"liveWeightEdit", "500", true}, {"liveWeightEdit", "1401", false}, {"liveWeightEdit", "499", false},
      {"energyConcentrationEdit", "1.06", false},
  };
  for (const Case& c : bull) {
    BullDialog d;
    EXPECT_EQ(typeAndLeave(d, c.edit, c.typed), c.kept) << c.edit << " " << c.typed;
  }
  BullDialog d;
  EXPECT_EQ(d.edits.text("energyConcentrationEdit"), "1.00");
  EXPECT_EQ(d.takeFocusRequest(), "energyConcentrationEdit");
  // Leaving the bull's energy empty restores "1.00", but OK still stops on the empty weight.
  d.edits.editChanged("energyConcentrationEdit", "");
  EXPECT_TRUE(d.edits.leave("energyConcentrationEdit"));
  EXPECT_EQ(d.edits.text("energyConcentrationEdit"), "1.00");
  EXPECT_FALSE(d.okClicked());
  EXPECT_EQ(d.takeFocusRequest(), "liveWeightEdit") << "an empty weight";
  typeAndLeave(d, "liveWeightEdit", "900");
  ASSERT_TRUE(d.okClicked());
  // The bull remembers only two entries, energy and weight, each in its 11-character form.
  EXPECT_EQ(activeProblem().nrc89BullEntries, (std::vector<std::string>{"       1.00", "     900.00"}));
  EXPECT_EQ(bullInput(d).NLIVEWT, 900);
}

// OK refuses a typed value outside what a real animal can have, naming the field and its
// range; a typed minus is kept and refused, never read as the number without it. The dialog
// keeps the text and gives the field the focus.
TEST_F(InputDialogs, OkRefusesOutOfRangeInputsNamingTheField) {
  const struct {
    int dialog;  // 1 growing, 2 cow, 3 bull
    const char* edit;
    const char* typed;
    const char* message;
  } cases[] = {
      {1, "liveWeightEdit", "-250", "Live weight must lie between 100 and 800 kg; it is -250."},
      {1, "expectedWeightGainEdit", "1200", "Expected weight gain must lie between 400 and 1000 g/day; it is 1200."},
      {2, "milkYieldEdit", "-30", "Milk yield must lie between 0 and 66 kg; it is -30."},
      {2, "pregnancyDayEdit", "-250", "Days in pregnancy must lie between 0 and 282 days; it is -250."},
      {2, "pregnancyDayEdit", "300", "Days in pregnancy must lie between 0 and 282 days; it is 300."},
      {2, "milkFatTestEdit", "3.5-", "Milk fat test must be a number between 0 and 5.5 %; \"3.5-\" is not a number."},
      {3, "liveWeightEdit", "-900", "Live weight must lie between 500 and 1400 kg; it is -900."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.edit) + " " + c.typed);
    activeProblem() = problem::ActiveProblem{};
    ScriptedPrompter boxes;
    const auto press = [&](InputDialog& d, auto ok) {
      // The value is left first so that OK is tested after the leave check. The text must remain
      // exactly as typed, minus sign included.
      typeAndLeave(d, c.edit, c.typed);
      d.takeFocusRequest();
      EXPECT_FALSE(ok());
      EXPECT_EQ(d.takeFocusRequest(), c.edit);
      EXPECT_EQ(d.edits.text(c.edit), c.typed);
      EXPECT_EQ(d.result(), 0);
    };
    if (c.dialog == 1) {
      GrowingCattleDialog d;
      typeAndLeave(d, "liveWeightEdit", "250");
      typeAndLeave(d, "expectedWeightGainEdit", "700");
      press(d, [&] { return d.okClicked(); });
    } else if (c.dialog == 2) {
      CowDialog d;
      typeAndLeave(d, "liveWeightEdit", "600");
      typeAndLeave(d, "pregnancyCountEdit", "2");
      press(d, [&] { return d.okClicked(); });
    } else {
      BullDialog d;
      typeAndLeave(d, "liveWeightEdit", "900");
      press(d, [&] { return d.okClicked(); });
    }
    EXPECT_EQ(boxes.messages(), std::vector<std::string>{c.message});
    EXPECT_FALSE(activeProblem().animalBlockChanged);
  }
}

TEST_F(InputDialogs, DescribeAnimalShowsTheTypeThenItsDialog) {
  // Cancel in the type dialog: no input dialog.
  prompter.modal([](ModalDialog& m) { return dynamic_cast<CattleTypeDialog&>(m).cancelClicked(); });
  EXPECT_FALSE(describeAnimal(1).has_value());
  EXPECT_TRUE(prompter.exhausted());
  // Cancel in the input dialog.
  prompter.modal([](ModalDialog& m) { return dynamic_cast<CattleTypeDialog&>(m).okClicked(); });
  prompter.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<GrowingCattleDialog&>(m);
    d.cancelClicked();
    return d.result();
  });
  EXPECT_FALSE(describeAnimal(1).has_value());
  // A cow, detailed report.
  prompter.modal([](ModalDialog& m) {
    auto& t = dynamic_cast<CattleTypeDialog&>(m);
    t.buttonClicked("lactatingCowRadio");
    t.buttonClicked("detailedRadio");
    return t.okClicked();
  });
  prompter.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<CowDialog&>(m);
    typeAndLeave(d, "liveWeightEdit", "600");
    typeAndLeave(d, "pregnancyCountEdit", "2");
    typeAndLeave(d, "milkYieldEdit", "30");
    return d.okClicked() ? 1 : 0;
  });
  // Report mode 2 keeps the report buttons enabled, so the detailed choice reaches the input as
  // IREPKIND together with the cow's fields.
  const auto in = describeAnimal(2);
  ASSERT_TRUE(in.has_value());
  EXPECT_EQ(in->IANIMALTYPE, kCow);
  EXPECT_EQ(in->IREPKIND, kDetailedReport);
  EXPECT_EQ(in->NLIVEWT, 600);
}

}  // namespace
}  // namespace vexa::nrc1989
