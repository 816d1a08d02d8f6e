/*
 * Turns the values the animal dialog confirmed into the evaluation's animal inputs and the lines
 * that describe the animal. animalFromDialog reads values through the AnimalDialogValues
 * interface; DialogState adapts a live AnimalDialog to it. A calf fills the 4-position calfValues,
 * and each other type rebuilds the 32-position animalValues; in both cases the description lines
 * are then built from positions of that array. Positions are 1-based throughout. describesCalf and
 * inputsOf later pick the meant array from the first description line.
 */
#include "models/nrc2001/animal_description.h"

#include <initializer_list>

#include "platform/rt/strings.h"

namespace vexa::nrc2001 {

namespace {

// A position's value as a line shows it.
std::string valueText(const std::vector<AnimalValue>& a, std::size_t position) {
  // Position is 1-based: 0, a position past the end, or a value that holds no string (a flag or an
  // unset position) all show as an empty text.
  if (position < 1 || position > a.size()) return {};
  if (const auto* s = std::get_if<std::string>(&a[position - 1])) return *s;
  return {};
}

// A label followed by the value, trimmed on both sides or only of its leading blanks.
std::string line(const char* label, const std::vector<AnimalValue>& a, std::size_t position,
                 bool leadingOnly = false) {
  const std::string v = valueText(a, position);
  // With leadingOnly the trailing blanks stay in the line.
  return std::string(label) + (leadingOnly ? rt::LTrim(v) : rt::AllTrim(v));
}

// A combo box's word when it shows exactly one of the listed words, else absent.
AnimalValue word(const AnimalDialogValues& v, std::string_view control,
                 std::initializer_list<const char*> words) {
  // Matches the shown text exactly, without trimming; any other text, blank included, gives the
  // default AnimalValue.
  const std::string shown = v.text(control);
  for (const char* w : words) {
    if (shown == w) return std::string(w);
  }
  return {};
}

}  // namespace

// The calf array holds type, weight, temperature, gain; the lines show weight (2), gain (4), then
// temperature (3), so display order differs from array order.
std::vector<std::string> calfDescriptionLines(const std::vector<AnimalValue>& a) {
  return {"Type: Calf/Veal", line("Live Weight (Kg): ", a, 2),
          line("Desired Weight Gain (g/day): ", a, 4),
          line("Environmental Temperature (oC): ", a, 3)};
}

std::vector<std::string> heiferDescriptionLines(const std::vector<AnimalValue>& a) {
  // Age and genotype are trimmed of leading blanks only; the other values are trimmed on both
  // sides.
  return {"Type: Breeding Heifer",
          line("Age (month): ", a, 2, true),
          line("Genotype: ", a, 12, true),
          line("Live Weight (Kg): ", a, 3),
          line("Condition Score (CS): ", a, 5),
          line("Desired Weight Gain (g/day): ", a, 24),
          line("Number of Days in Pregnancy: ", a, 4)};
}

std::vector<std::string> lactatingCowDescriptionLines(const std::vector<AnimalValue>& a) {
  return {"Type: Pregnant/Lactating Cow",
          line("Age (month): ", a, 2),
          line("Genotype: ", a, 12),
          line("Live Weight (Kg): ", a, 3),
          line("Condition Score (CS): ", a, 5),
          line("Milk Production Period (day): ", a, 26),
          line("Milk Yield (Kg/day): ", a, 28),
          line("Milk Fat Test (%): ", a, 29),
          line("Number of Days in Pregnancy: ", a, 4),
          line("Number of Lactations: ", a, 27)};
}

std::vector<std::string> dryCowDescriptionLines(const std::vector<AnimalValue>& a) {
  // The dry cow's lines put the genotype before the age, unlike the heifer's.
  return {"Type: Dry Cow",
          line("Genotype: ", a, 12, true),
          line("Age (Month): ", a, 2, true),
          line("Live Weight (Kg): ", a, 3),
          line("Condition Score (CS): ", a, 5),
          line("Number of Days in Pregnancy: ", a, 4)};
}

bool animalFromDialog(const AnimalDialogValues& v, AnimalInputs& inputs) {
  // The type text is trimmed before it is compared with the four display words.
  const std::string type = rt::AllTrim(v.text(ctl::animalTypeCombo));
  if (type == "Calf/Veal") {
    // Only calfValues is replaced; animalValues from an earlier adult stays as it was.
    inputs.calfValues = {std::string("Young Calf"), v.text(ctl::calfWeightEdit), v.text(ctl::calfTemperatureEdit),
                    v.text(ctl::desiredGainEdit)};
    inputs.animalDescriptionLines = calfDescriptionLines(inputs.calfValues);
    return true;
  }
  // The dialog's wording becomes the model's: "Breeding Heifer" is stored as "Replacement Heifer";
  // the cow types keep their words.
  const char* typeWord = type == "Breeding Heifer" ? "Replacement Heifer"
                         : type == "Lactating Cow" ? "Lactating Cow"
                         : type == "Dry Cow"       ? "Dry Cow"
                                                   : nullptr;
  // An unknown type returns before anything in inputs is touched.
  if (!typeWord) return false;
  // A fresh array of kAdultArrayLength positions; every position not written below stays at the
  // default AnimalValue.
  std::vector<AnimalValue> a(kAdultArrayLength);
  // Maps the 1-based positions onto the vector.
  auto at = [&a](std::size_t position) -> AnimalValue& { return a[position - 1]; };
  at(1) = std::string(typeWord);
  at(2) = v.text(ctl::ageEdit);
  at(3) = v.text(ctl::liveWeightEdit);
  at(4) = v.text(ctl::gestationDaysEdit);
  at(5) = v.text(ctl::conditionScoreEdit);
  at(6) = v.text(ctl::calvingAgeEdit);
  at(7) = v.text(ctl::calvingIntervalEdit);
  at(8) = v.text(ctl::matureWeightEdit);
  // Check boxes and radio buttons are stored as bool, the other controls as text.
  at(9) = v.checked(ctl::matureWeightFromBreedCheck);
  at(10) = v.text(ctl::calfBirthWeightEdit);
  at(11) = v.checked(ctl::birthWeightFromMatureCheck);
  at(12) = v.text(ctl::breedCombo);
  at(13) = v.text(ctl::temperatureEdit);
  at(14) = v.text(ctl::previousTemperatureEdit);
  at(15) = v.text(ctl::windSpeedEdit);
  const bool grazing = v.checked(ctl::grazingRadio);
  at(16) = grazing;
  // Positions 17 to 19 are filled only while grazing; otherwise they stay unset.
  if (grazing) {
    at(17) = word(v, ctl::topographyCombo, {"Flat Terrain", "Hilly"});
    at(18) = v.text(ctl::distanceEdit);
    at(19) = v.text(ctl::oneWayTripsEdit);
  }
  // A coat or heat stress text outside the listed words is stored as the default value, not as the
  // text.
  at(20) = word(v, ctl::coatConditionCombo, {"Clean/Dry", "Some Mud", "Wet/Matted", "Coated with Snow/Mud"});
  at(21) = word(v, ctl::heatStressCombo, {"None", "Rapid/Shallow", "Open Mouth"});
  at(22) = v.text(ctl::hairDepthEdit);
  // Any night cooling text other than "No", an empty one included, counts as night cooling.
  at(23) = v.text(ctl::nightCoolingCombo) != "No";
  // Positions 24–25 belong to the heifer and 26–32 to the lactating cow; a dry cow leaves both
  // ranges unset.
  if (type == "Breeding Heifer") {
    at(24) = v.text(ctl::desiredGainEdit);
    at(25) = v.checked(ctl::gainFromModelCheck);
    inputs.animalDescriptionLines = heiferDescriptionLines(a);
  } else if (type == "Lactating Cow") {
    at(26) = v.text(ctl::daysInMilkEdit);
    at(27) = v.text(ctl::lactationNumberEdit);
    at(28) = v.text(ctl::milkYieldEdit);
    at(29) = v.text(ctl::milkFatEdit);
    at(30) = v.text(ctl::milkProteinEdit);
    at(31) = v.checked(ctl::trueProteinRadio);
    at(32) = v.text(ctl::lactoseEdit);
    inputs.animalDescriptionLines = lactatingCowDescriptionLines(a);
  } else {
    inputs.animalDescriptionLines = dryCowDescriptionLines(a);
  }
  // Moved in last, after the lines were built from it.
  inputs.animalValues = std::move(a);
  return true;
}

namespace {

// The dialog's controls, read by their names.
class DialogState final : public AnimalDialogValues {
 public:
  // Holds the dialog by reference, so it must not outlive it.
  explicit DialogState(const AnimalDialog& dialog) : dialog_(dialog) {}
  std::string text(std::string_view control) const override {
    // A name no page lists gives an empty text instead of the exception control() would throw.
    if (AnimalDialog::pageOf(control) == 0) return {};
    const DialogControl& c = dialog_.control(control);
    // A control with items, the editable TDN combo included, answers with its selected item; any
    // other control answers with its text.
    return c.items.empty() ? c.text : dialog_.selectedText(control);
  }
  bool checked(std::string_view control) const override {
    // Unknown names count as unchecked.
    return AnimalDialog::pageOf(control) != 0 && dialog_.control(control).checked;
  }

 private:
  const AnimalDialog& dialog_;
};

}  // namespace

bool animalFromDialog(const AnimalDialog& dialog, AnimalInputs& inputs) {
  return animalFromDialog(DialogState(dialog), inputs);
}

bool describesCalf(const std::vector<std::string>& lines) {
  // No lines means no calf; the mark may appear anywhere in the first line.
  return !lines.empty() && lines.front().find(kCalfMark) != std::string::npos;
}

const std::vector<AnimalValue>& inputsOf(const AnimalInputs& inputs) {
  // Returns a reference into inputs, valid only as long as inputs lives.
  return describesCalf(inputs.animalDescriptionLines) ? inputs.calfValues : inputs.animalValues;
}

std::array<std::string, 12> descriptionTexts(const std::vector<std::string>& lines) {
  std::array<std::string, 12> texts;
  // Copies at most twelve lines; fields past the last line stay empty and lines beyond the twelfth
  // are dropped.
  for (std::size_t i = 0; i < texts.size() && i < lines.size(); ++i) texts[i] = lines[i];
  return texts;
}

}  // namespace vexa::nrc2001
