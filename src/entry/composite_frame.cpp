/*
 * Describes the four composite entry windows, each joining two or four entry panes, and the steps
 * they share. compositeSpec looks a window up in a fixed table, and compositeHeader trims the
 * shared cost header to suit each window. activePaneNumber and compositeHelpTopic together pick
 * the help topic for the focused pane. commitPanes and closePanes act only on changed panes,
 * moving each pane's changed flag onto the matching section flag of the active problem.
 */
#include "entry/composite_frame.h"

#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::entry {

namespace {

using T = PaneTable;

// Entries must stand in the order of the CompositeMember values, because compositeSpec casts the
// value to a position in this list.
const std::vector<CompositeSpec>& specs() {
  // The four-pane entry lists Ratios before Groups in its first pane list and Groups before Ratios
  // in its second.
  static const std::vector<CompositeSpec> list = {
      {CompositeMember::FeedNutrient, "MAIN_ALGEBRAIC_WINDOW",
       "Feed Ingredient + Nutrient Data Entry", 773, 384, {T::Feeds, T::Nutrients},
       {T::Feeds, T::Nutrients}, true, false, false, true, "No solution made", "", true,
       CompositePlacement::ResourceSize},
      {CompositeMember::NutrientRatio, "BNUTRIENT_RATIO_WIN", "Nutrients and Nutrient Ratios Together Entry",
       792, 394, {T::Nutrients, T::Ratios}, {T::Nutrients, T::Ratios}, false, true, false, false,
       "No solution made", "Dual Data Entry Window", true, CompositePlacement::Canvas},
      {CompositeMember::FeedGroup, "BFEED_FEEDGROUP_WIN", "Feed Ingredient and Group Entry Together", 785,
       389, {T::Feeds, T::Groups}, {T::Feeds, T::Groups}, true, true, false, false,
       "No solution made", "Dual Data Enry Window", true, CompositePlacement::Canvas},
      {CompositeMember::FourPane, "FENQ_COMPACT_WIN", "Quadruple Data Entry Window", 942, 387,
       {T::Feeds, T::Nutrients, T::Ratios, T::Groups},
       {T::Feeds, T::Nutrients, T::Groups, T::Ratios}, true, false, true, true, "No solution made",
       "", true, CompositePlacement::FullWidth},
  };
  return list;
}

std::string centred(double share) {
  // The share's text, centred in a field one number wide.
  return rt::PadC(shareFieldText(share), kNumberTextWidth);
}

}  // namespace

const CompositeSpec& compositeSpec(CompositeMember member) {
  // There is no range check, so the member must be one of the four in the table.
  return specs()[static_cast<std::size_t>(member)];
}

const std::vector<CompositeMember>& compositeMembers() {
  static const std::vector<CompositeMember> list = {
      CompositeMember::FeedNutrient, CompositeMember::NutrientRatio, CompositeMember::FeedGroup,
      CompositeMember::FourPane};
  return list;
}

const char* paneFlagName(PaneTable table) {
  switch (table) {
    case T::Feeds: return "feedsChanged";
    case T::Nutrients: return "nutrientsChanged";
    case T::Ratios: return "ratiosChanged";
    case T::Groups: return "feedGroupsChanged";
  }
  // Reached only for a value outside the four cases.
  return "";
}

bool& sectionFlag(problem::ActiveProblem& p, PaneTable table) {
  switch (table) {
    case T::Feeds: return p.feedChanged;
    case T::Nutrients: return p.nutrientChanged;
    case T::Ratios: return p.ratioChanged;
    // Groups, and any value outside the enum, fall through to groupChanged.
    case T::Groups: break;
  }
  return p.groupChanged;
}

const char* paneHelpTopic(PaneTable table) {
  switch (table) {
    case T::Feeds: return "Feed Ingredient Data";
    case T::Nutrients: return "Nutrient Data";
    case T::Ratios: return "Nutrient Ratios";
    case T::Groups: return "Feed Ingredient Groups";
  }
  return "";
}

