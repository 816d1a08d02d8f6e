#include "matrices/matrix_backup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/operation_state.h"
#include "platform/dbf/dbf.h"
#include "platform/prompt/clock.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/win/folders.h"
#include "platform/win/places.h"
#include "problem/openers.h"
#include "support/test_support.h"

namespace vexa::matrices {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

TEST(MatrixSelection, ChoosingTheCheckedMatrixAgainClearsTheSelection) {
  MatrixSelection s;
  SelectionChange first = s.select("RMSELECT_PRG");
  EXPECT_EQ(s.selectedMatrixTag(), "FENQ27");
  EXPECT_EQ(first.checks, (std::vector<MenuSwitch>{{cmd::ID_MATRIX_PROGRAM, true}}));
  EXPECT_EQ(first.enables, (std::vector<MenuSwitch>{{cmd::ID_FROM_BACKUP, true},
                                                     {cmd::ID_BACKUP, true},
                                                     {cmd::ID_EDIT_MATRIX, true},
                                                     {cmd::ID_ADD_DELETE_NUTRIENTS, true}}));

  SelectionChange second = s.select("RMSELECT_PRG");
  EXPECT_EQ(s.selectedMatrixTag(), "");
  EXPECT_EQ(s.selected(), nullptr);
  EXPECT_EQ(second.checks, (std::vector<MenuSwitch>{{cmd::ID_MATRIX_PROGRAM, false}}));
  EXPECT_EQ(second.enables, (std::vector<MenuSwitch>{{cmd::ID_FROM_BACKUP, false},
                                                      {cmd::ID_BACKUP, false},
                                                      {cmd::ID_EDIT_MATRIX, false},
                                                      {cmd::ID_ADD_DELETE_NUTRIENTS, false}}));
}

TEST(MatrixSelection, ChoosingAnotherMatrixUnchecksThePreviousOne) {
  MatrixSelection s;
  s.select("RMSELECT_NRC");
  SelectionChange c = s.select("RMSELECT_INRA");
  EXPECT_EQ(s.selectedMatrixTag(), "INRA2018");
  EXPECT_EQ(c.checks, (std::vector<MenuSwitch>{{cmd::ID_MATRIX_INRA, true}, {cmd::ID_MATRIX_NRC, false}}));
  EXPECT_STREQ(s.selected()->editorCaption, "INRA-2018 Matrix Writing");
  EXPECT_EQ(problem::nutrientDefinitionOffset, 8);
  s.select("RMSELECT_INRA");
  EXPECT_EQ(problem::nutrientDefinitionOffset, 8);  // a deselection leaves the count as it was
  s.select("RMSELECT_NASEM");
  EXPECT_EQ(problem::nutrientDefinitionOffset, 7);
  EXPECT_EQ(matrixTables(*s.selected()),
            (std::vector<std::string>{"NASEMKUMAD.DBF", "NASEMBMDESC.DBF"}));

  EXPECT_TRUE(s.select("NOT_A_COMMAND").checks.empty());
  EXPECT_EQ(s.selectedMatrixTag(), "NASEM21");
}

std::vector<std::string> fileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// An operation folder holding a matrix and its definitions, and the backup tests' clock and
// prompter (the wait window's pause passes at once).
class MatrixBackupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    operation = home.path() / "operation";
    writeFile(operation / "MATKUMAD7.DBF", matrix("v1"));
    writeFile(operation / "FENQBMDESC7.DBF", definitions("v1"));
  }

  // The bytes of a program matrix table / a definition table whose one record carries `mark`.
  std::string matrix(const std::string& mark) {
    return tableBytes({{"KOD", dbf::FieldType::Numeric, 5, 0},
                       {"YM_ADI", dbf::FieldType::Character, 30, 0},
                       {"DM", dbf::FieldType::Character, 11, 0}},
                      {{"KOD", "1"}, {"YM_ADI", mark}, {"DM", "88.0"}});
  }
  std::string definitions(const std::string& mark) {
    return tableBytes({{"NUM", dbf::FieldType::Numeric, 3, 0},
                       {"NAME", dbf::FieldType::Character, 30, 0},
                       {"ABRRE", dbf::FieldType::Character, 10, 0},
                       {"DECIM", dbf::FieldType::Numeric, 3, 0}},
                      {{"NUM", "1"}, {"NAME", mark}, {"ABRRE", "DM"}, {"DECIM", "4"}});
  }
  std::string tableBytes(const std::vector<dbf::Field>& fields,
                         const std::vector<std::pair<const char*, std::string>>& values) {
    const fs::path file = home.path() / "scratch" / "T.DBF";
    fs::create_directories(file.parent_path());
    fs::remove(file);
    dbf::Table::create(file, fields);
    if (!values.empty()) {
      dbf::Table t = dbf::Table::open(file, dbf::OpenMode::Exclusive);
      t.appendBlank();
      for (const auto& [field, value] : values) t.put(field, value);
      t.commit();
    }
    return readFile(file);
  }

  test::TempHome home;
  ManualClock clock;
  ScriptedPrompter prompts;
  fs::path operation;
  const std::vector<std::string> tables = {"MATKUMAD7.DBF", "FENQBMDESC7.DBF"};
};

