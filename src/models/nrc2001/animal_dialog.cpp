// The dairy cattle input dialog as plain state: its controls, presets, filters and rules.
#include "models/nrc2001/animal_dialog.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "common/breeds.h"
#include "common/message_boxes.h"
#include "common/model_inputs.h"
#include "common/number_text.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::nrc2001 {

using namespace ctl;

namespace {

// How a control takes text: digits and points only, with a minus sign too (temperatures), or
// any text (the TDN box); the other kinds take no typed text.
enum class Kind { Edit, SignedEdit, ComboEdit, List, Check, Radio, Label, Page };

// One control's layout: page 1 to 3 and its kind; pageOf answers 0 for names not listed here,
// which callers treat as "no such control".
struct Spec {
  const char* name;
  int page;
  Kind kind;
  int decimals = -1;  // normalNumber decimals when the field is left; -1: kept as typed
};

// Every control, page by page in creation order.
constexpr Spec kSpecs[] = {
    {animalTypeCombo, 1, Kind::List},
    {ageEdit, 1, Kind::Edit, 0},
    {liveWeightEdit, 1, Kind::Edit, 0},
    {gestationDaysEdit, 1, Kind::Edit, 0},
    {conditionScoreEdit, 1, Kind::Edit, 0},
    {daysInMilkEdit, 1, Kind::Edit, 0},
    {lactationNumberEdit, 1, Kind::Edit, 0},
    {calvingAgeEdit, 1, Kind::Edit, 0},
    {calvingIntervalEdit, 1, Kind::Edit, 0},
    {desiredGainEdit, 1, Kind::Edit, 0},
    {gainFromModelCheck, 1, Kind::Check},
    {calfWeightEdit, 1, Kind::Edit, 1},
    {calfTemperatureEdit, 1, Kind::SignedEdit, 1},
    {calfFeedingCombo, 1, Kind::List},
    {yieldPage, 2, Kind::Page},
    {breedCombo, 2, Kind::List},
    {matureWeightEdit, 2, Kind::Edit, 0},
    {matureWeightFromBreedCheck, 2, Kind::Check},
    {calfBirthWeightEdit, 2, Kind::Edit, 1},
    {birthWeightFromMatureCheck, 2, Kind::Check},
    {milkYieldEdit, 2, Kind::Edit, 1},
    {milkFatEdit, 2, Kind::Edit, 2},
    {crudeProteinRadio, 2, Kind::Radio},
    {trueProteinRadio, 2, Kind::Radio},
    {milkProteinEdit, 2, Kind::Edit, 2},
    {lactoseEdit, 2, Kind::Edit, 2},
    {managementPage, 3, Kind::Page},
    {temperatureEdit, 3, Kind::SignedEdit, 0},
    {previousTemperatureEdit, 3, Kind::SignedEdit, 0},
    {windSpeedEdit, 3, Kind::Edit, 0},
    {notGrazingRadio, 3, Kind::Radio},
    {grazingRadio, 3, Kind::Radio},
    {topographyCombo, 3, Kind::List},
    {distanceLabel, 3, Kind::Label},
    {distanceEdit, 3, Kind::Edit, 0},
    {oneWayTripsEdit, 3, Kind::Edit, 0},
    {coatConditionCombo, 3, Kind::List},
    {heatStressCombo, 3, Kind::List},
    {hairDepthEdit, 3, Kind::Edit, 2},
    {rationTdnCombo, 3, Kind::ComboEdit},
    {roughageNdfCombo, 3, Kind::List},
    {rationFatEdit, 3, Kind::Edit},
    {nightCoolingCombo, 3, Kind::List},
};

// Linear search by string comparison; nullptr for a name not in kSpecs.
const Spec* specOf(std::string_view name) {
  for (const Spec& s : kSpecs)
    if (name == s.name) return &s;
  return nullptr;
}

// The fields of page 1 that every type but the calf enters, and the calf's own.
constexpr const char* kCowFields[] = {ageEdit, liveWeightEdit, gestationDaysEdit, conditionScoreEdit, calvingAgeEdit,
                                      calvingIntervalEdit};
// The calf's own inputs, enabled only while the calf is the shown type.
constexpr const char* kCalfFields[] = {calfWeightEdit, calfTemperatureEdit, calfFeedingCombo};
// The milk inputs, the two protein radio buttons included, enabled for the lactating cow alone.
constexpr const char* kMilkFields[] = {milkYieldEdit, milkFatEdit, milkProteinEdit, lactoseEdit, crudeProteinRadio,
                                       trueProteinRadio};

// The numeric inputs and the range a real animal can have. OK checks those the chosen type
// reads (`readAnimal`) and that take input; a weight derived from its box is not read.
constexpr ModelInput kInputs[] = {
    {ageEdit, "Age", 1, 300, "months"},
    {liveWeightEdit, "Live weight", 40, 1200, "kg"},
    {gestationDaysEdit, "Gestation period", 0, 283, "days"},
    {conditionScoreEdit, "Condition score", 1, 5},
    {daysInMilkEdit, "Milk production period", 0, 700, "days"},
    {lactationNumberEdit, "Number of lactation", 1, 15},
    {calvingAgeEdit, "Calving age", 15, 48, "months"},
    {calvingIntervalEdit, "Calving interval", 10, 24, "months"},
    {desiredGainEdit, "Desired weight gain", 0, 1500, "g/day"},
    {calfWeightEdit, "Calf live weight", 15, 200, "kg"},
    {calfTemperatureEdit, "Calf temperature", -40, 45, "°C"},
    {matureWeightEdit, "Adult weight", 300, 1100, "kg"},
    {calfBirthWeightEdit, "Calf birth weight", 15, 70, "kg"},
    {milkYieldEdit, "Milk yield", 0, 100, "kg/day"},
    {milkFatEdit, "Milk fat", 1.5, 9, "%"},
    {milkProteinEdit, "Milk protein", 1.5, 7, "%"},
    {lactoseEdit, "Lactose", 3, 6, "%"},
    {temperatureEdit, "Temperature", -40, 45, "°C"},
    {previousTemperatureEdit, "Previous temp.", -40, 40, "°C"},
    {windSpeedEdit, "Wind speed", 0, 100, "km/hour"},
    {distanceEdit, "Distance", 0, 10000, "m"},
    {oneWayTripsEdit, "One-way trip", 0, 10, "number/day"},
    {hairDepthEdit, "Bristle depth", 0, 5, "cm"},
    {rationTdnCombo, "Ration TDN rate", 30, 95, "%"},
    {rationFatEdit, "Ration Crude Fat rate", 0, 20, "%"},
};

// The calf schedules in item order; item 1, kCalfMilkBreeding, is the default the presets select.
const std::vector<std::string> kSchedules = {kCalfMilkBreeding, kCalfMilkFattening, kCalfMilkStarter,
                                             kCalfWeaned};
// Remembered breed entries store an item number, so this order must stay; item 4 is Holstein, the
// preset.
const std::vector<std::string> kBreeds = {"Ayrshire", "Brown Swiss", "Guernsey", "Holstein", "Jersey",
                                          "Milking Shorthorn"};

// The texts remembered check states are stored as; a recalled state is on only when it is exactly
// ".T.".
constexpr const char* kTrue = ".T.";
constexpr const char* kFalse = ".F.";
// The protein presets that follow the chosen radio button: crude 3.40, true 3.16.
constexpr const char* kCrudeProteinPreset = "3.40";
constexpr const char* kTrueProteinPreset = "3.16";

std::string logical(bool on) { return on ? kTrue : kFalse; }

// A remembered item, or nothing past the end of a list shorter than its layout.
const std::string* itemOf(const std::vector<std::string>& list, std::size_t position) {
  // 1-based; position 0 or past the end gives nullptr.
  return position >= 1 && position <= list.size() ? &list[position - 1] : nullptr;
}

// Val reads the number and the cast truncates it: "2.7" gives item 2; anything below 1 or above
// 1000 gives 0.
int itemNumber(const std::string& text) {
  const double v = rt::Val(text);
  return v >= 1 && v <= 1000 ? static_cast<int>(v) : 0;
}

// Selects the remembered item number of a list (digits, as a problem file keeps them); a number
// that names no item leaves the list as it is.
void selectRemembered(DialogControl& list, const std::string& text) {
  const int item = itemNumber(text);
  // Item 0 from a bad text fails this test too, so the list keeps its selection.
  if (item >= 1 && item <= static_cast<int>(list.items.size())) list.item = item;
}

// A number as the model's fields hold it; a value beyond single precision is held at its limit.
float number(const std::string& text) {
  // Out-of-range values are clamped, so a huge typed number becomes FLT_MAX rather than
  // overflowing the float.
  return static_cast<float>(std::clamp(rt::Val(text), -double(FLT_MAX), double(FLT_MAX)));
}

// A whole number cut toward zero, as normalNumber with 0 decimals cuts it.
int whole(const std::string& text) {
  // Truncates before clamping: "-2.9" gives -2, "283.7" gives 283.
  return static_cast<int>(std::clamp(std::trunc(rt::Val(text)), double(INT_MIN), double(INT_MAX)));
}

}  // namespace

