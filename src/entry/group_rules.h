#pragma once
// The rules of the feed-group grids, with no window: the field lists and captions of the
// stand-alone window and the two panes, the row picture, what a typed or pasted value becomes
// in a cell (the feed grid's limit rules, shared), and how the group rows, the group names and
// the membership matrix of the active problem stay in step when groups are named, given
// members, deleted and written back.
//
// Position rule: grid row n is the n-th group name (groupNames) and the n-th membership row
// (groupMembership).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entry/feed_rules.h"
#include "platform/arrays/array_server.h"
#include "problem/active_problem.h"

namespace vexa::entry {

// The 13 fields of a group row, in the order of the cells of groupEntry.
inline constexpr const char* kGroupFields[] = {
    "YMGNAME",  "YMGFIX",    "YMGLLIMIT", "YMGULIMIT",  "YMGACOZUM", "YMGYZDKMT", "YMGGFIAT",
    "YMGOCOZUM", "YMGCFARKI", "YMGKCOZUM", "YMGKCFARKI", "YMGMCOZUM", "YMGMCFARKI"};
inline constexpr int kGroupFieldCount = 13;
inline constexpr int kCompactGroupFieldCount = 7;

// The three group grids: the stand-alone window, the pane of the feed and group window
// (GroupPaneBesideFeeds) and the reduced pane of the four-pane window (CompactGroupPane).
enum class GroupGrid { Window, Pane, Compact };

// Field list of the grid's array server: YMGNAME 20 characters, the others 11 ("C" fields).
std::vector<ArrayField> feedGroupStructure(GroupGrid grid);
// Caption of a field in that grid ("\r\n" between its two lines).
std::string groupCaption(GroupGrid grid, std::string_view field);
// The name, fixed amount and both limits take typed input.
bool groupEditable(std::string_view field);
// The solution columns whose marked cells ("*" first) are drawn in red.
bool groupMarkedRed(GroupGrid grid, std::string_view field);
// Position (from 1) of the picture column YMICON among the grid's columns.
int groupPicturePosition(GroupGrid grid);

// The grid's rows: a copy of groupEntry, each row widened to 13 cells when the first row is
// shorter (the window and the two-pane pane), or the first 7 cells of each row (the reduced
// pane).
std::vector<problem::Row> groupGridRows(const problem::ActiveProblem& p, GroupGrid grid);
std::vector<ArrayRow> toGroupArrayRows(const std::vector<problem::Row>& rows, int cells);
std::vector<problem::Row> fromGroupArrayRows(const std::vector<ArrayRow>& rows);

// The picture of a row after an optimal solution: 1 (down arrow) at its fixed amount or lower
// limit, 2 (up arrow) at its upper limit, else 0. `row` holds at least the first 5 cells.
int groupPicture(const problem::Row& row, const problem::ActiveProblem& p);

// What an edit that ends in `field`, or a paste into it, does to the row: the limit rules of
// the feed grid. The name takes any text, stored as typed; a paste into the name does nothing.
FeedCellChange groupEditEnd(std::string_view field, std::string_view typed,
                            std::string_view before, const FeedBounds& row);
std::optional<FeedCellChange> groupPaste(std::string_view field, std::string_view clip,
                                         const FeedBounds& row);

// A name typed (or blanked) in grid row `recno` renames the group at that position of the
// group-name list, so names, membership rows and group rows never drift apart.
void renameGroup(problem::ActiveProblem& p, long recno, std::string_view nameCell);

// A new group's name at its grid row `recno`: it takes that position of the name list when the
// list reaches it (a row whose name had been blanked), otherwise it is appended.
void nameNewGroup(problem::ActiveProblem& p, long recno, const std::string& name);

// Membership row `recno` from the checked feed positions (from 1): appended when the matrix is
// shorter, otherwise rewritten; "1.0000" for a member, "0.0000" otherwise, right-aligned in 11.
void saveGroupMembership(problem::ActiveProblem& p, long recno, const std::vector<int>& members);
// Removes membership row / name `recno` when there is one.
void deleteGroupMembership(problem::ActiveProblem& p, long recno);
void deleteGroupName(problem::ActiveProblem& p, long recno);

// Brings the group names, the membership rows and the group rows to one count: the shorter of
// names and membership rows decides. Returns whether anything was cut (then groupChanged is set).
bool trimGroupMatrix(problem::ActiveProblem& p);

// A blank group row: 20 blanks, then twelve cells of 11 blanks.
problem::Row emptyFeedGroupRow();

// The reduced pane's write-back: pane row i gives the name, fixed amount and limits of table
// row i, the table is cut to the pane's row count. The solution cells (5 to 13) stay with
// their own group: a pane row takes them from the table row of the same name, a row without
// one from the table row at its position when no other pane row has that row's name, else a
// new row is blank.
void writeBackCompactGroups(problem::ActiveProblem& p, const std::vector<problem::Row>& paneRows);

// The first row with an empty name, or a new row appended (up to three tries), made current.
// Returns its record number, 0 when no row could be appended.
long appendBlankGroupRow(ArrayServer& server);

// Deletes grid row `recno` (deleteCurrentRow) and, when it went, its membership row and name; the
// membership matrix becomes absent with the last group. False when no row was deleted.
bool deleteGroupRow(problem::ActiveProblem& p, ArrayServer& server, long recno);

inline constexpr const char* kNoGroupsText = "No groups added yet!";
inline constexpr const char* kDeleteGroupText = "The selected feedstuff group is being deleted!";
inline constexpr const char* kGroupNotDeterminedText =
    "The group name was given, but the group was not determined...";
inline constexpr const char* kGroupNoDataText = "Not enough data was entered for the solution...";

}  // namespace vexa::entry
