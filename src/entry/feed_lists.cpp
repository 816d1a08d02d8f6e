/*
 * Edits to the problem's set of feeds made from the feed grids. It adds the two activity groups,
 * with one membership cell per feed. It collects the rows a picker appended behind the grid's
 * records. It removes one feed together with the grid's in-stock flag for that feed.
 */
#include "entry/feed_lists.h"

#include <algorithm>

#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::entry {

namespace {

bool hasGroup(const problem::ActiveProblem& p, const char* name) {
  return std::any_of(p.groupNames.begin(), p.groupNames.end(),
                     [name](const std::string& g) { return rt::sameKey(g, name); });
}

void addActivityGroup(problem::ActiveProblem& p, const char* name, bool roughage,
                      const std::vector<std::string>& roughageKeys) {
  p.groupNames.emplace_back(name);
  // A new group row starts as blank number-width cells; only the name cell is padded to the group
  // name width.
  problem::Row row(problem::grp::CELLS, std::string(problem::kNumberWidth, ' '));
  row[problem::grp::NAME] = rt::PadR(name, problem::kGroupNameWidth);
  p.groupEntry.push_back(std::move(row));
  problem::Cells cells;
  for (const std::string& key : p.feedNames) {
    const bool isRoughage = std::any_of(roughageKeys.begin(), roughageKeys.end(),
                                        [&key](const std::string& r) { return rt::sameKey(r, key); });
    // A feed on the group's side gets 1, any other feed 0: with keys {"A"} and feeds A, B, the
    // roughage group gets 1, 0 and the concentrate group gets 0, 1.
    cells.push_back(rt::Str(isRoughage == roughage ? 1.0 : 0.0, problem::kNumberWidth, 4));
  }
  p.groupMembership.push_back(std::move(cells));
  p.groupChanged = true;
}

}  // namespace

bool addRoughageAndConcentrateFeeds(problem::ActiveProblem& p, const std::vector<std::string>& roughageKeys) {
  if (p.feedNames.size() < 2) return false;
  bool added = false;
  if (!hasGroup(p, kRoughageGroup)) {
    addActivityGroup(p, kRoughageGroup, true, roughageKeys);
    added = true;
  }
  if (!hasGroup(p, kConcentrateGroup)) {
    addActivityGroup(p, kConcentrateGroup, false, roughageKeys);
    added = true;
  }
  return added;
}

std::vector<problem::Row> newFeedRows(const problem::ActiveProblem& p, long gridRecords) {
  std::vector<problem::Row> rows;
  // A negative count is read as 0 and returns every feedEntry row; a count at or past the end
  // returns nothing.
  for (std::size_t i = static_cast<std::size_t>(std::max(gridRecords, 0L)); i < p.feedEntry.size();
       ++i) {
    rows.push_back(p.feedEntry[i]);
  }
  return rows;
}

bool removeFeed(problem::ActiveProblem& p, const std::string& key, long recno) {
  const int pos = p.findFeed(key);
  if (pos < 0) return false;
  // An out-of-range recno leaves the in-stock flags as they are, but the feed is still removed.
  if (recno >= 1 && recno <= static_cast<long>(p.feedInStockByGridRow.size())) {
    p.feedInStockByGridRow.erase(p.feedInStockByGridRow.begin() + (recno - 1));
  }
  p.removeFeedAt(pos);
  return true;
}

}  // namespace vexa::entry
