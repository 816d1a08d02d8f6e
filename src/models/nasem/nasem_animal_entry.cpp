/*
 * Keeps the whole state of the NASEM animal entry dialog in two maps, edits and buttons by control
 * name, plus list positions, and answers each dialog event on them. Three tables drive it: kEdits
 * gives each edit's page and the decimals it is normalised to when left, kTypeDefaults gives each
 * control's open state and value per animal type, and the per-type checks with kInputs decide what
 * OK refuses. The constructor creates every control first, since okClicked, text() and on() look
 * controls up with at(), which throws on a missing name. Choosing a type rewrites its column, OK
 * walks the inputs in screen order, and definition flattens the confirmed state into 31 text items
 * in a fixed order.
 */
#include "models/nasem/nasem_animal_entry.h"

#include <algorithm>

#include "common/breeds.h"
#include "common/message_boxes.h"
#include "common/number_text.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::nasem {

namespace {

// The text of an empty edit: eleven blanks, the width a normalised number is right-aligned in,
// written wherever a field is cleared.
const std::string kBlank(11, ' ');

// The edits of each page with the decimals their text is normalised to when left.
struct EditSpec {
  const char* name;
  int page;
  unsigned decimals;
};
// Looked up by editSpec for pageOf and left(); most fields keep two decimals, the one-way trips
// none and the times milked one.
constexpr EditSpec kEdits[] = {
    {"matureWeightEdit", 1, 2},    {"ageEdit", 1, 2},       {"bodyWeightEdit", 1, 2},
    {"conditionScoreEdit", 1, 2},     {"firstParityPercentEdit", 1, 2},  {"daysInMilkEdit", 1, 2},
    {"firstCalvingAgeEdit", 1, 2},    {"daysPregnantEdit", 1, 2}, {"temperatureEdit", 1, 2},
    {"pastureDistanceEdit", 1, 2}, {"oneWayTripsEdit", 1, 0},    {"calfBirthWeightEdit", 2, 2},
    {"growthRateEdit", 2, 2},      {"bodyReserveRateEdit", 2, 2}, {"milkProductionEdit", 2, 2},
    {"timesMilkedEdit", 2, 1}, {"milkFatEdit", 2, 2}, {"milkProteinEdit", 2, 2},
    {"milkLactoseEdit", 2, 2},   {"rhaProteinEdit", 2, 2},
};
// The check boxes and radio buttons of page 2; pageOf puts these on page 2 and every other
// non-edit control on page 1, and the constructor starts them all off and open.
constexpr const char* kProductionButtons[] = {"calfWeightFromParityCheck", "milkComponentsFromBreedCheck", "crudeProteinRadio",
                                              "trueProteinRadio",          "rhaCrudeProteinRadio",         "rhaTrueProteinRadio"};

// The numeric inputs and the range a real animal can have; OK checks each open one.
constexpr ModelInput kInputs[] = {
    {"matureWeightEdit", "Mature Weight", 300, 1100, "kg"},
    {"ageEdit", "Age", 0, 300, "months"},
    {"bodyWeightEdit", "Body Weight", 20, 1200, "kg"},
    {"conditionScoreEdit", "Condition Score", 1, 5},
    {"firstParityPercentEdit", "Percent First Parity", 0, 100, "%"},
    {"daysInMilkEdit", "Days in Milk", 0, 700, "days"},
    {"firstCalvingAgeEdit", "Age at First Calving", 15, 48, "months"},
    {"daysPregnantEdit", "Days Pregnant", 0, 283, "days"},
    {"temperatureEdit", "Temperature", -40, 45, "°C"},
    {"pastureDistanceEdit", "Distance Between Pasture and Milking", 0, 10, "km"},
    {"oneWayTripsEdit", "One-Way Trips", 0, 10, "a day", true},
    {"calfBirthWeightEdit", "Calf Birth Weight", 15, 70, "kg"},
    {"growthRateEdit", "Growth Rate", 0, 2, "kg/day"},
    // Below 0 while reserves are lost, as in early lactation; the model takes a loss as a
    // negative gain.
    {"bodyReserveRateEdit", "Body Reserve Replenishment Rate", -2, 2, "kg/day"},
    {"milkProductionEdit", "Milk Production", 0, 100, "kg/day"},
    {"timesMilkedEdit", "Times Milked per Day", 1, 4},
    {"milkFatEdit", "Milk Fat", 1.5, 9, "%"},
    {"milkProteinEdit", "Milk Protein", 1.5, 7, "%"},
    {"milkLactoseEdit", "Milk Lactose", 3, 6, "%"},
    {"rhaProteinEdit", "Milk Protein, Rolling Herd Average", 100, 800, "kg/305 day"},
};

// Linear search by name; nullptr for a control not in kEdits, which makes left() leave it
// untouched and pageOf fall back to the button list.
const EditSpec* editSpec(const std::string& name) {
  for (const EditSpec& e : kEdits) {
    if (name == e.name) return &e;
  }
  return nullptr;
}

// One cell of the type-default table: whether the control is open, and what it receives.
enum class Put { Keep, Blank, Value, On, Off };
// put says what a control receives: Keep leaves its text or state alone, Blank writes kBlank,
// Value writes value normalised to decimals, On and Off set a button.
struct Cell {
  bool open;
  Put put;
  const char* value = "";
  unsigned decimals = 2;
};
// An open cell with a value; open("22", 0) for a lactating cow's temperature normalises it with no
// decimals, while other cells take the default of two.
constexpr Cell open(const char* value, unsigned decimals = 2) { return {true, Put::Value, value, decimals}; }
constexpr Cell openBlank{true, Put::Blank};
constexpr Cell closedBlank{false, Put::Blank};
constexpr Cell openOn{true, Put::On};
constexpr Cell openOff{true, Put::Off};
constexpr Cell closedOn{false, Put::On};
constexpr Cell closedOff{false, Put::Off};
// Closed with its value kept: used for the calf's grazing radio and for every type's topography
// combo, whose open state applyType takes from this cell alone.
constexpr Cell closedKept{false, Put::Keep};
constexpr Cell kept{true, Put::Keep};  // open, its value unchanged ("No Grazing": not even opened)

// The defaults of each type (applyTypeDefaults), in the columns Calf, Heifer, Dry Cow, Lactating
// Cow. "Other" has no column: it changes nothing.
struct TypeDefault {
  const char* control;
  Cell cells[4];
};
// One row per control, read in order by applyType. Example: picking Dry Cow (column 2) opens
// daysPregnantEdit with 220 and closes daysInMilkEdit with blanks.
const TypeDefault kTypeDefaults[] = {
    {"matureWeightEdit", {open("700"), open("700"), open("700"), open("700")}},
    {"matureWeightFromBreedCheck", {openOff, openOff, openOff, openOff}},
    {"ageEdit", {openBlank, open("54"), open("54"), open("54")}},
    {"bodyWeightEdit", {openBlank, open("700"), open("700"), open("700")}},
    {"conditionScoreEdit", {closedBlank, open("3"), open("3"), open("3")}},
    {"firstParityPercentEdit", {closedBlank, closedBlank, open("33"), open("33")}},
    {"daysInMilkEdit", {closedBlank, closedBlank, closedBlank, open("150")}},
    {"firstCalvingAgeEdit", {open("24"), open("24"), open("24"), open("24")}},
    {"daysPregnantEdit", {closedBlank, open("90"), open("220"), open("50")}},
    {"temperatureEdit", {open("22"), closedBlank, open("22"), open("22", 0)}},
    {"grazingRadio", {closedKept, closedOff, openOff, openOff}},
    {"noGrazingRadio", {kept, kept, kept, openOn}},
    {"topographyCombo", {closedKept, closedKept, closedKept, closedKept}},
    {"pastureDistanceEdit", {closedBlank, closedBlank, closedBlank, closedBlank}},
    {"oneWayTripsEdit", {closedBlank, closedBlank, closedBlank, closedBlank}},
    // The calf birth weight follows the breed and mature weight, not the type: a change among
    // the types that use it keeps what the field holds.
    {"calfBirthWeightEdit", {closedBlank, kept, kept, kept}},
    {"calfWeightFromParityCheck", {closedOff, openOff, openOff, openOff}},
    {"growthRateEdit", {openBlank, openBlank, open("0.10"), open("0.10")}},
    {"bodyReserveRateEdit", {openBlank, closedBlank, open("0.00"), open("0.00")}},
    {"milkProductionEdit", {closedBlank, closedBlank, closedBlank, open("35.00")}},
    {"timesMilkedEdit", {closedBlank, closedBlank, closedBlank, open("2", 0)}},
    {"milkComponentsFromBreedCheck", {closedOff, closedOff, closedOff, openOn}},
    {"milkFatEdit", {closedBlank, closedBlank, closedBlank, open("3.80")}},
    {"crudeProteinRadio", {closedOn, closedOn, closedOn, openOn}},
    {"trueProteinRadio", {closedOff, closedOff, closedOff, openOff}},
    {"milkProteinEdit", {closedBlank, closedBlank, closedBlank, open("3.10")}},
    {"milkLactoseEdit", {closedBlank, closedBlank, closedBlank, open("4.85")}},
    {"rhaCrudeProteinRadio", {closedOff, closedOff, closedOff, openOff}},
    {"rhaTrueProteinRadio", {closedOn, closedOn, closedOn, openOn}},
    {"rhaProteinEdit", {closedBlank, closedBlank, closedBlank, open("396.00")}},
};

// The kTypeDefaults column for a type's text; "Other" and any unknown text give -1, on which
// applyType returns before touching anything.
int columnOf(const std::string& type) {
  if (type == "Calf") return 0;
  if (type == "Heifer") return 1;
  if (type == "Dry Cow") return 2;
  if (type == "Lactating Cow") return 3;
  return -1;
}

// The checks of OK by type: the field, and the condition under which an empty field fails.
enum class When { Enabled, NotChecked, BoxEnabled, Grazing };
// box names the check box that NotChecked and BoxEnabled test; Enabled and Grazing checks leave it
// empty.
struct Check {
  const char* field;
  When when;
  const char* box = "";
};
// The checks of each type in the order they are tried for a field; the calf birth weight has two
// entries, so for a lactating cow a blank weight fails when the parity box is off and also when
// that box is open.
const std::vector<Check>& checksOf(const std::string& type) {
  static const std::map<std::string, std::vector<Check>> checks = {
      {"Calf",
       {{"bodyWeightEdit", When::Enabled},
        {"matureWeightEdit", When::Enabled},
        {"ageEdit", When::Enabled},
        {"temperatureEdit", When::Enabled},
        {"growthRateEdit", When::Enabled}}},
      {"Lactating Cow",
       {{"ageEdit", When::Enabled},
        {"bodyWeightEdit", When::Enabled},
        {"matureWeightEdit", When::NotChecked, "matureWeightFromBreedCheck"},
        {"conditionScoreEdit", When::Enabled},
        {"firstParityPercentEdit", When::Enabled},
        {"daysInMilkEdit", When::Enabled},
        {"firstCalvingAgeEdit", When::Enabled},
        {"temperatureEdit", When::Enabled},
        {"daysPregnantEdit", When::Enabled},
        {"pastureDistanceEdit", When::Grazing},
        {"oneWayTripsEdit", When::Grazing},
        {"calfBirthWeightEdit", When::NotChecked, "calfWeightFromParityCheck"},
        {"calfBirthWeightEdit", When::BoxEnabled, "calfWeightFromParityCheck"},
        {"growthRateEdit", When::Enabled},
        {"bodyReserveRateEdit", When::Enabled},
        {"milkProductionEdit", When::Enabled},
        {"timesMilkedEdit", When::Enabled},
        {"milkFatEdit", When::Enabled},
        {"milkLactoseEdit", When::Enabled},
        {"milkProteinEdit", When::Enabled},
        {"rhaProteinEdit", When::Enabled}}},
      {"Dry Cow",
       {{"ageEdit", When::Enabled},
        {"bodyWeightEdit", When::Enabled},
        {"matureWeightEdit", When::NotChecked, "matureWeightFromBreedCheck"},
        {"conditionScoreEdit", When::Enabled},
        {"daysPregnantEdit", When::Enabled},
        {"firstCalvingAgeEdit", When::Enabled},
        {"calfBirthWeightEdit", When::NotChecked, "calfWeightFromParityCheck"},
        {"growthRateEdit", When::Enabled},
        {"bodyReserveRateEdit", When::Enabled}}},
      {"Heifer",
       {{"matureWeightEdit", When::NotChecked, "matureWeightFromBreedCheck"},
        {"ageEdit", When::Enabled},
        {"bodyWeightEdit", When::Enabled},
        {"conditionScoreEdit", When::Enabled},
        {"firstCalvingAgeEdit", When::Enabled},
        {"daysPregnantEdit", When::Enabled},
        {"calfBirthWeightEdit", When::NotChecked, "calfWeightFromParityCheck"},
        {"calfBirthWeightEdit", When::Enabled},
        {"growthRateEdit", When::Enabled}}},
  };
  // Static so the reference returned for "Other" or an unknown type stays valid; with no checks OK
  // does only the range checks.
  static const std::vector<Check> none;
  const auto it = checks.find(type);
  return it == checks.end() ? none : it->second;
}

const char* flag(bool on) { return on ? ".T." : ".F."; }

}  // namespace

