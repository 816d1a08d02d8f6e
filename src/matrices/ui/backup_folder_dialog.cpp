/*
 * Installs a folder chooser that opens BackupFolderDialog inside the owner window. It returns the
 * chosen folder, or nullopt when the dialog is cancelled or left empty.
 */
#include "matrices/ui/backup_folder_dialog.h"

#include <QPointer>
#include <QWidget>

#include "common/ui/about_folder.h"
#include "common/ui/window_moves.h"
#include "matrices/matrix_backup.h"
#include "platform/prompt/prompter.h"

namespace vexa::matrices {

void installBackupFolderDialog(QWidget* owner) {
  // QPointer becomes null if the owner is destroyed before the chooser runs, so the dialog then
  // gets no parent.
  QPointer<QWidget> guarded(owner);
  setFolderDialog([guarded](const std::string&) -> std::optional<std::string> {
    // An empty sub-folder: the entry shows the backup folder itself.
    BackupFolderDialog dialog(guarded.data(), std::string());
    moveWindowInsideOwner(&dialog, std::nullopt, 0.0, 0.0);
    if (prompter().runModal(dialog) != 1 || dialog.chosenFolder.empty()) return std::nullopt;
    return dialog.chosenFolder;
  });
}

}  // namespace vexa::matrices
