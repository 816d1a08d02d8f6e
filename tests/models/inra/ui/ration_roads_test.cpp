// Rations as a nutritionist makes them, through the menus. A ewe's: an INRA problem whose
// nutrients are named as the INRA definitions name them ("Ca", "Caabs", "VitA" ...) opens in the
// nutrient window, whose "&INRA-NRQ Estimates" runs the ewe through the animal-type window, the
// sheep chooser and the ewe's own dialog; every need reaches its nutrient without a notice, her
// intake capacity limits the sheep fill unit (UEM); Solution > Optimal solves the ration in
// rounds that count the concentrates' fill in it, and its report shows the capacity met, says
// how the concentrates' fill was counted and keeps the mineral and vitamin limits. A dairy
// cow's the same way, in her fill unit (UEL). A dairy goat's the same way as the ewe's, her
// problem in the ration register: its report lists each row and line once, splits the feeds
// into roughages and concentrates, and prices the ration in the settings' currency.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <sstream>

#include "app/ui/shell_fixture.h"
#include "common/command_ids.h"
#include "common/data_servers.h"
#include "common/requirement_models.h"
#include "common/settings_store.h"
#include "entry/ui/nutrient_window.h"
#include "models/inra/dairy_cow.h"
#include "models/inra/dairy_goat.h"
#include "models/inra/dairy_goat_dialog.h"
#include "models/inra/ewe.h"
#include "platform/dbf/dbf.h"
#include "models/inra/ewe_dialog.h"
#include "models/inra/ration_fixture.h"
#include "models/inra/ui/install.h"
#include "models/inra/ui/dairy_goat_dialog.h"
#include "optimizer/solve_rounds.h"
#include "models/inra/ui/ewe_dialog.h"
#include "models/inra/ui/window_helpers.h"
#include "common/operation_state.h"
#include "optimizer/report_parameters.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/matrix_edits.h"
#include "problem/problem_layout.h"
#include "reports/current_report.h"
#include "support/report_parameters.h"

namespace vexa::inra {
namespace {

namespace nutrientCell = problem::nutrientCell;
using problem::activeProblem;

// The ewe as typed into her dialog: 60 kg, 65 kg adult, 2 litres on day 30, not pregnant, a
// litter gaining 0.5 kg/day; the other fields keep the dialog's defaults.
const std::pair<const char*, const char*> kEwe[] = {{"liveWeightEdit", "60"},  {"adultWeightEdit", "65"}, {"milkYieldEdit", "2"},
                                                    {"lactationDaysEdit", "30"}, {"timeToBirthEdit", "0"},    {"litterGainEdit", "0.5"}};

int typeEwe(ModalDialog& d) {
  EweDialog window(nullptr, dynamic_cast<EweDescription&>(d));
  window.show();
  for (const auto& [edit, text] : kEwe) test::typeAndLeave(window, edit, text);
  window.control<QPushButton>("okButton")->click();
  return window.result();
}

// The dairy goat as typed into her dialog: 24 months, 60 kg, 3 kg of milk in week 10; the other
// fields keep the dialog's defaults.
const std::pair<const char*, const char*> kGoat[] = {{"ageEdit", "24"}, {"liveWeightEdit", "60"}, {"milkYieldEdit", "3"}, {"lactationWeekEdit", "10"}};

int typeGoat(ModalDialog& d) {
  DairyGoatDialog window(nullptr, dynamic_cast<DairyGoatDescription&>(d));
  window.show();
  for (const auto& [edit, text] : kGoat) test::typeAndLeave(window, edit, text);
  window.control<QPushButton>("okButton")->click();
  return window.result();
}

// The words of the report's limitation line of a nutrient: name and unit, limit type, required
// value, calculated value, shadow price.
std::vector<std::string> limitationLine(const std::string& report, const std::string& nutrient) {
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("       " + nutrient + ",", 0) != 0) continue;
    std::istringstream words(line);
    std::vector<std::string> out;
    for (std::string w; words >> w;) out.push_back(w);
    return out;
  }
  return {};
}

