#include "optimizer/least_cost_run.h"

#include "common/command_router.h"
#include "common/files.h"
#include "common/message_boxes.h"
#include "operations/ration_register.h"
#include "operations/report_heading.h"
#include "optimizer/lp_kernel.h"
#include "optimizer/problem_intake.h"
#include "optimizer/solution_tables.h"
#include "optimizer/solved_run.h"
#include "optimizer/solve_notes.h"
#include "optimizer/solve_rounds.h"
#include "platform/prompt/prompter.h"
#include "problem/active_problem.h"
#include "common/data_servers.h"
#include "problem/matrix_edits.h"

namespace vexa::optimizer {

namespace {

// Passes since the progress counter last advanced; kept over the runs of the program.
long& passCounter() {
  static long passes = 0;
  return passes;
}

// The roughage list when the open problem file is in the current operation's ration register:
// the report then lists the roughages and the concentrates apart.
std::optional<std::vector<std::string>> registeredRoughages() {
  const auto& problem = problem::activeProblem();
  if (!problem.problemFileServer) return std::nullopt;
  const std::string file = problemFileStem(problem.problemFileServer->path().string()) + ".RVD";
  if (!operations::isRegisteredFile(file)) return std::nullopt;
  return problem::roughageList();
}

// The box that tells why a run ended without an optimum, when it has one.
const char* endText(LpStatus status) {
  switch (status) {
    case LpStatus::Unbounded: return kUnboundedText;
    case LpStatus::IterationCap: return kIterationCapText;
    case LpStatus::Unstable: return kUnstableText;
    default: return nullptr;
  }
}

// The box of a run from an entry window that found no ration: the limits that the last basis
// misses, named as the detail report names them, with their requested and reached values.
std::string noRationText(const SolvedRun& run, const OptimizerProfile& profile) {
  const auto& problem = problem::activeProblem();
  ReportContext context;
  context.nutrientNames = problem.nutrientNames;
  context.nutrientUnits = problem.nutrientUnits;
  if (profile.reportStyle) context.style = profile.reportStyle;
  std::string text = kNoRationText;
  const std::vector<std::string> missed = missedLimits(run, context);
  if (!missed.empty()) {
    text += "\n\nThese limits are not met (limit, type, requested, reached):\n";
    for (const std::string& line : missed) text += "\n" + line;
  }
  return text + "\n\nCheck the limits and data...";
}

// The no-ration box of the last automatic run while a NoRationBoxHeld lives.
int noRationBoxHolds = 0;
std::string heldNoRationText;

}  // namespace

NoRationBoxHeld::NoRationBoxHeld() { ++noRationBoxHolds; }
NoRationBoxHeld::~NoRationBoxHeld() {
  if (--noRationBoxHolds == 0) heldNoRationText.clear();
}
std::string NoRationBoxHeld::box() const { return heldNoRationText; }

LeastCostRun::LeastCostRun(bool automatic, const OptimizerProfile& profile) : profile_(profile) {
  BusyScope busy;
  run(automatic);
  endRunProgress();
}

LeastCostRun::~LeastCostRun() = default;

void LeastCostRun::run(bool automatic) {
  problem::ActiveProblem& problem = problem::activeProblem();
  if (!checkNumberCells(problem)) {
    refuse();
    return;
  }
  ProblemIntake intake = buildProblemIntake(problem, *profile_.model.scaling);
  if (!refuseOutOfStock(intake) || !unpricedFeed(intake, profile_.priceMessage)) {
    refuse();
    return;
  }
  if (!refuseWithoutDryMatter(intake, profile_.dryMatterMessage)) {
    refuse();
    return;
  }
  if (!refuseNutrientsNoFeedHas(intake)) {
    refuse();
    return;
  }
  reportUnknownRatios(intake);
  const LeastCostModel model = buildLeastCostModel(intake.input, profile_.model);
  if (!refuseWithoutNutrientLimits(model, profile_.noLimitMessage)) {
    refuse();
    return;
  }
  const StandardForm form = toStandardForm(model.lp);

  startRunProgress();
  const LpResult result = solveLp(form, {}, [this](long) { return countRunPass(); });
  if (result.status == LpStatus::Stopped) return;  // countRunPass has closed the window
  endRunProgress();
  if (const char* text = endText(result.status)) showMessage(text);
  reachedOptimum = result.optimum();

  const FinishedRun finished{intake, model, result, profile_};
  if (automatic) {
    publishResultTables(buildSolution(problem, finished));
    problem.solvedInputs = problem::solutionInputsKey(problem);
    if (result.status == LpStatus::Infeasible) {
      const std::string text = noRationText(makeSolvedRun(intake.input, model, form, result), profile_);
      if (noRationBoxHolds > 0)
        heldNoRationText = text;
      else
        showMessage(text);
    }
    result_ = 1;
    return;
  }
  const auto params = enterReportParameters();
  if (!params) return;
  buildSolution(problem, finished);
  // The problem now holds this run's solution, whether or not its report can be written.
  problem.optimumState = reachedOptimum ? "E" : "H";
  problem.solvedInputs = problem::solutionInputsKey(problem);
  if (profile_.writeReport &&
      profile_.writeReport(makeSolvedRun(intake.input, model, form, result), *params, operations::producerDetail(),
                           registeredRoughages()))
    result_ = 1;
}

bool LeastCostRun::countRunPass() {
  if (progress_ && progress_->stopRequested()) {
    endRunProgress();
    stopUnsolved();
    return false;
  }
  if (++passCounter() >= 2) {
    passCounter() = 0;
    if (progress_) progress_->step(++windowCount_);
  }
  return true;
}

void LeastCostRun::startRunProgress() {
  windowCount_ = 0;
  progress_ = prompter().startProgress(kProgressCaption, kProgressText);
}

void LeastCostRun::endRunProgress() {
  if (!progress_) return;
  progress_->close();
  progress_.reset();
}

void LeastCostRun::stopUnsolved() {
  reachedOptimum = false;
  problem::activeProblem().optimumState = "H";
}

void LeastCostRun::refuse() {
  reachedOptimum = false;
  // No solution: none of the last run's stays on view beside the state that says so.
  emptySolution(problem::activeProblem());
  refused_ = true;
}

namespace {

SolveRounds& solveRounds() {
  static SolveRounds rounds;
  return rounds;
}
SolveRounds& inraSolveRounds() {
  static SolveRounds rounds;
  return rounds;
}
bool inRounds = false;
// The solution before the rounds, which each of their runs compares with.
const SolutionHeld* heldSolution = nullptr;

RunEnd runOnce(bool automatic, const OptimizerProfile& profile) {
  if (heldSolution) heldSolution->restore(problem::activeProblem());
  heldNoRationText.clear();
  const LeastCostRun run(automatic, profile);
  if (run.runResult() == 1) problem::activeProblem().optimumState = run.reachedOptimum ? "E" : "H";
  return {run.runResult(), run.refusedAtCheck()};
}

// The rounds that apply to the open problem, or an empty function.
SolveRounds roundsOfProblem() {
  const int system = problem::activeProblem().nutrientSystem;
  if (system == problem::kStandardSystem) return solveRounds();
  if (system == problem::kInraSystem) return inraSolveRounds();
  return {};
}

}  // namespace

void setSolveRounds(SolveRounds rounds) { solveRounds() = std::move(rounds); }
bool hasSolveRounds() { return static_cast<bool>(solveRounds()); }
void setInraSolveRounds(SolveRounds rounds) { inraSolveRounds() = std::move(rounds); }

int runLeastCost(bool automatic) { return runLeastCostEnd(automatic).result; }

int runLeastCost(bool automatic, const OptimizerProfile& profile) { return runLeastCostEnd(automatic, profile).result; }

RunEnd runLeastCostEnd(bool automatic) { return runLeastCostEnd(automatic, activeProfile()); }

RunEnd runLeastCostEnd(bool automatic, const OptimizerProfile& profile) {
  if (inRounds) return runOnce(automatic, profile);
  // A run's notes are those of its own rounds.
  setSolveNotes({});
  const SolveRounds rounds = roundsOfProblem();
  keepSolvedMatrix({});
  if (!rounds) return runOnce(automatic, profile);
  // The rounds call this again for each of their runs, which are then plain runs.
  problem::ActiveProblem& p = problem::activeProblem();
  const LimitsHeld limits(p);
  const MatrixHeld matrix(p);
  const SolutionHeld solution(p);
  struct Ending {
    ~Ending() {
      inRounds = false;
      heldSolution = nullptr;
    }
  } ending;
  inRounds = true;
  heldSolution = &solution;
  const RoundsEnd end = rounds();
  inRounds = false;
  RunEnd last = end.run;
  if (!automatic && end.run.result != 0 && p.optimumState == "E") {
    last = runOnce(automatic, profile);
    if (last.result == 1) appendRoundsReportPart(end.reportPart);
  }
  heldSolution = nullptr;
  keepSolvedMatrix(p.activeMatrix);
  limits.restore(p);
  matrix.restore(p);
  return last;
}

}  // namespace vexa::optimizer
