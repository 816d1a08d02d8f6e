#pragma once
// The main window over a first start with a small solvable ration open as "Dairy.RVD", and
// report parameters that ask nothing: a detail report for one animal.
#include <filesystem>
#include <memory>
#include <optional>

#include "app/ui/shell_fixture.h"
#include "common/data_servers.h"
#include "optimizer/report_parameters.h"
#include "optimizer/small_ration.h"
#include "problem/active_problem.h"

namespace vexa::test {

class SmallRationWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    file_ = home.path() / "Dairy.RVD";
    writeFile(file_, "");
    problem::activeProblem() = optimizer::testing::smallRation();
    problem::activeProblem().problemFileServer = std::make_shared<TableServer>(file_, true);
    optimizer::setReportParameterAsker([] {
      optimizer::ReportParameters params;
      params.animalCountTrimmed = "1.000";
      params.reportKind = optimizer::kDetailReport;
      return std::optional<optimizer::ReportParameters>(params);
    });
  }
  void TearDown() override {
    optimizer::setReportParameterAsker(nullptr);
    WindowTest::TearDown();
  }

  std::filesystem::path file_;
};

}  // namespace vexa::test
