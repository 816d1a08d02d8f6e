#include "models/nrcbeef/tab_dialog.h"

#include <algorithm>
#include <optional>

#include "common/message_boxes.h"
#include "common/numtext.h"
#include "models/nrcbeef/breed_table.h"
#include "models/nrcbeef/constants.h"
#include "models/nrcbeef/type_dialog.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::nrcbeef {

int& G_NRCBC_SEC1() {
  static int value = 0;
  return value;
}
int& G_NRCBC_SEC2() {
  static int value = 0;
  return value;
}
int& G_NRCBC_SEC3() {
  static int value = 0;
  return value;
}

namespace {

enum class Kind { Edit, SignedEdit, List, ComboEdit, Radio };
// A typed combo box normalised on leaving only when no item is selected, or always.
enum class Typed { Never, WhenNoItem, Always };

struct Spec {
  const char* name;
  int page;
  Kind kind;
  int decimals = -1;  // on leaving; -1 none
  Typed typed = Typed::Never;
};

const Spec kSpecs[] = {
    // Page 1: animal definition.
    {"SLE_YAS", 1, Kind::Edit, 0},
    {"CB_CINSIYET", 1, Kind::List},
    {"SLE_CANAG", 1, Kind::Edit, 1},
    {"SLE_KONSKOR", 1, Kind::Edit, 0},
    {"SLE_BSAGIR", 1, Kind::Edit, 1},
    {"SLE_ICAARTISI", 1, Kind::Edit, 1},
    {"CB_HEDYAGDUZ", 1, Kind::List},
    {"RB_SAFIRK", 1, Kind::Radio},
    {"RB_IKILIMELEZ", 1, Kind::Radio},
    {"RB_UCLUMELEZ", 1, Kind::Radio},
    {"CB_SIRK", 1, Kind::List},
    {"CB_IKILIMEL", 1, Kind::List},
    {"CB_UCLUMEL", 1, Kind::List},
    // Page 2: management and pasture.
    {"CB_ADDITIVE", 2, Kind::List},
    {"RB_OMUYOR", 2, Kind::Radio},
    {"RB_OLUYOR", 2, Kind::Radio},
    {"CB_ARZDUR", 2, Kind::List},
    {"SLE_GUSIZE", 2, Kind::Edit, 2},
    {"SLE_IPM", 2, Kind::Edit, 1},
    {"SLE_OTLAK_TDNMUH", 2, Kind::Edit, 2},
    {"CB_DNEY", 2, Kind::ComboEdit, 0, Typed::WhenNoItem},
    {"CB_DNEV", 2, Kind::ComboEdit, 0, Typed::WhenNoItem},
    {"CB_MVERIM", 2, Kind::List},
    {"SLE_OTSURE", 2, Kind::Edit, 0},
    {"CB_RTSBMO", 2, Kind::ComboEdit, 0, Typed::WhenNoItem},
    {"SLE_NOANI", 2, Kind::Edit, 0},
    {"CB_RTIPI", 2, Kind::ComboEdit},
    // Page 3: environment.
    {"SLE_RUZGHIZI", 3, Kind::Edit, 0},
    {"SLE_CEVSIC", 3, Kind::SignedEdit, 0},
    {"SLE_ONCEASO", 3, Kind::SignedEdit, 0},
    {"CB_SSIT", 3, Kind::List},
    {"CB_GECESERIN", 3, Kind::List},
    {"CB_ZEMCAMMIK", 3, Kind::List},
    {"CB_DERIKILDUR", 3, Kind::List},
    {"CB_DERKAL", 3, Kind::List},
    {"CB_EFEKKILUZ", 3, Kind::ComboEdit, 1, Typed::Always},
    // Page 4: pregnancy and lactation, in the order of G_NRCBC_P4.
    {"SLE_GEBELIKSURESI", 4, Kind::Edit, 0},
    {"SLE_SUTVERIMSURESI", 4, Kind::Edit, 0},
    {"SLE_LAKSAYISI", 4, Kind::Edit, 0},
    {"SLE_PIKSUTVERIMI", 4, Kind::Edit, 2},
    {"SLE_PIKVERIMZAMANI", 4, Kind::Edit, 1},
    {"SLE_LAKSURESI", 4, Kind::Edit, 0},
    {"SLE_SUTYAGI", 4, Kind::Edit, 2},
    {"SLE_SUTPPROTEINI", 4, Kind::Edit, 2},
    {"SLE_SUTSNF", 4, Kind::Edit, 2},
    {"SLE_DKULYASI", 4, Kind::Edit, 0},
    {"SLE_BUZAGARALIGI", 4, Kind::Edit, 2},
    {"SLE_BEKBUZDOGAG", 4, Kind::Edit, 2},
};

// The numeric inputs and the range a real animal can have. OK checks those the animal uses:
// the open ones of its pages, the pasture only when it grazes, and the calf birth weight only
// for a pregnant animal.
constexpr ModelInput kInputs[] = {
    {"SLE_YAS", "Age", 1, 300, "months"},
    {"SLE_CANAG", "Live weight", 20, 1500, "kg"},
    {"SLE_KONSKOR", "Conditioning score", 1, 9},
    {"SLE_BSAGIR", "Adult weight / End of fattening weight", 200, 1500, "kg"},
    {"SLE_ICAARTISI", "Desired LW gain", 0, 2, "kg/day"},
    {"SLE_GEBELIKSURESI", "Pregnancy period", 0, kFullTermDays, "days"},
    {"SLE_SUTVERIMSURESI", "Milk production period", 0, 365, "days"},
    {"SLE_LAKSAYISI", "Number of lactation", 1, 20},
    {"SLE_PIKSUTVERIMI", "Peak milk yield", 1, 30, "kg/day"},
    {"SLE_PIKVERIMZAMANI", "Peak yield time", 1, 20, "weeks"},
    {"SLE_LAKSURESI", "Lactation period", 1, 52, "weeks"},
    {"SLE_SUTYAGI", "Milk fat", 1, 9, "%"},
    {"SLE_SUTPPROTEINI", "Milk protein", 1, 7, "%"},
    {"SLE_SUTSNF", "Fat-free dry matter", 5, 12, "%"},
    {"SLE_DKULYASI", "Breeding age", 10, 48, "months"},
    {"SLE_BUZAGARALIGI", "Calving interval", 10, 24, "months"},
    {"SLE_BEKBUZDOGAG", "Calf birth weight", 15, 70, "kg"},
    {"SLE_GUSIZE", "Unit grassland area", 0.01, 10000, "ha"},
    {"SLE_IPM", "Grassland DM mass", 1, 20000, "kg/ha"},
    {"SLE_OTLAK_TDNMUH", "Grassland TDN rate", 20, 90, "%"},
    {"SLE_OTSURE", "Grazing time", 1, 366, "days"},
    {"SLE_NOANI", "Number of grazing animals", 1, 100000},
    {"CB_DNEY", "NEm correction rate", 50, 150, "%"},
    {"CB_DNEV", "NEg correction rate", 50, 150, "%"},
    {"CB_RTSBMO", "Ration TDN rate", 40, 95, "%"},
    {"CB_RTIPI", "Ration eNDF level", 0, 100, "%DM"},
    {"SLE_RUZGHIZI", "Wind speed", 0, 100, "km/h"},
    {"SLE_CEVSIC", "Ambient temperature", -60, 50, "°C"},
    {"SLE_ONCEASO", "Average temperature of the previous month", -50, 40, "°C"},
    {"CB_EFEKKILUZ", "Effective bristle length", 0, 5, "cm"},
};

const Spec* specOf(std::string_view name) {
  for (const Spec& s : kSpecs)
    if (name == s.name) return &s;
  return nullptr;
}

const char* const kPage4[] = {"SLE_GEBELIKSURESI", "SLE_SUTVERIMSURESI", "SLE_LAKSAYISI", "SLE_PIKSUTVERIMI",
                              "SLE_PIKVERIMZAMANI", "SLE_LAKSURESI", "SLE_SUTYAGI", "SLE_SUTPPROTEINI",
                              "SLE_SUTSNF", "SLE_DKULYASI", "SLE_BUZAGARALIGI", "SLE_BEKBUZDOGAG"};
const char* const kPasture[] = {"CB_ARZDUR", "SLE_GUSIZE", "SLE_IPM", "SLE_OTLAK_TDNMUH", "SLE_OTSURE", "SLE_NOANI"};

std::string logical(bool on) { return on ? ".T." : ".F."; }
// Element i (from 0) of a remembered list; nothing past its end.
std::optional<std::string> element(const std::vector<std::string>& list, std::size_t i) {
  if (i >= list.size()) return std::nullopt;
  return list[i];
}
std::string right11(std::string_view text) { return rt::PadL(std::string(text), kNumWidth); }
// A number as short text: whole numbers without decimals, others with two.
std::string numberText(double v) {
  return rt::AllTrim(v == static_cast<double>(static_cast<long>(v)) ? rt::Str(v, 11, 0) : rt::Str(v, 11, 2));
}

}  // namespace