std::string compositeHelpTopic(const CompositeSpec& spec, int activePane) {
  // activePane counts from 1, as activePaneNumber returns it; 0 or a number past the pane list
  // gives the window's own topic.
  if (activePane >= 1 && activePane <= static_cast<int>(spec.order.size())) {
    return paneHelpTopic(spec.order[static_cast<std::size_t>(activePane - 1)]);
  }
  return spec.noPaneTopic;
}

FeedHeader compositeHeader(CompositeMember member, const problem::ActiveProblem& p) {
  FeedHeader h = costsAndDifferences(p);
  const auto cost = [](double v) { return rt::Str(v, kNumberTextWidth, 3); };
  // A zero percent shows as blank.
  h.roughage = p.roughagePercent != 0 ? centred(p.roughagePercent) : std::string();
  h.concentrate = p.concentratePercent != 0 ? centred(p.concentratePercent) : std::string();
  switch (member) {
    case CompositeMember::FeedNutrient:
      break;
    case CompositeMember::NutrientRatio:
      h.roughage.clear();
      h.concentrate.clear();
      break;
    case CompositeMember::FeedGroup:
      // This window shows the available ration's cost whether or not the problem has one.
      h.available = p.manualSolutionCost != 0 ? cost(p.manualSolutionCost) : std::string();
      // The change is the solve cost minus the manual cost, shown only when both are nonzero: a
      // solve cost of 105.5 against a manual cost of 100 gives 5.500.
      h.availableChange =
          p.manualSolutionCost != 0 && p.solveCost != 0 ? cost(p.solveCost - p.manualSolutionCost) : std::string();
      h.roughage.clear();
      h.concentrate.clear();
      break;
    case CompositeMember::FourPane:
      // The four-pane window keeps roughage and concentrate but drops the saved and available
      // costs.
      h.saved.clear();
      h.savedChange.clear();
      h.available.clear();
      h.availableChange.clear();
      break;
  }
  return h;
}

bool& PaneFlags::of(PaneTable table) {
  switch (table) {
    case T::Feeds: return feedsChanged;
    case T::Nutrients: return nutrientsChanged;
    case T::Ratios: return ratiosChanged;
    case T::Groups: break;
  }
  return feedGroupsChanged;
}

// Reuses the non-const lookup and returns the flag by value.
bool PaneFlags::of(PaneTable table) const { return const_cast<PaneFlags*>(this)->of(table); }

int activePaneNumber(const std::vector<CompositePane*>& ordered) {
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    // The first pane with an active grid wins and null panes are passed over; the result is 0 when
    // no grid is active.
    if (ordered[i] && ordered[i]->gridIsActive()) return static_cast<int>(i) + 1;
  }
  return 0;
}

namespace {

template <class Step>
void writePanes(const std::vector<CompositePane*>& ordered, PaneFlags& flags,
                problem::ActiveProblem& p, Step step) {
  for (CompositePane* pane : ordered) {
    if (!pane) continue;
    // Each pane's pending edit is taken before its flag is read, even for panes that turn out to
    // be unchanged.
    pane->takePendingEdit();
    bool& flag = flags.of(pane->table());
    // Unchanged panes are neither written back nor closed.
    if (!flag) continue;
    step(*pane);
    // The pane flag is cleared, and the problem's section flag set, only after the step has run.
    flag = false;
    sectionFlag(p, pane->table()) = true;
  }
}

}  // namespace

void commitPanes(const std::vector<CompositePane*>& ordered, PaneFlags& flags,
                 problem::ActiveProblem& p) {
  writePanes(ordered, flags, p, [](CompositePane& pane) { pane.writeRowsBack(); });
}

void closePanes(const std::vector<CompositePane*>& ordered, PaneFlags& flags,
                problem::ActiveProblem& p) {
  writePanes(ordered, flags, p, [](CompositePane& pane) { pane.closePane(); });
}

int toggledEntryMode(int mode) {
  // Any mode other than dry matter switches to dry matter.
  return mode == problem::kDryMatter ? problem::kAirDry : problem::kDryMatter;
}

}  // namespace vexa::entry
