/*
 * Posts actions from a worker thread and drains them on the main thread, checking order, isolation
 * of a throwing action and the count Drain returns.
 */
#include "platform/core/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

using engine::MainThreadQueue;

namespace {

TEST(MainThreadQueue, RunsWorkerActionsInOrderAndIsolatesFailures) {
  MainThreadQueue::Drain();
  std::vector<int> ran;
  std::thread worker([&] {
    EXPECT_FALSE(MainThreadQueue::IsMainThread());
    MainThreadQueue::Post([&] { ran.push_back(1); });
    MainThreadQueue::Post([] { throw std::runtime_error("bad action"); });
    MainThreadQueue::Post([&] {
      ran.push_back(3);
      // Work posted while draining waits for the next drain.
      MainThreadQueue::Post([&] { ran.push_back(4); });
    });
  });
  // Joining first guarantees that all three actions are queued before the drain.
  worker.join();
  EXPECT_TRUE(MainThreadQueue::IsMainThread());
  // The throwing action counts as run, hence three although only two left a mark.
  EXPECT_EQ(MainThreadQueue::Drain(), 3u);
  EXPECT_EQ(ran, (std::vector<int>{1, 3}));
  EXPECT_EQ(MainThreadQueue::Drain(), 1u);
  EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(MainThreadQueue::Drain(), 0u);
}

}  // namespace
