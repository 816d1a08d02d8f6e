#pragma once
// Edits that keep the active matrix and the group-membership matrix in step with the feed and
// nutrient lists: a column for a new feed, and the group cells of newly added feeds, filled for
// the two activity groups "Roughage Act." and "Concentrate Act." by the roughage list and
// asked of the user for the real groups. (Deleting a column or row is ActiveProblem's
// removeMatrixColumn, removeMatrixRow and removeGroupMatrixColumn.)
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::problem {

// The roughage list: feed keys of the reference matrix that count as roughage, in file order.
// It belongs to one nutrient system and one matrix file: `roughageList()` gives it for the
// active problem and builds it again whenever the problem's system, the operation (whose
// folder holds the matrix) or the matrix file itself is another than the one it was built from.
extern std::vector<std::string> roughageCodes;

// What the roughage list was built from: the nutrient system, the matrix file and the file's
// size and time of writing. An empty path: the list was built from nothing (it is built again
// at the next need).
struct RoughageListSource {
  int system = 0;
  std::filesystem::path matrix;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type written{};
  bool operator==(const RoughageListSource&) const = default;
};
extern RoughageListSource roughageListSource;

// The source the active problem's roughage list comes from now: its nutrient system's matrix in
// the current operation's folder, as the file stands.
RoughageListSource currentRoughageSource();

// Rebuilds roughageCodes from the reference matrix of the active problem's nutrient system: the
// names of the program matrix's feeds of group "Roughage", or the INRA codes of roughage
// prefixes. False (and an empty list) when the matrix cannot be opened.
bool roughageFeedList();
// The roughage list of the active problem: roughageCodes, rebuilt first (roughageFeedList) when it
// was built from another source than the current one or is empty. Empty when the matrix cannot
// be opened (its opener has said why).
const std::vector<std::string>& roughageList();
// Takes `keys` as the roughage list of the current source (a list known without the matrix).
void setRoughageList(std::vector<std::string> keys);

// Mends the activity groups of the active problem as read from a file: a feed that the roughage list of its
// nutrient system names, standing in "Concentrate Act." and not in "Roughage Act.", is moved to
// "Roughage Act." (files saved while the list of another nutrient system was in use hold every
// feed as a concentrate). Nothing is asked or shown: a problem without an activity group, or
// whose matrix is missing, stays as read. Sets groupChanged when a cell changed, so that the next
// save writes the mended groups. Returns the number of feeds moved.
// An INRA problem whose "Roughage Act." holds a feed its code names a concentrate, mineral or
// vitamin had its groups set by hand: it is read as saved.
int mendActivityGroups();
// Whether an INRA feed code starts with one of the roughage prefixes FV, FE, FF, FP, FR, CD.
bool isInraRoughageCode(std::string_view code);
// Whether an INRA feed code names a concentrate, a mineral or a vitamin (its group's prefix:
// "C" but not the dry roughages' "CD", "MN", "VT").
bool isInraConcentrateCode(std::string_view code);

// Adds a blank column for feed position n (1-based) to the active matrix when n lies beyond
// its columns; an empty matrix first gets one row per nutrient (one row when there is none).
void addMatrixColumn(int n);

// Gives the feeds from position `first` (1-based) on their activity-group cells: every such
// feed gets one cell in every group row, "1.0000" in the row of its kind's activity group and
// "0.0000" elsewhere (all "0.0000" when only the other kind's activity group exists), so the
// cells stay in feed order with one activity group as with both. Returns the names of the real
// groups; with no activity group at all, every group name and nothing appended.
std::vector<std::string> roughageAndConcentrateGroups(int first);

// Asks for the group of a new feed: the feed key and the groups to choose from; returns the
// chosen position in `groups` (1-based), or 0 for Skip.
using GroupChooser = std::function<int(const std::string& feedKey, const std::vector<std::string>& groups)>;
// Gives every feed behind the group matrix's columns its cells, asking `choose` for its group.
void askGroupName(const GroupChooser& choose);

}  // namespace vexa::problem
