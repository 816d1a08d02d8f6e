#pragma once
// Answers the modal dialogs of the real Qt prompter (file dialogs, message boxes, the printer
// dialog) as they open: a timer looks at the active modal widget and hands each new one to the
// answer, which closes it. For tests that drive the program's own Qt road, offscreen. A dialog
// that an answer opens in its turn (a question inside a file dialog's accept) is not seen: the
// timer does not fire again while its slot runs. The watchdog below ends such a wait.
//
// ModalWatchdog is the guard every Qt test program runs (tests/support/qt_main.cpp): no test
// waits on a real dialog. A modal dialog that stands unanswered for longer than its limit fails
// the running test, naming the dialog, and is closed, so that the test ends at once instead of
// at ctest's time limit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <string>

namespace vexa::test {

class ModalAnswerer : public QObject {
 public:
  explicit ModalAnswerer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
    connect(&timer_, &QTimer::timeout, this, [this] { look(); });
    timer_.start(10);
  }
  // How many modal widgets were answered.
  int answered() const { return answered_; }

 private:
  void look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == last_.data()) return;
    last_ = modal;
    ++answered_;
    answer_(modal);
  }

  std::function<void(QWidget*)> answer_;
  QTimer timer_;
  QPointer<QWidget> last_;
  int answered_ = 0;
};

class ModalWatchdog : public QObject {
 public:
  explicit ModalWatchdog(std::chrono::milliseconds limit) : limit_(limit) {
    connect(&timer_, &QTimer::timeout, this, [this] { look(); });
    timer_.start(100);
  }

 private:
  using Clock = std::chrono::steady_clock;

  void look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != seen_.data()) {
      seen_ = modal;
      since_ = Clock::now();
      return;
    }
    if (!modal || Clock::now() - since_ < limit_) return;
    seen_ = nullptr;
    ADD_FAILURE() << "a modal " << modal->metaObject()->className() << " \""
                  << modal->windowTitle().toStdString() << "\" waited "
                  << std::chrono::duration_cast<std::chrono::seconds>(limit_).count()
                  << " s for an answer: no test may wait on a real dialog";
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    else modal->close();
  }

  std::chrono::milliseconds limit_;
  QTimer timer_;
  QPointer<QWidget> seen_;
  Clock::time_point since_ = Clock::now();
};

}  // namespace vexa::test
