// The NASEM evaluation reached as a user does: Solution > NASEM-2021 Dairy, "New Defination"
// through the animal dialog, three library feeds, "&Get Report" in the window's own pane with
// the golden report, "Transfer NRQ. to LP Module" into the open problem and the problem saved
// and opened again; the as-fed run that ends on dry matter, the transfer that stays off without
// a problem or for "Other", the intake estimates, the total intake typed, the dialog's pages and
// its checks, and the other viewers.
#include <gtest/gtest.h>

#include "entry/evaluation_frame.h"
#include "models/nasem/nasem_evaluation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <cmath>
#include <iterator>
#include <sstream>

#include "app/problem_commands.h"
#include "entry/requirement_handover.h"
#include "models/nasem/nasem_animal_entry.h"
#include "models/nasem/nasem_intake_estimates.h"
#include "models/nasem/nasem_report_fixture.h"
#include "models/nasem/ui/nasem_animal_window.h"
#include "nasem_window_fixture.h"
#include "operations/ui/ration_details_dialog.h"
#include "optimizer/least_cost_run.h"
#include "optimizer/small_ration.h"
#include "platform/rt/numbers.h"
#include "problem/active_problem.h"
#include "reports/current_report.h"
#include "reports/ui/report_editors.h"

namespace vexa::nasem {
namespace {

using namespace ui_test;
namespace nutrientCell = problem::nutrientCell;

std::string golden() {
  return vexa::test::readFile(fs::path(VEXA_SOURCE_DIR) /
                              "tests/models/nasem/golden/report_window_cow.txt");
}

class NasemEvaluationWindow : public NasemWindow {
 protected:
  void SetUp() override {
    NasemWindow::SetUp();
    // The folder of the report file, which the program's start makes.
    fs::create_directories(win::tempDataFolder());
  }
  void TearDown() override {
    NasemWindow::TearDown();
    problem::activeProblem() = problem::ActiveProblem{};
    optimizer::setSolveRounds({});
  }
  QPushButton* button(NasemSampleWindow& w, const char* name) {
    return w.control<QPushButton>(QString::fromLatin1(name));
  }
  // "New Defination" confirmed through the dialog.
  void defineAnimal(NasemSampleWindow& w, std::function<void(NasemAnimalWindow&)> change = {},
                    bool shots = false) {
    prompter.modal(animalDialog(std::move(change), shots));
    button(w, "animalDefinitionButton")->click();
    QApplication::processEvents();
  }
  // "&Get Report" clicked.
  void getReport(NasemSampleWindow& w) {
    button(w, "reportButton")->click();
    QApplication::processEvents();
  }
  // The window with the dialog's cow on the three feeds, every section ticked (a problem of the
  // program open first with `problem`).
  NasemSampleWindow* cowOnThreeFeeds(bool problem) {
    if (problem) newProblem();
    NasemSampleWindow* w = open();
    if (!w) return nullptr;
    defineAnimal(*w);
    threeFeeds(*w);
    allSections(*w);
    return w;
  }
  // Every report section ticked.
  void allSections(NasemSampleWindow& w) {
    button(w, "selectAllButton")->click();
    ASSERT_EQ(w.reportOption().size(), 9u);
  }
  // A new problem file "nasem.rvd" holding the small ration after `change`, saved.
  fs::path newProblem(std::function<void(problem::ActiveProblem&)> change = {}) {
    prompter.modal([](ModalDialog& m) {
      auto& d = dynamic_cast<operations::DataFileDetail&>(m);
      d.setText("rationCodeEdit", "MILK1");
      d.setText("rationNameEdit", "Dairy cows");
      d.setText("dataFileNameEdit", "nasem");
      d.okButton();
      return d.result();
    });
    EXPECT_TRUE(menu().trigger(app::ID_NEW));
    problem::ActiveProblem& p = problem::activeProblem();
    auto server = p.problemFileServer;
    const auto prms = p.parameterItems;
    p = optimizer::testing::smallRation();
    if (change) change(p);
    p.problemFileServer = server;
    p.parameterItems = prms;
    p.setAllChanged();
    EXPECT_TRUE(menu().trigger(app::ID_SAVE));
    window->enableMenuCommands();
    return app::ProblemCommands::openFile();
  }
};

// The whole road: a problem open, the window, the dialog's lactating cow, three feeds, the
// report in the window's pane, the transfer, and the problem saved, closed and opened again.
TEST_F(NasemEvaluationWindow, DescribeEvaluateAndTransferIntoTheOpenProblem) {
  const fs::path file = newProblem();
  ASSERT_FALSE(file.empty());
  problem::activeProblem().animalBlockChanged = false;
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  defineAnimal(*w, {}, /*shots=*/true);
  EXPECT_EQ(w->sample().animalValues, NasemAnimalEntry().definition());
  EXPECT_TRUE(problem::sampleAnimalDefined);
  EXPECT_TRUE(w->sample().hasUnsavedChanges);
  EXPECT_TRUE(problem::activeProblem().animalBlockChanged);
  EXPECT_EQ(w->text(QStringLiteral("descriptionLine1Label")), "Type: Pregnant/Lact. Cow");
  threeFeeds(*w);
  allSections(*w);
  EXPECT_FALSE(button(*w, "transferNutrientNeedsButton")->isEnabled());

  {
    test::FixedReportTime time;
    button(*w, "reportButton")->click();
    QApplication::processEvents();
  }
  // The golden report is priced in "$"; this problem is priced in its own currency.
  std::string expected = golden();
  expected = rt::StrTran(rt::StrTran(expected, "Cost, $/ton As Feed ", "Cost, " + entry::priceCurrency() + "/ton As Feed"),
                         "Cost, $/Day ", "Cost, " + entry::priceCurrency() + "/Day");
  ASSERT_FALSE(w->evaluationReportText().empty()) << ::testing::PrintToString(prompter.messages());
  EXPECT_EQ(w->evaluationReportText(), expected);
  auto* pane = w->control<QTextEdit>(QStringLiteral("reportText"));
  EXPECT_TRUE(pane->isVisibleTo(w));
  EXPECT_EQ(pane->toPlainText().toStdString(), rt::StrTran(expected, "\r\n", "\n"));
  EXPECT_EQ(reports::currentReport().reportFile, (win::tempDataFolder() / "FENQ_SBIH.TXT").string());
  ASSERT_EQ(w->keptRequirementRows().size(), 17u);
  EXPECT_TRUE(button(*w, "transferNutrientNeedsButton")->isEnabled());
  window->mdiArea()->setActiveSubWindow(w);
  shoot(*window, "nasem_window_report.png");

  // The small ration has limits set: the question, which says what becomes of each limit, then
  // the merge by name and the notice of the rows that found no nutrient of their name.
  prompter.answer(Answer::Yes);
  button(*w, "transferNutrientNeedsButton")->click();
  QApplication::processEvents();
  const std::vector<std::string> shown = prompter.messages();
  ASSERT_GE(shown.size(), 2u);
  // Before Yes, the question names the needs the problem has no nutrient for, the energy
  // first among them: the ration would have no energy limit.
  const std::vector<std::string> dropped =
      entry::rowsWithoutNutrient(w->keptRequirementRows(), problem::activeProblem().nutrientNames);
  ASSERT_FALSE(dropped.empty());
  EXPECT_EQ(dropped.front(), "NE_L");
  EXPECT_EQ(shown[shown.size() - 2],
            "Should the nutrient needs be replaced by those existing?\n\n"
            "Note: Only the same type of animal and standard nutrient names are valid.\n\n"
            "The problem has no nutrient for these needs, which the transfer will drop: " +
                [&] {
                  std::string names;
                  for (const std::string& n : dropped) names += (names.empty() ? "" : ", ") + n;
                  return names;
                }() +
                ".\nThe ration will have no energy limit: add NE_L to the problem's nutrients first "
                "(Nutrient Data), then transfer.\n\n"
            "New limits from the model: DMI, CP.\n"
            "Limits removed: NEL.\n"
            "The dry-matter intake changes from 20.00 to 16.25 kg/day.\n"
            "The limits kept per day (the feed-group limits) were set for the old intake of "
            "20.00 kg/day: they now stand for other shares of the ration.");
  EXPECT_EQ(shown.back(), entry::rowsNotTakenNotice(w->keptRequirementRows(), problem::activeProblem().nutrientNames));
  EXPECT_NE(shown.back().find(": NE_L, RDP, RUP, CALCIUM, PHOSPHORUS,"), std::string::npos);
  const std::vector<std::string> lines = w->sample().animalDescriptionLines;
  const auto rows = w->keptRequirementRows();
  auto rowOf = [&](const char* name) {
    for (const auto& r : rows) {
      if (rt::AllTrim(r[0]) == name) return r;
    }
    return RequirementRow{};
  };
  ASSERT_TRUE(menu().trigger(app::ID_SAVE));
  // The window's unsaved ration is asked about (Yes, No, Cancel): No lets the problem close.
  prompter.answer(Answer::No);
  ASSERT_TRUE(menu().trigger(app::ID_CLOSE));
  EXPECT_EQ(problem::activeProblem().problemFileServer, nullptr);
  prompter.path(file.string());
  ASSERT_TRUE(menu().trigger(app::ID_OPEN));
  QApplication::processEvents();
  const problem::ActiveProblem& p = problem::activeProblem();
  ASSERT_NE(p.problemFileServer, nullptr);
  EXPECT_EQ(p.animalDescriptionLines, lines);
  auto limits = [&](const char* name) {
    for (std::size_t i = 0; i < p.nutrientNames.size(); ++i) {
      if (p.nutrientNames[i] == name) {
        return std::vector<std::string>{rt::AllTrim(p.nutrientEntry[i][nutrientCell::FIXED]),
                                        rt::AllTrim(p.nutrientEntry[i][nutrientCell::LOWER]),
                                        rt::AllTrim(p.nutrientEntry[i][nutrientCell::UPPER])};
      }
    }
    return std::vector<std::string>{"missing"};
  };
  EXPECT_EQ(limits("DMI"), (std::vector<std::string>{"16.250", "", ""}));
  EXPECT_EQ(limits("CP"), (std::vector<std::string>{"", rt::AllTrim(rowOf("CP")[3]), ""}));
  EXPECT_EQ(limits("NEL"), (std::vector<std::string>{"", "", ""}));  // "NE_L" is another name
  EXPECT_EQ(limits("DM"), (std::vector<std::string>{"", "", ""}));
}

// The nutrients the model sets no need for keep the problem's limits: a problem with NDF
// 6.16-8.80 kg and NFC at most 9.24 kg has both after the transfer, so that the next solve keeps
// its fibre floor, and the question names them.
TEST_F(NasemEvaluationWindow, TransferKeepsTheLimitsOfNutrientsWithoutANeed) {
  newProblem([](problem::ActiveProblem& p) {
    optimizer::testing::addNutrient(p, "NDF", {}, 6.16, 8.80);
    optimizer::testing::addNutrient(p, "NFC", {}, {}, 9.24);
  });
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  defineAnimal(*w);
  threeFeeds(*w);
  allSections(*w);
  getReport(*w);
  ASSERT_TRUE(button(*w, "transferNutrientNeedsButton")->isEnabled()) << ::testing::PrintToString(prompter.messages());
  prompter.answer(Answer::Yes);
  button(*w, "transferNutrientNeedsButton")->click();
  QApplication::processEvents();
  const std::vector<std::string> shown = prompter.messages();
  ASSERT_GE(shown.size(), 2u);
  const std::string& question = shown[shown.size() - 2];
  EXPECT_NE(question.find("\nLimits kept (the model sets no need for them): NDF, NFC.\n"),
            std::string::npos)
      << question;
  EXPECT_NE(question.find("\nNew limits from the model: DMI, CP.\n"), std::string::npos) << question;
  const problem::ActiveProblem& p = problem::activeProblem();
  auto cells = [&](const char* name) {
    const int i = p.findNutrient(name);
    if (i < 0) return std::vector<std::string>{"missing"};
    const problem::Row& row = p.nutrientEntry[static_cast<std::size_t>(i)];
    return std::vector<std::string>{rt::AllTrim(row[nutrientCell::FIXED]), rt::AllTrim(row[nutrientCell::LOWER]),
                                    rt::AllTrim(row[nutrientCell::UPPER])};
  };
  EXPECT_EQ(cells("NDF"), (std::vector<std::string>{"", "6.160", "8.800"}));
  EXPECT_EQ(cells("NFC"), (std::vector<std::string>{"", "", "9.240"}));
  EXPECT_EQ(cells("NEL"), (std::vector<std::string>{"", "", ""}));  // NASEM names it NE_L
  EXPECT_EQ(cells("DMI"), (std::vector<std::string>{"16.250", "", ""}));
}

// A problem whose nutrients have no value or limit yet is asked too, and the question says what
// the transfer sets and which needs it drops; No leaves the problem as it was.
TEST_F(NasemEvaluationWindow, TransferIntoAProblemWithoutLimitsSaysWhatItSets) {
  newProblem([](problem::ActiveProblem& p) {
    for (problem::Row& row : p.nutrientEntry) {
      for (int cell : {nutrientCell::FIXED, nutrientCell::LOWER, nutrientCell::UPPER}) {
        row[static_cast<std::size_t>(cell)] = std::string(11, ' ');
      }
    }
  });
  NasemSampleWindow* w = cowOnThreeFeeds(false);
  ASSERT_NE(w, nullptr);
  getReport(*w);
  ASSERT_TRUE(button(*w, "transferNutrientNeedsButton")->isEnabled()) << ::testing::PrintToString(prompter.messages());
  const problem::ActiveProblem before = problem::activeProblem();
  for (Answer answer : {Answer::No, Answer::Yes}) {
    const std::size_t shown = prompter.messages().size();
    prompter.answer(answer);
    button(*w, "transferNutrientNeedsButton")->click();
    QApplication::processEvents();
    ASSERT_GT(prompter.messages().size(), shown) << "no question";
    const std::string question = prompter.messages()[shown];
    EXPECT_EQ(question.rfind("Should the nutrient needs be replaced by those existing?", 0), 0u) << question;
    EXPECT_NE(question.find("The problem has no nutrient for these needs, which the transfer will drop: NE_L"),
              std::string::npos)
        << question;
    EXPECT_NE(question.find("\nNew limits from the model: DMI, CP.\n"), std::string::npos) << question;
    EXPECT_NE(question.find("\nThe dry-matter intake becomes 16.25 kg/day."), std::string::npos) << question;
    if (answer == Answer::No) EXPECT_EQ(problem::activeProblem().nutrientEntry, before.nutrientEntry);
  }
  const problem::ActiveProblem& p = problem::activeProblem();
  const int cp = p.findNutrient("CP");
  ASSERT_GE(cp, 0);
  EXPECT_FALSE(rt::IsBlank(p.nutrientEntry[static_cast<std::size_t>(cp)][nutrientCell::LOWER]));
}

// The number in column `column` (from 0, blank-separated words after the label) of the report
// line that starts with `label`; NaN when there is none.
double reportNumber(const std::string& report, const std::string& label, std::size_t column) {
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    const std::string trimmed = rt::AllTrim(line);
    if (trimmed.rfind(label, 0) != 0) continue;
    std::istringstream words(trimmed.substr(label.size()));
    std::vector<std::string> values{std::istream_iterator<std::string>(words), {}};
    if (column < values.size()) return rt::Val(values[column]);
  }
  return std::nan("");
}

// Transfer hands the problem what the cow needs, as the report prints it, not what the
// evaluated ration supplies: this ration is short of energy, so the supply would understate
// the need.
TEST_F(NasemEvaluationWindow, TransferHandsOverTheNeeds) {
  NasemSampleWindow* w = cowOnThreeFeeds(true);
  ASSERT_NE(w, nullptr);
  getReport(*w);
  const std::string report = w->evaluationReportText();
  ASSERT_FALSE(report.empty()) << ::testing::PrintToString(prompter.messages());
  const double needNEL = reportNumber(report, "Total Req. User Entred", 1);
  const double balanceNEL = reportNumber(report, "Balance (Intake-Required)", 1);
  ASSERT_NEAR(needNEL, 35.26, 0.01);
  ASSERT_LT(balanceNEL, -1.0);  // the supply is well below the need
  const auto rowOf = [&](const char* name) {
    for (const RequirementRow& r : w->keptRequirementRows()) {
      if (rt::AllTrim(r[0]) == name) return r;
    }
    return RequirementRow{};
  };
  ASSERT_EQ(rt::AllTrim(rowOf("NE_L")[0]), "NE_L");
  EXPECT_NEAR(rt::Val(rowOf("NE_L")[3]), needNEL, 0.006);
  // Protein: the RDP of the ration, which feeds the microbes, and the RUP that brings the rest
  // of the MP required at the entered milk at the ration's own RUP digestibility; the CP is
  // their sum. The ration supplies less MP than required, so more CP than it holds.
  const double mpNeed = reportNumber(report, "Total Required at User Entred, g/d", 2);
  const double cpSupply = reportNumber(report, "Supply, g/d", 1);
  const double mpSupply = reportNumber(report, "Supply, g/d", 2);
  ASSERT_GT(mpNeed, mpSupply);
  const double rdp = (reportNumber(report, "Microbial Protein(MiCP)", 0) +
                      reportNumber(report, "RDP-MiCP Balance", 0)) * 1000;
  const double rup = (mpNeed - reportNumber(report, "MP from Microbial CP", 0) * 1000) /
                     (reportNumber(report, "MP fro RUP", 0) / reportNumber(report, "Rumen Undegraded Protein", 0));
  EXPECT_NEAR(rt::Val(rowOf("RDP")[3]), rdp, 1.0);
  EXPECT_NEAR(rt::Val(rowOf("RUP")[3]), rup, 2.0);
  EXPECT_NEAR(rt::Val(rowOf("CP")[3]), rdp + rup, 2.0);
  EXPECT_GT(rt::Val(rowOf("CP")[3]), cpSupply);
  // The report ends with the CP handed over and what it assumes.
  EXPECT_NE(report.find("PROTEIN HANDED OVER: CP " + rt::AllTrim(rt::Str(rt::Val(rowOf("CP")[3]), 11, 0)) +
                        " g/d = RDP "),
            std::string::npos);
  // Nutrients the model sets no need for are left to the problem.
  for (const char* name : {"NDF", "ADF", "DCAD"}) {
    EXPECT_TRUE(rt::AllTrim(rowOf(name)[0]).empty()) << name;
  }
  ASSERT_TRUE(button(*w, "transferNutrientNeedsButton")->isEnabled());
  prompter.answer(Answer::Yes);
  button(*w, "transferNutrientNeedsButton")->click();
  QApplication::processEvents();
  const problem::ActiveProblem& p = problem::activeProblem();
  const int cp = p.findNutrient("CP");
  ASSERT_GE(cp, 0);
  EXPECT_EQ(p.nutrientEntry[static_cast<std::size_t>(cp)][nutrientCell::LOWER], rowOf("CP")[3]);
  // The problem's runs from now on meet these needs as the model evaluates the solved ration:
  // a run asks the model, which finds no library row for the small ration's feeds and says so.
  ASSERT_TRUE(optimizer::hasSolveRounds());
  problem::activeProblem().nutrientEntry[static_cast<std::size_t>(cp)][nutrientCell::LOWER] = rt::Str(250, 11, 3);
  for (const char* need : {"RDP", "RUP", "NE_L", "CALCIUM", "PHOSPHORUS", "VIT-A", "VIT-D", "VIT-E"}) {
    const int n = problem::activeProblem().findNutrient(need);
    if (n >= 0) problem::activeProblem().nutrientEntry[static_cast<std::size_t>(n)][nutrientCell::LOWER] = std::string(11, ' ');
  }
  const std::size_t shown = prompter.messages().size();
  optimizer::runLeastCost(true);
  ASSERT_GT(prompter.messages().size(), shown);
  EXPECT_NE(prompter.messages().back().find("the model's library holds no row for feeds of the "
                                            "ration (Barley"),
            std::string::npos)
      << prompter.messages().back();
}

// The amounts on screen are what the report evaluates: an amount edited after the shares were
// set is evaluated as typed, the other feeds keep theirs, and the shares follow the amounts.
TEST_F(NasemEvaluationWindow, AnEditedAmountIsWhatTheReportEvaluates) {
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  defineAnimal(*w);
  threeFeeds(*w);
  button(*w, "hundredPercentButton")->click();  // shares of 5, 8.75 and 2.5 kg
  grid::Grid* g = w->pane()->grid();
  ASSERT_EQ(g->footer(kRationPercent), n("100.00"));
  ASSERT_TRUE(g->editCell(2, kRationAmount, "12"));  // corn silage
  w->control<QCheckBox>(QStringLiteral("dietSummaryCheck"))->click();
  button(*w, "reportButton")->click();
  QApplication::processEvents();
  const std::string report = w->evaluationReportText();
  ASSERT_FALSE(report.empty()) << ::testing::PrintToString(prompter.messages());
  // Diet ingredients: as fed, % as fed, dry matter, % of dry matter.
  EXPECT_NEAR(reportNumber(report, kFeeds[0], 2), 12.0, 0.0005);
  EXPECT_NEAR(reportNumber(report, kFeeds[2], 2), 5.0, 0.0005);
  EXPECT_NEAR(reportNumber(report, kFeeds[1], 2), 2.5, 0.0005);
  EXPECT_NEAR(reportNumber(report, kFeeds[0], 3), 12 / 19.5 * 100, 0.001);
  EXPECT_EQ(g->footer(kRationAmount), n("19.500"));
  EXPECT_EQ(std::get<std::string>(g->server()->valueAt(2, kRationAmount)), n("12.000"));
  EXPECT_EQ(std::get<std::string>(g->server()->valueAt(2, kRationPercent)), n("61.54"));
  EXPECT_EQ(g->footer(kRationPercent), n("100.00"));
}

// The estimate from animal and fibre reads the library's 48-h NDF digestibility as a share of
// NDF: for the dialog's cow on the three feeds the published model gives 23.69 kg.
TEST_F(NasemEvaluationWindow, TheFibreEstimateMatchesThePublishedModel) {
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  defineAnimal(*w);
  threeFeeds(*w);
  w->control<QCheckBox>(QStringLiteral("useAnimalFiberIntakeCheck"))->click();
  QApplication::processEvents();
  const double estimate =
      rt::Val(w->text(QStringLiteral("animalFiberIntakeEdit")).toStdString());
  EXPECT_NEAR(estimate, 23.69, 0.01 * 23.69);
}

// The ration cost follows the amounts: priced feeds whose amounts all become 0 cost nothing.
TEST_F(NasemEvaluationWindow, TheCostFooterFollowsTheAmounts) {
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  defineAnimal(*w);
  threeFeeds(*w);
  grid::Grid* g = w->pane()->grid();
  for (long r = 1; r <= 3; ++r) ASSERT_TRUE(g->editCell(r, entry::kRationPrice, "0,5"));
  const double cost = rt::Val(g->footer(entry::kRationPrice));
  ASSERT_GT(cost, 0);
  // Doubling one amount raises the cost by that feed's share.
  ASSERT_TRUE(g->editCell(1, kRationAmount, "10"));
  EXPECT_GT(rt::Val(g->footer(entry::kRationPrice)), cost);
  for (long r = 1; r <= 3; ++r) ASSERT_TRUE(g->editCell(r, kRationAmount, "0"));
  EXPECT_EQ(rt::Val(g->footer(entry::kRationPrice)), 0.0) << g->footer(entry::kRationPrice);
  EXPECT_TRUE(rt::IsBlank(g->footer(entry::kRationPrice)));
}

// Transfer is on only after a run that went through for the animal on screen: off after New
// Defination, after a run refused, and after a run whose report could not be written.
TEST_F(NasemEvaluationWindow, TransferOnlyAfterASuccessfulRunForTheAnimalOnScreen) {
  NasemSampleWindow* w = cowOnThreeFeeds(true);
  ASSERT_NE(w, nullptr);
  QPushButton* transfer = button(*w, "transferNutrientNeedsButton");
  auto run = [&] { getReport(*w); };
  run();
  ASSERT_TRUE(transfer->isEnabled());
  defineAnimal(*w);
  EXPECT_FALSE(transfer->isEnabled()) << "after New Defination";
  EXPECT_TRUE(w->keptRequirementRows().empty());
  run();
  ASSERT_TRUE(transfer->isEnabled());
  // A run refused: no section ticked.
  button(*w, "selectAllButton")->click();
  ASSERT_TRUE(w->reportOption().empty());
  run();
  EXPECT_EQ(prompter.messages().back(), "No report preference was made!");
  EXPECT_FALSE(transfer->isEnabled()) << "after a refused run";
  // A run whose report cannot be written: a file stands where its folder should be.
  allSections(*w);
  run();
  ASSERT_TRUE(transfer->isEnabled());
  fs::remove_all(win::tempDataFolder());
  vexa::test::writeFile(win::tempDataFolder(), "not a folder");
  run();
  EXPECT_FALSE(transfer->isEnabled()) << "after a report not written";
  EXPECT_TRUE(w->keptRequirementRows().empty());
  // Nothing kept: the button's road hands nothing over.
  const problem::ActiveProblem before = problem::activeProblem();
  w->transferNutrientNeedsButton();
  EXPECT_TRUE(problem::activeProblem().nutrientEntry == before.nutrientEntry);
  fs::remove(win::tempDataFolder());
}

// Ending the program over an evaluation window with unsaved work: "exit?" Yes, "save?" Yes,
// then Cancel in the name dialog keeps the program, the window, its ration and animal, and the
// navigation pane as the open window has it; nothing is asked after the cancelled save.
TEST_F(NasemEvaluationWindow, ACancelledSaveAtTheEndKeepsTheWindowAndItsWork) {
  window->show();
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  defineAnimal(*w);
  threeFeeds(*w);
  const std::vector<ArrayRow> ration = problem::sampleRation;
  const AnimalDefinition animal = w->sample().animalValues;
  ASSERT_FALSE(window->leftPaneShown());
  QAction* exit = menu().action(cmd::ID_EXIT);
  ASSERT_TRUE(exit && exit->isEnabled());
  const std::size_t before = prompter.messages().size();
  prompter.answer(Answer::Yes).answer(Answer::Yes);  // exit? save?
  prompter.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<NewFileWindow&>(m);
    d.cancelClicked();
    return d.result();
  });
  exit->trigger();
  // The close runs queued after the command.
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->dataWindowOfClass(kNasemWindowName), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(problem::sampleRation, ration);
  EXPECT_EQ(w->sample().animalValues, animal);
  EXPECT_TRUE(problem::sampleAnimalDefined);
  EXPECT_FALSE(window->leftPaneShown());
  ASSERT_EQ(prompter.messages().size(), before + 2);
  EXPECT_EQ(prompter.messages()[before], "Are you sure you want to exit Vexa_Qlv 2.7E?");
  EXPECT_NE(prompter.messages()[before + 1].find("Do you want to save"), std::string::npos);
  // The work can still be saved, and then the program ends.
  prompter.modal(typeFileName("COW"));
  choose(w->menu(), kMenuSave);
  EXPECT_FALSE(w->sample().hasUnsavedChanges);
  prompter.answer(Answer::Yes);
  exit->trigger();
  // The close runs queued after the command; the save's own queued work comes first.
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_FALSE(window->isVisible()) << ::testing::PrintToString(prompter.messages());
}

