#pragma once
#include <deque>
#include <functional>
#include <mutex>

#include "platform/core/Component.h"

namespace quvi::cashRedPacket {

// The transport's main-thread queue: actions queued from any thread run in
// the component's Update, all that are queued, once per frame. Nothing in
// the game enqueues into it today; the engine's own queue serves the HTTP
// client.
class RedPacketMainThreadDispatcher : public engine::Component {
 public:
  static void Enqueue(std::function<void()> action);
  // Runs what is queued now (the frame's Update calls it).
  static size_t RunQueued();
  static RedPacketMainThreadDispatcher* Instance();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static inline std::mutex mutex_;
  static inline std::deque<std::function<void()>> queue_;
};

}  // namespace quvi::cashRedPacket
