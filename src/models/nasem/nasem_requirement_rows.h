#pragma once
// The requirement rows the NASEM evaluation window hands to the active problem (REQ_LCATLE,
// REQ_DRYCATLE, REQ_RHEIFER, REQ_CALF): what the evaluated ration supplies, per day, read back
// from the diet summary and vitamin tables of the evaluation and the dry matter fed. The
// dry-matter intake is a fixed value; energy, fibre, protein, minerals and vitamins lower limits;
// six minerals have an upper limit that is a share of the intake. 20 rows for a lactating or
// dry cow, 19 for a heifer, 14 for a calf, none for any other type.
#include <string>
#include <vector>

#include "common/requirement_row.h"
#include "models/nasem/nasem_report_table.h"

namespace vexa::nasem {

// `macro` is the evaluation's ADS_MAC_NUTRIENTS, `vitamins` its AMIN_WIT_REQ_DENSITY2 (column 4
// of rows 7 to 9 holds the requirements of vitamins A, D and E), `DF` the dry matter fed, kg/d.
std::vector<RequirementRow> nasemRequirementRows(const std::string& animalType,
                                                 const ReportTable& macro,
                                                 const ReportTable& vitamins, double DF);

}  // namespace vexa::nasem
