#pragma once
// Small feeds and animals for the ration evaluation tests: a feed is built from the few values
// a case needs, every other value 0.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "models/nrc2001/evaluation.h"

namespace vexa::nrc2001::test {

inline RationRow feed(std::string category, std::string eneqClass, std::string forageDesc,
                      std::initializer_list<std::pair<int, float>> values, float dmFed) {
  RationRow row;
  row.FEEDNAME = category;
  row.CATEGORY = std::move(category);
  row.ENEQCLASS = std::move(eneqClass);
  row.FORAGEDESC = std::move(forageDesc);
  for (const auto& [pos, v] : values) row[pos] = v;
  row[ration::DMFED] = dmFed;
  return row;
}

// The 32-element array of an adult animal, as the entry dialog hands it over.
inline std::vector<AnimalValue> adultArray(const char* type, double bw) {
  std::vector<AnimalValue> a(kAdultArrayLength);
  a[0] = std::string(type);
  a[1] = std::string("48");               // age, months
  a[2] = std::to_string(bw);              // live weight
  a[3] = std::string("0");                // days pregnant
  a[4] = std::string("3");                // condition score
  a[5] = std::string("24");               // age at first calving
  a[6] = std::string("13");               // calving interval
  a[7] = std::string("650");              // mature weight
  a[8] = false;
  a[9] = std::string("42");               // calf birth weight
  a[10] = false;
  a[11] = std::string("Holstein");
  a[12] = std::string("20");              // temperature
  a[13] = std::string("20");              // previous temperature
  a[14] = std::string("5");               // wind
  a[15] = false;                          // not grazing
  a[19] = std::string("Clean/Dry");
  a[20] = std::string("None");
  a[21] = std::string("1");               // hair depth
  a[22] = true;                           // cooler at night
  if (std::string(type) == kReplacementHeifer) {
    a[23] = std::string("700");
    a[24] = false;
  }
  if (std::string(type) == kLactatingCow) {
    a[25] = std::string("100");  // days in milk
    a[26] = std::string("2");
    a[27] = std::string("35");   // milk
    a[28] = std::string("3.5");
    a[29] = std::string("3.0");
    a[30] = true;
    a[31] = std::string("4.85");
  }
  return a;
}

inline std::vector<AnimalValue> calfArray(const char* bw, const char* temp, const char* adg) {
  return {std::string(kYoungCalf), std::string(bw), std::string(temp), std::string(adg)};
}

}  // namespace vexa::nrc2001::test
