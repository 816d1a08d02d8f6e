#include "app/navbar/navigation_table.h"

namespace vexa::navbar {

const std::vector<NavigationGroup>& navigationGroups() {
  static const std::vector<NavigationGroup> groups = {
      {"AKTIF_PROBLEM_GIRISLERI",
       "Active Problem Entries",
       {{"YM_GIRIS", "Feed Ingredient Data", 1, false},
        {"BM_GIRIS", "Nutrient Data", 2, false},
        {"AMAT_GIRIS", "Active Matrix Writing", 3, false},
        {"BMO_GIRIS", "Nutrient Ratios", 4, false},
        {"YMG_GIRIS", "Feed Ingredient Groups", 5, false}}},
      {"IKILI_PENCERELER",
       "Dual Entry Windows",
       {{"YM_BM_GIRIS", "Feed Ingredient + Nutrient", 6, false},
        {"BM_BMO_GIRIS", "Nutrient + Nut. Ratios", 7, false},
        {"YM_YMG_GIRIS", "Feed Ingredient + Feed Ing. Groups", 8, false}}},
      {"COKLU_PENCERELER", "Multiple Entry Window", {{"KMPKTPENCERE", "Quadruple Data Entry Window", 19, false}}},
      {"COZUM",
       "Solution Processes",
       {{"OPTIMAL_COZUM", "Optimal", 9, false},
        {"MANUEL_COZUM", "Manual", 10, false},
        {"NRCSAMPLEFEED", "NRC-2001 Dairy", 11, true},
        {"NRC_NUT_REQ_REP", "NRC-NRQ Estimates", 12, true},
        {"INRA_NUT_REQ_REP", "INRA-NRQ Estimates", 14, true}}},
      {"VERI_RAPOR",
       "Data Reports",
       {{"AMATREPORT", "Active Matrix", 16, false}, {"HMFIATLIST", "Feed Ingredient Prices", 17, true}}},
  };
  return groups;
}

const std::vector<std::string>& navigationImageNames() {
  static const std::vector<std::string> names = {
      "ICON_DEPENSE", "ICON_COMPTES", "HALICO",   "ICON_AA",  "ICON_RECETTE", "YMBM2",   "BMBMO2",
      "YMYMG2",       "RUNMODE",      "RUNMODE2", "RUNMODE3", "RUNMODE4",     "RUNMODE5", "RUNMODE6",
      "RUNMODE7",     "REPORT1",      "REPORT2",  "REPORT3",  "DORTLUP"};
  return names;
}

}  // namespace vexa::navbar
