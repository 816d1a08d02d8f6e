#pragma once
// The saved position of the main window: the setting ORScrPos of the settings store, four
// integers left, top, width and height joined by "," without blanks (left and top in screen
// pixels, never below 0; width and height the outer size of the window).
#include <optional>
#include <string>
#include <string_view>

#include "app/split_frame.h"

namespace vexa::app {

// The position a saved text gives; nothing for an empty text or one that is not four integers
// with a positive width and height (the window then keeps its default place).
std::optional<Rect> parseScreenPosition(std::string_view text);

// The text saved for a window rectangle; a left or top below 0 is saved as 0.
std::string formatScreenPosition(const Rect& r);

// The main window's outer size at a first start (no saved placement): wide and high enough for
// the feed window of a solved problem, opened beside the navigation pane, to show its columns up
// to the amount given per day (Solution, %DM, Amount) without scrolling.
inline constexpr int kFirstStartWidth = 1200;
inline constexpr int kFirstStartHeight = 700;

// The main window's outer rectangle at a first start on a screen whose available geometry (the
// screen less its panels) is `area`: the first-start size, 13 pixels from the area's left edge
// and 212 above its bottom where there is room for that, and always whole inside the area (a
// smaller area gives a smaller window).
Rect firstStartPlacement(const Rect& area);

// Reads ORScrPos from the settings store in the program folder; nothing when the store cannot
// be opened or the text gives no position (resetWindowPosition).
std::optional<Rect> savedScreenPosition();
// Writes it (saveWindowPosition); false when the store cannot be opened.
bool saveScreenPosition(const Rect& r);

}  // namespace vexa::app
