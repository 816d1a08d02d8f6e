/*
 * The nutrient data entry window: it edits a deep copy of the active problem's nutrient rows in a
 * NutrientBrowser grid backed by an ArrayServer. Edits stay in that server and set changed_, and
 * writeBack pushes the grid rows into the problem through writeBackNutrients. Solving, estimating,
 * the row commit and closing call writeBack only while changed_ is set. Menu and toolbar commands
 * arrive as symbols in runCommand, which maps its own symbols to member methods and passes the
 * rest to the frame. Menu items are switched on by number after opening, solving or estimating,
 * and registerNutrientCommands makes the window reachable from the command router.
 */
#include "entry/ui/nutrient_window.h"

#include <QApplication>
#include <QFont>

#include <array>

#include "common/command_router.h"
#include "common/message_boxes.h"
#include "common/ui/child_commands.h"
#include "common/ui/grid_clipboard.h"
#include "dialogs/picked_feeds.h"
#include "dialogs/pickers.h"
#include "dialogs/safety_margin.h"
#include "dialogs/ui/viewer_dialogs.h"
#include "entry/feed_rules.h"
#include "entry/nutrient_estimates.h"
#include "entry/nutrient_rules.h"
#include "entry/requirement_handover.h"
#include "entry/ui/animal_description_panel.h"
#include "entry/ui/nutrient_grid.h"
#include "optimizer/available_ration.h"
#include "optimizer/solution_tables.h"
#include "platform/arrays/array_server.h"
#include "platform/grid/gridmodel.h"
#include "platform/gui/icons.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/openers.h"
#include "common/data_servers.h"

