/*
 * Collects actions under a lock and runs them from Update. Queue and lock are static, so Enqueue
 * works before a component exists, but the actions wait until something calls RunQueued.
 */
#include "redpacket/core/RedPacketMainThreadDispatcher.h"

#include "redpacket/core/RedPacketSingletonComponent.h"

namespace quvi::cashRedPacket {

using Singleton = RedPacketSingletonComponent<RedPacketMainThreadDispatcher>;

void RedPacketMainThreadDispatcher::Enqueue(std::function<void()> action) {
  if (!action) return;
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.push_back(std::move(action));
}

size_t RedPacketMainThreadDispatcher::RunQueued() {
  std::deque<std::function<void()>> now;
  {
    // The lock covers only the swap. Actions run unlocked and may call Enqueue themselves; what
    // they add waits for the next run.
    std::lock_guard<std::mutex> lock(mutex_);
    now.swap(queue_);
  }
  for (auto& action : now) action();
  return now.size();
}

RedPacketMainThreadDispatcher* RedPacketMainThreadDispatcher::Instance() {
  return Singleton::Instance("quvi.cashRedPacket.RedPacketMainThreadDispatcher");
}

void RedPacketMainThreadDispatcher::Awake() { Singleton::MarkCreated(); }
void RedPacketMainThreadDispatcher::Update() { RunQueued(); }
void RedPacketMainThreadDispatcher::OnDestroy() { Singleton::MarkDestroyed(); }

}  // namespace quvi::cashRedPacket
