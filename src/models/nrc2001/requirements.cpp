// Protein and energy totals: MP, RDP, RUP and CP; NEL of cows; NEm, NEg and ME of heifers.
#include "models/nrc2001/stages.h"

namespace vexa::nrc2001 {

namespace {
// Efficiency of MP use from undegraded protein.
constexpr double kRupDigestibility = 0.8;
}  // namespace

void PROTEIN_REQUIRS(const Nrc2001Input&, Nrc2001Result& r) {
  r.MPREQ = static_cast<float>(double(r.MPMAINT) + r.MPLACT + r.MPGROWTH + r.MPPREG);
  r.MPRUP = static_cast<float>(r.MPREQ - (double(r.MPBACT) + r.ENDOPROT));
  const double rup = r.MPRUP / kRupDigestibility;
  r.RUPREQ = static_cast<float>(rup < 0 ? 0 : rup);
  r.CPREQ = static_cast<float>(double(r.RDPREQ) + r.RUPREQ);
}

void NE_REQUIRS(const Nrc2001Input& in, Nrc2001Result& r) {
  if (isCow(in)) {
    r.NELREQ = static_cast<float>(double(r.NEMAINT) + r.NELACT + r.NELPREG);
  } else if (isHeifer(in)) {
    r.HEIFERNEM = r.NEMAINT;
    r.HEIFERNEG = r.NEGREQ;
    r.HEIFERME = static_cast<float>(double(r.MEMAINT) + r.MEGROWTH + r.MEPREG);
  }
}

}  // namespace vexa::nrc2001
