#pragma once
// The dairy cattle input dialog Nrc2001AnimalWindow as plain state: three pages (the animal, its
// yield, its management and environment), their controls, presets, typing filters, the
// animal-type rules, the recall of the remembered inputs nrc01AnimalEntries to P3 and OK with its
// required fields. It computes nothing; after OK the requirement estimate (readAnimal below)
// or the NRC-2001 evaluation window reads the controls.
//
// The window (models/nrc2001/ui/nrc2001_animal_window.h) shows this state and hands every user event to
// it: a typed text (editChanged), a field left (editFocusChanged), a click on a check box or a
// radio button (buttonClicked), a list selection (select). A change of the animal type or of the
// breed is worked out after the selection event has returned: the window posts animalTypeChanged or
// breedChanged, and a test calls them after `select`. OK and Cancel are okButton and cancelButton.
// A scripted prompter fills the same state in tests, as a user would.
//
// Shown through prompter().runModal; its dialog name is "NRDCATLE2001". Another caller gives
// its own caption (the evaluation window: "Animal, Environment and Management Data Entry").
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/model_inputs.h"
#include "dialogs/modal_logic.h"
#include "models/nrc2001/model.h"

namespace vexa::nrc2001 {

// Control names, as the pages call them (the window's Qt object names are the same).
namespace ctl {
// Page 1, the animal.
inline constexpr const char* animalTypeCombo = "animalTypeCombo";          // animal type list
inline constexpr const char* ageEdit = "ageEdit";                          // age, months
inline constexpr const char* liveWeightEdit = "liveWeightEdit";            // live weight, kg
inline constexpr const char* gestationDaysEdit = "gestationDaysEdit";      // days of gestation
inline constexpr const char* conditionScoreEdit = "conditionScoreEdit";    // condition score 1-5
inline constexpr const char* daysInMilkEdit = "daysInMilkEdit";            // days in milk
inline constexpr const char* lactationNumberEdit = "lactationNumberEdit";  // lactation number
inline constexpr const char* calvingAgeEdit = "calvingAgeEdit";            // calving age, months
inline constexpr const char* calvingIntervalEdit = "calvingIntervalEdit";  // calving interval
inline constexpr const char* desiredGainEdit = "desiredGainEdit";          // desired gain, g/day
inline constexpr const char* gainFromModelCheck = "gainFromModelCheck";    // heifer: model gain
inline constexpr const char* calfWeightEdit = "calfWeightEdit";            // calf live weight, kg
inline constexpr const char* calfTemperatureEdit = "calfTemperatureEdit";  // calf temperature
inline constexpr const char* calfFeedingCombo = "calfFeedingCombo";        // calf feeding schedule
// Page 2, the yield.
inline constexpr const char* breedCombo = "breedCombo";                                  // breed list
inline constexpr const char* matureWeightEdit = "matureWeightEdit";                      // mature weight, kg
inline constexpr const char* matureWeightFromBreedCheck = "matureWeightFromBreedCheck";  // MW from breed
inline constexpr const char* calfBirthWeightEdit = "calfBirthWeightEdit";                // calf birth weight
inline constexpr const char* birthWeightFromMatureCheck = "birthWeightFromMatureCheck";  // CBW from MW
inline constexpr const char* milkYieldEdit = "milkYieldEdit";                            // milk, kg/day
inline constexpr const char* milkFatEdit = "milkFatEdit";                                // milk fat, %
inline constexpr const char* crudeProteinRadio = "crudeProteinRadio";                    // crude protein
inline constexpr const char* trueProteinRadio = "trueProteinRadio";                      // true protein
inline constexpr const char* milkProteinEdit = "milkProteinEdit";                        // milk protein, %
inline constexpr const char* lactoseEdit = "lactoseEdit";                                // lactose, %
// Page 3, management and environment.
inline constexpr const char* temperatureEdit = "temperatureEdit";                  // temperature, degrees C
inline constexpr const char* previousTemperatureEdit = "previousTemperatureEdit";  // previous temperature
inline constexpr const char* windSpeedEdit = "windSpeedEdit";                      // wind speed, km/h
inline constexpr const char* notGrazingRadio = "notGrazingRadio";                  // does not graze
inline constexpr const char* grazingRadio = "grazingRadio";                        // grazing
inline constexpr const char* topographyCombo = "topographyCombo";                  // topography
inline constexpr const char* distanceLabel = "distanceLabel";                  // label of the distance
inline constexpr const char* distanceEdit = "distanceEdit";                        // distance, m
inline constexpr const char* oneWayTripsEdit = "oneWayTripsEdit";                  // one-way trips a day
inline constexpr const char* coatConditionCombo = "coatConditionCombo";            // skin and hair
inline constexpr const char* heatStressCombo = "heatStressCombo";                  // heat stress
inline constexpr const char* hairDepthEdit = "hairDepthEdit";                      // hair depth, cm
inline constexpr const char* rationTdnCombo = "rationTdnCombo";                    // ration TDN (list or typed)
inline constexpr const char* roughageNdfCombo = "roughageNdfCombo";                // roughage NDF
inline constexpr const char* rationFatEdit = "rationFatEdit";                      // ration crude fat
inline constexpr const char* nightCoolingCombo = "nightCoolingCombo";              // cooler at night
// The two pages that are switched as a whole.
inline constexpr const char* yieldPage = "yieldPage";
inline constexpr const char* managementPage = "managementPage";
}  // namespace ctl

// The texts of the animal-type list, item 1 to 4.
inline constexpr std::array<const char*, 4> kDialogTypes = {"Lactating Cow", "Dry Cow", "Breeding Heifer",
                                                           "Calf/Veal"};
enum DialogType { kTypeLactating = 1, kTypeDry = 2, kTypeHeifer = 3, kTypeCalf = 4 };

// One control as the rules see it.
struct DialogControl {
  std::string text;                // an edit's or a combo box's text, a label's caption
  std::vector<std::string> items;  // a list's items
  int item = 0;                    // the selected item, from 1 (0: none)
  bool checked = false;            // a check box or radio button
  bool enabled = true;
};

class AnimalDialog : public dialogs::ModalLogic {
 public:
  static constexpr const char* kCaption = "Dairy Cattle Nutrient Requirements Estimate";
  static constexpr const char* kPastureDistance = "Distance between pasture and milking center (m):";
  static constexpr const char* kTravelledDistance = "Average distance traveled each day (m):";

