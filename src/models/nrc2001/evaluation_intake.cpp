// Predicted dry matter intake, growth requirements and body reserves of the evaluated animal
// (NRC 2001), through the equations the requirement estimate shares (equations.h).
#include <cmath>

#include "models/nrc2001/constants.h"
#include "models/nrc2001/equations.h"
#include "models/nrc2001/evaluation.h"
#include "models/nrc2001/model.h"

namespace vexa::nrc2001 {

namespace {
bool heifer(const EvalResult& r) { return r.SANITYPE == kReplacementHeifer; }
float f(double v) { return static_cast<float>(v); }

// CSDAYS for an energy left for reserves of exactly 0: no change at this balance.
constexpr double kNoChangeDays = 1000000;
// BELOSS and BEGAIN when no full score is left on that side of the scale.
constexpr double kNoFullStep = 1000000;
}  // namespace

// Intake by the animal's type: heifer (temperature, coat, late gestation), lactating cow (lag of
// early lactation, computed for every type) and dry cow (NRC 2001 equations 1-1 to 1-3).
void DRYMATTERINTAKECOMPUTATIONS(EvalResult& r) {
  const std::optional<CoatFactors> coat = coatFactors(r.SCOAT);
  r.DMICOATF = f(coat ? coat->intake : 1.0);
  r.DMITEMPF = f(intakeTemperatureFactor(r.TEMP, r.LNIGHTCOOL));
  r.DMIHINT = f(heiferIntakeConstant(r.AGE));
  const double dmi = r.DMI;
  r.NEDENS = f(dmi > 0 ? (heifer(r) ? r.NEMTOT : r.NELTOT) / dmi : 0);
  r.DMINEDIV = f(heiferIntakeDivisor(r.NEDENS));
  r.DMIHEIF = f(heiferIntake(r.BW, r.NEDENS, r.AGE, r.DAYSPREG, r.DMITEMPF, r.DMICOATF));
  r.DMILACT = f(lactatingCowIntake(r.BW, r.FCM4, r.DIM / 7.0));
  r.DMIDRY = f(dryCowIntake(r.BW, r.DAYSPREG));
  if (r.SANITYPE == kLactatingCow)
    r.PREDDMI = r.DMILACT;
  else if (r.SANITYPE == kDryCow)
    r.PREDDMI = r.DMIDRY;
  else if (heifer(r))
    r.PREDDMI = r.DMIHEIF;
}

// Growth (NRC 2001 chapter 11 equations): equivalent shrunk and empty weights, the gain the
// energy allows, the target gain's retained energy, NE, net protein, MP and ME for growth.
void GROWTHCOMPUTATIONS(EvalResult& r) {
  const GrowthConstants& k = kGrowth;
  const double mw = r.MW > 0 ? double(r.MW) : matureWeightOfBreed(r.SBREED);  // the run refuses 0
  r.SRWRATIO = f(k.referenceWeight / (kShrunkPerLive * mw));
  r.EQSBW = f((double(r.SBW) - r.CONCWT) * r.SRWRATIO);
  r.SWGNE = f(k.allowCoef * powerOrZero(r.NEGGROWTH, k.allowNegExp) * powerOrZero(r.EQSBW, k.allowWeightExp));
  r.ADGNE = f(r.SWGNE / kShrunkPerLive);
  r.SWG = f(kShrunkPerLive * (r.LADGMODEL ? double(r.ADGTARGET) : r.ADG / 1000.0));
  r.RESWCHG = 0;
  r.EQEBW = f(k.emptyPerShrunk * r.EQSBW);
  r.EQEBG = f(k.emptyGainPerShrunk * r.SWG);
  r.ADGNEPREG = f(r.AGE < r.AGEFC ? r.ADGNE + r.ADGPREG / 1000.0 : r.EQEBG / k.emptyGainPerShrunk + r.ADGPREG / 1000.0);
  r.REGROW = f(k.reCoef * powerOrZero(r.EQEBW, k.reWeightExp) * powerOrZero(r.EQEBG, k.reGainExp));
  r.NEGREQ = f(r.NEGTOT > 0 ? (heifer(r) ? double(r.REGROW) : double(r.REGROW) * r.NEMTOT / r.NEGTOT) : 0);
  r.NPG = f(r.SWG == 0 ? 0 : r.SWG * (k.npgBase - k.npgPerRe * (double(r.REGROW) / r.SWG)));
  r.EFFMPNPG = f(mpGainEfficiency(r.EQSBW));
  r.MPGREQ = f(r.NPG / double(r.EFFMPNPG));
  r.NERESCHG = f(r.RESWCHG > 0 ? r.RESWCHG * 5.12 : r.RESWCHG * 4.92);
  // The lactating-cow intake comes off the dry matter left for growth of every type but the
  // heifer, as the model has always written it.
  const double left = double(r.DMI) - r.DMIMREQ - r.DMIPREG;
  r.DMIGROW = f(heifer(r) ? left : left - r.DMILACT);
  r.MEGREQ = f(r.NEGME > 0 ? r.NEGREQ / double(r.NEGME) : 0);
}

// Body composition at each condition score (NRC 2001 table 2-4), the NEL of one score of loss
// or gain, and the days the energy left for reserves needs for one score.
void RESERVESCOMPUTATIONS(EvalResult& r) {
  const ReserveConstants& k = kReserves;
  const int b = r.BCS9;
  const BodyReserves t = bodyReserves(r.SBW, b);
  for (int i = 0; i < kScores9; ++i) {
    r.ACSWF[i] = t.CSEBWREL[i];
    r.ACSEBW[i] = t.CSEBW[i];
    r.ACSFATF[i] = t.CSFATFRAC[i];
    r.ACSFAT[i] = t.CSFAT[i];
    r.ACSPRTF[i] = t.CSPROTFRAC[i];
    r.ACSPRT[i] = t.CSPROT[i];
    r.ACSBE[i] = t.CSENERGY[i];
  }
  r.EBWCS5 = t.EBW3;
  const auto be = [&](int score) { return double(*r.ACSBE[score - 1]); };
  r.BELOSS = f(b >= 3 ? be(b) - be(b - 2) : kNoFullStep);
  r.BEGAIN = f(b <= 7 ? be(b + 2) - be(b) : kNoFullStep);
  r.NELCSLOSS = f(k.lossEfficiency * (b >= 3 ? double(r.BELOSS) : be(b) - be(1)));
  r.NELCSGAIN = f(k.gainEfficiency * (b <= 7 ? double(r.BEGAIN) : be(9) - be(b)));
  const double e = r.ADIETEVAL[2].cell(6).value_or(0);
  r.NELCSCHG = e > 0 ? r.NELCSGAIN : r.NELCSLOSS;
  if (heifer(r))
    r.CSDAYS = 0;
  else
    r.CSDAYS = f(e == 0 ? kNoChangeDays : r.NELCSCHG / e);
}

}  // namespace vexa::nrc2001