class RationRoad : public vexa::test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    installInraCattleModels();
    installSheepGoatModels();
    optimizer::installReportParameterDialog();
  }
  // The problem open in the window, kept in a file of its own.
  void open(problem::ActiveProblem problem) {
    file_ = home.path() / "Ration.RVD";
    dbf::Table::create(file_, problem::rvdLayoutFields());
    activeProblem() = std::move(problem);
    activeProblem().problemFileServer = std::make_shared<TableServer>(file_, true);
    window->enableMenuCommands();
  }
  void TearDown() override {
    test::uninstallInraModels();
    WindowTest::TearDown();
  }
  // Data > Nutrients, then "&INRA-NRQ Estimates" with the dialogs `prompter` answers; nothing
  // is asked or said, and the window closes.
  void estimate() {
    trigger(menu().action(cmd::ID_NUTRIENT_DATA));
    auto* nutrients = dynamic_cast<entry::NutrientEntryWindow*>(window->dataWindowOfClass(entry::kNutrientWindowName));
    ASSERT_NE(nutrients, nullptr);
    trigger(nutrients->menu()->action(9574));
    EXPECT_TRUE(prompter.exhausted());
    window->closeChildWindows();
    QApplication::processEvents();
  }
  // Solution > Optimal with the report parameters confirmed as they stand; the report's text.
  std::string solve() {
    settings().viewInPad = true;
    settings().reportSelectedFeeds = settings().reportNutrientLimits = true;
    prompter.modal(vexa::test::acceptReportParameters());
    trigger(menu().action(cmd::ID_OPTIMAL));
    EXPECT_EQ(activeProblem().optimumState, "E") << ::testing::PrintToString(prompter.messages());
    return vexa::test::readFile(reports::currentReport().reportFile);
  }
  // The matrix the last solve ran in: it holds the concentrates' fill the rounds computed,
  // which the problem's own matrix does not keep.
  static const std::vector<problem::Cells>& solvedMatrix() {
    const problem::ActiveProblem& p = activeProblem();
    return optimizer::solvedMatrix().empty() ? p.activeMatrix : optimizer::solvedMatrix();
  }
  // The fill of the solved ration in `unit`, every feed at its cell of the capacity row as the
  // solve counted it, and its dry matter.
  static std::pair<double, double> rationFillAndDm(const char* unit) {
    const problem::ActiveProblem& p = activeProblem();
    const auto& fill = solvedMatrix()[static_cast<std::size_t>(p.findNutrient(unit))];
    double rationFill = 0, rationDm = 0;
    for (std::size_t f = 0; f < p.feedNames.size(); ++f) {
      const double kg = rt::Val(rt::AllTrim(p.feedEntry[f][problem::feedCell::SOLUTION]));
      rationFill += kg * rt::Val(rt::AllTrim(fill[f]));
      rationDm += kg;
    }
    return {rationFill, rationDm};
  }
  static double fillOf(const char* unit, const char* code) {
    const problem::ActiveProblem& p = activeProblem();
    return rt::Val(rt::AllTrim(solvedMatrix()[static_cast<std::size_t>(p.findNutrient(unit))]
                                             [static_cast<std::size_t>(p.findFeed(code))]));
  }
  void trigger(QAction* item) {
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    QApplication::processEvents();
  }
  static std::string cell(const std::string& nutrient, int c) {
    const problem::ActiveProblem& p = activeProblem();
    const int n = p.findNutrient(nutrient);
    EXPECT_GE(n, 0) << nutrient;
    return n < 0 ? std::string() : rt::AllTrim(p.nutrientEntry[static_cast<std::size_t>(n)][static_cast<std::size_t>(c)]);
  }

  std::filesystem::path file_;
};

