#pragma once
// Qt's QAbstractItemModelTester over a model, for the grid tests; its failures (reported as
// warnings) are collected here.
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

  // The failures that the tester reported so far.
  std::vector<std::string> failures() const;

 private:
  QObject* tester_ = nullptr;
};

}  // namespace vexa::test
