#pragma once
// Animals the tests describe, each a plausible dialog entry.
#include "models/nrc2001/model.h"

namespace vexa::nrc2001::test {

inline Nrc2001Input adultBase(const char* type) {
  Nrc2001Input in;
  in.ANIMALTYPE = type;
  in.AGE = 48;
  in.BW = 650;
  in.BCS = 3;
  in.AGEFIRSTCALV = 24;
  in.CALVINT = 13;
  in.BREED = "Holstein";
  in.MWFROMBREED = true;
  in.CBWFROMMW = true;
  in.TEMP = 20;
  in.PREVTEMP = 20;
  in.WINDSPEED = 5;
  in.FORAGENDF = 17;
  in.DIETFAT = 3;
  in.DIETTDN = 70;
  in.COATCOND = "Clean/Dry";
  in.HEATSTRESS = "None";
  in.HAIRDEPTH = 1;
  in.NIGHTCOOL = true;
  return in;
}

inline Nrc2001Input lactatingCow() {
  Nrc2001Input in = adultBase(kLactatingCow);
  in.DIETFAT = 4.5;
  in.DIETTDN = 72;
  in.DIM = 100;
  in.LACTNUM = 2;
  in.MILK = 35;
  in.MILKFAT = 3.5;
  in.MILKPROTEIN = 3.0;
  in.MILKLACTOSE = 4.85;
  return in;
}

// Late gestation in the cold on wet ground, so that cold stress shows.
inline Nrc2001Input dryCow() {
  Nrc2001Input in = adultBase(kDryCow);
  in.AGE = 50;
  in.BW = 700;
  in.DAYSPREG = 250;
  in.DIETTDN = 62;
  in.TEMP = -10;
  in.PREVTEMP = -5;
  in.WINDSPEED = 15;
  in.COATCOND = "Wet/Matted";
  return in;
}

// Pregnant, grazing on hilly ground in the heat.
inline Nrc2001Input grazingHeifer() {
  Nrc2001Input in = adultBase(kReplacementHeifer);
  in.AGE = 18;
  in.BW = 400;
  in.DAYSPREG = 220;
  in.MWFROMBREED = false;
  in.MW = 650;
  in.CBWFROMMW = false;
  in.CBW = 40;
  in.GRAZING = true;
  in.TOPOGRAPHY = "Hilly";
  in.DISTANCE = 800;
  in.TRIPS = 2;
  in.ADG = 800;
  in.DIETTDN = 68;
  in.TEMP = 31;
  in.PREVTEMP = 28;
  in.HEATSTRESS = "Rapid/Shallow";
  return in;
}

inline Nrc2001Input youngCalf(const char* schedule, float bw = 45, float adg = 400, float temp = 20) {
  Nrc2001Input in;
  in.ANIMALTYPE = kYoungCalf;
  in.CALFBW = bw;
  in.CALFTEMP = temp;
  in.ADG = adg;
  in.CALFFEEDING = schedule;
  return in;
}

}  // namespace vexa::nrc2001::test
