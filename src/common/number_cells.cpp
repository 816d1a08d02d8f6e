// Number text of the requirement rows and description lines.
#include "common/number_cells.h"

#include <cmath>

#include "common/requirement_row.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa {

namespace {

bool hasStars(const std::string& text) { return text.find('*') != std::string::npos; }

}  // namespace

std::string fixedNumberText(double value, int width, int decimals) {
  for (int d = decimals; d >= 0; --d) {
    const std::string text = rt::Str(value, width, d);
    if (!hasStars(text)) return text;
  }
  return std::string(static_cast<std::size_t>(width), '*');
}

std::string widenedNumberText(double value, int width, int decimals) {
  const std::string text = fixedNumberText(value, width, decimals);
  if (!std::isfinite(value) || !hasStars(text)) return text;
  // The integer part alone is wider than the field: the field grows to hold it, no decimals.
  return rt::Str(value, 0, 0);
}

std::string numberCell(double value, int width, int decimals, int cellDecimals) {
  // Round as the model prints the value, then show it in the cell with as many of the cell's
  // decimals as fit in 11 characters.
  if (!std::isfinite(value)) return blankRequirementCell();
  const std::string printed = rt::AllTrim(widenedNumberText(value, width, decimals));
  const double rounded = rt::Val(printed);
  for (int d = cellDecimals; d >= 0; --d) {
    const std::string cell = rt::Str(rounded, kRequirementCellWidth, d);
    if (!hasStars(cell)) return cell;
  }
  return blankRequirementCell();  // more than 11 integer digits: no animal has such a need
}

std::string descriptionNumber(double value, int width, int decimals) {
  return rt::LTrim(widenedNumberText(value, width, decimals));
}

}  // namespace vexa
