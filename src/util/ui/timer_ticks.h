#pragma once
// The ticks of the timer containers (util/timer_container.h): each container gets a Qt timer
// of its own at the container's period. App start-up installs it.
#include <functional>
#include <memory>

#include "util/timer_container.h"

namespace vexa {

// A running Qt timer that calls `tick` every `periodMs`; it stops when destroyed.
std::unique_ptr<TickSource> makeQtTicks(int periodMs, std::function<void()> tick);

// Makes makeQtTicks the tick source of every timer container created afterwards.
void installTimerContainerTicks();

}  // namespace vexa
