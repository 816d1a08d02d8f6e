// The beef estimate reached as a user reaches it: the nutrient window's and a nutrient pane's
// "&NRC-NRQ Estimates" (limits handed over by name, tag and NE, kept after save and reopen),
// Report > Nutrient Requirements > NRC-Estimates and the navigation item (FENQ_SBIH.TXT shown),
// a refused run, Cancel in each dialog, and the windows pictured into build/artifacts/.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <array>

#include "app/ui/navigation_pane.h"
#include "app/ui/shell_fixture.h"
#include "common/command_ids.h"
#include "common/data_servers.h"
#include "common/requirement_models.h"
#include "dialogs/nrc_model_choice.h"
#include "entry/ui/nutrient_panes.h"
#include "entry/ui/nutrient_window.h"
#include "models/nrcbeef/report.h"
#include "models/nrcbeef/requirement_estimate.h"
#include "models/nrcbeef/tab_dialog.h"
#include "models/nrcbeef/type_dialog.h"
#include "models/nrcbeef/ui/install.h"
#include "models/nrcbeef/ui/tab_window.h"
#include "optimizer/small_ration.h"
#include "platform/prompt/clock.h"
#include "platform/rt/dates.h"
#include "platform/rt/strings.h"
#include "platform/win/places.h"
#include "problem/problem_reader.h"
#include "problem/problem_writer.h"
#include "reports/current_report.h"
#include "reports/ui/report_editors.h"
#include "support/test_support.h"

