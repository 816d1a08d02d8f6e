/*
 * Hosts the shared nutrient grid as a frameless pane whose state lives in a NutrientPaneOwner.
 * Construction builds the grid and its context menu. finishSetup loads the problem's nutrient rows
 * into a new ArrayServer and wires the grid hooks to the owner's changed flag and solution-state
 * reset. Edit commands change the server rows, then mark the owner changed and reset its solution
 * state. writeRowsBack copies the server rows into the active problem. Closing does that once
 * more, then closes the server and clears the grid clipboard. Context-menu commands arrive as
 * symbols through runCommand.
 */
#include "entry/ui/nutrient_pane_beside_ratios.h"

#include <QMenu>

#include "common/message_boxes.h"
#include "common/ui/grid_clipboard.h"
#include "dialogs/picked_feeds.h"
#include "dialogs/pickers.h"
#include "dialogs/safety_margin.h"
#include "dialogs/ui/viewer_dialogs.h"
#include "entry/nutrient_estimates.h"
#include "entry/nutrient_rules.h"
#include "entry/requirement_handover.h"
#include "entry/ui/nutrient_grid.h"
#include "optimizer/available_ration.h"
#include "optimizer/solution_tables.h"
#include "platform/arrays/array_server.h"
#include "platform/grid/gridmodel.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::entry {

namespace {

using problem::activeProblem;

// The template the pane is built from. The grid below is placed at 672 by 214 in the same units.
constexpr gui::TemplateSpec kLayout{kNutrientPaneName, "DataWindow Caption", 673, 215};

// Field 1, the name, of the grid's current record, untrimmed. It is empty when there is no server
// or the record is out of range.
std::string currentName(const grid::Grid& grid) {
  const ArrayServer* s = grid.server();
  const long recno = grid.currentRecord();
  if (!s || recno < 1 || recno > s->recCount()) return {};
  const ArrayValue v = s->valueAt(recno, 1);
  const auto* name = std::get_if<std::string>(&v);
  return name ? *name : std::string();
}

}  // namespace

NutrientPaneBesideRatios::NutrientPaneBesideRatios(NutrientPaneOwner& owner, QWidget* parent)
    : gui::ChildWindow(kLayout, parent), owner_(owner) {
  // A pane has no frame, caption or menu bar of its own: it fills its place in the owner.
  becomePane();
  grid_ = new TwoPaneNutrientBrowser(this, surface());
  grid_->setObjectName(QStringLiteral("nutrientGrid"));
  grid_->setGeometry(units().toPixels(0, 0, 672, 214));
  // Delete clears the current cell, not the row. Deleting a row goes through deleteButton.
  grid_->bindKey(Qt::Key_Delete, Qt::NoModifier, [this] { clearCurrentCell(); });
  context_ = new gui::CommandSet(this, nutrientContextMenu());
  context_->setDispatcher([this](const std::string& symbol) { runCommand(symbol); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The first menu of the command set, the Edit popup, opens where the user clicked.
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (!context_->menus().empty()) context_->menus().front()->popup(grid_->mapToGlobal(at));
  });
  finishSetup();
}

NutrientPaneBesideRatios::~NutrientPaneBesideRatios() = default;

void NutrientPaneBesideRatios::finishSetup() {
  const problem::ActiveProblem& p = activeProblem();
  loadNutrientDecimals();
  // Items are only ever enabled here, never disabled. The margins item is not taken from this
  // state; it is enabled at the end when the actual DMI is not zero.
  const NutrientMenuState s = openingMenuState(p, false, 0, true);
  if (s.contributions) context_->setEnabled(9601, true);
  if (s.description) context_->setEnabled(9598, true);
  if (s.nrcEstimates) context_->setEnabled(9603, true);
  if (s.inraEstimates) context_->setEnabled(9604, true);
  if (s.adjustment) context_->setEnabled(9599, true);
  // The server starts from the problem's nutrientEntry, converted by nutrientArrayRows, over the
  // nutrient group's structure.
  server_ = std::make_shared<ArrayServer>(nutrientGroupStructure(), nutrientArrayRows(p.nutrientEntry));
  grid_->use(server_);
  NutrientGridHooks hooks;
  hooks.pane = true;
  hooks.changed = [this] { rowsChanged(true); };
  hooks.solutionOutdated = [this] { owner_.resetSolutionState(); };
  // Record n uses decimals_[n-1]. A record outside the loaded list gets 4, for example a row added
  // before loadNutrientDecimals runs again.
  hooks.decimals = [this](long recno) {
    const auto i = static_cast<std::size_t>(recno - 1);
    return recno >= 1 && i < decimals_.size() ? decimals_[i] : 4;
  };
  setUpNutrientGrid(*grid_, hooks);
  grid_->setFocus();
  if (optimizer::actualDmiFromLimits(p) != 0) context_->setEnabled(9596, true);
}

