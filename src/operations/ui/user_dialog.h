#pragma once
// NEWPASSWORDDIALOG, behind "Add New User" and "Change Name-Password": the password of the
// user who is logged on first, then the new password twice and a user name. Add mode appends
// a user with that name and password; change mode gives the logged-on user the new name and
// password. Every password is checked when OK is pressed, and the padlock then shows whether
// the current password was right.
#include <string>

#include "platform/gui/dialog.h"

namespace vexa {

class NEWPASSWORDDIALOG : public gui::Dialog {
  Q_OBJECT

 public:
  // `caption` replaces the dialog's caption; `addUser` chooses add mode (else change mode).
  NEWPASSWORDDIALOG(QWidget* owner, const std::string& caption, bool addUser);

  bool addUserMode() const { return addUser_; }
  bool unlocked() const;

  void PBTAMAM();
  void PBIPTAL();

 protected:
  void EDITFOCUSCHANGE(const gui::ControlEvent& event) override;

 private:
  void POSTINIT(const std::string& caption, bool addUser);
  // Back to the start: the four fields empty, the padlock closed, the focus on the current
  // password.
  void restart();
  void balloon(const QString& field, const QString& tip);
  void focusField(const QString& field);
  bool blank(const QString& field) const;

  bool addUser_ = false;
  bool restarting_ = false;
};

}  // namespace vexa
