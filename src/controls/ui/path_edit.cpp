#include "controls/ui/path_edit.h"

#include <QMouseEvent>

#include "controls/file_path.h"
#include "controls/ui/side_button.h"
#include "platform/gui/icons.h"
#include "platform/prompt/prompter.h"

namespace vexa::controls {

PathEdit::PathEdit(QWidget* parent) : FormattedEdit(parent) {}

void PathEdit::MOUSEBUTTONDOUBLECLICK() {
  const std::string current = text().toStdString();
  if (NDIALOGTYPE == 2) {
    auto folder = prompter().chooseFolder(SFDIALOGCAPTION, current);
    if (folder && !folder->empty()) {
      setText(QString::fromStdString(joinFolderAndName(*folder, SDBFNAME)));
      setModified(true);
    }
    return;
  }
  FileRequest request;
  request.fileName = current;
  if (XFILTER) {
    request.filters.push_back({XFILTERDESC.value_or(std::string()), *XFILTER});
  } else {
    request.filters.push_back({"All FIles", "*.*"});
  }
  auto path = NDIALOGTYPE == 1 ? prompter().openFile(request) : prompter().saveFile(request);
  if (path && !path->empty()) {
    setText(QString::fromStdString(*path));
    setModified(true);
  }
}

void PathEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  MOUSEBUTTONDOUBLECLICK();
}

FileBrowseButton::FileBrowseButton(QWidget* parent, PathEdit* edit) : PictureButton(parent), OSLE(edit) {
  setObjectName(QStringLiteral("FILEPB"));
  // A picture only: a screen reader reads the button by what it does (it opens the file (or folder) dialog of its edit).
  setAccessibleName(QStringLiteral("Choose File"));
  HBITMAPUP = gui::bitmap(QStringLiteral("IBM_MAGNIFUP"));
  HBITMAPDOWN = gui::bitmap(QStringLiteral("IBM_MAGNIFDN"));
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (OSLE && !OSLE->isReadOnly()) OSLE->MOUSEBUTTONDOUBLECLICK();
  });
}

PathEditWithButton::PathEditWithButton(QWidget* parent) : PathEdit(parent) {}

FileBrowseButton* PathEditWithButton::button() const { return qobject_cast<FileBrowseButton*>(OBUTTON.data()); }

void PathEditWithButton::attachButton() {
  if (OBUTTON) return;
  attachSideButton(this, new FileBrowseButton(parentWidget(), this), 10102, OBUTTON);
}

}  // namespace vexa::controls
