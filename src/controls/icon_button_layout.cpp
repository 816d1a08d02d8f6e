/*
 * Computes an icon button's frame, icon and caption rectangles from its state, without drawing.
 */
#include "controls/icon_button_layout.h"

namespace vexa::controls {

IconButtonLayout iconButtonLayout(const IconButtonState& s) {
  IconButtonLayout out;
  Rect r{0, 0, s.width, s.height};
  if (s.pressed || s.focused) {
    out.outline = true;
    r.left += 1;
    r.top += 1;
    out.framePushed = s.pressed;
  } else {
    r.right += 1;
    r.bottom += 1;
  }
  out.frame = r;

  // Pressed wins over disabled; a disabled button without a disabled icon shows the up icon.
  if (s.hasUpIcon) {
    out.iconSize = s.height - 4;
    out.iconX = s.leftIconBorder;
    if (s.pressed) out.icon = ButtonIcon::Down;
    else if (s.disabled && s.hasDisabledIcon) out.icon = ButtonIcon::Disabled;
    else out.icon = ButtonIcon::Up;
  }

  Rect t = r;
  t.top += 2;
  t.bottom -= 3;
  t.right -= 4;
  // The caption starts 4 pixels after the icon: focused at height 24, the icon is 20 and the text
  // starts at 1 + 24 = 25.
  t.left += out.iconSize + 4;
  if (s.disabled) {
    out.embossed = true;
  } else if (s.pressed) {
    t.top += 1;
    t.left += 1;
  }
  out.text = t;
  return out;
}

}  // namespace vexa::controls
