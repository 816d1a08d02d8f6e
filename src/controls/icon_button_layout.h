#pragma once
// Where the icon push button draws its parts, from its size and state. Rectangles are as the
// drawing takes them: right and bottom exclusive.
//
// The frame is a push-button frame; focused or pressed, a one-pixel outline comes first and
// the frame moves one pixel in; released without focus, the frame reaches one pixel past the
// right and bottom edges. The icon is a square of (height - 4) at (left icon border, 2); a
// button without an up icon draws no icon and gives its caption the room. The caption is
// centred in the text rectangle; pressed and enabled it moves one pixel right and down.
namespace vexa::controls {

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const Rect&) const = default;
};

enum class ButtonIcon { None, Up, Down, Disabled };

struct IconButtonState {
  int width = 0;
  int height = 0;
  bool pressed = false;
  bool focused = false;
  bool disabled = false;
  bool hasUpIcon = false;
  bool hasDisabledIcon = false;
  int leftIconBorder = 4;
};

struct IconButtonLayout {
  bool outline = false;       // the outline through (0,0), (w,0), (w,h), (0,h)
  Rect frame;                 // the push-button frame
  bool framePushed = false;   // drawn pushed in
  ButtonIcon icon = ButtonIcon::None;
  int iconSize = 0;           // 0: no icon
  int iconX = 0;
  int iconY = 2;
  Rect text;                  // where the caption (and the focus rectangle) goes
  bool embossed = false;      // disabled: the caption once in the light colour one pixel right
                              // and down of `text`, then in the shadow colour on `text`
};

IconButtonLayout iconButtonLayout(const IconButtonState& state);

// The caption colour: the button's own colour when it is above 0, else the system's button
// text colour (so 0, pure black, also means the system colour).
inline unsigned captionColour(unsigned buttonTextColour, unsigned systemColour) {
  return buttonTextColour > 0 ? buttonTextColour : systemColour;
}

}  // namespace vexa::controls
