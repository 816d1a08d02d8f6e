/*
 * NutrientPaneWindow is the nutrient grid of two frameless panes inside a composite owner: one
 * beside the feeds and a compact one. The pane kind picks the grid class and the server's fields
 * and rows. It also picks the paste and typing rules, the frozen columns, the warning wording, and
 * how rows are written back and filled after a solution. Rows live in an ArrayServer; rows() and
 * setRows copy them out and back in, and most commands edit such a copy. The owner keeps the
 * changed flag and the solution state. Edits set the flag and reset that state, and ownerCommit or
 * the close writes the rows into the active problem.
 */
#include "entry/ui/nutrient_panes.h"

#include <QFont>
#include <QMenu>

#include <algorithm>
#include <array>

#include "common/message_boxes.h"
#include "common/turkish_text.h"
#include "common/ui/grid_clipboard.h"
#include "dialogs/pickers.h"
#include "dialogs/safety_margin.h"
#include "dialogs/ui/viewer_dialogs.h"
#include "entry/nutrient_estimates.h"
#include "entry/nutrient_rules.h"
#include "entry/ui/nutrient_grid.h"
#include "optimizer/available_ration.h"
#include "optimizer/solution_tables.h"
#include "platform/arrays/array_server.h"
#include "platform/gui/icons.h"
#include "platform/grid/gridmodel.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::entry {

namespace {

using problem::activeProblem;
namespace nutrientCell = problem::nutrientCell;

// A blank number cell, kNumberWidth spaces wide. rowOf uses it for non-string values, and setRows
// pads short rows with it.
const std::string kBlank(problem::kNumberWidth, ' ');
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

// The two pane templates. The subclasses place the grid at 672 by 158 and 392 by 217 in the same
// units.
constexpr gui::TemplateSpec kBesideFeedsLayout{"Sub_Form_Nutrient", "", 673, 160};
constexpr gui::TemplateSpec kCompactLayout{"CW_Sub_Form_Nutrient", "", 394, 218};

// Context-menu ids.
constexpr int kMargins = 9596;
constexpr int kDescription = 9598;
constexpr int kAdjustment = 9599;
constexpr int kContributions = 9601;
constexpr int kNrcEstimates = 9603;
constexpr int kInraEstimates = 9604;

// Two-line captions of the data fields.
const char* captionOf(std::string_view field) {
  // A field not in this table gets an empty caption.
  static const std::pair<const char*, const char*> captions[] = {
      {"BMNAME", "Nutrient\r\nName"},    {"BMUNIT", " \r\nUnit"},
      {"BMFIX", " \r\nFixed"},           {"BMLLIMIT", "Lower\r\nLimit"},
      {"BMULIMIT", "Upper\r\nLimit"},    {"BMACOZUM", " \r\nSolution"},
      {"BMSPRICE", "Shadow\r\nPrice"},   {"BMOCOZUM", "Previous\r\nSolution"},
      {"BMCFARKI", " \r\nDiff-I"},       {"BMKCOZUM", "Saved\r\nSolution"},
      {"BMKCFARKI", " \r\nDiff-II"},     {"BMMCOZUM", "Available\r\nSolution"},
      {"BMMCFARKI", "\r\nDiff-III"},
  };
  for (const auto& [f, c] : captions) {
    if (field == f) return c;
  }
  return "";
}

// The current record's fixed, lower and upper texts, in the order the nutrient rules take them.
NutrientBounds boundsOf(const ArrayServer& server) {
  return {server.fieldText("BMFIX"), server.fieldText("BMLLIMIT"), server.fieldText("BMULIMIT")};
}

// Copies an ArrayRow element by element: strings as they are, anything else as kBlank.
problem::Row rowOf(const ArrayRow& r) {
  problem::Row row;
  for (const ArrayValue& v : r) {
    const auto* s = std::get_if<std::string>(&v);
    row.push_back(s ? *s : kBlank);
  }
  return row;
}

}  // namespace

