/*
 * Describes the four reference matrices in one static table and builds the dBASE field layouts
 * each is created with. matrixInfo and matrixInfoByTag look an entry up by kind or by tag, and
 * matrixFields sends a kind to its layout builder; each builder puts the descriptive columns first
 * and then appends 11-wide character value columns in named groups. createMatrixTable joins a
 * kind's entry, its layout and its messages and hands them to createTableWithRecord, whose fill
 * step writes the new record's number into the code field. matrixTablePath finds a matrix file
 * whatever its letter case and moves it to its canonical name when it can.
 */
#include "problem/matrix_tables.h"

#include <initializer_list>
#include <stdexcept>
#include <system_error>

#include "common/operation_state.h"
#include "platform/win/places.h"
#include "problem/openers.h"

namespace fs = std::filesystem;

namespace vexa::problem {

namespace {

using dbf::Field;
using dbf::FieldType;

// Both builders give zero decimals; the width is the whole field width, so text("YM_ADI", 30)
// holds at most 30 characters.
Field text(const char* name, int width) { return {name, FieldType::Character, width, 0}; }
Field number(const char* name, int width) { return {name, FieldType::Numeric, width, 0}; }

// Appends one value column (C 11) per short name.
void addValueColumns(std::vector<Field>& fields, std::initializer_list<const char*> names) {
  // Every value column is character type, 11 wide, so nutrient values are stored as text. A call
  // with three names appends three fields, in the order given.
  for (const char* n : names) fields.push_back(text(n, 11));
}

// Built once on the first call as a function-local static and kept until exit, so the references
// and pointers handed out by the lookups stay valid. Each descriptiveFields count matches the
// columns in front of the dry-matter column in its layout: 4 (KOD, YM_ADI, FIATI, GRUBU), 8, 7
// (UID to FD_PRICE) and 5 (CODE to FORAGEDESC).
const std::vector<MatrixInfo>& infos() {
  static const std::vector<MatrixInfo> all = {
      {MatrixKind::Program, "FENQ27", "MATKUMAD7.DBF", "FENQBMDESC7.DBF", "KOD", "DM", 4,
       {"KOD", "YM_ADI", "GRUBU"}},
      {MatrixKind::Inra, "INRA2018", "IFUSKUMAD.DBF", "IFUSBMDESC.DBF", "KOD", "DM", 8,
       {"KOD", "INR_FKOD", "YM_ADI", "CUT_PRES", "GRUBU", "GR_STAGE", "GS_DETAI", "FIATI"}},
      {MatrixKind::Nasem, "NASEM21", "NASEMKUMAD.DBF", "NASEMBMDESC.DBF", "FD_INDEX", "FD_DM", 7,
       {"UID", "FD_INDEX", "FD_NAME", "FD_TYPE", "FD_CATEGRY", "FD_PRICE", "FD_CONC"}},
      {MatrixKind::Nrc, "NRC2001", "ONRC01KUMAD.DBF", "ONRC01BMDESC.DBF", "CODE", "DM", 5,
       {"FEEDNAME", "CATEGORY", "ENEQCLASS", "FORAGEDESC"}},
  };
  return all;
}

// The messages of one creator.
struct CreatorTexts {
  // Shown when the table file cannot be created, including when a file of that name is already
  // there.
  const char* cannotCreate;
  // Shown when the table was created but could not then be opened to add its starting record.
  const char* cannotOpen;
};

// The texts are string literals, so the pointers returned stay valid after the call.
CreatorTexts creatorTexts(MatrixKind kind) {
  switch (kind) {
    case MatrixKind::Program:
      return {"Failed to create MATKUMAD7.DBF file!", "Could not open MATKUMAD7.DBF file for startup record!"};
    case MatrixKind::Inra:
      return {"Failed to create file IFUSKUMAD.DBF!",
              "IFUSKUMAD.DBF file could not be opened for the startup record !"};
    case MatrixKind::Nasem:
      return {"Failed to create NASEMKUMAD.DBF file!", "NASEMKUMAD.DBF file could not open for startup record!"};
    case MatrixKind::Nrc:
      return {"ONRC01KUMAD.DBF file could not be created!",
              "ONRC01KUMAD.DBF file for startup record could not be opened!"};
  }
  // Reached only for a value outside the four enumerators, such as an integer cast to MatrixKind.
  throw std::logic_error("unknown matrix kind");
}

}  // namespace

// Linear search over the static table. A kind it does not hold throws rather than returning, so
// every returned reference points into that table.
const MatrixInfo& matrixInfo(MatrixKind kind) {
  for (const MatrixInfo& m : infos()) {
    if (m.kind == kind) return m;
  }
  throw std::logic_error("unknown matrix kind");
}

// The comparison is exact and case-sensitive: "INRA2018" finds the INRA entry, while "inra2018"
// gives nullptr.
const MatrixInfo* matrixInfoByTag(std::string_view tag) {
  for (const MatrixInfo& m : infos()) {
    if (tag == m.tag) return &m;
  }
  return nullptr;
}

// 4 descriptive fields plus 33 value columns (10 + 10 + 10 + 3) make the 37 fields.
std::vector<Field> dryMatterMatrixFields() {
  std::vector<Field> f = {number("KOD", 3), text("YM_ADI", 30), text("FIATI", 11), text("GRUBU", 11)};
  addValueColumns(f, {"DM", "TDN", "NE_M", "NE_G", "NE_L", "ME_RU", "CP", "RDP", "RUP", "CF"});
  addValueColumns(f, {"ADF", "NDF", "NFC", "E_NDF", "EE", "ASH", "CALCIUM", "PHOSPHORUS", "SODIUM", "CHLORINE"});
  addValueColumns(f, {"POTASSIUM", "SULFUR", "MAGNESIUM", "ZINC", "COBALT", "COPPER", "IRON", "MANGANESE",
                      "SELENIUM", "IODINE"});
  addValueColumns(f, {"VITA", "VITD", "VITE"});
  return f;
}

// 8 descriptive fields plus nine groups of 10 and a last group of 11 value columns make 109.
std::vector<Field> inraMatrixFields() {
  std::vector<Field> f = {number("KOD", 4),       text("INR_FKOD", 8), text("GRUBU", 20),
                          text("YM_ADI", 30),     text("CUT_PRES", 48), text("GR_STAGE", 35),
                          text("GS_DETAI", 40),   text("FIATI", 8)};
  addValueColumns(f, {"DM", "UFL", "UFV", "PDIA", "PDI", "RPB", "LysDI", "MetDI", "HisDI", "FLref"});
  addValueColumns(f, {"UEM", "UEL", "UEB", "bFVc", "OM", "OMd", "CP", "CPd", "CF", "CFd"});
  addValueColumns(f, {"NDF", "NDFd", "ADF", "ADFd", "Starch", "FA", "EE", "P", "Pabs", "Ca"});
  addValueColumns(f, {"Caabs", "Mg", "EB", "GE", "Ed", "ME", "ED_N", "ED_N6", "ED_DM", "ED6_DM"});
  addValueColumns(f, {"ED_St", "ED6_St", "dr_N", "S", "Na", "K", "Cl", "DCAD", "Cu", "Zn"});
  addValueColumns(f, {"Mn", "Co", "Se", "I", "VitA", "VitD", "VitE", "LysBP", "HisBP", "ArgBP"});
  addValueColumns(f, {"ThrBP", "ValBP", "MetBP", "IleBP", "LeuBP", "PheBP", "AspBP", "SerBP", "GluBP", "ProBP"});
  addValueColumns(f, {"GlyBP", "AlaBP", "TyrBP", "CysTrpBP", "ArgDI", "ThrDI", "ValDI", "IleDI", "LeuDI", "PheDI"});
  addValueColumns(f, {"AspDI", "SerDI", "GluDI", "ProDI", "GlyDI", "AlaDI", "TypDI", "C6_10", "C12_0", "C14_0"});
  addValueColumns(f, {"C16_0", "C16_1", "C18_0", "C18_1", "C18_2", "C18_3", "C20_0", "C20_1", "C22_0", "C22_1",
                      "C24_0"});
  return f;
}

// 7 descriptive fields plus seven groups of 10 and a last group of 9 value columns make 86.
std::vector<Field> nasemMatrixFields() {
  // FD_CATEGRY is 25 wide, as in the NASEM model's own feed table: the model compares the
  // category "Fatty Acid Supplement" (21 characters), which a 20-wide field would cut.
  std::vector<Field> f = {text("UID", 6),       number("FD_INDEX", 4), text("FD_NAME", 35), text("FD_CATEGRY", 25),
                          text("FD_TYPE", 20),  text("FD_CONC", 11),   text("FD_PRICE", 11)};
  addValueColumns(f, {"FD_DM", "FD_DE_BASE", "FD_ADF", "FD_NDF", "FD_DNDF48", "FD_LG", "FD_CP", "FD_ST", "FD_DCST",
                      "FD_WSC"});
  addValueColumns(f, {"FD_CPARU_A", "FD_CPBRU_B", "FD_CPCRU_C", "FD_DCRUP", "FD_CPS_CP", "FD_KDRUP", "FDRUP_BASE",
                      "FD_NPN_CP", "FD_NDFIP", "FD_ADFIP"});
  addValueColumns(f, {"FD_ARG_CP", "FD_HIS_CP", "FD_ILE_CP", "FD_LEU_CP", "FD_LYS_CP", "FD_MET_CP", "FD_PHE_CP",
                      "FD_THR_CP", "FD_TRP_CP", "FD_VAL_CP"});
  addValueColumns(f, {"FD_CFAT", "FD_FA", "FD_DCFA", "FD_ASH", "FD_C120_FA", "FD_C140_FA", "FD_C160_FA",
                      "FD_C161_FA", "FD_C180_FA", "FDC181T_FA"});
  addValueColumns(f, {"FDC181C_FA", "FD_C182_FA", "FD_C183_FA", "FD_OFA_FA", "FD_CA", "FD_P", "FD_PINOR_P",
                      "FD_PORG_P", "FD_NA", "FD_CL"});
  addValueColumns(f, {"FD_K", "FD_MG", "FD_S", "FD_CR", "FD_CO", "FD_CU", "FD_FE", "FD_I", "FD_MN", "FD_MO"});
  addValueColumns(f, {"FD_SE", "FD_ZN", "FD_BCAROTN", "FD_BIOTIN", "FD_CHOLINE", "FD_NIACIN", "FD_VITA", "FD_VITD",
                      "FD_VITE", "FD_ACCA"});
  addValueColumns(f, {"FD_ACPTOT", "FD_ACNA", "FD_ACCL", "FD_ACK", "FD_ACCU", "FD_ACFE", "FD_ACMG", "FD_ACMN",
                      "FD_ACZN"});
  return f;
}

// 5 descriptive fields plus nine groups of 10 value columns make 95.
std::vector<Field> nrc2001MatrixFields() {
  std::vector<Field> f = {number("CODE", 4), text("FEEDNAME", 35), text("CATEGORY", 20), text("ENEQCLASS", 20),
                          text("FORAGEDESC", 20)};
  addValueColumns(f, {"DM", "TDN", "PAF", "DE", "NDF", "ADF", "LIGNIN", "CP", "NDFIP", "ADFIP"});
  addValueColumns(f, {"PRTA", "PRTB", "PRTC", "KD", "RUPDIGEST", "EE", "ASH", "CA", "CABIO", "P"});
  addValueColumns(f, {"PBIO", "MG", "MGBIO", "K", "KBIO", "NA", "NABIO", "CL", "CLBIO", "S"});
  addValueColumns(f, {"SBIO", "CO", "COBIO", "CU", "CUBIO", "I", "IBIO", "FE", "FEBIO", "MN"});
  addValueColumns(f, {"MNBIO", "SE", "SEBIO", "ZN", "ZNBIO", "ARG", "HIS", "ILE", "LEU", "LYS"});
  addValueColumns(f, {"MET", "CYS", "PHE", "THR", "TRP", "VAL", "VITA", "VITD", "VITE", "NFCDIGEST"});
  addValueColumns(f, {"CPDIGEST", "NDFDIGEST", "FATDIGEST", "CDM", "CGE", "CDE", "CMEG", "CME_CGE", "CNEM", "CNEG"});
  addValueColumns(f, {"CCP", "CDCP", "CEE", "CASH", "TDN_ACTX", "MENG", "NEL", "MEFORNEG", "NEM", "NEG"});
  addValueColumns(f, {"DISCDE", "ME3X", "NEL3X", "NEL4X", "NEM3X", "NEG3X", "KP", "KD_KD_KP", "STARCH", "SUGAR"});
  return f;
}

// Each call builds a new vector; nothing is cached between calls.
std::vector<Field> matrixFields(MatrixKind kind) {
  switch (kind) {
    case MatrixKind::Program: return dryMatterMatrixFields();
    case MatrixKind::Inra: return inraMatrixFields();
    case MatrixKind::Nasem: return nasemMatrixFields();
    case MatrixKind::Nrc: return nrc2001MatrixFields();
  }
  throw std::logic_error("unknown matrix kind");
}

fs::path tablePath(const fs::path& folder, const std::string& name) { return win::findFileNoCase(folder, name); }

// Example: the folder holds "matkumad7.dbf" and no "MATKUMAD7.DBF". The found path differs from
// the canonical one, nothing blocks the rename, and the canonical path is returned. When the path
// returned by the lookup already equals folder / name, it is returned at once, with no rename
// tried.
fs::path matrixTablePath(const fs::path& folder, MatrixKind kind) {
  const std::string name = matrixInfo(kind).matrixFile;
  const fs::path canonical = folder / name;
  const fs::path found = tablePath(folder, name);
  if (found == canonical) return canonical;
  // The cipher key of a matrix follows its file name, so a table copied in under another
  // letter case takes the canonical name; when that cannot be done it is used where it lies.
  std::error_code ec;
  // When a file of the canonical name already exists, no rename is tried, ec stays clear and the
  // canonical path is returned; the copy in other letter case is left alone.
  if (!fs::exists(canonical, ec)) fs::rename(found, canonical, ec);
  // ec is set only by a failed exists or rename, and then the file is used under the name it was
  // found with.
  return ec ? found : canonical;
}

bool createMatrixTable(MatrixKind kind) {
  const MatrixInfo& info = matrixInfo(kind);
  const CreatorTexts texts = creatorTexts(kind);
  // info refers to an entry of the static table, so the captured reference can be used for as long
  // as the fill step runs. The code field gets the record number as text; in a freshly created
  // table that is 1.
  const std::function<void(EncipheredTableServer&)> fill = [&info](EncipheredTableServer& server) {
    server.writeField(info.codeField, std::to_string(server->recNo()));
  };
  // The third message is built from the file name, unlike the two from creatorTexts.
  return createTableWithRecord<EncipheredTableServer>(
      currentFolder() / info.matrixFile, matrixFields(kind), fill,
      {texts.cannotCreate, texts.cannotOpen, std::string("Adding record to ") + info.matrixFile + " failed!"});
}

// Fixed-kind wrappers over createMatrixTable, one for each of the four kinds.
bool createStandardMatrixTable() { return createMatrixTable(MatrixKind::Program); }
bool createInraMatrixTable() { return createMatrixTable(MatrixKind::Inra); }
bool createNasemMatrixTable() { return createMatrixTable(MatrixKind::Nasem); }
bool createNrc2001MatrixTable() { return createMatrixTable(MatrixKind::Nrc); }

}  // namespace vexa::problem
