/*
 * Puts a RationBrowser in a layout with no margins. The grid's keys and context menu are routed to
 * the owner as command symbols. The grid edits the owner's RationGrid rows through an ArrayServer
 * that rebuild creates. Each stored cell is copied back into the owner's rows by syncRow, and then
 * the owner is told. After that, reload shows the rows again and keeps the current record and
 * column. Cut, Paste and Delete set clipboardRunning_, so afterStore only syncs the row while they
 * run and afterClipboard reports once for them. Until rebuild has run, reload, flush and syncRow
 * do nothing because server_ is null.
 */
#include "entry/ui/ration_pane.h"

#include <QMenu>
#include <QVBoxLayout>
#include <algorithm>

#include "common/message_boxes.h"
#include "common/model_inputs.h"
#include "common/number_text.h"
#include "common/turkish_text.h"
#include "common/ui/grid_clipboard.h"
#include "dialogs/pickers.h"
#include "platform/arrays/array_server.h"
#include "platform/grid/gridmodel.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"

namespace vexa::entry {

namespace {

constexpr int kNameWidth = 26;

// The caption of cell n is at index n - 1, and the price caption comes from look_. A leading
// "\r\n" puts a one-line caption on the second caption line.
const char* const kCaptions[] = {"\r\nCod", "\r\nFeed Ingredient Name", "Amount,\r\nkg/day",
                                 "\r\n%"};

}  // namespace

RationPane::RationPane(RationPaneOwner& owner, RationPaneLook look, QWidget* parent)
    : QWidget(parent), owner_(owner), look_(look) {
  setObjectName(QStringLiteral("rationPane"));
  grid_ = new RationBrowser(this, this);
  grid_->setObjectName(QStringLiteral("rationGrid"));
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(grid_);
  // Delete sends look_.deleteKey, which is "DELETEFEEDING" by default. Cut, Copy and Paste send
  // fixed symbols.
  grid_->bindKey(Qt::Key_Delete, Qt::NoModifier, [this] { owner_.paneCommand(look_.deleteKey); });
  grid_->bindKey(Qt::Key_X, Qt::ControlModifier, [this] { owner_.paneCommand("CUT"); });
  grid_->bindKey(Qt::Key_C, Qt::ControlModifier, [this] { owner_.paneCommand("COPY"); });
  grid_->bindKey(Qt::Key_V, Qt::ControlModifier, [this] { owner_.paneCommand("PASTE"); });
  context_ = new gui::CommandSet(this, look_.contextMenu);
  context_->setDispatcher([this](const std::string& symbol) { owner_.paneCommand(symbol); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // Only the first menu of the command set pops up, at the clicked point. When the set has no
    // menus, nothing happens.
    if (!context_->menus().empty()) context_->menus().front()->popup(grid_->mapToGlobal(at));
  });

  grid::EditRules rules;
  // What is typed stays as typed until the edit ends: a letter, a minus or an exponent dropped
  // on the way would store another number than the one typed ("1e3" as 13, "-5" as 5).
  rules.end = [this](const grid::CellContext& ctx, const std::string& typed, bool changed) {
    // An unchanged cell or one that cannot be edited keeps exactly what was typed.
    if (!changed || !rationEditable(ctx.column)) return typed;
    // A text that is not a plain number, a negative one and an amount no animal eats are
    // refused with their reason: the cell keeps what it held.
    if (refuseCell(ctx.recno, ctx.column, typed)) return rationTyped(ctx.original, ctx.column);
    // What gets stored is the text the owner makes of the typed value, not the raw input.
    return owner_.cellTyped(ctx.recno, ctx.column, typed);
  };
  rules.afterStore = [this](const grid::CellContext& ctx) {
    // The row is synced first, so the owner's rows already hold the new value when cellStored
    // recomputes from them.
    syncRow(ctx.recno);
    // While a clipboard command runs, afterClipboard reports the change instead, so the owner is
    // not told twice.
    if (clipboardRunning_) return;
    owner_.cellStored(ctx.column, false);
    reload();
  };
  grid_->setEditRules(std::move(rules));

  grid::CellStyle caption;
  caption.font = QFont(QStringLiteral("Arial"), 8, QFont::Bold);
  caption.alignment = Qt::AlignCenter;
  grid_->setCaptionStyle(caption);
  grid::CellStyle footer = caption;
  footer.alignment = Qt::AlignRight | Qt::AlignVCenter;
  grid_->setFooterStyle(footer);
  grid_->setCaptionHeight(32);
  grid_->setFooterRows(1);
  grid_->setFooterHeight(18);
  grid_->setGridLineColor(QColor(190, 190, 190));
  grid_->setFrozenColumns(1);
  // Rows with odd record numbers (1, 3, 5 and so on) get the gray color.
  grid_->addRowColor({[](const grid::RowContext& r) { return r.recno % 2 == 1; }, std::nullopt,
                      QColor(128, 128, 128)});
}

RationPane::~RationPane() = default;

void RationPane::setUpColumns() {
  std::vector<grid::Column> columns;
  const std::vector<ArrayField> fields = rationFields();
  for (int cell = kRationCode; cell <= kRationPrice; ++cell) {
    // The field of cell n is at index n - 1 of rationFields().
    const ArrayField& f = fields[static_cast<std::size_t>(cell - 1)];
    grid::Column c = grid::Column::data(
        f.name, cell == kRationPrice ? look_.priceCaption.c_str() : kCaptions[cell - 1]);
    // The name column is narrower than its field, so that the price column stays in sight in
    // the pane's width; a longer name is shown cut (its tooltip and the viewer show it whole).
    c.width = cell == kRationName ? kNameWidth : f.length;
    c.alignment = cell == kRationCode   ? Qt::AlignCenter
                  : cell == kRationName ? Qt::AlignLeft | Qt::AlignVCenter
                                        : Qt::AlignRight | Qt::AlignVCenter;
    c.editable = rationEditable(cell);
    c.selectable = rationEditable(cell);
    if (c.editable) {
      // A pasted value passes the check a typed one does.
      c.paste = [this, cell](const grid::CellContext& ctx, const std::string& clip)
          -> std::optional<std::string> {
        // A number the cell does not take is refused with its reason; a text that is no plain
        // number with the words of every grid's paste.
        if (readTypedNumber(clip) && refuseCell(ctx.recno, cell, clip)) return std::nullopt;
        std::optional<std::string> accepted = rationPasted(clip, cell);
        if (!accepted) {
          prompter().beep();
          errorBox(kPasteNotNumberText);
        }
        return accepted;
      };
    }
    // Only the code and name columns get their footer text here. The three totals are filled in by
    // showFooters.
    c.footers = {cell == kRationCode ? "#" : cell == kRationName ? rt::PadR("Total:", 35) : ""};
    columns.push_back(std::move(c));
  }
  grid_->setColumns(std::move(columns));
}

void RationPane::rebuild() {
  // A new server is created on every rebuild, over the owner's rows as they are now.
  server_ = std::make_shared<ArrayServer>(rationFields(), owner_.rationGrid().rows());
  grid_->use(server_);
  setUpColumns();
  showFooters();
  // The cursor starts in the amount column, which is where a ration is mostly entered.
  grid_->setCurrentColumn(kRationAmount);
  grid_->refresh();
  grid_->setFocus();
}

void RationPane::reload() {
  if (!server_) return;
  // The record is only restored when it still exists. For example, record 5 after the rows shrank
  // to 4 leaves the server where replaceRows put it.
  const long recno = server_->recNo();
  const int column = grid_->currentColumn();
  server_->replaceRows(owner_.rationGrid().rows());
  if (recno >= 1 && recno <= server_->recCount()) server_->goTo(recno);
  grid_->refresh();
  if (column > 0) grid_->setCurrentColumn(column);
  showFooters();
}

void RationPane::showFooters() {
  const RationGrid& r = owner_.rationGrid();
  // Footers are only set once the columns are in place. Before setUpColumns has run, this call
  // does nothing.
  if (grid_->columnCount() < kRationPrice) return;
  grid_->setFooter(kRationAmount, 1, r.amountFooter);
  grid_->setFooter(kRationPercent, 1, r.percentFooter);
  grid_->setFooter(kRationPrice, 1, r.priceFooter);
}

void RationPane::flush() {
  if (!server_) return;
  // The open edit goes into the server before the commit. Every row is then copied back, not only
  // the current one.
  if (grid_->isEditing()) grid_->commitEdit();
  server_->commit();
  for (long r = 1; r <= server_->recCount(); ++r) syncRow(r);
}

bool RationPane::addFeeds(const std::string& pickerMode) {
  flush();
  RationGrid& rows = owner_.rationGrid();
  // Returns true only when the picker answers 1 and the library now holds more rows than the
  // ration.
  return dialogs::runFeedPicker(pickerMode) == 1 && rows.library().size() > rows.rows().size();
}

bool RationPane::deleteCurrentFeed(const std::function<void(long row)>& remove) {
  // An empty ration returns false without asking.
  if (owner_.rationGrid().count() == 0) return false;
  flush();
  // The row and column are read after flush and before the question, so remove gets the row the
  // user chose.
  const long n = grid_->currentRecord();
  const int column = grid_->currentColumn();
  if (prompter().message("Warning...", "The selected feed item is being deleted!",
                         MsgButtons::YesNo, MsgIcon::Question) != Answer::Yes) {
    return false;
  }
  remove(n);
  reload();
  // The cursor moves to the row that took the deleted row's place. Deleting row 2 of 5 lands on
  // row 2. Deleting row 5 of 5 lands on row 4, the new last row.
  if (server_ && server_->recCount() > 0) server_->goTo(std::min(n, server_->recCount()));
  if (column > 0) grid_->setCurrentColumn(column);
  grid_->setFocus();
  return true;
}

bool RationPane::refuseCell(long recno, int cell, const std::string& typed) {
  const std::optional<std::string> refusal =
      rationCellRefusal(cell, typed, owner_.amountsOnDryMatter(),
                        owner_.rationGrid().dryMatter(recno));
  if (!refusal) return false;
  playErrorTone();
  errorBox(*refusal);
  return true;
}

void RationPane::syncRow(long recno) {
  if (!server_) return;
  server_->commit();
  std::vector<ArrayRow>& rows = owner_.rationGrid().rows();
  // Record numbers outside either the owner's rows or the server are ignored. Record n replaces
  // the whole row at index n - 1.
  if (recno < 1 || recno > static_cast<long>(rows.size()) || recno > server_->recCount()) return;
  rows[static_cast<std::size_t>(recno - 1)] = server_->data()[static_cast<std::size_t>(recno - 1)];
}

void RationPane::afterClipboard(bool stored) {
  // The flag is cleared first, so even a command that stored nothing lets afterStore report again.
  clipboardRunning_ = false;
  if (!stored) return;
  syncRow(grid_->currentRecord());
  // The owner is told the value came through the clipboard, and then the pane is marked changed.
  owner_.cellStored(grid_->currentColumn(), true);
  owner_.paneChanged();
  reload();
}

void RationPane::copySelection() { copyGridCell(*grid_); }

void RationPane::cutSelection() {
  clipboardRunning_ = true;
  // The clipboard helper returns whether a value was stored, and afterClipboard acts only on true.
  afterClipboard(cutGridCell(*grid_));
}

void RationPane::pasteClipboard() {
  clipboardRunning_ = true;
  afterClipboard(pasteGridCell(*grid_));
}

void RationPane::clearCurrentCell() {
  clipboardRunning_ = true;
  afterClipboard(clearGridCell(*grid_));
}

void RationPane::setGridFlag(GridFlag flag) {
  // Only rowsChanged reaches the owner. Every other flag is ignored.
  if (flag == GridFlag::rowsChanged) owner_.paneChanged();
}

}  // namespace vexa::entry
