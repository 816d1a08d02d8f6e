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

// The window's own (client) rectangle that gives it the outer rectangle `outer`, with its frame
// as last measured: `measuredOuter` and `measuredClient` are the window's outer and client
// rectangles at one moment. Under a window manager the frame is known only once the window is
// shown; a size set before then is taken as the client size and the window grows by its frame
// at every start unless the placement is made again with the measured frame.
Rect clientRectForOuter(const Rect& outer, const Rect& measuredOuter, const Rect& measuredClient);

// Reads ORScrPos from the settings store in the program folder; nothing when the store cannot
// be opened or the text gives no position (RESETSHELLPOSITION).
std::optional<Rect> savedScreenPosition();
// Writes it (SAVESCREENSIZEPOS); false when the store cannot be opened.
bool saveScreenPosition(const Rect& r);

}  // namespace vexa::app
