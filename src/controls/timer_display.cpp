/*
 * Picks the timer text for a style. Elapsed time is floored to whole seconds for styles 1 and 2,
 * and style 3 rounds minutes to two decimals, so 90.5 s gives 90, 1 and 1.51.
 */
#include "controls/timer_display.h"

#include <cmath>

#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::controls {

std::optional<std::string> timerText(int style, double elapsedSeconds, const std::string& timeOfDay) {
  const long long whole = static_cast<long long>(std::floor(elapsedSeconds));
  switch (style) {
    case 0: return timeOfDay;
    case 1: return std::to_string(whole);
    case 2: return std::to_string(whole / 60);
    case 3: return rt::AllTrim(rt::Str(rt::Round(elapsedSeconds / 60.0, 2), 20, 2));
    default: return std::nullopt;
  }
}

}  // namespace vexa::controls
