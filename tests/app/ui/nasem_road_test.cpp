// The NASEM road as a nutritionist walks it on a first start: a new problem holds dairy feeds of
// the program matrix (the NASEM library's feeds) with prices, entered as fed, and the nutrients
// the model hands over; Solution > NASEM-2021 Dairy describes a lactating cow on the same feeds,
// reports and transfers her needs; Solution > Optimal then solves the problem so that the model,
// evaluating the solved ration, finds her protein and energy needs met. Every step goes through
// the menu item, button or dialog a user reaches. Cows of 20, 35, 38 and 40 kg of milk, the
// problem saved (File > Save, File > Save As) between the transfer and the solve or not: the
// rounds belong to the problem the needs were handed to, the report's balances are those of the
// ration it lists, and the matrix keeps the values the feeds had.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "common/data_servers.h"
#include "dialogs/pickers.h"
#include "entry/ui/feed_window.h"
#include "entry/ui/nutrient_window.h"
#include "models/nasem/nasem_model.h"
#include "models/nasem/nasem_needs_solve.h"
#include "models/nasem/ui/nasem_window_fixture.h"
#include "optimizer/least_cost_run.h"
#include "optimizer/report_parameters.h"
#include "platform/grid/grid.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/sample_library.h"
#include "reports/current_report.h"
#include "reports/ui/report_editors.h"
#include "support/feed_picking.h"
#include "support/report_parameters.h"

