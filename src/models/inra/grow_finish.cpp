// INRA_GROWFINISH: the run order, the equations of each step and the rows.
#include "models/inra/grow_finish.h"

#include <cmath>

#include "common/number_text.h"
#include "models/inra/grow_finish_constants.h"
#include "models/inra/reference_animals.h"

namespace vexa::inra {

using namespace growfinish;

namespace {

// referenceAnimal is one-based (1 to kReferenceAnimals), so row 0 holds animal 1. checkInput
// enforces this range before any step indexes the table.
const GrowthCurveRow& curveOf(int referenceAnimal) {
  return referenceGrowthCurves()[static_cast<std::size_t>(referenceAnimal - 1)];
}

// The mature weight is A = W1 × e^B. The potential gain falls to zero as the live weight reaches
// it.
double matureWeight(const GrowthCurveRow& row) { return row.W1 * std::exp(row.B); }

// The range and sign checks run first, and their first refusal is returned. The mature-weight
// check comes after, because it indexes the curve table and so needs a valid animal number.
std::optional<InraError> checkInput(const GrowFinishInput& in) {
  if (auto refused = firstRefusal({
          checkBetween("referenceAnimalType", "The reference animal", in.referenceAnimalType, 1, kReferenceAnimals),
          checkAtLeast("ageMonths", "The age (month)", in.ageMonths, 0),
          checkAbove("liveWeight", "The live weight (kg)", in.liveWeight, 0),
          checkAbove("dailyGain", "The weight gain (kg/day)", in.dailyGain, 0),
      }))
    return refused;
  // The growth curve has no gain at or beyond the mature weight.
  const float A = static_cast<float>(matureWeight(curveOf(in.referenceAnimalType)));
  // GPOT = k × BW × ln(A / BW) is 0 at BW = A and negative above it, so both cases are refused.
  // For example, BW = A gives ln(1) = 0.
  if (in.liveWeight >= A)
    return InraError{"liveWeight", "",
                     "The live weight (kg) must be below " + descriptionValue(A, 8, 1) +
                         " kg, the mature weight of reference animal " + std::to_string(in.referenceAnimalType) + "."};
  return std::nullopt;
}

// Body composition and daily gains.
void GCOMP_CALC(GrowFinishResult& r) {
  // The curve row is copied into the result before bodyCompositionGains runs, because that
  // function reads W1, W2, L1, L2 and the empty-body weights from r.
  const GrowthCurveRow& row = curveOf(r.input.referenceAnimalType);
  r.W1 = static_cast<float>(row.W1);
  r.W2 = static_cast<float>(row.W2);
  r.F1 = static_cast<float>(row.F1);
  r.F2 = static_cast<float>(row.F2);
  r.L1 = static_cast<float>(row.L1);
  r.L2 = static_cast<float>(row.L2);
  r.A = static_cast<float>(r.W1 * std::exp(row.B));
  const double BW = r.input.liveWeight;
  r.GPOT = row.k * BW * std::log(r.A / BW);
  // The empty-body weight is the live weight minus its F percent. For example, W1 = 300 with F1 =
  // 10 gives EBW1 = 270.
  r.EBW1 = static_cast<float>(r.W1 * (100.0 - r.F1) / 100.0);
  r.EBW2 = static_cast<float>(r.W2 * (100.0 - r.F2) / 100.0);
  const BodyCompositionGains gains = bodyCompositionGains(r, r.GPOT, r.input.dailyGain);
  r.a = gains.a;
  r.b = gains.b;
  r.d = gains.d;
  r.EBWGPOT = gains.EBWGPOT;
  r.LGPOT = gains.LGPOT;
  r.EBWG = gains.EBWG;
  r.LG = gains.LG;
  r.PG = gains.PG;
}

// Energy: maintenance and retained energy, and the need in the animal's energy system.
void CALC_EN_REQ(GrowFinishResult& r) {
  // For example, BW = 400 gives NEM = 101 × 89.44 / 1000 ≈ 9.03. With ADG = 0.5 in the UFL case, Q
  // = 0.62 − 0.262 × e^−1.5875 ≈ 0.566, which makes KM ≈ 0.716.
  const double BW = r.input.liveWeight, ADG = r.input.dailyGain;
  r.NEM = static_cast<float>(101 * std::pow(BW, 0.75) / 1000);
  r.RE = static_cast<float>(5.48 * r.PG + 9.39 * r.LG);
  r.Q = r.UFVFLAG == 1 ? 0.6f : static_cast<float>(0.62 - 0.262 * std::exp(-3.175 * ADG));
  r.KM = static_cast<float>(0.287 * r.Q + 0.554);
  r.MEM = r.NEM / r.KM;
  // ratio is protein's share of the retained energy. The efficiency kg therefore runs from 0.35
  // (all protein) to 0.60 (all lipid).
  const double ratio = 5.48 * r.PG / (5.48 * r.PG + 9.39 * r.LG);
  const double kg = 0.35 + 0.25 * (1 - ratio) * (1 - ratio);
  r.MEG = static_cast<float>(r.RE / kg);
  if (r.UFVFLAG == 1) {
    // MEM was already divided by the Q-derived KM above. In this branch KM is replaced by 0.73,
    // and that value is the one REC_MAINT uses below.
    r.KM = kUfvMaintenanceEfficiency;
    r.KV = kUfvEfficiency;
    r.NEV = (r.MEM + r.MEG) * r.KV;
    r.UFV = static_cast<float>(r.NEV / kUnitsPerUf);
  } else {
    r.KMF = static_cast<float>(0.65 + 0.247 * (r.Q - 0.63));
    r.NEL = (r.MEM + r.MEG) * r.KMF;
    r.UFL = static_cast<float>(r.NEL / kUnitsPerUf);
  }
  // The recommended supply uses the fixed factor 0.62 in both branches, whichever energy unit the
  // need is in.
  r.REC_GAIN = static_cast<float>((r.RE / kg) * 0.62 / kUnitsPerUf);
  r.REC_MAINT = static_cast<float>((r.NEM / r.KM) * 0.62 / kUnitsPerUf);
  r.REC_ENERGY = r.REC_MAINT + r.REC_GAIN;
}

// Intake capacity of the reference animal at the live weight.
void CALC_IC(GrowFinishResult& r) {
  // The intake capacity is a × BW^b, taken from the same one-based reference-animal index as the
  // growth curve.
  const IntakeCapacityRow& ic = referenceIntakeCapacities()[static_cast<std::size_t>(r.input.referenceAnimalType - 1)];
  r.IC = static_cast<float>(ic.a * std::pow(static_cast<double>(r.input.liveWeight), ic.b));
}

// Efficiency of PDI use for gain by the live weight, the first case that holds.
float pdiGainEfficiency(float BW, float W1, float W2) {
  if (BW == W1) return 0.64f;
  if (BW > W1 && BW < W1 + 100) return 0.55f;
  if (BW > W1 + 100 && BW < W1 + 200) return 0.52f;
  if (BW > W1 + 200 && BW < W1 + 300) return 0.50f;
  if (BW == W2) return 0.45f;
  return 0.48f;
}

// PDI need and dry-matter intake.
void CALC_MP_REQ(GrowFinishResult& r) {
  // This step depends on IC from CALC_IC and PG from GCOMP_CALC, so the run order matters. PG is
  // in kg/day, hence the factor 1000. For example, PG = 0.15 with KPG = 0.55 adds about 272.7 g of
  // PDI.
  const double BW = r.input.liveWeight;
  r.KPG = pdiGainEfficiency(r.input.liveWeight, r.W1, r.W2);
  r.DMI = static_cast<float>(r.IC * 0.85);
  r.PDI_INTAKE = static_cast<float>(r.DMI * 19.8);
  r.PDI_WEIGHT = static_cast<float>(0.312 * BW);
  r.PDI_POWER = static_cast<float>(0.2 * std::pow(BW, 0.6) / 0.67);
  r.PDI_MAINT = r.PDI_WEIGHT + r.PDI_POWER + r.PDI_INTAKE;
  r.PDI = static_cast<float>(r.PDI_MAINT + (r.PG / r.KPG) * 1000.0);
}

// Minerals, g/day, and vitamins, IU/day.
void CALC_MIN_WIT(GrowFinishResult& r) {
  const double BW = r.input.liveWeight, ADG = r.input.dailyGain;
  // maturity = (A / BW)^0.22, which is above 1 while the animal is below its mature weight. It
  // raises the calcium and phosphorus needed per kg of gain.
  const double maturity = std::pow(static_cast<double>(r.A), 0.22) * std::pow(BW, -0.22);
  r.CAABS = static_cast<float>(0.015 * BW + 9.83 * maturity * ADG);
  r.PABS = static_cast<float>(0.025 * BW + (1.2 + 4.66 * maturity) * ADG);
  r.CA = static_cast<float>(roundDecimals(r.CAABS / kCaAbsorption, 2));
  r.P = static_cast<float>(roundDecimals(r.PABS / kPAbsorption, 2));
  r.S = static_cast<float>(2 * r.DMI);
  r.K = static_cast<float>(1.6 * ADG + 0.07 * BW);
  r.MGABS = static_cast<float>(0.4 * ADG + 0.011 * BW);
  r.NA = static_cast<float>(1.4 * ADG + 0.015 * BW);
  r.CL = static_cast<float>(1.0 * ADG + 0.023 * BW);
  r.VITA = static_cast<float>(47 * BW);
  r.VITD = static_cast<float>(5.7 * BW);
  r.VITE = static_cast<float>(0.31 * BW);
  // The magnesium absorption falls as the K-to-intake ratio rises. runGrowFinish refuses the
  // result when this coefficient is zero or below.
  r.MGAC = static_cast<float>(0.254 - 0.003 * (r.K / r.DMI));
  r.MG = static_cast<float>(roundDecimals(r.MGABS / r.MGAC, 2));
}

// Gains are printed five characters wide with two decimals.
std::string gainText(float adg) { return descriptionValue(adg, 5, 2); }

}  // namespace

// b is the slope on a log–log scale through (W1, EBW1) and (W2, EBW2), and a makes the curve pass
// through the first point. A gain above the potential gain makes EBWG / EBWGpot greater than 1,
// and the exponent 1.78 then raises the lipid share faster than the gain itself.
BodyCompositionGains bodyCompositionGains(const GrowFinishResult& r, double Gpot, double ADG) {
  const double W1 = r.W1, W2 = r.W2, EBW1 = r.EBW1, EBW2 = r.EBW2, BW = r.input.liveWeight;
  const double b = std::log(EBW2 / EBW1) / std::log(W2 / W1);
  const double a = EBW1 / std::pow(W1, b);
  const double d = a * b * std::pow(BW, b - 1);
  const double fL = ((static_cast<double>(r.L1) + r.L2) / 2) / 100;
  const double EBWGpot = d * Gpot, EBWG = d * ADG;
  const double LGpot = fL * EBWGpot;
  const double LG = LGpot * std::pow(EBWG / EBWGpot, 1.78);
  BodyCompositionGains g{};
  g.a = a;
  g.b = b;
  g.d = d;
  g.EBWGPOT = static_cast<float>(EBWGpot);
  g.LGPOT = static_cast<float>(LGpot);
  g.EBWG = static_cast<float>(EBWG);
  g.LG = static_cast<float>(LG);
  g.PG = static_cast<float>(0.217 * (EBWG - LG));
  return g;
}

// Each step is followed by a finiteness check that names the step. The first failure stores an
// error and returns the partly filled result, so later steps never read non-finite inputs.
InraOutcome<GrowFinishResult> runGrowFinish(const GrowFinishInput& in) {
  InraOutcome<GrowFinishResult> out;
  if ((out.error = checkInput(in))) return out;
  GrowFinishResult& r = out.result;
  r.input = in;
  // The comparison is strict: a gain of exactly 1.0 kg/day stays in UFL.
  r.UFVFLAG = in.dailyGain > 1.0f ? 1 : 0;
  GCOMP_CALC(r);
  if ((out.error = firstNonFinite("GCOMP_CALC", {{"A", r.A}, {"EBW1", r.EBW1}, {"EBW2", r.EBW2},
                                                 {"EBWGpot", r.EBWGPOT}, {"LGpot", r.LGPOT},
                                                 {"EBWG", r.EBWG}, {"LG", r.LG}, {"PG", r.PG}})))
    return out;
  // A lipid gain above the empty-body gain leaves a negative protein gain: the curve of the
  // reference animal does not reach this weight and gain.
  if (r.LG > r.EBWG || r.PG < 0) {
    out.error = outOfRange(
        "LG", "GCOMP_CALC",
        "Reference animal " + std::to_string(in.referenceAnimalType) + " at " + descriptionValue(in.liveWeight, 8, 0) +
            " kg gaining " + gainText(in.dailyGain) + " kg/day is outside the range of the model: its lipid gain (" +
            descriptionValue(r.LG, 10, 2) + " kg/day) passes its empty-body gain (" + descriptionValue(r.EBWG, 10, 2) +
            " kg/day), so its protein gain is negative.");
    return out;
  }
  CALC_EN_REQ(r);
  if ((out.error = firstNonFinite("CALC_EN_REQ", {{"NEm", r.NEM}, {"RE", r.RE}, {"q", r.Q}, {"km", r.KM},
                                                  {"MEm", r.MEM}, {"MEg", r.MEG}, {"NEV", r.NEV},
                                                  {"UFV", r.UFV}, {"kmf", r.KMF}, {"NEL", r.NEL},
                                                  {"UFL", r.UFL}, {"recommended energy", r.REC_ENERGY}})))
    return out;
  CALC_IC(r);
  if ((out.error = firstNonFinite("CALC_IC", {{"IC", r.IC}}))) return out;
  CALC_MP_REQ(r);
  if ((out.error = firstNonFinite("CALC_MP_REQ", {{"DMI", r.DMI}, {"PDI", r.PDI}}))) return out;
  CALC_MIN_WIT(r);
  if ((out.error = firstNonFinite("CALC_MIN_WIT", {{"CAABS", r.CAABS}, {"PABS", r.PABS}, {"CA", r.CA},
                                                   {"P", r.P}, {"S", r.S}, {"K", r.K}, {"MGABS", r.MGABS},
                                                   {"NA", r.NA}, {"CL", r.CL}, {"VITA", r.VITA},
                                                   {"VITD", r.VITD}, {"VITE", r.VITE}, {"MGAC", r.MGAC},
                                                   {"MG", r.MG}})))
    return out;
  // Unlike the checks before it, this one sets the error and then falls through to the same
  // return, with the result fully filled.
  if (r.MGAC <= 0) out.error = magnesiumOutOfRange("CALC_MIN_WIT", r.MGAC);
  return out;
}

// RPB is never computed, so its row always shows 0.
std::vector<RequirementRow> growFinishRequirementRows(const GrowFinishResult& r) {
  const bool ufv = r.UFVFLAG == 1;
  return {
      // The model's intake estimate stays in the report and bounds nothing: what the animal
      // eats is bounded by its intake capacity, which forages and concentrates fill.
      emptyRow("DMI", kKgDay),
      emptyRow("DM", kPercent),
      // The capacity of growing and fattening cattle is in beef fill units whatever the energy
      // unit of the need, as the report says.
      upperRow("UEB", kFuDay, valueCell(r.IC, 6, 2)),
      lowerRow(ufv ? "UFV" : "UFL", ufv ? kUfvDay : kUflDay, ufv ? r.UFV : r.UFL, 6, 2),
      lowerRow("PDI", kGDay, r.PDI, 5, 2),
      lowerRow("RPB", kGDay, r.RPB, 5, 1),
      lowerRow("CA", kGDay, r.CA, 5, 1),
      lowerRow("CAABS", kGDay, r.CAABS, 5, 1),
      lowerRow("P", kGDay, r.P, 5, 1),
      lowerRow("PABS", kGDay, r.PABS, 5, 1),
      lowerRow("NA", kGDay, r.NA, 6, 0),
      lowerRow("CL", kGDay, r.CL, 6, 0),
      lowerRow("K", kGDay, r.K, 6, 0),
      lowerRow("MG", kGDay, r.MG, 6, 0),
      lowerRow("S", kGDay, r.S, 6, 0, 0),
      lowerRow("VITA", kIuDay, r.VITA, 6, 0),
      lowerRow("VITD", kIuDay, r.VITD, 6, 0),
      lowerRow("VITE", kIuDay, r.VITE, 6, 0),
      emptyRow("EB", kMEqDay),
      emptyRow("DCAD", kMEqDay),
  };
}

std::vector<std::string> growFinishDescriptionLines(const GrowFinishResult& r) {
  const GrowFinishInput& in = r.input;
  return {
      "TYPE: YOUNG/FATTENING CATTLE",
      "AGE (month): " + descriptionValue(in.ageMonths, 4, 0),
      "LIVE WEIGHT (Kg): " + descriptionValue(in.liveWeight, 5, 0),
      "WEIGHT GAIN (Kg/Day): " + descriptionValue(in.dailyGain, 5, 3),
  };
}

// A refused run returns only its error. Otherwise the rows and description lines are built from
// the completed result.
RequirementResult growFinishRequirements(const GrowFinishInput& in) {
  const InraOutcome<GrowFinishResult> run = runGrowFinish(in);
  if (!run.ok()) return refusedResult(*run.error);
  return handOverResult(growFinishRequirementRows(run.result), growFinishDescriptionLines(run.result));
}

}  // namespace vexa::inra