NutrientPaneWindow::NutrientPaneWindow(CompositeNutrientOwner& owner, NutrientPaneKind kind,
                                       const gui::TemplateSpec& layout, QRect gridPlace,
                                       QWidget* parent)
    : gui::ChildWindow(layout, parent), owner_(owner), kind_(kind) {
  // A pane has no frame, caption or menu bar of its own: it fills its place in the owner.
  becomePane();
  // The compact pane uses NutrientBrowser and the beside-feeds pane uses TwoPaneNutrientBrowser.
  // setUpGrid works on either one through OwnedGrid.
  if (kind == NutrientPaneKind::Compact) {
    grid_ = new NutrientBrowser(this, surface());
  } else {
    grid_ = new TwoPaneNutrientBrowser(this, surface());
  }
  grid_->setObjectName(QStringLiteral("nutrientGrid"));
  grid_->setGeometry(units().toPixels(gridPlace.x(), gridPlace.y(), gridPlace.width(),
                                      gridPlace.height()));
  grid_->bindKey(Qt::Key_Delete, Qt::NoModifier, [this] { clearCurrentCell(); });
  context_ = new gui::CommandSet(this, nutrientContextMenu());
  context_->setDispatcher([this](const std::string& symbol) { runCommand(symbol); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (!context_->menus().empty()) context_->menus().front()->popup(grid_->mapToGlobal(at));
  });
  finishSetup();
}

void NutrientPaneWindow::loadNutrientDecimals() {
  decimals_ = entry::loadNutrientDecimals(activeProblem().nutrientNames, nutrientDefinitions());
}

void NutrientPaneWindow::finishSetup() {
  const problem::ActiveProblem& p = activeProblem();
  loadNutrientDecimals();
  // Unlike the beside-ratios pane, this state gets the problem-file flag and the actual DMI, so
  // the margins item comes from it too.
  const NutrientMenuState menu =
      openingMenuState(p, p.problemFileServer != nullptr, optimizer::actualDmiFromLimits(p), false);
  // The pane only ever enables items.
  const std::pair<int, bool> items[] = {
      {kNrcEstimates, menu.nrcEstimates}, {kInraEstimates, menu.inraEstimates},
      {kDescription, menu.description},   {kMargins, menu.margins},
      {kContributions, menu.contributions}, {kAdjustment, menu.adjustment}};
  for (const auto& [id, on] : items) {
    if (on) context_->setEnabled(id, true);
  }
  // The fields and rows depend on the kind, so the columns built in setUpGrid differ between the
  // two panes.
  server_ = std::make_shared<ArrayServer>(paneArrayFields(kind_), paneRows(kind_, p.nutrientEntry));
  server_->setDeleted(true);
  grid_->use(server_);
  setUpGrid();
  grid_->setFocus();
}

