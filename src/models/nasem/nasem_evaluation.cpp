/*
 * Runs a NASEM 2021 evaluation of the active problem's sample and writes its text report.
 * runNasemEvaluation checks the entries, applies the ration's intake choice, compares the library
 * field definitions, builds the model input with nasemInputFrom, runs the model, copies the asked
 * sections' tables and appends need notes and protein hand-over text. Any failed step returns the
 * run as it stands, mostly after a warning or error box. Requirement rows are returned only after
 * the report file is written.
 */
#include "models/nasem/nasem_evaluation.h"

#include <algorithm>

#include "entry/evaluation_frame.h"
#include "models/nasem/nasem_model.h"
#include "models/nasem/nasem_requirement_rows.h"
#include "models/nasem/nasem_sample.h"
#include "models/nasem/nasem_text_report.h"
#include "platform/prompt/clock.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "platform/win/places.h"
#include "problem/active_problem.h"
#include "problem/sample_library.h"
#include "reports/current_report.h"
#include "reports/report_text.h"

namespace vexa::nasem {

namespace {

// An index past the row or a cell of another kind gives an empty string; numbers are formatted
// through rt::Str.
std::string textAt(const ArrayRow& row, std::size_t i) {
  if (i >= row.size()) return {};
  if (const auto* s = std::get_if<std::string>(&row[i])) return *s;
  if (const auto* d = std::get_if<double>(&row[i])) return rt::Str(*d, 0, 0);
  return {};
}

// Mirrors textAt: a missing or other cell gives 0, and text is parsed with rt::Val.
double numberAt(const ArrayRow& row, std::size_t i) {
  if (i >= row.size()) return 0;
  if (const auto* d = std::get_if<double>(&row[i])) return *d;
  if (const auto* s = std::get_if<std::string>(&row[i])) return rt::Val(*s);
  return 0;
}

void warn(const std::string& text) { infoBox(text, "Warning..."); }

// The report's notes of the needs below 0 handed over as 0; empty when there are none.
std::string needNotesText(const std::vector<std::string>& notes) {
  reports::ReportText out;
  reports::needNotes(out, notes);
  return out.str();
}

}  // namespace

// The checks run in this order and the first failure's message is returned; nullopt means the
// evaluation may go on.
std::optional<std::string> evaluationRefusal(bool animalDescribed,
                                             const std::vector<ArrayRow>& library,
                                             const std::vector<ArrayRow>& ration,
                                             const std::vector<int>& sections) {
  if (!animalDescribed) return std::string(kNoAnimalText);
  if (library.empty()) return std::string(kNoFeedText);
  // An amount that holds a number, 0.000 included, counts as entered.
  const bool anyAmount = std::any_of(ration.begin(), ration.end(), [](const ArrayRow& r) {
    // The ration amount column number is 1-based, hence the minus 1.
    return !rt::IsBlank(textAt(r, entry::kRationAmount - 1));
  });
  if (!anyAmount) return std::string(kNoAmountsText);
  if (sections.empty()) return std::string(kNoSectionText);
  return std::nullopt;
}

// Values from column kDescriptiveFields onward are stored in the same order as Fd_ShortNames, so
// values[j] belongs to Fd_ShortNames[j].
NasemInput nasemInputFrom(const AnimalDefinition& animal, const NasemModelInputs& inputs,
                          const LibraryStructure& structure) {
  NasemInput in;
  in.animal = animalFromDefinition(animal);
  for (std::size_t i = kDescriptiveFields; i < structure.fields.size(); ++i) {
    in.Fd_ShortNames.push_back(structure.fields[i].name);
  }
  for (const ArrayRow& row : inputs.sampleLibraryRows) {
    NasemFeedRow feed;
    feed.UID = rt::AllTrim(textAt(row, 0));
    feed.Fd_Index = numberAt(row, 1);
    feed.Fd_Name = rt::AllTrim(textAt(row, 2));
    feed.Fd_Categry = rt::AllTrim(textAt(row, 3));
    feed.Fd_Type = rt::AllTrim(textAt(row, 4));
    feed.Fd_Conc = numberAt(row, 5);
    for (std::size_t i = kDescriptiveFields; i < structure.fields.size(); ++i) {
      feed.values.push_back(numberAt(row, i));
    }
    in.Fd_LibRows.push_back(std::move(feed));
  }
  in.Trg_DMIn = inputs.totalDryMatter;
  in.Dt_FdShare = inputs.dryMatterShares;
  in.Fd_Price = inputs.feedPrices;
  in.Fd_Currency = entry::priceCurrency();
  return in;
}

NasemEvaluationRun runNasemEvaluation(NasemSample& sample, const std::vector<int>& sections,
                                    NasemReportTables& copies) {
  NasemEvaluationRun run;
  NasemRation& ration = sample.ration;
  // Rows kept from an earlier run are dropped first, so a refused or failed run leaves none
  // behind.
  sample.kept.forget();
  if (auto refusal = evaluationRefusal(problem::sampleAnimalDefined, problem::sampleFeedMat,
                                       problem::sampleRation, sections)) {
    warn(*refusal);
    return run;
  }
  // A false intake choice or missing model inputs end the run with no message shown here.
  if (!ration.applyIntakeChoice()) return run;
  const std::optional<NasemModelInputs> inputs = ration.computeModelInputs();
  if (!inputs) return run;
  // Field k of a library row goes to the model as field k of the definitions: they must agree.
  const auto definitions = readNasemDefinitions();
  // Library fields are read only when the definitions were read.
  const auto libraryFields = definitions ? readNasemLibraryFields() : std::nullopt;
  if (!definitions || !libraryFields) return run;
  const LibraryStructure structure = buildMatrixFields(*definitions);
  if (auto mismatch = structureMismatch(structure, *libraryFields)) {
    errorBox(*mismatch);
    return run;
  }
  std::unique_ptr<Progress> alert =
      prompter().startProgress("Process message...", "File data is being read. Please wait!");
  const NasemRun model = runNasem(nasemInputFrom(sample.animalValues, *inputs, structure));
  // startProgress may give no alert, hence the check before closing.
  if (alert) alert->close();
  if (!model.ok()) {
    // A result that came out as no number is told by what the user can check, not by the
    // model's own variable.
    errorBox("The NASEM 2021 evaluation stopped: " +
             (model.error->notFinite ? std::string(kNoNumberText) : model.error->message));
    return run;
  }
  // Only the asked sections are copied; the diet-nutrient and vitamin tables are copied every
  // time.
  for (int s : sections) copySectionTables(model.result.tables, s, copies);
  copies.dietNutrientsTable = model.result.tables.dietNutrientsTable;
  copies.vitaminsTable = model.result.tables.vitaminsTable;
  // The report ends with a note for each need below 0 that the rows hand over as 0.
  RequirementResult needs =
      nasemRequirements(rt::AllTrim(sample.animalValues[0]), model.result.tables, inputs->totalDryMatter);
  run.text = buildTextReport(sections, sample.animalValues[0], copies, appClock()) + needNotesText(needs.needNotes);
  // What the protein rows hand over and what they assume, for the animals that get rows.
  if (!needs.requirementTable.empty()) {
    reports::ReportText protein;
    reports::paragraph(protein,
                       proteinHandoverText(proteinHandover(rt::AllTrim(sample.animalValues[0]), model.result.tables)),
                       3);
    run.text += protein.str();
  }
  run.file = win::tempDataFolder() / kReportFileName;
  run.written = reports::writeReportFile(run.file, run.text);
  // Rows are moved into the run only when the file was written, so a failed write returns none.
  if (run.written) {
    run.rows = std::move(needs.requirementTable);
    const problem::ActiveProblem& p = problem::activeProblem();
    // Rows are kept in the sample only for a problem from the file server whose first parameter
    // item is "G".
    if (p.problemFileServer && !p.parameterItems.empty() && p.parameterItems.front() == "G") sample.kept.keep(run.rows);
  }
  return run;
}

}  // namespace vexa::nasem
