/*
 * Two small modal dialogs built from control tables: one asks for a new value for a macro
 * nutrient, the other for the name of a new data file. OK ends each dialog with 1 and Cancel with
 * 0. typedValueText starts as the current value and takes the edit's text on OK. fileName is set
 * only by an accepted OK, and askNewFileName turns that result into an optional.
 */
#include "common/ui/value_dialogs.h"

#include <QLineEdit>

#include "common/number_text.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "common/ui/control_additions.h"
#include "platform/gui/fonts.h"

namespace vexa {

using namespace gui;

namespace {

constexpr TemplateSpec kMacroValueTemplate{"MacroValueDialog", "Macro Nutrient New Value Entry", 224, 52};

constexpr ControlSpec kMacroValueControls[] = {
    {100, "promptLabel", Kind::FixedText, "Fixed Text", 4, 7, 159, 18},
    {101, "newValueEdit", Kind::Edit, "", 168, 7, 48, 11, kNone, &make<CancelOnEscapeLineEdit>},
    {102, "okButton", Kind::DefaultButton, "&Ok", 72, 29, 46, 15},
    {103, "cancelButton", Kind::PushButton, "&Cancel", 124, 29, 46, 15},
};

constexpr TemplateSpec kNewFileTemplate{"NEWFILEWINDOW", "New...", 263, 59};

constexpr ControlSpec kNewFileControls[] = {
    {100, "fileNameEdit", Kind::Edit, "", 8, 18, 248, 11, kNone, &make<CancelOnEscapeLineEdit>},
    {101, "newFileNameLabel", Kind::FixedText, "Enter a new data file name:", 8, 3, 140, 13},
    {102, "okButton", Kind::DefaultButton, "&Ok", 156, 36, 48, 15},
    {103, "cancelButton", Kind::PushButton, "&Cancel", 208, 36, 48, 15},
};

// Gives the OK and Cancel buttons of both dialogs the same look: a bold font and a tool tip each.
void okCancelButtons(Dialog& d) {
  const QFont bold = windowsFont("Microsoft Sans Serif", 8, true);
  d.setControlFont("okButton", bold);
  d.setControlFont("cancelButton", bold);
  d.setControlToolTip("okButton", "Okey");
  d.setControlToolTip("cancelButton", "Cancel");
}

}  // namespace

MacroValueDialog::MacroValueDialog(QWidget* owner, const std::string& prompt, const std::string& currentValue)
    : Dialog(owner, kMacroValueTemplate) {
  build(kMacroValueControls);
  setControlFont("promptLabel", windowsFont("Arial", 10));
  okCancelButtons(*this);
  bind("okButton", &MacroValueDialog::okClicked);
  bind("cancelButton", &MacroValueDialog::cancelClicked);
  setEnterNavigation(true);
  setText("promptLabel", QString::fromStdString(prompt));
  setText("newValueEdit", QString::fromStdString(currentValue));
  typedValueText = currentValue;
}

// Acts only when the value field loses focus and host().valueChanged reports a change for it. The
// text is then rewritten as a number with four decimals, while an untouched value keeps the form
// it was given in.
void MacroValueDialog::editFocusChanged(const ControlEvent& event) {
  if (event.gained || event.name != QLatin1String("newValueEdit")) return;
  if (!host().valueChanged(event.control)) return;
  setText("newValueEdit", QString::fromStdString(
                          normalNumber(text("newValueEdit").toStdString(), 4)));
}

void MacroValueDialog::okClicked() {
  // OK takes the edit's text exactly as it stands; nothing here normalizes it further.
  typedValueText = text("newValueEdit").toStdString();
  endDialog(1);
}

void MacroValueDialog::cancelClicked() { endDialog(0); }

NewFileWindow::NewFileWindow(QWidget* owner) : Dialog(owner, kNewFileTemplate) {
  build(kNewFileControls);
  setControlFont("newFileNameLabel", windowsFont("Microsoft Sans Serif", 9, true));
  okCancelButtons(*this);
  bind("okButton", &NewFileWindow::okClicked);
  bind("cancelButton", &NewFileWindow::cancelClicked);
  // The name is the only field: Enter in it saves under that name, as OK does.
}

// Trims the name and measures it with rt::Len against kMaxNewFileName. A name that is too long
// gets a message and focus back in the field, and the dialog stays open. Otherwise the name is
// kept and the dialog ends with 1. An empty name is accepted.
void NewFileWindow::okClicked() {
  const std::string name = rt::AllTrim(text("fileNameEdit").toStdString());
  // A longer name is refused with a word rather than cut unseen.
  if (rt::Len(name) > kMaxNewFileName) {
    infoBox("The file name may hold at most " + std::to_string(kMaxNewFileName) +
                " characters; this one has " + std::to_string(rt::Len(name)) +
                ".\n\nShorten the name...",
            "Warning...");
    if (QWidget* edit = control("fileNameEdit")) edit->setFocus();
    return;
  }
  fileName = name;
  endDialog(1);
}

void NewFileWindow::cancelClicked() { endDialog(0); }

// Any result other than 1 from the modal run, such as Cancel or a close, gives nullopt. Otherwise
// it returns the trimmed name, which may be empty.
std::optional<std::string> askNewFileName(QWidget* owner) {
  NewFileWindow dialog(owner);
  if (prompter().runModal(dialog) != 1) return std::nullopt;
  return dialog.fileName;
}

}  // namespace vexa