// Order matters: every control is created first so at() and control() find it, then each page gets
// its presets, then the remembered entries overwrite them. selectedType and openingType are taken
// after the animal entries are loaded, so a remembered type counts as the one the dialog opened
// with.
AnimalDialog::AnimalDialog(std::string caption) : ModalLogic("NRDCATLE2001"), caption_(std::move(caption)) {
  // operator[] default-constructs an entry for each listed control.
  for (const Spec& s : kSpecs) controls_[s.name];
  const problem::ActiveProblem& p = problem::activeProblem();

  // Page 1 (its finishSetup).
  at(animalTypeCombo).items.assign(kDialogTypes.begin(), kDialogTypes.end());
  // The lactating cow is the preset type.
  at(animalTypeCombo).item = kTypeLactating;
  setText(calvingAgeEdit, "24");
  setText(calvingIntervalEdit, "12");
  setText(conditionScoreEdit, "3");
  at(calfFeedingCombo).items = kSchedules;
  at(calfFeedingCombo).item = 1;
  setText(calfTemperatureEdit, "20.0");
  // The calf inputs and the heifer's gain start disabled; applyTypeRules at the end enables
  // whatever the shown type uses.
  for (const char* n : {desiredGainEdit, gainFromModelCheck, calfWeightEdit, calfTemperatureEdit, calfFeedingCombo})
    at(n).enabled = false;
  // Each remembered list is loaded only when it was stored, so a new problem keeps the presets.
  if (!p.nrc01AnimalEntries.empty()) loadAnimalEntries();
  selectedType = at(animalTypeCombo).item;
  openingType = selectedType;

  // Page 2.
  at(breedCombo).items = kBreeds;
  at(breedCombo).item = 4;  // Holstein
  at(crudeProteinRadio).checked = true;
  setText(milkProteinEdit, kCrudeProteinPreset);
  setText(lactoseEdit, "4.60");
  // loadBreedMilkEntries restores the milk values only when the type item, already taken from the
  // animal entries, is the lactating cow.
  if (!p.nrc01BreedMilkEntries.empty()) loadBreedMilkEntries();

  // Page 3.
  setText(temperatureEdit, "20");
  setText(previousTemperatureEdit, "20");
  at(notGrazingRadio).checked = true;
  at(topographyCombo).items = {kFlatTerrain, kHilly};
  at(topographyCombo).item = 1;
  at(coatConditionCombo).items.assign(kCoatConditions.begin(), kCoatConditions.end());
  at(coatConditionCombo).item = 1;
  setText(windSpeedEdit, "1");
  at(heatStressCombo).items.assign(kHeatStressTexts.begin(), kHeatStressTexts.end());
  at(heatStressCombo).item = 1;
  at(nightCoolingCombo).items = {"No", "Yes"};
  at(nightCoolingCombo).item = 1;
  setText(hairDepthEdit, "0.5");
  at(rationTdnCombo).items = {"50", "55", "60", "65", "70", "75", "80", "85", "90"};
  at(rationTdnCombo).item = 3;
  // Set directly rather than through setText, which would find "60" as item 3 anyway.
  at(rationTdnCombo).text = "60";
  at(roughageNdfCombo).items = {"15", "16", "17", "18", "19"};
  at(roughageNdfCombo).item = 3;
  setText(rationFatEdit, "3");
  // The pasture wording suits the preset lactating cow; typeRules switches it for other types.
  at(distanceLabel).text = kPastureDistance;
  // The heifer-only and grazing inputs start disabled; grazing is off by preset.
  for (const char* n : {previousTemperatureEdit, windSpeedEdit, topographyCombo, distanceEdit, oneWayTripsEdit})
    at(n).enabled = false;
  if (!p.nrc01EnvironmentEntries.empty()) loadEnvironmentEntries();

  // The dialog's finishSetup: page 1 in front, the enable rules of the type shown.
  page = 1;
  // Rules without presets: only enabled states change, so loaded values survive.
  applyTypeRules();
}

