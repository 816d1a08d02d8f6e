// The two nutrient panes inside a test owner that keeps nutrientsChanged, the solution-state button, the
// description labels and the main window's menu update as the composite windows do: columns,
// typing, markers, solution columns, write-back, deletion, requirement transfers, margins and
// a picture of each pane after a solve.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "app/ui/shell_fixture.h"
#include "common/number_text.h"
#include "common/requirement_models.h"
#include "common/ui/grid_clipboard.h"
#include "dialogs/picking_fixture.h"
#include "dialogs/pickers.h"
#include "dialogs/nrc_model_choice.h"
#include "dialogs/requirement_choices.h"
#include "dialogs/safety_margin.h"
#include "entry/ui/nutrient_panes.h"
#include "optimizer/least_cost_run.h"
#include "optimizer/small_ration.h"
#include "optimizer/solution_tables.h"
#include "platform/grid/gridmodel.h"
#include "platform/gui/icons.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::entry {
namespace {

using problem::activeProblem;
using optimizer::testing::addNutrient;
using optimizer::testing::addRatio;
namespace nutrientCell = problem::nutrientCell;

const std::string kB(11, ' ');
std::string n3(double v) { return rt::Str(v, 11, 3); }

// Records each owner callback instead of acting on it. `changed` holds the last flag the pane set,
// and the three counters count calls, so a test can check how often one action reset the solution
// state, showed the descriptions or updated the menus.
class TestOwner : public QWidget, public CompositeNutrientOwner {
 public:
  void setNutrientsChanged(bool on) override { changed = on; }
  bool nutrientsChanged() const override { return changed; }
  void resetSolutionState() override { ++resets; }
  void showAnimalDescriptionLabels() override { ++descriptions; }
  void enableMenuCommands() override { ++menuUpdates; }
  bool changed = false;
  int resets = 0;
  int descriptions = 0;
  int menuUpdates = 0;
};

class NutrientPanes : public test::ShellTest {
 protected:
  // Every test starts from the small ration with `parameterItems` and `enoughData` set. Tests that
  // need other nutrients replace the whole problem afterwards through `nutrientsOnly`.
  void SetUp() override {
    ShellTest::SetUp();
    activeProblem() = optimizer::testing::smallRation();
    activeProblem().parameterItems = {"1", "1", "TL", "Kg"};
    activeProblem().enoughData = true;
  }
  // Clears the global state that tests install: the clipboard, the decimals source, the published
  // result tables and every requirement model kind from 0 through `InraGoatGrowth`. Without this,
  // a model or result table from one test would still answer in the next.
  void TearDown() override {
    gridClipboard().clear();
    setNutrientDefinitionSource({});
    optimizer::publishedTables() = {};
    for (int k = 0; k <= static_cast<int>(RequirementModelKind::InraGoatGrowth); ++k) {
      installRequirementModel(static_cast<RequirementModelKind>(k), {});
    }
    ShellTest::TearDown();
  }

  template <class Pane>
  std::unique_ptr<Pane> make() {
    // The fixture's owner is both the pane's owner and its parent widget. The events are processed
    // after `show` so the pane is laid out before a test reads its grid.
    auto pane = std::make_unique<Pane>(owner, &owner);
    pane->show();
    QApplication::processEvents();
    return pane;
  }
  // Returns the 1-based record number the grid's `goTo` and `editCell` expect, or 0 when no row's
  // trimmed name matches. For example, with rows DMI, CA, P, "CA" gives 2.
  static long recordOf(const NutrientPaneWindow& w, const std::string& name) {
    const auto rows = w.rows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (rt::AllTrim(rows[r][nutrientCell::NAME]) == name) return static_cast<long>(r) + 1;
    }
    return 0;
  }
  static std::string cell(const NutrientPaneWindow& w, const std::string& name, int c) {
    const long r = recordOf(w, name);
    // A missing name yields "?", so an expected cell value fails the comparison instead of
    // indexing past the rows.
    return r ? w.rows()[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)] : "?";
  }
  static bool type(NutrientPaneWindow& w, const std::string& name, const char* field,
                   const std::string& text) {
    // The edit goes through the grid as typing would, with the column found by its field name. The
    // return value tells whether the pane accepted the text.
    return w.grid()->editCell(recordOf(w, name), w.grid()->columnPos(field), text);
  }
  bool picture(NutrientPaneWindow& w, const char* name) {
    // The pane is resized to its size hint so the saved image shows the whole grid. The result is
    // false when the PNG could not be written into the artifact directory.
    w.resize(w.sizeHint());
    QApplication::processEvents();
    const std::filesystem::path shot = test::artifactDir() / name;
    std::filesystem::create_directories(shot.parent_path());
    return w.grab().save(QString::fromStdString(shot.string()));
  }
  // A problem with only these nutrients (no limits) and no feeds.
  static void nutrientsOnly(const std::vector<std::string>& names, int system = 1) {
    // A fresh problem replaces everything from the small ration, so it has no feeds, ratios or
    // matrix values. Only the named nutrients and the nutrient system are set.
    problem::ActiveProblem p;
    p.nutrientSystem = system;
    p.parameterItems = {"1", "1", "TL", "Kg"};
    for (const std::string& n : names) addNutrient(p, n, std::nullopt, std::nullopt, std::nullopt);
    activeProblem() = p;
  }
  static void install(RequirementModelKind kind, std::vector<RequirementRow> rows,
                      std::string tag = {}) {
    // The installed model ignores its int argument and always returns the same table. It also
    // returns `decimalsChanged` set, two description lines and the given tag, which the transfer
    // tests then look for.
    installRequirementModel(kind, [rows, tag](int) {
      RequirementResult r;
      r.decimalsChanged = true;
      r.requirementTable = rows;
      r.animalDescriptionLines = {"Type : test animal", "Live weight : 600"};
      r.modelTag = tag;
      return r;
    });
  }
  static RequirementRow req(const char* name, std::optional<double> fixed,
                            std::optional<double> lower = std::nullopt) {
    // Present values become `n3` text and absent ones the blank cell. The third limit is always
    // blank and the unit is always "g".
    return makeRequirementRow(name, "g", fixed ? n3(*fixed) : kB, lower ? n3(*lower) : kB, kB);
  }
  // The NRC model choice answered with `istype`.
  void chooseNrc(int istype) {
    prompter.modal([istype](ModalDialog& d) {
      auto& choice = dynamic_cast<dialogs::NrcModelChoice&>(d);
      // `kNrcModelBoxes` is indexed from 0, so `istype` 1 is the first box. A box already checked
      // is left alone and only an unchecked one is clicked.
      if (!choice.isChecked(istype)) choice.buttonClicked(dialogs::kNrcModelBoxes[static_cast<std::size_t>(istype - 1)].name);
      return choice.okClicked();
    });
  }
  void marginOf(const std::string& margin) {
    prompter.modal([margin](ModalDialog& d) {
      auto& dialog = dynamic_cast<dialogs::SafetyMargin&>(d);
      // The handler sets the box text and fires `editFocusChanged`, then returns 1 without calling
      // `okClicked`. The pane therefore sees whatever the dialog made of the text on losing focus.
      dialog.boxText = margin;
      dialog.editFocusChanged();
      return 1;
    });
  }

  // As a fixture member, the owner is built before and destroyed after every pane a test makes.
  TestOwner owner;
};