namespace vexa::nrcbeef {
namespace {

namespace fs = std::filesystem;
using problem::activeProblem;
namespace nutrientCell = problem::nutrientCell;

// Returns a scripted answer for the model-choice dialog: it ticks the beef box and hands back
// whatever the dialog's OK returns.
ScriptedPrompter::ModalAction chooseBeef() {
  return [](ModalDialog& m) {
    auto& d = dynamic_cast<dialogs::NrcModelChoice&>(m);
    d.buttonClicked("beefCattle2000Check");
    return d.okButton();
  };
}
// The button name is captured as a pointer, so it must outlive the action; the string literals
// passed here do.
ScriptedPrompter::ModalAction chooseType(const char* button) {
  return [button](ModalDialog& m) {
    auto& t = dynamic_cast<BeefTypeDialog&>(m);
    t.buttonClicked(button);
    return t.okButton();
  };
}
// The focus change follows the text so the dialog sees the field being left, as it would when a
// user tabs away; the remembered live weight later reads "300.0", not the typed "300".
void typeInto(BeefTabDialog& d, const char* name, const char* text) {
  d.editChanged(name, text);
  d.editFocusChanged(name);
}
// The animal: age, weight, adult weight and gain typed; everything else as the pages open.
ScriptedPrompter::ModalAction describe(const char* age, const char* weight, const char* adult, const char* gain) {
  // Captures the four texts by value, so the returned action can run after describe has returned.
  return [=](ModalDialog& m) {
    auto& d = dynamic_cast<BeefTabDialog&>(m);
    typeInto(d, "ageEdit", age);
    typeInto(d, "liveWeightEdit", weight);
    typeInto(d, "adultWeightEdit", adult);
    typeInto(d, "desiredGainEdit", gain);
    // Types with a lactation page also need pregnancy, breeding age and calf weight filled before
    // OK accepts the animal.
    if (d.hasLactationPage()) {
      typeInto(d, "pregnancyDurationEdit", "120");
      typeInto(d, "breedingAgeEdit", "15");
      typeInto(d, "calfBirthWeightEdit", "31");
    }
    // OK's bool becomes the modal result: 1 when accepted, 0 when refused.
    return d.okButton() ? 1 : 0;
  };
}

// The pages as the dialog leaves them for a young bull of 12 months, 300 kg toward 550 kg.
BeefPageValues youngBull() {
  // The fixture's problem is saved and replaced by a blank one, so the pages open at their
  // defaults; it is restored before returning.
  problem::ActiveProblem saved = activeProblem();
  activeProblem() = problem::ActiveProblem{};
  nrcbcAnimalType() = "Young/Fattening";
  BeefTabDialog d;
  typeInto(d, "ageEdit", "12");
  typeInto(d, "liveWeightEdit", "300");
  typeInto(d, "adultWeightEdit", "550");
  typeInto(d, "desiredGainEdit", "1.2");
  EXPECT_TRUE(d.okButton());
  // Clearing the caption keeps this helper from choosing the type of the dialogs the test opens
  // later.
  nrcbcAnimalType().clear();
  activeProblem() = saved;
  BeefPageValues v = d.values();
  // The type is set on the copy of the values, as kGrowingFinishing, the Young/Fattening type
  // typed above.
  v.animalType = kGrowingFinishing;
  return v;
}

// A minimal owner for a pane shown without the main window; of its overrides only the changed flag
// is kept, and the dry-cow test reads it.
class TestOwner : public QWidget, public entry::CompositeNutrientOwner {
 public:
  void setNutrientsChanged(bool on) override { changed = on; }
  bool nutrientsChanged() const override { return changed; }
  void resetSolutionState() override {}
  void showAnimalDescriptionLabels() override {}
  void enableMenuCommands() override {}
  bool changed = false;
};

class NrcBeefRoads : public test::WindowTest {
 protected:
  // The order matters: the model is installed, the clock is fixed, and the expected estimate is
  // computed from the same animal that describe("12", "300", "550", "1.2") types; only then is the
  // problem that the windows open built.
  void SetUp() override {
    WindowTest::SetUp();
    installNrcBeefModel();
    // A fixed clock keeps the report's stamp the same in the written file and in the stamp the
    // report test builds itself.
    clock.setLocalTime(rt::Date::fromYmd(2026, 12, 11), 9, 5, 7);
    pages = youngBull();
    expected = estimateRequirements(pages, 1);
    // A failed estimate stops the fixture, and its note is shown as the failure text.
    ASSERT_TRUE(expected.decimalsChanged) << expected.note;
    problem::ActiveProblem p;
    p.nutrientSystem = 1;
    p.entryMode = problem::kDryMatter;
    p.parameterItems = {"1", "1", "TL", "Kg"};
    // One nutrient is added per expected row, named by the trimmed first column, so findNutrient
    // can later locate every handed-over row.
    for (const RequirementRow& row : expected.requirementTable) optimizer::testing::addNutrient(p, rt::AllTrim(row[0]), {}, {}, {});
    // The feed carries one value of 1.0 per nutrient, so its column count matches the nutrient
    // table.
    optimizer::testing::addFeed(p, {"F001-Grass hay", 0.18, std::vector<double>(expected.requirementTable.size(), 1.0)});
    activeProblem() = p;
    // An empty table is created with the problem-file layout and attached as the problem's file
    // server; the save-and-reopen test writes to it and reads it back.
    file = home.path() / "Bull.RVD";
    dbf::Table::create(file, problem::rvdLayoutFields());
    activeProblem().problemFileServer = std::make_shared<TableServer>(file, true);
    // The problem was replaced after the window opened, so the menu commands are enabled again
    // against it.
    window->enableMenuCommands();
  }
  void TearDown() override {
    // Reinstalls the requirement model and drops the presenters of the three dialog names these
    // tests script, so no scripted dialog outlives the test.
    installRequirementModel(RequirementModelKind::NrcBeef2000, {});
    for (const char* name : {"BC_ANIMALTYPE_SELECT", "BC_GROWFINISH_TAB", "LW_ESTIMATE_DWIN"}) dialogs::setPresenter(name, {});
    nrcbcAnimalType().clear();
    WindowTest::TearDown();
  }
  entry::NutrientEntryWindow* openNutrients() {
    menu().action(cmd::ID_NUTRIENT_DATA)->trigger();
    QApplication::processEvents();
    // Yields null when no nutrient window of that class is open, which the tests assert against.
    return dynamic_cast<entry::NutrientEntryWindow*>(window->dataWindowOfClass(entry::kNutrientWindowName));
  }
  static void estimate(entry::NutrientEntryWindow& w) {
    // The estimate item is looked up by its command id in the window's own menu; the test stops
    // here if it is absent or disabled.
    QAction* item = w.menu()->action(9573);
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    QApplication::processEvents();
  }
  void expectLimits() {
    const problem::ActiveProblem& p = activeProblem();
    // Every check below covers all 18 expected rows, comparing columns 2, 3 and 4 of each row with
    // the fixed, lower and upper cells after trimming both.
    ASSERT_EQ(expected.requirementTable.size(), 18u);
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
    EXPECT_EQ(p.modelTag, "NRC_BC_01");
    EXPECT_EQ(p.nrcBeefAnimalType, kGrowingFinishing);
  }

