#pragma once
// The NRC (2001) dairy ration evaluation, evaluateNrc2001Ration: one concrete ration of feeds of
// the NRC-2001 feed library, its dry-matter intake and one animal in; the animal's
// requirements, the energy and protein the ration supplies, their balances and the
// requirement rows out.
//
// Units as in the requirement model (model.h): weights kg, ages months (30.4 days a month),
// energy Mcal/day, protein g/day unless a field says kg. Every number field is single
// precision and every whole number an int; each statement is computed in double and stored in
// its field's type.
//
// The run refuses an input that would take an equation out of its domain, with an error naming
// the input, and stops with an error naming the variable and the stage when a stage leaves a
// number that is not finite, so NaN or infinity never leaves the model.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/requirement_row.h"
#include "platform/arrays/array_server.h"
#include "models/nrc2001/model.h"  // the animal types and texts

namespace vexa {
class EncipheredTableServer;
}

namespace vexa::nrc2001 {

// ---------------------------------------------------------------------------------------------
// Ration rows.

// The 95 fields of the NRC-2001 feed library table in their order, then the dry matter fed and
// the price: the positions of a ration row, 1 = CODE to 97 = the price.
#define NRC_RATION_LIBRARY_FIELDS(X)                                                              \
  X(CODE) X(FEEDNAME) X(CATEGORY) X(ENEQCLASS) X(FORAGEDESC) X(DM) X(TDN) X(PAF) X(DE) X(NDF)   \
  X(ADF) X(LIGNIN) X(CP) X(NDFIP) X(ADFIP) X(PRTA) X(PRTB) X(PRTC) X(KD) X(RUPDIGEST) X(EE)    \
  X(ASH) X(CA) X(CABIO) X(P) X(PBIO) X(MG) X(MGBIO) X(K) X(KBIO) X(NA) X(NABIO) X(CL)         \
  X(CLBIO) X(S) X(SBIO) X(CO) X(COBIO) X(CU) X(CUBIO) X(I) X(IBIO) X(FE) X(FEBIO) X(MN)       \
  X(MNBIO) X(SE) X(SEBIO) X(ZN) X(ZNBIO) X(ARG) X(HIS) X(ILE) X(LEU) X(LYS) X(MET) X(CYS)      \
  X(PHE) X(THR) X(TRP) X(VAL) X(VITA) X(VITD) X(VITE) X(NFCDIGEST) X(CPDIGEST) X(NDFDIGEST)    \
  X(FATDIGEST) X(CDM) X(CGE) X(CDE) X(CMEG) X(CME_CGE) X(CNEM) X(CNEG) X(CCP) X(CDCP) X(CEE)   \
  X(CASH) X(TDN_ACTX) X(MENG) X(NEL) X(MEFORNEG) X(NEM) X(NEG) X(DISCDE) X(ME3X) X(NEL3X)      \
  X(NEL4X) X(NEM3X) X(NEG3X) X(KP) X(KD_KD_KP) X(STARCH) X(SUGAR)

namespace ration {
enum Position : int {
  kBeforeFirst = 0,
#define NRC_RATION_POSITION(f) f,
  NRC_RATION_LIBRARY_FIELDS(NRC_RATION_POSITION)
#undef NRC_RATION_POSITION
  DMFED,  // 96: dry matter fed, kg DM/day
  PRICE,  // 97: price per kg as fed
};
inline constexpr int kLibraryFields = SUGAR;  // 95
inline constexpr int kRowSize = PRICE;        // 97
// The library field names in position order (element 0 is position 1).
extern const std::array<const char*, kLibraryFields> kFieldNames;
}  // namespace ration

// One feed of the ration: the descriptive texts at positions 2 to 5, the numbers at 1 and 6 to
// 97 (a library cell without a number reads 0).
struct RationRow {
  std::string FEEDNAME, CATEGORY, ENEQCLASS, FORAGEDESC;
  std::array<float, ration::kRowSize + 1> values{};  // values[position]; 2 to 5 unused
  // The number positions whose library cell was blank (read as 0), in position order.
  std::vector<int> blank;
  bool isBlank(int position) const;

