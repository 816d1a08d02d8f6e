#include "entry/group_rules.h"

#include <algorithm>

#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::entry {

namespace {

namespace grp = problem::grp;
using problem::kGroupNameWidth;
using problem::kNumberWidth;

const std::string kBlank(kNumberWidth, ' ');
const std::string kMember = rt::Str(1.0, kNumberWidth, 4);
const std::string kNonMember = rt::Str(0.0, kNumberWidth, 4);

std::string cellOf(const problem::Row& row, std::size_t i) {
  return i < row.size() ? row[i] : std::string();
}

// The feed grid's field that carries the same rule as a group field.
std::string_view feedFieldOf(std::string_view field) {
  if (field == "YMGFIX") return "YMFIX";
  if (field == "YMGLLIMIT") return "YMLLIMIT";
  if (field == "YMGULIMIT") return "YMULIMIT";
  return {};
}

}  // namespace

std::vector<ArrayField> feedGroupStructure(GroupGrid grid) {
  const int count = grid == GroupGrid::Compact ? kCompactGroupFieldCount : kGroupFieldCount;
  std::vector<ArrayField> fields;
  for (int i = 0; i < count; ++i) {
    fields.push_back({kGroupFields[i], 'C', i == 0 ? kGroupNameWidth : kNumberWidth, 0});
  }
  return fields;
}

std::string groupCaption(GroupGrid grid, std::string_view field) {
  struct Caption {
    const char* field;
    const char* window;
    const char* pane;
    const char* compact;
  };
  static const Caption captions[] = {
      {"YMGNAME", "Feed Ingredient\r\nGroup Name", nullptr, nullptr},
      {"YMGFIX", "Fixed,\r\nKg DM", nullptr, nullptr},
      {"YMGLLIMIT", "Lower\r\nLimit, Kg DM", "Lower\r\nLimit, Kg DM", "Lower Limit,\r\nKg DM"},
      {"YMGULIMIT", "Upper\r\nLimit, Kg DM", "Upper\r\nLimit, Kg DM", "Upper Limit,\r\nKg DM"},
      {"YMGACOZUM", "Solution,\r\nKg DM", "Solution,\r\nKg DM", "Solution,\r\nKg DM"},
      {"YMGYZDKMT", "in DMI\r\n%", "%\r\nin DMI", nullptr},
      {"YMGGFIAT", "Shadow\r\nPrice", nullptr, nullptr},
      {"YMGOCOZUM", "Previous\r\nSol., Kg DM", "Previous Sol.\r\nKg DM", nullptr},
      {"YMGCFARKI", "Diff-I,\r\nKg DM", "Diff-I,\r\nKg DM", nullptr},
      {"YMGKCOZUM", "Saved Sol.,\r\nKg DM", nullptr, nullptr},
      {"YMGKCFARKI", "Diff-II,\r\nKg DM", nullptr, nullptr},
      {"YMGMCOZUM", "Available Sol.,\r\nKg DM", nullptr, nullptr},
      {"YMGMCFARKI", "Diff-III,\r\nKg DM", nullptr, nullptr},
  };
  for (const Caption& c : captions) {
    if (field != c.field) continue;
    if (grid == GroupGrid::Pane && c.pane) return c.pane;
    if (grid == GroupGrid::Compact && c.compact) return c.compact;
    return c.window;
  }
  return {};
}

bool groupEditable(std::string_view field) {
  return field == "YMGNAME" || field == "YMGFIX" || field == "YMGLLIMIT" || field == "YMGULIMIT";
}

bool groupMarkedRed(GroupGrid grid, std::string_view field) {
  if (field == "YMGACOZUM") return true;
  return grid != GroupGrid::Compact && (field == "YMGOCOZUM" || field == "YMGKCOZUM");
}

int groupPicturePosition(GroupGrid grid) { return grid == GroupGrid::Pane ? 6 : 5; }

std::vector<problem::Row> groupGridRows(const problem::ActiveProblem& p, GroupGrid grid) {
  std::vector<problem::Row> rows;
  if (grid == GroupGrid::Compact) {
    for (const problem::Row& r : p.groupEntry) {
      problem::Row row;
      for (std::size_t i = 0; i < kCompactGroupFieldCount; ++i) row.push_back(cellOf(r, i));
      rows.push_back(std::move(row));
    }
    return rows;
  }
  rows = p.groupEntry;
  // The decision is taken on the first row alone, as the rows read from a file are alike.
  if (!rows.empty() && rows.front().size() < static_cast<std::size_t>(kGroupFieldCount)) {
    for (problem::Row& r : rows) r.insert(r.end(), 2, kBlank);
  }
  return rows;
}

