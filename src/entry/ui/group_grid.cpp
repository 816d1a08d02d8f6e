/*
 * Drives a FeedGroupBrowser over its own ArrayServer of group rows, with fields, captions and some
 * texts chosen by the GroupGrid kind. load builds the server and columns, and rows() commits and
 * hands the data back. Typing, paste and edit-end rules send each amount through groupEditEnd or
 * groupPaste with the row's fix, lower and upper bounds, then apply the returned blanking, tone
 * and message. Commands change the server and the active problem together and report through the
 * changed and solutionOutdated hooks. Batch changes run between suspendNotification and
 * resetNotification so the grid sees one update.
 */
#include "entry/ui/group_grid.h"

#include <QFont>

#include <algorithm>
#include <array>

#include "common/message_boxes.h"
#include "common/turkish_text.h"
#include "common/ui/grid_clipboard.h"
#include "dialogs/group_dialogs.h"
#include "entry/group_activity.h"
#include "entry/group_dmi.h"
#include "entry/ui/limit_marker.h"
#include "optimizer/solution_tables.h"
#include "platform/arrays/array_server.h"
#include "platform/grid/gridmodel.h"
#include "platform/gui/icons.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"

namespace vexa::entry {

namespace {

using problem::activeProblem;

const std::string kBlank(problem::kNumberWidth, ' ');
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

// Reads the current record's fix, lower and upper limits as text, the bounds that every amount
// check is made against.
FeedBounds boundsOf(const ArrayServer& server) {
  return {server.fieldText("YMGFIX"), server.fieldText("YMGLLIMIT"),
          server.fieldText("YMGULIMIT")};
}

bool isBoundField(std::string_view f) {
  return f == "YMGFIX" || f == "YMGLLIMIT" || f == "YMGULIMIT";
}

// The other cells a change blanks, its tone and its message.
void applyChange(ArrayServer& server, const FeedCellChange& out) {
  // Tone first, then the message, then the blanking of the lower and upper limits that the change
  // calls for.
  if (out.tone) playErrorTone();
  if (!out.message.empty()) infoBox(out.message, out.caption);
  if (out.blankLower) server.fieldPut("YMGLLIMIT", kBlank);
  if (out.blankUpper) server.fieldPut("YMGULIMIT", kBlank);
}

// A value that is not text becomes an empty cell, so the row always has one cell per field.
problem::Row rowAt(const ArrayServer& server, long recno) {
  problem::Row row;
  for (int f = 1; f <= server.fieldCount(); ++f) {
    const ArrayValue v = server.valueAt(recno, f);
    const auto* s = std::get_if<std::string>(&v);
    row.push_back(s ? *s : std::string());
  }
  return row;
}

}  // namespace

GroupGridOps::GroupGridOps(GroupGrid kind, FeedGroupBrowser* grid, GroupGridHooks hooks)
    : kind_(kind), grid_(grid), hooks_(std::move(hooks)) {
  // Delete empties the current cell through clearCurrentCell.
  grid_->bindKey(Qt::Key_Delete, Qt::NoModifier, [this] { clearCurrentCell(); });
}

// Converts the rows to the kind's field count, attaches the server to the grid, and only then sets
// the columns, which read the grid's server.
void GroupGridOps::load(const std::vector<problem::Row>& rows) {
  const std::vector<ArrayField> fields = feedGroupStructure(kind_);
  server_ = std::make_shared<ArrayServer>(
      fields, toGroupArrayRows(rows, static_cast<int>(fields.size())));
  server_->setDeleted(true);
  grid_->use(server_);
  setUpColumns();
}

// Commits first so an edit still in the row buffer is in the rows returned. Without a server the
// result is empty.
std::vector<problem::Row> GroupGridOps::rows() {
  if (!server_) return {};
  server_->commit();
  return fromGroupArrayRows(server_->data());
}

long GroupGridOps::rowCount() const { return server_ ? server_->recCount() : 0; }

// Editable columns are blue, the group name is left-aligned and the amounts right-aligned. Columns
// of the kind marked red turn red for text starting with '*'.
void GroupGridOps::setUpColumns() {
  std::vector<grid::Column> columns;
  for (const ArrayField& field : feedGroupStructure(kind_)) {
    grid::Column c = grid::Column::data(field.name, groupCaption(kind_, field.name));
    c.editable = groupEditable(field.name);
    if (c.editable) c.textColor = kBlue;
    c.alignment = field.name == "YMGNAME" ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter;
    if (groupMarkedRed(kind_, field.name)) {
      c.colors.push_back(
          {[](const grid::RowContext& r) { return !r.text.empty() && r.text[0] == '*'; }, kRed,
           std::nullopt});
    }
    if (c.editable) {
      // groupPaste returning nothing, or a refusal, declines the paste, with a tone and an error
      // box for a refusal. Otherwise the blanking is applied, the clipboard may be blanked, the
      // change is reported, and the returned text is what gets stored.
      c.paste = [this](const grid::CellContext& ctx,
                       const std::string& clip) -> std::optional<std::string> {
        const std::optional<FeedCellChange> out = groupPaste(ctx.field, clip, boundsOf(ctx.server));
        if (!out) return std::nullopt;
        if (out->refused) {
          if (out->tone) playErrorTone();
          if (!out->message.empty()) errorBox(out->message, out->caption);
          return std::nullopt;
        }
        applyChange(ctx.server, *out);
        if (out->blankClipboard) gridClipboard().set(kBlank);
        if (hooks_.changed) hooks_.changed();
        return out->text;
      };
    }
    columns.push_back(std::move(c));
  }
  // The limit marker image is drawn from the whole record and the active problem.
  grid::Column picture = limitMarkerColumn("YMICON", [](const grid::RowContext& r) {
    return groupPicture(rowAt(r.server, r.recno), activeProblem());
  });
  // The position is 1-based, so position 2, for example, inserts at index 1, after the first data
  // column.
  columns.insert(columns.begin() + (groupPicturePosition(kind_) - 1), std::move(picture));
  grid_->setColumns(std::move(columns));

  grid::EditRules rules;
  rules.typing = [](const grid::CellContext& ctx, const std::string& text) {
    // The group name is free text; the amounts keep digits and points only (a minus gets the
    // error tone).
    return ctx.field == "YMGNAME" ? text : typedNumber(text, false);
  };
  // Text left unchanged is stored as typed without any check. A changed value is checked against
  // the text it replaces and the row's bounds.
  rules.end = [this](const grid::CellContext& ctx, const std::string& typed, bool changed) {
    if (!changed) return typed;
    const std::string before = ctx.server.fieldText(ctx.field);
    const FeedCellChange out = groupEditEnd(ctx.field, typed, before, boundsOf(ctx.server));
    applyChange(ctx.server, out);
    if (hooks_.changed) hooks_.changed();
    return out.text;
  };
  // After a store, a new name renames the group in the problem, a limit edit outdates the
  // solution, and the model redraws that record.
  rules.afterStore = [this](const grid::CellContext& ctx) {
    if (ctx.field == "YMGNAME") nameChanged(ctx.recno);
    if (isBoundField(ctx.field) && hooks_.solutionOutdated) hooks_.solutionOutdated();
    grid_->model()->recordChanged(ctx.recno);
  };
  grid_->setEditRules(std::move(rules));

  // Odd-numbered records (1, 3, 5 and so on) get the gray colour.
  grid_->addRowColor({[](const grid::RowContext& r) { return r.recno % 2 == 1; }, std::nullopt,
                      QColor(128, 128, 128)});
  // The first column stays in place while the grid scrolls sideways.
  grid_->setFrozenColumns(1);
  grid_->setCaptionHeight(32);
  grid::CellStyle caption;
  caption.background = kGreen;
  caption.border = Qt::black;
  caption.font = QFont(QStringLiteral("Arial"), 8, QFont::Bold);
  caption.alignment = Qt::AlignCenter;
  grid_->setCaptionStyle(caption);
  grid_->setGridLineColor(QColor(190, 190, 190));
  grid_->setCurrentColumn(1);
  grid_->refresh();
}

// Ignores records outside 1..recCount. A name that is not text renames the group to an empty
// string.
void GroupGridOps::nameChanged(long recno) {
  if (!server_ || recno < 1 || recno > server_->recCount()) return;
  const ArrayValue v = server_->valueAt(recno, server_->fieldPos("YMGNAME"));
  const auto* name = std::get_if<std::string>(&v);
  renameGroup(activeProblem(), recno, name ? *name : std::string());
}

void GroupGridOps::commitOpenEdit() {
  if (!server_) return;
  if (grid_->isEditing()) grid_->commitEdit();
  server_->skip(0);
  server_->notify(ArrayNotify::FileChange);
}

void GroupGridOps::closeServer() {
  if (server_) server_->close();
}

void GroupGridOps::copySelection() { copyGridCell(*grid_); }

// A failed cut changes nothing. A cut in the name column also renames the group.
void GroupGridOps::cutSelection() {
  if (!cutGridCell(*grid_)) return;
  if (grid_->column(grid_->currentColumn()).name == "YMGNAME") nameChanged(grid_->currentRecord());
  if (hooks_.changed) hooks_.changed();
  grid_->refresh();
  if (hooks_.solutionOutdated) hooks_.solutionOutdated();
}

void GroupGridOps::pasteClipboard() {
  if (!pasteGridCell(*grid_)) return;
  if (hooks_.changed) hooks_.changed();
  grid_->refresh();
  if (hooks_.solutionOutdated) hooks_.solutionOutdated();
}

void GroupGridOps::clearCurrentCell() {
  if (!clearGridCell(*grid_)) return;
  if (grid_->column(grid_->currentColumn()).name == "YMGNAME") nameChanged(grid_->currentRecord());
  if (hooks_.changed) hooks_.changed();
  grid_->refresh();
  if (hooks_.solutionOutdated) hooks_.solutionOutdated();
}

// With no rows, the call always creates a new group. Editing passes the current record and its
// trimmed name to the selection dialog. Cancelling resets the notification and returns.
void GroupGridOps::chooseGroupMembers(bool newGroup) {
  if (!server_) return;
  if (grid_->isEditing()) grid_->commitEdit();
  problem::ActiveProblem& p = activeProblem();
  server_->suspendNotification();
  if (server_->recCount() == 0) newGroup = true;
  long recno = grid_->currentRecord();
  std::optional<std::pair<int, std::string>> edit;
  if (!newGroup) edit = std::make_pair(static_cast<int>(recno), rt::AllTrim(server_->fieldText("YMGNAME")));
  dialogs::GroupSelection dialog(p, edit);
  prompter().runModal(dialog);
  if (dialog.dialogResult != 1) {
    server_->resetNotification();
    return;
  }
  // Fewer than two chosen feeds store nothing, but notification is still reset and the record
  // restored below.
  if (dialog.selectedPositions.size() >= 2) {
    bool stored = true;
    if (newGroup) {
      // A record number of 0 means the blank row could not be appended. The warning text differs
      // by grid kind.
      recno = appendBlankGroupRow(*server_);
      if (hooks_.changed) hooks_.changed();
      if (recno == 0) {
        stored = false;
        warningBox(kind_ == GroupGrid::Window ? "Record adding failure...\n\nTry again later!"
                                              : "Adding record failed...\n\nThen try again!",
                   "Warning...");
      } else {
        // The name is padded to the fixed group-name width before it is stored.
        server_->fieldPut("YMGNAME", rt::PadR(dialog.groupName, problem::kGroupNameWidth));
        nameNewGroup(p, recno, dialog.groupName);
        grid_->setCurrentColumn(1);
      }
    }
    if (stored) {
      saveGroupMembership(p, recno, dialog.selectedPositions);
      // Only the window kind marks the problem's groups as changed.
      if (kind_ == GroupGrid::Window) p.groupChanged = true;
      if (hooks_.changed) hooks_.changed();
      if (hooks_.solutionOutdated) hooks_.solutionOutdated();
    }
  }
  server_->resetNotification();
  if (recno >= 1 && recno <= server_->recCount()) server_->goTo(recno);
  grid_->refresh();
}

// Whether the row had a name is read before deletion. Only a named group outdates the solution.
// The current record becomes the same number or the new last one.
void GroupGridOps::deleteClicked() {
  if (!server_ || server_->recCount() == 0) return;
  if (!askYesNo(kDeleteGroupText, "Warning...")) return;
  if (grid_->isEditing()) grid_->commitEdit();
  const long recno = grid_->currentRecord();
  const bool named = !rt::IsBlank(server_->fieldText("YMGNAME"));
  server_->suspendNotification();
  if (deleteGroupRow(activeProblem(), *server_, recno)) {
    if (hooks_.changed) hooks_.changed();
    if (named && hooks_.solutionOutdated) hooks_.solutionOutdated();
    if (server_->recCount() > 0) server_->goTo(std::min(recno, server_->recCount()));
  }
  server_->resetNotification();
  // The cursor returns to column 1 in the window and to column 2 in the other kind.
  grid_->setCurrentColumn(kind_ == GroupGrid::Window ? 1 : 2);
  grid_->refresh();
  grid_->setFocus();
}

// entry::percentGroupEntry either declines or returns a value with a 1-based column, so column 3,
// for example, writes kGroupFields[2].
void GroupGridOps::percentGroupEntry() {
  if (grid_->isEditing()) grid_->commitEdit();
  const std::optional<GroupDmiWrite> write = entry::percentGroupEntry(rowCount(), grid_->currentColumn());
  if (!write || !server_) return;
  const long recno = grid_->currentRecord();
  if (recno < 1 || !server_->goTo(recno)) return;
  // The amount is stored under the rules of a typed value.
  const char* field = kGroupFields[write->column - 1];
  server_->suspendNotification();
  // The computed amount goes through groupEditEnd as a typed value would, including blanking. The
  // resulting text is then stored and committed.
  const FeedCellChange out =
      groupEditEnd(field, write->value, server_->fieldText(field), boundsOf(*server_));
  applyChange(*server_, out);
  server_->fieldPut(field, out.text);
  server_->commit();
  server_->resetNotification();
  grid_->setCurrentColumn(write->column);
  grid_->refresh();
  grid_->setFocus();
  if (hooks_.changed) hooks_.changed();
  if (hooks_.solutionOutdated) hooks_.solutionOutdated();
}

// Appends one blank row for each group addActivityGroups added to the problem. Every field is
// filled with spaces to its length and the name is padded. A row that fails three appends is
// skipped without a message. changed is reported even when no server exists.
void GroupGridOps::addRoughageAndConcentrateFeeds() {
  const std::vector<std::string> added = addActivityGroups(activeProblem());
  if (added.empty()) return;
  if (server_) {
    server_->suspendNotification();
    for (const std::string& name : added) {
      for (int attempt = 0; attempt < 3; ++attempt) {
        if (!server_->append()) continue;
        for (int f = 1; f <= server_->fieldCount(); ++f) {
          server_->fieldPut(f, std::string(static_cast<std::size_t>(server_->fieldLen(f)), ' '));
        }
        server_->fieldPut("YMGNAME", rt::PadR(name, problem::kGroupNameWidth));
        server_->commit();
        break;
      }
    }
    server_->resetNotification();
    grid_->refresh();
  }
  if (hooks_.changed) hooks_.changed();
}

// The buffer is committed before data() is overwritten so no pending row buffer is left over the
// new rows. The current record is restored only if it still exists.
void GroupGridOps::replaceRows(const std::vector<problem::Row>& rows) {
  const long recno = server_->recNo();
  const int column = grid_->currentColumn();
  server_->suspendNotification();
  server_->commit();
  server_->data() = toGroupArrayRows(rows, server_->fieldCount());
  // The current row's buffer follows the new rows before anything moves.
  server_->refresh();
  if (recno >= 1 && recno <= server_->recCount()) server_->goTo(recno);
  server_->resetNotification();
  grid_->setCurrentColumn(column);
  grid_->refresh();
}

// Fills the rows from the published group result and the problem's solution state, then swaps them
// in while keeping the cursor.
void GroupGridOps::fillSolution(const GroupFill& fill) {
  if (!server_) return;
  std::vector<problem::Row> rows = this->rows();
  const problem::ActiveProblem& p = activeProblem();
  fillGroupSolution(rows, optimizer::publishedTables().groupResult, groupSolutionState(p), fill);
  replaceRows(rows);
}

// Does nothing with no rows or no group membership. Otherwise it fills the rows from the problem's
// group entry and reports a change.
void GroupGridOps::availableGroupValues() {
  const problem::ActiveProblem& p = activeProblem();
  if (!server_ || server_->recCount() == 0 || p.groupMembership.empty()) return;
  std::vector<problem::Row> rows = this->rows();
  takeAvailableGroups(rows, p.groupEntry);
  replaceRows(rows);
  if (hooks_.changed) hooks_.changed();
}

std::span<const gui::MenuItemSpec> groupContextMenu() {
  using gui::MenuKind;
  // The array is a function-local static, so the span returned stays valid after the call.
  static constexpr std::array kMenu = {
      gui::MenuItemSpec{MenuKind::Popup, 0, 21489, "&Edit", "", "", "Editing commands"},
      gui::MenuItemSpec{MenuKind::Item, 1, 21490, "&Cut...", "", "CUT",
                        "Copt to clipboard and delete"},
      gui::MenuItemSpec{MenuKind::Item, 1, 21491, "Co&py", "", "COPY", "Copy to clipboard"},
      gui::MenuItemSpec{MenuKind::Item, 1, 21492, "&Paste", "", "PASTE", "Past from clipboard"},
      gui::MenuItemSpec{MenuKind::Separator, 1},
      gui::MenuItemSpec{MenuKind::Item, 1, 21494, "&Add New Group", "", "addButton", "Add new group"},
      gui::MenuItemSpec{MenuKind::Item, 1, 21495, "&Determine Group Feed Ing.", "", "DEFINEGROUPS",
                        "Determine the feedstuffs that fall into this group"},
      gui::MenuItemSpec{MenuKind::Item, 1, 21496, "De&lete Group", "", "deleteButton",
                        "Delete selected feedstuff group"},
      gui::MenuItemSpec{MenuKind::Separator, 1},
      gui::MenuItemSpec{MenuKind::Item, 1, 21498, "&Group Amount as %DMI", "", "PERCENTGROUPENTRY",
                        "Calculate and enter group amount as %DMI"},
  };
  return kMenu;
}

}  // namespace vexa::entry
