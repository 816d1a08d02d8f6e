// The last steps of the main stage: amino-acid requirements at the entered milk protein and the
// terms of the milk-protein prediction; methane, manure and excretion; the milk allowance table
// of a lactating cow.
#include "models/nasem/nasem_report_cells.h"
#include "models/nasem/nasem_stages.h"
#include "platform/rt/strings.h"

namespace vexa::nasem {

namespace {

using Var = double NasemResult::*;

struct AminoAcidAtEntered {
  Var urEnd, feMetab, scrf, gest, body, reqNA, effTrg, abs, coef;
  Var milkUser, reqUser, trgUser, effNA, effUser, contribution;
};
#define NASEM_AA(AA, effTrg, trgUser)                                                       \
  AminoAcidAtEntered {                                                                      \
    &NasemResult::Ur_##AA##End_g, &NasemResult::Fe_##AA##Metab_g,                           \
        &NasemResult::Scrf_##AA##_g, &NasemResult::Gest_##AA##_g,                           \
        &NasemResult::Body_##AA##Gain_g, &NasemResult::An_##AA##_ReqNA, effTrg,             \
        &NasemResult::Abs_##AA##_g, &NasemResult::MlkNP_k##AA, &NasemResult::Mlk_##AA##_User, \
        &NasemResult::An_##AA##_ReqUser, trgUser, &NasemResult::An_##AA##_EffNA,            \
        &NasemResult::An_##AA##_EffUser, &NasemResult::Mlk_NP_Abs##AA                       \
  }
#define NASEM_AA_T(AA) NASEM_AA(AA, &NasemResult::An_##AA##_EffTrg, &NasemResult::Abs_##AA##_TrgUser)
// Arg has no target efficiency and no target supply.
const AminoAcidAtEntered kAA[10] = {
    NASEM_AA(Arg, nullptr, nullptr), NASEM_AA_T(His), NASEM_AA_T(Ile), NASEM_AA_T(Leu),
    NASEM_AA_T(Lys), NASEM_AA_T(Met), NASEM_AA_T(Phe), NASEM_AA_T(Thr), NASEM_AA_T(Trp),
    NASEM_AA_T(Val)};
#undef NASEM_AA_T
#undef NASEM_AA

struct ExcretionConstants {
  double ch4Energy = 55.5 / 4.184;  // Mcal per kg of methane
  double ch4Litres = 1497;          // L per kg of methane
  double manInt = -28.3, manDMI = 3.6, manK = 12.4;
  double vsDMI = 0.364, vsNDF = 0.026, vsCP = -0.078;
  double urNPerUrine = 0.45;        // share of N in the urinary solids
};
constexpr ExcretionConstants kC{};

double ratioOr0(double part, double whole) { return whole == 0 ? 0 : part / whole; }

}  // namespace

// Mlk_AA_TP is read by the position a, so its entry at a is taken as the share of the amino acid
// kAA[a]; the order of kAA and of Mlk_AA_TP must stay in step.
void aminoAcidRequirementsAtEnteredMilk(NasemResult& m) {
  for (std::size_t a = 0; a < 10; ++a) {
    const AminoAcidAtEntered& x = kAA[a];
    // The amino acid in milk at the entered milk protein, in g: for example 1000 g of milk protein
    // with a share of 7.6 % gives 76 g.
    m.*x.milkUser = m.Mlk_NP_User_g * m.Mlk_AA_TP[a] / 100.0;
    // The requirement at the entered milk protein is the plain sum of its uses, each taken at full
    // efficiency.
    m.*x.reqUser = m.*x.milkUser + m.*x.scrf + m.*x.feMetab + m.*x.urEnd + m.*x.gest + m.*x.body;
  }
  for (const AminoAcidAtEntered& x : kAA) {
    // Arg's target members are null, so it is skipped before any dereference of effTrg or trgUser.
    if (!x.trgUser) continue;
    // Milk, scurf and fecal use go through the target efficiency, urinary endogenous loss is taken
    // as it is, and gestation and gain go through Ky and Kg; a zero efficiency makes its term 0
    // rather than dividing by zero.
    m.*x.trgUser = ratioOr0(m.*x.milkUser + m.*x.scrf + m.*x.feMetab, m.*x.effTrg) + m.*x.urEnd +
                   ratioOr0(m.*x.gest, m.Ky_MP_NP_Trg) + ratioOr0(m.*x.body, m.Kg_MP_NP_Trg);
  }
  m.Mlk_NP_DENonP = m.An_DEInp * m.MlkNP_kDEInp;
  // Digested NDF is centred at 17.06 before its coefficient, so a diet at exactly 17.06 adds
  // nothing to the prediction.
  m.Mlk_NP_DigNDF = (m.An_DigNDF - 17.06) * m.MlkNP_kDigNDF;
  for (const AminoAcidAtEntered& x : kAA) m.*x.contribution = m.*x.abs * m.*x.coef;
  m.Mlk_NP_AbsEAA = m.Abs_EAA2_g * m.MlkNP_kEAA2;
  m.Mlk_NP_AbsOthAA = m.Abs_OthAA_g * m.MlkNP_kOthAA;
  // Efficiency of the absorbed supply left after urinary and gestation use.
  auto available = [&](const AminoAcidAtEntered& x) {
    // An efficiency of 0 for gestation makes its term 0, which leaves more of the supply
    // available.
    return m.*x.abs - m.*x.urEnd - ratioOr0(m.*x.gest, m.Ky_MP_NP_Trg);
  };
  for (const AminoAcidAtEntered& x : kAA) {
    // Efficiency at the nutrient-allowable requirement; 0 when nothing is left available, so a
    // supply used up by urine and gestation never divides by zero.
    m.*x.effNA = ratioOr0(m.*x.reqNA - m.*x.gest - m.*x.urEnd, available(x));
  }
  for (const AminoAcidAtEntered& x : kAA) {
    m.*x.effUser = ratioOr0(m.*x.reqUser - m.*x.gest - m.*x.urEnd, available(x));
  }
}

// Other types get -28.3 + 3.6 x DMI + 12.4 x Dt_K; for DMI 25 and Dt_K 1.5 that is -28.3 + 90 +
// 18.6 = 80.3.
double wetManure(std::string_view An_Type, double An_DMIn, double Dt_K) {
  return An_Type == "Calf" ? 0.0 : kC.manInt + kC.manDMI * An_DMIn + kC.manK * Dt_K;
}

void methaneAndExcretion(NasemResult& m) {
  const bool calf = m.An_Type == "Calf";
  m.Env_CH4_g = m.An_GasEOut / kC.ch4Energy * 1000;
  m.Env_CH4_L = m.Env_CH4_g / 1000 * kC.ch4Litres;
  // Per-milk values use ratioOr0, so an animal with no milk gets 0 rather than a division by zero.
  m.Env_CH4_g_Mlk = ratioOr0(m.Env_CH4_g, m.Mlk_Prod);
  m.Env_CH4_L_Mlk = ratioOr0(m.Env_CH4_L, m.Mlk_Prod);
  m.Man_out = wetManure(m.An_Type, m.An_DMIn, m.Dt_K);
  // Set for calves so that a reader of Man_out can tell the 0 from wetManure apart from a computed
  // manure output.
  m.Man_out_none = calf;
  m.Man_VolSld = kC.vsDMI * (m.Dt_DMIn + m.InfRum_DMIn + m.InfSI_DMIn) + kC.vsNDF * m.An_NDF +
                 kC.vsCP * m.An_CP;
  m.Man_VolSld_Mlk = ratioOr0(m.Man_VolSld, m.Mlk_Prod);
  m.Man_N_out = m.An_NIn_g - m.An_N_Ret;
  // The macro minerals are summed as they stand, and the trace minerals are scaled down by 1000
  // before they are added.
  m.Man_Min_out_g = (m.Man_Ca_out + m.Man_P_out + m.Man_Mg_out + m.Man_K_out + m.Man_Na_out +
                     m.Man_Cl_out) +
                    (m.Man_Cu_out + m.Man_Fe_out + m.Man_Mn_out + m.Man_Zn_out) / 1000;
  // A calf has no wet-manure output, so it has no manure water either (never a negative one).
  m.Man_Wa_out = calf ? 0.0
                      : m.Man_out - m.Fe_OM - m.Ur_Nout_g / kC.urNPerUrine / 1000 -
                            m.Man_Min_out_g / 1000;
  m.An_Wa_Mlk = ratioOr0(m.An_WaIn, m.Mlk_Prod);
  m.Man_Wa_Mlk = ratioOr0(m.Man_Wa_out, m.Mlk_Prod);
}

// Only a lactating cow gets the table; for any other type allowableMilkTable is not touched.
void milkAllowanceTable(NasemResult& m) {
  if (m.An_Type != "Lactating Cow") return;
  using Row = ReportRow;
  // Nine underscores, matching the width of the value and unit columns.
  const std::string columnRule = "_" + rt::Replicate("_", 8);
  const Row rule{rt::Replicate("_", 37), columnRule, columnRule};
  // Each row holds the item padded to 37 characters, the value 8 wide with 2 decimals, and the
  // unit.
  auto row = [](const char* item, double value) {
    return Row{rt::PadR(item, 37), cells::number(value, 8, 2), rt::PadR("kg/d", 8)};
  };
  // emplace starts a new table, so a second call rebuilds it rather than appending rows to the
  // first.
  ReportTable& t = m.tables.allowableMilkTable.emplace();
  t.push_back(rule);
  t.push_back(Row{rt::PadR("Item", 37), rt::PadC("Value", 8), rt::PadR("Unit", 8)});
  t.push_back(rule);
  t.push_back(row("Milk, NEL Allowable", m.Mlk_Prod_NEalow));
  t.push_back(row("Milk, MP Allowable", m.Mlk_Prod_MPalow));
  // Rows 6 to 8: what the nutrient supply predicts (milk yield, true protein and fat).
  t.push_back(row("Milk Production, Nutrient Predicted", m.Mlk_Prod_Pred));
  t.push_back(row("Milk True Protein, Nutrient Predicted", m.Mlk_NP_NA));
  // Fat is predicted in g and shown in kg/d like the other rows.
  t.push_back(row("Milk Fat, Nutrient Predicted", m.Mlk_Fat_Pred_g / 1000));
  t.push_back(rule);
}

}  // namespace vexa::nasem
