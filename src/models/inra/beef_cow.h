#pragma once
// BEEF_COW: the INRA 2018 daily requirements of a beef (suckler) cow: intake capacity (UEB),
// dry-matter intake, net energy (UFL), PDI, ten minerals and three vitamins.
//
// Units: weights kg, gain and milk kg/day, pregnancy in days since conception; energy UFL/day,
// protein g PDI/day, minerals g/day, vitamins IU/day.
#include <string>
#include <vector>

#include "common/requirement_row.h"
#include "models/inra/inra_frame.h"
#include "platform/rt/dates.h"

namespace vexa::inra {

inline constexpr const char* kLimousin = "Limousin";
inline constexpr const char* kDairyCross = "Dairy cross";
inline constexpr const char* kOtherBreed = "Other breed";
inline constexpr const char* kFirstBirth = "First birth";
inline constexpr const char* kMoreThanOne = "More than one";
inline constexpr const char* kInside = "Inside";
inline constexpr const char* kInThePasture = "In the pasture";

// The cow as the description dialog BeefCowDialog hands it over.
struct BeefCowInput {
  std::string breedName = kLimousin;     // breed
  float liveWeight = 0;                    // BW, live weight, kg
  float dailyGain = 0;                   // G, daily gain, kg/day
  float pregnancyDays = 0;                    // DG, day of pregnancy, 0 for an open cow
  float calfBirthWeight = 0;                   // CBW, calf birth weight, kg
  float bodyConditionScore = 0;                   // BCS, condition score 0 to 5
  float milkYield = 0;                    // MY, milk yield, kg/day
  std::string parityText = kMoreThanOne;  // parity
  std::string activityText = kInside;       // activity
  std::string calvingDateText;                 // calving date as typed, dd/mm/yy
};

// Every quantity the model stores.
struct BeefCowResult {
  BeefCowInput input;
  int PARITY = 2;      // 1 for "First birth", else 2
  rt::Date CALVING;    // the calving date read from calvingDateText
  float P = 0;         // days from the calving date to today
  float FB = 0, FS = 0, FP = 0;  // breed, stage and parity factors of the capacity
  float IC = 0;        // intake capacity, UEB/day (IC_CALC)
  // Energy, UFL/day (ENERGY_REQ)
  float DMI = 0, UFL_LACT = 0, UFL_PREG = 0, UFL_GAIN = 0, UFL_BASAL = 0, UFL_MAINT = 0, UFL = 0;
  float WEEK = 0;      // week of pregnancy, DG / 7
  // Protein, g PDI/day (PROT_REQ)
  float KPDI = 0, PDI_INTAKE = 0, PDI_WEIGHT = 0, PDI_SCURF = 0, PDI_MAINT = 0;
  float PDI_LACT = 0, PDI_PREG = 0, PDI_GAIN = 0, PDI = 0;
  // Minerals, g/day, and vitamins, IU/day (MIN_WIT_REQ)
  float CAABS = 0, PABS = 0, CA = 0, P_TOTAL = 0;
  float VITA = 0, VITD = 0, VITE = 0;
  float MGABS = 0, NA = 0, K = 0, CL = 0, S = 0, MGAC = 0, MG = 0;
};

// Checks the input and the calving date against `today` (a date of this year up to this
// month, or of last year), then runs IC_CALC, ENERGY_REQ, PROT_REQ and MIN_WIT_REQ.
InraOutcome<BeefCowResult> runBeefCow(const BeefCowInput& in, rt::Date today);
// The same with today's date of the application clock.
InraOutcome<BeefCowResult> runBeefCow(const BeefCowInput& in);

// A calving date of this year up to this month, or of last year.
bool beefCalvingDateAccepted(rt::Date calving, rt::Date today);

// The message of a refused calving date.
inline constexpr const char* kIncorrectBirthDate = "Incorrect date of birth entry";

// The 19 requirement rows (beefCowRequirementRows) and the 7 description lines (beefCowDescriptionLines).
std::vector<RequirementRow> beefCowRequirementRows(const BeefCowResult& r);
std::vector<std::string> beefCowDescriptionLines(const BeefCowResult& r);
// The calcium and phosphorus needs computed below 0 (absorbable phosphorus of a dry or
// late-pregnant cow under 8.57 UFL): the rows hand them over as 0, and the report says the
// model's value was below 0 with these notes.
std::vector<std::string> beefCowBelowZeroNotes(const BeefCowResult& r);

RequirementResult beefCowRequirements(const BeefCowInput& in);

// The stage value s of the capacity's stage and first-calver factors: the model has no source
// for it and holds 0, so the stage factor is 1.02 and a first calver's factor 0.9.
double beefCowStageValue();
// The sodium need as the model sums it: 0.015 x BW when pregnant, 0.023 x BW + 0.45 x MY when
// in milk, 1.4 x G when gaining and 1.3 in late pregnancy, each added on its own.
float beefCowSodium(const BeefCowResult& r, bool latePregnancy);

}  // namespace vexa::inra
