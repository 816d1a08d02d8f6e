// The NRC-2001 ration evaluation window reached as a user does: Solution > NRC-2001 Dairy and
// the navigation item; the fresh window; an animal described through "New Defination"; feeds
// added through the picker, typed, pasted, totalled, converted and deleted; "&Change Tot.
// Amount" with its dialog; the menus by state; closing with the navigation pane shown again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QtTest/QAbstractItemModelTester>

#include <functional>

#include "app/ui/navigation_pane.h"
#include "app/ui/shell_fixture.h"
#include "common/command_ids.h"
#include "common/command_router.h"
#include "common/ui/grid_clipboard.h"
#include "common/ui/help_window.h"
#include "dialogs/pickers.h"
#include "support/feed_picking.h"
#include "support/help_key.h"
#include "support/printed_text.h"
#include "support/qt_warnings.h"
#include "support/ration_proportions.h"
#include "matrices/library/starting_tables.h"
#include "models/nrc2001/animal_description.h"
#include "models/nrc2001/sample_fixture.h"
#include "common/ui/value_dialogs.h"
#include "models/nrc2001/ui/nrc2001_feed_matrix_viewer.h"
#include "models/nrc2001/ui/sample_evaluation_window.h"
#include "models/nrc2001/ui/total_change_window.h"
#include "platform/grid/gridmodel.h"
#include "platform/prompt/clock.h"
#include "problem/active_problem.h"
#include "problem/problem_fixture.h"
#include "problem/problem_writer.h"
#include "common/data_servers.h"
#include "common/number_text.h"
#include "common/record_image.h"
#include "entry/evaluation_frame.h"
#include "entry/requirement_handover.h"
#include "entry/ui/nutrient_window.h"
#include "models/nrc2001/evaluation.h"
#include "models/nrc2001/sample_evaluation.h"
#include "matrices/library/example_problems.h"
#include "matrices/matrix_store.h"
#include "matrices/nutrient_save.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/sample_library.h"

namespace vexa::nrc2001 {
namespace {

namespace fs = std::filesystem;
using entry::kRationAmount;
using entry::kRationPercent;
using entry::kRationPrice;

std::string n(const char* text) { return rt::PadL(text, 11); }

const char* const kFeeds[] = {"Corn silage, typical", "Soybean meal, solvent 48CP",
                              "Corn grain dry, fine grind"};

ScriptedPrompter::ModalAction pickFeeds(std::vector<std::string> names) {
  return vexa::test::pickFeeds(dialogs::FeedPicker::Mode::Nrc, std::move(names));
}

// The NRC-2001 library of the starting data and its definitions in place of the one-record
// tables the start's checks make without it.
void writeLibrary() {
  using matrices::library::TableRole;
  fs::remove(win::findFileNoCase(win::dataRoot(), "ONRC01KUMAD.DBF"));
  fs::remove(win::findFileNoCase(win::dataRoot(), "ONRC01BMDESC.DBF"));
  matrices::library::writeStartingTable(win::dataRoot(), problem::MatrixKind::Nrc,
                                        TableRole::Matrix);
  matrices::library::writeStartingTable(win::dataRoot(), problem::MatrixKind::Nrc,
                                        TableRole::Definitions);
  ASSERT_TRUE(fs::exists(win::findFileNoCase(win::dataRoot(), "ONRC01KUMAD.DBF")));
}

class EvaluationWindow : public vexa::test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    writeLibrary();
  }
  void TearDown() override {
    gridClipboard().clear();
    WindowTest::TearDown();
    test::clearSample();
  }
  SampleEvaluationWindow* current() {
    return dynamic_cast<SampleEvaluationWindow*>(window->dataWindowOfClass(kEvaluationWindowName));
  }
  SampleEvaluationWindow* open() {
    QAction* item = menu().action(cmd::ID_NRC2001);
    EXPECT_TRUE(item && item->isEnabled());
    if (item) item->trigger();
    QApplication::processEvents();
    return current();
  }
  static void choose(gui::CommandSet* set, int id) {
    ASSERT_TRUE(set->action(id));
    ASSERT_TRUE(set->action(id)->isEnabled()) << id;
    set->action(id)->trigger();
    QApplication::processEvents();
  }
  static void click(SampleEvaluationWindow& w, const char* button) {
    auto* b = w.control<QPushButton>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
    QApplication::processEvents();
  }
  // "New Defination", the animal dialog answered with the test animal of the type.
  void describe(SampleEvaluationWindow& w, const char* type) {
    prompter.modal(test::describeInDialog(type));
    click(w, "animalDefinitionButton");
  }
  // Three library feeds with their dry-matter amounts typed into the grid.
  void threeFeeds(SampleEvaluationWindow& w) {
    prompter.modal(pickFeeds({kFeeds, kFeeds + 3}));
    choose(w.menu(), kMenuAddFeed);
    grid::Grid* g = w.pane()->grid();
    ASSERT_EQ(g->server()->recCount(), 3);
    ASSERT_TRUE(g->editCell(1, kRationAmount, "10"));
    ASSERT_TRUE(g->editCell(2, kRationAmount, "3,5"));
    ASSERT_TRUE(g->editCell(3, kRationAmount, "6.5"));
  }
  // The example milk ration opened as the active problem through File > Open.
  void openExampleProblem() {
    std::string error;
    matrices::library::writeExampleProblems(win::dataFolder(), &error);
    ASSERT_TRUE(error.empty()) << error;
    prompter.path((win::dataFolder() / "EXAMPLE MILK RATION.RVD").string());
    ASSERT_TRUE(menu().trigger(cmd::ID_OPEN));
    QApplication::processEvents();
    ASSERT_NE(problem::activeProblem().problemFileServer, nullptr);
  }
  std::string cell(SampleEvaluationWindow& w, long row, int column) {
    return std::get<std::string>(w.pane()->grid()->server()->valueAt(row, column));
  }
  void shoot(QWidget& widget, const char* name) {
    window->resize(1760, 800);
    QApplication::processEvents();
    const fs::path shot = vexa::test::artifactDir() / name;
    fs::create_directories(shot.parent_path());
    EXPECT_TRUE(widget.grab().save(QString::fromStdString(shot.string())));
  }

};

