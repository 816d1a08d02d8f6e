#pragma once
// The rule that ends a request which moves too little (ConnectionOptions::stallTimeout and
// stallRate): over each span of the given length, counted from the request's start, at least
// `rate` bytes a second must have moved on average; a span that falls short ends the request.
// Waiting for an answer counts as moving nothing.
#include <chrono>
#include <cstdint>
#include <string>

namespace vexa::net {

class StallWatch {
 public:
  using Clock = std::chrono::steady_clock;

  StallWatch(std::uint64_t rate, std::chrono::milliseconds span, Clock::time_point start)
      : rate_(rate), span_(span), spanStart_(start) {}

  // `bytes`: what the request has moved so far. True once a whole span has passed in which
  // fewer bytes moved than the rate asks; a span that passes the test starts the next one.
  bool stalled(Clock::time_point now, std::uint64_t bytes) {
    if (rate_ == 0 || span_.count() <= 0 || now - spanStart_ < span_) return false;
    const std::uint64_t needed = rate_ * static_cast<std::uint64_t>(span_.count()) / 1000;
    if (bytes < spanBytes_ + needed) return true;
    spanStart_ = now;
    spanBytes_ = bytes;
    return false;
  }

 private:
  std::uint64_t rate_;
  std::chrono::milliseconds span_;
  Clock::time_point spanStart_;
  std::uint64_t spanBytes_ = 0;
};

// The message of a request ended by the rule: "The server sent less than 1024 bytes a second
// for 30 seconds; the transfer was ended."
inline std::string stallText(std::uint64_t rate, std::chrono::milliseconds span) {
  const long long ms = span.count();
  std::string seconds = std::to_string(ms / 1000);
  if (ms % 1000 != 0) {
    std::string fraction = std::to_string(1000 + ms % 1000).substr(1);
    while (fraction.back() == '0') fraction.pop_back();
    seconds += "." + fraction;
  }
  return "The server sent less than " + std::to_string(rate) + " bytes a second for " + seconds +
         (seconds == "1" ? " second" : " seconds") + "; the transfer was ended.";
}

}  // namespace vexa::net
