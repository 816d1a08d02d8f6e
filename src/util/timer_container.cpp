/*
 * Keeps two parallel vectors, weak client references and TimedMethod records, with one entry per
 * registration at the same index. The tick source installed through setTimerContainerTicks drives
 * processTick. processTick counts a tick on each record and calls the named method on the client
 * when it is still alive. Method names are matched after trimming and upper-casing.
 */
#include "util/timer_container.h"

#include "platform/rt/strings.h"

namespace vexa {

namespace {

TickSourceFactory& tickFactory() {
  static TickSourceFactory factory;
  return factory;
}

// " jsTimerEvent " and "JSTIMEREVENT" give the same key.
std::string methodKey(std::string_view name) { return rt::Upper(rt::AllTrim(name)); }

// Two references name the same client when neither orders before the other, that is, when they
// share one control block; this works on a weak reference without locking it.
bool sameClient(const std::weak_ptr<TimerClient>& a, const std::shared_ptr<TimerClient>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

void TimerClient::addMethod(std::string_view name, std::function<void()> method) {
  methods_[methodKey(name)] = std::move(method);
}

bool TimerClient::hasMethod(std::string_view name) const {
  return methods_.count(methodKey(name)) > 0;
}

bool TimerClient::callMethod(std::string_view name) {
  const auto it = methods_.find(methodKey(name));
  if (it == methods_.end() || !it->second) return false;
  // A copy: the method may replace itself or others while it runs.
  const std::function<void()> method = it->second;
  method();
  return true;
}

bool TimedMethod::countTickAndCheckDue() {
  if (!enabled_) return false;
  // With frequency 2 the count goes 0 to 1 and 1 to 2 without being due, then at 2 it resets and
  // is due, so the method runs on every third tick.
  if (ticks_ < frequency_) {
    ticks_ += 1;
    return false;
  }
  ticks_ = 0;
  return true;
}

TickSourceFactory setTimerContainerTicks(TickSourceFactory factory) {
  // Moving out leaves the stored factory empty only until the next line installs the new one.
  TickSourceFactory previous = std::move(tickFactory());
  tickFactory() = std::move(factory);
  return previous;
}

bool isClientAlive(const std::weak_ptr<TimerClient>& client) { return !client.expired(); }

TimerContainer::TimerContainer() {
  // The tick callback captures this, so the source must not outlive the container.
  if (tickFactory()) ticks_ = tickFactory()(kPeriodMs, [this] { processTick(); });
}

// Stopping the source first ends the callbacks that use this before any member goes away.
TimerContainer::~TimerContainer() { ticks_.reset(); }

bool TimerContainer::registerClient(const std::shared_ptr<TimerClient>& client,
                                      std::string_view method, double frequency, bool on) {
  if (!client) return false;
  TimedMethod record;
  record.frequency(frequency);
  record.methodName(method);
  record.enabled(on);
  // Both vectors grow together, so index i in one always pairs with index i in the other.
  clients_.push_back(client);
  records_.push_back(record);
  return true;
}

std::size_t TimerContainer::findRegistration(const std::shared_ptr<TimerClient>& client,
                                               std::string_view method) const {
  if (!client) return 0;
  const std::string key = methodKey(method);
  for (std::size_t i = 0; i < records_.size(); ++i) {
    // The result is shifted by one so that 0 can mean none.
    if (sameClient(clients_[i], client) && methodKey(records_[i].methodName()) == key) return i + 1;
  }
  return 0;
}

bool TimerContainer::unregisterClient(const std::shared_ptr<TimerClient>& client,
                                        std::string_view method) {
  const std::size_t at = findRegistration(client, method);
  if (at == 0) return false;
  clients_.erase(clients_.begin() + static_cast<std::ptrdiff_t>(at - 1));
  records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(at - 1));
  return true;
}

void TimerContainer::setClientMethodEnabled(const std::shared_ptr<TimerClient>& client,
                                   std::string_view method, bool on) {
  if (const std::size_t at = findRegistration(client, method)) records_[at - 1].enabled(on);
}

double TimerContainer::clientTicksToWait(const std::shared_ptr<TimerClient>& client,
                                      std::string_view method) const {
  const std::size_t at = findRegistration(client, method);
  return at == 0 ? 0.0 : records_[at - 1].ticksToWait();
}

void TimerContainer::processTick() {
  for (std::size_t i = 0; i < records_.size(); ++i) {
    // The due check comes before the lock, so a switched-off or not-yet-due record stays even when
    // its client is gone.
    if (!records_[i].countTickAndCheckDue()) continue;
    const std::shared_ptr<TimerClient> client = clients_[i].lock();
    const std::string method = records_[i].methodName();
    if (client && client->hasMethod(method)) {
      // records_.size() is read again on each round, so a registration added by the called method
      // is examined in this same pass.
      client->callMethod(method);
      continue;
    }
    // The client expired or lacks the method, so both halves of the entry are dropped.
    clients_.erase(clients_.begin() + static_cast<std::ptrdiff_t>(i));
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(i));
    // At i == 0 this wraps to the largest size_t and the loop's ++i brings it back to 0; unsigned
    // wrap-around is defined.
    --i;  // the entry that moved up is examined in this pass
  }
}

}  // namespace vexa