std::vector<ArrayRow> toGroupArrayRows(const std::vector<problem::Row>& rows, int cells) {
  std::vector<ArrayRow> out;
  out.reserve(rows.size());
  for (const problem::Row& r : rows) {
    ArrayRow row;
    for (int i = 0; i < cells; ++i) {
      const auto k = static_cast<std::size_t>(i);
      row.emplace_back(k < r.size() ? r[k] : (i == 0 ? std::string(kGroupNameWidth, ' ') : kBlank));
    }
    out.push_back(std::move(row));
  }
  return out;
}

std::vector<problem::Row> fromGroupArrayRows(const std::vector<ArrayRow>& rows) {
  std::vector<problem::Row> out;
  out.reserve(rows.size());
  for (const ArrayRow& r : rows) {
    problem::Row row;
    for (const ArrayValue& v : r) {
      const auto* s = std::get_if<std::string>(&v);
      row.push_back(s ? *s : std::string());
    }
    out.push_back(std::move(row));
  }
  return out;
}

int groupPicture(const problem::Row& row, const problem::ActiveProblem& p) {
  const std::string fixed = cellOf(row, grp::FIXED);
  const std::string lower = cellOf(row, grp::LOWER);
  const std::string upper = cellOf(row, grp::UPPER);
  const std::string solution = cellOf(row, grp::SOLUTION);
  if (p.solutionCount <= 0 || p.optimumState != "E" || rt::IsBlank(solution)) return 0;
  // A marked solution ("*" first) reads as 0, as every number that does not start with one.
  const double s = rt::Val(solution);
  const bool hasLower = !rt::IsBlank(lower);
  const bool hasUpper = !rt::IsBlank(upper);
  if (!rt::IsBlank(fixed)) return s == rt::Val(fixed) ? 1 : 0;
  if (hasLower && !hasUpper) return s == rt::Val(lower) ? 1 : 0;
  if (hasUpper && !hasLower) return s == rt::Val(upper) ? 2 : 0;
  if (hasLower && hasUpper) {
    if (s == rt::Val(upper)) return 2;
    if (s == rt::Val(lower)) return 1;
  }
  return 0;
}

FeedCellChange groupEditEnd(std::string_view field, std::string_view typed,
                            std::string_view before, const FeedBounds& row) {
  const std::string_view rule = feedFieldOf(field);
  if (rule.empty()) {
    FeedCellChange out;
    out.text = std::string(typed);
    return out;
  }
  return feedEditEnd(rule, typed, before, row);
}

std::optional<FeedCellChange> groupPaste(std::string_view field, std::string_view clip,
                                         const FeedBounds& row) {
  const std::string_view rule = feedFieldOf(field);
  if (rule.empty()) return std::nullopt;
  return feedPaste(rule, clip, row);
}

void renameGroup(problem::ActiveProblem& p, long recno, std::string_view nameCell) {
  if (recno < 1 || recno > static_cast<long>(p.groupNames.size())) return;
  std::string& name = p.groupNames[static_cast<std::size_t>(recno - 1)];
  const std::string trimmed = rt::AllTrim(nameCell);
  if (name == trimmed) return;
  name = trimmed;
  p.groupChanged = true;
}

void nameNewGroup(problem::ActiveProblem& p, long recno, const std::string& name) {
  if (recno >= 1 && recno <= static_cast<long>(p.groupNames.size())) {
    p.groupNames[static_cast<std::size_t>(recno - 1)] = name;
  } else {
    p.groupNames.push_back(name);
  }
}

void saveGroupMembership(problem::ActiveProblem& p, long recno, const std::vector<int>& members) {
  if (recno < 1) return;
  problem::Cells* row = nullptr;
  if (recno > static_cast<long>(p.groupMembership.size())) {
    p.groupMembership.emplace_back(p.feedNames.size(), kNonMember);
    row = &p.groupMembership.back();
  } else {
    row = &p.groupMembership[static_cast<std::size_t>(recno - 1)];
    std::fill(row->begin(), row->end(), kNonMember);
  }
  for (int m : members) {
    if (m >= 1 && m <= static_cast<int>(row->size())) (*row)[static_cast<std::size_t>(m - 1)] = kMember;
  }
}

