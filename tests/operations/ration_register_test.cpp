// The ration register: where it lies, its start-up and login checks, and its look-ups.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "operations/ration_register.h"
#include "operations/tables_fixture.h"
#include "platform/dbf/dbf.h"

namespace vexa::test {
namespace {

namespace fs = std::filesystem;

// codesIn reads the trimmed RASCODE values of a register file in record order; examples_ holds the
// four codes that checkBaseRegister writes into an empty base register.
class RationRegister : public TablesTest {
 protected:
  std::vector<std::string> codesIn(const fs::path& file) {
    std::vector<std::string> codes;
    dbf::Table t = dbf::Table::open(file, dbf::OpenMode::ReadOnly);
    for (t.goTop(); !t.eof(); t.skip()) codes.push_back(rt::AllTrim(t.getString("RASCODE")));
    return codes;
  }
  const std::vector<std::string> examples_{"EXAMPLE BEEF", "EXAMPLE BULL", "EXAMPLE HEIFER", "EXAMPLE MILK"};
};

TEST_F(RationRegister, LocationFollowsTheCurrentOperation) {
  const fs::path base = root() / "TEMELRAS.DBF";
  ASSERT_TRUE(setCurrentOperation("F1"));
  // Even with F1 current, no operation besides the base one means the base register.
  operation().otherOperationsExist = false;  // no operation besides the base one: always the base register
  EXPECT_EQ(currentRegisterPath(), base);
  operation().otherOperationsExist = true;
  // Once other operations exist, each operation's register is its code's .DBF file in its own
  // folder.
  EXPECT_EQ(currentRegisterPath(), root() / "Isletme" / "F1" / "F1.DBF");
  ASSERT_TRUE(setCurrentOperation("Base"));
  EXPECT_EQ(currentRegisterPath(), base);
}

TEST_F(RationRegister, EmptiedBaseRegisterGetsTheExamplesAgainAtStart) {
  ASSERT_TRUE(operations::checkBaseRegister());
  const fs::path file = root() / "TEMELRAS.DBF";
  EXPECT_EQ(codesIn(file), examples_);
  {
    dbf::Table t = dbf::Table::open(file, dbf::OpenMode::Exclusive);
    // zap empties the table, so the next start check sees an empty register again.
    t.zap();
  }
  ASSERT_TRUE(operations::checkBaseRegister());
  EXPECT_EQ(codesIn(file), examples_);
}

TEST_F(RationRegister, RegisterWithRecordsGetsNoExamples) {
  const fs::path file = root() / "TEMELRAS.DBF";
  // Only an empty register gets the examples; one with its own record "OWN" is left as it is.
  ASSERT_TRUE(operations::createRationRegisterTable(file));
  {
    dbf::Table t = dbf::Table::open(file, dbf::OpenMode::Exclusive);
    t.appendBlank();
    t.put("RASCODE", "OWN");
  }
  ASSERT_TRUE(operations::checkBaseRegister());
  EXPECT_EQ(codesIn(file), std::vector<std::string>{"OWN"});
}

TEST_F(RationRegister, WrongLayoutIsSetAsideAndCreatedAnew) {
  struct Case {
    const char* code;  // operation made current
    bool examples;     // the new register holds the examples
  } cases[] = {{"Base", true}, {"F1", false}};
  for (const Case& c : cases) {
    ASSERT_TRUE(setCurrentOperation(c.code));
    operation().otherOperationsExist = true;
    // The operation's folder must exist before a table can be written there.
    fs::create_directories(currentFolder());
    const fs::path file = *currentRegisterPath();
    auto fields = operations::rationRegisterFields();
    // One extra field is enough to make the layout wrong.
    fields.push_back({"EXTRA", dbf::FieldType::Character, 5, 0});
    dbf::Table::create(file, fields);
    const std::string old = readFile(file);

    operations::checkCurrentRationRegister();

    fs::path aside = file;
    // The old register is renamed with the suffix ".wrong-layout-1" before a new one is made in
    // its place.
    aside += ".wrong-layout-1";
    EXPECT_EQ(readFile(aside), old) << "the old register is kept, not deleted";
    dbf::Table t = dbf::Table::open(file, dbf::OpenMode::ReadOnly);
    EXPECT_TRUE(operations::hasRegisterLayout(t));
    EXPECT_EQ(t.recCount(), c.examples ? 4 : 0) << c.code;
  }
  EXPECT_TRUE(prompter_.messages().empty());
}

TEST_F(RationRegister, WrongLayoutThatCannotBeSetAsideEndsTheCheckWithAMessage) {
  // The superuser is not stopped by permission bits, so the test could not make the rename fail.
  if (geteuid() == 0) GTEST_SKIP() << "a read-only folder does not stop the superuser";
  const fs::path file = root() / "TEMELRAS.DBF";
  // A register with only the RASCODE field has a wrong layout.
  dbf::Table::create(file, {{"RASCODE", dbf::FieldType::Character, 20, 0}});
  // Read and execute but no write on the root folder prevent the rename; write access is given
  // back right after the check so the fixture can clean up.
  fs::permissions(root(), fs::perms::owner_read | fs::perms::owner_exec);
  operations::checkCurrentRationRegister();
  fs::permissions(root(), fs::perms::owner_all);
  ASSERT_EQ(prompter_.messages().size(), 1u);
  // rfind at position 0 tests whether the message starts with this text.
  EXPECT_EQ(prompter_.messages().front().rfind("TEMELRAS.DBF has a wrong layout and could not be set aside", 0), 0u);
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(RationRegister, FileNameLookUpIgnoresLetterCase) {
  ASSERT_TRUE(operations::checkBaseRegister());
  // File names are matched in any letter case.
  EXPECT_TRUE(operations::isRegisteredFile("example milk ration.rvd"));
  EXPECT_FALSE(operations::isRegisteredFile("OTHER.RVD"));
  const auto pairs = operations::rationCodeFileList();
  ASSERT_EQ(pairs.size(), 4u);
  // Pairs come in register order, with the code first and the file name second.
  EXPECT_EQ(pairs[3], std::make_pair(std::string("EXAMPLE MILK"), std::string("EXAMPLE MILK RATION.RVD")));
}

TEST_F(RationRegister, MissingRegisterMakesTheLookUpsEmptyWithTheOpenersMessage) {
  // No check made the base register here, so the lookup finds nothing and the opener shows a
  // single message.
  EXPECT_FALSE(operations::isRegisteredFile("EXAMPLE MILK RATION.RVD"));
  ASSERT_EQ(prompter_.messages().size(), 1u);
  EXPECT_EQ(prompter_.messages().front().rfind("TEMELRAS.DBF Failed to open ration control database! : ", 0), 0u);
}

}  // namespace
}  // namespace vexa::test
