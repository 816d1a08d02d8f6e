// The first start on an empty home: the reference matrices hold the starting feed library and
// their definition tables describe their value columns; what is read back through the
// enciphering server and through an independent dBASE reader is what the library publishes.
#include <gtest/gtest.h>

#include <set>

#include "matrices/library/columns.h"
#include "matrices/library/feed_csv.h"
#include "matrices/library/starting_data.h"
#include "matrices/library/starting_tables.h"
#include "operations/ration_register.h"
#include "operations/startup_checks.h"
#include "operations/tables_fixture.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "common/turkish_text.h"
#include "common/data_servers.h"
#include "problem/encipher_matrices.h"
#include "problem/nutrient_definitions.h"
#include "problem/units.h"

namespace vexa::test {
namespace {

namespace fs = std::filesystem;
using matrices::library::ColumnEntry;
using matrices::library::Source;
using problem::MatrixKind;

constexpr MatrixKind kLibraryKinds[] = {MatrixKind::Program, MatrixKind::Nasem, MatrixKind::Nrc};

// A whole matrix read back through the enciphering server: one map of trimmed values per record.
std::vector<std::map<std::string, std::string>> readMatrix(const fs::path& file) {
  EncipheredTableServer server(file, false, true);
  EXPECT_TRUE(server.isOpen()) << server.status();
  std::vector<std::map<std::string, std::string>> records;
  if (!server.isOpen()) return records;
  dbf::Table& t = server.table();
  for (t.goTop(); !t.eof(); t.skip()) {
    std::map<std::string, std::string> r;
    for (int pos = 1; pos <= t.fieldCount(); ++pos)
      r[rt::Upper(t.fields()[pos - 1].name)] = rt::AllTrim(*server.readField(pos));
    records.push_back(std::move(r));
  }
  return records;
}

const std::map<std::string, std::string>& recordWithCode(const std::vector<std::map<std::string, std::string>>& records,
                                                         const std::string& codeField, const std::string& code) {
  for (const auto& r : records) {
    if (r.at(codeField) == code) return r;
  }
  static const std::map<std::string, std::string> none;
  ADD_FAILURE() << "no record with " << codeField << " " << code;
  return none;
}

class FirstStart : public TablesTest {
 protected:
  void SetUp() override {
    matrices::library::installStartingData();
    operations::startupTableChecks();
  }
  void TearDown() override {
    operations::setStartingTableWriter({});
    operations::setExampleFilesWriter({});
  }
  fs::path matrixFile(MatrixKind kind) const { return root() / problem::matrixInfo(kind).matrixFile; }
  fs::path definitionFile(MatrixKind kind) const { return root() / problem::matrixInfo(kind).definitionFile; }
};

TEST_F(FirstStart, SampleFeedsReadBackAsPublished) {
  EXPECT_TRUE(prompter_.messages().empty()) << prompter_.messages().front();
  // Expected values copied from the library by hand; computed ones worked out by hand from it.
  struct Case {
    MatrixKind kind;
    const char* code;  // Fd_Index
    const char* field;
    const char* expected;
  } cases[] = {
      // NASEM-2021: the library as published, blanks kept, the long category whole.
      {MatrixKind::Nasem, "48", "UID", "NRC16F"},
      {MatrixKind::Nasem, "48", "FD_NAME", "Corn silage, typical"},
      {MatrixKind::Nasem, "48", "FD_DM", "35.361"},
      {MatrixKind::Nasem, "48", "FD_DNDF48", "51.972"},
      {MatrixKind::Nasem, "48", "FDC181T_FA", "0.004"},
      {MatrixKind::Nasem, "48", "FD_CONC", "0"},
      {MatrixKind::Nasem, "48", "FD_PRICE", ""},
      {MatrixKind::Nasem, "25", "FD_CATEGRY", "Fatty Acid Supplement"},
      {MatrixKind::Nasem, "25", "FD_ACCA", "0.6"},
      {MatrixKind::Nasem, "272", "FD_NAME", "Calf grower 14CP, calves only"},
      {MatrixKind::Nasem, "272", "FD_WSC", ""},
      {MatrixKind::Nasem, "272", "FD_CPARU_A", "22"},
      {MatrixKind::Nasem, "197", "FD_P", ""},
      {MatrixKind::Nasem, "274", "FD_VITA", "2500000"},
      // NRC-2001: same feeds in the model's units, classes from the explicit table.
      {MatrixKind::Nrc, "48", "FEEDNAME", "Corn silage, typical"},
      {MatrixKind::Nrc, "48", "CATEGORY", "Grain Crop Forage"},
      {MatrixKind::Nrc, "48", "ENEQCLASS", "Forage"},
      {MatrixKind::Nrc, "48", "FORAGEDESC", "Wet"},
      {MatrixKind::Nrc, "91", "FORAGEDESC", "Dry"},
      {MatrixKind::Nrc, "48", "PAF", "1.00"},
      {MatrixKind::Nrc, "48", "NDFDIGEST", "0.5502"},  // NDFn = 40.931 - 1.225: 0.75 (NDFn - 3.054)(1 - (3.054/NDFn)^0.667) / 40.931
      {MatrixKind::Nrc, "91", "NDFDIGEST", "0.4131"},
      {MatrixKind::Nrc, "48", "FATDIGEST", "0.73"},
      {MatrixKind::Nrc, "48", "EE", "2.916"},
      {MatrixKind::Nrc, "48", "CABIO", "0.4"},
      {MatrixKind::Nrc, "48", "MGBIO", "0.31"},
      {MatrixKind::Nrc, "48", "TDN", ""},
      {MatrixKind::Nrc, "48", "CYS", ""},
      {MatrixKind::Nrc, "272", "VITA", "3.7"},  // 3700 IU/kg
      {MatrixKind::Nrc, "272", "VITD", "1.1"},
      {MatrixKind::Nrc, "272", "VITE", "67"},
      {MatrixKind::Nrc, "274", "VITA", "2500"},
      {MatrixKind::Nrc, "271", "CATEGORY", "Calf Feed - Milk"},
      {MatrixKind::Nrc, "271", "FATDIGEST", ""},
      // Calf liquid feeds carry the young calf's values (NRC 2001 liquid feeds): whole milk,
      // CP 25.4, fat 30.8, ash 6.3 % of DM: GE (5.86 CP + 9.37 fat + 3.95 (100 - CP - fat -
      // ash)) / 100, DE 0.97 GE, ME 0.96 DE, NEm 0.86 ME, NEg 0.69 ME, digestible CP 0.93 CP.
      {MatrixKind::Nrc, "271", "CGE", "5.8557"},
      {MatrixKind::Nrc, "271", "CDE", "5.6800"},
      {MatrixKind::Nrc, "271", "CMEG", "5.4528"},
      {MatrixKind::Nrc, "271", "CME_CGE", "0.9312"},
      {MatrixKind::Nrc, "271", "CNEM", "4.6894"},
      {MatrixKind::Nrc, "271", "CNEG", "3.7624"},
      {MatrixKind::Nrc, "271", "CDCP", "23.622"},
      // Milk replacer 20 CP 20 fat (CP 20.8, fat 20.8, ash 6).
      {MatrixKind::Nrc, "262", "CGE", "5.2376"},
      {MatrixKind::Nrc, "262", "CMEG", "4.8773"},
      {MatrixKind::Nrc, "262", "CNEM", "4.1945"},
      {MatrixKind::Nrc, "262", "CNEG", "3.3653"},
      {MatrixKind::Nrc, "262", "CDCP", "19.344"},
      // Other feeds, calf starters among them, keep these cells blank.
      {MatrixKind::Nrc, "48", "CMEG", ""},
      {MatrixKind::Nrc, "272", "CGE", ""},
      {MatrixKind::Nrc, "272", "CDCP", ""},
      {MatrixKind::Nrc, "25", "CATEGORY", "Fat Supplement"},
      {MatrixKind::Nrc, "25", "ENEQCLASS", "Fatty Acid"},
      {MatrixKind::Nrc, "197", "CATEGORY", "Vitamin/Mineral"},
      // Program matrix: values per kg DM, energies from the calculator where it fits.
      {MatrixKind::Program, "48", "YM_ADI", "Corn silage, typical"},
      {MatrixKind::Program, "48", "GRUBU", "Roughage"},
      {MatrixKind::Program, "48", "DM", "35.361"},
      {MatrixKind::Program, "48", "CP", "7.707"},
      {MatrixKind::Program, "48", "EE", "2.916"},
      {MatrixKind::Program, "48", "RUP", "32.917"},
      {MatrixKind::Program, "48", "RDP", "67.083"},  // 100 - 32.917, % of CP
      {MatrixKind::Program, "48", "TDN", "68.4680"},  // 93.53 - 1.03 x 24.332
      {MatrixKind::Program, "48", "ME_RU", "2.5989"},
      {MatrixKind::Program, "48", "NE_M", "1.6927"},
      {MatrixKind::Program, "48", "NE_G", "1.0793"},
      {MatrixKind::Program, "48", "NE_L", "1.5575"},  // 0.0245 x 68.468 - 0.12
      {MatrixKind::Program, "48", "NFC", "44.6030"},  // 100 - (40.931 + 7.707 + 2.916 + 3.843)
      {MatrixKind::Program, "48", "CF", ""},
      {MatrixKind::Program, "48", "FIATI", ""},
      {MatrixKind::Program, "197", "GRUBU", "Mineral"},
      {MatrixKind::Program, "197", "CALCIUM", "35"},
      {MatrixKind::Program, "197", "TDN", ""},
      {MatrixKind::Program, "274", "GRUBU", "Vitamin"},
      {MatrixKind::Program, "274", "VITA", "2500000"},
      {MatrixKind::Program, "274", "NFC", ""},
      {MatrixKind::Program, "272", "GRUBU", "Concentrate"},
      {MatrixKind::Program, "271", "NE_L", ""},
      // Calf liquid feeds carry the young calf's energy in the program matrix too: ME, NEm
      // and NEg as the NRC-2001 matrix has them, TDN = DE / 0.04409 (whole milk DE 5.6800).
      {MatrixKind::Program, "271", "ME_RU", "5.4528"},
      {MatrixKind::Program, "271", "NE_M", "4.6894"},
      {MatrixKind::Program, "271", "NE_G", "3.7624"},
      {MatrixKind::Program, "271", "TDN", "128.8270"},
      {MatrixKind::Program, "271", "NFC", ""},
      {MatrixKind::Program, "262", "ME_RU", "4.8773"},
      {MatrixKind::Program, "262", "NE_M", "4.1945"},
      {MatrixKind::Program, "262", "NE_G", "3.3653"},
      {MatrixKind::Program, "262", "TDN", "115.2305"},
      {MatrixKind::Program, "262", "NE_L", ""},
  };
  std::map<MatrixKind, std::vector<std::map<std::string, std::string>>> read;
  for (MatrixKind kind : kLibraryKinds) read[kind] = readMatrix(matrixFile(kind));
  for (const Case& c : cases) {
    const auto& r = recordWithCode(read[c.kind], rt::Upper(problem::matrixInfo(c.kind).codeField), c.code);
    auto it = r.find(c.field);
    ASSERT_NE(it, r.end()) << c.field;
    EXPECT_EQ(it->second, c.expected) << problem::matrixInfo(c.kind).matrixFile << " feed " << c.code << " " << c.field;
  }
  // INRA-2018 keeps its one starting record.
  const auto inra = readMatrix(matrixFile(MatrixKind::Inra));
  ASSERT_EQ(inra.size(), 1u);
  EXPECT_EQ(inra[0].at("KOD"), "1");
  EXPECT_EQ(inra[0].at("YM_ADI"), "");
}

// RDP of the starting program matrix is the degradable rest of the CP (100 - RUP, % of CP) for
// every feed with both its CP and its RUP, and blank for the others: in a problem the feed's RDP
// and RUP add up to its CP.
TEST_F(FirstStart, ProgramRdpIsTheCpThatIsNotRup) {
  const auto records = readMatrix(matrixFile(MatrixKind::Program));
  ASSERT_EQ(records.size(), 284u);
  int withRdp = 0;
  for (const auto& r : records) {
    SCOPED_TRACE(r.at("YM_ADI"));
    const std::string &cp = r.at("CP"), &rup = r.at("RUP"), &rdp = r.at("RDP");
    if (cp.empty() || rup.empty()) {
      EXPECT_EQ(rdp, "");
      continue;
    }
    ++withRdp;
    EXPECT_NEAR(rt::Val(rdp) + rt::Val(rup), 100.0, 0.0005);
    const double dm = rt::Val(r.at("DM")), cpValue = rt::Val(cp);
    auto grams = [&](const std::string& value, const char* unit) {
      return rt::Val(problem::convertMatrixValue(value, unit, "G/DAY", dm, cpValue, 0));
    };
    EXPECT_NEAR(grams(rdp, "%CP") + grams(rup, "%CP"), grams(cp, "%"), 0.001);
  }
  EXPECT_EQ(withRdp, 268);
}

TEST_F(FirstStart, EveryFeedEveryBlankAndEveryDefinitionRow) {
  const matrices::library::FeedCsv& csv = matrices::library::startingFeedLibrary();
  ASSERT_EQ(csv.rowCount(), 284u);
  for (MatrixKind kind : kLibraryKinds) {
    const problem::MatrixInfo& info = problem::matrixInfo(kind);
    SCOPED_TRACE(info.matrixFile);
    const auto records = readMatrix(matrixFile(kind));
    ASSERT_EQ(records.size(), 284u);
    // Names unique (as the program compares them) and whole: each is the published name or
    // its reviewed shorter form, within the field.
    const std::string nameField = kind == MatrixKind::Program ? "YM_ADI" : kind == MatrixKind::Nasem ? "FD_NAME" : "FEEDNAME";
    std::set<std::string> names;
    int shortened = 0;
    for (std::size_t row = 0; row < records.size(); ++row) {
      const std::string& name = records[row].at(nameField);
      EXPECT_TRUE(names.insert(upperTurkish(name)).second) << "twice: " << name;
      EXPECT_LE(rt::Len(name), kind == MatrixKind::Program ? 30 : 35);
      if (name != csv.cell(row, "Fd_Name")) ++shortened;
    }
    EXPECT_EQ(shortened, kind == MatrixKind::Program ? 13 : 6);
    // Every library cell that reaches a column: blank stays blank, a value is never invented.
    for (const ColumnEntry* e : matrices::library::columnsOf(kind)) {
      if (!e->csvColumn) continue;
      for (std::size_t row = 0; row < records.size(); ++row) {
        const std::string& published = csv.cell(row, e->csvColumn);
        const std::string& stored = records[row].at(rt::Upper(e->field));
        EXPECT_EQ(stored.empty(), published.empty()) << e->field << " of row " << row + 1;
        if (e->source == Source::AsPublished) {
          EXPECT_EQ(stored, published) << e->field << " of row " << row + 1;
        }
      }
    }
  }
  // Each definition table: the reserved dry-matter row, then one row per value column in
  // column order, named as the column without regard to case.
  for (MatrixKind kind : problem::kAllMatrixKinds) {
    const problem::MatrixInfo& info = problem::matrixInfo(kind);
    SCOPED_TRACE(info.definitionFile);
    dbf::Table defs = dbf::Table::open(definitionFile(kind), dbf::OpenMode::ReadOnly);
    dbf::Table matrix = dbf::Table::open(matrixFile(kind), dbf::OpenMode::ReadOnly);
    EXPECT_EQ(defs.fields(), problem::nutrientDefinitionFields());
    ASSERT_EQ(defs.recCount(), matrix.fieldCount() - info.descriptiveFields);
    defs.goTop();
    EXPECT_EQ(rt::AllTrim(defs.getString("NAME")), "Dry Matter");
    EXPECT_EQ(rt::AllTrim(defs.getString("UNIT")), "%");
    EXPECT_EQ(rt::AllTrim(defs.getString("ABRRE")), problem::reservedNutrient(kind).abrre);
    EXPECT_EQ(defs.getNumber("DECIM"), problem::reservedNutrient(kind).decimals);
    for (int n = 1; !defs.eof(); defs.skip(), ++n) {
      EXPECT_EQ(defs.getNumber("NUM"), n);
      EXPECT_EQ(rt::Upper(rt::AllTrim(defs.getString("ABRRE"))),
                rt::Upper(matrix.fields()[static_cast<std::size_t>(info.descriptiveFields + n - 1)].name));
      EXPECT_FALSE(rt::AllTrim(defs.getString("NAME")).empty());
    }
  }
}

TEST_F(FirstStart, AnIndependentReaderSeesThePlainFields) {
  // The NASEM matrix as created: FD_CATEGRY 25 wide; the fatty-acid supplement and the
  // shortened calf grower as dbfread reads them.
  const fs::path script = root() / "plain.py";
  writeFile(script,
            "import sys, dbfread\n"
            "t = dbfread.DBF(sys.argv[1], encoding='cp1254', char_decode_errors='strict')\n"
            "for f in t.fields[:7]: print('F', f.name, f.type, f.length, sep='|')\n"
            "for r in t:\n"
            "  if r['FD_INDEX'] in (25, 272): print('R', r['UID'], r['FD_INDEX'], r['FD_NAME'], r['FD_CATEGRY'], r['FD_TYPE'], "
            "r['FD_CONC'].strip(), sep='|')\n"
            "print('N', len(t))\n");
  int status = -1;
  const std::string out = runCommand(std::string(kSystemPython) + " '" + script.string() + "' '" +
                                         (root() / "NASEMKUMAD.DBF").string() + "' 2>&1",
                                     &status);
  EXPECT_EQ(out,
            "F|UID|C|6\nF|FD_INDEX|N|4\nF|FD_NAME|C|35\nF|FD_CATEGRY|C|25\nF|FD_TYPE|C|20\nF|FD_CONC|C|11\n"
            "F|FD_PRICE|C|11\n"
            "R|NRC16F|272|Calf grower 14CP, calves only|Energy Source|Concentrate|100\n"
            "R|NRC16F|25|Calcium soaps|Fatty Acid Supplement|Concentrate|100\n"
            "N 284\n");
  const std::string defs = dbfreadDump(root() / "NASEMBMDESC.DBF");
  EXPECT_NE(defs.find("R|1|'Dry Matter'|'Fd_DM'|'%'|2\nR|2|'Base Digestible Energy'|'Fd_DE_base'|'Mcal/kg'|3\n"),
            std::string::npos)
      << defs.substr(0, 400);
  EXPECT_NE(defs.find("|'Fd_CPARU_A'|'%CP'|"), std::string::npos);
  EXPECT_NE(defs.find("|'FdC181t_FA'|'%FA'|"), std::string::npos);
}

TEST_F(FirstStart, TheLoginEnciphermentLeavesTheStartingMatricesAsTheyAre) {
  std::map<MatrixKind, std::string> before;
  for (MatrixKind kind : problem::kAllMatrixKinds) before[kind] = readFile(matrixFile(kind));
  problem::encipherOperationMatrices();
  EXPECT_TRUE(prompter_.messages().empty()) << prompter_.messages().front();
  for (MatrixKind kind : problem::kAllMatrixKinds)
    EXPECT_TRUE(readFile(matrixFile(kind)) == before[kind]) << problem::matrixInfo(kind).matrixFile;
}

// The bytes of a table without the date of last update (header bytes 1 to 3).
std::string withoutDate(std::string bytes) {
  if (bytes.size() > 4) bytes.replace(1, 3, "___");
  return bytes;
}

TEST(StartingTables, GeneratingTwiceGivesTheSameBytesAndAnExistingTableIsKept) {
  TempHome home;
  const fs::path a = home.path() / "a", b = home.path() / "b";
  fs::create_directories(a);
  fs::create_directories(b);
  // A table already in the folder, in another letter case, is never replaced.
  writeFile(b / "nasemkumad.dbf", "kept as it is");
  for (MatrixKind kind : problem::kAllMatrixKinds) {
    for (auto role : {matrices::library::TableRole::Matrix, matrices::library::TableRole::Definitions}) {
      std::string error;
      EXPECT_TRUE(matrices::library::writeStartingTable(a, kind, role, &error)) << error;
      EXPECT_EQ(matrices::library::writeStartingTable(b, kind, role, &error),
                !(kind == MatrixKind::Nasem && role == matrices::library::TableRole::Matrix))
          << error;
      EXPECT_FALSE(matrices::library::writeStartingTable(a, kind, role)) << "written over an existing table";
    }
  }
  EXPECT_EQ(readFile(b / "nasemkumad.dbf"), "kept as it is");
  fs::remove(b / "nasemkumad.dbf");
  EXPECT_TRUE(matrices::library::writeStartingTable(b, MatrixKind::Nasem, matrices::library::TableRole::Matrix));
  int tables = 0;
  for (const auto& entry : fs::directory_iterator(a)) {
    ++tables;
    const fs::path other = b / entry.path().filename();
    EXPECT_TRUE(withoutDate(readFile(entry.path())) == withoutDate(readFile(other))) << entry.path().filename();
  }
  EXPECT_EQ(tables, 8) << "no staging folder or stray file is left";
}

}  // namespace
}  // namespace vexa::test
