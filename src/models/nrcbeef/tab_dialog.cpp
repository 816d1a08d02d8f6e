/*
 * Gathers a beef animal's description across up to four tab pages and returns it as
 * BeefPageValues. One spec table drives the dialog: it creates the controls map, sets how each
 * control's text is normalised while typing and on leaving, and tells handlers which page a
 * control lives on. The constructor fills each page's defaults, then overwrites them from entries
 * stored on the active problem, but only when the stored animal type matches this dialog's type.
 * Breed picks go into three process-wide counters that set the lactation page's calf birth weight
 * and peak milk yield. OK first settles every field, then checks blanks and ranges, then writes
 * the entries back to the problem. The small live weight dialog estimates weight from body length
 * and heart girth.
 */
#include "models/nrcbeef/tab_dialog.h"

#include <algorithm>
#include <optional>

#include "common/message_boxes.h"
#include "common/number_text.h"
#include "models/nrcbeef/breed_table.h"
#include "models/nrcbeef/constants.h"
#include "models/nrcbeef/type_dialog.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::nrcbeef {

// Breed positions picked in the three breed lists, kept in function-local statics so they outlive
// any one dialog. 0 means nothing picked; select() writes them, and initLactationPage reads them
// as 1-based rows of breedMultipliers().
int& firstBreedChoice() {
  static int value = 0;
  return value;
}
int& secondBreedChoice() {
  static int value = 0;
  return value;
}
int& thirdBreedChoice() {
  static int value = 0;
  return value;
}

