/*
 * Keeps the program's one ReportTables as a function-local static, created on first use.
 * setSummary empties every caption and row table for each new report.
 */
#include "reports/report_tables.h"

namespace vexa::reports {

ReportTables& reportTables() {
  static ReportTables tables;
  return tables;
}

void setSummary(bool summary) {
  ReportTables& t = reportTables();
  t.summaryReport = summary;
  t.feedLimitUnit.clear();
  for (CellTable* table :
       {&t.selectedFeedCaptions, &t.selectedFeedRows, &t.unselectedFeedCaptions, &t.unselectedFeedRows, &t.nutrientLimitCaptions, &t.nutrientLimitRows,
        &t.ratioLimitCaptions, &t.ratioLimitRows, &t.feedLimitCaptions, &t.feedLimitRows, &t.groupLimitCaptions,
        &t.groupLimitRows, &t.extraCaptions, &t.extraRows}) {
    table->clear();
  }
}

}  // namespace vexa::reports
