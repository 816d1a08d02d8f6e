// BEEF_COW: the run order, the equations of each step and the rows.
#include "models/inra/beef_cow.h"

#include <cmath>

#include "common/number_text.h"
#include "models/inra/beef_cow_constants.h"
#include "models/inra/cow_minerals.h"
#include "platform/prompt/clock.h"
#include "platform/rt/strings.h"

namespace vexa::inra {

using namespace beefcow;

namespace {

// Returns nothing when `value` matches one of `choices` exactly. Otherwise it returns an error
// that quotes each choice in order. For example, activity "Outside" gives: The activity must be
// one of "Inside", "In the pasture".
std::optional<InraError> checkChoice(const char* name, const char* label, const std::string& value,
                                     std::initializer_list<const char*> choices) {
  for (const char* c : choices)
    if (value == c) return std::nullopt;
  std::string list;
  for (const char* c : choices) list += (list.empty() ? "\"" : ", \"") + std::string(c) + "\"";
  return InraError{name, "", std::string(label) + " must be one of " + list + "."};
}

// Every check in the braces is built before firstRefusal sees them. The live weight must be above
// 0, not just at least 0, because ENERGY_REQ divides by its 0.75 power. The calving date is
// checked later, by runBeefCow.
std::optional<InraError> checkInput(const BeefCowInput& in) {
  return firstRefusal({
      checkChoice("EXPIRK", "The breed", in.breedName, {kLimousin, kDairyCross, kOtherBreed}),
      checkAbove("liveWeight", "The live weight (kg)", in.liveWeight, 0),
      checkAtLeast("dailyGain", "The weight gain (kg/day)", in.dailyGain, 0),
      checkBetween("bodyConditionScore", "The condition score", in.bodyConditionScore, 0, 5),
      checkAtLeast("milkYield", "The milk yield (kg/day)", in.milkYield, 0),
      checkChoice("parityText", "The parity", in.parityText, {kFirstBirth, kMoreThanOne}),
      checkChoice("activityText", "The activity", in.activityText, {kInside, kInThePasture}),
      checkAtLeast("pregnancyDays", "The pregnancy (day)", in.pregnancyDays, 0),
      checkAtLeast("calfBirthWeight", "The calf birth weight (kg)", in.calfBirthWeight, 0),
  });
}

// Day 200 of pregnancy leaves 70 days, inside the 90 of late pregnancy. An open cow (day 0) has
// 270 left. A day past 270 gives a negative count, which still counts as late.
float daysToCalving(const BeefCowResult& r) { return static_cast<float>(kGestationDays) - r.input.pregnancyDays; }

// Intake capacity, UEB/day.
void IC_CALC(BeefCowResult& r, rt::Date today) {
  const BeefCowInput& in = r.input;
  r.FB = in.breedName == kLimousin ? kLimousinFactor : in.breedName == kDairyCross ? kDairyCrossFactor : 1.0f;
  r.P = static_cast<float>(today - r.CALVING);
  const float D = daysToCalving(r);
  const double s = beefCowStageValue();
  // Within 15 days before or after calving the factor is 0.95. The calving day itself (P 0) falls
  // through to 0.9. Any other day takes the stage value's factor.
  if ((D > 0 && D <= 15) || (r.P > 0 && r.P <= 15)) {
    r.FS = 0.95f;
  } else if (today >= r.CALVING && r.P <= 7) {
    r.FS = 0.9f;
  } else {
    r.FS = s > 0 && s <= 1 ? 0.98f : s > 1 && s <= 2 ? 1.0f : 1.02f;
  }
  r.FP = 1.0f;
  if (r.PARITY == 1) r.FP = s <= 1 ? 0.9f : s <= 3 ? static_cast<float>(0.98 + 0.03 * s) : 0.98f;
  // Worked example: other breed, more than one calving, outside the calving window, so the factors
  // are 1 × 1.02 × 1. A 600 kg cow giving 8 kg milk at score 2.5 gets 1.02 × (3.3 + 9 + 2) =
  // 14.586 UEB/day.
  const float c = D > kLatePregnancyDays ? 0.0015f : 0.002f;
  const float factors = r.FB * r.FS * r.FP;
  r.IC = static_cast<float>(factors * (3.3 + 0.015 * in.liveWeight + 0.25 * in.milkYield - c * (in.bodyConditionScore - 2.5)));
}

// Energy, UFL/day.
void ENERGY_REQ(BeefCowResult& r) {
  const BeefCowInput& in = r.input;
  const double BW = in.liveWeight;
  const float D = daysToCalving(r);
  const bool late = D <= kLatePregnancyDays;
  // Every later step reads this intake. 14.586 UEB gives 12.398 kg.
  r.DMI = static_cast<float>(r.IC * 0.85);
  r.UFL_LACT = in.milkYield > 0 ? static_cast<float>(0.44 * in.milkYield) : 0.0f;
  r.UFL_PREG = 0;
  if (late) {
    // WEEK is not truncated: day 200 gives about 28.57. Energy for pregnancy is counted only in
    // late pregnancy.
    r.WEEK = in.pregnancyDays / 7;
    r.UFL_PREG = static_cast<float>(0.000695 * in.calfBirthWeight * std::exp(0.116 * r.WEEK));
  }
  // At gain 0 and 12.398 kg DMI, Gn is −0.323. That gives a cow with several calvings about −0.77
  // UFL of gain energy. A DMI of 0 makes Gn non-finite, which the check after this step refuses.
  const float Gn = static_cast<float>(in.dailyGain - 4.0 / r.DMI);
  r.UFL_GAIN = static_cast<float>((r.PARITY == 1 ? kGainUflFirstCalver : kGainUflMultiparous) * Gn);
  const float a = in.activityText == kInside ? 1.08f : 1.2f;
  const double metabolicWeight = std::pow(BW, 0.75);
  r.UFL_BASAL = static_cast<float>((late ? 0.043 : 0.049) * metabolicWeight);
  // Dividing by the metabolic weight recovers the basal coefficient. Maintenance is therefore the
  // basal need times the activity factor, plus 0.0073 × Gn × score × BW^0.75.
  r.UFL_MAINT = static_cast<float>(((r.UFL_BASAL / metabolicWeight) * a + 0.0073 * Gn * in.bodyConditionScore) * metabolicWeight);
  r.UFL = r.UFL_MAINT + r.UFL_LACT + r.UFL_PREG + r.UFL_GAIN;
}

// Protein, g PDI/day. The gain term is 130 or 160 g of PDI retained a kg of daily gain (G in
// kg/day), divided by the efficiency.
void PROT_REQ(BeefCowResult& r) {
  const BeefCowInput& in = r.input;
  const double BW = in.liveWeight;
  r.KPDI = daysToCalving(r) <= kLatePregnancyDays ? 0.5f : 0.67f;
  r.PDI_INTAKE = static_cast<float>(r.DMI * 19.8);
  r.PDI_WEIGHT = static_cast<float>(0.312 * BW);
  r.PDI_SCURF = static_cast<float>(0.2 * std::pow(BW, 0.6) / r.KPDI);
  r.PDI_MAINT = r.PDI_INTAKE + r.PDI_WEIGHT + r.PDI_SCURF;
  r.PDI_LACT = in.milkYield > 0 ? static_cast<float>(34.0 * in.milkYield / r.KPDI) : 0.0f;
  // WEEK is set again here because ENERGY_REQ sets it only in late pregnancy. Pregnancy PDI counts
  // from the first week.
  r.WEEK = in.pregnancyDays / 7;
  r.PDI_PREG = r.WEEK > 0 ? static_cast<float>(0.0448 * in.calfBirthWeight * std::exp(0.111 * r.WEEK) / r.KPDI) : 0.0f;
  // This uses the daily gain itself, not Gn. A first calver gaining 0.5 kg outside late pregnancy
  // needs 130 × 0.5 / 0.67 ≈ 97 g.
  r.PDI_GAIN = static_cast<float>((r.PARITY == 1 ? kGainPdiFirstCalver : kGainPdiMultiparous) * in.dailyGain / r.KPDI);
  r.PDI = r.PDI_MAINT + r.PDI_LACT + r.PDI_PREG + r.PDI_GAIN;
}

// Minerals, g/day, and vitamins, IU/day.
void MIN_WIT_REQ(BeefCowResult& r) {
  const BeefCowInput& in = r.input;
  const double BW = in.liveWeight;
  const bool late = daysToCalving(r) <= kLatePregnancyDays, milking = in.milkYield > 0;
  // Both forms are linear in the UFL total, so this step must follow ENERGY_REQ.
  // beefCowBelowZeroNotes tests the same condition.
  if (late || in.milkYield == 0) {
    r.CAABS = static_cast<float>(-1.5 + 2.3 * r.UFL);
    r.PABS = static_cast<float>(-7.03 + 0.82 * r.UFL);
  } else {
    r.CAABS = static_cast<float>(-3.35 + 2.9 * r.UFL);
    r.PABS = static_cast<float>(-1.71 + 2.22 * r.UFL);
  }
  // Example: a dry cow at 10 UFL has CAABS 21.5, so CA is 53.75 g. Its PABS is 1.17, so P is 1.95
  // g.
  r.CA = static_cast<float>(roundDecimals(r.CAABS / kCaAbsorption, 2));
  r.P_TOTAL = static_cast<float>(roundDecimals(r.PABS / kPAbsorption, 2));
  // Late pregnancy outranks milking for vitamins A and E. A cow neither late nor in milk gets 0
  // for A, D and E.
  r.VITA = late ? 60.0f * in.liveWeight : milking ? static_cast<float>(84.0 * BW) : 0.0f;
  r.VITD = late || milking ? static_cast<float>(5.7 * BW) : 0.0f;
  r.VITE = late ? static_cast<float>(1.6 * BW) : milking ? static_cast<float>(0.8 * BW) : 0.0f;
  const CowMinerals m = cowMinerals(in.liveWeight, in.milkYield, r.DMI, late);
  r.MGABS = m.MGABS;
  r.NA = beefCowSodium(r, late);
  r.K = m.K;
  r.CL = m.CL;
  r.S = m.S;
  r.MGAC = m.MGAC;
  r.MG = m.MG;
}

}  // namespace

// The day is not compared. With today in month 3, a later day of month 3 passes, month 4 of this
// year fails, any month of last year passes, and older years fail.
bool beefCalvingDateAccepted(rt::Date calving, rt::Date today) {
  if (calving.isEmpty()) return false;
  const int Y = today.year(), M = today.month(), y = calving.year(), m = calving.month();
  return (y == Y && m <= M) || y == Y - 1;
}

double beefCowStageValue() { return 0; }

float beefCowSodium(const BeefCowResult& r, bool latePregnancy) {
  const BeefCowInput& in = r.input;
  // Example: a 600 kg cow giving 8 kg milk, neither pregnant nor gaining, needs 0.023 × 600 + 0.45
  // × 8 = 17.4 g.
  float na = 0;
  if (in.pregnancyDays > 0) na = static_cast<float>(na + 0.015 * in.liveWeight);
  if (in.milkYield > 0) na = static_cast<float>(na + 0.023 * in.liveWeight);
  if (in.dailyGain > 0) na = static_cast<float>(na + in.dailyGain * 1.4);
  if (latePregnancy) na = static_cast<float>(na + 1.3);
  if (in.milkYield > 0) na = static_cast<float>(na + 0.45 * in.milkYield);
  return na;
}

InraOutcome<BeefCowResult> runBeefCow(const BeefCowInput& in, rt::Date today) {
  InraOutcome<BeefCowResult> out;
  // On a refusal, the result is filled only up to the failing step.
  if ((out.error = checkInput(in))) return out;
  BeefCowResult& r = out.result;
  r.input = in;
  r.PARITY = in.parityText == kFirstBirth ? 1 : 2;
  r.CALVING = rt::CToD(in.calvingDateText);
  if (!beefCalvingDateAccepted(r.CALVING, today)) {
    out.error = InraError{"calvingDateText", "", kIncorrectBirthDate};
    return out;
  }
  // The order of steps is required: ENERGY_REQ reads IC, PROT_REQ reads DMI, and MIN_WIT_REQ reads
  // UFL and DMI. The first non-finite output of a step stops the run.
  IC_CALC(r, today);
  if ((out.error = firstNonFinite("IC_CALC", {{"IC", r.IC}}))) return out;
  ENERGY_REQ(r);
  if ((out.error = firstNonFinite("ENERGY_REQ", {{"DMI", r.DMI}, {"UFL_LACT", r.UFL_LACT},
                                                 {"UFL_PREG", r.UFL_PREG}, {"UFL_GAIN", r.UFL_GAIN},
                                                 {"UFL_BASAL", r.UFL_BASAL}, {"UFL_MAINT", r.UFL_MAINT},
                                                 {"UFL", r.UFL}})))
    return out;
  PROT_REQ(r);
  if ((out.error = firstNonFinite("PROT_REQ", {{"PDI_INTAKE", r.PDI_INTAKE}, {"PDI_WEIGHT", r.PDI_WEIGHT},
                                               {"PDI_SCURF", r.PDI_SCURF}, {"PDI_LACT", r.PDI_LACT},
                                               {"PDI_PREG", r.PDI_PREG}, {"PDI_GAIN", r.PDI_GAIN},
                                               {"PDI", r.PDI}})))
    return out;
  MIN_WIT_REQ(r);
  if ((out.error = firstNonFinite("MIN_WIT_REQ", {{"CAABS", r.CAABS}, {"PABS", r.PABS}, {"CA", r.CA},
                                                  {"P", r.P_TOTAL}, {"VITA", r.VITA}, {"VITD", r.VITD},
                                                  {"VITE", r.VITE}, {"MGABS", r.MGABS}, {"NA", r.NA},
                                                  {"K", r.K}, {"CL", r.CL}, {"S", r.S}, {"MGAC", r.MGAC},
                                                  {"MG", r.MG}})))
    return out;
  // A finite MGAC of 0 or less is refused as well.
  if (r.MGAC <= 0) out.error = magnesiumOutOfRange("MIN_WIT_REQ", r.MGAC);
  return out;
}

InraOutcome<BeefCowResult> runBeefCow(const BeefCowInput& in) { return runBeefCow(in, appToday()); }

// Empty rows carry only a name and a unit. The capacity is an upper bound and the rest are lower
// bounds. Only the four calcium and phosphorus rows pass through handedOverNeed.
std::vector<RequirementRow> beefCowRequirementRows(const BeefCowResult& r) {
  return {
      // The model's intake estimate stays in the report and bounds nothing: what the animal
      // eats is bounded by its intake capacity, which forages and concentrates fill.
      emptyRow("DMI", kKgDay),
      emptyRow("DM", kPercent),
      upperRow("UEB", kFuDay, intakeCapacityCell(r.IC)),
      lowerRow("UFL", kUflDay, r.UFL, 5, 2),
      lowerRow("PDI", kGDay, r.PDI, 5, 2),
      emptyRow("RPB", kGDay),
      emptyRow("DCAD", kMEqDay),
      lowerRow("CA", kGDay, static_cast<float>(handedOverNeed(r.CA)), 5, 1),
      lowerRow("CAABS", kGDay, static_cast<float>(handedOverNeed(r.CAABS)), 5, 1),
      lowerRow("P", kGDay, static_cast<float>(handedOverNeed(r.P_TOTAL)), 5, 1),
      lowerRow("PABS", kGDay, static_cast<float>(handedOverNeed(r.PABS)), 5, 1),
      lowerRow("NA", kGDay, r.NA, 5, 1),
      lowerRow("K", kGDay, r.K, 5, 1),
      lowerRow("CL", kGDay, r.CL, 5, 1),
      lowerRow("S", kGDay, r.S, 5, 1),
      lowerRow("MG", kGDay, r.MG, 5, 1),
      lowerRow("VITA", kIuDay, r.VITA, 6, 0),
      lowerRow("VITD", kIuDay, r.VITD, 6, 0),
      lowerRow("VITE", kIuDay, r.VITE, 5, 0),
  };
}

std::vector<std::string> beefCowBelowZeroNotes(const BeefCowResult& r) {
  // −7.03 + 0.82 × UFL drops below 0 under 7.03 / 0.82 ≈ 8.57 UFL. The calcium form does so only
  // under about 0.65 UFL.
  constexpr const char* kCalcium = "the form -1.5 + 2.3 x UFL of a dry or late-pregnant cow";
  constexpr const char* kPhosphorus = "the form -7.03 + 0.82 x UFL of a dry or late-pregnant cow, below 0 under 8.57 UFL";
  // This is MIN_WIT_REQ's own condition, so a reason is given only when the dry form produced the
  // value.
  const bool dryForm = daysToCalving(r) <= kLatePregnancyDays || r.input.milkYield == 0;
  struct Need {
    const char* name;
    float value;
    const char* dryWhy;
  };
  const Need needs[] = {{"CA", r.CA, kCalcium},
                        {"CAABS", r.CAABS, kCalcium},
                        {"P", r.P_TOTAL, kPhosphorus},
                        {"PABS", r.PABS, kPhosphorus}};
  std::vector<std::string> notes;
  for (const Need& n : needs)
    if (auto note = belowZeroNote(n.name, "g/Day", n.value, 2, dryForm ? n.dryWhy : "")) notes.push_back(*note);
  return notes;
}

std::vector<std::string> beefCowDescriptionLines(const BeefCowResult& r) {
  const BeefCowInput& in = r.input;
  // fillAnimalOf reads the number after the "MILK YIELD (Kg/Day):" label in these lines.
  return {
      "TYPE: BEEF COW",
      "LIVE WEIGHT (Kg): " + descriptionValue(in.liveWeight, 5, 0),
      "LIVE WEIGHT GAIN (Kg): " + descriptionValue(in.dailyGain, 5, 2),
      "BODY CONDITION SCORE (0-5): " + descriptionValue(in.bodyConditionScore, 5, 2),
      "MILK YIELD (Kg/Day): " + descriptionValue(in.milkYield, 5, 0),
      "PREGNANCY DURATION (Day): " + descriptionValue(in.pregnancyDays, 5, 0),
      "NUMBER OF LACTATIONS (Parity): " + rt::AllTrim(in.parityText),
  };
}

RequirementResult beefCowRequirements(const BeefCowInput& in) {
  // Uses the application clock's date. A refusal becomes a refused result that carries the error.
  const InraOutcome<BeefCowResult> run = runBeefCow(in);
  if (!run.ok()) return refusedResult(*run.error);
  return handOverResult(beefCowRequirementRows(run.result), beefCowDescriptionLines(run.result));
}

}  // namespace vexa::inra
