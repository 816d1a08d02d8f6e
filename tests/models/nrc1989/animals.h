#pragma once
// The animals of the NRC-1989 tests, as the input dialogs hand them over.
#include "models/nrc1989/model.h"

namespace vexa::nrc1989::test {

// Growing cattle: weight kg, gain g/day, sex and breed size 1 to 4.
inline Nrc1989Input growing(double weight, double gain, int breed = 1, double energy = 1.0) {
  Nrc1989Input in;
  in.IANIMALTYPE = kGrowingCattle;
  in.NLIVEWT = weight;
  in.NENERGYCONC = energy;
  in.NDAILYGAIN = gain;
  in.IBREEDTYPE = breed;
  return in;
}

inline Nrc1989Input bull(double weight, double energy = 1.0) {
  Nrc1989Input in;
  in.IANIMALTYPE = kAdultBull;
  in.NLIVEWT = weight;
  in.NENERGYCONC = energy;
  return in;
}

// A cow at her requirement: weight kg, milk kg/day, fat %, days in pregnancy, lactations.
inline Nrc1989Input cow(double weight, double milk, double fat, double days, int lactations) {
  Nrc1989Input in;
  in.IANIMALTYPE = kCow;
  in.NLIVEWT = weight;
  in.NENERGYCONC = 1.0;
  in.NMILKYLD = milk;
  in.NMILKFAT = fat;
  in.NPREGDAYS = days;
  in.ILACTNO = lactations;
  in.IFEEDSTAT = kFeedAtRequirement;
  return in;
}

// The same cow eating below her requirement (status 2) or gaining weight (status 3).
inline Nrc1989Input losing(Nrc1989Input in, double ratio) {
  in.IFEEDSTAT = kFeedBelowRequirement;
  in.NNELRATIO = ratio;
  return in;
}
inline Nrc1989Input gaining(Nrc1989Input in, double kgPerDay) {
  in.IFEEDSTAT = kFeedAboveRequirement;
  in.NWTCHANGE = kgPerDay;
  return in;
}

}  // namespace vexa::nrc1989::test