  float& operator[](int position) { return values[position]; }
  float operator[](int position) const { return values[position]; }
  // The text at a descriptive position (2 to 5); empty for any other position.
  const std::string& text(int position) const;
};

// The ration row of the current record of an open NRC-2001 feed library, each field taken by its
// name, then the dry matter fed (kg DM/day) and the price per kg as fed. An error text naming
// the table and the field when the table lacks a field of the library.
struct RationRowRead {
  std::optional<RationRow> row;
  std::string error;
};
RationRowRead rationRowFromRecord(const EncipheredTableServer& library, double dryMatterFed, double price);
// The same from a library record held as a row of values (sampleFeedMat) with the library's field
// names beside it; `source` names the library in the error text.
RationRowRead rationRowFromLibraryRow(const ArrayRow& record, const std::vector<std::string>& fields,
                                      const std::string& source, double dryMatterFed, double price);

// ---------------------------------------------------------------------------------------------
// Input.

// One element of the animal array: empty, a text (a number as its text, or ".T."/".F." for a
// switch read from a sample ration file) or a logical value.
using AnimalValue = std::variant<std::monostate, std::string, bool>;

struct EvalInput {
  std::vector<RationRow> ration;          // argument 1
  double DMI = 0;                         // argument 2, kg DM/day
  std::vector<AnimalValue> animal;        // argument 3: 4 elements for a young calf, else 32
  std::vector<std::string> descLines;     // argument 4
  std::vector<int> reportParts;           // argument 5, 1 to 11 ascending
  bool intakeEstimate = false;            // argument 6
  std::string currency = "$";             // the money the ration's prices are in
};

// The animal array's lengths.
inline constexpr std::size_t kCalfArrayLength = 4;
inline constexpr std::size_t kAdultArrayLength = 32;

// ---------------------------------------------------------------------------------------------
// Result: the state record under the model's names.

// Number fields by the step that writes them first. The run checks each step's numbers after
// the step.
#define NRC_EVAL_ANIMAL_NUMBERS(X)                                                               \
  X(AGE) X(BW) X(ADG) X(CALFBW) X(CALFTEMP) X(MW) X(CBW) X(MILK) X(MILKFAT) X(MILKLACT)          \
  X(MILKPROT) X(TEMP) X(PREVTEMP) X(WINDSPEED) X(DISTANCE) X(HAIRDEPTH)
#define NRC_EVAL_PREGNANCY_NUMBERS(X) X(MEPREG) X(NEPREG) X(MPPREG) X(CONCWT) X(ADGPREG)
#define NRC_EVAL_LACTATION_NUMBERS(X) \
  X(MILKNEL) X(LACTNEL) X(NELLACT) X(MILKPROTY) X(MILKFATY) X(MPLACT) X(FCM4)
#define NRC_EVAL_TARGET_NUMBERS(X)                                                               \
  X(AGECALV1) X(AGECALV2) X(AGECALV3) X(AGEBREED) X(WTCALV1) X(WTCALV2) X(WTCALV3) X(WTBREED)    \
  X(ADGCALV1) X(ADGCALV2) X(ADGCALV3) X(ADGBREED) X(ADGBREEDH) X(ADGTARGET) X(SBW)
#define NRC_EVAL_ENERGY_NUMBERS(X)                                                               \
  X(FEEDDMTOT) X(INTAKELEV) X(DISCFACT) X(DIETEE) X(METOT) X(NEMTOT) X(NELTOT) X(NEGTOT)         \
  X(NFCTOT) X(NEDENS)
#define NRC_EVAL_SUPPLY_NUMBERS(X)                                                               \
  X(DMTOT) X(TDNTOT) X(TDNDTOT) X(CPTOT) X(RUPTOT) X(DRUPTOT) X(RUPDIGAVG) X(RDPTOT) X(NDFTOT)   \
  X(ADFTOT) X(MCP) X(TDNFRAC) X(NEGME) X(NEMME) X(ECP) X(MPENDO) X(MPENDOREQ)
#define NRC_EVAL_SUPPLY_ARRAYS(X) \
  X(AKP) X(ADMKG) X(ATDNG) X(ATDNDG) X(ACPG) X(ARUPKG) X(ARDPKG) X(ANDFKG) X(AADFKG)
#define NRC_EVAL_AMINO_NUMBERS(X)                                                                \
  X(EAARUP) X(EAAFLOW) X(AAFLOWARG) X(AAFLOWHIS) X(AAFLOWILE) X(AAFLOWLEU) X(AAFLOWLYS)          \
  X(AAFLOWMET) X(AAFLOWPHE) X(AAFLOWTHR) X(AAFLOWVAL) X(DAAARG) X(DAAHIS) X(DAAILE) X(DAALEU)    \
  X(DAALYS) X(DAAMET) X(DAAPHE) X(DAATHR) X(DAAVAL) X(DAAMPARG) X(DAAMPHIS) X(DAAMPILE)          \
  X(DAAMPLEU) X(DAAMPLYS) X(DAAMPMET) X(DAAMPPHE) X(DAAMPTHR) X(DAAMPVAL) X(MPBACT) X(MPRUPKG)
#define NRC_EVAL_INTAKE_NUMBERS(X) \
  X(DMITEMPF) X(DMICOATF) X(DMIHINT) X(DMINEDIV) X(DMILACT) X(DMIDRY) X(DMIHEIF) X(PREDDMI)
#define NRC_EVAL_MAINTENANCE_NUMBERS(X)                                                          \
  X(NEMA1) X(NEMA2) X(COMPF) X(NEMACT) X(NEMBASE) X(DMIMBASE) X(NEGAVAIL) X(RETENE) X(MEINT)     \
  X(SURFAREA) X(HEATPROD) X(MUDF) X(TISINS) X(EXTINS) X(TOTINS) X(LCT) X(MECOLD) X(NEMCOLD)      \
  X(HEATF) X(NEMREQ) X(DMIMREQ) X(DMIPREG) X(NEGGROWTH) X(MPMAINT) X(MEMAINT) X(MPSCURF)         \
  X(MPURINE) X(MPFECAL) X(NEDENS)
#define NRC_EVAL_GROWTH_NUMBERS(X)                                                               \
  X(SRWRATIO) X(EQSBW) X(SWGNE) X(SWG) X(RESWCHG) X(EQEBW) X(EQEBG) X(REGROW) X(NEGREQ) X(NPG)   \
  X(EFFMPNPG) X(MPGREQ) X(NERESCHG) X(DMIGROW) X(MEGREQ) X(ADGNE) X(ADGNEPREG)
#define NRC_EVAL_DIETEVAL1_NUMBERS(X)                                                            \
  X(DMIPRED) X(DMIACT) X(RDPREQ) X(RDPSUP) X(RDPBAL) X(RUPREQ) X(RUPSUP) X(RUPBAL) X(MPBAL)      \
  X(NPGAIN) X(MPADG) X(MPADGTOT) X(CPFRAC) X(RDPFRAC) X(RUPFRAC)
#define NRC_EVAL_RESERVES_NUMBERS(X) \
  X(EBWCS5) X(BELOSS) X(BEGAIN) X(NELCSLOSS) X(NELCSGAIN) X(NELCSCHG) X(CSDAYS)
#define NRC_EVAL_DIETEVAL2_NUMBERS(X)                                                            \
  X(NELBAL) X(MEBAL) X(NDFFRAC) X(ADFFRAC) X(FNDFKG) X(MEDENS) X(NELDENS) X(NEGDENS) X(MILKNE)   \
  X(MILKMP) X(ADGTGT) X(ADGTGTPREG) X(RESWTCHG) X(RESMPLOSS) X(NEREQDENS) X(MPREQDENS)           \
  X(CAREQDENS) X(PREQDENS) X(DIETDCAD)
#define NRC_EVAL_FIBRE_NUMBERS(X) X(NDFMIN) X(ADFMIN) X(NFCMAX) X(NFCMIN) X(EEMIN) X(EEMAX)
#define NRC_EVAL_CALF_NUMBERS(X)                                                                 \
  X(CKM) X(CKG) X(CMILKDM) X(CSTARTDM) X(CNEMREQ) X(CTEMPF) X(CFATKG) X(CFATPCT) X(CNEMDENS)     \
  X(CMEDENS) X(CNEGDENS) X(CCPPCT) X(CADPPCT) X(CDMIMAINT) X(CDMIGROW) X(CMEGROW) X(CNEGROW)     \
  X(CADGENE) X(CPROTGAIN) X(CBV) X(CEUN) X(CMFN) X(CADPMAINT) X(CADPGROW) X(CCPMAINT)            \
  X(CCPGROW) X(CADGPOS) X(CADPBAL) X(CCPBAL) X(CADGADP) X(CNEGREQ) X(NEMTOT) X(NEGTOT)           \
  X(MEMAINT) X(SWG)

// One row of the partition table ADIETEVAL: label, unit, then maintenance, pregnancy,
// lactation, growth, body reserves and the whole animal (columns 3 to 8). A cell that no step
// wrote is empty, which is not 0.
struct DietEvalRow {
  std::optional<std::string> label, unit;
  std::array<std::optional<float>, 6> values{};
  std::optional<float>& cell(int column) { return values[column - 3]; }
  const std::optional<float>& cell(int column) const { return values[column - 3]; }
};
inline constexpr int kDietEvalRows = 6;
using DietEvalTable = std::array<DietEvalRow, kDietEvalRows>;

// One row of the mineral and vitamin table AMINWIT: name, unit label, then positions 3 to 15.
struct MinWitRow {
  std::string name, unit;
  std::array<float, 13> values{};
};
inline constexpr int kMinWitRows = 18;
using MinWitTable = std::array<std::optional<MinWitRow>, kMinWitRows>;  // empty until filled

// A condition-score list of the reserves step: nine elements, empty until filled.
using ScoreList = std::array<std::optional<float>, 9>;

// A requirement row: name, unit, fixed value, lower limit, upper limit, each as text.
using RequirementRow = vexa::RequirementRow;

struct EvalResult {
  // Kept from the input.
  std::vector<RationRow> ARATION;  // the model's copy, with the positions the steps write
  int NFEEDS = 0;
  float DMI = 0;
  std::vector<std::string> ADESCLINES;
  std::vector<int> AREPOPTS;
  bool LACTUAL = false;
  std::string currency = "$";  // the money the ration's prices are in
  DietEvalTable ADIETEVAL{};

