/*
 * Builds the operation details dialog from a fixed control table and ties each edit to one member
 * of the operation record through a table of member pointers. Showing, reading and limiting the
 * edits are therefore each a single loop. The rules for OK live in OperationDetailsLogic. The
 * dialog only moves focus by its answer or, once it is done, copies the result into the exported
 * fields that askOperationDetails returns.
 */
#include "operations/ui/operation_details_dialog.h"

#include <QLineEdit>

#include "common/ui/help_window.h"
#include "platform/gui/fonts.h"
#include "platform/prompt/prompter.h"

namespace vexa::operations {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"OPERATION_DETAIL_DLG", "Open a New Operation", 376, 125};

// The group boxes come first so that the edits inside them lie on top.
constexpr ControlSpec kControls[] = {
    {118, "operationGroup", Kind::GroupBox, "", 4, 1, 368, 80},
    {119, "contactGroup", Kind::GroupBox, "", 4, 82, 282, 40},
    {100, "operationCodeLabel", Kind::FixedText, "Operation code:", 10, 11, 60, 10},
    {117, "operationCodeEdit", Kind::Edit, "", 74, 10, 76, 11},
    {101, "producerNameLabel", Kind::FixedText, "Producer name:", 10, 25, 60, 10},
    {102, "producerNameEdit", Kind::Edit, "", 74, 24, 160, 11},
    {103, "addressLabel", Kind::FixedText, "Adress:", 10, 39, 60, 10},
    {104, "addressLine1Edit", Kind::Edit, "", 74, 38, 292, 11},
    {105, "addressLine2Edit", Kind::Edit, "", 74, 52, 292, 11},
    {106, "addressLine3Edit", Kind::Edit, "", 74, 66, 292, 11},
    {107, "postCodeLabel", Kind::FixedText, "Post  code:", 10, 92, 40, 10},
    {108, "postCodeEdit", Kind::Edit, "", 52, 91, 56, 11},
    {109, "gsmLabel", Kind::FixedText, "GSM:", 114, 92, 20, 10},
    {110, "phoneEdit", Kind::Edit, "", 136, 91, 64, 11},
    {111, "faxLabel", Kind::FixedText, "Fax:", 206, 92, 16, 10},
    {112, "faxEdit", Kind::Edit, "", 222, 91, 60, 11},
    {113, "emailLabel", Kind::FixedText, "E-Mail:", 10, 107, 40, 10},
    {114, "emailEdit", Kind::Edit, "", 52, 106, 230, 11},
    {115, "okButton", Kind::DefaultButton, "&Ok", 296, 88, 72, 15},
    {116, "cancelButton", Kind::PushButton, "&Cancel", 296, 106, 72, 15},
};

// Each edit, the member of the details it shows and the width of its table field.
struct EditField {
  const char* edit;
  // A pointer to a member of OperationRecord, applied to a details object with .*.
  std::string OperationRecord::*member;
  int width;
};
// The widths cap what can be typed: an operation code of 20 characters stops at 15, and an address
// line at 35.
constexpr EditField kEdits[] = {
    {"operationCodeEdit", &OperationRecord::code, 15},     {"producerNameEdit", &OperationRecord::producer, 35},
    {"addressLine1Edit", &OperationRecord::addressLine1, 35},    {"addressLine2Edit", &OperationRecord::addressLine2, 35},
    {"addressLine3Edit", &OperationRecord::addressLine3, 35},    {"postCodeEdit", &OperationRecord::postCode, 15},
    {"phoneEdit", &OperationRecord::phone, 15},  {"faxEdit", &OperationRecord::fax, 15},
    {"emailEdit", &OperationRecord::email, 35},
};

}  // namespace

