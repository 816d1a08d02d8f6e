#include "platform/prompt/print_fit.h"

#include <algorithm>

namespace vexa {

namespace {

// The scale at which `widest` fits `room`, never above 1 and never below `floor`; nothing
// (a negative number) when it does not fit at `floor`.
double fittingScale(double widest, double room, double floor) {
  if (widest <= room) return 1.0;
  const double scale = room / widest;
  return scale >= floor ? scale : -1.0;
}

}  // namespace

PrintFit choosePrintFit(const PrintWidths& w) {
  // A letter already below the smallest size is never shrunk further.
  const double floor = w.smallestFont > kSmallestPrintPoints ? kSmallestPrintPoints / w.smallestFont : 1.0;
  const double chosenRoom = w.landscapeChosen ? w.landscapeText : w.portraitText;
  if (const double scale = fittingScale(w.widestLine, chosenRoom, floor); scale > 0) {
    return {scale, w.landscapeChosen};
  }
  if (w.landscapeChosen) return {floor, true};
  const double scale = fittingScale(w.widestLine, w.landscapeText, floor);
  return {scale > 0 ? scale : floor, true};
}

}  // namespace vexa
