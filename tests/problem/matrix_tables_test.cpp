// Layouts and creators of the four reference-matrix tables.
#include <gtest/gtest.h>

#include "operations/tables_fixture.h"
#include "platform/dbf/dbf.h"
#include "common/data_servers.h"
#include "problem/matrix_tables.h"

namespace vexa::test {
namespace {

namespace fs = std::filesystem;
using problem::MatrixKind;

// Field names in table order.
std::vector<std::string> names(const std::vector<dbf::Field>& fields) {
  std::vector<std::string> n;
  for (const auto& f : fields) n.push_back(f.name);
  return n;
}

// Each case gives the total field count, the names of the leading fields and the name of the last
// field.
TEST(MatrixLayouts, FieldCountsKeyColumnsAndValueColumns) {
  struct Case {
    MatrixKind kind;
    std::size_t count;
    std::vector<std::string> keys;
    std::string last;
  } cases[] = {
      {MatrixKind::Program, 37, {"KOD", "YM_ADI", "FIATI", "GRUBU", "DM"}, "VITE"},
      {MatrixKind::Inra, 109, {"KOD", "INR_FKOD", "GRUBU", "YM_ADI", "CUT_PRES", "GR_STAGE", "GS_DETAI", "FIATI", "DM"},
       "C24_0"},
      {MatrixKind::Nasem, 86, {"UID", "FD_INDEX", "FD_NAME", "FD_CATEGRY", "FD_TYPE", "FD_CONC", "FD_PRICE", "FD_DM"},
       "FD_ACZN"},
      {MatrixKind::Nrc, 95, {"CODE", "FEEDNAME", "CATEGORY", "ENEQCLASS", "FORAGEDESC", "DM"}, "SUGAR"},
  };
  // The field at index descriptiveFields is the kind's dry-matter field, and it and every field
  // after it are Character 11 with no decimals.
  for (const Case& c : cases) {
    const auto fields = problem::matrixFields(c.kind);
    const auto n = names(fields);
    ASSERT_EQ(fields.size(), c.count);
    EXPECT_EQ(std::vector<std::string>(n.begin(), n.begin() + c.keys.size()), c.keys);
    EXPECT_EQ(n.back(), c.last);
    const auto& info = problem::matrixInfo(c.kind);
    EXPECT_EQ(n[info.descriptiveFields], info.dryMatterField);
    for (std::size_t i = info.descriptiveFields; i < fields.size(); ++i) {
      EXPECT_EQ(fields[i], (dbf::Field{n[i], dbf::FieldType::Character, 11, 0})) << n[i];
    }
    // Sorting brings equal names next to each other, so adjacent_find finds any name used twice.
    std::vector<std::string> sorted = n;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a field named twice";
  }
  // The INRA amino-acid fields sit at fixed indices 14 to 16.
  const auto inra = names(problem::inraMatrixFields());
  EXPECT_EQ(inra[14], "LysDI");
  EXPECT_EQ(inra[15], "MetDI");
  EXPECT_EQ(inra[16], "HisDI");
  EXPECT_EQ(problem::dryMatterMatrixFields()[0], (dbf::Field{"KOD", dbf::FieldType::Numeric, 3, 0}));
}

class MatrixCreators : public TablesTest {};

// The fields on disk must equal the layout with names upper-cased, with exactly one record; read
// through the enciphering server, only the code field holds "1".
TEST_F(MatrixCreators, EachCreatesItsTableWithOneStartingRecord) {
  struct Case {
    bool (*create)();
    MatrixKind kind;
    std::string firstLine;  // the starting record as dbfread reads its first fields
  } cases[] = {
      {problem::createStandardMatrixTable, MatrixKind::Program, "R|1|''|''|''|''"},
      {problem::createInraMatrixTable, MatrixKind::Inra, "R|1|''|''|''|''"},
      {problem::createNasemMatrixTable, MatrixKind::Nasem, "R|''|1|''|''|''"},
      {problem::createNrc2001MatrixTable, MatrixKind::Nrc, "R|1|''|''|''|''"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.create());
    const auto& info = problem::matrixInfo(c.kind);
    const fs::path file = root() / info.matrixFile;
    {
      dbf::Table t = dbf::Table::open(file, dbf::OpenMode::ReadOnly);
      std::vector<dbf::Field> stored = t.fields();
      std::vector<dbf::Field> wanted = problem::matrixFields(c.kind);
      // Stored field names are compared in upper case.
      for (auto& f : wanted) f.name = rt::Upper(f.name);
      EXPECT_EQ(stored, wanted);
      ASSERT_EQ(t.recCount(), 1);
    }
    EncipheredTableServer server(file, false, false);
    ASSERT_TRUE(server.status().empty());
    server->goTop();
    // Server positions start at 1 while fields() is indexed from 0, hence pos - 1.
    for (int pos = 1; pos <= server->fieldCount(); ++pos) {
      const std::string value = server.readField(pos).value_or("?");
      if (server->fields()[pos - 1].name == info.codeField) {
        EXPECT_EQ(rt::AllTrim(value), "1");
      } else {
        EXPECT_TRUE(rt::IsBlank(value)) << info.matrixFile << " field " << pos << ": " << value;
      }
    }
    server.close();
    // The raw dump is taken after the server is closed; the R| line shows the stored record (the 1
    // moves with the code field's position, second for NASEM) and "N 0" must follow it.
    const std::string dump = dbfreadDump(file);
    EXPECT_NE(dump.find("\n" + c.firstLine), std::string::npos) << dump.substr(dump.find("R|"));
    EXPECT_NE(dump.find("\nN 0\n"), std::string::npos);
  }
  EXPECT_TRUE(prompter_.messages().empty());
}

// The folder named by the operation does not exist, so creation fails with one Error... message
// naming the file.
TEST_F(MatrixCreators, MissingOperationFolderFailsWithTheCreationMessage) {
  ASSERT_TRUE(setCurrentOperation("NOFOLDER"));
  EXPECT_FALSE(problem::createInraMatrixTable());
  EXPECT_EQ(prompter_.messages(), std::vector<std::string>{"Failed to create file IFUSKUMAD.DBF!"});
  ASSERT_EQ(prompter_.shown().size(), 1u);
  EXPECT_EQ(prompter_.shown()[0].caption, "Error...");
}

// A file whose name differs only in letter case counts as existing: creation fails, its contents
// stay, and no upper-case file appears.
TEST_F(MatrixCreators, ExistingTableInAnyLetterCaseIsNeverReplaced) {
  writeFile(root() / "onrc01kumad.dbf", "precious");
  EXPECT_FALSE(problem::createNrc2001MatrixTable());
  EXPECT_EQ(prompter_.messages(), std::vector<std::string>{"ONRC01KUMAD.DBF file could not be created!"});
  EXPECT_EQ(readFile(root() / "onrc01kumad.dbf"), "precious");
  EXPECT_FALSE(fs::exists(root() / "ONRC01KUMAD.DBF"));
}

}  // namespace
}  // namespace vexa::test
