#pragma once
// The animal-description lines of the NASEM evaluation window (calfDescriptionLines, heiferDescriptionLines,
// lactatingCowDescriptionLines, dryCowDescriptionLines): a type line, then labelled items of the animal definition. A
// calf gives 3 lines, a heifer and a dry cow 6, a lactating cow 9; any other type none.
#include <string>
#include <vector>

#include "models/nasem/nasem_input.h"

namespace vexa::nasem {

std::vector<std::string> descriptionLines(const AnimalDefinition& animal);

// The twelve description texts of the window: line i in text i, the others empty.
inline constexpr std::size_t kDescriptionTexts = 12;
std::vector<std::string> descriptionTexts(const std::vector<std::string>& lines);

}  // namespace vexa::nasem
