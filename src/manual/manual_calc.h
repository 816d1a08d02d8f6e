#pragma once
// Calculate of the manual formulation window over the rows of its two grids: the DM intake of
// every in-stock feed, the ration's totals (amount, cost, DM intake, nutrient supply), its
// dry-matter percentage and the differences to the requirements. The active problem is not
// read or written.
#include <string>
#include <vector>

#include "manual/manual_grids.h"

namespace vexa::manual {

enum class CalcStatus {
  Done,
  NoAmounts,   // every amount cell is empty
  NoDmColumn,  // no column whose caption begins with "DM"
};

inline constexpr const char* kNoAmountsText = "Feed ingredient quantities were not entered...";
inline constexpr const char* kNoDmColumnText =
    "No DM (%) entry\n\nTry again by entering the required data!";

// True when every row's amount is empty (out-of-stock rows count like the others).
bool feedAmountsEmpty(const Rows& feed);
// The first column (from 1) whose caption begins with "DM"; 0 when there is none.
int findDryMatterColumn(const std::vector<std::string>& captions);

// calculateRation on the rows: `stock` holds the in-stock flag of feed row n at n - 1 (a row
// beyond it counts as in stock); `dmColumn` is findDryMatterColumn of the feed grid. Writes the DM
// intake of the in-stock feeds, the totals row and the differences where a requirement is
// set. Nothing is written unless the result is Done. The cost total is the money of the
// amounts (kg as fed) at prices per a weight unit of `kilogramsPerPriceUnit` kg ("Ton": 1000).
CalcStatus calculateRation(Rows& feed, Rows& result, const std::vector<bool>& stock, int dmColumn,
                          double kilogramsPerPriceUnit = 1.0);

// A number as the grids hold it: rounded to 3 decimals, right-aligned in 11.
std::string gridNumber(double value);

}  // namespace vexa::manual
