#pragma once
// Windows font names in the window layouts map to the nearest installed fonts: the sans-serif
// dialog fonts to DejaVu Sans, the fixed-pitch fonts to DejaVu Sans Mono, the serif fonts to
// DejaVu Serif. Point sizes stay as given.
#include <QFont>
#include <QString>

namespace vexa::gui {

// The installed family that stands in for a Windows font family ("MS Sans Serif", "Tahoma",
// "Courier New", "Times New Roman" ...). A family that is installed as named is kept.
QString mapFontFamily(const QString& windowsFamily);

// A font of the given Windows family and size, mapped to an installed family.
QFont windowsFont(const QString& family, double pointSize, bool bold = false, bool italic = false);

// The usual dialog font ("MS Shell Dlg" 8 point).
QFont dialogFont();

}  // namespace vexa::gui
