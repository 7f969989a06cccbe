/*
 * Queues actions from a worker thread and from inside a running action, then checks through the
 * counts RunQueued returns that each one runs once and in order.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "redpacket/core/RedPacketMainThreadDispatcher.h"

namespace {

namespace rp = quvi::cashRedPacket;

TEST(RedPacketMainThreadDispatcher, RunsActionsQueuedFromOtherThreadsInOrderOnce) {
  std::vector<int> ran;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) rp::RedPacketMainThreadDispatcher::Enqueue([&ran, i] { ran.push_back(i); });
  });
  // Joining first puts the three pushes ahead of the next action in the queue.
  worker.join();
  // An action queued while running waits for the next frame.
  rp::RedPacketMainThreadDispatcher::Enqueue(
      [&] { rp::RedPacketMainThreadDispatcher::Enqueue([&] { ran.push_back(9); }); });
  // Three pushes and the nesting action make 4; the 9 is left for the second call.
  EXPECT_EQ(rp::RedPacketMainThreadDispatcher::RunQueued(), 4u);
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(rp::RedPacketMainThreadDispatcher::RunQueued(), 1u);
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 9}));
  EXPECT_EQ(rp::RedPacketMainThreadDispatcher::RunQueued(), 0u);
}

}  // namespace