TEST_F(NutrientPanes, EachPaneAfterASolve) {
  auto sub = make<NutrientPaneBesideFeeds>();
  auto compact = make<CompactNutrientPane>();
  // The pane beside the feeds has 14 columns with 2 frozen; the compact pane has 8 with 1 frozen.
  // Both still put the same fields at columns 6 and 7.
  EXPECT_EQ(sub->grid()->columnCount(), 14);
  EXPECT_EQ(compact->grid()->columnCount(), 8);
  EXPECT_EQ(sub->grid()->frozenColumns(), 2);
  EXPECT_EQ(compact->grid()->frozenColumns(), 1);
  for (NutrientPaneWindow* pane : {static_cast<NutrientPaneWindow*>(sub.get()),
                                   static_cast<NutrientPaneWindow*>(compact.get())}) {
    EXPECT_EQ(pane->grid()->column(6).name, "BMICON");
    EXPECT_EQ(pane->grid()->column(7).name, "BMACOZUM");
    EXPECT_FALSE(pane->contextMenu()->isEnabled(9601));  // no run yet
    EXPECT_TRUE(pane->contextMenu()->isEnabled(9596));   // DMI fixed at 20
    EXPECT_TRUE(pane->contextMenu()->isEnabled(9594));
  }
  // The run must report non-zero. The optimum state "E" is then set by hand so that the solution
  // columns and the context menu take the solved path.
  ASSERT_NE(optimizer::runLeastCost(true), 0);
  activeProblem().optimumState = "E";
  sub->showSolutionColumns(1);
  compact->showSolutionColumns(1);
  sub->enableContextMenuItems();
  compact->enableContextMenuItems();
  for (NutrientPaneWindow* pane : {static_cast<NutrientPaneWindow*>(sub.get()),
                                   static_cast<NutrientPaneWindow*>(compact.get())}) {
    EXPECT_EQ(cell(*pane, "DMI", nutrientCell::SOLUTION), n3(20));
    EXPECT_TRUE(pane->contextMenu()->isEnabled(9601));
    EXPECT_FALSE(pane->contextMenu()->isEnabled(9599));  // no NRC-2001 or beef tag
    // DMI held at its fixed value: the green arrow.
    const QModelIndex at = pane->grid()->model()->index(static_cast<int>(recordOf(*pane, "DMI") - 1), 5);
    EXPECT_FALSE(pane->grid()->model()->data(at, Qt::DecorationRole).isNull());
  }
  EXPECT_FALSE(owner.changed);  // filling the solution is no change of the rows
  EXPECT_TRUE(picture(*sub, "nutrient_pane_beside_feeds.png"));
  EXPECT_TRUE(picture(*compact, "compact_nutrient_pane.png"));
}

