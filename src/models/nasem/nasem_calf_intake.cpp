// Calf liquid feed and starter intake: splits the entered intake of a calf into liquid feed,
// starter and forage and predicts the starter intake. For any other animal the liquid-feed
// values are 0.
#include <cmath>

#include "models/nasem/nasem_stages.h"
#include "models/nasem/nasem_tables.h"

namespace vexa::nasem {

namespace {

struct CalfIntakeConstants {
  double liquidDeOfGe = 0.95;  // DE of calf liquid feed, fraction of GE
  double liquidMeOfDe = 0.96;  // ME of calf liquid feed, fraction of DE
  double hotAboveUpCrit = 10;  // the hot-weather starter equation applies above An_TempUpCrit + 10
};
constexpr CalfIntakeConstants kC{};

// Starter intake at ordinary temperature, kg DM/d (W age in weeks, ME from liquid feed Mcal/d).
double starterIntake(double bw, double liqME, double w) {
  return (-652.5 + 14.734 * bw + 18.896 * liqME + 73.3 * w + 13.496 * w * w -
          29.614 * w * liqME) /
         1000;
}

// Starter intake in hot weather, kg DM/d.
double starterIntakeHot(double bw, double liqME, double w) {
  return (600.1 / (1 + 14863.7 * std::exp(-1.553 * w)) + 9.951 * bw - 130.434 * liqME) / 1000;
}

}  // namespace

void calfLiquidFeedAndStarter(NasemResult& m) {
  NasemTable& feed = m.Tbl_Feed;
  NasemTable& diet = m.Tbl_Diet;
  const auto& category = feed.text("Fd_Categry");
  const auto& conc = feed.num("Fd_Conc");
  const auto& ge = feed.num("Fd_GE");
  auto& deLiq = feed.num("Fd_DE_ClfLiq");
  auto& meLiq = feed.num("Fd_ME_ClfLiq");
  auto& dmInLiq = diet.num("Fd_DMIn_ClfLiq");
  auto& dtDmInLiq = diet.num("Dt_DMIn_ClfLiq");
  auto& dmInFor = diet.num("Fd_DMIn_ClfFor");
  const auto& share = m.Dt_FdShare;
  const bool calf = m.An_Type == "Calf";
  const std::size_t n = feed.rows();

  // Steps 1 and 2: liquid feed intakes and energy.
  m.Dt_ClfLiqDMIn = 0;
  m.Dt_ClfLiqMEIn = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const bool liquid = calf && sameText(category[i], "Calf Liquid Feed");
    dmInLiq[i] = liquid ? m.Trg_DMIn * share[i] : 0.0;
    deLiq[i] = liquid ? kC.liquidDeOfGe * ge[i] : 0.0;
    meLiq[i] = liquid ? deLiq[i] * kC.liquidMeOfDe : 0.0;
    m.Dt_ClfLiqDMIn += dmInLiq[i];
    m.Dt_ClfLiqMEIn += meLiq[i] * dmInLiq[i];
  }

  // Steps 3 and 4: forage part of every feed at the entered intake.
  m.Dt_ClfForDMIn = 0;
  for (std::size_t i = 0; i < n; ++i) {
    dtDmInLiq[i] = m.Dt_ClfLiqDMIn;
    dmInFor[i] = (1 - conc[i] / 100) * m.Trg_DMIn * share[i];
    m.Dt_ClfForDMIn += dmInFor[i];
  }

  // Steps 5 to 7: starter intake and the predicted calf intake.
  const double w = m.An_StrtAgeDay / 7;
  m.Dt_ClfStrtDMIn = starterIntake(m.An_BW, m.Dt_ClfLiqMEIn, w);
  if (m.Env_Temp > m.An_TempUpCrit + kC.hotAboveUpCrit) {
    m.Dt_ClfStrtDMIn = starterIntakeHot(m.An_BW, m.Dt_ClfLiqMEIn, w);
  }
  m.Dt_DMIn_Calf = m.Dt_ClfLiqDMIn + m.Dt_ClfStrtDMIn + m.Dt_ClfForDMIn;

  // Step 8: with the entered intake, the starter closes the balance.
  if (m.Eqn_DMIn == 0 && m.Dt_ClfLiqDMIn + m.Dt_ClfStrtDMIn + m.Dt_ClfForDMIn != m.Trg_DMIn) {
    m.Dt_ClfStrtDMIn = m.Trg_DMIn - m.Dt_ClfLiqDMIn - m.Dt_ClfForDMIn;
  }
}

}  // namespace vexa::nasem
