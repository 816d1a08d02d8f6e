#pragma once
// The NRC-2001 sample ration file ".MAK" (the table and records of entry/sample_files.h): the
// animal inputs as the items of record 2 and back. A logical input is written ".T." or ".F."
// and read back as that text (the model takes both), an absent one "nil", a text without the
// blanks around it: the model reads the number texts as numbers, and a lactating cow's inputs
// as the dialog pads them would not fit the record's 320 characters.
#include <optional>
#include <string>
#include <vector>

#include "entry/sample_files.h"
#include "models/nrc2001/animal_description.h"

namespace vexa::nrc2001 {

inline constexpr const char* kMakExtension = ".MAK";

// The items of record 2 for the inputs.
std::vector<std::string> makItems(const std::vector<AnimalValue>& inputs);
// The inputs of record 2's items ("nil" absent, every other item its text).
std::vector<AnimalValue> makInputs(const std::vector<std::string>& items);

// The two animal records of the window's animal for the file `file`: the base item and the
// lines, and the inputs the lines mean; the error text when they cannot be kept.
std::optional<std::string> makAnimalRecords(const std::string& file, bool dmBase,
                                            const AnimalInputs& animal,
                                            entry::SampleAnimalRecords& out);

}  // namespace vexa::nrc2001
