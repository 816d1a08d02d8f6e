/*
 * Wraps Qt's QAbstractItemModelTester in Warning mode and gathers its reports into one
 * process-wide list shared by every live ModelTester. The first constructor clears the list and
 * installs collect as the message handler, keeping the previous handler. The last destructor puts
 * that handler back. Messages that did not come from the tester are passed on to the kept handler,
 * and gMutex guards the list, the count and the handler.
 */
#include "model_tester.h"

#include <QtTest/QAbstractItemModelTester>

#include <mutex>

namespace vexa::test {

namespace {

std::mutex gMutex;
std::vector<std::string> gFailures;
QtMessageHandler gPrevious = nullptr;
int gActive = 0;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // A message counts as the tester's if its category is qt.modeltest or its text contains FAIL!.
  // Debug and info messages are still passed on, even when they come from the tester.
  const bool fromTester = (context.category && std::string(context.category) == "qt.modeltest") ||
                          message.contains(QStringLiteral("FAIL!"));
  if (fromTester && type != QtDebugMsg && type != QtInfoMsg) {
    std::lock_guard lock(gMutex);
    gFailures.push_back(message.toStdString());
    return;
  }
  if (gPrevious) gPrevious(type, context, message);
}

}  // namespace

ModelTester::ModelTester(QAbstractItemModel* model) {
  {
    std::lock_guard lock(gMutex);
    if (gActive++ == 0) {
      gFailures.clear();
      gPrevious = qInstallMessageHandler(collect);
    }
  }
  tester_ = new QAbstractItemModelTester(
      model, QAbstractItemModelTester::FailureReportingMode::Warning, nullptr);
}

ModelTester::~ModelTester() {
  if (!tester_) return;
  delete tester_;
  std::lock_guard lock(gMutex);
  if (--gActive == 0) qInstallMessageHandler(gPrevious);
}

std::vector<std::string> ModelTester::failures() const {
  std::lock_guard lock(gMutex);
  return gFailures;
}

}  // namespace vexa::test
