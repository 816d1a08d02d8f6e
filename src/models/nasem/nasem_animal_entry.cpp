#include "models/nasem/nasem_animal_entry.h"

#include <algorithm>

#include "common/breeds.h"
#include "common/message_boxes.h"
#include "common/numtext.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::nasem {

namespace {

const std::string kBlank(11, ' ');

// The edits of each page with the decimals their text is normalised to when left.
struct EditSpec {
  const char* name;
  int page;
  unsigned decimals;
};
constexpr EditSpec kEdits[] = {
    {"SLE_MWEIGHT", 1, 2},    {"SLE_AGE", 1, 2},       {"SLE_BWEIGHT", 1, 2},
    {"SLE_CSCORE", 1, 2},     {"SLE_PFPARITY", 1, 2},  {"daysInMilkEdit", 1, 2},
    {"SLE_FCALAGE", 1, 2},    {"SLE_DPREGNANT", 1, 2}, {"SLE_TEMP", 1, 2},
    {"SLE_DFPMILKING", 1, 2}, {"SLE_OWTRIP", 1, 0},    {"SLE_CBWEIGHT", 2, 2},
    {"SLE_GRATE", 2, 2},      {"SLE_BRES_RRATE", 2, 2}, {"SLE_MPROD", 2, 2},
    {"SLE_TMILKED_PERDAY", 2, 1}, {"SLE_MILKFAT", 2, 2}, {"SLE_CRUDEOREAL_PROT", 2, 2},
    {"SLE_MLACTOSE", 2, 2},   {"SLE_CRUDEOREAL_PROT2", 2, 2},
};
constexpr const char* kPage2Buttons[] = {"CB_CBW_MWPARITY", "CB_CMCOMP_FBREED", "RB_CPROTEIN",
                                         "RB_RPROTEIN",     "RB_CPROT2",        "RB_RPROT2"};

// The numeric inputs and the range a real animal can have; OK checks each open one.
constexpr ModelInput kInputs[] = {
    {"SLE_MWEIGHT", "Mature Weight", 300, 1100, "kg"},
    {"SLE_AGE", "Age", 0, 300, "months"},
    {"SLE_BWEIGHT", "Body Weight", 20, 1200, "kg"},
    {"SLE_CSCORE", "Condition Score", 1, 5},
    {"SLE_PFPARITY", "Percent First Parity", 0, 100, "%"},
    {"daysInMilkEdit", "Days in Milk", 0, 700, "days"},
    {"SLE_FCALAGE", "Age at First Calving", 15, 48, "months"},
    {"SLE_DPREGNANT", "Days Pregnant", 0, 283, "days"},
    {"SLE_TEMP", "Temperature", -40, 45, "°C"},
    {"SLE_DFPMILKING", "Distance Between Pasture and Milking", 0, 10, "km"},
    {"SLE_OWTRIP", "One-Way Trips", 0, 10, "a day"},
    {"SLE_CBWEIGHT", "Calf Birth Weight", 15, 70, "kg"},
    {"SLE_GRATE", "Growth Rate", 0, 2, "kg/day"},
    // Below 0 while reserves are lost, as in early lactation; the model takes a loss as a
    // negative gain.
    {"SLE_BRES_RRATE", "Body Reserve Replenishment Rate", -2, 2, "kg/day"},
    {"SLE_MPROD", "Milk Production", 0, 100, "kg/day"},
    {"SLE_TMILKED_PERDAY", "Times Milked per Day", 1, 4},
    {"SLE_MILKFAT", "Milk Fat", 1.5, 9, "%"},
    {"SLE_CRUDEOREAL_PROT", "Milk Protein", 1.5, 7, "%"},
    {"SLE_MLACTOSE", "Milk Lactose", 3, 6, "%"},
    {"SLE_CRUDEOREAL_PROT2", "Milk Protein, Rolling Herd Average", 100, 800, "kg/305 day"},
};

const EditSpec* editSpec(const std::string& name) {
  for (const EditSpec& e : kEdits) {
    if (name == e.name) return &e;
  }
  return nullptr;
}

// One cell of the type-default table: whether the control is open, and what it receives.
enum class Put { Keep, Blank, Value, On, Off };
struct Cell {
  bool open;
  Put put;
  const char* value = "";
  unsigned decimals = 2;
};
constexpr Cell open(const char* value, unsigned decimals = 2) { return {true, Put::Value, value, decimals}; }
constexpr Cell openBlank{true, Put::Blank};
constexpr Cell closedBlank{false, Put::Blank};
constexpr Cell openOn{true, Put::On};
constexpr Cell openOff{true, Put::Off};
constexpr Cell closedOn{false, Put::On};
constexpr Cell closedOff{false, Put::Off};
constexpr Cell closedKept{false, Put::Keep};
constexpr Cell kept{true, Put::Keep};  // open, its value unchanged ("No Grazing": not even opened)

// The defaults of each type (ATYPESELECTED2), in the columns Calf, Heifer, Dry Cow, Lactating
// Cow. "Other" has no column: it changes nothing.
struct TypeDefault {
  const char* control;
  Cell cells[4];
};
const TypeDefault kTypeDefaults[] = {
    {"SLE_MWEIGHT", {open("700"), open("700"), open("700"), open("700")}},
    {"CB_MW_FBREED", {openOff, openOff, openOff, openOff}},
    {"SLE_AGE", {openBlank, open("54"), open("54"), open("54")}},
    {"SLE_BWEIGHT", {openBlank, open("700"), open("700"), open("700")}},
    {"SLE_CSCORE", {closedBlank, open("3"), open("3"), open("3")}},
    {"SLE_PFPARITY", {closedBlank, closedBlank, open("33"), open("33")}},
    {"daysInMilkEdit", {closedBlank, closedBlank, closedBlank, open("150")}},
    {"SLE_FCALAGE", {open("24"), open("24"), open("24"), open("24")}},
    {"SLE_DPREGNANT", {closedBlank, open("90"), open("220"), open("50")}},
    {"SLE_TEMP", {open("22"), closedBlank, open("22"), open("22", 0)}},
    {"RB_GRAZING", {closedKept, closedOff, openOff, openOff}},
    {"RB_NGRAZING", {kept, kept, kept, openOn}},
    {"topographyCombo", {closedKept, closedKept, closedKept, closedKept}},
    {"SLE_DFPMILKING", {closedBlank, closedBlank, closedBlank, closedBlank}},
    {"SLE_OWTRIP", {closedBlank, closedBlank, closedBlank, closedBlank}},
    // The calf birth weight follows the breed and mature weight, not the type: a change among
    // the types that use it keeps what the field holds.
    {"SLE_CBWEIGHT", {closedBlank, kept, kept, kept}},
    {"CB_CBW_MWPARITY", {closedOff, openOff, openOff, openOff}},
    {"SLE_GRATE", {openBlank, openBlank, open("0.10"), open("0.10")}},
    {"SLE_BRES_RRATE", {openBlank, closedBlank, open("0.00"), open("0.00")}},
    {"SLE_MPROD", {closedBlank, closedBlank, closedBlank, open("35.00")}},
    {"SLE_TMILKED_PERDAY", {closedBlank, closedBlank, closedBlank, open("2", 0)}},
    {"CB_CMCOMP_FBREED", {closedOff, closedOff, closedOff, openOn}},
    {"SLE_MILKFAT", {closedBlank, closedBlank, closedBlank, open("3.80")}},
    {"RB_CPROTEIN", {closedOn, closedOn, closedOn, openOn}},
    {"RB_RPROTEIN", {closedOff, closedOff, closedOff, openOff}},
    {"SLE_CRUDEOREAL_PROT", {closedBlank, closedBlank, closedBlank, open("3.10")}},
    {"SLE_MLACTOSE", {closedBlank, closedBlank, closedBlank, open("4.85")}},
    {"RB_CPROT2", {closedOff, closedOff, closedOff, openOff}},
    {"RB_RPROT2", {closedOn, closedOn, closedOn, openOn}},
    {"SLE_CRUDEOREAL_PROT2", {closedBlank, closedBlank, closedBlank, open("396.00")}},
};

int columnOf(const std::string& type) {
  if (type == "Calf") return 0;
  if (type == "Heifer") return 1;
  if (type == "Dry Cow") return 2;
  if (type == "Lactating Cow") return 3;
  return -1;
}

// The checks of OK by type: the field, and the condition under which an empty field fails.
enum class When { Enabled, NotChecked, BoxEnabled, Grazing };
struct Check {
  const char* field;
  When when;
  const char* box = "";
};
const std::vector<Check>& checksOf(const std::string& type) {
  static const std::map<std::string, std::vector<Check>> checks = {
      {"Calf",
       {{"SLE_BWEIGHT", When::Enabled},
        {"SLE_MWEIGHT", When::Enabled},
        {"SLE_AGE", When::Enabled},
        {"SLE_TEMP", When::Enabled},
        {"SLE_GRATE", When::Enabled}}},
      {"Lactating Cow",
       {{"SLE_AGE", When::Enabled},
        {"SLE_BWEIGHT", When::Enabled},
        {"SLE_MWEIGHT", When::NotChecked, "CB_MW_FBREED"},
        {"SLE_CSCORE", When::Enabled},
        {"SLE_PFPARITY", When::Enabled},
        {"daysInMilkEdit", When::Enabled},
        {"SLE_FCALAGE", When::Enabled},
        {"SLE_TEMP", When::Enabled},
        {"SLE_DPREGNANT", When::Enabled},
        {"SLE_DFPMILKING", When::Grazing},
        {"SLE_OWTRIP", When::Grazing},
        {"SLE_CBWEIGHT", When::NotChecked, "CB_CBW_MWPARITY"},
        {"SLE_CBWEIGHT", When::BoxEnabled, "CB_CBW_MWPARITY"},
        {"SLE_GRATE", When::Enabled},
        {"SLE_BRES_RRATE", When::Enabled},
        {"SLE_MPROD", When::Enabled},
        {"SLE_TMILKED_PERDAY", When::Enabled},
        {"SLE_MILKFAT", When::Enabled},
        {"SLE_MLACTOSE", When::Enabled},
        {"SLE_CRUDEOREAL_PROT", When::Enabled},
        {"SLE_CRUDEOREAL_PROT2", When::Enabled}}},
      {"Dry Cow",
       {{"SLE_AGE", When::Enabled},
        {"SLE_BWEIGHT", When::Enabled},
        {"SLE_MWEIGHT", When::NotChecked, "CB_MW_FBREED"},
        {"SLE_CSCORE", When::Enabled},
        {"SLE_DPREGNANT", When::Enabled},
        {"SLE_FCALAGE", When::Enabled},
        {"SLE_CBWEIGHT", When::NotChecked, "CB_CBW_MWPARITY"},
        {"SLE_GRATE", When::Enabled},
        {"SLE_BRES_RRATE", When::Enabled}}},
      {"Heifer",
       {{"SLE_MWEIGHT", When::NotChecked, "CB_MW_FBREED"},
        {"SLE_AGE", When::Enabled},
        {"SLE_BWEIGHT", When::Enabled},
        {"SLE_CSCORE", When::Enabled},
        {"SLE_FCALAGE", When::Enabled},
        {"SLE_DPREGNANT", When::Enabled},
        {"SLE_CBWEIGHT", When::NotChecked, "CB_CBW_MWPARITY"},
        {"SLE_CBWEIGHT", When::Enabled},
        {"SLE_GRATE", When::Enabled}}},
  };
  static const std::vector<Check> none;
  const auto it = checks.find(type);
  return it == checks.end() ? none : it->second;
}

const char* flag(bool on) { return on ? ".T." : ".F."; }

}  // namespace