const DialogControl& AnimalDialog::control(std::string_view name) const {
  const auto it = controls_.find(name);
  // Any name not created in the constructor throws std::out_of_range.
  if (it == controls_.end()) throw std::out_of_range("no control " + std::string(name));
  return it->second;
}

DialogControl& AnimalDialog::at(std::string_view name) {
  // Safe to cast away const because this overload is only reachable on a non-const dialog.
  return const_cast<DialogControl&>(std::as_const(*this).control(name));
}

int AnimalDialog::pageOf(std::string_view name) {
  const Spec* s = specOf(name);
  return s ? s->page : 0;
}

const std::vector<const char*>& AnimalDialog::controlNames() {
  // Built once on first call, in kSpecs order.
  static const std::vector<const char*> names = [] {
    std::vector<const char*> list;
    for (const Spec& s : kSpecs) list.push_back(s.name);
    return list;
  }();
  return names;
}

bool AnimalDialog::takesInput(std::string_view name) const {
  const int pg = pageOf(name);
  // A disabled control takes no input; on pages 2 and 3, a disabled page blocks every control on
  // it.
  if (pg == 0 || !control(name).enabled) return false;
  if (pg == 2) return control(yieldPage).enabled;
  if (pg == 3) return control(managementPage).enabled;
  return true;
}

// Hands out the pending focus request and clears it; empty when none is pending.
std::string AnimalDialog::takeFocusRequest() { return std::exchange(focus_, std::string()); }

std::string AnimalDialog::selectedText(std::string_view name) const {
  const DialogControl& c = control(name);
  // Item 0 (nothing selected) or an item past the list gives an empty text.
  return c.item >= 1 && c.item <= static_cast<int>(c.items.size()) ? c.items[static_cast<std::size_t>(c.item - 1)]
                                                                    : std::string();
}

std::string AnimalDialog::typeText() const { return rt::AllTrim(selectedText(animalTypeCombo)); }

// Edits are normalised by modelTyping; an editable combo keeps the text as given and syncs its
// item, so "60" selects item 3 and "62" selects item 0.
void AnimalDialog::setText(std::string_view name, std::string_view text) {
  const Spec* s = specOf(name);
  DialogControl& c = at(name);
  if (!s) return;
  switch (s->kind) {
    case Kind::Edit:
    case Kind::SignedEdit: c.text = modelTyping(text); break;
    case Kind::ComboEdit: {
      c.text = std::string(text);
      const auto it = std::find(c.items.begin(), c.items.end(), c.text);
      c.item = it == c.items.end() ? 0 : static_cast<int>(it - c.items.begin()) + 1;
      break;
    }
    default: c.text = std::string(text); break;
  }
}

// --- user events ---------------------------------------------------------------------------

void AnimalDialog::editChanged(std::string_view name, std::string_view text) {
  // Ignores unknown names, controls that take no input, and kinds that take no typed text.
  const Spec* s = specOf(name);
  if (!s || !takesInput(name)) return;
  if (s->kind == Kind::Edit || s->kind == Kind::SignedEdit || s->kind == Kind::ComboEdit) setText(name, text);
}

