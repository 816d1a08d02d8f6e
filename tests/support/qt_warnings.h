#pragma once
// The warnings Qt prints while an object of this class lives, collected instead of printed, so
// that a test can say that a user's steps leave none (an item view's "commitData called with an
// editor that does not belong to this view" is such a warning: the edit went another way than
// the view expects). Other messages go on to the handler that was installed before.
#include <QtGlobal>
#include <QString>

#include <string>
#include <vector>

namespace vexa::test {

class QtWarnings {
 public:
  QtWarnings() {
    texts_().clear();
    previous_() = qInstallMessageHandler(&collect);
  }
  ~QtWarnings() { qInstallMessageHandler(previous_()); }
  QtWarnings(const QtWarnings&) = delete;
  QtWarnings& operator=(const QtWarnings&) = delete;

  std::vector<std::string> texts() const { return texts_(); }

 private:
  static std::vector<std::string>& texts_() {
    static std::vector<std::string> texts;
    return texts;
  }
  static QtMessageHandler& previous_() {
    static QtMessageHandler previous = nullptr;
    return previous;
  }
  static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg || type == QtCriticalMsg) {
      texts_().push_back(message.toStdString());
      return;
    }
    if (previous_()) previous_()(type, context, message);
  }
};

}  // namespace vexa::test
