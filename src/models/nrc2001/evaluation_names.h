#pragma once
// The names under which the evaluation report reads the model's results. The report's texts
// were written against names of their own (DMIRATION, DIETNEL, AMINERALS ...) while the steps
// keep theirs (DMI, NELDENS, AMINWIT ...); each report name here is an accessor that reads
// the step field of the same meaning and unit, or the stated expression where no step keeps
// the value. The report sections read the results only through these accessors.
//
// Numbers come back as float, as the fields hold them; a list, table or per-feed element that
// the run never filled (a young calf has no reserves lists, no energy table and no per-feed
// supply) reads 0, as does an empty cell of the energy table.
#include <cstddef>
#include <string>
#include <vector>

#include "models/nrc2001/evaluation.h"

namespace vexa::nrc2001::names {

// X(report name, expression over the result r).
#define NRC_REPORT_NUMBERS(X)                                                                    \
  /* the animal */                                                                              \
  X(AGE, r.AGE) X(BW, r.BW) X(MW, r.MW) X(CBW, r.CBW) X(CALFBW, r.CALFBW)                       \
  X(CALFTEMP, r.CALFTEMP) X(MILKPROD, r.MILK) X(MILKFAT, r.MILKFAT) X(MILKTP, r.MILKPROT)        \
  X(MILKLACTOSE, r.MILKLACT) X(DMIRATION, r.DMI)                                                \
  /* pregnancy, lactation */                                                                    \
  X(FETUSWT, r.CONCWT) X(ADGPREG, r.ADGPREG) X(MEPREG, r.MEPREG) X(NEPREG, r.NEPREG)             \
  X(MPPREG, r.MPPREG) X(MILKENERGY, r.MILKNEL) X(NELLACT, r.NELLACT) X(PROTYIELD, r.MILKPROTY)   \
  X(FATYIELD, r.MILKFATY) X(MPLACT, r.MPLACT) X(FCM, r.FCM4)                                     \
  /* target weights and gains */                                                                \
  X(AGECALV1, r.AGECALV1) X(AGECALV2, r.AGECALV2) X(AGECALV3, r.AGECALV3)                       \
  X(AGEBREED, r.AGEBREED) X(TWBREED, r.WTBREED) X(TWCALV1, r.WTCALV1) X(TWCALV2, r.WTCALV2)     \
  X(TWCALV3, r.WTCALV3) X(ADGBREED, r.ADGBREEDH) X(ADGCALV1, r.ADGCALV1)                        \
  X(ADGCALV12, r.ADGCALV2) X(ADGCALV23, r.ADGCALV3) X(ADGTARGET, r.ADGTGT) X(RBW, r.SBW)         \
  /* energy and protein supply */                                                               \
  X(DMISUPPLY, r.DMTOT) X(TDNSUPPLY, r.TDNTOT) X(MESUPPLY, r.METOT) X(NELSUPPLY, r.NELTOT)       \
  X(NEGSUPPLY, r.NEGTOT) X(CPSUPPLY, r.CPTOT) X(RUPSUPPLY, r.RUPTOT) X(RDPSUPPLY, r.RDPTOT)      \
  X(NDFSUPPLY, r.NDFTOT) X(MCPSUPPLY, r.MCP) X(NFCAMOUNT, r.NFCTOT) X(DIETTDN, r.TDNFRAC)       \
  X(DIETFAT, r.DIETEE) X(DMIMAINTRATIO, r.INTAKELEV) X(MPENDO, r.MPENDO)                         \
  X(MPENDOREQ, r.MPENDOREQ)                                                                      \
  /* the NEm concentration, which no step keeps */                                              \
  X(DIETNEM, r.DMI > 0 ? r.NEMTOT / r.DMI : 0.0f)                                               \
  /* amino acids */                                                                             \
  X(TEAAFLOW, r.EAAFLOW) X(MPBACT, r.MPBACT) X(MPRUP, r.MPRUPKG)                                 \
  X(ARGFLOW, r.AAFLOWARG) X(HISFLOW, r.AAFLOWHIS) X(ILEFLOW, r.AAFLOWILE)                        \
  X(LEUFLOW, r.AAFLOWLEU) X(LYSFLOW, r.AAFLOWLYS) X(METFLOW, r.AAFLOWMET)                        \
  X(PHEFLOW, r.AAFLOWPHE) X(THRFLOW, r.AAFLOWTHR) X(VALFLOW, r.AAFLOWVAL)                        \
  X(ARGDAA, r.DAAARG) X(HISDAA, r.DAAHIS) X(ILEDAA, r.DAAILE) X(LEUDAA, r.DAALEU)                \
  X(LYSDAA, r.DAALYS) X(METDAA, r.DAAMET) X(PHEDAA, r.DAAPHE) X(THRDAA, r.DAATHR)                \
  X(VALDAA, r.DAAVAL) X(ARGPMP, r.DAAMPARG) X(HISPMP, r.DAAMPHIS) X(ILEPMP, r.DAAMPILE)          \
  X(LEUPMP, r.DAAMPLEU) X(LYSPMP, r.DAAMPLYS) X(METPMP, r.DAAMPMET) X(PHEPMP, r.DAAMPPHE)        \
  X(THRPMP, r.DAAMPTHR) X(VALPMP, r.DAAMPVAL)                                                    \
  /* intake */                                                                                  \
  X(DMITEMPFACT, r.DMITEMPF) X(COATFACT, r.DMICOATF) X(DMIPRED, r.PREDDMI)                       \
  /* maintenance */                                                                             \
  X(NEMBASAL, r.NEMA1) X(PREVTEMPFACT, r.NEMA2) X(NUTCOMPFACT, r.COMPF)                          \
  X(NEMACTIVITY, r.NEMACT) X(NEMNOSTRESS, r.NEMBASE) X(SURFAREA, r.SURFAREA)                    \
  X(HEATPROD, r.HEATPROD) X(TISSUEINS, r.TISINS) X(EXTINS, r.EXTINS) X(TOTALINS, r.TOTINS)       \
  X(LOWCRITTEMP, r.LCT) X(MECOLD, r.MECOLD) X(HEATSTRESSFACT, r.HEATF) X(NEMREQ, r.NEMREQ)       \
  X(DMIMAINT, r.DMIMREQ) X(DMIPREG, r.DMIPREG) X(MPMAINT, r.MPMAINT) X(MEMAINT, r.MEMAINT)       \
  X(MPSCURF, r.MPSCURF) X(MPURINE, r.MPURINE) X(MPFECAL, r.MPFECAL)                              \
  /* growth */                                                                                  \
  X(SRWRATIO, r.SRWRATIO) X(EQSBW, r.EQSBW) X(EQEBW, r.EQEBW) X(EQEBG, r.EQEBG)                  \
  X(NEGROWTH, r.NEGREQ) X(NPG, r.NPG) X(EFFMPNPG, r.EFFMPNPG) X(MPGROWTH, r.MPGREQ)              \
  X(DMIGROWTH, r.DMIGROW) X(ADGME, r.ADGNE) X(ADGMEPREG, r.ADGNEPREG)                            \
  /* first diet evaluation */                                                                   \
  X(DMIEST, r.DMIPRED) X(DMIACT, r.DMIACT) X(RDPREQ, r.RDPREQ) X(RDPPROV, r.RDPSUP)              \
  X(RDPBAL, r.RDPBAL) X(RUPREQ, r.RUPREQ) X(RUPPROV, r.RUPSUP) X(RUPBAL, r.RUPBAL)               \
  X(MPBAL, r.MPBAL) X(ADGMP, r.MPADG) X(ADGMPPREG, r.MPADGTOT) X(DIETCP, r.CPFRAC)               \
  X(RDPFRAC, r.RDPFRAC) X(RUPFRAC, r.RUPFRAC)                                                    \
  /* reserves */                                                                                \
  X(EBWCS3, r.EBWCS5) X(ECSLOSS, r.BELOSS) X(ECSGAIN, r.BEGAIN) X(NELCSLOSS, r.NELCSLOSS)        \
  X(NELCSGAIN, r.NELCSGAIN) X(DAYSCSUP, r.CSDAYS)                                                \
  /* second diet evaluation */                                                                  \
  X(NELBAL, r.NELBAL) X(MEBAL, r.MEBAL) X(DIETNDF, r.NDFFRAC) X(DIETADF, r.ADFFRAC)              \
  X(FORAGENDF, r.FNDFKG) X(DIETME, r.MEDENS) X(DIETNEL, r.NELDENS) X(DIETNEG, r.NEGDENS)         \
  X(MILKNEL, r.MILKNE) X(MILKMP, r.MILKMP) X(ADGTARGETPREG, r.ADGTGTPREG)                        \
  X(RESERVEGAIN, r.RESWTCHG) X(MPRESERVE, r.RESMPLOSS) X(TARGETENERGY, r.NEREQDENS)              \
  X(TARGETMP, r.MPREQDENS) X(TARGETCA, r.CAREQDENS) X(TARGETP, r.PREQDENS)                       \
  X(DIETDCAD, r.DIETDCAD)                                                                        \
  /* the young calf */                                                                          \
  X(CALFKM, r.CKM) X(CALFKG, r.CKG) X(DMIMILK, r.CMILKDM) X(DMISTARTER, r.CSTARTDM)              \
  X(CALFNEMREQ, r.CNEMREQ) X(CALFTEMPMULT, r.CTEMPF) X(CALFFAT, r.CFATPCT)                       \
  X(CALFNEM, r.CNEMDENS) X(CALFME, r.CMEDENS) X(CALFNEG, r.CNEGDENS) X(CALFCP, r.CCPPCT)         \
  X(CALFADP, r.CADPPCT) X(CALFDMIMAINT, r.CDMIMAINT) X(CALFDMIGROWTH, r.CDMIGROW)                \
  X(CALFMEGROWTH, r.CMEGROW) X(CALFNEGROWTH, r.CNEGROW) X(CALFADGME, r.CADGPOS)                  \
  X(CALFADPMAINT, r.CADPMAINT) X(CALFADPGROWTH, r.CADPGROW) X(CALFCPMAINT, r.CCPMAINT)           \
  X(CALFCPGROWTH, r.CCPGROW) X(CALFADPBAL, r.CADPBAL) X(CALFCPBAL, r.CCPBAL)                     \
  X(CALFADGADP, r.CADGADP)

#define NRC_REPORT_NUMBER_ACCESSOR(name, expr) \
  inline float name(const EvalResult& r) { return expr; }
NRC_REPORT_NUMBERS(NRC_REPORT_NUMBER_ACCESSOR)
#undef NRC_REPORT_NUMBER_ACCESSOR

// Whole numbers, switches and texts.
inline int BCS(const EvalResult& r) { return r.BCS; }  // 1 to 5
inline int DAYSPREG(const EvalResult& r) { return r.DAYSPREG; }
inline int NFEEDS(const EvalResult& r) { return r.NFEEDS; }
inline bool GRAZING(const EvalResult& r) { return r.LGRAZING; }
inline bool LACTUAL(const EvalResult& r) { return r.LACTUAL; }
inline const std::string& ANIMALTYPE(const EvalResult& r) { return r.SANITYPE; }
inline const std::string& BREED(const EvalResult& r) { return r.SBREED; }
inline const std::string& CSCHANGETEXT(const EvalResult& r) { return r.CSCHGTXT; }
inline const std::vector<std::string>& ADESCLINES(const EvalResult& r) { return r.ADESCLINES; }
inline const std::vector<int>& AREPOPTS(const EvalResult& r) { return r.AREPOPTS; }
inline const std::vector<RationRow>& ARATION(const EvalResult& r) { return r.ARATION; }

namespace detail {
inline float listAt(const ScoreList& list, int i) {
  return i >= 1 && i <= static_cast<int>(list.size()) ? list[i - 1].value_or(0.0f) : 0.0f;
}
inline float feedAt(const std::vector<float>& values, int i) {
  return i >= 1 && i <= static_cast<int>(values.size()) ? values[static_cast<std::size_t>(i - 1)] : 0.0f;
}
}  // namespace detail

// The body-composition lists by condition score, entry i (1 to 9) for the score
// 1.0 + 0.5 x (i - 1).
inline float AWEIGHTFACT(const EvalResult& r, int i) { return detail::listAt(r.ACSWF, i); }
inline float AEBW(const EvalResult& r, int i) { return detail::listAt(r.ACSEBW, i); }
inline float AFATKG(const EvalResult& r, int i) { return detail::listAt(r.ACSFAT, i); }
inline float APROTKG(const EvalResult& r, int i) { return detail::listAt(r.ACSPRT, i); }
inline float ABODYENERGY(const EvalResult& r, int i) { return detail::listAt(r.ACSBE, i); }

// The per-feed supply of ration row i (1 to NFEEDS).
inline float AFEEDDMI(const EvalResult& r, int i) { return detail::feedAt(r.ADMKG, i); }
inline float AFEEDTDN(const EvalResult& r, int i) { return detail::feedAt(r.ATDNG, i); }
inline float AFEEDCP(const EvalResult& r, int i) { return detail::feedAt(r.ACPG, i); }
inline float AFEEDRDP(const EvalResult& r, int i) { return detail::feedAt(r.ARDPKG, i); }
inline float AFEEDRUP(const EvalResult& r, int i) { return detail::feedAt(r.ARUPKG, i); }
inline float AFEEDNDF(const EvalResult& r, int i) { return detail::feedAt(r.ANDFKG, i); }
inline float AFEEDKP(const EvalResult& r, int i) { return detail::feedAt(r.AKP, i); }

// The energy and MP table, row 1 to 6, column 3 to 8; an empty cell reads 0.
inline float AENERGYBAL(const EvalResult& r, int row, int column) {
  if (row < 1 || row > kDietEvalRows || column < 3 || column > 8) return 0.0f;
  return r.ADIETEVAL[static_cast<std::size_t>(row - 1)].cell(column).value_or(0.0f);
}

// The mineral and vitamin table, row 1 ("Ca") to 18 ("Vit-E"), cell 3 to 15 as the mineral step
// numbers its positions; a row not filled reads 0.
inline float AMINERALS(const EvalResult& r, int row, int cell) {
  if (row < 1 || row > kMinWitRows || cell < 3 || cell > 15) return 0.0f;
  const std::optional<MinWitRow>& m = r.AMINWIT[static_cast<std::size_t>(row - 1)];
  return m ? m->values[static_cast<std::size_t>(cell - 3)] : 0.0f;
}

// Every report name with the field or expression it reads, for the record and its test.
struct NameSource {
  const char* name;
  const char* source;
};
struct NumberName {
  const char* name;
  float (*value)(const EvalResult&);
  const char* source;
};
#define NRC_REPORT_NUMBER_ENTRY(name, expr) NumberName{#name, &name, #expr},
inline constexpr NumberName kNumberNames[] = {NRC_REPORT_NUMBERS(NRC_REPORT_NUMBER_ENTRY)};
#undef NRC_REPORT_NUMBER_ENTRY
inline constexpr NameSource kOtherNames[] = {
    {"BCS", "r.BCS"},
    {"DAYSPREG", "r.DAYSPREG"},
    {"NFEEDS", "r.NFEEDS"},
    {"GRAZING", "r.LGRAZING"},
    {"LACTUAL", "r.LACTUAL"},
    {"ANIMALTYPE", "r.SANITYPE"},
    {"BREED", "r.SBREED"},
    {"CSCHANGETEXT", "r.CSCHGTXT"},
    {"ADESCLINES", "r.ADESCLINES"},
    {"AREPOPTS", "r.AREPOPTS"},
    {"ARATION", "r.ARATION"},
    {"AWEIGHTFACT", "r.ACSWF"},
    {"AEBW", "r.ACSEBW"},
    {"AFATKG", "r.ACSFAT"},
    {"APROTKG", "r.ACSPRT"},
    {"ABODYENERGY", "r.ACSBE"},
    {"AFEEDDMI", "r.ADMKG"},
    {"AFEEDTDN", "r.ATDNG"},
    {"AFEEDCP", "r.ACPG"},
    {"AFEEDRDP", "r.ARDPKG"},
    {"AFEEDRUP", "r.ARUPKG"},
    {"AFEEDNDF", "r.ANDFKG"},
    {"AFEEDKP", "r.AKP"},
    {"AENERGYBAL", "r.ADIETEVAL"},
    {"AMINERALS", "r.AMINWIT"},
    // Kept under the same name by the run.
    {"SREPORT", "r.SREPORT"},
    {"DMITAHMIN", "r.DMITAHMIN"},
    {"ABMREQM", "r.ABMREQM"},
};

}  // namespace vexa::nrc2001::names
