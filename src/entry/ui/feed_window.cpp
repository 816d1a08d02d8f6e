/*
 * Shows the active problem's feed rows in a FeedBrowser grid that works on its own ArrayServer
 * copy, and turns menu, toolbar, key and context commands into edits of that copy. finishSetup
 * builds the copy from the sorted problem, and setUpGrid attaches it to the grid with hooks that
 * raise changed_ or priceChanged_. writeBack commits any open cell edit and the row buffer, then
 * hands every row and the per-row stock flags to writeBackFeeds. Adding or deleting a feed changes
 * the server and the active problem together. A successful solve rebuilds the server from the
 * re-sorted problem, and finishSetup(true) reloads from it.
 */
#include "entry/ui/feed_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>

#include <algorithm>
#include <array>

#include "common/message_boxes.h"
#include "common/number_text.h"
#include "common/turkish_text.h"
#include "common/ui/child_commands.h"
#include "common/ui/grid_clipboard.h"
#include "dialogs/group_dialogs.h"
#include "dialogs/pickers.h"
#include "dialogs/ui/viewer_dialogs.h"
#include "entry/feed_lists.h"
#include "entry/feed_rules.h"
#include "entry/group_activity.h"
#include "entry/ui/entry_header.h"
#include "entry/ui/feed_grid.h"
#include "entry/price_save.h"
#include "common/settings_store.h"
#include "operations/ui/producer_viewer_dialog.h"
#include "optimizer/available_ration.h"
#include "platform/arrays/array_server.h"
#include "platform/gui/icons.h"
#include "platform/grid/gridmodel.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/matrix_edits.h"
#include "problem/units.h"

