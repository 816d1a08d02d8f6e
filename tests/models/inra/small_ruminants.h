#pragma once
// The whole sheep and goats the INRA small-ruminant tests share.
#include "models/inra/dairy_goat.h"
#include "models/inra/ewe.h"
#include "models/inra/lamb.h"
#include "models/inra/young_goat.h"

namespace vexa::inra::test {

// The reference ewe: 60 kg, no gain, adult weight 65 kg, condition 2.5, 2 litres of milk at 79
// and 62 g/litre, day 30 of lactation, not pregnant, litter of 2 weighing 8 kg at birth and
// gaining 0.5 kg/day, kept inside, lambs not weaned.
inline EweInput referenceEwe() {
  EweInput in;
  in.liveWeight = 60;
  in.dailyGain = 0;
  in.adultWeight = 65;
  in.bodyConditionScore = 2.5f;
  in.milkYield = 2;
  in.milkFat = 79;
  in.milkProtein = 62;
  in.lactationDays = 30;
  in.weeksToLambing = 0;
  in.litterBirthWeight = 8;
  in.litterGain = 0.5f;
  in.litterSize = 2;
  return in;
}

// A 60 kg Saanen goat of 24 months, inside, 3 kg of milk at 38 and 34 g/kg, week 10, in her
// second pregnancy's lactation, not pregnant, ration of 160 g CP/kg DM with 0.5 kg concentrate.
inline DairyGoatInput lactatingGoat() {
  DairyGoatInput in;
  in.ageMonths = 24;
  in.liveWeight = 60;
  in.dailyGain = 0;
  in.milkYield = 3;
  in.milkFat = 38;
  in.milkProtein = 34;
  in.pregnancyDays = 0;
  in.pregnancyCount = 2;
  in.lactationWeek = 10;
  in.concentrate = 0.5f;
  in.crudeProtein = 160;
  in.referenceBreed = kSaanen;
  in.kidCount = 2;
  return in;
}

// The Alpine kid: 4 months, 20 kg, gaining 0.15 kg/day, adult weight 60 kg, female.
inline YoungGoatInput alpineKid() {
  YoungGoatInput in;
  in.ageMonths = 4;
  in.liveWeight = 20;
  in.dailyGain = 0.15f;
  in.adultWeight = 60;
  in.genderText = kFemale;
  in.referenceBreed = kAlpine;
  return in;
}

}  // namespace vexa::inra::test
