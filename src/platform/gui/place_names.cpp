#include "platform/gui/place_names.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include "platform/gui/control_host.h"

namespace vexa::gui {

namespace {

// The property that holds the name a control took from its place, so that a later title renames
// it while a name given otherwise stays.
const char* const kPlaceName = "vexaPlaceName";

// The window or MDI child window a widget lies in.
const QWidget* placeOf(const QWidget* w) {
  for (const QWidget* p = w; p; p = p->parentWidget()) {
    if (p->isWindow() || qobject_cast<const QMdiSubWindow*>(p)) return p;
  }
  return nullptr;
}

bool isField(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
         qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// A part of another control that is read with it: a spin box's edit, a view's headers and cell
// editors, the parts Qt names "qt_...". (A combo box's edit is named with its combo box.)
bool innerPart(const QWidget* w) {
  if (w->objectName().startsWith(QStringLiteral("qt_"))) return true;
  const QWidget* parent = w->parentWidget();
  if (!parent) return false;
  if (qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QAbstractItemView*>(parent) ||
      qobject_cast<const QComboBox*>(parent)) {
    return true;
  }
  return qobject_cast<const QAbstractItemView*>(parent->parentWidget()) != nullptr;
}

const QLabel* labelOf(const QWidget* w, const QWidget& window) {
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->buddy() == w) return label;
  }
  return nullptr;
}

void nameFields(QWidget& window) {
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!isField(w) || innerPart(w) || placeOf(w) != &window) continue;
    const QLabel* label = labelOf(w, window);
    const QString given = w->property(kPlaceName).toString();
    if (!label && (w->accessibleName().isEmpty() || w->accessibleName() == given)) {
      QString name = w->toolTip();
      const QWidget* frame = w->parentWidget();
      if (name.isEmpty() && frame && frame != &window && placeOf(frame) == &window) name = frame->accessibleName();
      nameByPlace(w, name);
    }
    // The edit of an editable combo box is read by the combo box's name, or its label's text.
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) {
      QString name = combo->accessibleName();
      if (name.isEmpty() && label) name = label->text();
      nameByPlace(combo->lineEdit(), plainCaption(name));
    }
  }
}

const char* const kNamerName = "vexaFieldNamer";

// Runs the naming over its window when the window shows and when its title changes.
class FieldNamer : public QObject {
 public:
  explicit FieldNamer(QWidget& window) : QObject(&window), window_(window) {
    setObjectName(QLatin1String(kNamerName));
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && (event->type() == QEvent::Show || event->type() == QEvent::WindowTitleChange)) {
      nameFields(window_);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
};

}  // namespace

QString placeTitle(const QWidget* w) {
  for (const QWidget* p = w; p; p = p->parentWidget()) {
    if (!p->isWindow() && !qobject_cast<const QMdiSubWindow*>(p)) continue;
    QString title = p->windowTitle();
    title.remove(QStringLiteral("[*]"));
    title = title.simplified();
    if (!title.isEmpty()) return title;
  }
  return {};
}

void nameByPlace(QWidget* w, const QString& name) {
  const QString given = w->property(kPlaceName).toString();
  if (!w->accessibleName().isEmpty() && w->accessibleName() != given) return;
  const QString chosen = name.isEmpty() ? placeTitle(w) : name;
  w->setProperty(kPlaceName, chosen);
  w->setAccessibleName(chosen);
}

void keepFieldsNamed(QWidget& window) {
  if (window.findChild<QObject*>(QLatin1String(kNamerName), Qt::FindDirectChildrenOnly)) return;
  new FieldNamer(window);
}

}  // namespace vexa::gui
