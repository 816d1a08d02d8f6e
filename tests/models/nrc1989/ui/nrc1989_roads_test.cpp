// The NRC-1989 estimate reached as a user reaches it: the nutrient window's and a nutrient
// pane's "&NRC-NRQ Estimates" (the limits handed over by name, kept with the type and its
// inputs after save and reopen), Report > Nutrient Requirements > NRC-Estimates and the
// navigation item (FENQ_SBIH.TXT shown in the report editor), Cancel in each dialog, and the
// four windows shown with their state, pictured into build/artifacts/.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/ui/navigation_pane.h"
#include "app/ui/shell_fixture.h"
#include "common/command_ids.h"
#include "common/data_servers.h"
#include "common/requirement_models.h"
#include "dialogs/nrc_model_choice.h"
#include "entry/ui/nutrient_panes.h"
#include "entry/ui/nutrient_window.h"
#include "models/nrc1989/input_dialogs.h"
#include "models/nrc1989/report.h"
#include "models/nrc1989/requirement_estimate.h"
#include "models/nrc1989/ui/install.h"
#include "models/nrc1989/ui/windows.h"
#include "optimizer/small_ration.h"
#include "platform/prompt/clock.h"
#include "platform/rt/dates.h"
#include "platform/rt/strings.h"
#include "platform/win/places.h"
#include "problem/problem_reader.h"
#include "problem/problem_writer.h"
#include "reports/current_report.h"
#include "reports/report_text.h"
#include "reports/ui/report_editors.h"
#include "support/test_support.h"

