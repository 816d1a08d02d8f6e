#pragma once
// The animals of the beef tests, as the pages of the description dialog show them after OK:
// the pages' first-opening defaults, then what each test changes.
#include "models/nrcbeef/model.h"

namespace vexa::nrcbeef::test {

// A 12-month Angus bull calf of 300 kg gaining 1.2 kg/day toward 550 kg, on a 60 % TDN ration,
// not grazing, at 20 degrees C.
inline BeefPageValues growing() {
  BeefPageValues p;
  p.animalType = kGrowingFinishing;
  p.SLE_YAS = "12";
  p.CB_CINSIYET = "Bull";
  p.SLE_CANAG = "300.0";
  p.SLE_KONSKOR = "5";
  p.SLE_BSAGIR = "550.0";
  p.SLE_ICAARTISI = "1.2";
  p.CB_HEDYAGDUZ = 1;
  p.RB_SAFIRK = true;
  p.CB_SIRK = 1;
  p.CB_IKILIMEL = 1;
  p.CB_UCLUMEL = 1;
  p.CB_ADDITIVE = 1;
  p.CB_ARZDUR = 1;
  p.CB_DNEY = "100";
  p.CB_DNEV = "100";
  p.CB_RTSBMO = "60";
  p.CB_MVERIM = "13.0";
  p.CB_RTIPI = "14.0";
  p.SLE_CEVSIC = "20";
  p.SLE_ONCEASO = "20";
  p.CB_SSIT = 1;
  p.CB_GECESERIN = "No";
  p.CB_ZEMCAMMIK = 1;
  p.CB_DERIKILDUR = 1;
  p.CB_DERKAL = 1;
  p.SLE_RUZGHIZI = "1";
  p.CB_EFEKKILUZ = "0.6";
  return p;
}

// A steer of 12 months and 350 kg toward 600 kg at 28 % fat, gaining `gain` kg/day on a ration
// of `tdn` % TDN.
inline BeefPageValues steer(const char* gain = "1.4", const char* tdn = "70") {
  BeefPageValues p = growing();
  p.CB_CINSIYET = "Oxen";
  p.SLE_CANAG = "350.0";
  p.SLE_BSAGIR = "600.0";
  p.SLE_ICAARTISI = gain;
  p.CB_RTSBMO = tdn;
  return p;
}

// A breeding bull of 36 months, 700 kg, toward 1000 kg, gaining 0.3 kg/day.
inline BeefPageValues bull() {
  BeefPageValues p = growing();
  p.animalType = kBreedingBull;
  p.SLE_YAS = "36";
  p.SLE_CANAG = "700.0";
  p.SLE_BSAGIR = "1000.0";
  p.SLE_ICAARTISI = "0.3";
  return p;
}

// A dry or milking beef cow of 48 months and 500 kg (adult 550), gaining nothing, with page 4
// as the dialog fills it for a dry cow; `days` pregnant.
inline BeefPageValues cow(int type, const char* days) {
  BeefPageValues p = growing();
  p.animalType = type;
  p.SLE_YAS = "48";
  p.CB_CINSIYET = "Bull";
  p.SLE_CANAG = "500.0";
  p.SLE_ICAARTISI = "0.0";
  p.SLE_GEBELIKSURESI = days;
  p.SLE_SUTVERIMSURESI = "0";
  p.SLE_LAKSAYISI = "0";
  p.SLE_PIKSUTVERIMI = "0.00";
  p.SLE_PIKVERIMZAMANI = "0";
  p.SLE_LAKSURESI = "0";
  p.SLE_SUTYAGI = "0.00";
  p.SLE_SUTPPROTEINI = "0.00";
  p.SLE_SUTSNF = "0.00";
  p.SLE_DKULYASI = "15";
  p.SLE_BUZAGARALIGI = "12.00";
  p.SLE_BEKBUZDOGAG = "31.00";
  return p;
}

// A milking cow 60 days in milk, peak 8 kg/day in week 8, milk 4.01 % fat, 3.4 % protein.
inline BeefPageValues milkingCow(const char* days) {
  BeefPageValues p = cow(kMilkingCow, days);
  p.SLE_SUTVERIMSURESI = "60";
  p.SLE_LAKSAYISI = "3";
  p.SLE_PIKSUTVERIMI = "8.00";
  p.SLE_PIKVERIMZAMANI = "8.0";
  p.SLE_LAKSURESI = "30";
  p.SLE_SUTYAGI = "4.01";
  p.SLE_SUTPPROTEINI = "3.40";
  p.SLE_SUTSNF = "8.30";
  return p;
}

// A breeding heifer of 15 months and 340 kg toward 550 kg, gaining 0.5 kg/day.
inline BeefPageValues heifer(const char* days) {
  BeefPageValues p = cow(kBreedingHeifer, days);
  p.SLE_YAS = "15";
  p.SLE_CANAG = "340.0";
  p.SLE_ICAARTISI = "0.5";
  return p;
}

}  // namespace vexa::nrcbeef::test