namespace {

// Edit and SignedEdit pass through modelTyping as they change and modelLeaving when left.
// ComboEdit keeps free text and tracks which item, if any, matches it. List and Radio take no
// typed text.
enum class Kind { Edit, SignedEdit, List, ComboEdit, Radio };
// A typed combo box normalised on leaving only when no item is selected, or always.
enum class Typed { Never, WhenNoItem, Always };

// One row per control: its name (the key in controls_), its page (1 animal, 2 management, 3
// environment, 4 pregnancy and lactation), how it is edited, the decimals used on leaving, and
// when a typed combo entry is normalised.
struct Spec {
  const char* name;
  int page;
  Kind kind;
  int decimals = -1;  // on leaving; -1 none
  // Read only for ComboEdit rows, and only by editFocusChanged.
  Typed typed = Typed::Never;
};

// The single list of controls: the constructor creates one control per row, controlNames and
// pageOf read it, and settleAll walks it in this order. rationEndfCombo has no decimals and
// Typed::Never, so leaving it only turns commas into points.
const Spec kSpecs[] = {
    // Page 1: animal definition.
    {"ageEdit", 1, Kind::Edit, 0},
    {"sexCombo", 1, Kind::List},
    {"liveWeightEdit", 1, Kind::Edit, 1},
    {"conditionScoreEdit", 1, Kind::Edit, 0},
    {"adultWeightEdit", 1, Kind::Edit, 1},
    {"desiredGainEdit", 1, Kind::Edit, 1},
    {"targetFatLevelCombo", 1, Kind::List},
    {"pureBreedRadio", 1, Kind::Radio},
    {"dualCrossbreedRadio", 1, Kind::Radio},
    {"tripleCrossbreedRadio", 1, Kind::Radio},
    {"pureBreedCombo", 1, Kind::List},
    {"twoBreedCrossCombo", 1, Kind::List},
    {"threeBreedCrossCombo", 1, Kind::List},
    // Page 2: management and pasture.
    {"growthPromoterCombo", 2, Kind::List},
    {"doesNotGrazeRadio", 2, Kind::Radio},
    {"grazingRadio", 2, Kind::Radio},
    {"terrainCombo", 2, Kind::List},
    {"grasslandAreaEdit", 2, Kind::Edit, 2},
    {"grasslandMassEdit", 2, Kind::Edit, 1},
    {"pastureTdnContentEdit", 2, Kind::Edit, 2},
    {"nemCorrectionCombo", 2, Kind::ComboEdit, 0, Typed::WhenNoItem},
    {"negCorrectionCombo", 2, Kind::ComboEdit, 0, Typed::WhenNoItem},
    {"microbialYieldCombo", 2, Kind::List},
    {"grazingDaysEdit", 2, Kind::Edit, 0},
    {"rationTdnCombo", 2, Kind::ComboEdit, 0, Typed::WhenNoItem},
    {"grazingAnimalCountEdit", 2, Kind::Edit, 0},
    {"rationEndfCombo", 2, Kind::ComboEdit},
    // Page 3: environment.
    {"windSpeedEdit", 3, Kind::Edit, 0},
    {"ambientTemperatureEdit", 3, Kind::SignedEdit, 0},
    {"previousMonthTemperatureEdit", 3, Kind::SignedEdit, 0},
    {"heatStressCombo", 3, Kind::List},
    {"nightCoolingCombo", 3, Kind::List},
    {"mudDepthCombo", 3, Kind::List},
    {"hideAndHairConditionCombo", 3, Kind::List},
    {"hideThicknessCombo", 3, Kind::List},
    {"effectiveHairDepthCombo", 3, Kind::ComboEdit, 1, Typed::Always},
    // Page 4: pregnancy and lactation, in the order of nrcBeefLactationEntries.
    {"pregnancyDurationEdit", 4, Kind::Edit, 0},
    {"milkYieldDurationEdit", 4, Kind::Edit, 0},
    {"lactationCountEdit", 4, Kind::Edit, 0},
    {"peakMilkYieldEdit", 4, Kind::Edit, 2},
    {"peakYieldTimeEdit", 4, Kind::Edit, 1},
    {"lactationDurationEdit", 4, Kind::Edit, 0},
    {"milkFatEdit", 4, Kind::Edit, 2},
    {"milkProteinEdit", 4, Kind::Edit, 2},
    {"milkSnfEdit", 4, Kind::Edit, 2},
    {"breedingAgeEdit", 4, Kind::Edit, 0},
    {"calvingIntervalEdit", 4, Kind::Edit, 2},
    {"calfBirthWeightEdit", 4, Kind::Edit, 2},
};

// The numeric inputs and the range a real animal can have. OK checks those the animal uses:
// the open ones of its pages, the pasture only when it grazes, and the calf birth weight only
// for a pregnant animal.
constexpr ModelInput kInputs[] = {
    {"ageEdit", "Age", 1, 300, "months"},
    {"liveWeightEdit", "Live weight", 20, 1500, "kg"},
    {"conditionScoreEdit", "Conditioning score", 1, 9},
    {"adultWeightEdit", "Adult weight / End of fattening weight", 200, 1500, "kg"},
    {"desiredGainEdit", "Desired LW gain", 0, 2, "kg/day"},
    {"pregnancyDurationEdit", "Pregnancy period", 0, kFullTermDays, "days"},
    {"milkYieldDurationEdit", "Milk production period", 0, 365, "days"},
    {"lactationCountEdit", "Number of lactation", 1, 20},
    {"peakMilkYieldEdit", "Peak milk yield", 1, 30, "kg/day"},
    {"peakYieldTimeEdit", "Peak yield time", 1, 20, "weeks"},
    {"lactationDurationEdit", "Lactation period", 1, 52, "weeks"},
    {"milkFatEdit", "Milk fat", 1, 9, "%"},
    {"milkProteinEdit", "Milk protein", 1, 7, "%"},
    {"milkSnfEdit", "Fat-free dry matter", 5, 12, "%"},
    {"breedingAgeEdit", "Breeding age", 10, 48, "months"},
    {"calvingIntervalEdit", "Calving interval", 10, 24, "months"},
    {"calfBirthWeightEdit", "Calf birth weight", 15, 70, "kg"},
    {"grasslandAreaEdit", "Unit grassland area", 0.01, 10000, "ha"},
    {"grasslandMassEdit", "Grassland DM mass", 1, 20000, "kg/ha"},
    {"pastureTdnContentEdit", "Grassland TDN rate", 20, 90, "%"},
    {"grazingDaysEdit", "Grazing time", 1, 366, "days"},
    {"grazingAnimalCountEdit", "Number of grazing animals", 1, 100000},
    {"nemCorrectionCombo", "NEm correction rate", 50, 150, "%"},
    {"negCorrectionCombo", "NEg correction rate", 50, 150, "%"},
    {"rationTdnCombo", "Ration TDN rate", 40, 95, "%"},
    {"rationEndfCombo", "Ration eNDF level", 0, 100, "%DM"},
    {"windSpeedEdit", "Wind speed", 0, 100, "km/h"},
    {"ambientTemperatureEdit", "Ambient temperature", -60, 50, "°C"},
    {"previousMonthTemperatureEdit", "Average temperature of the previous month", -50, 40, "°C"},
    {"effectiveHairDepthCombo", "Effective bristle length", 0, 5, "cm"},
};

// Linear search by name. It returns nullptr for a name not in kSpecs, and every handler that calls
// it then does nothing.
const Spec* specOf(std::string_view name) {
  for (const Spec& s : kSpecs)
    if (name == s.name) return &s;
  return nullptr;
}

// The twelve page-4 edits in the order their entries are stored. okClicked treats the first nine
// (through milkSnfEdit) as a milking cow's required fields; rememberEntries and initLactationPage
// store and read all twelve in this order.
const char* const kLactationEdits[] = {"pregnancyDurationEdit", "milkYieldDurationEdit", "lactationCountEdit", "peakMilkYieldEdit",
                                       "peakYieldTimeEdit", "lactationDurationEdit", "milkFatEdit", "milkProteinEdit",
                                       "milkSnfEdit", "breedingAgeEdit", "calvingIntervalEdit", "calfBirthWeightEdit"};
// Enabled only while grazingRadio is checked; uses() likewise checks their ranges only while
// grazing.
const char* const kPasture[] = {"terrainCombo", "grasslandAreaEdit", "grasslandMassEdit", "pastureTdnContentEdit", "grazingDaysEdit", "grazingAnimalCountEdit"};

// Radios are stored as ".T." or ".F."; when read back, only ".T." counts as checked.
std::string logical(bool on) { return on ? ".T." : ".F."; }
// Element i (from 0) of a remembered list; nothing past its end.
std::optional<std::string> element(const std::vector<std::string>& list, std::size_t i) {
  if (i >= list.size()) return std::nullopt;
  return list[i];
}
// Left-pads to kNumberTextWidth, the width at which the edits' defaults are written.
std::string rightAlignedNumber(std::string_view text) { return rt::PadL(std::string(text), kNumberTextWidth); }
// A number as short text: whole numbers without decimals, others with two.
std::string numberText(double v) {
  // Example: 32.0 equals its truncation to long, so it prints "32"; 32.5 does not, so it prints
  // "32.50".
  return rt::AllTrim(v == static_cast<double>(static_cast<long>(v)) ? rt::Str(v, 11, 0) : rt::Str(v, 11, 2));
}

}  // namespace

// The page initialisers must run in this order: initLactationPage reads the breed radios that
// initAnimalPage has just set or restored.
BeefTabDialog::BeefTabDialog() : ModalLogic("BC_GROWFINISH_TAB"), caption_(nrcbcAnimalType()) {
  // operator[] creates each control in its default state. The initialisers reach controls through
  // at(), which throws for a name that was never created.
  for (const Spec& s : kSpecs) controls_[s.name];
  initAnimalPage();
  initLactationPage();
  initManagementPage();
  initEnvironmentPage();
  // Clearing focus here drops the request initEnvironmentPage leaves on ambientTemperatureEdit, so
  // the dialog opens on page 1 with no pending focus.
  page = 1;
  focus_.clear();
}

