/*
 * Maps colour roles to built-in values, unpacks 32-bit colour values into bytes and lightens a
 * colour channel by channel for the new style; it keeps no state.
 */
#include "app/navbar/colors.h"

#include <algorithm>

namespace vexa::navbar {

Rgb defaultSystemColor(SysColor c) {
  switch (c) {
    case SysColor::Highlight: return {0, 120, 215};
    case SysColor::BtnFace: return {240, 240, 240};
    case SysColor::BtnShadow: return {160, 160, 160};
    case SysColor::GrayText: return {109, 109, 109};
    case SysColor::BtnText: return {0, 0, 0};
    case SysColor::BtnHighlight: return {255, 255, 255};
    case SysColor::MenuHilight: return {0, 120, 215};
  }
  return {0, 0, 0};
}

Rgb rgbFromColorRef(std::uint32_t colorRef) {
  return {static_cast<std::uint8_t>(colorRef & 0xFF), static_cast<std::uint8_t>((colorRef >> 8) & 0xFF),
          static_cast<std::uint8_t>((colorRef >> 16) & 0xFF)};
}

int lightenChannel(int c) {
  if (c == 0) return 20;
  // Example: 200 gives 200 + 400/10 = 240, 220 gives 264, capped to 255, and 1 to 4 stay unchanged
  // because c*2/10 is 0.
  return std::min(255, c + c * 2 / 10);
}

Rgb lightenForNewStyle(Rgb c) {
  return {static_cast<std::uint8_t>(lightenChannel(c.r)), static_cast<std::uint8_t>(lightenChannel(c.g)),
          static_cast<std::uint8_t>(lightenChannel(c.b))};
}

}  // namespace vexa::navbar
