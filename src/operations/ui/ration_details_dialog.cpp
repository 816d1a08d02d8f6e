/*
 * Runs the ration-details dialog. The constructor builds the controls, limits the code and name
 * lengths, masks both date edits and fills the database list. setDetails copies values into the
 * public fields, and showRegisterMode writes them into the controls and locks the database and
 * file name. RationDetailsLogic judges the leave checks of the code and file-name edits and the OK
 * sequence; the dialog only moves the focus or blanks an edit by its answers. OK stores the
 * logic's result and ends with 1; Cancel lets the logic adjust the fields and ends with 0.
 */
#include "operations/ui/ration_details_dialog.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "common/ui/help_window.h"
#include "common/operation_state.h"
#include "platform/gui/fonts.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"

namespace vexa::operations {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"DATAFILE_DETAIL", "Open New Data File", 320, 147};

constexpr ControlSpec kControls[] = {
    {100, "operationCodeLabel", Kind::FixedText, "Operation Code:", 12, 7, 57, 12},
    {101, "operationCodeEdit", Kind::Edit, "", 76, 7, 92, 12, kReadOnly},
    {102, "rationGroup", Kind::GroupBox, "Ration:", 10, 25, 302, 93},
    {103, "codeLabel", Kind::FixedText, "Code:", 20, 40, 56, 12},
    {104, "rationCodeEdit", Kind::Edit, "", 84, 40, 76, 11},
    {105, "databaseLabel", Kind::FixedText, "Database:", 172, 36, 40, 19},
    {106, "databaseCombo", Kind::ComboList, "", 216, 40, 52, 67},
    {107, "nameLabel", Kind::FixedText, "Name:", 20, 59, 56, 12},
    {108, "rationNameEdit", Kind::Edit, "", 84, 59, 136, 11},
    {109, "startLabel", Kind::FixedText, "Start (date):", 20, 77, 56, 11},
    {110, "startDateEdit", Kind::Edit, "", 84, 77, 64, 11},
    {111, "finishLabel", Kind::FixedText, "Finish (date):", 20, 96, 56, 12},
    {112, "endDateEdit", Kind::Edit, "", 84, 96, 64, 11},
    {113, "fileNameLabel", Kind::FixedText, "File name:", 8, 125, 36, 12},
    {114, "dataFileNameEdit", Kind::Edit, "", 48, 125, 156, 11},
    {115, "okButton", Kind::PushButton, "&Ok", 212, 124, 49, 16},
    {116, "cancelButton", Kind::PushButton, "&Cancel", 264, 124, 49, 16},
    {117, "enterDateInformationAsLabel", Kind::FixedText, "Enter the date information as '25/05/15'.", 160, 81, 144,
     26, kCentered | kWordWrap},
};

QString q(const std::string& s) { return QString::fromStdString(s); }