int BeefTabDialog::type() const { return typeNumberOfCaption(caption_); }
// Young/Fattening and Breeding Bull have no pregnancy and lactation page; every other caption
// does.
bool BeefTabDialog::hasLactationPage() const { return caption_ != "Young/Fattening" && caption_ != "Breeding Bull"; }
// When page 4 exists, its tab comes right after the animal page.
std::vector<int> BeefTabDialog::tabs() const { return hasLactationPage() ? std::vector<int>{1, 4, 2, 3} : std::vector<int>{1, 2, 3}; }
// Captions for pages 1 to 4 in page order, so page 4's tab reads "Continue..."; any other number
// gives "".
const char* BeefTabDialog::tabCaption(int page) {
  static const char* const kCaptions[] = {"Animal defination", "Managemant", "Environment", "Continue..."};
  return page >= 1 && page <= 4 ? kCaptions[page - 1] : "";
}

// Throws std::out_of_range for an unknown name, so a misspelt control name fails at once instead
// of creating a new control.
const BeefControl& BeefTabDialog::control(std::string_view name) const {
  const auto it = controls_.find(name);
  if (it == controls_.end()) throw std::out_of_range(std::string(name));
  return it->second;
}
// The mutable form of the same lookup. The const_cast is sound because controls_ belongs to this
// non-const object.
BeefControl& BeefTabDialog::at(std::string_view name) { return const_cast<BeefControl&>(control(name)); }

// 0 for a name with no spec. need() then sets page 0.
int BeefTabDialog::pageOf(std::string_view name) {
  const Spec* s = specOf(name);
  return s ? s->page : 0;
}

// Built once from kSpecs on the first call, in table order.
const std::vector<const char*>& BeefTabDialog::controlNames() {
  static const std::vector<const char*> names = [] {
    std::vector<const char*> all;
    for (const Spec& s : kSpecs) all.push_back(s.name);
    return all;
  }();
  return names;
}

// Items are 1-based. Item 0 (a typed value) or a number past the list gives an empty string.
std::string BeefTabDialog::selectedText(std::string_view name) const {
  const BeefControl& c = control(name);
  return c.item >= 1 && c.item <= static_cast<int>(c.items.size()) ? c.items[c.item - 1] : std::string();
}

// Hands over the pending focus name and clears it, so each request is taken only once.
std::string BeefTabDialog::takeFocusRequest() { return std::exchange(focus_, {}); }

// The control's kind decides how text is stored. Edits go through modelTyping. A combo edit keeps
// the raw text and selects the item whose trimmed text equals the trimmed input, else item 0:
// typing " 90" in nemCorrectionCombo matches "90 " and selects item 4. Lists and radios store the
// text as given; unknown names are ignored.
void BeefTabDialog::setText(std::string_view name, std::string_view text) {
  const Spec* s = specOf(name);
  if (!s) return;
  BeefControl& c = at(name);
  switch (s->kind) {
    case Kind::Edit:
    case Kind::SignedEdit: c.text = modelTyping(text); break;
    case Kind::ComboEdit: {
      c.text = std::string(text);
      const std::string trimmed = rt::AllTrim(text);
      const auto it = std::find_if(c.items.begin(), c.items.end(),
                                   [&](const std::string& item) { return rt::AllTrim(item) == trimmed; });
      c.item = it == c.items.end() ? 0 : static_cast<int>(it - c.items.begin()) + 1;
      break;
    }
    default: c.text = std::string(text); break;
  }
}

// Stored entries are used only when the list is non-empty and the problem's stored animal type
// equals this dialog's type. This keeps one animal type's entries from filling another type's
// pages.
bool BeefTabDialog::remembered(const std::vector<std::string>& list) const {
  return !list.empty() && type() == problem::activeProblem().nrcBeefAnimalType;
}

// --- pages ---------------------------------------------------------------------------------

int genderEntryOfType(const std::string& type) {
  // Positions in sexCombo's list: 3 is Heifer, 4 is Cow, and every other type shows 1, Bull.
  if (type == "Breeding Heifer") return 3;
  if (type == "Milking Cow" || type == "Dry Cow") return 4;
  return 1;
}

void BeefTabDialog::initAnimalPage() {
  at("sexCombo").items = {"Bull", "Oxen", "Heifer", "Cow", "Other"};
  at("sexCombo").item = 1;
  at("targetFatLevelCombo").items = {"Fatty, 28%", "Low fat, %27", "Very low fat %25"};
  at("targetFatLevelCombo").item = 1;
  std::vector<std::string> breeds;
  for (const BreedRow& row : breedMultipliers()) breeds.push_back(row.name);
  for (const char* list : {"pureBreedCombo", "twoBreedCrossCombo", "threeBreedCrossCombo"}) {
    at(list).items = breeds;
    at(list).item = 1;
  }
  // Only the pure breed list starts enabled, in step with the pure breed radio checked just below.
  at("twoBreedCrossCombo").enabled = at("threeBreedCrossCombo").enabled = false;
  setText("conditionScoreEdit", rightAlignedNumber("5"));
  at("pureBreedRadio").checked = true;
  // Only a growing or fattening animal's gender is chosen; every other type's is its own,
  // shown in the disabled list (a breeding heifer is no "Bull").
  const bool fixedGender = caption_ != "Young/Fattening";
  const auto showOwnGender = [&] {
    if (fixedGender) at("sexCombo").item = genderEntryOfType(caption_);
  };
  // With a fixed gender, neither the gender nor the target fat list can be changed by the user.
  if (fixedGender) at("sexCombo").enabled = at("targetFatLevelCombo").enabled = false;
  showOwnGender();

  const std::vector<std::string>& animalEntries = problem::activeProblem().nrcBeefAnimalEntries;
  // Without matching stored entries, the defaults above stand.
  if (!remembered(animalEntries)) return;
  // Must match the order of nrcBeefAnimalEntries in rememberEntries: entry i fills order[i].
  const char* const order[] = {"ageEdit",    "sexCombo",  "liveWeightEdit", "conditionScoreEdit",   "adultWeightEdit",
                               "desiredGainEdit", "targetFatLevelCombo", "pureBreedRadio", "dualCrossbreedRadio", "tripleCrossbreedRadio",
                               "pureBreedCombo",    "twoBreedCrossCombo",  "threeBreedCrossCombo"};
  for (std::size_t i = 0; i < std::size(order); ++i) {
    const std::optional<std::string> e = element(animalEntries, i);
    // A shorter stored list stops the restore there and leaves the rest at their defaults.
    if (!e) break;
    const Spec* s = specOf(order[i]);
    // List entries hold item numbers as text, so "3" selects item 3.
    if (s->kind == Kind::List) at(order[i]).item = static_cast<int>(rt::Val(*e));
    else if (s->kind == Kind::Radio) at(order[i]).checked = *e == ".T.";
    else setText(order[i], *e);
  }
  // Called again because a stored sexCombo item would otherwise replace the gender fixed by the
  // animal type.
  showOwnGender();
}