namespace vexa::nrc1989 {
namespace {

namespace fs = std::filesystem;
using problem::activeProblem;
namespace nutrientCell = problem::nutrientCell;

// Each modal action casts the dialog the prompter shows to the type it expects. A reference
// dynamic_cast throws std::bad_cast on any other dialog, so the actions must be queued in the
// order the dialogs appear. This one presses OK in the NRC model choice.
ScriptedPrompter::ModalAction chooseNrc89() {
  return [](ModalDialog& m) { return dynamic_cast<dialogs::NrcModelChoice&>(m).okClicked(); };
}
// The type radio is clicked before the detailed radio, so the type's own handling of the report
// kind comes first. For the bull that handling turns detailed off, as the window test below shows.
ScriptedPrompter::ModalAction chooseType(const char* button, bool detailed = false) {
  return [button, detailed](ModalDialog& m) {
    auto& t = dynamic_cast<CattleTypeDialog&>(m);
    t.buttonClicked(button);
    if (detailed) t.buttonClicked("detailedRadio");
    return t.okClicked();
  };
}
// The edit is changed and then left, the same as typing followed by a Tab. Leaving the edit is the
// step where the windows check and format a value.
void typeInto(InputDialog& d, const char* edit, const char* text) {
  d.edits.editChanged(edit, text);
  d.edits.leave(edit);
}
// A heifer: 250 kg, 700 g/day, female small breed.
int describeHeifer(ModalDialog& m) {
  // Returns 1 when OK is accepted and 0 when it is refused. That is the modal result the prompter
  // passes back to the caller of the dialog.
  auto& d = dynamic_cast<GrowingCattleDialog&>(m);
  typeInto(d, "liveWeightEdit", "250");
  typeInto(d, "expectedWeightGainEdit", "700");
  d.buttonClicked("femaleSmallBreedRadio");
  return d.okClicked() ? 1 : 0;
}
// The lactating cow used by the report-menu test: 600 kg, 30 kg milk, 3.5 fat, day 200, 2
// pregnancies. The feed status is never touched, so the byte-for-byte report comparison depends on
// the dialog starting at requirement level.
int describeCow(ModalDialog& m) {
  auto& d = dynamic_cast<CowDialog&>(m);
  typeInto(d, "liveWeightEdit", "600");
  typeInto(d, "milkYieldEdit", "30");
  typeInto(d, "milkFatTestEdit", "3.5");
  typeInto(d, "pregnancyDayEdit", "200");
  typeInto(d, "pregnancyCountEdit", "2");
  return d.okClicked() ? 1 : 0;
}
// The same heifer that describeHeifer types in, given as model input. Energy 1.0 matches the
// dialog's preset "1.00". Breed code 2 is the size the dialog takes after femaleSmallBreedRadio,
// which the save-and-reopen test reads back.
Nrc1989Input heifer() {
  Nrc1989Input in;
  in.IANIMALTYPE = kGrowingCattle;
  in.NLIVEWT = 250;
  in.NENERGYCONC = 1.0;
  in.NDAILYGAIN = 700;
  in.IBREEDTYPE = 2;
  return in;
}

// A minimal owner for a nutrient pane. Only the changed flag is kept, so a test can see that the
// pane reported new limits. Every other hook does nothing.
class TestOwner : public QWidget, public entry::CompositeNutrientOwner {
 public:
  void setNutrientsChanged(bool on) override { changed = on; }
  bool nutrientsChanged() const override { return changed; }
  void resetSolutionState() override {}
  void showAnimalDescriptionLabels() override {}
  void enableMenuCommands() override {}
  bool changed = false;
};

class Nrc1989Roads : public test::WindowTest {
 protected:
  // Builds a problem into which the heifer's limits can be handed. There is one nutrient per
  // requirement row and one feed, and an empty RVD table for the writer and reader to use.
  void SetUp() override {
    WindowTest::SetUp();
    installNrc1989Model();
    // The clock is fixed before the expected estimate is computed. Any date or time the runs stamp
    // then stays the same across every path in the test.
    clock.setLocalTime(rt::Date::fromYmd(2026, 12, 11), 9, 5, 7);
    // In the report tests mode 2 is the run that writes a report file. This mode-1 run yields the
    // requirement table that the dialogs hand over, which expectLimits compares against.
    expected = estimateRequirements(heifer(), 1);
    ASSERT_TRUE(expected.decimalsChanged);
    problem::ActiveProblem p;
    p.nutrientSystem = 1;
    p.entryMode = problem::kDryMatter;
    p.parameterItems = {"1", "1", "TL", "Kg"};
    // Each nutrient is named by the trimmed first cell of its row. expectLimits later finds it by
    // that same trimmed name, so a name that does not match fails its ASSERT_GE.
    for (const RequirementRow& row : expected.requirementTable) optimizer::testing::addNutrient(p, rt::AllTrim(row[0]), {}, {}, {});
    // The feed's value vector is sized to the requirement table, with 1.0 for each nutrient, so it
    // has exactly as many entries as the nutrients just added.
    optimizer::testing::addFeed(p, {"F001-Grass hay", 0.18, std::vector<double>(expected.requirementTable.size(), 1.0)});
    activeProblem() = p;
    file = home.path() / "Heifer.RVD";
    dbf::Table::create(file, problem::rvdLayoutFields());
    activeProblem().problemFileServer = std::make_shared<TableServer>(file, true);
    // The menu commands are enabled here, before any test triggers them; the report-menu test
    // asserts its item is enabled.
    window->enableMenuCommands();
  }
  void TearDown() override {
    // Undoes what SetUp installed. The requirement model goes back to NrcDairy1989 and the
    // presenters of the four NRC dialogs are cleared, so later tests do not get these windows.
    installRequirementModel(RequirementModelKind::NrcDairy1989, {});
    for (const char* name : {"CATTLETYPESELECTW", "GROWCATLEDW", "LACTCATLEDW", "ADULTBULLDW"}) dialogs::setPresenter(name, {});
    WindowTest::TearDown();
  }
  entry::NutrientEntryWindow* openNutrients() {
    // The data window is created by a queued event, so events are processed first. The cast
    // returns nullptr when the window is missing or of another class.
    menu().action(cmd::ID_NUTRIENT_DATA)->trigger();
    QApplication::processEvents();
    return dynamic_cast<entry::NutrientEntryWindow*>(window->dataWindowOfClass(entry::kNutrientWindowName));
  }
  static void estimate(entry::NutrientEntryWindow& w) {
    // The estimate item is looked up by its id in the window's own menu. An ASSERT inside a void
    // helper only returns from the helper, so the calling test keeps running after a failure here.
    QAction* item = w.menu()->action(9573);
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    QApplication::processEvents();
  }
  // For every one of the 15 rows, the nutrient's fixed, lower and upper cells must match row cells
  // 2, 3 and 4 after trimming. The description lines, model tag and animal type must also match
  // what the hand-over records.
  static void expectLimits() {
    const problem::ActiveProblem& p = activeProblem();
    ASSERT_EQ(expected.requirementTable.size(), 15u);
    for (const RequirementRow& row : expected.requirementTable) {
      SCOPED_TRACE(row[0]);
      const int at = p.findNutrient(rt::AllTrim(row[0]));
      ASSERT_GE(at, 0);
      const problem::Row& r = p.nutrientEntry[static_cast<std::size_t>(at)];
      EXPECT_EQ(rt::AllTrim(r[nutrientCell::FIXED]), rt::AllTrim(row[2]));
      EXPECT_EQ(rt::AllTrim(r[nutrientCell::LOWER]), rt::AllTrim(row[3]));
      EXPECT_EQ(rt::AllTrim(r[nutrientCell::UPPER]), rt::AllTrim(row[4]));
    }
    EXPECT_EQ(p.animalDescriptionLines, expected.animalDescriptionLines);
    EXPECT_EQ(p.modelTag, "NRC_DC_89");
    EXPECT_EQ(p.nrc89AnimalType, kGrowingCattle);
  }

