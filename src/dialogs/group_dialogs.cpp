/*
 * Implements the group dialogs as plain state. GroupSelection copies the problem's feed names,
 * keeps one mark per feed and, in edit mode, pre-checks the group's members. Its toggles, the name
 * check on focus loss and the Save and Cancel handlers end in doSave or doCancel, which fill
 * dialogResult and selectedPositions for the caller. GroupAssignment only records which listed
 * group was chosen, and askGroupOf accepts that choice only after a run that ended with 1.
 */
#include "dialogs/group_dialogs.h"

#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::dialogs {

using problem::ActiveProblem;

GroupSelection::GroupSelection(const ActiveProblem& problem,
                               std::optional<std::pair<int, std::string>> edit)
    : ModalLogic("GROUP_DEFINE_DLG"), problem_(problem) {
  const bool inra = problem.nutrientSystem == problem::kInraSystem;
  nameWidth_ = inra ? problem::kInraFeedNameWidth : problem::kFeedNameWidth;
  for (std::size_t i = 0; i < problem.feedNames.size(); ++i) {
    std::string name = problem.feedNames[i];
    // INRA problems show the trimmed name cell of the feed's entry; without an entry row, or with
    // an empty one, feedNames[i] stays.
    if (inra && i < problem.feedEntry.size() && !problem.feedEntry[i].empty()) {
      name = rt::AllTrim(problem.feedEntry[i][problem::feedCell::NAME]);
    }
    names_.push_back(std::move(name));
  }
  // The marks are sized after names_, so there is one per feed in either mode.
  marks_.assign(names_.size(), false);
  if (edit) {
    newGroup_ = false;
    nameText = edit->second;
    // Pre-checking goes through checkGroupMembers and not toggle, so checksChanged stays false and
    // an unchanged edit ends as a cancel on Save.
    checkGroupMembers(edit->first);
  }
}

bool GroupSelection::checked(int position) const {
  return position >= 1 && position <= static_cast<int>(marks_.size()) &&
         marks_[static_cast<std::size_t>(position - 1)];
}

void GroupSelection::toggle(int position) {
  if (position < 1 || position > static_cast<int>(marks_.size())) return;
  marks_[static_cast<std::size_t>(position - 1)] = !marks_[static_cast<std::size_t>(position - 1)];
  checksChanged = true;
}

void GroupSelection::checkGroupMembers(int g) {
  // g counts from 1; 0, negatives and groups past the membership table check nothing.
  if (g < 1 || static_cast<int>(problem_.groupMembership.size()) < g) return;
  const problem::Cells& row = problem_.groupMembership[static_cast<std::size_t>(g - 1)];
  // One cell per feed; a cell whose trimmed value reads 1 checks that feed, while blank or 0
  // leaves the mark as it was, so marks are only ever added here.
  for (std::size_t i = 0; i < row.size() && i < marks_.size(); ++i) {
    if (rt::Val(rt::AllTrim(row[i])) == 1.0) marks_[i] = true;
  }
}

int GroupSelection::checkedCount() const {
  int n = 0;
  for (bool m : marks_) n += m ? 1 : 0;
  return n;
}

bool GroupSelection::nameFocusLost() {
  // Edit mode and a problem without groups skip the check; false means the name stands.
  if (!newGroup_ || problem_.groupNames.empty()) return false;
  const std::string typed = rt::AllTrim(nameText);
  for (const std::string& g : problem_.groupNames) {
    // An exact comparison: "roughages" is another name than "Roughages".
    if (g == typed && !typed.empty()) {
      infoBox("The entered group name still exist...", "Warning...");
      // Refilled with 20 spaces instead of emptied; the trimmed test in saveClicked still reads
      // this as no name.
      nameText = std::string(20, ' ');
      focus_ = Focus::Name;
      return true;
    }
  }
  return false;
}

bool GroupSelection::saveClicked() {
  if (checkedCount() < 2) {
    warningBox("At least two feed items become a group!");
    focus_ = Focus::Grid;
    return false;
  }
  if (rt::AllTrim(nameText).empty()) {
    warningBox("Group name not entered!");
    focus_ = Focus::Name;
    return false;
  }
  // With two or more members and a name, an untouched selection still ends the dialog, but as a
  // cancel with result 0.
  if (checksChanged)
    doSave();
  else
    doCancel();
  return true;
}

bool GroupSelection::cancelClicked() { return askToSave(); }

bool GroupSelection::askToSave() {
  // The question comes only when the user changed marks and the selection could form a group;
  // otherwise cancel ends at once.
  if (checksChanged && checkedCount() >= 2) {
    if (prompter().message("Warning...", "A new selection has been held, will it be saved?",
                           MsgButtons::YesNo, MsgIcon::Question) == Answer::Yes) {
      if (rt::AllTrim(nameText).empty()) {
        infoBox("Group name not entered...", "Warning...");
        focus_ = Focus::Name;
        // Answering Yes without a name keeps the dialog open with the focus on the name.
        return false;
      }
      doSave();
      return true;
    }
  }
  doCancel();
  return true;
}

void GroupSelection::doSave() {
  selectedPositions.clear();
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    if (marks_[i]) selectedPositions.push_back(static_cast<int>(i) + 1);
  }
  // In edit mode groupName is not set by this.
  if (newGroup_) groupName = rt::AllTrim(nameText);
  dialogResult = 1;
}

void GroupSelection::doCancel() {
  dialogResult = 0;
  selectedPositions.clear();
}

GroupAssignment::GroupAssignment(std::string feedName, std::vector<std::string> groups)
    : ModalLogic("GROUP_ASSIGN_DLG"), feed_(std::move(feedName)), groups_(std::move(groups)) {}

std::string GroupAssignment::label() const { return feed_ + " Select FI group"; }

bool GroupAssignment::okClicked(int selected) {
  if (selected < 1 || selected > static_cast<int>(groups_.size())) return false;
  chosenPosition = static_cast<unsigned>(selected);
  return true;
}

int GroupAssignment::skipClicked() {
  chosenPosition = 0;
  // Result 2 keeps Skip apart from 0, though askGroupOf maps both to 0.
  return 2;
}

int askGroupOf(const std::string& feedName, const std::vector<std::string>& groups) {
  GroupAssignment dialog(feedName, groups);
  const int result = prompter().runModal(dialog);
  // The bound check keeps an out-of-range chosenPosition from reaching the caller.
  if (result == 1 && dialog.chosenPosition >= 1 && dialog.chosenPosition <= groups.size()) {
    return static_cast<int>(dialog.chosenPosition);
  }
  return 0;
}

}  // namespace vexa::dialogs
