/*
 * Runs the dialog that changes the current user's name and password, or adds a new user. The
 * fields are filled in order. Leaving the current password checks it, once per text, and opens or
 * closes the padlock. Focusing a later field while the padlock is closed clears every field and
 * returns to the current password with a balloon saying why. OK repeats these checks, compares the
 * two new passwords, and hands the change to addUser or changeUser, ending with 1 on success.
 * restarting_ keeps the focus handler quiet while restart moves the focus itself.
 */
#include "operations/ui/user_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolTip>

#include "common/ui/help_window.h"
#include "common/turkish_text.h"
#include "common/operation_state.h"
#include "operations/ui/padlock.h"
#include "operations/users_table.h"
#include "platform/gui/fonts.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"

namespace vexa {

namespace {

using gui::Kind;

constexpr gui::TemplateSpec kTemplate{"NewPasswordDialog", "Username and Password Change", 288,
                                      110};

constexpr gui::ControlSpec kControls[] = {
    {110, "credentialsGroup", Kind::GroupBox, "", 8, 7, 216, 96},
    {100, "currentPasswordLabel", Kind::FixedText, "Enter current password:", 12, 25, 80, 13},
    {101, "currentPasswordEdit", Kind::Edit, "", 100, 25, 75, 11, gui::kPassword},
    {102, "newPasswordLabel", Kind::FixedText, "Enter new password:", 12, 44, 72, 11},
    {103, "newPasswordEdit", Kind::Edit, "", 100, 44, 111, 11, gui::kPassword},
    {104, "retypePasswordLabel", Kind::FixedText, "Re-enter new password:", 12, 62, 81, 11},
    {105, "retypePasswordEdit", Kind::Edit, "", 100, 62, 111, 11, gui::kPassword},
    {107, "newUserNameLabel", Kind::FixedText, "Enter new username:", 12, 81, 72, 11},
    {106, "newUserNameEdit", Kind::Edit, "", 100, 81, 111, 11},
    {108, "okButton", Kind::DefaultButton, "&Ok", 232, 33, 48, 15},
    {109, "cancelButton", Kind::PushButton, "&Cancel", 232, 51, 48, 15},
    {111, "lockedPicture", Kind::FixedBitmap, "", 184, 18, 20, 18},
    {112, "unlockedPicture", Kind::FixedBitmap, "", 184, 18, 20, 18},
};

const QString kCurrentPasswordEdit = QStringLiteral("currentPasswordEdit");
const QString kNewPasswordEdit = QStringLiteral("newPasswordEdit");
const QString kRetypePasswordEdit = QStringLiteral("retypePasswordEdit");
const QString kNewUserNameEdit = QStringLiteral("newUserNameEdit");

// Shared by okClicked and lockedOut so both paths show the same message.
constexpr const char* kWrongCurrent = "The current password is not right!";

// Letters of the new passwords are upper-cased as they are typed.
void upperCaseAsTyped(QLineEdit* edit) {
  // textEdited fires only on typing, not on setText, so replacing the text inside the handler does
  // not call it again.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& typed) {
    const QString upper = QString::fromStdString(upperTurkish(typed.toStdString()));
    if (upper == typed) return;
    // The cursor position is saved and restored, because setText moves it to the end.
    const int cursor = edit->cursorPosition();
    edit->setText(upper);
    edit->setCursorPosition(cursor);
  });
}

}  // namespace

