#include "platform/gui/dialog.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/gui/icons.h"

namespace vexa::gui {

Dialog::Dialog(QWidget* owner, const TemplateSpec& layout)
    : QDialog(owner), layout_(layout), name_(layout.name) {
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

void Dialog::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enterNavigation_ && enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
    if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        button && isAncestorOf(button)) {
      button->click();
    } else {
      focusNextChild();
    }
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

namespace {
void watchTree(QWidget* root, QObject* filter, bool on) {
  const auto widgets = root->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    if (on) {
      w->setMouseTracking(true);
      w->installEventFilter(filter);
    } else {
      w->removeEventFilter(filter);
    }
  }
}
}  // namespace

void Dialog::setHoverTracking(bool on) {
  if (on == hoverTracking_) return;
  hoverTracking_ = on;
  setMouseTracking(on);
  if (on) installEventFilter(this);
  else removeEventFilter(this);
  watchTree(this, this, on);
}

bool Dialog::eventFilter(QObject* watched, QEvent* event) {
  if (hoverTracking_) {
    if (event->type() == QEvent::MouseMove) {
      trackPointer(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    } else if (event->type() == QEvent::Enter) {
      trackPointer(static_cast<QEnterEvent*>(event)->globalPosition().toPoint());
    }
  }
  return QDialog::eventFilter(watched, event);
}

void Dialog::trackPointer(const QPoint& globalPos) {
  if (tracking_) return;
  tracking_ = true;
  QWidget* found = nullptr;
  for (QWidget* w = childAt(mapFromGlobal(globalPos)); w && w != this; w = w->parentWidget()) {
    if (w->property("ctlId").isValid()) {
      found = w;
      break;
    }
  }
  if (found != underPointer_) {
    if (auto* left = dynamic_cast<HoverAware*>(underPointer_.data())) left->MOUSEEXIT();
    underPointer_ = found;
    if (auto* entered = dynamic_cast<HoverAware*>(found)) entered->MOUSEENTER();
  }
  tracking_ = false;
}

}  // namespace vexa::gui
