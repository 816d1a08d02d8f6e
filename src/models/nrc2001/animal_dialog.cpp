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
#include "common/numtext.h"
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

struct Spec {
  const char* name;
  int page;
  Kind kind;
  int decimals = -1;  // SDAYA decimals when the field is left; -1: kept as typed
};

// Every control, page by page in creation order.
constexpr Spec kSpecs[] = {
    {ODCCB_HAYTIPI, 1, Kind::List},
    {ODCSLE_YAS, 1, Kind::Edit, 0},
    {ODCSLE_CA, 1, Kind::Edit, 0},
    {ODCSLE_GEBSUR, 1, Kind::Edit, 0},
    {ODCSLE_KS, 1, Kind::Edit, 0},
    {ODCSLE_SVSURE, 1, Kind::Edit, 0},
    {ODCSLE_LAKSA, 1, Kind::Edit, 0},
    {ODCSLE_BLAMAYASI, 1, Kind::Edit, 0},
    {ODCSLE_BLAMARALIGI, 1, Kind::Edit, 0},
    {ODCSLE_ADG, 1, Kind::Edit, 0},
    {ODCCB_ADG_MODEL, 1, Kind::Check},
    {ODCSLE_BCA, 1, Kind::Edit, 1},
    {ODCSLE_BSICAKLIK, 1, Kind::SignedEdit, 1},
    {ODCCB_BSEKLI, 1, Kind::List},
    {TABCONTROL1_PAGE2, 2, Kind::Page},
    {ODCCB_HIRKI, 2, Kind::List},
    {ODCSLE_ERGAG, 2, Kind::Edit, 0},
    {ODCCB_ERAGIRKORTHES, 2, Kind::Check},
    {ODCSLE_BDOGAG, 2, Kind::Edit, 1},
    {ODCCB_BDAG_ERAGHES, 2, Kind::Check},
    {ODCSLE_SV, 2, Kind::Edit, 1},
    {ODCSLE_SYAGI, 2, Kind::Edit, 2},
    {OCCRADIOBUTTON1, 2, Kind::Radio},
    {OCCRADIOBUTTON2, 2, Kind::Radio},
    {ODCSLE_SPROTEINI, 2, Kind::Edit, 2},
    {ODCSLE_LAKTOZ, 2, Kind::Edit, 2},
    {TABCONTROL1_PAGE3, 3, Kind::Page},
    {ODCSLE_TEMP, 3, Kind::SignedEdit, 0},
    {ODCSLE_PTEMP, 3, Kind::SignedEdit, 0},
    {ODCSLE_WINSPEED, 3, Kind::Edit, 0},
    {OCCRB_OTLAMIYOR, 3, Kind::Radio},
    {OCCRB_OTLUYOR, 3, Kind::Radio},
    {ODCCB_TPGRFY, 3, Kind::List},
    {ODCFIXEDTEXT5, 3, Kind::Label},
    {ODCSLE_DISTANCE, 3, Kind::Edit, 0},
    {ODCSLE_OWTRIP, 3, Kind::Edit, 0},
    {ODCCB_COATCON, 3, Kind::List},
    {ODCCB_HSTRES, 3, Kind::List},
    {ODCSLE_HDEPTH, 3, Kind::Edit, 2},
    {ODCCB_BTDN, 3, Kind::ComboEdit},
    {ODCCB_KY_NDF, 3, Kind::List},
    {ODCSLE_FAT, 3, Kind::Edit},
    {ODCCB_NCOOL, 3, Kind::List},
};

const Spec* specOf(std::string_view name) {
  for (const Spec& s : kSpecs)
    if (name == s.name) return &s;
  return nullptr;
}

// The fields of page 1 that every type but the calf enters, and the calf's own.
constexpr const char* kCowFields[] = {ODCSLE_YAS, ODCSLE_CA, ODCSLE_GEBSUR, ODCSLE_KS, ODCSLE_BLAMAYASI,
                                      ODCSLE_BLAMARALIGI};
constexpr const char* kCalfFields[] = {ODCSLE_BCA, ODCSLE_BSICAKLIK, ODCCB_BSEKLI};
constexpr const char* kMilkFields[] = {ODCSLE_SV, ODCSLE_SYAGI, ODCSLE_SPROTEINI, ODCSLE_LAKTOZ, OCCRADIOBUTTON1,
                                       OCCRADIOBUTTON2};

