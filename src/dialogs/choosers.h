#pragma once
// The check-list choosers: SingleChoiceDialog, one name of a list (at most one row checked), and
// MultiChoiceDialog, any number of names. Both show the names a caller passes, in its order, and
// hand back positions (from 1) into that list, never the names themselves.
#include <string>
#include <vector>

#include "dialogs/modal_logic.h"

namespace vexa::dialogs {

// The position of a list entry as the choosers show it: right-aligned in 3 characters.
std::string positionText(int position);

class SingleChoice : public ModalLogic {
 public:
  SingleChoice(std::string caption, std::vector<std::string> names);

  const std::string& caption() const { return caption_; }
  const std::vector<std::string>& names() const { return names_; }
  bool checked(int position) const;
  int checkedCount() const;

  // A click on row `position` (the space key acts the same): a checked row is unchecked;
  // otherwise every other mark goes and this row is checked.
  void rowClicked(int position);
  // The first checked position, 0 when none.
  int firstCheckedPosition() const;
  // OK: chosenPosition becomes the checked position (0 when none). Result 1.
  int okClicked();
  // Cancel: no choice. Result 0.
  int cancelClicked();

  int chosenPosition = 0;

 private:
  std::string caption_;
  std::vector<std::string> names_;
  std::vector<bool> marks_;
};

class MultiChoice : public ModalLogic {
 public:
  MultiChoice(std::string caption, std::vector<std::string> names);

  const std::string& caption() const { return caption_; }
  const std::vector<std::string>& names() const { return names_; }
  bool checked(int position) const;
  void setChecked(int position, bool on);
  // A click or the space key on row `position`.
  void toggle(int position);
  void selectAllClicked();     // Select All
  void deselectAllClicked();  // Deselect All
  // OK: selectedPositions becomes the checked positions in ascending order. Result 1.
  int okClicked();
  // Cancel: no choice. Result 0.
  int cancelClicked();

  std::vector<int> selectedPositions;

 private:
  std::string caption_;
  std::vector<std::string> names_;
  std::vector<bool> marks_;
};

// Shows SingleChoiceDialog and returns the chosen position, 0 for none (Cancel, or OK with nothing
// checked, or any other way of closing).
int chooseOne(const std::string& caption, const std::vector<std::string>& names);
// Shows MultiChoiceDialog and returns the chosen positions, empty for none.
std::vector<int> chooseMany(const std::string& caption, const std::vector<std::string>& names);

}  // namespace vexa::dialogs
