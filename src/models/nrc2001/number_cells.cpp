// Number text of the requirement rows and description lines.
#include "models/nrc2001/number_cells.h"

#include "common/numtext.h"
#include "common/requirement_row.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::nrc2001 {

// Tries the requested decimals first and drops one at a time until rt::Str's text has no asterisk,
// so the integer part stays whole at the cost of precision; when even 0 decimals overflows, it
// returns `width` asterisks.
std::string fixedNumberText(double value, int width, int decimals) {
  for (int d = decimals; d >= 0; --d) {
    const std::string text = rt::Str(value, width, d);
    if (text.find('*') == std::string::npos) return text;
  }
  return std::string(static_cast<std::size_t>(width), '*');
}

std::string numberCell(double value, int width, int decimals, int cellDecimals) {
  const std::string text = fixedNumberText(value, width, decimals);
  // An asterisk, whether before or after SDAYA, gives the blank requirement cell instead of
  // overflow marks.
  if (text.find('*') != std::string::npos) return blankRequirementCell();
  const std::string cell = SDAYA(text, static_cast<unsigned>(cellDecimals));
  return cell.find('*') != std::string::npos ? blankRequirementCell() : cell;
}

std::string descriptionNumber(double value, int width, int decimals) {
  return rt::LTrim(fixedNumberText(value, width, decimals));
}

}  // namespace vexa::nrc2001
