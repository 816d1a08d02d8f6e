// The NRC-2001 requirement estimate reached as a user reaches it: the nutrient window's
// &NRC-NRQ Estimates (the hand-over into the nutrient table, also after a save and a reopen),
// Report > Nutrient Requirements > NRC-Estimates and the navigation item NRC-NRQ Estimates (the
// report written to Temp_Data/FENQ_SBIH.TXT and shown in the report editor). The scripted
// prompter fills the model choice and the input dialog as a user would.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <functional>
#include <optional>

#include "app/later_commands.h"
#include "app/ui/navigation_pane.h"
#include "common/command_router.h"
#include "common/requirement_models.h"
#include "dialogs/modal_logic.h"
#include "dialogs/nrc_model_choice.h"
#include "entry/ui/nutrient_window.h"
#include "models/nrc2001/animal_dialog.h"
#include "models/nrc2001/requirement_estimate.h"
#include "models/nrc2001/requirement_report.h"
#include "models/nrc2001/ui/install.h"
#include "operations/ui/ration_details_dialog.h"
#include "platform/gui/commands.h"
#include "platform/prompt/clock.h"
#include "platform/rt/dates.h"
#include "platform/rt/strings.h"
#include "platform/win/places.h"
#include "problem/active_problem.h"
#include "reports/current_report.h"
#include "reports/ui/report_editor_window.h"
#include "reports/ui/report_editors.h"
#include "small_ration_fixture.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;
using namespace nrc2001::ctl;
using problem::activeProblem;

// The model choice: a click on a box (none for the box checked at opening), then OK.
ScriptedPrompter::ModalAction chooseModel(const char* box) {
  return [box](ModalDialog& m) {
    auto& choice = dynamic_cast<dialogs::NrcModelChoice&>(m);
    // With an empty string nothing is clicked, so OK accepts the box the dialog checked when it
    // opened; in CancelRefusalAndTheOtherModels that choice ends in the not-available notice.
    if (*box) choice.buttonClicked(box);
    return choice.okClicked();
  };
}

// One action serves both dialogs. The model choice is tried with a pointer cast, which gives null
// on a mismatch. Any other modal must be the input dialog, because the reference cast throws
// std::bad_cast otherwise.
ScriptedPrompter::ModalAction cancel() {
  return [](ModalDialog& m) {
    if (auto* choice = dynamic_cast<dialogs::NrcModelChoice*>(&m)) return choice->cancelClicked();
    auto& d = dynamic_cast<nrc2001::AnimalDialog&>(m);
    // The input dialog's result is read after its Cancel rather than given as a fixed number.
    d.cancelClicked();
    return d.result();
  };
}

// A lactating cow typed into the input dialog; `seen` gets the animal the estimate reads.
ScriptedPrompter::ModalAction describeCow(std::optional<nrc2001::Nrc2001Input>* seen, const char* score = "3") {
  // `seen` and `score` are captured by value, so the pointer must outlive the queued action until
  // the dialog has run.
  return [seen, score](ModalDialog& m) {
    auto& d = dynamic_cast<nrc2001::AnimalDialog&>(m);
    for (const auto& [name, text] : std::vector<std::pair<const char*, const char*>>{
             {ageEdit, "48"}, {liveWeightEdit, "650"}, {gestationDaysEdit, "220"}, {conditionScoreEdit, score},
             {daysInMilkEdit, "120"}, {lactationNumberEdit, "2"}, {matureWeightEdit, "680"}, {calfBirthWeightEdit, "43"},
             {milkYieldEdit, "35"}, {milkFatEdit, "3.5"}}) {
      // Each field gets its text and then loses focus, in the order listed, as typing and leaving
      // the field would.
      d.editChanged(name, text);
      d.editFocusChanged(name, false);
    }
    // `seen` is written only when OK accepts. With a condition score of "7" OK refuses and `seen`
    // stays empty, and a null `seen` skips the read. The animal is read back from the dialog, so
    // the checks compare with what the estimate used rather than with the typed strings.
    if (d.okClicked() && seen) *seen = nrc2001::readAnimal(d);
    return d.result();
  };
}

class NrcEstimate : public test::SmallRationWindowTest {
 protected:
  // The base SetUp comes first, so the window exists before the estimate is installed and the menu
  // commands are enabled on it.
  void SetUp() override {
    SmallRationWindowTest::SetUp();
    nrc2001::installRequirementEstimate();
    // A fixed local time keeps any time-dependent report text the same from run to run.
    clock.setLocalTime(rt::Date::fromYmd(2026, 12, 11), 9, 5, 7);
    reports::setActiveViewer(reports::kViewerPad);
    window->enableMenuCommands();
  }
  void TearDown() override {
    // This fixture's installations are undone before the base TearDown: the requirement model is
    // reset and the presenter for the input dialog's caption is emptied, so later tests start from
    // the defaults.
    installRequirementModel(RequirementModelKind::NrcDairy2001, {});
    dialogs::setPresenter("NRDCATLE2001", {});
    SmallRationWindowTest::TearDown();
  }

