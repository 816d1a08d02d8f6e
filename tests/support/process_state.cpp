#include "support/process_state.h"

#include <array>
#include <chrono>
#include <string>
#include <utility>

#include "common/operation_state.h"
#include "common/program_folders.h"
#include "common/requirement_models.h"
#include "common/settings_store.h"
#include "matrices/matrix_backup.h"
#include "models/inra/concentrate_fill.h"
#include "models/inra/kept_descriptions.h"
#include "models/nrcbeef/type_dialog.h"
#include "operations/ration_register.h"
#include "operations/startup_checks.h"
#include "optimizer/least_cost_run.h"
#include "optimizer/report_parameters.h"
#include "optimizer/solve_notes.h"
#include "optimizer/solve_rounds.h"
#include "optimizer/solution_tables.h"
#include "problem/active_problem.h"
#include "problem/matrix_edits.h"
#include "problem/problem_reader.h"
#include "reports/current_report.h"
#include "reports/report_tables.h"
#include "update/startup_check.h"
#include "update/update_app.h"
#include "update/update_connection.h"
#include "util/quick_print_job.h"
#include "util/timer_container.h"

namespace vexa::test {

namespace {

constexpr int kModelKinds = static_cast<int>(RequirementModelKind::InraGoatGrowth) + 1;

// The hooks that have no way to read them back: nothing installs them before a test program's
// tests run, so they are put back empty.
void removeStartHooks() {
  operations::setStartingTableWriter({});
  operations::setExampleFilesWriter({});
  problem::ProblemReader::setReadyMatrixRebuild({});
  problem::ProblemReader::setNameMatchDialog({});
  optimizer::setReportParameterAsker({});
  matrices::setFolderDialog({});
  optimizer::setInraSolveRounds({});
  optimizer::setSolveNotes({});
  optimizer::setSolveRounds({});
  optimizer::keepSolvedMatrix({});
}

}  // namespace

struct ProcessState::Saved {
  AppSettings settings = vexa::settings();
  OperationState operation = vexa::operation();
  ProgramFolders folders = programFolders();
  problem::ActiveProblem problem = problem::activeProblem();
  std::vector<std::string> roughages = problem::roughageCodes;
  problem::RoughageListSource roughageSource = problem::roughageListSource;
  matrices::MatrixSelection selection = matrices::matrixSelection();
  reports::CurrentReport report = reports::currentReport();
  optimizer::PublishedTables published = optimizer::publishedTables();
  reports::ReportTables reportTables = reports::reportTables();
  std::string beefType = nrcbeef::nrcbcAnimalType();
  update::UpdateApp updateApp = update::updateApp();
  net::ConnectionOptions netOptions = update::netOptions();
  std::chrono::milliseconds checkLimit = update::startupCheckLimit();
  update::UpdateUi* updateUi = nullptr;
  QuickPrinter printer;
  TickSourceFactory ticks;
  std::array<RequirementModelRun, kModelKinds> models;

  Saved() {
    updateUi = update::setUpdateUi(nullptr);
    update::setUpdateUi(updateUi);
    printer = setQuickPrinter({});
    setQuickPrinter(printer);
    ticks = setTimerContainerTicks({});
    setTimerContainerTicks(ticks);
    for (int k = 0; k < kModelKinds; ++k) {
      if (const RequirementModelRun* run = requirementModel(static_cast<RequirementModelKind>(k))) models[k] = *run;
    }
  }

  void restore() {
    vexa::settings() = settings;
    vexa::operation() = operation;
    programFolders() = folders;
    problem::activeProblem() = problem;
    problem::roughageCodes = roughages;
    problem::roughageListSource = roughageSource;
    matrices::matrixSelection() = selection;
    reports::currentReport() = report;
    optimizer::publishedTables() = published;
    reports::reportTables() = reportTables;
    nrcbeef::nrcbcAnimalType() = beefType;
    update::updateApp() = updateApp;
    update::netOptions() = netOptions;
    update::startupCheckLimit() = checkLimit;
    update::setUpdateUi(updateUi);
    setQuickPrinter(printer);
    setTimerContainerTicks(ticks);
    for (int k = 0; k < kModelKinds; ++k) installRequirementModel(static_cast<RequirementModelKind>(k), models[k]);
    removeStartHooks();
    // No test program keeps an INRA animal before its tests run.
    inra::forgetKeptDescriptions();
    inra::forgetFillAnimal();
  }
};

ProcessState::ProcessState() : saved_(std::make_unique<Saved>()) {}

ProcessState::~ProcessState() { saved_->restore(); }

void resetProcessState() {
  resetOperationState();
  settings() = AppSettings{};
  programFolders() = ProgramFolders{};
  problem::activeProblem() = problem::ActiveProblem{};
  problem::roughageCodes.clear();
  problem::roughageListSource = {};
  matrices::matrixSelection().reset();
  reports::currentReport() = reports::CurrentReport{};
  optimizer::publishedTables() = optimizer::PublishedTables{};
  reports::reportTables() = reports::ReportTables{};
  nrcbeef::nrcbcAnimalType().clear();
  inra::forgetKeptDescriptions();
}

}  // namespace vexa::test
