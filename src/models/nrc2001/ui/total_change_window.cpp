/*
 * Builds the total-amount dialog from a fixed control table and connects its two buttons to the
 * handlers below. While the dialog is open, the edit's text is rewritten through tidyTotal each
 * time the edit loses the focus. On OK, the text must pass acceptedTotal before it is stored in
 * totAmount. The caller reads the outcome from the end code together with totAmount.
 */
#include "models/nrc2001/ui/total_change_window.h"

#include <QLineEdit>

#include "common/ui/control_additions.h"
#include "models/nrc2001/total_amount_dialog.h"
#include "platform/gui/fonts.h"
#include "platform/gui/icons.h"

namespace vexa::nrc2001 {

using namespace gui;

namespace {

// Template name, caption and the 200 by 48 size that every control position below fits inside (the
// OK button ends at x 192, Cancel at y 40).
constexpr TemplateSpec kLayout{"TOTAL_CHANGE_WIN", "Enter/Change Total Amount", 200, 48};

// The object names in this table are the keys the constructor and the handlers use to find
// controls, so renaming one here means renaming it everywhere. Only the edit is built through a
// custom factory.
constexpr ControlSpec kControls[] = {
    {104, "totalChangeGroup", Kind::GroupBox, "", 8, 3, 128, 37},
    {100, "totalAmountLabel", Kind::FixedText, "Total amount (Kg/day):", 16, 14, 48, 22, kWordWrap},
    {101, "totalAmountEdit", Kind::Edit, "", 68, 18, 56, 11, kNone, &make<CancelOnEscapeLineEdit>},
    {102, "okButton", Kind::DefaultButton, "&Ok", 144, 7, 48, 15},
    {103, "cancelButton", Kind::PushButton, "&Cancel", 144, 25, 48, 15},
};

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TotalChangeWindow::TotalChangeWindow(QWidget* owner) : Dialog(owner, kLayout) {
  build(kControls);
  setWindowIcon(ApplicationIcon());
  const QFont bold = windowsFont(QStringLiteral("Microsoft Sans Serif"), 8, true);
  setControlFont("okButton", bold);
  setControlFont("cancelButton", bold);
  setControlToolTip("okButton", "Okey");
  setControlToolTip("cancelButton", "Cancel");
  bind("okButton", &TotalChangeWindow::okClicked);
  bind("cancelButton", &TotalChangeWindow::cancelClicked);
  // The focus is set last, after build has created the controls, so typing starts in the amount
  // edit; the null check skips this if no control has that name.
  if (QWidget* edit = control(QStringLiteral("totalAmountEdit"))) edit->setFocus();
}

// Acts only when the amount edit loses the focus. An empty edit is left empty rather than tidied.
void TotalChangeWindow::editFocusChanged(const ControlEvent& event) {
  if (event.gained || event.name != QLatin1String("totalAmountEdit")) return;
  const std::string typed = text(QStringLiteral("totalAmountEdit")).toStdString();
  if (!typed.empty()) setText(QStringLiteral("totalAmountEdit"), q(tidyTotal(typed)));
}

void TotalChangeWindow::okClicked() {
  const std::optional<std::string> total =
      acceptedTotal(text(QStringLiteral("totalAmountEdit")).toStdString());
  // A refused total leaves totAmount as it was and keeps the dialog open, with the focus back in
  // the edit so the user can type again.
  if (!total) {
    prompter().beep();
    if (QWidget* edit = control(QStringLiteral("totalAmountEdit"))) edit->setFocus();
    return;
  }
  totAmount = *total;
  endDialog(1);
}

// Clearing totAmount lets a caller tell a cancel from an accepted total even without checking the
// end code.
void TotalChangeWindow::cancelClicked() {
  totAmount.clear();
  endDialog(0);
}

}  // namespace vexa::nrc2001
