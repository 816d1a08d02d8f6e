// The NASEM evaluation window reached as a user does: Solution > NASEM-2021 Dairy and a ".NSM"
// file on the command line; the ration grid with feeds added through the picker, typing and
// totals, the basis buttons, the report choice, the files, the feed-library viewer, and the
// navigation pane hidden while the window is open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QAbstractItemModelTester>

#include "app/shell_commands.h"
#include "app/ui/shell_fixture.h"
#include "common/ui/grid_clipboard.h"
#include "common/ui/value_dialogs.h"
#include "dialogs/pickers.h"
#include "support/feed_picking.h"
#include "matrices/library/starting_tables.h"
#include "models/nasem/nasem_animal_lines.h"
#include "models/nasem/nsm_file.h"
#include "models/nasem/ui/nas_sample_dwindow.h"
#include "models/nasem/ui/nsm_omat_show_wind.h"
#include "platform/grid/gridmodel.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/sample_library.h"

namespace vexa::nasem {
namespace {

namespace fs = std::filesystem;
using entry::kRationAmount;
using entry::kRationPercent;

std::string n(const char* text) { return rt::PadL(text, 11); }

const char* const kFeeds[] = {"Corn silage, typical", "Soybean meal, solvent 48CP",
                              "Corn grain dry, fine grind"};

ScriptedPrompter::ModalAction pickFeeds(std::vector<std::string> names) {
  return vexa::test::pickFeeds(dialogs::FeedPicker::Mode::Nasem, std::move(names));
}

ScriptedPrompter::ModalAction typeFileName(std::string name) {
  return [name](ModalDialog& m) {
    auto& d = dynamic_cast<YENIDOSYAWINDOW&>(m);
    d.setText(QStringLiteral("DOSYAADILINE"), QString::fromStdString(name));
    d.PBTAMAM();
    return d.result();
  };
}

AnimalDefinition cow() {
  AnimalDefinition a{};
  a[0] = "Lactating Cow";
  a[1] = "Holstein";
  a[4] = "54.00";
  a[5] = "700.00";
  a[6] = "3.00";
  a[8] = "150.00";
  a[10] = "50.00";
  a[20] = "35.00";
  a[23] = "3.80";
  return a;
}

// The NASEM-2021 library of 284 feeds and its definitions in place of the one-record tables the
// start's checks make without the starting data.
void writeLibrary() {
  using matrices::library::TableRole;
  fs::remove(win::findFileNoCase(win::dataRoot(), "NASEMKUMAD.DBF"));
  fs::remove(win::findFileNoCase(win::dataRoot(), "NASEMBMDESC.DBF"));
  matrices::library::writeStartingTable(win::dataRoot(), problem::MatrixKind::Nasem,
                                        TableRole::Matrix);
  matrices::library::writeStartingTable(win::dataRoot(), problem::MatrixKind::Nasem,
                                        TableRole::Definitions);
  ASSERT_TRUE(fs::exists(win::findFileNoCase(win::dataRoot(), "NASEMKUMAD.DBF")));
}

class NasemWindow : public test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    writeLibrary();
  }
  void TearDown() override {
    gridClipboard().clear();
    WindowTest::TearDown();
    problem::G_ORNRAS.clear();
    problem::G_ORNYMMAT.clear();
    problem::G_ORNHAYTAN = false;
  }
  NAS_SAMPLE_DWINDOW* open() {
    QAction* item = menu().action(cmd::ID_NASEM2021);
    EXPECT_TRUE(item && item->isEnabled());
    if (item) item->trigger();
    QApplication::processEvents();
    return dynamic_cast<NAS_SAMPLE_DWINDOW*>(window->GETDATAWINDOW(kNasemWindowName));
  }
  static void choose(gui::CommandSet* set, int id) {
    ASSERT_TRUE(set->action(id));
    ASSERT_TRUE(set->action(id)->isEnabled()) << id;
    set->action(id)->trigger();
    QApplication::processEvents();
  }
  // The animal as a description gives it (the animal dialog comes with the evaluation).
  static void describe(NAS_SAMPLE_DWINDOW& w) {
    w.sample().AANIMAL = cow();
    w.sample().ADESCLINES = descriptionLines(w.sample().AANIMAL);
    problem::G_ORNHAYTAN = true;
    w.SETANIDESCS();
    w.SETMENU();
    w.paneSETMENU();
  }
  // Three library feeds with their dry-matter amounts typed into the grid.
  void threeFeeds(NAS_SAMPLE_DWINDOW& w) {
    prompter.modal(pickFeeds({kFeeds, kFeeds + 3}));
    choose(w.menu(), kMenuAddFeed);
    grid::Grid* g = w.pane()->grid();
    ASSERT_EQ(g->server()->recCount(), 3);
    ASSERT_TRUE(g->editCell(1, kRationAmount, "8,75"));
    ASSERT_TRUE(g->editCell(2, kRationAmount, "2.5"));
    ASSERT_TRUE(g->editCell(3, kRationAmount, "5"));
  }
  void shoot(QWidget& w, const char* name) {
    window->resize(1500, 700);
    QApplication::processEvents();
    const fs::path shot = test::artifactDir() / name;
    fs::create_directories(shot.parent_path());
    EXPECT_TRUE(w.grab().save(QString::fromStdString(shot.string())));
  }
};