TEST_F(NutrientPanes, TypedValuesFollowTheNutrientsDecimals) {
  nutrientsOnly({"CAP", "CA", "CP", "DM", "WATER"});
  setNutrientDefinitionSource([] {
    return std::vector<NutrientDecimals>{{"CA", 2}, {"CP", 4}};
  });
  for (bool compactPane : {false, true}) {
    SCOPED_TRACE(compactPane);
    std::unique_ptr<NutrientPaneWindow> pane;
    if (compactPane) pane = make<CompactNutrientPane>(); else pane = make<NutrientPaneBesideFeeds>();
    // Decimals are matched by exact name: "CA" gets 2 and "CP" 4, while "CAP", "DM" and "WATER"
    // keep the default of 4.
    EXPECT_EQ(pane->decimals(), (std::vector<int>{4, 2, 4, 4, 4}));  // "CA" leaves "CAP" alone
    // The flag and the reset count are taken fresh, so the checks below measure what this single
    // edit causes.
    owner.changed = false;
    const int resets = owner.resets;
    // A comma is accepted as the decimal sign: "12,5" is stored as 12.5.
    ASSERT_TRUE(type(*pane, "CA", "BMLLIMIT", "12,5"));
    EXPECT_EQ(cell(*pane, "CA", nutrientCell::LOWER), n3(12.5));
    EXPECT_TRUE(owner.changed);
    EXPECT_EQ(owner.resets, resets + 1);
    ASSERT_TRUE(type(*pane, "CP", "BMLLIMIT", "7.4567"));
    // CP has 4 decimals, but the cell text keeps three, so 7.4567 shows as 7.457.
    EXPECT_EQ(cell(*pane, "CP", nutrientCell::LOWER), n3(7.457));
    // A lower limit above the upper limit is refused: the old lower limit stays.
    ASSERT_TRUE(type(*pane, "CP", "BMULIMIT", "9"));
    // The return value is not checked here because this edit is the one expected to be refused.
    type(*pane, "CP", "BMLLIMIT", "12");
    EXPECT_EQ(cell(*pane, "CP", nutrientCell::LOWER), n3(7.457));
    // A fixed value clears both limits.
    ASSERT_TRUE(type(*pane, "CP", "BMFIX", "8"));
    EXPECT_EQ(cell(*pane, "CP", nutrientCell::LOWER), kB);
    EXPECT_EQ(cell(*pane, "CP", nutrientCell::UPPER), kB);
    // DM and WATER refuse typing with the pane's warning.
    const std::size_t before = prompter.messages().size();
    EXPECT_FALSE(type(*pane, "DM", "BMFIX", "1"));
    EXPECT_FALSE(type(*pane, "WATER", "BMFIX", "1"));
    ASSERT_EQ(prompter.messages().size(), before + 2);
    EXPECT_EQ(prompter.messages()[before],
              compactPane ? "DM is for the calculation air dry amounts. Do not try to give limits!"
                          : "DM is for the calculation of air dry amounts. Do not try to give limits!");
  }
}

TEST_F(NutrientPanes, ClipboardFollowsTheLimitRules) {
  nutrientsOnly({"DMI", "CA", "P"});
  // Row 1 is CA, so CA gets a lower limit of 5 before the pane is made. Copying that cell puts 5
  // on the grid clipboard.
  activeProblem().nutrientEntry[1][nutrientCell::LOWER] = n3(5);
  auto pane = make<NutrientPaneBesideFeeds>();
  // Moves both the current record and the current column, as the clipboard commands act on the
  // current cell.
  auto at = [&](const char* name, const char* field) {
    pane->grid()->server()->goTo(recordOf(*pane, name));
    pane->grid()->setCurrentColumn(pane->grid()->columnPos(field));
  };
  at("CA", "BMLLIMIT");
  pane->copySelection();
  // The same value as an upper limit of CA is refused, with this pane's words.
  at("CA", "BMULIMIT");
  pane->pasteClipboard();
  EXPECT_EQ(cell(*pane, "CA", nutrientCell::UPPER), kB);
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_EQ(prompter.messages()[0], "Incompatible Data entry...");
  // Into P it goes as it is.
  owner.changed = false;
  at("P", "BMULIMIT");
  pane->pasteClipboard();
  EXPECT_EQ(cell(*pane, "P", nutrientCell::UPPER), n3(5));
  EXPECT_TRUE(owner.changed);
  // Text that is no number is refused.
  gridClipboard().set("abc");
  at("P", "BMFIX");
  pane->pasteClipboard();
  EXPECT_EQ(cell(*pane, "P", nutrientCell::FIXED), kB);
  EXPECT_EQ(prompter.messages().back(), "The value to paste is not a number!");
  // Cut on the name column does nothing; on a limit it blanks the cell.
  at("P", "BMNAME");
  pane->cutSelection();
  EXPECT_EQ(rt::AllTrim(cell(*pane, "P", nutrientCell::NAME)), "P");
  at("CA", "BMLLIMIT");
  pane->clearCurrentCell();
  EXPECT_EQ(cell(*pane, "CA", nutrientCell::LOWER), kB);
}

