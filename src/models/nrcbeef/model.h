#pragma once
// The NRC (2000) beef cattle requirement model: one animal (growing and fattening cattle, a
// milking or dry beef cow, a breeding heifer or a breeding bull) in, its daily intake, energy,
// protein, mineral and vitamin requirements out.
//
// Units: weights kg, gains kg/day, intake kg DM/day, energy Mcal/day (diet concentrations
// Mcal/kg DM), protein and minerals g/day, vitamins IU/day, temperatures degrees C, ages and
// pregnancy days, peak time weeks. The model keeps its quantities in single precision: every
// statement is computed in double and stored as `float`; counts of days and weeks are whole
// numbers.
//
// The input comes from the four pages of the description dialog: readBeefInput turns the
// pages' texts and list items into the model's quantities; runNrcBeef refuses, naming it, an
// input the equations cannot take, then runs the computations in their order and stops with
// an error naming the first quantity that comes out unusable, so NaN or infinity never leaves
// the model.
#include <array>
#include <optional>
#include <string>

namespace vexa::nrcbeef {

// The animal types, numbered as the type dialog hands them over.
inline constexpr int kGrowingFinishing = 1;  // "Young/Fattening"
inline constexpr int kMilkingCow = 2;        // "Milking Cow"
inline constexpr int kDryCow = 3;            // "Dry Cow"
inline constexpr int kBreedingHeifer = 4;    // "Breeding Heifer"
inline constexpr int kBreedingBull = 5;      // "Breeding Bull"

// The breeding systems of page 1.
inline constexpr int kPureBreed = 1;
inline constexpr int kDualCross = 2;
inline constexpr int kTripleCross = 3;

// What the pages of the description dialog show when OK is pressed, under their control names:
// an edit or a combo box with typing as its text, a list as the number of its chosen item (1
// for the first, 0 for none), a radio button as on or off. Page 4 is read only for the cow and
// heifer types.
struct BeefPageValues {
  int animalType = 0;  // animalType of the type dialog
  // Page 1: animal definition.
  std::string ageEdit;         // age, months
  std::string sexCombo;     // gender, as shown ("Bull", "Oxen", "Heifer", "Cow", "Other")
  std::string liveWeightEdit;       // live weight, kg
  std::string conditionScoreEdit;     // condition score 1 to 9
  std::string adultWeightEdit;      // adult or end-of-fattening weight, kg
  std::string desiredGainEdit;   // desired live-weight gain, kg/day
  int targetFatLevelCombo = 0;        // target fat level: 1 28 %, 2 27 %, 3 25 %
  bool pureBreedRadio = false, dualCrossbreedRadio = false, tripleCrossbreedRadio = false;  // pure, dual, triple
  int pureBreedCombo = 0, twoBreedCrossCombo = 0, threeBreedCrossCombo = 0;  // the three breeds, rows of the breed table
  // Page 2: management and pasture.
  bool grazingRadio = false;        // grazing
  int terrainCombo = 0;             // terrain: 1 level, 2 rugged, 3 hilly
  std::string grasslandAreaEdit;        // grassland area, ha
  std::string grasslandMassEdit;           // grassland DM mass, kg/ha
  std::string pastureTdnContentEdit;  // pasture TDN, %
  std::string grazingDaysEdit;        // grazing time, days
  std::string grazingAnimalCountEdit;         // number of grazing animals
  int growthPromoterCombo = 0;           // 1 none, 2 ionophore, 3 implant, 4 both
  std::string nemCorrectionCombo, negCorrectionCombo;  // NEm and NEg correction, %
  std::string rationTdnCombo;         // ration TDN, %
  std::string microbialYieldCombo;         // microbial yield, % of TDN
  std::string rationEndfCombo;          // ration eNDF, % of DM
  // Page 3: environment.
  std::string ambientTemperatureEdit;    // ambient temperature
  std::string previousMonthTemperatureEdit;   // previous month's temperature
  int heatStressCombo = 0;           // heat stress: 1 none, 2 rapid/shallow, 3 open-mouth panting
  std::string nightCoolingCombo;  // cooler at night: "No" or "Yes"
  int mudDepthCombo = 0;      // mud: 1 none, 2 light, 3 a lot
  int hideAndHairConditionCombo = 0;     // hair coat: 1 clean and dry ... 4 covered with wet snow or mud
  int hideThicknessCombo = 0;         // hide: 1 thin, 2 middle, 3 thick
  std::string windSpeedEdit;  // wind speed, km/h
  std::string effectiveHairDepthCombo;  // hair depth, cm
  // Page 4: pregnancy and lactation.
  std::string peakYieldTimeEdit;   // peak yield time, weeks
  std::string lactationDurationEdit;        // lactation period, weeks
  std::string milkSnfEdit;           // milk fat-free dry matter, %
  std::string milkFatEdit;          // milk fat, %
  std::string milkYieldDurationEdit;   // days in milk
  std::string milkProteinEdit;     // milk protein, %
  std::string pregnancyDurationEdit;    // days pregnant
  std::string peakMilkYieldEdit;     // peak milk yield, kg/day
  std::string calfBirthWeightEdit;      // calf birth weight, kg
  std::string calvingIntervalEdit;     // calving interval, months
  std::string lactationCountEdit;        // number of lactations
  std::string breedingAgeEdit;         // breeding age, months
};

// The model's inputs, as the pages are taken: numbers of the texts, list items turned into
// their factors (an item outside its list gives 0, which the run refuses). A refused input and
// a stopped run name conditionScore, standardReferenceWeight, temperature,
// previousMonthTemperature and calfBirthWeight by the equations' symbols CS, SRW, T, Tp, CBW.
struct BeefInput {
  int animalType = 0;
  // Page 1.
  int ageDays = 0;  // months x 30, cut toward zero
  std::string genderText;
  float liveWeight = 0, conditionScore = 0, adultWeight = 0, desiredGain = 0;
  // The standard reference weight (SRW, kg) and the target fat (%), by the target fat level:
  // 478 and 28, 462 and 27, 435 and 25.
  float standardReferenceWeight = 0, targetFat = 0;
  int breedSystem = 0;           // kPureBreed ... kTripleCross, 0 when no button is on
  std::array<int, 3> breedRows{};
  // Page 2.
  bool grazing = false;
  float terrainFactor = 0, grasslandArea = 0, grasslandMass = 0, pastureTDN = 0, grazingDays = 0,
        grazingAnimals = 0;  // 0 unless grazing
  bool ionophore = false, implant = false;
  float NEmCorrection = 0, NEgCorrection = 0;  // fractions (1.0 = 100 %)
  float rationTDN = 0;                          // fraction of DM
  float microbialYield = 0;                     // fraction of TDN
  float rationENDF = 0;                         // % of DM
  // Page 3.
  float temperature = 0, previousMonthTemperature = 0;  // degrees C (T and Tp)
  bool heatStress = false;
  float heatStressFactor = 0;  // 1.07 or 1.18 with heat stress (only from 30 degrees C)
  bool nightCooling = false;
  float mudFactor = 0, hairCoatFactor = 0, hideFactor = 0, windSpeed = 0, hairDepth = 0;
  // Page 4 (cows and heifers only; 0 for the other types).
  int peakYieldWeeks = 0;  // cut toward zero
  float lactationWeeks = 0, milkSNF = 0, milkFat = 0, weeksInMilk = 0, milkProtein = 0;
  int daysPregnant = 0;  // cut toward zero
  float peakMilk = 0, calfBirthWeight = 0, calvingInterval = 0, lactations = 0, breedingAge = 0;
};

// Everything the model computes, under the names of the NRC (2000) equations. A quantity the
// run does not reach for the animal type stays 0.
struct BeefResult {
  BeefInput in;  // the inputs the run used

