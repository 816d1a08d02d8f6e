// The combined entry windows without widgets: the member table, the header figures of each
// member, and the write-back of the panes by their changed flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/composite_frame.h"

namespace vexa::entry {
namespace {

using problem::ActiveProblem;

TEST(CompositeHeader, CostsShareAndDifferencesPerMember) {
  ActiveProblem p;
  // The differences are current minus each other cost: 11.25 - 12.5 = -1.25, 11.25 - 10 = 1.25 and
  // 11.25 - 13 = -1.75. Each is written 11 wide with three decimals.
  p.optimalSolutionCost = 12.5;
  p.solveCost = 11.25;
  p.savedSolutionCost = 10;
  p.manualSolutionCost = 13;
  p.roughagePercent = 45.5;
  p.concentratePercent = 54.5;
  struct Case {
    CompositeMember member;
    bool saved, available, shares;
  };
  // The available ration is off: only the feed and group window still shows its cost.
  const Case cases[] = {{CompositeMember::FeedNutrient, true, false, true},
                        {CompositeMember::NutrientRatio, true, false, false},
                        {CompositeMember::FeedGroup, true, true, false},
                        {CompositeMember::FourPane, false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(compositeSpec(c.member).className);
    const FeedHeader h = compositeHeader(c.member, p);
    EXPECT_EQ(h.previous, "     12.500");
    EXPECT_EQ(h.cost, "     11.250");
    EXPECT_EQ(h.change, "     -1.250");
    EXPECT_EQ(h.saved, c.saved ? "     10.000" : "");
    EXPECT_EQ(h.savedChange, c.saved ? "      1.250" : "");
    EXPECT_EQ(h.available, c.available ? "     13.000" : "");
    EXPECT_EQ(h.availableChange, c.available ? "     -1.750" : "");
    // Shares are written with two decimals in an 11-wide field. A figure that a member does not
    // show is the empty string.
    EXPECT_EQ(h.roughage, c.shares ? "   45.50   " : "");
    EXPECT_EQ(h.concentrate, c.shares ? "   54.50   " : "");
  }
  p.roughagePercent = 100;  // roughage alone: the share fits its field
  // At 100 the share drops to one decimal, giving 100.0.
  EXPECT_EQ(compositeHeader(CompositeMember::FeedNutrient, p).roughage, "   100.0   ");
  // Once a manual solution exists, FeedNutrient also shows the available cost, while FourPane
  // still shows none.
  p.manualSolutionExists = true;
  EXPECT_EQ(compositeHeader(CompositeMember::FeedNutrient, p).available, "     13.000");
  EXPECT_EQ(compositeHeader(CompositeMember::FourPane, p).available, "");
}

TEST(CompositeHeader, AFigureNoLongerSetIsEmptySoItsFieldIsCleared) {
  ActiveProblem p;
  p.optimalSolutionCost = 12.5;  // the previous cost alone: no current cost, no difference
  for (CompositeMember m : compositeMembers()) {
    const FeedHeader h = compositeHeader(m, p);
    EXPECT_EQ(h.previous, "     12.500");
    // With only the previous cost set, the current cost, its difference and the shares are empty
    // for every member, so their fields are cleared rather than left stale.
    EXPECT_EQ(h.cost, "");
    EXPECT_EQ(h.change, "");
    EXPECT_EQ(h.roughage, "");
  }
}

TEST(CompositeSpecTable, PanesOrderAndHelpTopics) {
  const CompositeSpec& four = compositeSpec(CompositeMember::FourPane);
  // The panes are laid out as feeds, nutrients, ratios, groups.
  EXPECT_EQ(four.panes, (std::vector<PaneTable>{PaneTable::Feeds, PaneTable::Nutrients,
                                                 PaneTable::Ratios, PaneTable::Groups}));
  // Numbers and write-back: feeds, nutrients, groups, ratios.
  EXPECT_EQ(compositeHelpTopic(four, 3), "Feed Ingredient Groups");
  EXPECT_EQ(compositeHelpTopic(four, 4), "Nutrient Ratios");
  // Number 0 gives the member's own window topic, which is empty for FourPane and FeedNutrient.
  // Topic texts are compared verbatim.
  EXPECT_EQ(compositeHelpTopic(four, 0), "");
  EXPECT_EQ(compositeHelpTopic(compositeSpec(CompositeMember::NutrientRatio), 0),
            "Dual Data Entry Window");
  EXPECT_EQ(compositeHelpTopic(compositeSpec(CompositeMember::NutrientRatio), 1),
            "Nutrient Data");
  EXPECT_EQ(compositeHelpTopic(compositeSpec(CompositeMember::FeedGroup), 0),
            "Dual Data Enry Window");
  EXPECT_EQ(compositeHelpTopic(compositeSpec(CompositeMember::FeedNutrient), 0), "");
  EXPECT_EQ(compositeSpec(CompositeMember::FeedGroup).notSolvedTip, std::string("No solution made"));
  EXPECT_FALSE(compositeSpec(CompositeMember::NutrientRatio).entryMode);
  EXPECT_TRUE(compositeSpec(CompositeMember::FourPane).commitBeforeDataCheck);
}

// A pane with a grid that may hold an edit not yet reported.
class FakePane final : public CompositePane {
 public:
  // Every pane shares one PaneFlags and one log with its siblings, so the test can read which
  // panes wrote and in what order.
  FakePane(PaneTable t, PaneFlags& flags, std::vector<std::string>& log)
      : t_(t), flags_(flags), log_(log) {}
  PaneTable table() const override { return t_; }
  bool gridIsActive() const override { return active; }
  // This sets the pane's flag only when an edit is pending, then clears the pending edit so a
  // second call reports nothing.
  void takePendingEdit() override {
    if (pendingEdit) flags_.of(t_) = true;  // the grid reports the edit as it takes it
    pendingEdit = false;
  }
  // Writing back and closing only record the pane's flag name, which the test matches against the
  // log.
  void writeRowsBack() override { log_.push_back(std::string("commit ") + paneFlagName(t_)); }
  void closePane() override { log_.push_back(std::string("close ") + paneFlagName(t_)); }
  bool active = false;
  bool pendingEdit = false;

 private:
  PaneTable t_;
  PaneFlags& flags_;
  std::vector<std::string>& log_;
};

TEST(CompositeWriteBack, FlaggedPanesInOrderPendingEditsIncluded) {
  for (bool closing : {false, true}) {
    SCOPED_TRACE(closing ? "close" : "commit");
    ActiveProblem p;
    PaneFlags flags;
    std::vector<std::string> log;
    FakePane feeds(PaneTable::Feeds, flags, log), nutrients(PaneTable::Nutrients, flags, log),
        groups(PaneTable::Groups, flags, log), ratios(PaneTable::Ratios, flags, log);
    // This write order puts groups before ratios, unlike the layout order.
    const std::vector<CompositePane*> order = {&feeds, &nutrients, &groups, &ratios};
    flags.ratiosChanged = true;
    groups.pendingEdit = true;  // typed, not yet reported: its flag is still false
    // Closing and committing both take pending edits first, so groups is written even though its
    // flag was false before the call. Flagged panes are written in list order, their flags are
    // cleared, and the matching problem flags are set.
    closing ? closePanes(order, flags, p) : commitPanes(order, flags, p);
    const std::string verb = closing ? "close " : "commit ";
    EXPECT_EQ(log, (std::vector<std::string>{verb + "feedGroupsChanged", verb + "ratiosChanged"}));
    EXPECT_FALSE(flags.feedGroupsChanged || flags.ratiosChanged || flags.feedsChanged || flags.nutrientsChanged);
    EXPECT_TRUE(p.groupChanged);
    EXPECT_TRUE(p.ratioChanged);
    EXPECT_FALSE(p.feedChanged);
    EXPECT_FALSE(p.nutrientChanged);
  }
}

TEST(CompositeWriteBack, NothingChangedWritesNothing) {
  ActiveProblem p;
  PaneFlags flags;
  std::vector<std::string> log;
  FakePane feeds(PaneTable::Feeds, flags, log), nutrients(PaneTable::Nutrients, flags, log);
  // With no flag set and no pending edit, no pane is written and the problem's changed flags stay
  // false.
  closePanes({&feeds, &nutrients}, flags, p);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(p.feedChanged || p.nutrientChanged || p.ratioChanged || p.groupChanged);
}

TEST(CompositeWriteBack, ActivePaneNumberAndModeToggle) {
  PaneFlags flags;
  std::vector<std::string> log;
  FakePane a(PaneTable::Feeds, flags, log), b(PaneTable::Groups, flags, log);
  // Panes are numbered from 1 in list order and the first active one wins. 0 means no pane is
  // active.
  EXPECT_EQ(activePaneNumber({&a, &b}), 0);
  b.active = true;
  EXPECT_EQ(activePaneNumber({&a, &b}), 2);
  a.active = true;
  EXPECT_EQ(activePaneNumber({&a, &b}), 1);
  EXPECT_EQ(toggledEntryMode(problem::kAirDry), problem::kDryMatter);
  EXPECT_EQ(toggledEntryMode(problem::kDryMatter), problem::kAirDry);
  // Any mode other than air-dry, including 0, toggles to dry matter.
  EXPECT_EQ(toggledEntryMode(0), problem::kDryMatter);
}

}  // namespace
}  // namespace vexa::entry
