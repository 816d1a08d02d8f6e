#pragma once
// OperationEntryDialog, the login at start: the user chooses the operation (farm) to work on and a
// user name and types the password. A good logon makes the operation current (code, folders,
// search path) and enciphers, once, the reference matrices of its folder that still hold plain
// values. Cancel ends the program; so does the fourth wrong password.
//
// The password is checked against its stored hash when OK is pressed, never while it is typed;
// the padlock shows the outcome of that check.
#include <string>
#include <vector>

#include "platform/gui/dialog.h"

namespace vexa {

class OperationEntryDialog : public gui::Dialog {
  Q_OBJECT

 public:
  explicit OperationEntryDialog(QWidget* owner = nullptr);

  // The last OK found the password right.
  bool passwordAccepted() const { return logonOk_; }
  // The user who logged on, as the users table stores the name.
  const std::string& loggedOnUser() const { return logonId_; }
  // Wrong passwords so far.
  int attempts() const { return attempts_; }
  // Whether the open padlock shows.
  bool unlocked() const;

  void okClicked();
  void cancelClicked();

 protected:
  void editFocusChanged(const gui::ControlEvent& event) override;

 private:
  void finishSetup();
  // Enciphers the chosen operation's reference matrices that still hold plain values.
  void encipherPlainMatrices();

  std::vector<std::string> operationCodes_;
  int attempts_ = 0;
  bool logonOk_ = false;
  std::string logonId_;
};

// The search path after a logon: PATH at start, the program folder, the operation's folder
// and its problem-file folder.
void setOperationPath();

}  // namespace vexa
