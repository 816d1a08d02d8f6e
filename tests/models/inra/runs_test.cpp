// The four kinds as requirement models, their dialogs filled through the scripted prompter:
// rows in transfer mode, the report file in report mode, nothing after a cancel, and the
// model's message after a refused input.
#include <gtest/gtest.h>

#include "models/inra/beef_cow_dialog.h"
#include "models/inra/cull_cow_dialog.h"
#include "models/inra/dairy_cow_dialog.h"
#include "models/inra/dairy_goat_dialog.h"
#include "models/inra/ewe_dialog.h"
#include "models/inra/grow_finish_dialog.h"
#include "models/inra/inra_frame.h"
#include "models/inra/inra_runs.h"
#include "models/inra/kept_descriptions.h"
#include "models/inra/reference_animal_dialog.h"
#include "platform/prompt/clock.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "platform/win/places.h"
#include "reports/current_report.h"
#include "support/process_state.h"
#include "support/test_support.h"

namespace vexa::inra {
namespace {

int saveCow(ModalDialog& d) {
  auto& cow = dynamic_cast<DairyCowDescription&>(d);
  for (const auto& [edit, text] : std::initializer_list<std::pair<const char*, const char*>>{
           {"weightEdit", "650"}, {"milkYieldEdit", "35"}, {"lactationWeekEdit", "20"}})
    cow.editChanged(edit, text);
  return cow.saveClicked() ? 1 : 0;
}

int describeBeefCow(ModalDialog& d, const char* date) {
  auto& cow = dynamic_cast<BeefCowDescription&>(d);
  for (const auto& [edit, text] : std::initializer_list<std::pair<const char*, const char*>>{
           {"liveWeightEdit", "650"}, {"weightGainEdit", "0.3"}, {"milkYieldEdit", "8"}, {"pregnancyDaysEdit", "60"}})
    cow.edits.editChanged(edit, text);
  cow.calfBirthDateEdit = date;
  return cow.okClicked() ? 1 : 0;
}

class InraRuns : public ::testing::Test {
 protected:
  // The dialogs keep the last animal described for the program's run.
  test::ProcessState state;
  test::TempHome home;
  ScriptedPrompter prompter;
  ManualClock clock;
  void SetUp() override { clock.setLocalTime(rt::Date::fromYmd(2024, 6, 15)); }
};

TEST_F(InraRuns, TransferModeReturnsRowsAndLines) {
  prompter.modal(saveCow);
  const RequirementResult dairy = runInraDairyCow(1);
  ASSERT_TRUE(dairy.decimalsChanged) << dairy.note;
  EXPECT_EQ(dairy.requirementTable.size(), 19u);
  EXPECT_EQ(dairy.animalDescriptionLines.size(), 10u);
  EXPECT_TRUE(dairy.reportFile.empty());

  // Growing cattle: the reference animal, then its description.
  prompter.modal([](ModalDialog& d) {
    auto& animal = dynamic_cast<ReferenceAnimalSelection&>(d);
    animal.checked = 1;
    return animal.okClicked();
  });
  prompter.modal([](ModalDialog& d) {
    auto& grow = dynamic_cast<GrowFinishDescription&>(d);
    EXPECT_EQ(grow.referenceAnimalEdit, "High Size-Late Maturing (e.g. Charolais)");
    grow.edits.setText("ageEdit", "14");
    grow.edits.setText("weightEdit", "400");
    grow.edits.setText("weightGainEdit", "1.5");
    return grow.okClicked() ? 1 : 0;
  });
  const RequirementResult grow = runInraGrowFinish(1);
  ASSERT_TRUE(grow.decimalsChanged) << grow.note;
  EXPECT_EQ(rt::AllTrim(grow.requirementTable[3][0]), "UFV");

  prompter.modal([](ModalDialog& d) { return describeBeefCow(d, "10/04/24"); });
  EXPECT_EQ(runInraBeefCow(1).requirementTable.size(), 19u);

  prompter.modal([](ModalDialog& d) { return dynamic_cast<CullCowDescription&>(d).okClicked(); });
  const RequirementResult cull = runInraCullCow(1);
  ASSERT_EQ(cull.requirementTable.size(), 9u);
  EXPECT_EQ(cull.requirementTable[3][3], valueCell((4.48f + 1.59f + 0.29f + 0.11f) * 1.019f, 5, 2).text(CellRounding::Up));
  EXPECT_TRUE(prompter.exhausted());
}

TEST_F(InraRuns, ReportModeWritesTheKindsFileInTempData) {
  reports::currentReport() = {};
  prompter.modal([](ModalDialog& d) { return describeBeefCow(d, "10/04/24"); });
  const RequirementResult beef = runInraBeefCow(2);
  EXPECT_TRUE(beef.requirementTable.empty());
  const std::filesystem::path file = win::tempDataFolder() / "Beef_Cow_Nut_Requirment_Report.TXT";
  EXPECT_EQ(beef.reportFile, file.string());
  const std::string text = test::readFile(file);
  EXPECT_NE(text.find("Date: 15/06/2024  Time: 10:30:00"), std::string::npos);
  EXPECT_NE(text.find("BREED:"), std::string::npos);
  EXPECT_EQ(reports::currentReport().reportFile, file.string());

  prompter.modal([](ModalDialog& d) { return dynamic_cast<CullCowDescription&>(d).okClicked(); });
  EXPECT_EQ(runInraCullCow(2).reportFile, (win::tempDataFolder() / "Cull_Cow_Nut_Needs_Report.TXT").string());
  prompter.modal(saveCow);
  EXPECT_EQ(runInraDairyCow(2).reportFile,
            (win::tempDataFolder() / "PREGNANT_LACTATING_COW_NUT_NEED_REPORT.TXT").string());
  // Another mode computes only.
  prompter.modal(saveCow);
  const RequirementResult other = runInraDairyCow(3);
  EXPECT_FALSE(other.decimalsChanged);
  EXPECT_TRUE(other.reportFile.empty());
}

TEST_F(InraRuns, CancelReturnsNothingAndSaysNothing) {
  prompter.modal([](ModalDialog& d) { return dynamic_cast<DairyCowDescription&>(d).cancelClicked() ? 0 : 1; });
  prompter.modal([](ModalDialog& d) { return dynamic_cast<ReferenceAnimalSelection&>(d).cancelClicked(); });
  prompter.modal([](ModalDialog&) { return 1; });  // the reference animal
  prompter.modal([](ModalDialog& d) { return dynamic_cast<GrowFinishDescription&>(d).cancelClicked(); });
  prompter.modal([](ModalDialog& d) { return dynamic_cast<BeefCowDescription&>(d).cancelClicked(); });
  prompter.modal([](ModalDialog& d) { return dynamic_cast<CullCowDescription&>(d).cancelClicked(); });
  for (RequirementResult (*run)(int) : {&runInraDairyCow, &runInraGrowFinish, &runInraGrowFinish, &runInraBeefCow,
                                        &runInraCullCow}) {
    const RequirementResult r = run(1);
    EXPECT_FALSE(r.decimalsChanged);
    EXPECT_TRUE(r.requirementTable.empty());
    EXPECT_TRUE(r.note.empty());
  }
  EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(InraRuns, RefusedInputsGiveTheModelsMessage) {
  // A calving date two years back: the dialog refuses it, naming the field and its window
  // (the user then cancels), and nothing is handed over.
  prompter.modal([](ModalDialog& d) { return describeBeefCow(d, "10/04/22"); });
  const RequirementResult beef = runInraBeefCow(1);
  EXPECT_FALSE(beef.decimalsChanged);
  EXPECT_TRUE(beef.note.empty());
  ASSERT_EQ(prompter.messages(),
            std::vector<std::string>{
                "Calf birth date (dd/mm/yy) must lie between 01/01/23 and the end of this month (06/24); it is 10/04/22."});
  // A weight beyond the reference animal's mature weight: no rows, the model's message.
  prompter.modal([](ModalDialog& d) { return dynamic_cast<ReferenceAnimalSelection&>(d).okClicked(); });
  prompter.modal([](ModalDialog& d) {
    auto& grow = dynamic_cast<GrowFinishDescription&>(d);
    grow.edits.setText("ageEdit", "30");
    grow.edits.setText("weightEdit", "950");
    grow.edits.setText("weightGainEdit", "1.2");
    return grow.okClicked() ? 1 : 0;
  });
  for (int mode : {1, 2}) {
    if (mode == 2) {
      prompter.modal([](ModalDialog& d) { return dynamic_cast<ReferenceAnimalSelection&>(d).okClicked(); });
      prompter.modal([](ModalDialog& d) {
        auto& grow = dynamic_cast<GrowFinishDescription&>(d);
        grow.edits.setText("ageEdit", "30");
        grow.edits.setText("weightEdit", "950");
        grow.edits.setText("weightGainEdit", "1.2");
        return grow.okClicked() ? 1 : 0;
      });
    }
    const RequirementResult grow = runInraGrowFinish(mode);
    EXPECT_FALSE(grow.decimalsChanged);
    EXPECT_TRUE(grow.requirementTable.empty());
    EXPECT_TRUE(grow.reportFile.empty());
    EXPECT_EQ(grow.note, "The live weight (kg) must be below 903.8 kg, the mature weight of reference animal 1.");
  }
  EXPECT_FALSE(std::filesystem::exists(win::tempDataFolder() / "Growing_Fattening_Nut_Need-Report.TXT"));
}

// Each dialog opens on the animal of its kind's last accepted description, for the program's
// run: a cancelled dialog changes nothing kept, and what belonged to one opening (the cow's
// changed mark and result, the grow-finish dialog's reference animal) starts afresh.
TEST_F(InraRuns, CattleDialogsOpenOnTheLastAnimalDescribed) {
  prompter.modal(saveCow);
  ASSERT_TRUE(runInraDairyCow(1).decimalsChanged);
  for (int opening = 0; opening < 2; ++opening) {
    prompter.modal([](ModalDialog& d) {
      auto& cow = dynamic_cast<DairyCowDescription&>(d);
      EXPECT_EQ(cow.edits.trimmed("weightEdit"), "650");
      EXPECT_EQ(cow.edits.trimmed("milkYieldEdit"), "35");
      EXPECT_FALSE(cow.changed);
      EXPECT_EQ(cow.dialogResult, 0);
      return cow.cancelClicked() ? 0 : 1;  // closed unchanged: nothing is handed over, nothing forgotten
    });
    EXPECT_FALSE(runInraDairyCow(1).decimalsChanged);
  }

  prompter.modal([](ModalDialog& d) {
    auto& animal = dynamic_cast<ReferenceAnimalSelection&>(d);
    animal.checked = 3;
    return animal.okClicked();
  });
  prompter.modal([](ModalDialog& d) {
    auto& grow = dynamic_cast<GrowFinishDescription&>(d);
    grow.edits.setText("ageEdit", "14");
    grow.edits.setText("weightEdit", "400");
    grow.edits.setText("weightGainEdit", "1.2");
    return grow.okClicked() ? 1 : 0;
  });
  ASSERT_TRUE(runInraGrowFinish(1).decimalsChanged);
  prompter.modal([](ModalDialog& d) {
    auto& animal = dynamic_cast<ReferenceAnimalSelection&>(d);
    EXPECT_EQ(animal.checked, 3);
    animal.checked = 1;
    return animal.okClicked();
  });
  prompter.modal([](ModalDialog& d) {
    auto& grow = dynamic_cast<GrowFinishDescription&>(d);
    EXPECT_EQ(grow.referenceAnimalEdit, "High Size-Late Maturing (e.g. Charolais)") << "the animal chosen now";
    EXPECT_EQ(grow.edits.trimmed("weightEdit"), "400");
    EXPECT_EQ(grow.edits.trimmed("weightGainEdit"), "1.2");
    return grow.okClicked() ? 1 : 0;
  });
  ASSERT_TRUE(runInraGrowFinish(1).decimalsChanged);

  prompter.modal([](ModalDialog& d) {
    auto& cull = dynamic_cast<CullCowDescription&>(d);
    cull.listSelectionChanged(1);
    cull.weight = 2;
    cull.size = 1;
    return cull.okClicked();
  });
  const RequirementResult first = runInraCullCow(1);
  prompter.modal([](ModalDialog& d) {
    auto& cull = dynamic_cast<CullCowDescription&>(d);
    EXPECT_TRUE(cull.dairy());
    EXPECT_EQ(cull.weight, 2);
    EXPECT_EQ(cull.size, 1);
    return cull.okClicked();
  });
  EXPECT_EQ(runInraCullCow(1).requirementTable, first.requirementTable) << "the same cow again";

  forgetKeptDescriptions();
  prompter.modal([](ModalDialog& d) {
    auto& cow = dynamic_cast<DairyCowDescription&>(d);
    EXPECT_TRUE(cow.edits.isEmpty("weightEdit")) << "a fresh start has the dialog's defaults";
    return cow.cancelClicked() ? 0 : 1;
  });
  runInraDairyCow(1);
  EXPECT_TRUE(prompter.messages().empty());
}

// The sheep and goat dialogs keep their animal the same way: lists, switches and edits.
TEST_F(InraRuns, SheepAndGoatDialogsOpenOnTheLastAnimalDescribed) {
  prompter.modal([](ModalDialog& d) {
    auto& ewe = dynamic_cast<EweDescription&>(d);
    for (const auto& [edit, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"liveWeightEdit", "60"}, {"adultWeightEdit", "65"}, {"milkYieldEdit", "2"}, {"lactationDaysEdit", "30"}, {"timeToBirthEdit", "0"},
             {"litterGainEdit", "0.5"}, {"verticalDistanceEdit", "0.2"}, {"horizontalDistanceEdit", "3"}})
      ewe.edits.editChanged(edit, text);
    ewe.listSelectionChanged(3);
    ewe.weaned = true;
    return ewe.okClicked() ? 1 : 0;
  });
  EweDescription ewe;
  ASSERT_EQ(describeKept(ewe), 1);
  prompter.modal([](ModalDialog& d) {
    auto& again = dynamic_cast<EweDescription&>(d);
    EXPECT_EQ(again.edits.trimmed("liveWeightEdit"), "60");
    EXPECT_EQ(again.edits.trimmed("horizontalDistanceEdit"), "3");
    EXPECT_TRUE(again.distancesEnabled());
    EXPECT_TRUE(again.weaned);
    again.edits.editChanged("liveWeightEdit", "70");
    return again.cancelClicked();
  });
  EweDescription cancelled;
  EXPECT_EQ(describeKept(cancelled), 0);
  EXPECT_EQ(keptDescription<EweDescription>()->edits.trimmed("liveWeightEdit"), "60") << "a cancel keeps the animal";

  prompter.modal([](ModalDialog& d) {
    auto& goat = dynamic_cast<DairyGoatDescription&>(d);
    for (const auto& [edit, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"ageEdit", "24"}, {"liveWeightEdit", "60"}, {"milkYieldEdit", "3"}, {"lactationWeekEdit", "10"}, {"verticalUpEdit", "0.1"},
             {"verticalDownEdit", "0.1"}, {"horizontalDistanceEdit", "2"}})
      goat.edits.editChanged(edit, text);
    goat.listSelectionChanged(1);
    goat.breed = 1;
    return goat.okClicked() ? 1 : 0;
  });
  DairyGoatDescription goat;
  ASSERT_EQ(describeKept(goat), 1);
  prompter.modal([](ModalDialog& d) {
    auto& again = dynamic_cast<DairyGoatDescription&>(d);
    EXPECT_TRUE(again.atPasture());
    EXPECT_EQ(again.breed, 1);
    EXPECT_EQ(again.edits.trimmed("horizontalDistanceEdit"), "2");
    EXPECT_EQ(again.edits.focus, "");
    return again.okClicked() ? 1 : 0;
  });
  DairyGoatDescription second;
  EXPECT_EQ(describeKept(second), 1);
  EXPECT_EQ(dairyGoatInput(second).horizontalDistance, dairyGoatInput(goat).horizontalDistance);
  EXPECT_TRUE(prompter.messages().empty());
}

}  // namespace
}  // namespace vexa::inra
