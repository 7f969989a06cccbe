/*
 * Plays queued animation batches at a fixed interval, without waiting for one batch's routines
 * before starting the next.
 */
#include "game/QueueActionManager.h"

namespace game {

engine::Routine QueueActionManager::ExecuteAllActions() {
  // Taking the queue first means batches appended during the run wait for the next call.
  std::vector<std::vector<QueueAction>> batches = std::move(notInvokeQueueActions);
  notInvokeQueueActions.clear();
  for (std::vector<QueueAction>& batch : batches) {
    // The copies share each step's isIeOver pointer, so isComplete sees flags set by running
    // routines.
    invokingQueueActions = batch;
    for (QueueAction& step : batch)
      if (step.StartAction) step.StartAction();
    for (QueueAction& step : batch) {
      if (!step.routine) continue;
      std::shared_ptr<bool> over = step.isIeOver;
      // Captures nothing: parameters live in the coroutine frame, while captures would die with
      // the lambda.
      auto run = [](std::function<engine::Routine()> make, std::shared_ptr<bool> done) -> engine::Routine {
        co_await make();
        *done = true;
      };
      StartCoroutine(run(step.routine, over));
    }
    co_await engine::WaitForSeconds(batchInterval);
  }
  invokingQueueActions.clear();
}

bool QueueActionManager::isComplete() const {
  for (const QueueAction& step : invokingQueueActions)
    if (!*step.isIeOver) return false;
  return true;
}

}  // namespace game