TEST_F(RationRoad, EweNeedsHandedOverCapacityOnTheSheepFillUnitSolvedAndReported) {
  open(test::inraMatrixRation());
  // The needs the model computes for the ewe typed in.
  EweDescription typed;
  for (const auto& [edit, text] : kEwe) typed.edits.editChanged(edit, text);
  ASSERT_TRUE(typed.okClicked());
  const InraOutcome<EweResult> ewe = runEwe(eweInput(typed));
  ASSERT_TRUE(ewe.ok());

  // "&INRA-NRQ Estimates": sheep, lactating / suckling, the ewe.
  prompter.modal(test::chooseKind(5)).modal(test::press(1)).modal(typeEwe);
  estimate();
  // No limit was set before, so nothing is asked; every need found its nutrient, so no notice.
  EXPECT_TRUE(prompter.messages().empty()) << ::testing::PrintToString(prompter.messages());

  const std::vector<RequirementRow> rows = eweRequirementRows(ewe.result);
  for (const RequirementRow& row : rows) {
    const std::string code = rt::AllTrim(row[0]);
    std::string nutrient = code;
    for (const std::string& name : test::inraMatrixNutrients())
      if (rt::Upper(name) == code) nutrient = name;
    for (int c : {nutrientCell::FIXED, nutrientCell::LOWER, nutrientCell::UPPER})
      EXPECT_EQ(cell(nutrient, c), rt::AllTrim(row[static_cast<std::size_t>(c)])) << nutrient;
  }
  for (const char* mineral : {"Ca", "Caabs", "Pabs", "Mg", "Na", "Cl", "VitA", "VitD", "VitE"})
    EXPECT_NE(cell(mineral, nutrientCell::LOWER), "") << mineral;
  EXPECT_EQ(rt::Val(cell("UEM", nutrientCell::UPPER)), rt::Val(rt::AllTrim(rows[2][4])));
  EXPECT_EQ(cell("UEL", nutrientCell::UPPER), "");

  const std::string report = solve();
  ASSERT_EQ(activeProblem().optimumState, "E");
  const double capacity = ewe.result.NUEM;
  EXPECT_NEAR(rt::Val(cell("UEM", nutrientCell::SOLUTION)), capacity, 0.01);
  // The concentrates fill her too: their fill is in the capacity row the solve met, and the
  // ration's fill, feed by feed, is within her capacity.
  const auto [rationFill, rationDm] = rationFillAndDm("UEM");
  EXPECT_GT(fillOf("UEM", "CC0010"), 0.1);
  EXPECT_LE(rationFill, capacity + 0.01);
  EXPECT_LT(rationDm / 60, 0.043) << "not the 4.3 % of her weight she was fed with the concentrates' fill left out";

  EXPECT_NE(report.find("Optimum Solution Found."), std::string::npos) << report;
  EXPECT_NE(report.find("TYPE: LACTATING/SUCKLING SHEEP"), std::string::npos);
  EXPECT_NE(report.find("INTAKE: forages and concentrates fill the intake capacity (UEM"), std::string::npos) << report;
  const std::vector<std::string> uem = limitationLine(report, "UEM");
  ASSERT_EQ(uem.size(), 5u) << report;
  EXPECT_EQ(uem[1], "Upper");
  EXPECT_NEAR(rt::Val(uem[2]), rt::Val(cell("UEM", nutrientCell::UPPER)), 0.0005) << "her capacity as handed over, rounded down";
  EXPECT_LE(rt::Val(uem[2]), capacity + 1e-6);
  EXPECT_EQ(uem[3], uem[2]) << "the capacity binds";
  EXPECT_NE(rt::Val(uem[4]), 0.0) << "and has a price";
  EXPECT_EQ(limitationLine(report, "UEL").at(1), "No");
  for (const char* nutrient : {"Ca", "Caabs", "P", "Pabs", "Mg", "Na", "Cl", "VitA", "VitD", "VitE"}) {
    const std::vector<std::string> line = limitationLine(report, nutrient);
    ASSERT_EQ(line.size(), 5u) << nutrient << "\n" << report;
    EXPECT_EQ(line[1], "Lower") << nutrient;
    EXPECT_GE(rt::Val(line[3]), rt::Val(line[2]) - 0.001) << nutrient;
  }
}

// A 650 kg cow giving 30 kg on maize silage, grass hay, barley, soybean meal, limestone and
// dicalcium phosphate: she eats 17-24 kg DM, at least 40 % forage, her energy and protein met,
// within her capacity (UEL) with the concentrates' fill counted; her model DMI bounds nothing.
TEST_F(RationRoad, ACowGiving30KgGetsARationWithinHerCapacity) {
  open(test::inraCowRation());
  DairyCowDescription typed;
  test::describeCow(typed, "30");
  ASSERT_TRUE(typed.saveClicked());
  const InraOutcome<DairyCowResult> cow = runDairyCow(dairyCowInput(typed));
  ASSERT_TRUE(cow.ok());

  prompter.modal(test::chooseKind(1)).modal(test::saveCow("30"));
  estimate();
  EXPECT_NEAR(rt::Val(cell("UEL", nutrientCell::UPPER)), cow.result.IC, 0.01);
  EXPECT_EQ(cell("DMI", nutrientCell::LOWER), "") << "the model's DMI bounds nothing";
  EXPECT_EQ(cell("DMI", nutrientCell::UPPER), "");

  const std::string report = solve();
  ASSERT_EQ(activeProblem().optimumState, "E");
  const auto [fill, dm] = rationFillAndDm("UEL");
  EXPECT_GE(dm, 17.0);
  EXPECT_LE(dm, 24.0);
  const problem::ActiveProblem& p = activeProblem();
  const auto amount = [&p](const char* code) {
    return rt::Val(rt::AllTrim(p.feedEntry[static_cast<std::size_t>(p.findFeed(code))][problem::feedCell::SOLUTION]));
  };
  EXPECT_GE((amount("FE0100") + amount("FF0100")) / dm, 0.40);
  EXPECT_GE(rt::Val(cell("UFL", nutrientCell::SOLUTION)), cow.result.UFL - 0.01);
  EXPECT_GE(rt::Val(cell("PDI", nutrientCell::SOLUTION)), cow.result.PDI - 0.5);
  EXPECT_GT(fillOf("UEL", "CC0100"), 0.2);
  EXPECT_LE(fill, cow.result.IC + 0.01);

  EXPECT_NE(report.find("Optimum Solution Found."), std::string::npos) << report;
  EXPECT_NE(report.find("INTAKE: forages and concentrates fill the intake capacity (UEL"), std::string::npos) << report;
  EXPECT_NE(report.find("solve round"), std::string::npos) << report;
}

