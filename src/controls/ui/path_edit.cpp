/*
 * PathEdit runs a file or folder dialog through the prompter on a double click, writes the chosen
 * path back and marks the edit modified. FileBrowseButton shows two magnifier pictures and runs
 * the same action for its edit unless that edit is read-only. PathEditWithButton creates that
 * button once and hands it to attachSideButton.
 */
#include "controls/ui/path_edit.h"

#include <QMouseEvent>

#include "controls/file_path.h"
#include "controls/ui/side_button.h"
#include "platform/gui/icons.h"
#include "platform/prompt/prompter.h"

namespace vexa::controls {

PathEdit::PathEdit(QWidget* parent) : FormattedEdit(parent) {}

void PathEdit::runDoubleClickAction() {
  const std::string current = text().toStdString();
  // Type 2: the folder dialog starts from the current text, and the chosen folder is joined with
  // folderFileName.
  if (dialogType == 2) {
    auto folder = prompter().chooseFolder(folderDialogCaption, current);
    // A cancelled dialog (no value) or an empty choice leaves both the text and the modified flag
    // as they were.
    if (folder && !folder->empty()) {
      setText(QString::fromStdString(joinFolderAndName(*folder, folderFileName)));
      setModified(true);
    }
    return;
  }
  FileRequest request;
  request.fileName = current;
  if (fileFilter) {
    // When only a filter is set, its description is empty.
    request.filters.push_back({fileFilterDescription.value_or(std::string()), *fileFilter});
  } else {
    request.filters.push_back({"All FIles", "*.*"});
  }
  // Type 1 opens; any value other than 1 and 2 saves.
  auto path = dialogType == 1 ? prompter().openFile(request) : prompter().saveFile(request);
  if (path && !path->empty()) {
    setText(QString::fromStdString(*path));
    setModified(true);
  }
}

void PathEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  runDoubleClickAction();
}

FileBrowseButton::FileBrowseButton(QWidget* parent, PathEdit* edit) : PictureButton(parent), ownerEdit(edit) {
  setObjectName(QStringLiteral("fileBrowseButton"));
  // A picture only: a screen reader reads the button by what it does (it opens the file (or folder) dialog of its edit).
  setAccessibleName(QStringLiteral("Choose File"));
  upPicture = gui::bitmap(QStringLiteral("IBM_MAGNIFUP"));
  downPicture = gui::bitmap(QStringLiteral("IBM_MAGNIFDN"));
  setFocusPolicy(Qt::StrongFocus);
  // The read-only check is made here only; a double click on the edit runs the dialog even when
  // the edit is read-only.
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (ownerEdit && !ownerEdit->isReadOnly()) ownerEdit->runDoubleClickAction();
  });
}

PathEditWithButton::PathEditWithButton(QWidget* parent) : PathEdit(parent) {}

FileBrowseButton* PathEditWithButton::button() const { return qobject_cast<FileBrowseButton*>(sideButton.data()); }

void PathEditWithButton::attachButton() {
  // Creates the button once; a later call while the button exists does nothing.
  if (sideButton) return;
  // The button is made a child of the edit's parent, so it sits beside the edit rather than inside
  // it.
  attachSideButton(this, new FileBrowseButton(parentWidget(), this), 10102, sideButton);
}

}  // namespace vexa::controls
