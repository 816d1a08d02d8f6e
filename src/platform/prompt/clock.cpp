#include "platform/prompt/clock.h"

#include <thread>

namespace vexa {

namespace {
class SystemClock final : public Clock {
 public:
  TimePoint now() const override { return std::chrono::steady_clock::now(); }
  void sleepFor(std::chrono::milliseconds d) override { std::this_thread::sleep_for(d); }
  std::chrono::system_clock::time_point wallTime() const override { return std::chrono::system_clock::now(); }
};
SystemClock& systemClock() {
  static SystemClock c;
  return c;
}
Clock* g_clock = nullptr;
}  // namespace

Clock& appClock() { return g_clock ? *g_clock : systemClock(); }

Clock* setClock(Clock* c) {
  Clock* old = g_clock;
  g_clock = c;
  return old;
}

}  // namespace vexa
