#pragma once
// When the bitmap push button draws itself pressed. In plain mode it follows the pressed state
// the button reports; in two-state mode a click presses it and the next click releases it:
// released -> (down) pressed -> (up) pressed -> (down) pressed -> (up) released.
namespace vexa::controls {

struct BitmapButtonState {
  bool down = false;      // drawn pressed
  bool twoState = false;  // toggle mode
  bool inState = false;   // toggle mode: went down in the current click, stays down on release

  // The button reports being pressed (true) or released (false).
  void setPressed(bool pressed) {
    if (!twoState) {
      down = pressed;
    } else if (pressed && !down) {
      inState = true;
      down = true;
    } else if (!pressed && inState) {
      inState = false;
    } else if (!pressed) {
      down = false;
    }
  }
};

}  // namespace vexa::controls
