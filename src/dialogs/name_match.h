#pragma once
// NameMatchDialog "Matching Dialog": one feed or nutrient name that a reference matrix lacks, and the
// matrix's names to match it to. OK hands back the chosen name's position in the caller's
// list (result 1), Skip drops the name (result 2), Cancel stops the caller (result 0).
#include <string>
#include <utility>
#include <vector>

#include "dialogs/modal_logic.h"
#include "problem/problem_reader.h"

namespace vexa::dialogs {

class NameMatch : public ModalLogic {
 public:
  NameMatch(std::string name, const std::vector<std::string>& candidates, std::string caption = "Matching Dialog");

  const std::string& caption() const { return caption_; }
  // "<name> ->", a carriage return, "Select Match:".
  std::string request() const;
  static std::string hint();
  // The candidates in the order shown (Turkish upper-case order), each with its position
  // (from 1) in the caller's list.
  const std::vector<std::pair<int, std::string>>& listed() const { return listed_; }

  // OK with the item at `shown` (from 1, in the shown order; 0 when none is chosen) and the
  // text the box shows (`typed`, which names no item when `shown` is 0): without a choice the
  // dialog stays open (false) and says why (a typed name is not one of the list's); otherwise
  // chosenPosition is the caller's position.
  bool okClicked(int shown, const std::string& typed = {});
  // Why OK was refused with `typed` in the box.
  std::string refusal(const std::string& typed) const;
  int skipClicked();   // Skip: result 2
  int cancelClicked();   // Cancel: result 0

  int chosenPosition = 0;

 private:
  std::string name_;
  std::string caption_;
  std::vector<std::pair<int, std::string>> listed_;
};

// Shows the dialog; an ending other than OK or Skip (Escape, the close box) is Cancel. The
// answer's `selected` is the caller's position from 0 (-1 without a choice).
problem::MatchAnswer askNameMatch(const std::string& caption, const std::string& name,
                                  const std::vector<std::string>& candidates);

}  // namespace vexa::dialogs
