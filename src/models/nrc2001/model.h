#pragma once
// The NRC (2001) dairy requirement model: one dairy animal in, its body weights, dry-matter
// intake and energy and protein requirements out.
//
// Units: weights kg, ages months (30.4 days a month), gains g/day as entered and kg/day inside
// the equations, intake kg DM/day, energy Mcal/day (densities Mcal/kg DM), protein g/day,
// temperatures degrees C. Every number field is single precision and every whole number an int,
// as the model has always held them; each statement is computed in double and stored in its
// field's type.
//
// The run checks its input first and refuses, with an error naming the input, what would take
// an equation out of its domain. After each stage it checks every number the stage wrote and
// stops with an error naming the variable and the stage when one is not finite, so NaN or
// infinity never leaves the model.
#include <array>
#include <optional>
#include <string>

namespace vexa::nrc2001 {

// The model's own names of the animal types; every computation chooses its equations by them.
inline constexpr const char* kYoungCalf = "Young Calf";
inline constexpr const char* kReplacementHeifer = "Replacement Heifer";
inline constexpr const char* kLactatingCow = "Lactating Cow";
inline constexpr const char* kDryCow = "Dry Cow";

// Coat conditions, heat-stress texts, topographies and calf feeding schedules the model knows.
inline constexpr std::array<const char*, 4> kCoatConditions = {"Clean/Dry", "Some Mud", "Wet/Matted",
                                                               "Coated with Snow/Mud"};
inline constexpr std::array<const char*, 3> kHeatStressTexts = {"None", "Rapid/Shallow", "Open Mouth"};
inline constexpr const char* kFlatTerrain = "Flat Terrain";
inline constexpr const char* kHilly = "Hilly";
inline constexpr const char* kCalfMilkBreeding = "Breeding-Milk/Substitute feed";
inline constexpr const char* kCalfMilkFattening = "Fattening-Milk/Substitute feed";
inline constexpr const char* kCalfMilkStarter = "Milk/Substitute + Starter (%60-40)";
inline constexpr const char* kCalfWeaned = "Weaned";

// The described animal, as the description dialog hands it over. Fields a type does not read
// are ignored for that type (the run clears them): a calf reads only CALFBW, CALFTEMP, ADG and
// CALFFEEDING; ADG and ADGFROMMODEL belong to the calf and the heifer; DIM, LACTNUM and the milk
// fields to the lactating cow; TOPOGRAPHY, DISTANCE and TRIPS only to a grazing animal.
struct Nrc2001Input {
  std::string ANIMALTYPE;     // kYoungCalf, kReplacementHeifer, kLactatingCow or kDryCow
  float AGE = 0;              // months
  float BW = 0;               // live body weight, kg
  int DAYSPREG = 0;           // days pregnant
  int BCS = 0;                // body condition score 1 to 5
  float AGEFIRSTCALV = 0;     // age at first calving, months
  float CALVINT = 0;          // calving interval, months
  float MW = 0;               // mature body weight, kg
  bool MWFROMBREED = false;   // take MW from the breed average
  std::string BREED;          // one of the breed table, or anything else (mature weight 0)
  float CBW = 0;              // calf birth weight, kg
  bool CBWFROMMW = false;     // compute CBW from MW
  float TEMP = 0;             // ambient temperature, degrees C
  float PREVTEMP = 0;         // previous temperature, degrees C
  float WINDSPEED = 0;        // km/h
  float FORAGENDF = 0;        // roughage NDF of the ration, %
  float DIETFAT = 0;          // crude fat of the ration, % of DM
  float DIETTDN = 0;          // TDN of the ration, % of DM
  bool GRAZING = false;
  std::string TOPOGRAPHY;     // kFlatTerrain or kHilly, grazing only
  float DISTANCE = 0;         // pasture to milking centre, m, grazing only
  unsigned TRIPS = 0;         // one-way trips a day, grazing only
  std::string COATCOND;       // one of kCoatConditions
  std::string HEATSTRESS;     // one of kHeatStressTexts
  float HAIRDEPTH = 0;        // cm
  bool NIGHTCOOL = false;     // it gets cooler at night
  float ADG = 0;              // desired live-weight gain, g/day (calf, heifer)
  bool ADGFROMMODEL = false;  // heifer: use the model's target gain instead of ADG
  int DIM = 0;                // days in milk
  int LACTNUM = 0;            // lactation number
  float MILK = 0;             // kg/day
  float MILKFAT = 0;          // %
  float MILKPROTEIN = 0;      // true protein, %
  bool TRUEPROTEIN = false;   // only the report's wording depends on it
  float MILKLACTOSE = 0;      // %, 0 = not given
  float CALFBW = 0;           // young calf live weight, kg
  float CALFTEMP = 0;         // temperature around the calf, degrees C
  std::string CALFFEEDING;    // one of the four calf feeding schedules
};

// Number of condition scores on the 1 to 9 scale (score 1 to 5 in half steps).
inline constexpr int kScores9 = 9;
using ScoreTable = std::array<float, kScores9>;  // element 0 is score 1 on the 1 to 9 scale

// One row of the mineral and vitamin table: cell 1 the label, cell 2 the unit text, cells 3 to
// 11 the amounts in the row's unit: 3 maintenance (endogenous fecal), 4 urinary, 5 heat-stress
// addition, 6 additional maintenance, 7 maintenance total, 8 pregnancy, 9 lactation, 10 growth,
// 11 total requirement.
struct MineralRow {
  std::string label;
  std::string unit;
  std::array<float, 9> amounts{};  // cells 3 to 11
  float cell(int c) const { return amounts[c - 3]; }
  float& cell(int c) { return amounts[c - 3]; }
};
// 15 minerals (calcium ... molybdenum) and vitamins A, D and E, in that order.
inline constexpr int kMineralRows = 18;
using MineralTable = std::array<MineralRow, kMineralRows>;

// Everything the model computes, under the model's names. A variable that no stage of the run
// sets stays 0.
struct Nrc2001Result {
  // Inputs the run derives or rewrites: SBW = 0.96 BW (set again by the target weights), MW and
  // CBW after the breed and birth-weight boxes, DIETTDNFRAC = DIETTDN / 100, DAYSPREG capped at
  // 279 by the pregnancy stage.
  float SBW = 0, MW = 0, CBW = 0, DIETTDNFRAC = 0;
  int DAYSPREG = 0;

