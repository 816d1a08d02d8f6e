#include "models/nasem/nasem_report_names.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "models/nasem/nasem_result.h"

namespace vexa::nasem {

namespace {

using Member = double NasemResult::*;

// Report name -> model name. "{A}" stands for each essential amino acid (Arg ... Val; "A9":
// His ... Val, Arg having no target), "{X}" for each mineral of the entry's list. A report name not listed is the model's own name.
struct Correspondence {
  const char* report;
  const char* model;
  const char* family = nullptr;  // "A"/"A9" amino acids, or the members a "{X}" entry covers
};

const Correspondence kCorrespondences[] = {
    // Entered performance: the report shows what was entered, not what the model predicts.
    {"Mlk_Prod", "Trg_MilkProd"},
    {"Mlk_Fat_pct", "Trg_MilkFatp"},
    {"Mlk_TP_pct", "Trg_MilkTPp"},
    {"Mlk_Lact_pct", "Trg_MilkLacp"},
    {"Mlk_TP_Out", "Mlk_NP_User"},
    {"An_305RHA_MlkTP", "Trg_MilkTP_RHA"},
    {"An_FrameGain", "Trg_FrmGain"},
    {"An_ReserveGain", "Trg_RsrvGain"},
    {"An_GrUterGain", "GrUter_BWgain"},
    {"An_BWGain", "Body_Gain"},
    // Diet summary
    {"An_NE", "An_NEL"},
    {"An_RUP_base", "An_RUP"},
    // Energy supply
    {"Ur_EOut", "Ur_DEout"},
    {"Ur_EOut_DMIn", "Ur_DE_DMIn"},
    {"Ur_EOut_GEIn", "Ur_DE_GEIn"},
    {"Ur_EOut_DEIn", "Ur_DE_DEIn"},
    {"Gas_EOut_DMIn", "An_GasE_DMIn"},
    {"Gas_EOut_GEIn", "An_GasE_GEIn"},
    {"Gas_EOut_DEIn", "An_GasE_DEIn"},
    {"An_MEIn_GEIn", "An_ME_GE"},
    {"An_MEIn_DEIn", "An_ME_DE"},
    {"An_NEIn", "An_NELIn"},
    {"An_NEIn_GEIn", "An_NEL_GE"},
    {"An_NEIn_DEIn", "An_NEL_DE"},
    {"An_NEIn_MEIn", "An_NEL_ME"},
    // Energy requirements
    {"An_NEmGraze", "An_NEm_Act_Graze"},
    {"Mlk_NEOut", "Trg_NEmilkOut"},
    {"Mlk_MEUse", "Trg_MEmilkUse"},
    {"Mlk_NE_DEIn", "Trg_NEmilk_DEIn"},
    {"Gest_MEUse", "Gest_MEuse"},
    {"Gest_NELUse", "Gest_NELuse"},
    {"Gest_NE_DEIn", "Gest_REgain_DEIn"},
    {"Frm_MEUse", "Frm_MEuse"},
    {"Frm_NELUse", "Frm_NELuse"},
    {"Frm_NE_DEIn", "Frm_NEgain_DEIn"},
    {"Rsrv_MEUse", "Rsrv_MEuse"},
    {"Rsrv_NELUse", "Rsrv_NELuse"},
    {"Rsrv_NE_DEIn", "Rsrv_NEgain_DEIn"},
    {"An_NEgain_MEIn", "Body_NEgain_MEIn"},
    {"An_NEBal", "An_NELBal"},
    {"An_MEUse", "An_MEuse"},
    // Digestible energy
    {"Fe_rOMEnd", "Fe_rOMend"},
    {"Fe_CPEnd", "Fe_CPend"},
    {"Fe_OMEnd", "Fe_OMend"},
    {"En_DigOMt", "An_DE_DigOMt"},
    // Protein supply and use
    {"Rum_RDPMiCPBal_g", "Rum_RDPBal_g"},
    {"An_MPMiCPIn", "Du_idMiTP"},
    {"An_MPRUPIn", "An_idRUPIn"},
    {"Body_MPUse_g", "Body_MPuse_g"},
    {"An_MPUse_MEUse", "An_MPuse_MEuse"},
    {"An_CPReqAlw_g", "An_CPReqNA_g"},
    {"Scrf_MP_g", "Scrf_MPuse_g"},
    {"Ur_NPEnd_g", "Ur_NPend_g"},
    {"Ur_MPEnd_g", "Ur_MPendUse_g"},
    {"Fe_NPMet_g", "Fe_TPend_g"},
    {"Fe_CPMet_g", "Fe_CPend_g"},
    {"Fe_MPMet_g", "Fe_MPendUse_g"},
    {"Frm_NPGain_g", "Frm_NPgain_g"},
    {"Frm_CPGain_g", "Frm_CPgain_g"},
    {"Frm_MPUse_g", "Frm_MPuse_g"},
    {"Rsrv_NPGain_g", "Rsrv_NPgain_g"},
    {"Rsrv_CPGain_g", "Rsrv_CPgain_g"},
    {"Rsrv_MPUse_g", "Rsrv_MPuse_g"},
    {"Gest_NP_g", "Gest_NPgain_g"},
    {"Gest_CP_g", "Gest_CPgain_g"},
    {"Gest_MPUse_g", "Gest_MPuse_g"},
    {"Mlk_NPUsr_g", "Mlk_NP_User_g"},
    {"Mlk_MPUseUsr_g", "Mlk_MPuse_User_g"},
    {"An_NPReqUsr_g", "An_NPReqUser_g"},
    {"An_MPReqUsr_g", "An_MPuse_User_g"},
    {"An_MPBalUsr_g", "An_MPBal_User_g"},
    {"An_MPEffUsr", "An_MPEffReq_User"},
    {"Mlk_NPAlw_g", "Mlk_NP_NA_g"},
    {"Mlk_MPUseAlw_g", "Mlk_MPuse_NA_g"},
    {"An_NPReqAlw_g", "An_NPReqNA_g"},
    {"An_MPReqAlw_g", "An_MPuse_NA_g"},
    {"An_MPBalAlw_g", "An_MPBal_NA_g"},
    {"An_MPEffAlw", "An_MPEffPred_NA"},
    // Milk-protein prediction: the absorbed EAA entering it is the variant the equation uses.
    {"Mlk_NPInt_g", "MlkNP_Int"},
    {"Mlk_NPcBW", "MlkNP_kBW"},
    {"Mlk_NPcDigNDF", "MlkNP_kDigNDF"},
    {"Mlk_NPDigNDF_g", "Mlk_NP_DigNDF"},
    {"Mlk_NPcDEInp", "MlkNP_kDEInp"},
    {"Mlk_NPDEInp_g", "Mlk_NP_DENonP"},
    {"Abs_EAA_g", "Abs_EAA2_g"},
    {"Mlk_NPcEAA", "MlkNP_kEAA2"},
    {"Mlk_NPEAA_g", "Mlk_NP_AbsEAA"},
    {"Mlk_NPcOthAA", "MlkNP_kOthAA"},
    {"Mlk_NPOthAA_g", "Mlk_NP_AbsOthAA"},
    {"Mlk_NPAlwToMax", "Mlk_NP_NA_MaxFrac"},
    {"Mlk_NPc{A}", "MlkNP_k{A}", "A"},
    {"Mlk_NP{A}_g", "Mlk_NP_Abs{A}", "A"},
    // Duodenal flows and absorbed amino acids
    {"Du_{A}RUP_g", "Dt_{A}RUPIn", "A"},
    {"Du_{A}Mic_g", "Du_{A}Mic", "A"},
    {"Du_{A}Endog_g", "Du_{A}EndP", "A"},
    {"Du_{A}_g", "Du_{A}", "A"},
    {"Du_{A}24h_g", "Du_{A}24h", "A"},
    {"Abs_{A}RUP_g", "Dt_Id{A}RUPIn", "A"},
    {"Abs_{A}Mic_g", "Du_Id{A}Mic", "A"},
    {"Trg_Abs{A}_g", "Abs_{A}_TrgUser", "A9"},
    // Amino-acid use and efficiency
    {"Mlk_{A}Alw_g", "Mlk_{A}_NA", "A"},
    {"Mlk_{A}Usr_g", "Mlk_{A}_User", "A"},
    {"An_{A}ReqAlw_g", "An_{A}_ReqNA", "A"},
    {"An_{A}ReqUsr_g", "An_{A}_ReqUser", "A"},
    {"Trg_{A}Eff", "An_{A}_EffTrg", "A9"},
    {"An_{A}EffAlw", "An_{A}_EffNA", "A"},
    {"An_{A}EffUsr", "An_{A}_EffUser", "A"},
    // Minerals: requirements, absorbed supply, balances and their parts
    {"Dt_{X}ReqDens", "Dt_{X}_ReqDens", "Ca P Mg Cl K Na Co Cu Fe Mn Zn S I Se"},
    {"An_{X}Req", "An_{X}_Req", "Ca P Mg Cl K Na Co Cu Fe Mn Zn S I Se"},
    {"An_{X}Bal", "An_{X}_Bal", "Ca P Mg Cl K Na Co Cu Fe Mn Zn S I Se"},
    {"Dt_abs{X}In", "Abs_{X}In", "Ca P Mg Cl K Na Co Cu Fe Mn Zn"},
    {"An_{X}Req_Fe", "Fe_{X}_m", "Ca P Mg Cl K Na Cu Fe Mn Zn"},
    {"An_{X}Req_Ur", "Ur_{X}_m", "P Mg K"},
    {"An_{X}Req_Gest", "Gest_{X}", "Ca P Mg Cl K Na Cu Fe Mn Zn"},
    {"An_{X}Req_Mlk", "Mlk_{X}", "Ca P Mg Cl K Na Cu Fe Mn Zn"},
    {"An_{X}Req_Gr", "Body_{X}_Gr", "Ca P Mg Cl K Na Cu Fe Mn Zn"},
    // Excretion: retained, faecal and urinary, retained per intake (the column is headed
    // "Retained /Intake" and holds that ratio, for nitrogen and every mineral alike).
    {"An_NIn", "An_NIn_g"},
    {"An_NRetn", "An_N_Ret"},
    {"An_NFeUr", "Man_N_out"},
    {"An_NRetn_In", "An_N_RetIn"},
    {"An_{X}Retn", "An_{X}_Ret", "Ca P Mg Cl K Na Cu Fe Mn Zn"},
    {"An_{X}FeUr", "Man_{X}_out", "Ca P Mg Cl K Na Cu Fe Mn Zn"},
    {"An_{X}Retn_In", "An_{X}_RetIn", "Ca P Mg Cl K Na Cu Fe Mn Zn"},
    // Water, manure and methane
    {"Man_WetOut", "Man_out"},
    {"Env_CH4g", "Env_CH4_g"},
    {"Env_CH4L", "Env_CH4_L"},
    {"An_WaIn_Mlk", "An_Wa_Mlk"},
    {"Env_CH4g_Mlk", "Env_CH4_g_Mlk"},
    {"Env_CH4L_Mlk", "Env_CH4_L_Mlk"},
    // Vitamins
    {"Dt_Vit{X}ReqDens", "Dt_Vit{X}_ReqDens", "A D E"},
    {"An_Vit{X}Req", "An_Vit{X}_Req", "A D E"},
    {"An_Vit{X}Bal", "An_Vit{X}_Bal", "A D E"},
};

const char* const kAminoAcids = "Arg His Ile Leu Lys Met Phe Thr Trp Val";

std::string replaced(std::string text, std::string_view placeholder, std::string_view by) {
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder)) {
    text.replace(at, placeholder.size(), by);
  }
  return text;
}

