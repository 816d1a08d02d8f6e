// The animal of the evaluation: the positional animal array decoded into the model's fields,
// and the inputs the evaluation refuses.
#include <algorithm>
#include <cmath>

#include "models/nrc2001/constants.h"
#include "models/nrc2001/equations.h"
#include "models/nrc2001/evaluation.h"
#include "models/nrc2001/input_ranges.h"
#include "models/nrc2001/model.h"
#include "platform/rt/numbers.h"

namespace vexa::nrc2001 {

namespace {

// Element `n` (1-based) of the array; empty when the array is shorter.
const AnimalValue& element(const std::vector<AnimalValue>& a, std::size_t n) {
  static const AnimalValue empty;
  return n <= a.size() ? a[n - 1] : empty;
}

// A number element: the number at the start of its text; a text without a number, an empty
// element or a logical value read 0.
double number(const AnimalValue& v) {
  if (const auto* text = std::get_if<std::string>(&v)) return rt::Val(*text);
  return 0;
}

// A whole-number element: the number rounded to the nearest whole number, halves away from 0.
int whole(const AnimalValue& v) {
  const double x = number(v);
  if (!(std::fabs(x) < 2e9)) return 0;  // beyond an int: no animal has such a count
  return static_cast<int>(std::lround(x));
}

// A switch: a logical value as it is, a text TRUE exactly when it is ".T.".
bool flag(const AnimalValue& v) {
  if (const auto* b = std::get_if<bool>(&v)) return *b;
  if (const auto* text = std::get_if<std::string>(&v)) return *text == ".T.";
  return false;
}

std::string text(const AnimalValue& v) {
  if (const auto* t = std::get_if<std::string>(&v)) return *t;
  return {};
}

float real(const AnimalValue& v) { return static_cast<float>(number(v)); }

EvalError refused(std::string name, std::string message) {
  return {std::move(name), kInputStage, "Error...", std::move(message)};
}

std::optional<EvalError> outOfRange(std::initializer_list<InputRange> inputs) {
  if (auto r = firstOutOfRange(inputs)) return refused(r->name, r->message);
  return std::nullopt;
}

template <std::size_t N>
bool oneOf(std::string_view value, const std::array<const char*, N>& list) {
  return std::any_of(list.begin(), list.end(), [&](const char* s) { return value == s; });
}

}  // namespace

void GETANIDESCS(const std::vector<AnimalValue>& a, EvalResult& r) {
  const auto e = [&](std::size_t n) -> const AnimalValue& { return element(a, n); };
  r.SANITYPE = text(e(1));
  if (r.SANITYPE == kYoungCalf) {
    r.CALFBW = real(e(2));
    r.CALFTEMP = real(e(3));
    r.ADG = real(e(4));
    return;
  }
  r.AGE = real(e(2));
  r.BW = real(e(3));
  r.DAYSPREG = whole(e(4));
  r.BCS = whole(e(5));
  r.AGEFC = whole(e(6));
  r.CALVINT = whole(e(7));
  r.MW = real(e(8));
  r.LMWBREED = flag(e(9));
  r.CBW = real(e(10));
  r.LCBWMW = flag(e(11));
  r.SBREED = text(e(12));
  // The breed's mature weight first, so that the birth weight follows it.
  if (r.LMWBREED) r.MW = static_cast<float>(std::lround(matureWeightOfBreed(r.SBREED)));
  if (r.LCBWMW) r.CBW = static_cast<float>(calfBirthWeightFromMatureWeight(r.MW));
  r.TEMP = real(e(13));
  r.PREVTEMP = real(e(14));
  r.WINDSPEED = real(e(15));
  r.LGRAZING = flag(e(16));
  if (r.LGRAZING) {
    r.STOPO = text(e(17));
    r.DISTANCE = real(e(18));
    r.TRIPS = whole(e(19));
  }
  r.SCOAT = text(e(20));
  r.SHEATSTRESS = text(e(21));
  r.LNIGHTCOOL = flag(e(23));
  r.HAIRDEPTH = real(e(22));
  if (r.SANITYPE == kReplacementHeifer) {
    r.ADG = real(e(24));
    r.LADGMODEL = flag(e(25));
  } else if (r.SANITYPE == kLactatingCow) {
    r.DIM = whole(e(26));
    r.LACTNO = whole(e(27));
    r.MILK = real(e(28));
    r.MILKFAT = real(e(29));
    r.MILKPROT = real(e(30));
    r.MILKLACT = real(e(32));
  }
}

std::optional<EvalError> missingFeedValue(const std::vector<RationRow>& feeds) {
  struct Needed {
    int position;
    const char* field;
    const char* meaning;
  };
  for (const RationRow& row : feeds) {
    if (!(row[ration::DMFED] > 0)) continue;
    auto has = [&row](const char* part) { return row.CATEGORY.find(part) != std::string::npos; };
    // Calf feeds take their calf values; vitamins and minerals give no energy.
    if (has("Calf Feed") || has("Vitamin/Mineral") || has("Animal Protein")) continue;
    std::vector<Needed> needed;
    if (has("Fat")) {
      needed.push_back({ration::FATDIGEST, "FATDIGEST", "fatty acid digestibility"});
    } else {
      needed.push_back({ration::PAF, "PAF", "processing adjustment factor"});
      if (row[ration::NDF] > row[ration::NDFIP]) needed.push_back({ration::NDFDIGEST, "NDFDIGEST", "NDF digestibility"});
    }
    for (const Needed& n : needed) {
      if (!row.isBlank(n.position)) continue;
      return refused("ARATION", "The feed ingredient \"" + row.FEEDNAME + "\" has no " + n.field + " (" + n.meaning +
                                    ") in the NRC-2001 matrix, and the evaluation needs it: enter it with the "
                                    "matrix's feed form.");
    }
  }
  return std::nullopt;
}

std::optional<EvalError> checkEvaluationInput(const EvalInput& input, const EvalResult& r) {
  for (std::size_t i = 0; i < input.ration.size(); ++i) {
    const RationRow& row = input.ration[i];
    if (!(row[ration::DMFED] >= 0))
      return refused("ARATION", "The dry matter of feed " + std::to_string(i + 1) + " (" + row.FEEDNAME +
                                    ") must not be negative.");
  }
  if (auto e = missingFeedValue(input.ration)) return e;
  const std::array<const char*, 4> types = {kYoungCalf, kReplacementHeifer, kLactatingCow, kDryCow};
  if (!oneOf(r.SANITYPE, types))
    return refused("SANITYPE", "The animal type \"" + r.SANITYPE + "\" is not known.");
  const bool calf = r.SANITYPE == kYoungCalf;
  const std::size_t length = calf ? kCalfArrayLength : kAdultArrayLength;
  if (input.animal.size() < length)
    return refused("animal array", "The animal description holds " + std::to_string(input.animal.size()) +
                                       " values; " + std::to_string(length) + " are needed.");
  if (calf) {
    if (!(r.CALFBW > 0)) return refused("CALFBW", "The calf's live weight must be above 0 kg.");
    return outOfRange({{"ADG", r.ADG, kNoUpperEnd, "The live weight gain"},
                       {"DMI", input.DMI, kIntakeShareOfWeightAtMost * r.CALFBW,
                        "The dry matter intake (kg/day)"}});
  }
  if (!(r.BW > 0)) return refused("BW", "The live weight must be above 0 kg.");
  // What no animal has: a negative age, days pregnant, speed, distance or hair depth.
  if (auto e = outOfRange({{"AGE", r.AGE, kNoUpperEnd, "The age"},
                           {"DAYSPREG", static_cast<double>(r.DAYSPREG), kNoUpperEnd, "The days pregnant"},
                           {"AGEFC", static_cast<double>(r.AGEFC), kNoUpperEnd, "The age at first calving"},
                           {"CALVINT", static_cast<double>(r.CALVINT), kNoUpperEnd, "The calving interval"},
                           {"CBW", r.CBW, kNoUpperEnd, "The calf birth weight"},
                           {"WINDSPEED", r.WINDSPEED, kNoUpperEnd, "The wind speed"},
                           {"DISTANCE", r.DISTANCE, kNoUpperEnd, "The distance to the milking centre"},
                           {"HAIRDEPTH", r.HAIRDEPTH, kNoUpperEnd, "The hair depth"}}))
    return e;
  // A lactating cow is in milk: days in milk from 0, lactation 1 or later, milk components
  // within 0 to 100 %.
  if (r.SANITYPE == kLactatingCow) {
    if (r.LACTNO < 1) return refused("LACTNO", "The lactation number must be 1 or more.");
    if (auto e = outOfRange({{"DIM", static_cast<double>(r.DIM), kNoUpperEnd, "The days in milk"},
                             {"MILK", r.MILK, kNoUpperEnd, "The milk yield"},
                             {"MILKFAT", r.MILKFAT, kPercentAtMost, "The milk fat (%)"},
                             {"MILKPROT", r.MILKPROT, kPercentAtMost, "The milk protein (%)"},
                             {"MILKLACT", r.MILKLACT, kPercentAtMost, "The milk lactose (%)"}}))
      return e;
  }
  if (!(r.MW > 0) && !(matureWeightOfBreed(r.SBREED) > 0))
    return refused("MW", "The mature weight must be above 0 kg, or the breed \"" + r.SBREED +
                             "\" one whose mature weight is known.");
  if (r.ADG < 0) {
    return refused("ADG", "The live weight gain must not be below 0 g/day (entered: " +
                              rt::Str(r.ADG, 0, 0) + " g/day).");
  }
  if (r.BCS < 1 || r.BCS > 5) return refused("BCS", "The condition score must be from 1 to 5.");
  if (!oneOf(r.SCOAT, kCoatConditions))
    return refused("SCOAT", "The condition of skin and hair \"" + r.SCOAT + "\" is not known.");
  if (!oneOf(r.SHEATSTRESS, kHeatStressTexts))
    return refused("SHEATSTRESS", "The heat stress \"" + r.SHEATSTRESS + "\" is not known.");
  if (r.LGRAZING && r.STOPO != kFlatTerrain && r.STOPO != kHilly)
    return refused("STOPO", "The topography \"" + r.STOPO + "\" is not known.");
  // Maintenance raises the weight without the conceptus to a real power.
  const PregnancyValues preg = pregnancyRequirements(r.DAYSPREG, r.CBW);
  if (!(kShrunkPerLive * r.BW > preg.CW))
    return refused("SBW", "The shrunk body weight must be above the conceptus weight.");
  // No animal eats more than a tenth of its live weight (1e6 kg a day passed as valid).
  return outOfRange(
      {{"DMI", input.DMI, kIntakeShareOfWeightAtMost * r.BW, "The dry matter intake (kg/day)"}});
}

}  // namespace vexa::nrc2001