void AnimalDialog::editFocusChanged(std::string_view name, bool gained) {
  const Spec* s = specOf(name);
  // Acts only when the field loses focus.
  if (!s || gained) return;
  DialogControl& c = at(name);
  // A blank condition score comes back as 3 before the decimals are applied.
  if (name == conditionScoreEdit && rt::IsBlank(c.text)) setText(name, "3");
  // Fields with decimals are formatted by modelLeaving when left.
  if (s->decimals >= 0) setText(name, modelLeaving(c.text, static_cast<unsigned>(s->decimals)));
  if (name == rationFatEdit || name == rationTdnCombo) {
    // The two inputs kept as typed still hold a number with a point: a remembered item never
    // carries a comma, and the reader's Val stops at one.
    setText(name, rt::StrTran(rt::AllTrim(c.text), ",", "."));
  }
  // Blank TDN or NDF falls back to item 1: the TDN combo is judged by its typed text, the NDF list
  // by its selected item; the TDN text then becomes "50".
  if ((name == rationTdnCombo || name == roughageNdfCombo) && rt::IsBlank(s->kind == Kind::List ? selectedText(name) : c.text)) {
    c.item = 1;
    if (s->kind == Kind::ComboEdit) c.text = c.items.front();
  }
}

void AnimalDialog::buttonClicked(std::string_view name) {
  // A disabled control or one on a disabled page ignores the click.
  if (!takesInput(name)) return;
  // Keeps each pair of radio buttons exclusive.
  auto choose = [this](const char* on, const char* off) {
    at(on).checked = true;
    at(off).checked = false;
  };
  if (name == gainFromModelCheck) {
    DialogControl& box = at(name);
    box.checked = !box.checked;
    // Ticking "gain from model" empties a typed desired gain; unticking leaves the box empty.
    if (box.checked && !rt::IsBlank(control(desiredGainEdit).text)) setText(desiredGainEdit, "");
  } else if (name == matureWeightFromBreedCheck) {
    DialogControl& box = at(name);
    box.checked = !box.checked;
    // The breed's weight is written with 0 decimals here, while breedChanged writes it with 2.
    if (box.checked) setText(matureWeightEdit, rt::Str(matureWeightOfBreed(selectedText(breedCombo)), 6, 0));
  } else if (name == birthWeightFromMatureCheck) {
    DialogControl& box = at(name);
    box.checked = !box.checked;
    // The birth weight is derived only when a mature weight is present, from the box's current
    // text.
    if (box.checked && !rt::IsBlank(control(matureWeightEdit).text))
      setText(calfBirthWeightEdit, rt::Str(calfBirthWeightFromMatureWeight(rt::Val(control(matureWeightEdit).text)), 6, 1));
  } else if (name == crudeProteinRadio) {
    choose(crudeProteinRadio, trueProteinRadio);
    setText(milkProteinEdit, kCrudeProteinPreset);
  } else if (name == trueProteinRadio) {
    choose(trueProteinRadio, crudeProteinRadio);
    setText(milkProteinEdit, kTrueProteinPreset);
  } else if (name == grazingRadio) {
    choose(grazingRadio, notGrazingRadio);
    at(topographyCombo).enabled = true;
    at(distanceEdit).enabled = true;
    // Trips are enabled only when the shown type text equals kLactatingCow; topography and
    // distance are enabled for every grazing type.
    at(oneWayTripsEdit).enabled = typeText() == kLactatingCow;
  } else if (name == notGrazingRadio) {
    choose(notGrazingRadio, grazingRadio);
    // Values typed into the grazing inputs stay; they are only disabled.
    for (const char* n : {topographyCombo, distanceEdit, oneWayTripsEdit}) at(n).enabled = false;
  }
}

void AnimalDialog::select(std::string_view name, int item) {
  const Spec* s = specOf(name);
  // Only lists and editable combos that take input can be selected; an item outside the list is
  // ignored.
  if (!s || (s->kind != Kind::List && s->kind != Kind::ComboEdit) || !takesInput(name)) return;
  DialogControl& c = at(name);
  if (item < 1 || item > static_cast<int>(c.items.size())) return;
  c.item = item;
  // An editable combo's text follows the chosen item.
  if (s->kind == Kind::ComboEdit) c.text = c.items[static_cast<std::size_t>(item - 1)];
}

void AnimalDialog::animalTypeChanged() {
  const int selected = control(animalTypeCombo).item;
  // Runs only when the item really changed, so a repeated notice with the same item keeps the
  // typed values.
  if (selected == selectedType) return;
  selectedType = selected;
  applyTypeDefaults();
  // Presets first; then, when back on the opening type, the remembered entries reload over them.
  if (selectedType != openingType) return;
  // Back on the type the dialog opened with: what was accepted last comes back.
  const problem::ActiveProblem& p = problem::activeProblem();
  if (!p.nrc01AnimalEntries.empty()) loadAnimalEntries();
  if (!p.nrc01BreedMilkEntries.empty()) loadBreedMilkEntries();
  if (!p.nrc01EnvironmentEntries.empty()) loadEnvironmentEntries();
}

void AnimalDialog::breedChanged() {
  const std::string breed = selectedText(breedCombo);
  // The mature weight is rewritten first, so the birth weight below is derived from the new
  // breed's weight.
  if (control(matureWeightFromBreedCheck).checked) setText(matureWeightEdit, rt::Str(matureWeightOfBreed(breed), 6, 2));
  if (control(birthWeightFromMatureCheck).checked && !rt::IsBlank(control(matureWeightEdit).text))
    setText(calfBirthWeightEdit, rt::Str(calfBirthWeightFromMatureWeight(rt::Val(control(matureWeightEdit).text)), 6, 2));
}