TEST_F(NasemWindow, SolutionMenuOpensTheWindowWithTheNavigationPaneHidden) {
  ASSERT_TRUE(window->leftPaneShown());
  NAS_SAMPLE_DWINDOW* w = open();
  ASSERT_NE(w, nullptr);
  QAbstractItemModelTester tester(w->pane()->grid()->model(),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_FALSE(window->leftPaneShown());
  EXPECT_EQ(w->windowTitle(), "NASEM-2021 Ration Evaluation Module");
  EXPECT_TRUE(w->control<QRadioButton>(QStringLiteral("RB_DMBASED"))->isChecked());
  EXPECT_TRUE(w->control<QRadioButton>(QStringLiteral("RB_MPEN"))->isChecked());
  EXPECT_EQ(w->text(QStringLiteral("FT_RATION")), "Ration List (DM):");
  EXPECT_FALSE(w->control(QStringLiteral("PBTNUTNEEDS"))->isEnabled());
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
  EXPECT_EQ(window->GETDATAWINDOW(kNasemWindowName), nullptr);
  EXPECT_TRUE(window->leftPaneShown());
}

TEST_F(NasemWindow, ARationOfThreeFeedsWithTotalsAndBases) {
  NAS_SAMPLE_DWINDOW* w = open();
  ASSERT_NE(w, nullptr);
  describe(*w);
  threeFeeds(*w);
  grid::Grid* g = w->pane()->grid();
  QAbstractItemModelTester tester(g->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(problem::G_ORNYMMAT.size(), 3u);
  EXPECT_EQ(std::get<std::string>(g->server()->valueAt(1, 3)), n("8.750"));
  EXPECT_EQ(g->footer(kRationAmount), n("16.250"));
  EXPECT_EQ(w->text(QStringLiteral("SLE_TINTAKE")), "16.250");
  // Set to 100%: the dry-matter shares.
  w->control<QPushButton>(QStringLiteral("PBYYUZ"))->click();
  EXPECT_EQ(std::get<std::string>(g->server()->valueAt(1, 4)), n("53.85"));
  EXPECT_EQ(g->footer(kRationPercent), n("100.00"));
  ASSERT_TRUE(g->editCell(2, entry::kRationPrice, "0.45"));
  EXPECT_FALSE(rt::AllTrim(g->footer(entry::kRationPrice)).empty());
  // Air dry: the amounts as fed, the captions of the basis; back again.
  w->control<QRadioButton>(QStringLiteral("RB_ADBASED"))->click();
  QApplication::processEvents();
  EXPECT_FALSE(w->ration().DMBASE);
  EXPECT_EQ(w->text(QStringLiteral("FT_RATION")), "Ration List (AD):");
  EXPECT_EQ(w->text(QStringLiteral("PBKMTYUZ")), "% of ADI");
  EXPECT_GT(rt::Val(std::get<std::string>(g->server()->valueAt(1, 3))), 8.75);  // as fed
  w->control<QRadioButton>(QStringLiteral("RB_DMBASED"))->click();
  QApplication::processEvents();
  EXPECT_EQ(std::get<std::string>(g->server()->valueAt(3, 3)), n("5.000"));
  EXPECT_TRUE(w->sample().LVGCHANGE);
  EXPECT_TRUE(w->menu()->isEnabled(kMenuDeleteFeed));
  EXPECT_TRUE(w->pane()->contextMenu()->isEnabled(kContextPaste));
  // A paste passes the check a typed value gets.
  gridClipboard().set("12a");
  g->setCurrentColumn(kRationAmount);
  g->view()->setFocus();
  w->pane()->PASTE();
  EXPECT_EQ(prompter.messages().back(), "The value to paste is not a number!");
  EXPECT_EQ(std::get<std::string>(g->server()->valueAt(g->currentRecord(), 3)),
            std::get<std::string>(problem::G_ORNRAS[static_cast<std::size_t>(g->currentRecord() - 1)][2]));
  // The report sections: Select All and back.
  w->control<QPushButton>(QStringLiteral("PBSECKALDIR"))->click();
  EXPECT_EQ(w->RAPSECENEK().size(), 9u);
  EXPECT_EQ(w->text(QStringLiteral("PBSECKALDIR")), "Deselect All");
  w->control<QCheckBox>(QStringLiteral("CB_DSUMMARY"))->click();
  w->control<QPushButton>(QStringLiteral("PBSECKALDIR"))->click();
  EXPECT_TRUE(w->RAPSECENEK().empty());
  w->control<QCheckBox>(QStringLiteral("CB_DSUMMARY"))->click();
  w->control<QCheckBox>(QStringLiteral("CB_VM_SUPPLY"))->click();
  EXPECT_EQ(w->RAPSECENEK(), (std::vector<int>{2, 7}));
  // The intake boxes act as one choice; a click on the checked one keeps it.
  auto* user = w->control<QCheckBox>(QStringLiteral("CB_USERSPECIFIED"));
  user->click();
  user->click();
  EXPECT_TRUE(user->isChecked());
  w->control<QCheckBox>(QStringLiteral("CB_UTHIS_ESTIM2"))->click();
  EXPECT_FALSE(user->isChecked());
  window->mdiArea()->setActiveSubWindow(w);
  shoot(*window, "nasem_window_three_feeds.png");
  // Delete the middle feed: both arrays lose it, the totals follow.
  g->view()->setFocus();
  g->server()->goTo(2);
  QApplication::processEvents();
  prompter.answer(Answer::Yes);
  choose(w->menu(), kMenuDeleteFeed);
  EXPECT_EQ(problem::G_ORNRAS.size(), 2u);
  EXPECT_EQ(problem::G_ORNYMMAT.size(), 2u);
  EXPECT_EQ(std::get<double>(problem::G_ORNYMMAT[1][1]),
            std::get<double>(problem::G_ORNRAS[1][0]));
  EXPECT_EQ(g->footer(kRationAmount), n("13.750"));
}

TEST_F(NasemWindow, FilesThroughTheMenus) {
  NAS_SAMPLE_DWINDOW* w = open();
  ASSERT_NE(w, nullptr);
  describe(*w);
  threeFeeds(*w);
  // Save with no file open asks a name and makes the file.
  prompter.modal(typeFileName("Cow1"));
  choose(w->menu(), kMenuSave);
  const fs::path file = win::dataFolder() / "Cow1.NSM";
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(w->windowTitle(), "NASEM-2021 Ration Evaluation Module - Cow1.NSM");
  EXPECT_FALSE(w->sample().LVGCHANGE);
  EXPECT_TRUE(w->menu()->isEnabled(kMenuSaveAs));
  choose(w->menu(), kMenuClose);
  EXPECT_EQ(w->windowTitle(), "NASEM 2021 - Dairy Cattle Ration Evaluation Module");
  EXPECT_EQ(w->pane()->grid()->server()->recCount(), 0);
  EXPECT_EQ(w->text(QStringLiteral("FT_ADESC1")), "");
  prompter.path(file.string());
  choose(w->menu(), kMenuOpen);
  EXPECT_EQ(w->pane()->grid()->server()->recCount(), 3);
  EXPECT_EQ(w->text(QStringLiteral("FT_ADESC1")), "Type: Pregnant/Lact. Cow");
  EXPECT_EQ(w->pane()->grid()->footer(kRationAmount), n("16.250"));
  EXPECT_TRUE(w->control<QCheckBox>(QStringLiteral("CB_USERSPECIFIED"))->isChecked());
  // A change asks as the window closes; No closes it anyway.
  ASSERT_TRUE(w->pane()->grid()->editCell(1, kRationAmount, "9"));
  prompter.answer(Answer::No);
  choose(w->menu(), kMenuExit);
  QApplication::processEvents();
  EXPECT_EQ(window->GETDATAWINDOW(kNasemWindowName), nullptr);
  EXPECT_NE(prompter.messages().back().find("Cow1.NSM has changed"), std::string::npos);
  EXPECT_TRUE(problem::G_ORNRAS.empty());
}

TEST_F(NasemWindow, FeedLibraryViewerShowsTheRationsLibraryRows) {
  NAS_SAMPLE_DWINDOW* w = open();
  ASSERT_NE(w, nullptr);
  describe(*w);
  threeFeeds(*w);
  bool shown = false;
  prompter.modal([&](ModalDialog& m) {
    auto& viewer = dynamic_cast<NSM_OMAT_SHOW_WIND&>(m);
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
    const fs::path shot = test::artifactDir() / "nsm_omat_show_wind.png";
    fs::create_directories(shot.parent_path());
    EXPECT_TRUE(viewer.grab().save(QString::fromStdString(shot.string())));
    shown = true;
    viewer.PB_OKEY();
    return 1;
  });
  choose(w->menu(), kMenuFeedMatrix);
  EXPECT_TRUE(shown);
}

TEST_F(NasemWindow, NewDefinationAndGetReportWaitForTheEvaluation) {
  NAS_SAMPLE_DWINDOW* w = open();
  ASSERT_NE(w, nullptr);
  w->control<QPushButton>(QStringLiteral("PBHAYTAN"))->click();
  w->control<QPushButton>(QStringLiteral("PB_GREPORT"))->click();
  ASSERT_EQ(prompter.messages().size(), 2u);
  EXPECT_EQ(prompter.messages()[0], "This command is not available in this version.");
}

class NasemStart : public test::StartTest {
 protected:
  void TearDown() override {
    StartTest::TearDown();
    problem::G_ORNRAS.clear();
    problem::G_ORNYMMAT.clear();
    problem::G_ORNHAYTAN = false;
  }
};

TEST_F(NasemStart, ASampleRationFileOnTheCommandLineOpensInTheWindow) {
  makeTables();
  writeLibrary();
  const fs::path file = win::dataFolder() / "HERD.NSM";
  {
    NasemSample sample;
    sample.AANIMAL = cow();
    sample.ADESCLINES = descriptionLines(sample.AANIMAL);
    problem::G_ORNHAYTAN = true;
    problem::G_ORNRAS = {{48.0, rt::PadR("Corn silage, typical", 35), n("10.000"),
                          std::string(11, ' '), std::string(11, ' ')}};
    sample.LVGCHANGE = true;
    sample.hooks.askNewName = [] { return std::optional<std::string>("HERD"); };
    ASSERT_TRUE(sample.FILESAVE());
    ASSERT_TRUE(sample.SONKONT());
  }
  SSHELLWINDOW* w = start({"vexa", file.string()});
  ASSERT_NE(w, nullptr);
  QApplication::processEvents();
  auto* nasem = dynamic_cast<NAS_SAMPLE_DWINDOW*>(w->GETDATAWINDOW(kNasemWindowName));
  ASSERT_NE(nasem, nullptr);
  EXPECT_EQ(nasem->windowTitle(), "NASEM-2021 Ration Evaluation Module - HERD.NSM");
  EXPECT_EQ(nasem->pane()->grid()->server()->recCount(), 1);
  EXPECT_FALSE(w->leftPaneShown());
}

}  // namespace
}  // namespace vexa::nasem