// The table is built once; symbols not in it are ignored.
void NutrientPaneBesideRatios::runCommand(const std::string& symbol) {
  using Method = void (NutrientPaneBesideRatios::*)();
  static const std::pair<const char*, Method> own[] = {
      {"CUT", &NutrientPaneBesideRatios::cutSelection},
      {"COPY", &NutrientPaneBesideRatios::copySelection},
      {"PASTE", &NutrientPaneBesideRatios::pasteClipboard},
      {"ADDNUTRIENT", &NutrientPaneBesideRatios::addNutrient},
      {"deleteButton", &NutrientPaneBesideRatios::deleteClicked},
      {"DMISAFETYMARGIN", &NutrientPaneBesideRatios::dmiSafetyMargin},
      {"NUTRIENT_REQ_CALC", &NutrientPaneBesideRatios::estimateNutrientRequirements},
      {"ANIMALDEFSHOW", &NutrientPaneBesideRatios::showAnimalDefinition},
      {"ADJUSTMENTDATA", &NutrientPaneBesideRatios::showAdjustmentData},
      {"HYMADKATILIYOR", &NutrientPaneBesideRatios::feedsInRation},
  };
  for (const auto& [name, method] : own) {
    if (symbol == name) {
      (this->*method)();
      return;
    }
  }
}

// The pane keeps no flag of its own: it sets the owner's flag and returns the owner's value.
bool NutrientPaneBesideRatios::rowsChanged(bool on) {
  owner_.setNutrientsChanged(on);
  return owner_.nutrientsChanged();
}

void NutrientPaneBesideRatios::setGridFlag(GridFlag flag) {
  if (flag == GridFlag::rowsChanged) rowsChanged(true);
}

bool NutrientPaneBesideRatios::gridIsActive() const { return grid_->isActive(); }

// An open cell editor is committed first so its text reaches the record buffer, then the buffer is
// committed to the server's data.
void NutrientPaneBesideRatios::commitOpenEdit() {
  if (grid_->isEditing()) grid_->commitEdit();
  if (server_) server_->commit();
}

void NutrientPaneBesideRatios::loadNutrientDecimals() {
  decimals_ = entry::loadNutrientDecimals(activeProblem().nutrientNames, nutrientDefinitions());
}

// The rows go to the problem with false as the third argument, both here and on close.
void NutrientPaneBesideRatios::writeRowsBack() {
  if (server_) writeBackNutrients(activeProblem(), nutrientGridRows(*grid_), false);
}

// The shared grid clipboard is cleared after the rows are written back.
void NutrientPaneBesideRatios::writeRowsBackOnClose() {
  writeRowsBack();
  if (server_) server_->close();
  gridClipboard().clear();
}

// closing_ makes the write-back happen only once, even if close is asked for again. The close is
// never refused.
bool NutrientPaneBesideRatios::confirmClose() {
  if (!closing_) {
    closing_ = true;
    writeRowsBackOnClose();
  }
  return true;
}

void NutrientPaneBesideRatios::copySelection() { copyGridCell(*grid_); }

void NutrientPaneBesideRatios::cutSelection() {
  // The refresh and the solution reset happen only when the cut actually changed a cell.
  if (!cutGridCell(*grid_)) return;
  rowsChanged(true);
  grid_->refresh();
  owner_.resetSolutionState();
}

void NutrientPaneBesideRatios::pasteClipboard() {
  if (!pasteGridCell(*grid_)) return;
  rowsChanged(true);
  grid_->refresh();
  owner_.resetSolutionState();
}


