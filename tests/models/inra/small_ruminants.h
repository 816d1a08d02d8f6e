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
  in.EXPLW = 60;
  in.EXPADG = 0;
  in.EXPBWADU = 65;
  in.EXPBCS = 2.5f;
  in.EXPMY = 2;
  in.EXPMFC = 79;
  in.EXPMPC = 62;
  in.EXPDIM = 30;
  in.EXPWBL = 0;
  in.EXPBWLIT = 8;
  in.EXPADGLIT = 0.5f;
  in.EXPLITTERSIZE = 2;
  return in;
}

// A 60 kg Saanen goat of 24 months, inside, 3 kg of milk at 38 and 34 g/kg, week 10, in her
// second pregnancy's lactation, not pregnant, ration of 160 g CP/kg DM with 0.5 kg concentrate.
inline DairyGoatInput lactatingGoat() {
  DairyGoatInput in;
  in.EXPAGE = 24;
  in.EXPBW = 60;
  in.EXPLWG = 0;
  in.EXPMY = 3;
  in.EXPMFC = 38;
  in.EXPMPC = 34;
  in.EXPDG = 0;
  in.EXPGN = 2;
  in.EXPWOL = 10;
  in.EXPCONCENTRATE = 0.5f;
  in.EXPCP = 160;
  in.EXPBREED = kSaanen;
  in.kidCountCombo = 2;
  return in;
}

// The Alpine kid: 4 months, 20 kg, gaining 0.15 kg/day, adult weight 60 kg, female.
inline YoungGoatInput alpineKid() {
  YoungGoatInput in;
  in.EXPAGE = 4;
  in.EXPLW = 20;
  in.EXPADG = 0.15f;
  in.EXPBWADU = 60;
  in.EXPSEX = kFemale;
  in.referenceBreed = kAlpine;
  return in;
}

}  // namespace vexa::inra::test
