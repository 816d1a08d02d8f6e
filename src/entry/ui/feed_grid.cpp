/*
 * Sets up a FeedBrowser for one FeedPane kind over the ArrayServer the grid already uses, reading
 * captions, footers, stock flags and solution state from activeProblem(). Each editable column
 * gets a paste rule, and every edit passes through an edit-end rule. Both rules hand the cell to
 * feedPaste or feedEditEnd, act on the FeedCellChange that comes back (error tone, message box,
 * blanked limits) and then call the owner's FeedGridHooks. Stock flags are looked up by record
 * number in feedInStockByGridRow, so that list must follow the grid's row order. showFeedFooters
 * and refreshColumnCaptions redo parts of the set-up after the solution or the entry mode changes.
 */
#include "entry/ui/feed_grid.h"

#include <QFont>

#include <array>

#include "common/message_boxes.h"
#include "common/number_text.h"
#include "common/turkish_text.h"
#include "common/ui/grid_clipboard.h"
#include "entry/feed_rules.h"
#include "entry/ui/limit_marker.h"
#include "platform/gui/icons.h"
#include "platform/grid/gridmodel.h"
#include "platform/prompt/prompter.h"

namespace vexa::entry {

namespace {

using problem::activeProblem;

// Blank cell text, kNumberTextWidth spaces wide, used for an empty or missing value in rows, in
// the limit fields and on the clipboard.
const std::string kBlank(kNumberTextWidth, ' ');
// Blue is the text of editable columns, cyan marks out-of-stock rows, red marks cells that start
// with '*', and green is the caption and footer background.
const QColor kBlue(0, 0, 255);
const QColor kCyan(0, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

// The fixed, lower and upper bound texts of the server's current record, passed to feed_rules so a
// paste or an edit can be checked against them.
FeedBounds boundsOf(const ArrayServer& server) {
  return {server.fieldText("YMFIX"), server.fieldText("YMLLIMIT"), server.fieldText("YMULIMIT")};
}

// A stored change to any of these fields makes the shown solution out of date.
bool isBoundField(std::string_view f) {
  return f == "YMPRICE" || f == "YMFIX" || f == "YMLLIMIT" || f == "YMULIMIT";
}

}  // namespace

// Builds the row one cell per kFeedFields entry, in that order. fieldPos gives 0 for a field the
// server lacks, and such a field becomes kBlank, as does any value that is not a string.
problem::Row feedRowAt(const ArrayServer& server, long recno) {
  problem::Row row;
  for (const char* field : kFeedFields) {
    const int pos = server.fieldPos(field);
    const ArrayValue v = pos ? server.valueAt(recno, pos) : ArrayValue{};
    const auto* s = std::get_if<std::string>(&v);
    row.push_back(s ? *s : kBlank);
  }
  return row;
}

void setUpFeedGrid(FeedBrowser& grid, FeedPane pane, const FeedGridHooks& hooks) {
  const problem::ActiveProblem& p = activeProblem();
  std::vector<grid::Column> columns;
  for (const std::string& field : paneFields(pane)) {
    grid::Column c = grid::Column::data(field, paneCaption(pane, field, p));
    // YMMCOZUM stays read-only in the compact pane, even where feedEditable allows it.
    c.editable = feedEditable(field) && !(pane == FeedPane::Compact && field == "YMMCOZUM");
    c.description = paneDescription(pane, field);
    if (c.editable) c.textColor = kBlue;
    c.alignment = field == "YMNAME" ? Qt::AlignLeft | Qt::AlignVCenter
                                    : Qt::AlignRight | Qt::AlignVCenter;
    // In these three columns a value that starts with '*' is drawn in red. An empty text never
    // matches.
    if (field == "YMACOZUM" || field == "YMOCOZUM" || field == "YMKCOZUM") {
      c.colors.push_back(
          {[](const grid::RowContext& r) { return !r.text.empty() && r.text[0] == '*'; }, kRed,
           std::nullopt});
    }
    if (c.editable) {
      c.paste = [hooks](const grid::CellContext& ctx,
                        const std::string& clip) -> std::optional<std::string> {
        const FeedCellChange out = feedPaste(ctx.field, clip, boundsOf(ctx.server));
        // A refused paste returns nullopt, so the cell keeps its old value. The error box appears
        // only when feed_rules supplied a message.
        if (out.refused) {
          if (out.tone) playErrorTone();
          if (!out.message.empty()) errorBox(out.message, out.caption);
          return std::nullopt;
        }
        if (out.tone) playErrorTone();
        if (!out.message.empty()) infoBox(out.message, out.caption);
        // An accepted paste may also blank the clipboard or the limit fields before its text is
        // returned for storing.
        if (out.blankClipboard) gridClipboard().set(kBlank);
        if (out.blankLower) ctx.server.fieldPut("YMLLIMIT", kBlank);
        if (out.blankUpper) ctx.server.fieldPut("YMULIMIT", kBlank);
        if (hooks.changed) hooks.changed();
        return out.text;
      };
    }
    columns.push_back(std::move(c));
  }
  // The picture column goes in at index 5, so the pane's field list must give at least five
  // columns. Its picture is worked out from the whole row each time the cell is drawn.
  columns.insert(columns.begin() + 5, limitMarkerColumn("YMICON", [](const grid::RowContext& r) {
                    return limitPicture(feedRowAt(r.server, r.recno), activeProblem());
                  }));
  grid.setColumns(std::move(columns));

  grid::EditRules rules;
  // Editing starts only on in-stock rows. Records are 1-based, so record 3 reads stock[2]. A
  // record past the end of the list counts as in stock.
  rules.start = [](const grid::CellContext& ctx) {
    const std::vector<bool>& stock = activeProblem().feedInStockByGridRow;
    const auto i = static_cast<std::size_t>(ctx.recno - 1);
    return i >= stock.size() || stock[i];
  };
  rules.end = [hooks](const grid::CellContext& ctx, const std::string& typed, bool changed) {
    // An unchanged cell is returned as typed, with no rule check and no hooks.
    if (!changed) return typed;
    const std::string before = ctx.server.fieldText(ctx.field);
    const FeedCellChange out = feedEditEnd(ctx.field, typed, before, boundsOf(ctx.server));
    if (out.tone) playErrorTone();
    if (!out.message.empty()) infoBox(out.message, out.caption);
    if (out.blankLower) ctx.server.fieldPut("YMLLIMIT", kBlank);
    if (out.blankUpper) ctx.server.fieldPut("YMULIMIT", kBlank);
    // priceTyped fires only when feed_rules reports a price change. changed fires after every
    // changed edit.
    if (out.priceChanged && hooks.priceTyped) hooks.priceTyped();
    if (hooks.changed) hooks.changed();
    return out.text;
  };
  FeedBrowser* g = &grid;
  // Runs after the value is stored. A change to the price, fixed or limit field marks the solution
  // out of date, and the model is told the record changed so it redraws.
  rules.afterStore = [hooks, g](const grid::CellContext& ctx) {
    if (isBoundField(ctx.field) && hooks.solutionOutdated) hooks.solutionOutdated();
    g->model()->recordChanged(ctx.recno);
  };
  // Typed text is filtered through typedNumber as it is entered.
  rules.typing = [](const grid::CellContext&, const std::string& text) { return typedNumber(text, false); };
  grid.setEditRules(std::move(rules));

  // Out-of-stock rows are coloured cyan. The lookup matches the edit-start rule, except that a
  // record past the end of the list is not coloured. Odd records 1, 3, 5… get grey in the other
  // colour slot.
  grid.addRowColor({[](const grid::RowContext& r) {
                      const std::vector<bool>& stock = activeProblem().feedInStockByGridRow;
                      const auto i = static_cast<std::size_t>(r.recno - 1);
                      return i < stock.size() && !stock[i];
                    },
                    kCyan, std::nullopt});
  grid.addRowColor({[](const grid::RowContext& r) { return r.recno % 2 == 1; }, std::nullopt,
                    QColor(128, 128, 128)});

  // The first column stays in place while the grid scrolls sideways.
  grid.setFrozenColumns(1);
  grid.setCaptionHeight(32);
  grid.setFooterRows(1);
  grid.setFooterHeight(18);
  grid::CellStyle caption;
  caption.background = kGreen;
  caption.border = Qt::black;
  caption.font = QFont(QStringLiteral("Arial"), 8, QFont::Bold);
  caption.alignment = Qt::AlignCenter;
  grid.setCaptionStyle(caption);
  grid::CellStyle footer = caption;
  // The panes centre their footers; the window keeps them right-aligned.
  footer.alignment = pane == FeedPane::Window ? Qt::AlignRight | Qt::AlignVCenter
                                              : Qt::AlignCenter;
  grid.setFooterStyle(footer);
  grid.setGridLineColor(QColor(190, 190, 190));
  showFeedFooters(grid, pane);
  // A solved problem's columns, the solution up to the amount given per day, stay in view when
  // the grid is narrower than its columns (a small screen).
  const bool solved = p.solutionCount > 0;
  // With no solution both column positions are 0.
  grid.keepColumnsInView(solved ? grid.columnPos("YMACOZUM") : 0,
                         solved ? grid.columnPos("YMGVERMIK") : 0);
  // The cursor starts in column 1, the frozen column.
  grid.setCurrentColumn(1);
  grid.refresh();
}

void showFeedFooters(FeedBrowser& grid, FeedPane pane) {
  const problem::ActiveProblem& p = activeProblem();
  // Column positions are 1-based. Each column's footer on footer row 1 comes from paneFooter for
  // this pane and the current problem.
  for (int pos = 1; pos <= grid.columnCount(); ++pos) {
    grid.setFooter(pos, 1, paneFooter(pane, grid.column(pos).name, p));
  }
}

void refreshColumnCaptions(FeedBrowser& grid) {
  const problem::ActiveProblem& p = activeProblem();
  // Only the fixed and limit captions depend on the entry mode. A field with no column in this
  // grid (columnPos 0) is skipped, and columnChanged makes the grid redraw that caption.
  for (const char* field : {"YMFIX", "YMLLIMIT", "YMULIMIT"}) {
    const int pos = grid.columnPos(field);
    if (!pos) continue;
    grid.column(pos).caption = feedCaption(field, p, true);
    grid.columnChanged(pos);
  }
}

// The table is static constexpr, so the returned span stays valid for the whole run. The third
// entry of each item is the id that panes use to enable it, and the symbol entry is dispatched to
// the owner's runCommand.
std::span<const gui::MenuItemSpec> feedContextMenu() {
  static constexpr std::array kContextMenu = {
    gui::MenuItemSpec{gui::MenuKind::Popup, 0, 21383, "&Edit", "", "",
                      "Feed ingredient data entry window context menu"},
    gui::MenuItemSpec{gui::MenuKind::Item, 1, 21384, "&Cut...", "", "CUT", "Copy to clipboard and delete"},
    gui::MenuItemSpec{gui::MenuKind::Item, 1, 21385, "Co&py", "", "COPY", "Copy to clipboard"},
    gui::MenuItemSpec{gui::MenuKind::Item, 1, 21386, "&Paste", "", "PASTE", "Paste from clipboard"},
    gui::MenuItemSpec{gui::MenuKind::Separator, 1},
    gui::MenuItemSpec{gui::MenuKind::Item, 1, 21388, "&Add Feed Ingredient", "", "ADDFEED",
                      "Add feed ingredient from reference matrix"},
    gui::MenuItemSpec{gui::MenuKind::Item, 1, 21389, "&Delete Feed Ingredient", "", "deleteButton",
                      "Delete selected feed item"},
    gui::MenuItemSpec{gui::MenuKind::Separator, 1},
    gui::MenuItemSpec{gui::MenuKind::Item, 1, 21391, "&In Stock (Yes/No)", "", "FEEDSTOCKCHECK",
                      "In/out of stock status of the selected feed material..."},
    gui::MenuItemSpec{gui::MenuKind::Separator, 1},
    gui::MenuItemSpec{gui::MenuKind::Item, 1, 21393, "&Save Price Changes", "", "SAVEPRICECHANGES", "",
                      true},
    gui::MenuItemSpec{gui::MenuKind::Separator, 1},
    gui::MenuItemSpec{gui::MenuKind::Item, 1, 21395, "See &Nutrient Content", "", "FEEDNUTRIENTMISC",
                      "See the nutrient content of the selected feedstuff"},
};
  return kContextMenu;
}

}  // namespace vexa::entry