void NutrientPaneBesideRatios::clearCurrentCell() {
  if (!clearGridCell(*grid_)) return;
  rowsChanged(true);
  grid_->refresh();
  owner_.resetSolutionState();
}

void NutrientPaneBesideRatios::addNutrient() {
  problem::ActiveProblem& p = activeProblem();
  // The owner's other panes write back before the picker changes the problem's tables. A cancelled
  // picker (result not 1) returns without afterTablesChange.
  owner_.beforeTablesChange();
  const int result = dialogs::runNutrientPicker(p.nutrientSystem == problem::kInraSystem
                                                    ? dialogs::FeedProfile::Inra
                                                    : dialogs::FeedProfile::Standard);
  if (result != 1) return;
  owner_.afterTablesChange();
  commitOpenEdit();
  std::vector<problem::Row> rows = nutrientGridRows(*grid_);
  // The new nutrients stand at the end of the problem's table, as the grid will show them.
  for (std::size_t i = rows.size(); i < p.nutrientEntry.size(); ++i) rows.push_back(p.nutrientEntry[i]);
  setNutrientGridRows(*grid_, rows);
  rowsChanged(true);
  owner_.enableMenuCommands();
  loadNutrientDecimals();
  grid_->setFocus();
}

void NutrientPaneBesideRatios::deleteClicked() {
  if (!server_ || server_->recCount() == 0) return;
  commitOpenEdit();
  const long recno = grid_->currentRecord();
  const int column = grid_->currentColumn();
  const std::string name = rt::AllTrim(currentName(*grid_));
  // deletionRefusal can refuse a name before the user is asked to confirm.
  if (std::optional<std::string> refusal = deletionRefusal(name, true)) {
    warningBox(*refusal, "Warning...");
    return;
  }
  if (!askYesNo(deletionQuestion(name), "Warning...")) return;
  // The server row is deleted and packed before the problem's table changes. deleteNutrient gets
  // the zero-based index recno-1 and the decimals list. A positive result makes the owner drop the
  // ratio rows that name this nutrient.
  if (recno >= 1 && server_->goTo(recno) && server_->deleteRow()) {
    server_->pack();
    if (deleteNutrient(activeProblem(), static_cast<int>(recno - 1), name, decimals_) > 0) {
      owner_.delRatio(name);
    }
    problem::ActiveProblem& p = activeProblem();
    // When the problem had enough data and at most one record is left, the rows go straight into
    // the problem and the main window's menus follow.
    if (p.enoughData && server_->lastRec() <= 1) {
      writeBackNutrients(p, nutrientGridRows(*grid_), false);
      owner_.enableMenuCommands();
    }
    rowsChanged(true);
    owner_.resetSolutionState();
    // The grid stays on the same position, or on the new last record when the last one was
    // deleted.
    if (server_->recCount() > 0) server_->goTo(std::min(recno, server_->recCount()));
  }
  // The column and focus are restored even when the deletion did not happen.
  grid_->setCurrentColumn(column);
  grid_->refresh();
  grid_->setFocus();
}

void NutrientPaneBesideRatios::feedsInRation() {
  if (!server_ || server_->recCount() == 0) return;
  // Contributions need at least one solution and a nutrient other than DM. The name and the
  // current BMACOZUM value go to the dialog.
  if (activeProblem().solutionCount == 0) {
    warningBox("No solution made yet!", "Warning...");
    return;
  }
  const std::string name = currentName(*grid_);
  if (rt::AllTrim(name) == "DM") {
    warningBox("DM is not a solution limitation!", "Warning...");
    return;
  }
  dialogs::showContribution(this, name, server_->fieldText("BMACOZUM"));
}

void NutrientPaneBesideRatios::enableContextMenuItems() {
  // Only the contributions and adjustment items can change after a solution.
  const NutrientMenuState s = afterSolutionMenuState(activeProblem(), true);
  if (s.contributions) context_->setEnabled(9601, true);
  if (s.adjustment) context_->setEnabled(9599, true);
}

