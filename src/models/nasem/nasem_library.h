#pragma once
// The NASEM-2021 feed library as the evaluation window reads it beside sampleFeedMat: the field
// list of the library rows (buildMatrixFields: seven descriptive fields, then one number field per
// nutrient definition, named by its short name), the units of those fields, and the check that
// the library's columns stand where that list puts them, compared by name.
#include <optional>
#include <string>
#include <vector>

#include "platform/arrays/array_server.h"

namespace vexa::nasem {

struct NutrientDefinition {
  std::string shortName;  // short name
  std::string UNIT;
};

struct LibraryStructure {
  std::vector<ArrayField> fields;
  std::vector<std::string> units;  // unit k belongs to field 7 + k
};
inline constexpr int kDescriptiveFields = 7;

// countFieldsNamed: how many fields of the list are named `name` (trimmed, exact comparison).
int countFieldsNamed(const std::vector<ArrayField>& fields, const std::string& name);
// buildMatrixFields from the definition rows: an empty short name, or one already in the list, adds
// no field.
LibraryStructure buildMatrixFields(const std::vector<NutrientDefinition>& definitions);

// The definitions of NASEMBMDESC.DBF, and the field names of NASEMKUMAD.DBF; nothing when the
// table could not be opened (its opener has said why).
std::optional<std::vector<NutrientDefinition>> readNasemDefinitions();
std::optional<std::vector<std::string>> readNasemLibraryFields();

// The first library field that does not stand where the structure puts it (a table field name
// is the short name upper-cased, at most 10 characters), as a message; nothing when they agree.
std::optional<std::string> structureMismatch(const LibraryStructure& structure,
                                             const std::vector<std::string>& libraryFields);

}  // namespace vexa::nasem