TEST_F(MatrixBackupTest, BackupAndRestoreRoundTrip) {
  prompts.path(backupFolder().string());
  ASSERT_TRUE(backUpReferenceMatrix(tables, operation));
  EXPECT_EQ(readFile(backupFolder() / "MATKUMAD7.DBF"), matrix("v1"));
  EXPECT_EQ(readFile(backupFolder() / "FENQBMDESC7.DBF"), definitions("v1"));
  EXPECT_TRUE(prompts.messages().empty());

  writeFile(operation / "MATKUMAD7.DBF", matrix("v2, edited"));
  writeFile(operation / "FENQBMDESC7.DBF", definitions("v2"));
  prompts.path(backupFolder().string()).answer(Answer::Yes);
  ASSERT_TRUE(restoreReferenceMatrix(tables, operation));
  EXPECT_EQ(readFile(operation / "MATKUMAD7.DBF"), matrix("v1"));
  EXPECT_EQ(readFile(operation / "FENQBMDESC7.DBF"), definitions("v1"));
  ASSERT_EQ(prompts.messages().size(), 1u);
  EXPECT_NE(prompts.messages()[0].find("Overwrite?"), std::string::npos);
  EXPECT_TRUE(prompts.exhausted());
}

TEST_F(MatrixBackupTest, BackupReplacesOlderCopies) {
  writeFile(backupFolder() / "MATKUMAD7.DBF", matrix("old backup"));
  prompts.path(backupFolder().string());
  ASSERT_TRUE(backUpReferenceMatrix(tables, operation));
  EXPECT_EQ(readFile(backupFolder() / "MATKUMAD7.DBF"), matrix("v1"));
}

TEST_F(MatrixBackupTest, RestoreAnsweredNoChangesNothing) {
  writeFile(home.path() / "saved" / "MATKUMAD7.DBF", matrix("saved"));
  writeFile(home.path() / "saved" / "FENQBMDESC7.DBF", definitions("saved"));
  prompts.path((home.path() / "saved").string()).answer(Answer::No);
  EXPECT_FALSE(restoreReferenceMatrix(tables, operation));
  EXPECT_EQ(readFile(operation / "MATKUMAD7.DBF"), matrix("v1"));
  EXPECT_EQ(readFile(operation / "FENQBMDESC7.DBF"), definitions("v1"));
}

TEST_F(MatrixBackupTest, RestoreChecksEveryTableBeforeCopyingAny) {
  writeFile(home.path() / "saved" / "MATKUMAD7.DBF", matrix("saved"));
  prompts.path((home.path() / "saved").string());
  EXPECT_FALSE(restoreReferenceMatrix(tables, operation));
  EXPECT_EQ(prompts.messages(),
            std::vector<std::string>{
                "FENQBMDESC7.DBF database file does not exist in the selected directory..."});
  EXPECT_EQ(readFile(operation / "MATKUMAD7.DBF"), matrix("v1"));
}

TEST_F(MatrixBackupTest, RestoreThatCannotReplaceOneTableReplacesNeither) {
  writeFile(home.path() / "saved" / "MATKUMAD7.DBF", matrix("saved"));
  writeFile(home.path() / "saved" / "FENQBMDESC7.DBF", definitions("saved"));
  // A folder stands where the definitions table would go: its copy cannot be moved there.
  fs::remove(operation / "FENQBMDESC7.DBF");
  fs::create_directory(operation / "FENQBMDESC7.DBF");
  prompts.path((home.path() / "saved").string()).answer(Answer::Yes);
  EXPECT_FALSE(restoreReferenceMatrix(tables, operation));
  EXPECT_EQ(prompts.messages().back(), "Failed to copy FENQBMDESC7.DBF database file...");
  EXPECT_EQ(readFile(operation / "MATKUMAD7.DBF"), matrix("v1")) << "never a pair of two versions";
  EXPECT_TRUE(fs::is_directory(operation / "FENQBMDESC7.DBF"));
  EXPECT_EQ(fileNames(operation), (std::vector<std::string>{"FENQBMDESC7.DBF", "MATKUMAD7.DBF"}));
}

