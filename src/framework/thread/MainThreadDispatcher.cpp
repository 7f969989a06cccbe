/*
 * Keeps one shared queue of actions and routines and empties it once per frame. Both Enqueue
 * overloads append under QueueLock; Drain swaps the whole queue into a local batch under the same
 * lock, runs it unlocked, and repeats until a pass finds nothing.
 */
#include "framework/thread/MainThreadDispatcher.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace framework {

namespace {
// An action that keeps queueing itself would hold the drain for ever: past
// this many passes the rest waits for the next frame.
constexpr int kMaxPassesPerDrain = 64;
}  // namespace

// A function-local static is built on first use, so work can be queued before the dispatcher
// component exists.
std::mutex& MainThreadDispatcher::QueueLock() {
  static std::mutex lock;
  return lock;
}

std::deque<MainThreadDispatcher::Item>& MainThreadDispatcher::_executionQueue() {
  static std::deque<Item> queue;
  return queue;
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  if (!action) return;
  std::lock_guard<std::mutex> lock(QueueLock());
  _executionQueue().push_back(Item{std::move(action), {}});
}

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
  if (!routine.valid()) return;
  std::lock_guard<std::mutex> lock(QueueLock());
  _executionQueue().push_back(Item{{}, std::move(routine)});
}

size_t MainThreadDispatcher::PendingCount() {
  std::lock_guard<std::mutex> lock(QueueLock());
  return _executionQueue().size();
}

// An action that requeues itself runs 64 times in one call, once per pass, and its next copy
// waits. Failed items count too, since ran rises before the call.
size_t MainThreadDispatcher::Drain() {
  size_t ran = 0;
  for (int pass = 0; pass < kMaxPassesPerDrain; ++pass) {
    std::deque<Item> batch;
    {
      std::lock_guard<std::mutex> lock(QueueLock());
      batch.swap(_executionQueue());
    }
    if (batch.empty()) break;
    for (Item& item : batch) {
      ++ran;
      try {
        // Enqueue fills just one of the two members, so an empty action means a routine.
        if (item.action)
          item.action();
        else
          StartCoroutine(std::move(item.routine));
      } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("MainThreadDispatcher: a queued action failed: ") + e.what());
      } catch (...) {
        engine::Debug::LogError("MainThreadDispatcher: a queued action failed");
      }
    }
  }
  return ran;
}

}  // namespace framework
