#pragma once
// The evaluation report: the text SREPORT that the run builds from the results after its last
// step. writeEvaluationReport writes the heading and the sections that the report options (AREPOPTS) and the
// intake-estimate flag (LACTUAL) ask for; each section builds its own text and appends it to
// SREPORT once, so a section called twice is written twice. Lines end in CR LF and their widths
// are counted in characters.
//
// Option numbers: 1 summary (the young calf's section for a calf), 2 energy and protein supply,
// 3 amino acids, 4 dry-matter intake, 5 maintenance, 6 growth, 7 target weights and gains,
// 8 pregnancy, 9 lactation, 10 reserves, 11 minerals and vitamins. The order of the sections is
// fixed: the heading, the summary, then the detail sections by option number.
#include "models/nrc2001/evaluation.h"

namespace vexa::nrc2001 {

// Builds SREPORT from nothing. The heading carries the date and time of appClock()'s wall
// time. An intake-estimate run writes the actual-ration section alone; a report run with no
// option leaves SREPORT empty.
void writeEvaluationReport(EvalResult& r);
// The detail sections of options 2 to 11 that AREPOPTS holds, in number order.
void writeDetailSections(EvalResult& r);

// The sections, each appending to SREPORT.
void writeSummarySection(EvalResult& r);
// The short report of an intake-estimate run; besides SREPORT it sets estimateDmi to the
// predicted intake of a lactating cow, a dry cow or a replacement heifer.
void writeIntakeEstimateSection(EvalResult& r);
void writeCalfSection(EvalResult& r);
void writeEnergyProteinSupplySection(EvalResult& r);
void writeAminoAcidSection(EvalResult& r);
void writeIntakeSection(EvalResult& r);
void writeMaintenanceSection(EvalResult& r);
void writeGrowthSection(EvalResult& r);
void writeTargetWeightsSection(EvalResult& r);
void writePregnancySection(EvalResult& r);
void writeLactationSection(EvalResult& r);
void writeReservesSection(EvalResult& r);
void writeMineralsVitaminsSection(EvalResult& r);

}  // namespace vexa::nrc2001