// An as-fed ration without a problem open: the report, the grid back on dry matter, and the
// transfer off.
TEST_F(NasemEvaluationWindow, AsFedRunEndsOnDryMatterAndNoProblemLeavesTransferOff) {
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  defineAnimal(*w);
  threeFeeds(*w);
  w->control<QCheckBox>(QStringLiteral("dietSummaryCheck"))->click();
  w->control<QRadioButton>(QStringLiteral("airDryRadio"))->click();
  QApplication::processEvents();
  ASSERT_FALSE(w->ration().dryMatterBasis);
  button(*w, "reportButton")->click();
  QApplication::processEvents();
  EXPECT_NE(w->evaluationReportText().find("2.- Diet Summary"), std::string::npos);
  EXPECT_EQ(w->evaluationReportText().find("1.- Animal Inputs"), std::string::npos);
  EXPECT_TRUE(w->ration().dryMatterBasis);
  EXPECT_TRUE(w->control<QRadioButton>(QStringLiteral("dmBasedRadio"))->isChecked());
  EXPECT_EQ(w->pane()->grid()->footer(kRationAmount), n("16.250"));
  EXPECT_FALSE(button(*w, "transferNutrientNeedsButton")->isEnabled());
  EXPECT_TRUE(w->keptRequirementRows().empty());
  // "&Print" prints the results area: cancelled, then into a PDF file. The menu's Print stays
  // off as the menu was built.
  EXPECT_FALSE(w->menu()->isEnabled(kMenuPrint));
  PrintSetup pdf;
  pdf.outputFile = (home.path() / "nasem.pdf").string();
  prompter.printer(std::nullopt).printer(pdf);
  button(*w, "printButton")->click();
  EXPECT_FALSE(fs::exists(pdf.outputFile));
  button(*w, "printButton")->click();
  ASSERT_TRUE(fs::exists(pdf.outputFile));
  EXPECT_EQ(vexa::test::readFile(pdf.outputFile).substr(0, 5), "%PDF-");
  // "Printer Setings" shows the printer dialog and keeps nothing.
  prompter.printer(std::nullopt);
  button(*w, "printerSettingsButton")->click();
  EXPECT_EQ(prompter.shown().back().kind, "printer");
}

