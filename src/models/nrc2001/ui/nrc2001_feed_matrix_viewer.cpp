/*
 * Shows a read-only grid of the library rows of the sample ration's feeds, one column per matrix
 * field. The constructor creates the OK button and the grid, then finishSetup reads the matrix
 * definitions, builds the field list, gathers the rows from problem::sampleFeedMat and gives both
 * to an ArrayServer that the grid draws from. If the definitions are missing or yield no fields,
 * the grid gets no columns but still takes the focus. The server is closed both when the dialog is
 * closed and when it is destroyed.
 */
#include "models/nrc2001/ui/nrc2001_feed_matrix_viewer.h"

#include <QCloseEvent>

#include <algorithm>

#include "platform/arrays/array_server.h"
#include "platform/grid/grid.h"
#include "platform/gui/fonts.h"
#include "platform/gui/icons.h"
#include "problem/sample_library.h"

namespace vexa::nrc2001 {

namespace {

using gui::Kind;

constexpr gui::TemplateSpec kLayout{"OMAT_SHOW_WIND", "Feed Ingredients-Nutrient Matrix", 629, 307};
constexpr gui::ControlSpec kControls[] = {
    {101, "okButton", Kind::DefaultButton, "&Ok", 288, 288, 54, 14},
};
// The key columns' two-line captions.
const char* const kKeyCaptions[kFixedColumns] = {"\r\nCod", "\r\nFeed Ingredient Name",
                                             "\r\nFeed Catagory", "\r\nEnergy Class",
                                             "\r\nRoughage Definition"};

}  // namespace

Nrc2001FeedMatrixViewer::Nrc2001FeedMatrixViewer(QWidget* owner) : gui::Dialog(owner, kLayout) {
  build(kControls);
  setWindowIcon(gui::ApplicationIcon());
  setControlFont(QStringLiteral("okButton"),
                 gui::windowsFont(QStringLiteral("Microsoft Sans Serif"), 8, true));
  setControlToolTip(QStringLiteral("okButton"), QStringLiteral("Okey"));
  bind("okButton", &Nrc2001FeedMatrixViewer::okClicked);
  grid_ = new grid::Grid(this);
  grid_->setObjectName(QStringLiteral("feedMatrixGrid"));
  // The geometry is given in dialog units and converted to pixels, the same way the control table
  // places the OK button.
  grid_->setGeometry(units().toPixels(4, 3, 620, 281));
  finishSetup();
}

Nrc2001FeedMatrixViewer::~Nrc2001FeedMatrixViewer() { closeServer(); }

void Nrc2001FeedMatrixViewer::finishSetup() {
  // Without definitions, matrix_ keeps its default value and its empty field list skips the whole
  // grid set-up below.
  if (const auto definitions = readMatrixDefinitions()) matrix_ = buildMatrixFields(*definitions);
  if (!matrix_.fields.empty()) {
    matrix_.rows = matrixRows(matrix_, problem::sampleFeedMat, problem::sampleFeedMatFields);
    grid::CellStyle caption;
    caption.font = QFont(QStringLiteral("Arial"), 8, QFont::Bold);
    caption.alignment = Qt::AlignCenter;
    grid_->setCaptionStyle(caption);
    grid_->setCaptionHeight(32);
    grid_->setGridLineColor(QColor(190, 190, 190));
    grid_->setFrozenColumns(2);
    // Rows whose record number is odd (1, 3, 5, ...) get a grey colour, so every other row is
    // shaded.
    grid_->addRowColor({[](const grid::RowContext& r) { return r.recno % 2 == 1; }, std::nullopt,
                        QColor(128, 128, 128)});
    server_ = std::make_shared<ArrayServer>(matrix_.fields, matrix_.rows);
    grid_->use(server_);
    std::vector<grid::Column> columns;
    for (std::size_t i = 0; i < matrix_.fields.size(); ++i) {
      const ArrayField& f = matrix_.fields[i];
      const bool key = i < static_cast<std::size_t>(kFixedColumns);
      // Key columns take the fixed two-line captions; nutrient column i uses its field name plus
      // the unit at i - kFixedColumns, because the unit list starts at the first nutrient.
      const std::string text =
          key ? kKeyCaptions[i]
              : f.name + ",\r\n" + matrix_.nutrientUnitColumn[i - static_cast<std::size_t>(kFixedColumns)];
      grid::Column c = grid::Column::data(f.name, text);
      // The width is the larger of the field length and the name length plus one. A field of
      // length 6 named "NEL" gets 6, and one of length 3 named "Calcium" gets 8.
      c.width = std::max(f.length, static_cast<int>(f.name.size()) + 1);
      c.editable = false;
      // The first column is centred, the other key columns are left-aligned, and nutrient values
      // are right-aligned.
      c.alignment = i == 0 ? Qt::AlignCenter
                    : key  ? Qt::AlignLeft | Qt::AlignVCenter
                           : Qt::AlignRight | Qt::AlignVCenter;
      columns.push_back(std::move(c));
    }
    grid_->setColumns(std::move(columns));
    grid_->setCurrentColumn(2);
    grid_->refresh();
  }
  grid_->setFocus();
}

void Nrc2001FeedMatrixViewer::okClicked() { endDialog(1); }

void Nrc2001FeedMatrixViewer::closeServer() {
  if (server_) server_->close();
  // Resetting after the close makes a second call do nothing, so the destructor's call after
  // closeEvent does not close the server twice.
  server_.reset();
}

void Nrc2001FeedMatrixViewer::closeEvent(QCloseEvent* event) {
  closeServer();
  gui::Dialog::closeEvent(event);
}

}  // namespace vexa::nrc2001
