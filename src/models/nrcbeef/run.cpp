// The run order of the beef model (the construction's steps 5 to 13), with the input check
// before it and a check of every quantity after each stage.
#include <cmath>
#include <string>
#include <tuple>

#include "common/model_inputs.h"
#include "models/nrcbeef/breed_table.h"
#include "models/nrcbeef/constants.h"
#include "models/nrcbeef/fields.h"
#include "models/nrcbeef/stages.h"

namespace vexa::nrcbeef {

namespace {

// Turns a check's message into an error on that field; no message means the value passed. The
// stage text stays empty because input refusals come before any stage runs.
std::optional<BeefError> refusedBy(const char* name, std::optional<std::string> message) {
  if (!message) return std::nullopt;
  return BeefError{name, "", *message};
}
// notAbove, below, outside and item wrap the shared value checks. Each returns the refusal for its
// one field or nothing, and a floor or unit left out defaults to 0 and no unit.
std::optional<BeefError> notAbove(const char* name, const char* meaning, double v, double floor = 0,
                                  const char* unit = "") {
  return refusedBy(name, valueNotAbove(name, meaning, v, floor, unit));
}
std::optional<BeefError> below(const char* name, const char* meaning, double v, double floor = 0,
                               const char* unit = "") {
  return refusedBy(name, valueBelow(name, meaning, v, floor, unit));
}
std::optional<BeefError> outside(const char* name, const char* meaning, double v, double lo, double hi,
                                 const char* unit = "") {
  return refusedBy(name, valueOutside(name, meaning, v, lo, hi, unit));
}
std::optional<BeefError> item(const char* name, const char* meaning, int v, int lo, int hi) {
  return refusedBy(name, wholeOutside(name, meaning, v, lo, hi));
}
// A factor that comes from a list item: 0 means the item was outside the list.
std::optional<BeefError> listFactor(const char* name, const char* meaning, double factor) {
  // Any positive factor passes. A negative one is refused with the same wording as 0, since the
  // message names the list rather than the value.
  if (factor > 0) return std::nullopt;
  return BeefError{name, "", std::string(name) + " (" + meaning + ") has no item of its list chosen."};
}

// Milking and dry cows and breeding heifers: the animals with a lactation/pregnancy page.
bool isBreedingFemale(int type) { return type == kMilkingCow || type == kDryCow || type == kBreedingHeifer; }

// The checks run in order and the first failure is returned, so the user sees one cause at a time.
std::optional<BeefError> checkAnimalPage(const BeefInput& in) {
  if (auto e = below("ageDays", "age, days", in.ageDays)) return e;
  if (auto e = notAbove("liveWeight", "live weight", in.liveWeight, 0, " kg")) return e;
  if (auto e = outside("CS", "condition score", in.conditionScore, 1, 9)) return e;
  if (auto e = notAbove("adultWeight", "adult or end-of-fattening weight", in.adultWeight, 0, " kg")) return e;
  if (auto e = outside("desiredGain", "desired live-weight gain", in.desiredGain, 0, 2, " kg/day")) return e;
  if (auto e = listFactor("SRW", "target fat level", in.standardReferenceWeight)) return e;
  if (auto e = item("breedSystem", "breeding system: pure, dual or triple crossbreed", in.breedSystem, 1, 3))
    return e;
  // The loop is bounded by breedSystem, which the check just before holds to 1 to 3, so this array
  // is never read past its third entry.
  static constexpr const char* kBreedLists[] = {"pureBreedCombo", "twoBreedCrossCombo", "threeBreedCrossCombo"};
  // Example: breedSystem 2 checks pureBreedCombo and twoBreedCrossCombo only; the third breed row
  // is not read.
  for (int i = 0; i < in.breedSystem; ++i)
    if (auto e = item(kBreedLists[i], "breed, a row of the breed table", in.breedRows[static_cast<std::size_t>(i)],
                      1, kBreedCount))
      return e;
  return std::nullopt;
}

std::optional<BeefError> checkManagementPage(const BeefInput& in) {
  // The grazing values are checked only when grazing is on; otherwise they are not read here.
  if (in.grazing) {
    if (auto e = listFactor("terrainFactor", "terrain condition", in.terrainFactor)) return e;
    if (auto e = notAbove("grasslandArea", "unit grassland area", in.grasslandArea, 0, " ha")) return e;
    if (auto e = notAbove("grasslandMass", "grassland DM mass", in.grasslandMass, 0, " kg/ha")) return e;
    if (auto e = outside("pastureTDN", "grassland TDN rate", in.pastureTDN, 0, 100, " %")) return e;
    if (auto e = notAbove("grazingDays", "grazing time", in.grazingDays, 0, " days")) return e;
    if (auto e = notAbove("grazingAnimals", "number of grazing animals", in.grazingAnimals)) return e;
  }
  if (auto e = notAbove("NEmCorrection", "NEm correction rate", in.NEmCorrection)) return e;
  if (auto e = notAbove("NEgCorrection", "NEg correction rate", in.NEgCorrection)) return e;
  // For 0 or below, this check gives its own message first; the range check after it then catches
  // a value above 1.
  if (auto e = notAbove("rationTDN", "ration TDN, a fraction of DM", in.rationTDN)) return e;
  if (auto e = outside("rationTDN", "ration TDN, a fraction of DM", in.rationTDN, 0, 1)) return e;
  if (auto e = notAbove("microbialYield", "microbial yield, a fraction of TDN", in.microbialYield)) return e;
  return outside("rationENDF", "ration eNDF level", in.rationENDF, 0, 100, " % of DM");
}

std::optional<BeefError> checkEnvironmentPage(const BeefInput& in) {
  if (auto e = outside("T", "ambient temperature", in.temperature, -60, 60, " degrees C")) return e;
  if (auto e = outside("Tp", "temperature of the previous month", in.previousMonthTemperature, -60, 60, " degrees C")) return e;
  if (auto e = listFactor("mudFactor", "amount of mud on the ground", in.mudFactor)) return e;
  if (auto e = listFactor("hairCoatFactor", "condition of skin and hair", in.hairCoatFactor)) return e;
  if (auto e = listFactor("hideFactor", "skin thickness", in.hideFactor)) return e;
  // Wind speed and hair depth are refused only below 0, so a value of 0 passes.
  if (auto e = below("windSpeed", "wind speed", in.windSpeed, 0, " km/h")) return e;
  return below("hairDepth", "effective bristle length", in.hairDepth, 0, " cm");
}

std::optional<BeefError> checkLactationPage(const BeefInput& in) {
  if (!isBreedingFemale(in.animalType)) return std::nullopt;
  // The pregnancy equations hold up to a full term; beyond it they extrapolate to needs no animal
  // has. The calf birth weight enters only the pregnancy's needs: an open cow's is not read.
  if (auto e = outside("daysPregnant", "pregnancy period", in.daysPregnant, 0, kFullTermDays, " days")) return e;
  if (in.daysPregnant > 0)
    if (auto e = notAbove("CBW", "calf birth weight", in.calfBirthWeight, 0, " kg")) return e;
  // Each of these eight values is checked against the default floor of 0 in list order, and the
  // first refusal is returned.
  for (const auto& [name, meaning, value] :
       {std::tuple{"milkSNF", "fat-free dry matter of the milk", in.milkSNF},
        std::tuple{"milkFat", "milk fat", in.milkFat}, std::tuple{"milkProtein", "milk protein", in.milkProtein},
        std::tuple{"weeksInMilk", "milk production period", in.weeksInMilk},
        std::tuple{"lactationWeeks", "lactation period", in.lactationWeeks},
        std::tuple{"calvingInterval", "calving interval", in.calvingInterval},
        std::tuple{"lactations", "number of lactations", in.lactations},
        std::tuple{"breedingAge", "breeding age", in.breedingAge}})
    if (auto e = below(name, meaning, value)) return e;
  // Only a milking cow needs a peak yield; a dry cow or a heifer may leave these at 0.
  if (in.animalType == kMilkingCow) {
    if (auto e = notAbove("peakMilk", "peak milk yield", in.peakMilk, 0, " kg/day")) return e;
    if (auto e = notAbove("peakYieldWeeks", "peak yield time", in.peakYieldWeeks, 0, " weeks")) return e;
  }
  if (in.animalType == kBreedingHeifer && in.daysPregnant > 0) {
    // The conceptus is taken off the heifer's equivalent empty body: it must leave some.
    const float FSBW = static_cast<float>(in.adultWeight * 0.96);
    const float EQEBW = equivalentEmptyWeight(equivalentShrunkWeight(static_cast<float>(0.96 * in.liveWeight),
                                                                     in.standardReferenceWeight, FSBW));
    const float conceptus = conceptusWeightOn(in.calfBirthWeight, in.daysPregnant);
    // The test is written as a negation, so a NaN weight is refused as well as a conceptus that is
    // too heavy.
    if (!(conceptus < EQEBW))
      return BeefError{"conceptusWeight", "",
                       "conceptusWeight (weight of the gravid uterus, " + std::to_string(int(conceptus)) +
                           " kg) reaches the equivalent empty body weight of the heifer (" +
                           std::to_string(int(EQEBW)) + " kg): check the weights and the pregnancy period."};
  }
  return std::nullopt;
}

// Example: DMI stopped at DMI_REQUIREMENTS reads "DMI is not above 0 after DMI_REQUIREMENTS."
std::optional<BeefError> stopped(const std::string& name, const char* stage, const std::string& what) {
  return BeefError{name, stage, name + " " + what + " after " + stage + "."};
}

using Stage = void (*)(BeefResult&);
// A stage paired with its name: stageError matches the name and puts it in the message of a
// stopped run.
struct Step {
  const char* name;
  Stage run;
};

}  // namespace

std::optional<BeefError> checkBeefInput(const BeefInput& in) {
  // The animal type is checked first because the lactation page check branches on it.
  if (auto e = item("animalType", "animal type", in.animalType, kGrowingFinishing, kBreedingBull)) return e;
  if (auto e = checkAnimalPage(in)) return e;
  if (auto e = checkManagementPage(in)) return e;
  if (auto e = checkEnvironmentPage(in)) return e;
  return checkLactationPage(in);
}

std::optional<BeefError> stageError(const BeefResult& r, const char* stage) {
  // Only DMI_REQUIREMENTS has a test of its own. The negated comparison also reports a NaN DMI as
  // not above 0.
  if (std::string_view(stage) == "DMI_REQUIREMENTS" && !(r.DMI > 0)) return stopped("DMI", stage, "is not above 0");
  // Every field is scanned after every stage, and the run stops at the first error. So the stage
  // named in a message is the one that produced the first non-finite value.
  for (const FieldValue& f : numberFields(r))
    if (!std::isfinite(f.value)) return stopped(std::string(f.name), stage, "is not a finite number");
  return std::nullopt;
}

BeefOutcome runNrcBeef(const BeefInput& input) {
  BeefOutcome out;
  // On an input refusal the function returns before the result is filled, so the result keeps its
  // default values.
  if ((out.error = checkBeefInput(input))) return out;
  BeefResult& r = out.result;
  r.in = input;
  // The input check skips the pregnancy days for these types, so they are zeroed here. No later
  // stage or report then sees a leftover value.
  if (!isBreedingFemale(r.in.animalType)) r.in.daysPregnant = 0;

  // Runs one stage, checks it and stores any error in out. A false return stops the run, and r
  // keeps the values computed so far beside the error.
  const auto run = [&](const Step& step) {
    step.run(r);
    out.error = stageError(r, step.name);
    return !out.error;
  };
  if (!run({"INPUTS", deriveInputs})) return out;

  // The type's own first steps: milk, the heifer's target weights, pregnancy.
  const bool pregnant = r.in.daysPregnant > 0;
  // The type's own steps run before the shared ones. Example: a pregnant dry cow runs INPUTS, then
  // PREGNANCY_REQUIRS, then the seven shared stages.
  if (r.in.animalType == kMilkingCow && !run({"LACTATION_REQUIRS", LACTATION_REQUIRS})) return out;
  if (r.in.animalType == kBreedingHeifer && !run({"RHEIFERS_PTARGETW_ROFG", RHEIFERS_PTARGETW_ROFG})) return out;
  if (isBreedingFemale(r.in.animalType) && pregnant && !run({"PREGNANCY_REQUIRS", PREGNANCY_REQUIRS})) return out;

  // These stages are shared by every type and run in this order after the type's own steps.
  static constexpr Step kOrder[] = {
      {"GROWTH_ENPRO_REQUIRS", GROWTH_ENPRO_REQUIRS}, {"DMI_REQUIREMENTS", DMI_REQUIREMENTS},
      {"ENERGY_REQUIRS", ENERGY_REQUIRS},             {"PROTEIN_REQUIRS", PROTEIN_REQUIRS},
      {"MIN_REQUIRS_CA", MIN_REQUIRS_CA},             {"MIN_REQUIRS_P", MIN_REQUIRS_P},
      {"VMIN_REQUIRS", VMIN_REQUIRS},
  };
  for (const Step& step : kOrder)
    if (!run(step)) return out;
  return out;
}

}  // namespace vexa::nrcbeef