BeefTabDialog::BeefTabDialog() : ModalLogic("BC_GROWFINISH_TAB"), caption_(G_NRCBC_HAYTIP()) {
  for (const Spec& s : kSpecs) controls_[s.name];
  page1Init();
  page4Init();
  page2Init();
  page3Init();
  page = 1;
  focus_.clear();
}

int BeefTabDialog::type() const { return GETBCTYPE(caption_); }
bool BeefTabDialog::hasPage4() const { return caption_ != "Young/Fattening" && caption_ != "Breeding Bull"; }
std::vector<int> BeefTabDialog::tabs() const { return hasPage4() ? std::vector<int>{1, 4, 2, 3} : std::vector<int>{1, 2, 3}; }
const char* BeefTabDialog::tabCaption(int page) {
  static const char* const kCaptions[] = {"Animal defination", "Managemant", "Environment", "Continue..."};
  return page >= 1 && page <= 4 ? kCaptions[page - 1] : "";
}

const BeefControl& BeefTabDialog::control(std::string_view name) const {
  const auto it = controls_.find(name);
  if (it == controls_.end()) throw std::out_of_range(std::string(name));
  return it->second;
}
BeefControl& BeefTabDialog::at(std::string_view name) { return const_cast<BeefControl&>(control(name)); }