TEST_F(NutrientPanes, MarkersOnlyAfterAnOptimum) {
  nutrientsOnly({"A", "B", "C", "D"});
  auto pane = make<NutrientPaneBesideFeeds>();
  std::vector<problem::Row> rows = pane->rows();
  rows[0][nutrientCell::FIXED] = n3(25);
  for (int r : {1, 2, 3}) {
    rows[static_cast<std::size_t>(r)][nutrientCell::LOWER] = n3(10);
    rows[static_cast<std::size_t>(r)][nutrientCell::UPPER] = n3(20);
  }
  activeProblem().nutrientEntry = rows;
  activeProblem().solutionCount = 1;
  activeProblem().optimumState = "E";
  // Each result row is a solution and shadow pair, in the order of the named nutrients. A sits at
  // its fixed 25, B at its upper limit 20, C at 15 between its limits, and D at its lower limit
  // 10.
  optimizer::publishedTables().nutrientResult = {{n3(25), kB}, {n3(20), kB}, {n3(15), kB}, {n3(10), kB}};
  pane->finishSetup();
  pane->showSolutionColumns(0);
  // Returns 0 for no image, 1 for the lower-limit icon and 2 for any other image.
  auto mark = [&](int row) {
    const QVariant v = pane->grid()->model()->data(pane->grid()->model()->index(row, 5), Qt::DecorationRole);
    if (v.isNull()) return 0;
    const QImage shown = v.value<QPixmap>().toImage();
    return shown == gui::LowerLimitIcon(0, 16, 16).image().toImage() ? 1 : 2;
  };
  EXPECT_EQ(mark(0), 1);  // at its fixed value: down
  EXPECT_EQ(mark(1), 2);  // at the upper limit: up
  EXPECT_EQ(mark(2), 0);
  EXPECT_EQ(mark(3), 1);  // at the lower limit: down
  // With the optimum state changed from "E" to "H", the model stops returning markers for the same
  // rows.
  activeProblem().optimumState = "H";
  EXPECT_EQ(mark(0), 0);
}

TEST_F(NutrientPanes, SolutionColumnsFromThePublishedTable) {
  nutrientsOnly({"A", "B", "C"});
  // An unnamed row is inserted at index 1, so the rows are A, blank, B and C.
  activeProblem().nutrientEntry.insert(activeProblem().nutrientEntry.begin() + 1, problem::Row(nutrientCell::READ_CELLS, kB));
  activeProblem().nutrientNames.insert(activeProblem().nutrientNames.begin() + 1, "");
  auto sub = make<NutrientPaneBesideFeeds>();
  auto compact = make<CompactNutrientPane>();
  activeProblem().solutionCount = 1;
  // The three result rows go to the named rows only. The text "*12.345" is copied as it stands,
  // and the second value of each pair fills the shadow column.
  optimizer::publishedTables().nutrientResult = {{n3(0), n3(1)}, {"*12.345", n3(2)}, {n3(3), n3(3)}};
  sub->showSolutionColumns(0);
  compact->showSolutionColumns(2);
  for (NutrientPaneWindow* pane : {static_cast<NutrientPaneWindow*>(sub.get()),
                                   static_cast<NutrientPaneWindow*>(compact.get())}) {
    const auto rows = pane->rows();
    EXPECT_EQ(rows[1][nutrientCell::SOLUTION], kB);  // the row without a name takes no result row
    EXPECT_EQ(rows[2][nutrientCell::SOLUTION], "*12.345");
    EXPECT_EQ(rows[3][nutrientCell::SHADOW], n3(3));
  }
  EXPECT_EQ(sub->rows()[0][nutrientCell::PREVIOUS], kB);  // the first run leaves the previous column
  // The second run: previous solution and Diff-I; both zero gives a blank Diff-I.
  activeProblem().solutionCount = 2;
  // `PREVIOUS` takes the former solution text. The change is computed from the numbers: B gives 12
  // minus 12.345, which is -0.345, C gives 4 minus 3, which is 1, and A, with 0 both times, stays
  // blank.
  optimizer::publishedTables().nutrientResult = {{n3(0), n3(1)}, {n3(12), n3(2)}, {n3(4), n3(3)}};
  sub->showSolutionColumns(0);
  const auto rows = sub->rows();
  EXPECT_EQ(rows[0][nutrientCell::PREVIOUS_CHANGE], kB);
  EXPECT_EQ(rows[2][nutrientCell::PREVIOUS], "*12.345");
  EXPECT_EQ(rows[2][nutrientCell::PREVIOUS_CHANGE], n3(-0.345));
  EXPECT_EQ(rows[3][nutrientCell::PREVIOUS_CHANGE], n3(1));
}

TEST_F(NutrientPanes, CommitOfEachPane) {
  auto sub = make<NutrientPaneBesideFeeds>();
  auto compact = make<CompactNutrientPane>();
  // The problem rows start at `READ_CELLS` cells. The compact pane keeps that size on write-back,
  // while the pane beside the feeds makes every row 13 cells.
  ASSERT_EQ(activeProblem().nutrientEntry[0].size(), static_cast<std::size_t>(nutrientCell::READ_CELLS));
  activeProblem().nutrientEntry[2][nutrientCell::SOLUTION] = n3(5);
  // Row 4 of the small ration is CA, and "0,8" arrives there as 0.8. The `SOLUTION` value of 5 set
  // just above survives, because the compact pane writes cells 1 to 5 only.
  ASSERT_TRUE(type(*compact, "CA", "BMLLIMIT", "0,8"));
  compact->writeRowsBack();
  EXPECT_EQ(activeProblem().nutrientEntry[4][nutrientCell::LOWER], n3(0.8));
  EXPECT_EQ(activeProblem().nutrientEntry[2][nutrientCell::SOLUTION], n3(5));  // cells 1 to 5 only
  EXPECT_EQ(activeProblem().nutrientEntry[0].size(), static_cast<std::size_t>(nutrientCell::READ_CELLS));
  EXPECT_FALSE(activeProblem().nutrientChanged);  // the owner marks the section
  sub->writeRowsBack();  // the whole table, 13 cells a row
  for (const problem::Row& r : activeProblem().nutrientEntry) EXPECT_EQ(r.size(), 13u);
  // The full write-back copies the pane's blank solution cell over the 5 written straight into the
  // problem.
  EXPECT_EQ(activeProblem().nutrientEntry[2][nutrientCell::SOLUTION], kB);
}

