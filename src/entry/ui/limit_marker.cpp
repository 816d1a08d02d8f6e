/*
 * Builds a picture column for the entry grids. The caller's marker function gives each row a
 * value: 1 shows the lower-limit icon and text, 2 shows the upper-limit ones, and any other value
 * shows an empty picture and empty text.
 */
#include "entry/ui/limit_marker.h"

#include "platform/gui/icons.h"

namespace vexa::entry {

grid::Column limitMarkerColumn(const std::string& name,
                               std::function<int(const grid::RowContext&)> marker) {
  grid::Column column;
  column.kind = grid::ColumnKind::Picture;
  column.name = name;
  column.captionPicture = QPixmap(24, 24);
  column.captionPicture.fill(Qt::transparent);
  column.alignment = Qt::AlignCenter;
  column.selectable = false;
  column.resizable = false;
  column.width = 4;
  column.picture = [marker](const grid::RowContext& r) -> QPixmap {
    switch (marker(r)) {
      case 1: return gui::LowerLimitIcon(0, 16, 16).image();
      case 2: return gui::UpperLimitIcon(0, 16, 16).image();
      default: return {};
    }
  };
  // The marker is called again here, so each row is asked once for its picture and once for its
  // text.
  column.pictureText = [marker](const grid::RowContext& r) -> std::string {
    switch (marker(r)) {
      case 1: return kAtLowerLimit;
      case 2: return kAtUpperLimit;
      default: return {};
    }
  };
  return column;
}

}  // namespace vexa::entry