// The numeric inputs and the range a real animal can have. OK checks those the chosen type
// reads (`readAnimal`) and that take input; a weight derived from its box is not read.
constexpr ModelInput kInputs[] = {
    {ODCSLE_YAS, "Age", 1, 300, "months"},
    {ODCSLE_CA, "Live weight", 40, 1200, "kg"},
    {ODCSLE_GEBSUR, "Gestation period", 0, 283, "days"},
    {ODCSLE_KS, "Condition score", 1, 5},
    {ODCSLE_SVSURE, "Milk production period", 0, 700, "days"},
    {ODCSLE_LAKSA, "Number of lactation", 1, 15},
    {ODCSLE_BLAMAYASI, "Calving age", 15, 48, "months"},
    {ODCSLE_BLAMARALIGI, "Calving interval", 10, 24, "months"},
    {ODCSLE_ADG, "Desired weight gain", 0, 1500, "g/day"},
    {ODCSLE_BCA, "Calf live weight", 15, 200, "kg"},
    {ODCSLE_BSICAKLIK, "Calf temperature", -40, 45, "°C"},
    {ODCSLE_ERGAG, "Adult weight", 300, 1100, "kg"},
    {ODCSLE_BDOGAG, "Calf birth weight", 15, 70, "kg"},
    {ODCSLE_SV, "Milk yield", 0, 100, "kg/day"},
    {ODCSLE_SYAGI, "Milk fat", 1.5, 9, "%"},
    {ODCSLE_SPROTEINI, "Milk protein", 1.5, 7, "%"},
    {ODCSLE_LAKTOZ, "Lactose", 3, 6, "%"},
    {ODCSLE_TEMP, "Temperature", -40, 45, "°C"},
    {ODCSLE_PTEMP, "Previous temp.", -40, 40, "°C"},
    {ODCSLE_WINSPEED, "Wind speed", 0, 100, "km/hour"},
    {ODCSLE_DISTANCE, "Distance", 0, 10000, "m"},
    {ODCSLE_OWTRIP, "One-way trip", 0, 10, "number/day"},
    {ODCSLE_HDEPTH, "Bristle depth", 0, 5, "cm"},
    {ODCCB_BTDN, "Ration TDN rate", 30, 95, "%"},
    {ODCSLE_FAT, "Ration Crude Fat rate", 0, 20, "%"},
};

const std::vector<std::string> kSchedules = {kCalfMilkBreeding, kCalfMilkFattening, kCalfMilkStarter,
                                             kCalfWeaned};
const std::vector<std::string> kBreeds = {"Ayrshire", "Brown Swiss", "Guernsey", "Holstein", "Jersey",
                                          "Milking Shorthorn"};

constexpr const char* kTrue = ".T.";
constexpr const char* kFalse = ".F.";
constexpr const char* kCrudeProteinPreset = "3.40";
constexpr const char* kTrueProteinPreset = "3.16";

std::string logical(bool on) { return on ? kTrue : kFalse; }

// A remembered item, or nothing past the end of a list shorter than its layout.
const std::string* itemOf(const std::vector<std::string>& list, std::size_t position) {
  return position >= 1 && position <= list.size() ? &list[position - 1] : nullptr;
}

int itemNumber(const std::string& text) {
  const double v = rt::Val(text);
  return v >= 1 && v <= 1000 ? static_cast<int>(v) : 0;
}

// Selects the remembered item number of a list (digits, as a problem file keeps them); a number
// that names no item leaves the list as it is.
void selectRemembered(DialogControl& list, const std::string& text) {
  const int item = itemNumber(text);
  if (item >= 1 && item <= static_cast<int>(list.items.size())) list.item = item;
}

// A number as the model's fields hold it; a value beyond single precision is held at its limit.
float number(const std::string& text) {
  return static_cast<float>(std::clamp(rt::Val(text), -double(FLT_MAX), double(FLT_MAX)));
}

// A whole number cut toward zero, as SDAYA with 0 decimals cuts it.
int whole(const std::string& text) {
  return static_cast<int>(std::clamp(std::trunc(rt::Val(text)), double(INT_MIN), double(INT_MAX)));
}

}  // namespace