TEST_F(MatrixBackupTest, BackupWithATableMissingCopiesNeither) {
  writeFile(backupFolder() / "MATKUMAD7.DBF", matrix("v0"));
  writeFile(backupFolder() / "FENQBMDESC7.DBF", definitions("v0"));
  writeFile(operation / "MATKUMAD7.DBF", matrix("v2"));
  fs::remove(operation / "FENQBMDESC7.DBF");
  prompts.path(backupFolder().string());
  EXPECT_FALSE(backUpReferenceMatrix(tables, operation));
  EXPECT_EQ(prompts.messages(),
            std::vector<std::string>{"FENQBMDESC7.DBF database file not found..."});
  EXPECT_EQ(readFile(backupFolder() / "MATKUMAD7.DBF"), matrix("v0"));
  EXPECT_EQ(readFile(backupFolder() / "FENQBMDESC7.DBF"), definitions("v0"));
}

// The program killed between the two renames of a restore (the hook throws there): the next
// start completes the pair; killed while the copies are written, the next start removes them.
TEST_F(MatrixBackupTest, InterruptedRestoreIsCompletedOrRolledBackAtTheNextStart) {
  writeFile(home.path() / "saved" / "MATKUMAD7.DBF", matrix("saved"));
  writeFile(home.path() / "saved" / "FENQBMDESC7.DBF", definitions("saved"));
  struct Killed {};
  win::setCopyGroupHook([](int renamed) {
    if (renamed == 1) throw Killed{};
  });
  prompts.path((home.path() / "saved").string()).answer(Answer::Yes);
  EXPECT_THROW(restoreReferenceMatrix(tables, operation), Killed);
  win::setCopyGroupHook({});
  ASSERT_TRUE(settleMatrixCopies(operation));
  EXPECT_EQ(readFile(operation / "MATKUMAD7.DBF"), matrix("saved"));
  EXPECT_EQ(readFile(operation / "FENQBMDESC7.DBF"), definitions("saved"));
  EXPECT_EQ(fileNames(operation), (std::vector<std::string>{"FENQBMDESC7.DBF", "MATKUMAD7.DBF"}));

  // Copies written but no journal yet: the previous pair stays.
  writeFile(operation / ".MATKUMAD7.DBF.group-a1b2c3", "half a new matrix");
  writeFile(operation / ".FENQBMDESC7.DBF.group-d4e5f6", "new definitions");
  ASSERT_TRUE(settleMatrixCopies(operation));
  EXPECT_EQ(readFile(operation / "MATKUMAD7.DBF"), matrix("saved"));
  EXPECT_EQ(fileNames(operation), (std::vector<std::string>{"FENQBMDESC7.DBF", "MATKUMAD7.DBF"}));
}

// A backup killed between its two renames leaves the backup folder with a new matrix beside
// old definitions; the restore completes that backup before it copies, so the operation gets
// the new pair, never the mixed one.
TEST_F(MatrixBackupTest, RestoreCompletesABackupThatWasCutBeforeItCopies) {
  prompts.path(backupFolder().string());
  ASSERT_TRUE(backUpReferenceMatrix(tables, operation));
  writeFile(operation / "MATKUMAD7.DBF", matrix("v2"));
  writeFile(operation / "FENQBMDESC7.DBF", definitions("v2"));
  struct Killed {};
  win::setCopyGroupHook([](int renamed) {
    if (renamed == 1) throw Killed{};
  });
  prompts.path(backupFolder().string());
  EXPECT_THROW(backUpReferenceMatrix(tables, operation), Killed);
  win::setCopyGroupHook({});
  ASSERT_EQ(readFile(backupFolder() / "MATKUMAD7.DBF"), matrix("v2"));
  ASSERT_EQ(readFile(backupFolder() / "FENQBMDESC7.DBF"), definitions("v1"));  // cut half-way

  writeFile(operation / "MATKUMAD7.DBF", matrix("v3"));
  writeFile(operation / "FENQBMDESC7.DBF", definitions("v3"));
  prompts.path(backupFolder().string()).answer(Answer::Yes);
  ASSERT_TRUE(restoreReferenceMatrix(tables, operation));
  EXPECT_EQ(readFile(operation / "MATKUMAD7.DBF"), matrix("v2"));
  EXPECT_EQ(readFile(operation / "FENQBMDESC7.DBF"), definitions("v2"));
  EXPECT_EQ(fileNames(backupFolder()), (std::vector<std::string>{"FENQBMDESC7.DBF", "MATKUMAD7.DBF"}));
  EXPECT_EQ(fileNames(operation), (std::vector<std::string>{"FENQBMDESC7.DBF", "MATKUMAD7.DBF"}));
}