int BeefTabDialog::pageOf(std::string_view name) {
  const Spec* s = specOf(name);
  return s ? s->page : 0;
}

const std::vector<const char*>& BeefTabDialog::controlNames() {
  static const std::vector<const char*> names = [] {
    std::vector<const char*> all;
    for (const Spec& s : kSpecs) all.push_back(s.name);
    return all;
  }();
  return names;
}

std::string BeefTabDialog::selectedText(std::string_view name) const {
  const BeefControl& c = control(name);
  return c.item >= 1 && c.item <= static_cast<int>(c.items.size()) ? c.items[c.item - 1] : std::string();
}

std::string BeefTabDialog::takeFocusRequest() { return std::exchange(focus_, {}); }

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

bool BeefTabDialog::remembered(const std::vector<std::string>& list) const {
  return !list.empty() && type() == problem::activeProblem().G_NRCBC_TIP;
}

// --- pages ---------------------------------------------------------------------------------

int genderEntryOfType(const std::string& type) {
  if (type == "Breeding Heifer") return 3;
  if (type == "Milking Cow" || type == "Dry Cow") return 4;
  return 1;
}

void BeefTabDialog::page1Init() {
  at("CB_CINSIYET").items = {"Bull", "Oxen", "Heifer", "Cow", "Other"};
  at("CB_CINSIYET").item = 1;
  at("CB_HEDYAGDUZ").items = {"Fatty, 28%", "Low fat, %27", "Very low fat %25"};
  at("CB_HEDYAGDUZ").item = 1;
  std::vector<std::string> breeds;
  for (const BreedRow& row : BMR_AMULTIPLIERS()) breeds.push_back(row.name);
  for (const char* list : {"CB_SIRK", "CB_IKILIMEL", "CB_UCLUMEL"}) {
    at(list).items = breeds;
    at(list).item = 1;
  }
  at("CB_IKILIMEL").enabled = at("CB_UCLUMEL").enabled = false;
  setText("SLE_KONSKOR", right11("5"));
  at("RB_SAFIRK").checked = true;
  // Only a growing or fattening animal's gender is chosen; every other type's is its own,
  // shown in the disabled list (a breeding heifer is no "Bull").
  const bool fixedGender = caption_ != "Young/Fattening";
  const auto showOwnGender = [&] {
    if (fixedGender) at("CB_CINSIYET").item = genderEntryOfType(caption_);
  };
  if (fixedGender) at("CB_CINSIYET").enabled = at("CB_HEDYAGDUZ").enabled = false;
  showOwnGender();

  const std::vector<std::string>& p1 = problem::activeProblem().G_NRCBC_P1;
  if (!remembered(p1)) return;
  const char* const order[] = {"SLE_YAS",    "CB_CINSIYET",  "SLE_CANAG", "SLE_KONSKOR",   "SLE_BSAGIR",
                               "SLE_ICAARTISI", "CB_HEDYAGDUZ", "RB_SAFIRK", "RB_IKILIMELEZ", "RB_UCLUMELEZ",
                               "CB_SIRK",    "CB_IKILIMEL",  "CB_UCLUMEL"};
  for (std::size_t i = 0; i < std::size(order); ++i) {
    const std::optional<std::string> e = element(p1, i);
    if (!e) break;
    const Spec* s = specOf(order[i]);
    if (s->kind == Kind::List) at(order[i]).item = static_cast<int>(rt::Val(*e));
    else if (s->kind == Kind::Radio) at(order[i]).checked = *e == ".T.";
    else setText(order[i], *e);
  }
  showOwnGender();
}

