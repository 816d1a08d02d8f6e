// INF_CALCULATIONS: the infused amounts of the first record of the infusion table by site, the
// totals of diet plus infusions, and the ruminal digestion of NDF and starch. No entry exists
// for infusions, so every infused amount is 0 and each total equals the diet's.
#include <algorithm>

#include "models/nasem/nasem_stages.h"

namespace vexa::nasem {

namespace {

struct InfusionConstants {
  double gramsPerKg = 1000;
  double nPerCP = 0.16;
  double dcNDFFloor = 0.1;  // ruminal digestibilities, %: lower bound
  double dcStCeiling = 100;
};
constexpr InfusionConstants kC{};

// part / whole x 100, 0 when whole is 0.
double percentOf(double part, double whole) { return whole == 0 ? 0 : part / whole * 100; }

}  // namespace

double ruminalNdfDigestibility(double NDFr, double Str, double CPr, double ADF_NDF,
                               double Dt_ForWet, double D) {
  return -31.9 + 0.721 * NDFr - 0.247 * Str + 6.63 * CPr - 0.211 * CPr * CPr -
         0.387 * ADF_NDF * 100 - 0.121 * Dt_ForWet + 1.51 * D;
}

double ruminalStarchDigestibility(double D, double Dt_ForNDF, double Str, double Dt_ForWet) {
  const double dc = 70.6 - 1.45 * D + 0.424 * Dt_ForNDF + 1.39 * Str - 0.0219 * Str * Str -
                    0.154 * Dt_ForWet;
  return std::clamp(dc, kC.dcNDFFloor, kC.dcStCeiling);
}

void infusionCalculations(NasemResult& m) {
  NasemTable& inf = m.Tbl_Inf;
  // Step 1: infused amounts of the first record, kg/d.
  auto first = [&](const char* column) { return inf.num(column)[0]; };
  m.Inf_DMIn = first("Inf_DM_g") / kC.gramsPerKg;
  m.Inf_StIn = first("Inf_St_g") / kC.gramsPerKg;
  m.Inf_NDFIn = first("Inf_NDF_g") / kC.gramsPerKg;
  m.Inf_ADFIn = first("Inf_ADF_g") / kC.gramsPerKg;
  m.Inf_GlcIn = first("Inf_Glc_g") / kC.gramsPerKg;
  m.Inf_CPIn = first("Inf_CP_g") / kC.gramsPerKg;
  m.Inf_NPNCPIn = first("Inf_NPNCP_g") / kC.gramsPerKg;
  m.Inf_FAIn = first("Inf_FA_g") / kC.gramsPerKg;
  m.Inf_AshIn = first("Inf_Ash_g") / kC.gramsPerKg;
  m.Inf_VFAIn = first("Inf_VFA_g") / kC.gramsPerKg;
  m.Inf_AcetIn = first("Inf_Acet_g") / kC.gramsPerKg;
  m.Inf_PropIn = first("Inf_Prop_g") / kC.gramsPerKg;
  m.Inf_ButrIn = first("Inf_Butr_g") / kC.gramsPerKg;
  m.Inf_CPAIn = m.Inf_CPIn * first("Inf_CPARum_CP") / 100;
  m.Inf_CPBIn = m.Inf_CPIn * first("Inf_CPBRum_CP") / 100;
  m.Inf_CPCIn = m.Inf_CPIn * first("Inf_CPCRum_CP") / 100;
  m.Inf_TPIn = m.Inf_CPIn - m.Inf_NPNCPIn;
  m.Inf_OMIn = m.Inf_DMIn - m.Inf_AshIn;
  m.Inf_CPBKd = first("Inf_KdCPB");
  m.Inf_RUPdc = first("Inf_dcRUP");

  // Step 2: site flags of the first record.
  const std::string& location = inf.text("Inf_Location")[0];
  const double rum = location == "Rumen" ? 1 : 0;
  const double si =
      location == "Abomasum" || location == "Duodenum" || location == "Duodenal" ? 1 : 0;
  const double art = location == "Jugular" || location == "Arterial" ||
                             location == "Iliac Artery" || location == "Blood"
                         ? 1
                         : 0;
  inf.num("Inf_Rum")[0] = rum;
  inf.num("Inf_SI")[0] = si;
  inf.num("Inf_Art")[0] = art;

  // Step 3: amounts per site.
  m.InfRum_DMIn = rum * m.Inf_DMIn;
  m.InfSI_DMIn = si * m.Inf_DMIn;
  m.InfArt_DMIn = art * m.Inf_DMIn;
  m.InfRum_CPIn = rum * m.Inf_CPIn;
  m.InfSI_CPIn = si * m.Inf_CPIn;
  m.InfArt_CPIn = art * m.Inf_CPIn;
  m.InfRum_NPNCPIn = rum * m.Inf_NPNCPIn;
  m.InfSI_NPNCPIn = si * m.Inf_NPNCPIn;
  m.InfSI_TPIn = m.InfSI_CPIn - m.InfSI_NPNCPIn;
  m.InfArt_TPIn = art * m.Inf_TPIn;
  m.InfRum_CPAIn = rum * m.Inf_CPAIn;
  m.InfRum_CPBIn = rum * m.Inf_CPBIn;
  m.InfRum_CPCIn = rum * m.Inf_CPCIn;
  m.InfRum_StIn = rum * m.Inf_StIn;
  m.InfSI_StIn = si * m.Inf_StIn;
  m.InfRum_GlcIn = rum * m.Inf_GlcIn;
  m.InfSI_GlcIn = si * m.Inf_GlcIn;
  m.InfRum_NDFIn = rum * m.Inf_NDFIn;
  m.InfSI_NDFIn = si * m.Inf_NDFIn;
  m.InfRum_ADFIn = rum * m.Inf_ADFIn;
  m.InfSI_ADFIn = si * m.Inf_ADFIn;
  m.InfRum_FAIn = rum * m.Inf_FAIn;
  m.InfSI_FAIn = si * m.Inf_FAIn;
  m.InfRum_AcetIn = rum * m.Inf_AcetIn;
  m.InfRum_PropIn = rum * m.Inf_PropIn;
  m.InfRum_ButrIn = rum * m.Inf_ButrIn;
  m.InfSI_AcetIn = si * m.Inf_AcetIn;
  m.InfSI_PropIn = si * m.Inf_PropIn;
  m.InfSI_ButrIn = si * m.Inf_ButrIn;
  m.InfRum_AshIn = rum * m.Inf_AshIn;
  m.InfSI_AshIn = si * m.Inf_AshIn;

  // Step 4: totals of diet plus infusions; tractDMIn is the DM reaching the digestive tract.
  const double tractDMIn = m.Dt_DMIn + m.InfRum_DMIn + m.InfSI_DMIn;
  m.An_DMIn = m.Dt_DMIn + m.Inf_DMIn;
  m.An_DMIn_BW = m.An_BW == 0 ? 0 : m.An_DMIn / m.An_BW;
  m.An_StIn = m.Dt_StIn + m.InfRum_StIn + m.InfSI_StIn;
  m.An_St = percentOf(m.An_StIn, tractDMIn);
  m.An_rOMIn = m.Dt_rOMIn + m.InfRum_GlcIn + m.InfRum_AcetIn + m.InfRum_PropIn +
               m.InfRum_ButrIn + m.InfSI_AcetIn + m.InfSI_PropIn + m.InfSI_ButrIn;
  m.An_NDFIn = m.Dt_NDFIn + m.InfRum_NDFIn + m.InfSI_NDFIn;
  m.An_NDF = percentOf(m.An_NDFIn, tractDMIn);
  m.An_ADFIn = m.Dt_ADFIn + m.InfRum_ADFIn + m.InfSI_ADFIn;
  m.An_ADF = percentOf(m.An_ADFIn, tractDMIn);
  m.An_CPIn = m.Dt_CPIn + m.Inf_CPIn;
  m.An_CPIn_g = m.An_CPIn * kC.gramsPerKg;
  m.An_CP = percentOf(m.An_CPIn, tractDMIn);
  m.An_NIn_g = m.An_CPIn * kC.nPerCP * kC.gramsPerKg;
  m.An_TPIn = m.Dt_TPIn + m.Inf_TPIn;
  m.An_FAIn = m.Dt_FAIn + m.Inf_FAIn;
  m.An_FA = percentOf(m.An_FAIn, tractDMIn);
  m.An_AshIn = m.Dt_AshIn + m.InfRum_AshIn + m.InfSI_AshIn;
  m.An_Ash = percentOf(m.An_AshIn, tractDMIn);

  // Step 5: ruminal NDF digestibility. rumenDMIn is the DM entering the rumen. Without DM, ADF
  // and NDF stand at Con_Eps each (ratio 1); with DM but no NDF the ratio is 0, the rule for a
  // zero divisor.
  const double rumenDMIn = m.Dt_DMIn + m.InfRum_DMIn;
  const double ndfRum = m.Dt_NDFIn + m.InfRum_NDFIn;
  const double stRum = m.Dt_StIn + m.InfRum_StIn;
  const double ndfr = percentOf(ndfRum, rumenDMIn);
  const double str = percentOf(stRum, rumenDMIn);
  const double cpr = percentOf(m.Dt_CPIn + m.InfRum_CPIn, rumenDMIn);
  double adfNdf = 1;  // Con_Eps / Con_Eps
  if (rumenDMIn != 0) {
    const double a = (m.Dt_ADFIn + m.InfRum_ADFIn) / rumenDMIn;
    const double n = ndfRum / rumenDMIn;
    adfNdf = n == 0 ? 0 : a / n;
  }
  m.Rum_dcNDF = ruminalNdfDigestibility(ndfr, str, cpr, adfNdf, m.Dt_ForWet, rumenDMIn);
  if (m.Rum_dcNDF < kC.dcNDFFloor || m.Rum_dcNDF == 0) m.Rum_dcNDF = kC.dcNDFFloor;

  // Step 6: ruminal starch digestibility.
  m.Rum_dcSt = ruminalStarchDigestibility(rumenDMIn, m.Dt_ForNDF, str, m.Dt_ForWet);

  // Step 7: digested in the rumen, kg/d.
  m.Rum_DigNDFIn = m.Rum_dcNDF / 100 * ndfRum;
  m.Rum_DigStIn = m.Rum_dcSt / 100 * stRum;
}

}  // namespace vexa::nasem
