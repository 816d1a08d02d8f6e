/*
 * Builds the shared nutrient grid over an ArrayServer and moves rows between that grid and
 * problem::Row vectors. setUpNutrientGrid lays out the data columns from kColumns plus the
 * limit-marker picture column. Its paste and edit rules leave each decision to nutrientPaste,
 * nutrientEditEnd or typingRefusal, then act on the FeedCellChange that comes back (tone, message
 * box, blanked limits) and report to the owner through the hooks. nutrientGridRows and
 * setNutrientGridRows copy rows out of the server and back in. applyMarginToGrid works on such a
 * copy and writes it back only when the margin was applied.
 */
#include "entry/ui/nutrient_grid.h"

#include <QFont>

#include <array>

#include "common/message_boxes.h"
#include "common/turkish_text.h"
#include "common/ui/grid_clipboard.h"
#include "dialogs/safety_margin.h"
#include "entry/nutrient_rules.h"
#include "entry/ui/limit_marker.h"
#include "platform/grid/gridmodel.h"
#include "platform/gui/icons.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"

namespace vexa::entry {

namespace {

using problem::activeProblem;

// A blank number cell, problem::kNumberWidth spaces wide. It replaces any non-string value read
// from the server, and it is what cleared cells, limits and the clipboard receive.
const std::string kBlank(problem::kNumberWidth, ' ');
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

// The current record's three bound fields, in the order fixed, lower, upper, as the nutrient rules
// take them.
NutrientBounds boundsOf(const ArrayServer& server) {
  return {server.fieldText("BMFIX"), server.fieldText("BMLLIMIT"), server.fieldText("BMULIMIT")};
}

// One data column: its server field, its two-line caption (split by \r\n), and whether values
// starting with "*" turn red.
struct ColumnSpec {
  const char* field;
  const char* caption;
  bool starRed;  // red when the first non-blank character is "*"
};
// This is the column order before the picture column goes in at index 5, right after BMULIMIT.
// Only the three solution columns colour starred values red.
constexpr std::array kColumns = {
    ColumnSpec{"BMNAME", "\r\nNutrient Name", false},
    ColumnSpec{"BMUNIT", " \r\nUnit", false},
    ColumnSpec{"BMFIX", " \r\nFixed", false},
    ColumnSpec{"BMLLIMIT", "Lower\r\nLimit", false},
    ColumnSpec{"BMULIMIT", "Upper\r\nLimit", false},
    ColumnSpec{"BMACOZUM", " \r\nSolution", true},
    ColumnSpec{"BMSPRICE", "Shadow\r\nPrice", false},
    ColumnSpec{"BMOCOZUM", "Previous\r\nSolution", true},
    ColumnSpec{"BMCFARKI", " \r\nDiff-I", false},
    ColumnSpec{"BMKCOZUM", "Saved\r\nSolution", true},
    ColumnSpec{"BMKCFARKI", " \r\nDiff-II", false},
    ColumnSpec{"BMMCOZUM", "Available\r\nSolution", false},
    ColumnSpec{"BMMCFARKI", "\r\nDiff-III", false},
};

}  // namespace

// Reads records 1..recCount and every field in server order, so row n is record n and element f-1
// is field f. A missing server gives an empty vector.
std::vector<problem::Row> nutrientGridRows(const grid::Grid& grid) {
  std::vector<problem::Row> rows;
  const ArrayServer* server = grid.server();
  if (!server) return rows;
  for (long r = 1; r <= server->recCount(); ++r) {
    problem::Row row;
    for (int f = 1; f <= server->fieldCount(); ++f) {
      const ArrayValue v = server->valueAt(r, f);
      const auto* s = std::get_if<std::string>(&v);
      row.push_back(s ? *s : kBlank);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void setNutrientGridRows(grid::Grid& grid, const std::vector<problem::Row>& rows) {
  ArrayServer* server = grid.server();
  if (!server) return;
  // The record the grid stood on, later clamped into the new range. For example, record 7 with 5
  // new rows lands on 5; with no rows the server is not moved.
  const long recno = server->recNo();
  // A row still held in the server's record buffer goes in first, so that it cannot be written
  // over the new rows when the server moves.
  server->commit();
  // The server's data is replaced as a whole and refreshed before the record pointer moves into
  // the new range.
  server->data() = nutrientArrayRows(rows);
  server->refresh();
  if (server->recCount() > 0) server->goTo(std::clamp(recno, 1L, server->recCount()));
  grid.refresh();
}

bool applyMarginToGrid(grid::Grid& grid, const std::string& margin, const char* noDmiText,
                       const char* noDmiCaption) {
  ArrayServer* server = grid.server();
  if (!server) return false;
  std::vector<problem::Row> rows = nutrientGridRows(grid);
  // applySafetyMargin sets this to the record the grid moves to afterwards, which is the DMI row.
  long dmi = 0;
  // Only Applied goes on to change the grid. Every other outcome returns false, leaves the rows
  // untouched and shows its own message, except NoDmiRow, which shows nothing.
  switch (applySafetyMargin(rows, activeProblem(), margin, &dmi)) {
    case MarginOutcome::NoMargin:
      infoBox(kNoMarginText, "Warning...");
      return false;
    case MarginOutcome::Refused:
      warningBox(dialogs::kMarginRefused, "Warning...");
      return false;
    case MarginOutcome::NoDmiRow:
      return false;
    case MarginOutcome::NoValue:
      infoBox(noDmiText, noDmiCaption);
      return false;
    case MarginOutcome::Applied:
      break;
  }
  // Notifications stay suspended while the rows are replaced and the DMI row is chosen; the grid
  // refreshes once at the end.
  server->suspendNotification();
  setNutrientGridRows(grid, rows);
  server->goTo(dmi);
  server->resetNotification();
  grid.refresh();
  return true;
}

grid::Column nutrientPictureColumn() {
  // The marker copies every field of the row being drawn into a problem::Row, blank for
  // non-strings, as nutrientGridRows does. nutrientPicture then turns it into 0, 1 or 2 against
  // the active problem.
  return limitMarkerColumn("BMICON", [](const grid::RowContext& r) {
    problem::Row row;
    for (int f = 1; f <= r.server.fieldCount(); ++f) {
      const ArrayValue v = r.server.valueAt(r.recno, f);
      const auto* s = std::get_if<std::string>(&v);
      row.push_back(s ? *s : kBlank);
    }
    return nutrientPicture(row, activeProblem());
  });
}

void setUpNutrientGrid(grid::Grid& grid, const NutrientGridHooks& hooks) {
  std::vector<grid::Column> columns;
  for (const ColumnSpec& spec : kColumns) {
    const std::string field = spec.field;
    std::string caption = spec.caption;
    // A pane gets a two-line name caption in place of the blank first line.
    if (hooks.pane && field == "BMNAME") caption = "Nutrient\r\nName";
    grid::Column c = grid::Column::data(field, caption);
    // nutrientEditable decides which fields are editable; those columns are drawn blue and get a
    // paste rule.
    c.editable = nutrientEditable(field);
    if (c.editable) c.textColor = kBlue;
    c.alignment = field == "BMNAME" || field == "BMUNIT" ? Qt::AlignLeft | Qt::AlignVCenter
                                                         : Qt::AlignRight | Qt::AlignVCenter;
    if (spec.starRed) {
      c.colors.push_back(
          {[](const grid::RowContext& r) { return !r.text.empty() && r.text[0] == '*'; }, kRed,
           std::nullopt});
    }
    if (c.editable) {
      const bool pane = hooks.pane;
      // nutrientPaste judges the paste from the field, the clipboard text, the current bounds, the
      // row's BMNAME and the pane flag. Returning nullopt refuses the paste; otherwise out.text is
      // what the cell gets.
      c.paste = [hooks, pane](const grid::CellContext& ctx,
                              const std::string& clip) -> std::optional<std::string> {
        const FeedCellChange out = nutrientPaste(ctx.field, clip, boundsOf(ctx.server),
                                                 ctx.server.fieldText("BMNAME"), pane);
        if (out.refused) {
          if (out.tone) playErrorTone();
          if (out.message.empty()) return std::nullopt;
          // A refusal captioned "Warning..." gets a warning box, and any other caption gets an
          // error box. A refusal with no message is silent apart from the optional tone.
          if (out.caption == "Warning...") {
            warningBox(out.message, out.caption);
          } else {
            errorBox(out.message, out.caption);
          }
          return std::nullopt;
        }
        if (out.tone) playErrorTone();
        if (!out.message.empty()) infoBox(out.message, out.caption);
        // An accepted paste may blank the clipboard and either limit of the row, as the rules ask,
        // before the owner is told of the change.
        if (out.blankClipboard) gridClipboard().set(kBlank);
        if (out.blankLower) ctx.server.fieldPut("BMLLIMIT", kBlank);
        if (out.blankUpper) ctx.server.fieldPut("BMULIMIT", kBlank);
        if (hooks.changed) hooks.changed();
        return out.text;
      };
    }
    columns.push_back(std::move(c));
  }
  // Index 5 places the marker column just after BMULIMIT and before BMACOZUM.
  columns.insert(columns.begin() + 5, nutrientPictureColumn());
  grid.setColumns(std::move(columns));

  grid::EditRules rules;
  const bool pane = hooks.pane;
  // Editing a row is blocked up front when typingRefusal gives a reason for its BMNAME. Returning
  // false keeps the cell from being edited.
  rules.start = [pane](const grid::CellContext& ctx) {
    if (std::optional<std::string> refusal =
            typingRefusal(ctx.server.fieldText("BMNAME"), pane)) {
      warningBox(*refusal, "Warning...");
      return false;
    }
    return true;
  };
  // An unchanged edit keeps the typed text. A changed edit goes through nutrientEditEnd with the
  // row's decimals, which are 4 when the owner gives no decimals hook, and the result may blank a
  // limit.
  rules.end = [hooks](const grid::CellContext& ctx, const std::string& typed, bool changed) {
    if (!changed) return typed;
    const std::string before = ctx.server.fieldText(ctx.field);
    const int decimals = hooks.decimals ? hooks.decimals(ctx.recno) : 4;
    const FeedCellChange out =
        nutrientEditEnd(ctx.field, typed, before, boundsOf(ctx.server), decimals);
    if (out.tone) playErrorTone();
    if (!out.message.empty()) infoBox(out.message, out.caption);
    if (out.blankLower) ctx.server.fieldPut("BMLLIMIT", kBlank);
    if (out.blankUpper) ctx.server.fieldPut("BMULIMIT", kBlank);
    if (hooks.changed) hooks.changed();
    return out.text;
  };
  grid::Grid* g = &grid;
  // After a store, the record is committed to the server and the model repaints it. The owner
  // hears that the solution is outdated only when the field is editable. g is the grid itself,
  // captured so the rule can reach its model.
  rules.afterStore = [hooks, g](const grid::CellContext& ctx) {
    ctx.server.commit();
    if (nutrientEditable(ctx.field) && hooks.solutionOutdated) hooks.solutionOutdated();
    g->model()->recordChanged(ctx.recno);
  };
  // Each keystroke marks the owner changed, and typedNumber filters the text as a number.
  rules.typing = [hooks](const grid::CellContext&, const std::string& text) {
    if (hooks.changed) hooks.changed();
    return typedNumber(text, true);
  };
  grid.setEditRules(std::move(rules));

  // Odd records (1, 3, 5 ...) get the grey in the rule's second colour slot; even records keep the
  // default colours.
  grid.addRowColor({[](const grid::RowContext& r) { return r.recno % 2 == 1; }, std::nullopt,
                    QColor(128, 128, 128)});
  // The name column stays in view while the grid scrolls sideways.
  grid.setFrozenColumns(1);
  grid.setCaptionHeight(32);
  grid::CellStyle caption;
  caption.background = kGreen;
  caption.border = Qt::black;
  caption.font = QFont(QStringLiteral("Arial"), 8, QFont::Bold);
  caption.alignment = Qt::AlignCenter;
  grid.setCaptionStyle(caption);
  grid.setGridLineColor(QColor(190, 190, 190));
  grid.setCurrentColumn(1);
  grid.refresh();
}

std::span<const gui::MenuItemSpec> nutrientContextMenu() {
  using gui::MenuKind;
  // Both estimate items send NUTRIENT_REQ_CALC. The panes choose NRC or INRA models from the
  // problem's nutrient system, not from which item was clicked. The numeric ids are the ones the
  // panes enable by number.
  static constexpr std::array kContextMenu = {
      gui::MenuItemSpec{MenuKind::Popup, 0, 9588, "&Edit", "", "", "Nutrient data writing"},
      gui::MenuItemSpec{MenuKind::Item, 1, 9589, "&Cut...", "", "CUT", "Copy to clipboard and delete"},
      gui::MenuItemSpec{MenuKind::Item, 1, 9590, "Co&py", "", "COPY", "Copy to clipboard"},
      gui::MenuItemSpec{MenuKind::Item, 1, 9591, "&Paste", "", "PASTE", "Paste from clipboard"},
      gui::MenuItemSpec{MenuKind::Separator, 1},
      gui::MenuItemSpec{MenuKind::Item, 1, 9593, "&Add Nutrient", "", "ADDNUTRIENT",
                        "Add nutrients from reference matrix"},
      gui::MenuItemSpec{MenuKind::Item, 1, 9594, "&Delete Nutrient", "", "deleteButton",
                        "Delete selected nutrient row"},
      gui::MenuItemSpec{MenuKind::Separator, 1},
      gui::MenuItemSpec{MenuKind::Item, 1, 9596, "DMI &Safety Margins", "", "DMISAFETYMARGIN",
                        "Provide safety margins for Dry Matter Intake", true},
      gui::MenuItemSpec{MenuKind::Separator, 1},
      gui::MenuItemSpec{MenuKind::Item, 1, 9598, "&Animal Description", "", "ANIMALDEFSHOW",
                        "See animal description data", true},
      gui::MenuItemSpec{MenuKind::Item, 1, 9599, "&Ration Adjustment Data", "", "ADJUSTMENTDATA",
                        "See post-solution ration TDN, EE and forage NDF rates", true},
      gui::MenuItemSpec{MenuKind::Separator, 1},
      gui::MenuItemSpec{MenuKind::Item, 1, 9601, "Feed Ing. Contribution &Rates", "",
                        "HYMADKATILIYOR",
                        "See the relative (%) contribution of feed ingredients to the selected "
                        "nutrient",
                        true},
      gui::MenuItemSpec{MenuKind::Separator, 1},
      gui::MenuItemSpec{MenuKind::Item, 1, 9603, "&NRC-NRQ Estimates", "", "NUTRIENT_REQ_CALC",
                        "NRC-nutrient requirement estimates", true},
      gui::MenuItemSpec{MenuKind::Item, 1, 9604, "&INRA-NRQ Estimates", "", "NUTRIENT_REQ_CALC",
                        "INRA-2018 nutrient requirement estimates", true},
  };
  // The array is static, so the returned span stays valid after the call.
  return kContextMenu;
}

}  // namespace vexa::entry
