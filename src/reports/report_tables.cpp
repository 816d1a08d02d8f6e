#include "reports/report_tables.h"

namespace vexa::reports {

ReportTables& reportTables() {
  static ReportTables tables;
  return tables;
}

void SETOZET(bool summary) {
  ReportTables& t = reportTables();
  t.G_HR_OZET = summary;
  for (CellTable* table :
       {&t.G_HB_SECYM, &t.G_HR_SECYM, &t.G_HB_SECMYM, &t.G_HR_SECMYM, &t.G_HB_BMLIM, &t.G_HR_BMLIM,
        &t.G_HB_BMOLIM, &t.G_HR_BMOLIM, &t.G_HB_YMLIM, &t.G_HR_YMLIM, &t.G_HB_GRPLIM,
        &t.G_HR_GRPLIM, &t.G_HB_EK, &t.G_HR_EK}) {
    table->clear();
  }
}

}  // namespace vexa::reports
