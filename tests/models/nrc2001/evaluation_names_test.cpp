// The report's names of the evaluation results: every name the report reads resolves to the
// model field of the same meaning and unit, or to its stated expression.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "models/nrc2001/evaluation_names.h"

namespace vexa::nrc2001 {
namespace {

using Member = float EvalResult::*;

// Scans names::kNumberNames in table order and returns the first entry whose name equals the
// argument, or nullptr when no entry has it. Duplicate names would hide behind the first match, so
// EveryReportNameIsListed checks separately that no name appears twice.
const names::NumberName* numberNamed(const std::string& name) {
  for (const names::NumberName& n : names::kNumberNames)
    if (name == n.name) return &n;
  return nullptr;
}

// Each number name with the field it must read: set alone, the field comes back through the
// name.
TEST(ReportNames, EachNumberNameReadsItsField) {
  // One expectation: a report name and the float member of EvalResult it must read, as a pointer
  // to member, so that r.*field sets exactly that field.
  struct Case {
    const char* name;
    Member field;
  };
  // The names often differ from the fields they read: "ADGME" reads ADGNE, "RBW" reads SBW and
  // "EBWCS3" reads EBWCS5. The mapping therefore cannot be derived from the names, and each pair
  // pins one accessor to its field.
  const Case cases[] = {
      {"ADGBREED", &EvalResult::ADGBREEDH}, {"ADGCALV12", &EvalResult::ADGCALV2}, {"ADGCALV1", &EvalResult::ADGCALV1},
      {"ADGCALV23", &EvalResult::ADGCALV3}, {"ADGME", &EvalResult::ADGNE}, {"ADGMEPREG", &EvalResult::ADGNEPREG},
      {"ADGMP", &EvalResult::MPADG}, {"ADGMPPREG", &EvalResult::MPADGTOT}, {"ADGPREG", &EvalResult::ADGPREG},
      {"ADGTARGET", &EvalResult::ADGTGT}, {"ADGTARGETPREG", &EvalResult::ADGTGTPREG}, {"AGE", &EvalResult::AGE},
      {"AGEBREED", &EvalResult::AGEBREED}, {"AGECALV1", &EvalResult::AGECALV1}, {"AGECALV2", &EvalResult::AGECALV2},
      {"AGECALV3", &EvalResult::AGECALV3}, {"ARGDAA", &EvalResult::DAAARG}, {"HISDAA", &EvalResult::DAAHIS},
      {"ILEDAA", &EvalResult::DAAILE}, {"LEUDAA", &EvalResult::DAALEU}, {"LYSDAA", &EvalResult::DAALYS},
      {"METDAA", &EvalResult::DAAMET}, {"PHEDAA", &EvalResult::DAAPHE}, {"THRDAA", &EvalResult::DAATHR},
      {"VALDAA", &EvalResult::DAAVAL}, {"ARGFLOW", &EvalResult::AAFLOWARG}, {"HISFLOW", &EvalResult::AAFLOWHIS},
      {"ILEFLOW", &EvalResult::AAFLOWILE}, {"LEUFLOW", &EvalResult::AAFLOWLEU}, {"LYSFLOW", &EvalResult::AAFLOWLYS},
      {"METFLOW", &EvalResult::AAFLOWMET}, {"PHEFLOW", &EvalResult::AAFLOWPHE}, {"THRFLOW", &EvalResult::AAFLOWTHR},
      {"VALFLOW", &EvalResult::AAFLOWVAL}, {"ARGPMP", &EvalResult::DAAMPARG}, {"HISPMP", &EvalResult::DAAMPHIS},
      {"ILEPMP", &EvalResult::DAAMPILE}, {"LEUPMP", &EvalResult::DAAMPLEU}, {"LYSPMP", &EvalResult::DAAMPLYS},
      {"METPMP", &EvalResult::DAAMPMET}, {"PHEPMP", &EvalResult::DAAMPPHE}, {"THRPMP", &EvalResult::DAAMPTHR},
      {"VALPMP", &EvalResult::DAAMPVAL}, {"BW", &EvalResult::BW}, {"CALFADGADP", &EvalResult::CADGADP},
      {"CALFADGME", &EvalResult::CADGPOS}, {"CALFADPBAL", &EvalResult::CADPBAL},
      {"CALFADPMAINT", &EvalResult::CADPMAINT}, {"CALFCPMAINT", &EvalResult::CCPMAINT},
      {"CALFADPGROWTH", &EvalResult::CADPGROW}, {"CALFCPGROWTH", &EvalResult::CCPGROW},
      {"CALFBW", &EvalResult::CALFBW}, {"CALFTEMP", &EvalResult::CALFTEMP}, {"CALFCP", &EvalResult::CCPPCT},
      {"CALFADP", &EvalResult::CADPPCT}, {"CALFCPBAL", &EvalResult::CCPBAL}, {"CALFDMIMAINT", &EvalResult::CDMIMAINT},
      {"CALFDMIGROWTH", &EvalResult::CDMIGROW}, {"CALFFAT", &EvalResult::CFATPCT}, {"CALFKM", &EvalResult::CKM},
      {"CALFKG", &EvalResult::CKG}, {"CALFME", &EvalResult::CMEDENS}, {"CALFNEM", &EvalResult::CNEMDENS},
      {"CALFNEG", &EvalResult::CNEGDENS}, {"CALFNEGROWTH", &EvalResult::CNEGROW},
      {"CALFMEGROWTH", &EvalResult::CMEGROW}, {"CALFNEMREQ", &EvalResult::CNEMREQ},
      {"CALFTEMPMULT", &EvalResult::CTEMPF}, {"CBW", &EvalResult::CBW}, {"COATFACT", &EvalResult::DMICOATF},
      {"DAYSCSUP", &EvalResult::CSDAYS}, {"DIETCP", &EvalResult::CPFRAC}, {"DIETDCAD", &EvalResult::DIETDCAD},
      {"DIETFAT", &EvalResult::DIETEE}, {"DIETME", &EvalResult::MEDENS}, {"DIETNDF", &EvalResult::NDFFRAC},
      {"DIETADF", &EvalResult::ADFFRAC}, {"DIETNEG", &EvalResult::NEGDENS}, {"DIETNEL", &EvalResult::NELDENS},
      {"DIETTDN", &EvalResult::TDNFRAC}, {"DMIACT", &EvalResult::DMIACT}, {"DMIEST", &EvalResult::DMIPRED},
      {"DMIGROWTH", &EvalResult::DMIGROW}, {"DMIMAINT", &EvalResult::DMIMREQ},
      {"DMIMAINTRATIO", &EvalResult::INTAKELEV}, {"DMIMILK", &EvalResult::CMILKDM},
      {"DMISTARTER", &EvalResult::CSTARTDM}, {"DMIPRED", &EvalResult::PREDDMI}, {"DMIPREG", &EvalResult::DMIPREG},
      {"DMIRATION", &EvalResult::DMI}, {"DMISUPPLY", &EvalResult::DMTOT}, {"TDNSUPPLY", &EvalResult::TDNTOT},
      {"MESUPPLY", &EvalResult::METOT}, {"NELSUPPLY", &EvalResult::NELTOT}, {"NEGSUPPLY", &EvalResult::NEGTOT},
      {"CPSUPPLY", &EvalResult::CPTOT}, {"RDPSUPPLY", &EvalResult::RDPTOT}, {"NDFSUPPLY", &EvalResult::NDFTOT},
      {"DMITEMPFACT", &EvalResult::DMITEMPF}, {"EBWCS3", &EvalResult::EBWCS5}, {"ECSGAIN", &EvalResult::BEGAIN},
      {"ECSLOSS", &EvalResult::BELOSS}, {"EFFMPNPG", &EvalResult::EFFMPNPG}, {"EQEBG", &EvalResult::EQEBG},
      {"EQEBW", &EvalResult::EQEBW}, {"EQSBW", &EvalResult::EQSBW}, {"EXTINS", &EvalResult::EXTINS},
      {"FATYIELD", &EvalResult::MILKFATY}, {"FCM", &EvalResult::FCM4}, {"FETUSWT", &EvalResult::CONCWT},
      {"FORAGENDF", &EvalResult::FNDFKG}, {"HEATPROD", &EvalResult::HEATPROD}, {"HEATSTRESSFACT", &EvalResult::HEATF},
      {"LOWCRITTEMP", &EvalResult::LCT}, {"MCPSUPPLY", &EvalResult::MCP}, {"MEBAL", &EvalResult::MEBAL},
      {"MECOLD", &EvalResult::MECOLD}, {"MEMAINT", &EvalResult::MEMAINT}, {"MEPREG", &EvalResult::MEPREG},
      {"MILKENERGY", &EvalResult::MILKNEL}, {"MILKFAT", &EvalResult::MILKFAT}, {"MILKLACTOSE", &EvalResult::MILKLACT},
      {"MILKMP", &EvalResult::MILKMP}, {"MILKNEL", &EvalResult::MILKNE}, {"MILKPROD", &EvalResult::MILK},
      {"MILKTP", &EvalResult::MILKPROT}, {"MPBACT", &EvalResult::MPBACT}, {"MPBAL", &EvalResult::MPBAL},
      {"MPENDO", &EvalResult::MPENDO}, {"MPENDOREQ", &EvalResult::MPENDOREQ}, {"MPFECAL", &EvalResult::MPFECAL},
      {"MPGROWTH", &EvalResult::MPGREQ}, {"MPLACT", &EvalResult::MPLACT}, {"MPMAINT", &EvalResult::MPMAINT},
      {"MPPREG", &EvalResult::MPPREG}, {"MPRESERVE", &EvalResult::RESMPLOSS}, {"MPRUP", &EvalResult::MPRUPKG},
      {"MPSCURF", &EvalResult::MPSCURF}, {"MPURINE", &EvalResult::MPURINE}, {"MW", &EvalResult::MW},
      {"NEGROWTH", &EvalResult::NEGREQ}, {"NELBAL", &EvalResult::NELBAL}, {"NELCSGAIN", &EvalResult::NELCSGAIN},
      {"NELCSLOSS", &EvalResult::NELCSLOSS}, {"NELLACT", &EvalResult::NELLACT}, {"NEMACTIVITY", &EvalResult::NEMACT},
      {"NEMBASAL", &EvalResult::NEMA1}, {"NEMNOSTRESS", &EvalResult::NEMBASE}, {"NEMREQ", &EvalResult::NEMREQ},
      {"NEPREG", &EvalResult::NEPREG}, {"NFCAMOUNT", &EvalResult::NFCTOT}, {"NPG", &EvalResult::NPG},
      {"NUTCOMPFACT", &EvalResult::COMPF}, {"PREVTEMPFACT", &EvalResult::NEMA2}, {"PROTYIELD", &EvalResult::MILKPROTY},
      {"RBW", &EvalResult::SBW}, {"RDPBAL", &EvalResult::RDPBAL}, {"RDPFRAC", &EvalResult::RDPFRAC},
      {"RUPFRAC", &EvalResult::RUPFRAC}, {"RDPREQ", &EvalResult::RDPREQ}, {"RDPPROV", &EvalResult::RDPSUP},
      {"RESERVEGAIN", &EvalResult::RESWTCHG}, {"RUPREQ", &EvalResult::RUPREQ}, {"RUPPROV", &EvalResult::RUPSUP},
      {"RUPBAL", &EvalResult::RUPBAL}, {"RUPSUPPLY", &EvalResult::RUPTOT}, {"SRWRATIO", &EvalResult::SRWRATIO},
      {"SURFAREA", &EvalResult::SURFAREA}, {"TARGETENERGY", &EvalResult::NEREQDENS},
      {"TARGETMP", &EvalResult::MPREQDENS}, {"TARGETCA", &EvalResult::CAREQDENS}, {"TARGETP", &EvalResult::PREQDENS},
      {"TEAAFLOW", &EvalResult::EAAFLOW}, {"TISSUEINS", &EvalResult::TISINS}, {"TOTALINS", &EvalResult::TOTINS},
      {"TWBREED", &EvalResult::WTBREED}, {"TWCALV1", &EvalResult::WTCALV1}, {"TWCALV2", &EvalResult::WTCALV2},
      {"TWCALV3", &EvalResult::WTCALV3},
  };
  // Collects every name exercised here so that the loop at the end can flag any kNumberNames entry
  // that has no case.
  std::set<std::string> checked;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A name missing from the table fails with the name shown by SCOPED_TRACE. ASSERT ends the
    // test, since n is dereferenced next.
    const names::NumberName* n = numberNamed(c.name);
    ASSERT_NE(n, nullptr);
    // A fresh result for each case, so no field set by an earlier case can make the wrong accessor
    // look right.
    EvalResult r;
    // 7.25 is exactly representable as a float, so the exact EXPECT_EQ below cannot fail through
    // rounding when the accessor returns the field unchanged.
    r.*c.field = 7.25f;
    // On failure, prints the entry's own source text so the wrong mapping is visible beside the
    // name.
    EXPECT_EQ(n->value(r), 7.25f) << "reads " << n->source;
    checked.insert(c.name);
  }
  // DIETNEM divides two fields rather than returning one, so the single-field loop cannot test it.
  // It is covered by NemConcentrationIsTheNemSupplyOverTheIntake and only marked here.
  checked.insert("DIETNEM");  // the expression below
  // Any entry added to kNumberNames without a case above, and not DIETNEM, fails here with its
  // name.
  for (const names::NumberName& n : names::kNumberNames) EXPECT_TRUE(checked.count(n.name)) << n.name << " untested";
}

// DIETNEM is NEMTOT over DMI. With NEMTOT 30 and DMI 20 it yields 30 / 20 = 1.5, and while DMI is
// still as constructed it yields 0 rather than a division result.
TEST(ReportNames, NemConcentrationIsTheNemSupplyOverTheIntake) {
  EvalResult r;
  r.NEMTOT = 30;
  // DMI has not been set yet, and the expected 0 shows the accessor guards the no-intake case
  // instead of dividing.
  EXPECT_EQ(names::DIETNEM(r), 0) << "no intake";
  r.DMI = 20;
  EXPECT_EQ(names::DIETNEM(r), 1.5f);
}

// Each non-number accessor returns its field: texts and counts by value, and list containers by
// reference, as the address checks below show.
TEST(ReportNames, TextsListsAndTablesReadTheirFields) {
  EvalResult r;
  r.SANITYPE = "Dry Cow";
  r.SBREED = "Jersey";
  r.CSCHGTXT = "Days required for a CS increase: 12";
  r.BCS = 3;
  r.DAYSPREG = 250;
  r.NFEEDS = 2;
  r.LGRAZING = true;
  r.LACTUAL = true;
  r.ADESCLINES = {"Type: Dry Cow"};
  r.AREPOPTS = {1, 4};
  r.ARATION.resize(2);
  EXPECT_EQ(names::ANIMALTYPE(r), "Dry Cow");
  EXPECT_EQ(names::BREED(r), "Jersey");
  EXPECT_EQ(names::CSCHANGETEXT(r), r.CSCHGTXT);
  EXPECT_EQ(names::BCS(r), 3);
  EXPECT_EQ(names::DAYSPREG(r), 250);
  EXPECT_EQ(names::NFEEDS(r), 2);
  EXPECT_TRUE(names::GRAZING(r));
  EXPECT_TRUE(names::LACTUAL(r));
  // Comparing addresses proves the accessors hand back the result's own vectors, not copies.
  // Changing them to return by value would break these three checks.
  EXPECT_EQ(&names::ADESCLINES(r), &r.ADESCLINES);
  EXPECT_EQ(&names::AREPOPTS(r), &r.AREPOPTS);
  EXPECT_EQ(&names::ARATION(r), &r.ARATION);

  // Lists by condition score, entry 1 to 9; empty (a young calf) reads 0.
  EXPECT_EQ(names::AEBW(r, 5), 0);
  // The score lists are indexed from 0 while the accessors take entries 1 to 9. Entry 5 reads
  // index 4, entry 9 reads index 8 and entry 1 reads index 0. Before these sets, AEBW(r, 5) read 0
  // from the empty list.
  r.ACSWF[4] = 1.0f;
  r.ACSEBW[4] = 490;
  r.ACSFAT[8] = 60;
  r.ACSPRT[0] = 80;
  r.ACSBE[2] = 1200;
  EXPECT_EQ(names::AWEIGHTFACT(r, 5), 1.0f);
  EXPECT_EQ(names::AEBW(r, 5), 490);
  EXPECT_EQ(names::AFATKG(r, 9), 60);
  EXPECT_EQ(names::APROTKG(r, 1), 80);
  EXPECT_EQ(names::ABODYENERGY(r, 3), 1200);

  // Per-feed supply of row i; none built (a young calf) reads 0.
  EXPECT_EQ(names::AFEEDDMI(r, 1), 0);
  // The per-feed accessors take a row from 1. AFEEDDMI(r, 2) reads ADMKG[1] = 2, and AFEEDTDN(r,
  // 1) reads ATDNG[0] = 3. With the arrays empty, AFEEDDMI(r, 1) above read 0 instead of indexing
  // past the end.
  r.ADMKG = {1, 2};
  r.ATDNG = {3, 4};
  r.ACPG = {5, 6};
  r.ARDPKG = {7, 8};
  r.ARUPKG = {9, 10};
  r.ANDFKG = {11, 12};
  r.AKP = {13, 14};
  EXPECT_EQ(names::AFEEDDMI(r, 2), 2);
  EXPECT_EQ(names::AFEEDTDN(r, 1), 3);
  EXPECT_EQ(names::AFEEDCP(r, 2), 6);
  EXPECT_EQ(names::AFEEDRDP(r, 1), 7);
  EXPECT_EQ(names::AFEEDRUP(r, 2), 10);
  EXPECT_EQ(names::AFEEDNDF(r, 1), 11);
  EXPECT_EQ(names::AFEEDKP(r, 2), 14);

  // The energy table: an empty cell reads 0.
  r.ADIETEVAL[2].cell(8) = -3.5f;
  // Table row 3 reads ADIETEVAL[2], so rows count from 1 while cells are passed through as
  // numbered. Cell 7 of the same row was never written and reads 0.
  EXPECT_EQ(names::AENERGYBAL(r, 3, 8), -3.5f);
  EXPECT_EQ(names::AENERGYBAL(r, 3, 7), 0);
  // The mineral table: cells 3 to 15 as the mineral step numbers them.
  EXPECT_EQ(names::AMINERALS(r, 1, 11), 0) << "not filled";
  // A mineral row's values array starts at cell 3, so values[0] is cell 3 and values[12] is cell
  // 15. AMINERALS(r, 1, c) reads AMINWIT[0].values[c - 3].
  MinWitRow ca;
  ca.values[0] = 1;    // 3
  ca.values[12] = 15;  // 15
  r.AMINWIT[0] = ca;
  EXPECT_EQ(names::AMINERALS(r, 1, 3), 1);
  EXPECT_EQ(names::AMINERALS(r, 1, 15), 15);
}

// Every name the report's texts were written against has an accessor, and none more.
TEST(ReportNames, EveryReportNameIsListed) {
  // Every name used by the report's texts. The set built from it is compared with both accessor
  // tables, so a name missing from either side, or an extra one, fails.
  const char* const reportNames[] = {
      "ABMREQM", "ABODYENERGY", "ADESCLINES", "ADGBREED", "ADGCALV12", "ADGCALV1", "ADGCALV23", "ADGME",
      "ADGMEPREG", "ADGMP", "ADGMPPREG", "ADGPREG", "ADGTARGET", "ADGTARGETPREG", "AEBW", "AENERGYBAL", "AFATKG",
      "AFEEDDMI", "AFEEDTDN", "AFEEDCP", "AFEEDRDP", "AFEEDRUP", "AFEEDNDF", "AFEEDKP", "AGE", "AGEBREED",
      "AGECALV1", "AGECALV2", "AGECALV3", "AMINERALS", "ANIMALTYPE", "APROTKG", "ARATION", "AREPOPTS", "ARGDAA",
      "HISDAA", "ILEDAA", "LEUDAA", "LYSDAA", "METDAA", "PHEDAA", "THRDAA", "VALDAA", "ARGFLOW", "HISFLOW",
      "ILEFLOW", "LEUFLOW", "LYSFLOW", "METFLOW", "PHEFLOW", "THRFLOW", "VALFLOW", "ARGPMP", "HISPMP", "ILEPMP",
      "LEUPMP", "LYSPMP", "METPMP", "PHEPMP", "THRPMP", "VALPMP", "AWEIGHTFACT", "BCS", "BREED", "BW",
      "CALFADGADP", "CALFADGME", "CALFADPBAL", "CALFADPMAINT", "CALFCPMAINT", "CALFADPGROWTH", "CALFCPGROWTH",
      "CALFBW", "CALFTEMP", "CALFCP", "CALFADP", "CALFCPBAL", "CALFDMIMAINT", "CALFDMIGROWTH", "CALFFAT",
      "CALFKM", "CALFKG", "CALFME", "CALFNEM", "CALFNEG", "CALFNEGROWTH", "CALFMEGROWTH", "CALFNEMREQ",
      "CALFTEMPMULT", "CBW", "COATFACT", "CSCHANGETEXT", "DAYSCSUP", "DAYSPREG", "DIETCP", "DIETDCAD", "DIETFAT",
      "DIETME", "DIETNDF", "DIETADF", "DIETNEG", "DIETNEL", "DIETNEM", "DIETTDN", "DMIACT", "DMIEST", "DMIGROWTH",
      "DMIMAINT", "DMIMAINTRATIO", "DMIMILK", "DMISTARTER", "DMIPRED", "DMIPREG", "DMIRATION", "DMISUPPLY",
      "TDNSUPPLY", "MESUPPLY", "NELSUPPLY", "NEGSUPPLY", "CPSUPPLY", "RDPSUPPLY", "NDFSUPPLY", "DMITAHMIN",
      "DMITEMPFACT", "EBWCS3", "ECSGAIN", "ECSLOSS", "EFFMPNPG", "EQEBG", "EQEBW", "EQSBW", "EXTINS", "FATYIELD",
      "FCM", "FETUSWT", "FORAGENDF", "GRAZING", "HEATPROD", "HEATSTRESSFACT", "LACTUAL", "LOWCRITTEMP",
      "MCPSUPPLY", "MEBAL", "MECOLD", "MEMAINT", "MEPREG", "MILKENERGY", "MILKFAT", "MILKLACTOSE", "MILKMP",
      "MILKNEL", "MILKPROD", "MILKTP", "MPBACT", "MPBAL", "MPENDO", "MPENDOREQ", "MPFECAL", "MPGROWTH", "MPLACT",
      "MPMAINT", "MPPREG", "MPRESERVE", "MPRUP", "MPSCURF", "MPURINE", "MW", "NEGROWTH", "NELBAL", "NELCSGAIN",
      "NELCSLOSS", "NELLACT", "NEMACTIVITY", "NEMBASAL", "NEMNOSTRESS", "NEMREQ", "NEPREG", "NFCAMOUNT", "NFEEDS",
      "NPG", "NUTCOMPFACT", "PREVTEMPFACT", "PROTYIELD", "RBW", "RDPBAL", "RDPFRAC", "RUPFRAC", "RDPREQ",
      "RDPPROV", "RESERVEGAIN", "RUPREQ", "RUPPROV", "RUPBAL", "RUPSUPPLY", "SREPORT", "SRWRATIO", "SURFAREA",
      "TARGETENERGY", "TARGETMP", "TARGETCA", "TARGETP", "TEAAFLOW", "TISSUEINS", "TOTALINS", "TWBREED",
      "TWCALV1", "TWCALV2", "TWCALV3",
  };
  // Names from both tables. A false insert().second means the name is already present, which
  // catches duplicates within a table or across the two.
  std::set<std::string> listed;
  for (const names::NumberName& n : names::kNumberNames) EXPECT_TRUE(listed.insert(n.name).second) << n.name;
  for (const names::NameSource& n : names::kOtherNames) EXPECT_TRUE(listed.insert(n.name).second) << n.name;
  // Duplicates inside reportNames would collapse silently in this set. Only the accessor tables
  // are checked for them, in the loops above.
  const std::set<std::string> wanted(std::begin(reportNames), std::end(reportNames));
  EXPECT_EQ(listed, wanted);
}

}  // namespace
}  // namespace vexa::nrc2001
