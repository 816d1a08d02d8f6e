// The operations table and the rule that maps an operation code to its folders.
#include <gtest/gtest.h>

#include "operations/operations_table.h"
#include "operations/tables_fixture.h"
#include "platform/dbf/dbf.h"

namespace vexa::test {
namespace {

namespace fs = std::filesystem;

// Helpers that build FENQ_ISLETME.DBF with the given codes in order and read the codes back, each
// stored with the producer "Producer of <code>".
class OperationsTable : public TablesTest {
 protected:
  // A table holding these codes, in order.
  void tableWith(std::initializer_list<const char*> codes) {
    const fs::path file = root() / "FENQ_ISLETME.DBF";
    dbf::Table::create(file, operations::operationsTableFields());
    dbf::Table t = dbf::Table::open(file, dbf::OpenMode::Exclusive);
    for (const char* c : codes) {
      t.appendBlank();
      t.put("OPERCODE", c);
      t.put("PRODUCER", std::string("Producer of ") + c);
    }
  }
  std::vector<std::string> storedCodes() {
    std::vector<std::string> codes;
    dbf::Table t = dbf::Table::open(root() / "FENQ_ISLETME.DBF", dbf::OpenMode::ReadOnly);
    // Codes come back padded to the field width, so callers trim them as needed.
    for (t.goTop(); !t.eof(); t.skip()) codes.push_back(t.getString("OPERCODE"));
    return codes;
  }
};

// Each case lists the stored codes, the codes expected to remain, and the expected
// otherOperationsExist; an all-blank or empty code is removed, and a table left with no records
// still counts as present.
TEST_F(OperationsTable, StartUpCheckRemovesRecordsWithoutCodeAndTellsWhetherOthersExist) {
  struct Case {
    std::initializer_list<const char*> codes;
    std::vector<std::string> kept;
    bool others;
  } cases[] = {
      {{"Base", "   "}, {"Base"}, false},
      {{"Base", "F1", "F2"}, {"Base", "F1", "F2"}, true},
      {{""}, {}, false},
      {{"Base", "", "F1"}, {"Base", "F1"}, true},
  };
  for (const Case& c : cases) {
    // The table is removed so that each case builds a fresh one.
    fs::remove(root() / "FENQ_ISLETME.DBF");
    tableWith(c.codes);
    // The flag is set to the opposite of the expected value, so the check must write it itself to
    // pass.
    operation().otherOperationsExist = !c.others;
    EXPECT_TRUE(operations::isOperationExist());
    std::vector<std::string> kept;
    // Stored codes are padded, so both sides are compared trimmed.
    for (const std::string& code : storedCodes()) kept.push_back(rt::AllTrim(code));
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(operation().otherOperationsExist, c.others);
  }
  EXPECT_TRUE(prompter_.messages().empty());
}

TEST_F(OperationsTable, TableFoundUnderAnotherLetterCaseIsUsedNotCreatedAgain) {
  tableWith({"Base", "F1"});
  // With only a lower-case name on disk, the check must use that file and must not create an
  // upper-case one beside it.
  fs::rename(root() / "FENQ_ISLETME.DBF", root() / "fenq_isletme.dbf");
  EXPECT_TRUE(operations::isOperationExist());
  EXPECT_TRUE(operation().otherOperationsExist);
  EXPECT_FALSE(fs::exists(root() / "FENQ_ISLETME.DBF"));
}

TEST_F(OperationsTable, CreationFailureIsReported) {
  fs::remove_all(root());
  // A plain file where the root folder belongs makes creating the base table impossible.
  writeFile(root(), "a file where the data root should be");
  EXPECT_FALSE(operations::isOperationExist());
  EXPECT_EQ(prompter_.messages(), std::vector<std::string>{"Base operation database creation failed..."});
}

TEST(OperationCodes, UnsafeFolderNamesAreRefused) {
  // Refused codes are empty, blank, dot names, codes with separators, a colon or a tab, and a
  // sixteen-letter code; operationFolders yields nothing for each of them.
  for (const char* code : {"", "   ", ".", "..", "a/b", "a\\b", "F1:", "ABCDEFGHIJKLMNOP", "x\ty"}) {
    EXPECT_FALSE(isSafeOperationCode(code)) << code;
    EXPECT_FALSE(operationFolders(code)) << code;
  }
  // Leading and trailing blanks, non-ASCII letters, an inner dot and fifteen letters are all
  // accepted.
  for (const char* code : {"F1", " Çiftlik 2 ", "Base", "a.b", "ABCDEFGHIJKLMNO"}) {
    EXPECT_TRUE(isSafeOperationCode(code)) << code;
  }
}

TEST(OperationCodes, CodesDifferingOnlyInLetterCaseAreOneCode) {
  // Leading blanks are ignored, and both "ÇİFTLİK" with dotted capitals and "FI" with a plain
  // capital match their lower-case forms.
  EXPECT_TRUE(sameOperationCode("F1", " f1"));
  EXPECT_TRUE(sameOperationCode("çiftlik", "ÇİFTLİK"));
  EXPECT_TRUE(sameOperationCode("Fi", "FI"));
  EXPECT_FALSE(sameOperationCode("F1", "F2"));
  EXPECT_TRUE(isBaseCode("BASE"));
}

TEST_F(OperationsTable, FoldersFollowTheCodeAndFindExistingFoldersInAnyCase) {
  // The base operation's folder is the data root itself, with Data inside it.
  const auto base = operationFolders("Base");
  ASSERT_TRUE(base);
  EXPECT_EQ(base->folder, root());
  EXPECT_EQ(base->dataFolder, root() / "Data");

  // Folders that already exist in lower case are reused; F2 has none, so its path is built under
  // Isletme from the code as typed.
  fs::create_directories(root() / "isletme" / "f1" / "data");
  const auto f1 = operationFolders(" F1 ");
  ASSERT_TRUE(f1);
  EXPECT_EQ(f1->folder, root() / "isletme" / "f1");
  EXPECT_EQ(f1->dataFolder, root() / "isletme" / "f1" / "data");
  const auto f2 = operationFolders("F2");
  ASSERT_TRUE(f2);
  EXPECT_EQ(f2->folder, root() / "Isletme" / "F2");

  // An unsafe code is refused, and an accepted one is stored trimmed together with its folder.
  EXPECT_FALSE(setCurrentOperation(".."));
  EXPECT_TRUE(setCurrentOperation(" F1 "));
  EXPECT_EQ(operation().currentOperationCode, "F1");
  EXPECT_EQ(operation().operationPath, f1->folder);
}

TEST_F(OperationsTable, FindOperationIgnoresLetterCase) {
  tableWith({"Base", "Farm1"});
  // The record is found through any letter case, and it comes back with the code as it was stored.
  const auto r = operations::findOperation("FARM1");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->code, "Farm1");
  EXPECT_EQ(r->producer, "Producer of Farm1");
  EXPECT_FALSE(operations::findOperation("Farm2"));
}

}  // namespace
}  // namespace vexa::test