namespace vexa::entry {

namespace {

using problem::activeProblem;
namespace feedCell = problem::feedCell;

// Window template with the registered window name from the header, its caption and its size,
// handed to ChildWindow.
constexpr gui::TemplateSpec kLayout{kFeedWindowName, "Feed Ingredient Data Entry", 754, 338};

// Header controls as id, object name, kind, text, position and size. The constructor and later
// code find them by object name, so renaming one here breaks those lookups. The cost fields are
// read-only, and the roughage and concentrate fields are read-only and centred.
constexpr std::array kControls = {
    gui::ControlSpec{101, "solutionStateButton", gui::Kind::PushButton, "", 172, 3, 28, 26},
    gui::ControlSpec{102, "solutionCostEdit", gui::Kind::Edit, "", 4, 3, 53, 11, gui::kReadOnly},
    gui::ControlSpec{103, "optimalSolutionCostEdit", gui::Kind::Edit, "", 60, 3, 53, 11, gui::kReadOnly},
    gui::ControlSpec{104, "solutionDifferenceEdit", gui::Kind::Edit, "", 116, 3, 53, 11, gui::kReadOnly},
    gui::ControlSpec{105, "savedSolutionCostEdit", gui::Kind::Edit, "", 60, 18, 53, 11, gui::kReadOnly},
    gui::ControlSpec{106, "savedSolutionDifferenceEdit", gui::Kind::Edit, "", 116, 18, 53, 11,
                     gui::kReadOnly},
    gui::ControlSpec{114, "manualSolutionCostEdit", gui::Kind::Edit, "", 204, 3, 54, 11, gui::kReadOnly},
    gui::ControlSpec{115, "manualSolutionDifferenceEdit", gui::Kind::Edit, "", 204, 18, 54, 11, gui::kReadOnly},
    gui::ControlSpec{108, "entryModeLabel", gui::Kind::FixedText, "Feed Ing. input mode:", 4, 33, 40,
                     18, gui::kWordWrap},
    gui::ControlSpec{107, "entryModeCombo", gui::Kind::ComboList, "", 48, 36, 68, 36},
    gui::ControlSpec{109, "producerDetailButton", gui::Kind::PushButton, "Producer Detail", 120, 36, 68,
                     15},
    gui::ControlSpec{110, "roughageLabel", gui::Kind::FixedText, "Roughage (%):", 192, 36, 48, 15},
    gui::ControlSpec{111, "roughageEdit", gui::Kind::Edit, "", 244, 40, 53, 11,
                     gui::kReadOnly | gui::kCentered},
    gui::ControlSpec{112, "concentrateLabel", gui::Kind::FixedText, "Concentrate (%):", 304, 36, 56, 15},
    gui::ControlSpec{113, "concentrateEdit", gui::Kind::Edit, "", 364, 40, 56, 11,
                     gui::kReadOnly | gui::kCentered},
};

// Tooltips keyed by control object name, applied through setUpHeader.
constexpr std::array kTips = {
    EntryTip{"entryModeCombo", "Select feed ingredient input mode"},
    EntryTip{"producerDetailButton", "View the operation - ration details"},
    EntryTip{"roughageEdit", "Roughage rate"},
    EntryTip{"concentrateEdit", "Concentrate rate"},
};

const std::string kBlank(kNumberTextWidth, ' ');

// The window's menu (kWindowMenu), its toolbar and keys; the grid's context menu is feedContextMenu.
using gui::MenuKind;
// Level-0 entries open popups and level-1 entries are their items, each with an id, caption,
// shortcut, the symbol runCommand dispatches on, and status text. Both entry-mode items share the
// symbol CHANGEFMODE, so either one toggles the mode. checkEntryModeItems tells them apart by
// their ids 9377 and 9379, and enableFeedSave switches item 9373.
constexpr std::array kWindowMenu = {
    gui::MenuItemSpec{MenuKind::Popup, 0, 9358, "&Window", "", "", "Arrange the child windows"},
    gui::MenuItemSpec{MenuKind::Item, 1, 32026, "&Cascade", "", "WINDOWCASCADE",
                      "Arrange sub windows as cascade"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9360, "&Tiled...", "", "WINDOWTILE",
                      "Arrange sub window as tiled..."},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9362, "Clo&se...", "Ctrl+F4", "CLOSE",
                      "Close feed ingredient data entry window"},
    gui::MenuItemSpec{MenuKind::Popup, 0, 9363, "&Edit", "", "", "Editing commands"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9364, "&Cut...", "Ctrl+X", "CUT", "Copy to the clipboard and delete"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9365, "Co&py", "Ctrl+C", "COPY", "Copy to the clipboard"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9366, "&Paste", "Ctrl+V", "PASTE", "Paste from the clipboard"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9368, "&Add Feed Ingredient", "", "ADDFEED",
                      "Add feed ingredient from reference matrix"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9369, "&Delete Feed Ingredient", "", "deleteButton",
                      "Delete selected feed item"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9371, "&In Stock (Yes/No)", "", "FEEDSTOCKCHECK",
                      "In/out of stock status of the selected feed material..."},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9373, "Save &Price Changes", "", "SAVEPRICECHANGES", "",
                      true},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9375, "&See Nutrient Content", "", "FEEDNUTRIENTMISC",
                      "See the nutrient content of the selected feedstuff"},
    gui::MenuItemSpec{MenuKind::Popup, 0, 9376, "Entry &Mode", "", ""},
    gui::MenuItemSpec{MenuKind::Item, 1, 9377, "&Air Dry", "", "CHANGEFMODE",
                      "Air dry based entry (pre-selected)"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9379, "&DM Based", "", "CHANGEFMODE",
                      "Input on dry matter basis"},
};
// Texts for the help popup, passed to entryHelpMenu.
constexpr EntryHelpTips kHelpTips{"Help", "Call up the table of contents",
                                  "About Vexa_Qlv 2.7E program."};
// One compile-time menu: the window menu, then the shared tools popup from id 9380 and the help
// popup from id 9385.
constexpr auto kMenu = joined(kWindowMenu,
                              entryToolsMenu(9380, "Request solution", "WIN_CALCULATOR",
                                              "Call windows calculator"),
                              entryHelpMenu(9385, kHelpTips));
