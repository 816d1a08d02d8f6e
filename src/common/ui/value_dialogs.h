#pragma once
// Two small modal dialogs that ask for one line of text:
//   MacroValueDialog          a prompt and the current value; the typed number is normalised when the
//                     edit is left; OK hands the edit's text back in typedValueText (Cancel leaves the
//                     value that was passed in).
//   NewFileWindow   "Enter a new data file name:"; OK (or Enter in the name) hands the name
//                     back without blanks around it in fileName and ends with 1, Cancel ends
//                     with 0.
// Escape in their edit cancels them.
#include <optional>
#include <string>

#include "platform/gui/dialog.h"

namespace vexa {

class MacroValueDialog : public gui::Dialog {
  Q_OBJECT

 public:
  MacroValueDialog(QWidget* owner, const std::string& prompt, const std::string& currentValue);

  void okClicked();
  void cancelClicked();

  std::string typedValueText;

 protected:
  void editFocusChanged(const gui::ControlEvent& event) override;
};

// The longest name NewFileWindow takes; OK refuses a longer one with a message.
inline constexpr int kMaxNewFileName = 64;

// NewFileWindow shown over `owner`: the typed name (trimmed), nothing after Cancel.
std::optional<std::string> askNewFileName(QWidget* owner);

class NewFileWindow : public gui::Dialog {
  Q_OBJECT

 public:
  explicit NewFileWindow(QWidget* owner);

  void okClicked();
  void cancelClicked();

  std::string fileName;
};

}  // namespace vexa
