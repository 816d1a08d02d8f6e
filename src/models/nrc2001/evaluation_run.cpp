// The run of the evaluation: the arguments kept, the input check, the animal decoded, the steps
// in their fixed order with a check of every number a step wrote after it, then the report and
// the requirement rows.
#include <cmath>
#include <span>

#include "models/nrc2001/evaluation.h"
#include "models/nrc2001/evaluation_report.h"
#include "models/nrc2001/model.h"

namespace vexa::nrc2001 {

namespace {

using Member = float EvalResult::*;
// Pairs a field name with a pointer to that float member, so a check can read any listed field and
// report it by name.
struct NumberOf {
  const char* name;
  Member member;
};
using ArrayMember = std::vector<float> EvalResult::*;
struct ArrayOf {
  const char* name;
  ArrayMember member;
};

// Each list macro applies the entry macro to every field name, so the printed name is always the
// member's own identifier.
#define NRC_EVAL_ENTRY(f) NumberOf{#f, &EvalResult::f},
#define NRC_EVAL_ARRAY(f) ArrayOf{#f, &EvalResult::f},
constexpr NumberOf kAnimalNumbers[] = {NRC_EVAL_ANIMAL_NUMBERS(NRC_EVAL_ENTRY)};
constexpr NumberOf kPregnancyNumbers[] = {NRC_EVAL_PREGNANCY_NUMBERS(NRC_EVAL_ENTRY)};
constexpr NumberOf kLactationNumbers[] = {NRC_EVAL_LACTATION_NUMBERS(NRC_EVAL_ENTRY)};
constexpr NumberOf kTargetNumbers[] = {NRC_EVAL_TARGET_NUMBERS(NRC_EVAL_ENTRY)};
constexpr NumberOf kSupplyNumbers[] = {NRC_EVAL_ENERGY_NUMBERS(NRC_EVAL_ENTRY) NRC_EVAL_SUPPLY_NUMBERS(NRC_EVAL_ENTRY)};
constexpr ArrayOf kSupplyArrays[] = {NRC_EVAL_SUPPLY_ARRAYS(NRC_EVAL_ARRAY)};
constexpr NumberOf kMaintenanceNumbers[] = {NRC_EVAL_MAINTENANCE_NUMBERS(NRC_EVAL_ENTRY)};
constexpr NumberOf kAminoNumbers[] = {NRC_EVAL_AMINO_NUMBERS(NRC_EVAL_ENTRY)};
// The intake step's check covers NEDENS in addition to its own list.
constexpr NumberOf kIntakeNumbers[] = {NRC_EVAL_INTAKE_NUMBERS(NRC_EVAL_ENTRY) NumberOf{"NEDENS", &EvalResult::NEDENS}};
constexpr NumberOf kGrowthNumbers[] = {NRC_EVAL_GROWTH_NUMBERS(NRC_EVAL_ENTRY)};
constexpr NumberOf kDietEvalOneNumbers[] = {NRC_EVAL_DIETEVAL1_NUMBERS(NRC_EVAL_ENTRY) NumberOf{"MPBACT", &EvalResult::MPBACT}};
constexpr NumberOf kReservesNumbers[] = {NRC_EVAL_RESERVES_NUMBERS(NRC_EVAL_ENTRY)};
constexpr NumberOf kDietEvalTwoNumbers[] = {NRC_EVAL_DIETEVAL2_NUMBERS(NRC_EVAL_ENTRY)};
constexpr NumberOf kFibreNumbers[] = {NRC_EVAL_FIBRE_NUMBERS(NRC_EVAL_ENTRY)};
constexpr NumberOf kCalfNumbers[] = {NRC_EVAL_ENERGY_NUMBERS(NRC_EVAL_ENTRY) NRC_EVAL_CALF_NUMBERS(NRC_EVAL_ENTRY)};
#undef NRC_EVAL_ENTRY
#undef NRC_EVAL_ARRAY

// A step, together with the fields checked after it runs; the flags add the ration rows and the
// tables to that check.
struct Step {
  const char* name;
  void (*run)(EvalResult&);       // nullptr: the step is not built in this version
  std::span<const NumberOf> numbers;
  std::span<const ArrayOf> arrays;
  bool rationRows;                // the step writes positions of the ration rows
  bool tables = false;            // the step fills AMINWIT, ADIETEVAL or the score lists
};

// The run order of every animal type but the young calf.
const Step kAdultOrder[] = {
    {"PREGNANCYCOMPUTATIONS", PREGNANCYCOMPUTATIONS, kPregnancyNumbers, {}, false},
    {"LACTATIONCOMPUTATIONS", LACTATIONCOMPUTATIONS, kLactationNumbers, {}, false},
    {"TARGETWEIGHTSCOMPUTATIONS", TARGETWEIGHTSCOMPUTATIONS, kTargetNumbers, {}, false},
    {"ENERGYANDPROTEINSUPPLYCOMPUTATIONS", ENERGYANDPROTEINSUPPLYCOMPUTATIONS, kSupplyNumbers, kSupplyArrays, true},
    {"AMINOACIDCOMPUTATIONS", AMINOACIDCOMPUTATIONS, kAminoNumbers, {}, false},
    {"DRYMATTERINTAKECOMPUTATIONS", DRYMATTERINTAKECOMPUTATIONS, kIntakeNumbers, {}, false},
    {"MAINTENANCECOMPUTATIONS", MAINTENANCECOMPUTATIONS, kMaintenanceNumbers, {}, false},
    {"GROWTHCOMPUTATIONS", GROWTHCOMPUTATIONS, kGrowthNumbers, {}, false},
    {"MINERALCOMPUTATIONS", MINERALCOMPUTATIONS, {}, {}, false, true},
    {"DIETEVALONECOMPUTATIONS", DIETEVALONECOMPUTATIONS, kDietEvalOneNumbers, {}, false, true},
    {"RESERVESCOMPUTATIONS", RESERVESCOMPUTATIONS, kReservesNumbers, {}, false, true},
    {"DIETEVALTWOCOMPUTATIONS", DIETEVALTWOCOMPUTATIONS, kDietEvalTwoNumbers, {}, false},
    {"NDF_ADF_NFC_REQUIREMENTS", NDF_ADF_NFC_REQUIREMENTS, kFibreNumbers, {}, false},
};

// The young calf's run order.
const Step kCalfOrder[] = {
    {"CALFCOMPUTATIONS", CALFCOMPUTATIONS, kCalfNumbers, {}, true},
    {"MINERALCOMPUTATIONS", MINERALCOMPUTATIONS, {}, {}, false, true},
};

// Fields are checked in this order: numbers, arrays, ration rows, then tables. The first value
// that is NaN or infinite ends the check, and it is reported with 1-based positions, for example
// "ARATION[2].<field>".
std::optional<EvalError> firstNonFinite(const EvalResult& r, const Step& step) {
  const auto stopped = [&](const std::string& name) {
    return EvalError{name, step.name, "Error...", name + " is not a finite number after " + step.name + "."};
  };
  for (const NumberOf& f : step.numbers)
    if (!std::isfinite(r.*f.member)) return stopped(f.name);
  for (const ArrayOf& a : step.arrays) {
    const std::vector<float>& values = r.*a.member;
    for (std::size_t i = 0; i < values.size(); ++i)
      if (!std::isfinite(values[i])) return stopped(std::string(a.name) + "[" + std::to_string(i + 1) + "]");
  }
  if (step.rationRows)
    for (std::size_t i = 0; i < r.ARATION.size(); ++i)
      for (int pos = 1; pos <= ration::kRowSize; ++pos)
        if (!std::isfinite(r.ARATION[i][pos])) {
          // Positions are 1-based; the first kLibraryFields are named from the 0-based name table,
          // and later positions by their number.
          const std::string field = pos <= ration::kLibraryFields ? ration::kFieldNames[pos - 1] : std::to_string(pos);
          return stopped("ARATION[" + std::to_string(i + 1) + "]." + field);
        }
  if (step.tables) {
    // Absent mineral rows are skipped. Element p is named as position p + 3 because stored values
    // start at position 3.
    for (std::size_t i = 0; i < r.AMINWIT.size(); ++i)
      if (r.AMINWIT[i])
        for (std::size_t p = 0; p < r.AMINWIT[i]->values.size(); ++p)
          if (!std::isfinite(r.AMINWIT[i]->values[p]))
            return stopped("AMINWIT[" + std::to_string(i + 1) + "][" + std::to_string(p + 3) + "]");
    // Only diet-evaluation cells 3 to 8 are checked, and only where a cell holds a value.
    for (std::size_t i = 0; i < r.ADIETEVAL.size(); ++i)
      for (int c = 3; c <= 8; ++c)
        if (r.ADIETEVAL[i].cell(c) && !std::isfinite(*r.ADIETEVAL[i].cell(c)))
          return stopped("ADIETEVAL[" + std::to_string(i + 1) + "][" + std::to_string(c) + "]");
    // Absent scores are skipped.
    for (const ScoreList* list : {&r.ACSWF, &r.ACSEBW, &r.ACSFATF, &r.ACSFAT, &r.ACSPRTF, &r.ACSPRT, &r.ACSBE})
      for (const std::optional<float>& v : *list)
        if (v && !std::isfinite(*v)) return stopped("ACSBE");
  }
  return std::nullopt;
}

// A step with no function is skipped without a check. The first failing check stops the run, so
// later steps never run and r keeps the partial results.
std::optional<EvalError> runSteps(std::span<const Step> order, EvalResult& r) {
  for (const Step& step : order) {
    if (!step.run) continue;
    step.run(r);
    if (auto stop = firstNonFinite(r, step)) return stop;
  }
  return std::nullopt;
}

}  // namespace

EvalOutcome evaluateNrc2001Ration(const EvalInput& input) {
  EvalOutcome out;
  EvalResult& r = out.result;
  r.DMI = static_cast<float>(input.DMI);
  r.ARATION = input.ration;
  r.NFEEDS = static_cast<int>(r.ARATION.size());
  r.AREPOPTS = input.reportParts;
  r.LACTUAL = input.intakeEstimate;
  r.currency = input.currency;
  r.ADESCLINES = input.descLines;

  // The negated test also rejects a NaN intake. An empty ration is reported as the cause even when
  // DMI is also bad.
  if (!(r.DMI > 0) || r.NFEEDS == 0) {
    out.error = EvalError{r.NFEEDS == 0 ? "ARATION" : "DMI", kInputStage, "Warning...",
                          "There was no dry matter entry..."};
    return out;
  }

  // The input check and the finite check below both read the decoded animal, so decoding must come
  // first. The decoding step has no function and serves only as the name and field list for the
  // check.
  GETANIDESCS(input.animal, r);
  const Step decoding{"GETANIDESCS", nullptr, kAnimalNumbers, {}, false};
  if ((out.error = checkEvaluationInput(input, r))) return out;
  if ((out.error = firstNonFinite(r, decoding))) return out;
  // The diet-evaluation table starts empty on every run, before any step fills it.
  r.ADIETEVAL = DietEvalTable{};

  const bool calf = r.SANITYPE == kYoungCalf;
  if ((out.error = calf ? runSteps(kCalfOrder, r) : runSteps(kAdultOrder, r))) return out;

  // The report; on an intake-estimate run of an adult type it also hands on the predicted
  // intake in estimateDmi.
  writeEvaluationReport(r);
  // The rows are filled after the report and read only what the steps and the report left in r.
  fillRequirementRows(r);
  return out;
}

}  // namespace vexa::nrc2001
