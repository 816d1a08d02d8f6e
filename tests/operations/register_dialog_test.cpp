// The ration register dialog without its widgets: the add and list modes, Save, Delete and the
// question on closing.
#include "operations/register_dialog_logic.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "operations/ration_register.h"
#include "operations/tables_fixture.h"
#include "platform/dbf/dbf.h"
#include "platform/win/folders.h"
#include "problem/active_problem.h"
#include "problem/problem_layout.h"
#include "problem/problem_writer.h"
#include "common/record_image.h"

namespace vexa::test {
namespace {

namespace fs = std::filesystem;
using operations::RationRegisterLogic;
using Mode = RationRegisterLogic::Mode;
using Outcome = RationRegisterLogic::SaveOutcome;

// A problem file with a parameter record of the given nutrient system.
void problemFile(const fs::path& file, int system) {
  // Builds an air-dry problem of the given nutrient system and stores the writer's image on the
  // rvd layout; the ASSERT inside this void helper returns only from the helper.
  problem::ActiveProblem p;
  p.nutrientSystem = system;
  p.entryMode = problem::kAirDry;
  p.parametersChanged = true;
  RecordImage image;
  image.fields = problem::rvdLayoutFields();
  problem::ProblemWriter writer(p, std::move(image));
  ASSERT_TRUE(writer.succeeded()) << writer.errorText();
  storeImage(file, writer.image());
}

class RegisterDialog : public TablesTest {
 protected:
  // Of the four registered examples only beef and milk get problem files here; rationCodeList is
  // global, so it is emptied first.
  RegisterDialog() {
    EXPECT_TRUE(operations::checkBaseRegister());  // beef, bull, heifer, milk
    fs::create_directories(data());
    problemFile(data() / "EXAMPLE BEEF RATION.RVD", problem::kStandardSystem);
    problemFile(data() / "EXAMPLE MILK RATION.RVD", problem::kStandardSystem);
    operations::rationCodeList.clear();
  }
  static fs::path data() { return win::dataRoot() / "Data"; }
  static std::vector<std::string> codes() {
    std::vector<std::string> out;
    for (const auto& [code, file] : operations::rationCodeFileList()) out.push_back(code);
    return out;
  }
};

TEST_F(RegisterDialog, DatabaseTypeOfAProblemFile) {
  problemFile(data() / "INRA.RVD", problem::kInraSystem);
  dbf::Table::create(data() / "EMPTY.RVD", problem::rvdLayoutFields());
  // A standard-system file reads "NRC", an INRA one "INRA", a table with no parameter record
  // "INRA", and a missing file an empty string.
  EXPECT_EQ(operations::problemFileDatabase(data() / "EXAMPLE BEEF RATION.RVD"), "NRC");
  EXPECT_EQ(operations::problemFileDatabase(data() / "INRA.RVD"), "INRA");
  EXPECT_EQ(operations::problemFileDatabase(data() / "EMPTY.RVD"), "INRA");  // no parameter record
  EXPECT_EQ(operations::problemFileDatabase(data() / "MISSING.RVD"), "");
}

TEST_F(RegisterDialog, AddModeRegistersTheFilesWithoutRationInformation) {
  problemFile(data() / "own ration.rvd", problem::kInraSystem);
  problemFile(data() / "second.RVD", problem::kStandardSystem);
  // This lower-case file counts as registered because matching ignores letter case, so only the
  // two unregistered files become rows.
  problemFile(data() / "example milk ration.rvd", problem::kStandardSystem);  // registered

  RationRegisterLogic logic(Mode::Add);
  ASSERT_TRUE(logic.start());
  EXPECT_STREQ(logic.caption(), "Add Missing Ration Information Dialog");
  ASSERT_EQ(logic.rows().size(), 2u);
  EXPECT_EQ(logic.rows()[0].rationFileName, "own ration.rvd");
  EXPECT_EQ(logic.rows()[0].rationDatabase, "INRA");
  EXPECT_EQ(logic.rows()[1].rationDatabase, "NRC");
  // Starting the add mode collects the four registered codes into the global list.
  EXPECT_EQ(operations::rationCodeList.size(), 4u);

  const operations::RationDetails prefill = logic.detailsOf(0);
  EXPECT_EQ(prefill.dataFileName, "own ration.rvd");
  EXPECT_EQ(prefill.startDate, "");
  logic.complete(0, {"OWN", "Own ration", "INRA", "01/02/2024", "28/02/2024", prefill.dataFileName});
  logic.complete(1, {"NONAME", "", "NRC", "", "", "second.RVD"});  // no name: not written
  // Only OWN is added, after the four examples and with its file name as listed.
  ASSERT_EQ(logic.save(), Outcome::Saved);
  EXPECT_TRUE(logic.saved);
  EXPECT_EQ(codes(), (std::vector<std::string>{"EXAMPLE BEEF", "EXAMPLE BULL", "EXAMPLE HEIFER",
                                               "EXAMPLE MILK", "OWN"}));
  const auto pairs = operations::rationCodeFileList();
  EXPECT_EQ(pairs.back().second, "own ration.rvd");
}

TEST_F(RegisterDialog, AddModeWithNothingMissingClosesAtOnce) {
  RationRegisterLogic logic(Mode::Add);
  // With only registered files in Data, start returns false and shows the message, which closes
  // the dialog.
  EXPECT_FALSE(logic.start());
  EXPECT_EQ(prompter_.messages(),
            std::vector<std::string>{"There is no ration file with missing information!"});
}

TEST_F(RegisterDialog, ListModeDeletesTheFileAndItsRecord) {
  RationRegisterLogic logic(Mode::List);
  ASSERT_TRUE(logic.start());
  EXPECT_STREQ(logic.caption(), "Registered Ration Informations");
  ASSERT_EQ(logic.rows().size(), 4u);
  EXPECT_EQ(logic.rows()[3].rationFileName, "EXAMPLE MILK RATION.RVD");
  // The beef row's start date reads 05/05/1998.
  EXPECT_EQ(rt::DToC(logic.rows()[0].startDate), "05/05/1998");

  // Cancel deletes nothing; Yes removes the row, but the file itself is removed only when saving.
  prompter_.answer(Answer::Cancel);
  EXPECT_FALSE(logic.deleteRow(3));
  ASSERT_EQ(logic.rows().size(), 4u);
  prompter_.answer(Answer::Yes);
  ASSERT_TRUE(logic.deleteRow(3));
  // The question says that the file goes too, and names it.
  EXPECT_EQ(prompter_.shown().back().buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(prompter_.messages().back(),
            "The selected ration record is being deleted!\n\nIts problem file EXAMPLE MILK RATION.RVD in " +
                data().string() +
                " is deleted with it when you save.\n\nYes: delete the record and the file EXAMPLE MILK "
                "RATION.RVD.\nNo: delete the record and keep the file.\nCancel: delete nothing.");
  EXPECT_TRUE(fs::exists(data() / "EXAMPLE MILK RATION.RVD"));  // only at Save
  ASSERT_EQ(logic.save(), Outcome::Saved);
  EXPECT_FALSE(fs::exists(data() / "EXAMPLE MILK RATION.RVD"));
  EXPECT_EQ(codes(), (std::vector<std::string>{"EXAMPLE BEEF", "EXAMPLE BULL", "EXAMPLE HEIFER"}));
  // The rewrite leaves no TEMELRAS.DBF.new behind.
  EXPECT_FALSE(fs::exists(root() / "TEMELRAS.DBF.new"));
}

// No to the question: the record leaves the register and the problem file stays, byte for
// byte; the add mode offers it again.
TEST_F(RegisterDialog, ListModeDeleteKeepsTheFileWhenAskedTo) {
  const fs::path milk = data() / "EXAMPLE MILK RATION.RVD";
  const std::string before = readFile(milk);
  RationRegisterLogic logic(Mode::List);
  ASSERT_TRUE(logic.start());
  ASSERT_EQ(logic.rows()[3].rationFileName, "EXAMPLE MILK RATION.RVD");
  prompter_.answer(Answer::No);
  ASSERT_TRUE(logic.deleteRow(3));
  ASSERT_EQ(logic.save(), Outcome::Saved);
  EXPECT_EQ(codes(), (std::vector<std::string>{"EXAMPLE BEEF", "EXAMPLE BULL", "EXAMPLE HEIFER"}));
  ASSERT_TRUE(fs::exists(milk));
  EXPECT_EQ(readFile(milk), before);

  // Its record is gone, so the add mode offers the kept file again as its one missing row.
  RationRegisterLogic add(Mode::Add);
  ASSERT_TRUE(add.start());
  ASSERT_EQ(add.rows().size(), 1u);
  EXPECT_EQ(add.rows()[0].rationFileName, "EXAMPLE MILK RATION.RVD");
}

TEST_F(RegisterDialog, ARecordStaysWhenItsFileCannotBeDeleted) {
  fs::remove(data() / "EXAMPLE BEEF RATION.RVD");
  // A folder holding a file now stands where the beef file was, so removing it fails.
  writeFile(data() / "EXAMPLE BEEF RATION.RVD" / "held", "x");  // cannot be removed
  RationRegisterLogic logic(Mode::List);
  ASSERT_TRUE(logic.start());
  // Answers are queued in order, one Yes for each of the two delete questions.
  prompter_.answer(Answer::Yes).answer(Answer::Yes);
  ASSERT_TRUE(logic.deleteRow(0));  // beef, whose file cannot go
  ASSERT_TRUE(logic.deleteRow(2));  // milk
  ASSERT_EQ(logic.save(), Outcome::Saved);
  // The beef record stays because its file could not be removed, the milk record and file are both
  // gone, and the last message names the beef file.
  EXPECT_EQ(codes(), (std::vector<std::string>{"EXAMPLE BEEF", "EXAMPLE BULL", "EXAMPLE HEIFER"}));
  EXPECT_FALSE(fs::exists(data() / "EXAMPLE MILK RATION.RVD"));
  EXPECT_NE(prompter_.messages().back().find("EXAMPLE BEEF RATION.RVD"), std::string::npos);
}

TEST_F(RegisterDialog, DeletingEveryRowEmptiesTheRegister) {
  RationRegisterLogic logic(Mode::List);
  ASSERT_TRUE(logic.start());
  // Each delete at index 0 takes the next row, until all four are gone.
  for (int i = 0; i < 4; ++i) {
    prompter_.answer(Answer::Yes);
    ASSERT_TRUE(logic.deleteRow(0));
  }
  EXPECT_FALSE(logic.deleteRow(0));  // no row left
  ASSERT_EQ(logic.save(), Outcome::Saved);
  EXPECT_TRUE(codes().empty());
}

TEST_F(RegisterDialog, SavingWithoutChangesWritesNothingAndNeverDuplicates) {
  RationRegisterLogic logic(Mode::List);
  ASSERT_TRUE(logic.start());
  // Nothing changed, so nothing is written and a message says so.
  EXPECT_EQ(logic.save(), Outcome::NoChanges);
  EXPECT_EQ(prompter_.messages(), std::vector<std::string>{"No changes were made!"});
  logic.setChanged(true);  // the grid reported a change of its data
  ASSERT_EQ(logic.save(), Outcome::Saved);
  // A forced save rewrites the same four records without doubling them.
  EXPECT_EQ(codes().size(), 4u);
}

TEST_F(RegisterDialog, ARegisterThatCannotBeRewrittenKeepsItsContents) {
  const std::string before = readFile(root() / "TEMELRAS.DBF");
  RationRegisterLogic logic(Mode::List);
  ASSERT_TRUE(logic.start());
  // Another program is replacing the register and does not finish.
  const int fd = ::open((root() / "TEMELRAS.DBF").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  // A zero-filled flock has l_start and l_len 0, which locks the whole file.
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  // F_OFD_SETLK takes the write lock without waiting, and 0 means it was granted.
  ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &lock), 0);
  // The wait for the replace lock is shortened to 50 ms; the old value that is returned is put
  // back after the save.
  const int wait = win::setReplaceLockWaitMs(50);
  prompter_.answer(Answer::Yes);
  ASSERT_TRUE(logic.deleteRow(1));
  EXPECT_EQ(logic.save(), Outcome::Failed);
  win::setReplaceLockWaitMs(wait);
  ::close(fd);
  EXPECT_FALSE(logic.saved);
  EXPECT_NE(prompter_.messages().back().find("keeps its previous contents"), std::string::npos);
  // The failed save leaves the register byte for byte as it was.
  EXPECT_EQ(readFile(root() / "TEMELRAS.DBF"), before);
}

// Another program rewrote the register after the list was read: its records are not silently
// replaced by the list.
TEST_F(RegisterDialog, ARegisterChangedMeanwhileIsReplacedOnlyWhenTheUserSaysSo) {
  RationRegisterLogic logic(Mode::List);
  ASSERT_TRUE(logic.start());
  prompter_.answer(Answer::Yes);
  ASSERT_TRUE(logic.deleteRow(1));
  {
    // Dropping the last record and storing the image stands for another program rewriting the
    // register after the list was read.
    RecordImage image = loadImage(root() / "TEMELRAS.DBF");
    image.records.pop_back();
    storeImage(root() / "TEMELRAS.DBF", image);
  }
  const std::string theirs = readFile(root() / "TEMELRAS.DBF");
  // No keeps the other program's version, and the save reports a failure.
  prompter_.answer(Answer::No);
  EXPECT_EQ(logic.save(), Outcome::Failed);
  EXPECT_NE(prompter_.messages().back().find("was changed by another program"), std::string::npos);
  EXPECT_EQ(readFile(root() / "TEMELRAS.DBF"), theirs);

  prompter_.answer(Answer::Yes);
  // Yes replaces the register with the dialog's three remaining rows.
  EXPECT_EQ(logic.save(), Outcome::Saved);
  EXPECT_EQ(codes().size(), 3u);
}

TEST_F(RegisterDialog, ClosingAfterAChangeOffersToSave) {
  RationRegisterLogic logic(Mode::List);
  ASSERT_TRUE(logic.start());
  // The first Yes answers the delete question and the No answers the save question.
  prompter_.answer(Answer::Yes).answer(Answer::No);
  ASSERT_TRUE(logic.deleteRow(1));
  logic.askToSave();
  EXPECT_FALSE(logic.saved);
  EXPECT_EQ(prompter_.messages().back(),
            "There is a change in ration data.\n\nDo you want to save?");
  // Declining leaves all four records in the register and saved false.
  EXPECT_EQ(codes().size(), 4u);

  prompter_.answer(Answer::Yes);
  // When the answer is Yes the same question saves, and the deleted row leaves the register.
  logic.askToSave();
  EXPECT_TRUE(logic.saved);
  EXPECT_EQ(codes().size(), 3u);
}

}  // namespace
}  // namespace vexa::test
