// The roads of the INRA cattle models through the real program: the nutrient window's
// "&INRA-NRQ Estimates" hands a dairy cow's 19 limits by name to an INRA problem, which keeps
// them after save and reopen; Cancel in the selection or the dialog changes nothing; Report >
// Nutrient Requirements > INRA-Estimates and the navigation bar's item write the kind's report
// into Temp_Data and open it in the report editor.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/ui/navigation_pane.h"
#include "app/ui/shell_fixture.h"
#include "common/command_ids.h"
#include "common/data_servers.h"
#include "common/requirement_models.h"
#include "dialogs/requirement_choices.h"
#include "dialogs/ui/requirement_choice_dialogs.h"
#include "entry/ui/nutrient_window.h"
#include "models/inra/beef_cow_dialog.h"
#include "models/inra/cull_cow_dialog.h"
#include "models/inra/dairy_cow_dialog.h"
#include "models/inra/dairy_goat_dialog.h"
#include "models/inra/ewe_dialog.h"
#include "models/inra/young_goat_dialog.h"
#include "entry/ui/composite_window.h"
#include "entry/ui/nutrient_panes.h"
#include "models/inra/ui/install.h"
#include "matrices/library/columns.h"
#include "optimizer/small_ration.h"
#include "platform/prompt/clock.h"
#include "platform/rt/strings.h"
#include "problem/problem_reader.h"
#include "problem/units.h"
#include "problem/problem_writer.h"
#include "models/inra/ui/window_helpers.h"
#include "reports/current_report.h"
#include "reports/ui/report_editors.h"

namespace vexa::inra {
namespace {

namespace fs = std::filesystem;
using problem::activeProblem;
namespace nutrientCell = problem::nutrientCell;
using optimizer::testing::addFeed;
using optimizer::testing::addNutrient;
using test::chooseKind;
using test::press;

const char* const kInraNames[] = {"DMI", "DM", "UEL", "UEM", "UFL",  "PDI",  "RPB",  "CA",   "CAABS", "P",  "PABS",
                                  "NA",  "K",  "CL",  "S",   "MG",   "DCAD", "VITA", "VITD",  "VITE", "EB"};

// The reference ewe typed into its dialog: 60 kg, 65 kg adult, 2 litres, day 30, not pregnant.
void describeEwe(EweDescription& ewe) {
  for (const auto& [edit, text] : std::initializer_list<std::pair<const char*, const char*>>{
           {"liveWeightEdit", "60"}, {"adultWeightEdit", "65"}, {"milkYieldEdit", "2"}, {"lactationDaysEdit", "30"}, {"timeToBirthEdit", "0"},
           {"litterGainEdit", "0.5"}})
    ewe.edits.editChanged(edit, text);
}

int okEwe(ModalDialog& d) {
  auto& ewe = dynamic_cast<EweDescription&>(d);
  describeEwe(ewe);
  return ewe.okClicked() ? 1 : 0;
}

class InraRoads : public vexa::test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    installInraCattleModels();
    installSheepGoatModels();
    clock.setLocalTime(rt::Date::fromYmd(2024, 6, 15));
    problem::ActiveProblem p;
    p.nutrientSystem = problem::kInraSystem;
    p.entryMode = problem::kDryMatter;
    p.parameterItems = {"1", "1", "TL", "Kg"};
    for (const char* name : kInraNames) addNutrient(p, name, {}, {}, {});
    p.nutrientEntry[0][nutrientCell::FIXED] = rt::Str(20, 11, 3);  // DMI fixed at 20 before the estimate
    addFeed(p, {"F001-Grass hay", 0.18, std::vector<double>(std::size(kInraNames), 1.0)});
    addFeed(p, {"F002-Barley", 0.22, std::vector<double>(std::size(kInraNames), 2.0)});
    activeProblem() = p;
    file = home.path() / "Inra.RVD";
    dbf::Table::create(file, problem::rvdLayoutFields());
    activeProblem().problemFileServer = std::make_shared<TableServer>(file, true);
    window->enableMenuCommands();
  }
  void TearDown() override {
    test::uninstallInraModels();
    WindowTest::TearDown();
  }