const std::vector<std::string>& NasemAnimalEntry::types() {
  static const std::vector<std::string> list{"Lactating Cow", "Dry Cow", "Heifer", "Calf", "Other"};
  return list;
}

const std::vector<std::string>& NasemAnimalEntry::breeds() {
  static const std::vector<std::string> list{"Ayrshire", "Brown Swiss", "Guernsey",
                                             "Holstein", "Jersey",      "Milking Shorthorn"};
  return list;
}

const std::vector<std::string>& NasemAnimalEntry::topographies() {
  static const std::vector<std::string> list{"None", "Mild", "Moderate", "Sever"};
  return list;
}

int NasemAnimalEntry::pageOf(const std::string& control) {
  if (const EditSpec* e = editSpec(control)) return e->page;
  return std::find(std::begin(kPage2Buttons), std::end(kPage2Buttons), control) !=
                 std::end(kPage2Buttons)
             ? 2
             : 1;
}

NasemAnimalEntry::NasemAnimalEntry() {
  // Page 1.
  const std::pair<const char*, const char*> page1[] = {
      {"SLE_MWEIGHT", "700"}, {"SLE_AGE", "54"},       {"SLE_BWEIGHT", "700"},
      {"SLE_CSCORE", "3"},    {"SLE_PFPARITY", "33"},  {"daysInMilkEdit", "150"},
      {"SLE_FCALAGE", "24"},  {"SLE_DPREGNANT", "50"}, {"SLE_TEMP", "22"}};
  for (const auto& [name, value] : page1) edits[name] = {normalNumber(value, 2), true};
  edits["SLE_DFPMILKING"] = {kBlank, false};
  edits["SLE_OWTRIP"] = {kBlank, false};
  buttons["CB_MW_FBREED"] = {false, true};
  buttons["RB_GRAZING"] = {false, true};
  buttons["RB_NGRAZING"] = {true, true};
  topographyEnabled = false;
  // Page 2.
  const std::pair<const char*, const char*> page2[] = {
      {"SLE_CBWEIGHT", "44.10"},       {"SLE_GRATE", "0.60"},  {"SLE_BRES_RRATE", "0.10"},
      {"SLE_MPROD", "35.00"},          {"SLE_TMILKED_PERDAY", "2.0"}, {"SLE_MILKFAT", "3.80"},
      {"SLE_CRUDEOREAL_PROT", "3.10"}, {"SLE_MLACTOSE", "4.85"}, {"SLE_CRUDEOREAL_PROT2", "396.00"}};
  for (const auto& [name, value] : page2) edits[name] = {normalNumber(value, 2), true};
  for (const char* b : kPage2Buttons) buttons[b] = {false, true};
  buttons["RB_RPROTEIN"].on = true;
  buttons["RB_RPROT2"].on = true;
  shownType_ = type;
  ATYPESELECTED();
}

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
      if (control != "RB_NGRAZING") b->second.enabled = c.open;
      if (!values) continue;
      if (c.put == Put::On) b->second.on = true;
      if (c.put == Put::Off) b->second.on = false;
    }
  }
}

