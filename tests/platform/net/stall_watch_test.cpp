// The rule that ends a request moving too little, on a clock of its own (no real waiting).
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/net/stall_watch.h"

namespace vexa::net {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

struct Sample {
  milliseconds at;     // since the request's start
  std::uint64_t bytes;  // moved so far
};

struct Case {
  const char* name;
  std::vector<Sample> samples;
  int stalledAt;  // the sample at which the rule ends the request; -1: never
};

// 1024 bytes a second over spans of 30 s: a span needs 30,720 bytes.
TEST(StallWatch, EndsARequestWhoseSpanMovedTooLittle) {
  const std::vector<Case> cases = {
      {"no answer at all ends after one span",
       {{seconds(10), 0}, {seconds(29), 0}, {seconds(30), 0}}, 2},
      {"2 bytes a second ends after one span", {{seconds(15), 30}, {seconds(30), 60}}, 1},
      {"just enough in each span never ends",
       {{seconds(30), 30720}, {seconds(60), 61440}, {seconds(90), 92160}}, -1},
      {"a byte short of the span's need ends", {{seconds(30), 30719}}, 0},
      {"a fast first span, then silence, ends at the second span",
       {{seconds(30), 100000}, {seconds(45), 100000}, {seconds(60), 100000}}, 2},
      {"a burst late in the span counts for the whole span",
       {{seconds(29), 0}, {milliseconds(29900), 40000}, {seconds(30), 40000}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto start = StallWatch::Clock::time_point{} + seconds(1000);
    StallWatch watch(1024, seconds(30), start);
    int stalledAt = -1;
    for (std::size_t i = 0; i < c.samples.size() && stalledAt < 0; ++i) {
      if (watch.stalled(start + c.samples[i].at, c.samples[i].bytes)) stalledAt = static_cast<int>(i);
    }
    EXPECT_EQ(stalledAt, c.stalledAt);
  }
}

TEST(StallWatch, NoRateOrNoSpanNeverEnds) {
  const auto start = StallWatch::Clock::time_point{};
  StallWatch noRate(0, seconds(30), start);
  StallWatch noSpan(1024, milliseconds(0), start);
  EXPECT_FALSE(noRate.stalled(start + seconds(3600), 0));
  EXPECT_FALSE(noSpan.stalled(start + seconds(3600), 0));
}

TEST(StallWatch, MessageNamesRateAndSpan) {
  EXPECT_EQ(stallText(1024, seconds(30)),
            "The server sent less than 1024 bytes a second for 30 seconds; the transfer was "
            "ended.");
  EXPECT_EQ(stallText(1024, milliseconds(1500)),
            "The server sent less than 1024 bytes a second for 1.5 seconds; the transfer was "
            "ended.");
  EXPECT_EQ(stallText(10, seconds(1)),
            "The server sent less than 10 bytes a second for 1 second; the transfer was ended.");
}

}  // namespace
}  // namespace vexa::net