// The animal starts as not grazing, so every pasture control starts disabled.
void BeefTabDialog::initManagementPage() {
  at("doesNotGrazeRadio").checked = true;
  at("terrainCombo").items = {"Level Land", "Rugged", "Hilly "};
  at("terrainCombo").item = 1;
  for (const char* name : kPasture) at(name).enabled = false;
  const std::vector<std::string> corrections = {"120", "110", "100", "90 ", "80 "};
  // Selects the 1-based item and shows its text; item must be within the list.
  auto fill = [this](const char* name, std::vector<std::string> items, int item) {
    BeefControl& c = at(name);
    c.items = std::move(items);
    c.item = item;
    c.text = c.items[item - 1];
  };
  fill("growthPromoterCombo", {"No", "Ionophore", "Implant", "Ionophore+Implant"}, 1);
  // Item 3 is "100", for both correction lists.
  fill("nemCorrectionCombo", corrections, 3);
  fill("negCorrectionCombo", corrections, 3);
  // Item 3 is "60".
  fill("rationTdnCombo", {"50", "55", "60", "65", "70", "75", "80", "85", "90"}, 3);
  fill("microbialYieldCombo", {"13.0", "10.0", "7.8"}, 1);
  // A sorted list: ordered as text.
  fill("rationEndfCombo", {"14.0", "17.0", "20.0", "8.0"}, 1);

  const std::vector<std::string>& managementEntries = problem::activeProblem().nrcBeefManagementEntries;
  if (!remembered(managementEntries)) return;
  // Must match the order of nrcBeefManagementEntries in rememberEntries.
  const char* const order[] = {"growthPromoterCombo", "doesNotGrazeRadio", "grazingRadio", "terrainCombo",  "grasslandAreaEdit",
                               "grasslandMassEdit",     "pastureTdnContentEdit", "nemCorrectionCombo", "negCorrectionCombo", "microbialYieldCombo",
                               "grazingDaysEdit",  "rationTdnCombo", "grazingAnimalCountEdit"};
  for (std::size_t i = 0; i < std::size(order); ++i) {
    const std::optional<std::string> e = element(managementEntries, i);
    if (!e) break;
    const std::string name = order[i];
    const Spec* s = specOf(name);
    if (s->kind == Kind::Radio) {
      at(name).checked = *e == ".T.";
    } else if (name == "rationTdnCombo" || s->kind == Kind::Edit) {
      setText(name, *e);
    } else if (s->kind == Kind::ComboEdit && e->find('.') != std::string::npos) {
      setText(name, *e);  // a typed value, remembered as its number text
    } else {
      // An item number. For a combo edit the text follows it, so "3" restores the correction as
      // "100"; a number past the list leaves empty text.
      BeefControl& c = at(name);
      c.item = static_cast<int>(rt::Val(*e));
      if (s->kind == Kind::ComboEdit) c.text = selectedText(name);
    }
  }
}

void BeefTabDialog::initEnvironmentPage() {
  setText("ambientTemperatureEdit", rightAlignedNumber("20"));
  setText("previousMonthTemperatureEdit", rightAlignedNumber("20"));
  auto fill = [this](const char* name, std::vector<std::string> items) {
    BeefControl& c = at(name);
    c.items = std::move(items);
    c.item = 1;
    c.text = c.items.front();
  };
  fill("heatStressCombo", {"No Heat Stress", "Rapid/Shallow Panting", "Open Mouth Panting"});
  fill("nightCoolingCombo", {"No", "Yes"});
  fill("mudDepthCombo", {"No", "Light (10-20cm)", "A lot (30-60cm)"});
  fill("hideAndHairConditionCombo", {"Clean and Dry", "Some Mud on Lower Body", "Wet and Matted", "Covered with Wet Snow/Mud"});
  setText("windSpeedEdit", rightAlignedNumber("1"));
  // effectiveHairDepthCombo is Typed::Always, so leaving it always reformats its text to one
  // decimal, even when one of these items is selected.
  fill("effectiveHairDepthCombo", {rightAlignedNumber("0.6"), rightAlignedNumber("1.3")});
  fill("hideThicknessCombo", {"Thin", "Middle", "Thick"});
  // The constructor clears this request after all pages are built.
  focus_ = "ambientTemperatureEdit";

  const std::vector<std::string>& environmentEntries = problem::activeProblem().nrcBeefEnvironmentEntries;
  if (!remembered(environmentEntries)) return;
  const char* const order[] = {"windSpeedEdit",  "ambientTemperatureEdit", "previousMonthTemperatureEdit", "heatStressCombo",     "nightCoolingCombo",
                               "mudDepthCombo", "hideAndHairConditionCombo", "hideThicknessCombo", "effectiveHairDepthCombo"};
  for (std::size_t i = 0; i < std::size(order); ++i) {
    const std::optional<std::string> e = element(environmentEntries, i);
    if (!e) break;
    const std::string name = order[i];
    const Spec* s = specOf(name);
    // Environment entries follow the same point rule: effectiveHairDepthCombo's "2.0" returns as
    // typed text, while "1" selects the first item and shows its text.
    if (s->kind == Kind::Edit || s->kind == Kind::SignedEdit || (s->kind == Kind::ComboEdit && e->find('.') != std::string::npos)) {
      setText(name, *e);
    } else {
      BeefControl& c = at(name);
      c.item = static_cast<int>(rt::Val(*e));
      if (s->kind == Kind::ComboEdit) c.text = selectedText(name);
    }
  }
}