// --- type rules ----------------------------------------------------------------------------

void AnimalDialog::applyTypeRules() { typeRules(false); }
void AnimalDialog::applyTypeDefaults() { typeRules(true); }

// With presets false only enabled states and the distance label change; with presets true the
// type's inputs also go back to their preset values.
void AnimalDialog::typeRules(bool presets) {
  const std::string type = typeText();
  // kTypeCalf and the other type numbers are 1-based items, hence the -1.
  const bool calf = type == kDialogTypes[kTypeCalf - 1];
  const bool lactating = type == kDialogTypes[kTypeLactating - 1];
  const bool heifer = type == kDialogTypes[kTypeHeifer - 1];
  auto presetAnimalDescriptionPage = [&] {
    for (const char* n : {ageEdit, liveWeightEdit, gestationDaysEdit, daysInMilkEdit, lactationNumberEdit}) setText(n, "");
    setText(conditionScoreEdit, "3");
    setText(calvingAgeEdit, "24");
    setText(calvingIntervalEdit, "12");
    at(gainFromModelCheck).checked = false;
  };
  auto presetCalf = [&] {
    setText(calfWeightEdit, "");
    setText(calfTemperatureEdit, "20.0");
    at(calfFeedingCombo).item = 1;
  };

  // Step 1: page 1 and the other two pages as a whole.
  if (calf) {
    for (const char* n : kCalfFields) at(n).enabled = true;
    at(desiredGainEdit).enabled = true;
    at(gainFromModelCheck).enabled = false;
    for (const char* n : kCowFields) at(n).enabled = false;
    // The calf has no lactation, so days in milk and lactation number are off.
    at(daysInMilkEdit).enabled = at(lactationNumberEdit).enabled = false;
    at(yieldPage).enabled = at(managementPage).enabled = false;
    if (presets) {
      presetAnimalDescriptionPage();  // a desired gain typed before stays
      presetCalf();
    }
    // The calf's first input gets the focus.
    focus_ = desiredGainEdit;
  } else {
    // Only when leaving the calf (its inputs still enabled) are the calf presets restored and its
    // inputs disabled.
    if (control(calfWeightEdit).enabled) {
      if (presets) presetCalf();
      for (const char* n : kCalfFields) at(n).enabled = false;
    }
    at(yieldPage).enabled = at(managementPage).enabled = true;
    for (const char* n : kCowFields) at(n).enabled = true;
    // Days in milk and lactation number belong to the lactating cow.
    at(daysInMilkEdit).enabled = at(lactationNumberEdit).enabled = lactating;
    at(desiredGainEdit).enabled = at(gainFromModelCheck).enabled = heifer;
    if (presets) {
      presetAnimalDescriptionPage();
      setText(desiredGainEdit, "");
    }

    // Step 2: the milk fields of page 2 and the pasture fields of page 3.
    for (const char* n : kMilkFields) at(n).enabled = lactating;
    at(distanceLabel).text = lactating ? kPastureDistance : kTravelledDistance;
    // Trips follow the type only while grazing; when not grazing they stay disabled.
    if (control(grazingRadio).checked) at(oneWayTripsEdit).enabled = lactating;
    if (presets) {
      setText(milkYieldEdit, "");
      setText(milkFatEdit, "");
      setText(milkProteinEdit, kCrudeProteinPreset);
      setText(lactoseEdit, "4.60");
      at(crudeProteinRadio).checked = true;
      at(trueProteinRadio).checked = false;
    }
  }

  // Step 3: previous temperature and wind speed are the heifer's.
  at(previousTemperatureEdit).enabled = at(windSpeedEdit).enabled = heifer;
  if (presets) {
    setText(previousTemperatureEdit, "20");
    setText(windSpeedEdit, "1");
  }
}

// --- OK ------------------------------------------------------------------------------------

void AnimalDialog::need(std::string_view name) {
  // Brings the field's page to the front and asks for the focus there; the window collects the
  // request through takeFocusRequest.
  page = pageOf(name);
  focus_ = std::string(name);
}

