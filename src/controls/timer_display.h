#pragma once
// What the timer edit shows, by its style: 0 the time of day, 1 the elapsed whole seconds,
// 2 the elapsed whole minutes, 3 the elapsed minutes rounded to two decimals; any other style
// shows nothing new. Elapsed time comes from the program clock, so it counts on across midnight
// and past 18 hours.
#include <optional>
#include <string>

namespace vexa::controls {

std::optional<std::string> timerText(int style, double elapsedSeconds, const std::string& timeOfDay);

}  // namespace vexa::controls
