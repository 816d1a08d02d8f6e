/*
 * Implements the two check-list choosers as plain state: each keeps one mark per name, addressed
 * by positions from 1. Their OK and Cancel handlers copy the marks into the public result fields
 * and return the code that runModal hands back. chooseOne and chooseMany build a dialog, run it
 * through the prompter and read those fields only when the run ended with 1.
 */
#include "dialogs/choosers.h"

#include "platform/rt/numbers.h"

namespace vexa::dialogs {

// Width 3 and no decimals, so position 7 gives two spaces then 7.
std::string positionText(int position) { return rt::Str(position, 3, 0); }

namespace {
// Positions run from 1 to the number of marks; 0, negatives and anything past the end are out, so
// every accessor ignores them instead of indexing.
bool inRange(const std::vector<bool>& marks, int position) {
  return position >= 1 && position <= static_cast<int>(marks.size());
}
}  // namespace

SingleChoice::SingleChoice(std::string caption, std::vector<std::string> names)
    : ModalLogic("BCHOICE"), caption_(std::move(caption)), names_(std::move(names)),
      marks_(names_.size(), false) {}

bool SingleChoice::checked(int position) const {
  return inRange(marks_, position) && marks_[static_cast<std::size_t>(position - 1)];
}

int SingleChoice::checkedCount() const {
  int n = 0;
  for (bool m : marks_) n += m ? 1 : 0;
  return n;
}

void SingleChoice::rowClicked(int position) {
  if (!inRange(marks_, position)) return;
  if (checked(position)) {
    marks_[static_cast<std::size_t>(position - 1)] = false;
    return;
  }
  // Clearing all marks before setting this one keeps at most one row checked.
  marks_.assign(marks_.size(), false);
  marks_[static_cast<std::size_t>(position - 1)] = true;
}

int SingleChoice::firstCheckedPosition() const {
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    if (marks_[i]) return static_cast<int>(i) + 1;
  }
  return 0;
}

int SingleChoice::okClicked() {
  // Because rowClicked keeps at most one mark, the first checked position is the only one; with
  // none, OK still ends the dialog, with chosenPosition 0.
  chosenPosition = checkedCount() > 0 ? firstCheckedPosition() : 0;
  return 1;
}

int SingleChoice::cancelClicked() {
  chosenPosition = 0;
  return 0;
}

MultiChoice::MultiChoice(std::string caption, std::vector<std::string> names)
    : ModalLogic("BMARKTOPBOT"), caption_(std::move(caption)), names_(std::move(names)),
      marks_(names_.size(), false) {}

bool MultiChoice::checked(int position) const {
  return inRange(marks_, position) && marks_[static_cast<std::size_t>(position - 1)];
}

void MultiChoice::setChecked(int position, bool on) {
  if (inRange(marks_, position)) marks_[static_cast<std::size_t>(position - 1)] = on;
}

void MultiChoice::toggle(int position) { setChecked(position, !checked(position)); }

void MultiChoice::selectAllClicked() { marks_.assign(marks_.size(), true); }

void MultiChoice::deselectAllClicked() { marks_.assign(marks_.size(), false); }

int MultiChoice::okClicked() {
  selectedPositions.clear();
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    if (marks_[i]) selectedPositions.push_back(static_cast<int>(i) + 1);
  }
  return 1;
}

int MultiChoice::cancelClicked() {
  selectedPositions.clear();
  return 0;
}

int chooseOne(const std::string& caption, const std::vector<std::string>& names) {
  SingleChoice dialog(caption, names);
  // Only an ending by OK leaves a choice; every other way means none.
  if (prompter().runModal(dialog) != 1) return 0;
  return dialog.chosenPosition;
}

std::vector<int> chooseMany(const std::string& caption, const std::vector<std::string>& names) {
  MultiChoice dialog(caption, names);
  // Any result other than 1 gives an empty list, even if rows were checked.
  if (prompter().runModal(dialog) != 1) return {};
  return dialog.selectedPositions;
}

}  // namespace vexa::dialogs