  // Builds the three pages with their presets, recalls the remembered inputs of the active
  // problem (nrc01AnimalEntries to P3) and applies the enable rules of the type shown.
  explicit AnimalDialog(std::string caption = kCaption);

  const std::string& caption() const { return caption_; }
  // A control by name (every name of ctl above); an unknown name throws std::out_of_range.
  const DialogControl& control(std::string_view name) const;
  // The page (1 to 3) a control lies on; 0 for an unknown name.
  static int pageOf(std::string_view name);
  // Every control name, page by page in creation order.
  static const std::vector<const char*>& controlNames();
  // A control takes input: it and its page are enabled.
  bool takesInput(std::string_view name) const;
  // The page shown (1 to 3), and the control that is to get the focus (taken once).
  int page = 1;
  std::string takeFocusRequest();

  // The text of a list's selected item ("" when none is selected).
  std::string selectedText(std::string_view name) const;
  // The animal type as the list shows it, trimmed.
  std::string typeText() const;

  // --- user events ---------------------------------------------------------------------------
  // An edit's text changed (typed or pasted): the numeric edits keep digits, points (a ","
  // becomes ".") and a minus sign, which OK refuses outside the temperatures; the TDN box takes
  // any text.
  void editChanged(std::string_view name, std::string_view text);
  // A field gained or lost the focus; on leaving, its number text is normalised (normalNumber); a text
  // that is not a number stays as typed.
  void editFocusChanged(std::string_view name, bool gained);
  // A click on a check box or radio button (the rules turn it over or select it).
  void buttonClicked(std::string_view name);
  // The user selected item `item` (from 1) of a list.
  void select(std::string_view name, int item);
  // After a selection of the animal type: the rules and presets of a new type, and back on
  // the opening type the remembered inputs of all three pages.
  void animalTypeChanged();
  // After a selection of the breed: the weights that follow the breed when their boxes are ticked.
  void breedChanged();
  // OK: true when every required field of the type is filled and every number the type reads
  // lies in the range a real animal can have; then the inputs are remembered (rememberEntries),
  // animalBlockChanged is set and the result is 1. Otherwise the first field refused, page by page and
  // on each page in the order of the screen, whether empty or out of its range, has its page
  // shown and the message naming it and its range (showWarning); the field gets the focus, nothing is
  // stored and the dialog stays open with what was typed.
  bool okClicked();
  // The first number the shown type reads that lies outside its range, or nothing.
  std::optional<InputRefusal> refusedInput() const;
  // Cancel: result 0, nothing stored.
  void cancelClicked();
  int result() const { return result_; }

  // --- the steps of the design, public for the window and the tests ----------------------------
  void applyTypeRules();   // enable rules of the shown type
  void applyTypeDefaults();  // the same, with the presets of the type
  void rememberEntries();         // writes nrc01AnimalEntries to P3 from the controls
  void loadAnimalEntries();     // page 1 from nrc01AnimalEntries
  void loadBreedMilkEntries();     // page 2 from nrc01BreedMilkEntries
  void loadEnvironmentEntries();     // page 3 from nrc01EnvironmentEntries

 private:
  DialogControl& at(std::string_view name);
  void setText(std::string_view name, std::string_view text);
  void typeRules(bool presets);
  bool reads(std::string_view name) const;
  std::vector<std::string_view> requiredFields() const;
  // The first field OK refuses, in the order of the screen (empty and required, or a number
  // out of its range), or nothing.
  std::optional<InputRefusal> firstRefusal() const;
  void need(std::string_view name);

  std::string caption_;
  std::map<std::string, DialogControl, std::less<>> controls_;
  int selectedType = 0;
  int openingType = 0;
  std::string focus_;
  int result_ = 0;
};

// The animal the estimate reads from the dialog after OK, each input under the model's name:
// numbers by rt::Val, whole numbers cut toward zero, only what the type reads ("Calf/Veal"
// only the four calf inputs). MILKPROTEIN is the protein as entered, crude or true as
// TRUEPROTEIN says; modelInput (requirement_estimate.h) makes it true protein for the run.
Nrc2001Input readAnimal(const AnimalDialog& dialog);

// Shows the dialog and returns the animal read from it, or nothing after Cancel.
std::optional<Nrc2001Input> describeAnimal();

}  // namespace vexa::nrc2001
