#pragma once
// Qt's QAbstractItemModelTester over a model, for the grid tests. The Qt test programs are not
// linked with the Qt Test library, so the tester is loaded from it when the test runs; its
// failures (reported as warnings) are collected here.
#include <QAbstractItemModel>

#include <string>
#include <vector>

namespace vexa::test {

class ModelTester {
 public:
  explicit ModelTester(QAbstractItemModel* model);
  ~ModelTester();
  ModelTester(const ModelTester&) = delete;
  ModelTester& operator=(const ModelTester&) = delete;

  // False when the Qt Test library could not be loaded (the reason is in error()).
  bool available() const { return tester_ != nullptr; }
  const std::string& error() const { return error_; }
  // The failures that the tester reported so far.
  std::vector<std::string> failures() const;

 private:
  QObject* tester_ = nullptr;
  std::string error_;
};

}  // namespace vexa::test