void BeefTabDialog::page2Init() {
  at("RB_OMUYOR").checked = true;
  at("CB_ARZDUR").items = {"Level Land", "Rugged", "Hilly "};
  at("CB_ARZDUR").item = 1;
  for (const char* name : kPasture) at(name).enabled = false;
  const std::vector<std::string> corrections = {"120", "110", "100", "90 ", "80 "};
  auto fill = [this](const char* name, std::vector<std::string> items, int item) {
    BeefControl& c = at(name);
    c.items = std::move(items);
    c.item = item;
    c.text = c.items[item - 1];
  };
  fill("CB_ADDITIVE", {"No", "Ionophore", "Implant", "Ionophore+Implant"}, 1);
  fill("CB_DNEY", corrections, 3);
  fill("CB_DNEV", corrections, 3);
  fill("CB_RTSBMO", {"50", "55", "60", "65", "70", "75", "80", "85", "90"}, 3);
  fill("CB_MVERIM", {"13.0", "10.0", "7.8"}, 1);
  // A sorted list: ordered as text.
  fill("CB_RTIPI", {"14.0", "17.0", "20.0", "8.0"}, 1);

  const std::vector<std::string>& p2 = problem::activeProblem().G_NRCBC_P2;
  if (!remembered(p2)) return;
  const char* const order[] = {"CB_ADDITIVE", "RB_OMUYOR", "RB_OLUYOR", "CB_ARZDUR",  "SLE_GUSIZE",
                               "SLE_IPM",     "SLE_OTLAK_TDNMUH", "CB_DNEY", "CB_DNEV", "CB_MVERIM",
                               "SLE_OTSURE",  "CB_RTSBMO", "SLE_NOANI"};
  for (std::size_t i = 0; i < std::size(order); ++i) {
    const std::optional<std::string> e = element(p2, i);
    if (!e) break;
    const std::string name = order[i];
    const Spec* s = specOf(name);
    if (s->kind == Kind::Radio) {
      at(name).checked = *e == ".T.";
    } else if (name == "CB_RTSBMO" || s->kind == Kind::Edit) {
      setText(name, *e);
    } else if (s->kind == Kind::ComboEdit && e->find('.') != std::string::npos) {
      setText(name, *e);  // a typed value, remembered as its number text
    } else {
      BeefControl& c = at(name);
      c.item = static_cast<int>(rt::Val(*e));
      if (s->kind == Kind::ComboEdit) c.text = selectedText(name);
    }
  }
}

void BeefTabDialog::page3Init() {
  setText("SLE_CEVSIC", right11("20"));
  setText("SLE_ONCEASO", right11("20"));
  auto fill = [this](const char* name, std::vector<std::string> items) {
    BeefControl& c = at(name);
    c.items = std::move(items);
    c.item = 1;
    c.text = c.items.front();
  };
  fill("CB_SSIT", {"No Heat Stress", "Rapid/Shallow Panting", "Open Mouth Panting"});
  fill("CB_GECESERIN", {"No", "Yes"});
  fill("CB_ZEMCAMMIK", {"No", "Light (10-20cm)", "A lot (30-60cm)"});
  fill("CB_DERIKILDUR", {"Clean and Dry", "Some Mud on Lower Body", "Wet and Matted", "Covered with Wet Snow/Mud"});
  setText("SLE_RUZGHIZI", right11("1"));
  fill("CB_EFEKKILUZ", {right11("0.6"), right11("1.3")});
  fill("CB_DERKAL", {"Thin", "Middle", "Thick"});
  focus_ = "SLE_CEVSIC";

  const std::vector<std::string>& p3 = problem::activeProblem().G_NRCBC_P3;
  if (!remembered(p3)) return;
  const char* const order[] = {"SLE_RUZGHIZI",  "SLE_CEVSIC", "SLE_ONCEASO", "CB_SSIT",     "CB_GECESERIN",
                               "CB_ZEMCAMMIK", "CB_DERIKILDUR", "CB_DERKAL", "CB_EFEKKILUZ"};
  for (std::size_t i = 0; i < std::size(order); ++i) {
    const std::optional<std::string> e = element(p3, i);
    if (!e) break;
    const std::string name = order[i];
    const Spec* s = specOf(name);
    if (s->kind == Kind::Edit || s->kind == Kind::SignedEdit || (s->kind == Kind::ComboEdit && e->find('.') != std::string::npos)) {
      setText(name, *e);
    } else {
      BeefControl& c = at(name);
      c.item = static_cast<int>(rt::Val(*e));
      if (s->kind == Kind::ComboEdit) c.text = selectedText(name);
    }
  }
}

