#include "platform/gui/fonts.h"

#include <QFontDatabase>

namespace vexa::gui {

namespace {

enum class Face { Sans, Mono, Serif };

Face faceOf(const QString& family) {
  const QString f = family.trimmed().toLower();
  static const char* const mono[] = {"courier", "courier new", "lucida console", "consolas",
                                     "fixedsys", "terminal", "lucida sans typewriter"};
  static const char* const serif[] = {"times new roman", "times", "georgia", "garamond",
                                      "book antiqua", "palatino linotype", "cambria", "roman"};
  for (const char* m : mono) {
    if (f == QLatin1String(m)) return Face::Mono;
  }
  for (const char* s : serif) {
    if (f == QLatin1String(s)) return Face::Serif;
  }
  return Face::Sans;
}

bool installed(const QString& family) {
  return QFontDatabase::hasFamily(family);
}

}  // namespace

QString mapFontFamily(const QString& windowsFamily) {
  const Face face = faceOf(windowsFamily);
  const char* wanted = face == Face::Mono ? "DejaVu Sans Mono"
                       : face == Face::Serif ? "DejaVu Serif"
                                             : "DejaVu Sans";
  // A family that is installed under its own name (the user's own copy of it) is the nearest.
  const QString own = windowsFamily.trimmed();
  if (!own.isEmpty() && installed(own)) return own;
  if (installed(QLatin1String(wanted))) return QLatin1String(wanted);
  // Last resort: whatever the system offers for the kind of face.
  return QFontDatabase::systemFont(face == Face::Mono ? QFontDatabase::FixedFont
                                                      : QFontDatabase::GeneralFont)
      .family();
}

QFont windowsFont(const QString& family, double pointSize, bool bold, bool italic) {
  QFont f(mapFontFamily(family));
  f.setPointSizeF(pointSize);
  f.setBold(bold);
  f.setItalic(italic);
  const Face face = faceOf(family);
  f.setStyleHint(face == Face::Mono    ? QFont::Monospace
                 : face == Face::Serif ? QFont::Serif
                                       : QFont::SansSerif);
  return f;
}

QFont dialogFont() { return windowsFont(QStringLiteral("MS Shell Dlg"), 8); }

}  // namespace vexa::gui
