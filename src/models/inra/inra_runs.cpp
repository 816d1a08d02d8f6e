/*
 * Runs each INRA cattle kind. Each run opens its dialogs through describeKept and returns an empty
 * result as soon as one comes back 0. Otherwise it builds the model input from the dialog, runs
 * the model, and passes the outcome to finishRun, which turns it into a refusal note, a hand-over,
 * a written report or nothing, according to the mode. The grow-finish run needs two dialogs in
 * order: the reference-animal selection first, whose caption and type feed the description dialog
 * and the input. The beef cow run examines its error before finishRun is called.
 */
#include "models/inra/inra_runs.h"

#include <functional>

#include "common/message_boxes.h"
#include "models/inra/beef_cow_dialog.h"
#include "models/inra/concentrate_fill.h"
#include "models/inra/cull_cow_dialog.h"
#include "models/inra/dairy_cow_dialog.h"
#include "models/inra/grow_finish_dialog.h"
#include "models/inra/inra_reports.h"
#include "models/inra/kept_descriptions.h"
#include "models/inra/reference_animal_dialog.h"
#include "platform/prompt/prompter.h"
#include "reports/current_report.h"

namespace vexa::inra {

namespace {

// What a run leaves after its computation, by mode.
template <class Result>
RequirementResult finishRun(int mode, const InraOutcome<Result>& run,
                            const std::function<RequirementResult(const Result&)>& transfer,
                            const std::function<std::string(const Result&)>& report, const char* reportFile) {
  // The error is checked before the mode, so a refused input returns its note in every mode,
  // including one that only computes.
  if (!run.ok()) return refusedResult(*run.error);
  if (mode == 1) return transfer(run.result);
  // The report text is built only in mode 2. In mode 1 only transfer is called.
  if (mode == 2) return reports::writeRequirementReport(reportFile, report(run.result));
  return {};
}

}  // namespace

RequirementResult runInraDairyCow(int mode) {
  DairyCowDescription dialog;
  // The dairy cow's dialog tells by its result field whether its description was saved.
  describeKept<DairyCowDescription>(dialog, [](const DairyCowDescription& d, int) { return d.dialogResult != 0; });
  // A description that was not saved ends the run here, with nothing computed.
  if (dialog.dialogResult == 0) return {};
  return finishRun<DairyCowResult>(
      mode, runDairyCow(dairyCowInput(dialog)),
      [](const DairyCowResult& r) {
        // The rounds that count the concentrates' fill take her substitution from her milk.
        keepFillAnimal({true, r.MYPOT, r.input.parityCode == 1}, dairyCowDescriptionLines(r));
        // Because keepFillAnimal runs inside transfer, the fill animal is kept only on a
        // successful mode-1 run, not when a report is written.
        return handOverResult(dairyCowRequirementRows(r), dairyCowDescriptionLines(r));
      },
      [](const DairyCowResult& r) { return dairyCowReport(r, reports::reportStampNow()); }, kDairyCowReportFile);
}

RequirementResult runInraGrowFinish(int mode) {
  ReferenceAnimalSelection animal;
  if (describeKept(animal) == 0) return {};
  GrowFinishDescription dialog(animal.referenceAnimalCaption);
  // If the reference-animal selection is cancelled, the description dialog is never shown.
  if (describeKept(dialog) == 0) return {};
  return finishRun<GrowFinishResult>(
      mode, runGrowFinish(growFinishInput(animal.referenceAnimalType, dialog)),
      [](const GrowFinishResult& r) { return handOverResult(growFinishRequirementRows(r), growFinishDescriptionLines(r)); },
      [&dialog](const GrowFinishResult& r) { return growFinishReport(r, dialog.referenceAnimalText, reports::reportStampNow()); },
      kGrowFinishReportFile);
}

RequirementResult runInraBeefCow(int mode) {
  BeefCowDescription dialog;
  if (describeKept(dialog) == 0) return {};
  const InraOutcome<BeefCowResult> run = runBeefCow(beefCowInput(dialog));
  // The calving date is refused with the model's own notice, like a cancel.
  if (!run.ok() && run.error->name == "calvingDateText") {
    showMessage(run.error->message);
    return {};
  }
  return finishRun<BeefCowResult>(
      mode, run, [](const BeefCowResult& r) { return handOverResult(beefCowRequirementRows(r), beefCowDescriptionLines(r)); },
      [](const BeefCowResult& r) { return beefCowReport(r, reports::reportStampNow()); }, kBeefCowReportFile);
}

RequirementResult runInraCullCow(int mode) {
  CullCowDescription dialog;
  if (describeKept(dialog) == 0) return {};
  return finishRun<CullCowResult>(
      mode, runCullCow(cullCowInput(dialog)),
      [](const CullCowResult& r) { return handOverResult(cullCowRequirementRows(r), cullCowDescriptionLines(r)); },
      [](const CullCowResult& r) { return cullCowReport(r, reports::reportStampNow()); }, kCullCowReportFile);
}

}  // namespace vexa::inra
