#pragma once
// Test support of the NASEM report: fixture rations run once each, a fixed time of making the
// report, and results holding hand-set values for single tables.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "models/nasem/nasem_model.h"
#include "platform/prompt/clock.h"

namespace vexa::nasem::test {

// The run of a ration fixture of data/ (run once per test program).
const NasemRun& runFixture(const std::string& name);

// Installs a manual clock whose wall time is 5 March 2024, 14:07:09 in UTC, and makes local
// time UTC while it lives. Header-only: the window tests use it too.
class FixedReportTime {
 public:
  FixedReportTime() {
    if (const char* tz = std::getenv("TZ")) {
      hadTz_ = true;
      previousTz_ = tz;
    }
    setenv("TZ", "UTC", 1);
    tzset();
    using namespace std::chrono;
    clock_.setWallTime(sys_days{year{2024} / March / 5} + hours{14} + minutes{7} + seconds{9});
  }
  ~FixedReportTime() {
    if (hadTz_) {
      setenv("TZ", previousTz_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  FixedReportTime(const FixedReportTime&) = delete;
  FixedReportTime& operator=(const FixedReportTime&) = delete;

 private:
  ManualClock clock_;
  std::string previousTz_;
  bool hadTz_ = false;
};

// A result of the given animal type whose feed and diet tables hold one record per name (every
// number 0), for tables built from hand-set values.
NasemResult resultWithFeeds(const std::string& animalType, const std::vector<std::string>& names);

}  // namespace vexa::nasem::test
