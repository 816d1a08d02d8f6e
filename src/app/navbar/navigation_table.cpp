/*
 * Builds the navigation pane's tables once, as function-local statics, and returns const
 * references to them, so every caller shares the same vectors for the rest of the run.
 */
#include "app/navbar/navigation_table.h"

namespace vexa::navbar {

const std::vector<NavigationGroup>& navigationGroups() {
  // Image indices are 1-based into navigationImageNames: 19, the quadruple window's, is the last
  // name there, and no item uses 13, 15 or 18. Changing or reordering the names list moves every
  // item's picture.
  static const std::vector<NavigationGroup> groups = {
      {"ACTIVE_PROBLEM_ENTRIES",
       "Active Problem Entries",
       {{"FEED_ENTRY", "Feed Ingredient Data", 1, false},
        {"NUTRIENT_ENTRY", "Nutrient Data", 2, false},
        {"ACTIVEMATRIX_ENTRY", "Active Matrix Writing", 3, false},
        {"RATIO_ENTRY", "Nutrient Ratios", 4, false},
        {"FEEDGROUP_ENTRY", "Feed Ingredient Groups", 5, false}}},
      {"DUAL_WINDOWS",
       "Dual Entry Windows",
       {{"FEED_NUTRIENT_ENTRY", "Feed Ingredient + Nutrient", 6, false},
        {"NUTRIENT_RATIO_ENTRY", "Nutrient + Nut. Ratios", 7, false},
        {"FEED_FEEDGROUP_ENTRY", "Feed Ingredient + Feed Ing. Groups", 8, false}}},
      {"MULTIPLE_WINDOWS", "Multiple Entry Window", {{"QUADRUPLEWINDOW", "Quadruple Data Entry Window", 19, false}}},
      {"SOLUTIONS",
       "Solution Processes",
       {{"OPTIMAL_SOLUTION", "Optimal", 9, false},
        {"MANUAL_SOLUTION", "Manual", 10, false},
        {"NRCSAMPLEFEED", "NRC-2001 Dairy", 11, true},
        {"NRC_NUT_REQ_REP", "NRC-NRQ Estimates", 12, true},
        {"INRA_NUT_REQ_REP", "INRA-NRQ Estimates", 14, true}}},
      {"DATA_REPORT",
       "Data Reports",
       {{"ACTIVEMATRIXREPORT", "Active Matrix", 16, false}, {"ASFEDPRICELIST", "Feed Ingredient Prices", 17, true}}},
  };
  return groups;
}

const std::vector<std::string>& navigationImageNames() {
  // Position i in this list is image index i + 1, so nineteen names cover the largest index an
  // item uses.
  static const std::vector<std::string> names = {
      "ICON_DEPENSE", "ICON_COMPTES", "HALICO",   "ICON_AA",  "ICON_RECETTE", "YMBM2",   "BMBMO2",
      "YMYMG2",       "RUNMODE",      "RUNMODE2", "RUNMODE3", "RUNMODE4",     "RUNMODE5", "RUNMODE6",
      "RUNMODE7",     "REPORT1",      "REPORT2",  "REPORT3",  "DORTLUP"};
  return names;
}

}  // namespace vexa::navbar