  ManualClock clock;
  fs::path file;
  // The expected result is static so that the static expectLimits can read it. Every SetUp
  // computes it again.
  static inline RequirementResult expected;
};

TEST_F(Nrc1989Roads, AHeiferFromTheNutrientWindowSurvivesSaveAndReopen) {
  entry::NutrientEntryWindow* w = openNutrients();
  ASSERT_NE(w, nullptr);
  // Queued in order: the model choice, the type, the heifer's inputs, and a Yes to the question
  // that follows. Entry 0 of shown() is therefore the model choice, and entries 1 and 2 are the
  // two NRC dialogs.
  prompter.modal(chooseNrc89()).modal(chooseType("growingCattleRadio")).modal(describeHeifer).answer(Answer::Yes);
  estimate(*w);
  ASSERT_GE(prompter.shown().size(), 3u);
  EXPECT_EQ(prompter.shown()[1].caption, "CATTLETYPESELECTW");
  EXPECT_EQ(prompter.shown()[2].caption, "GROWCATLEDW");
  for (const std::string& m : prompter.messages()) EXPECT_NE(m, kNotAvailableText);
  // The child windows are closed and their events processed before the limits are read from
  // activeProblem.
  window->closeChildWindows();
  QApplication::processEvents();
  expectLimits();
  // The growing entries remembered after OK: four values, of which entry 1 is the weight text that
  // the reopened dialog must show.
  const std::vector<std::string> remembered = activeProblem().nrc89GrowingEntries;
  ASSERT_EQ(remembered.size(), 4u);

  // Writing, resetting and reading back through the same table file proves that the limits and
  // remembered inputs come from the file, not from memory. A readStatus of 1 is the reader's
  // success.
  problem::ProblemWriter writer;
  ASSERT_TRUE(writer.succeeded()) << writer.errorText();
  activeProblem().reset();
  activeProblem().problemFileServer = std::make_shared<TableServer>(file, true);
  problem::ProblemReader reader;
  ASSERT_EQ(reader.readStatus, 1) << reader.errorText;
  expectLimits();
  // The next estimate opens on the heifer: type preselected, her inputs and size.
  int type = 0, size = 0;
  std::string weight;
  // The first action records the preselected type and accepts. The second records the size and
  // weight and then cancels, so describeAnimal returns no value.
  prompter.modal([&](ModalDialog& m) {
    type = dynamic_cast<CattleTypeDialog&>(m).type;
    return dynamic_cast<CattleTypeDialog&>(m).okClicked();
  });
  prompter.modal([&](ModalDialog& m) {
    auto& d = dynamic_cast<GrowingCattleDialog&>(m);
    size = d.size;
    weight = d.edits.text("liveWeightEdit");
    d.cancelClicked();
    return 0;
  });
  EXPECT_FALSE(describeAnimal(1).has_value());
  EXPECT_EQ(type, kGrowingCattle);
  EXPECT_EQ(size, 2);
  EXPECT_EQ(weight, remembered[1]);
}

TEST_F(Nrc1989Roads, CancelInEachDialogChangesNothing) {
  // Growing entries are preset so that the growing dialog opens already filled. Cancelling it must
  // still leave them unchanged.
  activeProblem().nrc89GrowingEntries = {"1.00", "250", "700", "1"};
  entry::NutrientEntryWindow* w = openNutrients();
  ASSERT_NE(w, nullptr);
  // Changes are committed before the snapshot is taken. Otherwise a later commit could make the
  // final comparison fail for reasons that have nothing to do with Cancel.
  window->commitChildWindows();
  const problem::ActiveProblem before = activeProblem();
  prompter.modal([](ModalDialog& m) { return dynamic_cast<dialogs::NrcModelChoice&>(m).cancelClicked(); });
  estimate(*w);
  prompter.modal(chooseNrc89()).modal([](ModalDialog& m) { return dynamic_cast<CattleTypeDialog&>(m).cancelClicked(); });
  estimate(*w);
  for (const char* button : {"growingCattleRadio", "lactatingCowRadio", "adultBullRadio"}) {
    prompter.modal(chooseNrc89()).modal(chooseType(button)).modal([](ModalDialog& m) {
      auto& d = dynamic_cast<InputDialog&>(m);
      // The first edit is changed before cancelling, so Cancel has a real edit to discard rather
      // than an untouched dialog.
      d.edits.editChanged(d.edits.edits()[0].name(), "1.01");
      d.cancelClicked();
      return d.result();
    });
    estimate(*w);
  }
  // An exhausted prompter proves that each queued Cancel actually reached the dialog it was meant
  // for. No messages means that no Cancel raised a question or a refusal.
  EXPECT_TRUE(prompter.exhausted());
  EXPECT_TRUE(prompter.messages().empty());
  window->closeChildWindows();
  QApplication::processEvents();
  EXPECT_TRUE(activeProblem() == before);
}

TEST_F(Nrc1989Roads, AHeiferFromANutrientPane) {
  TestOwner owner;
  entry::NutrientPaneBesideFeeds pane(owner, &owner);
  pane.show();
  QApplication::processEvents();
  prompter.modal(chooseNrc89()).modal(chooseType("growingCattleRadio")).modal(describeHeifer).answer(Answer::Yes);
  pane.estimateNrcRequirements();
  QApplication::processEvents();
  for (const std::string& m : prompter.messages()) EXPECT_NE(m, kNotAvailableText);
  expectLimits();
  // The pane path hands over the same limits as the window path, and it must also tell its owner
  // that the nutrients changed.
  EXPECT_TRUE(owner.changed);
}

TEST_F(Nrc1989Roads, TheReportMenuAndTheNavigationItemShowTheReport) {
  const fs::path report = win::tempDataFolder() / "FENQ_SBIH.TXT";
  // Report > Nutrient Requirements > NRC-Estimates: a cow, detailed.
  QAction* item = menu().action(cmd::ID_NRC_ESTIMATES);
  ASSERT_TRUE(item && item->isEnabled());
  prompter.modal(chooseNrc89()).modal(chooseType("lactatingCowRadio", true)).modal(describeCow);
  item->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(fs::exists(report));
  const std::string text = test::readFile(report);
  Nrc1989Input cow;
  cow.IANIMALTYPE = kCow;
  cow.IREPKIND = kDetailedReport;
  cow.NLIVEWT = 600;
  cow.NENERGYCONC = 1.0;
  cow.NMILKYLD = 30;
  cow.NMILKFAT = 3.5;
  cow.NPREGDAYS = 200;
  cow.ILACTNO = 2;
  cow.IFEEDSTAT = kFeedAtRequirement;
  const Nrc1989Outcome run = runNrc1989(cow);
  ASSERT_TRUE(run.ok());
  // The expected text is rebuilt from a direct run with the same inputs and a new stamp. This only
  // matches because the manual clock stays fixed.
  EXPECT_EQ(text, requirementReport(run.result, reports::reportStampNow()));
  EXPECT_NE(text.find("ABSORBED SCURF PROTEIN:"), std::string::npos) << "the protein detail follows";
  // OK records the cow's nine inputs even when the run only writes a report; the cow window test
  // presets the same nine-value layout.
  EXPECT_EQ(activeProblem().nrc89LactatingEntries.size(), 9u) << "OK remembers in report mode too";
  ASSERT_EQ(window->reportEditors().editorWindows().size(), 1u);
  EXPECT_EQ(reports::currentReport().reportFile, report.string());
  // The navigation item: a bull, whose report is always the summary.
  window->reportEditors().closeReportEditors();
  QApplication::processEvents();
  // The report is removed first, so finding it afterwards proves that the navigation item wrote it
  // again.
  fs::remove(report);
  prompter.modal(chooseNrc89()).modal(chooseType("adultBullRadio", true)).modal([](ModalDialog& m) {
    auto& d = dynamic_cast<BullDialog&>(m);
    typeInto(d, "liveWeightEdit", "900");
    return d.okClicked() ? 1 : 0;
  });
  window->navigationPane()->navigationItemClicked("NRC_NUT_REQ_REP");
  QApplication::processEvents();
  ASSERT_TRUE(fs::exists(report));
  EXPECT_EQ(reports::currentReport().reportFile, report.string());
  EXPECT_TRUE(prompter.exhausted());
  for (const std::string& m : prompter.messages()) EXPECT_NE(m, kNotAvailableText);
}

// --- the windows ------------------------------------------------------------------------------

class Nrc1989Windows : public ::testing::Test {
 protected:
  // The active problem is reset both before and after each test, so remembered entries from one
  // test never preset the dialogs of another.
  void SetUp() override { activeProblem() = problem::ActiveProblem{}; }
  void TearDown() override { activeProblem() = problem::ActiveProblem{}; }
  ScriptedPrompter prompter;
  static void show(QDialog& w) {
    w.show();
    w.activateWindow();
    // Waiting until the window is active matters because later checks depend on keyboard focus.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    QApplication::processEvents();
  }
  static void picture(QWidget& w, const char* name) {
    const fs::path shot = test::artifactDir() / name;
    fs::create_directories(shot.parent_path());
    // The picture is a grab of the widget saved as PNG. The directories are created first, because
    // the save fails when they are missing.
    EXPECT_TRUE(w.grab().save(QString::fromStdString(shot.string())));
  }
  template <class W>
  static W* find(QWidget& w, const char* name) {
    // Returns nullptr for an unknown object name. Most callers use the result directly, so a
    // renamed widget ends the test.
    return w.findChild<W*>(QString::fromUtf8(name));
  }
};

TEST_F(Nrc1989Windows, TheCattleTypeDialogFollowsItsState) {
  // With argument 2 the summary radio starts checked and detailed can be chosen. With argument 1
  // neither report radio is checked and summary is disabled, and OK still sets animalType.
  CattleTypeDialog state(2);
  TypeChooserWindow w(nullptr, state);
  show(w);
  EXPECT_EQ(w.windowTitle(), "Cattle Type");
  auto* picture_ = find<QLabel>(w, "cattlePicture");
  ASSERT_NE(picture_, nullptr);
  EXPECT_FALSE(picture_->pixmap().isNull());
  EXPECT_TRUE(find<QRadioButton>(w, "growingCattleRadio")->isChecked());
  EXPECT_TRUE(find<QRadioButton>(w, "summaryRadio")->isChecked());
  QTest::mouseClick(find<QRadioButton>(w, "detailedRadio"), Qt::LeftButton);
  // Detailed is chosen and then the bull: the bull turns detailed off and disables it. Choosing
  // the cow enables it again.
  QTest::mouseClick(find<QRadioButton>(w, "adultBullRadio"), Qt::LeftButton);
  EXPECT_EQ(state.type, kAdultBull);
  EXPECT_TRUE(find<QRadioButton>(w, "summaryRadio")->isChecked());
  EXPECT_FALSE(find<QRadioButton>(w, "detailedRadio")->isEnabled());
  QTest::mouseClick(find<QRadioButton>(w, "lactatingCowRadio"), Qt::LeftButton);
  EXPECT_TRUE(find<QRadioButton>(w, "detailedRadio")->isEnabled());
  picture(w, "nrc1989_cattle_type.png");
  CattleTypeDialog transfer(1);
  TypeChooserWindow t(nullptr, transfer);
  show(t);
  EXPECT_FALSE(find<QRadioButton>(t, "summaryRadio")->isChecked());
  EXPECT_FALSE(find<QRadioButton>(t, "detailedRadio")->isChecked());
  EXPECT_FALSE(find<QRadioButton>(t, "summaryRadio")->isEnabled());
  QTest::mouseClick(find<QPushButton>(t, "okButton"), Qt::LeftButton);
  EXPECT_EQ(transfer.animalType, kGrowingCattle);
}

TEST_F(Nrc1989Windows, AnEditLeftOutOfRangeTakesTheFocusBackButNotFromCancel) {
  GrowingCattleDialog state;
  GrowingCattleWindow w(nullptr, state);
  show(w);
  auto* energy = find<QLineEdit>(w, "energyConcentrationEdit");
  auto* weight = find<QLineEdit>(w, "liveWeightEdit");
  EXPECT_EQ(energy->text(), "1.00");
  EXPECT_EQ(QApplication::focusWidget(), energy);
  EXPECT_TRUE(find<QRadioButton>(w, "femaleLargeBreedRadio")->isChecked());
  weight->setFocus();
  QApplication::processEvents();
  // The letter is refused as it is typed, leaving "850". That is above the upper limit of 800, so
  // the Tab is refused, the focus stays and the message gives the value.
  QTest::keyClicks(weight, "8a50");
  EXPECT_EQ(weight->text(), "850");
  QTest::keyClick(weight, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), weight) << "850 is out of range";
  EXPECT_EQ(weight->text(), "850");
  ASSERT_EQ(prompter.messages().size(), 1u) << "the refusal is said";
  EXPECT_EQ(prompter.messages().back(), "Live weight must lie between 100 and 800 kg; it is 850.");
  // A weight of 0 left by Tab: said, and the focus back in the weight.
  weight->selectAll();
  QTest::keyClicks(weight, "0");
  QTest::keyClick(weight, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), weight);
  ASSERT_EQ(prompter.messages().size(), 2u);
  EXPECT_EQ(prompter.messages().back(), "Live weight must lie between 100 and 800 kg; it is 0.");
  weight->selectAll();
  QTest::keyClicks(weight, "250");
  QTest::keyClick(weight, Qt::Key_Tab);
  QApplication::processEvents();
  // An accepted weight is reformatted to eleven characters with two decimals: five spaces and then
  // "250.00". The focus then moves on to the gain.
  EXPECT_EQ(weight->text(), "     250.00");
  EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>(w, "expectedWeightGainEdit"));
  QTest::mouseClick(find<QRadioButton>(w, "maleLargeBreedRadio"), Qt::LeftButton);
  // male large breed sets size 3, one above the 2 that female small breed gives.
  EXPECT_EQ(state.size, 3);
  picture(w, "nrc1989_growing_cattle.png");
  // OK with an empty gain keeps the dialog open with the focus in the gain, and says why.
  QTest::mouseClick(find<QPushButton>(w, "okButton"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>(w, "expectedWeightGainEdit"));
  ASSERT_EQ(prompter.messages().size(), 3u);
  EXPECT_EQ(prompter.messages().back(), "Expected weight gain must lie between 400 and 1000 g/day; it is empty.");
  // A gain out of range, then a click on Cancel: the dialog ends.
  QTest::keyClicks(find<QLineEdit>(w, "expectedWeightGainEdit"), "50");
  // The gain of 50 is below 400, yet clicking Cancel ends the dialog with result 0, records
  // nothing and raises no message.
  QTest::mouseClick(find<QPushButton>(w, "cancelButton"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), 0);
  EXPECT_TRUE(activeProblem().nrc89GrowingEntries.empty());
  EXPECT_EQ(prompter.messages().size(), 3u) << "nothing said over a click on Cancel";
}

