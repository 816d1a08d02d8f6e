#pragma once
// Colours of the navigation bar, without any window system: plain red, green, blue values,
// the desktop colours the bar asks for by role, and the colour arithmetic of its styles.
#include <cstdint>

namespace vexa::navbar {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Desktop colour roles the bar reads; the numbers are the classic system colour indices.
enum class SysColor : int {
  Highlight = 13,     // selection background, also the header's hilite text colour
  BtnFace = 15,       // face of buttons and headers
  BtnShadow = 16,     // dark edge of a raised button
  GrayText = 17,      // disabled text
  BtnText = 18,       // text on buttons
  BtnHighlight = 20,  // light edge of a raised button
  MenuHilight = 29,   // highlight of a flat menu, base of the new style's item colour
};

// The colours of a plain light desktop, used when no window system answers.
Rgb defaultSystemColor(SysColor c);

// A colour from a 32-bit colour value: red the low byte, green the second, blue the third.
Rgb rgbFromColorRef(std::uint32_t colorRef);

// The new style's lightening of one channel: 0 becomes 20, any other c becomes c + c*2/10
// (integer division), capped at 255.
int lightenChannel(int c);
Rgb lightenForNewStyle(Rgb c);

// The fixed colours of the styles.
inline constexpr Rgb kStdBackground{127, 127, 127};
inline constexpr Rgb kNewStyleNoThemeItems{125, 165, 224};
inline constexpr Rgb kNewStyleHilite{238, 149, 21};
inline constexpr Rgb kHeaderGradient{247, 194, 95};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

}  // namespace vexa::navbar
