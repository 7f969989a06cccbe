#pragma once
#include <deque>
#include <functional>
#include <mutex>

#include "framework/singleton/SingletonComponent.h"
#include "platform/routine/Routine.h"

namespace framework {

// Hands work from other threads to the main thread: any thread queues an
// action, and the dispatcher runs everything queued once per frame, in queue
// order. The queue is taken out under the lock and run outside it, so an
// action may queue more (run in the same drain) and other threads never wait
// on a running action. A failing action is logged and the drain goes on.
class MainThreadDispatcher : public SingletonComponent<MainThreadDispatcher> {
 public:
  // Callable from any thread.
  static void Enqueue(std::function<void()> action);
  // Starts the routine on the dispatcher at the next drain.
  static void Enqueue(engine::Routine routine);

  // Runs what is queued (and what those actions queue); returns how many ran.
  size_t Drain();
  static size_t PendingCount();

  void Update() override { Drain(); }

 private:
  struct Item {
    std::function<void()> action;
    engine::Routine routine;
  };
  static std::mutex& QueueLock();
  static std::deque<Item>& _executionQueue();
};

}  // namespace framework
