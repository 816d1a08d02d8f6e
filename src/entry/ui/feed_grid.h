#pragma once
// The feed grid as every feed window and pane shows it: its columns with captions, colours,
// footers and the picture column, the typing, edit and paste rules, row colours and look. The
// owner passes what a change means to it (its changed flag, the price-save items, its
// solution-state button).
#include <functional>
#include <span>
#include <string>

#include "common/ui/grid_subclasses.h"
#include "platform/gui/commands.h"
#include "entry/feed_panes.h"
#include "problem/active_problem.h"

namespace vexa::entry {

struct FeedGridHooks {
  std::function<void()> changed;     // a row changed
  std::function<void()> priceTyped;  // a price was typed
  std::function<void()> solutionOutdated;  // the shown solution no longer matches the inputs
};

// Builds the grid over the server it uses.
void setUpFeedGrid(FeedBrowser& grid, FeedPane pane, const FeedGridHooks& hooks);
// The footers as the solution state stands.
void showFeedFooters(FeedBrowser& grid, FeedPane pane);
// The fixed and limit captions after a change of the entry mode.
void refreshColumnCaptions(FeedBrowser& grid);
// A row of the grid's server as the 15 cells of a feed row (cells the grid lacks are blank).
problem::Row feedRowAt(const ArrayServer& server, long recno);

// The feed grid's context menu, the same in the window and in every feed pane.
std::span<const gui::MenuItemSpec> feedContextMenu();

}  // namespace vexa::entry