namespace vexa::test {
namespace {

using problem::activeProblem;
namespace feedCell = problem::feedCell;
namespace nutrientCell = problem::nutrientCell;

// The feeds of the cow's ration: name, price per kg, the most of it a day (kg, blank: none) and
// the dry matter the evaluation window gets of it (kg/d; 23 kg in all, scaled to a cow's intake).
struct DairyFeed {
  const char* name;
  const char* price;
  const char* most;
  const char* evaluated;
};
const DairyFeed kFeeds[] = {
    {"Corn silage, typical", "0.05", "", "10"},
    {"Legume hay, mid-maturity", "0.20", "8", "4"},
    {"Corn grain dry, fine grind", "0.22", "", "6"},
    {"Soybean meal, solvent 48CP", "0.45", "", "2.7"},
    {"Limestone", "0.08", "0.3", "0.15"},
    {"Calcium phosphate (di)", "0.80", "0.3", "0.15"},
};
constexpr double kIntake = 23;

std::vector<std::string> feedNames() {
  std::vector<std::string> names;
  for (const DairyFeed& f : kFeeds) names.emplace_back(f.name);
  return names;
}

class NasemRoad : public FirstStartTest {
 protected:
  void SetUp() override {
    FirstStartTest::SetUp();
    optimizer::installReportParameterDialog();
    // The folder of the evaluation's report file, which the program's start makes.
    std::filesystem::create_directories(win::tempDataFolder());
  }
  void TearDown() override {
    optimizer::setSolveRounds({});
    FirstStartTest::TearDown();
    problem::sampleRation.clear();
    problem::sampleFeedMat.clear();
    problem::sampleAnimalDefined = false;
  }
  // The grid row (from 1) whose feed name is `name`, or 0.
  static long rowOf(ArrayServer& rows, int nameField, const std::string& name) {
    for (long r = 1; r <= rows.recCount(); ++r) {
      if (rt::AllTrim(std::get<std::string>(rows.valueAt(r, nameField))) == name) return r;
    }
    return 0;
  }
};

// The model's evaluation of the ration the problem holds as solved: each feed's dry matter in
// the solution, valued by its row of the NASEM-2021 matrix for the cow the window described.
std::optional<nasem::NasemResult> evaluateSolved(const nasem::AnimalDefinition& cow) {
  const std::optional<nasem::NeedsModel> model = nasem::problemNeedsModel(cow);
  if (!model) return std::nullopt;
  const problem::ActiveProblem& p = activeProblem();
  nasem::NasemInput in;
  in.animal = model->animal;
  in.Fd_ShortNames = model->shortNames;
  for (std::size_t i = 0; i < p.feedEntry.size(); ++i) {
    const double kg = rt::Val(p.feedEntry[i][feedCell::SOLUTION]);  // kg DM in either entry mode
    if (kg <= 0) continue;
    EXPECT_TRUE(model->feeds[i].has_value()) << p.feedNames[i];
    if (!model->feeds[i]) continue;
    in.Fd_LibRows.push_back(*model->feeds[i]);
    in.Dt_FdShare.push_back(kg);
    in.Fd_Price.push_back(0);
    in.Trg_DMIn += kg;
  }
  const nasem::NasemRun run = nasem::runNasem(in);
  if (!run.ok()) return std::nullopt;
  return run.result;
}

enum class SaveStep { None, Save, SaveAs };
struct RoadCow {
  int milk;  // kg/d
  SaveStep save;
  double intake = kIntake;  // kg DM/d
};
class NasemRoadCow : public NasemRoad, public ::testing::WithParamInterface<RoadCow> {};

// The number after `label` in `text` (the report's balances line), or nothing.
std::optional<double> numberAfter(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  if (at == std::string::npos) return std::nullopt;
  return rt::Val(text.substr(at + label.size(), 12));
}

TEST_P(NasemRoadCow, TransferredNeedsAreMetByTheOptimalRation) {
  const RoadCow& c = GetParam();
  const double intake = c.intake;
  // File > New: a problem on the program's database.
  prompter.modal(newRationOn("MILK", "nasemroad", "NRC"));
  trigger(menu(), cmd::ID_NEW);
  problem::ActiveProblem& p = activeProblem();
  ASSERT_EQ(p.nutrientSystem, problem::kStandardSystem);
  // Entered as fed, as a new problem is: a run's solution is in kg DM all the same, and the
  // model must evaluate those amounts, not a share of them.
  ASSERT_EQ(p.entryMode, problem::kAirDry);

  // Feed Ingredient Data: the six feeds picked from the matrix, their prices and most a day.
  trigger(menu(), cmd::ID_FEED_DATA);
  auto* feeds = dynamic_cast<entry::FeedEntryWindow*>(window->dataWindowOfClass(entry::kFeedWindowName));
  ASSERT_NE(feeds, nullptr);
  prompter.modal(pickFeeds(dialogs::FeedPicker::Mode::Standard, feedNames()));
  trigger(*feeds->commands(), 9368);
  ASSERT_EQ(p.feedNames.size(), std::size(kFeeds)) << ::testing::PrintToString(prompter.messages());
  {
    grid::Grid& g = *feeds->grid();
    ArrayServer& rows = *g.server();
    for (const DairyFeed& f : kFeeds) {
      const long r = rowOf(rows, rows.fieldPos("YMNAME"), f.name);
      ASSERT_GT(r, 0) << f.name;
      ASSERT_TRUE(g.editCell(r, g.columnPos("YMPRICE"), f.price)) << f.name;
      if (*f.most) ASSERT_TRUE(g.editCell(r, g.columnPos("YMULIMIT"), f.most)) << f.name;
    }
  }
  window->closeChildWindows();
  settle();

  // Nutrient Data: the nutrients the model sets needs for, and fibre bands of the problem's own
  // (28 % NDF at least, 42 % NFC at most of the intake the window will hand over).
  trigger(menu(), cmd::ID_NUTRIENT_DATA);
  auto* nutrients = dynamic_cast<entry::NutrientEntryWindow*>(window->dataWindowOfClass(entry::kNutrientWindowName));
  ASSERT_NE(nutrients, nullptr);
  prompter.modal(pickNutrients({"NE_L", "CP", "RDP", "RUP", "NDF", "NFC", "CALCIUM", "PHOSPHORUS"}));
  trigger(*nutrients->commands(), 9568);
  ASSERT_EQ(p.nutrientNames, (std::vector<std::string>{"DMI", "DM", "NE_L", "CP", "RDP", "RUP", "NDF", "NFC",
                                                       "CALCIUM", "PHOSPHORUS"}));
  {
    grid::Grid& g = *nutrients->grid();
    ASSERT_TRUE(g.editCell(7, g.columnPos("BMLLIMIT"), rt::AllTrim(rt::Str(0.28 * intake, 11, 3))));
    ASSERT_TRUE(g.editCell(8, g.columnPos("BMULIMIT"), rt::AllTrim(rt::Str(0.42 * intake, 11, 3))));
  }
  window->closeChildWindows();
  settle();

  // Solution > NASEM-2021 Dairy: a 650 kg cow giving her milk, the same feeds, the report.
  trigger(menu(), cmd::ID_NASEM2021);
  auto* w = dynamic_cast<nasem::NasemSampleWindow*>(window->dataWindowOfClass(nasem::kNasemWindowName));
  ASSERT_NE(w, nullptr);
  prompter.modal(nasem::ui_test::animalDialog([milk = c.milk](nasem::NasemAnimalWindow& d) {
    nasem::ui_test::typeAndLeave(d.control<QLineEdit>(QStringLiteral("bodyWeightEdit")), QStringLiteral("650"));
    nasem::ui_test::typeAndLeave(d.control<QLineEdit>(QStringLiteral("milkProductionEdit")), QString::number(milk));
  }));
  w->control<QPushButton>(QStringLiteral("animalDefinitionButton"))->click();
  settle();
  ASSERT_TRUE(problem::sampleAnimalDefined) << ::testing::PrintToString(prompter.messages());
  const nasem::AnimalDefinition cow = w->sample().animalValues;
  EXPECT_EQ(rt::Val(cow[5]), 650);
  EXPECT_EQ(rt::Val(cow[20]), c.milk);
  prompter.modal(nasem::ui_test::pickFeeds(feedNames()));
  trigger(*w->menu(), nasem::kMenuAddFeed);
  {
    grid::Grid& g = *w->pane()->grid();
    ASSERT_EQ(g.server()->recCount(), static_cast<long>(std::size(kFeeds)));
    for (const DairyFeed& f : kFeeds) {
      long r = 0;
      for (std::size_t i = 0; i < problem::sampleRation.size() && !r; ++i) {
        if (rt::AllTrim(std::get<std::string>(problem::sampleRation[i][1])) == f.name) r = static_cast<long>(i) + 1;
      }
      ASSERT_GT(r, 0) << f.name;
      const std::string amount = rt::AllTrim(rt::Str(rt::Val(f.evaluated) * intake / kIntake, 11, 3));
      ASSERT_TRUE(g.editCell(r, entry::kRationAmount, amount)) << f.name;
    }
  }
  w->control<QPushButton>(QStringLiteral("selectAllButton"))->click();
  w->control<QPushButton>(QStringLiteral("reportButton"))->click();
  settle();
  const std::string evaluation = w->evaluationReportText();
  ASSERT_FALSE(evaluation.empty()) << ::testing::PrintToString(prompter.messages());
  EXPECT_NE(evaluation.find("PROTEIN HANDED OVER: CP "), std::string::npos);

  // Transfer NRQ. to LP Module, its question answered Yes.
  QPushButton* transfer = w->control<QPushButton>(QStringLiteral("transferNutrientNeedsButton"));
  ASSERT_TRUE(transfer->isEnabled());
  prompter.answer(Answer::Yes);
  transfer->click();
  settle();
  ASSERT_TRUE(optimizer::hasSolveRounds());
  EXPECT_NEAR(rt::Val(p.nutrientEntry[0][nutrientCell::FIXED]), intake, 0.001);
  auto lower = [&p](const char* name) {
    const int i = p.findNutrient(name);
    return i < 0 ? -1.0 : rt::Val(p.nutrientEntry[static_cast<std::size_t>(i)][nutrientCell::LOWER]);
  };
  const double handedNEL = lower("NE_L"), handedRUP = lower("RUP");
  EXPECT_GT(handedNEL, 30);
  EXPECT_GT(handedRUP, 0);
  EXPECT_NEAR(lower("NDF"), 0.28 * intake, 0.001);  // the problem's own band is kept

  // The problem saved as the user would before solving: the rounds stay the problem's.
  window->closeChildWindows();
  settle();
  if (c.save == SaveStep::Save) {
    ASSERT_TRUE(menu().trigger(cmd::ID_SAVE));
  } else if (c.save == SaveStep::SaveAs) {
    prompter.path((win::dataFolder() / "NASEMCOW.RVD").string());
    ASSERT_TRUE(menu().trigger(cmd::ID_SAVE_AS));
    ASSERT_EQ(p.problemFileServer->path().filename(), "NASEMCOW.RVD");
  }
  settle();
  ASSERT_TRUE(optimizer::hasSolveRounds());
  p.matChanged = false;
  const std::vector<problem::Cells> typedMatrix = p.activeMatrix;

  // Solution > Optimal from the main window's menu, the report parameters accepted.
  settings().viewInPad = true;
  settings().reportSelectedFeeds = settings().reportNutrientLimits = true;
  prompter.modal(acceptReportParameters());
  const std::size_t before = prompter.shown().size();
  trigger(menu(), cmd::ID_OPTIMAL);
  std::vector<std::string> said;
  for (std::size_t i = before; i < prompter.shown().size(); ++i) {
    said.push_back(prompter.shown()[i].kind + ": " + prompter.shown()[i].text);
  }
  ASSERT_EQ(p.optimumState, "E") << ::testing::PrintToString(said);

  // The model, evaluating the solved ration for the cow, finds her MP, NE_L, Ca and P met.
  const std::optional<nasem::NasemResult> m = evaluateSolved(cow);
  ASSERT_TRUE(m.has_value());
  EXPECT_GE(m->An_MPBal_User_g, -0.05) << ::testing::PrintToString(said);
  EXPECT_GE(m->An_NELBal, -0.005) << ::testing::PrintToString(said);
  EXPECT_GE(m->An_Ca_Bal, -0.05) << ::testing::PrintToString(said);
  EXPECT_GE(m->An_P_Bal, -0.05) << ::testing::PrintToString(said);
  // The values the model computed for the solve are not left in the matrix the user edits.
  EXPECT_EQ(p.activeMatrix, typedMatrix);
  EXPECT_FALSE(p.matChanged);
  EXPECT_NEAR(m->Dt_DMIn, intake, 0.01);
  // The floors the rounds raised served this solve only: the limits are the handed-over ones.
  EXPECT_EQ(lower("NE_L"), handedNEL);
  EXPECT_EQ(lower("RUP"), handedRUP);
  EXPECT_FALSE(problem::solutionStale(p));
  // The rounds say on the status line that the needs were met.
  const auto status = std::find_if(said.begin(), said.end(), [](const std::string& s) {
    return s.rfind("status: Solved ", 0) == 0;
  });
  ASSERT_NE(status, said.end()) << ::testing::PrintToString(said);
  EXPECT_EQ(status->find("not all met"), std::string::npos) << *status;

  const std::string report = reports::currentReport().reportFile;
  ASSERT_FALSE(report.empty());
  const std::string text = readFile(report);
  EXPECT_NE(text.find("Optimum Solution Found."), std::string::npos) << text;
  EXPECT_NE(text.find("Live Weight (Kg): 650.00"), std::string::npos);  // the cow handed over
  // The report tells what the rounds did: the model's values written, each floor raised (from
  // the handed-over limit) or none, and the model's balances of the final ration.
  EXPECT_NE(text.find("NASEM 2021 MODEL: the ration solved "), std::string::npos) << text;
  EXPECT_NE(text.find("Each feed's RUP, RDP, NE_L in this solve is the model's value"), std::string::npos);
  const bool raised = text.find("Limits raised for this solve only") != std::string::npos;
  EXPECT_TRUE(raised || text.find("No limit was raised") != std::string::npos) << text;
  for (const auto& [name, handed] : {std::pair{"RUP", handedRUP}, std::pair{"NE_L", handedNEL}}) {
    const std::size_t at = text.find(std::string(name) + " raised from ");
    if (at != std::string::npos) {
      EXPECT_EQ(text.compare(at, std::string(name).size() + 13 + rt::AllTrim(rt::Str(handed, 12, 3)).size(),
                             std::string(name) + " raised from " + rt::AllTrim(rt::Str(handed, 12, 3))),
                0)
          << text.substr(at, 120);
    }
  }
  EXPECT_NE(text.find("The model's balances of this ration (supply - need):"), std::string::npos);
  EXPECT_EQ(text.find("this solve is plain"), std::string::npos) << text;
  // The balances the report prints are the model's of the ration it lists.
  const std::string balances = text.substr(std::min(text.size(), text.find("The model's balances of this ration")));
  for (const auto& [label, value, decimals] :
       {std::tuple{"    MP ", m->An_MPBal_User_g, 1}, std::tuple{"g/d, NE_L ", m->An_NELBal, 2},
        std::tuple{"absorbed Ca ", m->An_Ca_Bal, 1}, std::tuple{"absorbed P ", m->An_P_Bal, 1}}) {
    const std::optional<double> printed = numberAfter(balances, std::string(label));
    ASSERT_TRUE(printed.has_value()) << label << balances;
    EXPECT_EQ(*printed, rt::Val(rt::Str(value, 12, decimals))) << label;
  }

  EXPECT_EQ(window->reportEditors().editorWindows().size(), 1u);
  if (c.milk == 38 && c.save == SaveStep::None) EXPECT_TRUE(saveWindowPicture(*window, "nasem_road_report.png"));
}

INSTANTIATE_TEST_SUITE_P(Cows, NasemRoadCow,
                         ::testing::Values(RoadCow{38, SaveStep::None}, RoadCow{20, SaveStep::Save},
                                           RoadCow{35, SaveStep::Save}, RoadCow{40, SaveStep::SaveAs, 25}),
                         [](const ::testing::TestParamInfo<RoadCow>& info) {
                           const char* save = info.param.save == SaveStep::Save     ? "Saved"
                                              : info.param.save == SaveStep::SaveAs ? "SavedAs"
                                                                                     : "Unsaved";
                           return "Milk" + std::to_string(info.param.milk) + save;
                         });

}  // namespace
}  // namespace vexa::test