TEST_F(NutrientPanes, DeletingANutrientTakesItsRatiosAndMatrixRow) {
  nutrientsOnly({"DMI", "CA", "P", "NEL"});
  problem::ActiveProblem& p = activeProblem();
  // There are three ratios: P over CA, CA over P, and NEL over DMI. Only the first two name CA.
  addRatio(p, "P", "CA", std::nullopt, 2.0);
  addRatio(p, "CA", "P", 1.0, std::nullopt);
  addRatio(p, "NEL", "DMI", std::nullopt, std::nullopt);
  // There is one matrix row per nutrient, so deleting CA must drop "2" and keep the others in
  // order.
  p.activeMatrix = {{"1"}, {"2"}, {"3"}, {"4"}};
  p.enoughData = true;
  auto pane = make<NutrientPaneBesideFeeds>();
  // DMI is reserved.
  pane->grid()->server()->goTo(1);
  pane->deleteClicked();
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_EQ(prompter.messages()[0], "DMI reserved variable. Do not try to delete!");
  EXPECT_EQ(pane->rows().size(), 4u);
  // "CA" is the denominator of the first ratio and the numerator of the next.
  pane->grid()->server()->goTo(2);
  prompter.answer(Answer::Yes);
  pane->deleteClicked();
  EXPECT_EQ(prompter.messages().back(), "The nutrient \"CA\" is being deleted!");  // named
  ASSERT_EQ(p.ratioEntry.size(), 1u);
  EXPECT_EQ(rt::AllTrim(p.ratioEntry[0][0]), "NEL");
  EXPECT_EQ(p.nutrientNames, (std::vector<std::string>{"DMI", "P", "NEL"}));
  EXPECT_EQ(p.activeMatrix, (std::vector<problem::Cells>{{"1"}, {"3"}, {"4"}}));
  EXPECT_EQ(pane->rows().size(), 3u);
  // After the deletion the current record stays at 2, which is now P.
  EXPECT_EQ(pane->grid()->currentRecord(), 2);  // the row that took its place
  EXPECT_TRUE(owner.changed);
  // The menus are not updated while more than one row remains; the next test shows the one-row
  // case.
  EXPECT_EQ(owner.menuUpdates, 0);
  // No keeps the nutrient.
  prompter.answer(Answer::No);
  pane->deleteClicked();
  EXPECT_EQ(pane->rows().size(), 3u);
}

TEST_F(NutrientPanes, ADeleteLeavingOneRowWritesBackAtOnce) {
  nutrientsOnly({"DMI", "CA"});
  activeProblem().enoughData = true;
  activeProblem().nutrientEntry[0][nutrientCell::SOLUTION] = n3(20);
  auto pane = make<CompactNutrientPane>();
  // The typed fixed value is only in the pane until the deletion below writes the rows back.
  ASSERT_TRUE(type(*pane, "DMI", "BMFIX", "21"));
  pane->grid()->server()->goTo(2);
  prompter.answer(Answer::Yes);
  pane->deleteClicked();
  problem::ActiveProblem& p = activeProblem();
  ASSERT_EQ(p.nutrientEntry.size(), 1u);
  EXPECT_EQ(p.nutrientEntry[0][nutrientCell::FIXED], n3(21));
  // The problem already held 20 for DMI's solution, and the compact pane's write-back leaves that
  // cell untouched.
  EXPECT_EQ(p.nutrientEntry[0][nutrientCell::SOLUTION], n3(20));  // the reduced pane writes cells 1 to 5
  EXPECT_EQ(owner.menuUpdates, 1);
}

// ---- requirement transfers ------------------------------------------------------------------

TEST_F(NutrientPanes, ThreeNutrientsMergeByExactName) {
  nutrientsOnly({"DMI", "CALCIUM", "P"});
  // The problem names "CALCIUM", while the model's row is "CA". No problem row had a limit, so no
  // question is asked before the transfer.
  install(RequirementModelKind::NrcDairy2001, {req("DMI", 20), req("CA", std::nullopt, 0.5), req("P", std::nullopt, 0.3)},
          problem::kTagNrc01);
  auto pane = make<NutrientPaneBesideFeeds>();
  pane->grid()->server()->goTo(2);
  chooseNrc(2);
  pane->estimateNrcRequirements();
  // Nothing was limited: no question; "CA" found no nutrient of its name, and the notice says so.
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_NE(prompter.messages()[0].find("were not taken over: CA.\n"), std::string::npos)
      << prompter.messages()[0];
  EXPECT_EQ(cell(*pane, "DMI", nutrientCell::FIXED), n3(20));
  EXPECT_EQ(cell(*pane, "CALCIUM", nutrientCell::LOWER), kB);  // "CA" is not "CALCIUM"
  EXPECT_EQ(cell(*pane, "P", nutrientCell::LOWER), n3(0.3));
  EXPECT_EQ(activeProblem().nutrientEntry[2][nutrientCell::LOWER], n3(0.3));
  EXPECT_EQ(activeProblem().modelTag, problem::kTagNrc01);
  EXPECT_EQ(owner.descriptions, 1);
  EXPECT_EQ(owner.menuUpdates, 1);
  EXPECT_TRUE(owner.changed);
  EXPECT_TRUE(pane->contextMenu()->isEnabled(9598));
  EXPECT_TRUE(pane->contextMenu()->isEnabled(9596));
  // The transfer keeps the record that was current before it, which was 2.
  EXPECT_EQ(pane->grid()->currentRecord(), 2);
}