  // The animal.
  std::string SANITYPE, SBREED, STOPO, SCOAT, SHEATSTRESS;
  int DAYSPREG = 0, BCS = 0, AGEFC = 0, CALVINT = 0, DIM = 0, LACTNO = 0, TRIPS = 0;
  bool LADGMODEL = false, LMWBREED = false, LCBWMW = false, LGRAZING = false, LNIGHTCOOL = false;

  // Whole numbers of the maintenance step.
  int BCS9 = 0, AGEDAYS = 0;

  // Per-feed arrays of the supply step, one element per ration row.
#define NRC_EVAL_DECLARE_ARRAY(f) std::vector<float> f;
  NRC_EVAL_SUPPLY_ARRAYS(NRC_EVAL_DECLARE_ARRAY)
#undef NRC_EVAL_DECLARE_ARRAY

  // Reserves lists, mineral table, the change text of the second diet evaluation.
  ScoreList ACSWF{}, ACSEBW{}, ACSFATF{}, ACSFAT{}, ACSPRTF{}, ACSPRT{}, ACSBE{};
  MinWitTable AMINWIT{};
  std::string CSCHGTXT;

  // Public results.
  std::string SREPORT;  // the report text, CR LF lines; empty when no section was asked for
  std::vector<RequirementRow> requirementTable;
  float estimateDmi = 0;  // the predicted intake, set by an intake-estimate report of an adult
  // Why the run built no requirement rows (a predicted intake or a limit below 0), else empty.
  std::string noRowsReason;
  // One note per need the model computed below 0 and the rows hand over as 0.
  std::vector<std::string> needNotes;

