/*
 * Checks that actions queued from other threads run later on the main thread, in order, when the
 * frame loop steps or Drain is called directly. Enqueue, PendingCount and the dispatcher instance
 * share one queue, so each case starts from a reset instance. Actions capture locals of the test
 * by reference, so the queue has to be empty of them before the test returns.
 */
#include "framework/thread/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/FrameworkTestEnv.h"
#include "platform/core/FrameLoop.h"

using framework::MainThreadDispatcher;

namespace {
class MainThreadDispatcherTest : public testenv::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // The reset comes before the pointer is fetched, so dispatcher_ refers to the instance this
    // test uses and not to an earlier one.
    MainThreadDispatcher::ResetInstanceForTests();
    dispatcher_ = MainThreadDispatcher::Instance();
  }
  MainThreadDispatcher* dispatcher_ = nullptr;
};
}  // namespace

TEST_F(MainThreadDispatcherTest, WorkerActionsRunInOrderOnTheMainThreadInOneFrame) {
  std::vector<int> order;
  std::thread::id mainId = std::this_thread::get_id();
  std::vector<std::thread::id> ranOn;
  std::thread worker([&] {
    // i is captured by value because the loop variable is gone by the time the actions run.
    for (int i = 1; i <= 3; ++i)
      MainThreadDispatcher::Enqueue([&, i] {
        order.push_back(i);
        ranOn.push_back(std::this_thread::get_id());
      });
  });
  worker.join();
  EXPECT_TRUE(order.empty());
  engine::FrameLoop::Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  for (auto id : ranOn) EXPECT_EQ(id, mainId);
}

TEST_F(MainThreadDispatcherTest, ActionQueuedByAnActionRunsInTheSameDrain) {
  std::vector<std::string> order;
  MainThreadDispatcher::Enqueue([&] {
    order.push_back("a");
    MainThreadDispatcher::Enqueue([&] { order.push_back("c"); });
  });
  MainThreadDispatcher::Enqueue([&] { order.push_back("b"); });
  // Drain returns the number of actions run, including the one added during the drain: a, b, then
  // c, which was queued behind b.
  EXPECT_EQ(dispatcher_->Drain(), 3u);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(MainThreadDispatcherTest, FailingActionDoesNotStopTheRest) {
  testenv::LogCapture log;
  int ran = 0;
  MainThreadDispatcher::Enqueue([] { throw std::runtime_error("boom"); });
  MainThreadDispatcher::Enqueue([&] { ++ran; });
  dispatcher_->Drain();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(log.Has("boom"));
}

TEST_F(MainThreadDispatcherTest, SelfRequeueingActionCannotHoldTheFrame) {
  int runs = 0;
  std::function<void()> again = [&] {
    ++runs;
    MainThreadDispatcher::Enqueue(again);
  };
  MainThreadDispatcher::Enqueue(again);
  dispatcher_->Drain();
  EXPECT_GT(runs, 1);
  // Each run queues exactly one successor, so one action is left however many runs the drain
  // allowed.
  EXPECT_EQ(MainThreadDispatcher::PendingCount(), 1u);
  dispatcher_->Drain();
  // The queued action refers to runs and again by reference, so the chain must end before they go
  // out of scope.
  while (MainThreadDispatcher::PendingCount() > 0) {
    // Let the chain end: replace the action by a no-op on the next run.
    again = [] {};
    dispatcher_->Drain();
  }
}

TEST_F(MainThreadDispatcherTest, QueuedRoutineStartsOnTheDispatcher) {
  int steps = 0;
  // steps is a parameter and not a capture: a capture would live in the lambda object, which a
  // suspended coroutine does not keep alive.
  auto routine = [](int& steps) -> engine::Routine {
    ++steps;
    co_await engine::NextFrame();
    ++steps;
  };
  MainThreadDispatcher::Enqueue(routine(steps));
  engine::FrameLoop::Step();
  EXPECT_EQ(steps, 1);
  engine::FrameLoop::Step();
  EXPECT_EQ(steps, 2);
}