// The solved ration, kg DM of each feed.
std::vector<double> solvedRation() {
  const problem::ActiveProblem& p = activeProblem();
  std::vector<double> kg;
  for (const problem::Row& row : p.feedEntry) kg.push_back(rt::Val(rt::AllTrim(row[problem::feedCell::SOLUTION])));
  return kg;
}

// A cow giving 30 kg in a problem made by File > New, which opens "Air Dry": her feeds and
// nutrients given to it as the pickers add them, her needs handed over through the menus, the
// problem saved, closed and opened again, then solved by Solution > Optimal. She gets the
// ration the same problem kept "DM Based" gets, forage in it (the matrix holds every value per
// kg DM in both modes), and solved again, the same ration.
TEST_F(RationRoad, ACowsNewAirDryProblemSavedBeforeItsSolveGetsTheDmBasedRation) {
  const problem::ActiveProblem typed = test::inraCowRation();
  prompter.modal(vexa::test::newRationOn("COW30", "cow30", "INRA"));
  ASSERT_TRUE(menu().trigger(cmd::ID_NEW));
  QApplication::processEvents();
  window->closeChildWindows();
  QApplication::processEvents();
  ASSERT_NE(activeProblem().problemFileServer, nullptr);
  const std::filesystem::path file = activeProblem().problemFileServer->path();
  {
    problem::ActiveProblem& p = activeProblem();
    ASSERT_EQ(p.nutrientSystem, problem::kInraSystem);
    ASSERT_EQ(p.entryMode, problem::kAirDry) << "a new problem opens Air Dry";
    p.feedNames = typed.feedNames;
    p.feedEntry = typed.feedEntry;
    p.feedInStock = typed.feedInStock;
    p.nutrientNames = typed.nutrientNames;
    p.nutrientUnits = typed.nutrientUnits;
    p.nutrientEntry = typed.nutrientEntry;
    p.activeMatrix = typed.activeMatrix;
    p.groupNames.clear();
    p.groupEntry.clear();
    p.groupMembership.clear();
    p.feedChanged = p.feedListChanged = p.nutrientChanged = p.matChanged = p.groupChanged = true;
  }
  prompter.modal(test::chooseKind(1)).modal(test::saveCow("30"));
  estimate();
  ASSERT_NE(cell("UEL", nutrientCell::UPPER), "");

  // Saved, closed and opened again before the solve.
  ASSERT_TRUE(menu().trigger(cmd::ID_SAVE));
  QApplication::processEvents();
  ASSERT_TRUE(menu().trigger(cmd::ID_CLOSE));
  QApplication::processEvents();
  ASSERT_EQ(activeProblem().problemFileServer, nullptr);
  prompter.path(file.string());
  ASSERT_TRUE(menu().trigger(cmd::ID_OPEN));
  QApplication::processEvents();
  window->closeChildWindows();
  QApplication::processEvents();
  ASSERT_EQ(activeProblem().entryMode, problem::kAirDry);
  ASSERT_EQ(activeProblem().feedNames, typed.feedNames);

  const std::size_t said = prompter.messages().size();
  solve();
  const std::vector<double> airDry = solvedRation();
  window->closeChildWindows();
  QApplication::processEvents();
  solve();
  const std::vector<double> again = solvedRation();
  window->closeChildWindows();
  QApplication::processEvents();
  EXPECT_EQ(prompter.messages().size(), said) << ::testing::PrintToString(prompter.messages());
  prompter.answer(Answer::No);
  ASSERT_TRUE(menu().trigger(cmd::ID_CLOSE));
  QApplication::processEvents();
  ASSERT_EQ(activeProblem().problemFileServer, nullptr);

  // The same problem kept "DM Based", solved the same way.
  open(typed);
  prompter.modal(test::chooseKind(1)).modal(test::saveCow("30"));
  estimate();
  solve();
  const std::vector<double> dmBased = solvedRation();
  ASSERT_EQ(airDry.size(), dmBased.size());
  ASSERT_EQ(again.size(), dmBased.size());
  for (std::size_t f = 0; f < dmBased.size(); ++f) {
    EXPECT_NEAR(airDry[f], dmBased[f], 0.005) << typed.feedNames[f];
    EXPECT_NEAR(again[f], dmBased[f], 0.005) << typed.feedNames[f] << ", solved again";
  }
  const auto forage = [&typed](const std::vector<double>& kg) {
    return kg[static_cast<std::size_t>(typed.findFeed("FE0100"))] + kg[static_cast<std::size_t>(typed.findFeed("FF0100"))];
  };
  EXPECT_GT(forage(airDry), 7.0) << "the ration holds her forage";
}

