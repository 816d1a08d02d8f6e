#pragma once
// Names for a screen reader of the controls that have none of their own: a list, a grid or a
// text area that fills a window or a pane is read by the title of that window or pane.
#include <QString>

class QWidget;

namespace vexa::gui {

// The title of the window or MDI child window `w` lies in, without the "[*]" mark of a changed
// document; "" when none of them has a title.
QString placeTitle(const QWidget* w);

// Names `w` by `name`, or when that is empty by the title of its place, unless a name was given
// to `w` otherwise; a name it took this way is taken anew on the next call.
void nameByPlace(QWidget* w, const QString& name = {});

// Keeps the fields of `window` (a dialog or an MDI child window) that have no name, no label and
// no tip named for a screen reader, each time the window shows and each time its title changes:
// a control inside a named frame by the frame's name (a grid's table by the grid's), any other by
// the window's title; the edit of an editable combo box by the combo box's name.
void keepFieldsNamed(QWidget& window);

}  // namespace vexa::gui
