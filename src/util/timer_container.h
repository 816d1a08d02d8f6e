#pragma once
// The timer container: objects receive a call of one of their methods at regular intervals
// without owning a timer. A client registers with a method name, a frequency in ticks and an
// on/off state; the container's own timer ticks every 100 ms, and each tick calls every client
// method that is due. Each registration is a TimedMethod.
//
// Every container has its own timer and serves its own registrations only. The timer comes
// from the tick source that app start-up installs (util/ui/timer_ticks.h, a Qt timer); without
// one, a container ticks only when processTick is called, as tests do.
//
// Clients are TimerClient objects held by shared pointer; the container keeps only weak
// references, so a destroyed client counts as null and its registration goes at its next due
// tick. Method names are compared without regard to case.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// An object whose methods a container calls by name.
class TimerClient {
 public:
  virtual ~TimerClient() = default;
  void addMethod(std::string_view name, std::function<void()> method);
  bool hasMethod(std::string_view name) const;
  // Calls the method; false when the client has none of that name.
  bool callMethod(std::string_view name);

 private:
  std::map<std::string, std::function<void()>> methods_;
};

class TimedMethod {
 public:
  const std::string& methodName() const { return method_; }
  void methodName(std::string_view name) { method_ = name; }
  double frequency() const { return frequency_; }
  void frequency(double ticks) { frequency_ = ticks; }
  bool enabled() const { return enabled_; }
  void enabled(bool on) { enabled_ = on; }
  // Whether the call is due at this tick; counts the tick. A registration of frequency f is due
  // on every (f + 1)-th tick; one switched off neither is due nor counts.
  bool countTickAndCheckDue();
  // Ticks still to wait; 0 while switched off.
  double ticksToWait() const { return enabled_ ? frequency_ - ticks_ : 0.0; }

 private:
  std::string method_ = "JSTIMEREVENT";
  double frequency_ = 1.0;
  bool enabled_ = true;
  double ticks_ = 0.0;
};

// A source of regular ticks; it stops when destroyed.
class TickSource {
 public:
  virtual ~TickSource() = default;
};
using TickSourceFactory =
    std::function<std::unique_ptr<TickSource>(int periodMs, std::function<void()> tick)>;
// Installs the tick source of every container created afterwards; returns the previous one.
TickSourceFactory setTimerContainerTicks(TickSourceFactory factory);

class TimerContainer {
 public:
  static constexpr int kPeriodMs = 100;

  TimerContainer();
  ~TimerContainer();
  TimerContainer(const TimerContainer&) = delete;
  TimerContainer& operator=(const TimerContainer&) = delete;

  // False (nothing stored) for a null client.
  bool registerClient(const std::shared_ptr<TimerClient>& client,
                      std::string_view method = "JSTIMEREVENT", double frequency = 1.0,
                      bool on = true);
  // Removes the first registration of that client and method; false when there is none.
  bool unregisterClient(const std::shared_ptr<TimerClient>& client, std::string_view method);
  bool unregisterClient(const std::shared_ptr<TimerClient>& client, const TimedMethod& holder) {
    return unregisterClient(client, holder.methodName());
  }
  void setClientMethodEnabled(const std::shared_ptr<TimerClient>& client, std::string_view method, bool on);
  double clientTicksToWait(const std::shared_ptr<TimerClient>& client, std::string_view method) const;
  // Position (from 1) of the first registration of that client and method; 0 when none.
  std::size_t findRegistration(const std::shared_ptr<TimerClient>& client,
                               std::string_view method) const;
  // One tick: calls each due method in registration order and drops the registrations whose
  // client is gone or lacks the method. A called method may register and unregister clients.
  void processTick();

  std::size_t registrations() const { return records_.size(); }
  bool ticking() const { return static_cast<bool>(ticks_); }

 private:
  std::vector<std::weak_ptr<TimerClient>> clients_;
  std::vector<TimedMethod> records_;
  std::unique_ptr<TickSource> ticks_;
};

// True for a client that still exists.
bool isClientAlive(const std::weak_ptr<TimerClient>& client);

}  // namespace vexa
