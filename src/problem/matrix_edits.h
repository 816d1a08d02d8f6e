#pragma once
// Edits that keep the active matrix and the group-membership matrix in step with the feed and
// nutrient lists: a column for a new feed, and the group cells of newly added feeds, filled for
// the two activity groups "Roughage Act." and "Concentrate Act." by the roughage list and
// asked of the user for the real groups. (Deleting a column or row is ActiveProblem's
// DELMATCOL, DELMATROW and DELGMATCOL.)
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::problem {

// The roughage list: feed keys of the reference matrix that count as roughage. Built on first
// need, kept until the program ends.
extern std::vector<std::string> G_KABAYEM;

// Rebuilds G_KABAYEM from the reference matrix of the active problem's nutrient system: the
// names of the program matrix's feeds of group "Roughage", or the INRA codes of roughage
// prefixes. False (and an empty list) when the matrix cannot be opened.
bool FGETKABAYEMLIST();
// Whether an INRA feed code starts with one of the roughage prefixes FV, FE, FF, FP, FR, CD.
bool INKABAYEMMI(std::string_view code);

// Adds a blank column for feed position n (1-based) to the active matrix when n lies beyond
// its columns; an empty matrix first gets one row per nutrient (one row when there is none).
void ADDMATCOL(int n);

// Gives the feeds from position `first` (1-based) on their activity-group cells: every such
// feed gets one cell in every group row, "1.0000" in the row of its kind's activity group and
// "0.0000" elsewhere (all "0.0000" when only the other kind's activity group exists), so the
// cells stay in feed order with one activity group as with both. Returns the names of the real
// groups; with no activity group at all, every group name and nothing appended.
std::vector<std::string> ONLYKABKESGRPS(int first);

// Asks for the group of a new feed: the feed key and the groups to choose from; returns the
// chosen position in `groups` (1-based), or 0 for Skip.
using GroupChooser = std::function<int(const std::string& feedKey, const std::vector<std::string>& groups)>;
// Gives every feed behind the group matrix's columns its cells, asking `choose` for its group.
void ASKGRUPNAME(const GroupChooser& choose);

}  // namespace vexa::problem