  // Derived inputs.
  float e = 0;  // 2.718281828, the base of the model's exponentials
  float SBW = 0, SEX = 0, FSBW = 0, SWG = 0;
  float forageAllowance = 0, GF = 0;  // kg DM per animal and day; green forage mass
  float NEma = 0, NEga = 0;           // diet, Mcal/kg DM (NEma as the intake step leaves it)
  float dietKm = 0, dietKg = 0;       // NEma / ME and NEga / ME of the diet, 4 decimals
  float BE = 0, breedIntakeFactor = 0;
  std::string genotype;

  // Pregnancy and lactation.
  float NEy = 0, MPy = 0, conceptusGain = 0, conceptusWeight = 0;
  float milkYield = 0, milkEnergy = 0, NElReq = 0, MPl = 0;
  // Growth.
  float EBG = 0, EQSBW = 0, EQEBW = 0, RE = 0, NPg = 0, MPg = 0, expectedSWG = 0;
  // Intake.
  float temperatureIntakeFactor = 0, implantIntakeFactor = 0, bodyFatIntakeFactor = 0, forageFactor = 0;
  float DMI = 0, TDNintake = 0, DEintake = 0, MEI = 0, eNDFintake = 0;
  // Energy.
  float a1 = 0, a2 = 0, ionophoreFactor = 0, L = 0, COMP = 0, NEmBase = 0, NEmActivity = 0, FFM = 0;
  float retainedEnergy = 0;  // E of the heat production
  float SA = 0, HE = 0, EI = 0, TI = 0, IN = 0, LCT = 0, MEcs = 0, NEmcs = 0;
  float NEmReq = 0, DMmaintenance = 0, NEgReq = 0, MEreq = 0;
  float totalNE = 0;  // total net-energy requirement, 4 decimals (its field name is "_NE")
  // The diet the whole intake must be to cover NEmReq and NEgReq (Mcal/kg DM of the feeds'
  // values, before the page's NE corrections): its ME, NEma and NEga and the TDN of that ME
  // (a fraction). All 0 and requiredDietFound false when no ME up to 4 Mcal/kg DM does.
  bool requiredDietFound = false;
  float requiredME = 0, requiredNEma = 0, requiredNEga = 0, requiredTDN = 0;
  // What the whole intake must then supply, Mcal/day (the ME_RU, NE_M and NE_G rows): the
  // concentrations times DMI, NEg 0 without an NEg need.
  float requiredMEintake = 0, requiredNEmIntake = 0, requiredNEgIntake = 0;
  // The steps of the total NE (calculateTotalNeRequirement).
  float fatFraction = 0, proteinFraction = 0, fatGain = 0, proteinGain = 0, proteinShare = 0;
  float kgGain = 0, MEgain = 0, q = 0, km = 0, MEmaint = 0, kf = 0, k = 0;
  // Protein.
  float MPm = 0, MPreq = 0, eNDFpercent = 0, eNDFfactor = 0, MCP = 0, microbialMP = 0;
  float RUPreq = 0, RDPreq = 0, CPreq = 0, CPshare = 0;  // CPshare a fraction, 4 decimals
  // Minerals and vitamins.
  float CaReq = 0, PReq = 0, magnesium = 0, potassium = 0, sodium = 0, sulfur = 0, vitaminA = 0,
        vitaminD = 0;
};

// Why a run stopped: the refused input or the quantity that came out unusable.
struct BeefError {
  std::string name;   // the input or quantity
  std::string stage;  // the computation after which it was found; empty for an input
  std::string message;
};

struct BeefOutcome {
  BeefResult result;
  std::optional<BeefError> error;
  bool ok() const { return !error; }
};

// The pages' texts and items taken as the model reads them.
BeefInput readBeefInput(const BeefPageValues& pages);

// The first input the model refuses, or nothing.
std::optional<BeefError> checkBeefInput(const BeefInput& in);

// The whole computation: the input check, the derived inputs, the pregnancy and lactation of the
// type, then growth, intake, energy, protein and minerals, each followed by the check of what it
// wrote.
BeefOutcome runNrcBeef(const BeefInput& in);

}  // namespace vexa::nrcbeef