  ManualClock clock;
  fs::path file;
  BeefPageValues pages;
  RequirementResult expected;
};

TEST_F(NrcBeefRoads, AYoungBullFromTheNutrientWindowSurvivesSaveAndReopen) {
  entry::NutrientEntryWindow* w = openNutrients();
  ASSERT_NE(w, nullptr);
  // Scripted in call order: model choice, type, description, then Yes to the question the estimate
  // asks.
  prompter.modal(chooseBeef()).modal(chooseType("youngFatteningRadio")).modal(describe("12", "300", "550", "1.2")).answer(Answer::Yes);
  estimate(*w);
  // Entry 0 is the model choice, so the type and description dialogs are entries 1 and 2.
  ASSERT_GE(prompter.shown().size(), 3u);
  EXPECT_EQ(prompter.shown()[1].caption, "BC_ANIMALTYPE_SELECT");
  EXPECT_EQ(prompter.shown()[2].caption, "BC_GROWFINISH_TAB");
  for (const std::string& m : prompter.messages()) EXPECT_NE(m, kNotAvailableText);
  // The limits are checked only after the child windows have closed.
  window->closeChildWindows();
  QApplication::processEvents();
  expectLimits();
  ASSERT_TRUE(expected.beefNetEnergy);
  EXPECT_FLOAT_EQ(activeProblem().nrcBeefNe, *expected.beefNetEnergy);
  // 13 entries are remembered for this animal, and entry 2 holds the live weight as the dialog
  // formatted it.
  const std::vector<std::string> remembered = activeProblem().nrcBeefAnimalEntries;
  ASSERT_EQ(remembered.size(), 13u);
  EXPECT_EQ(remembered[2], "300.0");

  // Constructing the writer saves the problem; the problem is then reset and the same file
  // attached again, so the reader's result can only come from what was written.
  problem::ProblemWriter writer;
  ASSERT_TRUE(writer.succeeded()) << writer.errorText();
  activeProblem().reset();
  activeProblem().problemFileServer = std::make_shared<TableServer>(file, true);
  problem::ProblemReader reader;
  ASSERT_EQ(reader.readStatus, 1) << reader.errorText;
  expectLimits();
  // The next estimate opens on the young bull with his inputs.
  int type = 0;
  std::string weight, temperature;
  // These two actions record what the next estimate preselects and pre-fills; Cancel in the
  // description dialog then leaves describeBeef without a value.
  prompter.modal([&](ModalDialog& m) {
    type = dynamic_cast<BeefTypeDialog&>(m).selected;
    return dynamic_cast<BeefTypeDialog&>(m).okButton();
  });
  prompter.modal([&](ModalDialog& m) {
    auto& d = dynamic_cast<BeefTabDialog&>(m);
    weight = d.control("liveWeightEdit").text;
    temperature = d.control("ambientTemperatureEdit").text;
    d.cancelButton();
    return 0;
  });
  EXPECT_FALSE(describeBeef(1).has_value());
  EXPECT_EQ(type, kGrowingFinishing);
  EXPECT_EQ(weight, "300.0");
  // The temperature was never typed, so "20" is the value the page opens with, kept through save
  // and reopen.
  EXPECT_EQ(temperature, "20");
}

// A steer of 350 kg toward 600 kg gaining 1.4 kg/day on 70 % TDN, described in the dialogs the
// nutrient window's "&NRC-NRQ Estimates" opens: his energy limits are what his whole intake of
// 8.42 kg DM must supply at the diet that covers his needs (NEma 1.692, NEga 1.078 Mcal/kg DM),
// not his daily needs of 6.04 and 5.23 Mcal, which a ration's summed NE would never bind on.
TEST_F(NrcBeefRoads, ASteersEnergyLimitsAreWhatHisWholeIntakeMustSupply) {
  entry::NutrientEntryWindow* w = openNutrients();
  ASSERT_NE(w, nullptr);
  prompter.modal(chooseBeef())
      .modal(chooseType("youngFatteningRadio"))
      .modal([](ModalDialog& m) {
        auto& d = dynamic_cast<BeefTabDialog&>(m);
        typeInto(d, "ageEdit", "12");
        typeInto(d, "liveWeightEdit", "350");
        typeInto(d, "adultWeightEdit", "600");
        typeInto(d, "desiredGainEdit", "1.4");
        d.select("sexCombo", 2);  // Oxen
        d.select("rationTdnCombo", 5);    // 70 % TDN
        return d.okButton() ? 1 : 0;
      })
      .answer(Answer::Yes);
  estimate(*w);
  window->closeChildWindows();
  QApplication::processEvents();
  // A nutrient that is missing yields "(no nutrient)", so a failure shows a readable value instead
  // of indexing with -1.
  const auto cell = [](const char* name, int column) {
    const int at = activeProblem().findNutrient(name);
    return at < 0 ? std::string("(no nutrient)")
                  : rt::AllTrim(activeProblem().nutrientEntry[static_cast<std::size_t>(at)][static_cast<std::size_t>(column)]);
  };
  // The fixed intake 8.420 is the whole intake the energy limits below are scaled by.
  EXPECT_EQ(cell("DMI", nutrientCell::FIXED), "8.420");
  EXPECT_EQ(cell("ME_RU", nutrientCell::LOWER), "21.890");  // lower limits rounded up
  EXPECT_EQ(cell("NE_M", nutrientCell::LOWER), "14.250");
  EXPECT_EQ(cell("NE_G", nutrientCell::LOWER), "9.090");
  EXPECT_EQ(activeProblem().animalDescriptionLines.at(1), "GENDER: Oxen");
}

// The pane is given the owner both as its owner and as its parent; no nutrient window is opened.
TEST_F(NrcBeefRoads, ADryCowFromAPaneKeepsNoNe) {
  TestOwner owner;
  entry::NutrientPaneBesideFeeds pane(owner, &owner);
  pane.show();
  QApplication::processEvents();
  prompter.modal(chooseBeef()).modal(chooseType("dryCowRadio")).modal(describe("48", "500", "550", "0")).answer(Answer::Yes);
  pane.estimateNrcRequirements();
  QApplication::processEvents();
  for (const std::string& m : prompter.messages()) EXPECT_NE(m, kNotAvailableText);
  EXPECT_EQ(activeProblem().modelTag, "NRC_BC_01");
  EXPECT_EQ(activeProblem().nrcBeefAnimalType, kDryCow);
  // A dry cow keeps no NE, yet her 12 lactation entries are remembered.
  EXPECT_EQ(activeProblem().nrcBeefNe, 0.0f);
  EXPECT_EQ(activeProblem().nrcBeefLactationEntries.size(), 12u);
  // The estimate marks the owner's nutrients as changed.
  EXPECT_TRUE(owner.changed);
}

TEST_F(NrcBeefRoads, TheReportMenuAndTheNavigationItemShowTheReport) {
  const fs::path report = win::tempDataFolder() / "FENQ_SBIH.TXT";
  QAction* item = menu().action(cmd::ID_NRC_ESTIMATES);
  ASSERT_TRUE(item && item->isEnabled());
  prompter.modal(chooseBeef()).modal(chooseType("youngFatteningRadio")).modal(describe("12", "300", "550", "1.2"));
  // The report menu runs the same dialog chain, but with no Yes scripted, because this route only
  // writes and shows the report.
  item->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(fs::exists(report));
  // The file is compared with a report built directly from the same pages, stamped now; the fixed
  // clock makes both stamps equal.
  const BeefOutcome run = runNrcBeef(readBeefInput(pages));
  ASSERT_TRUE(run.ok());
  EXPECT_EQ(test::readFile(report), requirementReport(run.result, reports::reportStampNow()));
  ASSERT_EQ(window->reportEditors().editorWindows().size(), 1u);
  EXPECT_EQ(reports::currentReport().reportFile, report.string());
  window->reportEditors().closeReportEditors();
  QApplication::processEvents();
  // The report is removed so that the next existence check proves the navigation item wrote it
  // again.
  fs::remove(report);
  prompter.modal(chooseBeef()).modal(chooseType("breedingBullRadio")).modal(describe("36", "700", "1000", "0.3"));
  window->navigationPane()->navigationItemClicked("NRC_NUT_REQ_REP");
  QApplication::processEvents();
  ASSERT_TRUE(fs::exists(report));
  EXPECT_TRUE(prompter.exhausted());
  for (const std::string& m : prompter.messages()) EXPECT_NE(m, kNotAvailableText);
}

// The rows of the report's section "§ ROWS HANDED OVER TO THE NUTRIENT TABLE": name, then the
// fixed, lower and upper cells, trimmed.
std::vector<std::array<std::string, 4>> handedOverSection(const std::string& report) {
  // Skips to the section heading, then to the column header starting with "NUTRIENT", then reads
  // rows up to the first blank line; if either line is never found, the index passes the end and
  // no rows are returned.
  const std::vector<std::string> lines = test::crlfLines(report);
  std::vector<std::array<std::string, 4>> rows;
  std::size_t i = 0;
  while (i < lines.size() && rt::AllTrim(lines[i]) != "§ ROWS HANDED OVER TO THE NUTRIENT TABLE") ++i;
  while (i < lines.size() && rt::AllTrim(lines[i]).rfind("NUTRIENT", 0) != 0) ++i;
  for (++i; i < lines.size() && !rt::IsBlank(lines[i]); ++i) {
    const std::string& l = lines[i];
    // Fixed columns: the name from offset 8 (width 15), then the fixed, lower and upper cells at
    // 35, 47 and 59 (width 11 each).
    rows.push_back({rt::AllTrim(rt::SubStr(l, 8, 15)), rt::AllTrim(rt::SubStr(l, 35, 11)),
                    rt::AllTrim(rt::SubStr(l, 47, 11)), rt::AllTrim(rt::SubStr(l, 59, 11))});
  }
  return rows;
}

// A breeding heifer described in the nutrient window's dialogs, then again through Report >
// Nutrient Requirements > NRC-Estimates: the report's handed-over rows are the nutrient table's,
// energy rows included (her ME_RU limit is the required diet's ME times her intake, not her
// own ME need the requirement section prints).
TEST_F(NrcBeefRoads, AHeifersReportPrintsTheRowsTheNutrientTableGets) {
  entry::NutrientEntryWindow* w = openNutrients();
  ASSERT_NE(w, nullptr);
  // The table has no limits yet: the rows are taken without a question.
  prompter.modal(chooseBeef()).modal(chooseType("breedingHeiferRadio")).modal(describe("15", "340", "550", "0.5"));
  estimate(*w);
  window->closeChildWindows();
  QApplication::processEvents();
  ASSERT_EQ(activeProblem().nrcBeefAnimalType, kBreedingHeifer);

  const fs::path file = win::tempDataFolder() / "FENQ_SBIH.TXT";
  // Removing the file first ensures the report read below comes from this run.
  fs::remove(file);
  prompter.modal(chooseBeef()).modal(chooseType("breedingHeiferRadio")).modal(describe("15", "340", "550", "0.5"));
  menu().action(cmd::ID_NRC_ESTIMATES)->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(prompter.exhausted());
  ASSERT_TRUE(fs::exists(file));
  const std::string report = test::readFile(file);
  const auto rows = handedOverSection(report);
  const problem::ActiveProblem& p = activeProblem();
  // The report's section must list all 18 rows, and each must match the table's trimmed cells.
  ASSERT_EQ(rows.size(), 18u) << report;
  for (const auto& row : rows) {
    SCOPED_TRACE(row[0]);
    const int at = p.findNutrient(row[0]);
    ASSERT_GE(at, 0);
    const problem::Row& r = p.nutrientEntry[static_cast<std::size_t>(at)];
    EXPECT_EQ(row[1], rt::AllTrim(r[nutrientCell::FIXED]));
    EXPECT_EQ(row[2], rt::AllTrim(r[nutrientCell::LOWER]));
    EXPECT_EQ(row[3], rt::AllTrim(r[nutrientCell::UPPER]));
  }
  // Every nutrient the table got a value for is in the section.
  for (std::size_t i = 0; i < p.nutrientEntry.size(); ++i) {
    // Rows with neither a lower nor a fixed value were not handed over, so they are not looked for
    // in the section.
    if (rt::IsBlank(p.nutrientEntry[i][nutrientCell::LOWER]) && rt::IsBlank(p.nutrientEntry[i][nutrientCell::FIXED])) continue;
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return r[0] == p.nutrientNames[i]; }))
        << p.nutrientNames[i];
  }
  // ME_RU must have received a lower limit, so the energy rows really were among those handed
  // over.
  const int me = p.findNutrient("ME_RU");
  ASSERT_GE(me, 0);
  EXPECT_FALSE(rt::IsBlank(p.nutrientEntry[static_cast<std::size_t>(me)][nutrientCell::LOWER]));
}