// The fields the shown type must have filled.
std::vector<std::string_view> AnimalDialog::requiredFields() const {
  const std::string type = typeText();
  auto empty = [this](const char* n) { return rt::IsBlank(control(n).text); };
  const bool lactating = type == kDialogTypes[kTypeLactating - 1];
  const bool dry = type == kDialogTypes[kTypeDry - 1];
  const bool heifer = type == kDialogTypes[kTypeHeifer - 1];
  // The calf needs only its gain, weight and temperature; the feeding schedule is a list and
  // always has an item.
  if (type == kDialogTypes[kTypeCalf - 1]) return {desiredGainEdit, calfWeightEdit, calfTemperatureEdit};
  // An unknown type requires nothing.
  if (!lactating && !dry && !heifer) return {};

  // Page 1.
  std::vector<std::string_view> required = {ageEdit, liveWeightEdit, conditionScoreEdit, gestationDaysEdit, calvingAgeEdit,
                                            calvingIntervalEdit};
  if (lactating) required.insert(required.end(), {daysInMilkEdit, lactationNumberEdit});
  if (heifer && !control(gainFromModelCheck).checked) required.push_back(desiredGainEdit);

  // Page 2: a weight its box derives may stay empty, and the page's requirements end there.
  bool pageDone = false;
  // Stops at the first ticked box whose weight is still empty: with the breed box ticked and no
  // mature weight, neither the birth weight nor the milk inputs are required. An unticked box
  // always requires its weight.
  for (const auto& [field, box] : {std::pair{matureWeightEdit, matureWeightFromBreedCheck}, {calfBirthWeightEdit, birthWeightFromMatureCheck}}) {
    if (pageDone) continue;
    if (!control(box).checked) required.push_back(field);
    else if (empty(field)) pageDone = true;
  }
  if (!pageDone && lactating) required.insert(required.end(), {milkYieldEdit, milkFatEdit, milkProteinEdit, lactoseEdit});

  // Page 3.
  required.push_back(temperatureEdit);
  // Page 3 by case: the heifer needs four inputs; any other type not grazing needs the ration fat;
  // a grazing lactating cow needs distance and trips; a grazing dry cow needs the distance alone.
  if (heifer) required.insert(required.end(), {previousTemperatureEdit, windSpeedEdit, hairDepthEdit, rationFatEdit});
  else if (!control(grazingRadio).checked) required.push_back(rationFatEdit);
  else if (lactating) required.insert(required.end(), {distanceEdit, oneWayTripsEdit});
  else required.push_back(distanceEdit);
  return required;
}

// Whether the shown type reads an input (as readAnimal reads it) and the input takes text.
bool AnimalDialog::reads(std::string_view name) const {
  // An input that takes no text is never read, whatever the type.
  if (!takesInput(name)) return false;
  const std::string type = typeText();
  const auto in = [&](std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
  };
  if (type == kDialogTypes[kTypeCalf - 1]) return in({calfWeightEdit, calfTemperatureEdit, desiredGainEdit});
  // Outside the calf, the calf inputs are never read.
  if (in({calfWeightEdit, calfTemperatureEdit})) return false;
  if (name == desiredGainEdit) return type == kDialogTypes[kTypeHeifer - 1] && !control(gainFromModelCheck).checked;
  if (in({daysInMilkEdit, lactationNumberEdit, milkYieldEdit, milkFatEdit, milkProteinEdit, lactoseEdit}))
    return type == kDialogTypes[kTypeLactating - 1];
  // A weight derived from its ticked box is not read, so it escapes the range check.
  if (name == matureWeightEdit) return !control(matureWeightFromBreedCheck).checked;
  if (name == calfBirthWeightEdit) return !control(birthWeightFromMatureCheck).checked;
  if (in({distanceEdit, oneWayTripsEdit})) return control(grazingRadio).checked;
  return true;
}

std::optional<InputRefusal> AnimalDialog::refusedInput() const {
  // Range-checks only the inputs the shown type reads; any other input is skipped.
  return firstRefusedInput(kInputs, [this](const ModelInput& i) -> std::optional<std::string> {
    if (!reads(i.control)) return std::nullopt;
    return control(i.control).text;
  });
}

std::optional<InputRefusal> AnimalDialog::firstRefusal() const {
  const std::vector<std::string_view> required = requiredFields();
  // The required test also goes to firstRefusedInput as its third argument, so it learns which
  // checked inputs are required.
  const auto isRequired = [&](const ModelInput& i) {
    return std::find(required.begin(), required.end(), std::string_view(i.control)) != required.end();
  };
  // kInputs lists the fields page by page, each page in the order its Tab key visits them.
  return firstRefusedInput(
      kInputs,
      [&](const ModelInput& i) -> std::optional<std::string> {
        // An input is checked when it is required or read; only inputs that are neither are
        // skipped.
        if (!isRequired(i) && !reads(i.control)) return std::nullopt;
        return control(i.control).text;
      },
      isRequired);
}

// On the first refusal the dialog moves to the field, warns and stays open; only a clean pass
// stores the entries, flags the animal block as changed and sets the result to 1.
bool AnimalDialog::okClicked() {
  if (const std::optional<InputRefusal> refused = firstRefusal()) {
    need(refused->control);
    showWarning(refused->message);
    return false;
  }
  rememberEntries();
  problem::activeProblem().animalBlockChanged = true;
  result_ = 1;
  return true;
}

// Cancel leaves the remembered entries of the problem as they were.
void AnimalDialog::cancelClicked() { result_ = 0; }

// --- remembered inputs ---------------------------------------------------------------------

