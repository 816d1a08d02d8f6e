// The NASEM evaluation window reached as a user does: Solution > NASEM-2021 Dairy and a ".NSM"
// file on the command line; the ration grid with feeds added through the picker, typing and
// totals, the basis buttons, the report choice, the files, the feed-library viewer, and the
// navigation pane hidden while the window is open.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QtTest/QAbstractItemModelTester>

#include "common/settings_store.h"
#include "entry/evaluation_frame.h"
#include "models/nasem/nasem_evaluation.h"
#include "models/nasem/nsm_file.h"
#include "models/nasem/ui/nasem_feed_matrix_viewer.h"
#include "nasem_window_fixture.h"
#include "platform/rt/numbers.h"

namespace vexa::nasem {
namespace {

using namespace ui_test;

TEST_F(NasemWindow, SolutionMenuOpensTheWindowWithTheNavigationPaneHidden) {
  ASSERT_TRUE(window->leftPaneShown());
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  QAbstractItemModelTester tester(w->pane()->grid()->model(),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_FALSE(window->leftPaneShown());
  EXPECT_EQ(w->windowTitle(), "NASEM-2021 Ration Evaluation Module");
  EXPECT_TRUE(w->control<QRadioButton>(QStringLiteral("dmBasedRadio"))->isChecked());
  EXPECT_TRUE(w->control<QRadioButton>(QStringLiteral("moduleWindowRadio"))->isChecked());
  EXPECT_EQ(w->text(QStringLiteral("rationListLabel")), "Ration List (DM):");
  EXPECT_FALSE(w->control(QStringLiteral("transferNutrientNeedsButton"))->isEnabled());
  // The menu as built: Add on, the file and feed commands off.
  EXPECT_TRUE(w->menu()->isEnabled(kMenuAddFeed));
  for (int id : {kMenuClose, kMenuSave, kMenuSaveAs, kMenuPrint, kMenuCut, kMenuDeleteFeed,
                 kMenuFeedMatrix}) {
    EXPECT_FALSE(w->menu()->isEnabled(id)) << id;
  }
  EXPECT_EQ(w->pane()->grid()->footer(1), "#");
  EXPECT_EQ(open(), w);  // the open window comes forward
  // File > Exit closes it, and the navigation pane comes back.
  choose(w->menu(), kMenuExit);
  QApplication::processEvents();
  EXPECT_EQ(window->dataWindowOfClass(kNasemWindowName), nullptr);
  EXPECT_TRUE(window->leftPaneShown());
}

// By the keyboard, keys sent to the control that has the focus: Enter on a focused push button
// presses it ("New Defination" opens the animal dialog), and Alt+E opens the Edit menu (the
// "Exit..." button gave up the letter the menu has) rather than moving to that button.
TEST_F(NasemWindow, EnterPressesTheFocusedButtonAndAltEOpensTheEditMenu) {
  window->resize(1500, 700);
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  auto* define = w->control<QPushButton>(QStringLiteral("animalDefinitionButton"));
  define->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), define);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_FALSE(prompter.shown().empty()) << "Enter did not press the button";
  EXPECT_EQ(prompter.shown().back().caption, "NRDCATLE_NASEM2021");

  auto* exitButton = w->control<QPushButton>(QStringLiteral("exitButton"));
  EXPECT_EQ(exitButton->text(), "Exit...");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
  QApplication::processEvents();
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr) << "Alt+E opened no menu";
  EXPECT_EQ(popup->title(), "&Edit");
  EXPECT_NE(QApplication::focusWidget(), exitButton);
  popup->close();
}

