// The nutrient pane NutrientPaneBesideRatios in a small owner that stands in for the nutrient-and-ratio
// window: the pane's captions, its changed flag in the owner, the owner's state button, the
// ratio deletions passed on, the write-back and the solution fill after the owner's run.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QtTest/QAbstractItemModelTester>

#include "app/ui/shell_fixture.h"
#include "common/requirement_models.h"
#include "common/ui/grid_clipboard.h"
#include "dialogs/nrc_model_choice.h"
#include "dialogs/requirement_choices.h"
#include "entry/nutrient_rules.h"
#include "entry/ui/nutrient_pane_beside_ratios.h"
#include "optimizer/least_cost_run.h"
#include "optimizer/small_ration.h"
#include "platform/gui/commands.h"
#include "platform/grid/gridmodel.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::entry {
namespace {

using problem::activeProblem;
namespace nutrientCell = problem::nutrientCell;

std::string n3(double v) { return rt::Str(v, 11, 3); }

class TestOwner : public QWidget, public NutrientPaneOwner {
 public:
  TestOwner() { resize(1200, 420); }
  void setNutrientsChanged(bool on) override { nutrientsChangedFlag = on; }
  bool nutrientsChanged() const override { return nutrientsChangedFlag; }
  void resetSolutionState() override { ++resets; }
  void delRatio(const std::string& nutrient) override { deleted.push_back(nutrient); }
  void enableMenuCommands() override { ++menuUpdates; }

  bool nutrientsChangedFlag = false;
  int resets = 0;
  int menuUpdates = 0;
  std::vector<std::string> deleted;
};

class NutrientPane : public test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    activeProblem() = optimizer::testing::smallRation();
    activeProblem().enoughData = true;
    pane = new NutrientPaneBesideRatios(owner, &owner);
    pane->move(0, 0);
    owner.show();
    QApplication::processEvents();
  }
  void TearDown() override {
    gridClipboard().clear();
    installRequirementModel(RequirementModelKind::NrcDairy2001, {});
    ShellTest::TearDown();
  }
  std::string cell(long recno, const char* field) {
    ArrayServer& s = *pane->grid()->server();
    return std::get<std::string>(s.valueAt(recno, s.fieldPos(field)));
  }
  int pos(const char* field) { return pane->grid()->columnPos(field); }

  TestOwner owner;
  NutrientPaneBesideRatios* pane = nullptr;
};

