#pragma once
// Rescaling of nutrients that go along with a macro nutrient: when the macro value of a feed
// changes from `oldMacro` to `newMacro`, an affiliated value keeps its ratio to it. Shared by
// the matrix editor and the active-matrix window; each caller keeps its own texts and rules.
#include <optional>

namespace vexa {

// value / oldMacro * newMacro; nullopt when the old macro value is 0 (no ratio to keep).
std::optional<double> rescaleAlongMacro(double value, double oldMacro, double newMacro);

}  // namespace vexa