TEST_F(NasemWindow, ARationOfThreeFeedsWithTotalsAndBases) {
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  describe(*w);
  threeFeeds(*w);
  grid::Grid* g = w->pane()->grid();
  QAbstractItemModelTester tester(g->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(problem::sampleFeedMat.size(), 3u);
  EXPECT_EQ(std::get<std::string>(g->server()->valueAt(2, 3)), n("8.750"));
  EXPECT_EQ(g->footer(kRationAmount), n("16.250"));
  EXPECT_EQ(w->text(QStringLiteral("totalDmiEdit")), "16.250");
  // Set to 100%: the dry-matter shares.
  w->control<QPushButton>(QStringLiteral("hundredPercentButton"))->click();
  EXPECT_EQ(std::get<std::string>(g->server()->valueAt(2, 4)), n("53.85"));
  EXPECT_EQ(g->footer(kRationPercent), n("100.00"));
  ASSERT_TRUE(g->editCell(2, entry::kRationPrice, "0.45"));
  EXPECT_FALSE(rt::AllTrim(g->footer(entry::kRationPrice)).empty());
  // Air dry: the amounts as fed, the captions of the basis; back again.
  w->control<QRadioButton>(QStringLiteral("airDryRadio"))->click();
  QApplication::processEvents();
  EXPECT_FALSE(w->ration().dryMatterBasis);
  EXPECT_EQ(w->text(QStringLiteral("rationListLabel")), "Ration List (AD):");
  EXPECT_EQ(w->text(QStringLiteral("dmiButton")), "% of ADI");
  EXPECT_GT(rt::Val(std::get<std::string>(g->server()->valueAt(2, 3))), 8.75);  // as fed
  w->control<QRadioButton>(QStringLiteral("dmBasedRadio"))->click();
  QApplication::processEvents();
  EXPECT_EQ(std::get<std::string>(g->server()->valueAt(3, 3)), n("2.500"));
  EXPECT_TRUE(w->sample().hasUnsavedChanges);
  EXPECT_TRUE(w->menu()->isEnabled(kMenuDeleteFeed));
  EXPECT_TRUE(w->pane()->contextMenu()->isEnabled(kContextPaste));
  // A paste passes the check a typed value gets.
  gridClipboard().set("12a");
  g->setCurrentColumn(kRationAmount);
  g->view()->setFocus();
  w->pane()->pasteClipboard();
  EXPECT_EQ(prompter.messages().back(), "The value to paste is not a number!");
  EXPECT_EQ(std::get<std::string>(g->server()->valueAt(g->currentRecord(), 3)),
            std::get<std::string>(problem::sampleRation[static_cast<std::size_t>(g->currentRecord() - 1)][2]));
  // The report sections: Select All and back.
  w->control<QPushButton>(QStringLiteral("selectAllButton"))->click();
  EXPECT_EQ(w->reportOption().size(), 9u);
  EXPECT_EQ(w->text(QStringLiteral("selectAllButton")), "Deselect All");
  w->control<QCheckBox>(QStringLiteral("dietSummaryCheck"))->click();
  w->control<QPushButton>(QStringLiteral("selectAllButton"))->click();
  EXPECT_TRUE(w->reportOption().empty());
  w->control<QCheckBox>(QStringLiteral("dietSummaryCheck"))->click();
  w->control<QCheckBox>(QStringLiteral("mineralVitaminSupplyCheck"))->click();
  EXPECT_EQ(w->reportOption(), (std::vector<int>{2, 7}));
  // The intake boxes act as one choice; a click on the checked one keeps it.
  auto* user = w->control<QCheckBox>(QStringLiteral("userSpecifiedCheck"));
  user->click();
  user->click();
  EXPECT_TRUE(user->isChecked());
  w->control<QCheckBox>(QStringLiteral("useAnimalFiberIntakeCheck"))->click();
  EXPECT_FALSE(user->isChecked());
  window->mdiArea()->setActiveSubWindow(w);
  shoot(*window, "nasem_window_three_feeds.png");
  // Delete the middle feed: both arrays lose it, the totals follow.
  g->view()->setFocus();
  g->server()->goTo(2);
  QApplication::processEvents();
  prompter.answer(Answer::Yes);
  choose(w->menu(), kMenuDeleteFeed);
  EXPECT_EQ(problem::sampleRation.size(), 2u);
  EXPECT_EQ(problem::sampleFeedMat.size(), 2u);
  EXPECT_EQ(std::get<double>(problem::sampleFeedMat[1][1]),
            std::get<double>(problem::sampleRation[1][0]));
  EXPECT_EQ(g->footer(kRationAmount), n("7.500"));
}

TEST_F(NasemWindow, FilesThroughTheMenus) {
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  describe(*w);
  threeFeeds(*w);
  // Save with no file open asks a name and makes the file.
  prompter.modal(typeFileName("Cow1"));
  choose(w->menu(), kMenuSave);
  const fs::path file = win::dataFolder() / "Cow1.NSM";
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(w->windowTitle(), "NASEM-2021 Ration Evaluation Module - Cow1.NSM");
  EXPECT_FALSE(w->sample().hasUnsavedChanges);
  EXPECT_TRUE(w->menu()->isEnabled(kMenuSaveAs));
  choose(w->menu(), kMenuClose);
  EXPECT_EQ(w->windowTitle(), "NASEM-2021 Ration Evaluation Module");
  EXPECT_EQ(w->pane()->grid()->server()->recCount(), 0);
  EXPECT_EQ(w->text(QStringLiteral("descriptionLine1Label")), "");
  prompter.path(file.string());
  choose(w->menu(), kMenuOpen);
  EXPECT_EQ(w->pane()->grid()->server()->recCount(), 3);
  EXPECT_EQ(w->text(QStringLiteral("descriptionLine1Label")), "Type: Pregnant/Lact. Cow");
  EXPECT_EQ(w->pane()->grid()->footer(kRationAmount), n("16.250"));
  EXPECT_TRUE(w->control<QCheckBox>(QStringLiteral("userSpecifiedCheck"))->isChecked());
  // A change asks as the window closes; No closes it anyway.
  ASSERT_TRUE(w->pane()->grid()->editCell(1, kRationAmount, "9"));
  prompter.answer(Answer::No);
  choose(w->menu(), kMenuExit);
  QApplication::processEvents();
  EXPECT_EQ(window->dataWindowOfClass(kNasemWindowName), nullptr);
  EXPECT_NE(prompter.messages().back().find("Cow1.NSM has changed"), std::string::npos);
  EXPECT_TRUE(problem::sampleRation.empty());
}

// Prices are in the open problem's money: the price column says so, and so does the report's
// cost per day.
TEST_F(NasemWindow, PricesAndCostsAreInTheProblemsCurrency) {
  problem::activeProblem().parameterItems = {"G", "1.000", "TL", "Kg"};
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->pane()->grid()->column(entry::kRationPrice).caption, "Price,\r\nTL/kg");
  EXPECT_EQ(entry::priceCurrency(), "TL");
  problem::activeProblem().parameterItems.clear();
  EXPECT_EQ(entry::priceCurrency(), settings().currencyUnit.empty() ? "$" : rt::AllTrim(settings().currencyUnit));
}

