// Rumen-undegraded protein of the feeds, from the protein fractions A, B and C, the degradation
// rate of fraction B and the passage rates of forage and concentrate.
#include "models/nasem/nasem_rup.h"

#include "models/nasem/nasem_stages.h"

namespace vexa::nasem {

void feedRumenUndegradedProtein(NasemResult& m) {
  NasemTable& feed = m.Tbl_Feed;
  NasemTable& diet = m.Tbl_Diet;
  const auto& fdFor = feed.num("Fd_For");
  const auto& conc = feed.num("Fd_Conc");
  const auto& kd = feed.num("Fd_KdRUP");
  const auto& cp = feed.num("Fd_CP");
  const auto& cpIn = diet.num("Fd_CPIn");
  const auto& cpAIn = diet.num("Fd_CPAIn");
  const auto& cpBIn = diet.num("Fd_CPBIn");
  const auto& cpCIn = diet.num("Fd_CPCIn");
  const auto& npncpIn = diet.num("Fd_NPNCPIn");
  const auto& dmIn = diet.num("Fd_DMIn");
  auto& rupBIn = diet.num("Fd_RUPBIn");
  auto& rupIn = diet.num("Fd_RUPIn");
  auto& rup = feed.num("Fd_RUP");
  auto& rdp = feed.num("Fd_RDP");
  const RupConstants& k = kRupConstants;

  for (std::size_t i = 0; i < feed.rows(); ++i) {
    rupBIn[i] = cpBIn[i] * fdFor[i] / 100 * k.KpFor / (kd[i] + k.KpFor) +
                cpBIn[i] * conc[i] / 100 * k.KpConc / (kd[i] + k.KpConc);
    rupIn[i] = (cpAIn[i] - npncpIn[i]) * k.fCPAdu + rupBIn[i] + cpCIn[i] +
               k.IntRUP / k.RefCPIn * cpIn[i];
    rup[i] = cpIn[i] > 0 ? rupIn[i] / dmIn[i] * 100 : 0;
    rdp[i] = cpIn[i] > 0 ? cp[i] - rup[i] : 0;
  }
}

}  // namespace vexa::nasem
