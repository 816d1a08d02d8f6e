/*
 * Builds four read-only viewer windows over data taken from the active problem or from the caller,
 * and opens them modeless. The two grid viewers copy their rows into an ArrayServer held by the
 * dialog and show it through a grid whose columns cannot be edited or selected. The two list
 * viewers fill a QTreeWidget as a flat report. Every window closes from its Ok button, and the
 * openers make each one delete itself on close, so a returned pointer stays valid only while the
 * window is open.
 */
#include "dialogs/ui/viewer_dialogs.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "dialogs/ui/list_style.h"
#include "dialogs/viewers.h"
#include "platform/arrays/array_server.h"
#include "platform/gui/fonts.h"
#include "platform/gui/icons.h"

namespace vexa::dialogs {

using namespace gui;

namespace {

constexpr TemplateSpec kContributionTemplate{"FEEDS_INCLUDED_DDLG",
                                             "Feed Substance Participation in Nutrient Solution", 241, 241};
constexpr ControlSpec kContributionControls[] = {
    {100, "viewerGrid", Kind::Custom, "", 4, 3, 232, 211},
    {101, "okButton", Kind::DefaultButton, "&Ok", 96, 217, 48, 15},
};
constexpr TemplateSpec kContentTemplate{"FEED_NUTRIENT_MISC_DLG", "Nutrient Content of Selected Feed Ingredient",
                                        252, 233};
constexpr ControlSpec kContentControls[] = {
    {100, "viewerGrid", Kind::Custom, "", 4, 3, 244, 203},
    {101, "okButton", Kind::DefaultButton, "&Ok", 100, 210, 48, 15},
};
constexpr TemplateSpec kDescriptionTemplate{"ADESC_SHOWWIN", "Animal Description", 265, 189};
constexpr ControlSpec kDescriptionControls[] = {
    {100, "animalDescriptionList", Kind::ListView, "", 8, 7, 248, 155, kSunken},
    {101, "okButton", Kind::DefaultButton, "&Ok", 106, 166, 52, 14},
};
constexpr TemplateSpec kAdjustmentTemplate{"ADJUSTMENT_DATA_VIEW", "Nutrient Requirements Adjustment Data", 176, 149};
constexpr ControlSpec kAdjustmentControls[] = {
    {101, "adjustmentList", Kind::ListView, "", 8, 7, 160, 114, kSunken},
    {100, "okButton", Kind::DefaultButton, "&Ok", 64, 125, 50, 15},
};

// Creates no button: it only gives the already built Ok control a bold face and a tooltip.
void addOkButton(Dialog& d, const char* name) {
  d.setControlFont(name, windowsFont("Microsoft Sans Serif", 8, true));
  d.setControlToolTip(name, "Okey");
}

// A read-only grid over rows of texts.
grid::Grid* viewerGrid(Dialog& d, std::shared_ptr<ArrayServer>& server, std::vector<ArrayField> fields,
                       std::vector<ArrayRow> rows) {
  // The grid is a child of the dialog placed over the custom viewerGrid control; the server is
  // stored through the caller's reference, so it lives as long as the dialog member that holds it,
  // not just this call.
  auto* g = new grid::Grid(&d);
  placeGrid(d.control("viewerGrid"), g);
  server = std::make_shared<ArrayServer>(std::move(fields), std::move(rows));
  g->use(server);
  styleList(*g);
  return g;
}

// Columns built here show data only: the user can neither edit nor select cells, and only the
// alignment differs between columns.
grid::Column viewColumn(const char* field, const char* caption, Qt::Alignment align) {
  grid::Column c = grid::Column::data(field, caption);
  c.alignment = align;
  c.editable = false;
  c.selectable = false;
  return c;
}

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// Report-style list: columns with captions, one item per row, every column as wide as the
// wider of its contents and its caption.
void fillList(QTreeWidget* list, const std::vector<std::pair<const char*, Qt::Alignment>>& columns,
              const std::vector<std::vector<std::string>>& rows) {
  // Flat rows, no sorting and unclickable headers keep the rows in the order given.
  list->setRootIsDecorated(false);
  list->setSortingEnabled(false);
  list->setWordWrap(false);
  list->setColumnCount(static_cast<int>(columns.size()));
  QStringList captions;
  for (const auto& c : columns) captions << QString::fromUtf8(c.first);
  list->setHeaderLabels(captions);
  list->header()->setSectionsClickable(false);
  for (const auto& r : rows) {
    auto* item = new QTreeWidgetItem(list);
    // A row longer than the column list has its extra texts dropped; a shorter row leaves its last
    // cells empty.
    for (std::size_t i = 0; i < r.size() && i < columns.size(); ++i) {
      item->setText(static_cast<int>(i), QString::fromStdString(r[i]));
      item->setTextAlignment(static_cast<int>(i), columns[i].second);
    }
  }
  for (int i = 0; i < list->columnCount(); ++i) {
    list->resizeColumnToContents(i);
    // The caption width plus 16 pixels is a floor: a column whose contents measure 30 pixels under
    // a caption 40 pixels wide ends up 56 pixels wide.
    const int caption = list->header()->fontMetrics().horizontalAdvance(list->headerItem()->text(i)) + 16;
    if (list->columnWidth(i) < caption) list->setColumnWidth(i, caption);
  }
}

}  // namespace

// ---- contribution ----------------------------------------------------------------------------

FeedsInRationDialog::FeedsInRationDialog(QWidget* owner, const std::pair<std::string, std::string>& input)
    : Dialog(owner, kContributionTemplate) {
  build(kContributionControls);
  addOkButton(*this, "okButton");
  bind("okButton", &FeedsInRationDialog::okClicked);
  // input.first is the nutrient and input.second the solution, as showContribution passes them;
  // the rows are copied once into the server, so the grid shows that copy.
  const Contribution c = contributionOf(problem::activeProblem(), input.first, input.second);
  std::vector<ArrayRow> rows;
  // Each row's four texts line up with the four fields declared below, in the same order.
  for (const ContributionRow& r : c.rows) rows.push_back({r.position, r.feedName, r.feedSolution, r.contributionPercent});
  grid_ = viewerGrid(*this, server_,
                     {{"NUM", 'C', 2, 0}, {"YMNAME", 'C', 30, 0}, {"YMCOZM", 'C', 11, 3}, {"KRATIO", 'C', 8, 3}},
                     std::move(rows));
  std::vector<grid::Column> columns = {viewColumn("NUM", "\nNo", kRight),
                                       viewColumn("YMNAME", "\nFeed Substance Name", kLeft),
                                       viewColumn("YMCOZM", "Solution,\nKg", kRight),
                                       viewColumn("KRATIO", "Contrib.,\n%", kRight)};
  // An empty footer shows no footer row; otherwise footer entries are taken by column position, so
  // c.footer must hold at least one entry per column, four here.
  if (!c.footer.empty()) {
    for (std::size_t i = 0; i < columns.size(); ++i) columns[i].footers = {c.footer[i]};
    grid_->setFooterRows(1);
    grid::CellStyle footer;
    footer.font = windowsFont("Arial", 8, true);
    grid_->setFooterStyle(footer);
  }
  grid_->setColumns(std::move(columns));
  grid_->setCurrentColumn(2);
  grid_->refresh();
  grid_->setFocus(Qt::OtherFocusReason);
}

// Detaches the grid from server_ while both still exist: the grid, a child widget, is only deleted
// by the base destructor, after server_ has already been destroyed.
FeedsInRationDialog::~FeedsInRationDialog() {
  if (grid_) grid_->use(nullptr);
}

// close() also deletes the window when it was opened through showContribution.
void FeedsInRationDialog::okClicked() { close(); }

// ---- feed content ----------------------------------------------------------------------------

FeedNutrientViewerDialog::FeedNutrientViewerDialog(QWidget* owner, const std::string& feedKey) : Dialog(owner, kContentTemplate) {
  build(kContentControls);
  addOkButton(*this, "okButton");
  bind("okButton", &FeedNutrientViewerDialog::okClicked);
  std::vector<ArrayRow> rows;
  // Five texts per row, in the order of the five fields declared below.
  for (const ContentRow& r : feedContentOf(problem::activeProblem(), feedKey)) {
    rows.push_back({r.position, r.nutrientName, r.nutrientUnit, r.dryMatterValue, r.asFedValue});
  }
  grid_ = viewerGrid(*this, server_,
                     {{"NUM", 'C', 2, 0}, {"BMNAME", 'C', 15, 0}, {"BMUNIT", 'C', 11, 0}, {"BMDMVAL", 'C', 11, 4},
                      {"BMISVAL", 'C', 11, 4}},
                     std::move(rows));
  grid_->setColumns({viewColumn("NUM", "No", kRight), viewColumn("BMNAME", "Nutrient Name", kLeft),
                     viewColumn("BMUNIT", "Unit", kLeft), viewColumn("BMDMVAL", "in DM", kRight),
                     viewColumn("BMISVAL", "Air Dry", kRight)});
  grid_->setCurrentColumn(2);
  grid_->refresh();
  grid_->setFocus(Qt::OtherFocusReason);
}

// Detaches the grid for the same reason as FeedsInRationDialog's destructor: server_ is destroyed
// before the child grid.
FeedNutrientViewerDialog::~FeedNutrientViewerDialog() {
  if (grid_) grid_->use(nullptr);
}

void FeedNutrientViewerDialog::okClicked() { close(); }

// ---- animal description ----------------------------------------------------------------------

AnimalDescriptionViewer::AnimalDescriptionViewer(QWidget* owner) : Dialog(owner, kDescriptionTemplate) {
  build(kDescriptionControls);
  addOkButton(*this, "okButton");
  bind("okButton", &AnimalDescriptionViewer::okClicked);
  std::vector<std::vector<std::string>> rows;
  // Each description pair becomes a two-column row of number and text.
  for (const auto& [num, line] : descriptionRows(problem::activeProblem())) rows.push_back({num, line});
  auto* list = control<QTreeWidget>("animalDescriptionList");
  fillList(list, {{"No", kLeft}, {"Description", kLeft}}, rows);
  list->setAlternatingRowColors(true);
}

void AnimalDescriptionViewer::okClicked() { close(); }

// ---- adjustments -----------------------------------------------------------------------------

AdjustmentDataViewer::AdjustmentDataViewer(QWidget* owner, const std::vector<std::pair<std::string, std::string>>& pairs)
    : Dialog(owner, kAdjustmentTemplate) {
  build(kAdjustmentControls);
  addOkButton(*this, "okButton");
  bind("okButton", &AdjustmentDataViewer::okClicked);
  std::vector<std::vector<std::string>> rows;
  // The caller's pairs are turned into rows by adjustmentRows; only the Value column is
  // right-aligned.
  for (const AdjustmentRow& r : adjustmentRows(pairs)) rows.push_back({r.position, r.nutrientName, r.value});
  fillList(control<QTreeWidget>("adjustmentList"), {{"No", kLeft}, {"Nutrient Name", kLeft}, {"Value", kRight}}, rows);
}

void AdjustmentDataViewer::okClicked() { close(); }

// ---- openers ---------------------------------------------------------------------------------

namespace {
// Makes the window delete itself on close and shows it without blocking, so the caller gets
// control back at once and must not use the pointer after the window closes.
template <class D>
D* showModeless(D* d) {
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->setModal(false);
  d->show();
  return d;
}
}  // namespace

// The nutrient and solution travel as the pair's first and second members.
FeedsInRationDialog* showContribution(QWidget* owner, const std::string& nutrient, const std::string& solution) {
  return showModeless(new FeedsInRationDialog(owner, {nutrient, solution}));
}
FeedNutrientViewerDialog* showFeedContent(QWidget* owner, const std::string& feedKey) {
  return showModeless(new FeedNutrientViewerDialog(owner, feedKey));
}
AnimalDescriptionViewer* showAnimalDescription(QWidget* owner) { return showModeless(new AnimalDescriptionViewer(owner)); }
AdjustmentDataViewer* showAdjustments(QWidget* owner, const std::vector<std::pair<std::string, std::string>>& pairs) {
  return showModeless(new AdjustmentDataViewer(owner, pairs));
}

}  // namespace vexa::dialogs