void NutrientPaneWindow::setUpGrid() {
  OwnedGrid& grid = *grid_;
  std::vector<grid::Column> columns;
  // Columns follow the server's field order, not a fixed list, and each takes its caption from
  // captionOf.
  for (const ArrayField& f : server_->dbStruct()) {
    grid::Column c = grid::Column::data(f.name, captionOf(f.name));
    c.editable = nutrientEditable(f.name);
    if (c.editable) c.textColor = kBlue;
    c.alignment = f.name == "BMNAME" || f.name == "BMUNIT" ? Qt::AlignLeft | Qt::AlignVCenter
                                                           : Qt::AlignRight | Qt::AlignVCenter;
    // Only the three solution fields turn red when their text starts with "*".
    if (f.name == "BMACOZUM" || f.name == "BMOCOZUM" || f.name == "BMKCOZUM") {
      c.colors.push_back(
          {[](const grid::RowContext& r) { return !r.text.empty() && r.text[0] == '*'; }, kRed,
           std::nullopt});
    }
    if (c.editable) {
      // panePaste judges a paste by field, clipboard text, bounds and pane kind. A refusal shows
      // an error box only when it has a message. This rule itself does not touch the owner's
      // changed flag.
      c.paste = [this](const grid::CellContext& ctx,
                       const std::string& clip) -> std::optional<std::string> {
        const FeedCellChange out = panePaste(ctx.field, clip, boundsOf(ctx.server), kind_);
        if (out.refused) {
          if (out.tone) playErrorTone();
          if (!out.message.empty()) errorBox(out.message, out.caption);
          return std::nullopt;
        }
        if (out.tone) playErrorTone();
        if (!out.message.empty()) infoBox(out.message, out.caption);
        if (out.blankClipboard) gridClipboard().set(kBlank);
        if (out.blankLower) ctx.server.fieldPut("BMLLIMIT", kBlank);
        if (out.blankUpper) ctx.server.fieldPut("BMULIMIT", kBlank);
        return out.text;
      };
    }
    columns.push_back(std::move(c));
  }
  columns.insert(columns.begin() + 5, nutrientPictureColumn());
  grid.setColumns(std::move(columns));

  grid::EditRules rules;
  // paneTypingRefusal can block editing a row, based on its name and the pane kind.
  rules.start = [this](const grid::CellContext& ctx) {
    if (std::optional<std::string> refusal = paneTypingRefusal(ctx.server.fieldText("BMNAME"), kind_)) {
      showWarning("Warning...", *refusal);
      return false;
    }
    return true;
  };
  // The typed text is trimmed before nutrientEditEnd. Record n uses decimals_[n-1], or 4 past the
  // list's end. Every changed edit marks the owner changed, whatever the outcome.
  rules.end = [this](const grid::CellContext& ctx, const std::string& typed, bool edited) {
    if (!edited) return typed;
    const std::string before = ctx.server.fieldText(ctx.field);
    const auto i = static_cast<std::size_t>(ctx.recno - 1);
    const int decimals = i < decimals_.size() ? decimals_[i] : 4;
    const FeedCellChange out =
        nutrientEditEnd(ctx.field, rt::AllTrim(typed), before, boundsOf(ctx.server), decimals);
    if (out.tone) playErrorTone();
    if (!out.message.empty()) infoBox(out.message, out.caption);
    if (out.blankLower) ctx.server.fieldPut("BMLLIMIT", kBlank);
    if (out.blankUpper) ctx.server.fieldPut("BMULIMIT", kBlank);
    rowsChanged(true);
    return out.text;
  };
  // A stored value in an editable field makes the owner's shown solution stale; the model repaints
  // the record either way.
  rules.afterStore = [this](const grid::CellContext& ctx) {
    if (nutrientEditable(ctx.field)) owner_.resetSolutionState();
    grid_->model()->recordChanged(ctx.recno);
  };
  // Keystrokes are filtered as numbers; typing alone does not mark the owner changed.
  rules.typing = [](const grid::CellContext&, const std::string& text) { return typedNumber(text, true); };
  grid.setEditRules(std::move(rules));

  grid.addRowColor({[](const grid::RowContext& r) { return r.recno % 2 == 1; }, std::nullopt,
                    QColor(128, 128, 128)});
  // The compact pane freezes only the name column; the beside-feeds pane freezes the first two.
  grid.setFrozenColumns(kind_ == NutrientPaneKind::Compact ? 1 : 2);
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

// Reads the server's data directly in record order. It does not commit the record buffer itself,
// so callers commit first when an open edit must count.
std::vector<problem::Row> NutrientPaneWindow::rows() const {
  std::vector<problem::Row> out;
  if (!server_) return out;
  for (const ArrayRow& r : server_->data()) out.push_back(rowOf(r));
  return out;
}

// Each row is padded or cut to the server's field count with kBlank; for example, a 10-element row
// in a 14-field server gets four blanks. The record is clamped into the new range, and the current
// column is restored when there was one (column > 0).
void NutrientPaneWindow::setRows(const std::vector<problem::Row>& rows, long current) {
  if (!server_) return;
  const int column = grid_->currentColumn();
  // A row still in the server's record buffer goes in first, so that it cannot be written over
  // the new rows when the server moves.
  server_->commit();
  server_->suspendNotification();
  std::vector<ArrayRow> data;
  for (const problem::Row& r : rows) {
    ArrayRow row(r.begin(), r.end());
    row.resize(static_cast<std::size_t>(server_->fieldCount()), kBlank);
    data.push_back(std::move(row));
  }
  server_->data() = std::move(data);
  if (server_->recCount() > 0) server_->goTo(std::clamp(current, 1L, server_->recCount()));
  server_->resetNotification();
  grid_->refresh();
  if (column > 0) grid_->setCurrentColumn(column);
}

void NutrientPaneWindow::commitOpenEdit() {
  if (grid_->isEditing()) grid_->commitEdit();
  if (server_) {
    server_->commit();
    // Listeners get a FileChange notice after the commit.
    server_->notify(ArrayNotify::FileChange);
  }
}

bool NutrientPaneWindow::gridIsActive() const { return grid_->isActive(); }

void NutrientPaneWindow::writeRowsBack() {
  if (!server_) return;
  problem::ActiveProblem& p = activeProblem();
  // The compact pane commits open edits and uses its own write-back. The beside-feeds pane writes
  // the server rows as they stand, with false as the third argument.
  if (kind_ == NutrientPaneKind::Compact) {
    commitOpenEdit();
    writeBackCompactNutrients(p, rows());
  } else {
    writeBackNutrients(p, rows(), false);
  }
}

void NutrientPaneWindow::writeRowsBackOnClose() {
  if (!server_) return;
  writeRowsBack();
  server_->close();
}

// closing_ makes the write-back happen only once; the close is never refused.
bool NutrientPaneWindow::confirmClose() {
  if (!closing_) {
    closing_ = true;
    writeRowsBackOnClose();
  }
  return true;
}

void NutrientPaneWindow::ownerCommit() {
  // What the owner's commit does for this pane: the rows into the problem, the section marked.
  if (grid_->isEditing()) grid_->commitEdit();
  // When the owner's flag is clear, nothing is written, even after the open edit has been
  // committed.
  if (!owner_.nutrientsChanged()) return;
  commitOpenEdit();
  writeRowsBack();
  activeProblem().nutrientChanged = true;
  owner_.setNutrientsChanged(false);
}

void NutrientPaneWindow::showSolutionColumns(int active) {
  if (!server_) return;
  const problem::ActiveProblem& p = activeProblem();
  std::vector<problem::Row> now = rows();
  const std::vector<optimizer::ResultRow>& result = optimizer::publishedTables().nutrientResult;
  // Each kind fills its solution cells its own way from the same published nutrient result. The
  // record stays where it was.
  if (kind_ == NutrientPaneKind::Compact) {
    fillCompactSolution(now, result);
  } else {
    fillSolution(now, p, result, false);
  }
  setRows(now, server_->recNo());
  // active 2 means this pane here, where the beside-ratios pane uses 1.
  if (active == 2) grid_->setFocus();
}

void NutrientPaneWindow::enableContextMenuItems() {
  const NutrientMenuState s = afterSolutionMenuState(activeProblem(), false);
  if (s.contributions) context_->setEnabled(kContributions, true);
  if (s.adjustment) context_->setEnabled(kAdjustment, true);
}

void NutrientPaneWindow::setGridFlag(GridFlag flag) {
  if (flag == GridFlag::rowsChanged) rowsChanged(true);
}

// The follow-up shared by cut, paste and clear, run only when the cell actually changed.
void NutrientPaneWindow::changed() {
  rowsChanged(true);
  grid_->refresh();
  owner_.resetSolutionState();
}

void NutrientPaneWindow::copySelection() { copyGridCell(*grid_); }

void NutrientPaneWindow::cutSelection() {
  if (cutGridCell(*grid_)) changed();
}

void NutrientPaneWindow::pasteClipboard() {
  if (pasteGridCell(*grid_)) changed();
}

void NutrientPaneWindow::clearCurrentCell() {
  if (clearGridCell(*grid_)) changed();
}

void NutrientPaneWindow::deleteClicked() {
  if (!server_ || server_->recCount() == 0) return;
  if (grid_->isEditing()) grid_->commitEdit();
  const long recno = grid_->currentRecord();
  const int column = grid_->currentColumn();
  // The server moves to the grid's current record before the name is read from it.
  if (recno < 1 || !server_->goTo(recno)) return;
  const std::string name = rt::AllTrim(server_->fieldText("BMNAME"));
  if (std::optional<std::string> refusal = deletionRefusal(name, true)) {
    showWarning(paneDeleteCaption(kind_), *refusal);
    return;
  }
  if (!askYesNo(deletionQuestion(name), "Warning...")) return;
  problem::ActiveProblem& p = activeProblem();
  // enoughData is read before the deletion changes the problem.
  const bool enough = p.enoughData;
  server_->suspendNotification();
  // pack runs only when deleteRow succeeded, and both run with notifications suspended.
  const bool deleted = server_->deleteRow() && server_->pack();
  server_->resetNotification();
  if (deleted) {
    if (deleteNutrient(p, static_cast<int>(recno - 1), name, decimals_) > 0) {
      owner_.delRatio(name);
    }
    if (enough && server_->recCount() <= 1) {
      // Too few rows left for a solution: the problem takes them at once and the main
      // window's commands follow.
      if (kind_ == NutrientPaneKind::Compact) {
        writeBackCompactNutrients(p, rows());
      } else {
        // true here, where the ordinary write-back passes false.
        writeBackNutrients(p, rows(), true);
      }
      owner_.enableMenuCommands();
    }
    rowsChanged(true);
    owner_.resetSolutionState();
    // The grid stays on the same position, or on the new last record.
    if (server_->recCount() > 0) server_->goTo(std::min(recno, server_->recCount()));
  }
  grid_->refresh();
  grid_->setCurrentColumn(column);
  grid_->setFocus();
}

void NutrientPaneWindow::addNutrient() {
  problem::ActiveProblem& p = activeProblem();
  owner_.beforeTablesChange();
  const int result = dialogs::runNutrientPicker(p.nutrientSystem == problem::kInraSystem
                                                    ? dialogs::FeedProfile::Inra
                                                    : dialogs::FeedProfile::Standard);
  // A cancelled picker, or a pane with no server, returns before afterTablesChange is called.
  if (result != 1 || !server_) return;
  owner_.afterTablesChange();
  std::vector<problem::Row> now = rows();
  // addedNutrientRows gives the rows, shaped for this kind, for the entries past the pane's
  // current count. When nothing was added, the grid and the flags stay as they were.
  const std::vector<problem::Row> added = addedNutrientRows(kind_, p, now.size());
  if (!added.empty()) {
    now.insert(now.end(), added.begin(), added.end());
    setRows(now, server_->recNo());
    rowsChanged(true);
    owner_.enableMenuCommands();
    loadNutrientDecimals();
  }
  grid_->setFocus();
}

void NutrientPaneWindow::showAnimalDefinition() { dialogs::showAnimalDescription(this); }

void NutrientPaneWindow::feedsInRation() {
  if (!server_ || server_->recCount() == 0) return;
  if (activeProblem().solutionCount == 0) {
    showWarning("Warning...", "No solution yet!");
    return;
  }
  const long recno = grid_->currentRecord();
  if (recno < 1 || !server_->goTo(recno)) return;
  const std::string name = server_->fieldText("BMNAME");
  // DM is refused by its trimmed name. The untrimmed name goes to the dialog.
  if (rt::AllTrim(name) == "DM") {
    showWarning("Warning...", "DM is not a solution limitation!");
    return;
  }
  dialogs::showContribution(this, name, server_->fieldText("BMACOZUM"));
}

void NutrientPaneWindow::showAdjustmentData() {
  const problem::ActiveProblem& p = activeProblem();
  if (p.nutrientSystem == problem::kInraSystem) {
    infoBox(kNrcOnlyText, "Warning...");
    return;
  }
  // Before any solution, or for a model tag other than the two NRC tags, nothing is shown.
  if (p.solutionCount == 0 || (p.modelTag != problem::kTagNrc01 && p.modelTag != problem::kTagNrcBeef)) {
    return;
  }
  // This pane also passes roughageGroups(); the beside-ratios pane passes an empty list.
  dialogs::showAdjustments(this, adjustmentData(p, rows(), roughageGroups()));
}

void NutrientPaneWindow::estimateNutrientRequirements() {
  if (activeProblem().nutrientSystem == problem::kStandardSystem) {
    estimateNrcRequirements();
  } else {
    estimateInraRequirements();
  }
}

void NutrientPaneWindow::estimateNrcRequirements() {
  if (const std::optional<RequirementModelKind> model = chooseNrcModel()) runEstimate(*model);
}

void NutrientPaneWindow::estimateInraRequirements() {
  if (const std::optional<RequirementModelKind> model = chooseInraModel()) runEstimate(*model);
}

bool NutrientPaneWindow::runEstimate(RequirementModelKind model) {
  // The hand-over's notices come once the grid shows the new table.
  const HandoverNoticeHold notices;
  // The question counts, and the refill keeps, what the user typed in this pane.
  ownerCommit();
  owner_.beforeTablesChange();
  problem::ActiveProblem& p = activeProblem();
  // Read before the hand-over runs. A hand-over that does not merge replaces the pane's rows on
  // refill.
  const bool replaced = !handoverMerges(p);
  if (runRequirementEstimate(model, paneHandoverTexts(kind_, model), false) !=
      EstimateOutcome::HandedOver) {
    return false;
  }
  owner_.afterTablesChange();
  // The shown outcome belongs to the limits before the hand-over.
  owner_.resetSolutionState();
  rowsChanged(true);
  // With animal description lines, the description item is enabled and the owner shows its labels.
  if (!p.animalDescriptionLines.empty()) {
    context_->setEnabled(kDescription, true);
    owner_.showAnimalDescriptionLabels();
  }
  loadNutrientDecimals();
  owner_.enableMenuCommands();
  if (optimizer::actualDmiFromLimits(p) != 0) context_->setEnabled(kMargins, true);
  std::vector<problem::Row> now = rows();
  refillPaneRows(kind_, now, p.nutrientEntry, replaced);
  // Without a server, record 1 is passed, and setRows then does nothing.
  setRows(now, server_ ? server_->recNo() : 1);
  rowsChanged(true);
  grid_->setFocus();
  return true;
}

void NutrientPaneWindow::dmiSafetyMargin() {
  if (!server_ || server_->recCount() == 0) return;
  dialogs::SafetyMargin dialog;
  if (prompter().runModal(dialog) != 1) return;
  const std::string margin = dialog.marginText();
  // A blank margin is caught here, before the rows are copied.
  if (rt::AllTrim(margin).empty()) {
    infoBox(kNoMarginText, "Warning...");
    return;
  }
  std::vector<problem::Row> now = rows();
  // Only Applied puts the rows back and marks the owner changed, keeping the current record.
  // applyMarginToGrid, by contrast, moves to the DMI row.
  switch (applySafetyMargin(now, activeProblem(), margin)) {
    case MarginOutcome::Applied:
      setRows(now, server_->recNo());
      rowsChanged(true);
      break;
    case MarginOutcome::NoValue:
      infoBox(paneNoDmiText(kind_), "Warning...");
      break;
    case MarginOutcome::Refused:
      errorBox(dialogs::kMarginRefused, "Warning...");
      break;
    case MarginOutcome::NoMargin:
      infoBox(kNoMarginText, "Warning...");
      break;
    case MarginOutcome::NoDmiRow:
      break;
  }
}

// The table is built once; symbols not in it are ignored.
void NutrientPaneWindow::runCommand(const std::string& symbol) {
  using Method = void (NutrientPaneWindow::*)();
  static const std::pair<const char*, Method> own[] = {
      {"CUT", &NutrientPaneWindow::cutSelection},
      {"COPY", &NutrientPaneWindow::copySelection},
      {"PASTE", &NutrientPaneWindow::pasteClipboard},
      {"deleteButton", &NutrientPaneWindow::deleteClicked},
      {"ADDNUTRIENT", &NutrientPaneWindow::addNutrient},
      {"ANIMALDEFSHOW", &NutrientPaneWindow::showAnimalDefinition},
      {"HYMADKATILIYOR", &NutrientPaneWindow::feedsInRation},
      {"ADJUSTMENTDATA", &NutrientPaneWindow::showAdjustmentData},
      {"NUTRIENT_REQ_CALC", &NutrientPaneWindow::estimateNutrientRequirements},
      {"DMISAFETYMARGIN", &NutrientPaneWindow::dmiSafetyMargin},
  };
  for (const auto& [name, method] : own) {
    if (symbol == name) {
      (this->*method)();
      return;
    }
  }
}

// The beside-feeds pane places its grid at 672 by 158 on its 673 by 160 template.
NutrientPaneBesideFeeds::NutrientPaneBesideFeeds(CompositeNutrientOwner& owner, QWidget* parent)
    : NutrientPaneWindow(owner, NutrientPaneKind::BesideFeeds, kBesideFeedsLayout,
                         QRect(0, 0, 672, 158), parent) {}

// The compact pane places its grid at 392 by 217 on its 394 by 218 template.
CompactNutrientPane::CompactNutrientPane(CompositeNutrientOwner& owner, QWidget* parent)
    : NutrientPaneWindow(owner, NutrientPaneKind::Compact, kCompactLayout,
                         QRect(0, 0, 392, 217), parent) {}

}  // namespace vexa::entry
