#pragma once
// AboutDialog, the About box: the program's name and version, its subtitle, an information
// block, the terms of use and an OK button.
// BackupFolderDialog, the folder entry of the reference-matrix backup and restore: one
// folder in a path edit with a folder browser; OK hands it back in chosenFolder (empty when
// cancelled).
#include <string>

#include "platform/gui/dialog.h"

namespace vexa {

class AboutDialog : public gui::Dialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* owner);
  void okClicked() { endDialog(1); }
  // The terms of use as the box shows them.
  static QString termsOfUse();
};

class BackupFolderDialog : public gui::Dialog {
  Q_OBJECT

 public:
  // No extra: the edit stays empty.
  explicit BackupFolderDialog(QWidget* owner);
  // A sub-folder name (may be empty): the edit shows the backup folder, followed by the name.
  BackupFolderDialog(QWidget* owner, const std::string& subFolder);
  // A sub-folder name and the dialog's caption.
  BackupFolderDialog(QWidget* owner, const std::string& subFolder, const std::string& caption);

  void okClicked();
  void cancelClicked() { endDialog(0); }

  std::string chosenFolder;

  // The folder the backups go to by default (C:\Vexa_TData\RMD_YedE on the Windows program).
  static std::string backupFolder();

 private:
  void buildDialog();
  void setUp(const std::string& subFolder, const char* browserCaption, bool described);
};

}  // namespace vexa
