/*
 * Builds the "Set Update Source URL" dialog from a fixed template and its four controls and loads
 * the stored address into the edit. Save trims the typed text, stores it through the application
 * object and tells the user when the profile file could not be written. It then ends with 1 either
 * way, while Close ends with 0.
 */
#include "update/ui/update_address_dialog.h"

#include <QLineEdit>

#include "platform/gui/fonts.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "platform/win/profile.h"
#include "update/update_app.h"

namespace vexa::update {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"dlgSetUpdateURL", "Set Update Source URL", 322, 48};

// Each entry gives an id, an object name, a kind, a text, then a position and a size; the dialog's
// code reaches controls by object name only.
constexpr ControlSpec kControls[] = {
    {101, "updateAddressLabel", Kind::FixedText, "Update Path", 4, 11, 54, 10},
    {102, "updateAddressEdit", Kind::Edit, "", 64, 11, 252, 11},
    {103, "saveButton", Kind::DefaultButton, "Save", 232, 25, 40, 15},
    {100, "closeButton", Kind::PushButton, "Close", 276, 25, 40, 15},
};

}  // namespace

UpdateAddressDialog::UpdateAddressDialog(QWidget* owner) : Dialog(owner, kTemplate) {
  build(kControls);
  // No system menu and no close box: the dialog ends through its buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // The bold font goes to the two buttons and the label only; the edit keeps the template's font.
  const QFont bold = windowsFont(QStringLiteral("Microsoft Sans Serif"), 8, true);
  for (const char* name : {"saveButton", "closeButton", "updateAddressLabel"}) setControlFont(name, bold);
  bind("saveButton", &UpdateAddressDialog::saveClicked);
  bind("closeButton", &UpdateAddressDialog::closeClicked);
  bind("cancelButton", &UpdateAddressDialog::closeClicked);
  // finishSetup: the stored address, when there is one (no address is built in).
  setText("updateAddressEdit", QString::fromStdString(updateApp().updateUrl()));
  // The edit gets the focus when it exists, so the address can be typed at once.
  if (QWidget* edit = control("updateAddressEdit")) edit->setFocus();
}

std::string UpdateAddressDialog::enteredAddress() const {
  return rt::AllTrim(text("updateAddressEdit").toStdString());
}

bool UpdateAddressDialog::saveUpdateAddress() {
  // The address in memory changes even when the write fails, because updateUrl keeps it before
  // writing; hence "for this start only".
  if (updateApp().updateUrl(enteredAddress())) return true;
  errorBox("The update address could not be written to " +
           win::profilePath(kUpdateIni).string() +
           ".\nIt is used for this start only.");
  return false;
}

void UpdateAddressDialog::saveClicked() {
  // The result is not checked: a failed write has already been reported, and the dialog still ends
  // with 1.
  saveUpdateAddress();
  endDialog(1);
}

}  // namespace vexa::update
