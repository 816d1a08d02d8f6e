/*
 * Keeps the group-membership cells in step with the feed list, and caches the roughage list those
 * cells depend on. roughageList rebuilds roughageCodes through roughageFeedList whenever
 * currentRoughageSource (system, matrix path, size, write time) differs from roughageListSource.
 * mendActivityGroups, roughageAndConcentrateGroups and askGroupName use that list to put feeds
 * into "Roughage Act." or "Concentrate Act.". groupMembership has one row per group and one column
 * per feed in feedNames order, each cell a fixed-width "1.0000" or "0.0000".
 */
#include "problem/matrix_edits.h"

#include <algorithm>
#include <system_error>

#include "common/operation_state.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/openers.h"

namespace vexa::problem {

// Shared by every caller; roughageList keeps this list and roughageListSource in step.
std::vector<std::string> roughageCodes;
RoughageListSource roughageListSource;

namespace {

const std::string& memberCell() {
  // Padded to kNumberWidth once, so every cell written here has the same width.
  static const std::string cell = rt::PadL("1.0000", kNumberWidth);
  return cell;
}
const std::string& otherCell() {
  static const std::string cell = rt::PadL("0.0000", kNumberWidth);
  return cell;
}

// Row of an activity group: the first with the mixed-case name, else the first with the
// upper-case name; -1 when there is none.
int activityGroup(const std::vector<std::string>& groups, const char* name, const char* upper) {
  // The mixed-case name is searched over the whole list first, so it wins even when an upper-case
  // row comes before it.
  for (const char* n : {name, upper}) {
    const auto it = std::find(groups.begin(), groups.end(), n);
    if (it != groups.end()) return static_cast<int>(it - groups.begin());
  }
  return -1;
}

struct ActivityGroups {
  int roughage = -1;
  int concentrate = -1;
  bool any() const { return roughage >= 0 || concentrate >= 0; }
  // An absent group is -1, which no row index matches.
  bool isActivity(int row) const { return row == roughage || row == concentrate; }
};

ActivityGroups activityGroups(const ActiveProblem& p) {
  return {activityGroup(p.groupNames, "Roughage Act.", "ROUGHAGE ACT."),
          activityGroup(p.groupNames, "Concentrate Act.", "CONCENTRATE ACT.")};
}

int cellCount(const ActiveProblem& p) {
  // The number of feed columns, taken from the first group row; 0 when there are no groups.
  return p.groupMembership.empty() ? 0 : static_cast<int>(p.groupMembership.front().size());
}

}  // namespace

bool isInraRoughageCode(std::string_view code) {
  // A code shorter than two characters gives a shorter prefix, which matches none of these.
  const std::string prefix = rt::Left(code, 2);
  for (const char* p : {"FV", "FE", "FF", "FP", "FR", "CD"}) {
    if (prefix == p) return true;
  }
  return false;
}

bool isInraConcentrateCode(std::string_view code) {
  const std::string prefix = rt::Left(code, 2);
  // "CD12" is a roughage, while "CA01", "MN05" and "VT02" are concentrates; a single "C" is
  // neither.
  if (prefix.size() < 2 || isInraRoughageCode(code)) return false;
  return prefix[0] == 'C' || prefix == "MN" || prefix == "VT";
}

namespace {

MatrixKind roughageMatrixKind(int system) {
  return system == kInraSystem ? MatrixKind::Inra : MatrixKind::Program;
}

// Only a cell whose value is exactly 1 counts as a member.
bool isMember(const std::string& cell) { return rt::Val(rt::AllTrim(cell)) == 1.0; }

}  // namespace

RoughageListSource currentRoughageSource() {
  RoughageListSource source;
  // Every system other than INRA shares the standard system's program matrix.
  source.system = activeProblem().nutrientSystem == kInraSystem ? kInraSystem : kStandardSystem;
  source.matrix = matrixTablePath(currentFolder(), roughageMatrixKind(source.system));
  std::error_code ec;
  const auto size = std::filesystem::file_size(source.matrix, ec);
  // A file that cannot be read keeps size 0 and the default time, so two sources for the same
  // missing file compare equal.
  if (!ec) source.size = size;
  const auto written = std::filesystem::last_write_time(source.matrix, ec);
  if (!ec) source.written = written;
  return source;
}

bool roughageFeedList() {
  roughageCodes.clear();
  // Both are cleared first so that a failed open leaves an empty list and an empty path, which
  // roughageList rebuilds at its next call.
  roughageListSource = {};
  const RoughageListSource source = currentRoughageSource();
  const bool standard = source.system != kInraSystem;
  if (!openMatrixTable(roughageMatrixKind(source.system))) return false;
  EncipheredTableServer& matrix = *referenceMatrixServer;
  dbf::Table& t = matrix.table();
  for (t.goTop(); !t.eof(); t.skip()) {
    if (t.deleted()) continue;
    if (standard) {
      if (rt::AllTrim(matrix.readField("GRUBU").value_or("")) == "Roughage") {
        roughageCodes.push_back(rt::AllTrim(matrix.readField("YM_ADI").value_or("")));
      }
    } else {
      const std::string code = rt::AllTrim(matrix.readField("INR_FKOD").value_or(""));
      if (isInraRoughageCode(code)) roughageCodes.push_back(code);
    }
  }
  closeServer(referenceMatrixServer);
  // The source is recorded only after a complete pass, so a list built from a failed open is never
  // mistaken for a current one.
  roughageListSource = source;
  return true;
}

const std::vector<std::string>& roughageList() {
  // An empty list is rebuilt on every call, even when the matrix holds no roughage at all.
  if (roughageCodes.empty() || roughageListSource.matrix.empty() || roughageListSource != currentRoughageSource()) {
    roughageFeedList();
  }
  return roughageCodes;
}

void setRoughageList(std::vector<std::string> keys) {
  roughageCodes = std::move(keys);
  // Recording the current source keeps these keys until the system, folder or matrix file changes.
  roughageListSource = currentRoughageSource();
}

int mendActivityGroups() {
  ActiveProblem& p = activeProblem();
  const ActivityGroups act = activityGroups(p);
  // Both activity groups must exist and lie within the membership rows before any cell is touched.
  if (act.roughage < 0 || act.concentrate < 0) return 0;
  const int rows = static_cast<int>(p.groupMembership.size());
  if (act.roughage >= rows || act.concentrate >= rows) return 0;
  std::error_code ec;
  // Checked first so that a missing matrix leaves the problem as read, without any attempt to open
  // it.
  if (!std::filesystem::is_regular_file(currentRoughageSource().matrix, ec)) return 0;
  const std::vector<std::string>& roughages = roughageList();
  Cells& roughageCells = p.groupMembership[static_cast<std::size_t>(act.roughage)];
  Cells& concentrateCells = p.groupMembership[static_cast<std::size_t>(act.concentrate)];
  // A concentrate the code names, standing in "Roughage Act.", was put there by hand: the user
  // swapped the groups, and they stay as the user left them.
  if (p.nutrientSystem == kInraSystem) {
    // Returns before any change, so a problem whose groups were set by hand stays exactly as
    // saved.
    for (std::size_t i = 0; i < p.feedNames.size() && i < roughageCells.size(); ++i)
      if (isMember(roughageCells[i]) && isInraConcentrateCode(p.feedNames[i])) return 0;
  }
  int moved = 0;
  for (std::size_t i = 0; i < p.feedNames.size(); ++i) {
    if (i >= roughageCells.size() || i >= concentrateCells.size()) break;
    if (std::find(roughages.begin(), roughages.end(), p.feedNames[i]) == roughages.end()) continue;
    // Only a roughage that sits in concentrate and not in roughage is moved: roughage "0.0000"
    // with concentrate "1.0000" becomes "1.0000" with "0.0000".
    if (isMember(roughageCells[i]) || !isMember(concentrateCells[i])) continue;
    roughageCells[i] = memberCell();
    concentrateCells[i] = otherCell();
    ++moved;
  }
  if (moved > 0) p.groupChanged = true;
  return moved;
}

void addMatrixColumn(int n) {
  ActiveProblem& p = activeProblem();
  if (p.activeMatrix.empty()) p.activeMatrix.assign(std::max<std::size_t>(p.nutrientNames.size(), 1), Cells{});
  // At most one column is added per call: with 3 columns, n = 4 gives 4 columns and n = 3 adds
  // none. matChanged is set either way.
  if (n > static_cast<int>(p.activeMatrix.front().size())) {
    for (Cells& row : p.activeMatrix) row.push_back(rt::Space(kNumberWidth));
  }
  p.matChanged = true;
}

std::vector<std::string> roughageAndConcentrateGroups(int first) {
  ActiveProblem& p = activeProblem();
  const ActivityGroups act = activityGroups(p);
  if (!act.any()) return p.groupNames;
  const std::vector<std::string>& roughages = roughageList();
  // first is clamped to 1, and feed i sits at feedNames[i - 1]. When a feed's activity group is
  // absent, member is -1 and every cell of that feed is "0.0000".
  for (int i = std::max(first, 1); i <= static_cast<int>(p.feedNames.size()); ++i) {
    const std::string& key = p.feedNames[i - 1];
    const bool roughage = std::find(roughages.begin(), roughages.end(), key) != roughages.end();
    const int member = roughage ? act.roughage : act.concentrate;
    for (std::size_t g = 0; g < p.groupMembership.size(); ++g) {
      p.groupMembership[g].push_back(static_cast<int>(g) == member ? memberCell() : otherCell());
    }
  }
  // The activity rows are left out, so only groups the user can choose among are returned.
  std::vector<std::string> real;
  for (std::size_t g = 0; g < p.groupNames.size(); ++g) {
    if (!act.isActivity(static_cast<int>(g))) real.push_back(p.groupNames[g]);
  }
  return real;
}

void askGroupName(const GroupChooser& choose) {
  ActiveProblem& p = activeProblem();
  if (p.groupMembership.empty()) return;
  // The feeds still without cells: 5 cells and 7 feeds ask about feeds 6 and 7.
  const int first = cellCount(p) + 1;
  const int feeds = static_cast<int>(p.feedNames.size());
  if (first > feeds) return;
  // With an activity group this appends a cell for every new feed, so cellCount then equals feeds;
  // without one, nothing is appended here.
  const std::vector<std::string> real = roughageAndConcentrateGroups(first);
  // Set even when there are no real groups, because activity cells may already have been appended.
  p.groupChanged = true;
  if (real.empty()) return;
  const ActivityGroups act = activityGroups(p);
  std::vector<int> realRows;
  for (int g = 0; g < static_cast<int>(p.groupMembership.size()); ++g) {
    if (!act.isActivity(g)) realRows.push_back(g);
  }
  for (int i = first; i <= feeds; ++i) {
    const std::string& key = p.feedNames[i - 1];
    // When the activity cells already exist, the choice only overwrites cells; otherwise each feed
    // appends one cell to every group row. A choice of 0 (Skip) leaves every cell at "0.0000".
    if (cellCount(p) == feeds) {
      // The cells exist (activity groups): the choice sets the real groups' cells.
      const int chosen = choose(key, real);
      for (std::size_t r = 0; r < realRows.size(); ++r) {
        // realRows maps the 1-based position in real to its row in groupMembership.
        p.groupMembership[realRows[r]][i - 1] = static_cast<int>(r) + 1 == chosen ? memberCell() : otherCell();
      }
    } else {
      const int chosen = choose(key, p.groupNames);
      for (std::size_t g = 0; g < p.groupMembership.size(); ++g) {
        p.groupMembership[g].push_back(static_cast<int>(g) + 1 == chosen ? memberCell() : otherCell());
      }
    }
  }
}

}  // namespace vexa::problem