TEST_F(EvaluationWindow, SolutionMenuOpensAFreshWindowWithTheNavigationPaneHidden) {
  ASSERT_TRUE(window->leftPaneShown());
  SampleEvaluationWindow* w = open();
  ASSERT_NE(w, nullptr);
  QAbstractItemModelTester tester(w->pane()->grid()->model(),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_FALSE(window->leftPaneShown());
  EXPECT_EQ(w->windowTitle(), "NRC-2001 Ration Evaluation Module");
  EXPECT_TRUE(w->control<QRadioButton>(QStringLiteral("dmBasedRadio"))->isChecked());
  EXPECT_FALSE(w->control<QRadioButton>(QStringLiteral("airDryRadio"))->isChecked());
  EXPECT_EQ(w->text(QStringLiteral("rationListLabel")), "Ration List (DM):");
  EXPECT_EQ(w->text(QStringLiteral("estimateDmiButton")), "DMI Estimate");
  EXPECT_EQ(w->text(QStringLiteral("dmiButton")), "% of DMI");
  EXPECT_EQ(w->control(QStringLiteral("hundredPercentButton"))->toolTip(),
            "Calculate % values ??as '(DM/DMI) x 100'!");
  EXPECT_FALSE(w->control(QStringLiteral("selectAllButton"))->isEnabled());
  EXPECT_FALSE(w->control(QStringLiteral("transferNutrientNeedsButton"))->isEnabled());
  EXPECT_EQ(w->control(QStringLiteral("transferNutrientNeedsButton"))->toolTip(),
            "Transfer nutrient needs to relevant entries for optimal solution");
  EXPECT_TRUE(w->text(QStringLiteral("descriptionLabel"))
                  .startsWith(QStringLiteral("\n   First, define the animal.")));
  // The report pane: read-only, fixed pitch, no wrapping.
  QPlainTextEdit* report = w->report();
  EXPECT_TRUE(report->isReadOnly());
  EXPECT_EQ(report->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_TRUE(QFontInfo(report->font()).fixedPitch());
  // The menu as built, its toolbar buttons alike; the context menu all off.
  for (int id : {kMenuClose, kMenuSave, kMenuSaveAs, kMenuAddFeed, kMenuDeleteFeed,
                 kMenuFeedMatrix}) {
    EXPECT_FALSE(w->menu()->isEnabled(id)) << id;
    if (QAction* button = w->menu()->toolbarAction(id)) EXPECT_FALSE(button->isEnabled()) << id;
  }
  for (int id : {kMenuNew, kMenuOpen, kMenuPrint, kMenuExit, kMenuIndex, kMenuAbout}) {
    EXPECT_TRUE(w->menu()->isEnabled(id)) << id;
  }
  for (int id : {kContextCut, kContextCopy, kContextPaste, kContextAddFeed, kContextDeleteFeed}) {
    EXPECT_FALSE(w->pane()->contextMenu()->isEnabled(id)) << id;
  }
  EXPECT_EQ(w->menu()->commandForKey(QKeySequence(QStringLiteral("Alt+F4"))), kMenuExit);
  EXPECT_EQ(w->menu()->commandForKey(QKeySequence(QStringLiteral("F1"))), kMenuIndex);
  grid::Grid* g = w->pane()->grid();
  EXPECT_EQ(g->footer(1), "#");
  EXPECT_EQ(g->footer(2), rt::PadR("Total:", 35));
  EXPECT_EQ(g->column(kRationPrice).caption, "Price,\r\n" + entry::priceCurrency() + "/kg");
  EXPECT_EQ(open(), w);  // the open window comes forward
  // File > Exit closes it, and the navigation pane comes back.
  choose(w->menu(), kMenuExit);
  QApplication::processEvents();
  EXPECT_EQ(current(), nullptr);
  EXPECT_TRUE(window->leftPaneShown());
}

TEST_F(EvaluationWindow, NavigationItemOpensItAndTheCloseBoxEmptiesTheRation) {
  window->navigationPane()->navigationItemClicked("NRCSAMPLEFEED");
  QApplication::processEvents();
  SampleEvaluationWindow* w = current();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(window->leftPaneShown());
  describe(*w, "Dry Cow");
  threeFeeds(*w);
  // A cell still open in its editor is committed with the pane's edits as the window closes; No to its
  // question lets the ration go.
  prompter.answer(Answer::No);
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(current(), nullptr);
  EXPECT_TRUE(window->leftPaneShown());
  EXPECT_TRUE(problem::sampleRation.empty());
  EXPECT_TRUE(problem::sampleFeedMat.empty());
}

TEST_F(EvaluationWindow, ALactatingCowAndThreeFeeds) {
  SampleEvaluationWindow* w = open();
  ASSERT_NE(w, nullptr);
  // Cancel in the animal dialog changes nothing.
  click(*w, "animalDefinitionButton");
  EXPECT_EQ(prompter.shown().back().caption, "NRDCATLE2001");
  EXPECT_EQ(w->text(QStringLiteral("descriptionLine1Label")), "");
  EXPECT_FALSE(w->menu()->isEnabled(kMenuAddFeed));
  describe(*w, "Lactating Cow");
  EXPECT_EQ(w->text(QStringLiteral("descriptionLine1Label")), "Type: Pregnant/Lactating Cow");
  EXPECT_EQ(w->text(QStringLiteral("descriptionLine10Label")), "Number of Lactations: 2");
  EXPECT_TRUE(w->sample().hasUnsavedChanges);
  EXPECT_TRUE(w->menu()->isEnabled(kMenuAddFeed));
  EXPECT_TRUE(w->menu()->isEnabled(kMenuSave));
  EXPECT_TRUE(w->pane()->contextMenu()->isEnabled(kContextAddFeed));
  threeFeeds(*w);
  grid::Grid* g = w->pane()->grid();
  QAbstractItemModelTester tester(g->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(problem::sampleFeedMat.size(), 3u);
  EXPECT_EQ(problem::sampleFeedMatFields.at(5), "DM");
  EXPECT_EQ(cell(*w, 2, kRationAmount), n("3.500"));
  EXPECT_EQ(g->footer(kRationAmount), n("20.000"));
  EXPECT_TRUE(w->menu()->isEnabled(kMenuDeleteFeed));
  EXPECT_TRUE(w->menu()->isEnabled(kMenuFeedMatrix));
  EXPECT_TRUE(w->pane()->contextMenu()->isEnabled(kContextPaste));
  // "&% 100": the shares of the dry matter.
  click(*w, "hundredPercentButton");
  EXPECT_EQ(cell(*w, 1, kRationPercent), n("50.00"));
  EXPECT_EQ(g->footer(kRationPercent), n("100.00"));
  // Prices make the cost; an amount typed afterwards changes it at once.
  ASSERT_TRUE(g->editCell(1, kRationPrice, "5"));
  const std::string cost = g->footer(kRationPrice);
  EXPECT_FALSE(rt::AllTrim(cost).empty());
  ASSERT_TRUE(g->editCell(1, kRationAmount, "11"));
  EXPECT_GT(rt::Val(g->footer(kRationPrice)), rt::Val(cost));
  ASSERT_TRUE(g->editCell(1, kRationAmount, "10"));
  click(*w, "hundredPercentButton");

  // Air dry: the amounts as fed, the captions of the base; the window changed.
  w->sample().hasUnsavedChanges = false;
  w->control<QRadioButton>(QStringLiteral("airDryRadio"))->click();
  QApplication::processEvents();
  EXPECT_FALSE(w->ration().dryMatterBasis);
  EXPECT_TRUE(w->sample().hasUnsavedChanges);
  EXPECT_EQ(w->text(QStringLiteral("rationListLabel")), "Ration List (AD):");
  EXPECT_EQ(w->text(QStringLiteral("estimateDmiButton")), "ADI Estimate");
  EXPECT_EQ(w->text(QStringLiteral("dmiButton")), "% of ADI");
  EXPECT_GT(rt::Val(cell(*w, 1, kRationAmount)), 10);
  w->control<QRadioButton>(QStringLiteral("dmBasedRadio"))->click();
  QApplication::processEvents();
  EXPECT_EQ(cell(*w, 1, kRationAmount), n("10.000"));

  // Paste goes through the typing rules; a text that is no number is refused with a tone.
  g->setCurrentColumn(kRationAmount);
  g->view()->setFocus();
  g->server()->goTo(2);
  gridClipboard().set("4,25");
  w->pane()->pasteClipboard();
  EXPECT_EQ(cell(*w, 2, kRationAmount), n("4.250"));
  EXPECT_EQ(g->footer(kRationAmount), n("20.750"));
  gridClipboard().set("12a");
  const int beeps = prompter.beeps();
  w->pane()->pasteClipboard();
  EXPECT_EQ(prompter.messages().back(), "The value to paste is not a number!");
  EXPECT_EQ(prompter.beeps(), beeps + 1);
  EXPECT_EQ(cell(*w, 2, kRationAmount), n("4.250"));
  // Clipboard commands do nothing on the code and name columns.
  const std::string name = cell(*w, 2, 2);
  g->setCurrentColumn(2);
  gridClipboard().set("7");
  w->pane()->pasteClipboard();
  w->pane()->cutSelection();
  EXPECT_EQ(cell(*w, 2, 2), name);
  EXPECT_EQ(gridClipboard().value(), std::optional<std::string>("7"));
  ASSERT_TRUE(g->editCell(2, kRationAmount, "3.5"));

  // "&Change Tot. Amount": 40 spread over the shares; the dialog's picture.
  prompter.modal([this](ModalDialog& m) {
    auto& d = dynamic_cast<TotalChangeWindow&>(m);
    EXPECT_EQ(d.windowTitle(), "Enter/Change Total Amount");
    d.setText(QStringLiteral("totalAmountEdit"), QStringLiteral("40"));
    d.show();
    QApplication::processEvents();
    const fs::path shot = vexa::test::artifactDir() / "nrc2001_total_amount_dialog.png";
    EXPECT_TRUE(d.grab().save(QString::fromStdString(shot.string())));
    d.okButton();
    return d.result();
  });
  click(*w, "totalChangeButton");
  EXPECT_EQ(g->footer(kRationAmount), n("40.000"));
  EXPECT_EQ(cell(*w, 1, kRationAmount), n("20.000"));
  window->mdiArea()->setActiveSubWindow(w);
  shoot(*window, "nrc2001_window_lactating_cow.png");

  // Delete the middle feed: No keeps it, Yes deletes it from both arrays.
  g->view()->setFocus();
  g->server()->goTo(2);
  QApplication::processEvents();
  prompter.answer(Answer::No);
  choose(w->menu(), kMenuDeleteFeed);
  EXPECT_EQ(problem::sampleRation.size(), 3u);
  EXPECT_EQ(prompter.shown().back().text, "The selected feed item is being deleted!");
  prompter.answer(Answer::Yes);
  choose(w->menu(), kMenuDeleteFeed);
  ASSERT_EQ(problem::sampleRation.size(), 2u);
  EXPECT_EQ(problem::sampleFeedMat.size(), 2u);
  EXPECT_EQ(problem::sampleFeedMat[1][0], problem::sampleRation[1][0]);
  EXPECT_EQ(g->server()->recNo(), 2);  // the row that moved up
  EXPECT_EQ(g->footer(kRationAmount), n("33.000"));
  EXPECT_EQ(g->footer(kRationPercent), n("100.00"));
  // The last row: the grid stays on the new last row.
  prompter.answer(Answer::Yes);
  choose(w->menu(), kMenuDeleteFeed);
  EXPECT_EQ(g->server()->recCount(), 1);
  EXPECT_EQ(g->server()->recNo(), 1);
}

TEST_F(EvaluationWindow, TotalAmountDialogRefusesATotalNotAboveZero) {
  SampleEvaluationWindow* w = open();
  ASSERT_NE(w, nullptr);
  // Without an animal, then without feeds, the dialog is not shown.
  click(*w, "totalChangeButton");
  EXPECT_EQ(prompter.shown().back().text, "Animal descriptions were not made...");
  EXPECT_EQ(prompter.shown().back().caption, "WArning...");
  describe(*w, "Dry Cow");
  click(*w, "totalChangeButton");
  EXPECT_EQ(prompter.shown().back().text, "Feed ingredients selection not made...");
  threeFeeds(*w);
  click(*w, "hundredPercentButton");
  prompter.modal([this](ModalDialog& m) {
    auto& d = dynamic_cast<TotalChangeWindow&>(m);
    bool ended = false;
    QObject::connect(&d, &QDialog::finished, [&ended] { ended = true; });
    for (const char* refused : {"", "-5", "0", "abc"}) {
      d.setText(QStringLiteral("totalAmountEdit"), QString::fromLatin1(refused));
      const int beeps = prompter.beeps();
      d.okButton();
      EXPECT_FALSE(ended) << refused;
      EXPECT_EQ(prompter.beeps(), beeps + 1) << refused;
    }
    d.setText(QStringLiteral("totalAmountEdit"), QStringLiteral("12,5"));
    d.cancelButton();
    EXPECT_EQ(d.totAmount, "");
    return d.result();
  });
  click(*w, "totalChangeButton");
  EXPECT_EQ(w->pane()->grid()->footer(kRationAmount), n("20.000"));
  // OK takes the tidied total.
  prompter.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<TotalChangeWindow&>(m);
    d.setText(QStringLiteral("totalAmountEdit"), QStringLiteral("12,5"));
    d.okButton();
    EXPECT_EQ(d.totAmount, "12.500");
    return d.result();
  });
  click(*w, "totalChangeButton");
  EXPECT_EQ(w->pane()->grid()->footer(kRationAmount), n("12.500"));
}

TEST_F(EvaluationWindow, ACalfTurnsTheEstimateIntoCalculateOnBothBases) {
  SampleEvaluationWindow* w = open();
  ASSERT_NE(w, nullptr);
  describe(*w, "Calf/Veal");
  EXPECT_EQ(w->text(QStringLiteral("estimateDmiButton")), "Calculate");
  EXPECT_EQ(w->control(QStringLiteral("estimateDmiButton"))->toolTip(),
            "Execute account and give status report");
  w->control<QRadioButton>(QStringLiteral("airDryRadio"))->click();
  QApplication::processEvents();
  EXPECT_EQ(w->text(QStringLiteral("estimateDmiButton")), "Calculate");
  // A description with fewer lines blanks the texts beyond its last line.
  describe(*w, "Lactating Cow");
  EXPECT_EQ(w->text(QStringLiteral("descriptionLine10Label")), "Number of Lactations: 2");
  describe(*w, "Calf/Veal");
  EXPECT_TRUE(w->text(QStringLiteral("descriptionLine4Label")).startsWith("Environmental Temperature (oC): 15"));
  for (int i = 5; i <= 12; ++i) {
    EXPECT_EQ(w->text(QStringLiteral("descriptionLine%1Label").arg(i)), "") << i;
  }
}

// --- sample ration files ------------------------------------------------------------------------

ScriptedPrompter::ModalAction typeFileName(std::string name) {
  return [name](ModalDialog& m) {
    auto& d = dynamic_cast<NewFileWindow&>(m);
    d.setText(QStringLiteral("fileNameEdit"), QString::fromStdString(name));
    d.okClicked();
    return d.result();
  };
}

TEST_F(EvaluationWindow, NewSaveCloseOpenGivesTheSameRation) {
  ManualClock clock;
  clock.setLocalTime(rt::Date::fromYmd(2024, 3, 5), 9, 15);
  SampleEvaluationWindow* w = open();
  ASSERT_NE(w, nullptr);
  // File > New: an empty file named as typed.
  prompter.modal(typeFileName("Herd 1"));
  choose(w->menu(), kMenuNew);
  const fs::path file = win::dataFolder() / "Herd 1.MAK";
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(w->windowTitle(), "NRC-2001 Ration Evaluation Module - Herd 1.MAK");
  EXPECT_TRUE(w->menu()->isEnabled(kMenuClose));
  describe(*w, "Lactating Cow");
  threeFeeds(*w);
  ASSERT_TRUE(w->pane()->grid()->editCell(1, kRationPrice, "12"));
  w->control<QRadioButton>(QStringLiteral("airDryRadio"))->click();
  QApplication::processEvents();
  w->control<QCheckBox>(QStringLiteral("summaryReportCheck"))->setChecked(true);
  click(*w, "reportButton");
  const QString report = w->report()->toPlainText();
  ASSERT_FALSE(report.isEmpty());
  const std::vector<ArrayRow> rows = problem::sampleRation;
  const std::vector<std::string> lines = w->sample().animal.animalDescriptionLines;
  // A cell edited last is saved with the rest (the pane's edits are committed first).
  const std::string third = cell(*w, 3, kRationAmount);
  ASSERT_TRUE(w->pane()->grid()->editCell(3, kRationAmount, "7.25"));
  choose(w->menu(), kMenuSave);
  EXPECT_FALSE(w->sample().hasUnsavedChanges);
  const std::vector<ArrayRow> saved = problem::sampleRation;
  EXPECT_EQ(std::get<std::string>(saved[2][2]), n("7.250"));
  choose(w->menu(), kMenuClose);
  EXPECT_EQ(w->windowTitle(), "NRC-2001 Ration Evaluation Module");
  EXPECT_EQ(w->pane()->grid()->server()->recCount(), 0);
  EXPECT_EQ(w->text(QStringLiteral("descriptionLine1Label")), "");
  EXPECT_TRUE(w->report()->toPlainText().isEmpty());
  EXPECT_FALSE(w->control(QStringLiteral("selectAllButton"))->isEnabled());
  EXPECT_TRUE(w->control<QRadioButton>(QStringLiteral("dmBasedRadio"))->isChecked());
  // Open gives the same grid, lines, base and report.
  prompter.path(file.string());
  choose(w->menu(), kMenuOpen);
  EXPECT_EQ(problem::sampleRation, saved);
  EXPECT_EQ(w->pane()->grid()->server()->recCount(), 3);
  EXPECT_EQ(w->sample().animal.animalDescriptionLines, lines);
  EXPECT_EQ(w->text(QStringLiteral("descriptionLine1Label")), "Type: Pregnant/Lactating Cow");
  EXPECT_TRUE(w->control<QRadioButton>(QStringLiteral("airDryRadio"))->isChecked());
  EXPECT_EQ(w->text(QStringLiteral("rationListLabel")), "Ration List (AD):");
  EXPECT_TRUE(w->control(QStringLiteral("selectAllButton"))->isEnabled());
  ASSERT_TRUE(w->pane()->grid()->editCell(3, kRationAmount, third));
  click(*w, "reportButton");
  EXPECT_EQ(w->report()->toPlainText(), report);
  EXPECT_EQ(rows.size(), 3u);
}

// A ".MAK" whose animal-type item has blanks around it, as an edit by hand leaves it: the
// calf's inputs are read and written back at the next Save.
TEST_F(EvaluationWindow, AnAnimalTypeWithBlanksAroundItKeepsTheInputs) {
  SampleEvaluationWindow* w = open();
  ASSERT_NE(w, nullptr);
  prompter.modal(typeFileName("CALF"));
  choose(w->menu(), kMenuNew);
  const fs::path file = win::dataFolder() / "CALF.MAK";
  describe(*w, "Calf/Veal");
  threeFeeds(*w);
  choose(w->menu(), kMenuSave);
  const std::vector<AnimalValue> calf = w->sample().animal.calfValues;
  ASSERT_FALSE(calf.empty());
  choose(w->menu(), kMenuClose);
  {
    RecordImage image = loadImage(file);
    const std::string values = rt::AllTrim(image.get(1, "ANIMDESC"));
    ASSERT_EQ(values.rfind("Young Calf,", 0), 0u) << values;
    image.put(1, "ANIMDESC", " Young Calf " + values.substr(10));
    storeImage(file, image);
  }
  // A fresh window, which knows no calf of its own.
  choose(w->menu(), kMenuExit);
  ASSERT_EQ(current(), nullptr);
  w = open();
  ASSERT_NE(w, nullptr);
  prompter.path(file.string());
  choose(w->menu(), kMenuOpen);
  EXPECT_EQ(w->sample().animal.calfValues, calf);
  EXPECT_TRUE(w->sample().animal.animalValues.empty());
  // A change and Save: the inputs go back to the file, trimmed.
  ASSERT_TRUE(w->pane()->grid()->editCell(1, kRationAmount, "4"));
  choose(w->menu(), kMenuSave);
  choose(w->menu(), kMenuClose);
  const std::string written = rt::AllTrim(loadImage(file).get(1, "ANIMDESC"));
  EXPECT_EQ(written.rfind("Young Calf,", 0), 0u) << written;
}

// Save As onto an existing file asks once, by the name really written; the caption then shows
// that file's name once, however often Save As runs; a cancelled save leaves no earlier
// success in the status bar.
TEST_F(EvaluationWindow, SaveAsAsksOnceAndTheCaptionNamesTheFileOnce) {
  SampleEvaluationWindow* w = open();
  ASSERT_NE(w, nullptr);
  prompter.modal(typeFileName("COW35"));
  choose(w->menu(), kMenuNew);
  describe(*w, "Lactating Cow");
  threeFeeds(*w);
  choose(w->menu(), kMenuSave);
  prompter.modal(typeFileName("OTHER"));
  choose(w->menu(), kMenuNew);
  describe(*w, "Dry Cow");
  threeFeeds(*w);
  const std::size_t asked = prompter.messages().size();
  // Save As over COW35.MAK, chosen in lower case: the dialog does not ask, the program does.
  prompter.path((win::dataFolder() / "cow35.mak").string()).answer(Answer::Yes);
  choose(w->menu(), kMenuSaveAs);
  ASSERT_FALSE(prompter.saveRequests().empty());
  EXPECT_FALSE(prompter.saveRequests().back().confirmOverwrite);
  ASSERT_EQ(prompter.messages().size(), asked + 1);
  EXPECT_EQ(prompter.messages().back(), "COW35.MAK file available!\n\nOverwrite?");
  EXPECT_EQ(w->windowTitle().toStdString(), "NRC-2001 Ration Evaluation Module - COW35.MAK");
  // Save As again, onto a new name: still one name in the caption.
  prompter.path((win::dataFolder() / "COW36.MAK").string());
  choose(w->menu(), kMenuSaveAs);
  EXPECT_EQ(w->windowTitle().toStdString(), "NRC-2001 Ration Evaluation Module - COW36.MAK");
  ASSERT_TRUE(fs::exists(win::dataFolder() / "COW36.MAK"));
  // A Save As cancelled: the success of the earlier one does not stay in the status bar.
  std::vector<std::string> statuses;
  for (const auto& shown : prompter.shown()) {
    if (shown.kind == "status") statuses.push_back(shown.text);
  }
  ASSERT_FALSE(statuses.empty());
  EXPECT_EQ(statuses.back(), "File saved successfully...");
  const std::size_t before = prompter.shown().size();
  prompter.path(std::nullopt);
  choose(w->menu(), kMenuSaveAs);
  ASSERT_GT(prompter.shown().size(), before);
  EXPECT_EQ(prompter.shown()[before].kind, "status");
  EXPECT_EQ(prompter.shown()[before].text, "");
}

// Transfer Nutrient Needs is on only after a run that went through for the animal on screen:
// off after New Defination and after a run refused.
TEST_F(EvaluationWindow, TransferOnlyAfterASuccessfulRunForTheAnimalOnScreen) {
  openExampleProblem();
  SampleEvaluationWindow* w = open();
  ASSERT_NE(w, nullptr);
  describe(*w, "Lactating Cow");
  threeFeeds(*w);
  w->control<QCheckBox>(QStringLiteral("summaryReportCheck"))->setChecked(true);
  QWidget* transfer = w->control(QStringLiteral("transferNutrientNeedsButton"));
  click(*w, "reportButton");
  ASSERT_TRUE(transfer->isEnabled());
  describe(*w, "Dry Cow");
  EXPECT_FALSE(transfer->isEnabled()) << "after New Defination";
  EXPECT_TRUE(w->sample().kept.rows().empty());
  w->control<QCheckBox>(QStringLiteral("summaryReportCheck"))->setChecked(true);
  click(*w, "reportButton");
  ASSERT_TRUE(transfer->isEnabled());
  // A run refused: no amounts.
  for (long r = 1; r <= 3; ++r) ASSERT_TRUE(w->pane()->grid()->editCell(r, kRationAmount, ""));
  click(*w, "reportButton");
  EXPECT_EQ(prompter.messages().back(), kNoAmountsText);
  EXPECT_FALSE(transfer->isEnabled()) << "after a refused run";
  EXPECT_EQ(w->sample().transferNutrientRequirements(), std::optional<bool>(false));
}

TEST_F(EvaluationWindow, YesThenCancelKeepsTheWindowOpen) {
  SampleEvaluationWindow* w = open();
  ASSERT_NE(w, nullptr);
  describe(*w, "Dry Cow");
  threeFeeds(*w);
  // Exit with changes and no file: Yes asks a name; Cancel there keeps the window.
  prompter.answer(Answer::Yes);
  choose(w->menu(), kMenuExit);
  QApplication::processEvents();
  EXPECT_EQ(current(), w);
  EXPECT_EQ(problem::sampleRation.size(), 3u);
  EXPECT_FALSE(window->leftPaneShown());
  // No closes it.
  prompter.answer(Answer::No);
  choose(w->menu(), kMenuExit);
  QApplication::processEvents();
  EXPECT_EQ(current(), nullptr);
  EXPECT_TRUE(window->leftPaneShown());
}

// Leaving the window with a changed ration asks with Cancel too, which keeps the window, its
// file and its ration, by File > Exit and by File > Close alike; No then lets the ration go.
TEST_F(EvaluationWindow, TheSaveQuestionOffersCancel) {
  SampleEvaluationWindow* w = open();
  ASSERT_NE(w, nullptr);
  prompter.modal(typeFileName("KEEP"));
  choose(w->menu(), kMenuNew);
  describe(*w, "Dry Cow");
  threeFeeds(*w);
  for (int command : {kMenuExit, kMenuClose}) {
    SCOPED_TRACE(command);
    const std::size_t before = prompter.shown().size();
    prompter.answer(Answer::Cancel);
    choose(w->menu(), command);
    QApplication::processEvents();
    const auto question =
        std::find_if(prompter.shown().begin() + static_cast<long>(before), prompter.shown().end(),
                     [](const ScriptedPrompter::Shown& m) { return m.kind == "message"; });
    ASSERT_NE(question, prompter.shown().end());
    EXPECT_EQ(question->buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(current(), w);
    EXPECT_EQ(w->windowTitle(), "NRC-2001 Ration Evaluation Module - KEEP.MAK");
    EXPECT_EQ(problem::sampleRation.size(), 3u);
    EXPECT_EQ(cell(*w, 2, kRationAmount), n("3.500"));
    EXPECT_TRUE(w->sample().hasUnsavedChanges);
  }
  prompter.answer(Answer::No);
  choose(w->menu(), kMenuExit);
  QApplication::processEvents();
  EXPECT_EQ(current(), nullptr);
}

// Only a change is asked about: a ration evaluated (the report, the intake estimate once more,
// the calf's Calculate) closes without a question right after Save and after it was opened
// from its file; an amount typed is asked about.
TEST_F(EvaluationWindow, EvaluatingAsksNothingAtTheCloseAndAnEditIsAsked) {
  struct Case {
    const char* animal;
    const char* run;
  };
  for (const Case& c : {Case{"Lactating Cow", "reportButton"},
                        Case{"Lactating Cow", "estimateDmiButton"},
                        Case{"Calf/Veal", "estimateDmiButton"}}) {
    SCOPED_TRACE(std::string(c.animal) + " " + c.run);
    const fs::path file = win::dataFolder() / "EVAL.MAK";
    fs::remove(file);
    SampleEvaluationWindow* w = open();
    ASSERT_NE(w, nullptr);
    prompter.modal(typeFileName("EVAL"));
    choose(w->menu(), kMenuNew);
    describe(*w, c.animal);
    threeFeeds(*w);
    w->control<QCheckBox>(QStringLiteral("summaryReportCheck"))->setChecked(true);
    // The estimate once before the save: the file holds the amounts it gives.
    click(*w, c.run);
    choose(w->menu(), kMenuSave);
    EXPECT_FALSE(w->sample().hasUnsavedChanges);
    click(*w, c.run);
    const std::size_t afterSave = prompter.messages().size();
    choose(w->menu(), kMenuClose);
    EXPECT_EQ(prompter.messages().size(), afterSave) << prompter.messages().back();
    prompter.path(file.string());
    choose(w->menu(), kMenuOpen);
    ASSERT_EQ(w->pane()->grid()->server()->recCount(), 3);
    w->control<QCheckBox>(QStringLiteral("summaryReportCheck"))->setChecked(true);
    click(*w, c.run);
    const std::size_t asked = prompter.messages().size();
    choose(w->menu(), kMenuExit);
    EXPECT_EQ(prompter.messages().size(), asked) << prompter.messages().back();
    ASSERT_EQ(current(), nullptr);
    // An amount typed: the question comes.
    w = open();
    ASSERT_NE(w, nullptr);
    prompter.path(file.string());
    choose(w->menu(), kMenuOpen);
    ASSERT_TRUE(w->pane()->grid()->editCell(1, kRationAmount, "2"));
    const std::size_t edited = prompter.messages().size();
    prompter.answer(Answer::No);
    choose(w->menu(), kMenuExit);
    ASSERT_EQ(prompter.messages().size(), edited + 1);
    EXPECT_EQ(prompter.messages().back(),
              "Data about the file EVAL.MAK has changed...\n\nDo you want to save?");
    EXPECT_EQ(current(), nullptr);
  }
}

TEST_F(EvaluationWindow, FeedMatrixViewerShowsTheRationsLibraryRows) {
  SampleEvaluationWindow* w = open();
  ASSERT_NE(w, nullptr);
  describe(*w, "Lactating Cow");
  threeFeeds(*w);
  bool shown = false;
  prompter.modal([&](ModalDialog& m) {
    auto& viewer = dynamic_cast<Nrc2001FeedMatrixViewer&>(m);
    QAbstractItemModelTester tester(viewer.grid()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(viewer.windowTitle(), "Feed Ingredients-Nutrient Matrix");
    ArrayServer* s = viewer.grid()->server();
    EXPECT_EQ(s->recCount(), 3);
    for (long r = 1; r <= 3; ++r) {
      EXPECT_EQ(s->valueAt(r, 1), problem::sampleRation[static_cast<std::size_t>(r - 1)][0]) << r;
    }
    EXPECT_EQ(viewer.grid()->column(1).caption, "\r\nCod");
    EXPECT_EQ(viewer.grid()->column(2).caption, "\r\nFeed Ingredient Name");
    EXPECT_EQ(viewer.grid()->column(6).caption, "DM,\r\n%");
    EXPECT_EQ(viewer.grid()->frozenColumns(), 2);
    EXPECT_FALSE(viewer.grid()->column(6).editable);
    const QModelIndex first = viewer.grid()->model()->index(0, 6);
    EXPECT_EQ(viewer.grid()->model()->data(first, Qt::BackgroundRole).value<QColor>(),
              QColor(128, 128, 128));
    viewer.resize(1300, 520);
    viewer.show();
    QApplication::processEvents();
    const fs::path shot = vexa::test::artifactDir() / "nrc2001_feed_matrix_viewer.png";
    EXPECT_TRUE(viewer.grab().save(QString::fromStdString(shot.string())));
    shown = true;
    viewer.okButton();
    return 1;
  });
  choose(w->menu(), kMenuFeedMatrix);
  EXPECT_TRUE(shown);
  // Without ONRC01BMDESC.DBF: its warning and an empty grid.
  fs::remove(win::findFileNoCase(win::dataRoot(), "ONRC01BMDESC.DBF"));
  prompter.modal([](ModalDialog& m) {
    auto& viewer = dynamic_cast<Nrc2001FeedMatrixViewer&>(m);
    EXPECT_EQ(viewer.grid()->server(), nullptr);
    EXPECT_TRUE(viewer.matrix().fields.empty());
    viewer.okButton();
    return 1;
  });
  choose(w->menu(), kMenuFeedMatrix);
  EXPECT_EQ(prompter.messages().back(), "ONRC01BMDESC.DBF file not found..!");
  EXPECT_EQ(prompter.shown().back().caption, "OMAT_SHOW_WIND");
}

class EvaluationStart : public vexa::test::StartTest {
 protected:
  void TearDown() override {
    StartTest::TearDown();
    test::clearSample();
  }
};

TEST_F(EvaluationStart, ASampleRationFileOnTheCommandLineOpensInTheWindow) {
  ManualClock clock;
  makeTables();
  writeLibrary();
  const fs::path file = win::dataFolder() / "HERD.MAK";
  {
    SampleWindow sample;
    ASSERT_TRUE(animalFromDialog(test::animalOf("Dry Cow"), sample.animal));
    problem::sampleAnimalDefined = true;
    problem::sampleRation = {{48.0, rt::PadR("Corn silage, typical", 35), n("10.000"),
                          std::string(11, ' '), std::string(11, ' ')}};
    sample.hasUnsavedChanges = true;
    sample.hooks.askNewName = [] { return std::optional<std::string>("HERD"); };
    ASSERT_TRUE(sample.saveFile());
    ASSERT_TRUE(sample.closeWindow());
  }
  MainWindow* shell = start({"vexa", file.string()});
  ASSERT_NE(shell, nullptr);
  QApplication::processEvents();
  auto* w = dynamic_cast<SampleEvaluationWindow*>(shell->dataWindowOfClass(kEvaluationWindowName));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "NRC-2001 Ration Evaluation Module - HERD.MAK");
  EXPECT_EQ(w->pane()->grid()->server()->recCount(), 1);
  EXPECT_EQ(w->text(QStringLiteral("descriptionLine1Label")), "Type: Dry Cow");
  EXPECT_FALSE(shell->leftPaneShown());
  w->control<QCheckBox>(QStringLiteral("summaryReportCheck"))->setChecked(true);
  w->control<QPushButton>(QStringLiteral("reportButton"))->click();
  QApplication::processEvents();
  EXPECT_NE(w->report()->toPlainText().indexOf(QStringLiteral("SUMMARY REPORT")), -1);
}

// --- the evaluation run ------------------------------------------------------------------------

// The report of the model for the window's ration, reached by another road: each feed read from
// the library table by its code, the window's animal, lines and amounts.
std::string expectedReport(SampleEvaluationWindow& w, const std::vector<int>& options) {
  EncipheredTableServer library(win::findFileNoCase(win::dataRoot(), "ONRC01KUMAD.DBF"), false, true);
  EXPECT_TRUE(library.isOpen());
  EvalInput in;
  entry::RationGrid& g = w.ration().grid();
  for (long r = 1; r <= g.count(); ++r) {
    dbf::Table& t = library.table();
    for (t.goTop(); !t.eof(); t.skip()) {
      if (t.getNumber("CODE") != g.number(r, 1)) continue;
      in.ration.push_back(*rationRowFromRecord(library, g.number(r, kRationAmount),
                                               g.number(r, kRationPrice))
                               .row);
      break;
    }
  }
  in.DMI = rt::Val(g.amountFooter);
  in.animal = w.sample().animal.animalValues;
  in.descLines = w.sample().animal.animalDescriptionLines;
  in.reportParts = options;
  in.currency = entry::priceCurrency();  // the open problem's money, as the window passes it
  QString text = QString::fromStdString(evaluateNrc2001Ration(in).result.SREPORT);
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toStdString();
}

// The cells of a nutrient row of the nutrient window.
std::vector<std::string> nutrientLimits(entry::NutrientEntryWindow& n, const std::string& name) {
  ArrayServer& s = *n.grid()->server();
  for (long r = 1; r <= s.recCount(); ++r) {
    if (rt::AllTrim(std::get<std::string>(s.valueAt(r, s.fieldPos("BMNAME")))) != name) continue;
    return {std::get<std::string>(s.valueAt(r, s.fieldPos("BMFIX"))),
            std::get<std::string>(s.valueAt(r, s.fieldPos("BMLLIMIT"))),
            std::get<std::string>(s.valueAt(r, s.fieldPos("BMULIMIT")))};
  }
  return {"missing"};
}

TEST_F(EvaluationWindow, RoadFromTheMilkExampleToItsNutrientLimits) {
  ManualClock clock;
  clock.setLocalTime(rt::Date::fromYmd(2024, 3, 5), 9, 15);
  openExampleProblem();
  SampleEvaluationWindow* w = open();
  ASSERT_NE(w, nullptr);
  describe(*w, "Lactating Cow");
  // The report options fit the animal; "Select All" is on.
  EXPECT_TRUE(w->control(QStringLiteral("selectAllButton"))->isEnabled());
  EXPECT_TRUE(w->control(QStringLiteral("reserveRequirementsCheck"))->isEnabled());
  threeFeeds(*w);
  click(*w, "hundredPercentButton");
  // DMI Estimate: the ration becomes the model's intake, by the percentages.
  click(*w, "estimateDmiButton");
  grid::Grid* g = w->pane()->grid();
  const double estimate = rt::Val(g->footer(kRationAmount));
  EXPECT_GT(estimate, 15);
  EXPECT_EQ(cell(*w, 1, kRationAmount), rt::Str(roundDecimals(estimate * 0.5, 3), 11, 3));
  EXPECT_EQ(g->footer(kRationPercent), n("100.00"));
  EXPECT_NE(w->report()->toPlainText().toStdString().find("NEl balance (Mcal/day): "),
            std::string::npos);
  // "&Get Report" with the summary: the pane holds the model's report for that ration.
  w->control<QCheckBox>(QStringLiteral("summaryReportCheck"))->setChecked(true);
  click(*w, "reportButton");
  const std::string pane = w->report()->toPlainText().toStdString();
  EXPECT_EQ(pane, expectedReport(*w, {1}));
  EXPECT_NE(pane.find("05/03/2024"), std::string::npos) << pane.substr(0, 300);
  EXPECT_EQ(g->footer(kRationAmount), rt::Str(estimate, 11, 3));  // a report run keeps it
  ASSERT_TRUE(w->control(QStringLiteral("transferNutrientNeedsButton"))->isEnabled());
  window->mdiArea()->setActiveSubWindow(w);
  shoot(*window, "nrc2001_window_report.png");
  // Transfer, Yes: the example's limits give way to the model's.
  const std::vector<RequirementRow> rows = w->sample().kept.rows();
  prompter.answer(Answer::Yes);
  click(*w, "transferNutrientNeedsButton");
  // The question, which says what the transfer changes (the upper limits it drops, the
  // intake and the limits kept per day for the old one), then the notice of the model's rows
  // the example has no nutrient for, which sends nobody to add a nutrient the Add Nutrient list
  // does not offer (this home's program matrix defines only DM).
  ASSERT_GE(prompter.shown().size(), 2u);
  EXPECT_EQ(prompter.shown()[prompter.shown().size() - 2].text,
            "Should the calculated nutrient needs be replaced by existing ones?\n\n"
            "Note: Only the same type of animal and standard nutrient names are valid.\n\n"
            "New limits from the model: DMI, NE_L, CP, NDF, NFC, CALCIUM, PHOSPHORUS.\n"
            "Upper limits removed (the model sets none): NE_L (38.000), CP (3960.000), NDF (8.800).\n"
            "The dry-matter intake changes from 22.00 to 23.44 kg/day.\n"
            "The limits kept per day (the feed limits, the feed-group limits) were set for the old "
            "intake of 22.00 kg/day: they now stand for other shares of the ration.");
  const std::string notice = prompter.shown().back().text;
  EXPECT_EQ(notice, entry::rowsNotTakenNotice(rows, problem::activeProblem().nutrientNames).value_or(""));
  EXPECT_EQ(notice.find("The Add Nutrient list offers"), std::string::npos) << notice;
  EXPECT_NE(notice.find("No nutrient of the selected matrix has the names ADF, EE, RDP, RUP,"),
            std::string::npos)
      << notice;
  prompter.answer(Answer::No);
  choose(w->menu(), kMenuExit);
  EXPECT_EQ(current(), nullptr);
  QAction* nutrients = menu().action(cmd::ID_NUTRIENT_DATA);
  ASSERT_TRUE(nutrients && nutrients->isEnabled());
  nutrients->trigger();
  QApplication::processEvents();
  auto* n = dynamic_cast<entry::NutrientEntryWindow*>(window->dataWindowOfClass(entry::kNutrientWindowName));
  ASSERT_NE(n, nullptr);
  for (const char* name : {"NE_L", "CP"}) {
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const RequirementRow& r) {
      return rt::AllTrim(r[0]) == name;
    });
    ASSERT_NE(row, rows.end()) << name;
    EXPECT_EQ(nutrientLimits(*n, name),
              (std::vector<std::string>{(*row)[2], (*row)[3], (*row)[4]}))
        << name;
    EXPECT_FALSE(rt::IsBlank((*row)[3])) << name;
  }
  EXPECT_EQ(problem::activeProblem().animalDescriptionLines.front(), "Type: Pregnant/Lactating Cow");
}