// "Other" with a problem open: a report, no rows, no transfer, no description lines; an earlier
// animal's rows are gone.
TEST_F(NasemEvaluationWindow, OtherGetsAReportButNoRows) {
  NasemSampleWindow* w = cowOnThreeFeeds(true);
  ASSERT_NE(w, nullptr);
  getReport(*w);
  ASSERT_EQ(w->keptRequirementRows().size(), 17u);
  defineAnimal(*w, [](NasemAnimalWindow& d) {
    auto* type = d.control<QComboBox>(QStringLiteral("animalTypeCombo"));
    type->setCurrentIndex(4);
    emit type->activated(4);
  });
  EXPECT_EQ(w->sample().animalValues[0], "Other");
  EXPECT_EQ(w->text(QStringLiteral("descriptionLine1Label")), "");
  EXPECT_TRUE(w->sample().animalDescriptionLines.empty());
  const std::string before = w->evaluationReportText();
  button(*w, "reportButton")->click();
  QApplication::processEvents();
  EXPECT_FALSE(w->evaluationReportText().empty());
  EXPECT_NE(w->evaluationReportText(), before);
  EXPECT_TRUE(w->keptRequirementRows().empty());
  EXPECT_FALSE(button(*w, "transferNutrientNeedsButton")->isEnabled());
}