void BeefTabDialog::page4Init() {
  if (caption_ == "Milking Cow") {
    setText("SLE_SUTYAGI", right11("4.01"));
    setText("SLE_SUTPPROTEINI", right11("3.4"));
    setText("SLE_SUTSNF", right11("8.3"));
  }
  const std::vector<BreedRow> table = BMR_AMULTIPLIERS();
  const bool pure = control("RB_SAFIRK").checked, dual = control("RB_IKILIMELEZ").checked,
             triple = control("RB_UCLUMELEZ").checked;
  if (!pure && !dual && !triple) {
    at("RB_SAFIRK").checked = true;
    G_NRCBC_SEC1() = 1;
  }
  auto row = [&table](int position) -> const BreedRow* {
    return position >= 1 && position <= static_cast<int>(table.size()) ? &table[position - 1] : nullptr;
  };
  const BreedRow* b1 = row(G_NRCBC_SEC1());
  const BreedRow* b2 = row(G_NRCBC_SEC2());
  const BreedRow* b3 = row(G_NRCBC_SEC3());
  std::optional<double> birthWeight, peak;
  if (control("RB_SAFIRK").checked && b1) {
    birthWeight = b1->calfBirthWeight;
    peak = b1->peakMilkYield;
  } else if (control("RB_IKILIMELEZ").checked && b1 && b2) {
    birthWeight = MELEZ_DOGAG(static_cast<float>(b1->calfBirthWeight), static_cast<float>(b2->calfBirthWeight));
    peak = (b1->peakMilkYield + b2->peakMilkYield) / 2.0;
  } else if (control("RB_UCLUMELEZ").checked && b1 && b2 && b3) {
    birthWeight = MELEZ_DOGAG(static_cast<float>(b1->calfBirthWeight),
                              MELEZ_DOGAG(static_cast<float>(b2->calfBirthWeight), static_cast<float>(b3->calfBirthWeight)));
    peak = (b1->peakMilkYield + (b2->peakMilkYield + b3->peakMilkYield) / 2.0) / 2.0;
  }
  if (birthWeight) setText("SLE_BEKBUZDOGAG", numberText(*birthWeight));
  if (peak && caption_ == "Milking Cow") setText("SLE_PIKSUTVERIMI", numberText(*peak));
  if (caption_ == "Dry Cow" || caption_ == "Breeding Heifer") {
    const std::pair<const char*, const char*> zeros[] = {
        {"SLE_SUTVERIMSURESI", "0"}, {"SLE_LAKSAYISI", "0"}, {"SLE_PIKSUTVERIMI", "0.00"}, {"SLE_PIKVERIMZAMANI", "0"},
        {"SLE_LAKSURESI", "0"},      {"SLE_SUTYAGI", "0.00"}, {"SLE_SUTPPROTEINI", "0.00"}, {"SLE_SUTSNF", "0.00"}};
    for (const auto& [name, text] : zeros) {
      setText(name, right11(text));
      at(name).enabled = false;
    }
    setText("SLE_BUZAGARALIGI", right11("12"));
  }
  const std::vector<std::string>& p4 = problem::activeProblem().G_NRCBC_P4;
  if (!remembered(p4)) return;
  for (std::size_t i = 0; i < std::size(kPage4); ++i) {
    const std::optional<std::string> e = element(p4, i);
    if (!e) break;
    setText(kPage4[i], *e);
  }
}

void BeefTabDialog::SETP4VALUES() {
  if (caption_ == "Milking Cow" || caption_ == "Dry Cow" || caption_ == "Breeding Heifer") page4Init();
}

// --- events ----------------------------------------------------------------------------------

void BeefTabDialog::EDITCHANGE(std::string_view name, std::string_view text) {
  const Spec* s = specOf(name);
  if (!s || !control(name).enabled) return;
  if (s->kind == Kind::Edit || s->kind == Kind::SignedEdit || s->kind == Kind::ComboEdit) setText(name, text);
}

void BeefTabDialog::EDITFOCUSCHANGE(std::string_view name) {
  const Spec* s = specOf(name);
  if (!s) return;
  BeefControl& c = at(name);
  if (s->kind == Kind::ComboEdit) {
    // A typed number always carries a point, never a comma.
    if (s->typed == Typed::Always || (s->typed == Typed::WhenNoItem && c.item == 0))
      setText(name, modelLeaving(rt::StrTran(c.text, ",", "."), static_cast<unsigned>(s->decimals)));
    else setText(name, rt::StrTran(c.text, ",", "."));
    return;
  }
  if (s->kind != Kind::Edit && s->kind != Kind::SignedEdit) return;
  if (name == "SLE_KONSKOR" && rt::IsBlank(c.text)) setText(name, "5");
  if (s->decimals >= 0) setText(name, modelLeaving(c.text, static_cast<unsigned>(s->decimals)));
  if (name == "SLE_ICAARTISI" && rt::Val(c.text) > 2.0) {
    const std::optional<std::string> refused = vexa::refusedInput(*findInput(kInputs, name), c.text);
    prompter().message("Warning...", "Very high LWG input. " + refused.value_or(std::string()), MsgButtons::Ok,
                       MsgIcon::Information);
    setText(name, std::string(kNumWidth, ' '));
    page = 1;
    focus_ = name;
  }
}