namespace vexa::entry {

namespace {

using problem::activeProblem;
namespace nutrientCell = problem::nutrientCell;

// The window's template: the window name constant, its title, then its width and height.
constexpr gui::TemplateSpec kLayout{kNutrientWindowName, "Nutrient Data Entry", 693, 313};

// Header controls, each with an id, object name, kind, caption, position and size. The constructor
// finds them by object name through control(), bind() and setControlFont(), so renaming one here
// breaks those lookups.
constexpr std::array kControls = {
    gui::ControlSpec{102, "solutionCostEdit", gui::Kind::Edit, "", 4, 3, 53, 11, gui::kReadOnly},
    gui::ControlSpec{103, "optimalSolutionCostEdit", gui::Kind::Edit, "", 60, 3, 53, 11, gui::kReadOnly},
    gui::ControlSpec{104, "solutionDifferenceEdit", gui::Kind::Edit, "", 116, 3, 53, 11, gui::kReadOnly},
    gui::ControlSpec{101, "solutionStateButton", gui::Kind::PushButton, "", 16, 18, 28, 26},
    gui::ControlSpec{105, "savedSolutionCostEdit", gui::Kind::Edit, "", 60, 18, 53, 11, gui::kReadOnly},
    gui::ControlSpec{106, "savedSolutionDifferenceEdit", gui::Kind::Edit, "", 116, 18, 53, 11,
                     gui::kReadOnly},
    gui::ControlSpec{117, "manualSolutionCostEdit", gui::Kind::Edit, "", 60, 33, 53, 11, gui::kReadOnly},
    gui::ControlSpec{118, "manualSolutionDifferenceEdit", gui::Kind::Edit, "", 116, 33, 54, 11, gui::kReadOnly},
    gui::ControlSpec{119, "animalDefinitionButton", gui::Kind::PushButton, "New Animal Description", 4, 48,
                     165, 14},
    gui::ControlSpec{116, "animalDescriptionGroup", gui::Kind::GroupBox, "Animal Description:", 176, 0, 485,
                     62},
};

// Tooltips keyed by control object name; the only entry matches the animal definition button.
constexpr std::array kTips = {
    EntryTip{"animalDefinitionButton", "Animal description"},
};

using gui::MenuKind;
// Each item carries the number that enablePair and menu_->setEnabled use and the symbol runCommand
// dispatches. The items flagged true are exactly the six that enableOpening and
// enableContextMenuItems switch on by number. Both estimate items send NUTRIENT_REQ_CALC, and
// estimateNutrientRequirements picks NRC or INRA from the problem's nutrient system.
constexpr std::array kWindowMenu = {
    gui::MenuItemSpec{MenuKind::Popup, 0, 9558, "&Window", "", "", "Arrange the current window"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9559, "&Cascade", "", "WINDOWCASCADE",
                      "Arrange sub window as cascade"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9560, "&Tiled...", "", "WINDOWTILE",
                      "Arrange sub window as tiled..."},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9562, "Clo&se", "Ctrl+F4", "CLOSE",
                      "Close nutrient data entry window"},
    gui::MenuItemSpec{MenuKind::Popup, 0, 9563, "&Edit", "", "", "Editing commands"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9564, "&Cut...", "Ctrl+X", "CUT",
                      "Copy to clipboard and delete"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9565, "Co&py", "Ctrl+C", "COPY", "Copy to clipboard"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9566, "&Paste", "Ctrl+V", "PASTE", "Paste from clipboard"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9568, "&Add Nutrient", "", "ADDNUTRIENT",
                      "Add nutrients from reference matrix"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9569, "&Delete Nutrient", "", "deleteButton",
                      "Delete selected nutrient row"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9571, "DMI &Safety Margins", "", "DMISAFETYMARGIN",
                      "Provide safety margins for Dry Matter Intake", true},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9573, "&NRC-NRQ Estimates", "", "NUTRIENT_REQ_CALC",
                      "NRC-Nutrient requirement estimates", true},
    gui::MenuItemSpec{MenuKind::Item, 1, 9574, "&INRA-NRQ Estimates", "", "NUTRIENT_REQ_CALC",
                      "NRA 2018 nutrient requirement estimates", true},
    gui::MenuItemSpec{MenuKind::Popup, 0, 9575, "&Status Info", "", ""},
    gui::MenuItemSpec{MenuKind::Item, 1, 9576, "&Animal Description", "", "ANIMALDEFSHOW",
                      "See animal description data", true},
    gui::MenuItemSpec{MenuKind::Item, 1, 9577, "&Ration Adjustment Data", "", "ADJUSTMENTDATA",
                      "See post-solution ration TDN, EE and forage NDF rates", true},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9579, "Feed Ing. Contribution &Rates", "",
                      "HYMADKATILIYOR",
                      "See the relative (%) contribution of feed ingredients to the selected "
                      "nutrient",
                      true},
};
constexpr EntryHelpTips kHelpTips{"Help", "Contents list", "About Vexa_Qlv 2.7"};
// The shared tools block starts at 9580 and the help block at 9585; the 9581 item that
// enableOpening turns on for a solution lies in the tools block.
constexpr auto kMenu = joined(kWindowMenu,
                              entryToolsMenu(9580, "Ask for solution...", "WIN_CALCULATOR",
                                              "Call windows calculator"),
                              entryHelpMenu(9585, kHelpTips));