  entry::NutrientEntryWindow* openNutrients() {
    QAction* item = menu().action(cmd::ID_NUTRIENT_DATA);
    EXPECT_TRUE(item && item->isEnabled());
    if (item) item->trigger();
    QApplication::processEvents();
    return dynamic_cast<entry::NutrientEntryWindow*>(window->dataWindowOfClass(entry::kNutrientWindowName));
  }
  static void estimate(entry::NutrientEntryWindow& w) {
    QAction* inra = w.menu()->action(9574);
    ASSERT_TRUE(inra && inra->isEnabled());
    inra->trigger();
    QApplication::processEvents();
  }
  // The fixed, lower and upper cells of a nutrient of the active problem.
  static std::array<std::string, 3> limits(const std::string& name) {
    const problem::ActiveProblem& p = activeProblem();
    for (std::size_t i = 0; i < p.nutrientNames.size(); ++i)
      if (p.nutrientNames[i] == name) return {p.nutrientEntry[i][nutrientCell::FIXED], p.nutrientEntry[i][nutrientCell::LOWER], p.nutrientEntry[i][nutrientCell::UPPER]};
    ADD_FAILURE() << name;
    return {};
  }

  // Saves the problem into its file and reads it back as the active problem.
  void saveAndReopen() {
    problem::ProblemWriter writer;
    ASSERT_TRUE(writer.succeeded()) << writer.errorText();
    activeProblem().reset();
    activeProblem().problemFileServer = std::make_shared<TableServer>(file, true);
    problem::ProblemReader reader;
    ASSERT_EQ(reader.readStatus, 1) << reader.errorText;
  }

  ManualClock clock;
  fs::path file;
};

TEST_F(InraRoads, DairyCowLimitsReachAnInraProblemAndStayAfterSaveAndReopen) {
  DairyCowDescription expected;
  test::describeCow(expected, "35");
  ASSERT_TRUE(expected.saveClicked());
  const RequirementResult rows = dairyCowRequirements(dairyCowInput(expected));
  ASSERT_EQ(rows.requirementTable.size(), 19u);

  entry::NutrientEntryWindow* w = openNutrients();
  ASSERT_NE(w, nullptr);
  prompter.modal(chooseKind(1)).modal(test::saveCow("35")).answer(Answer::Yes);
  estimate(*w);
  EXPECT_TRUE(prompter.exhausted());
  window->closeChildWindows();
  QApplication::processEvents();
  const auto expectRows = [&] {
    for (const RequirementRow& row : rows.requirementTable) {
      const std::array<std::string, 3> cells = limits(rt::AllTrim(row[0]));
      EXPECT_EQ(rt::AllTrim(cells[0]), rt::AllTrim(row[2])) << row[0];
      EXPECT_EQ(rt::AllTrim(cells[1]), rt::AllTrim(row[3])) << row[0];
      EXPECT_EQ(rt::AllTrim(cells[2]), rt::AllTrim(row[4])) << row[0];
    }
    EXPECT_EQ(activeProblem().animalDescriptionLines, rows.animalDescriptionLines);
  };
  expectRows();
  EXPECT_EQ(rt::AllTrim(limits("DMI")[0]), "");  // the fixed 20 is replaced
  EXPECT_EQ(limits("UEL")[2], rows.requirementTable[2][4]);  // the capacity's 8-character cell as written

  saveAndReopen();
  expectRows();
}

TEST_F(InraRoads, CancelInTheSelectionOrTheDialogChangesNothing) {
  const problem::ActiveProblem before = activeProblem();
  entry::NutrientEntryWindow* w = openNutrients();
  ASSERT_NE(w, nullptr);
  prompter.modal([](ModalDialog& d) { return dynamic_cast<dialogs::InraTypeChoice&>(d).cancelClicked(); });
  estimate(*w);
  prompter.modal(chooseKind(1)).modal([](ModalDialog& d) {
    return dynamic_cast<DairyCowDescription&>(d).cancelClicked() ? 0 : 1;
  });
  estimate(*w);
  EXPECT_TRUE(prompter.exhausted());
  EXPECT_TRUE(prompter.messages().empty());
  EXPECT_FALSE(w->changed());
  window->closeChildWindows();
  QApplication::processEvents();
  EXPECT_EQ(activeProblem().nutrientEntry, before.nutrientEntry);
  EXPECT_EQ(activeProblem().animalDescriptionLines, before.animalDescriptionLines);
}

