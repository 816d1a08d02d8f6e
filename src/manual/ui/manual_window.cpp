/*
 * Runs the manual formulation child window. It has a feed grid, where the user types an amount for
 * each feed, and a result grid of totals, requirements and differences; each grid has an
 * ArrayServer built from the active problem. Typed edits, clipboard commands and Delete all go
 * through the feed grid's edit rules or clipboardDone into ManualState, which records that amounts
 * changed and that the results are stale. Calculate copies both servers' rows, lets
 * manual::calculateRation fill them, and puts them back without change notifications. Get Report
 * calculates first when needed and then writes a report from the grids. The first close request
 * writes changed amounts back into the active problem, and the stock flags stored there lock and
 * colour feed rows.
 */
#include "manual/ui/manual_window.h"

#include <QApplication>
#include <QFont>
#include <QMdiArea>
#include <QMenu>
#include <QScrollBar>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

#include "common/command_ids.h"
#include "common/data_servers.h"
#include "common/number_text.h"
#include "common/settings_store.h"
#include "common/message_boxes.h"
#include "common/turkish_text.h"
#include "common/ui/about_folder.h"
#include "common/ui/child_commands.h"
#include "common/ui/grid_clipboard.h"
#include "dialogs/ui/viewer_dialogs.h"
#include "manual/manual_calc.h"
#include "manual/manual_reports.h"
#include "operations/report_heading.h"
#include "optimizer/report_parameters.h"
#include "platform/arrays/array_server.h"
#include "platform/grid/grid.h"
#include "platform/grid/gridmodel.h"
#include "platform/gui/icons.h"
#include "platform/prompt/clock.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/dates.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "platform/win/external_programs.h"
#include "problem/active_problem.h"
#include "problem/matrix_edits.h"
#include "problem/units.h"
#include "version.h"

