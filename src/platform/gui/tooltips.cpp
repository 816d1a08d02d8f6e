#include "platform/gui/tooltips.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QTabBar>
#include <QToolTip>
#include <QWidget>

namespace vexa::gui {

namespace {

bool isControl(const QWidget* w) { return w->property("ctlId").isValid(); }

QString ownText(const QWidget* control) {
  QString text = control->toolTip();
  if (text.isEmpty() && control->property("useHLForToolTip").toBool()) {
    text = control->property("hlDescription").toString();
  }
  return text;
}

}  // namespace

QString tooltipFor(QWidget* widget, bool* handled) {
  if (handled) *handled = false;
  if (!widget) return {};
  // The control the widget belongs to: itself, or the nearest control around it.
  QWidget* control = nullptr;
  for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
    if (isControl(w)) {
      control = w;
      break;
    }
  }
  if (!control) return {};
  // Tab pages keep their own tips on the tab bar.
  if (qobject_cast<QTabBar*>(widget)) return {};
  if (handled) *handled = true;
  if (control == widget) return ownText(control);
  // Inside a control. The inner parts that make up one control in Qt (a combo box's edit, a
  // list's viewport, a spin box's edit) speak for the control; any other window placed inside
  // a control gets nothing.
  if (qobject_cast<QComboBox*>(control) || control->inherits("QAbstractScrollArea") ||
      control->inherits("QAbstractSpinBox")) {
    return ownText(control);
  }
  return {};
}

TooltipSupply::TooltipSupply(QObject* parent) : QObject(parent) {}

TooltipSupply* TooltipSupply::install() {
  static TooltipSupply* supply = nullptr;
  if (!supply && qApp) {
    supply = new TooltipSupply(qApp);
    qApp->installEventFilter(supply);
  }
  return supply;
}

bool TooltipSupply::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  bool handled = false;
  const QString text = tooltipFor(widget, &handled);
  if (!handled) return false;
  auto* help = static_cast<QHelpEvent*>(event);
  if (text.isEmpty()) {
    QToolTip::hideText();
  } else {
    QToolTip::showText(help->globalPos(), text, widget);
  }
  return true;  // answered here: the request goes no further up
}

}  // namespace vexa::gui
