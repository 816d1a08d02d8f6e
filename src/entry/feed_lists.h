#pragma once
// Changes of which feeds the problem holds, as the feed grids make them: the activity groups
// "Roughage Act." and "Concentrate Act.", the rows that a picker added behind the grid's last
// record, and the removal of one feed with everything the problem keeps for it.
#include <string>
#include <vector>

#include "problem/active_problem.h"

namespace vexa::entry {

inline constexpr const char* kRoughageGroup = "Roughage Act.";
inline constexpr const char* kConcentrateGroup = "Concentrate Act.";

// Adds the activity groups that are missing, when the problem has at least two feeds. A feed
// is a roughage when its key is in `roughageKeys` (filled by the caller's reference matrix
// when it is empty). Returns whether a group was added.
bool addRoughageAndConcentrateFeeds(problem::ActiveProblem& p, const std::vector<std::string>& roughageKeys);

// Rows of feedEntry behind the grid's `gridRecords` records: the feeds a picker just added.
std::vector<problem::Row> newFeedRows(const problem::ActiveProblem& p, long gridRecords);

// Removes the feed with `key` (the grid row's key) and the grid's in-stock flag of record
// `recno` (from 1): the feed lists, its matrix and group cells. False when no feed has the key.
bool removeFeed(problem::ActiveProblem& p, const std::string& key, long recno);

}  // namespace vexa::entry
