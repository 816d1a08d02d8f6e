/*
 * Caches each fixture's run by file name, so a test program runs any fixture at most once, and
 * builds results whose feed and diet tables hold one record per given name.
 */
#include "nasem_report_fixture.h"

#include <map>

#include "models/nasem/nasem_tables.h"
#include "nasem_fixture.h"

namespace vexa::nasem::test {

const NasemRun& runFixture(const std::string& name) {
  static std::map<std::string, NasemRun> runs;
  auto it = runs.find(name);
  // A reference into std::map stays valid after later inserts.
  if (it == runs.end()) it = runs.emplace(name, runNasem(loadRation(name))).first;
  return it->second;
}

NasemResult resultWithFeeds(const std::string& animalType, const std::vector<std::string>& names) {
  NasemInput input;
  input.Fd_ShortNames = minimalShortNames();
  for (const std::string& n : names) {
    NasemFeedRow row;
    row.Fd_Name = n;
    input.Fd_LibRows.push_back(row);
  }
  NasemResult m;
  m.An_Type = animalType;
  buildFeedAndDietTables(input, m.Tbl_Feed, m.Tbl_Diet, m.notes);
  return m;
}

}  // namespace vexa::nasem::test
