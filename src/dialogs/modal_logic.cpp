/*
 * Keeps one process-wide map from dialog name to presenter; setPresenter replaces or erases an
 * entry, and present looks the dialog's name up on each run.
 */
#include "dialogs/modal_logic.h"

#include <map>

namespace vexa::dialogs {

namespace {
std::map<std::string, Presenter>& presenters() {
  static std::map<std::string, Presenter> all;
  return all;
}
}  // namespace

void setPresenter(const std::string& dialogName, Presenter presenter) {
  if (presenter)
    presenters()[dialogName] = std::move(presenter);
  else
    presenters().erase(dialogName);
}

int present(ModalDialog& dialog) {
  const auto it = presenters().find(dialog.dialogName());
  if (it == presenters().end()) return 0;
  return it->second(dialog);
}

}  // namespace vexa::dialogs