// Position 0 is Lactating Cow, the type the dialog starts with (type = 0).
const std::vector<std::string>& NasemAnimalEntry::types() {
  static const std::vector<std::string> list{"Lactating Cow", "Dry Cow", "Heifer", "Calf", "Other"};
  return list;
}

// Position 3, the starting breed, is Holstein.
const std::vector<std::string>& NasemAnimalEntry::breeds() {
  static const std::vector<std::string> list{"Ayrshire", "Brown Swiss", "Guernsey",
                                             "Holstein", "Jersey",      "Milking Shorthorn"};
  return list;
}

const std::vector<std::string>& NasemAnimalEntry::topographies() {
  static const std::vector<std::string> list{"None", "Mild", "Moderate", "Sever"};
  return list;
}

// Edits take their page from kEdits; any other control is on page 2 only if it is a production
// button, so unknown names also land on page 1.
int NasemAnimalEntry::pageOf(const std::string& control) {
  if (const EditSpec* e = editSpec(control)) return e->page;
  return std::find(std::begin(kProductionButtons), std::end(kProductionButtons), control) !=
                 std::end(kProductionButtons)
             ? 2
             : 1;
}

// Every control is created here before applyTypeRules runs, because applyType only updates
// controls already in the maps.
NasemAnimalEntry::NasemAnimalEntry() {
  // Page 1.
  const std::pair<const char*, const char*> animalDescriptionDefaults[] = {
      {"matureWeightEdit", "700"}, {"ageEdit", "54"},       {"bodyWeightEdit", "700"},
      {"conditionScoreEdit", "3"},    {"firstParityPercentEdit", "33"},  {"daysInMilkEdit", "150"},
      {"firstCalvingAgeEdit", "24"},  {"daysPregnantEdit", "50"}, {"temperatureEdit", "22"}};
  // All start values are normalised with two decimals, whatever kEdits gives for the field.
  for (const auto& [name, value] : animalDescriptionDefaults) edits[name] = {normalNumber(value, 2), true};
  // Grazing starts off, so distance and trips start blank and closed and the topography closed.
  edits["pastureDistanceEdit"] = {kBlank, false};
  edits["oneWayTripsEdit"] = {kBlank, false};
  buttons["matureWeightFromBreedCheck"] = {false, true};
  buttons["grazingRadio"] = {false, true};
  buttons["noGrazingRadio"] = {true, true};
  topographyEnabled = false;
  // Page 2.
  const std::pair<const char*, const char*> productionDefaults[] = {
      {"calfBirthWeightEdit", "44.10"},       {"growthRateEdit", "0.60"},  {"bodyReserveRateEdit", "0.10"},
      {"milkProductionEdit", "35.00"},          {"timesMilkedEdit", "2.0"}, {"milkFatEdit", "3.80"},
      {"milkProteinEdit", "3.10"}, {"milkLactoseEdit", "4.85"}, {"rhaProteinEdit", "396.00"}};
  for (const auto& [name, value] : productionDefaults) edits[name] = {normalNumber(value, 2), true};
  for (const char* b : kProductionButtons) buttons[b] = {false, true};
  // One radio of each protein pair starts on: true protein for milk and for the rolling herd
  // average.
  buttons["trueProteinRadio"].on = true;
  buttons["rhaTrueProteinRadio"].on = true;
  // Marking the start type as shown keeps a later selectType(0) from overwriting these values;
  // applyTypeRules then sets only which controls are open for a lactating cow.
  shownType_ = type;
  applyTypeRules();
}