  entry::NutrientEntryWindow* openNutrients() {
    // Events are processed so the window the command opens exists before it is looked up. The
    // result is null if no window of that class is open, or if it is of another type.
    menu().action(cmd::ID_NUTRIENT_DATA)->trigger();
    QApplication::processEvents();
    return dynamic_cast<entry::NutrientEntryWindow*>(window->dataWindowOfClass(entry::kNutrientWindowName));
  }
  // The nutrient window's &NRC-NRQ Estimates.
  void estimate(entry::NutrientEntryWindow& w) {
    // The item is looked up by its command id in the nutrient window's own menu. ASSERT_TRUE
    // returns from this void helper, and the test stops there if the item is missing or disabled.
    QAction* item = w.menu()->action(9573);
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    QApplication::processEvents();
  }
  static fs::path reportFile() { return win::tempDataFolder() / "FENQ_SBIH.TXT"; }
  // The text the report function gives for the animal the dialog described.
  static std::string expectedReport(const nrc2001::Nrc2001Input& in) {
    // The model is run on the same input the dialog produced and its result formatted, so the
    // written report can be compared byte for byte.
    return nrc2001::requirementReport(in, nrc2001::runNrc2001(nrc2001::modelInput(in)).result);
  }
  static const problem::Row* nutrient(const std::string& name) {
    // findNutrient gives a negative index for an absent name, which becomes nullptr. The pointer
    // goes into nutrientEntry and only holds until the active problem is replaced.
    const int at = activeProblem().findNutrient(name);
    return at < 0 ? nullptr : &activeProblem().nutrientEntry[static_cast<std::size_t>(at)];
  }

  ManualClock clock;
};

// Both commands are built: their roads reach the NRC model choice, not the notice that the
// command is not available in this version.
TEST_F(NrcEstimate, TheCommandsAreAvailable) {
  for (const char* symbol : {"NRCSIMULAT", "NRC_NUT_REQ_REP"}) {
    EXPECT_FALSE(app::isLaterCommand(symbol)) << symbol;
  }
  QAction* item = menu().action(cmd::ID_NRC_ESTIMATES);
  ASSERT_NE(item, nullptr);
  // The first road asserts inside its lambda, so a failure returns from the lambda only, and the
  // checks after it in the loop still run.
  const std::pair<const char*, std::function<void()>> roads[] = {
      {"Report > Nutrient Requirements > NRC-Estimates",
       [&] {
         ASSERT_TRUE(item->isEnabled());
         item->trigger();
       }},
      {"navigation item NRC-NRQ Estimates",
       [this] { window->navigationPane()->navigationItemClicked("NRC_NUT_REQ_REP"); }},
  };
  for (const auto& [what, trigger] : roads) {
    SCOPED_TRACE(what);
    // Commands are enabled again on each pass, so the second road does not depend on what the
    // first left behind.
    window->enableMenuCommands();
    const std::size_t before = prompter.shown().size();
    // Cancel is queued so the choice closes at once; each road must show exactly one modal, and it
    // must be the NRC model choice.
    prompter.modal(cancel());
    trigger();
    QApplication::processEvents();
    ASSERT_EQ(prompter.shown().size(), before + 1);
    EXPECT_EQ(prompter.shown().back().kind, "modal");
    EXPECT_EQ(prompter.shown().back().caption, "NRC_REPORT_DLG");
  }
  // Whatever messages the two roads gave, none may be the not-available notice.
  for (const std::string& m : prompter.messages()) EXPECT_NE(m, kNotAvailableText);
}

