#pragma once
// The NASEM animal entry dialog (NasemAnimalWindow) with no window: the values, open states
// and choices of its two pages ("Animal Description/Management", "Production"), what typing,
// leaving a field, a click and a list choice do, the defaults of each animal type as one table,
// the checks of OK, and the 31 items of the animal definition that a confirmed dialog gives.
// The window shows this state and hands every event to it.
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/model_inputs.h"
#include "models/nasem/nasem_input.h"

namespace vexa::nasem {

struct EntryEdit {
  std::string text;  // as shown: a normalised number right-aligned in 11, or blanks
  bool enabled = true;
};
struct EntryButton {  // a check box or a radio button
  bool on = false;
  bool enabled = true;
};

class NasemAnimalEntry {
 public:
  // The dialog as it opens: both pages' start values, then the open and closed fields of the
  // type it starts with (a lactating cow).
  NasemAnimalEntry();

  static const std::vector<std::string>& types();
  static const std::vector<std::string>& breeds();
  static const std::vector<std::string>& topographies();
  // The page (1 or 2) a control stands on.
  static int pageOf(const std::string& control);

  // Current items of the three lists (positions from 0) and whether the topography is open.
  int type = 0;
  int breed = 3;
  int topography = 1;
  bool topographyEnabled = false;
  std::string typeText() const { return types()[static_cast<std::size_t>(type)]; }

  // The edits (...Edit) and the check boxes and radio buttons (...Check, ...Radio) by control name.
  std::map<std::string, EntryEdit> edits;
  std::map<std::string, EntryButton> buttons;
  const std::string& text(const std::string& edit) const { return edits.at(edit).text; }
  bool on(const std::string& button) const { return buttons.at(button).on; }

  // The animal type chosen: its defaults, unless it is the type shown already.
  void selectType(int index);
  // The breed chosen.
  void selectBreed(int index);
  // A click on a check box or radio button; it is already in its new state.
  void clicked(const std::string& button);
  // What typing leaves in an edit: digits, points (a comma becomes one) and a minus, which OK
  // refuses outside the temperature rather than dropping it.
  static std::string typed(const std::string& edit, const std::string& text);
  // Leaving an edit: its text normalised to the field's decimals; a text that is not a number
  // stays as typed.
  void left(const std::string& edit);

  // OK (okButton): nothing when every check of the type passed (dialogResult 1); otherwise the first
  // field that failed, whose page the dialog selects and which gets the focus. After the
  // required fields, every open number must lie in the range a real animal can have: the first
  // that does not is refused with the message naming it and its range (showWarning).
  std::optional<std::string> okClicked();
  // The first open number outside its range, or nothing.
  std::optional<InputRefusal> refusedInput() const;
  // The numeric inputs with the range a real animal can have.
  static std::span<const ModelInput> inputs();
  std::string animalType;
  int dialogResult = 0;

  // The 31 items of the animal definition (animalDefinitionClicked), logical items as ".T." / ".F.".
  AnimalDefinition definition() const;

  // The type defaults: applyTypeDefaults writes the values and states of the type's column,
  // applyTypeRules only its states (and for a lactating cow true protein on both pairs).
  void applyTypeDefaults();
  void applyTypeRules();

 private:
  void applyType(bool values);
  int shownType_ = 0;  // ANITYPENO
};

}  // namespace vexa::nasem
