#pragma once
// The blinking of a control: a timer hides and shows it in turn, each phase NBLINKINTERVAL
// milliseconds long and never shorter than 200. The first tick after a start hides the
// control. A stop keeps the control as the phase left it.
#include <algorithm>
#include <optional>

namespace vexa::controls {

struct BlinkState {
  static constexpr int kShortestPhase = 200;
  int NBLINKINTERVAL = 333;
  bool LBLINKHIDDEN = false;
  bool running = false;

  // Starts (on) or stops blinking; a non-zero interval is kept for this and later starts.
  // Returns the phase to run the timer at, or nothing when the timer is to stop.
  std::optional<int> BLINKING(bool on = false, int interval = 0) {
    if (interval != 0) NBLINKINTERVAL = interval;
    running = on;
    if (!on) return std::nullopt;
    NBLINKINTERVAL = std::max(kShortestPhase, NBLINKINTERVAL);
    LBLINKHIDDEN = false;
    return NBLINKINTERVAL;
  }
  // One tick of the timer: the next phase. Returns whether the control is now hidden.
  bool tick() { return LBLINKHIDDEN = !LBLINKHIDDEN; }
};

}  // namespace vexa::controls