void AnimalDialog::rememberEntries() {
  // Commas become points so the stored texts read back as numbers.
  auto text = [this](const char* n) { return rt::StrTran(control(n).text, ",", "."); };
  // Lists are remembered by item number, as selectRemembered expects.
  auto itemText = [this](const char* n) { return std::to_string(control(n).item); };
  auto state = [this](const char* n) { return logical(control(n).checked); };
  problem::ActiveProblem& p = problem::activeProblem();
  const int type = control(animalTypeCombo).item;

  // Fourteen slots; those of another type stay empty strings.
  std::vector<std::string> animalEntries(14);
  animalEntries[0] = std::to_string(type);
  // Stored for every type, lactation fields included; loadAnimalEntries reads back positions 2 to
  // 9 in the same order.
  const char* always[] = {ageEdit,    liveWeightEdit,    gestationDaysEdit,    conditionScoreEdit,
                          daysInMilkEdit, lactationNumberEdit, calvingAgeEdit, calvingIntervalEdit};
  for (std::size_t i = 0; i < std::size(always); ++i) animalEntries[i + 1] = text(always[i]);
  // Heifer gain at positions 10–11 and calf inputs at 12–14 (indices 9–13).
  if (type == kTypeHeifer) {
    animalEntries[9] = text(desiredGainEdit);
    animalEntries[10] = state(gainFromModelCheck);
  }
  if (type == kTypeCalf) {
    animalEntries[11] = text(calfWeightEdit);
    animalEntries[12] = text(calfTemperatureEdit);
    animalEntries[13] = itemText(calfFeedingCombo);
  }
  p.nrc01AnimalEntries = std::move(animalEntries);
  // Eleven positions; loadBreedMilkEntries reads them by the same numbers, the true-protein state
  // being position 9.
  p.nrc01BreedMilkEntries = {itemText(breedCombo),     text(matureWeightEdit),     state(matureWeightFromBreedCheck),
                  text(calfBirthWeightEdit),       state(birthWeightFromMatureCheck), text(milkYieldEdit),
                  text(milkFatEdit),        state(crudeProteinRadio), state(trueProteinRadio),
                  text(milkProteinEdit),    text(lactoseEdit)};
  // Fifteen positions; the grazing state is position 5, the TDN combo is kept as its typed text.
  p.nrc01EnvironmentEntries = {text(temperatureEdit),       text(previousTemperatureEdit),    text(windSpeedEdit),
                  state(notGrazingRadio),  state(grazingRadio),  itemText(topographyCombo),
                  text(distanceEdit),   text(oneWayTripsEdit),   itemText(coatConditionCombo),
                  itemText(heatStressCombo),  text(hairDepthEdit),   text(rationTdnCombo),
                  itemText(roughageNdfCombo),  text(rationFatEdit),      itemText(nightCoolingCombo)};
}

namespace {

// The recall of one page: texts, check states and list items from a remembered list, reading
// nothing past its end (a damaged file's short list leaves the missing inputs as they are).
struct Recall {
  // Holds the list by reference; it must outlive the Recall.
  const std::vector<std::string>& list;

  bool has(std::size_t position) const { return itemOf(list, position) != nullptr; }
  // Valid only after has() confirmed the position.
  const std::string& text(std::size_t position) const { return *itemOf(list, position); }
  // Only the exact text ".T." is on; anything else is off.
  bool logic(std::size_t position) const { return text(position) == kTrue; }
};

}  // namespace

void AnimalDialog::loadAnimalEntries() {
  const Recall r{problem::activeProblem().nrc01AnimalEntries};
  int type = 0;
  // A missing or invalid type entry leaves type 0, so no type-specific entry is recalled.
  if (r.has(1)) {
    type = itemNumber(r.text(1));
    selectRemembered(at(animalTypeCombo), r.text(1));
  }
  const char* fields[] = {ageEdit,    liveWeightEdit,    gestationDaysEdit,    conditionScoreEdit,
                          daysInMilkEdit, lactationNumberEdit, calvingAgeEdit, calvingIntervalEdit};
  for (std::size_t i = 0; i < std::size(fields); ++i)
    if (r.has(i + 2)) setText(fields[i], r.text(i + 2));
  if (type == kTypeHeifer) {
    if (r.has(10)) setText(desiredGainEdit, r.text(10));
    if (r.has(11)) at(gainFromModelCheck).checked = r.logic(11);
    // A remembered heifer re-enables its gain inputs directly, before any type rules run.
    at(desiredGainEdit).enabled = at(gainFromModelCheck).enabled = true;
  }
  if (type == kTypeCalf) {
    if (r.has(12)) setText(calfWeightEdit, r.text(12));
    if (r.has(13)) setText(calfTemperatureEdit, r.text(13));
    if (r.has(14)) selectRemembered(at(calfFeedingCombo), r.text(14));
  }
}

void AnimalDialog::loadBreedMilkEntries() {
  const Recall r{problem::activeProblem().nrc01BreedMilkEntries};
  auto listItem = [&](const char* name, std::size_t position) {
    if (r.has(position)) selectRemembered(at(name), r.text(position));
  };
  listItem(breedCombo, 1);
  if (r.has(2)) setText(matureWeightEdit, r.text(2));
  if (r.has(3)) at(matureWeightFromBreedCheck).checked = r.logic(3);
  if (r.has(4)) setText(calfBirthWeightEdit, r.text(4));
  if (r.has(5)) at(birthWeightFromMatureCheck).checked = r.logic(5);
  // The milk values come back only for a lactating cow as currently selected, which relies on the
  // animal entries having been loaded first.
  if (control(animalTypeCombo).item != kTypeLactating) return;
  if (r.has(6)) setText(milkYieldEdit, r.text(6));
  if (r.has(7)) setText(milkFatEdit, r.text(7));
  // Position 8, the crude-protein state, is not read; position 9 decides both radio buttons.
  if (r.has(9)) {
    // One of the two protein bases is always selected: true protein when item 9 says so.
    const bool trueProtein = r.logic(9);
    at(trueProteinRadio).checked = trueProtein;
    at(crudeProteinRadio).checked = !trueProtein;
  }
  if (r.has(10)) setText(milkProteinEdit, r.text(10));
  if (r.has(11)) setText(lactoseEdit, r.text(11));
}

