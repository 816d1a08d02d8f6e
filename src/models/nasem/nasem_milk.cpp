// Milk: the milk true protein equation of the NASEM 2021 model (one of three coefficient sets,
// the amino-acid coefficients adjusted to the herd's rolling average of milk true protein), the
// nutrient-allowable and the entered milk true protein, milk amino acids, milk fat and the
// component-based milk yield.
#include <algorithm>
#include <cmath>

#include "models/nasem/nasem_stages.h"

namespace vexa::nasem {

namespace {

using Var = double NasemResult::*;

// Coefficient sets of the milk true protein equation, g/d. c: linear coefficients of absorbed
// Arg ... Val; b: coefficient of the squared amino-acid sum. Set 3 adds the DE intake of
// starch, fatty acids and residual OM and of NDF in place of the non-protein DE intake.
struct MilkProteinSet {
  double Int, kBW, kDEInp, kDigNDF;
  std::array<double, 10> c;
  double kNEAA, kOthAA, b;
  double kDEStIn, kDEFAIn, kDErOMIn, kDENDFIn;
};
const MilkProteinSet kSets[3] = {
    {-97.0, -0.4201, 10.79, -4.595, {0, 1.675, 0.885, 0.466, 1.153, 1.839, 0, 0, 0, 0},
     0.0, 0.0773, -0.00215, 0, 0, 0, 0},
    {-141, -0.4146, 10.65, -4.62, {0.8175, 1.641, 0.837, 0.623, 1.235, 1.846, 0, 0, 0, 0},
     0.0925, 0.0, -0.002451, 0, 0, 0, 0},
    {-73.7, -0.3663, 0.0, 0.0, {0, 1.19, 1.08, 0.238, 1.08, 1.91, 0, 1.36, 0, 0},
     0.075, 0.0, -0.00175, 10.87, 10.87, 10.87, 5.43},
};

struct MilkConstants {
  double rhaReference = 280;   // herd average of milk true protein at which c and b hold, kg
  double bwReference = 612;    // kg
  double digNdfReference = 17.06;  // % of DM
  double tpPerCp = 0.95;       // milk true protein per milk CP
  double lactDayCap = 375;     // days in milk used by the milk equations at most
  // Milk fat, g/d
  double fatInt = 453, fatLactDay = -1.42, fatDmNoFa = 24.52, fatC160 = 0.41, fatC183 = 1.8,
         fatIle = 1.45, fatMet = 1.34;
  // Milk yield, kg/d, around day 137.1 of lactation
  double prodInt = 4.541, prodNP = 11.13, prodFat = 2.648, prodDE = 0.1829, lactDayMid = 137.1,
         d1 = -0.06257, d2 = 0.0002766, d3 = 1.603e-06, d4 = -7.397e-09, parity = 1.567;
};
constexpr MilkConstants kC{};

const Var kAbs[10] = {&NasemResult::Abs_Arg_g, &NasemResult::Abs_His_g, &NasemResult::Abs_Ile_g,
                      &NasemResult::Abs_Leu_g, &NasemResult::Abs_Lys_g, &NasemResult::Abs_Met_g,
                      &NasemResult::Abs_Phe_g, &NasemResult::Abs_Thr_g, &NasemResult::Abs_Trp_g,
                      &NasemResult::Abs_Val_g};
const Var kCoef[10] = {&NasemResult::MlkNP_kArg, &NasemResult::MlkNP_kHis,
                       &NasemResult::MlkNP_kIle, &NasemResult::MlkNP_kLeu,
                       &NasemResult::MlkNP_kLys, &NasemResult::MlkNP_kMet,
                       &NasemResult::MlkNP_kPhe, &NasemResult::MlkNP_kThr,
                       &NasemResult::MlkNP_kTrp, &NasemResult::MlkNP_kVal};
const Var kMilkAA[10] = {&NasemResult::Mlk_Arg_NA, &NasemResult::Mlk_His_NA,
                         &NasemResult::Mlk_Ile_NA, &NasemResult::Mlk_Leu_NA,
                         &NasemResult::Mlk_Lys_NA, &NasemResult::Mlk_Met_NA,
                         &NasemResult::Mlk_Phe_NA, &NasemResult::Mlk_Thr_NA,
                         &NasemResult::Mlk_Trp_NA, &NasemResult::Mlk_Val_NA};
constexpr std::size_t kMet = 5;

}  // namespace

int milkProteinSet(int Eqn_mPrt) { return Eqn_mPrt == 2 || Eqn_mPrt == 3 ? Eqn_mPrt : 1; }

MilkProteinCoefficients adjustedMilkProteinCoefficients(int set, double Trg_MilkTP_RHA) {
  const MilkProteinSet& s = kSets[milkProteinSet(set) - 1];
  MilkProteinCoefficients out;
  out.fRHA = 1 + 1.0 * (Trg_MilkTP_RHA / kC.rhaReference - 1);
  // The input check keeps the herd average where M x M - R x M is not negative; at its lowest
  // value, 53.2 kg, the difference is 0 and rounding must not turn it negative.
  auto root = [](double M, double R) { return std::sqrt(std::max(0.0, M * M - R * M)); };
  double metM = 0, metR = 0, metX = 0;
  for (std::size_t a = 0; a < 10; ++a) {
    const double c = s.c[a];
    const double X = -c / (2 * s.b);             // absorbed supply at the peak response
    const double R = (X * 0.1) * c + (X * 0.1) * (X * 0.1) * s.b;  // response at a tenth of it
    const double M = -c * c / (4 * s.b) * out.fRHA;  // peak response scaled to the herd
    out.AAmax[a] = M;
    out.k[a] = X == 0 ? 0 : -(2 * root(M, R) - 2 * M) / (X * 0.1);
    if (a == kMet) {
      metM = M;
      metR = R;
      metX = X;
    }
  }
  out.kEAA2 = (2 * root(metM, metR) - 2 * metM + metR) /
              ((metX * 0.1) * (metX * 0.1));
  return out;
}

double milkBreedCorrection(std::string_view An_Breed) {
  if (An_Breed == "Jersey") return -3.4;
  if (An_Breed == "Holstein") return 0;
  return -1.526;
}

void milkProteinEquation(NasemResult& m) {
  const int set = milkProteinSet(m.Eqn_mPrt);
  const MilkProteinSet& s = kSets[set - 1];
  m.MlkNP_Set = set;
  m.MlkNP_Int = s.Int;
  m.MlkNP_kBW = s.kBW;
  m.MlkNP_kDEInp = s.kDEInp;
  m.MlkNP_kDigNDF = s.kDigNDF;
  m.MlkNP_kOthAA = s.kOthAA;
  m.MlkNP_kNEAA = s.kNEAA;
  m.MlkNP_kDEStIn = s.kDEStIn;
  m.MlkNP_kDEFAIn = s.kDEFAIn;
  m.MlkNP_kDErOMIn = s.kDErOMIn;
  m.MlkNP_kDENDFIn = s.kDENDFIn;
  m.Abs_EAA2_g = m.Eqn_mPrt == 2   ? m.Abs_EAA2_RHILKM_g
                 : m.Eqn_mPrt == 3 ? m.Abs_EAA2_HILKMT_g
                                   : m.Abs_EAA2_HILKM_g;
  m.Abs_OthAA_g = m.Abs_neAA_g + m.Abs_Arg_g + m.Abs_Phe_g + m.Abs_Thr_g + m.Abs_Trp_g +
                  m.Abs_Val_g;

  const MilkProteinCoefficients k = adjustedMilkProteinCoefficients(set, m.Trg_MilkTP_RHA);
  m.MlkNP_fRHA = k.fRHA;
  for (std::size_t a = 0; a < 10; ++a) m.*kCoef[a] = k.k[a];
  m.MlkNP_kEAA2 = k.kEAA2;

  // The terms that do not depend on the amino acids' response.
  const double energyTerms = m.An_DEStIn * m.MlkNP_kDEStIn + m.An_DEFAIn * m.MlkNP_kDEFAIn +
                             m.An_DErOMIn * m.MlkNP_kDErOMIn + m.An_DENDFIn * m.MlkNP_kDENDFIn;
  const double common = m.MlkNP_Int + (m.An_BW - kC.bwReference) * m.MlkNP_kBW +
                        (m.An_DigNDF - kC.digNdfReference) * m.MlkNP_kDigNDF +
                        m.An_DEInp * m.MlkNP_kDEInp + m.Abs_neAA_g * m.MlkNP_kNEAA +
                        m.Abs_OthAA_g * m.MlkNP_kOthAA + energyTerms;
  double aaTerms = m.Abs_EAA2_g * m.MlkNP_kEAA2;
  for (std::size_t a = 0; a < 10; ++a) aaTerms += m.*kAbs[a] * m.*kCoef[a];
  m.Mlk_NP_NA_g = common + aaTerms;

  // The maximum: every amino acid at its peak response, Phe and Trp left out.
  double aaMax = 0;
  for (std::size_t a = 0; a < 10; ++a) {
    if (kAbs[a] != &NasemResult::Abs_Phe_g && kAbs[a] != &NasemResult::Abs_Trp_g) {
      aaMax += k.AAmax[a];
    }
  }
  m.Mlk_NP_Max_g = common + aaMax;
  m.Mlk_NP_NA_MaxFrac = m.Mlk_NP_Max_g == 0 ? 0 : m.Mlk_NP_NA_g / m.Mlk_NP_Max_g;
}

void milkOutputs(NasemResult& m) {
  const bool lactating = m.An_Type == "Lactating Cow";
  if (!lactating) m.Mlk_NP_NA_g = 0.0;
  m.Mlk_NP_User_g = m.Trg_MilkProd * 1000 * (m.Trg_MilkTPp / 100);
  m.Mlk_NP_User = m.Mlk_NP_User_g / 1000;
  if (m.Eqn_mPrt == 0) m.Mlk_NP_NA_g = m.Mlk_NP_User_g;
  m.Mlk_NP_NA = m.Mlk_NP_NA_g / 1000;
  m.Mlk_CP_g = m.Mlk_NP_NA_g / kC.tpPerCp;
  for (std::size_t a = 0; a < 10; ++a) m.*kMilkAA[a] = m.Mlk_NP_NA_g * (m.Mlk_AA_TP[a] / 100);

  m.An_LactDay_Mlk = m.An_LactDay <= kC.lactDayCap ? m.An_LactDay : kC.lactDayCap;
  m.Mlk_Fat_Pred_g = kC.fatInt + kC.fatLactDay * m.An_LactDay_Mlk +
                     kC.fatDmNoFa * (m.Dt_DMIn - m.Dt_FAIn) +
                     kC.fatC160 * m.Dt_DigC160In * 1000 + kC.fatC183 * m.Dt_DigC183In * 1000 +
                     kC.fatIle * m.Abs_Ile_g + kC.fatMet * m.Abs_Met_g;
  if (!lactating) m.Mlk_Fat_Pred_g = 0;
  m.Mlk_Fat_User = m.Trg_MilkProd * m.Trg_MilkFatp / 100;
  m.Mlk_Fat = m.Eqn_mFat == 0 ? m.Mlk_Fat_User : m.Mlk_Fat_Pred_g / 1000;

  m.Mlk_Prod_Pred = 0;
  m.Mlk_Prod = 0;
  if (lactating) {
    const double D = m.An_LactDay_Mlk - kC.lactDayMid;
    m.Mlk_Prod_Pred = kC.prodInt + kC.prodNP * m.Mlk_NP_NA + kC.prodFat * m.Mlk_Fat +
                      kC.prodDE * m.An_DEIn + kC.d1 * D + kC.d2 * D * D + kC.d3 * D * D * D +
                      kC.d4 * D * D * D * D + kC.parity * (m.An_Parity_rl - 1);
    m.Mlk_Prod_Pred += milkBreedCorrection(m.An_Breed);
    m.Mlk_Prod = m.Eqn_mProd == 1 ? m.Mlk_Prod_Pred : m.Trg_MilkProd;
  }
}

}  // namespace vexa::nasem
