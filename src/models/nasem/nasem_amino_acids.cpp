// Essential amino acids from the feeds to absorption: contents on the true basis, intake and
// RUP intake per feed and for the diet, the rumen-escaping infused amino acids, microbial and
// endogenous duodenal flows, digestion in the small intestine and absorption. One table of
// per-amino-acid constants and names, one loop; each value keeps its own name.
#include "models/nasem/nasem_stages.h"

namespace vexa::nasem {

namespace {

using Var = double NasemResult::*;

struct AminoAcid {
  const char* name;
  double micTP;     // % of microbial true protein
  double endCP;     // % of endogenous CP
  double hydrolysis;  // 24-h hydrolysis divisor f; the recovery factor RecAA is 1 / f
  double rupDcF;    // digestibility in RUP relative to the feed's RUP digestibility
  const char* fdStored;  // feed table, % of CP as stored
  const char* fdTrue;    // feed table, % of CP on the true basis
  const char* fdIn;      // diet table, intake g/d
  const char* fdRupIn;   // diet table, RUP amino acid g/d
  const char* fdIdRupIn; // diet table, digestible RUP amino acid g/d
  const char* infG;      // infusion table, infused g/d
  Var dtIn, dtRupIn, infRupIn, duMic, duEndP, du, du24h, dtIdRupIn, infIdIn, duIdMic, duIdG,
      absG;
};

#define NASEM_AA(AA, mic, end, f)                                                          \
  AminoAcid {                                                                               \
    #AA, mic, end, f, 1.0, "Fd_" #AA "_CP", "Fd_" #AA "t_CP", "Fd_" #AA "In",               \
        "Fd_" #AA "RUPIn", "Fd_Id" #AA "RUPIn", "Inf_" #AA "_g", &NasemResult::Dt_##AA##In, \
        &NasemResult::Dt_##AA##RUPIn, &NasemResult::Inf_##AA##RUPIn,                        \
        &NasemResult::Du_##AA##Mic, &NasemResult::Du_##AA##EndP, &NasemResult::Du_##AA,    \
        &NasemResult::Du_##AA##24h, &NasemResult::Dt_Id##AA##RUPIn,                         \
        &NasemResult::Inf_Id##AA##In, &NasemResult::Du_Id##AA##Mic,                        \
        &NasemResult::Du_Id##AA##_g, &NasemResult::Abs_##AA##_g                             \
  }

// Arg, His, Ile, Leu, Lys, Met, Phe, Thr, Trp, Val.
const AminoAcid kAminoAcids[] = {
    NASEM_AA(Arg, 5.47, 4.61, 1.061), NASEM_AA(His, 2.21, 2.90, 1.073),
    NASEM_AA(Ile, 6.99, 4.09, 1.12),  NASEM_AA(Leu, 9.23, 7.67, 1.065),
    NASEM_AA(Lys, 9.44, 6.23, 1.066), NASEM_AA(Met, 2.63, 1.26, 1.05),
    NASEM_AA(Phe, 6.30, 3.98, 1.061), NASEM_AA(Thr, 6.23, 5.18, 1.067),
    NASEM_AA(Trp, 1.37, 1.29, 1.06),  NASEM_AA(Val, 6.88, 5.29, 1.102),
};
#undef NASEM_AA

constexpr double kGramsPerKg = 1000;
constexpr double kNeAAPerMP = 1.15;  // absorbed amino acids per g of MP

}  // namespace

void aminoAcidFlows(NasemResult& m) {
  NasemTable& feed = m.Tbl_Feed;
  NasemTable& diet = m.Tbl_Diet;
  const std::size_t n = feed.rows();
  const auto& cp = feed.num("Fd_CP");
  const auto& dmIn = diet.num("Fd_DMIn");
  const auto& cpIn = diet.num("Fd_CPIn");
  const auto& rupIn = diet.num("Fd_RUPIn");
  const double infRum = m.Tbl_Inf.num("Inf_Rum")[0];

  for (const AminoAcid& aa : kAminoAcids) {
    const double recAA = 1 / aa.hydrolysis;
    const auto& stored = feed.num(aa.fdStored);
    auto& onTrue = feed.num(aa.fdTrue);
    auto& in = diet.num(aa.fdIn);
    auto& rupAA = diet.num(aa.fdRupIn);
    double dtIn = 0, dtRupIn = 0;
    for (std::size_t i = 0; i < n; ++i) {
      onTrue[i] = stored[i] / recAA;
      in[i] = cpIn[i] > 0 ? onTrue[i] / 100 * cp[i] / 100 * dmIn[i] * kGramsPerKg : 0;
      rupAA[i] = rupIn[i] > 0 ? onTrue[i] / 100 * rupIn[i] * kGramsPerKg : 0;
      dtIn += in[i];
      dtRupIn += rupAA[i];
    }
    m.*aa.dtIn = dtIn;
    m.*aa.dtRupIn = dtRupIn;
    m.*aa.infRupIn = infRum * m.Tbl_Inf.num(aa.infG)[0] * m.InfRum_RUP_CP / 100;
    m.*aa.duMic = m.Du_MiTP_g * (aa.micTP / 100);
    m.*aa.duEndP = m.Du_EndCP_g * (aa.endCP / 100);
    m.*aa.du = m.*aa.dtRupIn + m.*aa.infRupIn + m.*aa.duMic + m.*aa.duEndP;
    m.*aa.du24h = m.*aa.du * recAA;
  }
}

void absorbedAminoAcids(NasemResult& m) {
  NasemTable& feed = m.Tbl_Feed;
  NasemTable& diet = m.Tbl_Diet;
  const auto& dcRUP = feed.num("Fd_dcRUP");
  const NasemTable& inf = m.Tbl_Inf;
  const double infSI = inf.num("Inf_SI")[0];
  const double infArt = inf.num("Inf_Art")[0];
  const double infDcRUP = inf.num("Inf_dcRUP")[0];

  m.Abs_EAA_g = 0;
  for (const AminoAcid& aa : kAminoAcids) {
    const auto& rupAA = diet.num(aa.fdRupIn);
    auto& idRupAA = diet.num(aa.fdIdRupIn);
    double total = 0;
    for (std::size_t i = 0; i < feed.rows(); ++i) {
      idRupAA[i] = rupAA[i] > 0 ? dcRUP[i] / 100 * (rupAA[i] * aa.rupDcF) : 0;
      total += idRupAA[i];
    }
    m.*aa.dtIdRupIn = total;
    const double infused = inf.num(aa.infG)[0];
    m.*aa.infIdIn = (infused * infSI + m.*aa.infRupIn) * (infDcRUP / 100);
    m.*aa.duIdMic = m.*aa.duMic * (m.dcMiTP / 100);
    m.*aa.duIdG = m.*aa.duIdMic + m.*aa.dtIdRupIn + m.*aa.infIdIn;
    m.*aa.absG = m.*aa.duIdG + infused * infArt;
    m.Abs_EAA_g += m.*aa.absG;
  }

  m.Abs_neAA_g = m.An_MPIn_g * kNeAAPerMP - m.Abs_EAA_g;
  auto sq = [](double v) { return v * v; };
  const double hilkm =
      sq(m.Abs_His_g) + sq(m.Abs_Ile_g) + sq(m.Abs_Leu_g) + sq(m.Abs_Lys_g) + sq(m.Abs_Met_g);
  m.Abs_EAA2_HILKM_g = hilkm;
  m.Abs_EAA2_RHILKM_g = sq(m.Abs_Arg_g) + hilkm;
  m.Abs_EAA2_HILKMT_g = hilkm + sq(m.Abs_Thr_g);
}

}  // namespace vexa::nasem
