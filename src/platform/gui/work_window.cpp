/*
 * A modeless work window that refuses every close until finish sets finishing_, then hides and
 * deletes itself later.
 */
#include "platform/gui/work_window.h"

#include <QApplication>
#include <QCloseEvent>

namespace vexa::gui {

WorkWindow::WorkWindow(QWidget* owner, const TemplateSpec& layout) : Dialog(owner, layout) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(false);
}

void WorkWindow::start() {
  show();
  letEventsRun();
}

void WorkWindow::finish() {
  finishing_ = true;
  hide();
  deleteLater();
}

void WorkWindow::letEventsRun() { QApplication::processEvents(QEventLoop::AllEvents); }

void WorkWindow::closeEvent(QCloseEvent* event) {
  // Close requests from the title bar or the system are ignored until finish runs.
  if (!finishing_) {
    event->ignore();
    return;
  }
  Dialog::closeEvent(event);
}

}  // namespace vexa::gui