TEST_F(InraRoads, RefusedInputShowsTheModelsMessageAndHandsNothingOver) {
  const problem::ActiveProblem before = activeProblem();
  entry::NutrientEntryWindow* w = openNutrients();
  ASSERT_NE(w, nullptr);
  prompter.modal(chooseKind(1)).modal([](ModalDialog& d) {
    auto& cow = dynamic_cast<DairyCowDescription&>(d);
    test::describeCow(cow, "35");
    cow.editChanged("inseminationEdit", "30");  // inseminated after the current week 20
    return cow.saveClicked() ? 1 : 0;        // refused in the dialog; the user then cancels
  });
  estimate(*w);
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_EQ(prompter.messages()[0],
            "Insem./Graft. (Week) must lie between 1 and 20; it is 30. The insemination lies within the lactation, at "
            "most 41 weeks back; a cow not inseminated has 0.");
  window->closeChildWindows();
  QApplication::processEvents();
  EXPECT_EQ(activeProblem().nutrientEntry, before.nutrientEntry);
}

TEST_F(InraRoads, ReportMenuAndNavigationBarWriteAndShowTheReport) {
  settings().viewInPad = true;
  QAction* item = menu().action(cmd::ID_INRA_ESTIMATES);
  ASSERT_TRUE(item && item->isEnabled());
  prompter.modal(chooseKind(2)).modal([](ModalDialog& d) {
    auto& cow = dynamic_cast<BeefCowDescription&>(d);
    for (const auto& [edit, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"liveWeightEdit", "650"}, {"weightGainEdit", "0.3"}, {"milkYieldEdit", "8"}, {"pregnancyDaysEdit", "60"}})
      cow.edits.editChanged(edit, text);
    cow.calfBirthDateEdit = "10/04/24";
    return cow.okClicked() ? 1 : 0;
  });
  item->trigger();
  QApplication::processEvents();
  const fs::path beef = win::tempDataFolder() / "Beef_Cow_Nut_Requirment_Report.TXT";
  ASSERT_TRUE(fs::exists(beef));
  EXPECT_NE(vexa::test::readFile(beef).find("BEEF COW:"), std::string::npos);
  EXPECT_EQ(reports::currentReport().reportFile, beef.string());
  EXPECT_EQ(window->reportEditors().editorWindows().size(), 1u);
  for (const std::string& m : prompter.messages()) EXPECT_NE(m, kNotAvailableText);

  // The navigation bar's INRA-NRQ Estimates takes the same road.
  window->reportEditors().closeReportEditors();
  QApplication::processEvents();
  prompter.modal(chooseKind(4)).modal([](ModalDialog& d) { return dynamic_cast<CullCowDescription&>(d).okClicked(); });
  window->navigationPane()->navigationItemClicked("INRA_NUT_REQ_REP");
  QApplication::processEvents();
  const fs::path cull = win::tempDataFolder() / "Cull_Cow_Nut_Needs_Report.TXT";
  EXPECT_TRUE(fs::exists(cull));
  EXPECT_EQ(reports::currentReport().reportFile, cull.string());
  EXPECT_TRUE(prompter.exhausted());
}

TEST_F(InraRoads, AFailedReportWriteShowsItsErrorAndOpensNothing) {
  settings().viewInPad = true;
  // Temp_Data is a file here: nothing can be written into it.
  fs::remove_all(win::tempDataFolder());
  vexa::test::writeFile(win::tempDataFolder(), "not a folder");
  prompter.modal(chooseKind(4)).modal([](ModalDialog& d) { return dynamic_cast<CullCowDescription&>(d).okClicked(); });
  window->command("INRA_NUT_REQ_REP");
  QApplication::processEvents();
  ASSERT_FALSE(prompter.messages().empty());
  EXPECT_NE(prompter.messages().back().find("Error creating report file!"), std::string::npos);
  EXPECT_TRUE(window->reportEditors().editorWindows().empty());
}

