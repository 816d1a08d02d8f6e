// The rules of the two nutrient panes of the composite windows that differ from the nutrient
// window: their rows, write-back, solution cells, wording, refill and roughage list.
#include <gtest/gtest.h>

#include "common/data_servers.h"
#include "entry/nutrient_pane_rules.h"
#include "operations/tables_fixture.h"
#include "platform/rt/numbers.h"
#include "problem/active_problem.h"
#include "problem/matrix_edits.h"
#include "problem/matrix_tables.h"
#include "support/process_state.h"

namespace vexa::entry {
namespace {

namespace nutrientCell = problem::nutrientCell;
using problem::Row;

// kB is a blank 11-character cell. n3 writes v in 11 characters with 3 decimals. pad right-fills s
// with spaces to width w. w must be at least s.size(), or the unsigned subtraction wraps and
// std::string throws length_error.
const std::string kB(11, ' ');
std::string n3(double v) { return rt::Str(v, 11, 3); }
std::string pad(const std::string& s, std::size_t w) { return s + std::string(w - s.size(), ' '); }

// An 11-cell row as read from a problem file.
Row fileRow(const std::string& name, const std::string& fixed, const std::string& lower,
            const std::string& upper, const std::string& solution = kB) {
  // The cells are, in order: the name padded to 15, unit "g", fixed, lower, upper, solution, and a
  // seventh cell of 0.5. resize fills blank cells up to READ_CELLS.
  Row r{pad(name, 15), pad("g", 11), fixed, lower, upper, solution, n3(0.5)};
  r.resize(nutrientCell::READ_CELLS, kB);
  return r;
}

TEST(NutrientPaneRows, EachPaneTakesItsCells) {
  const std::vector<Row> table = {fileRow("DMI", n3(20), kB, kB, n3(20)), fileRow("CA", kB, n3(1), kB)};
  // A BesideFeeds row has 13 cells, which is the file row's cells plus two blank ones. A Compact
  // row has 7 cells and keeps the solution cell.
  const std::vector<ArrayRow> sub = paneRows(NutrientPaneKind::BesideFeeds, table);
  const std::vector<ArrayRow> compact = paneRows(NutrientPaneKind::Compact, table);
  ASSERT_EQ(sub.size(), 2u);
  EXPECT_EQ(sub[0].size(), 13u);  // the two available cells are added
  EXPECT_EQ(std::get<std::string>(sub[0][12]), kB);
  EXPECT_EQ(compact[1].size(), 7u);
  EXPECT_EQ(std::get<std::string>(compact[0][nutrientCell::SOLUTION]), n3(20));
  EXPECT_EQ(paneArrayFields(NutrientPaneKind::Compact).back().name, "BMSPRICE");
  EXPECT_TRUE(paneRows(NutrientPaneKind::Compact, {}).empty());
}

TEST(NutrientPaneRows, CompactWriteBackTakesOnlyCellsOneToFive) {
  problem::ActiveProblem p;
  p.nutrientEntry = {fileRow("DMI", kB, kB, kB, n3(20)), fileRow("CA", kB, kB, kB, n3(1))};
  // The table keeps its READ_CELLS width. Only cells 1 to 5 of each pane row are copied back, so
  // the pane's solution of 99 is ignored and the table keeps 1.
  std::vector<Row> pane = compactNutrientRows(p.nutrientEntry);
  pane[1][nutrientCell::LOWER] = n3(0.8);
  pane[1][nutrientCell::SOLUTION] = n3(99);  // a solution shown in the pane is never written back
  writeBackCompactNutrients(p, {pane[0], pane[1]});
  EXPECT_EQ(p.nutrientEntry[1][nutrientCell::LOWER], n3(0.8));
  EXPECT_EQ(p.nutrientEntry[1][nutrientCell::SOLUTION], n3(1));
  EXPECT_EQ(p.nutrientEntry[1].size(), static_cast<std::size_t>(nutrientCell::READ_CELLS));
  // Fewer pane rows than the table (after a delete the table lost its row too): the rest stay.
  writeBackCompactNutrients(p, {pane[1]});
  EXPECT_EQ(rt::AllTrim(p.nutrientEntry[0][nutrientCell::NAME]), "CA");
  EXPECT_EQ(p.nutrientEntry.size(), 2u);
}

TEST(NutrientPaneRows, CompactSolutionSkipsRowsWithoutName) {
  std::vector<Row> rows = compactNutrientRows({fileRow("DMI", kB, kB, kB), fileRow("", kB, kB, kB),
                                    fileRow("CA", kB, kB, kB)});
  rows[1][nutrientCell::SOLUTION] = n3(7);
  // The solution pairs go only to named rows. The second pair therefore lands on CA, not on the
  // blank row. The blank row's solution of 7 is cleared, and a value beginning with "*" is stored
  // as given.
  fillCompactSolution(rows, {{n3(20), n3(0)}, {"*" + n3(1).substr(1), n3(2)}});
  EXPECT_EQ(rows[0][nutrientCell::SOLUTION], n3(20));
  EXPECT_EQ(rows[1][nutrientCell::SOLUTION], kB);
  EXPECT_EQ(rows[1][nutrientCell::SHADOW], kB);
  EXPECT_EQ(rows[2][nutrientCell::SOLUTION], "*" + n3(1).substr(1));
  EXPECT_EQ(rows[2][nutrientCell::SHADOW], n3(2));
  EXPECT_EQ(rows[2].size(), 7u);
}

TEST(NutrientPaneWording, RefusalsAndPastesPerPane) {
  using K = NutrientPaneKind;
  // The name is trimmed before it is compared. The two panes word the DM refusal differently: the
  // Compact text leaves out "of".
  EXPECT_EQ(paneTypingRefusal("DM   ", K::BesideFeeds),
            "DM is for the calculation of air dry amounts. Do not try to give limits!");
  EXPECT_EQ(paneTypingRefusal("DM", K::Compact),
            "DM is for the calculation air dry amounts. Do not try to give limits!");
  EXPECT_EQ(paneTypingRefusal("WATER", K::Compact),
            "WATER is for control purposes. Do not try to give limits!");
  // DMI and names the rule does not know get no refusal.
  EXPECT_FALSE(paneTypingRefusal("DMI", K::BesideFeeds));
  EXPECT_FALSE(paneTypingRefusal("DMX", K::BesideFeeds));
  EXPECT_STREQ(paneDeleteCaption(K::Compact), "Warnin...");

  struct Case {
    K kind;
    const char* field;
    const char* clip;
    NutrientBounds row;
    bool refused;
    const char* message;
  };
  // The bounds are fixed, lower, upper. A limit equal to the opposite limit is refused. The
  // BesideFeeds upper-limit refusal writes "Data" with a capital D, which the Compact pane does
  // not. A limit pasted beside a fixed value is not refused but gets a message. 3 below an upper
  // limit of 9 passes with no message.
  const Case cases[] = {
      {K::BesideFeeds, "BMLLIMIT", "20", {kB, kB, n3(20)}, true, "Incompatible data entry..."},
      {K::BesideFeeds, "BMULIMIT", "10", {kB, n3(10), kB}, true, "Incompatible Data entry..."},
      {K::Compact, "BMULIMIT", "10", {kB, n3(10), kB}, true, "Incompatible data entry..."},
      {K::BesideFeeds, "BMFIX", "abc", {kB, kB, kB}, true, "The value to paste is not a number!"},
      {K::BesideFeeds, "BMULIMIT", "12", {n3(5), kB, kB}, false,
       "For Lower/Upper limit entry, first delete the fixed entry!"},
      {K::Compact, "BMLLIMIT", "  3.000", {kB, kB, n3(9)}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.clip);
    const FeedCellChange out = panePaste(c.field, c.clip, c.row, c.kind);
    EXPECT_EQ(out.refused, c.refused);
    EXPECT_EQ(out.message, c.message);
  }
  // The fixed value beside a limit: the limit cell and the clipboard become blank.
  const FeedCellChange fixedFirst = panePaste("BMULIMIT", "12", {n3(5), kB, kB}, K::BesideFeeds);
  // Because the fixed value stays, the limit is not entered: the pasted text and the clipboard
  // both become blank.
  EXPECT_TRUE(fixedFirst.blankClipboard);
  EXPECT_EQ(fixedFirst.text, kB);
  // A paste keeps the clipboard's text as it is.
  EXPECT_EQ(panePaste("BMLLIMIT", "  3.000", {kB, kB, n3(9)}, K::Compact).text, "  3.000");
}

TEST(NutrientPaneWording, QuestionTextsPerPaneAndModel) {
  using K = NutrientPaneKind;
  using M = RequirementModelKind;
  // For the NRC models the first line depends on the pane. The note depends on the pane only for
  // NrcDairy1989. The beef note adds a line about removing other limits. The INRA texts are the
  // same in both panes.
  const std::string youHave =
      "You have conducted new cattle Nutrient requirement estimation calculations...";
  const std::string newMade = "A new cattle Nutrient requirement estimate has been made...";
  const std::string names = "NOTE: Only animals of the same type and standard nutrient names are valid.";
  const std::string beefNote = names + "\nAlso, remove other limits (FI, NR and FIG) before solving...";
  struct Case {
    K kind;
    M model;
    std::string first, note;
  };
  const Case cases[] = {
      {K::BesideFeeds, M::NrcDairy1989, youHave,
       "NOTE: Only animals of the same type and standard nutrients are valid."},
      {K::Compact, M::NrcDairy1989, newMade, names},
      {K::BesideFeeds, M::NrcDairy2001, youHave,
       "NOTE: Valid only for animals of the same type and standard nutrient names."},
      {K::Compact, M::NrcDairy2001, newMade,
       "NOTE: Valid only for animals of the same type and standard nutrient names."},
      {K::BesideFeeds, M::NrcBeef2000, youHave, beefNote},
      {K::Compact, M::NrcBeef2000, newMade, beefNote},
      {K::BesideFeeds, M::InraDairyCow, youHave, names},
      {K::Compact, M::InraGoatGrowth, youHave, names},  // the same in both panes
  };
  for (const Case& c : cases) {
    const HandoverTexts t = paneHandoverTexts(c.kind, c.model);
    EXPECT_EQ(t.firstLine, c.first);
    EXPECT_EQ(t.noteLines, c.note);
  }
  // The question is the first line, then "Substitute for current needs?", a blank line, and the
  // note.
  EXPECT_EQ(substituteQuestionText(paneHandoverTexts(K::Compact, M::NrcDairy2001)),
            newMade + "\nSubstitute for current needs?\n\n"
                      "NOTE: Valid only for animals of the same type and standard nutrient names.");
  // The no-DMI texts use CRLF line breaks and differ in tense and wording between the two panes.
  EXPECT_EQ(paneNoDmiText(K::BesideFeeds),
            "DMI value not available!\r\n\r\nFor this application, you run a new nutrient "
            "estimation process.");
  EXPECT_EQ(paneNoDmiText(K::Compact),
            "DMI value not available!\r\n\r\nFor this application, you ran a new nutrient "
            "estimate process.");
}

TEST(NutrientPaneRefill, MergeKeepsSolutionsReplacementLeavesNoOldRecord) {
  std::vector<Row> rows = compactNutrientRows({fileRow("DMI", kB, kB, kB, n3(20)), fileRow("CA", kB, kB, kB, n3(1)),
                                    fileRow("P", kB, kB, kB, n3(2))});
  std::vector<Row> table = {fileRow("DMI", n3(21), kB, kB), fileRow("CA", kB, n3(1), kB),
                            fileRow("P", kB, kB, n3(3))};
  // The last argument false means merge: the fixed value and limits come from the table while the
  // pane keeps its solutions. For example, DMI becomes fixed at 21 but keeps its solution of 20.
  // The Compact width of 7 cells stays.
  refillPaneRows(NutrientPaneKind::Compact, rows, table, false);
  EXPECT_EQ(rows[0][nutrientCell::FIXED], n3(21));
  EXPECT_EQ(rows[0][nutrientCell::SOLUTION], n3(20));
  EXPECT_EQ(rows[2][nutrientCell::UPPER], n3(3));
  EXPECT_EQ(rows[0].size(), 7u);

  // A replacement with two rows: old solution cells and the third record go.
  std::vector<Row> two = {fileRow("UFL", n3(9), kB, kB), fileRow("PDI", kB, n3(800), kB)};
  for (Row& r : two) r.resize(nutrientCell::CELLS, kB);
  // The last argument true means replace. The pane takes the table's two rows, the old third row
  // is dropped, the solution cells come from the new rows and are blank, and the rows get the
  // BesideFeeds width of 13.
  refillPaneRows(NutrientPaneKind::BesideFeeds, rows, two, true);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rt::AllTrim(rows[1][nutrientCell::NAME]), "PDI");
  EXPECT_EQ(rows[0][nutrientCell::SOLUTION], kB);
  EXPECT_EQ(rows[0].size(), 13u);

