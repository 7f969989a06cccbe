#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main thread from other threads (HTTP, reporters, plugin
// stand-ins). The frame loop drains it once per frame, outside the lock, so an
// action may post more work; that work runs on the next drain.
class MainThreadQueue {
 public:
  static void Post(std::function<void()> action);
  // Runs everything queued so far; returns how many actions ran.
  static size_t Drain();
  // True on the thread that ran the static initialisers, which runs main
  // and the frame loop.
  static bool IsMainThread();
};

}  // namespace engine
