/*
 * Runs the login dialog: it lays out its controls from a fixed table, fills the operation and user
 * lists from their tables, and on OK checks the chosen user's password. A right password makes the
 * chosen operation current, rebuilds the search path and enciphers the reference matrices, and the
 * dialog then ends with 1. Cancel, or too many wrong passwords, ends it with 0. The padlock
 * pictures report the outcome of the last check.
 */
#include "operations/ui/login_dialog.h"
#include "version.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

#include "common/program_folders.h"
#include "common/ui/help_window.h"
#include "common/message_boxes.h"
#include "common/ui/window_moves.h"
#include "common/turkish_text.h"
#include "common/operation_state.h"
#include "operations/operations_table.h"
#include "operations/ui/padlock.h"
#include "operations/users_table.h"
#include "platform/gui/fonts.h"
#include "platform/gui/progress_window.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "common/data_servers.h"
#include "problem/encipher_matrices.h"

namespace vexa {

namespace {

using gui::Kind;

constexpr gui::TemplateSpec kTemplate{"OperationLoginDlg", "", 555, 410};

// The locked and unlocked pictures share one place, so showPadlock swaps them in place by showing
// one and hiding the other.
constexpr gui::ControlSpec kControls[] = {
    {101, "mainPicture", Kind::FixedBitmap, "OCK_BMP", 8, 7, 540, 284},
    {100, "operationEntryGroup", Kind::GroupBox, "", 8, 299, 540, 103},
    {112, "titleLabel", Kind::FixedText, VEXA_PROGRAM_TITLE " -Least Cost Ration Formulation Program", 20,
     313, 264, 56},
    {102, "operationChoiceLabel", Kind::FixedText, "Operation choice:", 296, 313, 64, 13, gui::kRight},
    {103, "operationSelectCombo", Kind::ComboList, "", 364, 313, 100, 52},
    {114, "authenticationGroup", Kind::GroupBox, "Authentication:", 296, 328, 184, 56},
    {104, "usernameLabel", Kind::FixedText, "Username:", 316, 343, 44, 14, gui::kRight},
    {105, "usernameCombo", Kind::ComboList, "", 364, 339, 104, 41},
    {106, "passwordLabel", Kind::FixedText, "Password:", 324, 358, 36, 14, gui::kRight},
    {107, "passwordEdit", Kind::Edit, "", 364, 358, 76, 11, gui::kPassword},
    {108, "unlockedPicture", Kind::FixedBitmap, "", 500, 317, 20, 19},
    {109, "lockedPicture", Kind::FixedBitmap, "", 500, 317, 20, 19},
    {110, "okButton", Kind::PushButton, "&Ok", 488, 343, 48, 15},
    {111, "cancelButton", Kind::PushButton, "&Cancel", 488, 361, 48, 15},
};

// Wrong passwords tolerated with a message: the first three each add one to attempts_, and the
// fourth, finding attempts_ at 3, ends the dialog.
constexpr int kAttemptsBeforeEnd = 3;

std::string trimmedText(const QString& s) { return rt::AllTrim(s.toStdString()); }

// The operations of the table; a table left without any record gets the base operation's.
std::vector<std::string> loadOperationCodes() {
  // A table that opens with no records gets one blank record, filled with the base operation and
  // committed; the server is closed before readOperations reads the table, and records with an
  // empty code are not offered.
  TableServer server(operations::operationsTablePath(), false);
  if (server.isOpen() && server->recCount() == 0) {
    if (server.appendBlankRecord()) {
      operations::writeBaseOperation(server.table());
      server->commit();
    } else {
      showError("Adding records to the Base Operation database failed...");
    }
  }
  server.close();
  std::vector<std::string> codes;
  for (const operations::OperationRecord& r : operations::readOperations()) {
    if (!r.code.empty()) codes.push_back(r.code);
  }
  return codes;
}

}  // namespace

void setOperationPath() {
  ProgramFolders& f = programFolders();
  const OperationState& op = operation();
  // Called after setCurrentOperation, so operation() already holds the new operation's folders;
  // the entries are joined with semicolons, with the start PATH first.
  f.searchPath = f.startPathVariable + ";" + f.programFolderPath.string() + ";" + op.operationPath.string() + ";" +
                 op.problemFolder.string();
}

OperationEntryDialog::OperationEntryDialog(QWidget* owner) : Dialog(owner, kTemplate) {
  // CustomizeWindowHint with no title hints turns off the default window title hints.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
  build(kControls);
  setControlToolTip(QStringLiteral("okButton"), QStringLiteral("Okey"));
  setControlToolTip(QStringLiteral("cancelButton"), QStringLiteral("Cancel"));
  const QFont bold = gui::windowsFont(QStringLiteral("Microsoft Sans Serif"), 8, true);
  setControlFont(QStringLiteral("okButton"), bold);
  setControlFont(QStringLiteral("cancelButton"), bold);
  if (auto* title = control<QLabel>(QStringLiteral("titleLabel"))) {
    title->setFont(gui::windowsFont(QStringLiteral("Brush Script MT"), 20, true, true));
    QPalette pal = title->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 128, 64));
    title->setPalette(pal);
  }
  if (auto* picture = control<QLabel>(QStringLiteral("mainPicture"))) {
    picture->setPixmap(loginPicture(picture->size()));
  }
  installPadlocks(*this);
  if (auto* pw = control<QLineEdit>(QStringLiteral("passwordEdit"))) {
    pw->setStyleSheet(QStringLiteral("QLineEdit { background: #fffbe6; }"));
  }
  installDialogHelp(*this, "Login");
  bind("okButton", &OperationEntryDialog::okClicked);
  bind("cancelButton", &OperationEntryDialog::cancelClicked);
  // Enter in the password field presses Ok.
  if (auto* ok = control<QPushButton>(QStringLiteral("okButton"))) ok->setDefault(true);
  // The dialog has no frame of its own: placed by the program rather than left to the window
  // manager, it stands where Qt believes it is, and the drop-down lists open at their boxes.
  moveWindowInsideOwner(this, 3);
  setAttribute(Qt::WA_Moved);
  finishSetup();
}

