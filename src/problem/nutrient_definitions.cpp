/*
 * Lays out the nutrient-definition table of a reference matrix and creates it with a single
 * dry-matter row. reservedNutrient supplies the short name and decimal count for each kind.
 * createNutrientDefinitionTable passes the layout and a fill step built on those values to
 * createTableWithRecord, which handles creation, the refusal to overwrite and the error boxes.
 */
#include "problem/nutrient_definitions.h"

#include <string>
#include <functional>

#include "common/operation_state.h"
#include "problem/openers.h"

namespace vexa::problem {

std::vector<dbf::Field> nutrientDefinitionFields() {
  using dbf::FieldType;
  return {{"NUM", FieldType::Numeric, 3, 0},
          {"NAME", FieldType::Character, 30, 0},
          {"ABRRE", FieldType::Character, 10, 0},
          {"UNIT", FieldType::Character, 11, 0},
          {"DECIM", FieldType::Numeric, 3, 0}};
}

ReservedNutrient reservedNutrient(MatrixKind kind) {
  switch (kind) {
    case MatrixKind::Program: return {"DM", 4};
    case MatrixKind::Inra: return {"DM", 2};
    case MatrixKind::Nasem: return {"Fd_DM", 2};
    case MatrixKind::Nrc: return {"DM", 4};
  }
  // Reached only for a value outside the four enumerators; it falls back to the program matrix's
  // values.
  return {"DM", 4};
}

bool createNutrientDefinitionTable(MatrixKind kind) {
  const std::function<void(TableServer&)> fill = [kind](TableServer& server) {
    const ReservedNutrient r = reservedNutrient(kind);
    // NUM takes the record number, which is 1 for the only record of a new table.
    server->putNumber("NUM", static_cast<double>(server->recNo()));
    server->put("NAME", "Dry Matter");
    server->put("ABRRE", r.abrre);
    server->put("UNIT", "%");
    server->putNumber("DECIM", r.decimals);
  };
  return createTableWithRecord<TableServer>(currentFolder() / matrixInfo(kind).definitionFile,
                                          nutrientDefinitionFields(), fill,
                                          {"Nutrient definition database file could not be created...",
                                           "Nutrient definition database file could not be opened...",
                                           "Adding records to nutrient definitions database failed..."});
}

}  // namespace vexa::problem