// The refused starts show their warnings and leave the pane empty.
TEST_F(NasemEvaluationWindow, RefusedStarts) {
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  button(*w, "reportButton")->click();
  EXPECT_EQ(prompter.messages().back(), "Animal descriptions were not made...");
  defineAnimal(*w);
  threeFeeds(*w);
  button(*w, "reportButton")->click();
  EXPECT_EQ(prompter.messages().back(), "No report preference was made!");
  EXPECT_TRUE(w->evaluationReportText().empty());
  EXPECT_TRUE(w->control<QTextEdit>(QStringLiteral("reportText"))->toPlainText().isEmpty());
  // Cancel keeps the animal as it was.
  const AnimalDefinition animal = w->sample().animalValues;
  prompter.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<NasemAnimalWindow&>(m);
    d.entry().selectType(3);
    d.cancelButton();
    return d.dialogResult();
  });
  button(*w, "animalDefinitionButton")->click();
  EXPECT_EQ(w->sample().animalValues, animal);
}

// The dialog through its controls: a type change, typing, leaving, and OK stopping at the first
// empty field on its page.
TEST_F(NasemEvaluationWindow, AnimalDialogControls) {
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  bool checked = false;
  prompter.modal([&](ModalDialog& m) {
    auto& d = dynamic_cast<NasemAnimalWindow&>(m);
    d.show();
    QApplication::processEvents();
    auto* type = d.control<QComboBox>(QStringLiteral("animalTypeCombo"));
    type->setCurrentIndex(1);  // Dry Cow
    emit type->activated(1);
    EXPECT_FALSE(d.control(QStringLiteral("milkProductionEdit"))->isEnabled());
    EXPECT_EQ(d.text(QStringLiteral("daysPregnantEdit")).toStdString(), n("220.00"));
    auto* temp = d.control<QLineEdit>(QStringLiteral("temperatureEdit"));
    typeAndLeave(temp, QStringLiteral("-5,5"));
    EXPECT_EQ(temp->text().toStdString(), n("-5.50"));
    // The type change keeps the lactating cow's calf birth weight; emptied, OK stops at it on
    // page 2.
    EXPECT_EQ(d.text(QStringLiteral("calfBirthWeightEdit")).toStdString(), n("44.10"));
    typeAndLeave(d.control<QLineEdit>(QStringLiteral("calfBirthWeightEdit")), QString());
    d.okButton();
    EXPECT_EQ(d.dialogResult(), 0);
    EXPECT_EQ(d.tabs()->currentIndex(), 1);
    EXPECT_EQ(d.focusWidget(), d.control(QStringLiteral("calfBirthWeightEdit")));
    d.control<QCheckBox>(QStringLiteral("calfWeightFromParityCheck"))->click();
    EXPECT_EQ(d.text(QStringLiteral("calfBirthWeightEdit")).toStdString(), "  43.9");
    d.okButton();
    checked = true;
    return d.dialogResult();
  });
  button(*w, "animalDefinitionButton")->click();
  ASSERT_TRUE(checked);
  EXPECT_EQ(w->sample().animalValues[0], "Dry Cow");
  EXPECT_EQ(w->sample().animalValues[11], n("-5.50"));
  // The field had the focus at OK: it counts as left.
  EXPECT_EQ(w->sample().animalValues[16], n("43.90"));
  EXPECT_EQ(w->text(QStringLiteral("descriptionLine1Label")), "Type: Dry Cow");
}