TEST_F(EvaluationWindow, ANutrientAddedToTheLibraryLeavesTheReportAsItWas) {
  ManualClock clock;
  clock.setLocalTime(rt::Date::fromYmd(2024, 3, 5), 9, 15);
  const auto report = [this] {
    SampleEvaluationWindow* w = open();
    EXPECT_NE(w, nullptr);
    if (!w) return std::string();
    describe(*w, "Dry Cow");
    threeFeeds(*w);
    for (const char* box : {"summaryReportCheck", "energyProteinSupplyCheck", "mineralVitaminRequirementsCheck"}) {
      w->control<QCheckBox>(QString::fromLatin1(box))->setChecked(true);
    }
    click(*w, "reportButton");
    const std::string text = w->report()->toPlainText().toStdString();
    prompter.answer(Answer::No);
    w->close();
    QApplication::processEvents();
    return text;
  };
  const std::string before = report();
  ASSERT_FALSE(before.empty());
  // The nutrient editor's save: a nutrient after DM, the library rebuilt with its column.
  std::optional<std::vector<matrices::NutrientDefinition>> defs =
      matrices::readDefinitions(problem::MatrixKind::Nrc);
  ASSERT_TRUE(defs && defs->size() > 2);
  defs->insert(defs->begin() + 1, {0, "Extra nutrient", "XNUT", "%", 2});
  for (std::size_t i = 0; i < defs->size(); ++i) (*defs)[i].number = static_cast<int>(i) + 1;
  ASSERT_TRUE(matrices::saveProblem(problem::MatrixKind::Nrc, *defs, true, true).ok);
  EXPECT_EQ(report(), before);
  // The second ration was read from the rebuilt library, its new field among the others.
  ASSERT_GT(problem::sampleFeedMatFields.size(), 6u);
  EXPECT_EQ(problem::sampleFeedMatFields[6], "XNUT");
}

