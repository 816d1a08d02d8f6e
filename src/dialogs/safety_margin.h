#pragma once
// DmiSafetyMarginDialog "DMI Safety Margins Dialogue": one percentage by which the nutrient grids
// widen the dry-matter intake into a lower limit (DMI / (1 + m/100)) and an upper limit
// (DMI x (1 + m/100)). The dialog offers, collects and normalises the margin; it changes
// nothing of the problem.
#include <optional>
#include <string>
#include <vector>

#include "dialogs/modal_logic.h"

namespace vexa::dialogs {

class SafetyMargin : public ModalLogic {
 public:
  SafetyMargin();

  // The offered margins, in this order; the first is selected when the dialog opens.
  static const std::vector<std::string>& margins();

  // The text of the margin box (chosen from the list or typed).
  std::string boxText;
  // Typing into the box: the program's filter of numbers that may be negative (a "," becomes
  // "."); returns what the box keeps.
  static std::string typed(const std::string& text);
  // The box gained or lost the focus: the margin becomes its text normalised (3 decimals).
  void editFocusChanged();
  // The margin: empty until the box first gained or lost the focus, then right-aligned in 11
  // characters with 3 decimals.
  const std::string& marginText() const { return value_; }

  // Ok: takes the box's text as the margin. A margin below 0 % would put the lower limit
  // above the upper one (and -100 % or less gives no lower limit at all): it is refused with a
  // message, the dialog stays open and the margin keeps its previous value. True when the
  // dialog ends (result 1).
  bool okClicked();
  // Cancel: result 0.
  int cancelClicked() { return 0; }

 private:
  std::string value_;
};

// The DMI limits for a base value and a margin text (marginText): {lower, upper}, each rounded to
// 3 decimals; nothing when the margin is blank or below 0 %.
struct MarginLimits {
  double lower = 0;
  double upper = 0;
};
std::optional<MarginLimits> marginLimits(double dmi, const std::string& margin);

inline constexpr const char* kMarginRefused = "The safety margin cannot be below 0 %!";

}  // namespace vexa::dialogs