// The two estimates of a lactating cow, a change of the ration that clears them, and a total
// intake typed that rescales the amounts.
TEST_F(NasemEvaluationWindow, IntakeEstimatesAndTheTypedTotal) {
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  defineAnimal(*w);
  threeFeeds(*w);
  w->control<QCheckBox>(QStringLiteral("useAnimalIntakeCheck"))->click();
  EXPECT_EQ(w->text(QStringLiteral("animalIntakeEdit")).toStdString(),
            estimateText(dmiFromAnimal(w->sample().animalValues)));
  w->control<QCheckBox>(QStringLiteral("useAnimalFiberIntakeCheck"))->click();
  const std::string fibre = w->text(QStringLiteral("animalFiberIntakeEdit")).toStdString();
  EXPECT_GT(rt::Val(fibre), 10.0) << fibre;
  EXPECT_TRUE(w->control<QCheckBox>(QStringLiteral("useAnimalFiberIntakeCheck"))->isChecked());
  // A changed amount puts both estimates out of date.
  ASSERT_TRUE(w->pane()->grid()->editCell(2, kRationAmount, "3"));
  EXPECT_EQ(w->text(QStringLiteral("animalIntakeEdit")), "");
  EXPECT_EQ(w->text(QStringLiteral("animalFiberIntakeEdit")), "");
  EXPECT_TRUE(w->control<QCheckBox>(QStringLiteral("userSpecifiedCheck"))->isChecked());
  // The shares first, then a total typed: the amounts follow it.
  button(*w, "hundredPercentButton")->click();
  typeAndLeave(w->control<QLineEdit>(QStringLiteral("totalDmiEdit")), QStringLiteral("12,5"));
  QApplication::processEvents();
  EXPECT_EQ(w->text(QStringLiteral("totalDmiEdit")), "12.500");
  EXPECT_EQ(w->pane()->grid()->footer(kRationAmount), n("12.500"));
  double total = 0;
  for (long r = 1; r <= 3; ++r) {
    total += rt::Val(std::get<std::string>(w->pane()->grid()->server()->valueAt(r, 3)));
  }
  EXPECT_NEAR(total, 12.5, 0.0015);
}

