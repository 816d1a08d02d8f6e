#pragma once
// The requirement rows the NASEM evaluation window hands to the active problem (REQ_LCATLE,
// REQ_DRYCATLE, REQ_RHEIFER, REQ_CALF): what the described animal needs per day, as the
// evaluation's report prints it, so that a problem solved to these rows meets the animal's needs
// and not the supply of the ration that happened to be evaluated.
//
// The dry-matter intake is the fixed intake evaluated. The energy is the report's total
// requirement at the entered milk ("Total Req. User Entred": NEL for a cow, ME for a heifer or a
// calf). The crude protein is the CP that supplies the required MP at the ration's own MP per CP
// (the model sets its protein needs as MP). Minerals are the required diet densities times the
// intake, six with an upper limit that is a share of the intake; vitamins A, D and E the required
// IU per day. Nutrients the model sets no need for (nutrientsWithoutNeed: NDF, ADF, NFC, RDP,
// RUP, DCAD) are not handed over, and the window's transfer names them as kept, so that a
// problem keeps its own limits for them. 15 rows for a lactating or dry cow or a heifer, 14 for
// a calf, none for any other type.
#include <string>
#include <vector>

#include "common/requirement_row.h"
#include "models/nasem/nasem_report_table.h"

namespace vexa::nasem {

// The nutrients whose limits a transfer leaves to the problem.
std::vector<std::string> nutrientsWithoutNeed();

// `tables` are the report tables of the evaluation (every table, whichever sections were
// printed), `DF` the dry matter fed, kg/d.
std::vector<RequirementRow> nasemRequirementRows(const std::string& animalType,
                                                 const NasemReportTables& tables, double DF);

// The same rows in ABMREQM, with one note in needNotes per need the tables hold below 0 that
// the rows hand over as 0 (zeroNegativeNeeds), for the report to print.
RequirementResult nasemRequirements(const std::string& animalType, const NasemReportTables& tables,
                                    double DF);

}  // namespace vexa::nasem
