/*
 * Keeps a value's ratio to its macro: 2 at a macro of 4 becomes 3 at 6.
 */
#include "common/macro_rescale.h"

namespace vexa {

std::optional<double> rescaleAlongMacro(double value, double oldMacro, double newMacro) {
  if (oldMacro == 0.0) return std::nullopt;
  return value / oldMacro * newMacro;
}

}  // namespace vexa
