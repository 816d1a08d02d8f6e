// OUTPUT4: the protein detail that follows the growing cattle and cow reports in the detailed
// kind: the terms of the protein computation in seven blocks, with the report's Turkish labels.
#include "common/number_cells.h"
#include "models/nrc1989/report.h"

namespace vexa::nrc1989 {

namespace {

using reports::ReportText;
using reports::text::B;
using reports::text::C;
using reports::text::L;

// An amount: the label in 50 characters, the grams in 5 without decimals, " g".
void amount(ReportText& out, const char* label, double grams) {
  out.line(B(7) + L(label, 50) + widenedNumberText(grams, 5, 0) + " g");
}
// A share of protein consumption: the label in 51 characters (50 for the absorbed protein),
// "% ", the percentage in 5 with 2 decimals.
void share(ReportText& out, const char* label, double percent, int labelWidth = 51) {
  out.line(B(7) + L(label, labelWidth) + "% " + widenedNumberText(percent, 5, 2));
}

}  // namespace

void OUTPUT4(const Nrc1989Result& r, ReportText& out) {
  out.blank();
  amount(out, "EMİLEN YÜZEY PROTEİNİ:", r.NABSSCURFP);
  amount(out, "EMİLEN İDRAR PROTEİNİ:", r.NABSURINEP);
  amount(out, "EMİLEN YAŞAMA PAYI PROTEİNİ:", r.NABSMAINTP);
  amount(out, "EMİLEN METABOLİK FECAL PROTEİN:", r.NMFP);
  amount(out, "EMİLEN LAKTASYON PROTEİNİ:", r.NABSMILKP);
  amount(out, "EMİLEN GEBELİK (Conceptus) PROTEİNİ:", r.NABSPREGP);
  amount(out, "EMİLEN FARK (Difference) PROTEİNİ:", r.NDIFFP);
  amount(out, "EMİLEN TUTULAN (Retained) PROTEİN:", r.NABSRETP);
  amount(out, "EMİLEN İHTİYAÇ (Required) PROTEİNİ:", r.NABSREQP);
  out.blank();
  amount(out, "RUMENDE MEVCUT PROTEİN:", r.NRUMENAVP);
  amount(out, "BAKTERİYAL HAM PROTEİN: ", r.NBCP);
  amount(out, "NÜKLEİK HAM PROTEİN:", r.NNUCCP);
  amount(out, "BAKTERİYAL GERÇEK PROTEİN:", r.NBTP);
  amount(out, "SİNDİRİLEBİLİR BAKTERİYEL PROTEİN:", r.NDIGBTP);
  amount(out, "SİNDİRİLEBİLİR PARÇALANMAYAN PROTEİN:", r.NDIGUIP);
  amount(out, "RUMENDE PARÇALANMAYAN PROROTEİN:", r.NRUP);
  amount(out, "RUMENDE PARÇALANAN PROTEİN:", r.NRDP);
  amount(out, "PROTEİN TÜKETİMİ:", r.NPC);
  share(out, "EMİLEN PROTEİN/PROTEİN TÜKETİMİ:", r.NABSREQPPC, 50);
  out.blank();
  amount(out, "DÖKÜNTÜ (Scurf) PROTEİN:", r.NSCURFP);
  amount(out, "RUMEN INFLUX PROTEİN:", r.NINFLUXP);
  amount(out, "RUMEN EFFLUX PROTEİN:", r.NEFFLUXP);
  amount(out, "SİNDİRİLEBİLİR NÜKLEİK PROTEİN:", r.NDIGNUC);
  amount(out, "EMİLEN YAŞAMA PAYI PROTEiNİ:", r.NABSMAINTP);
  amount(out, "LAKTASYON PROTEİN ARTIŞI:", r.NMILKPINC);
  amount(out, "GEBELİK PROTEİN ARTIŞI:", r.NPREGPINC);
  amount(out, "TUTULAN PROTEİN ARTIŞI:", r.NRETPINC);
  amount(out, "İDRAR PROTEİNİ:", r.NURINEP);
  out.blank();
  amount(out, "SİNDİRİLMEYEN BAKTERİYEL PROTEİN:", r.NUNDIGBTP);
  amount(out, "SİNDİRİLMEYEN NÜKLEİK PROTEİN:", r.NUNDIGNUC);
  amount(out, "SİNDİRİLMEYEN UIP PROTEİN:", r.NUNDIGUIP);
  amount(out, "EMİLEN METABOLİK FECAL PROTEİN:", r.NMFP);
  amount(out, "FECAL PROTEİN:", r.NFECALP);
  out.blank();
  amount(out, "NET SÜT PROTEİNİ:", r.NNETMILKP);
  amount(out, "NET GEBELİK PROTEİNİ:", r.NNETPREGP);
  amount(out, "NET FARK (Difference) PROTEİNİ:", r.NDIFFP);
  amount(out, "NET TUTULAN PROTEİN:", r.NNETRETP);
  out.blank();
  share(out, "NET SÜT PROTEİNİ/PROTEİN TÜKETİMİ:", r.NNETMILKPPC);
  share(out, "NET GEBELİK PROTEİNİ/PROTEİN TÜKETİMİ:", r.NNETPREGPPC);
  share(out, "EMİLEN FARK (Difference) PROTEİNİ/PROTEİN TÜKETİMİ:", r.NDIFFPPC);
  share(out, "TUTULAN NET PROTEİN/PROTEİN TÜKETİMİ:", r.NNETRETPPC);
  share(out, "DÖKÜNTÜ (Scurf) PROTEİN/PROTEİN TÜKETİMİ:", r.NSCURFPPC);
  share(out, "İDRAR PROTEİNİ/PROTEİN TÜKETİMİ:", r.NURINEPPC);
  share(out, "FECAL PROTEİN/PROTEİN TÜKETİMİ:", r.NFECALPPC);
  out.blank();
  amount(out, "İNCE BARSAKTA HAM PROTEİN (NRC Tahmini):", r.NCPINTEST);
  amount(out, "İNCE BARSAKTA GERÇEK PROTEİN (NRC Tahmini):", r.NTPINTEST);
  amount(out, "İNCE BARSAKTA BEKLENEN GERÇEK PROTEİN (TAMMINGA):", r.NTPTAMMINGA);
  amount(out, "İNCE BARSAKTA BEKLENEN HAM PROTEİN (ROHR):", r.NCPROHR);
  amount(out, "İNCE BARSAKTA BEKLENEN HAM PROTEİN (JOURNET):", r.NCPJOURNET);
  amount(out, "İNCE BARSAKTA BEKLENEN HAM PROTEİN (VERİTE):", r.NCPVERITE);
  out.blank();
  out.line(C("<>", reports::kReportWidth));
}

}  // namespace vexa::nrc1989