void NasemAnimalEntry::ATYPESELECTED2() { applyType(true); }

void NasemAnimalEntry::ATYPESELECTED() {
  applyType(false);
  if (typeText() == "Lactating Cow") {
    buttons["RB_RPROTEIN"].on = true;
    buttons["RB_CPROTEIN"].on = false;
    buttons["RB_RPROT2"].on = true;
    buttons["RB_CPROT2"].on = false;
  }
}

void NasemAnimalEntry::selectType(int index) {
  if (index < 0 || index >= static_cast<int>(types().size())) return;
  type = index;
  if (index == shownType_) return;
  shownType_ = index;
  ATYPESELECTED2();
}

void NasemAnimalEntry::selectBreed(int index) {
  if (index < 0 || index >= static_cast<int>(breeds().size())) return;
  breed = index;
  if (on("CB_MW_FBREED")) {
    edits["SLE_MWEIGHT"].text = rt::Str(MW_FROM_BREED(breeds()[static_cast<std::size_t>(breed)]), 6, 2);
  }
  if (on("CB_CBW_MWPARITY") && !rt::IsBlank(text("SLE_MWEIGHT"))) {
    edits["SLE_CBWEIGHT"].text = rt::Str(CBW_FROM_MW(rt::Val(text("SLE_MWEIGHT"))), 6, 2);
  }
}