// Runs from the constructor and again from setLactationPageFromBreeds, recomputing the
// breed-derived values each time.
void BeefTabDialog::initLactationPage() {
  // Default milk composition, only for a milking cow.
  if (caption_ == "Milking Cow") {
    setText("milkFatEdit", rightAlignedNumber("4.01"));
    setText("milkProteinEdit", rightAlignedNumber("3.4"));
    setText("milkSnfEdit", rightAlignedNumber("8.3"));
  }
  const std::vector<BreedRow> table = breedMultipliers();
  const bool pure = control("pureBreedRadio").checked, dual = control("dualCrossbreedRadio").checked,
             triple = control("tripleCrossbreedRadio").checked;
  // In the constructor initAnimalPage has already checked a radio, so this only applies when
  // restored entries left all three radios ".F.".
  if (!pure && !dual && !triple) {
    at("pureBreedRadio").checked = true;
    firstBreedChoice() = 1;
  }
  // Maps a 1-based pick to its breed row. 0 (nothing picked) or a number past the table gives
  // nullptr, and then no value below is computed.
  auto row = [&table](int position) -> const BreedRow* {
    return position >= 1 && position <= static_cast<int>(table.size()) ? &table[position - 1] : nullptr;
  };
  // The picks come from the statics, not from the lists' shown items, so a breed that is only
  // shown by default or restored from entries counts once select() has recorded it.
  const BreedRow* firstBreed = row(firstBreedChoice());
  const BreedRow* secondBreed = row(secondBreedChoice());
  const BreedRow* thirdBreed = row(thirdBreedChoice());
  std::optional<double> birthWeight, peak;
  if (control("pureBreedRadio").checked && firstBreed) {
    birthWeight = firstBreed->calfBirthWeight;
    peak = firstBreed->peakMilkYield;
  } else if (control("dualCrossbreedRadio").checked && firstBreed && secondBreed) {
    // Two breeds: crossbredBirthWeight of the pair, and the plain mean of the peaks, e.g. 8 and 10
    // give 9.
    birthWeight = crossbredBirthWeight(static_cast<float>(firstBreed->calfBirthWeight), static_cast<float>(secondBreed->calfBirthWeight));
    peak = (firstBreed->peakMilkYield + secondBreed->peakMilkYield) / 2.0;
  } else if (control("tripleCrossbreedRadio").checked && firstBreed && secondBreed && thirdBreed) {
    // Three breeds: the second and third are crossed first, then crossed with the first. The peak
    // is the mean of the first breed's peak and the other two's mean: 8, 10 and 12 give (8 + 11) /
    // 2 = 9.5.
    birthWeight = crossbredBirthWeight(static_cast<float>(firstBreed->calfBirthWeight),
                              crossbredBirthWeight(static_cast<float>(secondBreed->calfBirthWeight), static_cast<float>(thirdBreed->calfBirthWeight)));
    peak = (firstBreed->peakMilkYield + (secondBreed->peakMilkYield + thirdBreed->peakMilkYield) / 2.0) / 2.0;
  }
  if (birthWeight) setText("calfBirthWeightEdit", numberText(*birthWeight));
  // Peak yield is written only for a milking cow.
  if (peak && caption_ == "Milking Cow") setText("peakMilkYieldEdit", numberText(*peak));
  // Milk fields are zeroed and disabled for a dry cow or breeding heifer. Disabled controls are
  // skipped by settleAll and uses(), so these zeros are neither reformatted nor range checked,
  // although the lactation count range starts at 1.
  if (caption_ == "Dry Cow" || caption_ == "Breeding Heifer") {
    const std::pair<const char*, const char*> zeros[] = {
        {"milkYieldDurationEdit", "0"}, {"lactationCountEdit", "0"}, {"peakMilkYieldEdit", "0.00"}, {"peakYieldTimeEdit", "0"},
        {"lactationDurationEdit", "0"},      {"milkFatEdit", "0.00"}, {"milkProteinEdit", "0.00"}, {"milkSnfEdit", "0.00"}};
    for (const auto& [name, text] : zeros) {
      setText(name, rightAlignedNumber(text));
      at(name).enabled = false;
    }
    setText("calvingIntervalEdit", rightAlignedNumber("12"));
  }
  // Restored last, so stored texts win over the defaults and breed-derived values written above.
  const std::vector<std::string>& lactationEntries = problem::activeProblem().nrcBeefLactationEntries;
  if (!remembered(lactationEntries)) return;
  for (std::size_t i = 0; i < std::size(kLactationEdits); ++i) {
    const std::optional<std::string> e = element(lactationEntries, i);
    if (!e) break;
    setText(kLactationEdits[i], *e);
  }
}

// Only for the types whose lactation page takes breed-derived values.
void BeefTabDialog::setLactationPageFromBreeds() {
  if (caption_ == "Milking Cow" || caption_ == "Dry Cow" || caption_ == "Breeding Heifer") initLactationPage();
}

// --- events ----------------------------------------------------------------------------------

void BeefTabDialog::editChanged(std::string_view name, std::string_view text) {
  // Disabled and non-text controls ignore typing; list and radio changes come through select and
  // buttonClicked.
  const Spec* s = specOf(name);
  if (!s || !control(name).enabled) return;
  if (s->kind == Kind::Edit || s->kind == Kind::SignedEdit || s->kind == Kind::ComboEdit) setText(name, text);
}

