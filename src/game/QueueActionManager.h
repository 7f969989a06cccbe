#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

namespace game {

// One animation step: an action when its batch starts, and a routine started right after.
struct QueueAction {
  std::function<void()> StartAction;
  std::function<void()> EndAction;  // never set by the game
  std::function<engine::Routine()> routine;
  std::shared_ptr<bool> isIeOver = std::make_shared<bool>(false);
};

// Runs batches of animation steps one after another, 0.065 s apart.
class QueueActionManager : public engine::Component {
 public:
  static constexpr float batchInterval = 0.065f;

  void AppendAction(std::vector<QueueAction> batch) { notInvokeQueueActions.push_back(std::move(batch)); }
  // Starts every batch in order, `batchInterval` apart, then empties the queue.
  engine::Routine ExecuteAllActions();
  bool isComplete() const;
  bool checkEmptyAction() const { return notInvokeQueueActions.empty(); }

  std::vector<std::vector<QueueAction>> notInvokeQueueActions;
  std::vector<QueueAction> invokingQueueActions;
};

}  // namespace game
