#pragma once
// The folder entry of Backup and Get From Backup: BackupFolderDialog ("RM File (dBF)
// Backup/Import", the backup folder pre-filled), owned by the main window and placed in it.
class QWidget;

namespace vexa::matrices {

// Makes the dialog the folder chooser of the two commands (matrices::setFolderDialog).
void installBackupFolderDialog(QWidget* owner);

}  // namespace vexa::matrices
