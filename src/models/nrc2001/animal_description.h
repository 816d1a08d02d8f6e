#pragma once
// The animal of the NRC-2001 evaluation window ("New Defination"): the values that the animal
// dialog confirmed, read by the names of its controls, become the animal inputs of the
// evaluation (calfValues for a young calf, animalValues for a replacement heifer, a lactating cow or a
// dry cow) and the description lines animalDescriptionLines (calfDescriptionLines, heiferDescriptionLines, lactatingCowDescriptionLines,
// dryCowDescriptionLines). Both input arrays stay side by side; the first description line decides
// which one is meant: calfValues when it contains "Calf/Veal", else animalValues.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "models/nrc2001/animal_dialog.h"
#include "models/nrc2001/evaluation.h"

namespace vexa::nrc2001 {

// What the animal dialog confirmed, by control name.
class AnimalDialogValues {
 public:
  virtual ~AnimalDialogValues() = default;
  // An entry's text (a number as normalised number text) or a combo box's shown text.
  virtual std::string text(std::string_view control) const = 0;
  // Whether a check box is ticked or a radio button selected.
  virtual bool checked(std::string_view control) const = 0;
};

// The caption the window gives the animal dialog.
inline constexpr const char* kAnimalDialogCaption = "Animal, Environment and Management Data Entry";
// The texts in the first line of a description that name its type.
inline constexpr const char* kCalfMark = "Calf/Veal";

struct AnimalInputs {
  std::vector<AnimalValue> calfValues;    // 4 positions once a calf was described
  std::vector<AnimalValue> animalValues;  // 32 positions once another animal was described
  std::vector<std::string> animalDescriptionLines;    // the description lines, at most 10
};

// The lines of each type from its input array.
std::vector<std::string> calfDescriptionLines(const std::vector<AnimalValue>& calf);
std::vector<std::string> heiferDescriptionLines(const std::vector<AnimalValue>& animal);
std::vector<std::string> lactatingCowDescriptionLines(const std::vector<AnimalValue>& animal);
std::vector<std::string> dryCowDescriptionLines(const std::vector<AnimalValue>& animal);

// animalDefinitions after the dialog's OK: the array of the chosen type made anew from the values
// (the other array kept), and the lines of that type. False, with nothing changed, when the
// animal type (ctl::animalTypeCombo) is none of the four. The values are read by the dialog's
// control names (ctl in animal_dialog.h).
bool animalFromDialog(const AnimalDialogValues& values, AnimalInputs& inputs);
// The same from the state of the animal dialog Nrc2001AnimalWindow after its OK: each control read
// by its name, an entry's text, a list's selected item.
bool animalFromDialog(const AnimalDialog& dialog, AnimalInputs& inputs);

// Whether the lines describe a calf (line 1 contains "Calf/Veal").
bool describesCalf(const std::vector<std::string>& lines);
// The input array the lines mean.
const std::vector<AnimalValue>& inputsOf(const AnimalInputs& inputs);

// The texts of the twelve description fields descriptionLine1Label to descriptionLine12Label: the lines in order,
// blank beyond the last one.
std::array<std::string, 12> descriptionTexts(const std::vector<std::string>& lines);

}  // namespace vexa::nrc2001
