#pragma once
// The window side of the model dialogs' one input rule (common/model_inputs.h): a field the
// user has just left and whose text is refused. The message naming the field and its range is
// shown once the focus change that left the field has been handled, and the focus then goes
// back into the field, so that what is typed next lands there knowingly.
#include <initializer_list>
#include <string>

class QWidget;

namespace vexa {

// Refuses the field `field` of `dialog`, just left, with `message`. Nothing is shown when the
// focus went to one of the buttons named in `ending` (Cancel, which a message box would rob of
// its click; OK, which refuses the field itself), nor when the dialog has ended by then.
void refuseLeftField(QWidget* dialog, QWidget* field, const std::string& message,
                     std::initializer_list<const char*> ending = {"cancelButton", "okButton"});

}  // namespace vexa
