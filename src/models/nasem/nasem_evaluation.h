#pragma once
// The NASEM evaluation of the window's sample ration (runNasemEvaluation) with no window: the
// checks before it starts, the intake choice, the model inputs made from the ration and the
// animal, the model run, the copies of the report tables of the chosen sections, the text
// report and its file. The window then shows the report in the chosen viewer, builds the
// requirement rows and puts the grid on the dry-matter basis.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/requirement_row.h"
#include "models/nasem/nasem_input.h"
#include "models/nasem/nasem_library.h"
#include "models/nasem/nasem_ration.h"
#include "models/nasem/nasem_report_table.h"

namespace vexa::nasem {

class NasemSample;

inline constexpr const char* kNoAmountsText = "Feed ingredient amounts were not entered...";
inline constexpr const char* kNoSectionText = "No report preference was made!";
inline constexpr const char* kReportFileName = "FENQ_SBIH.TXT";
// A model result that came out as no number.
inline constexpr const char* kNoNumberText =
    "the model could not evaluate this ration for this animal (one of its results came out as "
    "no number). Check the feed amounts, the feeds' values in the library and the animal "
    "description.";

// The first check the run stops at (steps 1 to 4), or nothing.
std::optional<std::string> evaluationRefusal(bool animalDescribed,
                                             const std::vector<ArrayRow>& library,
                                             const std::vector<ArrayRow>& ration,
                                             const std::vector<int>& sections);

// The model's input: the animal from the definition, the feeds from their library rows as the
// structure names their fields, the total dry matter, the shares and the prices.
NasemInput nasemInputFrom(const AnimalDefinition& animal, const NasemModelInputs& inputs,
                          const LibraryStructure& structure);

struct NasemEvaluationRun {
  bool written = false;  // the report was built and written
  std::string text;
  std::filesystem::path file;
  // The animal's requirement rows from every table of the run (none for "Other"); empty
  // unless the report was written. The sample keeps them for the transfer while a problem of
  // this program is open.
  std::vector<RequirementRow> rows;
};

// Steps 1 to 12 of the run: after a check that fails (its warning shown), a refused intake or
// an error of the model (shown), or a report file that could not be written, nothing is
// written. The sample's kept requirement rows are forgotten as the run starts and kept again
// only from a run that wrote its report. `copies` are the window's copies of the tables: those of the chosen sections, and
// always the diet summary and vitamin tables, are replaced.
NasemEvaluationRun runNasemEvaluation(NasemSample& sample, const std::vector<int>& sections,
                                    NasemReportTables& copies);

}  // namespace vexa::nasem