TEST_F(EvaluationWindow, PrintGoesIntoAPdfByEveryRoad) {
  SampleEvaluationWindow* w = open();
  ASSERT_NE(w, nullptr);
  describe(*w, "Dry Cow");
  threeFeeds(*w);
  w->control<QCheckBox>(QStringLiteral("summaryReportCheck"))->setChecked(true);
  click(*w, "reportButton");
  ASSERT_FALSE(w->report()->toPlainText().isEmpty());
  const fs::path folder = vexa::test::artifactDir() / "nrc2001_print";
  fs::create_directories(folder);
  int i = 0;
  for (const std::function<void()>& road : std::vector<std::function<void()>>{
           [&] { click(*w, "printButton"); },
           [&] { choose(w->menu(), kMenuPrint); },
           [&] {
             w->menu()->toolbarAction(kMenuPrint)->trigger();
             QApplication::processEvents();
           }}) {
    const fs::path pdf = folder / ("report" + std::to_string(++i) + ".pdf");
    fs::remove(pdf);
    PrintSetup setup;
    setup.outputFile = pdf.string();
    prompter.printer(setup);
    road();
    EXPECT_EQ(prompter.shown().back().kind, "printer") << i;
    ASSERT_TRUE(fs::exists(pdf)) << i;
    EXPECT_GT(fs::file_size(pdf), 1000u) << i;
    // Every line of the report is one printed line, its columns under their headings.
    EXPECT_EQ(vexa::test::printedLines(pdf), vexa::test::squeezedLines(w->report()->toPlainText().toStdString()))
        << i;
  }
  // Cancel in the printer dialog prints nothing.
  prompter.printer(std::nullopt);
  click(*w, "printButton");
  // Printer Settings keeps the choice for the next print.
  PrintSetup kept;
  kept.outputFile = (folder / "kept.pdf").string();
  prompter.printer(kept);
  click(*w, "printerSettingsButton");
  EXPECT_EQ(prompter.shown().back().caption, "Printer Settings");
}