namespace vexa::manual {

namespace {

using problem::activeProblem;

// The window's template: its name, its title and its size.
constexpr gui::TemplateSpec kLayout{kManualWindowName, "Manual Solution Window", 781, 384};

// Amount text is blue, out-of-stock feed rows are cyan, negative results are red, and the caption
// rows are green.
const QColor kBlue(0, 0, 255);
const QColor kCyan(0, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

using gui::MenuKind;
// The window's menu (kMenu) with its toolbar and keys.
constexpr std::array kMenu = {
    gui::MenuItemSpec{MenuKind::Popup, 0, 9962, "&Window", "", "", "Arrange the window"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9963, "&Cascade", "", "WINDOWCASCADE",
                      "Arrange sub window as cascade"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9964, "&Tiled...", "", "WINDOWTILE",
                      "Arrange sub window as tiled"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9966, "Clo&se...", "", "CLOSE", "Close window"},
    gui::MenuItemSpec{MenuKind::Popup, 0, 9967, "&Edit", "", "", "Edit process"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9968, "&Cut...", "Ctrl+X", "CUT",
                      "Copy to clipboard and delete"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9969, "Co&py", "Ctrl+C", "COPY", "Copy to clipboard"},
    gui::MenuItemSpec{MenuKind::Item, 1, 32011, "&Paste", "Ctrl+V", "PASTE",
                      "Paste from clipboard"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9972, "In Stock (Y/N)", "", "FEEDSTOCKCHECK",
                      "Mark(Y/N)  the selected feed ingredient's stock status"},
    gui::MenuItemSpec{MenuKind::Popup, 0, 9973, "&Tools", "", ""},
    gui::MenuItemSpec{MenuKind::Item, 1, 9974, "&Calculator", "", "WIN_CALCULATOR",
                      "Call Windows calculator"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9976, "Cal&culate", "", "MAN_CALCULATE", "Run account"},
    gui::MenuItemSpec{MenuKind::Item, 1, kAutomaticItem, "&Automatic", "", "AUTOCALC_TOGGLE",
                      "Toggle automatic calculation"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9979, "&Get Report...", "", "MAN_REPORT",
                      "Get a manual solution report"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, kAnimalDescriptionItem, "&Animal Description", "",
                      "ANIMALDEFSHOW", "See animal description data", true},
    gui::MenuItemSpec{MenuKind::Popup, 0, 9982, "&Help", "", ""},
    gui::MenuItemSpec{MenuKind::Item, 1, 9983, "&Index", "F1", "HELPINDEX", "Help index"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9984, "&Help Contents", "F2", "HELPCONTENTS",
                      "Contents list"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9985, "&Context Help", "F3", "CONTEXTHELP",
                      "Related help"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9987, "&About...", "", "ABOUT",
                      "About " VEXA_PROGRAM_TITLE},
};
// Each toolbar button carries the id of a menu item, so it runs the same command symbol as that
// item.
constexpr std::array kToolbar = {
    gui::ToolbarButtonSpec{9966, "STD_CLOSE", "Close window"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{9968, "STD_CUT", "Cut"},
    gui::ToolbarButtonSpec{9969, "STD_COPY", "Copy"},
    gui::ToolbarButtonSpec{32011, "STD_PASTE", "Paste from clipboard"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{9974, "STD_CALC", "Calculator"},
    gui::ToolbarButtonSpec{9976, "RUNMODE", "Calculate"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{9979, "STD_PRINT", "Get report"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{9983, "STD_HELP", "Help index"},
};
// Keys bound to the ids of the clipboard and help items of kMenu.
constexpr std::array kKeys = {
    gui::AcceleratorSpec{"Ctrl+X", 9968}, gui::AcceleratorSpec{"Ctrl+C", 9969},
    gui::AcceleratorSpec{"Ctrl+V", 32011}, gui::AcceleratorSpec{"F1", 9983},
    gui::AcceleratorSpec{"F2", 9984},     gui::AcceleratorSpec{"F3", 9985},
};
// The context menus of the feed grid (kFeedContext) and of the result grid (kResultContext).
constexpr std::array kFeedContext = {
    gui::MenuItemSpec{MenuKind::Popup, 0, 9964, "&Edit", "", ""},
    gui::MenuItemSpec{MenuKind::Item, 1, 9965, "&Cut...", "", "CUT",
                      "Copy to clipboard and delete"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9966, "Co&py", "", "COPY", "Copy to clipboard"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9967, "&Paste", "", "PASTE", "Paste from clipboard"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9969, "In &Stock (Y/N)", "", "FEEDSTOCKCHECK",
                      "Set stock mark (Y/N) for the selected feed ingredient..."},
};
constexpr std::array kResultContext = {
    gui::MenuItemSpec{MenuKind::Popup, 0, 10028, "&Calculate", "", ""},
    gui::MenuItemSpec{MenuKind::Item, 1, 10029, "&Calculate", "", "MAN_CALCULATE", "Run account"},
    gui::MenuItemSpec{MenuKind::Item, 1, kAutomaticContextItem, "&Automatic", "",
                      "AUTOCALC_TOGGLE", "Toggle automatic calculation on/off"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 10032, "&Get Report", "", "MAN_REPORT",
                      "Get manual account report"},
};

// Width of a column in characters: its field or its longest caption line, whichever is wider.
int captionWidth(const std::string& caption) {
  // Captions hold lines separated by CR LF. Each line is measured with rt::Len and the widest
  // wins, so "Dry\r\nMatter %" gives 8. An empty caption gives 0.
  int widest = 0;
  std::size_t from = 0;
  while (from <= caption.size()) {
    std::size_t at = caption.find("\r\n", from);
    if (at == std::string::npos) at = caption.size();
    widest = std::max(widest, rt::Len(caption.substr(from, at - from)));
    from = at + 2;
  }
  return widest;
}

// The look shared by both grids: bold centred captions 32 high on green, light grey grid lines,
// the first two columns frozen, and grey for rows with an odd record number.
void applyLook(grid::Grid& g) {
  grid::CellStyle caption;
  caption.background = kGreen;
  caption.border = Qt::black;
  caption.font = QFont(QStringLiteral("Arial"), 8, QFont::Bold);
  caption.alignment = Qt::AlignCenter;
  g.setCaptionStyle(caption);
  g.setCaptionHeight(32);
  g.setGridLineColor(QColor(190, 190, 190));
  g.setFrozenColumns(2);
  g.addRowColor({[](const grid::RowContext& r) { return r.recno % 2 == 1; }, std::nullopt,
                 QColor(128, 128, 128)});
}

// A record below 1, or past the end of the stock list, counts as in stock. Such rows stay editable
// and are not coloured.
bool inStock(long recno) {
  const std::vector<bool>& stock = activeProblem().feedInStock;
  const auto i = static_cast<std::size_t>(recno - 1);
  return recno < 1 || i >= stock.size() || stock[i];
}

}  // namespace

// The captions are read first because the setup of each grid sizes its columns from both grids'
// captions. The grids, the menu and both context menus must exist before the grids are set up and
// linked.
ManualSolutionWindow::ManualSolutionWindow(gui::ShellServices& shell, std::function<void()> showReport,
                                   QWidget* parent)
    : gui::ChildWindow(kLayout, parent), shell_(shell), showReport_(std::move(showReport)) {
  setWindowIcon(gui::ApplicationIcon());
  const problem::ActiveProblem& p = activeProblem();
  feedCaptions_ = feedCaptions(p);
  resultCaptions_ = resultCaptions(p);

  feed_ = new ManualFeedBrowser(this, surface());
  feed_->setObjectName(QStringLiteral("feedGrid"));
  feed_->setGeometry(units().toPixels(4, 3, 772, 281));
  // Delete clears the cell by the same path as cut and paste: it counts as an amount change, but
  // no automatic calculation follows it.
  feed_->bindKey(Qt::Key_Delete, Qt::NoModifier, [this] { clearCurrentCell(); });
  result_ = new grid::Grid(surface());
  result_->setObjectName(QStringLiteral("resultGrid"));
  result_->setGeometry(units().toPixels(4, 288, 772, 77));
  // Each grid its own name for a screen reader (the window's title would name both alike).
  feed_->setAccessibleName(QStringLiteral("Feed ingredients"));
  result_->setAccessibleName(QStringLiteral("Results"));

  auto menu = std::make_unique<gui::CommandSet>(this, kMenu, kToolbar, kKeys);
  menu->setDispatcher([this](const std::string& symbol) { runCommand(symbol); });
  menu_ = menu.get();
  setCommands(std::move(menu));
  feedContext_ = new gui::CommandSet(this, kFeedContext);
  feedContext_->setDispatcher([this](const std::string& symbol) { runCommand(symbol); });
  resultContext_ = new gui::CommandSet(this, kResultContext);
  resultContext_->setDispatcher([this](const std::string& symbol) { runCommand(symbol); });
  // A right-click pops up the first menu of the grid's own command set at the pointer's position.
  const auto attach = [](grid::Grid* g, gui::CommandSet* set) {
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(g, &QWidget::customContextMenuRequested, g, [g, set](const QPoint& at) {
      if (!set->menus().empty()) set->menus().front()->popup(g->mapToGlobal(at));
    });
  };
  attach(feed_, feedContext_);
  attach(result_, resultContext_);

  setUpFeedGrid();
  setUpResultGrid();
  linkGrids();
  // Animal Description is enabled only when the active problem has description lines.
  menu_->setEnabled(kAnimalDescriptionItem, !p.animalDescriptionLines.empty());
  feed_->setFocus();
}

ManualSolutionWindow::~ManualSolutionWindow() = default;

void ManualSolutionWindow::setUpFeedGrid() {
  problem::ActiveProblem& p = activeProblem();
  // feedRows takes the problem as non-const because it may fill manualFeedAmounts with blank
  // amounts before the rows are built.
  feedServer_ = std::make_shared<ArrayServer>(feedFields(p), toArray(feedRows(p)));
  feed_->use(feedServer_);
  std::vector<grid::Column> columns;
  const std::vector<ArrayField> fields = feedFields(p);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    grid::Column c = grid::Column::data(fields[i].name, feedCaptions_[i]);
    // Each width is the largest of the field length and the captions of this column in both grids,
    // so a feed column and its result column are the same width and stay aligned while they scroll
    // together.
    c.width = std::max({fields[i].length, captionWidth(feedCaptions_[i]),
                        i < resultCaptions_.size() ? captionWidth(resultCaptions_[i]) : 0});
    c.alignment = i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter;
    if (fields[i].name == kFeedAmount) {
      c.editable = true;
      c.textColor = kBlue;
      // A paste takes what typing takes: a number without a sign, else nothing is stored.
      c.paste = [](const grid::CellContext&, const std::string& clip) -> std::optional<std::string> {
        if (!isUnsignedNumberText(clip)) {
          errorBox(kPasteNotNumberText);
          return std::nullopt;
        }
        return clip;
      };
    }
    columns.push_back(std::move(c));
  }
  feed_->setColumns(std::move(columns));

  grid::EditRules rules;
  // Editing starts only on rows that are in stock.
  rules.start = [](const grid::CellContext& ctx) { return inStock(ctx.recno); };
  rules.typing = [](const grid::CellContext&, const std::string& text) { return typedNumber(text, false); };
  // Runs as an edit ends. Unchanged cells, and fields other than the amount, are stored as typed.
  rules.end = [this](const grid::CellContext& ctx, const std::string& typed, bool changed) {
    if (!changed || ctx.field != kFeedAmount) return typed;
    // An amount is never negative: a minus that reached the cell (a paste) is refused with the
    // tone and the cell keeps its amount.
    if (typed.find('-') != std::string::npos) {
      playErrorTone();
      return ctx.server.fieldText(ctx.field);
    }
    // An accepted amount marks the state changed and stale, and is stored after normalQuantity
    // with 3.
    state_.amountChanged();
    return normalQuantity(typed, 3);
  };
  // The model is told the row changed so that it redraws after the store.
  rules.afterStore = [this](const grid::CellContext& ctx) {
    feed_->model()->recordChanged(ctx.recno);
    // Automatic follows a committed edit, not the clipboard commands.
    if (!clipboardRunning_ && isAutomaticCalculationOn()) calculateRation();
  };
  feed_->setEditRules(std::move(rules));
  // Out-of-stock rows are coloured cyan. The same inStock test locks them against editing.
  feed_->addRowColor({[](const grid::RowContext& r) { return !inStock(r.recno); }, kCyan,
                      std::nullopt});
  applyLook(*feed_);
  feed_->setCurrentColumn(2);
  feed_->refresh();
}

void ManualSolutionWindow::setUpResultGrid() {
  const problem::ActiveProblem& p = activeProblem();
  resultServer_ = std::make_shared<ArrayServer>(resultFields(p), toArray(resultRows(p)));
  result_->use(resultServer_);
  std::vector<grid::Column> columns;
  const std::vector<ArrayField> fields = resultFields(p);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    grid::Column c = grid::Column::data(fields[i].name, resultCaptions_[i]);
    c.width = std::max({fields[i].length, captionWidth(resultCaptions_[i]),
                        i < feedCaptions_.size() ? captionWidth(feedCaptions_[i]) : 0});
    c.alignment = i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter;
    // From the DM intake column on, any cell whose value is negative, such as a difference, is
    // coloured red.
    if (i >= static_cast<std::size_t>(kDmiCell)) {
      c.colors.push_back({[](const grid::RowContext& r) { return rt::Val(r.text) < 0; }, kRed,
                          std::nullopt});
    }
    columns.push_back(std::move(c));
  }
  result_->setColumns(std::move(columns));
  applyLook(*result_);
  result_->setCurrentColumn(2);
  result_->refresh();
  // Focus goes back to the feed grid, where the amounts are typed.
  feed_->setFocus();
}

void ManualSolutionWindow::linkGrids() {
  // The feed grid takes the height the window has; the result grid keeps room for its three
  // rows under it, at the full width, as the window is resized or maximised.
  if (!surface()->layout()) {
    // The grids follow the window's size (the form's full size is no minimum).
    surface()->setMinimumSize(units().toPixels(200, 120));
    // The layout is created only once. The feed grid takes the stretch, and the result grid keeps
    // its own height.
    auto* box = new QVBoxLayout(surface());
    const QRect top = units().toPixels(4, 3, 4, 4);
    box->setContentsMargins(top.x(), top.y(), top.x(), top.y());
    box->setSpacing(units().toPixels(0, 0, 4, 4).height());
    box->addWidget(feed_, 1);
    box->addWidget(result_, 0);
  }
  QTableView* view = result_->view();
  // The fixed height is 32 for the caption row that applyLook sets, plus three row heights, the
  // horizontal scroll bar, the frames and 4 pixels, so exactly the three result rows show.
  const int rows = 3 * view->verticalHeader()->defaultSectionSize();
  result_->setFixedHeight(32 + rows + view->horizontalScrollBar()->sizeHint().height() +
                          4 * view->frameWidth() + 4);
  // The two grids scroll sideways together, so that each nutrient's total stands under it.
  QScrollBar* top = feed_->view()->horizontalScrollBar();
  QScrollBar* bottom = result_->view()->horizontalScrollBar();
  // Each bar drives the other. QScrollBar::setValue emits valueChanged only when the value
  // actually changes, so the pair does not loop.
  connect(top, &QScrollBar::valueChanged, bottom, &QScrollBar::setValue);
  connect(bottom, &QScrollBar::valueChanged, top, &QScrollBar::setValue);
}

void ManualSolutionWindow::runCommand(const std::string& symbol) {
  using Method = void (ManualSolutionWindow::*)();
  // Commands that have their own method are found in this table. MAN_CALCULATE, MAN_REPORT and
  // CONTEXTHELP are matched after it, and any other symbol goes to the shared child commands.
  static const std::pair<const char*, Method> own[] = {
      {"CUT", &ManualSolutionWindow::cutSelection},
      {"COPY", &ManualSolutionWindow::copySelection},
      {"PASTE", &ManualSolutionWindow::pasteClipboard},
      {"FEEDSTOCKCHECK", &ManualSolutionWindow::toggleFeedInStock},
      {"AUTOCALC_TOGGLE", &ManualSolutionWindow::toggleAutoCalculation},
      {"ANIMALDEFSHOW", &ManualSolutionWindow::showAnimalDefinition},
      {"WIN_CALCULATOR", &ManualSolutionWindow::openCalculator},
      {"ABOUT", &ManualSolutionWindow::AboutIcon},
  };
  for (const auto& [name, method] : own) {
    if (symbol == name) {
      (this->*method)();
      return;
    }
  }
  if (symbol == "MAN_CALCULATE") {
    calculateRation();
  } else if (symbol == "MAN_REPORT") {
    writeReport();
  } else if (symbol == "CONTEXTHELP") {
    showWindowHelp(*this, "Manual Formulation");
  } else {
    runSharedChildCommand(*this, symbol);
  }
}

Rows ManualSolutionWindow::feedRowsNow() {
  // A row still held in the server's edit buffer goes into the rows first.
  feedServer_->commit();
  return fromArray(feedServer_->data());
}

bool ManualSolutionWindow::calculateRation() {
  // An open editor is committed first, so that the amount being typed is part of the calculation.
  if (feed_->isEditing()) feed_->commitEdit();
  Rows feed = feedRowsNow();
  Rows result = fromArray(resultServer_->data());
  // The calculation works on copies of both grids' rows. It also gets the stock flags, the dry
  // matter column found among the feed captions, and the kilograms per price unit.
  const CalcStatus status =
      manual::calculateRation(feed, result, activeProblem().feedInStock, findDryMatterColumn(feedCaptions_),
                             problem::kilogramsPerPriceUnit(activeProblem()));
  // When there are no amounts or no DM column, the grids keep their rows and the state is not
  // marked calculated, so Get Report will try again.
  if (status == CalcStatus::NoAmounts) {
    infoBox(kNoAmountsText, "Warning...");
    return false;
  }
  if (status == CalcStatus::NoDmColumn) {
    errorBox(kNoDmColumnText, "Error...");
    return false;
  }
  // The current column is kept across the refreshes, so the view stays on the same nutrient.
  const int column = feed_->currentColumn();
  // The rows change as a whole, without the notifications that mark an amount as typed.
  // refresh() drops the copy of the current row, which a move would write over the new rows.
  const auto replace = [](ArrayServer& server, const Rows& rows) {
    server.suspendNotification();
    server.data() = toArray(rows);
    server.refresh();
    server.resetNotification();
  };
  replace(*feedServer_, feed);
  replace(*resultServer_, result);
  feed_->refresh();
  result_->refresh();
  feed_->setCurrentColumn(column);
  result_->setCurrentColumn(column);
  feed_->setFocus();
  // Only a finished calculation clears the stale mark, which is what Get Report checks.
  state_.calculated();
  return true;
}

bool ManualSolutionWindow::isAutomaticCalculationOn() const { return menu_->isChecked(kAutomaticItem); }

// The check mark is set on both the menu item and the result grid's context item. Only the menu's
// mark is read.
void ManualSolutionWindow::toggleAutoCalculation() {
  const bool on = !isAutomaticCalculationOn();
  menu_->setChecked(kAutomaticItem, on);
  resultContext_->setChecked(kAutomaticContextItem, on);
}

bool ManualSolutionWindow::writeReport() {
  // A failed calculation stops the report. Cancelling the parameter dialog also ends here, with
  // nothing written.
  if (state_.needsCalculate() && !calculateRation()) return false;
  const std::vector<std::string> heading = operations::producerDetail();
  const std::optional<optimizer::ReportParameters> params = optimizer::enterReportParameters();
  if (!params) return false;
  problem::ActiveProblem& p = activeProblem();
  const std::vector<std::string>& roughages = problem::roughageList();
  ManualReportInput in;
  in.animalCountText = params->animalCountTrimmed;
  in.weightUnitText = params->weightUnitTrimmed;
  in.currencyText = params->currencyTrimmed;
  in.mixingMode = params->mixingModeValue;
  in.headingLines = heading;
  // The feed rows come through feedRowsNow, so a row still held in the edit buffer is included.
  in.feed = feedRowsNow();
  in.result = fromArray(resultServer_->data());
  in.resultCaptions = resultCaptions_;
  in.stock = p.feedInStock;
  in.animalDescriptionLines = p.animalDescriptionLines;
  in.roughages = roughages;
  in.nutrientSystem = p.nutrientSystem;
  // Without an open problem file, the path stays empty.
  if (p.problemFileServer) in.problemFile = p.problemFileServer->path().string();
  const Clock::WallTime now = appClock().wallTime();
  in.date = rt::DToC(rt::DateOf(now));
  in.time = rt::TimeOf(now);
  const bool wordpad = settings().viewInWordpad;
  // The report kind chosen in the parameter dialog decides between the summary and the detail
  // report.
  const bool written = params->reportKind == optimizer::kSummaryReport ? summaryReport(in, wordpad)
                                                                   : doReport(in, wordpad);
  // The main window closes its children (this one too, with its write-back) and shows it.
  if (written && showReport_) showReport_();
  return written;
}

// A clipboard command that stored a value counts as an amount change. Automatic calculation does
// not follow it; only typed edits trigger it through afterStore.
void ManualSolutionWindow::clipboardDone(bool stored) {
  if (!stored) return;
  state_.amountChanged();
  feed_->refresh();
}

void ManualSolutionWindow::copySelection() { copyGridCell(*feed_); }

void ManualSolutionWindow::cutSelection() {
  // The flag is set around the grid call so that afterStore skips automatic calculation while cut,
  // paste or clear stores its value.
  clipboardRunning_ = true;
  const bool stored = cutGridCell(*feed_);
  clipboardRunning_ = false;
  clipboardDone(stored);
}

void ManualSolutionWindow::pasteClipboard() {
  clipboardRunning_ = true;
  const bool stored = pasteGridCell(*feed_);
  clipboardRunning_ = false;
  clipboardDone(stored);
}

void ManualSolutionWindow::clearCurrentCell() {
  clipboardRunning_ = true;
  const bool stored = clearGridCell(*feed_);
  clipboardRunning_ = false;
  clipboardDone(stored);
}

void ManualSolutionWindow::toggleFeedInStock() {
  // Nothing is toggled when there are no rows or when the current record has no stock flag.
  if (!feedServer_ || feedServer_->recCount() == 0) return;
  problem::ActiveProblem& p = activeProblem();
  const long recno = feed_->currentRecord();
  if (recno < 1 || recno > static_cast<long>(p.feedInStock.size())) return;
  const auto i = static_cast<std::size_t>(recno - 1);
  // The flag lives in the active problem. Toggling it also marks the feed list changed and the
  // totals stale, and the refresh recolours the row.
  p.feedInStock[i] = !p.feedInStock[i];
  p.feedListChanged = true;
  state_.stockToggled();
  feed_->refresh();
}

void ManualSolutionWindow::showAnimalDefinition() { dialogs::showAnimalDescription(this); }

void ManualSolutionWindow::openCalculator() { win::startExternal(win::ExternalProgram::Calculator); }

void ManualSolutionWindow::AboutIcon() {
  AboutDialog dialog(this);
  prompter().runModal(dialog);
}

// Only a change of rows counts as an amount change; any other flag is ignored.
void ManualSolutionWindow::setGridFlag(GridFlag flag) {
  if (flag == GridFlag::rowsChanged) state_.amountChanged();
}

// Returns the active problem's own flags, not a copy, so the caller sees later toggles.
const std::vector<bool>* ManualSolutionWindow::inStockFlags() const {
  return &activeProblem().feedInStock;
}

// Commits a pending edit, then hands the current rows to ManualState, which writes them back only
// when an amount changed.
void ManualSolutionWindow::writeChangedAmountsBack() {
  if (!feedServer_) return;
  if (feed_->isEditing()) feed_->commitEdit();
  state_.writeChangedAmountsBack(activeProblem(), feedRowsNow());
}

bool ManualSolutionWindow::confirmClose() {
  // closing_ keeps the write-back to a single pass even when closing is asked for more than once.
  // Closing is never refused.
  if (!closing_) {
    closing_ = true;
    writeChangedAmountsBack();
  }
  return true;
}

}  // namespace vexa::manual
