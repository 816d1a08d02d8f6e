#include "platform/gui/combo_accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace vexa::gui {
namespace {

// A combo box: its list (the popup's view) is its first child, the edit of an editable box its
// second; "show menu" and "press" open and close the list. Its current entry is its value and
// its text (a read-only text without a cursor): the desktop's bridge hands a reader no text
// value of a combo box, only its name and its text, so the text is where the reader finds the
// entry; a change of the entry is told as a change of that text.
class ComboAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ComboAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox), told_(value()) {
    // Qt tells a new entry as a value change, which the bridge passes on as a change of the
    // name alone; the text's own change says what the entry now is.
    QObject::connect(box, &QComboBox::currentTextChanged, box, [box](const QString&) {
      QAccessibleInterface* self = QAccessible::queryAccessibleInterface(box);
      if (auto* combo = dynamic_cast<ComboAccessible*>(self)) combo->tellEntry();
    });
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The text: the current entry, whole, without selection or cursor.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override { return value().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(value().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

  QComboBox* box() const { return static_cast<QComboBox*>(object()); }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: {
        // The widget's accessible name, else its label's text (Qt's rule for every widget).
        const QString name = QAccessibleWidget::text(QAccessible::Name);
        return name.isEmpty() ? value() : name;
      }
      case QAccessible::Value:
        return value();
      default:
        return QAccessibleWidget::text(t);
    }
  }

  int childCount() const override { return box()->lineEdit() ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(box()->view());
    if (index == 1 && box()->lineEdit()) return QAccessible::queryAccessibleInterface(box()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    if (child->object() == box()->view()) return 0;
    if (box()->lineEdit() && child->object() == box()->lineEdit()) return 1;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QLineEdit* edit = box()->lineEdit();
    if (edit && edit->rect().contains(edit->mapFromGlobal(QPoint(x, y)))) {
      return QAccessible::queryAccessibleInterface(edit);
    }
    return nullptr;
  }
  // The box is its edit's focus proxy: the edit is what has the focus of an editable box.
  QAccessibleInterface* focusChild() const override {
    return box()->lineEdit() ? child(1) : nullptr;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      if (box()->view()->isVisible()) {
        box()->hidePopup();
      } else {
        box()->showPopup();
      }
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QString value() const { return box()->lineEdit() ? box()->lineEdit()->text() : box()->currentText(); }

  // The entry's text change, from the entry told last.
  void tellEntry() {
    const QString now = value();
    if (now == told_) return;
    QAccessibleTextUpdateEvent event(box(), 0, told_, now);
    told_ = now;
    QAccessible::updateAccessibility(&event);
  }

  QString told_;  // the entry the reader was told last
};

QAccessibleInterface* comboFactory(const QString& key, QObject* object) {
  if (key != QLatin1String("QComboBox")) return nullptr;
  auto* box = qobject_cast<QComboBox*>(object);
  return box ? new ComboAccessible(box) : nullptr;
}

}  // namespace

void installComboBoxAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(comboFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace vexa::gui