TEST_F(NutrientPanes, TwoNutrientsAreReplacedWithoutAQuestion) {
  nutrientsOnly({"DMI", "DM"});
  // DMI already has a fixed value, yet no question comes when the problem holds only DMI and DM.
  activeProblem().nutrientEntry[0][nutrientCell::FIXED] = n3(18);
  install(RequirementModelKind::NrcDairy1989, {req("DMI", 20), req("DM", std::nullopt), req("NEL", std::nullopt, 32)});
  auto pane = make<CompactNutrientPane>();
  EXPECT_TRUE(pane->runEstimate(RequirementModelKind::NrcDairy1989));
  EXPECT_TRUE(prompter.messages().empty());  // no question, no feeds to add again
  ASSERT_EQ(pane->rows().size(), 3u);
  EXPECT_EQ(cell(*pane, "NEL", nutrientCell::LOWER), n3(32));
  // NEL is new to the problem. In the compact pane its row has 7 cells.
  EXPECT_EQ(pane->rows()[2].size(), 7u);
  EXPECT_EQ(activeProblem().nutrientNames, (std::vector<std::string>{"DMI", "DM", "NEL"}));
}

TEST_F(NutrientPanes, NoAfterTheBeefModelChangesNothing) {
  nutrientsOnly({"DMI", "NEM", "CP"});
  activeProblem().nutrientEntry[1][nutrientCell::LOWER] = n3(10);
  activeProblem().modelTag = problem::kTagNrc89;
  // The whole problem is copied so that the No answer can be checked to leave the entries and
  // descriptions unchanged.
  const problem::ActiveProblem before = activeProblem();
  install(RequirementModelKind::NrcBeef2000, {req("DMI", 9), req("NEM", 12)}, problem::kTagNrcBeef);
  auto pane = make<NutrientPaneBesideFeeds>();
  prompter.answer(Answer::No);
  EXPECT_FALSE(pane->runEstimate(RequirementModelKind::NrcBeef2000));
  ASSERT_EQ(prompter.messages().size(), 1u);
  // The question names the new limits and, for the beef model, the dry-matter intake with two
  // decimals: 9 becomes "9.00 kg/day".
  EXPECT_EQ(prompter.messages()[0],
            "You have conducted new cattle Nutrient requirement estimation calculations...\n"
            "Substitute for current needs?\n\n"
            "NOTE: Only animals of the same type and standard nutrient names are valid.\n"
            "Also, remove other limits (FI, NR and FIG) before solving...\n\n"
            "New limits from the model: DMI, NEM.\n"
            "The dry-matter intake becomes 9.00 kg/day.");
  EXPECT_EQ(activeProblem().nutrientEntry, before.nutrientEntry);
  EXPECT_EQ(activeProblem().animalDescriptionLines, before.animalDescriptionLines);
  EXPECT_EQ(cell(*pane, "NEM", nutrientCell::LOWER), n3(10));
  EXPECT_EQ(owner.descriptions, 0);
}

TEST_F(NutrientPanes, PendingEditsCountInTheQuestion) {
  nutrientsOnly({"DMI", "CA", "P"});
  install(RequirementModelKind::NrcDairy2001, {req("DMI", 20)});
  auto pane = make<CompactNutrientPane>();
  // The typed limit is what makes the question come, since the problem had no limits before.
  ASSERT_TRUE(type(*pane, "CA", "BMLLIMIT", "1"));  // typed, not yet committed by the owner
  prompter.answer(Answer::No);
  EXPECT_FALSE(pane->runEstimate(RequirementModelKind::NrcDairy2001));
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_EQ(prompter.shown()[0].buttons, MsgButtons::YesNo);
  // The typed limit reached the problem and is still in the pane.
  EXPECT_EQ(activeProblem().nutrientEntry[1][nutrientCell::LOWER], n3(1));
  EXPECT_EQ(cell(*pane, "CA", nutrientCell::LOWER), n3(1));
  EXPECT_TRUE(activeProblem().nutrientChanged);
}

TEST_F(NutrientPanes, RefillIntoAnEmptyPane) {
  nutrientsOnly({});
  install(RequirementModelKind::NrcDairy2001, {req("DMI", 20), req("DM", std::nullopt), req("NEL", 30)});
  auto pane = make<NutrientPaneBesideFeeds>();
  ASSERT_TRUE(pane->rows().empty());
  EXPECT_TRUE(pane->runEstimate(RequirementModelKind::NrcDairy2001));
  // The empty pane takes all three model rows, and the first record becomes current.
  ASSERT_EQ(pane->rows().size(), 3u);
  EXPECT_EQ(pane->grid()->currentRecord(), 1);
  EXPECT_EQ(cell(*pane, "NEL", nutrientCell::FIXED), n3(30));
}

TEST_F(NutrientPanes, WithoutAModelTheCommandIsNotAvailable) {
  nutrientsOnly({"DMI", "CA", "P"});
  auto pane = make<NutrientPaneBesideFeeds>();
  // No model is installed for this kind, so the pane shows its message and returns false.
  EXPECT_FALSE(pane->runEstimate(RequirementModelKind::NrcDairy1989));
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_EQ(prompter.messages()[0], "This command is not available in this version.");
}

