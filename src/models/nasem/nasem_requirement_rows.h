#pragma once
// The requirement rows the NASEM evaluation window hands to the active problem (lactatingCowRequirementRows,
// dryCowRequirementRows, heiferRequirementRows, calfRequirementRows): what the described animal needs per day, as the
// evaluation's report prints it, so that a problem solved to these rows meets the animal's needs
// and not the supply of the ration that happened to be evaluated.
//
// The dry-matter intake is the fixed intake evaluated. The energy is the report's total
// requirement at the entered milk ("Total Req. User Entred": NEL for a cow, ME for a heifer or a
// calf). The model sets its protein need as MP, which a least-cost problem cannot hold; it gets
// the protein rows that meet it (proteinHandover): the RDP of the evaluated ration, which feeds
// the rumen microbes, and the RUP that brings the rest of the MP need at the ration's own RUP
// digestibility, as lower limits, with their sum as the CP. A calf's MP is its digested CP: its
// CP is the MP need at the ration's CP per MP. Minerals are the required absorbed amounts over
// the diet's absorption, six with an upper limit that is a share of the intake; vitamins A, D
// and E the required IU per day. Nutrients the model sets no need for (nutrientsWithoutNeed:
// NDF, ADF, NFC, DCAD) are not handed over, and the window's transfer names them as kept, so
// that a problem keeps its own limits for them. 17 rows for a lactating or dry cow or a heifer,
// 14 for a calf, none for any other type.
#include <string>
#include <vector>

#include "common/requirement_row.h"
#include "models/nasem/nasem_report_table.h"

namespace vexa::nasem {

// The nutrients whose limits a transfer leaves to the problem.
std::vector<std::string> nutrientsWithoutNeed();

// The lines the transfer's question ends with when rows find no nutrient of the problem
// (`dropped`, their names): the needs the transfer will drop, and a word of warning when the
// energy need (NE_L, ME_RU or ME) is among them, since the ration then has no energy limit.
// Empty when nothing is dropped.
std::string droppedNeedsText(const std::vector<std::string>& dropped);

// The protein rows and what they assume, g/d.
struct ProteinHandover {
  bool fromMp = false;       // RDP and RUP from the MP need; false: the CP alone (a calf)
  double mpRequired_g = 0;   // MP required at the entered milk
  double mpMicrobial_g = 0;  // MP from the microbial CP of the evaluated ration
  double rupDigested = 0;    // the evaluated ration's MP from RUP per g of its RUP
  double RDP_g = 0;          // the evaluated ration's RDP
  double RUP_g = 0;          // (MP required - microbial MP) / rupDigested; below 0 when the
                             // microbial MP covers the need
  double CP_g = 0;           // RDP + RUP (not below RDP); a calf: cpPerMp x MP required
  double cpPerMp = 0;        // a calf: the ration's CP per MP
};
ProteinHandover proteinHandover(const std::string& animalType, const NasemReportTables& tables);
// The lines the report ends with: the CP handed over and what it assumes.
std::string proteinHandoverText(const ProteinHandover& protein);

// `tables` are the report tables of the evaluation (every table, whichever sections were
// printed), `DF` the dry matter fed, kg/d.
std::vector<RequirementRow> nasemRequirementRows(const std::string& animalType,
                                                 const NasemReportTables& tables, double DF);

// The same rows in requirementTable, with one note in needNotes per need the tables hold below 0 that
// the rows hand over as 0 (zeroNegativeNeeds), for the report to print.
RequirementResult nasemRequirements(const std::string& animalType, const NasemReportTables& tables,
                                    double DF);

}  // namespace vexa::nasem