struct Lookup {
  std::unordered_map<std::string, Member> byModelName;
  std::unordered_map<std::string, Member> byReportName;
};

const Lookup& lookup() {
  static const Lookup table = [] {
    Lookup t;
#define NASEM_VAR(name) t.byModelName.emplace(#name, &NasemResult::name);
#include "models/nasem/nasem_variables.def"
#undef NASEM_VAR
    auto add = [&](const std::string& report, const std::string& model) {
      const auto it = t.byModelName.find(model);
      if (it == t.byModelName.end()) {
        throw std::logic_error("report name " + report + " corresponds to no model variable " +
                               model);
      }
      t.byReportName.emplace(report, it->second);
    };
    for (const Correspondence& c : kCorrespondences) {
      if (!c.family) {
        add(c.report, c.model);
        continue;
      }
      const std::string_view family = c.family;
      const bool aminoAcids = family == "A" || family == "A9";
      const std::string placeholder = aminoAcids ? "{A}" : "{X}";
      const std::string members = family == "A"    ? kAminoAcids
                                  : family == "A9" ? kAminoAcids + 4
                                                   : c.family;
      std::size_t from = 0;
      while (from < members.size()) {
        std::size_t to = members.find(' ', from);
        if (to == std::string::npos) to = members.size();
        const std::string member = members.substr(from, to - from);
        add(replaced(c.report, placeholder, member), replaced(c.model, placeholder, member));
        from = to + 1;
      }
    }
    return t;
  }();
  return table;
}

const Member* memberOf(std::string_view name) {
  const Lookup& t = lookup();
  const std::string key(name);
  if (auto it = t.byReportName.find(key); it != t.byReportName.end()) return &it->second;
  if (auto it = t.byModelName.find(key); it != t.byModelName.end()) return &it->second;
  return nullptr;
}

}  // namespace

double ReportValues::operator()(std::string_view name) const {
  const Member* member = memberOf(name);
  if (!member) throw std::out_of_range("the report reads an unknown value " + std::string(name));
  return m_.**member;
}

bool isReportName(std::string_view name) { return memberOf(name) != nullptr; }

}  // namespace vexa::nasem