// A kind chooser closed without a button runs no model; its second button gives the young
// animal's model.
TEST_F(NutrientPanes, InraKindChoosersClosedRunNothingAndTheSecondButtonGivesTheYoungAnimal) {
  nutrientsOnly({"DMI", "UFL", "PDI"}, problem::kInraSystem);
  install(RequirementModelKind::InraLamb, {req("UFL", 1.1)});
  install(RequirementModelKind::InraGoatGrowth, {req("PDI", 90)});
  auto pane = make<NutrientPaneBesideFeeds>();
  // Queues two dialog answers: the type chooser with `kind` checked, then the two-button chooser.
  // When `button` is 0, the handler closes the chooser without pressing anything.
  auto choose = [this](int kind, int button) {
    prompter.modal([kind](ModalDialog& d) {
      auto& choice = dynamic_cast<dialogs::InraTypeChoice&>(d);
      choice.checked = kind;
      return choice.okClicked();
    });
    prompter.modal([button](ModalDialog& d) {
      return button ? dynamic_cast<dialogs::TwoButtonChoice&>(d).press(button) : 0;
    });
  };
  // Both kinds are closed unanswered at the second chooser. No message appears and no value is
  // filled.
  for (int kind : {5, 6}) {
    choose(kind, 0);  // the stage chooser closed unanswered
    pane->estimateNutrientRequirements();
  }
  EXPECT_TRUE(prompter.messages().empty());
  EXPECT_EQ(cell(*pane, "UFL", nutrientCell::FIXED), kB);
  EXPECT_EQ(cell(*pane, "PDI", nutrientCell::FIXED), kB);
  choose(5, 2);
  pane->estimateNutrientRequirements();
  EXPECT_EQ(cell(*pane, "UFL", nutrientCell::FIXED), n3(1.1));  // the lamb model ran
  choose(6, 2);
  // A Yes is queued for the replacement question.
  prompter.answer(Answer::Yes);  // UFL now has a value: the question comes
  pane->estimateNutrientRequirements();
  ASSERT_EQ(prompter.messages().size(), 1u);
  // The list of removed limits names UFL, which the goat model does not give.
  EXPECT_EQ(prompter.messages()[0],
            "You have conducted new cattle Nutrient requirement estimation calculations...\n"
            "Substitute for current needs?\n\n"
            "NOTE: Only animals of the same type and standard nutrient names are valid.\n\n"
            "New limits from the model: PDI.\n"
            "Limits removed: UFL.");
  EXPECT_EQ(cell(*pane, "UFL", nutrientCell::FIXED), kB);
  EXPECT_EQ(cell(*pane, "PDI", nutrientCell::FIXED), n3(90));  // the young-goat model ran
}

TEST_F(NutrientPanes, DairyCowFillsTheCodesTheProblemHas) {
  nutrientsOnly({"DMI", "UFL", "PDI", "CA"}, problem::kInraSystem);
  install(RequirementModelKind::InraDairyCow,
          {req("DMI", 21), req("DM", std::nullopt), req("UEL", 18), req("UFL", 16.5), req("PDI", 1800)});
  auto pane = make<CompactNutrientPane>();
  EXPECT_TRUE(pane->runEstimate(RequirementModelKind::InraDairyCow));
  EXPECT_EQ(cell(*pane, "UFL", nutrientCell::FIXED), n3(16.5));
  EXPECT_EQ(cell(*pane, "PDI", nutrientCell::FIXED), n3(1800));
  EXPECT_EQ(cell(*pane, "CA", nutrientCell::FIXED), kB);
  // The name count stays at four, so no row is added for names the problem lacks.
  EXPECT_EQ(activeProblem().nutrientNames.size(), 4u);  // "UEL" is not added
}

// ---- tools ----------------------------------------------------------------------------------

TEST_F(NutrientPanes, AdjustmentDataIsForTheNrcSystem) {
  activeProblem().nutrientSystem = problem::kInraSystem;
  auto pane = make<NutrientPaneBesideFeeds>();
  pane->showAdjustmentData();
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_EQ(prompter.messages()[0], "This function is valid in NRC system...");
}

TEST_F(NutrientPanes, ContributionRatesNeedASolutionAndRefuseDm) {
  auto pane = make<NutrientPaneBesideFeeds>();
  // With `solutionCount` still 0, the pane refuses before looking at the current row.
  pane->feedsInRation();
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_EQ(prompter.messages()[0], "No solution yet!");
  activeProblem().solutionCount = 1;
  // With a solution counted, the refusal now comes from the current row being DM.
  pane->grid()->server()->goTo(recordOf(*pane, "DM"));
  pane->feedsInRation();
  EXPECT_EQ(prompter.messages().back(), "DM is not a solution limitation!");
}

class NutrientPaneAdding : public test::PickingTest {
 protected:
  TestOwner owner;
};