  // An empty pane gets every row.
  std::vector<Row> empty;
  refillPaneRows(NutrientPaneKind::Compact, empty, table, false);
  ASSERT_EQ(empty.size(), 3u);
  EXPECT_EQ(empty[1][nutrientCell::LOWER], n3(1));
}

TEST(NutrientPaneAdd, NewRowsAreThePickersAppendedRows) {
  problem::ActiveProblem p;
  p.nutrientEntry = {fileRow("DMI", kB, kB, kB), fileRow("DM", kB, kB, kB), fileRow("CA", kB, kB, kB)};
  for (Row& r : p.nutrientEntry) r.resize(nutrientCell::CELLS, kB);
  // The third argument is the index to start from. With three rows, starting at 1 gives the DM and
  // CA rows, each 7 cells wide. Starting at 3 gives none.
  const auto added = addedNutrientRows(NutrientPaneKind::Compact, p, 1);
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(rt::AllTrim(added[0][nutrientCell::NAME]), "DM");
  EXPECT_EQ(added[1].size(), 7u);
  EXPECT_EQ(addedNutrientRows(NutrientPaneKind::BesideFeeds, p, 3).size(), 0u);
}

// The fixture writes two feeds into the standard matrix table: Yonca in the Roughage group and
// Arpa in Energy. roughageCodes is cleared before and after each test so that no test starts with
// codes left by another.
class PaneRoughage : public test::TablesTest {
 protected:
  test::ProcessState state_;
  void SetUp() override {
    // The roughage list is read from the matrix of the open problem's nutrient system.
    problem::activeProblem().nutrientSystem = problem::kStandardSystem;
    problem::roughageCodes.clear();
    ASSERT_TRUE(problem::createStandardMatrixTable());
    // goTop puts the first record in place for Yonca, and appendBlankRecord adds a second record
    // for Arpa.
    EncipheredTableServer m(root() / "MATKUMAD7.DBF", false, false);
    m->goTop();
    m.writeField("YM_ADI", "Yonca");
    m.writeField("GRUBU", "Roughage");
    m.appendBlankRecord();
    m.writeField("YM_ADI", "Arpa");
    m.writeField("GRUBU", "Energy");
  }
  void TearDown() override { problem::roughageCodes.clear(); }
};

TEST_F(PaneRoughage, RoughageNdfRatioCountsTheRoughageFeed) {
  problem::ActiveProblem p;
  p.nutrientSystem = problem::kStandardSystem;
  p.modelTag = problem::kTagNrc01;
  p.solutionCount = 1;
  p.nutrientNames = {"DMI", "NDF"};
  p.nutrientEntry = {fileRow("DMI", kB, kB, kB, n3(20)), fileRow("NDF", kB, kB, kB, n3(6))};
  p.feedNames = {"Yonca", "Arpa"};
  problem::Row yonca(problem::feedCell::CELLS, kB), arpa(problem::feedCell::CELLS, kB);
  yonca[problem::feedCell::SOLUTION] = n3(10);
  arpa[problem::feedCell::SOLUTION] = n3(10);
  p.feedEntry = {yonca, arpa};
  // The matrix rows are the nutrients, DMI and then NDF, and the columns are the feeds, Yonca and
  // Arpa.
  p.activeMatrix = {{"1", "1"}, {"0.45", "0.20"}};
  const auto rows = adjustmentData(p, p.nutrientEntry, roughageGroups());
  // With the NRC-2001 tag only the roughage NDF ratio is shown.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].first, "Roughage NDF Ratio (%DMI)");
  EXPECT_EQ(rows[0].second, rt::Str(22.5, 11, 2));  // 10 x 0.45 / 20 x 100; the barley is no roughage
}

TEST_F(PaneRoughage, BeefTagShowsOnlyTheTdnRateAndNoDmiShowsNone) {
  problem::ActiveProblem p;
  p.nutrientSystem = problem::kStandardSystem;
  p.modelTag = problem::kTagNrcBeef;
  p.solutionCount = 1;
  p.nutrientNames = {"DMI", "TDN", "EE", "NDF"};
  p.nutrientEntry = {fileRow("DMI", kB, kB, kB, n3(20)), fileRow("TDN", kB, kB, kB, n3(14)),
               fileRow("EE", kB, kB, kB, n3(800)), fileRow("NDF", kB, kB, kB, n3(6))};
  // With the beef tag only the TDN rate is shown, even though EE and NDF are present. It is 14 /
  // 20 × 100 = 70.
  auto rows = adjustmentData(p, p.nutrientEntry, roughageGroups());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"Ration TDN Rate (%DMI)", rt::Str(70.0, 11, 2)}));
  // A DMI solution of 0 gives no divisor: no rates rather than a division by zero.
  p.modelTag = problem::kTagNrc01;
  p.nutrientEntry[0][nutrientCell::SOLUTION] = n3(0);
  EXPECT_TRUE(adjustmentData(p, p.nutrientEntry, roughageGroups()).empty());
}

}  // namespace
}  // namespace vexa::entry
