/*
 * Runs the NRC-2001 ration evaluation window's logic without widgets. It wires the shared
 * sample-file commands to this window's reading, clearing and writing of animal records, checks
 * the animal, feeds and amounts before a model run, and applies the outcome to the report, the
 * kept requirement rows and, for an intake estimate, the amounts. State is split between the
 * members (ration, animal, kept, hasUnsavedChanges) and the shared problem globals (sampleRation,
 * sampleFeedMat, sampleAnimalDefined). A pending cell edit must reach the rows through
 * hooks.flushPane before rows are read, so each command that reads or rewrites amounts flushes
 * first.
 */
#include "models/nrc2001/sample_window.h"

#include "dialogs/picked_feeds.h"
#include "entry/evaluation_frame.h"
#include "entry/requirement_handover.h"
#include "models/nrc2001/mak_file.h"
#include "models/nrc2001/sample_evaluation.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "platform/rt/numbers.h"
#include "problem/openers.h"
#include "problem/sample_library.h"
#include "version.h"

namespace vexa::nrc2001 {

namespace {

// The texts the file commands show for .MAK files; the program title and name are joined into
// these literals by adjacent string-literal concatenation.
const entry::SampleFileTexts kMakTexts{kMakExtension,
                                       VEXA_PROGRAM_TITLE " Ration File (*.MAK)",
                                       VEXA_PROGRAM_NAME " Ration File (*.MAK)",
                                       "Save As",
                                       " File is not an " VEXA_PROGRAM_TITLE " sample ration file...",
                                       kWindowCaption};

}  // namespace

// Each file-command hook is a lambda that captures this, so it calls back into this object;
// copying is deleted because copied lambdas would still point at the original window.
SampleWindow::SampleWindow() : files(kMakTexts, hasUnsavedChanges) {
  files.hooks.commitPaneEdits = [this] { commitPaneEdits(); };
  // A file may only be written while an animal is described.
  files.hooks.mayWrite = [this] { return animalDescribed(); };
  files.hooks.animalRecords = [this](const std::string& file, entry::SampleAnimalRecords& out) {
    // The animal records written to a file carry the ration's current base along with the animal
    // inputs.
    return makAnimalRecords(file, ration.dryMatterBasis, animal, out);
  };
  files.hooks.read = [this](const entry::SampleFileContent& c) { readSampleProblem(c); };
  files.hooks.readLibrary = [this](const std::function<void()>& endWait) { return readFeedLibraryRecords(endWait); };
  files.hooks.clear = [this] { clearSample(); };
  // After File > Close the report and the kept rows are dropped and the base returns to dry matter
  // before the window's own hook runs.
  files.hooks.afterClose = [this] {
    SREPORT.clear();
    kept.forget();
    ration.dryMatterBasis = true;
    if (hooks.fileClosed) hooks.fileClosed();
  };
  files.hooks.rebuild = [this] {
    if (hooks.rebuild) hooks.rebuild();
  };
  // With no hook set the answer is the same as a Cancel: no name.
  files.hooks.askNewName = [this]() -> std::optional<std::string> {
    if (!hooks.askNewName) return std::nullopt;
    return hooks.askNewName();
  };
}

bool SampleWindow::animalDescribed() const {
  return problem::sampleAnimalDefined && !animal.animalDescriptionLines.empty();
}

// The flush comes first so that a pending cell edit has set rowsChanged before it is read; the
// pane flag is cleared once carried over, so the same change is not carried twice.
void SampleWindow::commitPaneEdits() {
  if (hooks.flushPane) hooks.flushPane();
  if (!ration.rowsChanged) return;
  hasUnsavedChanges = true;
  ration.rowsChanged = false;
}

bool SampleWindow::animalDefinitions() {
  AnimalDialog dialog(kAnimalDialogCaption);
  // Both the modal return value and the dialog's own result must be 1 (OK); anything else changes
  // nothing.
  if (prompter().runModal(dialog) != 1 || dialog.result() != 1) return false;
  // The dialog is read into a copy, so a dialog that cannot be read or gives no description lines
  // leaves the current animal untouched.
  AnimalInputs described = animal;
  if (!animalFromDialog(dialog, described) || described.animalDescriptionLines.empty()) return false;
  animal = std::move(described);
  hasUnsavedChanges = true;
  problem::sampleAnimalDefined = true;
  // The rows of the earlier animal are not this one's.
  kept.forget();
  return true;
}

bool SampleWindow::totalChangeClicked() {
  if (!animalDescribed()) {
    infoBox(kNoAnimalText, kTotalWarningCaption);
    return false;
  }
  if (problem::sampleFeedMat.empty()) {
    infoBox(kNoFeedSelectionText, kTotalWarningCaption);
    return false;
  }
  if (!hooks.askTotal) return false;
  const std::optional<std::string> total = hooks.askTotal();
  if (!total) return false;
  // The flush comes after the dialog and before the spread, so a cell still being edited takes
  // part in the percentages.
  if (hooks.flushPane) hooks.flushPane();
  // spreadTotal refuses a total of 0 or percentages not making 100; the window then stays
  // unchanged and unmarked.
  if (!ration.spreadTotal(rt::Val(*total))) return false;
  hasUnsavedChanges = true;
  return true;
}

bool SampleWindow::reportClicked(const std::vector<int>& options) {
  // actualFlag is false only for the length of the run, so runEvaluation hands the model no
  // intake-estimate request and skips the rescale; it is set back to true whatever the run
  // returned.
  actualFlag = false;
  const bool ran = runEvaluation(options);
  actualFlag = true;
  return ran;
}

bool SampleWindow::estimateDmiClicked(const std::vector<int>& options) {
  actualFlag = true;
  return runEvaluation(options);
}

bool SampleWindow::runEvaluation(const std::vector<int>& options) {
  // Transfer hands over only what a run that went through left for the animal on screen.
  kept.forget();
  if (!animalDescribed()) {
    infoBox(kNoAnimalText, kWarningCaption);
    return false;
  }
  if (problem::sampleFeedMat.empty()) {
    infoBox(kNoFeedText, kWarningCaption);
    return false;
  }
  if (hooks.flushPane) hooks.flushPane();
  const entry::RationGrid& grid = ration.grid();
  // A ration counts as having no amounts when every amount cell is blank; with 3 rows all blank,
  // blank is 3 and the warning follows. A grid with no rows also gives 0 == 0 and the same
  // warning.
  long blank = 0;
  for (long r = 1; r <= grid.count(); ++r) {
    if (rt::IsBlank(grid.text(r, entry::kRationAmount))) ++blank;
  }
  if (blank == grid.count()) {
    infoBox(kNoAmountsText, kWarningCaption);
    return false;
  }
  // The rows are joined with their library records on the current base; an error from that join is
  // shown with a suffix and stops the run before the model.
  const RationArray array = rationArrayOf(grid, problem::sampleFeedMat, problem::sampleFeedMatFields,
                                          ration.dryMatterBasis);
  if (!array.error.empty()) {
    errorBox(array.error + " The ration cannot be evaluated.");
    return false;
  }
  EvalInput input;
  input.ration = array.rows;
  input.DMI = array.intake;
  input.animal = inputsOf(animal);
  input.descLines = animal.animalDescriptionLines;
  input.reportParts = options;
  input.intakeEstimate = actualFlag;
  input.currency = entry::priceCurrency();
  const EvalOutcome outcome = evaluateNrc2001Ration(input);
  if (!outcome.ok()) {
    // A refused ration or input, or a step that came out not finite: the window stays as it was.
    // A step whose result came out as no number names the model's own variable and step: the
    // user is told what to check instead.
    const EvalError& e = *outcome.error;
    // Input-stage errors show their own message; any other stage shows kNoNumberText instead. The
    // icon is Information for a "Warning..." caption and Stop for any other.
    prompter().message(e.caption, e.stage == kInputStage ? e.message : kNoNumberText,
                       MsgButtons::Ok,
                       e.caption == kWarningCaption ? MsgIcon::Information : MsgIcon::Stop);
    return false;
  }
  const EvalResult& result = outcome.result;
  // The report is replaced only after a run that succeeded.
  SREPORT = result.SREPORT;
  if (result.requirementTable.empty()) {
    // No rows: nothing can be handed over, whether or not a problem is open.
    if (problem::activeProblem().problemFileServer && !rt::IsBlank(result.noRowsReason)) {
      infoBox(result.noRowsReason, kWarningCaption);
    }
  } else if (problem::activeProblem().problemFileServer) {
    // Rows are kept only while a problem file is open, since the transfer has nowhere to put them
    // otherwise.
    kept.keep(result.requirementTable);
  }
  // A calf's "Calculate" reports the actual ration only: its amounts stay.
  if (actualFlag && !describesCalf(animal.animalDescriptionLines)) applyIntakeEstimate(result.estimateDmi, array);
  return true;
}

bool SampleWindow::applyIntakeEstimate(double estimate, const RationArray& array) {
  // The negated test also refuses a NaN estimate, which fails every comparison.
  if (!(estimate > 0)) {
    infoBox(kEstimateNotAboveZeroText, kWarningCaption);
    return false;
  }
  if (hooks.flushPane) hooks.flushPane();
  // On the as-fed base the dry-matter estimate is first turned into the as-fed total that holds
  // that much dry matter, using the shares in `array`.
  return ration.spreadTotal(ration.dryMatterBasis ? estimate : asFedTotalFor(estimate, array));
}

std::optional<bool> SampleWindow::transferNutrientRequirements() {
  return kept.handOver(animal.animalDescriptionLines, entry::nrcEvaluationTexts());
}

void SampleWindow::readSampleProblem(const entry::SampleFileContent& c) {
  // Rows kept for the earlier file's animal are dropped before the new content is read.
  kept.forget();
  problem::sampleRation = c.ration;
  if (c.dmBase) {
    ration.dryMatterBasis = *c.dmBase;
  } else {
    ration.dryMatterBasis = true;
    hasUnsavedChanges = true;
  }
  animal.animalDescriptionLines = c.lines;
  const std::vector<AnimalValue> inputs = makInputs(c.items);
  // The animal counts as defined only with both description lines and inputs.
  problem::sampleAnimalDefined = !animal.animalDescriptionLines.empty() && !inputs.empty();
  if (inputs.empty()) return;
  // The first input, when it is a string, is the animal type: a young calf fills calfValues, any
  // other type animalValues, and only that one set is replaced.
  const auto* type = std::get_if<std::string>(&inputs.front());
  if (type && *type == kYoungCalf) {
    animal.calfValues = inputs;
  } else {
    animal.animalValues = inputs;
  }
}

bool SampleWindow::readFeedLibraryRecords(const std::function<void()>& beforeTelling) {
  // When the library cannot be opened the rows stay as they were and false is returned.
  if (!problem::openNrc2001ReferenceMatrix()) return false;
  std::vector<ArrayRow>& rows = problem::sampleRation;
  const dialogs::RationLibraryMatch match =
      dialogs::matchRationRows(*problem::referenceMatrixServer, "CODE", "FEEDNAME", rows);
  // Names the library changed mark the window changed so the new names get saved.
  if (match.renamed) hasUnsavedChanges = true;
  // A feed the library no longer holds leaves the ration on screen, and the user is told.
  const std::vector<std::string> missing = dialogs::keepMatchedRows(match, rows);
  // The library is closed before any message, so it is not held open while a box waits for the
  // user.
  problem::closeServer(problem::referenceMatrixServer);
  // beforeTelling runs only when some feed was dropped.
  if (!missing.empty() && beforeTelling) beforeTelling();
  dialogs::tellFeedsNotInLibrary(missing, "ONRC01KUMAD.DBF");
  return true;
}

void SampleWindow::clearSample() {
  kept.forget();
  // Clearing also resets hasUnsavedChanges, so an emptied window offers nothing to save.
  problem::sampleAnimalDefined = false;
  problem::sampleRation.clear();
  problem::sampleFeedMat.clear();
  animal.animalDescriptionLines.clear();
  hasUnsavedChanges = false;
}

bool SampleWindow::closeWindow() { return files.closeWindow(); }

WindowMenuState SampleWindow::menuState(bool fileOpen) const {
  WindowMenuState s;
  const bool described = animalDescribed();
  if (fileOpen) {
    s.close = true;
    s.save = hasUnsavedChanges && described;
    // Save As needs an animal and at least one ration row.
    s.saveAs = described && !problem::sampleRation.empty();
  }
  // With an animal described, adding feeds and saving are enabled whether or not a file is open.
  if (described) s.addFeed = s.save = true;
  if (!problem::sampleRation.empty() || !problem::sampleFeedMat.empty()) {
    // The feed matrix and feed deletion are enabled as long as either list holds rows.
    s.feedMatrix = s.deleteFeed = true;
  }
  return s;
}

PaneMenuState SampleWindow::paneSETMENU() const {
  const bool rows = !problem::sampleRation.empty() || !problem::sampleFeedMat.empty();
  return entry::rationPaneMenuState(rows, animalDescribed());
}


}  // namespace vexa::nrc2001