TEST_F(EvaluationWindow, ReportOptionsFollowTheAnimal) {
  SampleEvaluationWindow* w = open();
  ASSERT_NE(w, nullptr);
  const char* const names[] = {"summaryReportCheck",  "energyProteinSupplyCheck", "aminoAcidSupplyCheck", "dryMatterIntakeCheck",
                               "maintenanceRequirementsCheck", "growthRequirementsCheck", "targetWeightGainCheck",  "pregnancyRequirementsCheck",
                               "lactationRequirementsCheck",  "reserveRequirementsCheck",  "mineralVitaminRequirementsCheck"};
  auto states = [&](bool enabled) {
    std::string s;
    for (const char* name : names) {
      auto* box = w->control<QCheckBox>(QString::fromLatin1(name));
      s += (enabled ? box->isEnabled() : box->isChecked()) ? 'x' : '.';
    }
    return s;
  };
  // A heifer, then a calf: the boxes of the sections its evaluation has.
  describe(*w, "Breeding Heifer");
  EXPECT_EQ(states(true), "xxxxxxxxx.x");
  click(*w, "selectAllButton");
  EXPECT_EQ(states(false), "xxxxxxxxx.x");
  EXPECT_EQ(w->text(QStringLiteral("selectAllButton")), "Deselect All");
  click(*w, "selectAllButton");
  EXPECT_EQ(states(false), "...........");
  w->control<QCheckBox>(QStringLiteral("lactationRequirementsCheck"))->setChecked(true);
  describe(*w, "Calf/Veal");
  EXPECT_EQ(states(true), "x.........x");
  click(*w, "selectAllButton");
  EXPECT_EQ(states(false), "x.......x.x");  // the tick left on a disabled box stays
  EXPECT_EQ(reportOption(w->optionTicks(), w->sample().animal.animalDescriptionLines), (std::vector<int>{1, 11}));
  describe(*w, "Dry Cow");
  EXPECT_EQ(states(true), "xxxxxxxxxxx");
}

