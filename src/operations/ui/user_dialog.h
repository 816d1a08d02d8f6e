#pragma once
// UserAccountDialog, behind "Add New User" and "Change Name-Password": the password of the
// user who is logged on first, then the new password twice and a user name. Add mode appends
// a user with that name and password; change mode gives the logged-on user the new name and
// password. The current password is checked when the user leaves its field (not while it is
// typed) and again by OK; the padlock shows whether it was right, and the later fields take
// the focus only while it is open. Two new passwords that differ are refused with a message.
#include <QString>
#include <string>

#include "platform/gui/dialog.h"

namespace vexa {

// The refusal of OK when the two new passwords differ.
inline constexpr const char* kPasswordsDiffer =
    "The new password and its repetition differ!\n\nType the new password once more in both fields.";

class UserAccountDialog : public gui::Dialog {
  Q_OBJECT

 public:
  // `caption` replaces the dialog's caption; `addUser` chooses add mode (else change mode).
  UserAccountDialog(QWidget* owner, const std::string& caption, bool addUser);

  bool addUserMode() const { return addUser_; }
  bool unlocked() const;

  void okClicked();
  void cancelClicked();

 protected:
  void editFocusChanged(const gui::ControlEvent& event) override;

 private:
  void finishSetup(const std::string& caption, bool addUser);
  // Back to the start: the four fields empty, the padlock closed, the focus on the current
  // password with `tip` beside it.
  void restart(const QString& tip = QStringLiteral("Enter the current password!"));
  void lockedOut();
  // Whether the current password field holds the logged-on user's password (checked once per
  // text typed).
  bool currentPasswordRight();
  void balloon(const QString& field, const QString& tip);
  void focusField(const QString& field);
  bool blank(const QString& field) const;

  bool addUser_ = false;
  bool restarting_ = false;
  bool checked_ = false;
  bool checkedRight_ = false;
  QString checkedText_;
};

}  // namespace vexa
