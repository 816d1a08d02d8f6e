// The run order of the requirement estimate, with the input check before it and a check of
// every number a stage wrote after each stage.
#include <cmath>
#include <string>

#include "models/nrc2001/fields.h"
#include "models/nrc2001/stages.h"

namespace vexa::nrc2001 {

namespace {

using Stage = void (*)(const Nrc2001Input&, Nrc2001Result&);

// The first number of the stage that is NaN or infinite, as an error naming it and the stage.
std::optional<Nrc2001Error> firstNonFinite(const Nrc2001Result& r, std::string_view stage) {
  const StageFields fields = fieldsOfStage(stage);
  const auto stopped = [&](const std::string& name) {
    return Nrc2001Error{name, std::string(stage),
                        name + " is not a finite number after " + std::string(stage) + "."};
  };
  for (const NumberField& f : fields.numbers)
    if (!std::isfinite(r.*f.member)) return stopped(f.name);
  for (const TableField& t : fields.tables)
    for (std::size_t i = 0; i < (r.*t.member).size(); ++i)
      if (!std::isfinite((r.*t.member)[i])) return stopped(std::string(t.name) + "[" + std::to_string(i + 1) + "]");
  if (stage == "MINERALCOMPUTATIONS")
    for (int row = 0; row < kMineralRows; ++row)
      for (int c = 3; c <= 11; ++c)
        if (!std::isfinite(r.MINTABLE[row].cell(c)))
          return stopped("MINTABLE[" + std::to_string(row + 1) + "][" + std::to_string(c) + "]");
  return std::nullopt;
}

struct Step {
  const char* name;
  Stage run;
};

}  // namespace

Nrc2001Outcome runNrc2001(const Nrc2001Input& input) {
  Nrc2001Outcome out;
  if (auto refused = checkNrc2001Input(input)) {
    out.error = std::move(refused);
    return out;
  }
  const Nrc2001Input in = inputReadForType(input);
  Nrc2001Result& r = out.result;

  if (in.ANIMALTYPE == kYoungCalf) {
    CALFCOMPUTATIONS(in, r);
    if ((out.error = firstNonFinite(r, "CALFCOMPUTATIONS"))) return out;
    MINERALCOMPUTATIONS(in, r);
    out.error = firstNonFinite(r, "MINERALCOMPUTATIONS");
    return out;
  }

  static constexpr Step kOrder[] = {
      {"DERIVEDINPUTS", DERIVEDINPUTS},
      {"PREGNANCYCOMPUTATIONS", PREGNANCYCOMPUTATIONS},
      {"LACTATIONCOMPUTATIONS", LACTATIONCOMPUTATIONS},
      {"TARGETWEIGHTSCOMPUTATIONS", TARGETWEIGHTSCOMPUTATIONS},
      {"DRYMATTERINTAKECOMPUTATIONS", DRYMATTERINTAKECOMPUTATIONS},
      {"MAINTENANCECOMPUTATIONS", MAINTENANCECOMPUTATIONS},
      {"RESERVESCOMPUTATIONS", RESERVESCOMPUTATIONS},
      {"GROWTHCOMPUTATIONS", GROWTHCOMPUTATIONS},
      {"PROTEIN_REQUIRS", PROTEIN_REQUIRS},
      {"NE_REQUIRS", NE_REQUIRS},
      {"NDF_ADF_NFC_REG", NDF_ADF_NFC_REG},
      {"MINERALCOMPUTATIONS", MINERALCOMPUTATIONS},
  };
  for (const Step& step : kOrder) {
    step.run(in, r);
    // Maintenance runs the supply transforms inside it: their numbers are checked first.
    if (std::string_view(step.name) == "MAINTENANCECOMPUTATIONS")
      if ((out.error = firstNonFinite(r, "MUHTELIF_TRANSFORMS"))) return out;
    if ((out.error = firstNonFinite(r, step.name))) return out;
  }
  return out;
}

}  // namespace vexa::nrc2001