// Enter in the name box of Save saves under the typed name; the window's save question offers
// Cancel, which keeps the window with its changed ration, as the problem's question does.
TEST_F(NasemWindow, EnterInTheNameBoxSavesAndCancelKeepsTheWindow) {
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  describe(*w);
  threeFeeds(*w);
  prompter.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<NewFileWindow&>(m);
    auto* edit = d.control<QLineEdit>(QStringLiteral("fileNameEdit"));
    d.show();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("Herd 2"));
    QTest::keyClick(edit, Qt::Key_Return);
    return d.result();
  });
  choose(w->menu(), kMenuSave);
  ASSERT_TRUE(fs::exists(win::dataFolder() / "Herd 2.NSM")) << ::testing::PrintToString(prompter.messages());
  EXPECT_FALSE(w->sample().hasUnsavedChanges);

  ASSERT_TRUE(w->pane()->grid()->editCell(1, kRationAmount, "9"));
  const std::size_t before = prompter.shown().size();
  prompter.answer(Answer::Cancel);
  choose(w->menu(), kMenuExit);
  QApplication::processEvents();
  const auto question =
      std::find_if(prompter.shown().begin() + static_cast<long>(before), prompter.shown().end(),
                   [](const ScriptedPrompter::Shown& m) { return m.kind == "message"; });
  ASSERT_NE(question, prompter.shown().end());
  EXPECT_EQ(question->buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(window->dataWindowOfClass(kNasemWindowName), w);
  EXPECT_EQ(w->pane()->grid()->server()->recCount(), 3);
  EXPECT_EQ(rt::Val(std::get<std::string>(w->pane()->grid()->server()->valueAt(1, kRationAmount))), 9);
  prompter.answer(Answer::No);
  choose(w->menu(), kMenuExit);
  QApplication::processEvents();
  EXPECT_EQ(window->dataWindowOfClass(kNasemWindowName), nullptr);
}