void AnimalDialog::loadEnvironmentEntries() {
  const Recall r{problem::activeProblem().nrc01EnvironmentEntries};
  auto listItem = [&](const char* name, std::size_t position) {
    if (r.has(position)) selectRemembered(at(name), r.text(position));
  };
  if (r.has(1)) setText(temperatureEdit, r.text(1));
  if (r.has(2)) setText(previousTemperatureEdit, r.text(2));
  if (r.has(3)) setText(windSpeedEdit, r.text(3));
  // Position 4 is not read; position 5 decides both grazing radio buttons.
  if (r.has(5)) {
    // One of the two grazing choices is always selected: grazing when item 5 says so.
    const bool grazing = r.logic(5);
    at(grazingRadio).checked = grazing;
    at(notGrazingRadio).checked = !grazing;
  }
  listItem(topographyCombo, 6);
  if (r.has(7)) setText(distanceEdit, r.text(7));
  if (r.has(8)) setText(oneWayTripsEdit, r.text(8));
  listItem(coatConditionCombo, 9);
  listItem(heatStressCombo, 10);
  if (r.has(11)) setText(hairDepthEdit, r.text(11));
  // Through setText so the TDN combo's item matches the recalled text.
  if (r.has(12)) setText(rationTdnCombo, r.text(12));
  listItem(roughageNdfCombo, 13);
  if (r.has(14)) setText(rationFatEdit, r.text(14));
  listItem(nightCoolingCombo, 15);
}

// --- the estimate's reading ----------------------------------------------------------------

Nrc2001Input readAnimal(const AnimalDialog& d) {
  // Reads the stored control texts whether or not a control is enabled; inputsReadForType later
  // drops what the type does not use.
  auto text = [&](const char* n) { return d.control(n).text; };
  auto num = [&](const char* n) { return number(text(n)); };
  auto checked = [&](const char* n) { return d.control(n).checked; };
  Nrc2001Input in;
  const std::string type = d.typeText();
  // The calf returns early with only its five inputs set.
  if (type == kDialogTypes[kTypeCalf - 1]) {
    in.ANIMALTYPE = kYoungCalf;
    in.CALFBW = num(calfWeightEdit);
    in.CALFTEMP = num(calfTemperatureEdit);
    in.ADG = num(desiredGainEdit);
    in.CALFFEEDING = d.selectedText(calfFeedingCombo);
    return in;
  }
  // Page 1.
  in.AGE = num(ageEdit);
  in.BW = num(liveWeightEdit);
  // Whole-number inputs are truncated: "150.9" days gives 150.
  in.DAYSPREG = whole(text(gestationDaysEdit));
  in.BCS = whole(text(conditionScoreEdit));
  in.AGEFIRSTCALV = num(calvingAgeEdit);
  in.CALVINT = num(calvingIntervalEdit);
  // Page 2: the model takes the breed's weights itself when the boxes are ticked.
  in.MW = num(matureWeightEdit);
  in.MWFROMBREED = checked(matureWeightFromBreedCheck);
  in.CBW = num(calfBirthWeightEdit);
  in.CBWFROMMW = checked(birthWeightFromMatureCheck);
  in.BREED = d.selectedText(breedCombo);
  // Page 3.
  in.TEMP = num(temperatureEdit);
  in.PREVTEMP = num(previousTemperatureEdit);
  in.WINDSPEED = num(windSpeedEdit);
  // NDF comes from the selected item, TDN from the combo's typed text.
  in.FORAGENDF = number(d.selectedText(roughageNdfCombo));
  in.DIETFAT = num(rationFatEdit);
  in.DIETTDN = number(d.control(rationTdnCombo).text);
  in.GRAZING = checked(grazingRadio);
  if (in.GRAZING) {
    in.TOPOGRAPHY = d.selectedText(topographyCombo);
    in.DISTANCE = num(distanceEdit);
    // A negative trip count becomes 0 before the unsigned cast.
    in.TRIPS = static_cast<unsigned>(std::max(0, whole(text(oneWayTripsEdit))));
  }
  in.COATCOND = d.selectedText(coatConditionCombo);
  in.HEATSTRESS = d.selectedText(heatStressCombo);
  in.HAIRDEPTH = num(hairDepthEdit);
  in.NIGHTCOOL = d.selectedText(nightCoolingCombo) != "No";
  // By type.
  if (type == kDialogTypes[kTypeHeifer - 1]) {
    in.ANIMALTYPE = kReplacementHeifer;
    in.ADG = num(desiredGainEdit);
    in.ADGFROMMODEL = checked(gainFromModelCheck);
  } else if (type == kDialogTypes[kTypeLactating - 1]) {
    in.ANIMALTYPE = kLactatingCow;
    in.DIM = whole(text(daysInMilkEdit));
    in.LACTNUM = whole(text(lactationNumberEdit));
    in.MILK = num(milkYieldEdit);
    in.MILKFAT = num(milkFatEdit);
    in.MILKPROTEIN = num(milkProteinEdit);
    in.TRUEPROTEIN = checked(trueProteinRadio);
    in.MILKLACTOSE = num(lactoseEdit);
  } else if (type == kDialogTypes[kTypeDry - 1]) {
    // An unknown type text leaves ANIMALTYPE at its default, which checkNrc2001Input refuses
    // unless it is one of the four types.
    in.ANIMALTYPE = kDryCow;
  }
  return in;
}

std::optional<Nrc2001Input> describeAnimal() {
  AnimalDialog dialog;
  // No animal unless the modal run returns 1 and the dialog's own result is 1 as well.
  if (prompter().runModal(dialog) != 1 || dialog.result() != 1) return std::nullopt;
  return readAnimal(dialog);
}

}  // namespace vexa::nrc2001
