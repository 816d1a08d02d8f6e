#pragma once
// The feed-group dialogs over the active problem.
//
// GroupNamingDialog "Group Feed Ingredients Selection": every feed of the problem with a check
// mark; defines a new group (name and members) or changes the members of an existing one. It
// hands back the checked feed positions, the new name and a result flag; the caller writes
// the group tables.
//
// GroupAssignmentDialog "Group Assignment Dialog": which group one newly added feed joins, or Skip.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/modal_logic.h"
#include "problem/active_problem.h"

namespace vexa::dialogs {

class GroupSelection : public ModalLogic {
 public:
  // Where the focus goes when the dialog stays open.
  enum class Focus { None, Grid, Name };

  // `edit`: the group's position (from 1, in groupNames order) and name; nothing defines a
  // new group.
  GroupSelection(const problem::ActiveProblem& problem,
                 std::optional<std::pair<int, std::string>> edit = std::nullopt);

  bool newGroup() const { return newGroup_; }
  // The texts of the name column, one per feed in feed order.
  const std::vector<std::string>& feedNames() const { return names_; }
  int nameWidth() const { return nameWidth_; }
  bool checked(int position) const;

  // A user's toggle of row `position` (click or space key); marks the selection changed.
  void toggle(int position);
  // Checks the members of group g (pre-checking is no change).
  void checkGroupMembers(int g);
  int checkedCount() const;

  // The name edit (at most 20 characters); disabled in edit mode.
  std::string nameText;
  // The name edit lost the focus: in new-group mode a name equal to an existing group's is
  // refused ("The entered group name still exist...") and the edit emptied. True when refused.
  bool nameFocusLost();

  // Save. True when the dialog ends; false when it stays open (see focus()).
  bool saveClicked();
  // Cancel and the close box: the question on a changed selection first. True when the
  // dialog ends.
  bool cancelClicked();
  bool askToSave();
  void doSave();
  void doCancel();
  Focus focus() const { return focus_; }

  bool checksChanged = false;
  int dialogResult = 0;
  std::vector<int> selectedPositions;
  std::string groupName;

 private:
  const problem::ActiveProblem& problem_;
  std::vector<std::string> names_;
  std::vector<bool> marks_;
  int nameWidth_ = 30;
  bool newGroup_ = true;
  Focus focus_ = Focus::None;
};

class GroupAssignment : public ModalLogic {
 public:
  GroupAssignment(std::string feedName, std::vector<std::string> groups);

  // "<feed> Select FI group"
  std::string label() const;
  const std::vector<std::string>& groups() const { return groups_; }

  // Ok with the chosen entry (from 1; 0 when none is selected): without a choice the dialog
  // stays open (false); otherwise chosenPosition is set and the dialog ends with result 1.
  bool okClicked(int selected);
  // Skip: chosenPosition 0, result 2.
  int skipClicked();

  unsigned chosenPosition = 0;

 private:
  std::string feed_;
  std::vector<std::string> groups_;
};

// Asks GroupAssignmentDialog which group a new feed joins: the position (from 1) in `groups`, or 0
// for Skip. A dialog that ended any other way counts as Skip, never as a choice.
int askGroupOf(const std::string& feedName, const std::vector<std::string>& groups);

}  // namespace vexa::dialogs