// Puts the focus on a control once the event that is being handled has ended.
void focusLater(QWidget* w) {
  // A null widget is skipped. The widget is the call's context, so a queued call is dropped if the
  // widget is destroyed before it runs.
  if (w) QMetaObject::invokeMethod(w, [w] { w->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}

}  // namespace

DataFileDetail::DataFileDetail(QWidget* owner, const std::string& caption)
    : Dialog(owner, kTemplate) {
  build(kControls);
  const QFont bold = windowsFont("Microsoft Sans Serif", 8, true);
  setControlFont("okButton", bold);
  setControlFont("cancelButton", bold);
  setControlToolTip("okButton", "Okey");
  setControlToolTip("cancelButton", "Cancel");
  setControlToolTip("databaseCombo", "Database selection - Program (NRC/INRA)");
  installDialogHelp(*this, "File_New");
  bind("okButton", &DataFileDetail::okClicked);
  bind("cancelButton", &DataFileDetail::cancelClicked);
  setEnterNavigation(true);

  // finishSetup
  if (!caption.empty()) setWindowTitle(q(caption));
  // The code comes from the shared operation state; the edit is created read-only.
  setText("operationCodeEdit", q(operation().currentOperationCode));
  if (auto* box = control<QComboBox>("databaseCombo")) {
    box->addItems({kDatabaseNrc, kDatabaseInra});
    // The first entry is the default until showRegisterMode picks one from the stored type.
    box->setCurrentIndex(0);
  }
  if (auto* e = control<QLineEdit>("rationNameEdit")) e->setMaxLength(kRationNameLimit);
  if (auto* e = control<QLineEdit>("rationCodeEdit")) e->setMaxLength(kRationCodeLimit);
  // Dates are typed into the picture day/month/year ("25/05/15").
  for (const char* name : {"startDateEdit", "endDateEdit"}) {
    if (auto* e = control<QLineEdit>(name)) e->setInputMask(QLatin1String(kDatePicture));
  }
  // Deferred through the event loop, so it takes effect once the dialog is running rather than
  // during construction.
  focusLater(control("rationCodeEdit"));
}

// This fills the public fields only; the controls change only in showRegisterMode, so call this
// first.
void DataFileDetail::setDetails(const RationDetails& d) {
  rationCodeField = d.rationCodeField;
  rationNameField = d.rationNameField;
  databaseType = d.databaseType;
  startDate = d.startDate;
  endDate = d.endDate;
  dataFileName = d.dataFileName;
}

void DataFileDetail::showRegisterMode() {
  // The logic is switched to register mode before the controls are filled, so its later checks see
  // that mode.
  logic_.setRegisterMode();
  setText("rationCodeEdit", q(rationCodeField));
  setText("rationNameEdit", q(rationNameField));
  if (auto* box = control<QComboBox>("databaseCombo")) {
    // The stored type is trimmed at both ends: a value equal to kDatabaseNrc picks index 0, and
    // anything else, including an empty string, picks index 1.
    box->setCurrentIndex(rt::AllTrim(databaseType) == kDatabaseNrc ? 0 : 1);
    box->setEnabled(false);
  }
  // Stored dates go through pictureDate so they fit the edit's input mask.
  setText("startDateEdit", q(pictureDate(startDate)));
  setText("endDateEdit", q(pictureDate(endDate)));
  setText("dataFileNameEdit", q(dataFileName));
  if (auto* e = control<QLineEdit>("dataFileNameEdit")) e->setReadOnly(true);
  focusLater(control("rationCodeEdit"));
}

// On gaining focus, only the read-only operation code edit reacts, by passing the focus to the
// ration code. On leaving the code or file-name edit, the logic judges the typed text; a true
// answer blanks the edit with the logic's width of spaces and sends the focus back to it.
void DataFileDetail::editFocusChanged(const ControlEvent& event) {
  if (event.gained) {
    if (event.name == QLatin1String("operationCodeEdit")) focusLater(control("rationCodeEdit"));
    return;
  }
  checking_ = true;
  if (event.name == QLatin1String("rationCodeEdit")) {
    if (logic_.codeLeft(text("rationCodeEdit").toStdString())) {
      setText("rationCodeEdit", QString(RationDetailsLogic::kBlankCode, ' '));
      focusLater(control("rationCodeEdit"));
    }
  } else if (event.name == QLatin1String("dataFileNameEdit")) {
    if (logic_.fileNameLeft(text("dataFileNameEdit").toStdString())) {
      setText("dataFileNameEdit", QString(RationDetailsLogic::kBlankFile, ' '));
      focusLater(control("dataFileNameEdit"));
    }
  }
  checking_ = false;
}

// Only Return or keypad Enter while the file-name edit has the focus is handled here; every other
// key goes to the dialog's normal handling.
void DataFileDetail::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  auto* file = control<QLineEdit>("dataFileNameEdit");
  if (!enter || !file || !file->hasFocus()) {
    Dialog::keyPressEvent(event);
    return;
  }
  event->accept();
  // The focus stays in the edit, so its check on leaving runs here.
  if (!file->isReadOnly() && logic_.fileNameLeft(file->text().toStdString())) {
    // A rejected name is blanked and OK is not pressed; the focus is already in the edit.
    file->setText(QString(RationDetailsLogic::kBlankFile, ' '));
    return;
  }
  // A read-only file edit, as in register mode, skips the check and goes straight to OK.
  okClicked();
}

void DataFileDetail::okClicked() {
  // A click that arrives while a leave check runs is ignored.
  if (checking_) return;
  const auto typed = [this](const char* name) { return text(name).toStdString(); };
  // A date edit without a digit holds no date.
  const auto date = [&](const char* name) {
    const std::string t = typed(name);
    // For example, a masked edit holding only separators and spaces turns into an empty string.
    return t.find_first_of("0123456789") == std::string::npos ? std::string() : t;
  };
  RationDetails out;
  // The logic names the edit to fix through its answer; out is copied into the fields only when
  // the answer is Done.
  switch (logic_.ok({typed("rationCodeEdit"), typed("rationNameEdit"), typed("databaseCombo"),
                     date("startDateEdit"), date("endDateEdit"), typed("dataFileNameEdit")},
                    out)) {
    case RationDetailsLogic::OkStep::FocusCode:
      focusLater(control("rationCodeEdit"));
      return;
    case RationDetailsLogic::OkStep::FocusFile:
      focusLater(control("dataFileNameEdit"));
      return;
    case RationDetailsLogic::OkStep::FocusStart:
      focusLater(control("startDateEdit"));
      return;
    case RationDetailsLogic::OkStep::FocusFinish:
      focusLater(control("endDateEdit"));
      return;
    case RationDetailsLogic::OkStep::Done:
      break;
  }
  setDetails(out);
  endDialog(1);
}

void DataFileDetail::cancelClicked() {
  // The logic gets the current fields and may change them. They are written back before the dialog
  // ends with 0, so a caller reading them after Cancel sees the logic's result.
  RationDetails out = details();
  logic_.cancel(out);
  setDetails(out);
  endDialog(0);
}

std::optional<RationDetails> askNewRationDetails(QWidget* owner) {
  DataFileDetail dialog(owner);
  // A result of 0 or an empty file name gives nullopt.
  if (prompter().runModal(dialog) == 0 || dialog.dataFileName.empty()) return std::nullopt;
  return dialog.details();
}

}  // namespace vexa::operations