UserAccountDialog::UserAccountDialog(QWidget* owner, const std::string& caption, bool addUser)
    : Dialog(owner, kTemplate) {
  build(kControls);
  const QFont bold = gui::windowsFont(QStringLiteral("Microsoft Sans Serif"), 8, true);
  setControlFont(QStringLiteral("okButton"), bold);
  setControlFont(QStringLiteral("cancelButton"), bold);
  setControlToolTip(QStringLiteral("cancelButton"), QStringLiteral("Cancel"));
  setHyperLabel(kCurrentPasswordEdit, QStringLiteral("Enter the current password"), false);
  setHyperLabel(kNewPasswordEdit, QStringLiteral("Enter the new user's password"), false);
  setHyperLabel(kRetypePasswordEdit, QStringLiteral("Enter the new user's password again"), false);
  setHyperLabel(kNewUserNameEdit, QStringLiteral("Enter the new user name"), false);
  installPadlocks(*this);
  upperCaseAsTyped(control<QLineEdit>(kNewPasswordEdit));
  upperCaseAsTyped(control<QLineEdit>(kRetypePasswordEdit));
  installDialogHelp(*this, "Users");
  bind("okButton", &UserAccountDialog::okClicked);
  bind("cancelButton", &UserAccountDialog::cancelClicked);
  finishSetup(caption, addUser);
}

void UserAccountDialog::finishSetup(const std::string& caption, bool addUser) {
  setWindowTitle(QString::fromStdString(caption));
  addUser_ = addUser;
  // Unlike restart, this leaves the user name edit untouched.
  for (const QString& f : {kCurrentPasswordEdit, kNewPasswordEdit, kRetypePasswordEdit}) setText(f, QString());
  // The padlock starts closed, so no later field can be filled until the current password is
  // confirmed.
  showPadlock(*this, false);
  control(kCurrentPasswordEdit)->setFocus();
}

bool UserAccountDialog::unlocked() const { return isPadlockOpen(*this); }

bool UserAccountDialog::blank(const QString& field) const {
  return rt::IsBlank(text(field).toStdString());
}

void UserAccountDialog::balloon(const QString& field, const QString& tip) {
  const QWidget* edit = control(field);
  // The tip appears just below the edit's bottom-left corner.
  QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), tip, control(field));
}

void UserAccountDialog::focusField(const QString& field) {
  // Going back to the current password is always a full restart, which clears all four fields.
  if (field == kCurrentPasswordEdit) {
    restart();
    return;
  }
  control(field)->setFocus();
}

void UserAccountDialog::restart(const QString& tip) {
  // Set before the fields are cleared and the focus is moved, so editFocusChanged ignores any
  // focus events raised by these steps.
  restarting_ = true;
  for (const QString& f : {kCurrentPasswordEdit, kNewPasswordEdit, kRetypePasswordEdit, kNewUserNameEdit})
    setText(f, QString());
  showPadlock(*this, false);
  control(kCurrentPasswordEdit)->setFocus();
  balloon(kCurrentPasswordEdit, tip);
  restarting_ = false;
}

bool UserAccountDialog::currentPasswordRight() {
  const QString typed = text(kCurrentPasswordEdit);
  // A blank text counts as wrong without hashing and leaves the cached result alone.
  if (rt::IsBlank(typed.toStdString())) return false;
  // One check per text: hashing takes a moment, and the text is checked once it is left.
  if (!checked_ || typed != checkedText_) {
    checkedText_ = typed;
    // The result is kept with the text it belongs to; a different text makes the next call check
    // again.
    checkedRight_ = operations::checkUserPassword(operation().currentUserId, typed.toStdString());
    checked_ = true;
  }
  return checkedRight_;
}

// Back to the current password because the padlock is closed: says why.
void UserAccountDialog::lockedOut() {
  // The wrong-password message is used only when the text now in the edit is the one last checked
  // and that check failed; a blank or unchecked text gets the plain request.
  const bool wrong = !blank(kCurrentPasswordEdit) && checked_ && text(kCurrentPasswordEdit) == checkedText_ &&
                     !checkedRight_;
  restart(wrong ? QString::fromUtf8(kWrongCurrent) : QStringLiteral("Enter the current password!"));
}