// The ewe's 20 limits by name and its lines, after save and reopen.
TEST_F(InraRoads, EweLimitsReachAnInraProblemAndStayAfterSaveAndReopen) {
  EweDescription expected;
  describeEwe(expected);
  ASSERT_TRUE(expected.okClicked());
  const InraOutcome<EweResult> ewe = runEwe(eweInput(expected));
  ASSERT_TRUE(ewe.ok());
  const std::vector<RequirementRow> rows = eweRequirementRows(ewe.result);

  entry::NutrientEntryWindow* w = openNutrients();
  ASSERT_NE(w, nullptr);
  prompter.modal(chooseKind(5)).modal(press(1)).modal(okEwe).answer(Answer::Yes);
  estimate(*w);
  EXPECT_TRUE(prompter.exhausted());
  window->closeChildWindows();
  QApplication::processEvents();
  const auto expectRows = [&] {
    for (const RequirementRow& row : rows) {
      const std::array<std::string, 3> cells = limits(rt::AllTrim(row[0]));
      for (std::size_t c = 0; c < 3; ++c) EXPECT_EQ(rt::AllTrim(cells[c]), rt::AllTrim(row[c + 2])) << row[0];
    }
    EXPECT_EQ(activeProblem().animalDescriptionLines, eweDescriptionLines(ewe.result));
  };
  expectRows();
  saveAndReopen();
  expectRows();
}

// An ewe handed into a problem without nutrients: her rows become its table, each nutrient under
// the unit the Add Nutrients list gives it ("FU/Day" for her fill units, "g/Day" for PDI), never
// a unit of the model's own.
TEST_F(InraRoads, AnEwesRowsBecomeNutrientsWithTheAddNutrientsListsUnits) {
  problem::ActiveProblem& p = activeProblem();
  p.nutrientNames.clear();
  p.nutrientUnits.clear();
  p.nutrientEntry.clear();
  p.activeMatrix.clear();
  entry::NutrientEntryWindow* w = openNutrients();
  ASSERT_NE(w, nullptr);
  prompter.modal(chooseKind(5)).modal(press(1)).modal(okEwe);
  estimate(*w);
  window->closeChildWindows();
  QApplication::processEvents();
  ASSERT_EQ(p.nutrientNames.size(), 20u) << ::testing::PrintToString(prompter.messages());
  ASSERT_EQ(p.nutrientUnits.size(), p.nutrientNames.size());
  for (std::size_t i = 0; i < p.nutrientNames.size(); ++i) {
    const std::string& name = p.nutrientNames[i];
    const matrices::library::ColumnEntry* column = matrices::library::findColumn(problem::MatrixKind::Inra, name);
    const std::string listUnit = name == "DMI" ? "Kg/Day" : column ? problem::perDayUnit(column->unit) : "none";
    EXPECT_EQ(p.nutrientUnits[i], listUnit) << name;
    EXPECT_EQ(rt::AllTrim(p.nutrientEntry[i][nutrientCell::UNIT]), listUnit) << name;
  }
  EXPECT_EQ(p.nutrientUnits[2], "FU/Day");
  EXPECT_EQ(p.nutrientUnits[4], "g/Day");
}

// An ewe handed into a table built for a growing bull: the bull's UFV and UEB lose their
// limits, and the notice names the ewe's UEM and UFL, which found no nutrient of their name,
// instead of letting the energy limits vanish without a word.
TEST_F(InraRoads, AnEweIntoAGrowingBullsTableNamesTheRowsNotTaken) {
  const char* const bullNames[] = {"DMI", "DM",  "UEB", "UFV", "PDI", "RPB",  "CA",   "CAABS", "P",    "PABS",
                                   "NA",  "CL",  "K",   "MG",  "S",   "VITA", "VITD", "VITE",  "EB",   "DCAD"};
  problem::ActiveProblem bull;
  bull.nutrientSystem = problem::kInraSystem;
  bull.entryMode = problem::kDryMatter;
  bull.parameterItems = activeProblem().parameterItems;
  for (const char* name : bullNames) addNutrient(bull, name, {}, {}, {});
  bull.nutrientEntry[2][nutrientCell::UPPER] = rt::Str(9.5, 11, 3);  // the bull's UEB and UFV limits
  bull.nutrientEntry[3][nutrientCell::LOWER] = rt::Str(7.2, 11, 3);
  addFeed(bull, {"F001-Grass hay", 0.18, std::vector<double>(std::size(bullNames), 1.0)});
  bull.problemFileServer = activeProblem().problemFileServer;
  activeProblem() = bull;
  window->enableMenuCommands();

  entry::NutrientEntryWindow* w = openNutrients();
  ASSERT_NE(w, nullptr);
  prompter.modal(chooseKind(5)).modal(press(1)).modal(okEwe).answer(Answer::Yes);
  estimate(*w);
  EXPECT_TRUE(prompter.exhausted());
  const std::vector<std::string> shown = prompter.messages();
  ASSERT_EQ(shown.size(), 2u) << ::testing::PrintToString(shown);
  EXPECT_NE(shown[0].find("Substitute for current needs?"), std::string::npos);
  EXPECT_EQ(shown[1],
            "These rows of the model found no nutrient of their name in the problem and were not "
            "taken over: UEM, UFL.\nThe problem has no limit for them.\nNo nutrient of the "
            "selected matrix has the names UEM, UFL: set the limits of the matching nutrients by "
            "hand before solving.");
  window->closeChildWindows();
  QApplication::processEvents();
  for (const char* name : {"UEB", "UFV"}) {
    for (const std::string& cell : limits(name)) EXPECT_TRUE(rt::IsBlank(cell)) << name;
  }
  EXPECT_FALSE(rt::IsBlank(limits("PDI")[1]));  // the rows of the bull's names are taken
}