void NutrientPaneBesideRatios::showSolutionColumns(int activePane) {
  // The solution fields are filled in a copy of the rows from the published nutrient result, then
  // put back with notifications suspended; the current column is kept.
  std::vector<problem::Row> rows = nutrientGridRows(*grid_);
  fillSolution(rows, activeProblem(), optimizer::publishedTables().nutrientResult, true);
  const int column = grid_->currentColumn();
  server_->suspendNotification();
  setNutrientGridRows(*grid_, rows);
  server_->resetNotification();
  grid_->setCurrentColumn(column);
  grid_->refresh();
  // activePane 1 means this pane; any other value leaves the focus where it is.
  if (activePane == 1) grid_->setFocus();
}

void NutrientPaneBesideRatios::estimateNutrientRequirements() {
  // A standard-system problem offers NRC models and any other system offers INRA models. A
  // cancelled choice runs nothing.
  const std::optional<RequirementModelKind> kind =
      activeProblem().nutrientSystem == problem::kStandardSystem ? chooseNrcModel()
                                                             : chooseInraModel();
  if (kind) runEstimate(*kind);
}

bool NutrientPaneBesideRatios::runEstimate(RequirementModelKind kind) {
  // The hand-over's notices come once the grid shows the new table.
  const HandoverNoticeHold notices;
  problem::ActiveProblem& p = activeProblem();
  // The question counts, and the merge keeps, what was typed in this pane since the owner's
  // last commit (the owner's commit does the same).
  commitOpenEdit();
  // Pending edits go into the problem and the owner's flag is cleared before the hand-over reads
  // the table.
  if (owner_.nutrientsChanged()) {
    writeRowsBack();
    p.nutrientChanged = true;
    owner_.setNutrientsChanged(false);
  }
  owner_.beforeTablesChange();
  // Read before the hand-over runs. When it does not merge, refreshFromTable gets true and
  // replaces the rows rather than keeping the pane's values.
  const bool merges = handoverMerges(p);
  if (runRequirementEstimate(kind, handoverTextsFor(kind, true), false) !=
      EstimateOutcome::HandedOver) {
    return false;
  }
  owner_.afterTablesChange();
  // The shown outcome belongs to the limits before the hand-over.
  owner_.resetSolutionState();
  // The description item is enabled once the hand-over has produced animal description lines.
  if (!p.animalDescriptionLines.empty()) context_->setEnabled(9598, true);
  loadNutrientDecimals();
  owner_.enableMenuCommands();
  if (optimizer::actualDmiFromLimits(p) != 0) context_->setEnabled(9596, true);
  std::vector<problem::Row> rows = nutrientGridRows(*grid_);
  refreshFromTable(rows, p.nutrientEntry, !merges);
  server_->suspendNotification();
  setNutrientGridRows(*grid_, rows);
  server_->resetNotification();
  rowsChanged(true);
  grid_->refresh();
  grid_->setFocus();
  return true;
}

void NutrientPaneBesideRatios::showAnimalDefinition() { dialogs::showAnimalDescription(this); }

void NutrientPaneBesideRatios::showAdjustmentData() {
  const problem::ActiveProblem& p = activeProblem();
  // Adjustment data exists only for NRC; an INRA problem gets a notice instead.
  if (p.nutrientSystem == problem::kInraSystem) {
    infoBox(kNrcOnlyText, "Warning...");
    return;
  }
  commitOpenEdit();
  const auto rows = adjustmentData(p, nutrientGridRows(*grid_), {});
  // Before any solution, or for a model tag other than the two NRC tags, the method returns
  // without showing anything.
  if (p.solutionCount == 0 || (p.modelTag != problem::kTagNrc01 && p.modelTag != problem::kTagNrcBeef)) {
    return;
  }
  grid_->setFocus();
  dialogs::showAdjustments(this, rows);
}

void NutrientPaneBesideRatios::dmiSafetyMargin() {
  if (!server_ || server_->recCount() == 0) return;
  dialogs::SafetyMargin dialog;
  // The dialog must return 1. An open edit is committed so that the margin reads the current rows.
  if (prompter().runModal(dialog) != 1) return;
  commitOpenEdit();
  if (applyMarginToGrid(*grid_, dialog.marginText(), kNoDmiPaneText, "Warning...")) rowsChanged(true);
}

}  // namespace vexa::entry