void UserAccountDialog::editFocusChanged(const gui::ControlEvent& event) {
  if (restarting_) return;
  if (!event.gained) {
    // The current password is checked once the user leaves it: the padlock shows whether the
    // later fields can be filled in.
    if (event.name == kCurrentPasswordEdit && !blank(kCurrentPasswordEdit))
      showPadlock(*this, currentPasswordRight());
    return;
  }
  // The fields are filled in order: a field whose predecessor is empty sends the focus back,
  // and nothing after the current password can be filled in while the padlock is closed.
  if (event.name == kCurrentPasswordEdit) {
    // Coming back to the current password clears everything, so the padlock must be opened again.
    restart();
  } else if (event.name == kNewPasswordEdit) {
    if (!unlocked())
      lockedOut();
    else
      balloon(kNewPasswordEdit, QStringLiteral("Enter the new password!"));
  } else if (event.name == kRetypePasswordEdit) {
    if (!unlocked())
      lockedOut();
    else if (text(kNewPasswordEdit).isEmpty())
      focusField(kNewPasswordEdit);
    else
      balloon(kRetypePasswordEdit, QStringLiteral("Enter the new password again!"));
  } else if (event.name == kNewUserNameEdit) {
    if (!unlocked())
      lockedOut();
    else if (text(kRetypePasswordEdit).isEmpty())
      focusField(kRetypePasswordEdit);
    else
      balloon(kNewUserNameEdit, QStringLiteral("Enter new username!"));
  }
}

void UserAccountDialog::okClicked() {
  OperationState& op = operation();
  // OK checks again instead of trusting the padlock, so a password typed but never left is still
  // checked here.
  const bool current = currentPasswordRight();
  showPadlock(*this, current);
  if (!current) {
    // A blank password restarts with the default tip; a wrong one restarts with the wrong-password
    // message.
    if (blank(kCurrentPasswordEdit)) {
      focusField(kCurrentPasswordEdit);
    } else {
      restart(QString::fromUtf8(kWrongCurrent));
    }
    return;
  }
  if (blank(kNewPasswordEdit)) {
    focusField(kNewPasswordEdit);
    return;
  }
  const std::string newPassword = text(kNewPasswordEdit).toStdString();
  // Trailing spaces and letter case are ignored: 'ABC ' and 'abc' match. The password passed on is
  // the untrimmed text of the new password edit.
  if (upperTurkish(rt::RTrim(newPassword)) != upperTurkish(rt::RTrim(text(kRetypePasswordEdit).toStdString()))) {
    prompter().message("Warning...", kPasswordsDiffer, MsgButtons::Ok, MsgIcon::Information);
    focusField(kNewPasswordEdit);
    return;
  }
  // Change mode refuses an empty name as add mode does: a user without a name could never log
  // on again.
  if (blank(kNewUserNameEdit)) {
    focusField(kNewUserNameEdit);
    return;
  }
  const std::string name = text(kNewUserNameEdit).toStdString();
  const operations::UserChange result =
      addUser_ ? operations::addUser(name, newPassword)
               : operations::changeUser(op.currentUserId, name, newPassword);
  switch (result) {
    case operations::UserChange::Done:
      // The current user id follows the new name, trimmed and upper-cased, so later password
      // checks use the new name.
      if (!addUser_) op.currentUserId = upperTurkish(rt::AllTrim(name));
      endDialog(1);
      return;
    case operations::UserChange::NameTaken:
      prompter().message("Warning...", "There is a user with the same name!", MsgButtons::Ok,
                         MsgIcon::Information);
      focusField(kNewUserNameEdit);
      return;
    case operations::UserChange::NameTooLong:
      prompter().message("Warning...",
                         "A user name holds at most " +
                             std::to_string(operations::kUserNameWidth) + " characters.",
                         MsgButtons::Ok, MsgIcon::Information);
      focusField(kNewUserNameEdit);
      return;
    case operations::UserChange::EmptyName:
      focusField(kNewUserNameEdit);
      return;
    case operations::UserChange::EmptyPassword:
      focusField(kNewPasswordEdit);
      return;
    // Both failures show an error box and keep the dialog open.
    case operations::UserChange::NoSuchUser:
    case operations::UserChange::Failed:
      errorBox(addUser_ ? "The new user could not be saved in the users table."
                        : "The user name and password could not be changed.");
      return;
  }
}

// Ends with 0 without saving anything.
void UserAccountDialog::cancelClicked() { endDialog(0); }

}  // namespace vexa