// A run the model refuses says why in the user's words, with the value, and leaves the ration
// as it was; the report of the run before stays only marked as that run's, once however often
// runs are refused, until a run goes through.
TEST_F(EvaluationWindow, ARefusedRunMarksTheReportAsThePreviousRuns) {
  // One time on every report heading, so that two reports of one ration compare equal.
  ManualClock clock;
  clock.setLocalTime(rt::Date::fromYmd(2024, 3, 5), 9, 15);
  SampleEvaluationWindow* w = open();
  ASSERT_NE(w, nullptr);
  // Checks before the model: no animal.
  click(*w, "reportButton");
  EXPECT_EQ(prompter.messages().back(), "Animal descriptions were not made...");
  EXPECT_TRUE(w->report()->toPlainText().isEmpty());
  describe(*w, "Breeding Heifer");
  threeFeeds(*w);
  w->control<QCheckBox>(QStringLiteral("summaryReportCheck"))->setChecked(true);
  click(*w, "reportButton");
  const QString report = w->report()->toPlainText();
  ASSERT_FALSE(report.isEmpty());
  ASSERT_FALSE(report.contains(QString::fromLatin1(entry::kPreviousRunNote)));
  // The model refuses a negative gain: its caption and message, and the ration stays.
  const AnimalValue gain = w->sample().animal.animalValues[23];
  w->sample().animal.animalValues[23] = std::string("-100");
  const std::string footer = w->pane()->grid()->footer(kRationAmount);
  for (const char* button : {"estimateDmiButton", "reportButton"}) {
    SCOPED_TRACE(button);
    click(*w, button);
    EXPECT_EQ(prompter.shown().back().caption, "Error...");
    EXPECT_EQ(prompter.shown().back().text,
              "The live weight gain must not be below 0 g/day (entered: -100 g/day).");
    EXPECT_EQ(w->report()->toPlainText(),
              QString::fromLatin1(entry::kPreviousRunNote) + QStringLiteral("\n\n") + report);
    EXPECT_EQ(w->pane()->grid()->footer(kRationAmount), footer);
    EXPECT_FALSE(w->control(QStringLiteral("transferNutrientNeedsButton"))->isEnabled());
  }
  window->mdiArea()->setActiveSubWindow(w);
  shoot(*window, "nrc2001_window_previous_report.png");
  // A run that goes through shows its own report, unmarked.
  w->sample().animal.animalValues[23] = gain;
  click(*w, "reportButton");
  EXPECT_EQ(w->report()->toPlainText(), report);
}

