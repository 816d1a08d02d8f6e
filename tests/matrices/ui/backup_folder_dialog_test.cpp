// Backup and Get From Backup ask for their folder in the backup folder entry, not in a generic
// folder browser.
#include "matrices/ui/backup_folder_dialog.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "common/ui/about_folder.h"
#include "matrices/matrix_backup.h"
#include "platform/prompt/clock.h"
#include "platform/prompt/scripted_prompter.h"
#include "support/test_support.h"

namespace vexa::matrices {
namespace {

namespace fs = std::filesystem;

TEST(BackupFolderDialog, BackupAsksInTheFolderEntryProposingTheBackupFolder) {
  test::TempHome home;
  ManualClock clock;
  ScriptedPrompter prompts;
  const fs::path operation = home.path() / "operation";
  test::writeFile(operation / "MATKUMAD7.DBF", "matrix");
  test::writeFile(operation / "FENQBMDESC7.DBF", "definitions");
  const fs::path chosen = home.path() / "copies";

  QWidget owner;
  // Installs the dialog under owner. The scripted answer below checks that the dialog opens with
  // owner as its parent.
  installBackupFolderDialog(&owner);
  std::string caption, proposed;
  // The scripted answer records the caption and the proposed folder, picks chosen, and returns 1
  // to accept.
  prompts.modal([&](ModalDialog& dialog) {
    auto& d = dynamic_cast<BackupFolderDialog&>(dialog);
    caption = d.windowTitle().toStdString();
    proposed = d.text("backupFolderEdit").toStdString();
    EXPECT_EQ(d.parentWidget(), &owner);
    d.chosenFolder = chosen.string();
    return 1;
  });
  EXPECT_TRUE(backUpReferenceMatrix({"MATKUMAD7.DBF", "FENQBMDESC7.DBF"}, operation, defaultFolderChooser()));
  EXPECT_EQ(caption, "RM File (dBF) Backup/Import");
  // The proposed folder is RMD_YedE under Vexa_TData in the home folder.
  EXPECT_EQ(proposed, (home.path() / "Vexa_TData" / "RMD_YedE").string());
  EXPECT_EQ(test::readFile(chosen / "MATKUMAD7.DBF"), "matrix");
  EXPECT_EQ(test::readFile(chosen / "FENQBMDESC7.DBF"), "definitions");

  // Cancel ends the command without a copy.
  prompts.modal([](ModalDialog&) { return 0; });
  // Answering 0 cancels, so the restore returns false and shows no message.
  EXPECT_FALSE(restoreReferenceMatrix({"MATKUMAD7.DBF", "FENQBMDESC7.DBF"}, operation, defaultFolderChooser()));
  EXPECT_TRUE(prompts.messages().empty());
  // Clears the folder dialog with an empty value, as owner is destroyed when the test ends.
  setFolderDialog({});
}

}  // namespace
}  // namespace vexa::matrices
