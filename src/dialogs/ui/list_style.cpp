/*
 * Helpers that put a grid into its placeholder control and give it the look the selection lists
 * share.
 */
#include "dialogs/ui/list_style.h"

#include <QVBoxLayout>

#include "platform/gui/fonts.h"

namespace vexa::dialogs {

void placeGrid(QWidget* place, QWidget* grid) {
  if (!place) return;
  // Zero margins let the grid fill the placeholder; a null place leaves the grid unplaced.
  auto* layout = new QVBoxLayout(place);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(grid);
}

void styleList(grid::Grid& grid) {
  // recno % 2 > 0 tints records 1, 3, 5 and leaves even ones plain.
  grid.addRowColor({[](const grid::RowContext& r) { return r.recno % 2 > 0; }, std::nullopt,
                    QColor(236, 244, 252)});
  grid.setGridLineColor(QColor(223, 223, 223));
  grid::CellStyle caption;
  caption.font = gui::windowsFont("Arial", 8, true);
  caption.background = QColor(214, 222, 236);
  caption.border = Qt::black;
  grid.setCaptionStyle(caption);
}

}  // namespace vexa::dialogs