  // Every number field of the steps (a field that two steps write is declared once).
  float AGE = 0, BW = 0, ADG = 0, CALFBW = 0, CALFTEMP = 0, MW = 0, CBW = 0, MILK = 0, MILKFAT = 0,
        MILKLACT = 0, MILKPROT = 0, TEMP = 0, PREVTEMP = 0, WINDSPEED = 0, DISTANCE = 0,
        HAIRDEPTH = 0;
#define NRC_EVAL_DECLARE(f) float f = 0;
  NRC_EVAL_PREGNANCY_NUMBERS(NRC_EVAL_DECLARE)
  NRC_EVAL_LACTATION_NUMBERS(NRC_EVAL_DECLARE)
  NRC_EVAL_TARGET_NUMBERS(NRC_EVAL_DECLARE)
  NRC_EVAL_ENERGY_NUMBERS(NRC_EVAL_DECLARE)
  NRC_EVAL_SUPPLY_NUMBERS(NRC_EVAL_DECLARE)
  NRC_EVAL_AMINO_NUMBERS(NRC_EVAL_DECLARE)
  NRC_EVAL_INTAKE_NUMBERS(NRC_EVAL_DECLARE)
  float NEMA1 = 0, NEMA2 = 0, COMPF = 0, NEMACT = 0, NEMBASE = 0, DMIMBASE = 0, NEGAVAIL = 0,
        RETENE = 0, MEINT = 0, SURFAREA = 0, HEATPROD = 0, MUDF = 0, TISINS = 0, EXTINS = 0,
        TOTINS = 0, LCT = 0, MECOLD = 0, NEMCOLD = 0, HEATF = 0, NEMREQ = 0, DMIMREQ = 0,
        DMIPREG = 0, NEGGROWTH = 0, MPMAINT = 0, MEMAINT = 0, MPSCURF = 0, MPURINE = 0,
        MPFECAL = 0;
  float SRWRATIO = 0, EQSBW = 0, SWGNE = 0, SWG = 0, RESWCHG = 0, EQEBW = 0, EQEBG = 0,
        REGROW = 0, NEGREQ = 0, NPG = 0, EFFMPNPG = 0, MPGREQ = 0, NERESCHG = 0, DMIGROW = 0,
        MEGREQ = 0, ADGNE = 0, ADGNEPREG = 0;
  NRC_EVAL_DIETEVAL1_NUMBERS(NRC_EVAL_DECLARE)
  NRC_EVAL_RESERVES_NUMBERS(NRC_EVAL_DECLARE)
  NRC_EVAL_DIETEVAL2_NUMBERS(NRC_EVAL_DECLARE)
  NRC_EVAL_FIBRE_NUMBERS(NRC_EVAL_DECLARE)
  float CKM = 0, CKG = 0, CMILKDM = 0, CSTARTDM = 0, CNEMREQ = 0, CTEMPF = 0, CFATKG = 0,
        CFATPCT = 0, CNEMDENS = 0, CMEDENS = 0, CNEGDENS = 0, CCPPCT = 0, CADPPCT = 0,
        CDMIMAINT = 0, CDMIGROW = 0, CMEGROW = 0, CNEGROW = 0, CADGENE = 0, CPROTGAIN = 0,
        CBV = 0, CEUN = 0, CMFN = 0, CADPMAINT = 0, CADPGROW = 0, CCPMAINT = 0, CCPGROW = 0,
        CADGPOS = 0, CADPBAL = 0, CCPBAL = 0, CADGADP = 0, CNEGREQ = 0;
#undef NRC_EVAL_DECLARE
};

// Why a run was refused or stopped. `name` is the input or the variable, `stage` "input" for a
// refused input or the step that left a number that is not finite; `caption` and `message` are
// what the window shows.
struct EvalError {
  std::string name;
  std::string stage;
  std::string caption;
  std::string message;
};

struct EvalOutcome {
  EvalResult result;  // complete when ok(); up to the failed step otherwise
  std::optional<EvalError> error;
  bool ok() const { return !error.has_value(); }
};

// The evaluation: keeps the arguments, checks them, decodes the animal and runs the steps in
// their fixed order (a young calf: the calf model, then the minerals; every other type the
// thirteen steps from pregnancy to the fibre limits), then the report (evaluation_report.h)
// and the requirement rows.
EvalOutcome evaluateNrc2001Ration(const EvalInput& input);

// ---------------------------------------------------------------------------------------------
// The steps, each reading and writing the result. Called by the run in its order; tests call
// them one at a time.
void GETANIDESCS(const std::vector<AnimalValue>& animal, EvalResult& r);
void PREGNANCYCOMPUTATIONS(EvalResult& r);
void LACTATIONCOMPUTATIONS(EvalResult& r);
void TARGETWEIGHTSCOMPUTATIONS(EvalResult& r);
void COMPUTEENERGYVALUES(EvalResult& r);
void ENERGYANDPROTEINSUPPLYCOMPUTATIONS(EvalResult& r);
void MAINTENANCECOMPUTATIONS(EvalResult& r);
void CALFCOMPUTATIONS(EvalResult& r);
void AMINOACIDCOMPUTATIONS(EvalResult& r);
void DRYMATTERINTAKECOMPUTATIONS(EvalResult& r);
void GROWTHCOMPUTATIONS(EvalResult& r);
void MINERALCOMPUTATIONS(EvalResult& r);
void DIETEVALONECOMPUTATIONS(EvalResult& r);
void RESERVESCOMPUTATIONS(EvalResult& r);
void DIETEVALTWOCOMPUTATIONS(EvalResult& r);
void NDF_ADF_NFC_REQUIREMENTS(EvalResult& r);
// The requirement rows of the animal type into requirementTable (none for an unknown type, and none when
// the predicted intake or a limit is below 0: noRowsReason then says why).
void fillRequirementRows(EvalResult& r);
void fillCalfRequirementRows(EvalResult& r);
void fillDryCowRequirementRows(EvalResult& r);
void fillLactatingCowRequirementRows(EvalResult& r);
void fillHeiferRequirementRows(EvalResult& r);

// Named rules of the steps that tests check on their own.
// The outlook text of the condition score for the total energy balance and CSDAYS.
std::string conditionScoreOutlook(bool heifer, double totalEnergyBalance, double csDays);
// The forage NDF share of the ration, % of DM, rounded half away from zero.
int forageNdfShare(double forageNdfKg, double dmi);

// The first input the evaluation refuses, after the animal is decoded into `r`; none when
// the run may go on.
std::optional<EvalError> checkEvaluationInput(const EvalInput& input, const EvalResult& decoded);
// The library values the energy step takes of a fed feed by its class, which a blank cell
// would make 0: PAF and, for fibre beyond its NDF-insoluble protein, NDFDIGEST of a feed that
// is neither fat nor animal protein; FATDIGEST of a fat. The refusal names the feed and the
// value; nullopt when every fed feed has them.
std::optional<EvalError> missingFeedValue(const std::vector<RationRow>& feeds);

}  // namespace vexa::nrc2001