// Normalises a control as the user leaves it; settleAll also calls it for every field before OK is
// accepted.
void BeefTabDialog::editFocusChanged(std::string_view name) {
  const Spec* s = specOf(name);
  if (!s) return;
  BeefControl& c = at(name);
  // decimals is cast to unsigned only when typed is not Never. The single Never row keeps -1 and
  // takes the else branch instead.
  if (s->kind == Kind::ComboEdit) {
    // A typed number always carries a point, never a comma.
    if (s->typed == Typed::Always || (s->typed == Typed::WhenNoItem && c.item == 0))
      setText(name, modelLeaving(rt::StrTran(c.text, ",", "."), static_cast<unsigned>(s->decimals)));
    else setText(name, rt::StrTran(c.text, ",", "."));
    return;
  }
  if (s->kind != Kind::Edit && s->kind != Kind::SignedEdit) return;
  // A blank condition score becomes "5", the same default the constructor sets.
  if (name == "conditionScoreEdit" && rt::IsBlank(c.text)) setText(name, "5");
  // Every Edit and SignedEdit row in kSpecs sets decimals, so this runs for each of them.
  if (s->decimals >= 0) setText(name, modelLeaving(c.text, static_cast<unsigned>(s->decimals)));
  // A gain above 2 kg/day (e.g. 2.5) brings up a message holding the range table's refusal text.
  // The edit is then blanked and page 1 plus a focus request are set. settleAll sees that request
  // and OK stops.
  if (name == "desiredGainEdit" && rt::Val(c.text) > 2.0) {
    const std::optional<std::string> refused = vexa::refusedInput(*findInput(kInputs, name), c.text);
    prompter().message("Warning...", "Very high LWG input. " + refused.value_or(std::string()), MsgButtons::Ok,
                       MsgIcon::Information);
    // A run of spaces as wide as the edits, which okClicked's blank check catches if OK is pressed
    // again.
    setText(name, std::string(kNumberTextWidth, ' '));
    page = 1;
    focus_ = name;
  }
}

// Page-1 radios form the breed group, and the other radios (the two on page 2) form the grazing
// pair. Either change marks the problem's animal block as changed.
void BeefTabDialog::buttonClicked(std::string_view name) {
  const Spec* s = specOf(name);
  if (!s || s->kind != Kind::Radio || !control(name).enabled) return;
  if (s->page == 1) {
    at("pureBreedRadio").checked = name == "pureBreedRadio";
    at("dualCrossbreedRadio").checked = name == "dualCrossbreedRadio";
    at("tripleCrossbreedRadio").checked = name == "tripleCrossbreedRadio";
    at("pureBreedCombo").enabled = true;
    // The two-breed list is enabled for both crosses, the three-breed list only for the triple
    // cross.
    at("twoBreedCrossCombo").enabled = name != "pureBreedRadio";
    at("threeBreedCrossCombo").enabled = name == "tripleCrossbreedRadio";
  } else {
    const bool grazing = name == "grazingRadio";
    at("grazingRadio").checked = grazing;
    at("doesNotGrazeRadio").checked = !grazing;
    for (const char* p : kPasture) at(p).enabled = grazing;
  }
  problem::activeProblem().animalBlockChanged = true;
}

// Takes a 1-based item and ignores one out of range. For a combo edit the text follows the item.
// Only the three page-1 breed lists go on to record picks; other lists return here.
void BeefTabDialog::select(std::string_view name, int item) {
  const Spec* s = specOf(name);
  if (!s || (s->kind != Kind::List && s->kind != Kind::ComboEdit) || !control(name).enabled) return;
  BeefControl& c = at(name);
  if (item < 1 || item > static_cast<int>(c.items.size())) return;
  c.item = item;
  if (s->kind == Kind::ComboEdit) c.text = c.items[item - 1];
  if (s->page != 1) return;
  if (name == "pureBreedCombo") firstBreedChoice() = item;
  else if (name == "twoBreedCrossCombo") secondBreedChoice() = item;
  else if (name == "threeBreedCrossCombo") thirdBreedChoice() = item;
  else return;
  // Ready when the checked radio has all its breeds picked. The lactation page is then recomputed
  // for the cow and heifer types.
  const bool ready = (control("pureBreedRadio").checked && firstBreedChoice() > 0) ||
                     (control("dualCrossbreedRadio").checked && firstBreedChoice() > 0 && secondBreedChoice() > 0) ||
                     (control("tripleCrossbreedRadio").checked && firstBreedChoice() > 0 && secondBreedChoice() > 0 && thirdBreedChoice() > 0);
  if (ready) setLactationPageFromBreeds();
}

// Estimates weight as L × C² / 10850 to one decimal: body length 150 and girth 180 give 4,860,000
// / 10850 = 447.9. The estimate is written only when the dialog returns 1 with both measures
// filled; page and focus return to the live weight edit either way.
void BeefTabDialog::liveWeightEstimateClicked() {
  LiveWeightDialog estimate;
  prompter().runModal(estimate);
  if (estimate.result() == 1 && !rt::IsBlank(estimate.bodyLengthEdit) && !rt::IsBlank(estimate.heartGirthEdit)) {
    const double L = rt::Val(estimate.bodyLengthEdit), C = rt::Val(estimate.heartGirthEdit);
    const double W = roundDecimals(L * (C * C) / 10850.0, 1);
    setText("liveWeightEdit", rt::Str(W, 9, 1));
  }
  page = 1;
  focus_ = "liveWeightEdit";
}

// Goes to the control's page (0 for an unknown name) and asks for focus there.
void BeefTabDialog::need(std::string_view name) {
  page = pageOf(name);
  focus_ = std::string(name);
}

// Adds the empty-input warning built from the control's row in kInputs.
void BeefTabDialog::needFilled(std::string_view name) {
  need(name);
  showWarning(emptyInputRefusal(kInputs, name));
}

// Runs the leave normalisation on every enabled text control, skipping page 4 when the type has
// none. It fails only when a leave handler asked for focus, and in editFocusChanged only the
// desired gain check does that.
bool BeefTabDialog::settleAll() {
  // Each field read as leaving it would leave it (also when OK is pressed with Enter).
  for (const Spec& s : kSpecs) {
    if (s.kind == Kind::Edit || s.kind == Kind::SignedEdit || s.kind == Kind::ComboEdit) {
      if (s.page == 4 && !hasLactationPage()) continue;
      if (control(s.name).enabled) editFocusChanged(s.name);
    }
  }
  return focus_.empty();
}

