/*
 * Lists the beef model's float inputs and results under printable names and reads their current
 * values from a BeefResult. Two constexpr tables pair each name with a pointer to a member. The
 * macros take the name from the member's own identifier, while a few entries use the equations'
 * symbols or a special name instead. numberFields walks the input table and then the result table,
 * copying each value, and fieldValue searches that list by name. A new float member of either
 * struct appears here only once a row is added to the matching table.
 */
#include "models/nrcbeef/fields.h"

#include <array>

namespace vexa::nrcbeef {

namespace {

// A pointer to member rather than a value, so one static table can read any BeefResult passed in.
struct ResultField {
  const char* name;
  // Only float members fit this type; a member of any other type cannot be listed without changing
  // the field struct.
  float BeefResult::*member;
};
struct InputField {
  const char* name;
  float BeefInput::*member;
};
// The stringizing # makes the printed name the member's identifier, so renaming a member also
// renames its field.
#define BEEF_FIELD(f) ResultField{#f, &BeefResult::f}
#define BEEF_INPUT(f) InputField{#f, &BeefInput::f}
// The inputs a stopped run names by the equations' symbols (CS, SRW, T, Tp, CBW) are spelt out.

constexpr std::array kFields = {
    BEEF_FIELD(e), BEEF_FIELD(SBW), BEEF_FIELD(SEX), BEEF_FIELD(FSBW), BEEF_FIELD(SWG),
    BEEF_FIELD(forageAllowance), BEEF_FIELD(GF), BEEF_FIELD(NEma), BEEF_FIELD(NEga),
    BEEF_FIELD(dietKm), BEEF_FIELD(dietKg), BEEF_FIELD(BE), BEEF_FIELD(breedIntakeFactor),
    BEEF_FIELD(NEy), BEEF_FIELD(MPy), BEEF_FIELD(conceptusGain), BEEF_FIELD(conceptusWeight),
    BEEF_FIELD(milkYield), BEEF_FIELD(milkEnergy), BEEF_FIELD(NElReq), BEEF_FIELD(MPl),
    BEEF_FIELD(EBG), BEEF_FIELD(EQSBW), BEEF_FIELD(EQEBW), BEEF_FIELD(RE), BEEF_FIELD(NPg),
    BEEF_FIELD(MPg), BEEF_FIELD(expectedSWG), BEEF_FIELD(temperatureIntakeFactor),
    BEEF_FIELD(implantIntakeFactor), BEEF_FIELD(bodyFatIntakeFactor), BEEF_FIELD(forageFactor),
    BEEF_FIELD(DMI), BEEF_FIELD(TDNintake), BEEF_FIELD(DEintake), BEEF_FIELD(MEI),
    BEEF_FIELD(eNDFintake), BEEF_FIELD(a1), BEEF_FIELD(a2), BEEF_FIELD(ionophoreFactor),
    BEEF_FIELD(L), BEEF_FIELD(COMP), BEEF_FIELD(NEmBase), BEEF_FIELD(NEmActivity), BEEF_FIELD(FFM),
    BEEF_FIELD(retainedEnergy), BEEF_FIELD(SA), BEEF_FIELD(HE), BEEF_FIELD(EI), BEEF_FIELD(TI),
    BEEF_FIELD(IN), BEEF_FIELD(LCT), BEEF_FIELD(MEcs), BEEF_FIELD(NEmcs), BEEF_FIELD(NEmReq),
    BEEF_FIELD(DMmaintenance), BEEF_FIELD(NEgReq), BEEF_FIELD(MEreq),
    ResultField{"_NE", &BeefResult::totalNE},  // the name a refused run's message prints
    BEEF_FIELD(requiredME), BEEF_FIELD(requiredNEma), BEEF_FIELD(requiredNEga), BEEF_FIELD(requiredTDN),
    BEEF_FIELD(requiredMEintake), BEEF_FIELD(requiredNEmIntake), BEEF_FIELD(requiredNEgIntake),
    BEEF_FIELD(fatFraction), BEEF_FIELD(proteinFraction), BEEF_FIELD(fatGain),
    BEEF_FIELD(proteinGain), BEEF_FIELD(proteinShare), BEEF_FIELD(kgGain), BEEF_FIELD(MEgain),
    BEEF_FIELD(q), BEEF_FIELD(km), BEEF_FIELD(MEmaint), BEEF_FIELD(kf), BEEF_FIELD(k),
    BEEF_FIELD(MPm), BEEF_FIELD(MPreq), BEEF_FIELD(eNDFpercent), BEEF_FIELD(eNDFfactor),
    BEEF_FIELD(MCP), BEEF_FIELD(microbialMP), BEEF_FIELD(RUPreq), BEEF_FIELD(RDPreq),
    BEEF_FIELD(CPreq), BEEF_FIELD(CPshare), BEEF_FIELD(CaReq), BEEF_FIELD(PReq),
    BEEF_FIELD(magnesium), BEEF_FIELD(potassium), BEEF_FIELD(sodium), BEEF_FIELD(sulfur),
    BEEF_FIELD(vitaminA), BEEF_FIELD(vitaminD),
};
// The order of this table is the order the inputs take in numberFields' output, all of them ahead
// of the results.
constexpr std::array kInputs = {
    BEEF_INPUT(liveWeight), InputField{"CS", &BeefInput::conditionScore}, BEEF_INPUT(adultWeight), BEEF_INPUT(desiredGain),
    InputField{"SRW", &BeefInput::standardReferenceWeight}, BEEF_INPUT(targetFat), BEEF_INPUT(terrainFactor), BEEF_INPUT(grasslandArea),
    BEEF_INPUT(grasslandMass), BEEF_INPUT(pastureTDN), BEEF_INPUT(grazingDays),
    BEEF_INPUT(grazingAnimals), BEEF_INPUT(NEmCorrection), BEEF_INPUT(NEgCorrection),
    BEEF_INPUT(rationTDN), BEEF_INPUT(microbialYield), BEEF_INPUT(rationENDF), InputField{"T", &BeefInput::temperature},
    InputField{"Tp", &BeefInput::previousMonthTemperature}, BEEF_INPUT(heatStressFactor), BEEF_INPUT(mudFactor), BEEF_INPUT(hairCoatFactor),
    BEEF_INPUT(hideFactor), BEEF_INPUT(windSpeed), BEEF_INPUT(hairDepth),
    BEEF_INPUT(lactationWeeks), BEEF_INPUT(milkSNF), BEEF_INPUT(milkFat), BEEF_INPUT(weeksInMilk),
    BEEF_INPUT(milkProtein), BEEF_INPUT(peakMilk), InputField{"CBW", &BeefInput::calfBirthWeight}, BEEF_INPUT(calvingInterval),
    BEEF_INPUT(lactations), BEEF_INPUT(breedingAge),
};

#undef BEEF_FIELD
#undef BEEF_INPUT

}  // namespace

// Reserving room for both tables avoids regrowth. Inputs are read through r.in, results straight
// from r.
std::vector<FieldValue> numberFields(const BeefResult& r) {
  std::vector<FieldValue> out;
  out.reserve(kInputs.size() + kFields.size());
  for (const InputField& f : kInputs) out.push_back({f.name, r.in.*f.member});
  for (const ResultField& f : kFields) out.push_back({f.name, r.*f.member});
  return out;
}

// The whole list is rebuilt on every call and the first matching name wins; an unknown name yields
// nullopt.
std::optional<float> fieldValue(const BeefResult& r, std::string_view name) {
  for (const FieldValue& f : numberFields(r))
    if (f.name == name) return f.value;
  return std::nullopt;
}

}  // namespace vexa::nrcbeef
