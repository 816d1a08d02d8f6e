// What the NASEM window does with the ration as it is typed, reached as a user does: the %
// column follows typed amounts and every intake choice ("User Specified", both "Use this
// Estimate") spreads its total by the proportions on screen; a run the model refuses marks the
// report of the run before as that run's and says why without the model's own names; F3 opens
// the window's help page.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "common/ui/help_window.h"
#include "models/nasem/ui/nasem_animal_window.h"
#include "nasem_window_fixture.h"
#include "platform/rt/numbers.h"
#include "support/help_key.h"
#include "support/qt_warnings.h"
#include "support/ration_proportions.h"

namespace vexa::nasem {
namespace {

using namespace ui_test;

class NasemRationEntry : public NasemWindow {
 protected:
  void SetUp() override {
    NasemWindow::SetUp();
    // The folder of the report file, which the program's start makes.
    fs::create_directories(win::tempDataFolder());
  }
  QPushButton* button(NasemSampleWindow& w, const char* name) {
    return w.control<QPushButton>(QString::fromLatin1(name));
  }
  void click(NasemSampleWindow& w, const char* name) {
    button(w, name)->click();
    QApplication::processEvents();
  }
  // "New Defination" confirmed as the dialog opens: the dialog's lactating cow.
  void defineAnimal(NasemSampleWindow& w) {
    prompter.modal([](ModalDialog& m) {
      auto& d = dynamic_cast<NasemAnimalWindow&>(m);
      d.okClicked();
      return d.dialogResult();
    });
    click(w, "animalDefinitionButton");
    ASSERT_TRUE(problem::sampleAnimalDefined);
  }
  std::string cell(NasemSampleWindow& w, long row, int column) {
    return std::get<std::string>(w.pane()->grid()->server()->valueAt(row, column));
  }
};

TEST_F(NasemRationEntry, TypedAmountsKeepTheirProportionsThroughEveryIntakeChoice) {
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  defineAnimal(*w);
  threeFeeds(*w);
  click(*w, "hundredPercentButton");  // the shares of 5, 8.75 and 2.5 kg
  w->control<QCheckBox>(QStringLiteral("dietSummaryCheck"))->click();
  grid::Grid* g = w->pane()->grid();
  ASSERT_EQ(cell(*w, 1, kRationPercent), n("30.77"));
  const std::vector<double> typed = {1, 3, 0.5};
  const auto typeAmounts = [&] { vexa::test::typeAmounts(*g, typed); };
  const auto proportionsKept = [&](const char* after) {
    SCOPED_TRACE(after);
    return vexa::test::proportionsKept(*g, typed);
  };
  typeAmounts();
  EXPECT_EQ(cell(*w, 1, kRationPercent), n("22.22"));
  EXPECT_EQ(cell(*w, 2, kRationPercent), n("66.67"));
  EXPECT_EQ(cell(*w, 3, kRationPercent), n("11.11"));
  EXPECT_EQ(g->footer(kRationPercent), n("100.00"));

  // "User Specified": a total typed and left.
  typeAndLeave(w->control<QLineEdit>(QStringLiteral("totalDmiEdit")), QStringLiteral("18"));
  QApplication::processEvents();
  ASSERT_TRUE(w->control<QCheckBox>(QStringLiteral("userSpecifiedCheck"))->isChecked());
  EXPECT_NEAR(proportionsKept("User Specified"), 18, 0.002);

  // Each "Use this Estimate" at the next run.
  for (const auto& [box, field] : {std::pair{"useAnimalIntakeCheck", "animalIntakeEdit"},
                                   std::pair{"useAnimalFiberIntakeCheck", "animalFiberIntakeEdit"}}) {
    SCOPED_TRACE(box);
    typeAmounts();
    w->control<QCheckBox>(QString::fromLatin1(box))->click();
    QApplication::processEvents();
    const double estimate = rt::Val(w->text(QString::fromLatin1(field)).toStdString());
    ASSERT_GT(estimate, 10);
    click(*w, "reportButton");
    ASSERT_FALSE(w->evaluationReportText().empty()) << ::testing::PrintToString(prompter.messages());
    EXPECT_NEAR(proportionsKept(box), estimate, 0.002);
  }
}

// A run the model refuses says why in the user's words, with the value and the limit, and
// the report of the run before stays only marked as that run's; the next run that goes through
// shows its own report unmarked.
TEST_F(NasemRationEntry, ARefusedRunMarksTheReportAsThePreviousRuns) {
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  defineAnimal(*w);
  threeFeeds(*w);
  w->control<QCheckBox>(QStringLiteral("dietSummaryCheck"))->click();
  click(*w, "reportButton");
  auto* pane = w->control<QTextEdit>(QStringLiteral("reportText"));
  const QString report = pane->toPlainText();
  ASSERT_FALSE(report.isEmpty()) << ::testing::PrintToString(prompter.messages());
  // 90 kg of each feed: every amount one feed may be, together more than any cow eats.
  grid::Grid* g = w->pane()->grid();
  for (long r = 1; r <= 3; ++r) ASSERT_TRUE(g->editCell(r, kRationAmount, "90"));
  const QString marked =
      QString::fromLatin1(entry::kPreviousRunNote) + QStringLiteral("\n\n") + report;
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    click(*w, "reportButton");
    const std::string message = prompter.messages().back();
    EXPECT_EQ(message.rfind("The NASEM 2021 evaluation stopped: The ration holds 270.000 kg of "
                            "dry matter a day, more than the animal eats: an animal of ",
                            0),
              0u)
        << message;
    EXPECT_NE(message.find("kg eats at most a tenth of its weight, "), std::string::npos)
        << message;
    EXPECT_EQ(message.find("Trg_"), std::string::npos) << message;
    EXPECT_EQ(pane->toPlainText(), marked);
  }
  EXPECT_EQ(cell(*w, 1, kRationAmount), n("90.000"));
  // Amounts a cow eats: the run goes through, its own report unmarked.
  const char* const amounts[] = {"5", "8.75", "2.5"};
  for (long r = 1; r <= 3; ++r) ASSERT_TRUE(g->editCell(r, kRationAmount, amounts[r - 1]));
  click(*w, "reportButton");
  EXPECT_FALSE(pane->toPlainText().isEmpty());
  EXPECT_FALSE(pane->toPlainText().contains(QString::fromLatin1(entry::kPreviousRunNote)));
}

// The grid refuses at entry an amount no animal eats, naming the limit.
TEST_F(NasemRationEntry, TheGridRefusesAnAmountNoAnimalEats) {
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  defineAnimal(*w);
  threeFeeds(*w);
  grid::Grid* g = w->pane()->grid();
  g->editCell(2, kRationAmount, "99999999");
  EXPECT_EQ(cell(*w, 2, kRationAmount), n("8.750"));
  EXPECT_EQ(prompter.messages().back(),
            "No animal eats 99999999.000 kg of one feed a day: an amount on the dry matter basis "
            "must not be above 100 kg/day.");
  EXPECT_EQ(w->text(QStringLiteral("totalDmiEdit")), "16.250");
}

// The total-intake field shows the total the ration has after "Use this Estimate", and the %
// footer says 100.00 for shares that sum to 100, also where their rounded cells add up to 99.99
// (three equal amounts), after a feed is added and after the estimate was spread.
TEST_F(NasemRationEntry, TheIntakeFieldAndThePercentFooterShowTheRationsTotals) {
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  defineAnimal(*w);
  threeFeeds(*w);
  grid::Grid* g = w->pane()->grid();
  vexa::test::typeAmounts(*g, {1, 1, 1});
  EXPECT_EQ(cell(*w, 1, kRationPercent), n("33.33"));
  EXPECT_EQ(g->footer(kRationPercent), n("100.00"));
  prompter.modal(pickFeeds({"Casein"}));
  choose(w->menu(), kMenuAddFeed);
  ASSERT_EQ(g->server()->recCount(), 4);
  EXPECT_EQ(g->footer(kRationPercent), n("100.00"));
  EXPECT_EQ(w->text(QStringLiteral("totalDmiEdit")), "3.000");

  w->control<QCheckBox>(QStringLiteral("useAnimalIntakeCheck"))->click();
  QApplication::processEvents();
  const double estimate = rt::Val(w->text(QStringLiteral("animalIntakeEdit")).toStdString());
  ASSERT_GT(estimate, 10);
  w->control<QCheckBox>(QStringLiteral("dietSummaryCheck"))->click();
  click(*w, "reportButton");
  ASSERT_FALSE(w->evaluationReportText().empty()) << ::testing::PrintToString(prompter.messages());
  // The field says the total the amounts now have, the one under them.
  const std::string total = g->footer(kRationAmount);
  EXPECT_NEAR(rt::Val(total), estimate, 0.002);
  EXPECT_EQ(w->text(QStringLiteral("totalDmiEdit")).toStdString(), rt::AllTrim(total));
  EXPECT_EQ(g->footer(kRationPercent), n("100.00"));
  EXPECT_NEAR(vexa::test::proportionsKept(*g, {1, 1, 1, 0}), estimate, 0.002);
}

// A ".NSM" saved with shares that are not those of its amounts, or with none, opens with the %
// column the shares of the amounts: the total typed into "Total DMI" is spread by them.
TEST_F(NasemRationEntry, AFileWithStaleOrBlankSharesOpensWithTheSharesOfItsAmounts) {
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  defineAnimal(*w);
  threeFeeds(*w);
  grid::Grid* g = w->pane()->grid();
  const std::vector<double> typed = {1, 3, 2};
  vexa::test::typeAmounts(*g, typed);
  prompter.modal(typeFileName("Cow2"));
  choose(w->menu(), kMenuSave);
  const fs::path file = win::dataFolder() / "Cow2.NSM";
  ASSERT_TRUE(fs::exists(file));
  choose(w->menu(), kMenuClose);
  for (const vexa::test::StoredShares& stored : vexa::test::kStoredShares) {
    SCOPED_TRACE(stored.what);
    vexa::test::storeShares(file, stored);
    prompter.path(file.string());
    choose(w->menu(), kMenuOpen);
    ASSERT_EQ(g->server()->recCount(), 3);
    vexa::test::expectSharesOfOneThreeTwo(*g);
    EXPECT_FALSE(w->sample().hasUnsavedChanges);
    const std::size_t messages = prompter.messages().size();
    typeAndLeave(w->control<QLineEdit>(QStringLiteral("totalDmiEdit")), QStringLiteral("18"));
    QApplication::processEvents();
    EXPECT_EQ(prompter.messages().size(), messages) << prompter.messages().back();
    EXPECT_NEAR(vexa::test::proportionsKept(*g, typed), 18, 0.002);
    prompter.answer(Answer::No);
    choose(w->menu(), kMenuClose);
  }
}

// What is typed into an amount cell with the keyboard reaches the cell's check as typed:
// "1e3" is refused with the model dialogs' message, never stored as 13.
TEST_F(NasemRationEntry, ATypedAmountIsRefusedAsTyped) {
  window->show();
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  defineAnimal(*w);
  threeFeeds(*w);
  grid::Grid* g = w->pane()->grid();
  const vexa::test::QtWarnings warnings;
  vexa::test::typeIntoCell(*g, 2, kRationAmount, "1e3");
  EXPECT_EQ(cell(*w, 2, kRationAmount), n("8.750"));
  EXPECT_EQ(prompter.messages().back(),
            "An amount on the dry matter basis must be a number between 0 and 100 kg/day; \"1e3\" is "
            "not a number.");
  EXPECT_EQ(warnings.texts(), std::vector<std::string>{});
}

// F3, the key of Help > Commands, opens the window's own help page.
TEST_F(NasemRationEntry, F3OpensTheWindowsHelpPage) {
  window->show();
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->menu()->action(kMenuHelpCommands)->text(), "&Commands\tF3");
  EXPECT_EQ(vexa::test::pageAfterKey(*window, *w, w->pane()->grid()->view(), Qt::Key_F3),
            "nasem2021_dairy.html");
}

}  // namespace
}  // namespace vexa::nasem