// The same road from the nutrient pane of the feeds-and-nutrients window, and a young goat
// whose dialog is cancelled there, which changes nothing.
TEST_F(InraRoads, FromANutrientPaneAndCancelOfTheYoungGoat) {
  QAction* item = menu().action(cmd::ID_FEED_NUTRIENT);
  ASSERT_TRUE(item && item->isEnabled());
  item->trigger();
  QApplication::processEvents();
  entry::CompositeWindow* composite = nullptr;
  for (gui::ChildWindow* c : window->dataWindows())
    if (auto* found = dynamic_cast<entry::CompositeWindow*>(c)) composite = found;
  ASSERT_NE(composite, nullptr);
  entry::NutrientPaneWindow* pane = composite->nutrientPane();
  ASSERT_NE(pane, nullptr);
  QAction* inra = pane->contextMenu()->action(9604);
  ASSERT_TRUE(inra && inra->isEnabled());

  prompter.modal(chooseKind(6)).modal(press(2)).modal([](ModalDialog& d) {
    return dynamic_cast<YoungGoatDescription&>(d).cancelClicked();
  });
  const std::vector<problem::Row> before = pane->rows();
  inra->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(prompter.messages().empty());
  EXPECT_EQ(pane->rows(), before);

  prompter.modal(chooseKind(5)).modal(press(1)).modal(okEwe).answer(Answer::Yes);
  inra->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(prompter.exhausted());
  window->closeChildWindows();
  QApplication::processEvents();
  EXPECT_EQ(rt::AllTrim(limits("UFL")[1]), "2.190");  // her need 2.181, rounded up
  EXPECT_EQ(activeProblem().animalDescriptionLines.front(), "TYPE: LACTATING/SUCKLING SHEEP");
}

TEST_F(InraRoads, ReportOfADairyGoatHandsNoRowOver) {
  settings().viewInPad = true;
  const problem::ActiveProblem before = activeProblem();
  prompter.modal(chooseKind(6)).modal(press(1)).modal([](ModalDialog& d) {
    auto& goat = dynamic_cast<DairyGoatDescription&>(d);
    for (const auto& [edit, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"ageEdit", "24"}, {"liveWeightEdit", "60"}, {"milkYieldEdit", "3"}, {"lactationWeekEdit", "10"}, {"pregnancyDaysEdit", "0"}})
      goat.edits.editChanged(edit, text);
    return goat.okClicked() ? 1 : 0;
  });
  menu().action(cmd::ID_INRA_ESTIMATES)->trigger();
  QApplication::processEvents();
  const fs::path report = win::tempDataFolder() / "Dairy_Goat_Nut_Need_Report.TXT";
  ASSERT_TRUE(fs::exists(report));
  const std::string text = vexa::test::readFile(report);
  EXPECT_NE(text.find("LACTATING/SUCKLING GOAT:"), std::string::npos);
  // Her intake, energy and protein stand once each.
  for (const char* need : {"DRY MATTER INTAKE (DMI):", "INTAKE CAPACITY (UEM):", "NET ENERGY NEED (UFL):",
                           "METABOLIC PROTEIN NEED (PDI):"}) {
    std::size_t count = 0;
    for (std::size_t at = text.find(need); at != std::string::npos; at = text.find(need, at + 1)) ++count;
    EXPECT_EQ(count, 1u) << need << "\n" << text;
  }
  EXPECT_EQ(window->reportEditors().editorWindows().size(), 1u);
  EXPECT_EQ(activeProblem().nutrientEntry, before.nutrientEntry);
  EXPECT_TRUE(activeProblem().animalDescriptionLines.empty());
}

}  // namespace
}  // namespace vexa::inra
