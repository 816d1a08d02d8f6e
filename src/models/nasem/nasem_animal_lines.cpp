/*
 * Turns an animal definition into the labelled lines that describe it, with one list of lines per
 * animal type, and spreads them over a fixed count of text slots. Each line is a label followed by
 * one definition item, trimmed on both sides or only on the left.
 */
#include "models/nasem/nasem_animal_lines.h"

#include "platform/rt/strings.h"

namespace vexa::nasem {

namespace {

enum class Trim { Both, Leading };

struct Line {
  const char* label;
  std::size_t item;  // 0: the label alone
  Trim trim = Trim::Both;
};

// Item numbers count from 1, so item 17 reads a[16], the calf birth weight.
std::vector<std::string> build(const AnimalDefinition& a, std::initializer_list<Line> lines) {
  std::vector<std::string> out;
  for (const Line& l : lines) {
    std::string text = l.label;
    if (l.item) {
      const std::string& value = a[l.item - 1];
      text += l.trim == Trim::Both ? rt::AllTrim(value) : rt::LTrim(value);
    }
    out.push_back(std::move(text));
  }
  return out;
}

}  // namespace

// The type is read trimmed from item 1; "Other" or any unknown type gives no lines. A lactating
// cow is labelled as a pregnant or lactating cow.
std::vector<std::string> descriptionLines(const AnimalDefinition& a) {
  const std::string type = rt::AllTrim(a[0]);
  if (type == "Calf") {
    return build(a, {{"Type: Calf", 0},
                     {"Calf Birth Weight (Kg): ", 17},
                     {"Env. Temperature (oC): ", 12}});
  }
  if (type == "Heifer") {
    return build(a, {{"Type: Heifer", 0},
                     {"Age (month): ", 5, Trim::Leading},
                     {"Genotype: ", 2, Trim::Leading},
                     {"Live Weight (Kg): ", 6},
                     {"Condition Score (CS): ", 7},
                     {"Days in Pregnancy: ", 11}});
  }
  if (type == "Lactating Cow") {
    return build(a, {{"Type: Pregnant/Lact. Cow", 0},
                     {"Age (month): ", 5},
                     {"Genotype: ", 2},
                     {"Live Weight (Kg): ", 6},
                     {"Condition Score (CS): ", 7},
                     {"Milk Prod. Period (day): ", 9},
                     {"Milk Yield (Kg/day): ", 21},
                     {"Milk Fat (%): ", 24},
                     {"Days in Pregnancy: ", 11}});
  }
  if (type == "Dry Cow") {
    return build(a, {{"Type: Dry Cow", 0},
                     {"Genotype: ", 2, Trim::Leading},
                     {"Age (Month): ", 5, Trim::Leading},
                     {"Live Weight (Kg): ", 6},
                     {"Condition Score (CS): ", 7},
                     {"Number of Days in Pregnancy: ", 11}});
  }
  return {};
}

// Always returns kDescriptionTexts strings: lines past that count are dropped, and slots past the
// last line stay empty.
std::vector<std::string> descriptionTexts(const std::vector<std::string>& lines) {
  std::vector<std::string> texts(kDescriptionTexts);
  for (std::size_t i = 0; i < kDescriptionTexts && i < lines.size(); ++i) texts[i] = lines[i];
  return texts;
}

}  // namespace vexa::nasem
