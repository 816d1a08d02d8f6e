/*
 * Turns each sheep or goat model into a RequirementModelRun. A Kind bundles the model's run, rows,
 * description lines, report and report file, and makeModelRun wraps it with the describe callback
 * in one lambda. Each call of that lambda asks for the animal and runs the model. Then, by mode,
 * it hands over rows and lines or writes the report.
 */
#include "models/inra/small_ruminant_runs.h"

#include "models/inra/small_ruminant_reports.h"
#include "reports/current_report.h"

namespace vexa::inra {

namespace {

// One kind: its run, its rows and lines, its report text and file.
template <class Input, class Result>
struct Kind {
  InraOutcome<Result> (*run)(const Input&);
  std::vector<RequirementRow> (*rows)(const Result&);
  std::vector<std::string> (*lines)(const Result&);
  std::string (*report)(const Result&, const reports::ReportStamp&);
  const char* reportFile;
};

template <class Input, class Result>
RequirementModelRun makeModelRun(std::function<std::optional<Input>()> describe, Kind<Input, Result> kind) {
  // describe is moved in and kind is copied, so the returned run holds what it needs and can be
  // called again. Each call shows the dialog afresh.
  return [describe = std::move(describe), kind](int mode) -> RequirementResult {
    // An empty callback, a cancelled dialog and any mode other than 1 or 2 all give an empty
    // result.
    if (!describe) return {};
    const std::optional<Input> in = describe();
    if (!in) return {};
    const InraOutcome<Result> run = kind.run(*in);
    if (!run.ok()) return refusedResult(*run.error);
    if (mode == 1) return handOverResult(kind.rows(run.result), kind.lines(run.result));
    if (mode == 2)
      return reports::writeRequirementReport(kind.reportFile, kind.report(run.result, reports::reportStampNow()));
    return {};
  };
}

}  // namespace

RequirementModelRun makeEweModelRun(std::function<std::optional<EweInput>()> describe) {
  return makeModelRun(std::move(describe),
                  Kind<EweInput, EweResult>{&runEwe, &eweRequirementRows, &eweDescriptionLines, &eweReport, kEweReportFile});
}

RequirementModelRun makeLambModelRun(std::function<std::optional<LambInput>()> describe) {
  return makeModelRun(std::move(describe),
                  Kind<LambInput, LambResult>{&runLamb, &lambRequirementRows, &lambDescriptionLines, &lambReport, kLambReportFile});
}

RequirementModelRun makeDairyGoatModelRun(std::function<std::optional<DairyGoatInput>()> describe) {
  // describeGoat is named for both goat results, so a pointer of the exact type selects the
  // overload this Kind needs.
  std::vector<std::string> (*lines)(const DairyGoatResult&) = &describeGoat;
  return makeModelRun(std::move(describe), Kind<DairyGoatInput, DairyGoatResult>{&runDairyGoat, &goatRequirements, lines,
                                                                              &dairyGoatReport, kDairyGoatReportFile});
}

RequirementModelRun makeYoungGoatModelRun(std::function<std::optional<YoungGoatInput>()> describe) {
  std::vector<std::string> (*lines)(const YoungGoatResult&) = &describeGoat;
  return makeModelRun(std::move(describe), Kind<YoungGoatInput, YoungGoatResult>{&runYoungGoat, &youngGoatRequirementRows, lines,
                                                                              &youngGoatReport, kYoungGoatReportFile});
}

}  // namespace vexa::inra
