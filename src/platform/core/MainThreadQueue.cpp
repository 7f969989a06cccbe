#include "platform/core/MainThreadQueue.h"

#include <exception>
#include <string>
#include <thread>

#include "platform/core/Log.h"

namespace engine {

namespace {
const std::thread::id mainThreadId = std::this_thread::get_id();
}  // namespace

bool MainThreadQueue::IsMainThread() { return std::this_thread::get_id() == mainThreadId; }

std::mutex MainThreadQueue::mutex_;
std::vector<std::function<void()>> MainThreadQueue::pending_;

void MainThreadQueue::Post(std::function<void()> action) {
  std::lock_guard<std::mutex> lock(mutex_);
  pending_.push_back(std::move(action));
}

size_t MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    batch.swap(pending_);
  }
  for (auto& action : batch) {
    try {
      action();
    } catch (const std::exception& e) {
      Debug::LogError(std::string("main-thread action threw: ") + e.what());
    }
  }
  return batch.size();
}

}  // namespace engine
