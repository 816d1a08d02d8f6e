// The described animal: breed and coat tables, the inputs the constructor derives, the inputs a
// type reads and the inputs the model refuses.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "models/nrc2001/constants.h"
#include "models/nrc2001/equations.h"
#include "models/nrc2001/input_ranges.h"
#include "models/nrc2001/stages.h"

namespace vexa::nrc2001 {

namespace {

// A coat condition's text with its two factors; coatFactors finds an entry only by an exact,
// untrimmed match of the text.
struct Coat {
  std::string_view name;
  CoatFactors factors;  // intake DMIMUDFACT, insulation MUD
};
// The four conditions in order, each lowering the factors further: "Clean/Dry" keeps intake and
// insulation at 1, while "Coated with Snow/Mud" cuts intake to 0.7 and insulation to 0.2.
constexpr std::array<Coat, 4> kCoats = {{{"Clean/Dry", {1, 1}},
                                         {"Some Mud", {1, 0.8}},
                                         {"Wet/Matted", {0.85, 0.5}},
                                         {"Coated with Snow/Mud", {0.7, 0.2}}}};

// Exact, case-sensitive comparison of the text with each listed string; an empty list matches
// nothing.
template <std::size_t N>
bool oneOf(std::string_view text, const std::array<const char*, N>& list) {
  return std::any_of(list.begin(), list.end(), [&](const char* s) { return text == s; });
}

// Every refusal from this file carries the input stage, so the caller can tell it from an error
// raised later in the model.
Nrc2001Error refused(const char* name, std::string message) {
  return {name, kInputStage, std::move(message)};
}

// firstOutOfRange reports the first offending entry, so the order of the list decides which of
// several bad inputs is named.
std::optional<Nrc2001Error> outOfRange(std::initializer_list<InputRange> inputs) {
  if (auto r = firstOutOfRange(inputs)) return Nrc2001Error{r->name, kInputStage, r->message};
  return std::nullopt;
}

}  // namespace

bool isHeifer(const Nrc2001Input& in) { return in.ANIMALTYPE == kReplacementHeifer; }
// Both the lactating and the dry cow count as a cow.
bool isCow(const Nrc2001Input& in) {
  return in.ANIMALTYPE == kLactatingCow || in.ANIMALTYPE == kDryCow;
}

// An unknown coat text gives no factors, not a neutral pair; the caller has to handle the empty
// result.
std::optional<CoatFactors> coatFactors(std::string_view coatCondition) {
  for (const Coat& c : kCoats)
    if (c.name == coatCondition) return c.factors;
  return std::nullopt;
}

// A copy holding only what the chosen type reads, with every other input reset, so neither the
// checks nor the equations see values left behind from another type. A young calf keeps just its
// type, weight, temperature, gain and feeding schedule; every other field stays at Nrc2001Input's
// default.
Nrc2001Input inputReadForType(const Nrc2001Input& input) {
  Nrc2001Input in;
  in.ANIMALTYPE = input.ANIMALTYPE;
  if (input.ANIMALTYPE == kYoungCalf) {
    in.CALFBW = input.CALFBW;
    in.CALFTEMP = input.CALFTEMP;
    in.ADG = input.ADG;
    in.CALFFEEDING = input.CALFFEEDING;
    return in;
  }
  in = input;
  // An adult never reads the calf's inputs.
  in.CALFBW = 0;
  in.CALFTEMP = 0;
  in.CALFFEEDING.clear();
  // Topography, distance and trips belong to grazing only; clearing them also keeps the topography
  // check below from firing for a housed animal.
  if (!input.GRAZING) {
    in.TOPOGRAPHY.clear();
    in.DISTANCE = 0;
    in.TRIPS = 0;
  }
  // The desired gain is read for the replacement heifer alone.
  if (input.ANIMALTYPE != kReplacementHeifer) {
    in.ADG = 0;
    in.ADGFROMMODEL = false;
  }
  // Days in milk, lactation and milk components are cleared for every type except the lactating
  // cow.
  if (input.ANIMALTYPE != kLactatingCow) {
    in.DIM = 0;
    in.LACTNUM = 0;
    in.MILK = 0;
    in.MILKFAT = 0;
    in.MILKPROTEIN = 0;
    in.TRUEPROTEIN = false;
    in.MILKLACTOSE = 0;
  }
  return in;
}

void DERIVEDINPUTS(const Nrc2001Input& in, Nrc2001Result& r) {
  r.DAYSPREG = in.DAYSPREG;
  r.SBW = static_cast<float>(kShrunkPerLive * in.BW);
  r.MW = in.MWFROMBREED ? static_cast<float>(matureWeightOfBreed(in.BREED)) : in.MW;
  // CBW must follow MW: when taken from the mature weight, it uses r.MW just derived, which may
  // itself come from the breed.
  r.CBW = in.CBWFROMMW ? static_cast<float>(calfBirthWeightFromMatureWeight(r.MW)) : in.CBW;
  // The ration TDN, entered as a percentage, becomes a fraction by dividing by kAnimal.tdnPercent.
  r.DIETTDNFRAC = static_cast<float>(in.DIETTDN / kAnimal.tdnPercent);
}

// Checks the type-filtered copy in a fixed order and returns only the first refusal; no value
// means every check passed.
std::optional<Nrc2001Error> checkNrc2001Input(const Nrc2001Input& input) {
  const Nrc2001Input in = inputReadForType(input);
  const std::array<const char*, 4> types = {kYoungCalf, kReplacementHeifer, kLactatingCow, kDryCow};
  if (!oneOf(in.ANIMALTYPE, types))
    return refused("ANIMALTYPE", "The animal type \"" + in.ANIMALTYPE + "\" is not known.");

  // A calf passes or fails on its four inputs alone, skipping every adult check below.
  if (in.ANIMALTYPE == kYoungCalf) {
    const std::array<const char*, 4> schedules = {kCalfMilkBreeding, kCalfMilkFattening,
                                                  kCalfMilkStarter, kCalfWeaned};
    if (!oneOf(in.CALFFEEDING, schedules))
      return refused("CALFFEEDING", "The feeding schedule \"" + in.CALFFEEDING + "\" is not known.");
    // Written as !(x > 0) so that a NaN weight is refused too, since every comparison with NaN is
    // false.
    if (!(in.CALFBW > 0)) return refused("CALFBW", "The calf's live weight must be above 0 kg.");
    if (!(in.ADG >= 0)) return refused("ADG", "The desired weight gain must not be negative.");
    return std::nullopt;
  }

  if (!oneOf(in.COATCOND, kCoatConditions))
    return refused("COATCOND", "The condition of skin and hair \"" + in.COATCOND + "\" is not known.");
  if (!oneOf(in.HEATSTRESS, kHeatStressTexts))
    return refused("HEATSTRESS", "The heat stress \"" + in.HEATSTRESS + "\" is not known.");
  if (in.GRAZING && in.TOPOGRAPHY != kFlatTerrain && in.TOPOGRAPHY != kHilly)
    return refused("TOPOGRAPHY", "The topography \"" + in.TOPOGRAPHY + "\" is not known.");
  if (!(in.BW > 0)) return refused("BW", "The live weight must be above 0 kg.");
  if (in.BCS < 1 || in.BCS > 5) return refused("BCS", "The condition score must be from 1 to 5.");
  if (!(in.ADG >= 0)) return refused("ADG", "The desired weight gain must not be negative.");
  // What no animal has: a negative age, days pregnant, speed, distance or hair depth, a share of
  // the ration outside 0 to 100 %.
  if (auto e = outOfRange({{"AGE", in.AGE, kNoUpperEnd, "The age"},
                           {"DAYSPREG", static_cast<double>(in.DAYSPREG), kNoUpperEnd, "The days pregnant"},
                           {"AGEFIRSTCALV", in.AGEFIRSTCALV, kNoUpperEnd, "The age at first calving"},
                           {"CALVINT", in.CALVINT, kNoUpperEnd, "The calving interval"},
                           {"CBW", in.CBW, kNoUpperEnd, "The calf birth weight"},
                           {"WINDSPEED", in.WINDSPEED, kNoUpperEnd, "The wind speed"},
                           {"DISTANCE", in.DISTANCE, kNoUpperEnd, "The distance to the milking centre"},
                           {"HAIRDEPTH", in.HAIRDEPTH, kNoUpperEnd, "The hair depth"},
                           {"FORAGENDF", in.FORAGENDF, kPercentAtMost, "The roughage NDF of the ration (%)"},
                           {"DIETFAT", in.DIETFAT, kPercentAtMost, "The fat of the ration (%)"},
                           {"DIETTDN", in.DIETTDN, kPercentAtMost, "The TDN of the ration (%)"}}))
    return e;
  // A lactating cow is in milk: days in milk from 0, lactation 1 or later, a yield of 0 or more
  // and milk components within 0 to 100 % (-30 days in milk gave a negative intake).
  if (in.ANIMALTYPE == kLactatingCow) {
    if (in.LACTNUM < 1) return refused("LACTNUM", "The lactation number must be 1 or more.");
    if (auto e = outOfRange({{"DIM", static_cast<double>(in.DIM), kNoUpperEnd, "The days in milk"},
                             {"MILK", in.MILK, kNoUpperEnd, "The milk yield"},
                             {"MILKFAT", in.MILKFAT, kPercentAtMost, "The milk fat (%)"},
                             {"MILKPROTEIN", in.MILKPROTEIN, kPercentAtMost, "The milk protein (%)"},
                             {"MILKLACTOSE", in.MILKLACTOSE, kPercentAtMost, "The milk lactose (%)"}}))
      return e;
  }

  // A mature weight of 0 is allowed here because the breed may supply it; only a negative one is
  // refused outright.
  if (in.MW < 0) return refused("MW", "The adult weight must not be negative.");
  Nrc2001Result derived;
  DERIVEDINPUTS(in, derived);
  // The refusal needs both: no positive derived weight and no positive weight for the breed.
  if (!(derived.MW > 0) && matureWeightOfBreed(in.BREED) <= 0)
    return refused("MW", "The adult weight must be above 0 kg, or the breed must be known.");
  // The conceptus weight comes from the days pregnant and the derived calf birth weight; a shrunk
  // weight that does not exceed it is refused.
  const PregnancyValues preg = pregnancyRequirements(in.DAYSPREG, derived.CBW);
  if (!(derived.SBW > preg.CW))
    return refused("SBW", "The shrunk body weight must be above the conceptus weight.");
  return std::nullopt;
}

}  // namespace vexa::nrc2001