AnimalDialog::AnimalDialog(std::string caption) : ModalLogic("NRDCATLE2001"), caption_(std::move(caption)) {
  for (const Spec& s : kSpecs) controls_[s.name];
  const problem::ActiveProblem& p = problem::activeProblem();

  // Page 1 (its POSTINIT).
  at(ODCCB_HAYTIPI).items.assign(kDialogTypes.begin(), kDialogTypes.end());
  at(ODCCB_HAYTIPI).item = kTypeLactating;
  setText(ODCSLE_BLAMAYASI, "24");
  setText(ODCSLE_BLAMARALIGI, "12");
  setText(ODCSLE_KS, "3");
  at(ODCCB_BSEKLI).items = kSchedules;
  at(ODCCB_BSEKLI).item = 1;
  setText(ODCSLE_BSICAKLIK, "20.0");
  for (const char* n : {ODCSLE_ADG, ODCCB_ADG_MODEL, ODCSLE_BCA, ODCSLE_BSICAKLIK, ODCCB_BSEKLI})
    at(n).enabled = false;
  if (!p.G_NRC01_P1.empty()) loadPage1();
  NSELTYPE = at(ODCCB_HAYTIPI).item;
  NOPENTYPE = NSELTYPE;

  // Page 2.
  at(ODCCB_HIRKI).items = kBreeds;
  at(ODCCB_HIRKI).item = 4;  // Holstein
  at(OCCRADIOBUTTON1).checked = true;
  setText(ODCSLE_SPROTEINI, kCrudeProteinPreset);
  setText(ODCSLE_LAKTOZ, "4.60");
  if (!p.G_NRC01_P2.empty()) loadPage2();

  // Page 3.
  setText(ODCSLE_TEMP, "20");
  setText(ODCSLE_PTEMP, "20");
  at(OCCRB_OTLAMIYOR).checked = true;
  at(ODCCB_TPGRFY).items = {kFlatTerrain, kHilly};
  at(ODCCB_TPGRFY).item = 1;
  at(ODCCB_COATCON).items.assign(kCoatConditions.begin(), kCoatConditions.end());
  at(ODCCB_COATCON).item = 1;
  setText(ODCSLE_WINSPEED, "1");
  at(ODCCB_HSTRES).items.assign(kHeatStressTexts.begin(), kHeatStressTexts.end());
  at(ODCCB_HSTRES).item = 1;
  at(ODCCB_NCOOL).items = {"No", "Yes"};
  at(ODCCB_NCOOL).item = 1;
  setText(ODCSLE_HDEPTH, "0.5");
  at(ODCCB_BTDN).items = {"50", "55", "60", "65", "70", "75", "80", "85", "90"};
  at(ODCCB_BTDN).item = 3;
  at(ODCCB_BTDN).text = "60";
  at(ODCCB_KY_NDF).items = {"15", "16", "17", "18", "19"};
  at(ODCCB_KY_NDF).item = 3;
  setText(ODCSLE_FAT, "3");
  at(ODCFIXEDTEXT5).text = kPastureDistance;
  for (const char* n : {ODCSLE_PTEMP, ODCSLE_WINSPEED, ODCCB_TPGRFY, ODCSLE_DISTANCE, ODCSLE_OWTRIP})
    at(n).enabled = false;
  if (!p.G_NRC01_P3.empty()) loadPage3();

  // The dialog's POSTINIT: page 1 in front, the enable rules of the type shown.
  page = 1;
  ATYPESELECTED();
}

const DialogControl& AnimalDialog::control(std::string_view name) const {
  const auto it = controls_.find(name);
  if (it == controls_.end()) throw std::out_of_range("no control " + std::string(name));
  return it->second;
}

DialogControl& AnimalDialog::at(std::string_view name) {
  return const_cast<DialogControl&>(std::as_const(*this).control(name));
}

int AnimalDialog::pageOf(std::string_view name) {
  const Spec* s = specOf(name);
  return s ? s->page : 0;
}

const std::vector<const char*>& AnimalDialog::controlNames() {
  static const std::vector<const char*> names = [] {
    std::vector<const char*> list;
    for (const Spec& s : kSpecs) list.push_back(s.name);
    return list;
  }();
  return names;
}

bool AnimalDialog::takesInput(std::string_view name) const {
  const int pg = pageOf(name);
  if (pg == 0 || !control(name).enabled) return false;
  if (pg == 2) return control(TABCONTROL1_PAGE2).enabled;
  if (pg == 3) return control(TABCONTROL1_PAGE3).enabled;
  return true;
}

std::string AnimalDialog::takeFocusRequest() { return std::exchange(focus_, std::string()); }

std::string AnimalDialog::selectedText(std::string_view name) const {
  const DialogControl& c = control(name);
  return c.item >= 1 && c.item <= static_cast<int>(c.items.size()) ? c.items[static_cast<std::size_t>(c.item - 1)]
                                                                    : std::string();
}

std::string AnimalDialog::typeText() const { return rt::AllTrim(selectedText(ODCCB_HAYTIPI)); }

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

void AnimalDialog::EDITCHANGE(std::string_view name, std::string_view text) {
  const Spec* s = specOf(name);
  if (!s || !takesInput(name)) return;
  if (s->kind == Kind::Edit || s->kind == Kind::SignedEdit || s->kind == Kind::ComboEdit) setText(name, text);
}