TEST_F(NutrientPane, ShowsTheGridWithItsOwnNameCaption) {
  QAbstractItemModelTester tester(pane->grid()->model(),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(pane->grid()->columnCount(), 14);
  EXPECT_EQ(pane->grid()->column(1).caption, "Nutrient\r\nName");
  EXPECT_EQ(pane->grid()->column(6).name, "BMICON");
  EXPECT_TRUE(pane->contextMenu()->isEnabled(9603));
  EXPECT_FALSE(pane->contextMenu()->isEnabled(9604));
  EXPECT_TRUE(pane->contextMenu()->isEnabled(9596));  // DMI fixed at 20
  owner.resize(pane->size());
  QApplication::processEvents();
  const std::filesystem::path shot = test::artifactDir() / "nutrient_pane_beside_ratios.png";
  std::filesystem::create_directories(shot.parent_path());
  EXPECT_TRUE(owner.grab().save(QString::fromStdString(shot.string())));
}

TEST_F(NutrientPane, AnEditMarksTheOwnerAndResetsItsStateButton) {
  ASSERT_TRUE(pane->grid()->editCell(3, pos("BMLLIMIT"), "300"));
  EXPECT_TRUE(owner.nutrientsChanged());
  EXPECT_GE(owner.resets, 1);
  // The pane lets "WATER" be typed into but not "DM", with its own wording.
  EXPECT_FALSE(pane->grid()->editCell(1, pos("BMFIX"), "5"));
  EXPECT_EQ(prompter.messages().back(),
            "DM is for the calculation of air dry amounts.\nDo not give any limits!");
  // The owner has the pane write back whenever its flag is set: all rows, 13 cells.
  pane->writeRowsBack();
  EXPECT_EQ(activeProblem().nutrientEntry[2][nutrientCell::LOWER], n3(300));
  EXPECT_EQ(activeProblem().nutrientEntry[0].size(), 13u);
}

// A limit typed in the pane since the owner's last commit counts in the hand-over's question,
// and No keeps it.
TEST_F(NutrientPane, ATypedLimitSurvivesTheHandOversQuestion) {
  // A pane over a problem without fixed values or limits.
  delete pane;
  for (problem::Row& row : activeProblem().nutrientEntry) {
    for (int c : {nutrientCell::FIXED, nutrientCell::LOWER, nutrientCell::UPPER}) row[static_cast<std::size_t>(c)] = std::string(11, ' ');
  }
  pane = new NutrientPaneBesideRatios(owner, &owner);
  installRequirementModel(RequirementModelKind::NrcDairy2001, [](int) {
    RequirementResult r;
    r.decimalsChanged = true;
    r.requirementTable = {makeRequirementRow("CP", "g/Day", std::string(11, ' '), n3(2800), std::string(11, ' '))};
    return r;
  });
  ASSERT_TRUE(pane->grid()->editCell(5, pos("BMLLIMIT"), "5"));
  prompter.modal([](ModalDialog& d) {
    auto& c = dynamic_cast<dialogs::NrcModelChoice&>(d);
    c.buttonClicked("dairyCattle2001Check");
    return c.okClicked();
  });
  prompter.answer(Answer::No);
  pane->estimateNutrientRequirements();
  ASSERT_FALSE(prompter.messages().empty());
  EXPECT_NE(prompter.messages().back().find("Substitute for current needs?"), std::string::npos);
  EXPECT_TRUE(prompter.exhausted());
  EXPECT_EQ(cell(5, "BMLLIMIT"), n3(5));
  EXPECT_EQ(activeProblem().nutrientEntry[4][nutrientCell::LOWER], n3(5));
  EXPECT_EQ(activeProblem().nutrientEntry[2][nutrientCell::LOWER], std::string(11, ' ')) << "No hands nothing over";
}

// A hand-over changes the limits: the owner's state button goes back to "not solved", as after
// an edit, so that no optimum mark stays beside the new limits.
TEST_F(NutrientPane, AHandOverResetsTheOwnersStateButton) {
  installRequirementModel(RequirementModelKind::NrcDairy2001, [](int) {
    RequirementResult r;
    r.decimalsChanged = true;
    r.requirementTable = {makeRequirementRow("CP", "g/Day", std::string(11, ' '), n3(2800), std::string(11, ' '))};
    return r;
  });
  prompter.modal([](ModalDialog& d) {
    auto& c = dynamic_cast<dialogs::NrcModelChoice&>(d);
    c.buttonClicked("dairyCattle2001Check");
    return c.okClicked();
  });
  prompter.answer(Answer::Yes);
  const int before = owner.resets;
  QAction* nrc = pane->contextMenu()->action(9603);
  ASSERT_TRUE(nrc && nrc->isEnabled());
  nrc->trigger();
  QApplication::processEvents();
  ASSERT_EQ(cell(3, "BMLLIMIT"), n3(2800));
  EXPECT_GT(owner.resets, before);
}

TEST_F(NutrientPane, DeletingANutrientTellsTheOwnerAboutItsRatios) {
  pane->grid()->server()->goTo(5);  // CA, named by the ratio "ca"/"cp"
  prompter.answer(Answer::Yes);
  pane->deleteClicked();
  EXPECT_EQ(owner.deleted, (std::vector<std::string>{"CA"}));
  EXPECT_EQ(pane->grid()->server()->recCount(), 4);
  EXPECT_EQ(activeProblem().nutrientNames.size(), 4u);
  pane->grid()->server()->goTo(1);
  pane->deleteClicked();
  EXPECT_EQ(prompter.messages().back(), "DM reserved variable. Do not try to delete!");
}

TEST_F(NutrientPane, TheOwnersSolutionFillsThePane) {
  pane->writeRowsBack();
  ASSERT_EQ(optimizer::runLeastCost(true), 1);
  pane->enableContextMenuItems();
  pane->showSolutionColumns(2);
  EXPECT_EQ(rt::Val(cell(2, "BMACOZUM")), 20);
  EXPECT_EQ(cell(3, "BMACOZUM"), activeProblem().nutrientEntry[2][nutrientCell::SOLUTION]);
  EXPECT_TRUE(pane->contextMenu()->isEnabled(9601));
}

}  // namespace
}  // namespace vexa::entry