void BeefTabDialog::BUTTONCLICK(std::string_view name) {
  const Spec* s = specOf(name);
  if (!s || s->kind != Kind::Radio || !control(name).enabled) return;
  if (s->page == 1) {
    at("RB_SAFIRK").checked = name == "RB_SAFIRK";
    at("RB_IKILIMELEZ").checked = name == "RB_IKILIMELEZ";
    at("RB_UCLUMELEZ").checked = name == "RB_UCLUMELEZ";
    at("CB_SIRK").enabled = true;
    at("CB_IKILIMEL").enabled = name != "RB_SAFIRK";
    at("CB_UCLUMEL").enabled = name == "RB_UCLUMELEZ";
  } else {
    const bool grazing = name == "RB_OLUYOR";
    at("RB_OLUYOR").checked = grazing;
    at("RB_OMUYOR").checked = !grazing;
    for (const char* p : kPasture) at(p).enabled = grazing;
  }
  problem::activeProblem().G_BITDEG = true;
}

void BeefTabDialog::select(std::string_view name, int item) {
  const Spec* s = specOf(name);
  if (!s || (s->kind != Kind::List && s->kind != Kind::ComboEdit) || !control(name).enabled) return;
  BeefControl& c = at(name);
  if (item < 1 || item > static_cast<int>(c.items.size())) return;
  c.item = item;
  if (s->kind == Kind::ComboEdit) c.text = c.items[item - 1];
  if (s->page != 1) return;
  if (name == "CB_SIRK") G_NRCBC_SEC1() = item;
  else if (name == "CB_IKILIMEL") G_NRCBC_SEC2() = item;
  else if (name == "CB_UCLUMEL") G_NRCBC_SEC3() = item;
  else return;
  const bool ready = (control("RB_SAFIRK").checked && G_NRCBC_SEC1() > 0) ||
                     (control("RB_IKILIMELEZ").checked && G_NRCBC_SEC1() > 0 && G_NRCBC_SEC2() > 0) ||
                     (control("RB_UCLUMELEZ").checked && G_NRCBC_SEC1() > 0 && G_NRCBC_SEC2() > 0 && G_NRCBC_SEC3() > 0);
  if (ready) SETP4VALUES();
}

void BeefTabDialog::PB_CATAH() {
  LiveWeightDialog estimate;
  prompter().runModal(estimate);
  if (estimate.result() == 1 && !rt::IsBlank(estimate.SLE_BUZUN) && !rt::IsBlank(estimate.SLE_GCEVRE)) {
    const double L = rt::Val(estimate.SLE_BUZUN), C = rt::Val(estimate.SLE_GCEVRE);
    const double W = MROUND(L * (C * C) / 10850.0, 1);
    setText("SLE_CANAG", rt::Str(W, 9, 1));
  }
  page = 1;
  focus_ = "SLE_CANAG";
}

void BeefTabDialog::need(std::string_view name) {
  page = pageOf(name);
  focus_ = std::string(name);
}

void BeefTabDialog::needFilled(std::string_view name) {
  need(name);
  UYARI(emptyInputRefusal(kInputs, name));
}

bool BeefTabDialog::settleAll() {
  // Each field read as leaving it would leave it (also when OK is pressed with Enter).
  for (const Spec& s : kSpecs) {
    if (s.kind == Kind::Edit || s.kind == Kind::SignedEdit || s.kind == Kind::ComboEdit) {
      if (s.page == 4 && !hasPage4()) continue;
      if (control(s.name).enabled) EDITFOCUSCHANGE(s.name);
    }
  }
  return focus_.empty();
}

bool BeefTabDialog::PBTAMAM() {
  focus_.clear();
  if (!settleAll()) return false;
  auto missing = [this](const char* name) { return rt::IsBlank(control(name).text); };
  for (const char* name : {"SLE_YAS", "SLE_CANAG", "SLE_BSAGIR", "SLE_ICAARTISI"})
    if (missing(name)) return needFilled(name), false;
  if (hasPage4()) {
    const char* candidate = nullptr;
    if (type() == kMilkingCow) {
      for (std::size_t i = 0; i < 9 && !candidate; ++i)
        if (missing(kPage4[i])) candidate = kPage4[i];
    }
    for (const char* name : {"SLE_DKULYASI", "SLE_BUZAGARALIGI", "SLE_BEKBUZDOGAG"})
      if (missing(name)) {
        candidate = name;
        break;
      }
    if (candidate) return needFilled(candidate), false;
  }
  if (control("RB_OLUYOR").checked) {
    for (const char* name : {"SLE_GUSIZE", "SLE_IPM", "SLE_OTLAK_TDNMUH", "SLE_OTSURE", "SLE_NOANI"})
      if (missing(name)) return needFilled(name), false;
  }
  for (const char* name : {"CB_DNEY", "CB_DNEV", "CB_RTSBMO"})
    if (missing(name)) return needFilled(name), false;
  for (const char* name : {"SLE_RUZGHIZI", "SLE_CEVSIC", "SLE_ONCEASO", "CB_EFEKKILUZ"})
    if (missing(name)) return needFilled(name), false;
  if (const std::optional<InputRefusal> refused = refusedInput()) {
    need(refused->control);
    UYARI(refused->message);
    return false;
  }
  HATIRLA();
  problem::activeProblem().G_BITDEG = true;
  result_ = 1;
  return true;
}