TEST_F(MatrixBackupTest, FolderChoicesThatEndTheCommand) {
  struct Case {
    const char* what;
    std::optional<std::string> folder;
    std::vector<std::string> messages;
  };
  const std::vector<Case> cases = {
      {"cancelled", std::nullopt, {}},
      {"empty text", std::string(), {}},
      {"no absolute folder", std::string("RMD_YedE"), {}},
      {"the operation folder", operation.string() + "/", {"No different drive/folder selected..."}},
      {"a folder that cannot exist",
       (home.path() / "no" / "such" / "drive").string(),
       {(home.path() / "no" / "such" / "drive").string() +
        ": driver not ready!\r\rPrepare and try again."}},
  };
  for (const Case& c : cases) {
    ScriptedPrompter local;
    local.path(c.folder);
    EXPECT_FALSE(backUpReferenceMatrix(tables, operation)) << c.what;
    EXPECT_EQ(local.messages(), c.messages) << c.what;
  }
  ScriptedPrompter local;
  local.path(operation.string());
  EXPECT_FALSE(restoreReferenceMatrix(tables, operation));
  EXPECT_EQ(local.messages(), std::vector<std::string>{"No different drive/folder selected..."});
}

// A damaged table in the backup folder never replaces the operation's good one: every table is
// read whole first, and the refusal names the damaged file.
TEST_F(MatrixBackupTest, RestoreRefusesADamagedBackupAndKeepsTheOperationsTables) {
  const fs::path saved = home.path() / "saved";
  const std::string goodMatrix = matrix("saved");
  const std::string goodDefinitions = definitions("saved");
  const struct {
    const char* what;
    const char* table;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"matrix cut short", "MATKUMAD7.DBF", goodMatrix.substr(0, goodMatrix.size() - 20), "truncated"},
      {"matrix header only", "MATKUMAD7.DBF", goodMatrix.substr(0, 40), ""},
      {"not a table", "MATKUMAD7.DBF", "matrix v9", ""},
      {"definitions cut short", "FENQBMDESC7.DBF", goodDefinitions.substr(0, goodDefinitions.size() - 5),
       "truncated"},
      {"matrix without its code field", "MATKUMAD7.DBF",
       tableBytes({{"YM_ADI", dbf::FieldType::Character, 30, 0}, {"DM", dbf::FieldType::Character, 11, 0}},
                  {{"YM_ADI", "x"}}),
       "no KOD field"},
      {"definitions without a row", "FENQBMDESC7.DBF",
       tableBytes({{"NUM", dbf::FieldType::Numeric, 3, 0},
                   {"ABRRE", dbf::FieldType::Character, 10, 0},
                   {"DECIM", dbf::FieldType::Numeric, 3, 0}},
                  {}),
       "no nutrient definition"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(saved / "MATKUMAD7.DBF", goodMatrix);
    writeFile(saved / "FENQBMDESC7.DBF", goodDefinitions);
    writeFile(saved / c.table, c.bytes);
    ScriptedPrompter local;
    local.path(saved.string()).answer(Answer::Yes);
    EXPECT_FALSE(restoreReferenceMatrix(tables, operation));
    ASSERT_EQ(local.messages().size(), 1u) << "refused before the question";
    const std::string text = local.messages()[0];
    EXPECT_EQ(text.rfind((saved / c.table).string() + " is damaged and cannot be used: ", 0), 0u) << text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    EXPECT_NE(text.find("the operation keeps its MATKUMAD7.DBF and FENQBMDESC7.DBF"), std::string::npos) << text;
    EXPECT_EQ(readFile(operation / "MATKUMAD7.DBF"), matrix("v1"));
    EXPECT_EQ(readFile(operation / "FENQBMDESC7.DBF"), definitions("v1"));
    EXPECT_EQ(fileNames(operation), (std::vector<std::string>{"FENQBMDESC7.DBF", "MATKUMAD7.DBF"}));
  }
}

TEST_F(MatrixBackupTest, CommandsActOnTheSelectedMatrixOfTheCurrentOperation) {
  resetOperationState();
  vexa::operation().operationPath = operation;
  matrixSelection().reset();
  EXPECT_FALSE(backupSelectedMatrix());  // nothing selected: nothing asked
  EXPECT_TRUE(prompts.shown().empty());

  matrixSelection().select("RMSELECT_PRG");
  prompts.path(backupFolder().string());
  EXPECT_TRUE(backupSelectedMatrix());
  EXPECT_EQ(readFile(backupFolder() / "FENQBMDESC7.DBF"), definitions("v1"));

  // The editor of a matrix whose table is missing gets a new table first.
  matrixSelection().select("RMSELECT_NRC");
  ASSERT_FALSE(fs::exists(operation / "ONRC01KUMAD.DBF"));
  EXPECT_TRUE(prepareMatrixEditor());
  EXPECT_TRUE(fs::exists(operation / "ONRC01KUMAD.DBF"));
  matrixSelection().reset();
  resetOperationState();
}

}  // namespace
}  // namespace vexa::matrices