// Only a change is asked about: a ration evaluated on the estimate from the animal, which spreads
// the estimate over the feeds by their shares, closes without a question right after Save and
// after it was opened from its file, as the estimate gives the amounts the ration has; an amount
// typed is asked about.
TEST_F(NasemEvaluationWindow, EvaluatingAsksNothingAtTheCloseAndAnEditIsAsked) {
  const fs::path file = win::dataFolder() / "EVAL.NSM";
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  defineAnimal(*w);
  threeFeeds(*w);
  allSections(*w);
  auto evaluate = [&] {
    w->control<QCheckBox>(QStringLiteral("useAnimalIntakeCheck"))->click();
    QApplication::processEvents();
    ASSERT_FALSE(w->text(QStringLiteral("animalIntakeEdit")).isEmpty());
    getReport(*w);
    ASSERT_FALSE(w->evaluationReportText().empty()) << ::testing::PrintToString(prompter.messages());
    // The amounts the estimate gives, each rounded to the gram.
    EXPECT_NEAR(rt::Val(w->pane()->grid()->footer(kRationAmount)),
                rt::Val(w->text(QStringLiteral("animalIntakeEdit")).toStdString()), 0.002);
  };
  // The estimate once before the save: the file holds the amounts it gives.
  ASSERT_NO_FATAL_FAILURE(evaluate());
  prompter.modal(typeFileName("EVAL"));
  choose(w->menu(), kMenuSave);
  ASSERT_TRUE(fs::exists(file));
  EXPECT_FALSE(w->sample().hasUnsavedChanges);
  ASSERT_NO_FATAL_FAILURE(evaluate());
  const std::size_t afterSave = prompter.messages().size();
  choose(w->menu(), kMenuClose);
  EXPECT_EQ(prompter.messages().size(), afterSave) << prompter.messages().back();
  EXPECT_EQ(w->pane()->grid()->server()->recCount(), 0);
  prompter.path(file.string());
  choose(w->menu(), kMenuOpen);
  ASSERT_EQ(w->pane()->grid()->server()->recCount(), 3);
  ASSERT_NO_FATAL_FAILURE(evaluate());
  const std::size_t asked = prompter.messages().size();
  choose(w->menu(), kMenuExit);
  QApplication::processEvents();
  EXPECT_EQ(prompter.messages().size(), asked) << prompter.messages().back();
  ASSERT_EQ(window->dataWindowOfClass(kNasemWindowName), nullptr);
  // An amount typed: the question comes.
  w = open();
  ASSERT_NE(w, nullptr);
  prompter.path(file.string());
  choose(w->menu(), kMenuOpen);
  ASSERT_TRUE(w->pane()->grid()->editCell(1, kRationAmount, "2"));
  const std::size_t edited = prompter.messages().size();
  prompter.answer(Answer::No);
  choose(w->menu(), kMenuExit);
  QApplication::processEvents();
  ASSERT_EQ(prompter.messages().size(), edited + 1);
  EXPECT_EQ(prompter.messages().back(), "Data about the file EVAL.NSM has changed...\n\nDo you want to save?");
  EXPECT_EQ(window->dataWindowOfClass(kNasemWindowName), nullptr);
}

