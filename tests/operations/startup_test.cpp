// The start-up checks on an empty data root: every table is created with its default records,
// as our reader and an independent dBASE reader see it.
#include <gtest/gtest.h>

#include "operations/operations_table.h"
#include "operations/ration_register.h"
#include "operations/startup_checks.h"
#include "operations/tables_fixture.h"
#include "operations/users_table.h"
#include "platform/dbf/dbf.h"

namespace vexa::test {
namespace {

namespace fs = std::filesystem;

// Adds nothing to TablesTest, so every test starts with an empty home, a freshly made data root
// and a fresh operation state.
class Startup : public TablesTest {};

TEST_F(Startup, EmptyHomeGetsEveryTableWithItsDefaultRecords) {
  fs::remove_all(root());  // nothing at all: not even the data root exists
  operations::startupTableChecks();
  // The streamed front() is evaluated only when the expectation fails, that is, only when there is
  // a message to show.
  EXPECT_TRUE(prompter_.messages().empty()) << prompter_.messages().front();

  // dbfread reads the file independently of the program's own reader. The field widths must match
  // it exactly: OPERCODE 15, PRODUCER 35 and so on. There must be only the Base record, with no
  // deleted records ("N 0").
  EXPECT_EQ(dbfreadDump(root() / "FENQ_ISLETME.DBF"),
            "F|OPERCODE|C|15|0\nF|PRODUCER|C|35|0\nF|ADRESS1|C|35|0\nF|ADRESS2|C|35|0\nF|ADRESS3|C|35|0\n"
            "F|POSTCODE|C|15|0\nF|TELNUMBR|C|15|0\nF|FAXNUMBR|C|15|0\nF|EMAIL|C|35|0\n"
            "R|'Base'|'Base Operation'|''|''|''|''|''|''|''\n"
            "N 0\n");
  // With the Base record alone in the table, no other operation is reported.
  EXPECT_FALSE(operation().otherOperationsExist);

  // The four example rations are registered in this order. Their dates are D fields of 8
  // characters, which dbfread shows in ISO form.
  EXPECT_EQ(dbfreadDump(root() / "TEMELRAS.DBF"),
            "F|RASCODE|C|20|0\nF|RASNAME|C|25|0\nF|RASVTYPE|C|10|0\nF|STRTDATE|D|8|0\nF|FINIDATE|D|8|0\n"
            "F|FILENAME|C|50|0\n"
            "R|'EXAMPLE BEEF'|'EXAMPLE BEEF RATION'|'NRC'|1998-05-05|1998-05-19|'EXAMPLE BEEF RATION.RVD'\n"
            "R|'EXAMPLE BULL'|'EXAMPLE BULL RATION'|'NRC'|1998-05-05|1998-05-19|'EXAMPLE BULL RATION.RVD'\n"
            "R|'EXAMPLE HEIFER'|'EXAMPLE HEIFER RATION'|'NRC'|1998-05-05|1998-05-19|'EXAMPLE HEIFER RATION.RVD'\n"
            "R|'EXAMPLE MILK'|'EXAMPLE MILK RATION'|'NRC'|1998-05-05|1998-05-19|'EXAMPLE MILK RATION.RVD'\n"
            "N 0\n");
  EXPECT_EQ(operation().currentOperationCode, "Base");

  // The users table is kept in the program folder, not in the data root.
  const fs::path users = win::programFolder() / "KULLANICIID.DBF";
  const std::string dump = dbfreadDump(users);
  // Compares only the field lines, the part of the dump before the first record.
  EXPECT_EQ(dump.substr(0, dump.find("R|")), "F|KULL_ID|C|20|0\nF|PASSWORD|C|128|0\n");
  // The default user name is stored in upper case, and its password field holds an argon2id hash
  // string.
  EXPECT_NE(dump.find("R|'KWOB'|'$argon2id$"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("MV57"), std::string::npos) << "the password is never stored as typed";
  // The lower-case name and the padded, lower-case password still pass the check, while a
  // different password fails.
  EXPECT_TRUE(operations::checkUserPassword("kwob", " mv57 "));
  EXPECT_FALSE(operations::checkUserPassword("KWOB", "MV58"));
  EXPECT_EQ(operations::userNames(), std::vector<std::string>{"KWOB"});
}

TEST_F(Startup, EmptyHomeGetsTheReferenceTablesAndAnExistingOneIsKept) {
  // A matrix copied over from a Windows data folder, in lower case, must not be replaced.
  const std::string copied = "not touched";
  // The file is named in lower case and holds plain text. The check must treat it as the existing
  // reference matrix and leave it alone.
  writeFile(root() / "matkumad7.dbf", copied);
  operations::startupTableChecks();
  EXPECT_TRUE(prompter_.messages().empty()) << prompter_.messages().front();
  EXPECT_EQ(readFile(root() / "matkumad7.dbf"), copied);
  // Each of the other reference tables is created and holds exactly one record.
  for (const char* name : {"IFUSKUMAD.DBF", "NASEMKUMAD.DBF", "ONRC01KUMAD.DBF", "FENQBMDESC7.DBF",
                           "IFUSBMDESC.DBF", "NASEMBMDESC.DBF", "ONRC01BMDESC.DBF"}) {
    const fs::path file = root() / name;
    ASSERT_TRUE(fs::exists(file)) << name;
    dbf::Table t = dbf::Table::open(file, dbf::OpenMode::ReadOnly);
    EXPECT_EQ(t.recCount(), 1) << name;
  }
}

// The bytes of all three tables are compared after a second run. This shows that checking existing
// tables writes nothing into them.
TEST_F(Startup, SecondStartChangesNothing) {
  operations::startupTableChecks();
  const std::string ops = readFile(root() / "FENQ_ISLETME.DBF");
  const std::string reg = readFile(root() / "TEMELRAS.DBF");
  const std::string users = readFile(win::programFolder() / "KULLANICIID.DBF");
  operations::startupTableChecks();
  EXPECT_EQ(readFile(root() / "FENQ_ISLETME.DBF"), ops);
  EXPECT_EQ(readFile(root() / "TEMELRAS.DBF"), reg);
  EXPECT_EQ(readFile(win::programFolder() / "KULLANICIID.DBF"), users);
}

}  // namespace
}  // namespace vexa::test
