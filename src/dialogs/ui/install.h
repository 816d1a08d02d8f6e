#pragma once
// Installs the windows of the selection dialogs: the presenters of the dialog states, the
// name-matching dialog of the problem reader and the notice window of the prompter.
#include "dialogs/modal_logic.h"
#include "platform/gui/qt_prompter.h"

namespace vexa::dialogs {

void installDialogs();

// A presenter that shows window W over a state of type S (owned by the prompter's owner
// window, or by none with `ownerless`).
template <class W, class S>
Presenter windowOver(bool ownerless = false) {
  return [ownerless](ModalDialog& d) -> int {
    auto* state = dynamic_cast<S*>(&d);
    if (!state) return 0;
    W window(ownerless ? nullptr : gui::ownerWindow(), *state);
    return window.execModal();
  };
}

}  // namespace vexa::dialogs