// The report editor as viewer: it opens beside the evaluation window with the report.
TEST_F(NasemEvaluationWindow, TheReportEditorShowsTheReport) {
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  defineAnimal(*w);
  threeFeeds(*w);
  w->control<QCheckBox>(QStringLiteral("dietSummaryCheck"))->click();
  w->control<QRadioButton>(QStringLiteral("programEditorRadio"))->click();
  const int before = static_cast<int>(window->mdiArea()->subWindowList().size());
  button(*w, "reportButton")->click();
  QApplication::processEvents();
  EXPECT_EQ(window->dataWindowOfClass(kNasemWindowName), w);
  EXPECT_EQ(static_cast<int>(window->mdiArea()->subWindowList().size()), before + 1);
  EXPECT_FALSE(reports::nasemReport());
  EXPECT_TRUE(w->control<QTextEdit>(QStringLiteral("reportText"))->toPlainText().isEmpty());
}

// A loss of body reserve within the model's range is taken by the dialog and evaluated: the
// report goes through with the reserve row of the loss.
TEST_F(NasemEvaluationWindow, ANegativeReserveGainIsEvaluated) {
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  defineAnimal(*w, [](NasemAnimalWindow& d) {
    typeAndLeave(d.control<QLineEdit>(QStringLiteral("bodyReserveRateEdit")), QStringLiteral("-0,5"));
  });
  ASSERT_TRUE(problem::sampleAnimalDefined) << ::testing::PrintToString(prompter.messages());
  EXPECT_EQ(w->sample().animalValues[19], n("-0.50"));
  threeFeeds(*w);
  allSections(*w);
  getReport(*w);
  ASSERT_FALSE(w->evaluationReportText().empty()) << ::testing::PrintToString(prompter.messages());
  // The protein of the reserves is given up, not retained: the row's figures are negative.
  const std::string& report = w->evaluationReportText();
  const std::size_t row = report.find("Body Reserves, g/d");
  ASSERT_NE(row, std::string::npos);
  const std::string line = report.substr(row, report.find('\n', row) - row);
  EXPECT_NE(line.find(" -"), std::string::npos) << line;
}