TEST_F(NutrientPaneAdding, PickedNutrientsAreAppendedWithDmiAndDmFirst) {
  activeProblem().nutrientSystem = problem::kStandardSystem;
  for (bool compactPane : {false, true}) {
    SCOPED_TRACE(compactPane);
    // The problem's nutrient lists are emptied before each pane is built, so that pane starts with
    // no rows.
    activeProblem().nutrientEntry.clear();
    activeProblem().nutrientNames.clear();
    activeProblem().nutrientUnits.clear();
    activeProblem().activeMatrix.clear();
    std::unique_ptr<NutrientPaneWindow> pane;
    if (compactPane) {
      pane = std::make_unique<CompactNutrientPane>(owner, &owner);
    } else {
      pane = std::make_unique<NutrientPaneBesideFeeds>(owner, &owner);
    }
    owner.changed = false;
    owner.menuUpdates = 0;
    prompter_.modal([](ModalDialog& d) {
      auto& picker = dynamic_cast<dialogs::NutrientPicker&>(d);
      const auto& names = picker.source().names;
      const auto at = std::find(names.begin(), names.end(), "CP");
      // The picker's items are 1-based, so CP's index in the source names is raised by one.
      picker.toggle(static_cast<long>(at - names.begin()) + 1);
      picker.addClicked();
      return picker.dialogResult;
    });
    pane->addNutrient();
    // Adding CP to an empty pane also adds DMI and DM ahead of it, which gives three rows.
    ASSERT_EQ(pane->rows().size(), 3u);
    EXPECT_EQ(rt::AllTrim(pane->rows()[0][nutrientCell::NAME]), "DMI");
    EXPECT_EQ(rt::AllTrim(pane->rows()[1][nutrientCell::NAME]), "DM");
    EXPECT_EQ(rt::AllTrim(pane->rows()[2][nutrientCell::NAME]), "CP");
    EXPECT_EQ(pane->rows()[2].size(), compactPane ? 7u : 13u);
    EXPECT_EQ(pane->rows()[2][nutrientCell::FIXED], kB);
    EXPECT_EQ(pane->decimals().size(), 3u);
    EXPECT_TRUE(owner.changed);
    EXPECT_EQ(owner.menuUpdates, 1);
    // A picker closed without adding leaves the pane as it was.
    prompter_.modal([](ModalDialog&) { return 0; });
    pane->addNutrient();
    EXPECT_EQ(pane->rows().size(), 3u);
  }
}

// ---- DMI safety margins ---------------------------------------------------------------------

TEST_F(NutrientPanes, MarginsWidenAroundTheMeanEachTime) {
  nutrientsOnly({"DMI", "CA"});
  // The bounds 18 and 22 give a mean of 20. A 5 % margin then gives a lower limit of 20/1.05 =
  // 19.048 and an upper limit of 20 × 1.05 = 21.000.
  activeProblem().nutrientEntry[0][nutrientCell::LOWER] = n3(18);
  activeProblem().nutrientEntry[0][nutrientCell::UPPER] = n3(22);
  auto pane = make<NutrientPaneBesideFeeds>();
  marginOf("5");
  pane->dmiSafetyMargin();
  EXPECT_EQ(cell(*pane, "DMI", nutrientCell::LOWER), n3(19.048));
  EXPECT_EQ(cell(*pane, "DMI", nutrientCell::UPPER), n3(21.000));
  EXPECT_TRUE(owner.changed);
  marginOf("5");
  pane->dmiSafetyMargin();
  // The second margin widens around the new mean: (19.048 + 21.000)/2 = 20.024 gives about 19.070
  // and 21.025.
  const double mean = roundDecimals((19.048 + 21.0) / 2, 3);
  EXPECT_EQ(cell(*pane, "DMI", nutrientCell::LOWER), n3(roundDecimals(mean / 1.05, 3)));
  EXPECT_EQ(cell(*pane, "DMI", nutrientCell::UPPER), n3(roundDecimals(mean * 1.05, 3)));
  // The margins change only the pane's rows; the problem keeps 18 until the rows are committed.
  EXPECT_EQ(activeProblem().nutrientEntry[0][nutrientCell::LOWER], n3(18));  // the problem waits for a commit
}

TEST_F(NutrientPanes, MarginsRefusedOrWithoutValueWriteNothing) {
  nutrientsOnly({"DMI", "CA"});
  activeProblem().nutrientEntry[0][nutrientCell::FIXED] = n3(20);
  auto pane = make<CompactNutrientPane>();
  // Each refused margin shows the dialog's message once. DMI keeps its fixed 20 and no limits, and
  // the owner is never marked as changed.
  for (const char* refused : {"-10", "-100"}) {
    marginOf(refused);
    pane->dmiSafetyMargin();
    EXPECT_EQ(cell(*pane, "DMI", nutrientCell::FIXED), n3(20));
    EXPECT_EQ(cell(*pane, "DMI", nutrientCell::LOWER), kB);
    EXPECT_EQ(cell(*pane, "DMI", nutrientCell::UPPER), kB);
    EXPECT_EQ(prompter.messages().back(), dialogs::kMarginRefused);
  }
  ASSERT_EQ(prompter.messages().size(), 2u);
  EXPECT_FALSE(owner.changed);
  // Without a DMI value: the pane's own words.
  ASSERT_TRUE(type(*pane, "DMI", "BMFIX", ""));
  owner.changed = false;
  marginOf("10");
  pane->dmiSafetyMargin();
  EXPECT_EQ(prompter.messages().back(),
            "DMI value not available!\r\n\r\nFor this application, you ran a new nutrient "
            "estimate process.");
}

}  // namespace
}  // namespace vexa::entry