void AnimalDialog::EDITFOCUSCHANGE(std::string_view name, bool gained) {
  const Spec* s = specOf(name);
  if (!s || gained) return;
  DialogControl& c = at(name);
  if (name == ODCSLE_KS && rt::IsBlank(c.text)) setText(name, "3");
  if (s->decimals >= 0) setText(name, modelLeaving(c.text, static_cast<unsigned>(s->decimals)));
  if (name == ODCSLE_FAT || name == ODCCB_BTDN) {
    // The two inputs kept as typed still hold a number with a point: a remembered item never
    // carries a comma, and the reader's Val stops at one.
    setText(name, rt::StrTran(rt::AllTrim(c.text), ",", "."));
  }
  if ((name == ODCCB_BTDN || name == ODCCB_KY_NDF) && rt::IsBlank(s->kind == Kind::List ? selectedText(name) : c.text)) {
    c.item = 1;
    if (s->kind == Kind::ComboEdit) c.text = c.items.front();
  }
}

void AnimalDialog::BUTTONCLICK(std::string_view name) {
  if (!takesInput(name)) return;
  auto choose = [this](const char* on, const char* off) {
    at(on).checked = true;
    at(off).checked = false;
  };
  if (name == ODCCB_ADG_MODEL) {
    DialogControl& box = at(name);
    box.checked = !box.checked;
    if (box.checked && !rt::IsBlank(control(ODCSLE_ADG).text)) setText(ODCSLE_ADG, "");
  } else if (name == ODCCB_ERAGIRKORTHES) {
    DialogControl& box = at(name);
    box.checked = !box.checked;
    if (box.checked) setText(ODCSLE_ERGAG, rt::Str(MW_FROM_BREED(selectedText(ODCCB_HIRKI)), 6, 0));
  } else if (name == ODCCB_BDAG_ERAGHES) {
    DialogControl& box = at(name);
    box.checked = !box.checked;
    if (box.checked && !rt::IsBlank(control(ODCSLE_ERGAG).text))
      setText(ODCSLE_BDOGAG, rt::Str(CBW_FROM_MW(rt::Val(control(ODCSLE_ERGAG).text)), 6, 1));
  } else if (name == OCCRADIOBUTTON1) {
    choose(OCCRADIOBUTTON1, OCCRADIOBUTTON2);
    setText(ODCSLE_SPROTEINI, kCrudeProteinPreset);
  } else if (name == OCCRADIOBUTTON2) {
    choose(OCCRADIOBUTTON2, OCCRADIOBUTTON1);
    setText(ODCSLE_SPROTEINI, kTrueProteinPreset);
  } else if (name == OCCRB_OTLUYOR) {
    choose(OCCRB_OTLUYOR, OCCRB_OTLAMIYOR);
    at(ODCCB_TPGRFY).enabled = true;
    at(ODCSLE_DISTANCE).enabled = true;
    at(ODCSLE_OWTRIP).enabled = typeText() == kLactatingCow;
  } else if (name == OCCRB_OTLAMIYOR) {
    choose(OCCRB_OTLAMIYOR, OCCRB_OTLUYOR);
    for (const char* n : {ODCCB_TPGRFY, ODCSLE_DISTANCE, ODCSLE_OWTRIP}) at(n).enabled = false;
  }
}

void AnimalDialog::select(std::string_view name, int item) {
  const Spec* s = specOf(name);
  if (!s || (s->kind != Kind::List && s->kind != Kind::ComboEdit) || !takesInput(name)) return;
  DialogControl& c = at(name);
  if (item < 1 || item > static_cast<int>(c.items.size())) return;
  c.item = item;
  if (s->kind == Kind::ComboEdit) c.text = c.items[static_cast<std::size_t>(item - 1)];
}

void AnimalDialog::TYPECHANGED() {
  const int selected = control(ODCCB_HAYTIPI).item;
  if (selected == NSELTYPE) return;
  NSELTYPE = selected;
  ATYPESELECTED2();
  if (NSELTYPE != NOPENTYPE) return;
  // Back on the type the dialog opened with: what was accepted last comes back.
  const problem::ActiveProblem& p = problem::activeProblem();
  if (!p.G_NRC01_P1.empty()) loadPage1();
  if (!p.G_NRC01_P2.empty()) loadPage2();
  if (!p.G_NRC01_P3.empty()) loadPage3();
}

void AnimalDialog::breedSelect() {
  const std::string breed = selectedText(ODCCB_HIRKI);
  if (control(ODCCB_ERAGIRKORTHES).checked) setText(ODCSLE_ERGAG, rt::Str(MW_FROM_BREED(breed), 6, 2));
  if (control(ODCCB_BDAG_ERAGHES).checked && !rt::IsBlank(control(ODCSLE_ERGAG).text))
    setText(ODCSLE_BDOGAG, rt::Str(CBW_FROM_MW(rt::Val(control(ODCSLE_ERGAG).text)), 6, 2));
}

// --- type rules ----------------------------------------------------------------------------

void AnimalDialog::ATYPESELECTED() { typeRules(false); }
void AnimalDialog::ATYPESELECTED2() { typeRules(true); }

