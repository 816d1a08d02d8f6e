#pragma once
// The feed grid as a pane of the composite windows: the feed+nutrient pane (FeedPaneBesideNutrients), the
// feed+group pane (FeedPaneBesideGroups) and the four-pane pane (CompactFeedPane) differ from the feed
// window in some captions, footers and column descriptions; the four-pane pane holds reduced
// rows of eight cells and writes back only the cells it edits.
#include <string>
#include <string_view>
#include <vector>

#include "platform/arrays/array_server.h"
#include "problem/active_problem.h"

namespace vexa::entry {

enum class FeedPane { Window, BesideNutrients, BesideGroups, Compact };

// The fields of a grid of this kind: the 15 feed fields, or the eight of the four-pane pane.
std::vector<std::string> paneFields(FeedPane pane);
std::vector<ArrayField> paneArrayFields(FeedPane pane, int nutrientSystem);

std::string paneCaption(FeedPane pane, std::string_view field, const problem::ActiveProblem& p);
// A pane shows no footer of the difference to the saved solution before the first run: the
// current total would be 0 and the footer a saved total with a minus sign.
std::string paneFooter(FeedPane pane, std::string_view field, const problem::ActiveProblem& p);
std::string paneDescription(FeedPane pane, std::string_view field);

// The four-pane rows: cells 1 to 6, 8 and 9 of each feed row, in the problem's order.
std::vector<problem::Row> compactFeedRows(const problem::ActiveProblem& p);
// The four-pane rows sorted by the solution (cell 6), largest first; the in-stock flags in the
// same order.
std::vector<problem::Row> sortCompactRows(std::vector<problem::Row> rows,
                                          const problem::ActiveProblem& p,
                                          std::vector<bool>& stock);
// The four-pane write-back: cells 2 up to `lastCell` (5 on closing, 6 while open) of each row
// into the feed with its key, and its in-stock flag; no changed flag is touched.
void writeBackCompact(problem::ActiveProblem& p, const std::vector<problem::Row>& rows,
                      const std::vector<bool>& stock, int lastCell);

}  // namespace vexa::entry