// The lines of a text that start with `start`.
int linesStartingWith(const std::string& text, const std::string& start) {
  std::istringstream lines(text);
  int n = 0;
  for (std::string line; std::getline(lines, line);) n += line.rfind(start, 0) == 0 ? 1 : 0;
  return n;
}

// A dairy goat's ration in a problem of the ration register, made new while the settings named
// no currency and priced now that they name one: her needs reach the problem through the
// menus, and the least-cost report with every section on lists each of her rows and
// description lines once, her roughages and concentrates under their headings as the ewe's
// are, and her cost in the settings' currency.
TEST_F(RationRoad, ADairyGoatsRationIsReportedOnceSplitAndInTheSettingsCurrency) {
  open(test::inraMatrixRation());
  activeProblem().parameterItems = optimizer::newProblemParameters(AppSettings{}, problem::kInraSystem);
  {
    dbf::Table reg = dbf::Table::open(baseRegisterPath(), dbf::OpenMode::Exclusive);
    reg.appendBlank();
    reg.put("RASCODE", "GOAT 1");
    reg.put("FILENAME", file_.filename().string());
  }
  // The INRA matrix's roughages among the problem's feeds: the hay.
  problem::setRoughageList({"FE0010"});
  settings().currencyUnit = "EUR";
  settings().reportUnselectedFeeds = settings().reportRatioLimits = settings().reportFeedLimits =
      settings().reportGroupLimits = true;
  DairyGoatDescription typed;
  for (const auto& [edit, text] : kGoat) typed.edits.editChanged(edit, text);
  ASSERT_TRUE(typed.okClicked());
  const InraOutcome<DairyGoatResult> goat = runDairyGoat(dairyGoatInput(typed));
  ASSERT_TRUE(goat.ok());

  // "&INRA-NRQ Estimates": goat, lactating / pregnant, the goat.
  prompter.modal(test::chooseKind(6)).modal(test::press(1)).modal(typeGoat);
  estimate();
  EXPECT_TRUE(prompter.messages().empty()) << ::testing::PrintToString(prompter.messages());
  EXPECT_EQ(activeProblem().animalDescriptionLines, describeGoat(goat.result));
  EXPECT_NEAR(rt::Val(cell("UEM", nutrientCell::UPPER)), goat.result.NUEM, 0.01);

  const std::string report = solve();
  ASSERT_EQ(activeProblem().optimumState, "E");
  const auto [fill, dm] = rationFillAndDm("UEM");
  EXPECT_LE(fill, goat.result.NUEM + 0.01);
  EXPECT_GT(dm, 0.0);
  const std::string indent(7, ' ');
  for (const std::string& line : activeProblem().animalDescriptionLines)
    EXPECT_EQ(linesStartingWith(report, indent + line), 1) << line << "\n" << report;
  EXPECT_EQ(linesStartingWith(report, indent + "INTAKE: forages and concentrates fill"), 1) << report;
  for (const char* nutrient : {"DMI", "UEM", "UFL", "PDI", "Ca", "VitA"})
    EXPECT_EQ(linesStartingWith(report, indent + nutrient + ","), 1) << nutrient << "\n" << report;
  EXPECT_EQ(limitationLine(report, "UFL").at(1), "Lower");
  EXPECT_EQ(limitationLine(report, "PDI").at(1), "Lower");
  EXPECT_EQ(linesStartingWith(report, indent + "ROUGHAGE:"), 1) << report;
  EXPECT_EQ(linesStartingWith(report, indent + "CONCENTRATE FEEDS"), 1) << report;
  EXPECT_NE(report.find("Daily Cost = "), std::string::npos);
  EXPECT_NE(report.find(" per Animal EUR/Day"), std::string::npos) << report;
  EXPECT_EQ(report.find("TL/"), std::string::npos) << report;
}

}  // namespace
}  // namespace vexa::inra