// The grid refuses at entry an amount no animal eats, typed or pasted, naming the limit of the
// basis in force; the cell keeps its amount.
TEST_F(EvaluationWindow, TheGridRefusesAnAmountNoAnimalEats) {
  SampleEvaluationWindow* w = open();
  ASSERT_NE(w, nullptr);
  describe(*w, "Lactating Cow");
  threeFeeds(*w);
  grid::Grid* g = w->pane()->grid();
  const int beeps = prompter.beeps();
  g->editCell(1, kRationAmount, "99999999");
  EXPECT_EQ(cell(*w, 1, kRationAmount), n("10.000"));
  EXPECT_EQ(prompter.beeps(), beeps + 1);
  EXPECT_EQ(prompter.messages().back(),
            "No animal eats 99999999.000 kg of one feed a day: an amount on the dry matter basis "
            "must not be above 100 kg/day.");
  EXPECT_EQ(g->footer(kRationAmount), n("20.000"));
  // Pasted the same.
  g->setCurrentColumn(kRationAmount);
  g->view()->setFocus();
  g->server()->goTo(2);
  gridClipboard().set("99999999");
  w->pane()->pasteClipboard();
  EXPECT_EQ(cell(*w, 2, kRationAmount), n("3.500"));
  EXPECT_EQ(prompter.beeps(), beeps + 2);
  // As fed the limit is that of the as-fed basis and of the dry matter the amount holds: of a
  // feed of about 87 % dry matter 100 kg passes, 400 kg (about 348 kg of dry matter) does not,
  // and 5000 kg is beyond the as-fed limit.
  w->control<QRadioButton>(QStringLiteral("airDryRadio"))->click();
  QApplication::processEvents();
  ASSERT_FALSE(w->ration().dryMatterBasis);
  const double dryMatter = w->ration().grid().dryMatter(1);
  ASSERT_GT(dryMatter, 80);
  ASSERT_TRUE(g->editCell(1, kRationAmount, "100"));
  EXPECT_EQ(cell(*w, 1, kRationAmount), n("100.000"));
  g->editCell(1, kRationAmount, "400");
  EXPECT_EQ(cell(*w, 1, kRationAmount), n("100.000"));
  EXPECT_EQ(prompter.messages().back(),
            "No animal eats 400.000 kg of this feed a day: with " +
                rt::AllTrim(rt::Str(dryMatter, 0, 1)) + " % dry matter it is " +
                rt::AllTrim(rt::Str(400 * dryMatter / 100, 0, 3)) +
                " kg of dry matter, and an amount must not be above 100 kg of dry matter a day.");
  g->editCell(1, kRationAmount, "5000");
  EXPECT_EQ(cell(*w, 1, kRationAmount), n("100.000"));
  EXPECT_EQ(prompter.messages().back(),
            "No animal eats 5000.000 kg of one feed a day: an amount on the as-fed basis must not "
            "be above 1000 kg/day.");
}

// Amounts typed keep their proportions through every button that scales the ration to an
// intake: the % column follows the amounts as they are typed (also after "&% 100" set it from
// other amounts), and "DMI Estimate", "% of DMI" and "&Change Tot. Amount" spread their total
// by it.
TEST_F(EvaluationWindow, TypedAmountsKeepTheirProportionsThroughEveryScalingButton) {
  SampleEvaluationWindow* w = open();
  ASSERT_NE(w, nullptr);
  describe(*w, "Lactating Cow");
  threeFeeds(*w);
  click(*w, "hundredPercentButton");  // the shares of 10, 3.5 and 6.5 kg
  grid::Grid* g = w->pane()->grid();
  ASSERT_EQ(cell(*w, 1, kRationPercent), n("50.00"));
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

  click(*w, "estimateDmiButton");
  EXPECT_GT(proportionsKept("DMI Estimate"), 15);  // the cow's intake

  typeAmounts();
  click(*w, "dmiButton");
  EXPECT_NEAR(proportionsKept("% of DMI"), 4.5, 0.002);

  typeAmounts();
  prompter.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<TotalChangeWindow&>(m);
    d.setText(QStringLiteral("totalAmountEdit"), QStringLiteral("18"));
    d.okButton();
    return d.result();
  });
  click(*w, "totalChangeButton");
  EXPECT_NEAR(proportionsKept("Change Tot. Amount"), 18, 0.002);
  EXPECT_EQ(cell(*w, 2, kRationAmount), n("12.001"));
}

// F3, the key of Help Context, opens the window's own help page.
TEST_F(EvaluationWindow, F3OpensTheWindowsHelpPage) {
  window->show();
  SampleEvaluationWindow* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->menu()->action(kMenuHelpContext)->text(), "&Help Context\tF3");
  EXPECT_EQ(vexa::test::pageAfterKey(*window, *w, w->pane()->grid()->view(), Qt::Key_F3),
            "nrc2001_dairy.html");
}