void AnimalDialog::typeRules(bool presets) {
  const std::string type = typeText();
  const bool calf = type == kDialogTypes[kTypeCalf - 1];
  const bool lactating = type == kDialogTypes[kTypeLactating - 1];
  const bool heifer = type == kDialogTypes[kTypeHeifer - 1];
  auto presetPage1 = [&] {
    for (const char* n : {ODCSLE_YAS, ODCSLE_CA, ODCSLE_GEBSUR, ODCSLE_SVSURE, ODCSLE_LAKSA}) setText(n, "");
    setText(ODCSLE_KS, "3");
    setText(ODCSLE_BLAMAYASI, "24");
    setText(ODCSLE_BLAMARALIGI, "12");
    at(ODCCB_ADG_MODEL).checked = false;
  };
  auto presetCalf = [&] {
    setText(ODCSLE_BCA, "");
    setText(ODCSLE_BSICAKLIK, "20.0");
    at(ODCCB_BSEKLI).item = 1;
  };

  // Step 1: page 1 and the other two pages as a whole.
  if (calf) {
    for (const char* n : kCalfFields) at(n).enabled = true;
    at(ODCSLE_ADG).enabled = true;
    at(ODCCB_ADG_MODEL).enabled = false;
    for (const char* n : kCowFields) at(n).enabled = false;
    at(ODCSLE_SVSURE).enabled = at(ODCSLE_LAKSA).enabled = false;
    at(TABCONTROL1_PAGE2).enabled = at(TABCONTROL1_PAGE3).enabled = false;
    if (presets) {
      presetPage1();  // a desired gain typed before stays
      presetCalf();
    }
    focus_ = ODCSLE_ADG;
  } else {
    if (control(ODCSLE_BCA).enabled) {
      if (presets) presetCalf();
      for (const char* n : kCalfFields) at(n).enabled = false;
    }
    at(TABCONTROL1_PAGE2).enabled = at(TABCONTROL1_PAGE3).enabled = true;
    for (const char* n : kCowFields) at(n).enabled = true;
    at(ODCSLE_SVSURE).enabled = at(ODCSLE_LAKSA).enabled = lactating;
    at(ODCSLE_ADG).enabled = at(ODCCB_ADG_MODEL).enabled = heifer;
    if (presets) {
      presetPage1();
      setText(ODCSLE_ADG, "");
    }

    // Step 2: the milk fields of page 2 and the pasture fields of page 3.
    for (const char* n : kMilkFields) at(n).enabled = lactating;
    at(ODCFIXEDTEXT5).text = lactating ? kPastureDistance : kTravelledDistance;
    if (control(OCCRB_OTLUYOR).checked) at(ODCSLE_OWTRIP).enabled = lactating;
    if (presets) {
      setText(ODCSLE_SV, "");
      setText(ODCSLE_SYAGI, "");
      setText(ODCSLE_SPROTEINI, kCrudeProteinPreset);
      setText(ODCSLE_LAKTOZ, "4.60");
      at(OCCRADIOBUTTON1).checked = true;
      at(OCCRADIOBUTTON2).checked = false;
    }
  }

  // Step 3: previous temperature and wind speed are the heifer's.
  at(ODCSLE_PTEMP).enabled = at(ODCSLE_WINSPEED).enabled = heifer;
  if (presets) {
    setText(ODCSLE_PTEMP, "20");
    setText(ODCSLE_WINSPEED, "1");
  }
}

// --- OK ------------------------------------------------------------------------------------

void AnimalDialog::need(std::string_view name) {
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
  if (type == kDialogTypes[kTypeCalf - 1]) return {ODCSLE_ADG, ODCSLE_BCA, ODCSLE_BSICAKLIK};
  if (!lactating && !dry && !heifer) return {};

  // Page 1.
  std::vector<std::string_view> required = {ODCSLE_YAS, ODCSLE_CA, ODCSLE_KS, ODCSLE_GEBSUR, ODCSLE_BLAMAYASI,
                                            ODCSLE_BLAMARALIGI};
  if (lactating) required.insert(required.end(), {ODCSLE_SVSURE, ODCSLE_LAKSA});
  if (heifer && !control(ODCCB_ADG_MODEL).checked) required.push_back(ODCSLE_ADG);

  // Page 2: a weight its box derives may stay empty, and the page's requirements end there.
  bool pageDone = false;
  for (const auto& [field, box] : {std::pair{ODCSLE_ERGAG, ODCCB_ERAGIRKORTHES}, {ODCSLE_BDOGAG, ODCCB_BDAG_ERAGHES}}) {
    if (pageDone) continue;
    if (!control(box).checked) required.push_back(field);
    else if (empty(field)) pageDone = true;
  }
  if (!pageDone && lactating) required.insert(required.end(), {ODCSLE_SV, ODCSLE_SYAGI, ODCSLE_SPROTEINI, ODCSLE_LAKTOZ});

  // Page 3.
  required.push_back(ODCSLE_TEMP);
  if (heifer) required.insert(required.end(), {ODCSLE_PTEMP, ODCSLE_WINSPEED, ODCSLE_HDEPTH, ODCSLE_FAT});
  else if (!control(OCCRB_OTLUYOR).checked) required.push_back(ODCSLE_FAT);
  else if (lactating) required.insert(required.end(), {ODCSLE_DISTANCE, ODCSLE_OWTRIP});
  else required.push_back(ODCSLE_DISTANCE);
  return required;
}

