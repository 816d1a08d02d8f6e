#pragma once
// The minerals the dairy cow and the beef cow compute alike, g/day.
namespace vexa::inra {

struct CowMinerals {
  float MGABS = 0;  // absorbable magnesium
  float K = 0;      // potassium
  float CL = 0;     // chlorine
  float S = 0;      // sulphur
  float MGAC = 0;   // magnesium absorption coefficient, 0.254 - 0.003 x K / DMI
  float MG = 0;     // total magnesium, MGABS / MGAC rounded to 2 decimals
};

// W live weight kg, MY milk kg/day, DMI kg/day; `pregnancyAdds` whether the late-pregnancy
// additions (0.3 g magnesium, 1 g potassium, 1 g chlorine) apply. Each addition reads the
// stored value and stores the sum.
CowMinerals cowMinerals(float W, float MY, float DMI, bool pregnancyAdds);

}  // namespace vexa::inra
