#pragma once
// Test support of the NASEM report: fixture rations run once each, a fixed time of making the
// report, and results holding hand-set values for single tables.
#include <string>
#include <vector>

#include "models/nasem/nasem_model.h"
#include "platform/prompt/clock.h"
#include "platform/rt/dates.h"

namespace vexa::nasem::test {

// The run of a ration fixture of data/ (run once per test program).
const NasemRun& runFixture(const std::string& name);

// A manual clock whose wall time is 5 March 2024, 14:07:09 local time while it lives.
class FixedReportTime {
 public:
  FixedReportTime() { clock_.setLocalTime(rt::Date::fromYmd(2024, 3, 5), 14, 7, 9); }

 private:
  ManualClock clock_;
};

// A result of the given animal type whose feed and diet tables hold one record per name (every
// number 0), for tables built from hand-set values.
NasemResult resultWithFeeds(const std::string& animalType, const std::vector<std::string>& names);

}  // namespace vexa::nasem::test
