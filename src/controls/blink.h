#pragma once
// The blinking of a control: a timer hides and shows it in turn, each phase blinkInterval
// milliseconds long and never shorter than 200. The first tick after a start hides the
// control. A stop keeps the control as the phase left it.
#include <algorithm>
#include <optional>

namespace vexa::controls {

struct BlinkState {
  static constexpr int kShortestPhase = 200;
  int blinkInterval = 333;
  bool blinkHidden = false;
  bool running = false;

  // Starts (on) or stops blinking; a non-zero interval is kept for this and later starts.
  // Returns the phase to run the timer at, or nothing when the timer is to stop.
  std::optional<int> setBlinking(bool on = false, int interval = 0) {
    if (interval != 0) blinkInterval = interval;
    running = on;
    if (!on) return std::nullopt;
    blinkInterval = std::max(kShortestPhase, blinkInterval);
    blinkHidden = false;
    return blinkInterval;
  }
  // One tick of the timer: the next phase. Returns whether the control is now hidden.
  bool tick() { return blinkHidden = !blinkHidden; }
};

}  // namespace vexa::controls
