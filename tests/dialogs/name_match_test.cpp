// The name-matching dialog: its order, the positions it hands back, and what opening a problem
// against a matrix that lacks one feed and one nutrient does with each answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "dialogs/name_match.h"
#include "operations/tables_fixture.h"
#include "problem/matrix_rebuild.h"
#include "problem/matrix_tables.h"
#include "problem/nutrient_definitions.h"

namespace vexa::test {
namespace {

using dialogs::NameMatch;

TEST(NameMatch, ListsInTurkishOrderAndAnswersWithTheCallersPosition) {
  struct Case {
    std::vector<std::string> candidates;
    std::vector<std::string> shown;
    int pick;      // position in the shown list
    int expected;  // position in the caller's list
  };
  const Case cases[] = {
      {{"b", "A", "c"}, {"A", "b", "c"}, 2, 1},
      {{"Yonca", "Arpa", "Mısır"}, {"Arpa", "Mısır", "Yonca"}, 3, 1},
      {{"jale", "ıhlamur", "inek", "Hurma"}, {"Hurma", "ıhlamur", "inek", "jale"}, 3, 3},
  };
  for (const Case& c : cases) {
    NameMatch m("BARLEY", c.candidates);
    std::vector<std::string> shown;
    for (const auto& [pos, name] : m.listed()) shown.push_back(name);
    EXPECT_EQ(shown, c.shown);
    EXPECT_TRUE(m.okClicked(c.pick));
    EXPECT_EQ(m.chosenPosition, c.expected);
  }
  NameMatch m("BARLEY", {"b"});
  EXPECT_EQ(m.request(), "BARLEY ->\rSelect Match:");
  EXPECT_FALSE(m.okClicked(0)) << "OK without a choice keeps the dialog open";
  EXPECT_EQ(m.skipClicked(), 2);
  EXPECT_EQ(m.chosenPosition, 0);
}

TEST(NameMatch, EveryEndingButOkAndSkipIsCancel) {
  const std::pair<std::function<int(NameMatch&)>, problem::MatchAnswer> cases[] = {
      {[](NameMatch& m) { m.okClicked(1); return 1; }, {1, 1}},  // "A" is the caller's 2nd
      {[](NameMatch& m) { m.okClicked(1); return m.skipClicked(); }, {2, -1}},
      {[](NameMatch& m) { return m.cancelClicked(); }, {0, -1}},
      {[](NameMatch&) { return 5; }, {0, -1}},
  };
  for (const auto& [user, expected] : cases) {
    ScriptedPrompter prompter;
    prompter.modal([user = user](ModalDialog& d) { return user(dynamic_cast<NameMatch&>(d)); });
    const auto a = dialogs::askNameMatch("Nutrient Matching", "X", {"b", "A", "c"});
    EXPECT_EQ(a.result, expected.result);
    EXPECT_EQ(a.selected, expected.selected);
  }
}

// Opening a problem of feeds Arpa, Misir and nutrients DM, CP, HP against a matrix of Arpa,
// Yonca with values of DM and CP: the matching dialog is asked for "Misir" and for "HP".
class OpeningAgainstAMatrix : public TablesTest {
 protected:
  ~OpeningAgainstAMatrix() override { problem::ProblemReader::setNameMatchDialog({}); }
  void SetUp() override {
    ASSERT_TRUE(problem::createMatrixTable(problem::MatrixKind::Program));
    ASSERT_TRUE(problem::createNutrientDefinitionTable(problem::MatrixKind::Program));
    EncipheredTableServer m(root() / "MATKUMAD7.DBF", false, false);
    m->goTop();
    m.writeField("YM_ADI", "Arpa");
    m.writeField("DM", "     88.000");
    m.writeField("CP", "     11.500");
    ASSERT_TRUE(m.appendBlankRecord());
    m.writeField("YM_ADI", "Yonca");
    m.writeField("DM", "     90.000");
    m.writeField("CP", "     18.500");
  }
  problem::ActiveProblem problemOf() {
    problem::ActiveProblem p;
    p.nutrientSystem = problem::kStandardSystem;
    for (const char* f : {"Arpa", "Misir"}) {
      p.feedNames.push_back(f);
      problem::Row row(problem::feedCell::CELLS, std::string(11, ' '));
      row[problem::feedCell::NAME] = rt::PadR(f, 30);
      p.feedEntry.push_back(row);
    }
    for (const char* n : {"DM", "CP", "HP"}) {
      p.nutrientNames.push_back(n);
      p.nutrientUnits.push_back("%");
      problem::Row row(problem::nutrientCell::READ_CELLS, std::string(11, ' '));
      row[problem::nutrientCell::NAME] = rt::PadR(n, 15);
      row[problem::nutrientCell::UNIT] = rt::PadR("%", 11);
      p.nutrientEntry.push_back(row);
    }
    problem::Row ratio(problem::ratioCell::READ_CELLS, std::string(11, ' '));
    ratio[problem::ratioCell::NUMERATOR] = rt::PadR("HP", 15);
    ratio[problem::ratioCell::DENOMINATOR] = rt::PadR("DM", 15);
    p.ratioEntry.push_back(ratio);
    return p;
  }
};

TEST_F(OpeningAgainstAMatrix, EachAnswerActsAsTheMatchingTableSays) {
  problem::ProblemReader::setNameMatchDialog(dialogs::askNameMatch);
  RecordImage image;
  struct Case {
    const char* what;
    std::string pick;  // the name chosen, or "skip" / "cancel"
    bool rebuilt;
    std::vector<std::string> feeds;
    std::vector<std::string> nutrients;
    std::size_t ratios;
  };
  const Case cases[] = {
      {"OK: Yonca for Misir, TDN for HP", "ok", true, {"Arpa", "Yonca"}, {}, 1},
      {"Skip both", "skip", true, {"Arpa"}, {"DM", "CP"}, 0},
      {"Cancel", "cancel", false, {"Arpa", "Misir"}, {"DM", "CP", "HP"}, 1},
  };
  for (const Case& c : cases) {
    ScriptedPrompter prompter;
    std::vector<std::string> captions;
    std::vector<std::string> offered;  // every name the two lists showed
    for (int i = 0; i < 2; ++i) {
      prompter.modal([&](ModalDialog& d) {
        auto& m = dynamic_cast<NameMatch&>(d);
        captions.push_back(m.caption());
        for (const auto& [position, name] : m.listed()) offered.push_back(name);
        if (c.pick == "skip") return m.skipClicked();
        if (c.pick == "cancel") return m.cancelClicked();
        // Yonca among the feeds, TDN among the nutrients.
        for (std::size_t k = 0; k < m.listed().size(); ++k) {
          const std::string& n = m.listed()[k].second;
          if (n == "Yonca" || n == "TDN") m.okClicked(static_cast<int>(k) + 1);
        }
        return 1;
      });
    }
    problem::ActiveProblem p = problemOf();
    problem::ProblemReader reader(image, p, false);
    p = problemOf();
    EXPECT_EQ(problem::rebuildFromReferenceMatrix(reader, p), c.rebuilt) << c.what;
    if (!c.rebuilt) continue;
    EXPECT_EQ(captions, (std::vector<std::string>{"Feed Ingredients Matching", "Nutrient Matching"})) << c.what;
    // No list offers a name the problem already has: matching never makes two rows of one name.
    for (const char* held : {"Arpa", "DM", "CP"}) {
      EXPECT_EQ(std::count(offered.begin(), offered.end(), held), 0) << c.what << ": " << held;
    }
    EXPECT_EQ(p.feedNames, c.feeds) << c.what;
    if (!c.nutrients.empty()) EXPECT_EQ(p.nutrientNames, c.nutrients) << c.what;
    if (c.pick == "ok") {
      EXPECT_EQ(p.nutrientNames[2], "TDN");
    }
    EXPECT_EQ(p.ratioEntry.size(), c.ratios) << c.what;
    EXPECT_EQ(p.activeMatrix.size(), p.nutrientNames.size()) << c.what;
    for (const auto& row : p.activeMatrix) EXPECT_EQ(row.size(), p.feedNames.size()) << c.what;
  }
}

}  // namespace
}  // namespace vexa::test
