#include "models/nasem/nasem_library.h"

#include <algorithm>

#include "common/data_servers.h"
#include "platform/rt/strings.h"
#include "problem/openers.h"

namespace vexa::nasem {

namespace {

// The name a short name has as a field of the library table.
std::string tableFieldName(const std::string& shortName) {
  return rt::Left(rt::Upper(shortName), 10);
}

}  // namespace

int countFieldsNamed(const std::vector<ArrayField>& fields, const std::string& name) {
  const std::string wanted = rt::AllTrim(name);
  return static_cast<int>(std::count_if(fields.begin(), fields.end(),
                                        [&](const ArrayField& f) { return f.name == wanted; }));
}

LibraryStructure buildMatrixFields(const std::vector<NutrientDefinition>& definitions) {
  LibraryStructure s;
  s.fields = {{"UID", 'C', 8, 0},       {"Fd_Index", 'N', 4, 0}, {"Fd_Name", 'C', 35, 0},
              {"Fd_Categry", 'C', 25, 0}, {"Fd_Type", 'C', 20, 0}, {"Fd_Conc", 'N', 11, 0},
              {"Fd_Price", 'N', 11, 0}};
  for (const NutrientDefinition& d : definitions) {
    const std::string name = rt::AllTrim(d.shortName);
    if (name.empty() || countFieldsNamed(s.fields, name) > 0) continue;
    s.fields.push_back({name, 'N', 11, 4});
    s.units.push_back(rt::AllTrim(d.UNIT));
  }
  return s;
}

std::optional<std::vector<NutrientDefinition>> readNasemDefinitions() {
  if (!problem::openNasemNutrientDefinitions()) return std::nullopt;
  std::vector<NutrientDefinition> out;
  dbf::Table& t = problem::nutrientDescSrv->table();
  for (t.goTop(); !t.eof(); t.skip()) out.push_back({t.getString("ABRRE"), t.getString("UNIT")});
  problem::closeServer(problem::nutrientDescSrv);
  return out;
}

std::optional<std::vector<std::string>> readNasemLibraryFields() {
  if (!problem::openNasemReferenceMatrix()) return std::nullopt;
  std::vector<std::string> out;
  for (const dbf::Field& f : problem::referenceMatrixServer->table().fields()) out.push_back(f.name);
  problem::closeServer(problem::referenceMatrixServer);
  return out;
}

std::optional<std::string> structureMismatch(const LibraryStructure& structure,
                                             const std::vector<std::string>& libraryFields) {
  const std::size_t fields = std::max(structure.fields.size(), libraryFields.size());
  for (std::size_t i = kDescriptiveFields; i < fields; ++i) {
    const std::string expected =
        i < structure.fields.size() ? tableFieldName(structure.fields[i].name) : std::string();
    const std::string found = i < libraryFields.size() ? rt::Upper(libraryFields[i]) : std::string();
    if (expected != found) {
      return "The nutrient columns of NASEMKUMAD.DBF and the rows of NASEMBMDESC.DBF do not "
             "agree: column " + std::to_string(i + 1) + " is " +
             (found.empty() ? std::string("missing") : found) + " where the definitions give " +
             (expected.empty() ? std::string("no nutrient") : expected) + ".";
    }
  }
  return std::nullopt;
}

}  // namespace vexa::nasem
