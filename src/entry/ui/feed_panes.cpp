/*
 * Implements the feed pane shared by the three composite windows. The pane fills its place in the
 * owner with a FeedBrowser over its own ArrayServer, built from the active problem's feed rows,
 * and reports every change to its FeedPaneOwner. The compact pane shows eight-cell rows from
 * compactFeedRows, while the other two work from copy_, a sorted copy of feedEntry.
 * feedInStockByGridRow is reordered along with the rows so that record numbers index it. Edits
 * stay in the server until copyBack writes the grid rows into the active problem, either on
 * request or once while closing, when unsaved prices are also offered and the server is closed.
 */
#include "entry/ui/feed_panes.h"

#include <QMenu>

#include <algorithm>
#include <array>

#include "common/settings_store.h"
#include "common/ui/grid_clipboard.h"
#include "dialogs/ui/viewer_dialogs.h"
#include "entry/feed_lists.h"
#include "entry/feed_rules.h"
#include "entry/price_save.h"
#include "entry/ui/feed_grid.h"
#include "optimizer/available_ration.h"
#include "platform/arrays/array_server.h"
#include "platform/gui/commands.h"
#include "platform/grid/gridmodel.h"
#include "platform/prompt/prompter.h"
#include "problem/active_problem.h"
#include "problem/units.h"