TEST_F(Nrc1989Windows, TheCowAndTheBull) {
  // The nine remembered cow inputs. A rate of 0.80 in the seventh place makes the window open on
  // the below-requirement radio with that rate filled in.
  activeProblem().nrc89LactatingEntries = {"1.00", "600", "30", "3.5", "200", "2", "0.80", "", "2"};
  CowDialog cow;
  CowWindow c(nullptr, cow);
  show(c);
  EXPECT_EQ(c.windowTitle(), "Pregnant & Lactating Cow");
  EXPECT_TRUE(find<QRadioButton>(c, "feedBelowRequirementRadio")->isChecked());
  EXPECT_EQ(find<QLineEdit>(c, "energyMetRateEdit")->text(), "0.80");
  find<QLineEdit>(c, "expectedGainEdit")->setFocus();
  QApplication::processEvents();
  // The focus is moved to the energy rate edit when the expected gain edit is given it, in the
  // state these entries set.
  EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>(c, "energyMetRateEdit"));
  picture(c, "nrc1989_cow.png");
  QTest::mouseClick(find<QRadioButton>(c, "feedAtRequirementRadio"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(find<QLineEdit>(c, "energyMetRateEdit")->isEnabled());
  // Switching to the at-requirement radio disables the rate edit and blanks it to five spaces.
  EXPECT_EQ(find<QLineEdit>(c, "energyMetRateEdit")->text(), "     ");

  BullDialog bull;
  AdultBullWindow b(nullptr, bull);
  show(b);
  EXPECT_EQ(b.windowTitle(), "Adult bull");
  QTest::keyClicks(find<QLineEdit>(b, "liveWeightEdit"), "900");
  picture(b, "nrc1989_adult_bull.png");
  QTest::mouseClick(find<QPushButton>(b, "okButton"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(b.result(), 1);
  // The bull's entries are stored as eleven-character texts with two decimals: the preset energy
  // 1.00 and the typed weight 900.
  EXPECT_EQ(activeProblem().nrc89BullEntries, (std::vector<std::string>{"       1.00", "     900.00"}));
}

}  // namespace
}  // namespace vexa::nrc1989
