#include "models/nrc2001/animal_description.h"

#include <initializer_list>

#include "platform/rt/strings.h"

namespace vexa::nrc2001 {

namespace {

// A position's value as a line shows it.
std::string valueText(const std::vector<AnimalValue>& a, std::size_t position) {
  if (position < 1 || position > a.size()) return {};
  if (const auto* s = std::get_if<std::string>(&a[position - 1])) return *s;
  return {};
}

// A label followed by the value, trimmed on both sides or only of its leading blanks.
std::string line(const char* label, const std::vector<AnimalValue>& a, std::size_t position,
                 bool leadingOnly = false) {
  const std::string v = valueText(a, position);
  return std::string(label) + (leadingOnly ? rt::LTrim(v) : rt::AllTrim(v));
}

// A combo box's word when it shows exactly one of the listed words, else absent.
AnimalValue word(const AnimalDialogValues& v, std::string_view control,
                 std::initializer_list<const char*> words) {
  const std::string shown = v.text(control);
  for (const char* w : words) {
    if (shown == w) return std::string(w);
  }
  return {};
}

}  // namespace

std::vector<std::string> DESC_CALF(const std::vector<AnimalValue>& a) {
  return {"Type: Calf/Veal", line("Live Weight (Kg): ", a, 2),
          line("Desired Weight Gain (g/day): ", a, 4),
          line("Environmental Temperature (oC): ", a, 3)};
}

std::vector<std::string> DESC_RHEIFER(const std::vector<AnimalValue>& a) {
  return {"Type: Breeding Heifer",
          line("Age (month): ", a, 2, true),
          line("Genotype: ", a, 12, true),
          line("Live Weight (Kg): ", a, 3),
          line("Condition Score (CS): ", a, 5),
          line("Desired Weight Gain (g/day): ", a, 24),
          line("Number of Days in Pregnancy: ", a, 4)};
}

std::vector<std::string> DESC_LCATLE(const std::vector<AnimalValue>& a) {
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

std::vector<std::string> DESC_DRYCATLE(const std::vector<AnimalValue>& a) {
  return {"Type: Dry Cow",
          line("Genotype: ", a, 12, true),
          line("Age (Month): ", a, 2, true),
          line("Live Weight (Kg): ", a, 3),
          line("Condition Score (CS): ", a, 5),
          line("Number of Days in Pregnancy: ", a, 4)};
}

bool animalFromDialog(const AnimalDialogValues& v, AnimalInputs& inputs) {
  const std::string type = rt::AllTrim(v.text("CB_HAYTIPI"));
  if (type == "Calf/Veal") {
    inputs.ACALF = {std::string("Young Calf"), v.text("SLE_BCA"), v.text("SLE_BSICAKLIK"),
                    v.text("SLE_ADG")};
    inputs.ADESC = DESC_CALF(inputs.ACALF);
    return true;
  }
  const char* typeWord = type == "Breeding Heifer" ? "Replacement Heifer"
                         : type == "Lactating Cow" ? "Lactating Cow"
                         : type == "Dry Cow"       ? "Dry Cow"
                                                   : nullptr;
  if (!typeWord) return false;
  std::vector<AnimalValue> a(kAdultArrayLength);
  auto at = [&a](std::size_t position) -> AnimalValue& { return a[position - 1]; };
  at(1) = std::string(typeWord);
  at(2) = v.text("SLE_YAS");
  at(3) = v.text("SLE_CA");
  at(4) = v.text("SLE_GEBSUR");
  at(5) = v.text("SLE_KS");
  at(6) = v.text("SLE_BLAMAYASI");
  at(7) = v.text("SLE_BLAMARALIGI");
  at(8) = v.text("SLE_ERGAG");
  at(9) = v.checked("CB_ERAGIRKORTHES");
  at(10) = v.text("SLE_BDOGAG");
  at(11) = v.checked("CB_BDAG_ERAGHES");
  at(12) = v.text("CB_HIRKI");
  at(13) = v.text("SLE_TEMP");
  at(14) = v.text("SLE_PTEMP");
  at(15) = v.text("SLE_WINSPEED");
  const bool grazing = v.checked("RB_OTLUYOR");
  at(16) = grazing;
  if (grazing) {
    at(17) = word(v, "CB_TPGRFY", {"Flat Terrain", "Hilly"});
    at(18) = v.text("SLE_DISTANCE");
    at(19) = v.text("SLE_OWTRIP");
  }
  at(20) = word(v, "CB_COATCON", {"Clean/Dry", "Some Mud", "Wet/Matted", "Coated with Snow/Mud"});
  at(21) = word(v, "CB_HSTRES", {"None", "Rapid/Shallow", "Open Mouth"});
  at(22) = v.text("SLE_HDEPTH");
  at(23) = v.text("CB_NCOOL") != "No";
  if (type == "Breeding Heifer") {
    at(24) = v.text("SLE_ADG");
    at(25) = v.checked("CB_ADG_MODEL");
    inputs.ADESC = DESC_RHEIFER(a);
  } else if (type == "Lactating Cow") {
    at(26) = v.text("SLE_SVSURE");
    at(27) = v.text("SLE_LAKSA");
    at(28) = v.text("SLE_SV");
    at(29) = v.text("SLE_SYAGI");
    at(30) = v.text("SLE_SPROTEINI");
    at(31) = v.checked("RADIOBUTTON2");
    at(32) = v.text("SLE_LAKTOZ");
    inputs.ADESC = DESC_LCATLE(a);
  } else {
    inputs.ADESC = DESC_DRYCATLE(a);
  }
  inputs.AANIMAL = std::move(a);
  return true;
}

namespace {

// The dialog's controls under the names the description reads.
class DialogState final : public AnimalDialogValues {
 public:
  explicit DialogState(const AnimalDialog& dialog) : dialog_(dialog) {}
  std::string text(std::string_view control) const override {
    const std::string name = "ODC" + std::string(control);
    if (AnimalDialog::pageOf(name) == 0) return {};
    const DialogControl& c = dialog_.control(name);
    return c.items.empty() ? c.text : dialog_.selectedText(name);
  }
  bool checked(std::string_view control) const override {
    for (const char* prefix : {"ODC", "OCC"}) {
      const std::string name = prefix + std::string(control);
      if (AnimalDialog::pageOf(name) != 0) return dialog_.control(name).checked;
    }
    return false;
  }

 private:
  const AnimalDialog& dialog_;
};

}  // namespace

bool animalFromDialog(const AnimalDialog& dialog, AnimalInputs& inputs) {
  return animalFromDialog(DialogState(dialog), inputs);
}

bool describesCalf(const std::vector<std::string>& lines) {
  return !lines.empty() && lines.front().find(kCalfMark) != std::string::npos;
}

const std::vector<AnimalValue>& inputsOf(const AnimalInputs& inputs) {
  return describesCalf(inputs.ADESC) ? inputs.ACALF : inputs.AANIMAL;
}

std::array<std::string, 12> descriptionTexts(const std::vector<std::string>& lines) {
  std::array<std::string, 12> texts;
  for (std::size_t i = 0; i < texts.size() && i < lines.size(); ++i) texts[i] = lines[i];
  return texts;
}

}  // namespace vexa::nrc2001