// Focus is cleared first, so an old request is not taken for a settle failure. Blanks are checked
// in this order: the animal basics, then lactation, then pasture when grazing, then corrections
// and ration TDN, then environment. The first blank found gets its page, focus and a warning;
// range checks come next, and only then are entries stored and result set to 1.
bool BeefTabDialog::okClicked() {
  focus_.clear();
  if (!settleAll()) return false;
  auto missing = [this](const char* name) { return rt::IsBlank(control(name).text); };
  for (const char* name : {"ageEdit", "liveWeightEdit", "adultWeightEdit", "desiredGainEdit"})
    if (missing(name)) return needFilled(name), false;
  if (hasLactationPage()) {
    const char* candidate = nullptr;
    // For a milking cow the first blank among the first nine lactation edits becomes the
    // candidate. The loop below replaces it with a blank breeding age, calving interval or calf
    // birth weight, so those three are reported first.
    if (type() == kMilkingCow) {
      for (std::size_t i = 0; i < 9 && !candidate; ++i)
        if (missing(kLactationEdits[i])) candidate = kLactationEdits[i];
    }
    for (const char* name : {"breedingAgeEdit", "calvingIntervalEdit", "calfBirthWeightEdit"})
      if (missing(name)) {
        candidate = name;
        break;
      }
    if (candidate) return needFilled(candidate), false;
  }
  if (control("grazingRadio").checked) {
    for (const char* name : {"grasslandAreaEdit", "grasslandMassEdit", "pastureTdnContentEdit", "grazingDaysEdit", "grazingAnimalCountEdit"})
      if (missing(name)) return needFilled(name), false;
  }
  // These three are required whether or not the animal grazes; rationEndfCombo has no blank check.
  for (const char* name : {"nemCorrectionCombo", "negCorrectionCombo", "rationTdnCombo"})
    if (missing(name)) return needFilled(name), false;
  for (const char* name : {"windSpeedEdit", "ambientTemperatureEdit", "previousMonthTemperatureEdit", "effectiveHairDepthCombo"})
    if (missing(name)) return needFilled(name), false;
  // A range refusal sends the user to the control it names.
  if (const std::optional<InputRefusal> refused = refusedInput()) {
    need(refused->control);
    showWarning(refused->message);
    return false;
  }
  rememberEntries();
  problem::activeProblem().animalBlockChanged = true;
  result_ = 1;
  return true;
}

// Decides which kInputs rows the range check reads. Disabled controls and a hidden page 4 are out,
// and pasture follows the grazing radio. Calf birth weight counts only when the pregnancy period
// reads as a number above 0, so a blank or zero period skips it.
bool BeefTabDialog::uses(std::string_view name) const {
  const int pg = pageOf(name);
  if (!control(name).enabled || (pg == 4 && !hasLactationPage())) return false;
  if (std::find(std::begin(kPasture), std::end(kPasture), name) != std::end(kPasture))
    return control("grazingRadio").checked;
  if (name == "calfBirthWeightEdit") {
    const std::optional<double> days = readTypedNumber(control("pregnancyDurationEdit").text);
    return days && *days > 0;
  }
  return true;
}

std::optional<InputRefusal> BeefTabDialog::refusedInput() const {
  // Returning nullopt leaves that row out of the range check.
  return firstRefusedInput(kInputs, [this](const ModelInput& i) -> std::optional<std::string> {
    if (!uses(i.control)) return std::nullopt;
    return control(i.control).text;
  });
}

void BeefTabDialog::cancelClicked() { result_ = 0; }

// Writes the entries in the same orders the page initialisers read them back, with commas in texts
// turned into points.
void BeefTabDialog::rememberEntries() {
  auto text = [this](const char* n) { return rt::StrTran(control(n).text, ",", "."); };
  auto item = [this](const char* n) { return std::to_string(control(n).item); };
  auto on = [this](const char* n) { return logical(control(n).checked); };
  // A typed value of a combo box is remembered as its number text with a point, so that it is
  // told from an item number when it is read back.
  auto itemOrTyped = [&](const char* n) {
    if (control(n).item > 0) return item(n);
    const std::string typed = rt::AllTrim(text(n));
    if (typed.empty()) return std::string("0");
    return typed.find('.') == std::string::npos ? typed + ".0" : typed;
  };
  problem::ActiveProblem& p = problem::activeProblem();
  p.nrcBeefAnimalEntries = {text("ageEdit"),       item("sexCombo"),  text("liveWeightEdit"), text("conditionScoreEdit"),
                  text("adultWeightEdit"),    text("desiredGainEdit"), item("targetFatLevelCombo"), on("pureBreedRadio"),
                  on("dualCrossbreedRadio"),   on("tripleCrossbreedRadio"),   item("pureBreedCombo"),   item("twoBreedCrossCombo"),
                  item("threeBreedCrossCombo")};
  p.nrcBeefManagementEntries = {item("growthPromoterCombo"),   on("doesNotGrazeRadio"),        on("grazingRadio"),      item("terrainCombo"),
                  text("grasslandAreaEdit"),    text("grasslandMassEdit"),        text("pastureTdnContentEdit"), itemOrTyped("nemCorrectionCombo"),
                  itemOrTyped("negCorrectionCombo"), item("microbialYieldCombo"),     text("grazingDaysEdit"),   text("rationTdnCombo"),
                  text("grazingAnimalCountEdit")};
  p.nrcBeefEnvironmentEntries = {text("windSpeedEdit"), text("ambientTemperatureEdit"),    text("previousMonthTemperatureEdit"),   item("heatStressCombo"),
                  item("nightCoolingCombo"), item("mudDepthCombo"),  item("hideAndHairConditionCombo"), item("hideThicknessCombo"),
                  itemOrTyped("effectiveHairDepthCombo")};
  // Lactation entries are replaced only for types with that page, so a young animal's dialog
  // leaves stored lactation entries as they were.
  if (hasLactationPage()) {
    std::vector<std::string> lactationEntries;
    for (const char* name : kLactationEdits) lactationEntries.push_back(text(name));
    p.nrcBeefLactationEntries = std::move(lactationEntries);
  }
}

