#pragma once
// Building the three tables of the NASEM model: the feed table (key columns, one column per
// NASEM nutrient short name, the computed feed columns), the diet table (per-feed daily
// amounts) and the infusion table (seven infusion sites, the first one all 0).
#include <string>
#include <string_view>
#include <vector>

#include "models/nasem/nasem_input.h"
#include "models/nasem/nasem_table.h"

namespace vexa::nasem {

// The seven key columns of the feed table, in order; the text ones are UID, Fd_Name,
// Fd_Categry and Fd_Type.
const std::vector<std::string>& feedKeyColumns();
// The 51 computed columns of the feed table, in order (the last, An_StatePhys, is text).
const std::vector<std::string>& feedComputedColumns();
// The 135 columns of the diet table, in order.
const std::vector<std::string>& dietColumns();
// The 33 columns of the infusion table, in order (the first, Inf_Location, is text).
const std::vector<std::string>& infusionColumns();
// The seven infusion sites, in record order.
const std::vector<std::string>& infusionSites();
// The library (short-name) columns that the calculation stages read; a ration whose short
// names lack one of them is refused before anything is computed.
const std::vector<std::string>& requiredLibraryColumns();

// The nutrient columns that a short-name list adds: names trimmed, empty and repeated names
// (also names of key columns) left out. For each added column, the index of its short name.
struct NutrientColumn {
  std::string name;
  std::size_t source = 0;
};
std::vector<NutrientColumn> nutrientColumns(const std::vector<std::string>& shortNames);

// buildFeedAndDietTables: builds the feed table over the rows and the diet table of as many records,
// all diet cells 0. A computed column whose name is already a library column is not added a
// second time (the stages then write the library column); a note for each such name is
// appended to `notes`.
void buildFeedAndDietTables(const NasemInput& input, NasemTable& feed, NasemTable& diet,
                      std::vector<std::string>& notes);

// buildInfusionTable: builds the infusion table, seven records named after the sites, every
// numeric cell 0.
void buildInfusionTable(NasemTable& inf);

// True when the text, with surrounding blanks removed, equals `what`.
bool sameText(std::string_view text, std::string_view what);

}  // namespace vexa::nasem
