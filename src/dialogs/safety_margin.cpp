/*
 * Holds the margin text that the DMI safety dialog collects and turns a margin into the lower and
 * upper DMI limits.
 */
#include "dialogs/safety_margin.h"

#include "common/number_text.h"
#include "common/turkish_text.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::dialogs {

// The box opens on the first offered margin, while the margin itself stays empty until the focus
// changes or Ok succeeds.
SafetyMargin::SafetyMargin() : ModalLogic("DMISAFETY_DLG"), boxText(margins().front()) {}

const std::vector<std::string>& SafetyMargin::margins() {
  static const std::vector<std::string> list = {"05", "10", "15", "20"};
  return list;
}

std::string SafetyMargin::typed(const std::string& text) { return filterSignedNumber(text); }

void SafetyMargin::editFocusChanged() { value_ = normalNumber(boxText, 3); }

bool SafetyMargin::okClicked() {
  const std::string value = normalNumber(boxText, 3);
  // A blank box passes and leaves the margin blank, which marginLimits answers with no limits.
  if (!rt::AllTrim(value).empty() && rt::Val(value) < 0) {
    warningBox(kMarginRefused);
    return false;
  }
  value_ = value;
  return true;
}

std::optional<MarginLimits> marginLimits(double dmi, const std::string& margin) {
  if (rt::AllTrim(margin).empty()) return std::nullopt;
  const double m = rt::Val(margin);
  if (m < 0) return std::nullopt;
  // Example: DMI 20 and margin "10" give f 1.1, so the lower limit is 18.182 and the upper limit
  // is 22.
  const double f = 1 + m / 100;
  return MarginLimits{roundDecimals(dmi / f, 3), roundDecimals(dmi * f, 3)};
}

}  // namespace vexa::dialogs