// A ".NSM" named on the command line is evaluated like one opened in the window.
TEST_F(NasemStart, ASampleRationFromTheCommandLineGetsItsReport) {
  makeTables();
  writeLibrary();
  const fs::path file = win::dataFolder() / "HERD.NSM";
  {
    NasemSample sample;
    sample.defineAnimal(NasemAnimalEntry().definition());
    const std::string none(11, ' ');
    problem::sampleRation = {{254.0, rt::PadR(kFeeds[2], 35), n("5.000"), none, none},
                         {48.0, rt::PadR(kFeeds[0], 35), n("8.750"), none, none},
                         {141.0, rt::PadR(kFeeds[1], 35), n("2.500"), none, none}};
    sample.hooks.askNewName = [] { return std::optional<std::string>("HERD"); };
    ASSERT_TRUE(sample.saveFile());
    ASSERT_TRUE(sample.closeWindow());
  }
  MainWindow* shell = start({"vexa", file.string()});
  ASSERT_NE(shell, nullptr);
  QApplication::processEvents();
  auto* w = dynamic_cast<NasemSampleWindow*>(shell->dataWindowOfClass(kNasemWindowName));
  ASSERT_NE(w, nullptr);
  w->control<QPushButton>(QStringLiteral("selectAllButton"))->click();
  {
    test::FixedReportTime time;
    w->control<QPushButton>(QStringLiteral("reportButton"))->click();
    QApplication::processEvents();
  }
  ASSERT_FALSE(w->evaluationReportText().empty()) << ::testing::PrintToString(prompter.messages());
  EXPECT_EQ(w->evaluationReportText(), golden());
  EXPECT_FALSE(w->control(QStringLiteral("transferNutrientNeedsButton"))->isEnabled());
}

}  // namespace
}  // namespace vexa::nasem
