#pragma once
// The path edit: a double click opens an open-file, folder or save-as dialog (by its dialog
// type) and writes the chosen path into the edit. FileBrowseButton is the magnifier button that does the
// same when clicked (unless the edit is read-only); PathEditWithButton is the edit that places such a
// button at its own right end.
#include <QString>
#include <optional>
#include <string>

#include "controls/ui/formatted_edit.h"
#include "controls/ui/picture_button.h"
#include "platform/gui/control_host.h"

namespace vexa::controls {

class PathEdit : public FormattedEdit {
  Q_OBJECT

 public:
  explicit PathEdit(QWidget* parent = nullptr);

  // File name appended to a folder chosen in the folder dialog; empty: the folder alone.
  std::string folderFileName;
  // 1 open-file dialog, 2 folder dialog, any other value save-as dialog.
  int dialogType = 1;
  // Caption of the folder dialog.
  std::string folderDialogCaption;
  // File filter of the open-file and save-as dialogs ("*.DBF") and its description; none:
  // "*.*" described as "All FIles".
  std::optional<std::string> fileFilter;
  std::optional<std::string> fileFilterDescription;

  // Opens the dialog of the dialog type and writes the chosen path; a cancelled dialog leaves
  // the text as it was. Runs also on a read-only edit.
  void runDoubleClickAction();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class FileBrowseButton : public PictureButton {
  Q_OBJECT

 public:
  FileBrowseButton(QWidget* parent, PathEdit* edit);
  PathEdit* ownerEdit;
};

class PathEditWithButton : public PathEdit, public gui::PlacedControl {
  Q_OBJECT

 public:
  explicit PathEditWithButton(QWidget* parent = nullptr);
  // Puts the browse button at the right end of the edit and makes the edit narrower by the
  // button's width. A layout calls it once it has placed the edit; code that places the edit
  // itself calls it afterwards.
  void attachButton();
  void afterPlacement() override { attachButton(); }
  FileBrowseButton* button() const;
};

}  // namespace vexa::controls
