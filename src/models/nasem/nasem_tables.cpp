#include "models/nasem/nasem_tables.h"

#include <algorithm>
#include <unordered_set>

namespace vexa::nasem {

namespace {

// Trims spaces and tabs only; text that is all blanks gives an empty view. For example, "
// Fd_CP\t" gives "Fd_CP".
std::string_view trimView(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

// Marks which key columns are text columns; Fd_Index, Fd_Conc and Fd_Price become numeric.
const std::unordered_set<std::string>& keyTextColumns() {
  static const std::unordered_set<std::string> names{"UID", "Fd_Name", "Fd_Categry", "Fd_Type"};
  return names;
}

}  // namespace

// Only text is trimmed; what is compared as given. So " Forage " matches "Forage", but "Forage"
// never matches " Forage".
bool sameText(std::string_view text, std::string_view what) { return trimView(text) == what; }

// buildFeedAndDietTables adds these first, so they take the names before any library column can.
const std::vector<std::string>& feedKeyColumns() {
  static const std::vector<std::string> names{"UID",     "Fd_Index", "Fd_Name", "Fd_Categry",
                                              "Fd_Type", "Fd_Conc",  "Fd_Price"};
  return names;
}

// An_StatePhys is the only text column here and is filled with 15 blanks. A name the library
// nutrients already took is not added again.
const std::vector<std::string>& feedComputedColumns() {
  static const std::vector<std::string> names{
      "Fd_acS",        "Fd_acCo",         "Fd_acI",         "Fd_acSe",      "Fd_TP",
      "Fd_fHydr_FA",   "Fd_FAhydr",       "Fd_NFC",         "Fd_rOM",       "Fd_For",
      "Fd_ForWet",     "Fd_ForDry",       "Fd_Past",        "Fd_dcrOM",     "Fd_OM",
      "Fd_RDP",        "Fd_RUP",          "Fd_idRUP",       "Fd_rdcRUPB",   "Fd_Fe_RUPout",
      "Fd_DE_base_1",  "Fd_DE_base_2",    "Use_DNDF_IV",    "TT_dcFdNDF_Lg", "TT_dcFdNDF_Base",
      "TT_dcFdNDF_48h", "TT_dcFdFA",      "Fd_DE_ClfLiq",   "Fd_ME_ClfLiq", "Fd_LiqClf",
      "Fd_ForNDF",     "Fd_NDFnf",        "Fd_NPNCP",       "Fd_NPN",       "Fd_NPNDM",
      "Fd_GE",         "Fd_DigrOMt",      "Fd_DigrOMa",     "Fd_DigWSC",    "Fd_DigSt",
      "Fd_Argt_CP",    "Fd_Hist_CP",      "Fd_Ilet_CP",     "Fd_Leut_CP",   "Fd_Lyst_CP",
      "Fd_Mett_CP",    "Fd_Phet_CP",      "Fd_Thrt_CP",     "Fd_Trpt_CP",   "Fd_Valt_CP",
      "An_StatePhys"};
  return names;
}

// Every diet column is numeric and has one record per feed row.
const std::vector<std::string>& dietColumns() {
  static const std::vector<std::string> names{
      "Fd_NFCIn",        "Fd_DEIn_base",    "Fd_DEIn_base_ClfDry", "Dt_DMIn_ClfLiq",
      "Fd_rOMIn",        "Fd_DigNDFIn_Base", "Fd_DMIn_ClfFor",     "Fd_DMInp",
      "Fd_DMIn",         "Fd_AFIn",         "Fd_AFInp",            "Fd_CaIn",
      "Fd_PIn",          "Fd_PinorgIn",     "Fd_PorgIn",           "Fd_NaIn",
      "Fd_MgIn",         "Fd_MgIn_min",     "Fd_KIn",              "Fd_ClIn",
      "Fd_SIn",          "Fd_CoIn",         "Fd_CrIn",             "Fd_CuIn",
      "Fd_FeIn",         "Fd_IIn",          "Fd_MnIn",             "Fd_MoIn",
      "Fd_SeIn",         "Fd_ZnIn",         "Fd_VitAIn",           "Fd_VitDIn",
      "Fd_VitEIn",       "Fd_CholineIn",    "Fd_BiotinIn",         "Fd_NiacinIn",
      "Fd_B_CaroteneIn", "Fd_LgIn",         "Fd_ConcIn",           "Fd_ForIn",
      "Fd_ADFIn",        "Fd_NDFIn",        "Fd_StIn",             "Fd_WSCIn",
      "Fd_DigrOMtIn",    "Fd_DigWSCIn",     "Fd_DigrOMaIn",        "Fd_DigStIn_Base",
      "Fd_ForWetIn",     "Fd_ForDryIn",     "Fd_PastIn",           "Fd_CPIn",
      "Fd_TPIn",         "Fd_NPNCPIn",      "Fd_NPNIn",            "Fd_NPNDMIn",
      "Fd_CPAIn",        "Fd_CPBIn",        "Fd_CPBIn_For",        "Fd_CPBIn_Conc",
      "Fd_CPCIn",        "Fd_CPIn_ClfLiq",  "Fd_CPIn_ClfDry",      "Fd_DMIn_ClfLiq",
      "Fd_DEIn_base_ClfLiq", "Fd_RUPBIn",   "Fd_RUPIn",            "Fd_idRUPIn",
      "Fd_CFatIn",       "Fd_FAIn",         "Fd_FAhydrIn",         "Fd_C120In",
      "Fd_C140In",       "Fd_C160In",       "Fd_C161In",           "Fd_C180In",
      "Fd_C181tIn",      "Fd_C181cIn",      "Fd_C182In",           "Fd_C183In",
      "Fd_OtherFAIn",    "Fd_AshIn",        "Fd_OMIn",             "Fd_GEIn",
      "Fd_DigFAIn",      "Fd_DigC120In",    "Fd_DigC140In",        "Fd_DigC160In",
      "Fd_DigC161In",    "Fd_DigC180In",    "Fd_DigC181tIn",       "Fd_DigC181cIn",
      "Fd_DigC182In",    "Fd_DigC183In",    "Fd_DigOtherFAIn",     "Fd_ArgIn",
      "Fd_HisIn",        "Fd_IleIn",        "Fd_LeuIn",            "Fd_LysIn",
      "Fd_MetIn",        "Fd_PheIn",        "Fd_ThrIn",            "Fd_TrpIn",
      "Fd_ValIn",        "Fd_ArgRUPIn",     "Fd_HisRUPIn",         "Fd_IleRUPIn",
      "Fd_LeuRUPIn",     "Fd_LysRUPIn",     "Fd_MetRUPIn",         "Fd_PheRUPIn",
      "Fd_ThrRUPIn",     "Fd_TrpRUPIn",     "Fd_ValRUPIn",         "Fd_IdArgRUPIn",
      "Fd_IdHisRUPIn",   "Fd_IdIleRUPIn",   "Fd_IdLeuRUPIn",       "Fd_IdLysRUPIn",
      "Fd_IdMetRUPIn",   "Fd_IdPheRUPIn",   "Fd_IdThrRUPIn",       "Fd_IdTrpRUPIn",
      "Fd_IdValRUPIn",   "Fd_absCaIn",      "Fd_absPIn",           "Fd_absNaIn",
      "Fd_absKIn",       "Fd_absClIn",      "Fd_absCoIn",          "Fd_absCuIn",
      "Fd_absFeIn",      "Fd_absMnIn",      "Fd_absZnIn"};
  return names;
}

// The first name must be the text column Inf_Location, because buildInfusionTable adds the front
// entry as text and the rest as numbers.
const std::vector<std::string>& infusionColumns() {
  static const std::vector<std::string> names{
      "Inf_Location", "Inf_DM_g",   "Inf_St_g",      "Inf_NDF_g",     "Inf_ADF_g",
      "Inf_Glc_g",    "Inf_CP_g",   "Inf_NPNCP_g",   "Inf_Rum",       "Inf_CPARum_CP",
      "Inf_CPBRum_CP", "Inf_CPCRum_CP", "Inf_KdCPB", "Inf_dcRUP",     "Inf_FA_g",
      "Inf_Ash_g",    "Inf_VFA_g",  "Inf_ttdcSt",    "Inf_SI",        "Inf_Art",
      "Inf_Acet_g",   "Inf_Prop_g", "Inf_Butr_g",    "Inf_Arg_g",     "Inf_His_g",
      "Inf_Ile_g",    "Inf_Leu_g",  "Inf_Lys_g",     "Inf_Met_g",     "Inf_Phe_g",
      "Inf_Thr_g",    "Inf_Trp_g",  "Inf_Val_g"};
  return names;
}

// One infusion row per site, in this order; the row index follows the position in this list.
const std::vector<std::string>& infusionSites() {
  static const std::vector<std::string> names{"Rumen",    "Abomasum",     "Duodenum", "Jugular",
                                              "Arterial", "Iliac Artery", "Blood"};
  return names;
}

const std::vector<std::string>& requiredLibraryColumns() {
  static const std::vector<std::string> names{
      // fibre, energy, intake and composition
      "Fd_DM", "Fd_NDF", "Fd_ADF", "Fd_Lg", "Fd_DNDF48", "Fd_CP", "Fd_FA", "Fd_St", "Fd_Ash",
      "Fd_WSC", "Fd_NDFIP", "Fd_NPN_CP", "Fd_CPARU_A", "Fd_CPBRU_B", "Fd_CPCRU_C", "Fd_KdRUP",
      "Fd_DE_base", "Fd_dcFA", "Fd_dcRUP", "Fd_dcSt",
      // essential amino acids, % of CP
      "Fd_Arg_CP", "Fd_His_CP", "Fd_Ile_CP", "Fd_Leu_CP", "Fd_Lys_CP", "Fd_Met_CP", "Fd_Phe_CP",
      "Fd_Thr_CP", "Fd_Trp_CP", "Fd_Val_CP",
      // fatty-acid profile, % of fatty acids
      "Fd_C120_FA", "Fd_C140_FA", "Fd_C160_FA", "Fd_C161_FA", "Fd_C180_FA", "FdC181t_FA",
      "FdC181c_FA", "Fd_C182_FA", "Fd_C183_FA", "Fd_OFA_FA",
      // minerals and vitamins
      "Fd_Ca", "Fd_P", "Fd_Na", "Fd_Mg", "Fd_K", "Fd_Cl", "Fd_S", "Fd_Co", "Fd_Cr", "Fd_Cu",
      "Fd_Fe", "Fd_I", "Fd_Mn", "Fd_Se", "Fd_Zn", "Fd_VitA", "Fd_VitD", "Fd_VitE",
      "Fd_Choline", "Fd_Biotin", "Fd_Niacin", "Fd_BCarotn",
      // absorption coefficients (fractions) and the forms of phosphorus (% of P)
      "Fd_acCa", "Fd_acPtot", "Fd_acNa", "Fd_acK", "Fd_acCl", "Fd_acCu", "Fd_acFe", "Fd_acMn",
      "Fd_acZn", "Fd_Pinor_P", "Fd_Porg_P"};
  return names;
}

// seen starts with the key columns, so a library column named like a key is skipped; those columns
// are filled from the row's own fields. Blank names are dropped, and a repeat after trimming keeps
// its first position. source keeps the original index, so values line up with row.values. For
// example, {"Fd_DM", " Fd_DM", "", "Fd_Name", "Fd_CP"} gives Fd_DM from 0 and Fd_CP from 4.
std::vector<NutrientColumn> nutrientColumns(const std::vector<std::string>& shortNames) {
  std::unordered_set<std::string> seen(feedKeyColumns().begin(), feedKeyColumns().end());
  std::vector<NutrientColumn> out;
  for (std::size_t i = 0; i < shortNames.size(); ++i) {
    const std::string name(trimView(shortNames[i]));
    if (name.empty() || !seen.insert(name).second) continue;
    out.push_back({name, i});
  }
  return out;
}

void buildFeedAndDietTables(const NasemInput& input, NasemTable& feed, NasemTable& diet,
                      std::vector<std::string>& notes) {
  // Both tables are rebuilt from scratch, so no column or value of an earlier run remains.
  feed = NasemTable("Tbl_Feed");
  for (const auto& key : feedKeyColumns()) {
    if (keyTextColumns().count(key)) {
      feed.addText(key);
    } else {
      feed.addNumber(key);
    }
  }
  const auto nutrients = nutrientColumns(input.Fd_ShortNames);
  for (const auto& n : nutrients) feed.addNumber(n.name);
  for (const auto& name : feedComputedColumns()) {
    // When a nutrient column already has the name, add returns false. That column keeps its
    // library values and is the one the stages compute into.
    const bool added = name == "An_StatePhys" ? feed.addText(name, std::string(15, ' '))
                                              : feed.addNumber(name);
    if (!added) {
      notes.push_back(name + ": the feed table already has a column of this name; the stages "
                             "use that column.");
    }
  }

  // One feed record per library row; the diet table gets the same count so that record n of each
  // belongs to the same feed.
  const std::size_t rows = input.Fd_LibRows.size();
  feed.resize(rows);
  // The references are taken only after every column exists, because adding a column can
  // reallocate the column vectors.
  auto& uid = feed.text("UID");
  auto& index = feed.num("Fd_Index");
  auto& fdName = feed.text("Fd_Name");
  auto& category = feed.text("Fd_Categry");
  auto& type = feed.text("Fd_Type");
  auto& conc = feed.num("Fd_Conc");
  // Column pointers are fetched once, so the row loop does no name lookups.
  std::vector<std::vector<double>*> nutrientCells;
  nutrientCells.reserve(nutrients.size());
  for (const auto& n : nutrients) nutrientCells.push_back(&feed.num(n.name));
  for (std::size_t r = 0; r < rows; ++r) {
    const NasemFeedRow& row = input.Fd_LibRows[r];
    uid[r] = row.UID;
    index[r] = row.Fd_Index;
    fdName[r] = row.Fd_Name;
    category[r] = row.Fd_Categry;
    type[r] = row.Fd_Type;
    conc[r] = row.Fd_Conc;
    for (std::size_t c = 0; c < nutrients.size(); ++c) {
      const std::size_t source = nutrients[c].source;
      (*nutrientCells[c])[r] = source < row.values.size() ? row.values[source] : 0.0;
    }
  }

  diet = NasemTable("Tbl_Diet");
  for (const auto& name : dietColumns()) diet.addNumber(name);
  diet.resize(rows);
}

// Rebuilt from scratch: a text location column, then the numeric columns, and one row per infusion
// site.
void buildInfusionTable(NasemTable& inf) {
  inf = NasemTable("Tbl_Inf");
  const auto& columns = infusionColumns();
  inf.addText(columns.front());
  for (std::size_t i = 1; i < columns.size(); ++i) inf.addNumber(columns[i]);
  inf.resize(infusionSites().size());
  auto& location = inf.text("Inf_Location");
  // The copy fits because resize made the location column exactly as long as the site list.
  std::copy(infusionSites().begin(), infusionSites().end(), location.begin());
}

}  // namespace vexa::nasem
