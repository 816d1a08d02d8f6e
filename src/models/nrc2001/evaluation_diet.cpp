// Amino acids absorbed from the small intestine and the two diet evaluations of the evaluated
// ration (NRC 2001 chapters 5 and 11): energy and MP partition, RDP and RUP balances, condition
// score outlook, densities, milk allowed by energy and MP, DCAD.
#include <array>
#include <cmath>
#include <string>

#include "models/nrc2001/evaluation.h"
#include "models/nrc2001/model.h"
#include "platform/rt/numbers.h"

namespace vexa::nrc2001 {

namespace {

bool heifer(const EvalResult& r) { return r.SANITYPE == kReplacementHeifer; }
float f(double v) { return static_cast<float>(v); }

// Microbial crude protein that reaches the intestine as MP (NRC 2001: 0.8 true x 0.8 digested).
constexpr double kMicrobialMp = 0.64;
// RDP requirement per g of discounted TDN (0.13 g microbial CP per g TDN / 0.85).
constexpr double kRdpPerTdn = 0.15294;

// One of the nine profiled amino acids: its library position, the profile of the duodenal EAA
// (intercept, per % of the RUP's EAA, per % of RUP in the duodenal protein) and its fields.
struct AminoAcid {
  int position;
  double intercept, perRupShare, perRupPct;
  float EvalResult::*flow;
  float EvalResult::*absorbed;
  float EvalResult::*ofMp;
};
constexpr std::array<AminoAcid, 9> kAminoAcids = {{
    {ration::ARG, 7.31, 0.251, 0, &EvalResult::AAFLOWARG, &EvalResult::DAAARG, &EvalResult::DAAMPARG},
    {ration::HIS, 2.07, 0.393, 0.0122, &EvalResult::AAFLOWHIS, &EvalResult::DAAHIS, &EvalResult::DAAMPHIS},
    {ration::ILE, 7.59, 0.391, -0.0123, &EvalResult::AAFLOWILE, &EvalResult::DAAILE, &EvalResult::DAAMPILE},
    {ration::LEU, 8.53, 0.41, 0.0746, &EvalResult::AAFLOWLEU, &EvalResult::DAALEU, &EvalResult::DAAMPLEU},
    {ration::LYS, 13.66, 0.3276, -0.07497, &EvalResult::AAFLOWLYS, &EvalResult::DAALYS, &EvalResult::DAAMPLYS},
    {ration::MET, 2.9, 0.391, -0.00742, &EvalResult::AAFLOWMET, &EvalResult::DAAMET, &EvalResult::DAAMPMET},
    {ration::PHE, 7.32, 0.244, 0.029, &EvalResult::AAFLOWPHE, &EvalResult::DAAPHE, &EvalResult::DAAMPPHE},
    {ration::THR, 7.55, 0.45, -0.0212, &EvalResult::AAFLOWTHR, &EvalResult::DAATHR, &EvalResult::DAAMPTHR},
    {ration::VAL, 8.68, 0.314, 0, &EvalResult::AAFLOWVAL, &EvalResult::DAAVAL, &EvalResult::DAAMPVAL},
}};

double mpSupply(const EvalResult& r) { return double(r.MPRUPKG) * 1000 + r.MPBACT + r.MPENDO; }

}  // namespace

std::string conditionScoreOutlook(bool isHeifer, double totalEnergyBalance, double csDays) {
  if (isHeifer) return "No CS changes are foreseen for heifers.";
  const double d = std::fabs(csDays);
  const bool increase = totalEnergyBalance >= 0;
  if (d > 305) return increase ? "Days required for a CS increase: > 305" : "Days required for a CS decrease:> 305";
  return std::string(increase ? "Days required for a CS increase: " : "Days required for a CS decrease: ") +
         rt::Str(d, 0, 0);
}

// Absorbed amino acids (NRC 2001 equations 5-20 to 5-29): the EAA of the RUP feed by feed,
// the duodenal profile from the RUP's profile and RUP share, digestible RUP plus 80 % of the rest.
void AMINOACIDCOMPUTATIONS(EvalResult& r) {
  std::array<double, 9> rupAa{}, drupAa{};
  double trpRup = 0;
  const double dmi = r.DMI;
  for (int i = 0; i < r.NFEEDS; ++i) {
    const RationRow& feed = r.ARATION[i];
    const double m = feed[ration::DMFED], cp = feed[ration::CP], cpg = r.ACPG[i];
    if (!(m > 0 && cp > 0 && cpg > 0)) continue;
    const double rupf = double(r.ARUPKG[i]) * 1000 / cpg;
    const double w = (m / dmi) * (cp / 100);
    const double drupf = feed[ration::RUPDIGEST] / 100.0 * rupf;
    for (std::size_t a = 0; a < kAminoAcids.size(); ++a) {
      const double content = feed[kAminoAcids[a].position];
      rupAa[a] += w * (rupf * content / 100) * dmi * 1000;
      drupAa[a] += w * (drupf * content / 100) * dmi * 1000;
    }
    trpRup += w * (rupf * feed[ration::TRP] / 100) * dmi * 1000;  // Trp counts only in EAARUP
  }
  double eaaRup = trpRup;
  for (double v : rupAa) eaaRup += v;
  r.EAARUP = f(eaaRup);
  const double duodenal = double(r.RUPTOT) * 1000 + r.ECP + r.MCP;
  const double rupPct = duodenal > 0 ? 100 * (double(r.RUPTOT) * 1000) / duodenal : 0;
  r.EAAFLOW = f(30.9 + 0.863 * r.EAARUP + 0.433 * r.MCP);
  r.MPBACT = f(kMicrobialMp * r.MCP);
  r.MPRUPKG = r.DRUPTOT;
  const double mp = mpSupply(r);
  for (std::size_t a = 0; a < kAminoAcids.size(); ++a) {
    const AminoAcid& aa = kAminoAcids[a];
    const double p = r.EAARUP > 0 ? 100 * rupAa[a] / r.EAARUP : 0;
    const double share = aa.intercept + aa.perRupShare * p + aa.perRupPct * rupPct;
    r.*aa.flow = f(share / 100 * r.EAAFLOW);
    const double fromRup = 0.863 * rupAa[a];
    const double rest = r.*aa.flow - fromRup;
    const double digestible = rupAa[a] > 0 ? fromRup * (drupAa[a] / rupAa[a]) : 0;
    r.*aa.absorbed = f(digestible + 0.8 * rest);
    r.*aa.ofMp = f(mp > 0 ? 100 * (r.*aa.absorbed) / mp : 0);
  }
}

// The energy and MP partition over maintenance, pregnancy, lactation, growth and reserves, RDP
// and RUP requirements and balances, MP-allowable gain.
void DIETEVALONECOMPUTATIONS(EvalResult& r) {
  const bool h = heifer(r);
  DietEvalTable& t = r.ADIETEVAL;
  const char* energy = h ? "ME" : "NE";
  t[0].label = std::string(energy) + " Supplied";
  t[1].label = std::string(energy) + " Required";
  t[2].label = std::string(energy) + " (Diet - Req.)";
  t[3].label = "MP Diet";
  t[4].label = "MP Required";
  t[5].label = "MP (Diet - Req.)";
  for (int row = 0; row < 3; ++row) t[row].unit = "Mcal/day";
  for (int row = 3; row < 6; ++row) t[row].unit = "g/day";

  // Energy: supply cascades from maintenance to growth; reserves take what growth left.
  t[0].cell(8) = h ? r.METOT : r.NELTOT;
  t[0].cell(3) = t[0].cell(8);
  t[1].cell(3) = h ? f(r.NEMME > 0 ? r.NEMREQ / double(r.NEMME) : 0) : r.NEMREQ;
  t[1].cell(4) = h ? r.MEPREG : r.NEPREG;
  t[1].cell(5) = h ? 0.0f : r.NELLACT;
  for (int c = 3; c <= 6; ++c) {
    if (c == 6) t[1].cell(6) = h ? *t[0].cell(6) : (r.EQEBG > 0 ? r.NEGREQ : 0.0f);
    t[2].cell(c) = f(double(*t[0].cell(c)) - *t[1].cell(c));
    t[0].cell(c + 1) = t[2].cell(c);
  }
  t[1].cell(7) = r.NERESCHG;
  double required = 0;
  for (int c = 3; c <= 7; ++c) required += *t[1].cell(c);
  t[1].cell(8) = f(required);
  t[2].cell(8) = f(double(*t[0].cell(8)) - *t[1].cell(8));

  // Metabolizable protein.
  r.MPBACT = f(kMicrobialMp * r.MCP);
  r.MPRUPKG = r.DRUPTOT;
  t[3].cell(8) = f(r.MPBACT + double(r.MPRUPKG) * 1000);
  t[3].cell(3) = t[3].cell(8);
  double growthMp = 0;
  if (r.AGE > r.AGEFC)
    growthMp = r.EQEBG > 0 ? r.MPGREQ : 0;
  else if (r.SWGNE > 0 && r.EFFMPNPG > 0 && r.SWG > 0)
    growthMp = ((268 - 29.4 * r.REGROW / r.SWG) * r.SWG) / r.EFFMPNPG;
  const float mpRequired[4] = {r.MPMAINT, r.MPPREG, r.MPLACT, f(growthMp)};
  double mpTotal = 0;
  for (int c = 3; c <= 6; ++c) {
    t[4].cell(c) = mpRequired[c - 3];
    mpTotal += mpRequired[c - 3];
    t[5].cell(c) = f(double(*t[3].cell(c)) - *t[4].cell(c));
    t[3].cell(c + 1) = t[5].cell(c);
  }
  t[4].cell(8) = f(mpTotal);
  t[5].cell(8) = f(double(*t[3].cell(8)) - *t[4].cell(8));

  r.DMIPRED = r.PREDDMI;
  r.DMIACT = r.DMI;
  r.CPFRAC = f(r.DMI > 0 ? r.CPTOT / (double(r.DMI) * 1000) : 0);
  r.RDPFRAC = f(r.CPTOT > 0 ? (double(r.RDPTOT) * 1000) / r.CPTOT : 0);
  r.RUPFRAC = f(r.CPTOT > 0 ? (r.CPTOT - double(r.RDPTOT) * 1000) / r.CPTOT : 0);
  r.RDPREQ = f(kRdpPerTdn * r.TDNDTOT);
  r.RDPSUP = f(double(r.DMI) * 1000 * r.CPFRAC * r.RDPFRAC);
  r.RDPBAL = f(double(r.RDPSUP) - r.RDPREQ);
  r.RUPSUP = f(double(r.CPTOT) - r.RDPSUP);
  r.RUPREQ = f(r.RUPDIGAVG > 0 ? (double(*t[4].cell(8)) - (double(r.MPBACT) + r.MPENDO)) / r.RUPDIGAVG : 0);
  r.RUPBAL = f(double(r.RUPSUP) - r.RUPREQ);
  const double mp = mpSupply(r);
  r.MPBAL = f(mp - (double(r.MPMAINT) + r.MPPREG + r.MPLACT + r.MPGREQ));
  r.NPGAIN = f(r.SWGNE > 0 ? 268 - 29.4 * (r.NEGGROWTH / double(r.SWGNE)) : 0);
  const double forGain = mp - (double(r.MPMAINT) + r.MPPREG + r.MPLACT);
  r.MPADG = f(r.NPGAIN > 0 ? ((forGain * r.EFFMPNPG) / r.NPGAIN) / 0.96 : 0);
  r.MPADGTOT = f(r.MPADG + r.ADGPREG / 1000.0);
}


// The second evaluation: condition-score outlook, fibre and energy densities, energy balance
// and reserve change, milk allowed, densities needed at the predicted intake, DCAD.
void DIETEVALTWOCOMPUTATIONS(EvalResult& r) {
  const bool h = heifer(r);
  const double dmi = r.DMI;
  r.CSCHGTXT = conditionScoreOutlook(h, r.ADIETEVAL[2].cell(8).value_or(0), r.CSDAYS);
  r.NDFFRAC = f(dmi > 0 ? r.NDFTOT / dmi : 0);
  r.ADFFRAC = f(dmi > 0 ? r.ADFTOT / dmi : 0);
  double forageNdf = 0;
  for (const RationRow& feed : r.ARATION)
    if (feed.ENEQCLASS.find("Forage") != std::string::npos)
      forageNdf += feed[ration::NDF] / 100.0 * feed[ration::DMFED];
  r.FNDFKG = f(forageNdf);
  r.MEDENS = f(dmi > 0 ? r.METOT / dmi : 0);
  r.NELDENS = f(dmi > 0 ? r.NELTOT / dmi : 0);
  r.NEGDENS = f(dmi > 0 ? r.NEGTOT / dmi : 0);
  if (h) {
    r.NELBAL = 0;
    r.MEBAL = f(double(r.METOT) - (double(r.MEMAINT) + r.MEPREG + r.MEGREQ));
  } else {
    r.NELBAL = f(double(r.NELTOT) - (double(r.NEMREQ) + r.NEPREG + r.NELLACT + r.NEGREQ));
    r.MEBAL = 0;
  }
  const double gainPerMcal = r.SANITYPE == kLactatingCow ? 5.12 : 6.4;
  if (r.SANITYPE == kLactatingCow || r.SANITYPE == kDryCow)
    r.RESWTCHG = f(r.NELBAL < 0 ? r.NELBAL / 4.92 : r.NELBAL / gainPerMcal);
  else
    r.RESWTCHG = 0;
  r.RESMPLOSS = f(r.NELBAL > 0 ? 0 : -double(r.RESWTCHG) * r.NPGAIN * 0.67);
  // The gain the evaluation aims at: a heifer's own desired gain when the model's target was not
  // asked for (its growth needs are computed from it), else the target gain of the stage.
  r.ADGTGT = h && !r.LADGMODEL ? f(r.ADG / 1000.0) : r.ADGTARGET;
  r.ADGTGTPREG = f(double(r.ADGTGT) + r.ADGPREG / 1000.0);

  r.MILKNE = 0;
  r.MILKMP = 0;
  if (r.MILK > 0) {
    // The test leaves growth out and the share takes it in: a balance, it may come out negative.
    const double neLeft = double(r.NELTOT) - r.NEMREQ - r.NEPREG;
    if (neLeft > 0 && r.NELLACT > 0) r.MILKNE = f(r.MILK * (neLeft - r.NEGREQ) / r.NELLACT);
    const double mpLeft = mpSupply(r) - r.MPMAINT - r.MPPREG;
    if (mpLeft > 0 && r.MPLACT > 0) r.MILKMP = f(r.MILK * (mpLeft - r.MPGREQ) / r.MPLACT);
  }

  const double d = r.PREDDMI;
  const auto total = [&](int row) { return r.AMINWIT[row] ? double(r.AMINWIT[row]->values[11 - 3]) : 0.0; };
  const auto concentration = [&](int row) { return r.AMINWIT[row] ? double(r.AMINWIT[row]->values[15 - 3]) : 0.0; };
  if (d > 0) {
    const bool meNeed = h && r.DAYSPREG <= 259;
    r.NEREQDENS = f(meNeed ? (double(r.MEMAINT) + r.MEPREG + r.MEGREQ) / d
                           : (double(r.NEMREQ) + r.NEPREG + r.NELLACT + r.NEGREQ) / d);
    r.MPREQDENS = f((double(r.MPMAINT) + r.MPPREG + r.MPLACT + r.MPGREQ) / d);
    r.CAREQDENS = f(total(0) / d);
    r.PREQDENS = f(total(1) / d);
  } else {
    r.NEREQDENS = r.MPREQDENS = r.CAREQDENS = r.PREQDENS = 0;
  }
  // mEq per kg DM of Na, K, Cl and S at 1 % of DM.
  r.DIETDCAD = f((concentration(5) * 100 * 435 + concentration(4) * 100 * 256) -
                 (concentration(3) * 100 * 282 + concentration(6) * 100 * 624));
}

}  // namespace vexa::nrc2001