// A run the model refuses shows its message in both modes; nothing is handed over or written.
TEST_F(NrcBeefRoads, ARefusedRunShowsItsMessageAndChangesNothing) {
  const fs::path report = win::tempDataFolder() / "FENQ_SBIH.TXT";
  fs::remove(report);
  entry::NutrientEntryWindow* w = openNutrients();
  ASSERT_NE(w, nullptr);
  // Committing first lets the snapshot include anything the window still held.
  window->commitChildWindows();
  const std::vector<problem::Row> before = activeProblem().nutrientEntry;
  // A live weight of 0 is what the model refuses in both runs.
  prompter.modal(chooseBeef()).modal(chooseType("youngFatteningRadio")).modal(describe("12", "0", "550", "1.2"));
  estimate(*w);
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_NE(prompter.messages()[0].find("weight"), std::string::npos) << prompter.messages()[0];
  // The refused run leaves the model tag empty.
  EXPECT_TRUE(activeProblem().modelTag.empty());
  prompter.modal(chooseBeef()).modal(chooseType("youngFatteningRadio")).modal(describe("12", "0", "550", "1.2"));
  menu().action(cmd::ID_NRC_ESTIMATES)->trigger();
  QApplication::processEvents();
  ASSERT_EQ(prompter.messages().size(), 2u);
  // The report route must show exactly the message the nutrient window showed.
  EXPECT_EQ(prompter.messages()[1], prompter.messages()[0]);
  EXPECT_FALSE(fs::exists(report));
  window->closeChildWindows();
  QApplication::processEvents();
  // The nutrient table is compared only after the windows close.
  EXPECT_TRUE(activeProblem().nutrientEntry == before);
}