// Whether the shown type reads an input (as readAnimal reads it) and the input takes text.
bool AnimalDialog::reads(std::string_view name) const {
  if (!takesInput(name)) return false;
  const std::string type = typeText();
  const auto in = [&](std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
  };
  if (type == kDialogTypes[kTypeCalf - 1]) return in({ODCSLE_BCA, ODCSLE_BSICAKLIK, ODCSLE_ADG});
  if (in({ODCSLE_BCA, ODCSLE_BSICAKLIK})) return false;
  if (name == ODCSLE_ADG) return type == kDialogTypes[kTypeHeifer - 1] && !control(ODCCB_ADG_MODEL).checked;
  if (in({ODCSLE_SVSURE, ODCSLE_LAKSA, ODCSLE_SV, ODCSLE_SYAGI, ODCSLE_SPROTEINI, ODCSLE_LAKTOZ}))
    return type == kDialogTypes[kTypeLactating - 1];
  if (name == ODCSLE_ERGAG) return !control(ODCCB_ERAGIRKORTHES).checked;
  if (name == ODCSLE_BDOGAG) return !control(ODCCB_BDAG_ERAGHES).checked;
  if (in({ODCSLE_DISTANCE, ODCSLE_OWTRIP})) return control(OCCRB_OTLUYOR).checked;
  return true;
}

std::optional<InputRefusal> AnimalDialog::refusedInput() const {
  return firstRefusedInput(kInputs, [this](const ModelInput& i) -> std::optional<std::string> {
    if (!reads(i.control)) return std::nullopt;
    return control(i.control).text;
  });
}

std::optional<InputRefusal> AnimalDialog::firstRefusal() const {
  const std::vector<std::string_view> required = requiredFields();
  const auto isRequired = [&](const ModelInput& i) {
    return std::find(required.begin(), required.end(), std::string_view(i.control)) != required.end();
  };
  // kInputs lists the fields page by page, each page in the order its Tab key visits them.
  return firstRefusedInput(
      kInputs,
      [&](const ModelInput& i) -> std::optional<std::string> {
        if (!isRequired(i) && !reads(i.control)) return std::nullopt;
        return control(i.control).text;
      },
      isRequired);
}

