/*
 * Gives a page's group boxes a tinted background behind their controls, either by a style sheet
 * aimed at the group's object name or through the group's palette.
 */
#include "platform/gui/control_state.h"

#include <QPalette>

namespace vexa::gui {

void frameGroup(QWidget* page, const char* name, const char* colour) {
  QWidget* w = page ? page->findChild<QWidget*>(QString::fromUtf8(name)) : nullptr;
  if (!w) return;
  w->setAttribute(Qt::WA_StyledBackground, true);
  w->setStyleSheet(QStringLiteral("QGroupBox#%1 { background-color: %2; border: 1px solid #a8a8a8; border-radius: 3px;"
                                  " margin-top: 6px; padding-top: 4px; }"
                                  "QGroupBox#%1::title { subcontrol-origin: margin; left: 6px; padding: 0 3px; }")
                       .arg(QLatin1String(name), QLatin1String(colour)));
  // Sinks the group below its sibling widgets, so its filled background cannot cover controls
  // placed over it.
  w->lower();
}

void tintGroup(QWidget* group, const QColor& colour) {
  if (!group) return;
  QPalette p = group->palette();
  p.setColor(QPalette::Window, colour);
  group->setPalette(p);
  // The palette's Window colour is painted only while auto-fill is on.
  group->setAutoFillBackground(true);
  group->lower();
}

}  // namespace vexa::gui
