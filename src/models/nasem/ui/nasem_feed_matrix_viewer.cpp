/*
 * Shows, read-only, the feed-library rows of the ration's feeds in problem::sampleFeedMat, one
 * grid column per field of the NASEM matrix structure. The constructor builds the grid, and
 * finishSetup reads the definitions and the library fields, checks that they agree, and then
 * serves the rows through an ArrayServer the grid uses. The server is closed both on the close
 * event and in the destructor; closeServer resets the pointer, so the second call does nothing.
 */
#include "models/nasem/ui/nasem_feed_matrix_viewer.h"

#include <QCloseEvent>

#include "platform/arrays/array_server.h"
#include "platform/grid/grid.h"
#include "platform/gui/icons.h"
#include "platform/prompt/prompter.h"
#include "problem/sample_library.h"

namespace vexa::nasem {

namespace {

using gui::Kind;

constexpr gui::TemplateSpec kLayout{"NSM_OMAT_SHOW_WIND", "NASEM Ration Matrix Show Window", 892,
                                    322};
constexpr gui::ControlSpec kControls[] = {
    {100, "okButton", Kind::DefaultButton, "&Ok", 836, 300, 48, 16},
};
// One caption for each descriptive field, heading the first kDescriptiveFields columns; each later
// nutrient column gets its field name and the unit at structure_.units[i - kDescriptiveFields].
const char* const kDescriptiveCaptions[kDescriptiveFields] = {
    "\r\nUID",        "\r\nIndex",      "\r\nFeed Ingredient Name", "\r\nFeed Category",
    "\r\nFeed Type", "\r\nFeed Conc.", "\r\nPrice"};

}  // namespace

NasemFeedMatrixViewer::NasemFeedMatrixViewer(QWidget* owner) : gui::Dialog(owner, kLayout) {
  build(kControls);
  setWindowIcon(gui::ApplicationIcon());
  setControlToolTip(QStringLiteral("okButton"), QStringLiteral("Okey"));
  bind("okButton", &NasemFeedMatrixViewer::okClicked);
  grid_ = new grid::Grid(this);
  grid_->setObjectName(QStringLiteral("feedMatrixGrid"));
  grid_->setGeometry(units().toPixels(4, 4, 884, 292));
  finishSetup();
}

NasemFeedMatrixViewer::~NasemFeedMatrixViewer() { closeServer(); }

void NasemFeedMatrixViewer::finishSetup() {
  const auto definitions = readNasemDefinitions();
  // If either read fails, the dialog keeps an empty grid with no server attached.
  if (!definitions) return;
  const auto library = readNasemLibraryFields();
  if (!library) return;
  structure_ = buildMatrixFields(*definitions);
  // Field k of a library row is shown under field k of the list: they must be the same field.
  if (auto mismatch = structureMismatch(structure_, *library)) {
    errorBox(*mismatch);
    // The structure is emptied so that structure() reports no fields after a mismatch.
    structure_ = {};
    return;
  }
  server_ = std::make_shared<ArrayServer>(structure_.fields, problem::sampleFeedMat);
  grid_->use(server_);
  grid::CellStyle caption;
  caption.font = QFont(QStringLiteral("Arial"), 8, QFont::Bold);
  grid_->setCaptionStyle(caption);
  grid_->setGridLineColor(QColor(190, 190, 190));
  // Records with an odd recno (1, 3, 5, …) get the grey colour, which stripes every other row.
  grid_->addRowColor({[](const grid::RowContext& r) { return r.recno % 2 == 1; }, std::nullopt,
                      QColor(128, 128, 128)});
  std::vector<grid::Column> columns;
  for (std::size_t i = 0; i < structure_.fields.size(); ++i) {
    const ArrayField& f = structure_.fields[i];
    std::string caption = i < kDescriptiveFields
                              ? std::string(kDescriptiveCaptions[i])
                              : f.name + ",\r\n" + structure_.units[i - kDescriptiveFields];
    grid::Column c = grid::Column::data(f.name, caption);
    // For example, a field of length 6 named "NDF" gets width max(6, 4) = 6, so a caption longer
    // than the data still fits.
    c.width = std::max(f.length, static_cast<int>(f.name.size()) + 1);
    columns.push_back(std::move(c));
  }
  grid_->setColumns(std::move(columns));
  // Column 2 is the feed ingredient name, the third descriptive caption.
  grid_->setCurrentColumn(2);
  grid_->refresh();
  grid_->setFocus();
}

void NasemFeedMatrixViewer::okClicked() { endDialog(1); }

void NasemFeedMatrixViewer::closeServer() {
  if (server_) server_->close();
  server_.reset();
}

void NasemFeedMatrixViewer::closeEvent(QCloseEvent* event) {
  closeServer();
  gui::Dialog::closeEvent(event);
}

}  // namespace vexa::nasem
