// writeDetailedSection: the protein detail that follows the growing cattle and cow reports in the detailed
// kind: the terms of the protein computation in seven blocks, one labelled line each.
#include "common/number_cells.h"
#include "models/nrc1989/report.h"

namespace vexa::nrc1989 {

namespace {

using reports::ReportText;
using reports::text::blanks;
using reports::text::centred;
using reports::text::leftAligned;

// An amount: the label in 50 characters, the grams in 5 without decimals, " g".
void amount(ReportText& out, const char* label, double grams) {
  out.line(blanks(7) + leftAligned(label, 50) + widenedNumberText(grams, 5, 0) + " g");
}
// A share of protein consumption: the label in 51 characters (50 for the absorbed protein),
// "% ", the percentage in 5 with 2 decimals.
void share(ReportText& out, const char* label, double percent, int labelWidth = 51) {
  out.line(blanks(7) + leftAligned(label, labelWidth) + "% " + widenedNumberText(percent, 5, 2));
}

}  // namespace

// Reads only result fields, so it runs after CALC_ALLPROTEIN, whose last step has already turned
// the share fields into percentages. requirementReport calls it only for growing cattle and a cow
// in the detailed kind.
void writeDetailedSection(const Nrc1989Result& r, ReportText& out) {
  out.blank();
  // The absorbed needs: NABSREQP is maintenance, lactation, metabolic fecal, pregnancy, retained
  // and difference protein added up. The scurf and urinary lines are not separate terms: they are
  // already inside maintenance, which for a cow is also multiplied by her lactation factor.
  amount(out, "ABSORBED SCURF PROTEIN:", r.NABSSCURFP);
  amount(out, "ABSORBED URINARY PROTEIN:", r.NABSURINEP);
  amount(out, "ABSORBED MAINTENANCE PROTEIN:", r.NABSMAINTP);
  amount(out, "ABSORBED METABOLIC FECAL PROTEIN:", r.NMFP);
  amount(out, "ABSORBED LACTATION PROTEIN:", r.NABSMILKP);
  amount(out, "ABSORBED PREGNANCY (Conceptus) PROTEIN:", r.NABSPREGP);
  // The same NDIFFP is printed again below as net difference protein; differenceProtein never lets
  // it fall under its floor.
  amount(out, "ABSORBED DIFFERENCE PROTEIN:", r.NDIFFP);
  amount(out, "ABSORBED RETAINED PROTEIN:", r.NABSRETP);
  amount(out, "ABSORBED REQUIRED PROTEIN:", r.NABSREQP);
  out.blank();
  // The rumen side: nucleic protein is bacterial crude protein less bacterial true protein.
  // Digestible undegraded protein is the need the digestible bacterial protein leaves uncovered,
  // so it prints negative when the bacteria cover more than the need.
  amount(out, "PROTEIN AVAILABLE IN THE RUMEN:", r.NRUMENAVP);
  amount(out, "BACTERIAL CRUDE PROTEIN: ", r.NBCP);
  amount(out, "NUCLEIC CRUDE PROTEIN:", r.NNUCCP);
  amount(out, "BACTERIAL TRUE PROTEIN:", r.NBTP);
  amount(out, "DIGESTIBLE BACTERIAL PROTEIN:", r.NDIGBTP);
  amount(out, "DIGESTIBLE UNDEGRADED PROTEIN:", r.NDIGUIP);
  amount(out, "RUMEN UNDEGRADABLE PROTEIN:", r.NRUP);
  amount(out, "RUMEN DEGRADABLE PROTEIN:", r.NRDP);
  amount(out, "PROTEIN CONSUMPTION:", r.NPC);
  // Narrower label than the other share lines, so its number starts one column further left.
  share(out, "ABSORBED PROTEIN/PROTEIN CONSUMPTION:", r.NABSREQPPC, 50);
  out.blank();
  // The urinary balance: NURINEP is the sum of efflux, digestible nucleic, maintenance and the
  // three increments, less the rumen influx and scurf printed first, so those two lines count
  // against the total.
  amount(out, "SCURF PROTEIN:", r.NSCURFP);
  amount(out, "RUMEN INFLUX PROTEIN:", r.NINFLUXP);
  amount(out, "RUMEN EFFLUX PROTEIN:", r.NEFFLUXP);
  amount(out, "DIGESTIBLE NUCLEIC PROTEIN:", r.NDIGNUC);
  amount(out, "ABSORBED MAINTENANCE PROTEIN:", r.NABSMAINTP);
  amount(out, "LACTATION PROTEIN INCREMENT:", r.NMILKPINC);
  amount(out, "PREGNANCY PROTEIN INCREMENT:", r.NPREGPINC);
  amount(out, "RETAINED PROTEIN INCREMENT:", r.NRETPINC);
  amount(out, "URINARY PROTEIN:", r.NURINEP);
  out.blank();
  // The fecal balance: the three undigested parts plus metabolic fecal protein. The nucleic part
  // stays 0 because NDIGNUCFRAC is 1.
  amount(out, "UNDIGESTED BACTERIAL PROTEIN:", r.NUNDIGBTP);
  amount(out, "UNDIGESTED NUCLEIC PROTEIN:", r.NUNDIGNUC);
  amount(out, "UNDIGESTED UIP PROTEIN:", r.NUNDIGUIP);
  amount(out, "ABSORBED METABOLIC FECAL PROTEIN:", r.NMFP);
  amount(out, "FECAL PROTEIN:", r.NFECALP);
  out.blank();
  amount(out, "NET MILK PROTEIN:", r.NNETMILKP);
  amount(out, "NET PREGNANCY PROTEIN:", r.NNETPREGP);
  amount(out, "NET DIFFERENCE PROTEIN:", r.NDIFFP);
  amount(out, "NET RETAINED PROTEIN:", r.NNETRETP);
  out.blank();
  // Each share is its amount over protein consumption, already times 100: 300 g over 2000 g prints
  // 15.00.
  share(out, "NET MILK PROTEIN/PROTEIN CONSUMPTION:", r.NNETMILKPPC);
  share(out, "NET PREGNANCY PROTEIN/PROTEIN CONSUMPTION:", r.NNETPREGPPC);
  share(out, "ABSORBED DIFFERENCE PROTEIN/PROTEIN CONSUMPTION:", r.NDIFFPPC);
  share(out, "NET RETAINED PROTEIN/PROTEIN CONSUMPTION:", r.NNETRETPPC);
  share(out, "SCURF PROTEIN/PROTEIN CONSUMPTION:", r.NSCURFPPC);
  share(out, "URINARY PROTEIN/PROTEIN CONSUMPTION:", r.NURINEPPC);
  share(out, "FECAL PROTEIN/PROTEIN CONSUMPTION:", r.NFECALPPC);
  out.blank();
  // The NRC estimates add bacterial protein and RUP. The four regressions below work from 0.92
  // TDN, and the last two also take RUP.
  amount(out, "SMALL INTESTINE CRUDE PROTEIN (NRC Estimate):", r.NCPINTEST);
  amount(out, "SMALL INTESTINE TRUE PROTEIN (NRC Estimate):", r.NTPINTEST);
  amount(out, "EXPECTED SMALL INTESTINE TRUE PROTEIN (TAMMINGA):", r.NTPTAMMINGA);
  amount(out, "EXPECTED SMALL INTESTINE CRUDE PROTEIN (ROHR):", r.NCPROHR);
  amount(out, "EXPECTED SMALL INTESTINE CRUDE PROTEIN (JOURNET):", r.NCPJOURNET);
  amount(out, "EXPECTED SMALL INTESTINE CRUDE PROTEIN (VERITE):", r.NCPVERITE);
  out.blank();
  // The detailed kind ends with this mark because closing draws it only in the summary kind.
  out.line(centred("<>", reports::kReportWidth));
}

}  // namespace vexa::nrc1989
