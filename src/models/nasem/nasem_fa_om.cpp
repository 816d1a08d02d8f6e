// Fatty-acid digestion and the organic-matter digestion totals: the FA digestibility of each
// feed, digested FA of feeds, diet and infusions, and the balance of organic matter intake,
// digested and fecal organic matter.
#include "models/nasem/nasem_stages.h"
#include "models/nasem/nasem_tables.h"

namespace vexa::nasem {

namespace {

struct FaDigestionConstants {
  double dcFADefault = 68;     // a feed without its own value, %
  double dcFASupplement = 73;  // a fatty-acid supplement without its own value, and infused FA
  double dcFACalfConc = 81;    // concentrates fed to calves
};
constexpr FaDigestionConstants kC{};

}  // namespace

double feedFaDigestibility(double Fd_dcFA, std::string_view category, std::string_view type,
                           std::string_view animal) {
  double dc = Fd_dcFA;
  if (dc == 0 && sameText(category, "Fatty Acid Supplement")) dc = kC.dcFASupplement;
  if (dc == 0) dc = kC.dcFADefault;
  if (sameText(animal, "Calf") && !sameText(category, "Calf Liquid Feed") &&
      sameText(type, "Concentrate")) {
    dc = kC.dcFACalfConc;
  }
  return dc;
}

void fattyAcidAndOrganicMatterDigestion(NasemResult& m) {
  NasemTable& feed = m.Tbl_Feed;
  NasemTable& diet = m.Tbl_Diet;
  const auto& dcFA = feed.num("Fd_dcFA");
  const auto& category = feed.text("Fd_Categry");
  const auto& type = feed.text("Fd_Type");
  const auto& state = feed.text("An_StatePhys");
  const auto& fa = feed.num("Fd_FA");
  const auto& c160 = feed.num("Fd_C160_FA");
  const auto& c183 = feed.num("Fd_C183_FA");
  auto& ttdcFA = feed.num("TT_dcFdFA");
  const auto& dmIn = diet.num("Fd_DMIn");
  auto& digFAIn = diet.num("Fd_DigFAIn");
  auto& digC160In = diet.num("Fd_DigC160In");
  auto& digC183In = diet.num("Fd_DigC183In");

  // Steps 1 to 3: per feed, then the diet sums.
  m.Dt_DigFAIn = m.Dt_DigC160In = m.Dt_DigC183In = 0;
  for (std::size_t i = 0; i < feed.rows(); ++i) {
    ttdcFA[i] = feedFaDigestibility(dcFA[i], category[i], type[i], state[i]);
    const double faIn = fa[i] / 100 * dmIn[i];
    digFAIn[i] = ttdcFA[i] / 100 * faIn;
    digC160In[i] = ttdcFA[i] / 100 * c160[i] / 100 * faIn;
    digC183In[i] = ttdcFA[i] / 100 * c183[i] / 100 * faIn;
    m.Dt_DigFAIn += digFAIn[i];
    m.Dt_DigC160In += digC160In[i];
    m.Dt_DigC183In += digC183In[i];
  }

  // Steps 4 to 7: infused FA and the animal's FA digestion.
  m.Inf_DigFAIn = m.Inf_FAIn * kC.dcFASupplement / 100;
  m.An_DigFAIn = m.Dt_DigFAIn + m.Inf_DigFAIn;
  m.Fe_FA = m.Dt_FAIn + m.InfRum_FAIn + m.InfSI_FAIn - m.Dt_DigFAIn - m.Inf_DigFAIn;
  const double faIn = m.Dt_FAIn + m.Inf_FAIn;
  m.TT_dcFA = faIn == 0 ? 0 : (m.Dt_DigFAIn + m.Inf_DigFAIn) / faIn * 100;

  // Steps 8 to 12: organic matter.
  m.Fe_OM = m.Fe_CP + m.Fe_NDF + m.Fe_St + m.Fe_rOM + m.Fe_FA;
  m.Fe_OMend = m.Fe_rOMend + m.Fe_CPend;
  m.An_OMIn = m.Dt_OMIn + m.Inf_OMIn;
  m.An_DigOMaIn = m.An_DigNDFIn + m.An_DigStIn + m.An_DigFAIn + m.An_DigrOMaIn + m.An_DigCPaIn;
  m.An_DigOMtIn = m.An_DigNDFIn + m.An_DigStIn + m.An_DigFAIn + m.An_DigrOMtIn + m.An_DigCPtIn;
}

}  // namespace vexa::nasem