// The caption has one form however the file came to be open: saved new, saved as another,
// opened over an open one, opened after File > Close; without a file, the window's own.
TEST_F(NasemWindow, TheCaptionHasOneFormOnEveryRoad) {
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  describe(*w);
  threeFeeds(*w);
  const fs::path cow1 = win::dataFolder() / "Cow1.NSM";
  const fs::path cow2 = win::dataFolder() / "COW2.NSM";  // Save As writes the name in capitals
  const struct {
    const char* road;
    std::function<void()> step;
    const char* caption;
  } roads[] = {
      {"Save, no file open",
       [&] {
         prompter.modal(typeFileName("Cow1"));
         choose(w->menu(), kMenuSave);
       },
       "NASEM-2021 Ration Evaluation Module - Cow1.NSM"},
      {"Save As another file",
       [&] {
         prompter.path(cow2.string());
         choose(w->menu(), kMenuSaveAs);
       },
       "NASEM-2021 Ration Evaluation Module - COW2.NSM"},
      {"Open over an open file",
       [&] {
         prompter.path(cow1.string());
         choose(w->menu(), kMenuOpen);
       },
       "NASEM-2021 Ration Evaluation Module - Cow1.NSM"},
      {"Close", [&] { choose(w->menu(), kMenuClose); }, "NASEM-2021 Ration Evaluation Module"},
      {"Open after Close",
       [&] {
         prompter.path(cow2.string());
         choose(w->menu(), kMenuOpen);
       },
       "NASEM-2021 Ration Evaluation Module - COW2.NSM"},
  };
  for (const auto& r : roads) {
    SCOPED_TRACE(r.road);
    r.step();
    QApplication::processEvents();
    EXPECT_EQ(w->windowTitle().toStdString(), r.caption);
  }
  EXPECT_TRUE(fs::exists(cow1) && fs::exists(cow2));
  EXPECT_EQ(prompter.unanswered(), 0);
}

TEST_F(NasemWindow, FeedLibraryViewerShowsTheRationsLibraryRows) {
  NasemSampleWindow* w = open();
  ASSERT_NE(w, nullptr);
  describe(*w);
  threeFeeds(*w);
  bool shown = false;
  prompter.modal([&](ModalDialog& m) {
    auto& viewer = dynamic_cast<NasemFeedMatrixViewer&>(m);
    QAbstractItemModelTester tester(viewer.grid()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(viewer.windowTitle(), "NASEM Ration Matrix Show Window");
    EXPECT_EQ(viewer.grid()->server()->recCount(), 3);
    EXPECT_EQ(viewer.grid()->column(3).caption, "\r\nFeed Ingredient Name");
    EXPECT_EQ(viewer.grid()->column(8).caption, "Fd_DM,\r\n%");
    const QModelIndex first = viewer.grid()->model()->index(0, 1);
    const QModelIndex second = viewer.grid()->model()->index(1, 1);
    EXPECT_EQ(viewer.grid()->model()->data(first, Qt::BackgroundRole).value<QColor>(),
              QColor(128, 128, 128));
    EXPECT_NE(viewer.grid()->model()->data(second, Qt::BackgroundRole).value<QColor>(),
              QColor(128, 128, 128));
    viewer.resize(1200, 500);
    viewer.show();
    QApplication::processEvents();
    const fs::path shot = test::artifactDir() / "nasem_feed_matrix_viewer.png";
    fs::create_directories(shot.parent_path());
    EXPECT_TRUE(viewer.grab().save(QString::fromStdString(shot.string())));
    shown = true;
    viewer.okButton();
    return 1;
  });
  choose(w->menu(), kMenuFeedMatrix);
  EXPECT_TRUE(shown);
}

TEST_F(NasemStart, ASampleRationFileOnTheCommandLineOpensInTheWindow) {
  makeTables();
  writeLibrary();
  const fs::path file = win::dataFolder() / "HERD.NSM";
  {
    NasemSample sample;
    sample.animalValues = cow();
    sample.animalDescriptionLines = descriptionLines(sample.animalValues);
    problem::sampleAnimalDefined = true;
    problem::sampleRation = {{48.0, rt::PadR("Corn silage, typical", 35), n("10.000"),
                          std::string(11, ' '), std::string(11, ' ')}};
    sample.hasUnsavedChanges = true;
    sample.hooks.askNewName = [] { return std::optional<std::string>("HERD"); };
    ASSERT_TRUE(sample.saveFile());
    ASSERT_TRUE(sample.closeWindow());
  }
  MainWindow* w = start({"vexa", file.string()});
  ASSERT_NE(w, nullptr);
  QApplication::processEvents();
  auto* nasem = dynamic_cast<NasemSampleWindow*>(w->dataWindowOfClass(kNasemWindowName));
  ASSERT_NE(nasem, nullptr);
  EXPECT_EQ(nasem->windowTitle(), "NASEM-2021 Ration Evaluation Module - HERD.NSM");
  EXPECT_EQ(nasem->pane()->grid()->server()->recCount(), 1);
  EXPECT_FALSE(w->leftPaneShown());
}

}  // namespace
}  // namespace vexa::nasem