// Toolbar buttons reuse the menu numbers (9562 close, 9564 to 9566 clipboard, 9568 and 9569 add
// and delete), so a button and its menu item fire the same command.
constexpr std::array kWindowToolbar = {
    gui::ToolbarButtonSpec{9562, "STD_CLOSE", "Close the window"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{9564, "STD_CUT", "Cut"},
    gui::ToolbarButtonSpec{9565, "STD_COPY", "Copy"},
    gui::ToolbarButtonSpec{9566, "STD_PASTE", "Paste"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{9568, "STD_ADD", "Add nutrient"},
    gui::ToolbarButtonSpec{9569, "STD_DELETE", "Delete selected nutrient row"},
};
constexpr auto kToolbar = joined(kWindowToolbar, entryToolbarEnd(9580, "Solution", 9585));
constexpr auto kKeys = entryKeys(9564, 9585);

// Reads field 1 of the grid's current record as the nutrient name. It returns an empty string when
// there is no server, when the record lies outside 1..recCount, or when the field holds no string.
// For example, with 5 records and current record 6 it returns "".
std::string currentName(const grid::Grid& grid) {
  const ArrayServer* s = grid.server();
  const long recno = grid.currentRecord();
  if (!s || recno < 1 || recno > s->recCount()) return {};
  const ArrayValue v = s->valueAt(recno, 1);
  const auto* name = std::get_if<std::string>(&v);
  return name ? *name : std::string();
}

// The program's reference matrix as feed key -> group, for the roughage NDF ratio.
std::optional<std::vector<std::pair<std::string, std::string>>> matrixGroups() {
  // Returns nullopt when the matrix can't be opened, so a caller can tell that apart from a matrix
  // with no rows; the server is closed only on the path that opened it.
  if (!problem::openStandardReferenceMatrix()) return std::nullopt;
  std::vector<std::pair<std::string, std::string>> groups;
  EncipheredTableServer& matrix = *problem::referenceMatrixServer;
  dbf::Table& t = matrix.table();
  for (t.goTop(); !t.eof(); t.skip()) {
    // Deleted records are skipped; the key and group are trimmed, and a missing field becomes an
    // empty string.
    if (t.deleted()) continue;
    groups.emplace_back(rt::AllTrim(matrix.readField("YM_ADI").value_or("")),
                        rt::AllTrim(matrix.readField("GRUBU").value_or("")));
  }
  problem::closeServer(problem::referenceMatrixServer);
  return groups;
}

}  // namespace

// The controls are built first, so the font, bind and style calls below can find them by name. The
// grid comes after the header, and finishSetup runs last, once the grid and menus exist.
NutrientEntryWindow::NutrientEntryWindow(gui::ShellServices& shell, QWidget* parent)
    : gui::ChildWindow(kLayout, parent), EntryFrame(this), shell_(shell) {
  build(kControls);
  setWindowIcon(gui::NutrientEntryIcon());
  setUpHeader({.tips = kTips, .notSolvedTip = QStringLiteral("No solution made")});
  state_.resetSolutionState();
  bind(QStringLiteral("animalDefinitionButton"), &NutrientEntryWindow::animalDefinitionClicked);
  setControlFont(QStringLiteral("animalDescriptionGroup"), QFont(QStringLiteral("Microsoft Sans Serif"), 9));
  // The description panel is created only if the group box exists; showAnimalDescriptionLabels
  // checks description_ before using it.
  if (QWidget* box = control(QStringLiteral("animalDescriptionGroup"))) {
    box->setStyleSheet(QStringLiteral("QGroupBox { background-color: rgb(128, 255, 0); }"));
    description_ = new AnimalDescriptionPanel(box, QFont(QStringLiteral("Calibri"), 10, QFont::Bold));
    description_->setLines({}, QStringLiteral("No animal description"));
  }
  setControlFont(QStringLiteral("animalDefinitionButton"),
                 QFont(QStringLiteral("Microsoft Sans Serif"), 9, QFont::Bold));

  grid_ = new NutrientBrowser(this, surface());
  grid_->setObjectName(QStringLiteral("nutrientGrid"));
  // The grid sits below the header, which ends at 62 in layout units; units() converts layout
  // units to pixels.
  grid_->setGeometry(units().toPixels(4, 66, 672, 233));
  // On a small screen the description frame and the grid narrow with the window: the frame's
  // lines scroll sideways in it.
  if (QWidget* box = control(QStringLiteral("animalDescriptionGroup"))) {
    followSize(box, QSize(units().toPixelsX(160), box->height()));
  }
  followSize(grid_, units().toPixels(240, 100));
  // Delete clears only the current cell; removing a whole row goes through the deleteButton
  // command.
  grid_->bindKey(Qt::Key_Delete, Qt::NoModifier, [this] { clearCurrentCell(); });

  setMenu(kMenu, kToolbar, kKeys);
  setContextMenu(nutrientContextMenu(), grid_);
  finishSetup();
}

NutrientEntryWindow::~NutrientEntryWindow() = default;

void NutrientEntryWindow::runCommand(const std::string& symbol) {
  using Method = void (NutrientEntryWindow::*)();
  // Symbols not in this table fall through to runFrameCommand. The same member can be reached from
  // the menu, the toolbar and the context menu, because all of them send these symbols.
  static const std::pair<const char*, Method> own[] = {
      {"CUT", &NutrientEntryWindow::cutSelection},
      {"COPY", &NutrientEntryWindow::copySelection},
      {"PASTE", &NutrientEntryWindow::pasteClipboard},
      {"ADDNUTRIENT", &NutrientEntryWindow::addNutrient},
      {"deleteButton", &NutrientEntryWindow::deleteClicked},
      {"DMISAFETYMARGIN", &NutrientEntryWindow::dmiSafetyMargin},
      {"NUTRIENT_REQ_CALC", &NutrientEntryWindow::estimateNutrientRequirements},
      {"ANIMALDEFSHOW", &NutrientEntryWindow::showAnimalDefinition},
      {"ADJUSTMENTDATA", &NutrientEntryWindow::showAdjustmentData},
      {"HYMADKATILIYOR", &NutrientEntryWindow::feedsInRation},
      {"solveButton", &NutrientEntryWindow::solveClicked},
  };
  if (!runOwnCommand(*this, own, symbol)) runFrameCommand(symbol);
}

// Shows the solution state and costs, then builds the server from the problem's nutrient rows,
// installs the grid hooks, loads decimals and enables menus. Decimals must be loaded before the
// grid shows values that use hooks.decimals.
void NutrientEntryWindow::finishSetup() {
  problem::ActiveProblem& p = activeProblem();
  state_.showSolutionState();
  costsAndDifferences();
  // A deep copy: the grid never edits the active problem directly.
  server_ = std::make_shared<ArrayServer>(nutrientGroupStructure(), nutrientArrayRows(p.nutrientEntry));
  grid_->use(server_);
  NutrientGridHooks hooks;
  hooks.changed = [this] { changed_ = true; };
  hooks.solutionOutdated = [this] { state_.resetSolutionState(); };
  // Record numbers are 1-based: record 3 reads decimals_[2]. A record outside decimals_ falls back
  // to 4 decimals.
  hooks.decimals = [this](long recno) {
    const auto i = static_cast<std::size_t>(recno - 1);
    return recno >= 1 && i < decimals_.size() ? decimals_[i] : 4;
  };
  setUpNutrientGrid(*grid_, hooks);
  grid_->setFocus();
  loadNutrientDecimals();
  enableOpening();
  if (!p.animalDescriptionLines.empty()) showAnimalDescriptionLabels();
}

// Switches on the same command in the window menu and in the context menu, for example 9573 and
// 9603 for the NRC estimates.
void NutrientEntryWindow::enablePair(int windowItem, int contextItem) {
  menu_->setEnabled(windowItem, true);
  context_->setEnabled(contextItem, true);
}

// Only enables items and never disables them. The state depends on the problem, on whether a
// problem file server is open and on the DMI taken from the limits.
void NutrientEntryWindow::enableOpening() {
  const problem::ActiveProblem& p = activeProblem();
  const NutrientMenuState s =
      openingMenuState(p, p.problemFileServer != nullptr, optimizer::actualDmiFromLimits(p));
  if (s.solution) menu_->setEnabled(9581, true);
  if (s.nrcEstimates) enablePair(9573, 9603);
  if (s.inraEstimates) enablePair(9574, 9604);
  if (s.description) enablePair(9576, 9598);
  if (s.margins) enablePair(9571, 9596);
  if (s.contributions) enablePair(9579, 9601);
  if (s.adjustment) enablePair(9577, 9599);
}

// Of the grid flags, only rowsChanged matters here; every other flag is ignored.
void NutrientEntryWindow::setGridFlag(GridFlag flag) {
  if (flag == GridFlag::rowsChanged) changed_ = true;
}

void NutrientEntryWindow::loadNutrientDecimals() {
  decimals_ = entry::loadNutrientDecimals(activeProblem().nutrientNames, nutrientDefinitions());
}

void NutrientEntryWindow::copySelection() { copyGridCell(*grid_); }

void NutrientEntryWindow::cutSelection() { afterGridEdit(*grid_, cutGridCell(*grid_)); }

void NutrientEntryWindow::pasteClipboard() { afterGridEdit(*grid_, pasteGridCell(*grid_)); }


void NutrientEntryWindow::clearCurrentCell() { afterGridEdit(*grid_, clearGridCell(*grid_)); }

// The picker returns 1 when it took nutrients. The grid then appends the problem rows past its own
// record count: with m=10 and n=13, records 11 to 13 are filled from nutrientEntry[10] to
// nutrientEntry[12].
void NutrientEntryWindow::addNutrient() {
  problem::ActiveProblem& p = activeProblem();
  const int result = dialogs::runNutrientPicker(p.nutrientSystem == problem::kInraSystem
                                                    ? dialogs::FeedProfile::Inra
                                                    : dialogs::FeedProfile::Standard);
  if (result != 1) return;
  // Commits an open edit first, so appending records doesn't lose the value being typed.
  if (grid_->isEditing()) grid_->commitEdit();
  const auto n = static_cast<long>(p.nutrientEntry.size());
  const long m = server_->recCount();
  // Notifications stay suspended for the whole batch and are reset before the refresh, so the grid
  // redraws once.
  server_->suspendNotification();
  std::vector<int> failed;
  for (long i = m + 1; i <= n; ++i) {
    bool appended = false;
    // Each append is tried up to three times; a row that still fails is remembered by its
    // zero-based problem index.
    for (int attempt = 0; attempt < 3 && !appended; ++attempt) appended = server_->append();
    if (!appended) {
      failed.push_back(static_cast<int>(i - 1));
      continue;
    }
    const problem::Row& row = p.nutrientEntry[static_cast<std::size_t>(i - 1)];
    for (int f = 1; f <= server_->fieldCount(); ++f) {
      const auto c = static_cast<std::size_t>(f - 1);
      // Fields beyond the row's length are filled with blanks kNumberWidth wide.
      server_->fieldPut(f, c < row.size() ? row[c] : std::string(problem::kNumberWidth, ' '));
    }
    server_->commit();
  }
  // A nutrient the grid could not take leaves the problem again, so that grid and problem stay
  // in step (the write-back is by position).
  for (auto it = failed.rbegin(); it != failed.rend(); ++it) p.removeNutrientAt(*it);
  changed_ = true;
  shell_.updateMenuState();
  loadNutrientDecimals();
  server_->resetNotification();
  if (!failed.empty()) warningBox("Adding record failed...\n\nThen try again!", "Warning...");
  grid_->refresh();
  grid_->setFocus();
}

// Commits an open edit, then asks deletionRefusal whether the named nutrient may go, and finally
// asks the user. The problem row is removed by the zero-based index recno-1, and decimals_ is
// passed along so it stays aligned with the rows.
void NutrientEntryWindow::deleteClicked() {
  if (!server_ || server_->recCount() == 0) return;
  if (grid_->isEditing()) grid_->commitEdit();
  const long recno = grid_->currentRecord();
  const int column = grid_->currentColumn();
  const std::string name = rt::AllTrim(currentName(*grid_));
  if (std::optional<std::string> refusal = deletionRefusal(name)) {
    warningBox(*refusal, "Warning...");
    return;
  }
  if (!askYesNo(deletionQuestion(name), "Warning...")) return;
  if (recno >= 1 && server_->goTo(recno) && server_->deleteRow()) {
    server_->pack();
    deleteNutrient(activeProblem(), static_cast<int>(recno - 1), name, decimals_);
    closeMatrixForms();
    changed_ = true;
    state_.resetSolutionState();
    // The cursor stays on the same record number, or moves to the new last record: deleting record
    // 5 of 5 leaves record 4 current.
    if (server_->recCount() > 0) server_->goTo(std::min(recno, server_->recCount()));
  }
  // The column is restored because the delete and the refresh may move the cursor.
  grid_->setCurrentColumn(column);
  grid_->refresh();
  grid_->setFocus();
}

void NutrientEntryWindow::closeMatrixForms() {
  problem::ActiveProblem& p = activeProblem();
  // Acts only while the problem had enough data and the grid has at most one record left.
  if (!p.enoughData || server_->lastRec() > 1) return;
  // The problem can no longer be solved: the rows go back at once and the menus follow.
  writeBackNutrients(p, nutrientGridRows(*grid_), false);
  shell_.updateMenuState();
}

// Needs a saved solution and refuses the DM row. It shows the contribution dialog for the current
// nutrient together with one field's text from its record.
void NutrientEntryWindow::feedsInRation() {
  if (!server_ || server_->recCount() == 0) return;
  if (activeProblem().solutionCount == 0) {
    warningBox("No solution yet!", "Warning...");
    return;
  }
  const std::string name = currentName(*grid_);
  if (rt::AllTrim(name) == "DM") {
    warningBox("DM is not a solution limitation!", "Warning...");
    return;
  }
  dialogs::showContribution(this, name, server_->fieldText("BMACOZUM"));
}

// After a solve only the contribution, description and adjustment items are switched on; the
// estimate and margin items are left as they were.
void NutrientEntryWindow::enableContextMenuItems() {
  const NutrientMenuState s = afterSolutionMenuState(activeProblem());
  if (s.contributions) enablePair(9579, 9601);
  if (s.description) enablePair(9576, 9598);
  if (s.adjustment) enablePair(9577, 9599);
}

// Commits the open edit and the server's pending record before reading the grid rows, so the last
// typed value reaches the problem; after that the copy and the problem agree, so changed_ is
// cleared.
void NutrientEntryWindow::writeBack() {
  if (grid_->isEditing()) grid_->commitEdit();
  server_->commit();
  writeBackNutrients(activeProblem(), nutrientGridRows(*grid_));
  changed_ = false;
}

// Writes back only when something changed. The clipboard is cleared in both cases.
void NutrientEntryWindow::writeRowsBack() {
  if (changed_ && server_) writeBack();
  gridClipboard().clear();
}

// Same as writeRowsBack, but it also closes the server, so it must be the last call on the grid's
// data.
void NutrientEntryWindow::writeRowsBackOnClose() {
  if (changed_ && server_) writeBack();
  if (server_) server_->close();
  gridClipboard().clear();
}

// solve runs the write-back step only if changed_ is set. If solving fails or is cancelled,
// nothing else happens.
void NutrientEntryWindow::solveClicked() {
  EntrySolveSteps steps;
  steps.writeBack = [this] {
    if (changed_) writeBack();
  };
  if (!solve(steps)) return;
  enableContextMenuItems();
  const problem::ActiveProblem& p = activeProblem();
  // Solution columns are filled into a copy of the rows, and the copy is set back with
  // notifications suspended; the column and focus are restored afterwards.
  std::vector<problem::Row> rows = nutrientGridRows(*grid_);
  fillSolution(rows, p, optimizer::publishedTables().nutrientResult);
  const int column = grid_->currentColumn();
  server_->suspendNotification();
  setNutrientGridRows(*grid_, rows);
  server_->resetNotification();
  grid_->setCurrentColumn(column);
  grid_->refresh();
  grid_->setFocus();
  // Lets queued events run before the handler returns.
  QApplication::processEvents();
}

// Both estimate menu items and the animal definition button lead here; the problem's nutrient
// system chooses the model family.
void NutrientEntryWindow::estimateNutrientRequirements() {
  if (activeProblem().nutrientSystem == problem::kStandardSystem) {
    estimateNrcRequirements();
  } else {
    estimateInraRequirements();
  }
}

void NutrientEntryWindow::estimateNrcRequirements() {
  // Returns without changes when the model dialog gives no model.
  if (std::optional<RequirementModelKind> kind = chooseNrcModel()) runEstimate(*kind);
}

void NutrientEntryWindow::estimateInraRequirements() {
  if (std::optional<RequirementModelKind> kind = chooseInraModel()) runEstimate(*kind);
}

bool NutrientEntryWindow::runEstimate(RequirementModelKind kind) {
  // The hand-over's notices come once the grid shows the new table.
  const HandoverNoticeHold notices;
  problem::ActiveProblem& p = activeProblem();
  // The question counts, and the merge keeps, what was typed since the last write-back.
  if (grid_->isEditing()) grid_->commitEdit();
  if (changed_) writeBack();
  // Whether the hand-over merges must be read before it runs, because the hand-over replaces the
  // table that the answer depends on.
  const bool merges = handoverMerges(p);
  if (runRequirementEstimate(kind, handoverTextsFor(kind, false), true) !=
      EstimateOutcome::HandedOver) {
    // Any outcome other than HandedOver leaves changed_ and the grid untouched.
    return false;
  }
  changed_ = true;
  // The shown outcome belongs to the limits before the hand-over.
  state_.resetSolutionState();
  if (!p.animalDescriptionLines.empty()) {
    enablePair(9576, 9598);
    showAnimalDescriptionLabels();
  }
  loadNutrientDecimals();
  shell_.updateMenuState();
  // The DMI margin item is enabled only when the new limits give a nonzero DMI.
  if (optimizer::actualDmiFromLimits(p) != 0) enablePair(9571, 9596);
  // The grid follows the new table by position; a replaced table leaves no old record.
  std::vector<problem::Row> rows = nutrientGridRows(*grid_);
  refreshFromTable(rows, p.nutrientEntry, !merges);
  const int column = grid_->currentColumn();
  server_->suspendNotification();
  setNutrientGridRows(*grid_, rows);
  server_->resetNotification();
  changed_ = true;
  grid_->setCurrentColumn(column);
  grid_->refresh();
  grid_->setFocus();
  return true;
}

// Shows the placeholder text when the problem has no description lines.
void NutrientEntryWindow::showAnimalDescriptionLabels() {
  if (description_) description_->setLines(activeProblem().animalDescriptionLines, QStringLiteral("No animal description"));
}

void NutrientEntryWindow::showAnimalDefinition() { dialogs::showAnimalDescription(this); }

void NutrientEntryWindow::animalDefinitionClicked() { estimateNutrientRequirements(); }

// INRA problems get a notice instead. Otherwise a solution and one of the two NRC model tags are
// needed, and if either is missing the method returns silently.
void NutrientEntryWindow::showAdjustmentData() {
  const problem::ActiveProblem& p = activeProblem();
  if (p.nutrientSystem == problem::kInraSystem) {
    infoBox(kNrcOnlyText, "Warning...");
    return;
  }
  if (p.solutionCount == 0 || (p.modelTag != problem::kTagNrc01 && p.modelTag != problem::kTagNrcBeef)) {
    return;
  }
  if (grid_->isEditing()) grid_->commitEdit();
  // matrixGroups is passed as a function, not as its result, so adjustmentData decides whether and
  // when the reference matrix is read.
  dialogs::showAdjustments(this, adjustmentData(p, nutrientGridRows(*grid_), matrixGroups));
}

void NutrientEntryWindow::dmiSafetyMargin() {
  if (!server_ || server_->recCount() == 0) return;
  dialogs::SafetyMargin dialog;
  // A dialog result other than 1 leaves the grid unchanged.
  if (prompter().runModal(dialog) != 1) return;
  if (grid_->isEditing()) grid_->commitEdit();
  // changed_ is set only when applyMarginToGrid reports that it wrote the margin; kNoDmiText is
  // the warning it may show instead.
  if (applyMarginToGrid(*grid_, dialog.marginText(), kNoDmiText, "Warning...")) changed_ = true;
}

void NutrientEntryWindow::showContextHelp() { showWindowHelp(*this, "Nutrient Data"); }

// The shell is captured by reference, so it must outlive the router entry. The factory runs only
// when the shell decides to build a window.
void registerNutrientCommands(CommandRouter& router, gui::ShellServices& shell) {
  router.add("NUTRIENT_ENTRY", [&shell] {
    shell.openDataWindow(kNutrientWindowName, gui::ShellServices::Opening::Single,
                         [&shell] { return new NutrientEntryWindow(shell); });
  });
}

}  // namespace vexa::entry