// With values false only open states (and topographyEnabled) change; with values true each cell's
// Blank, Value, On or Off is also written, while Keep cells leave text and state as they are.
void NasemAnimalEntry::applyType(bool values) {
  const int column = columnOf(typeText());
  if (column < 0) return;
  for (const TypeDefault& d : kTypeDefaults) {
    const Cell& c = d.cells[column];
    const std::string control = d.control;
    if (control == "topographyCombo") {
      topographyEnabled = c.open;
      continue;
    }
    if (auto e = edits.find(control); e != edits.end()) {
      e->second.enabled = c.open;
      if (!values) continue;
      if (c.put == Put::Blank) e->second.text = kBlank;
      if (c.put == Put::Value) e->second.text = normalNumber(c.value, c.decimals);
    } else if (auto b = buttons.find(control); b != buttons.end()) {
      // "No Grazing" is never opened or closed by the type.
      if (control != "noGrazingRadio") b->second.enabled = c.open;
      if (!values) continue;
      if (c.put == Put::On) b->second.on = true;
      if (c.put == Put::Off) b->second.on = false;
    }
  }
}

void NasemAnimalEntry::applyTypeDefaults() { applyType(true); }

void NasemAnimalEntry::applyTypeRules() {
  applyType(false);
  // Runs after applyType, so for a lactating cow true protein is switched on in both pairs even
  // after an earlier click chose crude protein.
  if (typeText() == "Lactating Cow") {
    buttons["trueProteinRadio"].on = true;
    buttons["crudeProteinRadio"].on = false;
    buttons["rhaTrueProteinRadio"].on = true;
    buttons["rhaCrudeProteinRadio"].on = false;
  }
}