// A problem of one nutrient (DM) and two feeds, saved and open: too few rows for the active
// matrix's writing.
void openSmallProblem(const fs::path& file) {
  problem::ActiveProblem p = problem::fixture::sampleProblem(2, 1, 0, 1);
  dbf::Table::create(file, problem::rvdLayoutFields());
  problem::activeProblem() = p;
  problem::activeProblem().setAllChanged();
  problem::activeProblem().problemFileServer = std::make_shared<TableServer>(file, true);
  problem::ProblemWriter writer;
  ASSERT_TRUE(writer.succeeded()) << writer.errorText();
}

TEST_F(EvaluationWindow, TransferIntoASmallProblemUpdatesTheMainMenu) {
  openSmallProblem(win::dataFolder() / "SMALL.RVD");
  window->enableMenuCommands();
  ASSERT_FALSE(menu().isEnabled(cmd::ID_MATRIX_WRITING));
  SampleEvaluationWindow* w = open();
  ASSERT_NE(w, nullptr);
  describe(*w, "Lactating Cow");
  threeFeeds(*w);
  click(*w, "reportButton");
  ASSERT_TRUE(w->control(QStringLiteral("transferNutrientNeedsButton"))->isEnabled());
  click(*w, "transferNutrientNeedsButton");
  // The feeds stay; the test's home has no matrix records of them (a notice names them), and
  // its program definitions hold only DM (a notice of the rows without a column follows).
  EXPECT_THAT(prompter.messages(), ::testing::Not(::testing::Contains("Add the feed ingredients again...")));
  EXPECT_THAT(prompter.messages(), ::testing::Contains(::testing::StartsWith("The feed ingredients stay in the problem.")));
  EXPECT_EQ(problem::activeProblem().feedNames.size(), 2u);
  EXPECT_EQ(problem::activeProblem().nutrientNames.size(), w->sample().kept.rows().size());
  // The new nutrients with the kept feeds are rows enough: the main menu follows.
  EXPECT_TRUE(menu().isEnabled(cmd::ID_MATRIX_WRITING));
  // No problem open: a run leaves Transfer off. The transfer changed the problem; its
  // question at File > Close is answered No, as the window's own question is.
  prompter.answer(Answer::No);
  choose(w->menu(), kMenuExit);
  prompter.answer(Answer::No);
  ASSERT_TRUE(menu().trigger(cmd::ID_CLOSE));
  QApplication::processEvents();
  w = open();
  ASSERT_NE(w, nullptr);
  describe(*w, "Lactating Cow");
  threeFeeds(*w);
  click(*w, "reportButton");
  EXPECT_FALSE(w->control(QStringLiteral("transferNutrientNeedsButton"))->isEnabled());
}

// A ".MAK" saved with shares that are not those of its amounts (an older file, or one edited by
// hand), or with none, opens with the % column the shares of the amounts, as typing them makes
// it: "% of DMI" and "DMI Estimate" then keep the proportions of the amounts.
TEST_F(EvaluationWindow, AFileWithStaleOrBlankSharesOpensWithTheSharesOfItsAmounts) {
  SampleEvaluationWindow* w = open();
  ASSERT_NE(w, nullptr);
  prompter.modal(typeFileName("Herd 2"));
  choose(w->menu(), kMenuNew);
  const fs::path file = win::dataFolder() / "Herd 2.MAK";
  describe(*w, "Lactating Cow");
  threeFeeds(*w);
  grid::Grid* g = w->pane()->grid();
  const std::vector<double> typed = {1, 3, 2};
  vexa::test::typeAmounts(*g, typed);
  choose(w->menu(), kMenuSave);
  choose(w->menu(), kMenuClose);
  for (const vexa::test::StoredShares& stored : vexa::test::kStoredShares) {
    SCOPED_TRACE(stored.what);
    vexa::test::storeShares(file, stored);
    prompter.path(file.string());
    choose(w->menu(), kMenuOpen);
    ASSERT_EQ(g->server()->recCount(), 3);
    vexa::test::expectSharesOfOneThreeTwo(*g);
    EXPECT_FALSE(w->sample().hasUnsavedChanges) << "the amounts are those of the file";
    const std::size_t messages = prompter.messages().size();
    click(*w, "estimateDmiButton");
    EXPECT_EQ(prompter.messages().size(), messages) << prompter.messages().back();
    EXPECT_GT(vexa::test::proportionsKept(*g, typed), 15);  // the cow's intake
    prompter.answer(Answer::No);
    choose(w->menu(), kMenuClose);
  }
}

// Deleting the last feed empties the grid at once and says nothing more than the question: no
// message about amounts to enter, no deleted row left drawn behind a message box.
TEST_F(EvaluationWindow, DeletingTheLastFeedEmptiesTheGridWithoutAWord) {
  SampleEvaluationWindow* w = open();
  ASSERT_NE(w, nullptr);
  describe(*w, "Lactating Cow");
  prompter.modal(pickFeeds({kFeeds[0]}));
  choose(w->menu(), kMenuAddFeed);
  grid::Grid* g = w->pane()->grid();
  ASSERT_EQ(g->server()->recCount(), 1);
  ASSERT_TRUE(g->editCell(1, kRationAmount, "10"));
  g->view()->setFocus();
  const std::size_t shown = prompter.shown().size();
  prompter.answer(Answer::Yes);
  choose(w->menu(), kMenuDeleteFeed);
  ASSERT_EQ(prompter.shown().size(), shown + 1);
  EXPECT_EQ(prompter.shown().back().text, "The selected feed item is being deleted!");
  EXPECT_TRUE(problem::sampleRation.empty());
  EXPECT_EQ(g->server()->recCount(), 0);
  EXPECT_EQ(g->model()->rowCount(), 0);
  EXPECT_EQ(g->footer(kRationAmount), n(""));
  EXPECT_EQ(g->footer(kRationPercent), n(""));
  EXPECT_FALSE(w->menu()->isEnabled(kMenuDeleteFeed));
}

// What is typed into an amount cell with the keyboard reaches the cell's check as typed: "1e3",
// "abc" and "-5" are refused with the model dialogs' message, never stored as 13, 0 or 5; an
// amount typed and entered stores without a warning of the grid's editor.
TEST_F(EvaluationWindow, TypedAmountsAreRefusedAsTypedAndEditingLeavesNoWarning) {
  window->show();
  SampleEvaluationWindow* w = open();
  ASSERT_NE(w, nullptr);
  describe(*w, "Lactating Cow");
  threeFeeds(*w);
  grid::Grid* g = w->pane()->grid();
  const vexa::test::QtWarnings warnings;
  const auto typeInto = [&](long row, const char* text) {
    vexa::test::typeIntoCell(*g, row, kRationAmount, text);
  };
  struct Case {
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {"1e3",
       "An amount on the dry matter basis must be a number between 0 and 100 kg/day; \"1e3\" is "
       "not a number."},
      {"abc",
       "An amount on the dry matter basis must be a number between 0 and 100 kg/day; \"abc\" is "
       "not a number."},
      {"-5", "An amount on the dry matter basis must lie between 0 and 100 kg/day; it is -5."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    typeInto(2, c.typed);
    EXPECT_EQ(cell(*w, 2, kRationAmount), n("3.500"));
    ASSERT_FALSE(prompter.messages().empty());
    EXPECT_EQ(prompter.messages().back(), c.message);
  }
  typeInto(2, "4,25");
  EXPECT_EQ(cell(*w, 2, kRationAmount), n("4.250"));
  EXPECT_EQ(g->footer(kRationAmount), n("20.750"));
  typeInto(3, "7");
  EXPECT_EQ(cell(*w, 3, kRationAmount), n("7.000"));
  EXPECT_EQ(warnings.texts(), std::vector<std::string>{});
}

// Prices are in the open problem's money, as in the NASEM window: the price column says so, and
// so does the report's cost per day.
TEST_F(EvaluationWindow, PricesAndCostsAreInTheProblemsCurrency) {
  problem::activeProblem().parameterItems = {"G", "1.000", "TL", "Kg"};
  SampleEvaluationWindow* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->pane()->grid()->column(kRationPrice).caption, "Price,\r\nTL/kg");
  describe(*w, "Lactating Cow");
  threeFeeds(*w);
  ASSERT_TRUE(w->pane()->grid()->editCell(1, kRationPrice, "12"));
  w->control<QCheckBox>(QStringLiteral("summaryReportCheck"))->setChecked(true);
  click(*w, "reportButton");
  const std::string report = w->report()->toPlainText().toStdString();
  EXPECT_NE(report.find("%, DM     Cost, TL/d"), std::string::npos) << report;
  EXPECT_EQ(report.find("Cent"), std::string::npos);
  problem::activeProblem().parameterItems.clear();
}

}  // namespace
}  // namespace vexa::nrc2001