TEST_F(NrcEstimate, TheNutrientWindowTakesTheRowsOverByName) {
  entry::NutrientEntryWindow* w = openNutrients();
  ASSERT_NE(w, nullptr);
  std::optional<nrc2001::Nrc2001Input> seen;
  // The queue holds three answers in order: dairy cattle 2001 at the choice, the cow at the input
  // dialog, and Yes to the question that follows.
  prompter.modal(chooseModel("dairyCattle2001Check")).modal(describeCow(&seen)).answer(Answer::Yes);
  estimate(*w);
  ASSERT_TRUE(seen.has_value());
  ASSERT_GE(prompter.shown().size(), 3u);
  EXPECT_EQ(prompter.shown()[0].caption, "NRC_REPORT_DLG");
  EXPECT_EQ(prompter.shown()[1].caption, "NRDCATLE2001");
  // The expected table is recomputed from the animal the dialog produced, and decimalsChanged must
  // be true for this input.
  const RequirementResult expected = nrc2001::estimateRequirements(nrc2001::modelInput(*seen));
  ASSERT_TRUE(expected.decimalsChanged);
  // The active problem is read only after the child windows close, when the nutrient window's rows
  // are in it.
  window->closeChildWindows();
  QApplication::processEvents();
  const problem::ActiveProblem& p = activeProblem();
  // Table rows are matched to nutrients by their trimmed name in column 0. Columns 2, 3 and 4 must
  // appear unchanged as the fixed, lower and upper cells, and names the problem lacks are skipped.
  for (const RequirementRow& row : expected.requirementTable) {
    const problem::Row* r = nutrient(rt::AllTrim(row[0]));
    if (!r) continue;  // the problem has no nutrient of that name
    SCOPED_TRACE(row[0]);
    EXPECT_EQ((*r)[problem::nutrientCell::FIXED], row[2]);
    EXPECT_EQ((*r)[problem::nutrientCell::LOWER], row[3]);
    EXPECT_EQ((*r)[problem::nutrientCell::UPPER], row[4]);
  }
  ASSERT_NE(nutrient("DMI"), nullptr);
  EXPECT_NE(rt::AllTrim((*nutrient("DMI"))[problem::nutrientCell::FIXED]), "");
  EXPECT_EQ(rt::AllTrim((*nutrient("NEL"))[problem::nutrientCell::LOWER]), "") << "no row is named NEL";
  EXPECT_EQ(p.animalDescriptionLines, expected.animalDescriptionLines);
  EXPECT_EQ(p.modelTag, "NRC_DC_01");
  EXPECT_TRUE(p.animalBlockChanged);
  // Entry 5 of the breed and milk inputs is the milk yield typed as "35", remembered with one
  // decimal.
  EXPECT_EQ(p.nrc01AnimalEntries.at(0), "1");
  EXPECT_EQ(p.nrc01BreedMilkEntries.at(5), "35.0");
}

TEST_F(NrcEstimate, TheTagAndTheRememberedInputsSurviveASaveAndAReopen) {
  // The details dialog of File > New names the data file cow1.rvd; the file is then expected under
  // the upper-case name COW1.RVD.
  prompter.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<operations::DataFileDetail&>(m);
    d.setText("rationCodeEdit", "MILK1");
    d.setText("rationNameEdit", "Dairy cows");
    d.setText("dataFileNameEdit", "cow1.rvd");
    d.okClicked();
    return d.result();
  });
  ASSERT_TRUE(menu().trigger(cmd::ID_NEW));
  QApplication::processEvents();
  window->closeAllWindows();
  const fs::path file = win::dataFolder() / "COW1.RVD";
  {
    // The small ration replaces the new, empty problem while its file server is kept, so Save
    // writes to COW1.RVD.
    auto server = activeProblem().problemFileServer;
    activeProblem() = optimizer::testing::smallRation();
    activeProblem().problemFileServer = server;
    window->enableMenuCommands();
  }
  entry::NutrientEntryWindow* w = openNutrients();
  ASSERT_NE(w, nullptr);
  prompter.modal(chooseModel("dairyCattle2001Check")).modal(describeCow(nullptr)).answer(Answer::Yes);
  estimate(*w);
  window->closeChildWindows();
  QApplication::processEvents();
  // The problem is copied, not referenced, because Close and Open replace the active problem.
  const problem::ActiveProblem before = activeProblem();
  ASSERT_EQ(before.modelTag, "NRC_DC_01");
  ASSERT_TRUE(menu().trigger(cmd::ID_SAVE));
  ASSERT_TRUE(menu().trigger(cmd::ID_CLOSE));
  QApplication::processEvents();
  // Close drops the remembered inputs, so after the reopen they can only have come from the file.
  EXPECT_TRUE(activeProblem().nrc01AnimalEntries.empty());
  // The path is queued as the answer to the open dialog.
  prompter.path(file.string());
  ASSERT_TRUE(menu().trigger(cmd::ID_OPEN));
  QApplication::processEvents();
  const problem::ActiveProblem& p = activeProblem();
  EXPECT_EQ(p.modelTag, "NRC_DC_01");
  EXPECT_EQ(p.nrc01AnimalEntries, before.nrc01AnimalEntries);
  EXPECT_EQ(p.nrc01BreedMilkEntries, before.nrc01BreedMilkEntries);
  EXPECT_EQ(p.nrc01EnvironmentEntries, before.nrc01EnvironmentEntries);
  EXPECT_EQ(p.animalDescriptionLines, before.animalDescriptionLines);
  ASSERT_NE(nutrient("DMI"), nullptr);
  EXPECT_EQ((*nutrient("DMI"))[problem::nutrientCell::FIXED],
            before.nutrientEntry[static_cast<std::size_t>(before.findNutrient("DMI"))][problem::nutrientCell::FIXED]);
  // The dialog opens again on what was accepted, read back from the file as texts.
  std::string recalledMilk, recalledType;
  // The action is queued before describeAnimal at the end opens the dialog. It records the type
  // and the milk field, then cancels, so describeAnimal gives no animal.
  prompter.modal([&](ModalDialog& m) {
    auto& d = dynamic_cast<nrc2001::AnimalDialog&>(m);
    recalledType = d.typeText();
    recalledMilk = d.control(milkYieldEdit).text;
    d.cancelClicked();
    return 0;
  });
  EXPECT_FALSE(nrc2001::describeAnimal().has_value());
  EXPECT_EQ(recalledType, "Lactating Cow");
  EXPECT_EQ(recalledMilk, "35.0");
}