namespace vexa::entry {

namespace {

using problem::activeProblem;
using gui::MenuKind;


// Pane layouts in dialog units, each paired with a grid rectangle in the constructors below.
constexpr gui::TemplateSpec kBesideNutrientsLayout{"SUB_FORM_FEED", "", 756, 159};
constexpr gui::TemplateSpec kBesideGroupsLayout{"SUB_FORM_FEED2", "", 762, 216};
constexpr gui::TemplateSpec kCompactLayout{"CW_SUB_FORM_FEED", "", 509, 220};

}  // namespace

FeedPaneWindow::FeedPaneWindow(FeedPaneOwner& owner, FeedPane kind,
                               const gui::TemplateSpec& layout, QRect gridPlace, QWidget* parent)
    : gui::ChildWindow(layout, parent), owner_(owner), kind_(kind) {
  // A pane has no frame, caption or menu bar of its own: it fills its place in the owner.
  becomePane();
  // The compact pane uses the plain FeedBrowser; the other two use TwoPaneFeedBrowser.
  if (kind == FeedPane::Compact) {
    grid_ = new FeedBrowser(this, surface());
  } else {
    grid_ = new TwoPaneFeedBrowser(this, surface());
  }
  grid_->setObjectName(QStringLiteral("feedGrid"));
  // The grid's place is given in dialog units and converted to pixels here.
  grid_->setGeometry(units().toPixels(gridPlace.x(), gridPlace.y(), gridPlace.width(),
                                      gridPlace.height()));
  grid_->bindKey(Qt::Key_Delete, Qt::NoModifier, [this] { clearCurrentCell(); });
  context_ = new gui::CommandSet(this, feedContextMenu());
  context_->setDispatcher([this](const std::string& symbol) { runCommand(symbol); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  // Only the first menu of the command set pops up, at the clicked point mapped to screen
  // coordinates. With no menu, nothing happens.
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (!context_->menus().empty()) context_->menus().front()->popup(grid_->mapToGlobal(at));
  });
  // The first build always copies and sorts the rows anew.
  finishSetup(false);
}

void FeedPaneWindow::copyFeedRows() { copy_ = activeProblem().feedEntry; }

// The sort runs on a copy of the problem whose feedEntry is the pane's copy_, so the problem's own
// rows keep their order. The sorted rows go back into copy_, and the stock flags, in the same
// order, into feedInStockByGridRow.
void FeedPaneWindow::sortFeedEntry() {
  problem::ActiveProblem& p = activeProblem();
  problem::ActiveProblem ordered = p;
  ordered.feedEntry = copy_;
  SortedFeeds sorted = entry::sortFeedEntry(ordered);
  copy_ = std::move(sorted.rows);
  p.feedInStockByGridRow = std::move(sorted.stock);
}

void FeedPaneWindow::finishSetup(bool refresh) {
  problem::ActiveProblem& p = activeProblem();
  std::vector<problem::Row> rows;
  if (kind_ == FeedPane::Compact) {
    rows = compactFeedRows(p);
    // Before any solution the compact rows keep the problem's order, so the grid-row stock flags
    // are just feedInStock. After a solution, rows and flags are sorted together.
    if (p.solutionCount > 0) {
      rows = sortCompactRows(std::move(rows), p, p.feedInStockByGridRow);
    } else {
      p.feedInStockByGridRow = p.feedInStock;
    }
  } else {
    // The two-pane panes copy and sort again unless refresh is set and a solution exists. For
    // example, refresh true with solutionCount 0 still copies anew.
    if (p.solutionCount == 0 || !refresh) {
      copyFeedRows();
      sortFeedEntry();
    }
    rows = copy_;
  }
  // Each build makes a new server. The grid is pointed at it before setUpFeedGrid, whose rules
  // read bounds and rows from it.
  server_ = std::make_shared<ArrayServer>(paneArrayFields(kind_, p.nutrientSystem), toArrayRows(rows));
  if (kind_ == FeedPane::Compact) {
    // The reduced rows carry eight cells, not the feed row's fifteen.
    for (ArrayRow& r : server_->data()) r.resize(8);
  }
  FeedGridHooks hooks;
  // The hooks capture this pane: a change marks the owner, a typed price enables Save Price
  // Changes, and a bound change resets the owner's solution button.
  hooks.changed = [this] { owner_.setFeedsChanged(true); };
  hooks.priceTyped = [this] {
    priceChanged_ = true;
    enableFeedSave();
  };
  hooks.solutionOutdated = [this] { owner_.resetSolutionState(); };
  grid_->use(server_);
  setUpFeedGrid(*grid_, kind_, hooks);
  grid_->setFocus();
}

std::vector<problem::Row> FeedPaneWindow::gridRows() const {
  return fromArrayRows(server_->data());
}

void FeedPaneWindow::commitOpenEdit() {
  if (grid_->isEditing()) grid_->commitEdit();
  // Any open cell edit is committed first; then the server commits its record and sends
  // FileChange.
  if (server_) {
    server_->commit();
    server_->notify(ArrayNotify::FileChange);
  }
}

bool FeedPaneWindow::gridIsActive() const { return grid_->isActive(); }

void FeedPaneWindow::copyBack(bool closing) {
  problem::ActiveProblem& p = activeProblem();
  if (kind_ == FeedPane::Compact) {
    commitOpenEdit();
    // The compact pane commits an open edit before reading its rows. The last argument differs
    // between a closing write-back and a plain one.
    writeBackCompact(p, gridRows(), p.feedInStockByGridRow, closing ? 5 : 6);
  } else {
    writeBackFeeds(p, gridRows(), p.feedInStockByGridRow, false);
  }
}

void FeedPaneWindow::writeRowsBack() {
  if (server_) copyBack(false);
}

void FeedPaneWindow::writeRowsBackOnClose() {
  if (server_) {
    copyBack(true);
    offerPrices(PriceOffer::Closing);
    server_->close();
  }
}

bool FeedPaneWindow::confirmClose() {
  // closing_ makes the closing write-back, price offer and server close run only once, even if
  // close is asked for again. The pane never refuses to close.
  if (!closing_) {
    closing_ = true;
    writeRowsBackOnClose();
  }
  return true;
}

void FeedPaneWindow::availableRationCost() {
  problem::ActiveProblem& p = activeProblem();
  // The cost uses the pane's current rows and the active problem's kilogramsPerPriceUnit.
  p.manualSolutionCost = optimizer::availableRationCost(gridRows(), problem::kilogramsPerPriceUnit(p));
}

void FeedPaneWindow::setGridFlag(GridFlag flag) {
  if (flag == GridFlag::rowsChanged) owner_.setFeedsChanged(true);
}

const std::vector<bool>* FeedPaneWindow::inStockFlags() const {
  return &activeProblem().feedInStockByGridRow;
}

void FeedPaneWindow::copySelection() { copyGridCell(*grid_); }

void FeedPaneWindow::cutSelection() {
  // Each clipboard step stops when the grid helper reports that nothing was done. Otherwise the
  // owner is marked changed, the grid redrawn and the solution state reset.
  if (!cutGridCell(*grid_)) return;
  owner_.setFeedsChanged(true);
  grid_->refresh();
  owner_.resetSolutionState();
}

void FeedPaneWindow::pasteClipboard() {
  if (!pasteGridCell(*grid_)) return;
  owner_.setFeedsChanged(true);
  grid_->refresh();
  owner_.resetSolutionState();
}

void FeedPaneWindow::clearCurrentCell() {
  if (!clearGridCell(*grid_)) return;
  owner_.setFeedsChanged(true);
  grid_->refresh();
  owner_.resetSolutionState();
}

void FeedPaneWindow::toggleFeedInStock() {
  problem::ActiveProblem& p = activeProblem();
  const long recno = grid_->currentRecord();
  // Records are 1-based. A record outside the stock list, or a pane with no server, leaves the
  // flags unchanged. Toggling marks the feed list changed but keeps the solution state.
  if (!server_ || recno < 1 || recno > static_cast<long>(p.feedInStockByGridRow.size())) return;
  const auto i = static_cast<std::size_t>(recno - 1);
  p.feedInStockByGridRow[i] = !p.feedInStockByGridRow[i];
  p.feedListChanged = true;
  owner_.setFeedsChanged(true);
  grid_->refresh();
}

void FeedPaneWindow::deleteClicked() {
  if (!server_ || server_->lastRec() == 0) return;
  if (!askYesNo("Selected Feed Item is Deleted!", "Warning...")) return;
  if (grid_->isEditing()) grid_->commitEdit();
  const long recno = grid_->currentRecord();
  const int column = grid_->currentColumn();
  if (recno < 1 || !server_->goTo(recno)) return;
  // The key is read before deleteRow because the row's name is gone afterwards. pack compacts the
  // server, then removeFeed drops the feed from the problem by key and record number.
  const std::string key = feedRowKey(server_->fieldText("YMNAME"), activeProblem().nutrientSystem);
  server_->deleteRow();
  server_->pack();
  removeFeed(activeProblem(), key, recno);
  // With enough data and at most one row left, the rows are written back at once and the owner
  // updates the main menus.
  if (activeProblem().enoughData && server_->lastRec() <= 1) {
    writeRowsBack();
    owner_.enableMenuCommands();
  }
  owner_.setFeedsChanged(true);
  owner_.resetSolutionState();
  // The cursor returns to the same record, or to the new last one. Deleting record 5 of 5 leaves 4
  // rows and lands on record 4, in the same column.
  if (server_->lastRec() > 0) server_->goTo(std::min(recno, server_->lastRec()));
  grid_->setCurrentColumn(column);
  grid_->refresh();
}

void FeedPaneWindow::showNutrientContent() {
  const long recno = grid_->currentRecord();
  if (!server_ || recno < 1 || recno > server_->recCount()) return;
  const problem::Row row = feedRowAt(*server_, recno);
  // The row's first cell, together with the nutrient system, gives the key for the content viewer.
  dialogs::showFeedContent(this, feedRowKey(row[0], activeProblem().nutrientSystem));
}

// 21393 is the Save Price Changes item of feedContextMenu. It is enabled exactly while
// priceChanged_ is set.
void FeedPaneWindow::enableFeedSave() { context_->setEnabled(21393, priceChanged_); }

void FeedPaneWindow::savePriceChanges() { offerPrices(PriceOffer::Command); }

void FeedPaneWindow::offerPrices(PriceOffer offer) {
  if (!priceChanged_ || !server_) return;
  // The rows are gathered through a callable, so the open edit is committed and the server read
  // only if offerPriceSave calls it.
  const auto rows = [this] {
    commitOpenEdit();
    std::vector<problem::Row> all;
    for (long r = 1; r <= server_->recCount(); ++r) all.push_back(feedRowAt(*server_, r));
    return all;
  };
  // If the offer does not complete, priceChanged_ stays set and the save item stays enabled.
  if (!offerPriceSave(offer, activeProblem().nutrientSystem, rows)) return;
  priceChanged_ = false;
  enableFeedSave();
}

void FeedPaneWindow::convert(bool toDryMatter) {
  if (!server_) return;
  problem::ActiveProblem& p = activeProblem();
  if (grid_->isEditing()) grid_->commitEdit();
  std::vector<problem::Row> full;
  for (long r = 1; r <= server_->recCount(); ++r) full.push_back(feedRowAt(*server_, r));
  const ModeConversion out = convertEntryMode(full, p, toDryMatter);
  // Without the dry-matter nutrient nothing is written back. Other warnings are shown, and the
  // conversion still goes ahead.
  if (out.noDmNutrient) {
    warningBox(kNoDmText, "Warning...");
    return;
  }
  for (const std::string& w : out.warnings) warningBox(w, "Warning...");
  // Only the fixed and limit cells of each record are replaced with converted values before the
  // record is committed. The cursor record is restored afterwards.
  const long recno = server_->recNo();
  for (long r = 1; r <= server_->recCount(); ++r) {
    server_->goTo(r);
    for (const char* field : {"YMFIX", "YMLLIMIT", "YMULIMIT"}) {
      // The third letter of the field name picks the cell: F in YMFIX, L in YMLLIMIT, U in
      // YMULIMIT.
      const int c = field[2] == 'F' ? problem::feedCell::FIXED
                                    : (field[2] == 'L' ? problem::feedCell::LOWER : problem::feedCell::UPPER);
      server_->fieldPut(field, full[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)]);
    }
    server_->commit();
  }
  server_->goTo(recno);
  entry::refreshColumnCaptions(*grid_);
  // The owner is marked changed only when the conversion altered a value.
  if (out.changed) owner_.setFeedsChanged(true);
  grid_->refresh();
}

