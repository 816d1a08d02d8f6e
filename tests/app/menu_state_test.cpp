/*
 * Tests the menu and navigation-bar rules against maps of switch states: builtMenu gives the start
 * state, menuStep or navigationStep turns a ProblemShape into switches, and applySwitches writes
 * them into the map. Parameterised cases fix which groups come on for each shape. The single tests
 * cover what a step leaves untouched, closing a problem, the caption and the exact set of
 * navigation names.
 */
#include "app/menu_state.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "app/shell_commands.h"

namespace vexa::app {
namespace {

using MenuMap = std::map<int, bool>;
using NavMap = std::map<std::string, bool>;

// The menu as it is built: every item on except those marked off.
MenuMap builtMenu() {
  // Only Item entries go in, keyed by id, so an id of any other kind reads false through
  // operator[].
  MenuMap m;
  for (const MenuEntry& e : shellMenu()) {
    if (e.kind == EntryKind::Item) m[e.id] = !e.off;
  }
  return m;
}

// Sets the leading flag to true, which these tests treat as an open problem, unlike the default
// ProblemShape{} used for closing.
ProblemShape shape(std::size_t feeds, std::size_t nutrients, std::size_t rows, std::size_t cells) {
  return ProblemShape{true, feeds, nutrients, rows, cells};
}

const int kRowItems[] = {ID_MATRIX_WRITING, ID_NUTRIENT_RATIOS, ID_FEED_GROUPS,
                         ID_FEED_NUTRIENT,  ID_NUTRIENT_RATIO_PAIR, ID_FEED_GROUP_PAIR,
                         ID_QUADRUPLE};
const int kProblemItems[] = {ID_CLOSE, ID_SAVE, ID_SAVE_AS, ID_FEED_DATA, ID_NUTRIENT_DATA};

struct MenuCase {
  const char* name;
  ProblemShape shape;
  bool rowItems;
  bool solution;  // Optimal, Manual
  bool enoughData;
};

class MenuStateCases : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuStateCases, EnablesByTheShapeOfTheProblem) {
  const MenuCase& c = GetParam();
  MenuMap m = builtMenu();
  const MenuStep step = menuStep(c.shape);
  applySwitches(step.switches, m);
  for (int id : kProblemItems) EXPECT_TRUE(m[id]) << id;
  for (int id : kRowItems) EXPECT_EQ(m[id], c.rowItems) << id;
  EXPECT_EQ(m[ID_OPTIMAL], c.solution);
  EXPECT_EQ(m[ID_MANUAL], c.solution);
  EXPECT_EQ(step.enoughData, c.enoughData);
  EXPECT_FALSE(step.resetProblem);
}

// In these cases one feed leaves the row items off. Three feeds and nutrients with no matrix, or a
// matrix of one cell, turn them on but not the solution items. Only the two-by-two problem with
// four cells brings everything on and reports enough data.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MenuStateCases,
    ::testing::Values(MenuCase{"OneFeedThreeNutrients", shape(1, 3, 3, 1), false, false, false},
                      MenuCase{"TwoByTwo", shape(2, 2, 2, 2), true, true, true},
                      MenuCase{"EnoughRowsNoMatrix", shape(3, 3, 0, 0), true, false, false},
                      MenuCase{"MatrixOneColumn", shape(2, 2, 2, 1), true, false, false},
                      MenuCase{"EmptyProblem", shape(0, 0, 0, 0), false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The two-by-two step comes first to turn the matrix report on; the one-cell step then switches
// Optimal and Manual off but leaves the report as it was.
TEST(MenuState, MatrixReportStaysOnWhenTheMatrixShrinks) {
  MenuMap m = builtMenu();
  applySwitches(menuStep(shape(2, 2, 2, 2)).switches, m);
  ASSERT_TRUE(m[ID_MATRIX_REPORT]);
  applySwitches(menuStep(shape(2, 2, 2, 1)).switches, m);
  EXPECT_TRUE(m[ID_MATRIX_REPORT]);
  EXPECT_FALSE(m[ID_OPTIMAL]);
  EXPECT_FALSE(m[ID_MANUAL]);
}

TEST(MenuState, NoProblemDisablesEverythingOfAProblemAndResetsIt) {
  MenuMap m = builtMenu();
  applySwitches(menuStep(shape(2, 2, 2, 2)).switches, m);
  const MenuStep step = menuStep(ProblemShape{});
  applySwitches(step.switches, m);
  EXPECT_TRUE(step.resetProblem);
  EXPECT_FALSE(step.enoughData);
  for (int id : kProblemItems) EXPECT_FALSE(m[id]) << id;
  for (int id : kRowItems) EXPECT_FALSE(m[id]) << id;
  for (int id : {ID_OPTIMAL, ID_MANUAL, ID_MATRIX_REPORT}) EXPECT_FALSE(m[id]) << id;
  // What no rule names keeps its built state.
  for (int id : {ID_NEW, ID_OPEN, ID_EXIT, ID_NRC2001, ID_NASEM2021, ID_PRICES, ID_NRC_ESTIMATES,
                 ID_INRA_ESTIMATES, ID_MATRIX_PROGRAM, ID_DO_SETTINGS, ID_HELP_INDEX}) {
    EXPECT_TRUE(m[id]) << id;
  }
  for (int id : {ID_ADD_DELETE_NUTRIENTS, ID_EDIT_MATRIX, ID_BACKUP, ID_FROM_BACKUP}) {
    EXPECT_FALSE(m[id]) << id;
  }
}

// Applying the closing step to the built menu changes nothing, so the menu is built in the closed
// state.
TEST(MenuState, StartStateMatchesTheBuiltMenu) {
  MenuMap m = builtMenu();
  const MenuMap before = m;
  applySwitches(menuStep(ProblemShape{}).switches, m);
  EXPECT_EQ(m, before);
}

// An empty operation name falls back to "Base"; any other name goes between the brackets.
TEST(MenuState, ClosedCaptionNamesTheOperation) {
  EXPECT_EQ(closedCaption(""),
            "Vexa_Qlv 2.7E - [Base Operation]> Optimal & Manual Ration Preparation Program");
  EXPECT_EQ(closedCaption("F1"),
            "Vexa_Qlv 2.7E - [F1 Operation]> Optimal & Manual Ration Preparation Program");
}

// --- navigation bar ----------------------------------------------------------------------------

const char* const kEntryItems[] = {"ACTIVEMATRIX_ENTRY", "RATIO_ENTRY", "FEEDGROUP_ENTRY", "FEED_NUTRIENT_ENTRY",
                                   "NUTRIENT_RATIO_ENTRY", "FEED_FEEDGROUP_ENTRY", "QUADRUPLEWINDOW"};
const char* const kAlwaysOn[] = {"NRCSAMPLEFEED", "NRC_NUT_REQ_REP", "INRA_NUT_REQ_REP",
                                 "ASFEDPRICELIST"};
const char* const kSolutionItems[] = {"OPTIMAL_SOLUTION", "MANUAL_SOLUTION", "ACTIVEMATRIXREPORT"};

struct NavCase {
  const char* name;
  ProblemShape shape;
  bool entryItems;
  std::optional<bool> solution;  // nothing: left as it was
};

class NavStateCases : public ::testing::TestWithParam<NavCase> {};

TEST_P(NavStateCases, FollowsTheMenuRules) {
  const NavCase& c = GetParam();
  NavMap before;
  for (const char* n : kSolutionItems) before[n] = true;  // a state to see "unchanged" against
  NavMap nav = before;
  applySwitches(navigationStep(c.shape), nav);
  EXPECT_TRUE(nav["FEED_ENTRY"]);
  EXPECT_TRUE(nav["NUTRIENT_ENTRY"]);
  for (const char* n : kEntryItems) EXPECT_EQ(nav[n], c.entryItems) << n;
  for (const char* n : kAlwaysOn) EXPECT_TRUE(nav[n]) << n;
  for (const char* n : kSolutionItems) {
    if (c.solution) {
      EXPECT_EQ(nav[n], *c.solution) << n;
    } else {
      EXPECT_EQ(nav[n], before[n]) << n;
    }
  }
}

// In the nullopt case the step names none of the solution items, so they keep the true values set
// in before.
INSTANTIATE_TEST_SUITE_P(
    Shapes, NavStateCases,
    ::testing::Values(NavCase{"OneFeedThreeNutrients", shape(1, 3, 1, 1), false, false},
                      NavCase{"TwoByTwo", shape(2, 2, 2, 2), true, true},
                      NavCase{"TwoRowsOneColumnKeeps", shape(2, 2, 2, 1), true, std::nullopt},
                      NavCase{"NoMatrix", shape(4, 4, 0, 0), true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavigationState, ClosingDisablesProblemItems) {
  NavMap nav;
  applySwitches(navigationStep(shape(2, 2, 2, 2)), nav);
  applySwitches(navigationStep(ProblemShape{}), nav);
  EXPECT_FALSE(nav["FEED_ENTRY"]);
  EXPECT_FALSE(nav["NUTRIENT_ENTRY"]);
  for (const char* n : kEntryItems) EXPECT_FALSE(nav[n]) << n;
  for (const char* n : kSolutionItems) EXPECT_FALSE(nav[n]) << n;
  for (const char* n : kAlwaysOn) EXPECT_TRUE(nav[n]) << n;
  // The checks above index 16 names (2 + 7 + 4 + 3), and operator[] inserts any that are absent,
  // so a size of 16 shows that the two steps switched no other name.
  EXPECT_EQ(nav.size(), 16u);
}

}  // namespace
}  // namespace vexa::app
