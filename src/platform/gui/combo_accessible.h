#pragma once
// What a screen reader finds in a combo box: its name, then its value.
//
// On Linux Qt's own interface gives a combo box its current entry as its name (the name a
// reader speaks and an accessibility tree shows), so a box was read as "----Kg/Kg----" or
// "< Select a FI Group >" instead of by what it is for, and a name given to it was never read.
// Ours reads a combo box by its accessible name (else its label's text) and tells its current
// entry as its value and as its text (the bridge gives a reader a combo box's text, not a text
// value), with a text change when the entry changes; a box with neither name keeps its entry as
// its name.

namespace vexa::gui {

// Serves every combo box of the program from now on; start-up calls it once, before any
// window is made.
void installComboBoxAccessibility();

}  // namespace vexa::gui