void NasemAnimalEntry::clicked(const std::string& button) {
  if (button == "CB_MW_FBREED" && on("CB_MW_FBREED")) {
    edits["SLE_MWEIGHT"].text = rt::Str(MW_FROM_BREED(breeds()[static_cast<std::size_t>(breed)]), 7, 2);
  } else if (button == "RB_GRAZING" && on("RB_GRAZING")) {
    buttons["RB_NGRAZING"].on = false;
    topographyEnabled = true;
    edits["SLE_DFPMILKING"] = {kBlank, true};
    edits["SLE_OWTRIP"] = {kBlank, true};
  } else if (button == "RB_NGRAZING" && on("RB_NGRAZING")) {
    buttons["RB_GRAZING"].on = false;
    topographyEnabled = false;
    edits["SLE_DFPMILKING"] = {kBlank, false};
    edits["SLE_OWTRIP"] = {kBlank, false};
  } else if (button == "CB_CBW_MWPARITY" && on("CB_CBW_MWPARITY") &&
             !rt::IsBlank(text("SLE_MWEIGHT"))) {
    edits["SLE_CBWEIGHT"].text = rt::Str(CBW_FROM_MW(rt::Val(text("SLE_MWEIGHT"))), 6, 1);
  }
  // The protein radio pairs are exclusive within their groups.
  const std::pair<const char*, const char*> pairs[] = {{"RB_CPROTEIN", "RB_RPROTEIN"},
                                                        {"RB_CPROT2", "RB_RPROT2"}};
  for (const auto& [a, b] : pairs) {
    if (button == a && on(a)) buttons[b].on = false;
    if (button == b && on(b)) buttons[a].on = false;
  }
}