void FeedPaneWindow::convertAsFedToDryMatter() { convert(true); }
void FeedPaneWindow::convertDryMatterToAsFed() { convert(false); }

void FeedPaneWindow::runCommand(const std::string& symbol) {
  using Method = void (FeedPaneWindow::*)();
  // A linear lookup over the context-menu symbols. A symbol not in the table does nothing.
  static const std::pair<const char*, Method> own[] = {
      {"CUT", &FeedPaneWindow::cutSelection},
      {"COPY", &FeedPaneWindow::copySelection},
      {"PASTE", &FeedPaneWindow::pasteClipboard},
      {"deleteButton", &FeedPaneWindow::deleteClicked},
      {"FEEDSTOCKCHECK", &FeedPaneWindow::toggleFeedInStock},
      {"SAVEPRICECHANGES", &FeedPaneWindow::savePriceChanges},
      {"FEEDNUTRIENTMISC", &FeedPaneWindow::showNutrientContent},
  };
  for (const auto& [name, method] : own) {
    if (symbol == name) {
      (this->*method)();
      return;
    }
  }
}

// Each pane passes its layout and its grid rectangle, both in dialog units.
FeedPaneBesideNutrients::FeedPaneBesideNutrients(FeedPaneOwner& owner, QWidget* parent)
    : FeedPaneWindow(owner, FeedPane::BesideNutrients, kBesideNutrientsLayout, QRect(0, 0, 756, 158), parent) {}

FeedPaneBesideGroups::FeedPaneBesideGroups(FeedPaneOwner& owner, QWidget* parent)
    : FeedPaneWindow(owner, FeedPane::BesideGroups, kBesideGroupsLayout, QRect(2, 1, 758, 213), parent) {}

CompactFeedPane::CompactFeedPane(FeedPaneOwner& owner, QWidget* parent)
    : FeedPaneWindow(owner, FeedPane::Compact, kCompactLayout, QRect(0, 0, 508, 217), parent) {}

}  // namespace vexa::entry