  // Pregnancy.
  float CW = 0, ADGPREG = 0, MEPREG = 0, NELPREG = 0, MPPREG = 0;
  // Lactation.
  float MILKNE = 0, NELACT = 0, MILKPROTYIELD = 0, MPLACT = 0, FCM = 0;
  // Target weights.
  float AGECALV1 = 0, AGECALV2 = 0, AGECALV3 = 0, AGEBREED = 0;
  float TWBREED = 0, TWCALV1 = 0, TWCALV2 = 0, TWCALV3 = 0;
  float ADGBREED = 0, ADGCALV1 = 0, ADGCALV2 = 0, ADGCALV3 = 0, TARGETADG = 0;
  // Dry-matter intake.
  float DMIMUDFACT = 0, DMITEMPFACT = 0, DMIHEIFERCONST = 0, NEDENSITY = 0, DMINEMA = 0;
  float DMIHEIFER = 0, DMILACT = 0, DMIDRY = 0, DMI = 0, NEGAINTAKE = 0;
  // Supply transforms (run inside maintenance).
  float TDNINTAKE = 0, INTAKELEVEL = 0, TDNDISCOUNT = 0, TDNDISCINTAKE = 0;
  float MEINTAKE = 0, NELINTAKE = 0, NEMINTAKE = 0, KG = 0, KM = 0, DMIUSED = 0;
  float ECP = 0, ENDOPROT = 0, MPENDO = 0, RDPREQ = 0, MCP = 0, MPBACT = 0;
  // Maintenance (NEDENSITY above is replaced here by the density it uses).
  float NEMCOEF = 0;
  int BCS9 = 0;
  float COMP = 0, ACCLIM = 0, NEACT = 0, NEMBASE = 0, FFM = 0, RENEG = 0, RE = 0, MEI = 0;
  float SA = 0, HE = 0, AGEDAYS = 0, TI = 0, MUD = 0, EI = 0, INSUL = 0, LCT = 0, MECS = 0;
  float NEMCS = 0, HEATFACT = 0, NEMAINT = 0, DMIMAINT = 0, DMIPREG = 0, NEGAVAIL = 0;
  float MPMAINT = 0, MEMAINT = 0;
  // Body reserves.
  ScoreTable CSEBWREL{}, CSEBW{}, CSFATFRAC{}, CSFAT{}, CSPROTFRAC{}, CSPROT{}, CSENERGY{};
  float EBW3 = 0, NELCSLOSS = 0, NELCSGAIN = 0;
  // Growth (SWG is the calf's too).
  float SRWRATIO = 0, EQSBW = 0, EQEBW = 0, SWG = 0, EQEBG = 0, REGAIN = 0, NEGREQ = 0;
  float SWGALLOW = 0, MEADG = 0, MEADGPREG = 0, TARGETGAIN = 0, TARGETGAINPREG = 0;
  float NPG = 0, EFFMPNPG = 0, MPGROWTH = 0, MEGROWTH = 0;
  // Protein and energy totals.
  float MPREQ = 0, MPRUP = 0, RUPREQ = 0, CPREQ = 0;
  float NELREQ = 0, HEIFERNEM = 0, HEIFERNEG = 0, HEIFERME = 0;
  // Young calf (DMI, SWG and DMIUSED above are the calf's too).
  float CALFCOLDFACT = 0, CALFNEM = 0, CALFNEG = 0, CALFME = 0, CALFDE = 0, CALFCP = 0;
  float CALFSTARTER = 0;
  // Fibre, non-fibre carbohydrate and fat limits: shares % of DM; amounts kg/day, fat g/day.
  float NDFMINP = 0, ADFMINP = 0, NFCMAXP = 0;
  float NDFMIN = 0, ADFMIN = 0, NFCMIN = 0, NFCMAX = 0, EEMIN = 0, EEMAX = 0;
  // Minerals and vitamins.
  MineralTable MINTABLE{};
};

// Why a run was refused or stopped. `name` is the input or variable, `stage` the computation
// that stopped ("input" for a refused input).
struct Nrc2001Error {
  std::string name;
  std::string stage;
  std::string message;
};

inline constexpr const char* kInputStage = "input";

struct Nrc2001Outcome {
  Nrc2001Result result;                // complete when ok(); up to the failed stage otherwise
  std::optional<Nrc2001Error> error;
  bool ok() const { return !error.has_value(); }
};

// Checks the input and runs the computations in the model's order: for a young calf the calf
// step; for the other types pregnancy, lactation, target weights, intake, maintenance (with the
// supply transforms), reserves, growth, protein totals, energy totals and the fibre limits;
// then for every type the minerals and vitamins.
Nrc2001Outcome runNrc2001(const Nrc2001Input& input);

// The input as the model reads it for its type: fields the type does not read are cleared.
Nrc2001Input inputReadForType(const Nrc2001Input& input);

// The first input the model refuses, or none.
std::optional<Nrc2001Error> checkNrc2001Input(const Nrc2001Input& input);

}  // namespace vexa::nrc2001
