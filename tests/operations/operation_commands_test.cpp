// New Operation, Base Operation Info and the rules of the operation details dialog.
#include "operations/operation_commands.h"

#include <gtest/gtest.h>

#include "operations/operations_table.h"
#include "operations/ration_register.h"
#include "operations/tables_fixture.h"
#include "platform/dbf/dbf.h"

namespace vexa::test {
namespace {

namespace fs = std::filesystem;
using operations::OperationDetails;
using operations::OperationDetailsLogic;
using OkStep = OperationDetailsLogic::OkStep;

// Each test starts from a TablesTest data root in which isOperationExist has made the operations
// table, whose only record is "Base", and where each reference table is a small file whose text
// names it.
class OperationCommands : public TablesTest {
 protected:
  OperationCommands() {
    EXPECT_TRUE(operations::isOperationExist());
    // The text "table <name>" lets a copy in a new operation's folder be matched byte for byte to
    // its source table.
    for (const std::string& name : operations::referenceTables()) writeFile(root() / name, "table " + name);
  }

  // The trailing blanks in addressLine1 let a test see OK remove them.
  static OperationDetails typed(const std::string& code, const std::string& producer = "Farm") {
    OperationDetails d;
    d.code = code;
    d.producer = producer;
    d.addressLine1 = "Street 1   ";
    d.email = "farm@example.org";
    return d;
  }
  // The dialog answering with what OK hands back for these typed texts.
  static operations::OperationDetailsAsker answering(const OperationDetails& d) {
    // The details are captured by value, so the asker still holds them after the call that built
    // it returns; any OK step other than Done gives nullopt, as a dialog that was left would.
    return [d](bool editBase) -> std::optional<OperationDetails> {
      OperationDetails out;
      if (OperationDetailsLogic(editBase).ok(d, out) != OkStep::Done) return std::nullopt;
      return out;
    };
  }
  std::vector<std::string> storedCodes() {
    std::vector<std::string> codes;
    dbf::Table t = dbf::Table::open(root() / "FENQ_ISLETME.DBF", dbf::OpenMode::ReadOnly);
    // Only trailing blanks are trimmed, so a code stored with a leading blank is returned with it.
    for (t.goTop(); !t.eof(); t.skip()) codes.push_back(rt::RTrim(t.getString("OPERCODE")));
    return codes;
  }
};

TEST_F(OperationCommands, NewOperationGetsFoldersRegisterTablesAndBecomesCurrent) {
  ASSERT_TRUE(operations::openNewOperation(answering(typed(" F1 "))));
  // The record keeps a leading blank; folder and register are named by the trimmed code.
  EXPECT_EQ(storedCodes(), (std::vector<std::string>{"Base", " F1"}));
  const fs::path folder = root() / "Isletme" / "F1";
  EXPECT_TRUE(fs::is_directory(folder / "Data"));
  EXPECT_TRUE(fs::exists(folder / "F1.DBF"));
  // Eight reference tables are copied, and this order is also the order in which failed copies are
  // reported.
  EXPECT_EQ(operations::referenceTables(),
            (std::vector<std::string>{"MATKUMAD7.DBF", "FENQBMDESC7.DBF", "IFUSKUMAD.DBF",
                                      "IFUSBMDESC.DBF", "NASEMKUMAD.DBF", "NASEMBMDESC.DBF",
                                      "ONRC01KUMAD.DBF", "ONRC01BMDESC.DBF"}));
  for (const std::string& name : operations::referenceTables()) {
    EXPECT_EQ(readFile(folder / name), "table " + name) << name;
  }
  const auto& op = operation();
  EXPECT_EQ(op.currentOperationCode, "F1");
  EXPECT_EQ(op.operationPath, folder);
  EXPECT_EQ(op.problemFolder, folder / "Data");  // its problem files land in its own folder
  // The flag turns true once an operation besides the base one is recorded.
  EXPECT_TRUE(op.otherOperationsExist);
  EXPECT_EQ(currentRegisterPath(), folder / "F1.DBF");
  // No message means that every reference table was copied.
  EXPECT_TRUE(prompter_.messages().empty());
}

// With two source tables gone, each gets its own message in reference-table order (IFUSBMDESC
// before NASEMKUMAD); the operation is still made and the remaining tables are still copied.
TEST_F(OperationCommands, MissingReferenceTablesAreReportedOneByOne) {
  fs::remove(root() / "NASEMKUMAD.DBF");
  fs::remove(root() / "IFUSBMDESC.DBF");
  ASSERT_TRUE(operations::openNewOperation(answering(typed("F2"))));
  EXPECT_EQ(prompter_.messages(),
            (std::vector<std::string>{
                "IFUSBMDESC.DBF Failed to transfer database to new operation!\r\n\r\n"
                "Take advantage of the backup service...",
                "NASEMKUMAD.DBF Failed to transfer database to new operation!\r\n\r\n"
                "Take advantage of the backup service..."}));
  EXPECT_TRUE(fs::exists(root() / "Isletme" / "F2" / "ONRC01BMDESC.DBF"));
}

TEST_F(OperationCommands, OkRefusesWhatCannotNameANewOperation) {
  // F1 is created first so that its code counts as taken in the cases below.
  ASSERT_TRUE(operations::openNewOperation(answering(typed("F1"))));
  struct Case {
    std::string code, producer;
    OkStep step;
    bool warned;
  };
  // Each case gives the typed code and producer, the step OK should return, and whether exactly
  // one warning is shown; a blank code or producer moves the focus back with no message.
  const std::vector<Case> cases = {
      {"   ", "Farm", OkStep::FocusCode, false},
      {"F9", "  ", OkStep::FocusProducer, false},
      {"F1", "Farm", OkStep::FocusCode, true},    // taken
      {"f1", "Farm", OkStep::FocusCode, true},    // the same folder on a Windows disk
      {"base", "Farm", OkStep::FocusCode, true},  // the base operation's code
      {"..", "Farm", OkStep::FocusCode, true},
      {"a/b", "Farm", OkStep::FocusCode, true},
      {"a\\b", "Farm", OkStep::FocusCode, true},
      {"F9", "Farm", OkStep::Done, false},
  };
  for (const Case& c : cases) {
    // Warnings are read from this local prompter, so each case counts only its own messages.
    ScriptedPrompter local;
    OperationDetails out;
    EXPECT_EQ(OperationDetailsLogic(false).ok(typed(c.code, c.producer), out), c.step) << c.code;
    EXPECT_EQ(local.messages().size(), c.warned ? 1u : 0u) << c.code;
  }
  ScriptedPrompter local;
  OperationDetails out;
  // Repeating the taken code F1 shows the exact warning text.
  ASSERT_EQ(OperationDetailsLogic(false).ok(typed("F1"), out), OkStep::FocusCode);
  EXPECT_EQ(local.messages(), std::vector<std::string>{"The entered operation code is available!"});
  ASSERT_EQ(OperationDetailsLogic(false).ok(typed("F3"), out), OkStep::Done);
  EXPECT_EQ(out.addressLine1, "Street 1");  // trailing blanks removed
}

// In base mode the first record is read and rewritten, and the stored code stays "Base" even when
// the edited details carry another code.
TEST_F(OperationCommands, BaseOperationInfoRewritesTheFirstRecordButItsCode) {
  OperationDetailsLogic logic(true);
  const auto base = logic.baseRecord();
  ASSERT_TRUE(base);
  EXPECT_EQ(base->code, "Base");

  OperationDetails edited = *base;
  edited.code = "Changed";
  edited.producer = "Base Farm Ltd.";
  edited.postCode = "06100";
  ASSERT_TRUE(operations::baseOperationInfoChanged(answering(edited)));
  const auto after = logic.baseRecord();
  EXPECT_EQ(after->code, "Base");
  EXPECT_EQ(after->producer, "Base Farm Ltd.");
  EXPECT_EQ(after->postCode, "06100");

  // An asker that returns no details, as a cancelled dialog would, makes the command report no
  // change.
  EXPECT_FALSE(operations::baseOperationInfoChanged([](bool) { return std::optional<OperationDetails>(); }));
}

TEST_F(OperationCommands, AFolderThatCannotBeMadeRecordsNoOperation) {
  // A plain file named Isletme stops the operations folder from being made; the command then fails
  // with one message, appends no record and leaves the current code empty.
  writeFile(root() / "Isletme", "a file where the operations folder belongs");
  EXPECT_FALSE(operations::openNewOperation(answering(typed("F1"))));
  EXPECT_EQ(prompter_.messages().size(), 1u);
  EXPECT_EQ(storedCodes(), std::vector<std::string>{"Base"});
  EXPECT_EQ(operation().currentOperationCode, "");
}

}  // namespace
}  // namespace vexa::test