TEST_F(NrcBeefRoads, CancelInEachDialogChangesNothing) {
  entry::NutrientEntryWindow* w = openNutrients();
  ASSERT_NE(w, nullptr);
  window->commitChildWindows();
  const problem::ActiveProblem before = activeProblem();
  // The first run stops at the type dialog; the second types an age into the description dialog
  // and then cancels it.
  prompter.modal(chooseBeef()).modal([](ModalDialog& m) { return dynamic_cast<BeefTypeDialog&>(m).cancelButton(); });
  estimate(*w);
  prompter.modal(chooseBeef()).modal(chooseType("lactatingCowRadio")).modal([](ModalDialog& m) {
    auto& d = dynamic_cast<BeefTabDialog&>(m);
    typeInto(d, "ageEdit", "40");
    d.cancelButton();
    return d.result();
  });
  estimate(*w);
  // Both scripts must have been used up without any message shown.
  EXPECT_TRUE(prompter.exhausted());
  EXPECT_TRUE(prompter.messages().empty());
  window->closeChildWindows();
  QApplication::processEvents();
  // The whole problem must equal the snapshot, not just the nutrient table.
  EXPECT_TRUE(activeProblem() == before);
}

// --- the windows ------------------------------------------------------------------------------

class NrcBeefWindows : public ::testing::Test {
 protected:
  void SetUp() override { activeProblem() = problem::ActiveProblem{}; }
  void TearDown() override {
    activeProblem() = problem::ActiveProblem{};
    nrcbcAnimalType().clear();
  }
  // Waits until the window is active, so the focus checks and key clicks below reach its edits.
  static void show(QDialog& w) {
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    QApplication::processEvents();
  }
  // Creates the artifact folder if needed and fails the test if the picture cannot be saved.
  static void picture(QWidget& w, const std::string& name) {
    const fs::path shot = test::artifactDir() / name;
    fs::create_directories(shot.parent_path());
    EXPECT_TRUE(w.grab().save(QString::fromStdString(shot.string())));
  }
};

