#pragma once
// Answers the modal dialogs of the real Qt prompter (file dialogs, message boxes, the printer
// dialog) as they open: a timer looks at the active modal widget and hands each new one to the
// answer, which closes it. For tests that drive the program's own Qt road, offscreen.
#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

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

}  // namespace vexa::test