// An out-of-range index is ignored. Choosing the type already shown stores it but writes no
// defaults, so the user's values survive; a new type writes its full column and becomes the shown
// one.
void NasemAnimalEntry::selectType(int index) {
  if (index < 0 || index >= static_cast<int>(types().size())) return;
  type = index;
  if (index == shownType_) return;
  shownType_ = index;
  applyTypeDefaults();
}

// The mature weight is refreshed from the breed first, so the calf birth weight derived next
// follows the new breed; the calf weight is skipped while the mature weight is blank.
void NasemAnimalEntry::selectBreed(int index) {
  if (index < 0 || index >= static_cast<int>(breeds().size())) return;
  breed = index;
  if (on("matureWeightFromBreedCheck")) {
    edits["matureWeightEdit"].text = rt::Str(matureWeightOfBreed(breeds()[static_cast<std::size_t>(breed)]), 6, 2);
  }
  if (on("calfWeightFromParityCheck") && !rt::IsBlank(text("matureWeightEdit"))) {
    edits["calfBirthWeightEdit"].text = rt::Str(calfBirthWeightFromMatureWeight(rt::Val(text("matureWeightEdit"))), 6, 2);
  }
}

void NasemAnimalEntry::clicked(const std::string& button) {
  // Ticking the box fills the mature weight from the current breed; unticking leaves the field as
  // it is.
  if (button == "matureWeightFromBreedCheck" && on("matureWeightFromBreedCheck")) {
    edits["matureWeightEdit"].text = rt::Str(matureWeightOfBreed(breeds()[static_cast<std::size_t>(breed)]), 7, 2);
  } else if (button == "grazingRadio" && on("grazingRadio")) {
    buttons["noGrazingRadio"].on = false;
    topographyEnabled = true;
    edits["pastureDistanceEdit"] = {kBlank, true};
    edits["oneWayTripsEdit"] = {kBlank, true};
  } else if (button == "noGrazingRadio" && on("noGrazingRadio")) {
    buttons["grazingRadio"].on = false;
    topographyEnabled = false;
    edits["pastureDistanceEdit"] = {kBlank, false};
    edits["oneWayTripsEdit"] = {kBlank, false};
  } else if (button == "calfWeightFromParityCheck" && on("calfWeightFromParityCheck") &&
             !rt::IsBlank(text("matureWeightEdit"))) {
    // Filled only while a mature weight is present, here formatted with one decimal.
    edits["calfBirthWeightEdit"].text = rt::Str(calfBirthWeightFromMatureWeight(rt::Val(text("matureWeightEdit"))), 6, 1);
  }
  // The protein radio pairs are exclusive within their groups.
  const std::pair<const char*, const char*> pairs[] = {{"crudeProteinRadio", "trueProteinRadio"},
                                                        {"rhaCrudeProteinRadio", "rhaTrueProteinRadio"}};
  // Runs after any click: a button just turned on switches its partner off, while turning one off
  // leaves the partner unchanged.
  for (const auto& [a, b] : pairs) {
    if (button == a && on(a)) buttons[b].on = false;
    if (button == b && on(b)) buttons[a].on = false;
  }
}