bool BeefTabDialog::uses(std::string_view name) const {
  const int pg = pageOf(name);
  if (!control(name).enabled || (pg == 4 && !hasPage4())) return false;
  if (std::find(std::begin(kPasture), std::end(kPasture), name) != std::end(kPasture))
    return control("RB_OLUYOR").checked;
  if (name == "SLE_BEKBUZDOGAG") {
    const std::optional<double> days = readTypedNumber(control("SLE_GEBELIKSURESI").text);
    return days && *days > 0;
  }
  return true;
}

std::optional<InputRefusal> BeefTabDialog::refusedInput() const {
  return firstRefusedInput(kInputs, [this](const ModelInput& i) -> std::optional<std::string> {
    if (!uses(i.control)) return std::nullopt;
    return control(i.control).text;
  });
}

void BeefTabDialog::PBIPTAL() { result_ = 0; }

void BeefTabDialog::HATIRLA() {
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
  p.G_NRCBC_P1 = {text("SLE_YAS"),       item("CB_CINSIYET"),  text("SLE_CANAG"), text("SLE_KONSKOR"),
                  text("SLE_BSAGIR"),    text("SLE_ICAARTISI"), item("CB_HEDYAGDUZ"), on("RB_SAFIRK"),
                  on("RB_IKILIMELEZ"),   on("RB_UCLUMELEZ"),   item("CB_SIRK"),   item("CB_IKILIMEL"),
                  item("CB_UCLUMEL")};
  p.G_NRCBC_P2 = {item("CB_ADDITIVE"),   on("RB_OMUYOR"),        on("RB_OLUYOR"),      item("CB_ARZDUR"),
                  text("SLE_GUSIZE"),    text("SLE_IPM"),        text("SLE_OTLAK_TDNMUH"), itemOrTyped("CB_DNEY"),
                  itemOrTyped("CB_DNEV"), item("CB_MVERIM"),     text("SLE_OTSURE"),   text("CB_RTSBMO"),
                  text("SLE_NOANI")};
  p.G_NRCBC_P3 = {text("SLE_RUZGHIZI"), text("SLE_CEVSIC"),    text("SLE_ONCEASO"),   item("CB_SSIT"),
                  item("CB_GECESERIN"), item("CB_ZEMCAMMIK"),  item("CB_DERIKILDUR"), item("CB_DERKAL"),
                  itemOrTyped("CB_EFEKKILUZ")};
  if (hasPage4()) {
    std::vector<std::string> p4;
    for (const char* name : kPage4) p4.push_back(text(name));
    p.G_NRCBC_P4 = std::move(p4);
  }
}

