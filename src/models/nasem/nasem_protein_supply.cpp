// Rumen-undegraded and rumen-degraded protein supply: digested RUP of the feeds and the diet,
// the RUP escaping from protein infused into the rumen, digested infused protein, and the
// animal's RUP, digested RUP and RDP.
#include "models/nasem/nasem_rup.h"
#include "models/nasem/nasem_stages.h"

namespace vexa::nasem {

namespace {

struct ProteinSupplyConstants {
  // The rumen infusion's escape coefficients: the feeds' share of fraction A and the
  // concentrate passage rate, %/h. They act only on infusions.
  double Inf_fCPAdu = kRupConstants.fCPAdu;
  double Inf_KpCPB = kRupConstants.KpConc;
  double dcNPNCP = 100;  // intestinal digestibility of infused NPN, %
  double gramsPerKg = 1000;
};
constexpr ProteinSupplyConstants kC{};

double ratioOr0(double part, double whole) { return whole == 0 ? 0 : part / whole; }

}  // namespace

void rumenProteinSupply(NasemResult& m) {
  const auto& dcRUP = m.Tbl_Feed.num("Fd_dcRUP");
  const auto& rupIn = m.Tbl_Diet.num("Fd_RUPIn");
  auto& idRUPIn = m.Tbl_Diet.num("Fd_idRUPIn");

  // Steps 1 and 2: digested RUP of each feed and of the diet.
  m.Dt_idRUPIn = 0;
  for (std::size_t i = 0; i < m.Tbl_Diet.rows(); ++i) {
    idRUPIn[i] = dcRUP[i] / 100 * rupIn[i];
    m.Dt_idRUPIn += idRUPIn[i];
  }

  // Steps 3 and 4: RUP of the rumen infusion.
  const double kdKp = m.Inf_CPBKd + kC.Inf_KpCPB;
  m.InfRum_RUPIn = (m.InfRum_CPAIn - m.InfRum_NPNCPIn) * kC.Inf_fCPAdu +
                   (kdKp == 0 ? 0 : m.InfRum_CPBIn * kC.Inf_KpCPB / kdKp) + m.InfRum_CPCIn;
  m.InfRum_RUP_CP = ratioOr0(m.InfRum_RUPIn, m.InfRum_CPIn) * 100;

  // Step 5: digested infused protein.
  m.InfRum_idRUPIn = m.InfRum_RUPIn * m.Inf_RUPdc / 100;
  m.InfSI_idTPIn = m.InfSI_TPIn * m.Inf_RUPdc / 100;
  m.dcNPNCP = kC.dcNPNCP;
  m.InfSI_idCPIn = m.InfSI_idTPIn + m.InfSI_NPNCPIn * m.dcNPNCP / 100;
  m.Inf_idCPIn = m.InfRum_idRUPIn + m.InfSI_idCPIn;

  // Steps 6 to 9: RUP, digested RUP and RDP supply.
  const double dmRum = m.Dt_DMIn + m.InfRum_DMIn;
  m.An_RUPIn = m.Dt_RUPIn + m.InfRum_RUPIn;
  m.An_RUP = ratioOr0(m.An_RUPIn, dmRum) * 100;
  m.An_idRUPIn = m.Dt_idRUPIn + m.InfRum_idRUPIn + m.InfSI_idTPIn;
  m.An_idRUP = ratioOr0(m.An_idRUPIn, dmRum + m.InfSI_DMIn);
  m.Dt_RDPIn = m.Dt_CPIn - m.Dt_RUPIn;
  m.An_RDPIn = m.Dt_RDPIn + m.InfRum_CPIn - m.InfRum_RUPIn;
  m.An_RDP = ratioOr0(m.An_RDPIn, dmRum) * 100;
  m.An_RDPIn_g = m.An_RDPIn * kC.gramsPerKg;
}

}  // namespace vexa::nasem