TEST_F(NrcEstimate, TheReportMenuAndTheNavigationItemShowTheReport) {
  struct Road {
    const char* what;
    std::function<void()> trigger;
  };
  const Road roads[] = {
      {"Report > Nutrient Requirements > NRC-Estimates",
       [this] {
         QAction* item = menu().action(cmd::ID_NRC_ESTIMATES);
         ASSERT_TRUE(item && item->isEnabled());
         item->trigger();
       }},
      {"navigation item NRC-NRQ Estimates", [this] { window->navigationPane()->navigationItemClicked("NRC_NUT_REQ_REP"); }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.what);
    // Editors from the pass before are closed and the report file removed, so the count of one
    // editor and the file's text belong to this pass.
    window->reportEditors().closeReportEditors();
    QApplication::processEvents();
    window->enableMenuCommands();
    fs::remove(reportFile());
    ASSERT_NE(openNutrients(), nullptr);
    // An older tag is set beforehand so the check can show that the report roads leave it
    // unchanged.
    activeProblem().modelTag = "NRC_DC_89";
    std::optional<nrc2001::Nrc2001Input> seen;
    bool nutrientsOpenAtTheChoice = false;
    // The wrapper notes whether the nutrient window is still open when the choice appears, then
    // answers as chooseModel does.
    prompter.modal([&](ModalDialog& m) {
      nutrientsOpenAtTheChoice = window->dataWindowOfClass(entry::kNutrientWindowName) != nullptr;
      return chooseModel("dairyCattle2001Check")(m);
    });
    prompter.modal(describeCow(&seen));
    road.trigger();
    QApplication::processEvents();
    ASSERT_TRUE(seen.has_value());
    const std::string text = test::readFile(reportFile());
    EXPECT_EQ(text, expectedReport(*seen));
    EXPECT_NE(text.find("NUTRIENT REQUIREMENTS REPORT-NRC2001"), std::string::npos);
    // The pregnancy gain line is expected because the cow is described 220 days pregnant.
    EXPECT_NE(text.find("AVERAGE PREGNANCY LW GAIN: "), std::string::npos) << "220 days pregnant";
    ASSERT_EQ(window->reportEditors().editorWindows().size(), 1u);
    EXPECT_EQ(window->reportEditors().editorWindows()[0]->shortFileName(), "FENQ_SBIH.TXT");
    EXPECT_EQ(reports::currentReport().reportFile, reportFile().string());
    EXPECT_EQ(reports::currentReport().reportText, text);
    EXPECT_EQ(activeProblem().modelTag, "NRC_DC_89") << "a report leaves the tag alone";
    // The road is told by its label: only the navigation item may have closed the nutrient window
    // before the choice.
    const bool navigation = std::string(road.what).find("navigation") != std::string::npos;
    EXPECT_EQ(nutrientsOpenAtTheChoice, !navigation) << "the navigation item closes the child windows first";
  }
}