std::string NasemAnimalEntry::typed(const std::string&, const std::string& text) { return modelTyping(text); }

// Controls not in kEdits are ignored; otherwise the text is rewritten with the field's decimals,
// for example one for timesMilkedEdit and none for oneWayTripsEdit.
void NasemAnimalEntry::left(const std::string& edit) {
  const EditSpec* spec = editSpec(edit);
  if (!spec) return;
  EntryEdit& e = edits[edit];
  e.text = modelLeaving(e.text, spec->decimals);
}

std::optional<std::string> NasemAnimalEntry::okClicked() {
  // Stored trimmed; the checks are chosen by this same text, so "Other" gets none.
  animalType = rt::AllTrim(typeText());
  const std::vector<Check>& checks = checksOf(animalType);
  // Whether a field the animal needs is left empty (or, for a grazing cow, at 0).
  auto fails = [this](const Check& c, const EntryEdit& field) {
    // A filled field passes unless its check is Grazing, which still fails at 0. For a blank
    // field, Enabled fails only if the field is open, NotChecked when the named box is off,
    // BoxEnabled when that box is open, and Grazing when grazing is chosen.
    if (!rt::IsBlank(field.text) && c.when != When::Grazing) return false;
    switch (c.when) {
      case When::Enabled: return field.enabled;
      case When::NotChecked: return !on(c.box);
      case When::BoxEnabled: return buttons.at(c.box).enabled;
      case When::Grazing: return on("grazingRadio") && (rt::IsBlank(field.text) || rt::Val(field.text) == 0);
    }
    return false;
  };
  // One pass in the order of the screen (the inputs' table lists the fields page by page,
  // column by column, top to bottom): the first field that is empty where the animal needs it,
  // or out of its range, is the one named, so the user is sent to the field met first.
  for (const ModelInput& input : kInputs) {
    // Every input must name an edit created by the constructor, as at() throws otherwise.
    const EntryEdit& field = edits.at(input.control);
    for (const Check& c : checks) {
      // Only the checks naming this field are tried; the first that fails stops OK with a warning
      // and returns the field for the focus.
      if (std::string_view(c.field) != input.control || !fails(c, field)) continue;
      // Said, never a silent refocus: an empty field is empty, and a grazing cow's distance or
      // trips of 0 are more than 0.
      showWarning(rt::IsBlank(field.text) ? emptyInputRefusal(input) : zeroInputRefusal(input, "for a grazing cow"));
      return std::string(input.control);
    }
    // A closed field is never range-checked, even when it holds text.
    if (!field.enabled) continue;
    // The range check shared with the other model inputs; its message is shown and the field
    // returned.
    if (std::optional<std::string> message = vexa::refusedInput(input, field.text)) {
      showWarning(*message);
      return std::string(input.control);
    }
  }
  // Set to 1 only here, after every input passed.
  dialogResult = 1;
  return std::nullopt;
}

