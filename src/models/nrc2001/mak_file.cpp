#include "models/nrc2001/mak_file.h"

#include "platform/rt/strings.h"

namespace vexa::nrc2001 {

namespace {

constexpr const char* kNil = "nil";

}  // namespace

std::vector<std::string> makItems(const std::vector<AnimalValue>& inputs) {
  std::vector<std::string> items;
  for (const AnimalValue& v : inputs) {
    if (const auto* b = std::get_if<bool>(&v)) {
      items.emplace_back(*b ? ".T." : ".F.");
    } else if (const auto* s = std::get_if<std::string>(&v)) {
      items.push_back(rt::AllTrim(*s));
    } else {
      items.emplace_back(kNil);
    }
  }
  return items;
}

std::vector<AnimalValue> makInputs(const std::vector<std::string>& items) {
  std::vector<AnimalValue> inputs;
  for (const std::string& written : items) {
    // Items are written trimmed; a file edited by hand may hold blanks around one (" Young Calf
    // "), which would hide the animal type and with it the inputs.
    const std::string item = rt::AllTrim(written);
    if (item == kNil) {
      inputs.emplace_back();
    } else {
      inputs.emplace_back(item);
    }
  }
  return inputs;
}

std::optional<std::string> makAnimalRecords(const std::string& file, bool dmBase,
                                            const AnimalInputs& animal,
                                            entry::SampleAnimalRecords& out) {
  return entry::sampleAnimalRecords(file, dmBase, animal.animalDescriptionLines, makItems(inputsOf(animal)), out);
}

}  // namespace vexa::nrc2001