// The requirement report shows in the report editor whatever viewer is chosen: the HTML, PDF
// and spreadsheet exports are built from a solution's tables, so no open dialog over old
// exports comes instead, and the viewer choice stays.
TEST_F(NrcEstimate, TheReportShowsWithEveryViewer) {
  // The same dairy estimate is run once under each of the four viewers, each pass starting with no
  // report editor open.
  for (const unsigned viewer : {reports::kViewerPad, reports::kViewerHtml, reports::kViewerPdf,
                                reports::kViewerExcel}) {
    SCOPED_TRACE(viewer);
    window->reportEditors().closeReportEditors();
    QApplication::processEvents();
    window->enableMenuCommands();
    reports::setActiveViewer(viewer);
    const std::size_t shownBefore = prompter.shown().size();
    prompter.modal(chooseModel("dairyCattle2001Check")).modal(describeCow(nullptr));
    QAction* item = menu().action(cmd::ID_NRC_ESTIMATES);
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    QApplication::processEvents();
    ASSERT_EQ(window->reportEditors().editorWindows().size(), 1u);
    EXPECT_EQ(window->reportEditors().editorWindows()[0]->shortFileName(), "FENQ_SBIH.TXT");
    EXPECT_NE(window->reportEditors().editorWindows()[0]->reportTextEdit->toPlainText().toStdString().find(
                  "NUTRIENT REQUIREMENTS REPORT-NRC2001"),
              std::string::npos);
    // Only the prompts shown during this pass are checked, and none of them may be a file picker.
    for (std::size_t i = shownBefore; i < prompter.shown().size(); ++i) {
      EXPECT_NE(prompter.shown()[i].kind, "open") << "a file picker over old exports";
    }
    EXPECT_EQ(reports::activeViewer(), viewer);
  }
}

TEST_F(NrcEstimate, CancelRefusalAndTheOtherModels) {
  QAction* item = menu().action(cmd::ID_NRC_ESTIMATES);
  ASSERT_NE(item, nullptr);
  // The problem is copied before any road runs, for the comparison at the end.
  const problem::ActiveProblem before = activeProblem();
  // Cancel in the choice: the input dialog is not shown.
  prompter.modal(cancel());
  item->trigger();
  QApplication::processEvents();
  // Cancel at the choice leaves exactly one prompt shown, the choice itself.
  EXPECT_EQ(prompter.shown().size(), 1u);
  // Cancel in the input dialog.
  prompter.modal(chooseModel("dairyCattle2001Check")).modal(cancel());
  item->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(fs::exists(reportFile()));
  EXPECT_TRUE(window->reportEditors().editorWindows().empty());
  EXPECT_TRUE(prompter.messages().empty());
  // A refused input is said by the dialog's OK, naming the field and its range; no report is
  // written.
  prompter.modal(chooseModel("dairyCattle2001Check")).modal(describeCow(nullptr, "7"));
  item->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(fs::exists(reportFile()));
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_EQ(prompter.messages()[0], "Condition score must lie between 1 and 5; it is 7.");
  // The other two models are not available yet; Cancel at the choice runs nothing.
  prompter.modal(chooseModel("")).modal(cancel());
  item->trigger();
  QApplication::processEvents();
  EXPECT_EQ(prompter.messages().back(), kNotAvailableText);
  const std::size_t shown = prompter.shown().size();
  item->trigger();
  QApplication::processEvents();
  EXPECT_EQ(prompter.shown().size(), shown + 1) << "only the choice";
  EXPECT_TRUE(window->reportEditors().editorWindows().empty());
  // Nothing of the problem changed, the remembered inputs of the refused OK aside.
  problem::ActiveProblem after = activeProblem();
  after.nrc01AnimalEntries = before.nrc01AnimalEntries;
  after.nrc01BreedMilkEntries = before.nrc01BreedMilkEntries;
  after.nrc01EnvironmentEntries = before.nrc01EnvironmentEntries;
  after.animalBlockChanged = before.animalBlockChanged;
  EXPECT_TRUE(after == before);
}

TEST_F(NrcEstimate, CancelInTheNutrientWindowChangesNothing) {
  entry::NutrientEntryWindow* w = openNutrients();
  ASSERT_NE(w, nullptr);
  // The window's contents are committed before the snapshot, so closing it afterwards adds nothing
  // that the comparison would see.
  window->commitChildWindows();
  const problem::ActiveProblem before = activeProblem();
  // First a Cancel in the input dialog after the choice, then a Cancel in the choice itself; both
  // must leave the problem as it was, with no message.
  prompter.modal(chooseModel("dairyCattle2001Check")).modal(cancel());
  estimate(*w);
  prompter.modal(cancel());
  estimate(*w);
  window->closeChildWindows();
  QApplication::processEvents();
  EXPECT_TRUE(activeProblem() == before);
  EXPECT_TRUE(prompter.messages().empty());
}

}  // namespace
}  // namespace vexa
