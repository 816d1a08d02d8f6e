#include "model_tester.h"

#include <QtTest/QAbstractItemModelTester>

#include <dlfcn.h>

#include <mutex>

namespace vexa::test {

namespace {

std::mutex gMutex;
std::vector<std::string> gFailures;
QtMessageHandler gPrevious = nullptr;
int gActive = 0;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const bool fromTester = (context.category && std::string(context.category) == "qt.modeltest") ||
                          message.contains(QStringLiteral("FAIL!"));
  if (fromTester && type != QtDebugMsg && type != QtInfoMsg) {
    std::lock_guard lock(gMutex);
    gFailures.push_back(message.toStdString());
    return;
  }
  if (gPrevious) gPrevious(type, context, message);
}

using Constructor = void (*)(void* self, QAbstractItemModel* model,
                             QAbstractItemModelTester::FailureReportingMode mode, QObject* parent);

}  // namespace

ModelTester::ModelTester(QAbstractItemModel* model) {
  void* lib = dlopen("libQt6Test.so.6", RTLD_NOW | RTLD_GLOBAL);
  if (!lib) {
    error_ = dlerror();
    return;
  }
  auto construct = reinterpret_cast<Constructor>(dlsym(
      lib,
      "_ZN24QAbstractItemModelTesterC1EP18QAbstractItemModelNS_20FailureReportingModeEP7QObject"));
  if (!construct) {
    error_ = "QAbstractItemModelTester constructor not found";
    return;
  }
  {
    std::lock_guard lock(gMutex);
    if (gActive++ == 0) {
      gFailures.clear();
      gPrevious = qInstallMessageHandler(collect);
    }
  }
  void* memory = ::operator new(sizeof(QAbstractItemModelTester));
  construct(memory, model, QAbstractItemModelTester::FailureReportingMode::Warning, nullptr);
  tester_ = static_cast<QAbstractItemModelTester*>(memory);
}

ModelTester::~ModelTester() {
  if (!tester_) return;
  delete tester_;  // the library's own virtual destructor
  std::lock_guard lock(gMutex);
  if (--gActive == 0) qInstallMessageHandler(gPrevious);
}

std::vector<std::string> ModelTester::failures() const {
  std::lock_guard lock(gMutex);
  return gFailures;
}

}  // namespace vexa::test
