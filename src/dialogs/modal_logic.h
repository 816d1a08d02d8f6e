#pragma once
// The selection dialogs as plain objects. Each dialog's state and rules live in a class here
// (no Qt): its input, its check marks, what its buttons do and the result it hands back. The
// class is a vexa::ModalDialog, so a caller shows it with prompter().runModal(dialog): the
// program's prompter runs it, which shows the window that the window layer installed for the
// dialog's name; a test's scripted prompter fills it in directly, as a user would.
#include <functional>
#include <string>

#include "platform/prompt/prompter.h"

namespace vexa::dialogs {

// Shows the window of one dialog over its state and returns the dialog's result.
using Presenter = std::function<int(ModalDialog&)>;

// Installs (or, with an empty function, removes) the window of the dialogs of this name.
void setPresenter(const std::string& dialogName, Presenter presenter);
// Runs the installed window; without one the dialog ends at once with result 0 (nothing
// chosen), so a caller never waits on a dialog that cannot be shown.
int present(ModalDialog& dialog);

class ModalLogic : public ModalDialog {
 public:
  explicit ModalLogic(std::string name) : name_(std::move(name)) {}
  std::string dialogName() const override { return name_; }
  int execModal() override { return present(*this); }

 private:
  std::string name_;
};

}  // namespace vexa::dialogs
