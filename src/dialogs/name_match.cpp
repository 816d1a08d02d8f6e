/*
 * Implements the matching dialog's state: the candidates are shown sorted but paired with their
 * caller positions, so OK turns a shown row back into the caller's position. askNameMatch runs the
 * dialog and turns the outcome into a MatchAnswer whose position counts from 0.
 */
#include "dialogs/name_match.h"

#include <algorithm>

#include "platform/prompt/prompter.h"
#include "platform/rt/keys.h"
#include "platform/rt/strings.h"

namespace vexa::dialogs {

NameMatch::NameMatch(std::string name, const std::vector<std::string>& candidates, std::string caption)
    : ModalLogic("NameMatchDialog"), name_(std::move(name)), caption_(std::move(caption)) {
  // Each candidate takes its position from 1 before the sort changes the order.
  for (std::size_t i = 0; i < candidates.size(); ++i) listed_.emplace_back(static_cast<int>(i) + 1, candidates[i]);
  // Ordered by the Turkish upper-cased name; equal names keep the caller's order.
  std::stable_sort(listed_.begin(), listed_.end(),
                   [](const auto& a, const auto& b) { return rt::turkishLess(a.second, b.second); });
}

std::string NameMatch::request() const { return name_ + " ->\rSelect Match:"; }

std::string NameMatch::hint() { return "\nMight be a matrix mismatch!\nMark the data source for this file as <Data File>..."; }

bool NameMatch::okClicked(int shown, const std::string& typed) {
  // Cleared first so that a refused OK leaves no earlier choice behind.
  chosenPosition = 0;
  if (shown < 1 || shown > static_cast<int>(listed_.size())) {
    warningBox(refusal(typed));
    return false;
  }
  // Shown row to caller position: candidates B, A are shown as A(2), B(1), so shown 1 gives 2.
  chosenPosition = listed_[static_cast<std::size_t>(shown - 1)].first;
  return true;
}

std::string NameMatch::refusal(const std::string& typed) const {
  const std::string choose = "Choose the name of the list that matches \"" + name_ +
                             "\", or Skip to leave it out.";
  const std::string shown = rt::AllTrim(typed);
  // A blank or space-only box counts as nothing typed.
  if (shown.empty()) return "No name is chosen. " + choose;
  return "\"" + shown + "\" is not a name of the list: only a listed name can match. " + choose;
}

int NameMatch::skipClicked() {
  chosenPosition = 0;
  return 2;
}

int NameMatch::cancelClicked() {
  chosenPosition = 0;
  return 0;
}

problem::MatchAnswer askNameMatch(const std::string& caption, const std::string& name,
                                  const std::vector<std::string>& candidates) {
  NameMatch dialog(name, candidates, caption);
  const int result = prompter().runModal(dialog);
  // Caller positions from 1 become positions from 0: chosenPosition 3 returns selected 2.
  if (result == 1 && dialog.chosenPosition >= 1 && dialog.chosenPosition <= static_cast<int>(candidates.size())) {
    return {1, dialog.chosenPosition - 1};
  }
  // Skip carries no position; every other ending falls through to result 0.
  if (result == 2) return {2, -1};
  return {0, -1};
}

}  // namespace vexa::dialogs