void OperationEntryDialog::finishSetup() {
  attempts_ = 0;
  // finishSetup runs once, from the constructor, so attempts_ starts at zero for each dialog.
  operationCodes_ = loadOperationCodes();
  auto* ops = control<QComboBox>(QStringLiteral("operationSelectCombo"));
  for (const std::string& c : operationCodes_) ops->addItem(QString::fromStdString(c));
  // Index -1 leaves the box empty when the table gave no codes.
  ops->setCurrentIndex(operationCodes_.empty() ? -1 : 0);
  // Without operations the users table is not read: no logon can succeed.
  if (!operationCodes_.empty()) {
    auto* users = control<QComboBox>(QStringLiteral("usernameCombo"));
    for (const std::string& u : operations::userNames()) users->addItem(QString::fromStdString(u));
    users->setCurrentIndex(users->count() > 0 ? 0 : -1);
  }
  showPadlock(*this, false);
  if (QWidget* pw = control(QStringLiteral("passwordEdit"))) pw->setFocus();
}

bool OperationEntryDialog::unlocked() const { return isPadlockOpen(*this); }

void OperationEntryDialog::editFocusChanged(const gui::ControlEvent& event) {
  // The hint shows only when the password edit loses focus while blank, and it is placed just
  // under the edit's bottom-left corner.
  if (event.gained || event.name != QLatin1String("passwordEdit")) return;
  if (!rt::IsBlank(text(event.name).toStdString())) return;
  const QWidget* edit = event.control;
  QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())),
                     QStringLiteral("Enter the password!"), event.control);
}

void OperationEntryDialog::okClicked() {
  const QString pwName = QStringLiteral("passwordEdit");
  const std::string password = trimmedText(text(pwName));
  // A blank password does not count as a wrong attempt; focus simply returns to the edit.
  if (password.empty()) {
    control(pwName)->setFocus();
    return;
  }
  const std::string user = trimmedText(text(QStringLiteral("usernameCombo")));
  const std::string code = trimmedText(text(QStringLiteral("operationSelectCombo")));
  // The password is checked only when there is an operation and a user; otherwise the logon fails
  // just as a wrong password does.
  logonOk_ = !operationCodes_.empty() && !user.empty() &&
             operations::checkUserPassword(user, password);
  showPadlock(*this, logonOk_);
  if (!logonOk_) {
    if (attempts_ < kAttemptsBeforeEnd) {
      showError("Invalid password!");
      ++attempts_;
      auto* edit = control<QLineEdit>(pwName);
      // The fifteen spaces are selected, so the next typing replaces them; if OK is pressed
      // untouched, trimmedText drops them and the password counts as blank.
      edit->setText(QString(15, QLatin1Char(' ')));
      edit->setFocus();
      edit->selectAll();
      return;
    }
    endDialog(0);
    return;
  }
  // A code that cannot become a folder neither counts as an attempt nor ends the dialog; the
  // padlock goes back to locked.
  if (!setCurrentOperation(code)) {
    errorBox("The operation code " + code + " cannot name a folder.");
    logonOk_ = false;
    showPadlock(*this, false);
    return;
  }
  logonId_ = user;
  setOperationPath();
  // The matrices are enciphered only after the operation has been made current and the search path
  // set, and the dialog ends with 1 afterwards.
  encipherPlainMatrices();
  endDialog(1);
}

void OperationEntryDialog::cancelClicked() { endDialog(0); }

void OperationEntryDialog::encipherPlainMatrices() {
  // The progress window has no stop button, so all four matrices are processed, in this order,
  // before OK returns.
  gui::ProgressWindow progress(this);
  progress.removeStop();
  progress.start();
  problem::encipherStandardMatrix();
  problem::encipherNrc2001Matrix();
  problem::encipherInraMatrix();
  problem::encipherNasemMatrix();
  progress.finish();
}

}  // namespace vexa