// Edits and combo edits pass their text, and lists pass their item number. sexCombo,
// microbialYieldCombo and nightCoolingCombo pass their selected item's text instead.
BeefPageValues BeefTabDialog::values() const {
  BeefPageValues v;
  auto t = [this](const char* n) { return control(n).text; };
  auto i = [this](const char* n) { return control(n).item; };
  auto on = [this](const char* n) { return control(n).checked; };
  // Taken from the caption here; describeBeef then replaces it with the type dialog's choice.
  v.animalType = type();
  v.ageEdit = t("ageEdit");
  v.sexCombo = selectedText("sexCombo");
  v.liveWeightEdit = t("liveWeightEdit");
  v.conditionScoreEdit = t("conditionScoreEdit");
  v.adultWeightEdit = t("adultWeightEdit");
  v.desiredGainEdit = t("desiredGainEdit");
  v.targetFatLevelCombo = i("targetFatLevelCombo");
  v.pureBreedRadio = on("pureBreedRadio");
  v.dualCrossbreedRadio = on("dualCrossbreedRadio");
  v.tripleCrossbreedRadio = on("tripleCrossbreedRadio");
  v.pureBreedCombo = i("pureBreedCombo");
  v.twoBreedCrossCombo = i("twoBreedCrossCombo");
  v.threeBreedCrossCombo = i("threeBreedCrossCombo");
  v.grazingRadio = on("grazingRadio");
  v.terrainCombo = i("terrainCombo");
  v.grasslandAreaEdit = t("grasslandAreaEdit");
  v.grasslandMassEdit = t("grasslandMassEdit");
  v.pastureTdnContentEdit = t("pastureTdnContentEdit");
  v.grazingDaysEdit = t("grazingDaysEdit");
  v.grazingAnimalCountEdit = t("grazingAnimalCountEdit");
  v.growthPromoterCombo = i("growthPromoterCombo");
  v.nemCorrectionCombo = t("nemCorrectionCombo");
  v.negCorrectionCombo = t("negCorrectionCombo");
  v.rationTdnCombo = t("rationTdnCombo");
  v.microbialYieldCombo = selectedText("microbialYieldCombo");
  v.rationEndfCombo = t("rationEndfCombo");
  v.ambientTemperatureEdit = t("ambientTemperatureEdit");
  v.previousMonthTemperatureEdit = t("previousMonthTemperatureEdit");
  v.heatStressCombo = i("heatStressCombo");
  v.nightCoolingCombo = selectedText("nightCoolingCombo");
  v.mudDepthCombo = i("mudDepthCombo");
  v.hideAndHairConditionCombo = i("hideAndHairConditionCombo");
  v.hideThicknessCombo = i("hideThicknessCombo");
  v.windSpeedEdit = t("windSpeedEdit");
  v.effectiveHairDepthCombo = t("effectiveHairDepthCombo");
  v.peakYieldTimeEdit = t("peakYieldTimeEdit");
  v.lactationDurationEdit = t("lactationDurationEdit");
  v.milkSnfEdit = t("milkSnfEdit");
  v.milkFatEdit = t("milkFatEdit");
  v.milkYieldDurationEdit = t("milkYieldDurationEdit");
  v.milkProteinEdit = t("milkProteinEdit");
  v.pregnancyDurationEdit = t("pregnancyDurationEdit");
  v.peakMilkYieldEdit = t("peakMilkYieldEdit");
  v.calfBirthWeightEdit = t("calfBirthWeightEdit");
  v.calvingIntervalEdit = t("calvingIntervalEdit");
  v.lactationCountEdit = t("lactationCountEdit");
  v.breedingAgeEdit = t("breedingAgeEdit");
  return v;
}

// Nothing is returned unless the type dialog gives a type of 1 or more and the tab dialog ends
// with result 1.
std::optional<BeefPageValues> describeBeef(int mode) {
  (void)mode;
  BeefTypeDialog type;
  prompter().runModal(type);
  if (type.animalType < 1) return std::nullopt;
  BeefTabDialog pages;
  prompter().runModal(pages);
  if (pages.result() != 1) return std::nullopt;
  BeefPageValues values = pages.values();
  values.animalType = type.animalType;
  return values;
}

// --- LiveWeightEstimateWindow --------------------------------------------------------------------------

void LiveWeightDialog::editChanged(std::string_view name, std::string_view text) {
  // The same typing normalisation the tab dialog's edits use.
  if (name == "bodyLengthEdit") bodyLengthEdit = modelTyping(text);
  else if (name == "heartGirthEdit") heartGirthEdit = modelTyping(text);
}

void LiveWeightDialog::editFocusChanged(std::string_view name) {
  // Both measures keep one decimal on leaving.
  if (name == "bodyLengthEdit") bodyLengthEdit = modelLeaving(bodyLengthEdit, 1);
  else if (name == "heartGirthEdit") heartGirthEdit = modelLeaving(heartGirthEdit, 1);
}

// Blanks are checked heart girth first, then ranges of 40 to 300 cm for length and 40 to 350 cm
// for girth; the first failure names the control that gets focus.
bool LiveWeightDialog::okClicked() {
  // Both edits normalised first: letters never reach the estimate.
  editFocusChanged("bodyLengthEdit");
  editFocusChanged("heartGirthEdit");
  static constexpr ModelInput kMeasures[] = {{"bodyLengthEdit", "Body length", 40, 300, "cm"},
                                             {"heartGirthEdit", "Chest circum.", 40, 350, "cm"}};
  const auto textOf = [this](std::string_view control) -> const std::string& {
    return control == "bodyLengthEdit" ? bodyLengthEdit : heartGirthEdit;
  };
  for (const char* name : {"heartGirthEdit", "bodyLengthEdit"}) {
    if (!rt::IsBlank(textOf(name))) continue;
    showWarning(emptyInputRefusal(kMeasures, name));
    focus_ = name;
    return false;
  }
  const auto refused = firstRefusedInput(kMeasures, [&](const ModelInput& i) -> std::optional<std::string> {
    return textOf(i.control);
  });
  if (refused) {
    showWarning(refused->message);
    focus_ = refused->control;
    return false;
  }
  result_ = 1;
  return true;
}

// Handed over once and cleared, as in the tab dialog.
std::string LiveWeightDialog::takeFocusRequest() { return std::exchange(focus_, {}); }

}  // namespace vexa::nrcbeef
