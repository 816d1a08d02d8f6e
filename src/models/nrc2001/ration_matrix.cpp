/*
 * Builds the columns and rows of a feed nutrient matrix from a definitions table.
 * readMatrixDefinitions reads trimmed short-name and unit pairs from ONRC01BMDESC.DBF in the
 * current folder. buildMatrixFields turns those pairs into five fixed key columns plus one numeric
 * column for each distinct, non-blank short name. matrixRows then maps each library record onto
 * that structure. The key columns are matched by position and the nutrient columns by library
 * field name.
 */
#include "models/nrc2001/ration_matrix.h"

#include "common/data_servers.h"
#include "common/operation_state.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "platform/win/places.h"

namespace vexa::nrc2001 {

namespace {

constexpr const char* kDefinitionsFile = "ONRC01BMDESC.DBF";

// The library field that holds a column: the key fields by position, a nutrient by its name.
std::string libraryFieldOf(const ArrayField& field) {
  // The name is trimmed, cut to 10 characters and upper-cased, so a short name "crude_protein_x"
  // matches a library field "CRUDE_PROT".
  return rt::Upper(rt::Left(rt::AllTrim(field.name), 10));
}

}  // namespace

int countFieldsNamed(const std::vector<ArrayField>& fields, const std::string& name) {
  const std::string trimmed = rt::AllTrim(name);
  int count = 0;
  // The comparison is exact and case-sensitive against the trimmed name; the stored field names
  // are not trimmed.
  for (const ArrayField& f : fields) count += f.name == trimmed ? 1 : 0;
  return count;
}

RationMatrix buildMatrixFields(const std::vector<MatrixDefinition>& definitions) {
  RationMatrix m;
  // No definitions gives a structure with no key columns either, so matrixRows then yields rows
  // with no cells.
  if (definitions.empty()) return m;
  m.fields = {{"Code", 'N', 4, 0},
              {"Feed_Name", 'C', 35, 0},
              {"Category", 'C', 20, 0},
              {"EnEqClass", 'C', 20, 0},
              {"ForageDesc", 'C', 20, 0}};
  for (const MatrixDefinition& d : definitions) {
    const std::string name = rt::AllTrim(d.shortName);
    // Blank names and repeats, including a name equal to a key column such as "Code", are skipped
    // for both vectors, so the nutrient at zero-based field index kFixedColumns + k keeps its unit
    // at k.
    if (name.empty() || countFieldsNamed(m.fields, name) > 0) continue;
    m.fields.push_back({name, 'N', 11, 4});
    m.nutrientUnitColumn.push_back(rt::AllTrim(d.UNIT));
  }
  return m;
}

std::vector<ArrayRow> matrixRows(const RationMatrix& structure, const std::vector<ArrayRow>& library,
                                 const std::vector<std::string>& libraryFields) {
  // The position of each column's field in the library rows (-1: the library has none).
  std::vector<int> positions;
  for (std::size_t i = 0; i < structure.fields.size(); ++i) {
    // The key columns take the same positions in each record; the library's field names are not
    // consulted for them.
    int at = i < static_cast<std::size_t>(kFixedColumns) ? static_cast<int>(i) : -1;
    if (at < 0) {
      const std::string wanted = libraryFieldOf(structure.fields[i]);
      for (std::size_t k = 0; k < libraryFields.size(); ++k) {
        // There is no break, so when two library fields compare equal the last one wins.
        if (rt::Upper(libraryFields[k]) == wanted) at = static_cast<int>(k);
      }
    }
    positions.push_back(at);
  }
  std::vector<ArrayRow> rows;
  for (const ArrayRow& record : library) {
    ArrayRow row;
    for (int at : positions) {
      // A missing field or a record too short for the position gives a default ArrayValue, so
      // every row has exactly one cell per column.
      row.push_back(at >= 0 && at < static_cast<int>(record.size()) ? record[static_cast<std::size_t>(at)]
                                                                    : ArrayValue{});
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<std::vector<MatrixDefinition>> readMatrixDefinitions() {
  const std::filesystem::path file = win::findFileNoCase(currentFolder(), kDefinitionsFile);
  std::error_code ec;
  // An error while checking, reported through ec, is treated the same as a missing file.
  if (!std::filesystem::exists(file, ec)) {
    infoBox(std::string(kDefinitionsFile) + " file not found..!", "Warning...");
    return std::nullopt;
  }
  TableServer server(file, /*shared=*/false);
  if (!server.isOpen()) {
    errorBox(std::string(kDefinitionsFile) + " database file could not be opened! : " +
             server.status());
    return std::nullopt;
  }
  std::vector<MatrixDefinition> definitions;
  try {
    dbf::Table& t = server.table();
    for (t.goTop(); !t.eof(); t.skip()) {
      definitions.push_back({rt::AllTrim(t.getString("ABRRE")), rt::AllTrim(t.getString("UNIT"))});
    }
  } catch (const std::exception& e) {
    errorBox(std::string(kDefinitionsFile) + " database file could not be opened! : " + e.what());
    return std::nullopt;
  }
  server.close();
  return definitions;
}

}  // namespace vexa::nrc2001