BeefPageValues BeefTabDialog::values() const {
  BeefPageValues v;
  auto t = [this](const char* n) { return control(n).text; };
  auto i = [this](const char* n) { return control(n).item; };
  auto on = [this](const char* n) { return control(n).checked; };
  v.animalType = type();
  v.SLE_YAS = t("SLE_YAS");
  v.CB_CINSIYET = selectedText("CB_CINSIYET");
  v.SLE_CANAG = t("SLE_CANAG");
  v.SLE_KONSKOR = t("SLE_KONSKOR");
  v.SLE_BSAGIR = t("SLE_BSAGIR");
  v.SLE_ICAARTISI = t("SLE_ICAARTISI");
  v.CB_HEDYAGDUZ = i("CB_HEDYAGDUZ");
  v.RB_SAFIRK = on("RB_SAFIRK");
  v.RB_IKILIMELEZ = on("RB_IKILIMELEZ");
  v.RB_UCLUMELEZ = on("RB_UCLUMELEZ");
  v.CB_SIRK = i("CB_SIRK");
  v.CB_IKILIMEL = i("CB_IKILIMEL");
  v.CB_UCLUMEL = i("CB_UCLUMEL");
  v.RB_OLUYOR = on("RB_OLUYOR");
  v.CB_ARZDUR = i("CB_ARZDUR");
  v.SLE_GUSIZE = t("SLE_GUSIZE");
  v.SLE_IPM = t("SLE_IPM");
  v.SLE_OTLAK_TDNMUH = t("SLE_OTLAK_TDNMUH");
  v.SLE_OTSURE = t("SLE_OTSURE");
  v.SLE_NOANI = t("SLE_NOANI");
  v.CB_ADDITIVE = i("CB_ADDITIVE");
  v.CB_DNEY = t("CB_DNEY");
  v.CB_DNEV = t("CB_DNEV");
  v.CB_RTSBMO = t("CB_RTSBMO");
  v.CB_MVERIM = selectedText("CB_MVERIM");
  v.CB_RTIPI = t("CB_RTIPI");
  v.SLE_CEVSIC = t("SLE_CEVSIC");
  v.SLE_ONCEASO = t("SLE_ONCEASO");
  v.CB_SSIT = i("CB_SSIT");
  v.CB_GECESERIN = selectedText("CB_GECESERIN");
  v.CB_ZEMCAMMIK = i("CB_ZEMCAMMIK");
  v.CB_DERIKILDUR = i("CB_DERIKILDUR");
  v.CB_DERKAL = i("CB_DERKAL");
  v.SLE_RUZGHIZI = t("SLE_RUZGHIZI");
  v.CB_EFEKKILUZ = t("CB_EFEKKILUZ");
  v.SLE_PIKVERIMZAMANI = t("SLE_PIKVERIMZAMANI");
  v.SLE_LAKSURESI = t("SLE_LAKSURESI");
  v.SLE_SUTSNF = t("SLE_SUTSNF");
  v.SLE_SUTYAGI = t("SLE_SUTYAGI");
  v.SLE_SUTVERIMSURESI = t("SLE_SUTVERIMSURESI");
  v.SLE_SUTPPROTEINI = t("SLE_SUTPPROTEINI");
  v.SLE_GEBELIKSURESI = t("SLE_GEBELIKSURESI");
  v.SLE_PIKSUTVERIMI = t("SLE_PIKSUTVERIMI");
  v.SLE_BEKBUZDOGAG = t("SLE_BEKBUZDOGAG");
  v.SLE_BUZAGARALIGI = t("SLE_BUZAGARALIGI");
  v.SLE_LAKSAYISI = t("SLE_LAKSAYISI");
  v.SLE_DKULYASI = t("SLE_DKULYASI");
  return v;
}

std::optional<BeefPageValues> describeBeef(int mode) {
  (void)mode;
  BeefTypeDialog type;
  prompter().runModal(type);
  if (type.NHAYTIP < 1) return std::nullopt;
  BeefTabDialog pages;
  prompter().runModal(pages);
  if (pages.result() != 1) return std::nullopt;
  BeefPageValues values = pages.values();
  values.animalType = type.NHAYTIP;
  return values;
}

// --- LiveWeightEstimateWindow --------------------------------------------------------------------------

void LiveWeightDialog::EDITCHANGE(std::string_view name, std::string_view text) {
  if (name == "SLE_BUZUN") SLE_BUZUN = modelTyping(text);
  else if (name == "SLE_GCEVRE") SLE_GCEVRE = modelTyping(text);
}

void LiveWeightDialog::EDITFOCUSCHANGE(std::string_view name) {
  if (name == "SLE_BUZUN") SLE_BUZUN = modelLeaving(SLE_BUZUN, 1);
  else if (name == "SLE_GCEVRE") SLE_GCEVRE = modelLeaving(SLE_GCEVRE, 1);
}

bool LiveWeightDialog::PB_TAMAM() {
  // Both edits normalised first: letters never reach the estimate.
  EDITFOCUSCHANGE("SLE_BUZUN");
  EDITFOCUSCHANGE("SLE_GCEVRE");
  static constexpr ModelInput kMeasures[] = {{"SLE_BUZUN", "Body length", 40, 300, "cm"},
                                             {"SLE_GCEVRE", "Chest circum.", 40, 350, "cm"}};
  const auto textOf = [this](std::string_view control) -> const std::string& {
    return control == "SLE_BUZUN" ? SLE_BUZUN : SLE_GCEVRE;
  };
  for (const char* name : {"SLE_GCEVRE", "SLE_BUZUN"}) {
    if (!rt::IsBlank(textOf(name))) continue;
    UYARI(emptyInputRefusal(kMeasures, name));
    focus_ = name;
    return false;
  }
  const auto refused = firstRefusedInput(kMeasures, [&](const ModelInput& i) -> std::optional<std::string> {
    return textOf(i.control);
  });
  if (refused) {
    UYARI(refused->message);
    focus_ = refused->control;
    return false;
  }
  result_ = 1;
  return true;
}

std::string LiveWeightDialog::takeFocusRequest() { return std::exchange(focus_, {}); }

}  // namespace vexa::nrcbeef
