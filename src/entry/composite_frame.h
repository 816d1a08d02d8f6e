#pragma once
// The combined entry windows: two or four panes of the active problem under one header, one
// menu and one Solution command. What differs between the four windows is one table of
// members (compositeSpec); the header figures and the write-back of the panes by their
// changed flags are plain functions here, so that they are tested without any widget.
#include <string>
#include <vector>

#include "entry/feed_rules.h"
#include "problem/active_problem.h"

namespace vexa::entry {

enum class CompositeMember { FeedNutrient, NutrientRatio, FeedGroup, FourPane };

// The table of the active problem a pane edits; it names the pane's changed flag.
enum class PaneTable { Feeds, Nutrients, Ratios, Groups };

// How the main window places a member when it opens it.
enum class CompositePlacement { ResourceSize, Canvas, FullWidth };

struct CompositeSpec {
  CompositeMember member;
  const char* className;
  const char* caption;
  int width, height;  // dialog units
  // The panes in the order they are created.
  std::vector<PaneTable> panes;
  // The order of the write-back and of the active-pane numbers (1 = first).
  std::vector<PaneTable> order;
  bool entryMode;          // the entry-mode box and the two Entry Mode menu items
  bool stateAfterRunOnly;  // the opening shows the stored state only after a run
  bool commitBeforeDataCheck;
  bool animalDescription;    // the animal-description block shows every line of animalDescriptionLines
  const char* notSolvedTip;  // tooltip of the "not solved" look
  const char* noPaneTopic;   // help topic with no pane active ("": none shown)
  bool calculator;
  CompositePlacement placement;
};

const CompositeSpec& compositeSpec(CompositeMember member);
const std::vector<CompositeMember>& compositeMembers();

// "feedsChanged", "nutrientsChanged", "ratiosChanged", "feedGroupsChanged".
const char* paneFlagName(PaneTable table);
// The section flag of the active problem that a write-back of the pane sets.
bool& sectionFlag(problem::ActiveProblem& p, PaneTable table);
// "Feed Ingredient Data", "Nutrient Data", "Nutrient Ratios", "Feed Ingredient Groups".
const char* paneHelpTopic(PaneTable table);
// The help topic of the window for the active pane number (0: none active).
std::string compositeHelpTopic(const CompositeSpec& spec, int activePane);

// The header figures of a member. Every figure that is not set stays empty, so that its field
// is cleared rather than left with an earlier cost beside a new solution. Shares are centred
// in 11 characters ("   45.50   ").
FeedHeader compositeHeader(CompositeMember member, const problem::ActiveProblem& p);

// The changed flags of a window's panes.
struct PaneFlags {
  bool feedsChanged = false, nutrientsChanged = false, ratiosChanged = false, feedGroupsChanged = false;
  bool& of(PaneTable table);
  bool of(PaneTable table) const;
};

// What the frame needs of a pane for the write-back.
class CompositePane {
 public:
  virtual ~CompositePane() = default;
  virtual PaneTable table() const = 0;
  virtual bool gridIsActive() const = 0;
  // An edit still open in the pane's grid goes into its rows; the grid reports a change to
  // the owner's flag as for any edit.
  virtual void takePendingEdit() = 0;
  virtual void writeRowsBack() = 0;
  // The pane's own closing step, which writes its rows back.
  virtual void closePane() = 0;
};

// 1 + the position in `ordered` of the first pane that is active; 0 when none is.
int activePaneNumber(const std::vector<CompositePane*>& ordered);

// The write-back of a window's panes, in `ordered` order. Each pane first takes over its
// pending edit, so that a value typed but not yet reported is not lost; then a pane whose
// flag is set writes back (writeRowsBack) or closes (closePane), its flag is cleared and its section
// flag set. A pane with nothing changed is not written.
void commitPanes(const std::vector<CompositePane*>& ordered, PaneFlags& flags,
                 problem::ActiveProblem& p);
void closePanes(const std::vector<CompositePane*>& ordered, PaneFlags& flags,
                problem::ActiveProblem& p);

// The entry mode chosen from the menu: whichever item is chosen, the other mode.
int toggledEntryMode(int mode);

}  // namespace vexa::entry
