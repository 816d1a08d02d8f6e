#pragma once
// The tooltip supply of every window. A control shows its own tooltip text; a control without
// one shows the description of its hyper label when it is told to (the properties
// "hlDescription" and "useHLForToolTip", see Dialog::setHyperLabel); the inner parts of a combo
// box show the combo box's text; any other widget inside a control shows none, and a tooltip
// is never cut short. Toolbar buttons and tab pages keep their own tips, and a toolbar button
// shows its command's description in the status bar while the pointer rests on it.
#include <QObject>
#include <QString>

class QWidget;

namespace vexa::gui {

// The text a tooltip shows for the widget under the pointer; empty for none. Sets
// *handled false when the widget is none of the program's controls (toolbars, tab bars,
// menus), whose own tips then apply.
QString tooltipFor(QWidget* widget, bool* handled = nullptr);

// Application-wide filter that answers tooltip requests by tooltipFor. One per program.
class TooltipSupply : public QObject {
  Q_OBJECT

 public:
  explicit TooltipSupply(QObject* parent = nullptr);
  // Installs a supply on the application (once); returns it.
  static TooltipSupply* install();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vexa::gui
