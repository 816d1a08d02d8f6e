#pragma once
// The whole animals the INRA cattle tests share, and the check of a kind's rows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "models/inra/beef_cow.h"
#include "models/inra/cull_cow.h"
#include "models/inra/dairy_cow.h"
#include "models/inra/grow_finish.h"
#include "platform/rt/dates.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::inra::test {

// A computed value against the published one, within half a unit of its last digit shown.
struct Expected {
  const char* name;
  double actual, expected, tolerance;
};
inline void expectAll(std::initializer_list<Expected> cases) {
  for (const Expected& c : cases) EXPECT_NEAR(c.actual, c.expected, c.tolerance) << c.name;
}

// The rows carry `names` in this order and each has the shape of a requirement row, except
// that the dairy and beef cow's capacity (row 3's upper limit) is an 8-character text, rounded
// down as the cap it is.
inline void expectRows(const std::vector<RequirementRow>& rows, const std::vector<std::string>& names,
                       std::optional<double> eightCharacterCapacity = std::nullopt) {
  ASSERT_EQ(rows.size(), names.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rt::AllTrim(rows[i][0]), names[i]);
    RequirementRow shape = rows[i];
    if (i == 2 && eightCharacterCapacity) {
      EXPECT_EQ(shape[4], intakeCapacityCell(*eightCharacterCapacity));
      shape[4] = blankRequirementCell();
    }
    if (auto bad = requirementRowShapeError(shape)) ADD_FAILURE() << *bad;
  }
}

// The day the beef cow tests run on, and calving dates relative to it.
inline rt::Date testToday() { return rt::Date::fromYmd(2024, 6, 15); }

// A cow in her third lactation, 20 weeks in milk, inseminated in week 13.
inline DairyCowInput multiparousCow() {
  DairyCowInput in;
  in.lactationState = 1;
  in.parityCode = 2;
  in.activityLevel = 2;
  in.liveWeight = 650;
  in.cowAgeMonths = 48;
  in.bodyConditionScore = 2.5f;
  in.milkYield = 35;
  in.peakMilkYield = 45;
  in.milkFat = 38;
  in.milkProtein = 33;
  in.lactationWeek = 20;
  in.inseminationWeek = 13;
  in.calfBirthWeight = 42;
  return in;
}

// A heifer in her first lactation, 10 weeks in milk, not inseminated.
inline DairyCowInput firstLactationCow() {
  DairyCowInput in = multiparousCow();
  in.parityCode = 1;
  in.activityLevel = 1;
  in.liveWeight = 550;
  in.cowAgeMonths = 26;
  in.bodyConditionScore = 3;
  in.milkYield = 28;
  in.peakMilkYield = 32;
  in.milkFat = 40;
  in.milkProtein = 32;
  in.lactationWeek = 10;
  in.inseminationWeek = 0;
  in.calfBirthWeight = 40;
  return in;
}

// A dry cow in the 32nd week of pregnancy.
inline DairyCowInput dryPregnantCow() {
  DairyCowInput in = multiparousCow();
  in.lactationState = 2;
  in.activityLevel = 3;
  in.liveWeight = 700;
  in.cowAgeMonths = 60;
  in.bodyConditionScore = 3.5f;
  in.milkYield = 0;
  in.lactationWeek = 44;
  in.inseminationWeek = 13;
  return in;
}

inline GrowFinishInput growingBull() {  // reference animal 1
  return GrowFinishInput{1, 14, 400, 1.5f, "High Size-Late Maturing (e.g. Charolais)"};
}

inline GrowFinishInput dairyHeifer() {  // reference animal 13
  return GrowFinishInput{13, 10, 300, 2.0f, "Dairy Heifer (6-24 months)"};
}

// A Limousin cow suckling her two-month-old calf, two months pregnant.
inline BeefCowInput sucklingBeefCow() {
  BeefCowInput in;
  in.breedName = kLimousin;
  in.liveWeight = 650;
  in.dailyGain = 0.3f;
  in.pregnancyDays = 60;
  in.calfBirthWeight = 42;
  in.bodyConditionScore = 2.5f;
  in.milkYield = 8;
  in.parityText = kMoreThanOne;
  in.activityText = kInThePasture;
  in.calvingDateText = "10/04/24";
  return in;
}

// A dry first calver of another breed in late pregnancy, kept inside.
inline BeefCowInput dryBeefCow() {
  BeefCowInput in;
  in.breedName = kOtherBreed;
  in.liveWeight = 700;
  in.dailyGain = 0;
  in.pregnancyDays = 200;
  in.calfBirthWeight = 45;
  in.bodyConditionScore = 3;
  in.milkYield = 0;
  in.parityText = kFirstBirth;
  in.activityText = kInside;
  in.calvingDateText = "20/08/23";
  return in;
}

// The cull cows of the dialog's tables at 600 kg, 1.0 kg/day, score 2.5, 5 years, middle size.
inline CullCowInput beefCullCow() {
  return CullCowInput{kBeefBreed, 600, 1.0f, 2.5f, 5, (5.37f + 3.15f + 1.43f + 0.19f) * 0.997f};
}

inline CullCowInput dairyCullCow() {
  return CullCowInput{kDairyBreed, 600, 1.0f, 2.5f, 5, (4.55f + 5.14f + 0.82f + 0.81f) * 0.98f};
}

}  // namespace vexa::inra::test
