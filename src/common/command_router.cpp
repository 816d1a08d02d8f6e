#include "common/command_router.h"

#include <algorithm>
#include <utility>

#include "platform/prompt/prompter.h"

namespace vexa {

namespace {
int busyDepth = 0;

std::function<bool()>& modalProbe() {
  static std::function<bool()> probe;
  return probe;
}
}  // namespace

bool shellBusy() { return busyDepth > 0 || (modalProbe() && modalProbe()()); }

void setModalProbe(std::function<bool()> probe) { modalProbe() = std::move(probe); }

BusyScope::BusyScope() { ++busyDepth; }
BusyScope::~BusyScope() { --busyDepth; }

void showNotAvailable() { infoBox(kNotAvailableText, kNotAvailableCaption); }

void CommandRouter::add(std::string symbol, Handler handler) {
  handlers_[std::move(symbol)] = std::move(handler);
}

bool CommandRouter::has(std::string_view symbol) const {
  return handlers_.find(symbol) != handlers_.end();
}

std::vector<std::string> CommandRouter::symbols() const {
  std::vector<std::string> out;
  for (const auto& [name, h] : handlers_) out.push_back(name);
  return out;
}

CommandRouter::Outcome CommandRouter::dispatch(std::string_view symbol) {
  const auto it = handlers_.find(symbol);
  if (it == handlers_.end()) return Outcome::Unknown;
  if (shellBusy()) {
    prompter().status(kBusyText);
    return Outcome::Busy;
  }
  BusyScope busy;
  // A copy, so that a handler that registers handlers does not pull its own one away.
  const Handler handler = it->second;
  handler();
  return Outcome::Ran;
}

}  // namespace vexa
