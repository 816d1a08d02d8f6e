#pragma once
// The report tables of a NASEM evaluation: rows of display text, each cell already padded to
// its column's width, so that a reader prints a row by joining its cells. The numbers were
// turned into text when the rows were built; the tables hold no numbers.
#include <optional>
#include <string>
#include <vector>

namespace vexa::nasem {

using ReportRow = std::vector<std::string>;
using ReportTable = std::vector<ReportRow>;

// The 21 tables of one evaluation, in the order of their declaration. The milk allowance table
// and the milk-protein prediction table exist only for a lactating cow; for any other animal
// type they are absent (not empty).
struct NasemReportTables {
  ReportTable AANIMAL_DESCRIP1;
  ReportTable AANIMAL_DESCRIP2;
  std::optional<ReportTable> AANIMAL_DESCRIP3;
  ReportTable AMIN_WIT_REQ_DENSITY;
  ReportTable AMIN_WIT_REQ_DENSITY2;
  ReportTable ADS_MAC_NUTRIENTS;
  ReportTable ADS_DIET_INGREDIENTS;
  ReportTable AING_MAC_NUT_CONTRUB;
  ReportTable AENERGY_SUPLAY;
  ReportTable ANEL_ME_REQUIR;
  ReportTable ANUTRI_CONTRIB_DE;
  ReportTable AFASCITES_SUPPLY;
  ReportTable AENVIRON_IMPACT;
  ReportTable AENVIRON_IMPACT2;
  ReportTable AING_MIN_CONTRUBUTION;
  ReportTable AING_MIN_CONTRUBUTION2;
  ReportTable APRT_AA_SUPP_REQUIR;
  ReportTable APRT_AA_SUPP_REQUIR2;
  std::optional<ReportTable> APRT_AA_SUPP_REQUIR3;
  ReportTable APRT_AA_SUPP_REQUIR4;
  ReportTable APRT_AA_SUPP_REQUIR5;
};

// The report sections 1 to 9 and the tables each prints (or, for the milk-protein prediction
// table of section 6, carries without printing).
inline constexpr int kReportSectionCount = 9;

// Replaces in `into` the tables of section `section` (1 to 9) by copies of those of `from`;
// any other number changes nothing.
void copySectionTables(const NasemReportTables& from, int section, NasemReportTables& into);

}  // namespace vexa::nasem