OperationDetailDialog::OperationDetailDialog(QWidget* owner, bool editBase)
    : Dialog(owner, kTemplate), logic_(editBase) {
  build(kControls);
  // The two lines under the first address line have no label of their own.
  if (QWidget* line = control("addressLine2Edit")) line->setAccessibleName(QStringLiteral("Adress (line 2)"));
  if (QWidget* line = control("addressLine3Edit")) line->setAccessibleName(QStringLiteral("Adress (line 3)"));
  const QFont bold = windowsFont("Microsoft Sans Serif", 8, true);
  setControlFont("okButton", bold);
  setControlFont("cancelButton", bold);
  setControlToolTip("okButton", "Okey");
  setControlToolTip("cancelButton", "Cancel");
  // The help topic follows the requested mode, even when no base record is found.
  if (editBase)
    installDialogHelp(*this, "Base Operation Info");
  else
    installDialogHelp(*this, "New Operation");
  bind("okButton", &OperationDetailDialog::okClicked);
  bind("cancelButton", &OperationDetailDialog::cancelClicked);
  setEnterNavigation(true);
  // The code names the operation's folder and register: it may not be longer than its field.
  for (const EditField& f : kEdits) {
    if (auto* e = control<QLineEdit>(f.edit)) e->setMaxLength(f.width);
  }

  // finishSetup
  QWidget* focus = control("operationCodeEdit");
  // With editBase but no base record, the form stays empty, with the code editable and focused, as
  // it is for a new operation.
  if (editBase) {
    if (const auto base = logic_.baseRecord()) {
      setWindowTitle(QStringLiteral("Base Operation Info"));
      showDetails(*base);
      // The base record's code is shown but cannot be edited.
      if (auto* e = control<QLineEdit>("operationCodeEdit")) e->setReadOnly(true);
      focus = control("producerNameEdit");
    }
  }
  if (focus) focus->setFocus(Qt::OtherFocusReason);
}

void OperationDetailDialog::showDetails(const OperationDetails& d) {
  // Each member goes to its edit through its member pointer, so the order of kEdits makes no
  // difference.
  for (const EditField& f : kEdits) setText(f.edit, QString::fromStdString(d.*f.member));
}

OperationDetails OperationDetailDialog::typed() const {
  OperationDetails d;
  for (const EditField& f : kEdits) d.*f.member = text(f.edit).toStdString();
  return d;
}

OperationDetails OperationDetailDialog::details() const {
  // Brace initialisation fills OperationDetails in the order its members are declared, so this
  // list must keep that order.
  return {operationCodeField, producerName, addressLine1, addressLine2, addressLine3, postCode, phone, fax, email};
}

void OperationDetailDialog::okClicked() {
  OperationDetails out;
  // FocusCode and FocusProducer leave the dialog open, with focus on the edit the step names; only
  // Done goes on.
  switch (logic_.ok(typed(), out)) {
    case OperationDetailsLogic::OkStep::FocusCode:
      if (QWidget* w = control("operationCodeEdit")) w->setFocus(Qt::OtherFocusReason);
      return;
    case OperationDetailsLogic::OkStep::FocusProducer:
      if (QWidget* w = control("producerNameEdit")) w->setFocus(Qt::OtherFocusReason);
      return;
    case OperationDetailsLogic::OkStep::Done:
      break;
  }
  // The exported fields take the logic's output in out, not the raw edit text.
  operationCodeField = out.code;
  producerName = out.producer;
  addressLine1 = out.addressLine1;
  addressLine2 = out.addressLine2;
  addressLine3 = out.addressLine3;
  postCode = out.postCode;
  phone = out.phone;
  fax = out.fax;
  email = out.email;
  endDialog(1);
}

std::optional<OperationDetails> askOperationDetails(QWidget* owner, bool editBase) {
  OperationDetailDialog dialog(owner, editBase);
  // A run ending with 0, by Cancel or by closing, gives no details; any other result reads the
  // exported fields set by OK.
  if (prompter().runModal(dialog) == 0) return std::nullopt;
  return dialog.details();
}

}  // namespace vexa::operations
