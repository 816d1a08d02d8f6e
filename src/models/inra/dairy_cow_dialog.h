#pragma once
// DairyCowDialog ("Milking Cow") as plain state: lactating or dry, parity, activity and ten
// numeric edits that keep digits, points and a minus as typed and read with one decimal once
// left. Save stores the inputs when every edit is filled and within its range, and the
// insemination week lies within the lactation at most 41 weeks back (or is 0); a refusal names
// the field and its range and keeps the dialog open. Cancel or
// closing asks whether to save a changed description, and Yes goes through the same checks
// as Save, so a description with an empty edit never reaches the model.
#include <array>
#include <string>

#include "dialogs/modal_logic.h"
#include "models/inra/dairy_cow.h"
#include "models/inra/description_edits.h"

namespace vexa::inra {

class DairyCowDescription : public dialogs::ModalLogic {
 public:
  DairyCowDescription();

  static const std::array<const char*, 2>& parities();    // parityCombo
  static const std::array<const char*, 5>& activities();  // activityCombo, codes 1 to 5

  bool lactating = true;             // lactatingRadio on, dryCowRadio off
  int parity = 1, activity = 0;      // the selected item of each list, from 0
  DescriptionEdits edits;            // the ten edits, in the order allEditsValid tests them
  bool changed = false;              // an input was changed since the dialog opened

  // The user's changes: a typed change of an edit, leaving an edit, a list selection, a click
  // on "Lactating" or "Dry Cow".
  const std::string& editChanged(std::string_view name, std::string_view typed);
  void leave(std::string_view name);
  void listSelectionChanged(int parityItem, int activityItem);
  void buttonClicked(bool lactatingChosen);

  // Every edit filled and the weight above 0, else the focus goes to the first that is not.
  bool allEditsValid();
  void doSave();
  void doCancel();
  // Save: true when the dialog closes.
  bool saveClicked();
  // Cancel, and closing the window: true when the dialog closes (after No, or after Yes to a
  // description that passes Save's checks).
  bool cancelClicked();
  bool requestClose();

  // Exported by doSave; dialogResult 1 after a save, 0 otherwise.
  int parityCode = 0, lactationState = 0, activityLevel = 0, dialogResult = 0;
  std::string liveWeight, inseminationWeek, milkYield, peakMilkYield, cowAgeMonths, bodyConditionScore, calfBirthWeight, milkFat, milkProtein, lactationWeek;

 private:
  bool askToSave();
  std::vector<std::string> typedSinceLeft_;
};

DairyCowInput dairyCowInput(const DairyCowDescription& d);

// The question of a changed description.
inline constexpr const char* kSaveDescriptionQuestion = "Animal definitions have changed.\n\nDo you want to save?";

}  // namespace vexa::inra
