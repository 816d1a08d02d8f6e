// MIN_REQUIRS_CA, MIN_REQUIRS_P and VMIN_REQUIRS: calcium and phosphorus by the factorial rule
// (maintenance, growth, milk, the last 90 days of pregnancy), the other minerals and the
// vitamins from the NRC (2000) beef tables.
#include "common/number_text.h"
#include "models/nrcbeef/stages.h"

namespace vexa::nrcbeef {

namespace {

float f32(double v) { return static_cast<float>(v); }

// Absorbed-mineral needs (g per kg SBW, per g of net protein gain, per kg of milk, per kg CBW
// over the last 90 days of pregnancy) and the absorption coefficient.
struct FactorialMineral {
  double maintenance, growth, milk, pregnancy, absorption;
};
constexpr FactorialMineral kCalcium{0.0154, 0.071, 1.23, 13.7, 0.5};
constexpr FactorialMineral kPhosphorus{0.016, 0.039, 0.95, 7.6, 0.68};  // 3.9 g per 100 g of NPg

float factorialRequirement(const BeefResult& r, const FactorialMineral& m) {
  const BeefInput& in = r.in;
  double need = m.maintenance * (r.SBW / m.absorption);
  // Every animal that grows retains the mineral of its protein gain: a breeding heifer or bull
  // and a young cow with a desired gain as much as a fattening animal (NPg is 0 without a gain).
  need += r.NPg * (m.growth / m.absorption);
  const bool lastNinetyDays = daysToTerm(in.daysPregnant) <= 90;
  const double pregnancy = lastNinetyDays ? in.calfBirthWeight * ((m.pregnancy / 90) / m.absorption) : 0.0;
  switch (in.animalType) {
    case kMilkingCow:
      need += r.milkYield * (m.milk / m.absorption);
      need += pregnancy;
      break;
    case kDryCow:
    case kBreedingHeifer:
      need += pregnancy;
      break;
    default:
      break;
  }
  return f32(need);
}

// The table of the other minerals (% of DMI) and vitamins (IU per kg DM).
struct MineralColumn {
  double magnesium, potassium, sodium, sulfur, vitaminA, vitaminD;
};
constexpr MineralColumn kLactating{0.2, 0.7, 0.1, 0.15, 3900, 275};
constexpr MineralColumn kGrowing{0.1, 0.6, 0.06, 0.15, 2200, 275};
constexpr MineralColumn kBull{0.1, 0.6, 0.06, 0.15, 3900, 275};
constexpr MineralColumn kGestating{0.12, 0.6, 0.06, 0.15, 2800, 275};

// The column of the animal: the published figures are alternatives, not additions.
const MineralColumn& mineralColumn(const BeefInput& in) {
  switch (in.animalType) {
    case kMilkingCow:
      return kLactating;
    case kBreedingBull:
      return kBull;
    case kDryCow:
    case kBreedingHeifer:
      return in.daysPregnant >= 90 ? kGestating : kGrowing;
    default:
      return kGrowing;
  }
}

}  // namespace

int daysToTerm(int daysPregnant) { return daysPregnant >= 282 ? 0 : 282 - daysPregnant; }

void MIN_REQUIRS_CA(BeefResult& r) { r.CaReq = factorialRequirement(r, kCalcium); }
void MIN_REQUIRS_P(BeefResult& r) { r.PReq = factorialRequirement(r, kPhosphorus); }

void VMIN_REQUIRS(BeefResult& r) {
  const MineralColumn& c = mineralColumn(r.in);
  const auto grams = [&](double percent) { return f32(roundDecimals(percent * r.DMI / 100 * 1000, 2)); };
  r.magnesium = grams(c.magnesium);
  r.potassium = grams(c.potassium);
  r.sodium = grams(c.sodium);
  r.sulfur = grams(c.sulfur);
  r.vitaminA = f32(c.vitaminA * r.DMI);
  r.vitaminD = f32(c.vitaminD * r.DMI);
}

}  // namespace vexa::nrcbeef