bool AnimalDialog::okButton() {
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

void AnimalDialog::cancelButton() { result_ = 0; }

// --- remembered inputs ---------------------------------------------------------------------

void AnimalDialog::rememberEntries() {
  auto text = [this](const char* n) { return rt::StrTran(control(n).text, ",", "."); };
  auto itemText = [this](const char* n) { return std::to_string(control(n).item); };
  auto state = [this](const char* n) { return logical(control(n).checked); };
  problem::ActiveProblem& p = problem::activeProblem();
  const int type = control(ODCCB_HAYTIPI).item;

  std::vector<std::string> p1(14);
  p1[0] = std::to_string(type);
  const char* always[] = {ODCSLE_YAS,    ODCSLE_CA,    ODCSLE_GEBSUR,    ODCSLE_KS,
                          ODCSLE_SVSURE, ODCSLE_LAKSA, ODCSLE_BLAMAYASI, ODCSLE_BLAMARALIGI};
  for (std::size_t i = 0; i < std::size(always); ++i) p1[i + 1] = text(always[i]);
  if (type == kTypeHeifer) {
    p1[9] = text(ODCSLE_ADG);
    p1[10] = state(ODCCB_ADG_MODEL);
  }
  if (type == kTypeCalf) {
    p1[11] = text(ODCSLE_BCA);
    p1[12] = text(ODCSLE_BSICAKLIK);
    p1[13] = itemText(ODCCB_BSEKLI);
  }
  p.G_NRC01_P1 = std::move(p1);
  p.G_NRC01_P2 = {itemText(ODCCB_HIRKI),     text(ODCSLE_ERGAG),     state(ODCCB_ERAGIRKORTHES),
                  text(ODCSLE_BDOGAG),       state(ODCCB_BDAG_ERAGHES), text(ODCSLE_SV),
                  text(ODCSLE_SYAGI),        state(OCCRADIOBUTTON1), state(OCCRADIOBUTTON2),
                  text(ODCSLE_SPROTEINI),    text(ODCSLE_LAKTOZ)};
  p.G_NRC01_P3 = {text(ODCSLE_TEMP),       text(ODCSLE_PTEMP),    text(ODCSLE_WINSPEED),
                  state(OCCRB_OTLAMIYOR),  state(OCCRB_OTLUYOR),  itemText(ODCCB_TPGRFY),
                  text(ODCSLE_DISTANCE),   text(ODCSLE_OWTRIP),   itemText(ODCCB_COATCON),
                  itemText(ODCCB_HSTRES),  text(ODCSLE_HDEPTH),   text(ODCCB_BTDN),
                  itemText(ODCCB_KY_NDF),  text(ODCSLE_FAT),      itemText(ODCCB_NCOOL)};
}

namespace {

// The recall of one page: texts, check states and list items from a remembered list, reading
// nothing past its end (a damaged file's short list leaves the missing inputs as they are).
struct Recall {
  const std::vector<std::string>& list;

  bool has(std::size_t position) const { return itemOf(list, position) != nullptr; }
  const std::string& text(std::size_t position) const { return *itemOf(list, position); }
  bool logic(std::size_t position) const { return text(position) == kTrue; }
};

}  // namespace

void AnimalDialog::loadPage1() {
  const Recall r{problem::activeProblem().G_NRC01_P1};
  int type = 0;
  if (r.has(1)) {
    type = itemNumber(r.text(1));
    selectRemembered(at(ODCCB_HAYTIPI), r.text(1));
  }
  const char* fields[] = {ODCSLE_YAS,    ODCSLE_CA,    ODCSLE_GEBSUR,    ODCSLE_KS,
                          ODCSLE_SVSURE, ODCSLE_LAKSA, ODCSLE_BLAMAYASI, ODCSLE_BLAMARALIGI};
  for (std::size_t i = 0; i < std::size(fields); ++i)
    if (r.has(i + 2)) setText(fields[i], r.text(i + 2));
  if (type == kTypeHeifer) {
    if (r.has(10)) setText(ODCSLE_ADG, r.text(10));
    if (r.has(11)) at(ODCCB_ADG_MODEL).checked = r.logic(11);
    at(ODCSLE_ADG).enabled = at(ODCCB_ADG_MODEL).enabled = true;
  }
  if (type == kTypeCalf) {
    if (r.has(12)) setText(ODCSLE_BCA, r.text(12));
    if (r.has(13)) setText(ODCSLE_BSICAKLIK, r.text(13));
    if (r.has(14)) selectRemembered(at(ODCCB_BSEKLI), r.text(14));
  }
}

void AnimalDialog::loadPage2() {
  const Recall r{problem::activeProblem().G_NRC01_P2};
  auto listItem = [&](const char* name, std::size_t position) {
    if (r.has(position)) selectRemembered(at(name), r.text(position));
  };
  listItem(ODCCB_HIRKI, 1);
  if (r.has(2)) setText(ODCSLE_ERGAG, r.text(2));
  if (r.has(3)) at(ODCCB_ERAGIRKORTHES).checked = r.logic(3);
  if (r.has(4)) setText(ODCSLE_BDOGAG, r.text(4));
  if (r.has(5)) at(ODCCB_BDAG_ERAGHES).checked = r.logic(5);
  if (control(ODCCB_HAYTIPI).item != kTypeLactating) return;
  if (r.has(6)) setText(ODCSLE_SV, r.text(6));
  if (r.has(7)) setText(ODCSLE_SYAGI, r.text(7));
  if (r.has(9)) {
    // One of the two protein bases is always selected: true protein when item 9 says so.
    const bool trueProtein = r.logic(9);
    at(OCCRADIOBUTTON2).checked = trueProtein;
    at(OCCRADIOBUTTON1).checked = !trueProtein;
  }
  if (r.has(10)) setText(ODCSLE_SPROTEINI, r.text(10));
  if (r.has(11)) setText(ODCSLE_LAKTOZ, r.text(11));
}

void AnimalDialog::loadPage3() {
  const Recall r{problem::activeProblem().G_NRC01_P3};
  auto listItem = [&](const char* name, std::size_t position) {
    if (r.has(position)) selectRemembered(at(name), r.text(position));
  };
  if (r.has(1)) setText(ODCSLE_TEMP, r.text(1));
  if (r.has(2)) setText(ODCSLE_PTEMP, r.text(2));
  if (r.has(3)) setText(ODCSLE_WINSPEED, r.text(3));
  if (r.has(5)) {
    // One of the two grazing choices is always selected: grazing when item 5 says so.
    const bool grazing = r.logic(5);
    at(OCCRB_OTLUYOR).checked = grazing;
    at(OCCRB_OTLAMIYOR).checked = !grazing;
  }
  listItem(ODCCB_TPGRFY, 6);
  if (r.has(7)) setText(ODCSLE_DISTANCE, r.text(7));
  if (r.has(8)) setText(ODCSLE_OWTRIP, r.text(8));
  listItem(ODCCB_COATCON, 9);
  listItem(ODCCB_HSTRES, 10);
  if (r.has(11)) setText(ODCSLE_HDEPTH, r.text(11));
  if (r.has(12)) setText(ODCCB_BTDN, r.text(12));
  listItem(ODCCB_KY_NDF, 13);
  if (r.has(14)) setText(ODCSLE_FAT, r.text(14));
  listItem(ODCCB_NCOOL, 15);
}

// --- the estimate's reading ----------------------------------------------------------------

Nrc2001Input readAnimal(const AnimalDialog& d) {
  auto text = [&](const char* n) { return d.control(n).text; };
  auto num = [&](const char* n) { return number(text(n)); };
  auto checked = [&](const char* n) { return d.control(n).checked; };
  Nrc2001Input in;
  const std::string type = d.typeText();
  if (type == kDialogTypes[kTypeCalf - 1]) {
    in.ANIMALTYPE = kYoungCalf;
    in.CALFBW = num(ODCSLE_BCA);
    in.CALFTEMP = num(ODCSLE_BSICAKLIK);
    in.ADG = num(ODCSLE_ADG);
    in.CALFFEEDING = d.selectedText(ODCCB_BSEKLI);
    return in;
  }
  // Page 1.
  in.AGE = num(ODCSLE_YAS);
  in.BW = num(ODCSLE_CA);
  in.DAYSPREG = whole(text(ODCSLE_GEBSUR));
  in.BCS = whole(text(ODCSLE_KS));
  in.AGEFIRSTCALV = num(ODCSLE_BLAMAYASI);
  in.CALVINT = num(ODCSLE_BLAMARALIGI);
  // Page 2: the model takes the breed's weights itself when the boxes are ticked.
  in.MW = num(ODCSLE_ERGAG);
  in.MWFROMBREED = checked(ODCCB_ERAGIRKORTHES);
  in.CBW = num(ODCSLE_BDOGAG);
  in.CBWFROMMW = checked(ODCCB_BDAG_ERAGHES);
  in.BREED = d.selectedText(ODCCB_HIRKI);
  // Page 3.
  in.TEMP = num(ODCSLE_TEMP);
  in.PREVTEMP = num(ODCSLE_PTEMP);
  in.WINDSPEED = num(ODCSLE_WINSPEED);
  in.FORAGENDF = number(d.selectedText(ODCCB_KY_NDF));
  in.DIETFAT = num(ODCSLE_FAT);
  in.DIETTDN = number(d.control(ODCCB_BTDN).text);
  in.GRAZING = checked(OCCRB_OTLUYOR);
  if (in.GRAZING) {
    in.TOPOGRAPHY = d.selectedText(ODCCB_TPGRFY);
    in.DISTANCE = num(ODCSLE_DISTANCE);
    in.TRIPS = static_cast<unsigned>(std::max(0, whole(text(ODCSLE_OWTRIP))));
  }
  in.COATCOND = d.selectedText(ODCCB_COATCON);
  in.HEATSTRESS = d.selectedText(ODCCB_HSTRES);
  in.HAIRDEPTH = num(ODCSLE_HDEPTH);
  in.NIGHTCOOL = d.selectedText(ODCCB_NCOOL) != "No";
  // By type.
  if (type == kDialogTypes[kTypeHeifer - 1]) {
    in.ANIMALTYPE = kReplacementHeifer;
    in.ADG = num(ODCSLE_ADG);
    in.ADGFROMMODEL = checked(ODCCB_ADG_MODEL);
  } else if (type == kDialogTypes[kTypeLactating - 1]) {
    in.ANIMALTYPE = kLactatingCow;
    in.DIM = whole(text(ODCSLE_SVSURE));
    in.LACTNUM = whole(text(ODCSLE_LAKSA));
    in.MILK = num(ODCSLE_SV);
    in.MILKFAT = num(ODCSLE_SYAGI);
    in.MILKPROTEIN = num(ODCSLE_SPROTEINI);
    in.TRUEPROTEIN = checked(OCCRADIOBUTTON2);
    in.MILKLACTOSE = num(ODCSLE_LAKTOZ);
  } else if (type == kDialogTypes[kTypeDry - 1]) {
    in.ANIMALTYPE = kDryCow;
  }
  return in;
}

std::optional<Nrc2001Input> describeAnimal() {
  AnimalDialog dialog;
  if (prompter().runModal(dialog) != 1 || dialog.result() != 1) return std::nullopt;
  return readAnimal(dialog);
}

}  // namespace vexa::nrc2001
