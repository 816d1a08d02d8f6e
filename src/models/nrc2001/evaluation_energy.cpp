// Feed energy values of the evaluated ration (NRC 2001 summative TDN and DE, the discount for
// intake level, ME, NEL, NEM and NEG) and the energy and protein the ration supplies (passage
// rates, RDP and RUP, microbial and endogenous protein).
#include <algorithm>
#include <cmath>

#include "models/nrc2001/equations.h"
#include "models/nrc2001/evaluation.h"
#include "models/nrc2001/model.h"

namespace vexa::nrc2001 {

namespace {

namespace rp = ration;

// Class tests: case-sensitive containment on the stored texts.
bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
bool calfFeed(const RationRow& row) { return contains(row.CATEGORY, "Calf Feed"); }

// Coefficients of the feed energy equations (NRC 2001, chapter 2).
inline constexpr struct FeedEnergyConstants {
  double nfcDigest = 0.98;          // true digestibility of NFC
  double adfipForage = 1.2;         // forage tdCP = CP exp(-1.2 ADFIP / CP)
  double adfipConcentrate = 0.4;    // concentrate tdCP = (1 - 0.4 ADFIP / CP) CP
  double faBase = 1.0;              // fatty acids = EE - 1
  double faToTdn = 2.25;
  double metabolicFecalTdn = 7;     // TDN = ... - 7
  double fatFa = 10;                // fat supplements: 10 + (EE - 10) x digestibility
  double dePerNfc = 0.042, dePerCp = 0.056, dePerFa = 0.094, fatDeBase = 0.43;
  double metabolicFecalDe = 0.3;
  double maintenanceTdn = 0.035;    // kg TDN per kg^0.75 at maintenance
  double metabolicExponent = 0.75;
  double fatCorrectionEe = 3.0;     // diet EE above 3 % is corrected
  double discountSlope = 0.18, discountIntercept = 10.3, discountFloorTdn = 60;
  double mePerDe = 0.82;
  double cowMePerDe = 1.01, cowMeIntercept = 0.45, cowMePerFat = 0.0046;
  double nelPerMe = 0.703, nelIntercept = 0.19, nelFatPerMe = 0.097, nelFatDivisor = 97.0;
  double fatNel = 0.8, fatNem = 0.8, fatNeg = 0.55;
} kFeed;

// Passage rates, %/hour (NRC 2001): X1 intake in % of live weight, X2 concentrate in % of intake.
inline constexpr struct SupplyConstants {
  double concBase = 2.904, concIntake = 1.375, concShare = 0.02;
  double dryBase = 3.362, dryIntake = 0.479, dryNdf = 0.017, dryShare = 0.007;
  double wetBase = 3.054, wetIntake = 0.614;
  double mcpPerTdn = 0.13, mcpRdpCap = 0.85;
  double ecpPerDmi = 11.8, endoMpShare = 0.4, endoMpEfficiency = 0.67;
} kSupply;

}  // namespace

// Makes several passes over the ration. The first sets each feed's TDN and DE, skipping calf
// feeds. The second sums diet TDN and EE to get intake level and the discount. The last sets ME,
// NEL, NEM and NEG of every row and the diet totals. Each pass reads columns an earlier pass
// wrote, so the order cannot change.
void COMPUTEENERGYVALUES(EvalResult& r) {
  const FeedEnergyConstants& k = kFeed;
  // The totals are zeroed first so that a young calf with no feed dry matter, which returns on the
  // next check, reports 0 rather than stale values.
  r.METOT = r.NEMTOT = r.NELTOT = r.NEGTOT = 0;
  double feedDm = 0;
  for (const RationRow& row : r.ARATION)
    if (!calfFeed(row)) feedDm += row[rp::DMFED];
  r.FEEDDMTOT = static_cast<float>(feedDm);
  if (r.FEEDDMTOT == 0 && r.SANITYPE == kYoungCalf) return;

  // Summative TDN and DE at maintenance intake of every feed outside the calf feeds.
  double nfcTot = 0;
  for (RationRow& row : r.ARATION) {
    if (calfFeed(row)) continue;
    // NFCDIGEST is overwritten with 0.98 for every non-calf feed before it is read, so any stored
    // value is ignored.
    row[rp::NFCDIGEST] = static_cast<float>(k.nfcDigest);
    const double ndf = row[rp::NDF], cp = row[rp::CP], ee = row[rp::EE], ash = row[rp::ASH];
    const double ndfip = row[rp::NDFIP], adfip = row[rp::ADFIP], paf = row[rp::PAF], dm = row[rp::DMFED];
    const double nfcDigest = row[rp::NFCDIGEST], cpDigest = row[rp::CPDIGEST];
    const double ndfDigest = row[rp::NDFDIGEST], fatDigest = row[rp::FATDIGEST];
    // NFC is computed by difference, with NDFIP added back because that protein is counted in both
    // CP and NDF; e.g. NDF 40, CP 18, EE 3, ash 8, NDFIP 3 gives 34 %.
    const double nfc = 100 - ndf - cp - ee - ash + ndfip;
    const double tdNfc = nfcDigest * nfc * paf;
    nfcTot += nfc / 100 * dm;
    double tdCp = 0;
    if (cp > 0) {
      // The forage class is tested on ENEQCLASS before the animal-protein category, so an
      // animal-protein feed classed as forage uses the exponential ADFIP equation.
      if (contains(row.ENEQCLASS, "Forage"))
        tdCp = cp * std::exp(-k.adfipForage * adfip / cp);
      else if (contains(row.CATEGORY, "Animal Protein"))
        tdCp = cpDigest * cp;
      else
        tdCp = (1 - k.adfipConcentrate * adfip / cp) * cp;
    }
    // EE below 1 % gives no fatty acids instead of a negative amount.
    const double tdnFromFa = ee < k.faBase ? 0 : (ee - k.faBase) * k.faToTdn;
    // tdNdf is 0 when NDF does not exceed NDFIP, which sends the feed to the CP-only or the no-CP
    // equation below.
    const double tdNdf = ndf > ndfip ? ndfDigest * ndf : 0;

    double tdn, de;
    // The order of the tests matters: fat feeds are tested before animal protein, and animal
    // protein before the NDF-based equation.
    const bool fat = contains(row.CATEGORY, "Fat");
    if (fat && contains(row.ENEQCLASS, "Fatty Acid")) {
      tdn = ee * fatDigest * k.faToTdn;
      de = k.dePerFa * fatDigest * ee;
    } else if (fat) {
      // The first 10 % of EE counts as fatty acids at full value and only the rest is scaled by
      // FATDIGEST.
      tdn = k.fatFa + (ee - k.fatFa) * fatDigest * k.faToTdn;
      de = fatDigest * (ee - k.fatFa) * k.dePerFa + k.fatDeBase;
    } else if (contains(row.CATEGORY, "Animal Protein")) {
      tdn = cpDigest * cp + (ee - k.faBase) * k.faToTdn + nfcDigest * (100 - cp - ash - ee) - k.metabolicFecalTdn;
      de = k.dePerNfc * tdNfc + k.dePerCp * tdCp + k.dePerFa * tdnFromFa / k.faToTdn - k.metabolicFecalDe;
    } else if (tdNdf > 0.0) {
      tdn = tdNfc + tdCp + tdnFromFa + tdNdf - k.metabolicFecalTdn;
      de = k.dePerNfc * tdNfc + k.dePerNfc * tdNdf + k.dePerCp * tdCp + k.dePerFa * tdnFromFa / k.faToTdn -
           k.metabolicFecalDe;
    } else if (cp > 0.0) {
      const double cpTerm = 1 - k.adfipConcentrate * adfip / cp;
      tdn = k.nfcDigest * paf * (100 - cp - ee - ash) + cp * cpTerm + k.faToTdn * (ee - k.faBase) -
            k.metabolicFecalTdn;
      de = k.nfcDigest * paf * k.dePerNfc * (100 - cp - ee - ash) + cp * k.dePerCp * cpTerm +
           k.dePerFa * (ee - k.faBase) - k.metabolicFecalDe;
    } else {
      tdn = k.nfcDigest * paf * (100 - ee - ash) + k.faToTdn * (ee - k.faBase) - k.metabolicFecalTdn;
      de = k.nfcDigest * paf * k.dePerNfc * (100 - ee - ash) + k.dePerFa * (ee - k.faBase) - k.metabolicFecalDe;
    }
    // Vitamin/mineral rows are zeroed after the general equations have run, so none of their TDN
    // or DE reaches the diet sums.
    if (contains(row.CATEGORY, "Vitamin/Mineral")) tdn = de = 0.0;
    row[rp::TDN] = static_cast<float>(tdn);
    row[rp::DE] = static_cast<float>(de);
  }
  r.NFCTOT = static_cast<float>(nfcTot);

  // Intake level, diet TDN and EE, fat correction and the discount.
  // EE is summed as % x kg, so that a diet of exactly 3 % EE compares equal to 3 % of its dry
  // matter without a rounding error of the division by 100.
  double dietTdn = 0, eeTimesDm = 0;
  for (const RationRow& row : r.ARATION) {
    if (calfFeed(row)) continue;
    // TDN is stored as a percent, so TDN / 100 × kg fed gives kg of TDN per day.
    dietTdn += row[rp::TDN] / 100.0 * row[rp::DMFED];
    eeTimesDm += double(row[rp::EE]) * row[rp::DMFED];
  }
  const double dietEe = eeTimesDm / 100;  // kg/day
  const double w = r.SANITYPE == kYoungCalf          ? double(r.CALFBW)
                   : r.SANITYPE == kReplacementHeifer ? 0.96 * r.BW
                                                      : double(r.BW);
  // Intake level is diet TDN divided by maintenance TDN; e.g. w = 600 kg gives 0.035 × 600^0.75 ≈
  // 4.24 kg, and 13 kg of TDN gives about 3.06.
  r.INTAKELEV = static_cast<float>(dietTdn / (k.maintenanceTdn * std::pow(w, k.metabolicExponent)));
  double tdnPct = feedDm > 0 ? dietTdn / feedDm * 100 : 0;
  r.DIETEE = static_cast<float>(dietEe);
  const double eePct = feedDm > 0 ? eeTimesDm / feedDm : 0;

  // Unlike the other sums, this loop includes calf feeds and divides by DMI rather than by feed
  // dry matter.
  double faSum = 0;
  for (const RationRow& row : r.ARATION) {
    const double ee = row[rp::EE], fatDigest = row[rp::FATDIGEST];
    double fa;
    if (contains(row.CATEGORY, "Fat"))
      fa = contains(row.ENEQCLASS, "Fat") ? k.fatFa + (ee - k.fatFa) * fatDigest : ee * fatDigest;
    else
      fa = ee - k.faBase;
    faSum += fa * row[rp::DMFED];
  }
  const double faPct = r.DMI > 0 ? faSum / r.DMI : 0;

  // EE is compared in the % × kg form described above, so exactly 3 % is not corrected.
  if (feedDm > 0 && eeTimesDm > k.fatCorrectionEe * feedDm) {
    // Fatty-acid TDN above 3 % EE is removed and TDN is rescaled to fat-free dry matter; e.g. TDN
    // 70, EE 5, FA 4 gives 70 − 2 × 0.8 × 2.25 = 66.4, then 66.4 / 0.98 ≈ 67.76 %.
    const double t = eePct > 0.0 ? tdnPct - (eePct - k.fatCorrectionEe) * (faPct / eePct) * k.faToTdn : 0;
    tdnPct = t / ((100 - (eePct - k.fatCorrectionEe)) / 100);
  }

  // Example: TDN 70 % at intake level 3 gives (12.6 − 10.3) × 2 = 4.6 points, so the factor is
  // 65.4 / 70 ≈ 0.934. A level below 1 gives a negative amount, which is clamped to 0.
  double amount = (k.discountSlope * tdnPct - k.discountIntercept) * (double(r.INTAKELEV) - 1);
  if (amount < 0.0) amount = 0.0;
  double disc;
  // Below 60 % TDN there is no discount. TDN 62 at level 4 loses 2.58 points to 59.42, so the
  // floor branch gives 60 / 62 ≈ 0.968. Exactly 60 % takes the last branch.
  if (tdnPct < k.discountFloorTdn)
    disc = 1.0;
  else if (tdnPct > k.discountFloorTdn && tdnPct - amount < k.discountFloorTdn)
    disc = k.discountFloorTdn / tdnPct;  // the discount stops at 60 % TDN
  else
    disc = tdnPct > 0.0 ? (tdnPct - amount) / tdnPct : 1.0;
  if (disc < 0.0) disc = 1.0;
  r.DISCFACT = static_cast<float>(disc);

  // Discounted TDN uses the float-stored DISCFACT, the same value later read for DISCDE.
  for (RationRow& row : r.ARATION)
    if (!calfFeed(row)) row[rp::TDN_ACTX] = static_cast<float>(double(row[rp::TDN]) * r.DISCFACT);
  // DIETEE held kg/day until here; from this point it holds EE as a percent of feed dry matter.
  r.DIETEE = static_cast<float>(feedDm > 0.0 ? eePct : 0.0);

  // ME, NEL, NEM and NEG of every feed, calf feeds included, and the totals.
  const bool calfOrHeifer = r.SANITYPE == kYoungCalf || r.SANITYPE == kReplacementHeifer;
  double meTot = 0, nelTot = 0, negTot = 0, nemTot = 0;
  for (RationRow& row : r.ARATION) {
    const double ee = row[rp::EE], de = row[rp::DE];
    // DISCDE is written for every row, calf feeds included, and is read back as a float before
    // use.
    row[rp::DISCDE] = static_cast<float>(double(r.DISCFACT) * de);
    const double discDe = row[rp::DISCDE];
    double me, nel;
    // Every type except the replacement heifer uses the cow equation from discounted DE when EE is
    // at least 3 %. Below 3 %, calves and heifers use 0.82 × undiscounted DE.
    if (ee >= k.fatCorrectionEe) {
      me = r.SANITYPE == kReplacementHeifer
               ? k.mePerDe * de
               : k.cowMePerDe * discDe - k.cowMeIntercept + k.cowMePerFat * (ee - k.fatCorrectionEe);
      nel = k.nelPerMe * me - k.nelIntercept +
            ((k.nelFatPerMe * me + k.nelIntercept) / k.nelFatDivisor) * (ee - k.fatCorrectionEe);
    } else {
      me = calfOrHeifer ? k.mePerDe * de : k.cowMePerDe * discDe - k.cowMeIntercept;
      nel = k.nelPerMe * me - k.nelIntercept;
    }
    double nem, neg;
    // Fat feeds replace the ME and NEL computed above with discounted DE and fixed fractions of
    // it.
    if (contains(row.CATEGORY, "Fat")) {
      me = discDe;
      nel = k.fatNel * discDe;
      nem = k.fatNem * me;
      neg = k.fatNeg * me;
    } else {
      // NEM and NEG of other feeds come from undiscounted ME (0.82 × DE), so the intake discount
      // does not reach them.
      row[rp::MEFORNEG] = static_cast<float>(k.mePerDe * de);
      const double meForNeg = row[rp::MEFORNEG];
      neg = std::max(0.0, negaFromMe(meForNeg));
      nem = nemaFromMe(meForNeg);
    }
    // Negative values are stored as 0, and the totals are built from these clamped float values
    // weighted by kg fed.
    row[rp::MENG] = static_cast<float>(std::max(0.0, me));
    row[rp::NEL] = static_cast<float>(std::max(0.0, nel));
    row[rp::NEM] = static_cast<float>(std::max(0.0, nem));
    row[rp::NEG] = static_cast<float>(std::max(0.0, neg));
    const double dm = row[rp::DMFED];
    meTot += row[rp::MENG] * dm;
    nelTot += row[rp::NEL] * dm;
    negTot += row[rp::NEG] * dm;
    nemTot += row[rp::NEM] * dm;
  }
  r.METOT = static_cast<float>(meTot);
  r.NELTOT = static_cast<float>(nelTot);
  r.NEGTOT = static_cast<float>(negTot);
  r.NEMTOT = static_cast<float>(nemTot);
  // Energy density uses NEM for heifers and NEL otherwise, per kg of non-calf feed dry matter;
  // with no feed dry matter it is 0.
  const double ne = r.SANITYPE == kReplacementHeifer ? r.NEMTOT : r.NELTOT;
  r.NEDENS = static_cast<float>(r.FEEDDMTOT > 0.0 ? ne / r.FEEDDMTOT : 0.0);
}

// Per-feed arrays are resized to the ration length so that index i matches ARATION[i]. The energy
// values must run first because TDN and TDN_ACTX are read below.
void ENERGYANDPROTEINSUPPLYCOMPUTATIONS(EvalResult& r) {
  const SupplyConstants& k = kSupply;
  const std::size_t n = r.ARATION.size();
  for (std::vector<float>* a : {&r.AKP, &r.ADMKG, &r.ATDNG, &r.ATDNDG, &r.ACPG, &r.ARUPKG, &r.ARDPKG, &r.ANDFKG,
                                &r.AADFKG})
    a->assign(n, 0.0f);
  COMPUTEENERGYVALUES(r);

  const double dmi = r.DMI;
  // Intake is a percent of live weight; e.g. 21 kg at 600 kg gives 3.5.
  const double intakePercentOfBodyWeight = r.BW > 0 ? dmi / r.BW * 100 : 0.0;
  double concentrate = 0;
  for (const RationRow& row : r.ARATION)
    if (contains(row.FORAGEDESC, "Concentrate")) concentrate += row[rp::DMFED];
  const double concentratePercentOfIntake = dmi > 0 ? concentrate / dmi * 100 : 0.0;

  for (std::size_t i = 0; i < n; ++i) {
    const RationRow& row = r.ARATION[i];
    const double dm = row[rp::DMFED], cp = row[rp::CP], ndf = row[rp::NDF], kd = row[rp::KD];
    r.ADMKG[i] = static_cast<float>(dm);
    if (contains(row.CATEGORY, "Vitamin/Mineral")) {
      r.ATDNG[i] = r.ATDNDG[i] = 0.0f;
    } else {
      r.ATDNG[i] = static_cast<float>(row[rp::TDN] / 100.0 * (dm * 1000));
      r.ATDNDG[i] = static_cast<float>(row[rp::TDN_ACTX] / 100.0 * (dm * 1000));
    }
    r.ACPG[i] = static_cast<float>(cp / 100 * (dm * 1000));
    double kp = 0.0;
    // Concentrate is tested first. A row whose FORAGEDESC matches none of the three keeps a
    // passage rate of 0. Example: a concentrate at 3.5 % intake and 40 % concentrate gives 2.904 +
    // 4.8125 − 0.8 ≈ 6.92 %/h.
    if (contains(row.FORAGEDESC, "Concentrate"))
      kp = k.concBase + k.concIntake * intakePercentOfBodyWeight - k.concShare * concentratePercentOfIntake;
    else if (contains(row.FORAGEDESC, "Dry"))
      kp = k.dryBase + k.dryIntake * intakePercentOfBodyWeight - (k.dryNdf * ndf + k.dryShare * concentratePercentOfIntake);
    else if (contains(row.FORAGEDESC, "Wet"))
      kp = k.wetBase + k.wetIntake * intakePercentOfBodyWeight;
    if (kp < 0.0) kp = 0.0;
    r.AKP[i] = static_cast<float>(kp);
    // RDP in kg is the whole A fraction plus the part of B degraded before passage. With kd 8, kp
    // 6.9, B 60 %, A 20 %, CP 18 %, 2 kg fed: 0.216 × 8 / 14.9 + 0.072 ≈ 0.188 kg. If kd + kp is
    // 0, RDP is 0.
    const double rdp = kd + r.AKP[i] > 0 ? kd / (kd + r.AKP[i]) * (row[rp::PRTB] / 100.0 * cp / 100 * dm) +
                                               row[rp::PRTA] / 100.0 * cp / 100 * dm
                                         : 0.0;
    r.ARDPKG[i] = static_cast<float>(rdp);
    // Degraded protein cannot exceed the feed's crude protein; then none of it escapes (set as
    // 0, not as the difference, which single precision would leave a hair below 0).
    if (double(r.ARDPKG[i]) * 1000 > r.ACPG[i]) {
      r.ARDPKG[i] = static_cast<float>(r.ACPG[i] / 1000.0);
      r.ARUPKG[i] = 0.0f;
    } else {
      r.ARUPKG[i] = static_cast<float>((r.ACPG[i] - double(r.ARDPKG[i]) * 1000) / 1000);
    }
    r.ANDFKG[i] = static_cast<float>(ndf / 100 * dm);
    r.AADFKG[i] = static_cast<float>(row[rp::ADF] / 100.0 * dm);
  }

  double dmTot = 0, tdnTot = 0, tdndTot = 0, cpTot = 0, rdpTot = 0, rupTot = 0, drupTot = 0, ndfTot = 0,
         adfTot = 0;
  for (std::size_t i = 0; i < n; ++i) {
    dmTot += r.ADMKG[i];
    tdnTot += r.ATDNG[i];
    tdndTot += r.ATDNDG[i];
    cpTot += r.ACPG[i];
    rdpTot += r.ARDPKG[i];
    rupTot += r.ARUPKG[i];
    // Digestible RUP uses RUPDIGEST as a percent, so RUPDIGAVG below is a fraction of RUP.
    drupTot += double(r.ARUPKG[i]) * r.ARATION[i][rp::RUPDIGEST] / 100;
    ndfTot += r.ANDFKG[i];
    adfTot += r.AADFKG[i];
  }
  r.DMTOT = static_cast<float>(dmTot);
  r.TDNTOT = static_cast<float>(tdnTot);
  r.TDNDTOT = static_cast<float>(tdndTot);
  r.CPTOT = static_cast<float>(cpTot);
  r.RDPTOT = static_cast<float>(rdpTot);
  r.RUPTOT = static_cast<float>(rupTot);
  r.DRUPTOT = static_cast<float>(drupTot);
  r.NDFTOT = static_cast<float>(ndfTot);
  r.ADFTOT = static_cast<float>(adfTot);
  r.RUPDIGAVG = static_cast<float>(r.RUPTOT > 0 ? double(r.DRUPTOT) / r.RUPTOT : 0.0);

  // Microbial protein from discounted TDN, limited by 85 % of the degraded protein.
  double mcp = k.mcpPerTdn * r.TDNDTOT;
  // TDNDTOT is in grams, so both sides are grams; e.g. 15000 g TDN gives 1950 g, which 2 kg of RDP
  // caps at 1700 g.
  const double cap = k.mcpRdpCap * (double(r.RDPTOT) * 1000);
  if (mcp > cap) mcp = cap;
  if (mcp < 0) mcp = 0.0;
  r.MCP = static_cast<float>(mcp);

  // TDNFRAC is kg of TDN per kg of DMI, not a percent.
  r.TDNFRAC = static_cast<float>((double(r.TDNTOT) / 1000) / dmi);
  // GROWTHCOMPUTATIONS divides NEGREQ by this ratio to get MEGREQ; with no ME it is 0 there as
  // well.
  r.NEGME = static_cast<float>(r.METOT > 0 ? double(r.NEGTOT) / r.METOT : 0.0);
  r.NEMME = static_cast<float>(r.METOT > 0 ? double(r.NEMTOT) / r.METOT : 0.0);
  // Example: DMI 20 gives ECP 236, MPENDO 94.4 and MPENDOREQ ≈ 140.9.
  r.ECP = static_cast<float>(k.ecpPerDmi * dmi);
  r.MPENDO = static_cast<float>(k.endoMpShare * r.ECP);
  r.MPENDOREQ = static_cast<float>(r.MPENDO / k.endoMpEfficiency);
}

}  // namespace vexa::nrc2001
