#pragma once

#include <chrono>
#include <functional>

namespace comm {

/// Runs the event loop until `done` holds or `timeout` has passed, so that
/// timers, port data and the windows keep being served while the caller
/// waits for the telephone system. True when `done` held in time.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

/// Lets the events that are pending run once.
void yieldOnce();

/// A pause during which no events are handled.
void blockingPause(std::chrono::milliseconds duration);

} // namespace comm
