#include "platform/core/MainThreadQueue.h"

#include <exception>
#include <string>
#include <thread>

#include "platform/core/Log.h"

namespace engine {

namespace {

// Static initialisers run on the main thread, so this records its id before
// any worker exists.
const std::thread::id mainThreadId = std::this_thread::get_id();

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> pending;
  std::vector<std::function<void()>> batch;  // main thread only
  bool draining = false;                     // main thread only
};

// Usable from other static initialisers and never destroyed, so a worker
// finishing during exit can still post.
Queue& TheQueue() {
  static Queue* q = new Queue();
  return *q;
}

}  // namespace

bool MainThreadQueue::IsMainThread() { return std::this_thread::get_id() == mainThreadId; }

void MainThreadQueue::Post(std::function<void()> action) {
  Queue& q = TheQueue();
  std::lock_guard<std::mutex> lock(q.mutex);
  q.pending.push_back(std::move(action));
}

size_t MainThreadQueue::Drain() {
  Queue& q = TheQueue();
  if (q.draining) return 0;  // an action that drains again would reorder the queue
  q.draining = true;
  // The batch vector is reused from frame to frame, so a steady trickle of
  // posts does not allocate per frame on this side.
  std::vector<std::function<void()>>& batch = q.batch;
  {
    std::lock_guard<std::mutex> lock(q.mutex);
    batch.swap(q.pending);
  }
  for (auto& action : batch) {
    try {
      action();
    } catch (const std::exception& e) {
      Debug::LogError(std::string("main-thread action threw: ") + e.what());
    } catch (...) {
      Debug::LogError("main-thread action threw");
    }
  }
  size_t n = batch.size();
  batch.clear();
  q.draining = false;
  return n;
}

}  // namespace engine