TEST_F(NrcBeefWindows, AMilkingCowShowsFourPagesAndABullThree) {
  // firstBreedChoice is global, so it is set back to 0 at the end of the test.
  firstBreedChoice() = 1;
  nrcbcAnimalType() = "Milking Cow";
  BeefTabDialog state;
  BeefDescriptionWindow w(nullptr, state);
  show(w);
  EXPECT_EQ(w.windowTitle(), "Milking Cow");
  auto* tabs = w.findChild<QTabWidget*>("animalTabs");
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 4);
  // For a milking cow, tab 1 reads "Continue...".
  EXPECT_EQ(tabs->tabText(1), "Continue...");
  for (int i = 0; i < 4; ++i) {
    tabs->setCurrentIndex(i);
    QApplication::processEvents();
    picture(w, "nrcbeef_milking_cow_" + tabs->currentWidget()->objectName().toStdString() + ".png");
  }
  // Page numbers are not tab indices: page 4 holds the milk fields, and it opens with fat at
  // "4.01".
  auto* fat = w.page(4)->findChild<QLineEdit*>("milkFatEdit");
  EXPECT_EQ(fat->text(), "4.01");
  // Typing reaches the state through the filter; OK with empty fields shows the missing one.
  tabs->setCurrentIndex(0);
  auto* age = w.page(1)->findChild<QLineEdit*>("ageEdit");
  age->setFocus();
  // The letter is dropped as it is typed, leaving "48".
  QTest::keyClicks(age, "4a8");
  EXPECT_EQ(age->text(), "48");
  QTest::mouseClick(w.findChild<QPushButton*>("okButton"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(w.result(), 0);
  EXPECT_EQ(tabs->currentIndex(), 0);
  // With the age filled, OK goes to the first empty field it needs, the live weight on the first
  // tab, and keeps the dialog open.
  EXPECT_EQ(QApplication::focusWidget(), w.page(1)->findChild<QLineEdit*>("liveWeightEdit"));

  nrcbcAnimalType() = "Breeding Bull";
  BeefTabDialog bullState;
  BeefDescriptionWindow bull(nullptr, bullState);
  show(bull);
  auto* bullTabs = bull.findChild<QTabWidget*>("animalTabs");
  ASSERT_EQ(bullTabs->count(), 3);
  // For the bull the tab text is "Managemant" as the code has it, and the sex combo is disabled.
  EXPECT_EQ(bullTabs->tabText(1), "Managemant");
  EXPECT_FALSE(bull.page(1)->findChild<QComboBox*>("sexCombo")->isEnabled());
  picture(bull, "nrcbeef_bull_window.png");
  firstBreedChoice() = 0;
}

TEST_F(NrcBeefWindows, TheLiveWeightDialogNormalisesAndEstimates) {
  LiveWeightDialog state;
  LiveWeightEstimateWindow w(nullptr, state);
  show(w);
  EXPECT_EQ(w.windowTitle(), "Live Weight Estimation");
  auto* length = w.findChild<QLineEdit*>("bodyLengthEdit");
  auto* chest = w.findChild<QLineEdit*>("heartGirthEdit");
  length->setFocus();
  // The comma becomes a dot once focus leaves the field, giving "150.5".
  QTest::keyClicks(length, "150,5");
  chest->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(rt::AllTrim(length->text().toStdString()), "150.5");
  QTest::keyClicks(chest, "180");
  picture(w, "nrcbeef_live_weight.png");
  QTest::mouseClick(w.findChild<QPushButton*>("okButton"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(w.result(), 1);
  // The girth typed as "180" is held by the state as "180.0" after OK.
  EXPECT_EQ(rt::AllTrim(state.heartGirthEdit), "180.0");
}

}  // namespace
}  // namespace vexa::nrcbeef
