// readBeefInput: the pages of the description dialog taken as the model reads them.
#include <cmath>

#include "models/nrcbeef/model.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::nrcbeef {

namespace {

float number(const std::string& text) { return static_cast<float>(rt::Val(text)); }
// A whole count from a number of a text: cut toward zero.
int whole(double value) { return static_cast<int>(std::trunc(value)); }

// The factor of a list item (1 for the first), 0 for an item outside the list.
template <std::size_t N>
float itemFactor(int item, const float (&factors)[N]) {
  return item >= 1 && item <= static_cast<int>(N) ? factors[item - 1] : 0.0f;
}

}  // namespace

BeefInput readBeefInput(const BeefPageValues& p) {
  BeefInput in;
  in.animalType = p.animalType;

  // Page 1.
  in.ageDays = whole(rt::Val(p.SLE_YAS) * 30);
  in.genderText = rt::AllTrim(p.CB_CINSIYET);
  in.liveWeight = number(p.SLE_CANAG);
  in.CS = number(p.SLE_KONSKOR);
  in.adultWeight = number(p.SLE_BSAGIR);
  in.desiredGain = number(p.SLE_ICAARTISI);
  static constexpr float kSrw[] = {478, 462, 435};
  static constexpr float kTargetFat[] = {28, 27, 25};
  in.SRW = itemFactor(p.CB_HEDYAGDUZ, kSrw);
  in.targetFat = itemFactor(p.CB_HEDYAGDUZ, kTargetFat);
  in.breedSystem = p.RB_SAFIRK ? kPureBreed : p.RB_IKILIMELEZ ? kDualCross : p.RB_UCLUMELEZ ? kTripleCross : 0;
  in.breedRows = {p.CB_SIRK, p.CB_IKILIMEL, p.CB_UCLUMEL};

  // Page 2: the pasture only when the animal grazes.
  in.grazing = p.RB_OLUYOR;
  if (in.grazing) {
    static constexpr float kTerrain[] = {1.01f, 1.5f, 2.0f};
    in.terrainFactor = itemFactor(p.CB_ARZDUR, kTerrain);
    in.grasslandMass = number(p.SLE_IPM);
    in.grasslandArea = number(p.SLE_GUSIZE);
    in.pastureTDN = number(p.SLE_OTLAK_TDNMUH);
    in.grazingDays = number(p.SLE_OTSURE);
    in.grazingAnimals = number(p.SLE_NOANI);
  }
  in.ionophore = p.CB_ADDITIVE == 2 || p.CB_ADDITIVE == 4;
  in.implant = p.CB_ADDITIVE == 3 || p.CB_ADDITIVE == 4;
  in.NEmCorrection = static_cast<float>(rt::Val(p.CB_DNEY) / 100);
  in.NEgCorrection = static_cast<float>(rt::Val(p.CB_DNEV) / 100);
  in.rationTDN = static_cast<float>(rt::Val(p.CB_RTSBMO) / 100);
  in.microbialYield = static_cast<float>(rt::Val(p.CB_MVERIM) / 100);
  in.rationENDF = number(p.CB_RTIPI);

  // Page 3: the heat-stress list counts only from 30 degrees C.
  in.T = number(p.SLE_CEVSIC);
  in.Tp = number(p.SLE_ONCEASO);
  if (in.T >= 30 && (p.CB_SSIT == 2 || p.CB_SSIT == 3)) {
    in.heatStress = true;
    in.heatStressFactor = p.CB_SSIT == 2 ? 1.07f : 1.18f;
  }
  in.nightCooling = rt::AllTrim(p.CB_GECESERIN) == "Yes";
  static constexpr float kMud[] = {1.0f, 0.85f, 0.7f};
  static constexpr float kHairCoat[] = {1.0f, 0.8f, 0.5f, 0.2f};
  static constexpr float kHide[] = {0.8f, 1.0f, 1.2f};
  in.mudFactor = itemFactor(p.CB_ZEMCAMMIK, kMud);
  in.hairCoatFactor = itemFactor(p.CB_DERIKILDUR, kHairCoat);
  in.hideFactor = itemFactor(p.CB_DERKAL, kHide);
  in.windSpeed = number(p.SLE_RUZGHIZI);
  in.hairDepth = number(p.CB_EFEKKILUZ);

  // Page 4, for cows and heifers only.
  if (in.animalType == kMilkingCow || in.animalType == kDryCow || in.animalType == kBreedingHeifer) {
    in.peakYieldWeeks = whole(rt::Val(p.SLE_PIKVERIMZAMANI));
    in.lactationWeeks = number(p.SLE_LAKSURESI);
    in.milkSNF = number(p.SLE_SUTSNF);
    in.milkFat = number(p.SLE_SUTYAGI);
    in.weeksInMilk = static_cast<float>(rt::Val(p.SLE_SUTVERIMSURESI) / 7);
    in.milkProtein = number(p.SLE_SUTPPROTEINI);
    in.daysPregnant = whole(rt::Val(p.SLE_GEBELIKSURESI));
    in.peakMilk = number(p.SLE_PIKSUTVERIMI);
    in.CBW = number(p.SLE_BEKBUZDOGAG);
    in.calvingInterval = number(p.SLE_BUZAGARALIGI);
    in.lactations = number(p.SLE_LAKSAYISI);
    in.breedingAge = number(p.SLE_DKULYASI);
  }
  return in;
}

}  // namespace vexa::nrcbeef
