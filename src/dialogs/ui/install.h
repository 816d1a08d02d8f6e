#pragma once
// Installs the windows of the selection dialogs: the presenters of the dialog states, the
// name-matching dialog of the problem reader and the notice window of the prompter.
class QWidget;

namespace vexa::dialogs {

void installDialogs();

}  // namespace vexa::dialogs