std::span<const ModelInput> NasemAnimalEntry::inputs() { return kInputs; }

// The same range test as the second half of OK, but with no warning and no required-field checks;
// a closed edit gives no text to test.
std::optional<InputRefusal> NasemAnimalEntry::refusedInput() const {
  return firstRefusedInput(kInputs, [this](const ModelInput& i) -> std::optional<std::string> {
    const EntryEdit& e = edits.at(i.control);
    if (!e.enabled) return std::nullopt;
    return e.text;
  });
}

AnimalDefinition NasemAnimalEntry::definition() const {
  // The fixed item order, which descriptionLines reads numbered from 1: item 1 is the trimmed
  // type, 2 the breed name, 14 the topography name, and the logical items are ".T." or ".F.".
  const std::string items[31] = {
      rt::AllTrim(typeText()),
      breeds()[static_cast<std::size_t>(breed)],
      text("matureWeightEdit"),
      flag(on("matureWeightFromBreedCheck")),
      text("ageEdit"),
      text("bodyWeightEdit"),
      text("conditionScoreEdit"),
      text("firstParityPercentEdit"),
      text("daysInMilkEdit"),
      text("firstCalvingAgeEdit"),
      text("daysPregnantEdit"),
      text("temperatureEdit"),
      flag(on("grazingRadio")),
      topographies()[static_cast<std::size_t>(topography)],
      text("pastureDistanceEdit"),
      text("oneWayTripsEdit"),
      text("calfBirthWeightEdit"),
      flag(on("calfWeightFromParityCheck")),
      text("growthRateEdit"),
      text("bodyReserveRateEdit"),
      text("milkProductionEdit"),
      text("timesMilkedEdit"),
      flag(on("milkComponentsFromBreedCheck")),
      text("milkFatEdit"),
      flag(on("crudeProteinRadio")),
      flag(on("trueProteinRadio")),
      text("milkProteinEdit"),
      text("milkLactoseEdit"),
      flag(on("rhaCrudeProteinRadio")),
      flag(on("rhaTrueProteinRadio")),
      text("rhaProteinEdit"),
  };
  AnimalDefinition d{};
  // Copies the 31 texts into the definition from its first item onward.
  std::copy(std::begin(items), std::end(items), d.begin());
  return d;
}

}  // namespace vexa::nasem