// Toolbar buttons reuse the menu ids, so a button runs the same command as its menu item. Entries
// with id 0 sit where the menu has separators.
constexpr std::array kWindowToolbar = {
    gui::ToolbarButtonSpec{9362, "STD_CLOSE", "Close the window"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{9364, "STD_CUT", "Cut"},
    gui::ToolbarButtonSpec{9365, "STD_COPY", "Copy"},
    gui::ToolbarButtonSpec{9366, "STD_PASTE", "Paste"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{9368, "STD_ADD", "Add feed ingredient"},
    gui::ToolbarButtonSpec{9369, "STD_DELETE", "Delete selected feed item"},
};
// The shared toolbar tail gets the solution id 9380 and the help id 9385, matching the tools and
// help popups of kMenu.
constexpr auto kToolbar = joined(kWindowToolbar, entryToolbarEnd(9380, "Solution", 9385));
constexpr auto kKeys = entryKeys(9364, 9385);


}  // namespace

// Order matters here. The controls must exist before any lookup by name, and setMenu and
// setContextMenu must run before finishSetup and checkEntryModeItems, because those write menu_
// and context_ items.
FeedEntryWindow::FeedEntryWindow(gui::ShellServices& shell, QWidget* parent)
    : gui::ChildWindow(kLayout, parent), EntryFrame(this), shell_(shell) {
  build(kControls);
  setWindowIcon(gui::FeedEntryIcon());
  setUpHeader({.tips = kTips});
  styleCostFields(*this, {}, {"roughageEdit", "concentrateEdit"});
  setControlFont(QStringLiteral("producerDetailButton"), QFont(QStringLiteral("Microsoft Sans Serif"), 9));
  // The producer detail button opens the operation-ration detail dialog modally.
  host().bind(QStringLiteral("producerDetailButton"), [this] {
    operations::OperationRationDetail dialog(this);
    prompter().runModal(dialog);
  });

  // mode_ stays null if the combo is not found, and every later use checks for that.
  mode_ = control<QComboBox>(QStringLiteral("entryModeCombo"));
  if (mode_) {
    // Each item's data holds the mode value itself, so activation passes kAirDry or kDryMatter to
    // selectMode, not the row index.
    mode_->addItem(QStringLiteral("Air Dry"), problem::kAirDry);
    mode_->addItem(QStringLiteral("DM Based"), problem::kDryMatter);
    // activated fires only on a user choice. The setCurrentIndex calls in finishSetup and
    // selectMode therefore never come back into selectMode.
    connect(mode_, &QComboBox::activated, this,
            [this](int index) { selectMode(mode_->itemData(index).toInt()); });
  }

  // The grid is a child of the window's surface and is placed in dialog units converted to pixels.
  grid_ = new FeedBrowser(this, surface());
  grid_->setObjectName(QStringLiteral("feedGrid"));
  grid_->setGeometry(units().toPixels(4, 55, 732, 244));
  followSize(grid_, units().toPixels(240, 100));
  // Delete empties the current cell through the same path as the clipboard commands.
  grid_->bindKey(Qt::Key_Delete, Qt::NoModifier, [this] { clearCurrentCell(); });

  setMenu(kMenu, kToolbar, kKeys);
  setContextMenu(feedContextMenu(), grid_);
  finishSetup(false);
  checkEntryModeItems();
  // The tools item 9381 is enabled only when the problem reports enough data to be solved.
  if (activeProblem().enoughData) menu_->setEnabled(9381, true);
}

// Maps command symbols from the menu, toolbar and context menu to members. The table is built
// once, and runOwnCommand looks the symbol up in it. Any symbol not in the table goes to
// runFrameCommand, the commands shared by entry windows.
void FeedEntryWindow::runCommand(const std::string& symbol) {
  using Method = void (FeedEntryWindow::*)();
  static const std::pair<const char*, Method> own[] = {
      {"CUT", &FeedEntryWindow::cutSelection},
      {"COPY", &FeedEntryWindow::copySelection},
      {"PASTE", &FeedEntryWindow::pasteClipboard},
      {"ADDFEED", &FeedEntryWindow::addFeed},
      {"deleteButton", &FeedEntryWindow::deleteClicked},
      {"FEEDSTOCKCHECK", &FeedEntryWindow::toggleFeedInStock},
      {"SAVEPRICECHANGES", &FeedEntryWindow::savePriceChanges},
      {"FEEDNUTRIENTMISC", &FeedEntryWindow::showNutrientContent},
      {"CHANGEFMODE", &FeedEntryWindow::changeEntryMode},
      {"solveButton", &FeedEntryWindow::solveClicked},
  };
  if (!runOwnCommand(*this, own, symbol)) runFrameCommand(symbol);
}

// Any mode value other than the two known ones leaves both check marks as they were. For example,
// kDryMatter unchecks 9377 and checks 9379.
void FeedEntryWindow::checkEntryModeItems() {
  const int mode = activeProblem().entryMode;
  if (mode != problem::kAirDry && mode != problem::kDryMatter) return;
  menu_->setChecked(9377, mode == problem::kAirDry);
  menu_->setChecked(9379, mode == problem::kDryMatter);
}

// Keeps the menu item and the grid context item for saving prices enabled exactly while a typed
// price has not been saved.
void FeedEntryWindow::enableFeedSave() {
  menu_->setEnabled(9373, priceChanged_);
  context_->setEnabled(21393, priceChanged_);
}

void FeedEntryWindow::savePriceChanges() { offerPrices(PriceOffer::Command); }

// Does nothing until a price has been typed. The rows are passed as a callable, so the open edit
// is committed and the server read only if offerPriceSave calls it. When the offer returns false
// the flag stays set, and the offer comes again, for example as the window closes.
void FeedEntryWindow::offerPrices(PriceOffer offer) {
  if (!priceChanged_) return;
  const auto rows = [this] {
    if (grid_->isEditing()) grid_->commitEdit();
    return fromArrayRows(server_->data());
  };
  if (!offerPriceSave(offer, activeProblem().nutrientSystem, rows)) return;
  priceChanged_ = false;
  enableFeedSave();
}

void FeedEntryWindow::showContextHelp() { showWindowHelp(*this, "Feed Ingredient Data"); }

FeedEntryWindow::~FeedEntryWindow() = default;

// Shows the mode in the combo (index 1 for dry matter, otherwise 0), the costs, and the solution
// state if any solution exists. Rows come from the current server only on a refresh after a
// solution. Otherwise they are re-sorted from the problem, and feedInStockByGridRow is replaced so
// that flag i belongs to grid record i+1.
void FeedEntryWindow::finishSetup(bool refresh) {
  problem::ActiveProblem& p = activeProblem();
  if (mode_) mode_->setCurrentIndex(p.entryMode == problem::kDryMatter ? 1 : 0);
  costsAndDifferences();
  if (p.solutionCount > 0) showSolutionState();
  std::vector<problem::Row> rows;
  if (refresh && p.solutionCount > 0 && server_) {
    rows = fromArrayRows(server_->data());
  } else {
    // A deep copy: the grid never edits the active problem directly.
    SortedFeeds sorted = sortFeedEntry(p);
    rows = std::move(sorted.rows);
    p.feedInStockByGridRow = std::move(sorted.stock);
  }
  // A new server replaces any earlier one on every call. setUpGrid then points the grid at it, so
  // server_ must be assigned first.
  server_ = std::make_shared<ArrayServer>(feedArrayFields(p.nutrientSystem), toArrayRows(rows));
  setUpGrid();
  addRoughageAndConcentrateFeeds();
}

// Only the effect of addActivityGroups on the active problem is used here. The group names it
// returns are dropped.
void FeedEntryWindow::addRoughageAndConcentrateFeeds() { addActivityGroups(activeProblem()); }

// The hooks tie grid events to this window's state: any change sets changed_, a typed price sets
// priceChanged_ and enables the save items, and an edit that outdates the solution resets the
// shown solution state. The server is attached before setUpFeedGrid lays out the columns.
void FeedEntryWindow::setUpGrid() {
  FeedGridHooks hooks;
  hooks.changed = [this] { changed_ = true; };
  hooks.priceTyped = [this] {
    priceChanged_ = true;
    enableFeedSave();
  };
  hooks.solutionOutdated = [this] { resetSolutionState(); };
  grid_->use(server_);
  setUpFeedGrid(*grid_, FeedPane::Window, hooks);
  grid_->setFocus();
}

void FeedEntryWindow::refreshFooters() { showFeedFooters(*grid_, FeedPane::Window); }

void FeedEntryWindow::refreshColumnCaptions() { entry::refreshColumnCaptions(*grid_); }

// Only rowsChanged marks the window dirty; any other flag is ignored.
void FeedEntryWindow::setGridFlag(GridFlag flag) {
  if (flag == GridFlag::rowsChanged) changed_ = true;
}

// The pointer goes into the active problem and is read by row, with flag recno-1 for grid record
// recno.
const std::vector<bool>* FeedEntryWindow::inStockFlags() const {
  return &activeProblem().feedInStockByGridRow;
}

// Callers make sure server_ exists. commit() moves the row buffer into data(), so the last edit
// reaches writeBackFeeds together with the stock flags.
void FeedEntryWindow::writeBack() {
  // An edit still open in the grid goes into the rows first.
  if (grid_->isEditing()) grid_->commitEdit();
  server_->commit();
  problem::ActiveProblem& p = activeProblem();
  writeBackFeeds(p, fromArrayRows(server_->data()), p.feedInStockByGridRow);
  changed_ = false;
}

// Does nothing when nothing changed or no server exists. After a write-back the roughage and
// concentrate groups are added again from the updated problem.
void FeedEntryWindow::writeRowsBack() {
  if (!changed_ || !server_) return;
  writeBack();
  addRoughageAndConcentrateFeeds();
}

// Acts only when the problem was solvable and at most one record is left. For example, deleting
// down to a single row forces changed_, writes the rows back, and asks the shell to update its
// menus.
void FeedEntryWindow::closeMatrixForms() {
  if (!activeProblem().enoughData || server_->lastRec() > 1) return;
  // The problem can no longer be solved: the rows go back at once and the menus follow.
  changed_ = true;
  writeRowsBack();
  shell_.updateMenuState();
}

// Returns an empty key when there is no server, when the current record is outside 1..recCount, or
// when field 1 is not text. Otherwise the key is built from the feed name in field 1 and the
// nutrient system.
std::string FeedEntryWindow::currentKey() const {
  const long recno = grid_->currentRecord();
  if (!server_ || recno < 1 || recno > server_->recCount()) return {};
  const ArrayValue v = server_->valueAt(recno, 1);
  const auto* name = std::get_if<std::string>(&v);
  return name ? feedRowKey(*name, activeProblem().nutrientSystem) : std::string();
}

// The INRA system gets its own picker, and only a result of 1 continues. An open edit is committed
// before rows are appended so it lands in its own record. An empty result from newFeedRows only
// redraws the grid.
void FeedEntryWindow::addFeed() {
  problem::ActiveProblem& p = activeProblem();
  const int result = p.nutrientSystem == problem::kInraSystem ? dialogs::runInraFeedPicker()
                                                          : dialogs::runFeedPicker("");
  if (result != 1) return;
  if (grid_->isEditing()) grid_->commitEdit();
  const std::vector<problem::Row> rows = newFeedRows(p, server_->recCount());
  if (rows.empty()) {
    grid_->refresh();
    return;
  }
  std::vector<std::string> failed;
  for (const problem::Row& row : rows) {
    bool appended = false;
    // Each row gets up to three append attempts before it counts as failed.
    for (int attempt = 0; attempt < 3 && !appended; ++attempt) appended = server_->append();
    if (!appended) {
      // A failed row is remembered by key (empty for an empty row) so it can be removed from the
      // problem below.
      failed.push_back(row.empty() ? std::string() : feedRowKey(row[0], p.nutrientSystem));
      continue;
    }
    // Server fields are 1-based and row cells 0-based, so field f takes row[f-1]. Copying stops at
    // whichever of the two runs out first.
    for (int f = 1; f <= server_->fieldCount() && f <= static_cast<int>(row.size()); ++f) {
      server_->fieldPut(f, row[static_cast<std::size_t>(f - 1)]);
    }
    server_->commit();
  }
  // A feed the grid could not take leaves the problem again, so that no feed is half added.
  for (const std::string& key : failed) p.removeFeedAt(p.findFeed(key));
  dialogs::extendFeedLists();
  changed_ = true;
  shell_.updateMenuState();
  // Asks for group names only when groups exist and the first membership row has fewer entries
  // than there are feeds, which is the case once new feeds were added.
  if (!p.groupEntry.empty() && !p.groupMembership.empty() && p.groupMembership[0].size() < p.feedNames.size()) {
    problem::askGroupName([](const std::string& key, const std::vector<std::string>& groups) {
      return dialogs::askGroupOf(key, groups);
    });
  }
  // A single warning covers all rows that failed to append.
  if (!failed.empty()) warningBox("Adding record failed...\n\nThen try again!", "Warning...");
  grid_->refresh();
  grid_->setFocus();
}

// Nothing happens with no rows or when the deletion is not confirmed. The record, column and key
// are read before deleteRow, because currentKey reads the current record. If goTo fails, the grid
// is only redrawn.
void FeedEntryWindow::deleteClicked() {
  if (!server_ || server_->lastRec() == 0) return;
  if (!askYesNo("Selected Feed Item is Deleted!", "Warning...")) return;
  if (grid_->isEditing()) grid_->commitEdit();
  const long recno = grid_->currentRecord();
  const int column = grid_->currentColumn();
  const std::string key = currentKey();
  if (recno < 1 || !server_->goTo(recno)) {
    grid_->refresh();
    return;
  }
  // pack removes the row physically, so later records move up by one, matching removeFeed's update
  // of the problem at the same recno.
  server_->deleteRow();
  server_->pack();
  removeFeed(activeProblem(), key, recno);
  closeMatrixForms();
  changed_ = true;
  resetSolutionState();
  // Stays on the same record number, or the last one if the end was deleted. For example, deleting
  // record 5 of 5 moves to record 4.
  if (server_->lastRec() > 0) server_->goTo(std::min(recno, server_->lastRec()));
  grid_->setCurrentColumn(column);
  grid_->refresh();
  grid_->setFocus();
}

// Does nothing when the current row has no feed key.
void FeedEntryWindow::showNutrientContent() {
  const std::string key = currentKey();
  if (key.empty()) return;
  dialogs::showFeedContent(this, key);
}

// Pending rows are written back before the price offer and before close(), because both read the
// server. The shared grid clipboard is cleared as the window goes.
void FeedEntryWindow::writeRowsBackOnClose() {
  if (changed_ && server_) writeBack();
  offerPrices(PriceOffer::Closing);
  if (server_) server_->close();
  gridClipboard().clear();
}

void FeedEntryWindow::copySelection() { copyGridCell(*grid_); }

// afterGridEdit receives the result of the cut, paste or clear, and so do the two members below.
void FeedEntryWindow::cutSelection() { afterGridEdit(*grid_, cutGridCell(*grid_)); }

void FeedEntryWindow::pasteClipboard() { afterGridEdit(*grid_, pasteGridCell(*grid_)); }

void FeedEntryWindow::clearCurrentCell() { afterGridEdit(*grid_, clearGridCell(*grid_)); }

// Flips the stock flag of the current record only when that record has a flag; record 3, for
// example, flips index 2. It marks the problem's feed list and this window as changed, and the
// redraw shows the new flag through inStockFlags.
void FeedEntryWindow::toggleFeedInStock() {
  if (!server_ || server_->recCount() == 0) return;
  problem::ActiveProblem& p = activeProblem();
  const long recno = grid_->currentRecord();
  if (recno < 1 || recno > static_cast<long>(p.feedInStockByGridRow.size())) return;
  const auto i = static_cast<std::size_t>(recno - 1);
  p.feedInStockByGridRow[i] = !p.feedInStockByGridRow[i];
  p.feedListChanged = true;
  changed_ = true;
  grid_->refresh();
}

// convertEntryMode rewrites all rows in place. If the system has no DM nutrient it returns before
// the server is touched. Each warning is shown in turn. The rows then replace the server's data,
// and the record and column are restored.
void FeedEntryWindow::convertMode(bool toDryMatter) {
  problem::ActiveProblem& p = activeProblem();
  if (grid_->isEditing()) grid_->commitEdit();
  // A change still in the row buffer goes into the rows first: the conversion reads them all.
  server_->commit();
  std::vector<problem::Row> rows = fromArrayRows(server_->data());
  const ModeConversion out = convertEntryMode(rows, p, toDryMatter);
  if (out.noDmNutrient) return;
  for (const std::string& w : out.warnings) {
    warningBox(w, toDryMatter ? "Warning..." : "Varning...");
  }
  const long recno = server_->recNo();
  const int column = grid_->currentColumn();
  server_->replaceRows(toArrayRows(rows));
  server_->goTo(recno);
  refreshColumnCaptions();
  // changed_ is raised only when the conversion actually altered a value.
  if (out.changed) changed_ = true;
  grid_->setCurrentColumn(column);
  grid_->refresh();
}

// Choosing the current mode does nothing.
void FeedEntryWindow::selectMode(int mode) {
  problem::ActiveProblem& p = activeProblem();
  if (mode == p.entryMode) return;
  // Without a "DM" nutrient the amounts could not follow: the mode stays as it is, so that
  // bounds are never read on the wrong basis.
  std::vector<problem::Row> probe;
  // Probing with an empty row list tests for a DM nutrient without touching any data. On failure
  // the combo goes back to the problem's current mode.
  if (convertEntryMode(probe, p, true).noDmNutrient) {
    warningBox(kNoDmText, "Warning...");
    if (mode_) mode_->setCurrentIndex(p.entryMode == problem::kDryMatter ? 1 : 0);
    return;
  }
  // The problem, combo and menu checks all take the new mode before the rows are converted.
  p.entryMode = mode;
  p.entryModeChanged = true;
  changed_ = true;
  if (mode_) mode_->setCurrentIndex(mode == problem::kDryMatter ? 1 : 0);
  checkEntryModeItems();
  convertMode(mode == problem::kDryMatter);
}

// Toggles the mode: dry matter goes to air dry, and any other mode goes to dry matter.
void FeedEntryWindow::changeEntryMode() {
  selectMode(activeProblem().entryMode == problem::kDryMatter ? problem::kAirDry
                                                              : problem::kDryMatter);
}

// solve runs these steps and returns false when it stops, which leaves the window as it was.
void FeedEntryWindow::solveClicked() {
  EntrySolveSteps steps;
  steps.writeBack = [this] { writeRowsBack(); };
  // The available ration's cost from the rows on screen.
  steps.availableCost = [this] {
    problem::ActiveProblem& p = activeProblem();
    // The cost of the rows on screen is priced with the problem's kilograms per price unit.
    p.manualSolutionCost =
        optimizer::availableRationCost(fromArrayRows(server_->data()), problem::kilogramsPerPriceUnit(p));
  };
  if (!solve(steps)) return;
  problem::ActiveProblem& p = activeProblem();
  // After a solution the problem is re-sorted, and both the stock flags and a new server follow
  // the new order. finishSetup(true) then reads its rows from that server.
  SortedFeeds sorted = sortFeedEntry(p);
  p.feedInStockByGridRow = std::move(sorted.stock);
  server_ = std::make_shared<ArrayServer>(feedArrayFields(p.nutrientSystem), toArrayRows(sorted.rows));
  finishSetup(true);
  // Lets pending events such as repaints run before control returns.
  QApplication::processEvents();
}

}  // namespace vexa::entry
