#pragma once
// Small additions to the standard controls that many dialogs share.
//   CancelOnEscapeLineEdit, CancelOnEscapeListBox  Escape calls the owning window's Cancel handler cancelButton (when it has one)
//   ColumnArithmeticComboBox        the combo box of the column arithmetic dialog
//   CheckBoxListView          a list view whose check boxes toggle on a click on the box only
//   fitColumnsToContents          sizes list-view columns to the wider of contents and caption
//   isCommandChecked         whether a menu command carries a check mark
//   PlainToolBar         a toolbar without owner or bands
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QToolBar>
#include <QTreeWidget>

class QMenu;

namespace vexa::gui {
class CommandSet;
}

namespace vexa {

// Sends cancelButton to the window that owns the control; true when the window has that handler.
bool callOwnerCancel(QWidget* control);

// A control on which Escape calls the owner's cancelButton; other keys reach the control unchanged.
template <class Base>
class EscapeCancels : public Base {
 public:
  explicit EscapeCancels(QWidget* parent = nullptr) : Base(parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && callOwnerCancel(this)) {
      event->accept();
      return;
    }
    Base::keyPressEvent(event);
  }
};

class CancelOnEscapeLineEdit : public EscapeCancels<QLineEdit> {
  Q_OBJECT

 public:
  explicit CancelOnEscapeLineEdit(QWidget* parent = nullptr) : EscapeCancels(parent) {}
};

class CancelOnEscapeListBox : public EscapeCancels<QListWidget> {
  Q_OBJECT

 public:
  explicit CancelOnEscapeListBox(QWidget* parent = nullptr) : EscapeCancels(parent) {}
};

// Escape in it reaches the dialog like any other key it does not use (the dialog's Escape
// runs cancelButton as well).
class ColumnArithmeticComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit ColumnArithmeticComboBox(QWidget* parent = nullptr) : QComboBox(parent) {}
};

class CheckBoxListView : public QTreeWidget {
  Q_OBJECT

 public:
  explicit CheckBoxListView(QWidget* parent = nullptr);

  // Items show check boxes (added items become checkable).
  void setCheckBoxes(bool on);
  bool hasCheckBoxes() const { return checkBoxes_; }
  // An item with the given column texts, unchecked.
  QTreeWidgetItem* addRow(const QStringList& texts, bool checked = false);
  // True when the point (viewport coordinates) lies on the check box of an item.
  bool isOnCheckBox(const QPoint& point) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // A left click on a check box: toggles it when asked; true when the click was on one.
  bool checkBoxClick(QMouseEvent* event, bool toggle);
  bool checkBoxes_ = false;
};

// Every column of the list view, or one column, as wide as the wider of its contents and its
// caption.
void fitColumnsToContents(QTreeWidget* view);
void fitColumnsToContents(QTreeWidget* view, int column);

// Whether the item with that command id carries a check mark.
bool isCommandChecked(const gui::CommandSet& commands, int commandId);
bool isCommandChecked(const QMenu* menu, int commandId);

class PlainToolBar : public QToolBar {
  Q_OBJECT

 public:
  explicit PlainToolBar(int unused = 0);
};

}  // namespace vexa
