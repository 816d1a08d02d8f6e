#pragma once
// Adding the nutrients checked in an add-nutrient picker. The picker has opened the nutrient
// definitions (nutrientDescSrv) and the reference matrix (referenceMatrixServer) and hands over what it read of
// them. Each new nutrient becomes a name, a unit, a nutrient row and a row of the active matrix
// with one value per feed, appended after every nutrient already there. A feed of the problem
// that the matrix lacks is put to the user once through the matching dialog: matched (the feed
// takes the matrix feed's key), skipped (the feed leaves the problem) or cancelled. Cancel
// leaves the active problem exactly as it was before the adding began.
#include <string>
#include <vector>

#include "dialogs/picked_feeds.h"

namespace vexa::dialogs {

// What the picker read when it opened.
struct NutrientSource {
  FeedProfile profile = FeedProfile::Standard;
  // The offered nutrients in the order of the definition table: short name and unit.
  std::vector<std::string> names;
  std::vector<std::string> units;
  // The matrix's feed keys (names, or INRA codes) and their record numbers, in record order.
  std::vector<std::string> feedKeys;
  std::vector<long> feedRecords;
};

// `selected`: positions (from 1) into the offered list, in list order. True when every
// selected nutrient was dealt with (those already in the problem are passed over); false after
// Cancel in a matching dialog, the active problem then unchanged.
bool addNutrientsToProblem(const NutrientSource& source, std::vector<int> selected);

}  // namespace vexa::dialogs
