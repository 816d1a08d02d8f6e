#pragma once
// The path edit: a double click opens an open-file, folder or save-as dialog (by its dialog
// type) and writes the chosen path into the edit. FILEPB is the magnifier button that does the
// same when clicked (unless the edit is read-only); PBFILESLE is the edit that places such a
// button at its own right end.
#include <QString>
#include <optional>
#include <string>

#include "controls/ui/rightsle.h"
#include "controls/ui/wmbitmapbutton.h"
#include "platform/gui/control_host.h"

namespace vexa::controls {

class FILESLE : public RIGHTSLE {
  Q_OBJECT

 public:
  explicit FILESLE(QWidget* parent = nullptr);

  // File name appended to a folder chosen in the folder dialog; empty: the folder alone.
  std::string SDBFNAME;
  // 1 open-file dialog, 2 folder dialog, any other value save-as dialog.
  int NDIALOGTYPE = 1;
  // Caption of the folder dialog.
  std::string SFDIALOGCAPTION;
  // File filter of the open-file and save-as dialogs ("*.DBF") and its description; none:
  // "*.*" described as "All FIles".
  std::optional<std::string> XFILTER;
  std::optional<std::string> XFILTERDESC;

  // Opens the dialog of the dialog type and writes the chosen path; a cancelled dialog leaves
  // the text as it was. Runs also on a read-only edit.
  void MOUSEBUTTONDOUBLECLICK();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class FILEPB : public WMBITMAPBUTTON {
  Q_OBJECT

 public:
  FILEPB(QWidget* parent, FILESLE* edit);
  FILESLE* OSLE;
};

class PBFILESLE : public FILESLE, public gui::PlacedControl {
  Q_OBJECT

 public:
  explicit PBFILESLE(QWidget* parent = nullptr);
  // Puts the browse button at the right end of the edit and makes the edit narrower by the
  // button's width. A layout calls it once it has placed the edit; code that places the edit
  // itself calls it afterwards.
  void attachButton();
  void afterPlacement() override { attachButton(); }
  FILEPB* button() const;
};

}  // namespace vexa::controls
