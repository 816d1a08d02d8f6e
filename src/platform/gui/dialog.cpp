#include "platform/gui/dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>

#include "platform/gui/icons.h"
#include "platform/gui/place_names.h"

namespace vexa::gui {

namespace {

// The page keys of the dialog's tab controls, taken before anything else in the program sees
// them: an MDI area takes Ctrl+Tab from every widget below a child window, and a dialog that a
// child window owns is such a widget.
class PageKeys : public QObject {
 public:
  explicit PageKeys(QDialog* dialog) : QObject(dialog), dialog_(dialog) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !dialog_->isAncestorOf(w) || w->window() != dialog_) return false;
    return switchTabPageByKey(w, *static_cast<QKeyEvent*>(event));
  }

 private:
  QDialog* dialog_;
};

}  // namespace

Dialog::Dialog(QWidget* owner, const TemplateSpec& layout)
    : QDialog(owner), layout_(layout), name_(layout.name), tracker_(new PointerTracker(this)) {
  const QFont font = templateFont(layout);
  setFont(font);
  auto* host = new ControlHost(this, font);
  attachHost(host);
  setObjectName(QString::fromUtf8(layout.name));
  setWindowTitle(QString::fromUtf8(layout.caption));
  keepFieldsNamed(*this);
  setWindowIcon(ApplicationIcon());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(host->units().toPixels(layout.width, layout.height));
  host->onFocusChange([this](const ControlEvent& e) { editFocusChanged(e); });
  host->onEditChange([this](const ControlEvent& e) { editChanged(e); });
  host->onListSelect([this](const ControlEvent& e) { listSelectionChanged(e); });
  pageKeys_ = new PageKeys(this);
}

Dialog::~Dialog() {
  qApp->removeEventFilter(pageKeys_);
  host().detach();
}

int Dialog::execModal() { return exec(); }

void Dialog::endDialog(int result) {
  ending_ = true;
  done(result);
  ending_ = false;
}

void Dialog::reject() {
  if (ending_) {
    QDialog::reject();
    return;
  }
  if (!callHandler(QStringLiteral("cancelButton"))) QDialog::reject();
}

void Dialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  qApp->installEventFilter(pageKeys_);
  QWidget* current = focusWidget();
  if (current && current != this && !qobject_cast<QTabBar*>(current)) return;
  if (QWidget* first = host().firstField()) first->setFocus(Qt::TabFocusReason);
}

void Dialog::hideEvent(QHideEvent* event) {
  qApp->removeEventFilter(pageKeys_);
  QDialog::hideEvent(event);
}

void Dialog::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
    // Enter presses the push button that has the focus, whichever button is the default: a
    // keyboard user who tabbed to "Add..." or "Cancel" means that button.
    if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        button && isAncestorOf(button) && button->isEnabled()) {
      button->click();
      event->accept();
      return;
    }
    if (enterNavigation_) {
      focusNextChild();
      event->accept();
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

}  // namespace vexa::gui