std::string NasemAnimalEntry::typed(const std::string&, const std::string& text) { return modelTyping(text); }

void NasemAnimalEntry::left(const std::string& edit) {
  const EditSpec* spec = editSpec(edit);
  if (!spec) return;
  EntryEdit& e = edits[edit];
  e.text = modelLeaving(e.text, spec->decimals);
}

std::optional<std::string> NasemAnimalEntry::okButton() {
  animalType = rt::AllTrim(typeText());
  const std::vector<Check>& checks = checksOf(animalType);
  // Whether a field the animal needs is left empty (or, for a grazing cow, at 0).
  auto fails = [this](const Check& c, const EntryEdit& field) {
    if (!rt::IsBlank(field.text) && c.when != When::Grazing) return false;
    switch (c.when) {
      case When::Enabled: return field.enabled;
      case When::NotChecked: return !on(c.box);
      case When::BoxEnabled: return buttons.at(c.box).enabled;
      case When::Grazing: return on("RB_GRAZING") && (rt::IsBlank(field.text) || rt::Val(field.text) == 0);
    }
    return false;
  };
  // One pass in the order of the screen (the inputs' table lists the fields page by page,
  // column by column, top to bottom): the first field that is empty where the animal needs it,
  // or out of its range, is the one named, so the user is sent to the field met first.
  for (const ModelInput& input : kInputs) {
    const EntryEdit& field = edits.at(input.control);
    for (const Check& c : checks) {
      if (std::string_view(c.field) != input.control || !fails(c, field)) continue;
      // Said, never a silent refocus: an empty field is empty, and a grazing cow's distance or
      // trips of 0 are more than 0.
      showWarning(rt::IsBlank(field.text) ? emptyInputRefusal(input) : zeroInputRefusal(input, "for a grazing cow"));
      return std::string(input.control);
    }
    if (!field.enabled) continue;
    if (std::optional<std::string> message = vexa::refusedInput(input, field.text)) {
      showWarning(*message);
      return std::string(input.control);
    }
  }
  RESULT = 1;
  return std::nullopt;
}

std::span<const ModelInput> NasemAnimalEntry::inputs() { return kInputs; }

std::optional<InputRefusal> NasemAnimalEntry::refusedInput() const {
  return firstRefusedInput(kInputs, [this](const ModelInput& i) -> std::optional<std::string> {
    const EntryEdit& e = edits.at(i.control);
    if (!e.enabled) return std::nullopt;
    return e.text;
  });
}

AnimalDefinition NasemAnimalEntry::definition() const {
  const std::string items[31] = {
      rt::AllTrim(typeText()),
      breeds()[static_cast<std::size_t>(breed)],
      text("SLE_MWEIGHT"),
      flag(on("CB_MW_FBREED")),
      text("SLE_AGE"),
      text("SLE_BWEIGHT"),
      text("SLE_CSCORE"),
      text("SLE_PFPARITY"),
      text("daysInMilkEdit"),
      text("SLE_FCALAGE"),
      text("SLE_DPREGNANT"),
      text("SLE_TEMP"),
      flag(on("RB_GRAZING")),
      topographies()[static_cast<std::size_t>(topography)],
      text("SLE_DFPMILKING"),
      text("SLE_OWTRIP"),
      text("SLE_CBWEIGHT"),
      flag(on("CB_CBW_MWPARITY")),
      text("SLE_GRATE"),
      text("SLE_BRES_RRATE"),
      text("SLE_MPROD"),
      text("SLE_TMILKED_PERDAY"),
      flag(on("CB_CMCOMP_FBREED")),
      text("SLE_MILKFAT"),
      flag(on("RB_CPROTEIN")),
      flag(on("RB_RPROTEIN")),
      text("SLE_CRUDEOREAL_PROT"),
      text("SLE_MLACTOSE"),
      flag(on("RB_CPROT2")),
      flag(on("RB_RPROT2")),
      text("SLE_CRUDEOREAL_PROT2"),
  };
  AnimalDefinition d{};
  std::copy(std::begin(items), std::end(items), d.begin());
  return d;
}

}  // namespace vexa::nasem
