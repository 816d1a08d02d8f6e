/*
 * Lists, for each named stage of the requirement model, the result fields that stage writes: plain
 * numbers, whole numbers and tables, each paired with its name through a pointer to a member of
 * Nrc2001Result. kStages keeps these lists in a fixed order. stageFields hands out all of them,
 * and fieldsOfStage looks one up by its stage name. A field may appear under more than one stage,
 * for example SBW, DMI, SWG, DMIUSED and NEDENSITY.
 */
#include "models/nrc2001/fields.h"

#include <array>

namespace vexa::nrc2001 {

namespace {

using R = Nrc2001Result;
// Each macro turns its argument into a string and into a member pointer, so a listed name always
// matches the member it reads.
#define NRC_NUMBER(f) NumberField{#f, &R::f}
#define NRC_WHOLE(f) WholeField{#f, &R::f}
#define NRC_TABLE(f) TableField{#f, &R::f}

constexpr std::array kDerivedNumbers = {NRC_NUMBER(SBW), NRC_NUMBER(MW), NRC_NUMBER(CBW),
                                        NRC_NUMBER(DIETTDNFRAC)};
constexpr std::array kPregnancyNumbers = {NRC_NUMBER(CW), NRC_NUMBER(ADGPREG), NRC_NUMBER(MEPREG),
                                          NRC_NUMBER(NELPREG), NRC_NUMBER(MPPREG)};
// DAYSPREG is listed as a whole number, apart from the pregnancy numbers.
constexpr std::array kPregnancyWholes = {NRC_WHOLE(DAYSPREG)};
constexpr std::array kLactationNumbers = {NRC_NUMBER(MILKNE), NRC_NUMBER(NELACT), NRC_NUMBER(MILKPROTYIELD),
                                          NRC_NUMBER(MPLACT), NRC_NUMBER(FCM)};
// SBW is listed both here and among the derived inputs, so it is reported under both stages.
constexpr std::array kTargetNumbers = {
    NRC_NUMBER(SBW),      NRC_NUMBER(AGECALV1), NRC_NUMBER(AGECALV2), NRC_NUMBER(AGECALV3), NRC_NUMBER(AGEBREED),
    NRC_NUMBER(TWBREED),  NRC_NUMBER(TWCALV1),  NRC_NUMBER(TWCALV2),  NRC_NUMBER(TWCALV3),  NRC_NUMBER(ADGBREED),
    NRC_NUMBER(ADGCALV1), NRC_NUMBER(ADGCALV2), NRC_NUMBER(ADGCALV3), NRC_NUMBER(TARGETADG)};
constexpr std::array kIntakeNumbers = {NRC_NUMBER(DMIMUDFACT), NRC_NUMBER(DMITEMPFACT), NRC_NUMBER(DMIHEIFERCONST),
                                       NRC_NUMBER(NEDENSITY),  NRC_NUMBER(DMINEMA),     NRC_NUMBER(DMIHEIFER),
                                       NRC_NUMBER(DMILACT),    NRC_NUMBER(DMIDRY),      NRC_NUMBER(DMI),
                                       NRC_NUMBER(NEGAINTAKE)};
constexpr std::array kTransformNumbers = {
    NRC_NUMBER(TDNINTAKE), NRC_NUMBER(INTAKELEVEL), NRC_NUMBER(TDNDISCOUNT), NRC_NUMBER(TDNDISCINTAKE),
    NRC_NUMBER(MEINTAKE),  NRC_NUMBER(NELINTAKE),   NRC_NUMBER(NEMINTAKE),   NRC_NUMBER(KG),
    NRC_NUMBER(KM),        NRC_NUMBER(DMIUSED),     NRC_NUMBER(ECP),         NRC_NUMBER(ENDOPROT),
    NRC_NUMBER(MPENDO),    NRC_NUMBER(RDPREQ),      NRC_NUMBER(MCP),         NRC_NUMBER(MPBACT)};
constexpr std::array kMaintenanceNumbers = {
    NRC_NUMBER(NEMCOEF),  NRC_NUMBER(COMP),    NRC_NUMBER(ACCLIM),  NRC_NUMBER(NEACT),   NRC_NUMBER(NEMBASE),
    NRC_NUMBER(NEDENSITY), NRC_NUMBER(FFM),    NRC_NUMBER(RENEG),   NRC_NUMBER(RE),      NRC_NUMBER(MEI),
    NRC_NUMBER(SA),       NRC_NUMBER(HE),      NRC_NUMBER(AGEDAYS), NRC_NUMBER(TI),      NRC_NUMBER(MUD),
    NRC_NUMBER(EI),       NRC_NUMBER(INSUL),   NRC_NUMBER(LCT),     NRC_NUMBER(MECS),    NRC_NUMBER(NEMCS),
    NRC_NUMBER(HEATFACT), NRC_NUMBER(NEMAINT), NRC_NUMBER(DMIMAINT), NRC_NUMBER(DMIPREG), NRC_NUMBER(NEGAVAIL),
    NRC_NUMBER(MPMAINT),  NRC_NUMBER(MEMAINT)};
// BCS9 is the maintenance stage's only whole-number field.
constexpr std::array kMaintenanceWholes = {NRC_WHOLE(BCS9)};
constexpr std::array kReserveNumbers = {NRC_NUMBER(EBW3), NRC_NUMBER(NELCSLOSS), NRC_NUMBER(NELCSGAIN)};
// The body-condition score tables of the reserves stage are listed by table, not value by value.
constexpr std::array kReserveTables = {NRC_TABLE(CSEBWREL), NRC_TABLE(CSEBW),  NRC_TABLE(CSFATFRAC),
                                       NRC_TABLE(CSFAT),    NRC_TABLE(CSPROTFRAC), NRC_TABLE(CSPROT),
                                       NRC_TABLE(CSENERGY)};
constexpr std::array kGrowthNumbers = {
    NRC_NUMBER(SRWRATIO), NRC_NUMBER(EQSBW),      NRC_NUMBER(EQEBW),      NRC_NUMBER(SWG),
    NRC_NUMBER(EQEBG),    NRC_NUMBER(REGAIN),     NRC_NUMBER(NEGREQ),     NRC_NUMBER(SWGALLOW),
    NRC_NUMBER(MEADG),    NRC_NUMBER(MEADGPREG),  NRC_NUMBER(TARGETGAIN), NRC_NUMBER(TARGETGAINPREG),
    NRC_NUMBER(NPG),      NRC_NUMBER(EFFMPNPG),   NRC_NUMBER(MPGROWTH),   NRC_NUMBER(MEGROWTH)};
constexpr std::array kProteinNumbers = {NRC_NUMBER(MPREQ), NRC_NUMBER(MPRUP), NRC_NUMBER(RUPREQ),
                                        NRC_NUMBER(CPREQ)};
constexpr std::array kEnergyNumbers = {NRC_NUMBER(NELREQ), NRC_NUMBER(HEIFERNEM), NRC_NUMBER(HEIFERNEG),
                                       NRC_NUMBER(HEIFERME)};
constexpr std::array kCalfNumbers = {NRC_NUMBER(CALFCOLDFACT), NRC_NUMBER(CALFNEM), NRC_NUMBER(SWG),
                                     NRC_NUMBER(CALFNEG),      NRC_NUMBER(CALFME),  NRC_NUMBER(CALFDE),
                                     NRC_NUMBER(DMI),          NRC_NUMBER(CALFCP),  NRC_NUMBER(CALFSTARTER),
                                     NRC_NUMBER(DMIUSED)};

constexpr std::array kFibreNumbers = {NRC_NUMBER(NDFMINP), NRC_NUMBER(ADFMINP), NRC_NUMBER(NFCMAXP),
                                      NRC_NUMBER(NDFMIN),  NRC_NUMBER(ADFMIN),  NRC_NUMBER(NFCMIN),
                                      NRC_NUMBER(NFCMAX),  NRC_NUMBER(EEMIN),   NRC_NUMBER(EEMAX)};

#undef NRC_NUMBER
#undef NRC_WHOLE
#undef NRC_TABLE

// The size of 14 matches the entries below. Fewer entries would leave empty, value-initialised
// stages at the end, and more would not compile.
const std::array<StageFields, 14> kStages = {{
    {"DERIVEDINPUTS", kDerivedNumbers, {}, {}},
    {"PREGNANCYCOMPUTATIONS", kPregnancyNumbers, kPregnancyWholes, {}},
    {"LACTATIONCOMPUTATIONS", kLactationNumbers, {}, {}},
    {"TARGETWEIGHTSCOMPUTATIONS", kTargetNumbers, {}, {}},
    {"DRYMATTERINTAKECOMPUTATIONS", kIntakeNumbers, {}, {}},
    {"MUHTELIF_TRANSFORMS", kTransformNumbers, {}, {}},
    {"MAINTENANCECOMPUTATIONS", kMaintenanceNumbers, kMaintenanceWholes, {}},
    {"RESERVESCOMPUTATIONS", kReserveNumbers, {}, kReserveTables},
    {"GROWTHCOMPUTATIONS", kGrowthNumbers, {}, {}},
    {"PROTEIN_REQUIRS", kProteinNumbers, {}, {}},
    {"NE_REQUIRS", kEnergyNumbers, {}, {}},
    {"NDF_ADF_NFC_REG", kFibreNumbers, {}, {}},
    {"CALFCOMPUTATIONS", kCalfNumbers, {}, {}},
    // The mineral table is checked and listed row by row (MINTABLE).
    {"MINERALCOMPUTATIONS", {}, {}, {}},
}};

}  // namespace

// Returns a view of the constant stage list, which lives for the whole program.
std::span<const StageFields> stageFields() { return kStages; }

// Looks for an exact name match with a linear search. An unknown name gives an entry with an empty
// stage name and no fields.
StageFields fieldsOfStage(std::string_view stage) {
  for (const StageFields& s : kStages)
    if (stage == s.stage) return s;
  return {"", {}, {}, {}};
}

}  // namespace vexa::nrc2001
