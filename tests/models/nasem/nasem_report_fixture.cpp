#include "nasem_report_fixture.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <map>

#include "models/nasem/nasem_tables.h"
#include "nasem_fixture.h"

namespace vexa::nasem::test {

const NasemRun& runFixture(const std::string& name) {
  static std::map<std::string, NasemRun> runs;
  auto it = runs.find(name);
  if (it == runs.end()) it = runs.emplace(name, NASEM_2020(loadRation(name))).first;
  return it->second;
}

FixedReportTime::FixedReportTime() {
  if (const char* tz = std::getenv("TZ")) {
    hadTz_ = true;
    previousTz_ = tz;
  }
  setenv("TZ", "UTC", 1);
  tzset();
  using namespace std::chrono;
  clock_.setWallTime(sys_days{year{2024} / March / 5} + hours{14} + minutes{7} + seconds{9});
}

FixedReportTime::~FixedReportTime() {
  if (hadTz_) {
    setenv("TZ", previousTz_.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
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
  CREATE_FD_SERVER(input, m.Tbl_Feed, m.Tbl_Diet, m.notes);
  return m;
}

}  // namespace vexa::nasem::test
