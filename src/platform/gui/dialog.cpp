#include "platform/gui/dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>

#include "platform/gui/icons.h"

namespace vexa::gui {

Dialog::Dialog(QWidget* owner, const TemplateSpec& layout)
    : QDialog(owner), layout_(layout), name_(layout.name), tracker_(new PointerTracker(this)) {
  const QFont font = templateFont(layout);
  setFont(font);
  auto* host = new ControlHost(this, font);
  attachHost(host);
  setObjectName(QString::fromUtf8(layout.name));
  setWindowTitle(QString::fromUtf8(layout.caption));
  setWindowIcon(ZQVTOD());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(host->units().toPixels(layout.width, layout.height));
  host->onFocusChange([this](const ControlEvent& e) { EDITFOCUSCHANGE(e); });
  host->onEditChange([this](const ControlEvent& e) { EDITCHANGE(e); });
  host->onListSelect([this](const ControlEvent& e) { LISTBOXSELECT(e); });
}

Dialog::~Dialog() { host().detach(); }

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
  if (!callHandler(QStringLiteral("PBIPTAL"))) QDialog::reject();
}

void Dialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  QWidget* current = focusWidget();
  if (current && current != this && !qobject_cast<QTabBar*>(current)) return;
  if (QWidget* first = host().firstField()) first->setFocus(Qt::TabFocusReason);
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