void deleteGroupMembership(problem::ActiveProblem& p, long recno) {
  if (recno >= 1 && recno <= static_cast<long>(p.groupMembership.size())) {
    p.groupMembership.erase(p.groupMembership.begin() + (recno - 1));
  }
}

void deleteGroupName(problem::ActiveProblem& p, long recno) {
  if (recno >= 1 && recno <= static_cast<long>(p.groupNames.size())) {
    p.groupNames.erase(p.groupNames.begin() + (recno - 1));
  }
}

bool trimGroupMatrix(problem::ActiveProblem& p) {
  const std::size_t m = p.groupMembership.size();
  const std::size_t k = p.groupNames.size();
  if (k == m) return false;
  const std::size_t keep = std::min(k, m);
  p.groupNames.resize(keep);
  p.groupMembership.resize(keep);
  if (p.groupEntry.size() > keep) p.groupEntry.resize(keep);
  p.groupChanged = true;
  return true;
}

problem::Row emptyFeedGroupRow() {
  problem::Row row(grp::CELLS, kBlank);
  row[grp::NAME] = std::string(kGroupNameWidth, ' ');
  return row;
}

void writeBackCompactGroups(problem::ActiveProblem& p, const std::vector<problem::Row>& paneRows) {
  const std::vector<problem::Row> old = p.groupEntry;
  std::vector<bool> used(old.size(), false);
  auto nameAt = [](const problem::Row& r) { return rt::AllTrim(cellOf(r, grp::NAME)); };
  auto claimedByPane = [&](const std::string& name) {
    return !name.empty() && std::any_of(paneRows.begin(), paneRows.end(), [&](const problem::Row& r) {
             return rt::sameKey(nameAt(r), name);
           });
  };
  std::vector<problem::Row> out;
  for (std::size_t i = 0; i < paneRows.size(); ++i) {
    const std::string name = nameAt(paneRows[i]);
    std::optional<std::size_t> from;
    if (!name.empty()) {
      for (std::size_t k = 0; k < old.size() && !from; ++k) {
        if (!used[k] && rt::sameKey(nameAt(old[k]), name)) from = k;
      }
    }
    if (!from && i < old.size() && !used[i] && !claimedByPane(nameAt(old[i]))) from = i;
    problem::Row row = emptyFeedGroupRow();
    if (from) {
      used[*from] = true;
      row = old[*from];
      if (row.size() < static_cast<std::size_t>(grp::CELLS)) row.resize(grp::CELLS, kBlank);
    }
    const bool sameName = from && rt::AllTrim(cellOf(row, grp::NAME)) == name;
    for (std::size_t c = 0; c <= grp::UPPER; ++c) {
      if (c == grp::NAME && sameName) continue;
      row[c] = cellOf(paneRows[i], c);
    }
    out.push_back(std::move(row));
  }
  p.groupEntry = std::move(out);
}

long appendBlankGroupRow(ArrayServer& server) {
  const int name = server.fieldPos("YMGNAME");
  for (long r = 1; r <= server.recCount(); ++r) {
    if (server.isHidden(r)) continue;
    const ArrayValue v = server.valueAt(r, name);
    const auto* s = std::get_if<std::string>(&v);
    if (!s || rt::IsBlank(*s)) {
      server.goTo(r);
      return r;
    }
  }
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (!server.append()) continue;
    for (int f = 1; f <= server.fieldCount(); ++f) {
      server.fieldPut(f, std::string(static_cast<std::size_t>(server.fieldLen(f)), ' '));
    }
    server.commit();
    return server.recNo();
  }
  return 0;
}

bool deleteGroupRow(problem::ActiveProblem& p, ArrayServer& server, long recno) {
  if (recno < 1 || recno > server.recCount() || !server.goTo(recno)) return false;
  if (!server.deleteRow()) return false;
  server.pack();
  deleteGroupMembership(p, recno);
  deleteGroupName(p, recno);
  if (server.recCount() == 0) p.groupMembership.clear();
  return true;
}

}  // namespace vexa::entry
