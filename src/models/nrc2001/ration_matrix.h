#pragma once
// The nutrient matrix of a sample ration's feeds as the viewer Nrc2001FeedMatrixViewer shows it, with no
// window: the field list (buildMatrixFields: the five key fields, then one N 11 4 field per short
// name of ONRC01BMDESC.DBF that is not blank and not yet in the list, with its unit) and one row
// per library row of sampleFeedMat in ration order. Every column takes its value from the library
// row by field name, so a definition the library has no field for shows an empty column
// rather than the values of a neighbour.
#include <optional>
#include <string>
#include <vector>

#include "platform/arrays/array_server.h"

namespace vexa::nrc2001 {

inline constexpr int kFixedColumns = 5;

// A row of ONRC01BMDESC.DBF: short name and unit, trimmed.
struct MatrixDefinition {
  std::string shortName;
  std::string UNIT;
};

struct RationMatrix {
  std::vector<ArrayField> fields;
  std::vector<std::string> nutrientUnitColumn;  // the unit of field kFixedColumns + 1 + k at k
  std::vector<ArrayRow> rows;
};

// countFieldsNamed: how many fields of the list have exactly the trimmed name.
int countFieldsNamed(const std::vector<ArrayField>& fields, const std::string& name);
// The field list of the definitions; empty without definitions.
RationMatrix buildMatrixFields(const std::vector<MatrixDefinition>& definitions);
// The rows of the library rows under the list's fields (a library field of the definition's
// short name, compared as the table stores names: upper case, at most 10 characters).
std::vector<ArrayRow> matrixRows(const RationMatrix& structure, const std::vector<ArrayRow>& library,
                                 const std::vector<std::string>& libraryFields);

// openNutrientDefinitions and its reading: the definitions of ONRC01BMDESC.DBF of the current operation,
// opened exclusively; nothing after its message when the file is missing ("Warning...") or
// cannot be opened ("Error...").
std::optional<std::vector<MatrixDefinition>> readMatrixDefinitions();

}  // namespace vexa::nrc2001
