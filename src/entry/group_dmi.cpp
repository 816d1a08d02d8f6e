#include "entry/group_dmi.h"

#include <algorithm>

#include "common/number_text.h"
#include "entry/group_rules.h"
#include "entry/nutrient_rules.h"
#include "optimizer/available_ration.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::entry {

namespace {

// The intake the shares are taken of, as the safety margins read it: the DMI row's fixed
// value, else the mean of its two limits (after "DMI Safety Margins" the intake lies between
// them, not at the lower one); failing both, the fixed value, lower limit, saved or current
// solution in that order.
double intakeOf(const problem::ActiveProblem& p) {
  const int pos = p.findNutrient("DMI");
  if (pos >= 0 && pos < static_cast<int>(p.nutrientEntry.size())) {
    if (const double dmi = dmiValueOf(p.nutrientEntry[static_cast<std::size_t>(pos)], p.nutrientSystem); dmi != 0)
      return dmi;
  }
  return optimizer::actualDmi(p);
}

}  // namespace

GroupDmiEntry::GroupDmiEntry(int column) : ModalLogic(kGroupDmiDialogName) {
  if (column >= 2 && column <= 4) type_ = column;
}

bool GroupDmiEntry::finishSetup() {
  const problem::ActiveProblem& p = problem::activeProblem();
  const bool hasDmi = std::any_of(p.nutrientNames.begin(), p.nutrientNames.end(),
                                  [](const std::string& n) { return rt::sameKey(n, "DMI"); });
  if (!hasDmi) {
    errorBox(kNoDmiRowText, "Error...");
    return false;
  }
  const double dmi = intakeOf(p);
  if (dmi == 0) {
    infoBox(kNoDmiValueText, "Warning...");
    return false;
  }
  dmi_ = rt::Str(dmi, problem::kNumberWidth, 4);
  return true;
}

const std::vector<std::string>& GroupDmiEntry::rates() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> r;
    for (int v = 10; v <= 80; v += 5) r.push_back(rt::Str(v, 0, 2));
    return r;
  }();
  return list;
}

std::string GroupDmiEntry::topLabel() const { return "Dry Matter Requirement (kg): " + dmi_; }

std::string GroupDmiEntry::bottomLabel() const {
  if (calc_.empty()) return "Calculated value (kg/kg):";
  return "Calculated value (kg/kg): " + rt::AllTrim(calc_);
}

void GroupDmiEntry::rateTyped(const std::string& text) {
  rateText = text;
  okEnabled = !rt::IsBlank(normalNumber(text, 2));
}

void GroupDmiEntry::compute() {
  const double rate = rt::Val(rateText) / 100.0;
  const double amount = roundDecimals(rt::Val(dmi_) * rate, 3);
  calc_ = rt::Str(amount, problem::kNumberWidth, 3);
  takenRate_ = rateText;
}

void GroupDmiEntry::rateLeft() {
  if (rt::IsBlank(rateText)) return;
  const std::string normal = normalNumber(rateText, 2);
  if (rt::IsBlank(normal)) return;
  rateText = normal;
  compute();
}

void GroupDmiEntry::rateChosen(const std::string& text) {
  const std::string normal = normalNumber(text, 2);
  if (rt::IsBlank(normal)) return;
  rateText = normal;
  compute();
  okEnabled = true;
}

void GroupDmiEntry::clickType(int column) {
  if (column >= 2 && column <= 4) type_ = column;
}

void GroupDmiEntry::okClicked() {
  if (rateText != takenRate_) rateLeft();
  dialogResult = 1;
}

std::optional<GroupDmiWrite> percentGroupEntry(long rows, int column) {
  if (rows <= 0) {
    infoBox(kNoGroupsText, "Warning...");
    return std::nullopt;
  }
  if (column == 1) column = 2;
  GroupDmiEntry dialog(column);
  if (!dialog.finishSetup()) return std::nullopt;
  if (prompter().runModal(dialog) != 1) return std::nullopt;
  // Without a limit type or an amount there is no cell to write.
  if (!dialog.limitTypeColumn() || rt::IsBlank(dialog.amountText())) return std::nullopt;
  return GroupDmiWrite{*dialog.limitTypeColumn(), dialog.amountText()};
}

}  // namespace vexa::entry
