// Microbial protein synthesis and the metabolizable protein supply: microbial N by one of three
// equations, microbial and endogenous protein reaching the duodenum, fecal protein, digested
// protein and MP. Calves follow their own fecal and MP rules.
#include <algorithm>

#include "models/nasem/nasem_stages.h"

namespace vexa::nasem {

namespace {

struct MicrobialConstants {
  double rdpCapPct = 12;       // RDP above 12 % of DM counts as 12 % in equation 1
  double fMiTP_MiCP = 0.824;   // true protein share of microbial CP
  double dcMiTP = 80;          // intestinal digestibility of microbial true protein, %
  double cpPerN = 6.25;
  double miCPFloor_g = 10;     // microbial CP is at least 10 g/d
  double gramsPerKg = 1000;
  double eq3Intercept = 7.47;
};
constexpr MicrobialConstants kM{};

struct FecalProteinConstants {
  double endBase = 12;           // metabolic fecal CP, g/kg DM: 12 + 0.12 x NDF %
  double endNdf = 0.12;
  double calfLiq = 11.9;         // calf metabolic fecal CP per kg liquid-feed DM, g
  double calfLiqNonMilk = 34.4;  // the same when the liquid feed holds protein not from milk
  double calfDry = 20.6;         // calf metabolic fecal CP per kg of other DM, g
  double tpShareOfEnd = 0.73;    // true protein share of metabolic fecal CP
  double calfNoLiquid = 0.01;    // kg/d of liquid-feed DM below which a calf has none
  double dcCPdryNoLiq = 0.70;
  double dcCPdry = 0.75;
  double dcCPliq = 0.95;
  double gramsPerKg = 1000;
};
constexpr FecalProteinConstants kF{};

double ratioOr0(double part, double whole) { return whole == 0 ? 0 : part / whole; }

}  // namespace

double microbialNitrogenEq1(double RdpMiN, double An_RDPIn_g, double Rum_DigNDFIn,
                            double Rum_DigStIn) {
  const double vm = 100.8 + 81.56 * RdpMiN;
  const double miN = Rum_DigNDFIn == 0 || Rum_DigStIn == 0
                         ? 0
                         : vm / (1 + 0.0939 / Rum_DigNDFIn + 0.0274 / Rum_DigStIn);
  return std::min(miN, 1.0 * An_RDPIn_g / kM.cpPerN);
}

double microbialNitrogenEq3(double An_RDPIn, double Rum_DigNDFIn, double Rum_DigStIn) {
  if (Rum_DigNDFIn == 0 || Rum_DigStIn == 0) return kM.eq3Intercept;
  return kM.eq3Intercept +
         0.574 * An_RDPIn * 1000 / (1 + 3.6 / Rum_DigNDFIn + 12.3 / Rum_DigStIn);
}

MicrobialProtein microbialProtein(double Du_MiN_g) {
  MicrobialProtein p;
  p.Du_MiCP_g = std::max(Du_MiN_g * kM.cpPerN, kM.miCPFloor_g);
  p.Du_MiTP_g = kM.fMiTP_MiCP * p.Du_MiCP_g;
  p.Du_idMiCP_g = kM.dcMiTP / 100 * p.Du_MiCP_g;
  p.Du_idMiTP = kM.fMiTP_MiCP * p.Du_idMiCP_g / kM.gramsPerKg;
  return p;
}

void microbialProteinSynthesis(NasemResult& m) {
  const double dmRum = m.Dt_DMIn + m.InfRum_DMIn;
  // Equation 1: RDP limited to 12 % of DM, saturating in digested NDF and starch.
  m.RdpMiN = m.An_RDP <= kM.rdpCapPct ? m.An_RDPIn : dmRum * kM.rdpCapPct / 100;
  m.MiN_Vm = 100.8 + 81.56 * m.RdpMiN;
  m.MiN1 = microbialNitrogenEq1(m.RdpMiN, m.An_RDPIn_g, m.Rum_DigNDFIn, m.Rum_DigStIn);
  // Equation 2: polynomial.
  m.MiN2 = 18.686 + 10.214 * m.Rum_DigStIn + 28.976 * m.Rum_DigNDFIn + 43.405 * m.An_RDPIn -
           11.731 * m.Dt_rOMIn + 8.895 * m.Dt_ForNDFIn + 2.861 * m.Dt_rOMIn * m.Dt_rOMIn +
           5.637 * m.Rum_DigStIn * m.Dt_rOMIn - 2.22 * m.Rum_DigNDFIn * m.Dt_ForNDFIn;
  // Equation 3: saturating, RDP in g.
  m.MiN3 = microbialNitrogenEq3(m.An_RDPIn, m.Rum_DigNDFIn, m.Rum_DigStIn);

  if (m.Eqn_MiN < 1 || m.Eqn_MiN > 3) m.Eqn_MiN = 1;
  m.Du_MiN_g = m.Eqn_MiN == 1 ? m.MiN1 : m.Eqn_MiN == 2 ? m.MiN2 : m.MiN3;

  const MicrobialProtein p = microbialProtein(m.Du_MiN_g);
  m.Du_MiCP_g = p.Du_MiCP_g;
  m.Du_MiCP = m.Du_MiCP_g / kM.gramsPerKg;
  m.Du_MiTP_g = p.Du_MiTP_g;
  m.Rum_RDPBal_g = m.An_RDPIn_g - m.Du_MiCP_g;
  m.Du_EndCP_g = 96.1 + 7.54 * dmRum;
  m.dcMiTP = kM.dcMiTP;
  m.Du_idMiCP_g = p.Du_idMiCP_g;
  m.Du_idMiCP = m.Du_idMiCP_g / kM.gramsPerKg;
  m.Du_idMiTP = p.Du_idMiTP;
}

void metabolizableProteinSupply(NasemResult& m) {
  const bool calf = m.An_Type == "Calf";
  const double dmTot = m.Dt_DMIn + m.InfRum_DMIn + m.InfSI_DMIn;

  // Step 1: metabolic fecal CP.
  m.Fe_CPend_g = (kF.endBase + kF.endNdf * m.An_NDF) * dmTot;
  m.CalfLiqFeCP = calf && m.Opt_NonMilkCPClfLiq > 0 ? kF.calfLiqNonMilk : kF.calfLiq;
  if (calf) {
    m.Fe_CPend_g = m.CalfLiqFeCP * m.Dt_ClfLiqDMIn + kF.calfDry * (m.An_DMIn - m.Dt_ClfLiqDMIn);
  }
  m.Fe_CPend = m.Fe_CPend_g / kF.gramsPerKg;
  m.Fe_TPend = m.Fe_CPend * kF.tpShareOfEnd;
  m.Fe_TPend_g = m.Fe_TPend * kF.gramsPerKg;

  // Steps 2 to 4: undigested and fecal protein.
  m.Fe_MiCP = m.Du_MiCP - m.Du_idMiCP;
  m.Fe_RUP = m.An_RUPIn + m.InfSI_TPIn - m.An_idRUPIn;
  m.dcCPdry_Clf = calf && m.Dt_ClfLiqDMIn < kF.calfNoLiquid ? kF.dcCPdryNoLiq : kF.dcCPdry;
  m.dcCPliq_Clf = kF.dcCPliq;
  if (calf) {
    m.Fe_CP = (1 - m.dcCPliq_Clf) * m.Dt_CPIn_ClfLiq +
              (1 - m.dcCPdry_Clf) * (m.An_CPIn - m.Dt_CPIn_ClfLiq) + m.Fe_CPend;
  } else {
    m.Fe_CP = m.Fe_RUP + m.Fe_MiCP + m.Fe_CPend + m.InfSI_NPNCPIn * (1 - m.dcNPNCP / 100);
  }

  // Steps 5 to 9: digested protein.
  m.Dt_DigCPaIn = m.Dt_CPIn - m.Fe_CP;
  m.Dt_DigCPtIn = calf ? m.Dt_DigCPaIn + m.Fe_CPend : m.Dt_RDPIn + m.Dt_idRUPIn;
  m.An_DigCPaIn = m.An_CPIn - m.InfArt_CPIn - m.Fe_CP;
  m.An_DigCPtIn = calf ? m.Dt_DigCPtIn + m.Inf_idCPIn : m.An_RDPIn + m.An_idRUPIn;
  m.An_DigTPaIn = m.An_TPIn - m.InfArt_CPIn - m.Fe_CP;

  // Step 10: metabolizable protein.
  m.An_MPIn = calf ? m.An_DigCPtIn : m.An_idRUPIn + m.Du_idMiTP + m.InfArt_TPIn;
  m.An_MPIn_g = m.An_MPIn * kF.gramsPerKg;
  m.An_MP = ratioOr0(m.An_MPIn, dmTot) * 100;
}

}  // namespace vexa::nasem
