#include "models/inra/cow_minerals.h"

#include "common/number_text.h"

namespace vexa::inra {

CowMinerals cowMinerals(float W, float MY, float DMI, bool pregnancyAdds) {
  const bool milking = MY > 0;
  CowMinerals m;
  m.MGABS = static_cast<float>(0.011 * W);
  if (pregnancyAdds) m.MGABS = static_cast<float>(m.MGABS + 0.3);
  if (milking) m.MGABS = static_cast<float>(m.MGABS + 0.15 * MY);
  m.K = static_cast<float>(milking ? 0.115 * W : 0.07 * W);
  if (pregnancyAdds) m.K = static_cast<float>(m.K + 1.0);
  if (milking) m.K = static_cast<float>(m.K + 1.5 * MY);
  m.CL = static_cast<float>(milking ? 0.035 * W : 0.023 * W);
  if (milking) m.CL = static_cast<float>(m.CL + 0.15 * MY);
  if (pregnancyAdds) m.CL = static_cast<float>(m.CL + 1.0);
  m.S = static_cast<float>(2.0 * DMI);
  m.MGAC = static_cast<float>(0.254 - 0.003 * (m.K / DMI));
  m.MG = static_cast<float>(roundDecimals(m.MGABS / m.MGAC, 2));
  return m;
}

}  // namespace vexa::inra
