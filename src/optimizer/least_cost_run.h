#pragma once
// LeastCostRun: one least-cost run on the active problem, done in its constructor. It copies
// and checks the problem, builds the linear program, solves it under the progress window (whose
// Stop button ends the run) and then, with the automatic flag on, writes the solution into the
// problem and publishes the four result tables for the entry window that asked; with it off it
// asks for the report parameters and, once they are confirmed, writes the solution into the
// problem and the detail or summary report. The caller reads runResult() and reachedOptimum.
//
// While the run goes on the program is marked busy, so no command can close or change the
// problem under it. Message boxes and the progress window belong to the window the prompter
// finds active (the caller's).
//
// The run is configured by an OptimizerProfile (nutrient scaling, messages, report): the INRA
// twin InraOptimizer is the same run with the INRA profile. Without a profile given, the
// run takes the one of the open problem's nutrient system (activeProfile).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "optimizer/optimizer_profile.h"

namespace vexa {
class Progress;
}

namespace vexa::optimizer {

class LeastCostRun {
 public:
  explicit LeastCostRun(bool automatic, const OptimizerProfile& profile = activeProfile());
  ~LeastCostRun();
  LeastCostRun(const LeastCostRun&) = delete;
  LeastCostRun& operator=(const LeastCostRun&) = delete;

  // 1 when result tables were published or a report was written, else 0.
  int runResult() const { return result_; }
  // True when the run ended at one of its checks, before a program was solved.
  bool refusedAtCheck() const { return refused_; }
  // True when the run reached an optimum.
  bool reachedOptimum = false;

 private:
  void run(bool automatic);
  bool countRunPass();
  void startRunProgress();
  void endRunProgress();
  void stopUnsolved();
  // A run refused at a check: no solution, the problem's solution cells emptied (emptySolution).
  void refuse();

  const OptimizerProfile& profile_;
  std::unique_ptr<Progress> progress_;
  long windowCount_ = 0;
  int result_ = 0;
  bool refused_ = false;
};

// The least-cost run of a problem kept in the INRA nutrient system.
class InraOptimizer : public LeastCostRun {
 public:
  explicit InraOptimizer(bool automatic) : LeastCostRun(automatic, OptimizerProfile::inra()) {}
};

// What a caller does with a run: creates it (with the profile of the open problem's nutrient
// system unless one is given) and, when it produced something, records the optimality status
// ("E" optimum, "H" none) in the active problem. Returns runResult().
//
// While solve rounds are set (setSolveRounds), a run of the standard nutrient system first
// calls them: a requirement model that handed needs over in its own units repeats automatic
// runs there (each one a plain runLeastCost(true)) until the solved ration meets them as the
// model evaluates it, and returns what its last run returned. An automatic run then returns
// that; a run with its report follows on the limits the rounds left, when they found a ration,
// and its report ends with the rounds' own part. To the user the rounds are one solve: the
// Previous and Diff-I cells compare with the solution before it, and the nutrient limits are
// the user's again once it has ended (solve_rounds.h).
int runLeastCost(bool automatic);
int runLeastCost(bool automatic, const OptimizerProfile& profile);

// How a run ended: its runResult, and whether it ended without a solution at one of its checks,
// which emptied the problem's solution cells as a run that finds no ration does.
struct RunEnd {
  int result = 0;
  bool refusedAtCheck = false;
  // Whether an entry window has an outcome to show: a run that went through, or one refused at
  // a check; either way the window shows the state and the columns.
  bool hasOutcome() const { return result == 1 || refusedAtCheck; }
};
// While one lives, an automatic run that finds no ration keeps the box that says so instead of
// showing it: solve rounds that know why no ration was found show one box, naming the cause, or
// this one.
class NoRationBoxHeld {
 public:
  NoRationBoxHeld();
  ~NoRationBoxHeld();
  // The box of the last run, when it found no ration; empty otherwise.
  std::string box() const;
  NoRationBoxHeld(const NoRationBoxHeld&) = delete;
  NoRationBoxHeld& operator=(const NoRationBoxHeld&) = delete;
};
// runLeastCost, telling how the run ended.
RunEnd runLeastCostEnd(bool automatic);
RunEnd runLeastCostEnd(bool automatic, const OptimizerProfile& profile);

// How solve rounds ended: their last run, and the lines the solution report gets after its
// own (what the rounds raised and why, the model's balances of the final ration).
struct RoundsEnd {
  RunEnd run;
  std::vector<std::string> reportPart;
};
// The rounds of the problem open now (an empty function: none).
using SolveRounds = std::function<RoundsEnd()>;
void setSolveRounds(SolveRounds rounds);
bool hasSolveRounds();

// The rounds every run of a problem kept in the INRA nutrient system makes (installed once at
// start-up by the INRA models; an empty function: none). They call runLeastCostEnd for each of
// their runs, which are then plain runs; a run with its report follows on what they left, as
// after the rounds above.
void setInraSolveRounds(SolveRounds rounds);

// The first line of the box of a run from an entry window that found no ration; the limits
// that are not met follow it.
inline constexpr const char* kNoRationText = "No ration meets the limits of the problem.";

// The texts of the progress window.
inline constexpr const char* kProgressCaption = "Process are being carried out. Please wait!";
inline constexpr const char* kProgressText = "Getting ready...";

}  // namespace vexa::optimizer
